// The day the calendar opens on: years the calendar offers, real days only.
#include "entry/kalenderdatum.h"

#include <gtest/gtest.h>

using namespace ab;

TEST(KalenderDatum, YearLimitedThenDayKeptInsideTheMonth)
{
    const struct {
        int jaar, maand, dag;
        QDate uit;
    } gevallen[] = {
        {2024, 2, 29, QDate(2024, 2, 29)},
        {1850, 3, 15, QDate(1900, 3, 15)},
        {2150, 12, 31, QDate(2100, 12, 31)},
        // Leap days of years outside the range: 1900 and 2100 have no 29 February.
        {1896, 2, 29, QDate(1900, 2, 28)},
        {2104, 2, 29, QDate(2100, 2, 28)},
        {1900, 1, 1, QDate(1900, 1, 1)},
        {2100, 12, 31, QDate(2100, 12, 31)},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(KalenderDatum(g.jaar, g.maand, g.dag), g.uit) << g.jaar << "-" << g.maand << "-" << g.dag;
}
