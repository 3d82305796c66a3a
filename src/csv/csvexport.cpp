#include "csv/csvexport.h"

#include "model/ansi.h"
#include "model/binair.h"
#include "platform/schijf.h"

#include <cstring>
#include <vector>

namespace ab {

namespace {

// Writes the field of tekst at o, which has room for 2 × its length + 2
// bytes; returns the end of what was written. The text is written one byte
// ahead, so that the opening quote can go in front when a character asks for
// quotes; otherwise it moves back by that byte.
char *schrijfVeld(char *o, QStringView tekst)
{
    if (tekst.isEmpty())
        return o;
    char *w = o + 1;
    bool omsluiten = false;
    for (const QChar c : tekst) {
        const char16_t u = c.unicode();
        const auto b = u < 0x80 ? static_cast<unsigned char>(u) : static_cast<unsigned char>(ansiByte(c));
        if (b > 127 || b < 16 || b == ',' || b == '"') {
            omsluiten = true;
            if (b == '"')
                *w++ = '"';
        }
        *w++ = static_cast<char>(b);
    }
    if (omsluiten) {
        *o = '"';
        *w++ = '"';
        return w;
    }
    std::memmove(o, o + 1, size_t(w - o - 1));
    return w - 1;
}

size_t ruimteVoor(QStringView tekst) { return size_t(tekst.size()) * 2 + 2; }

} // namespace

void VoegCSVVeldToe(std::string &uit, QStringView tekst)
{
    const size_t oud = uit.size();
    uit.resize(oud + ruimteVoor(tekst));
    char *eind = schrijfVeld(uit.data() + oud, tekst);
    uit.resize(size_t(eind - uit.data()));
}

QByteArray CSVVeld(const QString &tekst)
{
    std::string uit;
    VoegCSVVeldToe(uit, tekst);
    return QByteArray(uit.data(), qsizetype(uit.size()));
}

void SchrijfCSV(const QString &pad, const LijstRijen &rijen, const BestandOpener &opener)
{
    const auto f = OpenVeilig(opener, pad);
    if (!f->open())
        throw BestandFout(f->foutTekst());
    // Lines are gathered in a block of about a megabyte and written block by block.
    constexpr size_t blok = size_t(1) << 20;
    std::vector<char> buf(blok + 4096);
    size_t gebruikt = 0;
    const auto schrijf = [&] {
        if (!f->schrijf(buf.data(), qint64(gebruikt)))
            throw BestandFout(f->foutTekst());
        gebruikt = 0;
    };
    // One line: the text of each column.
    const int kolommen = rijen.Kolommen();
    const auto regel = [&](auto &&tekstVan) {
        for (int c = 0; c < kolommen; ++c) {
            const QString tekst = tekstVan(c);
            const size_t nodig = ruimteVoor(tekst) + 3; // the field, a comma or CR LF
            if (gebruikt + nodig > buf.size()) {
                schrijf();
                if (nodig > buf.size())
                    buf.resize(nodig);
            }
            char *o = buf.data() + gebruikt;
            if (c > 0)
                *o++ = ',';
            o = schrijfVeld(o, tekst);
            gebruikt = size_t(o - buf.data());
        }
        buf[gebruikt++] = '\r';
        buf[gebruikt++] = '\n';
        if (gebruikt >= blok)
            schrijf();
    };
    // The headings, then the shown rows in their order.
    regel([&](int c) { return rijen.Tekst(0, c); });
    rijen.voorRijen(1, rijen.Rijen(), [&](qsizetype rij, qint32 e) {
        regel([&](int c) { return rijen.CelTekst(int(rij), e, c); });
    });
    schrijf();
    if (!f->vastleggen())
        throw BestandFout(f->foutTekst());
}

} // namespace ab
