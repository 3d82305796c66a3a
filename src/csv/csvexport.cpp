#include "csv/csvexport.h"

#include "model/ansi.h"
#include "model/binair.h"

#include <QSaveFile>

namespace ab {

namespace {

unsigned char codeVan(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x80 ? static_cast<unsigned char>(u) : static_cast<unsigned char>(ansiByte(c));
}

void schrijf(QSaveFile &f, const std::string &buf)
{
    if (f.write(buf.data(), qint64(buf.size())) != qint64(buf.size()))
        throw BestandFout(f.errorString());
}

} // namespace

void VoegCSVVeldToe(std::string &uit, QStringView tekst)
{
    if (tekst.isEmpty())
        return;
    bool omsluiten = false;
    for (const QChar c : tekst) {
        const unsigned char b = codeVan(c);
        if (b > 127 || b < 16 || b == ',' || b == '"') {
            omsluiten = true;
            break;
        }
    }
    if (omsluiten)
        uit += '"';
    for (const QChar c : tekst) {
        const unsigned char b = codeVan(c);
        if (b == '"')
            uit += '"';
        uit += static_cast<char>(b);
    }
    if (omsluiten)
        uit += '"';
}

QByteArray CSVVeld(const QString &tekst)
{
    std::string uit;
    VoegCSVVeldToe(uit, tekst);
    return QByteArray(uit.data(), qsizetype(uit.size()));
}

void SchrijfCSV(const QString &pad, const Grid &Lijst)
{
    QSaveFile f(pad);
    if (!f.open(QIODevice::WriteOnly))
        throw BestandFout(f.errorString());
    constexpr size_t blok = size_t(1) << 20;
    std::string buf;
    buf.reserve(blok + 4096);
    const int rijen = Lijst.Rows(), kolommen = Lijst.Cols();
    for (int r = 0; r < rijen; ++r) {
        for (int c = 0; c < kolommen; ++c) {
            if (c > 0)
                buf += ',';
            VoegCSVVeldToe(buf, Lijst.TextMatrix(r, c));
        }
        buf += "\r\n";
        if (buf.size() >= blok) {
            schrijf(f, buf);
            buf.clear();
        }
    }
    schrijf(f, buf);
    if (!f.commit())
        throw BestandFout(f.errorString());
}

} // namespace ab
