#pragma once
// The rules of the filter dialog without its window: the items of its
// choice lists, the item that shows each criterion, and the criteria that
// the chosen items and typed dates give.
#include "columns/datumkeuze.h"
#include "columns/filter.h"
#include "model/lijst.h"
#include "model/taal.h"

#include <QStringList>
#include <array>
#include <vector>

namespace ab {

// The values the main window's entry pane offers at this moment, in its order.
struct FilterWaarden {
    QStringList subcategorieen;
    QStringList percentages; // texts ending in "%"
    std::array<QStringList, 3> extraLijsten;
};

// The VAT percentage that a percentage text stands for: parsed (0 when it
// does not parse) and rounded to one decimal exactly as an entry's
// percentage is rounded for the filter and its cell (a half away from zero).
Bedrag FilterPercentage(const QString &tekst, QChar decimaalTeken);
// The distinct values of the entry pane's percentages, in order of first
// appearance: item j of the dialog's list stands for value j - 1.
std::vector<Bedrag> FilterPercentages(const FilterWaarden &waarden, QChar decimaalTeken);
// That value with a point and without trailing zeros: "19", "6.5".
QString FilterPercentageTekst(Bedrag percentage);

// The items of the dialog's lists: item 0 is always the off value ("All"),
// then "Only" and each value; the empty value shows as "Only (empty)"
// (L(TaalTekst::FilterLeeg)), a percentage only once.
struct FilterItems {
    QStringList datum, categorie, subcategorie, percentage;
    std::array<QStringList, 3> extraLijst;
};
FilterItems MaakFilterItems(const Taaltabel &taal, const SysteemNamen &namen, const FilterWaarden &waarden,
                            QChar decimaalTeken);

// The item chosen in each criterion list; -1 when none is.
struct FilterSelectie {
    int categorie = 0;
    int subcategorie = 0;
    int percentage = 0;
    std::array<int, 3> extraLijst{};
    bool operator==(const FilterSelectie &) const = default;
};

// The items that show the criteria in force. A criterion that the lists no
// longer offer shows no item (-1); of equal values the last one shows it.
FilterSelectie SelectieVanFilter(const FilterToestand &filter, const FilterWaarden &waarden, QChar decimaalTeken);

// The criteria the chosen items give; a list without a choice (-1) leaves
// its criterion as it is. The date range is not touched.
void PasSelectieToe(FilterToestand &filter, const FilterSelectie &selectie, const FilterWaarden &waarden,
                    QChar decimaalTeken);

// The date range of a checked period, as day numbers without time of day.
void PasPeriodeToe(FilterToestand &filter, const Periode &periode);

// The date fields' texts for the range in force.
DatumVeldTeksten DatumVeldenVanFilter(const FilterToestand &filter);

} // namespace ab
