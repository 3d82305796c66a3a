#pragma once
// Date periods chosen by name (all dates, this year, last month, this week,
// ...) and the three number fields per date in which a period is typed:
// the preset a period matches, and the checks a typed date must pass.
// "Today" and the first day of the week are always given, never read here.
#include "model/datum.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace ab {

// The presets, in the order in which the lists offer them.
enum DatumKeuze : int {
    keuzeAlleDatums = 0,
    keuzeDitJaar = 1,
    keuzeVorigJaar = 2,
    keuzeDezeMaand = 3,
    keuzeVorigeMaand = 4,
    keuzeDezeWeek = 5,
    keuzeVorigeWeek = 6,
    keuzeEigenDatums = 7, // the dates as typed
};
inline constexpr int aantalDatumKeuzes = 8;

struct Periode {
    JMD van, tot;
    bool operator==(const Periode &) const = default;
};

// The first and the last day of the week holding vandaag (vorige: of the
// week before it), weeks starting on eersteDag.
std::pair<QDate, QDate> BerekenWeek(const QDate &vandaag, Qt::DayOfWeek eersteDag, bool vorige);

// The period of preset item 0..6 on the day vandaag; empty for item 7 and
// for an item outside the list.
std::optional<Periode> DatumKeuzePeriode(int item, const QDate &vandaag, Qt::DayOfWeek eersteDag);

// The texts of two dates' fields: [date 0 or 1][0 day, 1 month, 2 year].
using DatumVeldTeksten = std::array<std::array<QString, 3>, 2>;
inline constexpr int veldDag = 0, veldMaand = 1, veldJaar = 2;

// The number a text starts with (blanks before it skipped; sign, digits, a
// fraction after "." and an exponent after "e" or "d"); 0 when it does not
// start with one.
double GetalAanBegin(const QString &tekst);

// The whole text (blanks around it aside) as a number in the syntax of
// GetalAanBegin; empty when it is anything else.
std::optional<double> HeelGetal(const QString &tekst);

// The preset that six typed fields match: each field read by GetalAanBegin
// and rounded to a whole number (halves to even); a value beyond 16 bits
// matches none (item 7).
int BepaalDatumKeuze(const DatumVeldTeksten &velden, const QDate &vandaag, Qt::DayOfWeek eersteDag);

// The first field that fails, date 0 before date 1 and within a date the
// year, then the month, then the day.
struct DatumVeldFout {
    int datum = 0;
    int veld = veldJaar;
    bool operator==(const DatumVeldFout &) const = default;
};

// Checks two typed dates: every field a number, the year 100..9999, the
// month 1..12, the day 1..the days of that month. On success the period,
// values rounded to whole numbers; the first date may lie after the last.
struct DatumControle {
    std::optional<DatumVeldFout> fout;
    Periode periode;
};
DatumControle ControleerDatums(const DatumVeldTeksten &velden);

// The three texts of a date's fields: plain decimal numbers.
std::array<QString, 3> DatumVeldTekstenVan(const JMD &datum);

} // namespace ab
