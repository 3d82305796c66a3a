#include "entry/btwberekening.h"

#include <gtest/gtest.h>
#include <limits>

using namespace ab;

namespace {
constexpr Bedrag E = bedragEenheid;
const Opmaak opmaak{};
} // namespace

TEST(BerekenBTW, LockedVatFollowsTheAmounts)
{
    auto u = BerekenBTW(121 * E, 100 * E, 2, false, {}, {}, opmaak);
    EXPECT_TRUE(u.geldig);
    EXPECT_EQ(u.btwTekst, "21.00");
    EXPECT_EQ(u.percentageTekst, "21.0%");
    EXPECT_FALSE(u.zetIncl || u.zetExcl);

    u = BerekenBTW(100 * E, 100 * E, 2, false, {}, {}, opmaak);
    EXPECT_EQ(u.btwTekst, "");
    EXPECT_EQ(u.percentageTekst, "0%");

    u = BerekenBTW(50 * E, 0, 2, false, {}, "21%", opmaak);
    EXPECT_EQ(u.btwTekst, "50.00");
    EXPECT_TRUE(u.zetPercentage);
    EXPECT_EQ(u.percentageTekst, "");

    // VAT to cents, a half to even.
    u = BerekenBTW(100 * E + 50, 100 * E, 2, false, {}, {}, opmaak);
    EXPECT_EQ(u.btwTekst, "0.00");
    u = BerekenBTW(100 * E + 150, 100 * E, 2, false, {}, {}, opmaak);
    EXPECT_EQ(u.btwTekst, "0.02");
}

TEST(BerekenBTW, ExclusiveComputedFromPercentage)
{
    auto u = BerekenBTW(121 * E, 0, 1, false, {}, "21%", opmaak);
    EXPECT_EQ(u.btwTekst, "21.00");
    EXPECT_TRUE(u.zetExcl);
    EXPECT_EQ(u.bedrag, 100 * E);
    EXPECT_EQ(u.bedragTekst, "100.00");

    u = BerekenBTW(100 * E, 0, 1, false, {}, "21%", opmaak);
    EXPECT_EQ(u.btwTekst, "17.36");
    EXPECT_EQ(u.bedrag, 8264 * 100);

    // Empty or invalid percentage: VAT 0; -100%: VAT 0.
    for (const char *p : {"", "abc", "-100"}) {
        u = BerekenBTW(50 * E, 7 * E, 1, false, {}, p, opmaak);
        EXPECT_EQ(u.btwTekst, "0.00") << p;
        EXPECT_EQ(u.bedrag, 50 * E) << p;
    }
}

TEST(BerekenBTW, ExclusiveComputedFromVatAmount)
{
    auto u = BerekenBTW(121 * E, 0, 1, true, "21", {}, opmaak);
    EXPECT_FALSE(u.zetBtw);
    EXPECT_EQ(u.percentageTekst, "21.0%");
    EXPECT_EQ(u.bedrag, 100 * E);
    // VAT equal to the amount: no percentage, excl. 0 shown empty.
    u = BerekenBTW(121 * E, 0, 1, true, "121", {}, opmaak);
    EXPECT_EQ(u.percentageTekst, "");
    EXPECT_EQ(u.bedrag, 0);
    EXPECT_EQ(u.bedragTekst, "");
    // An unreadable VAT text: the VAT the amounts make now.
    u = BerekenBTW(110 * E, 100 * E, 1, true, "x", {}, opmaak);
    EXPECT_EQ(u.percentageTekst, "10.0%");
    EXPECT_EQ(u.bedrag, 100 * E);
}

TEST(BerekenBTW, InclusiveComputed)
{
    auto u = BerekenBTW(0, 100 * E, 0, false, {}, "21%", opmaak);
    EXPECT_EQ(u.btwTekst, "21.00");
    EXPECT_TRUE(u.zetIncl);
    EXPECT_EQ(u.bedrag, 121 * E);
    EXPECT_EQ(u.bedragTekst, "121.00");

    u = BerekenBTW(0, 90 * E, 0, true, "20", {}, opmaak);
    EXPECT_EQ(u.percentageTekst, "22.2%");
    EXPECT_EQ(u.bedrag, 110 * E);
    u = BerekenBTW(0, 0, 0, true, "20", {}, opmaak);
    EXPECT_EQ(u.percentageTekst, "");
    EXPECT_EQ(u.bedrag, 20 * E);
}

TEST(BerekenBTW, OutOfRangeIsRefused)
{
    const Bedrag max = std::numeric_limits<Bedrag>::max();
    // A product beyond the amount range, a sum beyond it, a difference beyond it.
    EXPECT_FALSE(BerekenBTW(0, max / 2, 0, false, {}, "300", opmaak).geldig);
    EXPECT_FALSE(BerekenBTW(0, max, 0, true, "1", {}, opmaak).geldig);
    EXPECT_FALSE(BerekenBTW(max, -max, 2, false, {}, {}, opmaak).geldig);
    EXPECT_FALSE(BerekenBTW(-max, 0, 1, true, "900000000000000", {}, opmaak).geldig);
    // Big but in range.
    EXPECT_TRUE(BerekenBTW(0, max / 4, 0, false, {}, "100", opmaak).geldig);
}

TEST(PercentageTekst, OneDecimalHalfAwayFromZero)
{
    EXPECT_EQ(PercentageTekst(25 * E, u'.'), "25.0%");
    EXPECT_EQ(PercentageTekst(222222, u','), "22,2%");
    EXPECT_EQ(PercentageTekst(2500, u'.'), "0.3%");
    EXPECT_EQ(PercentageTekst(-2500, u'.'), "-0.3%");
    EXPECT_EQ(PercentageTekst(0, u'.'), "0.0%");
}
