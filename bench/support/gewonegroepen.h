#pragma once
// The baseline the group benchmarks are compared with, none of the program's
// own code: the entries of a list grouped by a plain hash of their group keys
// with sums, and ordered (groups, then each group's entries by date and
// time) by one std::sort of (group, date) keys.
#include "model/lijst.h"

#include <benchmark/benchmark.h>

#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

namespace ab {

// What the baseline reads of a list's entries, made beforehand from it:
// plain arrays, the subcategories as strings, and the rank of each distinct
// subcategory in the benchmarks' collation order (QCollator, case counted).
struct GewoneGroepInvoer {
    std::vector<double> datum; // day number, the time of day as its fraction
    std::vector<std::uint8_t> categorie; // 0 income, 1 expenses
    std::vector<std::int64_t> bedrag;    // incl. VAT
    std::vector<QString> subcategorie;
    QHash<QString, int> rang;
};
GewoneGroepInvoer maakGewoneGroepInvoer(const LijstDocument &doc);

enum class GewonePer { Maand, Subcategorie };

// The measured loop: every iteration groups all entries by month (computed
// from the day number) or by subcategory (its rank looked up by its text),
// sums income and expenses per group in a std::unordered_map, sorts the
// (group, minute of the date) keys of all entries with std::sort, and marks
// where each group begins; its arrays let go of before the next.
void meetGewoneGroepen(benchmark::State &state, const GewoneGroepInvoer &invoer, GewonePer per);

} // namespace ab
