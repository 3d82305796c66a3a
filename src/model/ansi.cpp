/*
 * Translates between bytes and UTF-16 text one unit at a time, so both sides have the same length.
 * Only the bytes 0x80 to 0x9F need the table: decoding indexes it by byte, encoding searches it
 * for the character and turns the index back into a byte.
 */
#include "model/ansi.h"

#include <array>

namespace ab {

namespace {

// Characters of the bytes 0x80 to 0x9F; the unassigned ones keep their own value.
constexpr std::array<char16_t, 32> hoog = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

void ansiNaarTekst(const char *data, qsizetype lengte, QString &uit)
{
    uit.resize(lengte);
    QChar *p = uit.data();
    for (qsizetype i = 0; i < lengte; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        p[i] = (b >= 0x80 && b <= 0x9F) ? QChar(hoog[b - 0x80]) : QChar(char16_t(b));
    }
}

QString ansiNaarTekst(const char *data, qsizetype lengte)
{
    QString uit(lengte, Qt::Uninitialized);
    ansiNaarTekst(data, lengte, uit);
    return uit;
}

QString ansiNaarTekst(const QByteArray &bytes)
{
    return ansiNaarTekst(bytes.constData(), bytes.size());
}

char ansiByte(QChar c)
{
    const char16_t u = c.unicode();
    // U+0080 to U+009F go to the table search as well: U+0081 is in it and becomes byte 0x81,
    // U+0080 is not and becomes a question mark.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (int i = 0; i < 32; ++i)
        if (hoog[i] == u)
            return static_cast<char>(0x80 + i);
    return '?';
}

bool ansiBaar(QChar c)
{
    // A question mark is also ansiByte's answer for failure, so the real one is let through first.
    return c == u'?' || ansiByte(c) != '?';
}

QByteArray tekstNaarAnsi(const QString &tekst)
{
    QByteArray uit(tekst.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < tekst.size(); ++i)
        uit[i] = ansiByte(tekst[i]);
    return uit;
}

} // namespace ab
