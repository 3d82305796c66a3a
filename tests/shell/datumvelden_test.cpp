// Arranging a set of date boxes by the date format.
#include "shell/datumvelden.h"

#include <gtest/gtest.h>

using namespace ab;

TEST(DatumVelden, BoxesChangePlacesWithinTheirSpan)
{
    // The entry pane's design: day and month 375 wide, the year 495, 105 apart.
    const std::array<DatumVak, 3> ontwerp = {{{1560, 375, 0}, {2040, 375, 1}, {2520, 495, 2}}};
    const struct {
        int formaat;
        std::array<DatumVak, 3> uit; // day, month, year
    } gevallen[] = {
        {0, ontwerp},
        {1, {{{2040, 375, 1}, {1560, 375, 0}, {2520, 495, 2}}}},
        {2, {{{2640, 375, 2}, {2160, 375, 1}, {1560, 495, 0}}}},
    };
    for (const auto &g : gevallen) {
        int formaat = g.formaat;
        EXPECT_EQ(ZetDatumVelden(ontwerp, formaat), g.uit) << g.formaat;
        EXPECT_EQ(formaat, g.formaat);
    }

    // There and back: the span and the widths stay, so every box returns.
    int formaat = 2;
    const auto jmd = ZetDatumVelden(ontwerp, formaat);
    formaat = 0;
    EXPECT_EQ(ZetDatumVelden(jmd, formaat), ontwerp);

    // A format outside 0..2 becomes day-month-year.
    formaat = 9;
    EXPECT_EQ(ZetDatumVelden(jmd, formaat), ontwerp);
    EXPECT_EQ(formaat, 0);
    formaat = -1;
    EXPECT_EQ(DatumVolgorde(formaat), (std::array<int, 3>{0, 1, 2}));
    EXPECT_EQ(formaat, 0);
}

TEST(DatumVelden, OutOfOrderSetGetsEqualGapsAndItsSmallestTabIndex)
{
    // Day far right, month left, year between; gaps unequal; tab indexes apart.
    const std::array<DatumVak, 3> vakken = {{{3000, 375, 7}, {1000, 375, 3}, {1500, 500, 9}}};
    int formaat = 0;
    const auto uit = ZetDatumVelden(vakken, formaat);
    // Span 1000 .. 3375, widths 1250: two gaps of 562.5.
    EXPECT_EQ(uit[0], (DatumVak{1000, 375, 3}));
    EXPECT_EQ(uit[1], (DatumVak{1937.5, 375, 4}));
    EXPECT_EQ(uit[2], (DatumVak{2875, 500, 5}));
}
