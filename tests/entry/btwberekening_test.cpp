#include "entry/btwberekening.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>

using namespace ab;

namespace {

constexpr Bedrag E = bedragEenheid;
constexpr Bedrag max = std::numeric_limits<Bedrag>::max();

// One edit of the entry pane's amounts and what the computation must give.
// A field left empty in the expectation is not looked at.
struct Geval {
    const char *naam;
    Bedrag incl, excl;
    int slot; // 0 incl computed, 1 excl computed, 2 VAT locked (computed from both)
    bool vanBTW;
    QString btwVeld, percentageVeld;
    bool geldig = true;
    std::optional<QString> btw = {}, percentage = {};
    std::optional<Bedrag> bedrag = {};
    std::optional<QString> bedragTekst = {};
    std::optional<bool> zetPercentage = {};
};

const Geval gevallen[] = {
    // VAT locked: VAT and percentage follow the two amounts.
    {"locked 121/100", 121 * E, 100 * E, 2, false, {}, {}, true, "21.00", "21.0%"},
    {"locked no VAT", 100 * E, 100 * E, 2, false, {}, {}, true, "", "0%"},
    {"locked excl 0", 50 * E, 0, 2, false, {}, "21%", true, "50.00", "", {}, {}, true},
    {"locked VAT half a cent to even (down)", 100 * E + 50, 100 * E, 2, false, {}, {}, true, "0.00"},
    {"locked VAT one and a half cents to even (up)", 100 * E + 150, 100 * E, 2, false, {}, {}, true, "0.02"},

    // Exclusive computed from the percentage.
    {"excl from 21%", 121 * E, 0, 1, false, {}, "21%", true, "21.00", {}, 100 * E, "100.00"},
    {"excl from 21% rounded", 100 * E, 0, 1, false, {}, "21%", true, "17.36", {}, 826400},
    {"excl, empty percentage", 50 * E, 7 * E, 1, false, {}, "", true, "0.00", {}, 50 * E},
    {"excl, unreadable percentage", 50 * E, 7 * E, 1, false, {}, "abc", true, "0.00", {}, 50 * E},
    {"excl, -100%", 50 * E, 7 * E, 1, false, {}, "-100", true, "0.00", {}, 50 * E},

    // Exclusive computed from the VAT amount.
    {"excl from VAT 21", 121 * E, 0, 1, true, "21", {}, true, {}, "21.0%", 100 * E},
    {"excl, VAT equal to the amount", 121 * E, 0, 1, true, "121", {}, true, {}, "", 0, ""},
    {"excl, unreadable VAT keeps the amounts' VAT", 110 * E, 100 * E, 1, true, "x", {}, true, {}, "10.0%", 100 * E},

    // Inclusive computed.
    {"incl from 21%", 0, 100 * E, 0, false, {}, "21%", true, "21.00", {}, 121 * E, "121.00"},
    {"incl from VAT 20", 0, 90 * E, 0, true, "20", {}, true, {}, "22.2%", 110 * E},
    {"incl from VAT, excl 0", 0, 0, 0, true, "20", {}, true, {}, "", 20 * E},

    // A product, a sum or a difference beyond the amount range is refused.
    {"product beyond the range", 0, max / 2, 0, false, {}, "300", false},
    {"sum beyond the range", 0, max, 0, true, "1", {}, false},
    {"difference beyond the range", max, -max, 2, false, {}, {}, false},
    {"VAT text beyond the range", -max, 0, 1, true, "900000000000000", {}, false},
    {"big but in range", 0, max / 4, 0, false, {}, "100", true},
};

} // namespace

TEST(BerekenBTW, EachLockStateComputesItsAmount)
{
    const Opmaak opmaak{};
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        const BtwUitkomst u = BerekenBTW(g.incl, g.excl, g.slot, g.vanBTW, g.btwVeld, g.percentageVeld, opmaak);
        ASSERT_EQ(u.geldig, g.geldig);
        if (!g.geldig)
            continue;
        if (g.btw) {
            EXPECT_EQ(u.btwTekst, *g.btw);
        }
        if (g.percentage) {
            EXPECT_EQ(u.percentageTekst, *g.percentage);
        }
        if (g.zetPercentage) {
            EXPECT_EQ(u.zetPercentage, *g.zetPercentage);
        }
        if (g.vanBTW) {
            EXPECT_FALSE(u.zetBtw); // the typed VAT stays as typed
        }
        // Only the amount the lock state names is computed.
        EXPECT_EQ(u.zetIncl, g.slot == 0);
        EXPECT_EQ(u.zetExcl, g.slot == 1);
        if (g.bedrag) {
            EXPECT_EQ(u.bedrag, *g.bedrag);
        }
        if (g.bedragTekst) {
            EXPECT_EQ(u.bedragTekst, *g.bedragTekst);
        }
    }
}

TEST(PercentageTekst, OneDecimalHalfAwayFromZero)
{
    struct { Bedrag p; QChar teken; const char *tekst; } const gevallen[] = {
        {25 * E, u'.', "25.0%"}, {222222, u',', "22,2%"}, {2500, u'.', "0.3%"}, {-2500, u'.', "-0.3%"}, {0, u'.', "0.0%"},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(PercentageTekst(g.p, g.teken), g.tekst) << g.tekst;
}
