#pragma once
// Small fixtures for the column tests: a language table whose text k reads
// "Lk", and lists with default columns.
#include "columns/kolommen.h"
#include "model/lijst.h"
#include "model/taal.h"

#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace ab::proef {

inline Taaltabel kolomTaal()
{
    Taaltabel t;
    for (int k = 0; k < Taaltabel::aantal; ++k)
        t.taalTeksten[size_t(k)] = QStringLiteral("L%1").arg(k);
    return t;
}

inline SysteemNamen kolomNamen()
{
    return {"Inkomsten", "inkomsten", "Uitgaven", "uitgaven", "BTW", "btw", "inclusief", "exclusief", "incl", "excl"};
}

inline LijstDocument kolomLijst(bool zakelijk, const Taaltabel &taal)
{
    LijstDocument doc;
    doc.eigenschappen.zakelijk = zakelijk;
    doc.eigenschappen.valuta = "EUR";
    doc.systeemNamen = kolomNamen();
    StandaardKolommen(doc, taal);
    return doc;
}

inline Rekening rek(Datum datum, int categorie, const QString &sub, Bedrag bedrag, Bedrag excl = 0,
                    const QString &omschrijving = {})
{
    Rekening r;
    r.rekDatum = datum;
    r.rekCategorie = quint8(categorie);
    r.rekSubcategorie = sub;
    r.rekOmschrijving = omschrijving;
    r.rekBedrag = bedrag;
    r.rekBedragExcl = excl;
    return r;
}

inline Datum dag(int j, int m, int d) { return *datumUitJMD(j, m, d); }
inline constexpr Bedrag E = bedragEenheid;

} // namespace ab::proef
