/*
 * Checks which of the sixteen column items the sort menu offers for a list, and under which
 * titles. Each case builds a list, adds extra columns, may separate the amounts, and compares the
 * items made from it. The title of code k is set to "Tk", so an expected title shows which column
 * an item stands for.
 */
#include "columns/sorteermenu.h"

#include "columns/kolomhulp.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>

using namespace ab;
using namespace ab::proef;

TEST(SorteerMenu, ItemsFollowTheKindAndTheColumns)
{
    const Taaltabel taal = kolomTaal();
    // Extra code c is item c - 3, so codes 10, 15 and 18 give items 7, 12 and 15. Items 3 and 4
    // use the titles of codes 4 and 6 while the amounts are shared. With separate amounts the word
    // passed in replaces them, and in a standard list item 4 then has no title.
    struct Geval {
        const char *naam;
        bool zakelijk;
        bool apart;
        std::set<int> extra;      // extra column codes that exist
        std::set<int> zichtbaar;  // items 0..15 offered
        std::optional<QString> item3, item4;
    } gevallen[] = {
        {"standard", false, false, {}, {0, 1, 2, 3}, "T4", "T6"},
        {"standard, separate amounts", false, true, {}, {0, 1, 2, 3}, "Amount", std::nullopt},
        {"standard with extra columns", false, false, {10, 15, 18}, {0, 1, 2, 3, 7, 12, 15}, "T4", "T6"},
        {"business", true, false, {}, {0, 1, 2, 3, 4, 5, 6}, "T4", "T6"},
        {"business, separate amounts", true, true, {}, {0, 1, 2, 3, 4, 5, 6}, "Amount incl", "Amount excl"},
        {"business with every extra column", true, false, {10, 11, 12, 13, 14, 15, 16, 17, 18},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, "T4", "T6"},
    };
    for (const Geval &g : gevallen) {
        LijstDocument doc = kolomLijst(g.zakelijk, taal);
        for (int c : g.extra)
            doc.zetKolomBestaat(c, true);
        doc.kolommen.kolommenApart = g.apart;
        // This comes after the list is built, since the defaults would otherwise overwrite these
        // titles.
        for (int c = 0; c < aantalKolomCodes; ++c)
            doc.kolommen.kolomTitel[size_t(c)] = QStringLiteral("T%1").arg(c);

        const auto items = SorteerMenuItems(doc, QStringLiteral("Amount"));
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(items[size_t(i)].zichtbaar, g.zichtbaar.count(i) == 1) << g.naam << ", item " << i;
        // Code 1, the category, has no item, so from item 1 on the item number and the column code
        // differ.
        EXPECT_EQ(items[0].titel, QStringLiteral("T0")) << g.naam;
        EXPECT_EQ(items[1].titel, QStringLiteral("T2")) << g.naam;
        EXPECT_EQ(items[2].titel, QStringLiteral("T3")) << g.naam;
        EXPECT_EQ(items[3].titel, g.item3) << g.naam;
        EXPECT_EQ(items[4].titel, g.item4) << g.naam;
        EXPECT_EQ(items[5].titel, QStringLiteral("T8")) << g.naam;
        EXPECT_EQ(items[6].titel, QStringLiteral("T9")) << g.naam;
        // Extra columns keep their titles while they are hidden from the menu.
        for (int i = 7; i <= 15; ++i)
            EXPECT_EQ(items[size_t(i)].titel, QStringLiteral("T%1").arg(i + 3)) << g.naam;
    }
}
