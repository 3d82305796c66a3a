#pragma once
// The day a month calendar opens on for a date: the calendar offers the
// years 1900 to 2100 only.
#include <QDate>

namespace ab {

inline constexpr int kalenderEersteJaar = 1900;
inline constexpr int kalenderLaatsteJaar = 2100;

// The year limited to 1900..2100, the month to 1..12, then the day to the
// days of that month in that year (29 February of a year outside the range
// can become 28 February).
QDate KalenderDatum(int jaar, int maand, int dag);

} // namespace ab
