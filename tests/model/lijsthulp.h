/*
 * Makes list documents and raw file bytes for tests, and checks that two documents agree. A
 * document grows in steps: nieuweLijst gives the defaults, lijst adds four entries, and volleLijst
 * starts from the business variant and fills in the rest. Old layouts are written value by value
 * instead, through the chained calls of Bytes, as oudeVersie does. lees turns bytes back into a
 * result, and verwachtZelfdeLijst compares two documents field by field. Making and reading share
 * the table taal, so both sides work with the same texts.
 */
#pragma once
// Lists for the list-file tests: small documents of each kind, a full one
// with every kind of value, and a comparison of two documents.
#include "model/ansi.h"
#include "model/lijstbestand.h"
#include "model/binair.h"
#include "model/nieuwelijst.h"
#include "model/opnemer.h"

#include <gtest/gtest.h>

namespace ab::lijsthulp {


inline const Taaltabel taal = proefTaal();
inline const Datum opslagDatum = 45300; // 9 January 2024

// Fields not named here keep the defaults of Rekening. An excl left out stays 0, which is what the
// private variant of lijst stores as well.
inline Rekening rekening(Datum datum, quint8 categorie, const QString &sub, const QString &omschrijving, Bedrag bedrag,
                  Bedrag excl = 0)
{
    Rekening r;
    r.rekDatum = datum;
    r.rekCategorie = categorie;
    r.rekSubcategorie = sub;
    r.rekOmschrijving = omschrijving;
    r.rekBedrag = bedrag;
    r.rekBedragExcl = excl;
    return r;
}

// A new list of the kind, with entries of its own and nothing else changed.
inline LijstDocument lijst(bool zakelijk)
{
    LijstDocument doc;
    bool standaardZakelijk = false;
    QString standaardValuta;
    // The chosen kind and currency are also written back through the two standaard arguments. Here
    // they are locals that are dropped, so one test's list cannot influence the next.
    nieuweLijst(doc, zakelijk ? 1 : 0, "Household", "EUR", {}, 0, 0, standaardZakelijk, standaardValuta, taal);
    // The four entries differ on purpose: a date with half a day in it, "Rent" beside "rent",
    // characters outside ASCII, an empty description, an empty subcategory and a zero amount. The
    // business amounts carry 21% on top, 7500000 / 1.21 = 6198347 rounded, except the salary,
    // where both amounts are equal.
    doc.rekeningen = {
        rekening(45000.5, 1, "Rent", "May", 7500000, zakelijk ? 6198347 : 0),
        rekening(45001, 0, "salary", "Firm \u00e9\u20ac", 25000000, zakelijk ? 25000000 : 0),
        rekening(45002, 1, "rent", "", 1210000, zakelijk ? 1000000 : 0),
        rekening(45003, 1, "", "no subcategory", 0),
    };
    return doc;
}

// A business list with something in every field a file holds.
inline LijstDocument volleLijst()
{
    LijstDocument doc = lijst(true);
    LijstEigenschappen &e = doc.eigenschappen;
    e.beginsaldo = 123456789;
    e.beginsaldoExcl = -5;
    e.valuta = QString(255, QChar(u'\u00a3'));
    // Only this slot is renamed; the others keep the names from taal, so the list has both changed
    // and standard names.
    doc.systeemNamen[naamBTW] = "Tax";
    KolomModel &k = doc.kolommen;
    k.kolomTitel[kOmschrijving] = "What";
    // Leaves gaps within the kinds: list 2 and text 1 stay absent while list 3 and text 2 exist.
    // Code that packs the existing columns together without their numbers would then put values in
    // the wrong one.
    const std::array<int, 4> extra = {kExtraBedrag1, kExtraLijst1, kExtraLijst3, kExtraTekst2};
    for (int i = 0; i < 4; ++i) {
        k.kolomBestaat[size_t(extra[size_t(i)])] = true;
        // The new columns come after the present ones, so aantalKolommen must still hold the old
        // count here. With 6 columns they would get positions 6 to 9, and the count becomes 10
        // only after the loop.
        k.kolomPositie[size_t(extra[size_t(i)])] = qint16(k.aantalKolommen + i);
        k.kolomTitel[size_t(extra[size_t(i)])] = QStringLiteral("Extra %1").arg(i);
        k.kolomBreedte[size_t(extra[size_t(i)])] = 1000 + i;
    }
    k.aantalKolommen = qint16(k.aantalKolommen + 4);
    k.kolomRuimte = 12345;
    k.groepKolomZichtbaar.fill(false);
    k.groepKolomZichtbaar[kExtraTekst2] = true;
    for (int i = 0; i < doc.aantalRekeningen(); ++i) {
        // Gives -150, -50, 50 and 150 over the four entries, so both signs occur.
        doc.extraBedragPlek(0, i) = 100 * i - 150;
        // The two values differ only in their first letter's case, so folding them together would
        // show as a difference.
        doc.extraLijstPlek(0, i) = i % 2 ? "Car" : "car";
        doc.extraLijstPlek(2, i) = QStringLiteral("v%1").arg(i % 3);
        doc.extraTekstPlek(1, i) = QStringLiteral("text %1").arg(i);
        // Index 0 belongs to kExtraTekst1, which is not switched on above. verwachtZelfdeLijst
        // skips columns that do not exist, so this text may get lost without failing a comparison.
        // langeLijst switches the column on and puts its own texts there.
        doc.extraTekstPlek(0, i) = "not stored: its column does not exist";
    }
    doc.filter.filterCategorie = 1;
    doc.filter.filterSubcategorie = "Rent";
    doc.filter.filterVan = 45000;
    doc.filter.filterTot = 45100;
    doc.filter.filterPercentage = 210000;
    // Index 2 goes with kExtraLijst3, one of the columns that exist; of the four entries only
    // number 1 holds "v1".
    doc.filter.filterExtraLijst[2] = "v1";
    doc.sorteer.sorteerItem = 16;
    doc.sorteer.oplopend = false;
    RegelmatigeBetaling r;
    r.regNaam = "Insurance";
    r.regDatum = 45100;
    r.regIntervalSoort = 3;
    r.regIntervalNr = 99;
    r.regCategorie = 0;
    r.regSubcategorie = "ins";
    r.regOmschrijving = "yearly";
    r.regBedrag = 500;
    r.regBedragExcl = 400;
    // All three places of each kind are filled, also those whose column is absent: for templates
    // the comparison takes the arrays whole and does not look at kolomBestaat.
    r.regExtraBedrag = {1, 2, 3};
    r.regExtraLijst = {"a", "b", "c"};
    r.regExtraTekst = {"x", "y", "z"};
    // The second template has only default values, so an empty record directly follows a full one.
    doc.regelmatig = {r, RegelmatigeBetaling{}};
    // These values are set by position; moving or inserting a member in the settings types would
    // shift them.
    doc.rapport.overzicht = {3, 2, 4, 1, 0, 1};
    doc.rapport.gegroepeerd = {1, 3, 5, 2, 1, 0, 1};
    doc.rapport.groepPerPagina = false;
    return doc;
}

inline GelezenLijst lees(const QByteArray &bytes, bool vraagWachtwoord = false)
{
    // Each read starts from a default document, so nothing in the result can stem from an earlier
    // list.
    return LeesLijstBytes(bytes, LijstDocument{}, taal, vraagWachtwoord, u'.');
}

// Differences in single fields are collected with EXPECT, so one run shows them together. Unequal
// counts stop the comparison with ASSERT, which leaves only this function: the calling test goes
// on. The file path and the changed flag in eigenschappen are not compared.
inline void verwachtZelfdeLijst(const LijstDocument &a, const LijstDocument &b)
{
    const LijstEigenschappen &ea = a.eigenschappen, &eb = b.eigenschappen;
    EXPECT_EQ(ea.lijstBeschrijving, eb.lijstBeschrijving);
    EXPECT_EQ(ea.lijstWachtwoord, eb.lijstWachtwoord);
    EXPECT_EQ(ea.valuta, eb.valuta);
    EXPECT_EQ(ea.zakelijk, eb.zakelijk);
    EXPECT_EQ(ea.beginsaldo, eb.beginsaldo);
    EXPECT_EQ(ea.beginsaldoExcl, eb.beginsaldoExcl);
    EXPECT_EQ(a.systeemNamen, b.systeemNamen);

    const KolomModel &ka = a.kolommen, &kb = b.kolommen;
    EXPECT_EQ(ka.aantalKolommen, kb.aantalKolommen);
    EXPECT_EQ(ka.kolomRuimte, kb.kolomRuimte);
    EXPECT_EQ(ka.kolommenApart, kb.kolommenApart);
    EXPECT_EQ(ka.kolomBestaat, kb.kolomBestaat);
    EXPECT_EQ(ka.kolomPositie, kb.kolomPositie);
    EXPECT_EQ(ka.kolomTitel, kb.kolomTitel);
    EXPECT_EQ(ka.kolomBreedte, kb.kolomBreedte);
    EXPECT_EQ(ka.groepKolomZichtbaar, kb.groepKolomZichtbaar);

    EXPECT_EQ(a.filter.filterCategorie, b.filter.filterCategorie);
    EXPECT_EQ(a.filter.filterSubcategorie, b.filter.filterSubcategorie);
    EXPECT_EQ(a.filter.filterVan, b.filter.filterVan);
    EXPECT_EQ(a.filter.filterTot, b.filter.filterTot);
    EXPECT_EQ(a.filter.filterPercentage, b.filter.filterPercentage);
    EXPECT_EQ(a.filter.filterExtraLijst, b.filter.filterExtraLijst);
    EXPECT_EQ(a.sorteer.sorteerItem, b.sorteer.sorteerItem);
    EXPECT_EQ(a.sorteer.oplopend, b.sorteer.oplopend);

    const auto &oa = a.rapport.overzicht, &ob = b.rapport.overzicht;
    // Putting the members in an array needs no comparison operator on the settings type, and a
    // failure prints the six values side by side.
    EXPECT_EQ((std::array<int, 6>{oa.categorie, oa.periode, oa.per, oa.watBTW, oa.chkPercentages, oa.chkOrder}),
              (std::array<int, 6>{ob.categorie, ob.periode, ob.per, ob.watBTW, ob.chkPercentages, ob.chkOrder}));
    const auto &ga = a.rapport.gegroepeerd, &gb = b.rapport.gegroepeerd;
    EXPECT_EQ((std::array<int, 7>{ga.categorie, ga.periode, ga.per, ga.watBTW, ga.chkOrder, ga.chkGroepsnaam,
                                  ga.chkOnderaanLijst}),
              (std::array<int, 7>{gb.categorie, gb.periode, gb.per, gb.watBTW, gb.chkOrder, gb.chkGroepsnaam,
                                  gb.chkOnderaanLijst}));
    EXPECT_EQ(a.rapport.groepPerPagina, b.rapport.groepPerPagina);

    // The loop indexes both lists up to the count of a, so a shorter b has to end the comparison
    // here.
    ASSERT_EQ(a.aantalRegelmatig(), b.aantalRegelmatig());
    for (int i = 0; i < a.aantalRegelmatig(); ++i) {
        const RegelmatigeBetaling &ra = a.regelmatig[i], &rb = b.regelmatig[i];
        EXPECT_EQ(ra.regNaam, rb.regNaam);
        EXPECT_EQ(ra.regDatum, rb.regDatum);
        EXPECT_EQ(ra.regIntervalSoort, rb.regIntervalSoort);
        EXPECT_EQ(ra.regIntervalNr, rb.regIntervalNr);
        EXPECT_EQ(ra.regCategorie, rb.regCategorie);
        EXPECT_EQ(ra.regSubcategorie, rb.regSubcategorie);
        EXPECT_EQ(ra.regOmschrijving, rb.regOmschrijving);
        EXPECT_EQ(ra.regBedrag, rb.regBedrag);
        EXPECT_EQ(ra.regBedragExcl, rb.regBedragExcl);
        EXPECT_EQ(ra.regExtraBedrag, rb.regExtraBedrag);
        EXPECT_EQ(ra.regExtraLijst, rb.regExtraLijst);
        EXPECT_EQ(ra.regExtraTekst, rb.regExtraTekst);
    }

    ASSERT_EQ(a.aantalRekeningen(), b.aantalRekeningen());
    for (int i = 0; i < a.aantalRekeningen(); ++i) {
        const RekeningVelden &ra = a.rekeningen[i], &rb = b.rekeningen[i];
        EXPECT_EQ(ra.rekDatum, rb.rekDatum) << i;
        EXPECT_EQ(a.rekeningen.categorie(i), b.rekeningen.categorie(i)) << i;
        EXPECT_EQ(ra.rekSubcategorie, rb.rekSubcategorie) << i;
        EXPECT_EQ(ra.rekOmschrijving, rb.rekOmschrijving) << i;
        EXPECT_EQ(ra.rekBedrag, rb.rekBedrag) << i;
        EXPECT_EQ(ra.rekBedragExcl, rb.rekBedragExcl) << i;
        for (int j = 0; j < 3; ++j) {
            // The flags of a decide which extra values count. Those of b were compared above, but
            // a difference there does not stop the run.
            if (a.kolommen.kolomBestaat[size_t(kExtraBedrag1 + j)]) {
                EXPECT_EQ(a.extraBedrag(j, i), b.extraBedrag(j, i)) << i;
            }
            if (a.kolommen.kolomBestaat[size_t(kExtraLijst1 + j)]) {
                EXPECT_EQ(a.extraLijst(j, i), b.extraLijst(j, i)) << i;
            }
            if (a.kolommen.kolomBestaat[size_t(kExtraTekst1 + j)]) {
                EXPECT_EQ(a.extraTekst(j, i), b.extraTekst(j, i)) << i;
            }
        }
    }
}

// Bytes of a list file, built field by field.
struct Bytes {
    BinSchrijver s;
    // The length is passed because the text begins with two NUL bytes: measured as a C string it
    // would be empty. Two NULs and eleven letters make 13.
    Bytes &marker() { s.schrijfBytes(QByteArray("\0\0KobaluxBoek", 13)); return *this; }
    Bytes &byte(int v) { s.schrijfByte(quint8(v)); return *this; }
    // Narrows to 16 bits with a sign, so a value above 32767 would not be written as given.
    Bytes &integer(int v) { s.schrijfInteger(qint16(v)); return *this; }
    Bytes &lang(qint32 v) { s.schrijfLong(v); return *this; }
    Bytes &bedrag(Bedrag v) { s.schrijfCurrency(v); return *this; }
    Bytes &datum(Datum v) { s.schrijfDatum(v); return *this; }
    Bytes &vlag(bool v) { s.schrijfVlag(v); return *this; }
    Bytes &tekst(const QString &t)
    {
        const QByteArray b = codeerBytes(tekstNaarAnsi(t));
        // The length is that of the converted and coded bytes, not of the QString, and must fit in
        // a signed 16-bit number.
        s.schrijfInteger(qint16(b.size()));
        s.schrijfBytes(b);
        return *this;
    }
    QByteArray klaar() const { return s.data(); }
};

// A list file of version 0, 1 or 2 (no fields 7-17): two entries, ending after
// the sort direction.
inline QByteArray oudeVersie(int versie, bool zakelijk)
{
    Bytes b;
    b.marker().byte(versie).tekst({});
    // Version 0 lacks these two amounts; versions 1 and 2 have them directly after the first text.
    if (versie >= 1)
        b.bedrag(1000).bedrag(800);
    b.tekst("Old list").byte(255 - 0x80); // the currency byte: the euro sign
    // This flag fixes the shape of what follows. When it is set, each entry has a second amount
    // and the row of integers below has four numbers instead of three.
    b.lang(4711).vlag(zakelijk);
    b.lang(2).tekst("rent").tekst("food");
    // The count must match the entries written below, here two.
    b.lang(2);
    b.datum(36000).byte(1).bedrag(121000);
    if (zakelijk)
        b.bedrag(100000);
    b.integer(1).tekst("groceries");
    b.datum(36001).byte(0).bedrag(50000);
    if (zakelijk)
        b.bedrag(50000);
    b.integer(0).tekst({});
    b.integer(1).integer(2).integer(3);
    if (zakelijk)
        b.integer(1);
    b.datum(datumMin).datum(datumMax).tekst(maakFilterAlles()).byte(2);
    b.byte(3).datum(opslagDatum).byte(252);
    // Only version 2 has this extra byte before the last one.
    if (versie >= 2)
        b.byte(1);
    b.byte(252);
    return b.klaar();
}

} // namespace ab::lijsthulp
