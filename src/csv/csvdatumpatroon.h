#pragma once
// One date by a valid pattern, on a field's text or straight on its bytes,
// and the dates of short fields met before. For the conversion's own files.
#include "csv/csvomzethulp.h"
#include "csv/csvomzetting.h"
#include "model/waarden.h"

namespace ab::omzet {

// One date by a valid pattern (see LeesDatum).
template <class V>
CsvDatumUitkomst leesDatumVan(V tekst, QStringView patroon, CsvLetters letters, Datum &datum)
{
    constexpr CsvDatumUitkomst pastNiet = CsvDatumUitkomst::PastNiet;
    qsizetype p = 0, t = 0;
    const qsizetype P = patroon.size(), T = tekst.size();
    int dag = 0, maand = 0, jaar = 0;
    while (p < P && t < T) {
        const QChar c = patroon[p];
        if (c == letters.dag || c == letters.maand) {
            if (!cijfer(teken(tekst, t)))
                return pastNiet;
            int getal = waarde(teken(tekst, t));
            if (t + 1 < T && cijfer(teken(tekst, t + 1))) {
                getal = getal * 10 + waarde(teken(tekst, t + 1));
                t += 2;
            } else {
                t += 1;
            }
            (c == letters.dag ? dag : maand) = getal;
            p += 2;
        } else if (c == letters.jaar) {
            if (t + 1 >= T || !cijfer(teken(tekst, t)) || !cijfer(teken(tekst, t + 1)))
                return pastNiet;
            const bool vier = p + 2 < P && patroon[p + 2] == letters.jaar;
            if (vier && T - t >= 4 && cijfer(teken(tekst, t + 2)) && cijfer(teken(tekst, t + 3))) {
                jaar = waarde(teken(tekst, t)) * 1000 + waarde(teken(tekst, t + 1)) * 100 + waarde(teken(tekst, t + 2)) * 10
                    + waarde(teken(tekst, t + 3));
                t += 4;
            } else {
                jaar = 2000 + waarde(teken(tekst, t)) * 10 + waarde(teken(tekst, t + 1));
                t += 2;
            }
            p += vier ? 4 : 2;
        } else {
            if (teken(tekst, t) != c)
                return pastNiet;
            ++p;
            ++t;
        }
    }
    if (p != P)
        return pastNiet;
    // A digit right after the pattern's last number: the number was cut
    // short (a two-digit year read from a four-digit one).
    const QChar laatste = P > 0 ? patroon[P - 1] : QChar();
    if (t < T && cijfer(teken(tekst, t)) && (laatste == letters.dag || laatste == letters.maand || laatste == letters.jaar))
        return pastNiet;
    if (maand < 1 || maand > 12 || jaar < 100 || jaar > 9999 || dag < 1 || dag > DagenInMaand(maand, jaar))
        return CsvDatumUitkomst::BestaatNiet;
    const auto d = datumUitJMD(jaar, maand, dag);
    if (!d)
        return CsvDatumUitkomst::BestaatNiet;
    datum = *d;
    return CsvDatumUitkomst::Goed;
}

// A date field's bytes by a valid pattern, through the dates met before;
// anders(datum) reads a field whose bytes are not Latin-1 from its text.
// Only for a field without doubled quotes (a kept field never holds a quote).
template <class Anders>
bool leesDatumBytes(KortGeheugen<Datum> &datums, QByteArrayView v, QStringView patroon, CsvLetters letters,
                    Datum &datum, Anders anders)
{
    if (v.size() > KortGeheugen<Datum>::maxBytes)
        return latijn(v) ? leesDatumVan(v, patroon, letters, datum) == CsvDatumUitkomst::Goed : anders(datum);
    const auto k = KortGeheugen<Datum>::sleutel(v);
    if (const Datum *d = datums.zoek(k)) {
        datum = *d;
        return true;
    }
    if (!latijn(v))
        return anders(datum);
    if (leesDatumVan(v, patroon, letters, datum) != CsvDatumUitkomst::Goed)
        return false;
    datums.bewaar(k, datum);
    return true;
}

} // namespace ab::omzet
