#include "csv/csvcodering.h"

#include "model/ansi.h"

#include <QByteArrayView>
#include <QChar>
#include <cstring>

namespace ab {

namespace {

// The first byte from p on that is not ASCII; n when there is none. Eight
// bytes at a time.
qsizetype eersteHoog(const unsigned char *d, qsizetype p, qsizetype n)
{
    for (; p + 8 <= n; p += 8) {
        quint64 w;
        std::memcpy(&w, d + p, 8);
        if (w & 0x8080808080808080ULL)
            break;
    }
    while (p < n && d[p] < 0x80)
        ++p;
    return p;
}

// One UTF-8 character at d[p..n): its value, p moved past it; U+FFFD and
// p moved by one for bytes that are not a whole, shortest and valid character.
char32_t leesUtf8(const unsigned char *d, qsizetype &p, qsizetype n)
{
    const unsigned char b = d[p];
    int extra = 0;
    char32_t c = 0, minimum = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        extra = 1;
        c = b & 0x1F;
        minimum = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        extra = 2;
        c = b & 0x0F;
        minimum = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        extra = 3;
        c = b & 0x07;
        minimum = 0x10000;
    } else {
        ++p;
        return 0xFFFD;
    }
    if (n - p <= extra) {
        ++p;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char v = d[p + i];
        if ((v & 0xC0) != 0x80) {
            ++p;
            return 0xFFFD;
        }
        c = (c << 6) | (v & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++p;
        return 0xFFFD;
    }
    p += extra + 1;
    return c;
}

// The line (from 1) of byte p: one more than the line ends before it, CR LF
// counting as one.
qint64 regelVan(const unsigned char *d, qsizetype p)
{
    qint64 regel = 1;
    for (qsizetype i = 0; i < p; ++i)
        if (d[i] == '\n' || (d[i] == '\r' && (i + 1 >= p || d[i + 1] != '\n')))
            ++regel;
    return regel;
}

} // namespace

CsvCodering NaarAnsi(QByteArray &bytes)
{
    CsvCodering uit;
    const qsizetype n = bytes.size();
    const auto *d = reinterpret_cast<const unsigned char *>(bytes.constData());
    const bool merk = n >= 3 && d[0] == 0xEF && d[1] == 0xBB && d[2] == 0xBF;
    const qsizetype begin = merk ? 3 : 0;
    const qsizetype hoog = eersteHoog(d, begin, n);
    if (!merk && (hoog == n || !QByteArrayView(d + hoog, n - hoog).isValidUtf8()))
        return uit; // ASCII, or not UTF-8: Windows-1252
    uit.utf8 = true;

    // First every character checked (so that a file with one the list cannot
    // hold is left as it was), then written over the bytes from the front.
    for (qsizetype p = hoog; p < n;) {
        if (d[p] < 0x80) {
            p = eersteHoog(d, p, n);
            continue;
        }
        const qsizetype hier = p;
        const char32_t c = leesUtf8(d, p, n);
        if (c > 0xFFFF || !ansiBaar(QChar(char16_t(c))) || c == 0xFFFD) {
            uit.regel = regelVan(d, hier);
            uit.teken = c;
            return uit;
        }
    }
    char *w = bytes.data(); // (detached: the bytes are this array's own from here)
    d = reinterpret_cast<const unsigned char *>(bytes.constData());
    if (begin > 0)
        std::memmove(w, w + begin, size_t(hoog - begin));
    qsizetype o = hoog - begin;
    for (qsizetype p = hoog; p < n;) {
        if (d[p] < 0x80) {
            w[o++] = char(d[p++]);
            continue;
        }
        w[o++] = ansiByte(QChar(char16_t(leesUtf8(d, p, n))));
    }
    bytes.truncate(o);
    return uit;
}

} // namespace ab
