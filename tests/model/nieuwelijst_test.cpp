/*
 * Checks what nieuweLijst does to a document, to the remembered kind and currency, and what it
 * reports back in a Wijziging. The fixture holds the document and the remembered values, and maak
 * passes them all in, so a test calls maak and then looks at both the result and the members.
 * googletest builds a new fixture for every test, but within one test the members carry over from
 * one maak to the next. The standard system names are tested apart, without the fixture.
 */
#include "model/nieuwelijst.h"
#include "model/opnemer.h"

#include <gtest/gtest.h>

using namespace ab;

namespace {

struct NieuweLijstProef : ::testing::Test {
    Taaltabel taal = proefTaal();
    LijstDocument doc;
    // nieuweLijst overwrites this and standaardValuta, so after maak they hold the kind and
    // currency of the list just made.
    bool standaardZakelijk = false;
    QString standaardValuta = "EUR";

    // The defaults let a test name only what it is about. A call without a currency gives "$",
    // which differs from the remembered "EUR", so a currency that was not taken over shows.
    Wijziging maak(int soort, const QString &beschrijving = {}, const QString &valuta = "$",
                   const QString &wachtwoord = {}, Bedrag saldo = 0, Bedrag saldoExcl = 0)
    {
        return nieuweLijst(doc, soort, beschrijving, valuta, wachtwoord, saldo, saldoExcl, standaardZakelijk,
                    standaardValuta, taal);
    }

    // A list that carries something of everything a new list must reset.
    void vulOudeLijst()
    {
        // The values from here on differ from what a new list should have, for example sort item
        // 16 against 0 and filter category 1 against 2. One that already equalled its default
        // would prove nothing about the reset.
        doc.rekeningen.resize(3);
        doc.eigenschappen.lijstBestand = "/tmp/oud.kbxg";
        doc.eigenschappen.lijstWachtwoord = {Wachtwoord::Soort::Controle, "$argon2id$x"};
        doc.eigenschappen.lijstGewijzigd = false;
        doc.systeemNamen.fill("x");
        doc.regelmatig.resize(2);
        doc.filter.filterCategorie = 1;
        doc.filter.filterSubcategorie = "huur";
        doc.filter.filterPercentage = 21 * bedragEenheid;
        doc.sorteer.sorteerItem = 16;
        doc.sorteer.oplopend = false;
        doc.rapport.overzicht = {3, 2, 4, 1, 0, 1};
        doc.rapport.gegroepeerd = {1, 3, 3, 2, 1, 0, 1};
        doc.rapport.groepPerPagina = false;
        doc.kolommen.kolommenApart = true;
        doc.kolommen.kolomBestaat[kExtraTekst1] = true;
        // Every column is made visible, so the ones a new list hides have to be switched off
        // actively.
        doc.kolommen.groepKolomZichtbaar.fill(true);
    }
};

} // namespace

TEST_F(NieuweLijstProef, SaysWhatTheMainWindowShowsAnew)
{
    const Wijziging w = maak(1, "Shop");
    // Another list, whose first blank entry the entry pane makes.
    EXPECT_TRUE(w.andereLijst);
    EXPECT_TRUE(w.eersteRekening);
    EXPECT_TRUE(w.categorieKnoppen);
    EXPECT_TRUE(w.invulVelden);
    EXPECT_TRUE(w.titel);
    EXPECT_TRUE(w.sorteerMenu);
    // The status is text 13 of the table, a space, the description and a full stop.
    EXPECT_EQ(w.status, QString("L13 Shop."));
    // Every choice list and the percentages start empty.
    EXPECT_TRUE(w.keuzeLijstenLeeg);
    EXPECT_EQ(w.percentages, QStringList());
    // A new list has no file: nothing for the recent files, no due payments.
    EXPECT_FALSE(w.recent);
    EXPECT_FALSE(w.regelmatig);
}

TEST_F(NieuweLijstProef, NewListHasEveryDefault)
{
    // Has to come before maak: on a fresh document these checks could pass without anything being
    // reset.
    vulOudeLijst();
    maak(0);
    const LijstEigenschappen &e = doc.eigenschappen;
    EXPECT_EQ(doc.aantalRekeningen(), 0); // the entry pane adds the first blank entry
    EXPECT_TRUE(e.lijstBestand.isEmpty());
    EXPECT_FALSE(e.zakelijk);
    EXPECT_TRUE(e.lijstGewijzigd);
    EXPECT_TRUE(e.lijstWachtwoord.leeg());
    EXPECT_EQ(e.valuta, "$");
    EXPECT_EQ(doc.aantalRegelmatig(), 0);
    EXPECT_TRUE(SysteemNamenStandaard(doc.systeemNamen, taal));
    // Two names are also checked literally, since SysteemNamenStandaard alone would not show a
    // wrong number in the standard names themselves.
    EXPECT_EQ(doc.systeemNamen[naamInkomsten], "L98");
    EXPECT_EQ(doc.systeemNamen[naamExcl], "L128");

    // Supplies the text that stands for no filter, to compare the subcategory and extra list
    // filters with.
    const FilterToestand leeg;
    EXPECT_EQ(doc.filter.filterCategorie, 2);
    EXPECT_EQ(doc.filter.filterSubcategorie, leeg.filterAlles);
    EXPECT_EQ(doc.filter.filterVan, datumMin);
    EXPECT_EQ(doc.filter.filterTot, datumMax);
    // No percentage filter is stored as minus one unit, not as 0.
    EXPECT_EQ(doc.filter.filterPercentage, -bedragEenheid);
    EXPECT_EQ(doc.filter.filterExtraLijst[2], leeg.filterAlles);

    EXPECT_EQ(doc.sorteer.sorteerItem, 0);
    EXPECT_TRUE(doc.sorteer.oplopend);

    const OverzichtInstellingen &ov = doc.rapport.overzicht;
    EXPECT_EQ((std::array<int, 6>{ov.categorie, ov.periode, ov.per, ov.watBTW, ov.chkPercentages, ov.chkOrder}),
              (std::array<int, 6>{0, 0, 0, 0, 1, 0}));
    const GegroepeerdInstellingen &gr = doc.rapport.gegroepeerd;
    EXPECT_EQ((std::array<int, 7>{gr.categorie, gr.periode, gr.per, gr.watBTW, gr.chkOrder, gr.chkGroepsnaam,
                                  gr.chkOnderaanLijst}),
              (std::array<int, 7>{2, 0, 0, 0, 0, 1, 0}));
    EXPECT_TRUE(doc.rapport.groepPerPagina);

    // Relies on the order of the column codes: up to and including kBedragUit they exist, after
    // that up to kPercentage they do not. The extra columns are checked in the loop below.
    for (int code = 0; code <= kPercentage; ++code)
        EXPECT_EQ(doc.kolommen.kolomBestaat[size_t(code)], code <= kBedragUit) << code;

    // Without separate income and expense columns: date, category, description, amounts.
    EXPECT_FALSE(doc.kolommen.kolommenApart);
    for (int code = 0; code < aantalKolomCodes; ++code) {
        // Of the codes 0 to 5 only 2 is hidden, and from 6 on none is visible.
        const bool zichtbaar = code == 0 || code == 1 || code == 3 || code == 4 || code == 5;
        EXPECT_EQ(doc.kolommen.groepKolomZichtbaar[size_t(code)], zichtbaar) << code;
        if (code >= kExtraBedrag1) {
            EXPECT_FALSE(doc.kolommen.kolomBestaat[size_t(code)]) << code;
        }
    }
}

TEST_F(NieuweLijstProef, KindCurrencyAndDescription)
{
    struct Geval { int soort; bool zakelijk; };
    // Only kind 1 makes a business list; 0, 2 and even -1 give a private one.
    for (const Geval g : {Geval{1, true}, Geval{0, false}, Geval{2, false}, Geval{-1, false}}) {
        // Starts from the opposite value, so the check below passes only if maak really writes it.
        // For kind -1 it goes from true to false.
        standaardZakelijk = !g.zakelijk;
        maak(g.soort, {}, "CHF");
        EXPECT_EQ(doc.eigenschappen.zakelijk, g.zakelijk) << g.soort;
        EXPECT_EQ(standaardZakelijk, g.zakelijk) << g.soort;
        EXPECT_EQ(standaardValuta, "CHF");
    }

    // Without a description the list gets text 12 as its name, and the status shows that name too.
    const Wijziging w = maak(0);
    EXPECT_EQ(doc.eigenschappen.lijstBeschrijving, "L12");
    EXPECT_EQ(w.status, QString("L13 L12."));

    // The two balances differ, so exchanging them would be noticed.
    maak(1, "Shop 2024", "EUR", "geheim", 150000, 120000);
    EXPECT_EQ(doc.eigenschappen.lijstBeschrijving, "Shop 2024");
    EXPECT_EQ(doc.eigenschappen.lijstWachtwoord, (Wachtwoord{Wachtwoord::Soort::Getypt, "geheim"}));
    EXPECT_EQ(doc.eigenschappen.beginsaldo, 150000);
    EXPECT_EQ(doc.eigenschappen.beginsaldoExcl, 120000);
}

TEST(SysteemNamen, DefaultsAreComparedExactly)
{
    const Taaltabel taal = proefTaal();
    SysteemNamen namen = standaardSysteemNamen(taal);
    EXPECT_TRUE(SysteemNamenStandaard(namen, taal));
    // Changes one slot at a time, so a comparison that skips a slot fails with that slot's number.
    for (size_t slot = 0; slot < namen.size(); ++slot) {
        SysteemNamen anders = namen;
        // Works only while each standard name has a capital letter; otherwise the copy would stay
        // equal and the check would fail.
        anders[slot] = anders[slot].toLower(); // "L98" -> "l98": only the case differs
        EXPECT_FALSE(SysteemNamenStandaard(anders, taal)) << slot;
    }

    LijstDocument doc;
    // No slot starts with its standard name, so the reset has to fill every one.
    doc.systeemNamen.fill("x");
    ResetSysteemNamen(doc, taal);
    EXPECT_EQ(doc.systeemNamen, namen);
}
