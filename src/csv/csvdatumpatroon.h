#pragma once
// One date by a valid pattern, on a field's text or straight on its bytes,
// and the dates of short fields met before. For the conversion's own files.
#include "csv/csvomzethulp.h"
#include "csv/csvomzetting.h"
#include "model/waarden.h"

namespace ab::omzet {

template <class V>
bool leesDatumVan(V tekst, QStringView patroon, CsvLetters letters, Datum &datum)
{
    qsizetype p = 0, t = 0;
    const qsizetype P = patroon.size(), T = tekst.size();
    int dag = 0, maand = 0, jaar = 0;
    while (p < P && t < T) {
        const QChar c = patroon[p];
        if (c == letters.dag || c == letters.maand) {
            if (!cijfer(teken(tekst, t)))
                return false;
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
                return false;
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
                return false;
            ++p;
            ++t;
        }
    }
    if (p != P || maand < 1 || maand > 12 || jaar < 100 || jaar > 9999 || dag < 1
        || dag > DagenInMaand(maand, jaar))
        return false;
    const auto d = datumUitJMD(jaar, maand, dag);
    if (!d)
        return false;
    datum = *d;
    return true;
}

// Only for a field without doubled quotes (a kept field never holds a quote).
template <class Anders>
bool leesDatumBytes(KortGeheugen<Datum> &datums, QByteArrayView v, QStringView patroon, CsvLetters letters,
                    Datum &datum, Anders anders)
{
    if (v.size() > KortGeheugen<Datum>::maxBytes)
        return latijn(v) ? leesDatumVan(v, patroon, letters, datum) : anders(datum);
    const auto k = KortGeheugen<Datum>::sleutel(v);
    if (const Datum *d = datums.zoek(k)) {
        datum = *d;
        return true;
    }
    if (!latijn(v))
        return anders(datum);
    if (!leesDatumVan(v, patroon, letters, datum))
        return false;
    datums.bewaar(k, datum);
    return true;
}

} // namespace ab::omzet
