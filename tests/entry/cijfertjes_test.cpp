/*
 * Checks the lines of the figures list and the height at which it is placed. Each list test fills
 * slots of the running totals by hand and lets CijferRegels turn them, with the document's
 * settings, into lines of a label and a value. The labels are compared as a whole list first,
 * because the values are then looked up by position and one missing line would shift those after
 * it. The slot numbers are a fixed layout, so a change to it has to be made here too.
 */
#include "entry/cijfertjes.h"
#include "columns/kolomhulp.h"

#include <gtest/gtest.h>

using namespace ab;
using namespace ab::proef;

namespace {

QStringList labels(const QVector<CijferRegel> &r)
{
    QStringList l;
    for (const CijferRegel &c : r)
        l << c.label;
    return l;
}

Bedrag waarde(const QVector<CijferRegel> &r, int i) { return r[i].waarde; }

} // namespace

TEST(CijferRegels, StandardListWithoutFilter)
{
    Taaltabel taal = kolomTaal();
    LijstDocument doc = kolomLijst(false, taal);
    doc.rekeningen.resize(4);
    LopendeTotalen t;
    t.totalen[0] = 10 * E;
    t.totalen[2] = 25 * E;
    // Slot 0 is the income and slot 2 the expenses, so the balance on the last line is 10 - 25 =
    // -15.
    const auto r = CijferRegels(doc, t, taal, false, 4);
    EXPECT_EQ(labels(r), QStringList({"L122:", "", "L124: 4", "Inkomsten:", "Uitgaven:", "L101:"}));
    EXPECT_EQ(waarde(r, 5), -15 * E);
}

TEST(CijferRegels, BusinessListOpeningBalances)
{
    Taaltabel taal = kolomTaal();
    LijstDocument doc = kolomLijst(true, taal);
    doc.eigenschappen.beginsaldo = 100 * E;
    LopendeTotalen t;
    // Slot s holds s + 1, so no two slots are equal and a line that reads the wrong slot shows up.
    for (int s = 0; s < 20; ++s)
        t.totalen[size_t(s)] = (s + 1) * E;
    const auto r = CijferRegels(doc, t, taal, true, 3);
    const QStringList blok1 = {"L124: 0", "L100 inclusief:", "exclusief:", "Inkomsten inclusief:", "exclusief:",
                               "btw:", "Uitgaven inclusief:", "exclusief:", "btw:", "L101 inclusief:", "exclusief:"};
    const QStringList blok2 = {"L124: 3", "Inkomsten inclusief:", "exclusief:", "btw:", "Uitgaven inclusief:",
                               "exclusief:", "btw:", "L101 inclusief:", "exclusief:"};
    EXPECT_EQ(labels(r), QStringList({"L122:", ""}) + blok1 + QStringList({"", "L123:", ""}) + blok2);
    EXPECT_EQ(waarde(r, 3), 100 * E);
    EXPECT_EQ(waarde(r, 4), 0); // the excl. line shows too, as 0
    EXPECT_EQ(r[4].onder, "L100");
    EXPECT_EQ(r[6].onder, "Inkomsten");
    // All block: t1 = slot 0, t2 = slot 4, t3 = slot 2, t4 = slot 5.
    EXPECT_EQ(waarde(r, 5), 1 * E);
    EXPECT_EQ(waarde(r, 6), 5 * E);
    // The VAT line is the difference of the two lines above it: 1 - 5 = -4.
    EXPECT_EQ(waarde(r, 7), -4 * E);
    // The opening balance counts only including VAT: 1 - 3 + 100 = 98 here, but 5 - 6 = -1 on the
    // next line.
    EXPECT_EQ(waarde(r, 11), (1 - 3 + 100) * E);
    EXPECT_EQ(waarde(r, 12), (5 - 6) * E);
    // Shown block: slots 1, 6, 3, 7; balances still include the opening balances.
    const int s = 2 + int(blok1.size()) + 3;
    // s is the "L124: 3" line: 2 heading lines, 11 lines of blok1 and 3 lines in between make 16.
    EXPECT_EQ(waarde(r, s + 1), 2 * E);
    EXPECT_EQ(waarde(r, s + 2), 7 * E);
    EXPECT_EQ(waarde(r, s + 7), (2 - 4 + 100) * E);
    EXPECT_EQ(waarde(r, s + 8), (7 - 8) * E);

    // The same list as a standard list: the shown balance leaves the opening balance out.
    doc.eigenschappen.zakelijk = false;
    const auto st = CijferRegels(doc, t, taal, true, 3);
    EXPECT_EQ(labels(st), QStringList({"L122:", "", "L124: 0", "L100:", "Inkomsten:", "Uitgaven:", "L101:", "",
                                        "L123:", "", "L124: 3", "Inkomsten:", "Uitgaven:", "L101:"}));
    EXPECT_EQ(waarde(st, 6), (1 - 3 + 100) * E);
    EXPECT_EQ(waarde(st, 13), (2 - 4) * E);
}

TEST(CijferRegels, ExtraAmountColumnsInCodeOrder)
{
    Taaltabel taal = kolomTaal();
    LijstDocument doc = kolomLijst(false, taal);
    doc.kolommen.kolomBestaat[kExtraBedrag1] = true;
    doc.kolommen.kolomBestaat[kExtraBedrag3] = true;
    doc.kolommen.kolomTitel[kExtraBedrag1] = "Km";
    doc.kolommen.kolomTitel[kExtraBedrag3] = "Uren";
    LopendeTotalen t;
    t.totalen[8] = 3 * E;
    t.totalen[9] = 1 * E;
    // The first extra column starts at slot 8 and the third at 16. The second does not exist here
    // and gives no lines.
    t.totalen[16] = 2 * E;
    t.totalen[17] = 5 * E;
    const auto r = CijferRegels(doc, t, taal, false, 0);
    EXPECT_EQ(labels(r).mid(6), QStringList({"Inkomsten Km:", "Uitgaven Km:", "L101 Km:", "Inkomsten Uren:",
                                              "Uitgaven Uren:", "L101 Uren:"}));
    EXPECT_EQ(waarde(r, 8), 2 * E);
    EXPECT_EQ(waarde(r, 11), -3 * E);
}

TEST(CijfertjesTop, PlacedAboveThePaneBottomWithinLimits)
{
    EXPECT_EQ(CijfertjesTop(9435, 1470, 3735), 9435 - 240 - 1470); // room enough
    // 5000 - 240 - 1470 = 3290 would be too high, so the lower limit 3735 + 120 = 3855 is used.
    EXPECT_EQ(CijfertjesTop(5000, 1470, 3735), 3855);              // 120 below the button
    EXPECT_EQ(CijfertjesTop(3000, 1470, 3735), 2760);              // the pane's bottom wins
}
