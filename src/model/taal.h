#pragma once
// The language table: every caption and message of the program is a text
// L(TaalTekst), read once at start-up from "lang0.dat" (UTF-16LE, six header
// lines, then line k + 7 holds the text whose TaalTekst value is k).
#include "model/teksten.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace ab {

struct Taaltabel {
    static constexpr int aantal = 352;
    std::array<QString, aantal> taalTeksten;
    qint16 taalNummer = 0;

    // The text t; the empty text for a value outside the table.
    const QString &L(TaalTekst t) const
    {
        static const QString leeg;
        const int k = int(t);
        return (k >= 0 && k < aantal) ? taalTeksten[size_t(k)] : leeg;
    }
};

// Parses the bytes of a language file into the table (texts not present stay empty).
void LeesTaalBytes(const QByteArray &bytes, Taaltabel &tabel);

// Loads programmaMap + "lang" + taalNummer + ".dat". A missing or unreadable
// file leaves every text empty, is not created, and writes one line to
// standard error naming the path. Returns false in that case.
bool LaadTaal(const QString &programmaMap, Taaltabel &tabel);

// The file name of the language file of that number: "lang0.dat".
QString taalBestandNaam(qint16 taalNummer);

} // namespace ab
