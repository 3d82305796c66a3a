#include "columns/kolommen.h"
#include "model/ansi.h"
#include "model/binair.h"
#include "model/lijstbestand.h"
#include "model/nieuwelijst.h"
#include "model/wachtwoord.h"
#include "model/opnemer.h"
#include "support/gescripte_berichten.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <csignal>
#include <sys/resource.h>
#include <gtest/gtest.h>
#include <limits>

using namespace ab;

namespace {

const Taaltabel taal = proefTaal();
const Datum opslagDatum = 45300; // 8 January 2024

Rekening rekening(Datum datum, quint8 categorie, const QString &sub, const QString &omschrijving, Bedrag bedrag,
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
LijstDocument lijst(bool zakelijk)
{
    LijstDocument doc;
    OpnemendVenster venster(&doc);
    bool standaardZakelijk = false;
    QString standaardValuta;
    nieuweLijst(doc, zakelijk ? 1 : 0, "Household", "EUR", {}, 0, 0, standaardZakelijk, standaardValuta, taal, venster);
    doc.rekeningen = {
        rekening(45000.5, 1, "Rent", "May", 7500000, zakelijk ? 6198347 : 0),
        rekening(45001, 0, "salary", "Firm \u00e9\u20ac", 25000000, zakelijk ? 25000000 : 0),
        rekening(45002, 1, "rent", "", 1210000, zakelijk ? 1000000 : 0),
        rekening(45003, 1, "", "no subcategory", 0),
    };
    return doc;
}

// A business list with something in every field a file holds.
LijstDocument volleLijst()
{
    LijstDocument doc = lijst(true);
    LijstEigenschappen &e = doc.eigenschappen;
    e.beginsaldo = 123456789;
    e.beginsaldoExcl = -5;
    e.valuta = QString(255, QChar(u'\u00a3'));
    doc.systeemNamen[naamBTW] = "Tax";
    KolomModel &k = doc.kolommen;
    k.kolomTitel[kOmschrijving] = "What";
    const std::array<int, 4> extra = {kExtraBedrag1, kExtraLijst1, kExtraLijst3, kExtraTekst2};
    for (int i = 0; i < 4; ++i) {
        k.kolomBestaat[size_t(extra[size_t(i)])] = true;
        k.kolomPositie[size_t(extra[size_t(i)])] = qint16(k.aantalKolommen + i);
        k.kolomTitel[size_t(extra[size_t(i)])] = QStringLiteral("Extra %1").arg(i);
        k.kolomBreedte[size_t(extra[size_t(i)])] = 1000 + i;
    }
    k.aantalKolommen = qint16(k.aantalKolommen + 4);
    k.kolomRuimte = 12345;
    k.groepKolomZichtbaar.fill(false);
    k.groepKolomZichtbaar[kExtraTekst2] = true;
    for (int i = 0; i < doc.aantalRekeningen(); ++i) {
        doc.extraBedragPlek(0, i) = 100 * i - 150;
        doc.extraLijstPlek(0, i) = i % 2 ? "Car" : "car";
        doc.extraLijstPlek(2, i) = QStringLiteral("v%1").arg(i % 3);
        doc.extraTekstPlek(1, i) = QStringLiteral("text %1").arg(i);
        doc.extraTekstPlek(0, i) = "not stored: its column does not exist";
    }
    doc.filter.filterCategorie = 1;
    doc.filter.filterSubcategorie = "Rent";
    doc.filter.filterVan = 45000;
    doc.filter.filterTot = 45100;
    doc.filter.filterPercentage = 210000;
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
    r.regExtraBedrag = {1, 2, 3};
    r.regExtraLijst = {"a", "b", "c"};
    r.regExtraTekst = {"x", "y", "z"};
    doc.regelmatig = {r, RegelmatigeBetaling{}};
    doc.rapport.overzicht = {3, 2, 4, 1, 0, 1};
    doc.rapport.gegroepeerd = {1, 3, 5, 2, 1, 0, 1};
    doc.rapport.groepPerPagina = false;
    return doc;
}

GelezenLijst lees(const QByteArray &bytes, bool vraagWachtwoord = false)
{
    return LeesLijstBytes(bytes, LijstDocument{}, taal, vraagWachtwoord, u'.');
}

void verwachtZelfdeLijst(const LijstDocument &a, const LijstDocument &b)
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
    EXPECT_EQ((std::array<int, 6>{oa.categorie, oa.periode, oa.per, oa.watBTW, oa.chkPercentages, oa.chkOrder}),
              (std::array<int, 6>{ob.categorie, ob.periode, ob.per, ob.watBTW, ob.chkPercentages, ob.chkOrder}));
    const auto &ga = a.rapport.gegroepeerd, &gb = b.rapport.gegroepeerd;
    EXPECT_EQ((std::array<int, 7>{ga.categorie, ga.periode, ga.per, ga.watBTW, ga.chkOrder, ga.chkGroepsnaam,
                                  ga.chkOnderaanLijst}),
              (std::array<int, 7>{gb.categorie, gb.periode, gb.per, gb.watBTW, gb.chkOrder, gb.chkGroepsnaam,
                                  gb.chkOnderaanLijst}));
    EXPECT_EQ(a.rapport.groepPerPagina, b.rapport.groepPerPagina);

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
        const Rekening &ra = a.rekeningen[i], &rb = b.rekeningen[i];
        EXPECT_EQ(ra.rekDatum, rb.rekDatum) << i;
        EXPECT_EQ(ra.rekCategorie, rb.rekCategorie) << i;
        EXPECT_EQ(ra.rekSubcategorie, rb.rekSubcategorie) << i;
        EXPECT_EQ(ra.rekOmschrijving, rb.rekOmschrijving) << i;
        EXPECT_EQ(ra.rekBedrag, rb.rekBedrag) << i;
        EXPECT_EQ(ra.rekBedragExcl, rb.rekBedragExcl) << i;
        for (int j = 0; j < 3; ++j) {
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
    Bytes &marker() { s.schrijfBytes(QByteArray("\0\0KobaluxBoek", 13)); return *this; }
    Bytes &byte(int v) { s.schrijfByte(quint8(v)); return *this; }
    Bytes &integer(int v) { s.schrijfInteger(qint16(v)); return *this; }
    Bytes &lang(qint32 v) { s.schrijfLong(v); return *this; }
    Bytes &bedrag(Bedrag v) { s.schrijfCurrency(v); return *this; }
    Bytes &datum(Datum v) { s.schrijfDatum(v); return *this; }
    Bytes &vlag(bool v) { s.schrijfVlag(v); return *this; }
    Bytes &tekst(const QString &t)
    {
        const QByteArray b = codeerBytes(tekstNaarAnsi(t));
        s.schrijfInteger(qint16(b.size()));
        s.schrijfBytes(b);
        return *this;
    }
    QByteArray klaar() const { return s.data(); }
};

// A list file of version 0, 1 or 2 (no fields 7-17): two entries, ending after
// the sort direction.
QByteArray oudeVersie(int versie, bool zakelijk)
{
    Bytes b;
    b.marker().byte(versie).tekst({});
    if (versie >= 1)
        b.bedrag(1000).bedrag(800);
    b.tekst("Old list").byte(255 - 0x80); // the currency byte: the euro sign
    b.lang(4711).vlag(zakelijk);
    b.lang(2).tekst("rent").tekst("food");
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
    if (versie >= 2)
        b.byte(1);
    b.byte(252);
    return b.klaar();
}

} // namespace

TEST(LijstBestand, RoundTripOfStandardAndBusinessLists)
{
    for (const LijstDocument &doc : {lijst(false), lijst(true), volleLijst()}) {
        const GelezenLijst g = lees(LijstNaarBytes(doc, taal, opslagDatum, 17));
        ASSERT_EQ(g.soort, GelezenLijst::Soort::Lijst);
        verwachtZelfdeLijst(g.doc, doc);
        EXPECT_EQ(g.opslagDatum, opslagDatum);
    }
}

TEST(LijstBestand, ExtraValuesAreReadIntoArraysOfTheEntriesWithEqualTextsShared)
{
    LijstDocument doc = volleLijst();
    for (qint32 i = 0; i < doc.aantalRekeningen(); ++i) {
        doc.rekeningen[i].rekOmschrijving = QStringLiteral("same %1").arg(i % 2);
        doc.extraTekstPlek(1, i) = QStringLiteral("same %1").arg(i % 2);
    }
    const GelezenLijst g = lees(LijstNaarBytes(doc, taal, opslagDatum, 0));
    ASSERT_EQ(g.soort, GelezenLijst::Soort::Lijst);
    const LijstDocument &d = g.doc;
    verwachtZelfdeLijst(d, doc);
    // An array for each extra column, as long as the entries; none for a
    // column that does not exist (the text of column 16 was not saved).
    for (int j = 0; j < 3; ++j) {
        const auto lengte = [&](int code) { return d.kolommen.kolomBestaat[size_t(code)] ? d.rekeningen.size() : 0; };
        EXPECT_EQ(d.rekExtraBedrag[size_t(j)].size(), lengte(kExtraBedrag1 + j)) << j;
        EXPECT_EQ(d.rekExtraLijst[size_t(j)].size(), lengte(kExtraLijst1 + j)) << j;
        EXPECT_EQ(d.rekExtraTekst[size_t(j)].size(), lengte(kExtraTekst1 + j)) << j;
    }
    EXPECT_EQ(d.extraTekst(0, 0), "");
    // Equal texts are one value, among descriptions and extra texts alike.
    EXPECT_EQ(d.rekeningen[0].rekOmschrijving.constData(), d.rekeningen[2].rekOmschrijving.constData());
    EXPECT_EQ(d.rekeningen[0].rekOmschrijving.constData(), d.extraTekst(1, 2).constData());
    EXPECT_NE(d.rekeningen[0].rekOmschrijving.constData(), d.rekeningen[1].rekOmschrijving.constData());
    EXPECT_EQ(d.extraLijst(0, 0).constData(), d.extraLijst(0, 2).constData());
}

TEST(LijstBestand, ValueListsAreDistinctSortedWithoutRegardToCase)
{
    const LijstDocument doc = volleLijst();
    WaardeLijsten lijsten;
    const GelezenLijst g = lees(LijstNaarBytes(doc, taal, opslagDatum, 0, &lijsten));
    // Texts that differ only in case are two values; the empty text is a value too.
    EXPECT_EQ(lijsten.subcategorieen, (QStringList{"", "Rent", "rent", "salary"}));
    EXPECT_EQ(lijsten.extraLijst[0], (QStringList{"car", "Car"}));
    EXPECT_TRUE(lijsten.extraLijst[1].isEmpty()); // column 14 does not exist
    EXPECT_EQ(lijsten.extraLijst[2], (QStringList{"v0", "v1", "v2"}));
    EXPECT_EQ(g.lijsten.subcategorieen, lijsten.subcategorieen);
    // Percentages of a business list: (incl - excl) x 100 / excl, one text each.
    EXPECT_EQ(g.percentages, (QStringList{"21.0%", "0.0%"}));
}

TEST(LijstBestand, FieldsAsTheFormatGivesThem)
{
    LijstDocument doc = lijst(false);
    doc.rekeningen.clear();
    const QByteArray b = LijstNaarBytes(doc, taal, opslagDatum, 9999);
    EXPECT_EQ(b.left(13), QByteArray("\0\0KobaluxBoek", 13));
    EXPECT_EQ(quint8(b[13]), 4);
    EXPECT_EQ(b.mid(14, 2), QByteArray("\0\0", 2)); // no password
    // balances, description "Household", currency "EUR", kind, then the words
    const qsizetype woorden = 16 + 16 + 2 + 9 + 1 + 3 + 2;
    EXPECT_EQ(b.mid(woorden, 2), QByteArray("\xff\xff", 2));
    EXPECT_TRUE(b.endsWith("\r\nAccount Book list file"));

    // Entry count 0: the value list count, the entry count and then field 25 at once.
    BinLezer l(b);
    l.zetPositie(b.indexOf(QByteArray("\x0f\x27\0\0", 4)) + 4); // after the filler 9999
    EXPECT_EQ(l.leesVlag(), false);
    EXPECT_EQ(l.leesLong(), 0);
    EXPECT_EQ(l.leesLong(), 0);
    EXPECT_EQ(l.leesInteger(), 0);

    doc.sorteer.sorteerItem = 16;
    doc.systeemNamen[naamIncl] = "L127 ";
    const QByteArray b5 = LijstNaarBytes(doc, taal, opslagDatum, 9999);
    EXPECT_EQ(quint8(b5[13]), 5);
    EXPECT_NE(b5.mid(woorden, 2), QByteArray("\xff\xff", 2));
    EXPECT_EQ(lees(b5).doc.systeemNamen[naamIncl], "L127 ");
}

TEST(LijstBestand, TextsAreScrambledAsTheScramblerDoes)
{
    // Every character of the code page, at positions beyond the scrambler's period.
    QByteArray alle;
    for (int i = 0; i < 700; ++i)
        alle.append(char((i * 7) % 256));
    const QString tekst = ansiNaarTekst(alle);
    LijstDocument doc = lijst(false);
    doc.eigenschappen.lijstBeschrijving = tekst;
    const QByteArray b = LijstNaarBytes(doc, taal, opslagDatum, 0);
    EXPECT_EQ(b.mid(32 + 2, 700), codeerBytes(alle));
    EXPECT_EQ(lees(b).doc.eigenschappen.lijstBeschrijving, tekst);
    // A character the code page lacks is saved as "?".
    doc.eigenschappen.lijstBeschrijving = QStringLiteral("a\u4E2Db");
    EXPECT_EQ(lees(LijstNaarBytes(doc, taal, opslagDatum, 0)).doc.eigenschappen.lijstBeschrijving, "a?b");
}

TEST(LijstBestand, StandardListStoresNoAmountExclusive)
{
    const LijstDocument standaard = lijst(false);
    LijstDocument zakelijk = standaard;
    zakelijk.eigenschappen.zakelijk = true;
    StandaardKolommen(zakelijk, taal);
    // Same entries; a business list has one more Currency per entry (and longer titles).
    const qsizetype verschil = LijstNaarBytes(zakelijk, taal, opslagDatum, 0).size()
                               - LijstNaarBytes(standaard, taal, opslagDatum, 0).size();
    EXPECT_EQ(verschil, 8 * standaard.aantalRekeningen());
}

TEST(LijstBestand, LimitsAreCheckedBeforeAnythingIsProduced)
{
    LijstDocument doc = lijst(false);
    doc.eigenschappen.valuta = QString(255, u'x');
    EXPECT_EQ(lees(LijstNaarBytes(doc, taal, opslagDatum, 0)).doc.eigenschappen.valuta, doc.eigenschappen.valuta);

    struct Geval { const char *naam; void (*maak)(LijstDocument &); };
    const Geval gevallen[] = {
        {"currency of 256", [](LijstDocument &d) { d.eigenschappen.valuta = QString(256, u'x'); }},
        {"long description", [](LijstDocument &d) { d.rekeningen[1].rekOmschrijving = QString(32768, u'x'); }},
        {"long title", [](LijstDocument &d) { d.kolommen.kolomTitel[kExtraTekst3] = QString(40000, u'x'); }},
        {"typed password", [](LijstDocument &d) { d.eigenschappen.lijstWachtwoord = Wachtwoord::getypt("a"); }},
        {"too many values", [](LijstDocument &d) {
             d.rekeningen.resize(maxWaarden + 1);
             for (int i = 0; i < d.rekeningen.size(); ++i)
                 d.rekeningen[i].rekSubcategorie = QString::number(i);
         }},
    };
    for (const Geval &g : gevallen) {
        LijstDocument d = lijst(false);
        g.maak(d);
        EXPECT_THROW(LijstNaarBytes(d, taal, opslagDatum, 0), BestandFout) << g.naam;
    }
}

TEST(LijstBestand, OlderVersionsGetTheDefaultsForWhatTheyLack)
{
    LijstDocument huidig;
    huidig.rapport.overzicht.watBTW = 3;
    huidig.kolommen.nummering = 1;
    for (int versie = 0; versie <= 2; ++versie) {
        for (bool zakelijk : {false, true}) {
            SCOPED_TRACE(testing::Message() << "version " << versie << (zakelijk ? " business" : " standard"));
            const GelezenLijst g = LeesLijstBytes(oudeVersie(versie, zakelijk), huidig, taal, true, u'.');
            ASSERT_EQ(g.soort, GelezenLijst::Soort::Lijst);
            const LijstDocument &d = g.doc;
            EXPECT_EQ(d.eigenschappen.beginsaldo, versie >= 1 ? 1000 : 0);
            EXPECT_EQ(d.eigenschappen.valuta, QString(QChar(u'\u20ac')));
            EXPECT_EQ(d.eigenschappen.zakelijk, zakelijk);
            EXPECT_EQ(d.eigenschappen.lijstBeschrijving, "Old list");
            EXPECT_TRUE(SysteemNamenStandaard(d.systeemNamen, taal));
            EXPECT_EQ(d.kolommen.kolomBestaat[kExcl], zakelijk);
            EXPECT_EQ(d.kolommen.aantalKolommen, zakelijk ? 7 : 5);
            EXPECT_TRUE(ZijnStandaardTitels(d, taal));
            EXPECT_EQ(d.kolommen.nummering, 1);
            EXPECT_EQ(d.filter.filterPercentage, -bedragEenheid);
            EXPECT_EQ(d.aantalRegelmatig(), 0);
            ASSERT_EQ(d.aantalRekeningen(), 2);
            EXPECT_EQ(d.rekeningen[0].rekSubcategorie, "food");
            EXPECT_EQ(d.rekeningen[0].rekOmschrijving, "groceries");
            EXPECT_EQ(d.rekeningen[0].rekBedragExcl, zakelijk ? 100000 : 0);
            EXPECT_EQ(d.rekeningen[1].rekSubcategorie, "rent");
            EXPECT_EQ(g.percentages, (zakelijk ? QStringList{"21.0%", "0.0%"} : QStringList{}));
            const OverzichtInstellingen &ov = d.rapport.overzicht;
            EXPECT_EQ(ov.per, 3);
            EXPECT_EQ(ov.watBTW, zakelijk ? 1 : 3); // read only in a business list
            EXPECT_EQ(ov.chkPercentages, 0);
            EXPECT_EQ(ov.chkOrder, versie >= 2 ? 1 : 0);
            EXPECT_FALSE(d.sorteer.oplopend);
            EXPECT_EQ(d.sorteer.sorteerItem, 3);
            // The file ends after the direction: the grouped list's defaults.
            const GegroepeerdInstellingen &gr = d.rapport.gegroepeerd;
            EXPECT_EQ((std::array<int, 7>{gr.categorie, gr.periode, gr.per, gr.watBTW, gr.chkOrder, gr.chkGroepsnaam,
                                          gr.chkOnderaanLijst}),
                      (std::array<int, 7>{2, 2, 3, 0, ov.chkOrder, 1, 0}));
            EXPECT_TRUE(d.rapport.groepPerPagina);
            for (int code = 0; code < aantalKolomCodes; ++code)
                EXPECT_EQ(d.kolommen.groepKolomZichtbaar[size_t(code)], code == 0 || code == 1 || code == 3 || code == 4 || code == 5);
        }
    }
}

TEST(LijstBestand, VersionThreeStoresTheVatCriterionAsInteger)
{
    Bytes b;
    b.marker().byte(3).tekst({}).bedrag(0).bedrag(0).tekst("v3");
    b.byte(3).s.schrijfBytes(codeerBytes("USD"));
    b.vlag(false).integer(-1);
    // columns: the standard list's, default titles
    b.integer(5).lang(9000).vlag(false).vlag(true);
    const std::array<int, 10> posities = {0, 1, 2, 3, 4, 4, -1, -1, -1, -1};
    for (int code = 0; code < aantalKolomCodes; ++code) {
        b.vlag(code <= 5 || code == kExtraTekst1).integer(code < 10 ? posities[size_t(code)] : code == kExtraTekst1 ? -1 : -1);
        if (code >= 10)
            b.tekst(QStringLiteral("title %1").arg(code));
        b.lang(1000 + code);
    }
    b.tekst(maakFilterAlles()).tekst(maakFilterAlles()).tekst(maakFilterAlles());
    b.integer(21);
    b.integer(1).tekst("Rent").datum(45000).byte(2).byte(1).byte(1).tekst("home").tekst("monthly");
    b.bedrag(-7500000).bedrag(0).bedrag(0).bedrag(0).bedrag(0).tekst({}).tekst({}).tekst({});
    b.tekst({}).tekst({}).tekst({});
    b.lang(0).vlag(false).lang(1).tekst("rent").lang(1);
    b.tekst("hidden text"); // code 16 exists (hidden): one text per entry
    b.datum(45001).byte(1).bedrag(100).integer(0).tekst("x");
    b.integer(0).integer(0).integer(0).integer(2);
    b.datum(datumMin).datum(datumMax).tekst(maakFilterAlles()).byte(2).byte(0).datum(opslagDatum).byte(0).byte(0).byte(0);
    b.byte(100).integer(2).integer(0).integer(0).integer(0).byte(0);
    for (int code = 0; code < aantalKolomCodes; ++code)
        b.vlag(code == kExtraTekst1);
    b.byte(200).byte(0).byte(1).vlag(false);

    const GelezenLijst g = lees(b.klaar());
    ASSERT_EQ(g.soort, GelezenLijst::Soort::Lijst);
    const LijstDocument &d = g.doc;
    EXPECT_EQ(d.filter.filterPercentage, 21 * bedragEenheid);
    EXPECT_EQ(d.eigenschappen.valuta, "USD");
    EXPECT_EQ(d.kolommen.kolomTitel[kDatum], "L25");
    EXPECT_EQ(d.kolommen.kolomTitel[kExtraTekst1], "title 16");
    EXPECT_EQ(d.extraTekst(0, 0), "hidden text");
    ASSERT_EQ(d.aantalRegelmatig(), 1);
    EXPECT_EQ(d.regelmatig[0].regNaam, "Rent");
    EXPECT_EQ(d.regelmatig[0].regBedrag, -7500000);
    EXPECT_EQ(d.rapport.overzicht.watBTW, 2);
    EXPECT_EQ(d.rapport.gegroepeerd.chkOnderaanLijst, 1);
    EXPECT_EQ(d.rapport.gegroepeerd.chkGroepsnaam, 0);
    EXPECT_FALSE(d.rapport.groepPerPagina);
    EXPECT_TRUE(d.kolommen.groepKolomZichtbaar[kExtraTekst1]);
    EXPECT_FALSE(d.kolommen.groepKolomZichtbaar[kDatum]);
}

TEST(LijstBestand, NewerVersionAndWrongMarkerAreRefused)
{
    QByteArray b = LijstNaarBytes(lijst(false), taal, opslagDatum, 0);
    b[13] = 6;
    EXPECT_EQ(lees(b).soort, GelezenLijst::Soort::TeNieuw);
    for (const QByteArray &geen : {QByteArray(), QByteArray("\0\0Kobalux", 9), QByteArray("\0\0KobaluxBoeK\4\0\0", 16),
                                   QByteArray(" Kobaluxar ")})
        EXPECT_EQ(lees(geen).soort, GelezenLijst::Soort::GeenLijst);
}

TEST(LijstBestand, DamagedFilesGiveAnErrorNeverACrash)
{
    const QByteArray goed = LijstNaarBytes(volleLijst(), taal, opslagDatum, 0);
    // Every truncation: a read failure, or the defaults once the grouped-list blocks are reached.
    const qsizetype groepBlok = goed.lastIndexOf(QByteArray("\x64\x01\x00", 3));
    ASSERT_GT(groepBlok, 0);
    for (qsizetype n = 13; n < goed.size(); ++n) {
        const QByteArray kort = goed.left(n);
        if (n < groepBlok)
            EXPECT_THROW(lees(kort), BestandFout) << n;
        else
            (void)[&] { try { lees(kort); } catch (const BestandFout &) {} }();
    }

    // Hostile values in the fields of a small list.
    const LijstDocument doc = lijst(false);
    const QByteArray basis = LijstNaarBytes(doc, taal, opslagDatum, 0x01020304);
    const qsizetype vulling = basis.indexOf(QByteArray("\x04\x03\x02\x01", 4));
    const qsizetype subLijst = vulling + 4 + 2;
    const qsizetype aantal = subLijst + 4 + (2 + 6 + 6 + 8); // "", "Rent", "rent", "salary"
    ASSERT_EQ(basis.mid(aantal, 4), QByteArray("\x04\0\0\0", 4));
    struct Geval { const char *naam; qsizetype pos; QByteArray bytes; };
    const Geval gevallen[] = {
        {"negative value count", subLijst, QByteArray("\xff\xff\xff\xff", 4)},
        {"huge value count", subLijst, QByteArray("\xff\xff\xff\x7f", 4)},
        {"negative entry count", aantal, QByteArray("\xfe\xff\xff\xff", 4)},
        {"huge entry count", aantal, QByteArray("\x00\x00\x00\x10", 4)},
        {"entry date NaN", aantal + 4, QByteArray("\0\0\0\0\0\0\xf8\x7f", 8)},
        {"entry date beyond 9999", aantal + 4, QByteArray("\0\0\0\0\0\0\x70\x47", 8)},
        {"category 2", aantal + 12, QByteArray("\x02", 1)},
        {"subcategory index", aantal + 21, QByteArray("\x04\x00", 2)},
        {"negative index", aantal + 21, QByteArray("\xff\xff", 2)},
    };
    for (const Geval &g : gevallen) {
        QByteArray b = basis;
        b.replace(g.pos, g.bytes.size(), g.bytes);
        EXPECT_THROW(lees(b), BestandFout) << g.naam;
    }
}

TEST(LijstBestand, DamagedColumnsAndTemplatesAreRefused)
{
    LijstDocument doc = volleLijst();
    struct Geval { const char *naam; void (*maak)(LijstDocument &); };
    const Geval gevallen[] = {
        {"position beyond the shown columns", [](LijstDocument &d) { d.kolommen.kolomPositie[kExtraTekst2] = 11; }},
        {"position below -1", [](LijstDocument &d) { d.kolommen.kolomPositie[kDatum] = -2; }},
        {"no shown column", [](LijstDocument &d) { d.kolommen.aantalKolommen = 0; }},
        {"negative width", [](LijstDocument &d) { d.kolommen.kolomBreedte[kBTW] = -1; }},
        {"huge width", [](LijstDocument &d) { d.kolommen.kolomBreedte[kExtraTekst3] = 2000000000; }},
        {"interval unit 4", [](LijstDocument &d) { d.regelmatig[0].regIntervalSoort = 4; }},
        {"interval count 0", [](LijstDocument &d) { d.regelmatig[1].regIntervalNr = 0; }},
        {"interval count 100", [](LijstDocument &d) { d.regelmatig[0].regIntervalNr = 100; }},
        {"template date", [](LijstDocument &d) { d.regelmatig[0].regDatum = datumMax + 1; }},
        {"template date infinite", [](LijstDocument &d) { d.regelmatig[0].regDatum = std::numeric_limits<double>::infinity(); }},
        {"template category", [](LijstDocument &d) { d.regelmatig[0].regCategorie = 7; }},
        {"filter category", [](LijstDocument &d) { d.filter.filterCategorie = 3; }},
        {"filter date", [](LijstDocument &d) { d.filter.filterVan = std::nan(""); }},
        {"report choice", [](LijstDocument &d) { d.rapport.gegroepeerd.per = -2; }},
    };
    for (const Geval &g : gevallen) {
        LijstDocument d = doc;
        g.maak(d);
        EXPECT_THROW(lees(LijstNaarBytes(d, taal, opslagDatum, 0)), BestandFout) << g.naam;
    }
    // A sort item beyond 16 is written as 0 by us, so put it into the bytes.
    QByteArray b = LijstNaarBytes(lijst(false), taal, opslagDatum, 0);
    BinSchrijver staart; // filter category 2, sort item 0, save date
    staart.schrijfByte(2);
    staart.schrijfByte(0);
    staart.schrijfDatum(opslagDatum);
    const qsizetype sorteer = b.indexOf(staart.data());
    ASSERT_GT(sorteer, 0);
    b[sorteer + 1] = 17;
    EXPECT_THROW(lees(b), BestandFout);
}

TEST(Wachtwoord, VerifierIsDecidedByTheTagAndChecked)
{
    // A typed password that begins with the prefix is hashed like any other.
    const QString raar = wachtwoordControlePrefix() + "v=19$m=1,t=1,p=1$abc$def";
    Wachtwoord w = Wachtwoord::getypt(raar);
    BeschermWachtwoord(w);
    EXPECT_EQ(w.soort, Wachtwoord::Soort::Controle);
    EXPECT_NE(w.tekst, raar);
    EXPECT_TRUE(w.tekst.startsWith(wachtwoordControlePrefix()));
    EXPECT_TRUE(IsWachtwoordControle(w.tekst));
    EXPECT_TRUE(WachtwoordKlopt(raar, w));
    EXPECT_FALSE(WachtwoordKlopt(raar + " ", w));
    EXPECT_FALSE(WachtwoordKlopt({}, w));

    // A verifier survives the file; an older file's plain password is compared exactly.
    LijstDocument doc = lijst(false);
    doc.eigenschappen.lijstWachtwoord = w;
    const QByteArray b = LijstNaarBytes(doc, taal, opslagDatum, 0);
    EXPECT_EQ(lees(b).doc.eigenschappen.lijstWachtwoord, w);
    const GelezenLijst gevraagd = lees(b, true);
    EXPECT_EQ(gevraagd.soort, GelezenLijst::Soort::WachtwoordNodig);
    EXPECT_EQ(gevraagd.wachtwoord, w);

    const Wachtwoord oud = wachtwoordUitBestand("Secret");
    EXPECT_EQ(oud.soort, Wachtwoord::Soort::OudPlat);
    EXPECT_TRUE(WachtwoordKlopt("Secret", oud));
    EXPECT_FALSE(WachtwoordKlopt("secret", oud));
    EXPECT_FALSE(WachtwoordKlopt("Secret ", oud));
    EXPECT_EQ(wachtwoordUitBestand({}).soort, Wachtwoord::Soort::Geen);

    // Verifiers that would cost too much to check, or are malformed, are not taken.
    QString duur = w.tekst;
    duur.replace(QRegularExpression("m=[0-9]+"), "m=4194304");
    EXPECT_FALSE(IsWachtwoordControle(duur));
    EXPECT_FALSE(WachtwoordKlopt(raar, {Wachtwoord::Soort::Controle, duur}));
    EXPECT_FALSE(IsWachtwoordControle(wachtwoordControlePrefix() + "x"));
    doc.eigenschappen.lijstWachtwoord = {Wachtwoord::Soort::Controle, duur};
    EXPECT_THROW(lees(LijstNaarBytes(doc, taal, opslagDatum, 0), true), BestandFout);
}

// ---------------------------------------------------------------- open and save

namespace {

struct BestandProef : ::testing::Test {
    QTemporaryDir map;
    LijstDocument doc = lijst(false);
    OpnemendVenster venster{&doc};
    GescripteBerichten berichten;
    Opmaak opmaak;
    LijstOmgeving omg{doc, taal, venster, berichten, opmaak};

    QString pad(const QString &naam) const { return map.filePath(naam); }
    static QByteArray inhoud(const QString &p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void schrijf(const QString &p, const QByteArray &b)
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    // The open list unchanged: compare its bytes and flags with a copy taken before.
    void verwachtOnveranderd(const LijstDocument &voor)
    {
        verwachtZelfdeLijst(doc, voor);
        EXPECT_EQ(doc.eigenschappen.lijstBestand, voor.eigenschappen.lijstBestand);
        EXPECT_EQ(doc.eigenschappen.lijstGewijzigd, voor.eigenschappen.lijstGewijzigd);
    }
};

struct VasteVrager : WachtwoordVrager {
    QString antwoord;
    bool annuleer = false;
    int gevraagd = 0;
    bool vraagHet(const Wachtwoord &w, const QString &, bool invoegen) override
    {
        ++gevraagd;
        EXPECT_FALSE(invoegen);
        return !annuleer && WachtwoordKlopt(antwoord, w);
    }
};

} // namespace

TEST_F(BestandProef, SaveAndOpenCallTheMainWindowInOrder)
{
    ASSERT_FALSE(LijstOpslaan(omg)); // no path: nothing written
    EXPECT_TRUE(venster.oproepen.isEmpty());
    EXPECT_TRUE(QDir(map.path()).isEmpty());

    doc.eigenschappen.lijstBestand = pad("huis.kbxg");
    doc.eigenschappen.lijstGewijzigd = true;
    ASSERT_TRUE(LijstOpslaan(omg));
    EXPECT_FALSE(doc.eigenschappen.lijstGewijzigd);
    EXPECT_EQ(venster.oproepen, (QStringList{"overzichtZetPerList", "LeesKolomBreedtes", "zetKeuzeLijst(-1)",
                                             "zetStatusTekst", "VoegToeAanRecent", "zetCaption"}));
    EXPECT_EQ(venster.keuzeLijsten[-1], (QStringList{"", "Rent", "rent", "salary"}));
    EXPECT_TRUE(QRegularExpression("^" + QRegularExpression::escape(pad("huis.kbxg")) + " L2 [0-2][0-9]:[0-5][0-9]\\.$")
                    .match(venster.statusTeksten.value(0))
                    .hasMatch())
        << venster.statusTeksten.value(0).toStdString();
    EXPECT_EQ(venster.recent.value(0), qMakePair(pad("huis.kbxg"), QString("Household")));
    const LijstDocument opgeslagen = doc;

    LijstDocument anders = lijst(true);
    doc = anders;
    venster.oproepen.clear();
    venster.statusTeksten.clear();
    ASSERT_TRUE(OpenLijst(omg, pad("huis.kbxg"), true).geladen());
    verwachtZelfdeLijst(doc, opgeslagen);
    EXPECT_EQ(doc.eigenschappen.lijstBestand, pad("huis.kbxg"));
    EXPECT_FALSE(doc.eigenschappen.lijstGewijzigd);
    EXPECT_EQ(venster.oproepen,
              (QStringList{"TekstOpCategorieButtons", "zetKeuzeLijst(-1)", "leegPercentage", "overzichtZetPerList",
                           "zetSorteerMenu", "zetStatusTekst", "gegroepeerdZetPerList", "zetBedragVeld(false)",
                           "zetCaption", "ToonLijst(true)", "imgLocker_Click(1)", "VoegToeAanRecent",
                           "zetInvulVeldenGoed", "focusOpLijst", "VoegRegelmatigeBetalingenIn"}));
    EXPECT_EQ(venster.statusTeksten, QStringList{"L4 " + FormatDatum(uitQDate(QDate::currentDate()), opmaak) + "."});
    EXPECT_TRUE(berichten.getoond.empty());
}

TEST_F(BestandProef, RefusalsAndFailuresLeaveTheOpenListAlone)
{
    doc.eigenschappen.lijstBestand = pad("open.kbxg");
    doc.eigenschappen.lijstGewijzigd = true;
    const LijstDocument voor = doc;
    QByteArray nieuwer = LijstNaarBytes(lijst(true), taal, opslagDatum, 0);
    nieuwer[13] = 6;
    schrijf(pad("nieuwer.kbxg"), nieuwer);
    schrijf(pad("tekst.txt"), "just some text\r\n");
    schrijf(pad("kapot.kbxg"), LijstNaarBytes(volleLijst(), taal, opslagDatum, 0).left(300));

    struct Geval { QString pad; OpenResultaat::Uitkomst uitkomst; QString bericht; QString titel; };
    const Geval gevallen[] = {
        {pad("weg.kbxg"), OpenResultaat::Uitkomst::Geweigerd, "L5", pad("weg.kbxg")},
        {map.path(), OpenResultaat::Uitkomst::Geweigerd, "L5", map.path()},
        {pad("tekst.txt"), OpenResultaat::Uitkomst::Geweigerd, "L5", pad("tekst.txt")},
        {pad("nieuwer.kbxg"), OpenResultaat::Uitkomst::Geweigerd, "L3", pad("nieuwer.kbxg")},
        {pad("kapot.kbxg"), OpenResultaat::Uitkomst::Mislukt, {}, "L117"},
        {pad("geen/map/x.kbxg"), OpenResultaat::Uitkomst::Mislukt, {}, "L117"},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.pad.toStdString());
        berichten.getoond.clear();
        venster.oproepen.clear();
        EXPECT_EQ(OpenLijst(omg, g.pad, true).uitkomst, g.uitkomst);
        ASSERT_EQ(berichten.getoond.size(), 1u);
        if (!g.bericht.isEmpty()) {
            EXPECT_EQ(berichten.getoond[0].prompt, g.bericht);
        }
        EXPECT_FALSE(berichten.getoond[0].prompt.isEmpty());
        EXPECT_EQ(berichten.getoond[0].titel, g.titel);
        EXPECT_EQ(berichten.getoond[0].stijl, vbCritical | vbOKOnly);
        EXPECT_TRUE(venster.oproepen.isEmpty());
        verwachtOnveranderd(voor);
    }
    EXPECT_FALSE(QFile::exists(pad("weg.kbxg"))); // opening never creates a file
}

TEST_F(BestandProef, FailedSaveKeepsTheOldFileByteForByte)
{
    const QString p = pad("lijst.kbxg");
    schrijf(p, "the old file");
    doc.eigenschappen.lijstBestand = p;
    doc.eigenschappen.lijstGewijzigd = true;

    doc.eigenschappen.valuta = QString(256, u'$');
    EXPECT_FALSE(LijstOpslaan(omg));
    ASSERT_EQ(berichten.getoond.size(), 1u);
    EXPECT_EQ(berichten.getoond[0].titel, "L119");
    EXPECT_EQ(berichten.getoond[0].stijl, vbCritical | vbOKOnly);
    EXPECT_EQ(inhoud(p), QByteArray("the old file"));
    EXPECT_TRUE(doc.eigenschappen.lijstGewijzigd);

    // The disk refuses the bytes part-way (a file-size limit stands in for a full disk).
    doc.eigenschappen.valuta = "$";
    venster.oproepen.clear();
    {
        struct rlimit oud;
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &oud), 0);
        const auto vorigSignaal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit klein = oud;
        klein.rlim_cur = 64;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &klein), 0);
        const bool opgeslagen = LijstOpslaan(omg);
        setrlimit(RLIMIT_FSIZE, &oud);
        std::signal(SIGXFSZ, vorigSignaal);
        EXPECT_FALSE(opgeslagen);
    }
    ASSERT_EQ(berichten.getoond.size(), 2u);
    EXPECT_TRUE(berichten.getoond[1].prompt.contains(QDir::toNativeSeparators(p))) << berichten.getoond[1].prompt.toStdString();
    EXPECT_EQ(inhoud(p), QByteArray("the old file"));
    EXPECT_TRUE(doc.eigenschappen.lijstGewijzigd);
    EXPECT_FALSE(venster.oproepen.contains("VoegToeAanRecent"));
    EXPECT_FALSE(venster.oproepen.contains("zetCaption"));
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files), QStringList{"lijst.kbxg"});
}

TEST_F(BestandProef, ProtectedListOpensAfterTheRightPassword)
{
    LijstDocument beschermd = volleLijst();
    beschermd.eigenschappen.lijstBestand = pad("geheim.kbxg");
    beschermd.eigenschappen.lijstWachtwoord = Wachtwoord::getypt("Open Sesame");
    {
        LijstOmgeving andere{beschermd, taal, venster, berichten, opmaak};
        ASSERT_TRUE(LijstOpslaan(andere));
    }
    EXPECT_EQ(beschermd.eigenschappen.lijstWachtwoord.soort, Wachtwoord::Soort::Controle);
    EXPECT_FALSE(inhoud(pad("geheim.kbxg")).contains(tekstNaarAnsi(codeerTekst("Open Sesame"))));

    doc.eigenschappen.lijstGewijzigd = true;
    const LijstDocument voor = doc;
    venster.oproepen.clear();
    const OpenResultaat r = OpenLijst(omg, pad("geheim.kbxg"), true);
    EXPECT_EQ(r.uitkomst, OpenResultaat::Uitkomst::WachtwoordNodig);
    EXPECT_EQ(r.wachtwoord, beschermd.eigenschappen.lijstWachtwoord);
    EXPECT_TRUE(venster.oproepen.isEmpty()); // no recent file, no due-payment run
    verwachtOnveranderd(voor);

    VasteVrager vrager;
    vrager.annuleer = true;
    EXPECT_FALSE(OpenLijstMetWachtwoord(omg, pad("geheim.kbxg"), vrager));
    verwachtOnveranderd(voor);

    vrager.annuleer = false;
    vrager.antwoord = "open sesame";
    EXPECT_FALSE(OpenLijstMetWachtwoord(omg, pad("geheim.kbxg"), vrager));
    verwachtOnveranderd(voor);

    vrager.antwoord = "Open Sesame";
    vrager.gevraagd = 0;
    EXPECT_TRUE(OpenLijstMetWachtwoord(omg, pad("geheim.kbxg"), vrager));
    EXPECT_EQ(vrager.gevraagd, 1);
    verwachtZelfdeLijst(doc, beschermd);
    EXPECT_EQ(venster.oproepen.count("VoegRegelmatigeBetalingenIn"), 1);
}
