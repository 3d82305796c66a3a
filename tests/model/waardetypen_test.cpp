/*
 * Checks the value types beneath the text layer: amounts as 64-bit ten-thousandths, and dates as
 * day numbers with the time of day as fraction. Conversions that cannot give a valid value must
 * return nullopt instead of wrapping or clamping. Table rows and single expectations pin the
 * rounding and the limits, while the day numbers are also compared with QDate over the whole
 * supported range.
 */
#include "model/bedrag.h"
#include "model/datum.h"

#include <gtest/gtest.h>

#include <QDate>
#include <array>
#include <limits>

using namespace ab;

TEST(Bedrag, DecimalTextRoundsHalfToEvenAndChecksRange)
{
    struct Geval { const char *tekst; std::optional<Bedrag> verwacht; };
    // A tie goes to the even neighbour: 0.12345 is 1234.5 and becomes 1234, 0.12355 is 1235.5 and
    // becomes 1236. Any digit beyond the tie decides it, so 0.123450001 becomes 1235. The negative
    // limit reaches one step further than the positive one, and leading zeros do not count towards
    // an overflow.
    const Geval gevallen[] = {
        {"", 0}, {"-", 0}, {".", 0}, {"-.", 0},
        {"1.5", 15000}, {"-12.5", -125000}, {"0.12346", 1235}, {"0.12344", 1234},
        {"0.12345", 1234}, {"0.12355", 1236}, {"0.123450001", 1235},
        {"922337203685477.5807", std::numeric_limits<qint64>::max()},
        {"922337203685477.5808", std::nullopt},
        {"-922337203685477.5808", std::numeric_limits<qint64>::min()},
        {"-922337203685477.5809", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"000000000000000000000001.5", 15000},
        {"1a", std::nullopt}, {"1.2.3", std::nullopt},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(bedragUitDecimaal(QString::fromLatin1(g.tekst)), g.verwacht) << g.tekst;
}

TEST(Bedrag, FromDoubleHalfToEvenAndRange)
{
    EXPECT_EQ(bedragUitDouble(1.5), 15000);
    // 0.03125 is 1/32 and 0.09375 is 3/32, which a double holds exactly, so these are true ties;
    // 0.12345 would already be off by a little.
    EXPECT_EQ(bedragUitDouble(0.03125), 312);   // exactly 312.5 ten-thousandths -> even
    EXPECT_EQ(bedragUitDouble(0.09375), 938);   // exactly 937.5 -> even
    EXPECT_EQ(bedragUitDouble(-0.03125), -312);
    EXPECT_EQ(bedragUitDouble(1e300), std::nullopt);
    EXPECT_EQ(bedragUitDouble(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    // Sums and differences past the range give no amount, as signed overflow would be undefined.
    EXPECT_EQ(bedragPlus(std::numeric_limits<qint64>::max(), 1), std::nullopt);
    EXPECT_EQ(bedragMin(std::numeric_limits<qint64>::min(), 1), std::nullopt);
}

// Every day of the supported years, and the days just past each month's
// end, against the calendar's own count.
TEST(Datum, DayNumbersMatchTheCalendarForEveryDay)
{
    // Day 0 of the numbering.
    const QDate basis(1899, 12, 30);
    int fouten = 0;
    // Stops after five wrong days, so that one systematic error does not report millions of
    // failures.
    for (QDate d(100, 1, 1); d.year() <= 9999 && fouten < 5; d = d.addDays(1)) {
        const auto n = datumUitJMD(d.year(), d.month(), d.day());
        if (!n || *n != Datum(basis.daysTo(d))) {
            ADD_FAILURE() << d.toString(Qt::ISODate).toStdString();
            ++fouten;
        }
        if (d.day() == d.daysInMonth()) {
            EXPECT_EQ(datumUitJMD(d.year(), d.month(), d.day() + 1), std::nullopt) << d.year() << '-' << d.month();
        }
    }
    const std::array<std::array<int, 3>, 5> ongeldig{{{2024, 0, 1}, {2024, 13, 1}, {2024, 1, 0}, {1900, 2, 29}, {10000, 1, 1}}};
    for (const auto &[j, m, d] : ongeldig)
        EXPECT_EQ(datumUitJMD(j, m, d), std::nullopt) << j << '-' << m << '-' << d;
}

TEST(Datum, DayNumbersAndKeys)
{
    EXPECT_EQ(datumUitJMD(1899, 12, 30), 0.0);
    EXPECT_EQ(datumUitJMD(100, 1, 1), datumMin);
    EXPECT_EQ(datumUitJMD(9999, 12, 31), datumMax);
    EXPECT_EQ(datumUitJMD(99, 12, 31), std::nullopt);
    EXPECT_EQ(datumUitJMD(2023, 2, 29), std::nullopt);
    // For -1.25 below, the whole part -1 is the day and 0.25 the time; rounding down to -2 would
    // give 28 December.
    EXPECT_EQ(jmdUitDatum(45657.0), (JMD{2024, 12, 31}));
    // A negative day number keeps a positive time fraction.
    EXPECT_EQ(jmdUitDatum(-1.25), (JMD{1899, 12, 29}));
    EXPECT_EQ(jmdUitDatum(datumMax + 1), std::nullopt);
    EXPECT_EQ(jmdUitDatum(std::numeric_limits<double>::infinity()), std::nullopt);
    // A month takes 32 places and a year 13 * 32 = 416. The highest month and day give 12 * 32 +
    // 31 = 415, so keys of different dates never meet and sort by date.
    EXPECT_EQ(datumSleutel(2024, 12, 31), 2024 * 416 + 12 * 32 + 31);
    EXPECT_LT(datumSleutel(45656.99), datumSleutel(45657.0));
    // The time of day does not enter the key.
    EXPECT_EQ(datumSleutel(45657.1), datumSleutel(45657.9));
    const QDateTime moment(QDate(2024, 12, 31), QTime(12, 0));
    EXPECT_EQ(uitQDateTime(moment), 45657.5);
}
