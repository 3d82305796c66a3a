#pragma once
// Dates are day numbers held in a double: day 0 is 30 December 1899, the
// fraction is the time of day. Valid dates run from 1 January 100 to
// 31 December 9999.
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <optional>

namespace ab {

using Datum = double;

inline constexpr Datum datumMin = -657434.0;  // 1 January 100
inline constexpr Datum datumMax = 2958465.0;  // 31 December 9999

struct JMD {
    int jaar = 0;
    int maand = 0;
    int dag = 0;
    bool operator==(const JMD &) const = default;
};

// The whole day of a day number: the integer part, taken toward zero (a
// negative day number keeps a positive time fraction).
qint64 datumDag(Datum d);

// True when the day of d lies between 1 January 100 and 31 December 9999.
bool datumGeldig(Datum d);

// Year, month and day of a valid day number; empty when it is out of range or not finite.
std::optional<JMD> jmdUitDatum(Datum d);

// Day number of a calendar date; empty for a date that does not exist or is out of range.
std::optional<Datum> datumUitJMD(int jaar, int maand, int dag);

QDate naarQDate(Datum d);                 // invalid QDate when out of range
Datum uitQDate(const QDate &datum);       // the date must be valid
Datum uitQDateTime(const QDateTime &moment); // day number with time of day

// The date key year * 416 + month * 32 + day, which orders dates by day.
inline constexpr qint32 datumSleutel(int jaar, int maand, int dag) { return jaar * 416 + maand * 32 + dag; }
// The key of a day number; 0 when the day number is not a valid date.
qint32 datumSleutel(Datum d);

} // namespace ab
