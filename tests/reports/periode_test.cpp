// The report period: presets from a given day and first day of the week,
// the validity of the six boxes, and the period as day numbers.
#include "reports/periode.h"

#include "columns/kolomhulp.h"

#include <gtest/gtest.h>

using namespace ab;
using ab::proef::dag;

namespace {

// One row of the preset table: on day vandaag, in weeks that begin on eersteDag, the preset with
// this index must run from van up to and including tot.
struct PresetGeval {
    const char *naam;
    QDate vandaag;
    Qt::DayOfWeek eersteDag;
    int index;
    JMD van, tot;
};

} // namespace

TEST(ReportPeriod, PresetsFromTodayAndTheFirstDayOfTheWeek)
{
    // Month presets must find the real last day: on 31 March 2023 last month ends on 28 February,
    // and 2100 is no leap year, being divisible by 100 but not by 400. Week presets count back
    // from today to eersteDag: Friday 3 January 2025 lies in the week of Monday 30 December, so
    // last week is 23 to 29 December. Sunday 8 December 2024 closes a week that starts on Monday
    // but opens one that starts on Sunday.
    const PresetGeval gevallen[] = {
        {"all dates", QDate(2024, 6, 15), Qt::Monday, 0, {100, 1, 1}, {9999, 12, 31}},
        {"this year", QDate(2024, 6, 15), Qt::Monday, 1, {2024, 1, 1}, {2024, 12, 31}},
        {"last year", QDate(2024, 1, 1), Qt::Monday, 2, {2023, 1, 1}, {2023, 12, 31}},
        {"this month, leap February", QDate(2024, 2, 10), Qt::Monday, 3, {2024, 2, 1}, {2024, 2, 29}},
        {"this month, February 2100", QDate(2100, 2, 10), Qt::Monday, 3, {2100, 2, 1}, {2100, 2, 28}},
        {"last month in January", QDate(2025, 1, 15), Qt::Monday, 4, {2024, 12, 1}, {2024, 12, 31}},
        {"last month on 31 March", QDate(2023, 3, 31), Qt::Monday, 4, {2023, 2, 1}, {2023, 2, 28}},
        {"last month on 31 March, leap year", QDate(2024, 3, 31), Qt::Monday, 4, {2024, 2, 1}, {2024, 2, 29}},
        {"this week on its first day", QDate(2024, 12, 2), Qt::Monday, 5, {2024, 12, 2}, {2024, 12, 8}},
        {"this week on its last day", QDate(2024, 12, 8), Qt::Monday, 5, {2024, 12, 2}, {2024, 12, 8}},
        {"this week starting on Sunday", QDate(2024, 12, 8), Qt::Sunday, 5, {2024, 12, 8}, {2024, 12, 14}},
        {"this week across the new year", QDate(2025, 1, 1), Qt::Monday, 5, {2024, 12, 30}, {2025, 1, 5}},
        {"last week across the new year", QDate(2025, 1, 3), Qt::Monday, 6, {2024, 12, 23}, {2024, 12, 29}},
        {"last week spanning two years", QDate(2025, 1, 6), Qt::Monday, 6, {2024, 12, 30}, {2025, 1, 5}},
    };
    for (const PresetGeval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        const auto p = PeriodePreset(g.index, g.vandaag, g.eersteDag);
        // An ASSERT leaves the whole test, so p is not dereferenced when empty; the rows after a
        // failing one are then not run.
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->van, g.van);
        EXPECT_EQ(p->tot, g.tot);
    }
    // The indexes run from 0 to 6; the nearest value on either side gives no period.
    EXPECT_FALSE(PeriodePreset(-1, QDate(2024, 6, 15), Qt::Monday));
    EXPECT_FALSE(PeriodePreset(7, QDate(2024, 6, 15), Qt::Monday));
}

TEST(ReportPeriod, PresetsWritePlainNumbersEachSetWithItsOwnYear)
{
    // 1 January 2025 is a Wednesday, so its week runs from 30 December 2024 to 5 January 2025 and
    // the two sets differ in day, month and year. Element 0 of each array belongs to the first
    // day, element 1 to the last, and numbers get no leading zero.
    const auto p = PeriodePreset(5, QDate(2025, 1, 1), Qt::Monday);
    ASSERT_TRUE(p);
    const PeriodeVakken v = VakkenVan(*p);
    EXPECT_EQ(v.dag, (std::array<QString, 2>{"30", "5"}));
    EXPECT_EQ(v.maand, (std::array<QString, 2>{"12", "1"}));
    EXPECT_EQ(v.jaar, (std::array<QString, 2>{"2024", "2025"}));
    // The all dates preset fills in the outer limits, years 100 and 9999, and those boxes count as
    // an open period.
    const PeriodeVakken open = VakkenVan(*PeriodePreset(0, QDate(2025, 1, 1), Qt::Monday));
    EXPECT_EQ(open.jaar, (std::array<QString, 2>{"100", "9999"}));
    EXPECT_TRUE(IsOpenPeriode(open));
    EXPECT_FALSE(IsOpenPeriode(v));
}

TEST(ReportPeriod, BoxesFormAValidPeriodOnlyWhenEachSetIsADate)
{
    struct Geval {
        const char *dag, *maand, *jaar;
        bool geldig;
    };
    // The year limits are tested on both sides: 99 fails, 100 and 9999 pass. A leading blank and a
    // trailing point still read as a number; letters and empty boxes do not.
    const Geval gevallen[] = {
        {"31", "2", "2023", false}, {"29", "2", "2024", true}, {"29", "2", "2000", true},
        {"29", "2", "1900", false}, {"1", "1", "99", false},   {"1", "1", "100", true},
        {"31", "12", "9999", true}, {"", "1", "2024", false},  {"1", "", "2024", false},
        {"1", "1", "", false},      {"a", "1", "2024", false}, {"1", "x1", "2024", false},
        {"0", "1", "2024", false},  {"1", "13", "2024", false}, {"31", "4", "2024", false},
        {" 5", "1", "2024", true},  {"1", "-1", "2024", false}, {"1.", "1", "2024", true},
    };
    // Both sets are valid here, so after one is replaced below, only that one decides the outcome.
    const PeriodeVakken geldigeEinde = VakkenVan({{2024, 1, 1}, {2024, 12, 31}});
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(std::string(g.dag) + " " + g.maand + " " + g.jaar);
        // The set under test as the first day, then as the last day.
        for (size_t k = 0; k < 2; ++k) {
            PeriodeVakken v = geldigeEinde;
            v.dag[k] = QString::fromLatin1(g.dag);
            v.maand[k] = QString::fromLatin1(g.maand);
            v.jaar[k] = QString::fromLatin1(g.jaar);
            EXPECT_EQ(DatumsGeldig(v), g.geldig);
            // The check and the conversion must agree on every row: a period comes back exactly
            // when the boxes are valid.
            EXPECT_EQ(PeriodeDatums(v).has_value(), g.geldig);
        }
    }
}

TEST(ReportPeriod, PeriodAsDayNumbers)
{
    PeriodeVakken v = VakkenVan({{2024, 3, 1}, {2024, 3, 31}});
    auto p = PeriodeDatums(v);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->first, dag(2024, 3, 1));
    EXPECT_EQ(p->second, dag(2024, 3, 31));

    // A first day after the last is valid; it holds no date.
    v = VakkenVan({{2024, 5, 1}, {2024, 4, 1}});
    p = PeriodeDatums(v);
    ASSERT_TRUE(p);
    EXPECT_GT(p->first, p->second);

    // A value with a fraction counts by its whole part.
    v.dag[0] = "1.9";
    // The other boxes still hold May 2024, so 1.9 must give 1 May; rounding would give 2 May.
    p = PeriodeDatums(v);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->first, dag(2024, 5, 1));
}
