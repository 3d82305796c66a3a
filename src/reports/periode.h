#pragma once
// The period of a report: seven presets computed from today's date, the six
// boxes that hold the first and the last day as day, month and year, and the
// test whether those boxes form a valid period. Shared by the overview and
// the grouped list.
#include "columns/datumkeuze.h"
#include "model/datum.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <utility>

namespace ab {

// The number of datum within the user's week: 1 for the locale's first day
// of the week (eersteDag) up to 7 for its last day.
int DagVanWeek(const QDate &datum, Qt::DayOfWeek eersteDag);

// The first day of the week that holds datum.
QDate BeginVanWeek(const QDate &datum, Qt::DayOfWeek eersteDag);

// Presets of the period choice: all dates, this year, last year, this month,
// last month, this week, last week.
inline constexpr int aantalPeriodePresets = 7;

// The first and last day of preset index on day vandaag (the presets of the
// filter's date choice); empty for an index outside 0..6 (a period of the
// user's own).
std::optional<Periode> PeriodePreset(int index, const QDate &vandaag, Qt::DayOfWeek eersteDag);

// The texts of the six boxes: index 0 the first day, index 1 the last.
struct PeriodeVakken {
    std::array<QString, 2> dag, maand, jaar;
    bool operator==(const PeriodeVakken &) const = default;
};

// A period written into the boxes as plain decimal numbers ("1", "2024").
PeriodeVakken VakkenVan(const Periode &periode);

// True when each set of boxes holds a date: year 100..9999, month 1..12, day
// 1 up to the days of that month. Nothing compares the two days: a first day
// after the last is a valid period that holds no date. Each box must read as
// a number as a whole (blanks around it allowed); the empty text and letters
// do not.
bool DatumsGeldig(const PeriodeVakken &vakken);

// The period as day numbers (first, last), each box taken as the whole
// number its value starts with; empty unless DatumsGeldig.
std::optional<std::pair<Datum, Datum>> PeriodeDatums(const PeriodeVakken &vakken);

// Whether the boxes hold exactly the open range 1 1 100 .. 31 12 9999.
bool IsOpenPeriode(const PeriodeVakken &vakken);

} // namespace ab
