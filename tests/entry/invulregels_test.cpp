// The entry pane's editing rules without a window: a typed value goes into
// the selected entry, the totals follow by the difference, the VAT follows the
// lock state, and only a real change rewrites the row and marks the list.
#include "entry/invulregels.h"

#include "entry/entryhulp.h"

#include <gtest/gtest.h>
#include <optional>

using namespace ab;
using namespace ab::proef;

namespace {

// Used to bring a total so close to the limit that one more amount does not fit.
constexpr Bedrag max = std::numeric_limits<Bedrag>::max();

// A business list of two entries: income of 121 (100 excl. VAT) on 1 January
// 2024 in row 1, expenses of 50 (50 excl. VAT) on 2 January in row 2.
struct Regels {
    // Must stay declared before r: members are built in this order, and r is given the list
    // display and the format that live in w.
    Weergave w;
    InvulRegels r;

    explicit Regels(bool zakelijk = true) : w(zakelijk), r(*w.w, w.opmaak)
    {
        w.doc.rekeningen.append(rek(dag(2024, 1, 1), 0, "Salaris", 121 * E, 100 * E));
        w.doc.rekeningen.append(rek(dag(2024, 1, 2), 1, "Huur", 50 * E, 50 * E));
        // Computes the totals from the entries just added and fills the grid. Without it the slots
        // and rows would not match the document when an edit corrects them by a difference.
        w.w->ToonLijst(true);
        kies(1);
        // Cleared last, so that a test sees only the mark its own edit leaves.
        w.doc.eigenschappen.lijstGewijzigd = false;
    }
    // Sets both ends of the selection, so exactly one row is selected. Row 0 is the heading and
    // row 1 shows entry 0.
    void kies(int rij)
    {
        w.grid.setRow(rij);
        w.grid.setRowSel(rij);
    }
    RekeningVelden &rek0() { return w.doc.rekeningen[0]; }
    quint8 categorie0() const { return w.doc.rekeningen.categorie(0); }
    Bedrag t(int slot) const { return w.totalen.totalen[size_t(slot)]; }
    // Takes a column code, not a grid position; gridKolom looks up where that column stands in
    // this list.
    QString cel(int rij, int kolom) { return w.grid.TextMatrix(rij, gridKolom(w.doc.kolommen, kolom)); }
    bool gewijzigd() const { return w.doc.eigenschappen.lijstGewijzigd; }
};

// One edit of an amount field of entry 0, whose VAT fields show "21.00" and
// "21.0%" unless the case says otherwise, and what the entry, the totals and
// the VAT fields hold after it. Expected texts left out are not written.
struct BedragGeval {
    const char *naam;
    // The lock state: 0 computes the amount including VAT, 1 the amount excluding VAT, and 2
    // computes the VAT from both.
    int slot;
    BedragVeld veld;
    QString tekst;
    Invulling uitkomst;
    Bedrag incl, excl;
    // bedrag is the text of the computed amount, not of the typed one, so it stays empty when the
    // VAT is locked.
    std::optional<QString> btw = {}, percentage = {}, bedrag = {};
    QString btwVeld = QStringLiteral("21.00"), percentageVeld = QStringLiteral("21.0%");
};

// With 200 typed at 21% the VAT is 42 and the computed amount 242. Typing a VAT of 11 against 121
// gives 121 - 11 = 110 and 11 / 110 = 10.0%. For 10.01 the VAT of 2.1021 is rounded to 2.10 before
// it is added, giving 12.11. In the last case the typed amount still fits the range, but adding
// 21% to it does not, so the typed amount is not stored either.
const BedragGeval bedragGevallen[] = {
    // The VAT locked: it follows the two amounts.
    {"VAT locked, incl typed", 2, BedragVeld::Incl, "150", Invulling::Gewijzigd, 150 * E, 100 * E, "50.00", "50.0%"},
    {"VAT locked, excl typed", 2, BedragVeld::Excl, "110", Invulling::Gewijzigd, 121 * E, 110 * E, "11.00", "10.0%"},
    {"VAT locked, same amount again", 2, BedragVeld::Incl, "121.00", Invulling::Ongewijzigd, 121 * E, 100 * E,
     "21.00", "21.0%"},
    // The amount including VAT computed.
    {"incl from excl and percentage", 0, BedragVeld::Excl, "200", Invulling::Gewijzigd, 242 * E, 200 * E, "42.00",
     {}, "242.00"},
    {"incl from a new percentage", 0, BedragVeld::Percentage, "10", Invulling::Gewijzigd, 110 * E, 100 * E, "10.00",
     {}, "110.00", "21.00", "10"},
    {"incl from the VAT amount", 0, BedragVeld::Btw, "30", Invulling::Gewijzigd, 130 * E, 100 * E, {}, "30.0%",
     "130.00", "30", "21.0%"},
    {"incl VAT to the cent", 0, BedragVeld::Excl, "10.01", Invulling::Gewijzigd, 121100, 100100, "2.10", {},
     "12.11"},
    // The amount excluding VAT computed.
    {"excl from incl and percentage", 1, BedragVeld::Incl, "110", Invulling::Gewijzigd, 110 * E, 100 * E, "10.00",
     {}, "100.00", "21.00", "10%"},
    {"excl from the VAT amount", 1, BedragVeld::Btw, "11", Invulling::Gewijzigd, 121 * E, 110 * E, {}, "10.0%",
     "110.00", "11", "21.0%"},
    // Refused: nothing changes.
    {"unreadable amount", 2, BedragVeld::Incl, "12x", Invulling::Onleesbaar, 121 * E, 100 * E},
    {"unreadable percentage", 0, BedragVeld::Percentage, "abc", Invulling::Onleesbaar, 121 * E, 100 * E},
    {"computed amount beyond the range", 0, BedragVeld::Excl, "900000000000000", Invulling::Geweigerd, 121 * E,
     100 * E, {}, {}, {}, "21.00", "21%"},
};

TEST(InvulRegels, AmountEditsStoreComputeAndCorrectTheTotals)
{
    for (const BedragGeval &g : bedragGevallen) {
        SCOPED_TRACE(g.naam);
        // A new list for each case, so no edit builds on the one before.
        Regels p;
        const BedragInvulling u = p.r.typBedrag(g.veld, g.tekst, BtwStand{g.btwVeld, g.percentageVeld, g.slot});
        EXPECT_EQ(u.uitkomst, g.uitkomst);
        EXPECT_EQ(p.rek0().rekBedrag, g.incl);
        EXPECT_EQ(p.rek0().rekBedragExcl, g.excl);
        // Income incl. VAT (all, shown), income excl. VAT (all, shown); the
        // expenses stay as they were.
        EXPECT_EQ(p.t(0), g.incl);
        // No filter is on, so the total of the shown entries equals the total of all.
        EXPECT_EQ(p.t(1), g.incl);
        EXPECT_EQ(p.t(4), g.excl);
        EXPECT_EQ(p.t(6), g.excl);
        EXPECT_EQ(p.t(2), 50 * E);
        EXPECT_EQ(p.t(5), 50 * E);
        // The same amount typed again still computes the VAT fields, but does not mark the list as
        // changed. An unreadable or refused text does neither.
        const bool opgeslagen = g.uitkomst == Invulling::Gewijzigd || g.uitkomst == Invulling::Ongewijzigd;
        EXPECT_EQ(u.btwBerekend, opgeslagen);
        if (g.btw) {
            EXPECT_TRUE(u.btw.zetBtw);
            EXPECT_EQ(u.btw.btwTekst, *g.btw);
        }
        if (g.percentage) {
            EXPECT_TRUE(u.btw.zetPercentage);
            EXPECT_EQ(u.btw.percentageTekst, *g.percentage);
        }
        if (g.bedrag) {
            EXPECT_TRUE(u.btw.zetIncl || u.btw.zetExcl);
            EXPECT_EQ(u.btw.bedragTekst, *g.bedrag);
        }
        EXPECT_EQ(p.gewijzigd(), g.uitkomst == Invulling::Gewijzigd);
    }
}

TEST(InvulRegels, TheRowIsRewrittenAfterAChange)
{
    Regels p;
    // Only the amount including VAT is typed; the VAT cell follows from the stored pair as 150 -
    // 100 = 50.
    p.r.typBedrag(BedragVeld::Incl, "150", BtwStand{"21.00", "21.0%", 2});
    EXPECT_EQ(p.cel(1, kBedrag), "150.00");
    EXPECT_EQ(p.cel(1, kBTW), "50.00");
    EXPECT_EQ(p.r.typKeuze(0, "Bonus"), Invulling::Gewijzigd);
    EXPECT_EQ(p.cel(1, kSubcategorie), "Bonus");
}

TEST(InvulRegels, ExpensesAndExtraAmountsUseTheirOwnSlots)
{
    Regels p(false);
    p.w.doc.kolommen.kolomBestaat[kExtraBedrag1] = true;
    p.kies(2); // the expenses
    // A standard list computes no VAT: the amount excluding VAT stays.
    const BedragInvulling u = p.r.typBedrag(BedragVeld::Incl, "80", BtwStand{});
    EXPECT_EQ(u.uitkomst, Invulling::Gewijzigd);
    EXPECT_FALSE(u.btwBerekend);
    EXPECT_EQ(p.w.doc.rekeningen[1].rekBedrag, 80 * E);
    // Without a VAT computation the two amounts are independent: 80 is stored and the other keeps
    // its 50.
    EXPECT_EQ(p.w.doc.rekeningen[1].rekBedragExcl, 50 * E);
    EXPECT_EQ(p.t(0), 121 * E);
    EXPECT_EQ(p.t(2), 80 * E);
    EXPECT_EQ(p.t(3), 80 * E);

    EXPECT_EQ(p.r.typBedrag(BedragVeld::Extra1, "7", BtwStand{}).uitkomst, Invulling::Gewijzigd);
    // The column comes first and the entry second: extra column 0 of entry 1.
    EXPECT_EQ(p.w.doc.extraBedrag(0, 1), 7 * E);
    EXPECT_EQ(p.t(8), 0);     // income, all
    EXPECT_EQ(p.t(9), 7 * E); // expenses, all
    EXPECT_EQ(p.t(11), 7 * E); // expenses, shown
    // The amounts are compared, not the texts, so "7.00" equals the stored 7.
    EXPECT_EQ(p.r.typBedrag(BedragVeld::Extra1, "7.00", BtwStand{}).uitkomst, Invulling::Ongewijzigd);
    // An empty box reads as zero rather than as unreadable, so the 7 leaves the total again.
    EXPECT_EQ(p.r.typBedrag(BedragVeld::Extra1, "", BtwStand{}).uitkomst, Invulling::Gewijzigd);
    EXPECT_EQ(p.t(9), 0);
}

TEST(InvulRegels, NothingIsStoredWithoutASelectedEntry)
{
    Regels p;
    p.kies(0); // the heading row
    EXPECT_EQ(p.r.typBedrag(BedragVeld::Incl, "5", BtwStand{}).uitkomst, Invulling::GeenRekening);
    EXPECT_EQ(p.r.typBedrag(BedragVeld::Incl, "x", BtwStand{}).uitkomst, Invulling::Onleesbaar)
        << "the text is read before the entry is looked up";
    EXPECT_EQ(p.r.typDatum("1", "2", "2024"), Invulling::GeenRekening);
    // Dates follow the same order: 31 February is rejected as a date before the missing selection
    // is noticed.
    EXPECT_EQ(p.r.typDatum("31", "2", "2024"), Invulling::Onleesbaar);
    EXPECT_EQ(p.r.kiesCategorie(1), Invulling::GeenRekening);
    EXPECT_EQ(p.r.typOmschrijving("x"), Invulling::GeenRekening);
    EXPECT_EQ(p.r.typKeuze(0, "x"), Invulling::GeenRekening);
    EXPECT_EQ(p.r.typExtraTekst(0, "x"), Invulling::GeenRekening);
    EXPECT_EQ(p.rek0().rekBedrag, 121 * E);
    EXPECT_EQ(p.t(0), 121 * E);
    EXPECT_FALSE(p.gewijzigd());
}

TEST(InvulRegels, CategoryMovesTheTotalsOrIsRefused)
{
    Regels p;
    EXPECT_EQ(p.r.kiesCategorie(0), Invulling::Ongewijzigd);
    EXPECT_FALSE(p.gewijzigd());
    // The income of 121 (100 excl. VAT) moves to the expenses: 50 + 121 = 171 including and 50 +
    // 100 = 150 excluding VAT.
    EXPECT_EQ(p.r.kiesCategorie(1), Invulling::Gewijzigd);
    EXPECT_EQ(p.categorie0(), 1);
    EXPECT_EQ(p.t(0), 0);
    EXPECT_EQ(p.t(2), 171 * E);
    EXPECT_EQ(p.t(4), 0);
    EXPECT_EQ(p.t(5), 150 * E);
    EXPECT_TRUE(p.gewijzigd());

    // Expenses near the end of the range cannot take the income's amount.
    Regels q;
    q.w.doc.rekeningen[1].rekBedrag = max - 100 * E;
    // The amount was changed directly in the document, so the totals must be computed again before
    // the edit can be measured against them.
    q.w.w->ToonLijst(false);
    q.kies(1);
    q.w.doc.eigenschappen.lijstGewijzigd = false;
    // max - 100 + 121 passes the limit. The move is refused as a whole: the income must not leave
    // its own total when the expenses cannot take it.
    EXPECT_EQ(q.r.kiesCategorie(1), Invulling::Geweigerd);
    EXPECT_EQ(q.categorie0(), 0);
    EXPECT_EQ(q.t(0), 121 * E);
    EXPECT_EQ(q.t(2), max - 100 * E);
    EXPECT_FALSE(q.gewijzigd());
}

TEST(InvulRegels, TextsAndDatesAreStoredOnlyWhenTheyDiffer)
{
    Regels p;
    EXPECT_EQ(p.r.typOmschrijving(""), Invulling::Ongewijzigd);
    // Compared as a date, so the leading zeros make no difference.
    EXPECT_EQ(p.r.typDatum("01", "01", "2024"), Invulling::Ongewijzigd);
    EXPECT_FALSE(p.gewijzigd());
    EXPECT_EQ(p.r.typDatum("9", "12", "2023"), Invulling::Gewijzigd);
    EXPECT_EQ(p.rek0().rekDatum, dag(2023, 12, 9));
    EXPECT_EQ(p.r.typOmschrijving("december"), Invulling::Gewijzigd);
    EXPECT_EQ(p.rek0().rekOmschrijving, "december");
    EXPECT_EQ(p.r.typKeuze(2, "Verbouwing"), Invulling::Gewijzigd);
    // Choice 0 is the subcategory, so choice 2 is extra list 1. The extra texts below have no such
    // shift.
    EXPECT_EQ(p.w.doc.extraLijst(1, 0), "Verbouwing");
    EXPECT_EQ(p.r.typExtraTekst(2, "zie bon"), Invulling::Gewijzigd);
    EXPECT_EQ(p.w.doc.extraTekst(2, 0), "zie bon");
    EXPECT_EQ(p.r.typExtraTekst(2, "zie bon"), Invulling::Ongewijzigd);
    EXPECT_TRUE(p.gewijzigd());
    EXPECT_EQ(p.w.doc.rekeningen[1].rekOmschrijving, "") << "only the selected entry";
}

// getallen tells whether all three boxes hold numbers, and datum whether those numbers form a
// date. The 29th of February 2023 therefore gives true without a date, while an empty box gives
// false.
TEST(InvulRegels, DateBoxes)
{
    struct Geval {
        QString dag, maand, jaar;
        bool getallen;
        std::optional<Datum> datum;
    };
    const Geval gevallen[] = {
        {"29", "2", "2024", true, dag(2024, 2, 29)},
        {"29", "2", "2023", true, std::nullopt},
        {" 3 ", "4", "2024", true, dag(2024, 4, 3)},
        {"+3", "04", "2024", true, dag(2024, 4, 3)},
        {"2.5", "1", "2024", true, dag(2024, 1, 2)},  // halves to even
        {"3,5", "1", "2024", true, dag(2024, 1, 4)},  // the decimal character
        {"30.6", "1", "2024", true, dag(2024, 1, 31)},
        {"31.4", "1", "2024", true, std::nullopt}, // beyond the month before rounding
        {"0.5", "1", "2024", true, std::nullopt},
        {"1", "13", "2024", true, std::nullopt},
        {"1", "1", "99", true, std::nullopt},
        {"1", "1", "100", true, dag(100, 1, 1)},
        {"1", "1", "10000", true, std::nullopt},
        {"", "1", "2024", false, std::nullopt},
        {"1", "1", "2O24", false, std::nullopt},
        {"1.2.", "1", "2024", false, std::nullopt},
        {"-", "1", "2024", false, std::nullopt},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE((g.dag + u'|' + g.maand + u'|' + g.jaar).toStdString());
        // The decimal character is a comma here, yet the cases with a point are read as well.
        // Limits are checked before rounding: 30.6 becomes 31, but 31.4 is refused although it
        // would round to 31.
        const DatumVakken v = LeesDatumVakken(g.dag, g.maand, g.jaar, u',');
        EXPECT_EQ(v.getallen, g.getallen);
        EXPECT_EQ(v.datum, g.datum);
    }
}

TEST(InvulRegels, NewAndDeletedEntriesMarkTheList)
{
    Regels p;
    const qint32 e = p.r.nieuweRekening(true, dag(2025, 8, 7));
    // The new entry goes at the end: two entries existed, so its index is 2.
    EXPECT_EQ(e, 2);
    EXPECT_EQ(p.w.doc.aantalRekeningen(), 3);
    EXPECT_TRUE(p.gewijzigd());
    // Cleared in between, so that the deletion has to mark the list by itself.
    p.w.doc.eigenschappen.lijstGewijzigd = false;
    p.r.verwijderRekening(0, 1, 1);
    EXPECT_EQ(p.w.doc.aantalRekeningen(), 2);
    EXPECT_EQ(p.t(0), 0) << "the income left the totals";
    EXPECT_EQ(p.w.grid.RowSel(), 1);
    EXPECT_TRUE(p.gewijzigd());
}

} // namespace
