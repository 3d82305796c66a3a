#include "model/taal.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace ab {

QString taalBestandNaam(qint16 taalNummer)
{
    return QStringLiteral("lang%1.dat").arg(taalNummer < 0 ? -int(taalNummer) : int(taalNummer));
}

void LeesTaalBytes(const QByteArray &bytes, Taaltabel &tabel)
{
    for (auto &t : tabel.taalTeksten)
        t.clear();
    const qsizetype units = bytes.size() / 2; // a trailing odd byte is no unit
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    int regel = 1;
    QString huidig;
    // The first unit is the byte-order mark and is skipped whatever it is.
    for (qsizetype i = 1; i < units && regel <= 351; ++i) {
        const char16_t u = char16_t(p[2 * i] | (p[2 * i + 1] << 8));
        if (u == 10) {
            if (regel >= 7)
                tabel.taalTeksten[size_t(regel - 7)] = huidig;
            huidig.clear();
            ++regel;
        } else if (u != 13) {
            huidig.append(QChar(u));
        }
    }
}

bool LaadTaal(const QString &programmaMap, Taaltabel &tabel)
{
    const QString pad = QDir(programmaMap).filePath(taalBestandNaam(tabel.taalNummer));
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) {
        for (auto &t : tabel.taalTeksten)
            t.clear();
        std::fprintf(stderr, "Language file not found: %s\n", qPrintable(QDir::toNativeSeparators(pad)));
        return false;
    }
    // The file is small; anything past a few megabytes is not a language file.
    LeesTaalBytes(f.read(8 * 1024 * 1024), tabel);
    return true;
}

} // namespace ab
