// Date presets from a given today, week starts, recognising a typed period
// and checking typed dates.
#include "columns/datumkeuze.h"

#include <gtest/gtest.h>

using namespace ab;

namespace {

// Both dates are given as year, month, day, the reverse of the field order in velden.
Periode p(int j0, int m0, int d0, int j1, int m1, int d1) { return Periode{{j0, m0, d0}, {j1, m1, d1}}; }

// Texts go in as day, month, year, first for the start date and then for the end date. They stay
// text so that the cases can hold blanks, fractions and stray letters.
DatumVeldTeksten velden(const char *d0, const char *m0, const char *j0, const char *d1, const char *m1,
                        const char *j1)
{
    return {{{QString::fromLatin1(d0), QString::fromLatin1(m0), QString::fromLatin1(j0)},
             {QString::fromLatin1(d1), QString::fromLatin1(m1), QString::fromLatin1(j1)}}};
}

} // namespace

// Today and the first day of the week are passed in, so the results do not depend on the clock or
// locale of the machine running the test.
TEST(DatumKeuze, PresetsOnFixedDays)
{
    const struct {
        QDate vandaag;
        // Any weekday may start a week. With Saturday, Tuesday 30 December 2003 falls in the week
        // from 27 December to 2 January.
        Qt::DayOfWeek eerste;
        int item;
        // Both ends are inclusive: a week runs from its first day to six days later, and a month
        // to its own last day.
        Periode periode;
    } gevallen[] = {
        {QDate(2006, 3, 12), Qt::Monday, keuzeAlleDatums, p(100, 1, 1, 9999, 12, 31)},
        // Year ends.
        {QDate(2005, 12, 31), Qt::Monday, keuzeDitJaar, p(2005, 1, 1, 2005, 12, 31)},
        {QDate(2006, 1, 1), Qt::Monday, keuzeVorigJaar, p(2005, 1, 1, 2005, 12, 31)},
        {QDate(2005, 12, 31), Qt::Monday, keuzeDezeMaand, p(2005, 12, 1, 2005, 12, 31)},
        {QDate(2006, 1, 15), Qt::Monday, keuzeVorigeMaand, p(2005, 12, 1, 2005, 12, 31)},
        // Leap years, a century that is not one, and one that is.
        {QDate(2004, 2, 10), Qt::Monday, keuzeDezeMaand, p(2004, 2, 1, 2004, 2, 29)},
        {QDate(2100, 2, 10), Qt::Monday, keuzeDezeMaand, p(2100, 2, 1, 2100, 2, 28)},
        {QDate(2000, 3, 5), Qt::Monday, keuzeVorigeMaand, p(2000, 2, 1, 2000, 2, 29)},
        {QDate(2006, 5, 31), Qt::Monday, keuzeVorigeMaand, p(2006, 4, 1, 2006, 4, 30)},
        // Monday weeks: a Sunday is the last day of its week, a Monday the first.
        {QDate(2006, 3, 12), Qt::Monday, keuzeDezeWeek, p(2006, 3, 6, 2006, 3, 12)},
        {QDate(2006, 3, 12), Qt::Monday, keuzeVorigeWeek, p(2006, 2, 27, 2006, 3, 5)},
        {QDate(2006, 3, 6), Qt::Monday, keuzeDezeWeek, p(2006, 3, 6, 2006, 3, 12)},
        // Sunday weeks: the same Sunday starts a week.
        {QDate(2006, 3, 12), Qt::Sunday, keuzeDezeWeek, p(2006, 3, 12, 2006, 3, 18)},
        {QDate(2006, 3, 11), Qt::Sunday, keuzeVorigeWeek, p(2006, 2, 26, 2006, 3, 4)},
        // Weeks across the turn of a year (Thursday 1 January 2004).
        {QDate(2004, 1, 1), Qt::Monday, keuzeDezeWeek, p(2003, 12, 29, 2004, 1, 4)},
        {QDate(2004, 1, 1), Qt::Sunday, keuzeDezeWeek, p(2003, 12, 28, 2004, 1, 3)},
        {QDate(2004, 1, 4), Qt::Monday, keuzeVorigeWeek, p(2003, 12, 22, 2003, 12, 28)},
        {QDate(2003, 12, 30), Qt::Saturday, keuzeDezeWeek, p(2003, 12, 27, 2004, 1, 2)},
    };
    for (const auto &g : gevallen) {
        // Names the failing row by its date and item, since all rows share one expectation.
        SCOPED_TRACE(g.vandaag.toString(Qt::ISODate).toStdString() + " item " + std::to_string(g.item));
        EXPECT_EQ(DatumKeuzePeriode(g.item, g.vandaag, g.eerste), g.periode);
    }
    // Own dates is a valid item but stands for no fixed period, so the answer is empty, as it is
    // for the unknown item -1.
    EXPECT_FALSE(DatumKeuzePeriode(keuzeEigenDatums, QDate(2006, 3, 12), Qt::Monday));
    EXPECT_FALSE(DatumKeuzePeriode(-1, QDate(2006, 3, 12), Qt::Monday));
}

// The reverse of the test above: the typed fields are compared with the periods of the presets,
// and whatever matches none of them counts as own dates.
TEST(DatumKeuze, TypedPeriodSelectsItsPreset)
{
    // A Sunday, so the first day of the week decides the outcome: with Monday weeks it closes 6 to
    // 12 March, with Sunday weeks it opens 12 to 18 March.
    const QDate zondag(2006, 3, 12);
    const struct {
        // The fraction rows pin down the rounding: 5.5 becomes 6 and 12.5 becomes 12, giving the
        // week of 6 to 12 March. Rounding halves upwards would make the end 13 and match no
        // preset. The years 65535 and 40000 lie above 32767, the largest signed 16-bit value.
        DatumVeldTeksten velden;
        int item;
    } gevallen[] = {
        {velden("1", "1", "100", "31", "12", "9999"), keuzeAlleDatums},
        {velden("1", "1", "2006", "31", "12", "2006"), keuzeDitJaar},
        {velden("01", "01", "2005", "31", "12", "2005"), keuzeVorigJaar},
        // Whole years that are no preset: the month and week presets are not tried.
        {velden("1", "1", "2003", "31", "12", "2003"), keuzeEigenDatums},
        {velden("1", "3", "2006", "31", "3", "2006"), keuzeDezeMaand},
        {velden("1", "3", "2006", "30", "3", "2006"), keuzeEigenDatums},
        {velden("1", "2", "2006", "28", "2", "2006"), keuzeVorigeMaand},
        {velden("6", "3", "2006", "12", "3", "2006"), keuzeDezeWeek},
        {velden("27", "2", "2006", "5", "3", "2006"), keuzeVorigeWeek},
        // Each field is read from its start and rounded, halves to even.
        {velden(" 6", "3x", "2006.4", "12", "3", "2006"), keuzeDezeWeek},
        {velden("5.5", "3", "2006", "12.5", "3", "2006"), keuzeDezeWeek},
        {velden("", "3", "2006", "12", "3", "2006"), keuzeEigenDatums},
        // A value beyond 16 bits matches nothing, even where the rest would.
        {velden("1", "1", "9e99", "31", "12", "9999"), keuzeEigenDatums},
        {velden("1", "1", "100", "31", "12", "65535"), keuzeEigenDatums},
        {velden("1", "1", "100", "31", "12", "4e4"), keuzeEigenDatums},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.item);
        EXPECT_EQ(BepaalDatumKeuze(g.velden, zondag, Qt::Monday), g.item);
    }
    // December's month is this month, not a whole year.
    EXPECT_EQ(BepaalDatumKeuze(velden("1", "12", "2005", "31", "12", "2005"), QDate(2005, 12, 15), Qt::Monday),
              keuzeDezeMaand);
    // The same today as in the table, now with Sunday weeks, so the period recognised as this week
    // moves to 12 to 18 March.
    EXPECT_EQ(BepaalDatumKeuze(velden("12", "3", "2006", "18", "3", "2006"), zondag, Qt::Sunday), keuzeDezeWeek);
}

// Two readings of a typed number: GetalAanBegin takes what it can from the start and falls back to
// 0, while HeelGetal needs the entire text to be a number and otherwise answers empty.
TEST(DatumKeuze, NumbersAtTheStartAndWholeTexts)
{
    EXPECT_EQ(GetalAanBegin(QStringLiteral("  12ab")), 12);
    EXPECT_EQ(GetalAanBegin(QStringLiteral("-3.5")), -3.5);
    EXPECT_EQ(GetalAanBegin(QStringLiteral("2e3")), 2000);
    // An exponent without digits is dropped and the 2 before it kept; HeelGetal refuses the same
    // text below.
    EXPECT_EQ(GetalAanBegin(QStringLiteral("2e")), 2);
    EXPECT_EQ(GetalAanBegin(QStringLiteral("x1")), 0);
    EXPECT_EQ(GetalAanBegin(QStringLiteral(".")), 0);
    // Blanks around the number are allowed, but not inside it, as "1 2" below shows.
    EXPECT_EQ(HeelGetal(QStringLiteral(" 12 ")), 12.0);
    EXPECT_EQ(HeelGetal(QStringLiteral("+7")), 7.0);
    // Empty and blank texts must give no value rather than 0, so that a field left open can be
    // told from a typed zero.
    for (const char *geen : {"", " ", "12a", "1 2", "-", "e5", "2e"})
        EXPECT_FALSE(HeelGetal(QString::fromLatin1(geen))) << geen;
}

// Checking stops at the first wrong field, so a case with several wrong fields still expects
// exactly one error.
TEST(DatumKeuze, TypedDatesAreCheckedYearMonthDayFirstDateFirst)
{
    const struct {
        DatumVeldTeksten velden;
        // The first number is the date, 0 for the start and 1 for the end; the second is the field
        // within it. The years 99 and 10000 fail while 100 and 9999 pass further down, which fixes
        // both limits. In February 2006 a day of 28.5 is refused although it would round to 28,
        // because the limit is applied to the typed value.
        std::optional<DatumVeldFout> fout;
    } gevallen[] = {
        {velden("1", "13", "2006", "31", "12", "2006"), DatumVeldFout{0, veldMaand}},
        {velden("29", "2", "2005", "31", "12", "2006"), DatumVeldFout{0, veldDag}},
        {velden("1", "1", "99", "31", "12", "2006"), DatumVeldFout{0, veldJaar}},
        {velden("1", "1", "9e99", "31", "12", "2006"), DatumVeldFout{0, veldJaar}},
        {velden("1", "1", "10000", "31", "12", "2006"), DatumVeldFout{0, veldJaar}},
        // The year before the month, the month before the day.
        {velden("0", "0", "0", "31", "12", "2006"), DatumVeldFout{0, veldJaar}},
        {velden("0", "0", "2006", "31", "12", "2006"), DatumVeldFout{0, veldMaand}},
        {velden("", "1", "2006", "31", "12", "2006"), DatumVeldFout{0, veldDag}},
        {velden("1", "1", "2006", "31", "4", "2006"), DatumVeldFout{1, veldDag}},
        {velden("1", "1", "2006", "31", "12", "2006x"), DatumVeldFout{1, veldJaar}},
        {velden("1", "1", "2006", "28.5", "2", "2006"), DatumVeldFout{1, veldDag}}, // checked before rounding
        {velden("1", "1", "2006", "1", "12.5", "2006"), DatumVeldFout{1, veldMaand}},
    };
    for (const auto &g : gevallen) {
        const DatumControle c = ControleerDatums(g.velden);
        // The start date's fields are printed on failure; for a row whose error lies in the end
        // date they only help to find the row.
        EXPECT_EQ(c.fout, g.fout) << g.velden[0][0].toStdString() << "/" << g.velden[0][1].toStdString() << "/"
                                  << g.velden[0][2].toStdString();
    }

    // Accepted: a leap day, a reversed range, values rounded to whole numbers.
    DatumControle c = ControleerDatums(velden("29", "2", "2004", "1", "3", "2004"));
    // 29 February passes in 2004, a leap year, while the table above refuses it for 2005.
    EXPECT_FALSE(c.fout);
    EXPECT_EQ(c.periode, p(2004, 2, 29, 2004, 3, 1));
    c = ControleerDatums(velden("10", "3", "2006", "1", "3", "2006"));
    EXPECT_FALSE(c.fout);
    // The dates come back in the order typed, 10 March before 1 March; the check does not swap
    // them.
    EXPECT_EQ(c.periode, p(2006, 3, 10, 2006, 3, 1));
    c = ControleerDatums(velden(" 2.5", "1", "100", "30.6", "12", "9999"));
    EXPECT_FALSE(c.fout);
    // 2.5 rounds to the even 2, and 30.6 rounds to 31 after passing the limit of 31 days. The
    // years are the lowest and highest accepted.
    EXPECT_EQ(c.periode, p(100, 1, 2, 9999, 12, 31));
}
