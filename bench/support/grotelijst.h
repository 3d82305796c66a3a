#pragma once
// Large generated lists for the benchmarks: the same list for the same
// arguments on every machine.
#include "model/lijst.h"

#include <benchmark/benchmark.h>

#include <QLocale>
#include <initializer_list>

namespace ab {

// What the descriptions (and extra texts) of a generated list look like.
enum class BenchTeksten {
    Zinnen,      // a few thousand phrases, entries in no date order
    Realistisch, // as a bank history: about 85% of the descriptions distinct
                 // (references, dates, names; 20 to 40 characters), the
                 // rest recurring ones, entries roughly in date order
};

// n entries over twenty years (some with a time of day), income and
// expenses, aantalSubcategorieen subcategories (names that also differ in
// case and punctuation), descriptions as teksten says, amounts with cents. zakelijk: a business list with amounts excl. VAT at common
// rates (some entries without). extraKolommen 0..9: that many extra columns,
// created in the order amount, list, text, amount, list, text, ...
// The column model is the default of the kind plus those columns; the
// filter is off; the order is by date, ascending.
LijstDocument maakGroteLijst(int n, bool zakelijk, int extraKolommen, int aantalSubcategorieen, unsigned seed,
                             BenchTeksten teksten = BenchTeksten::Zinnen);

// The business list of n entries (three extra columns, 200 subcategories)
// that the ordering and display benchmarks share; made once per size and kind.
const LijstDocument &gedeeldeGroteLijst(int n, BenchTeksten teksten = BenchTeksten::Zinnen);

// The name of a kind of texts for benchmark labels: "phrases" or "realistic".
const char *naamVan(BenchTeksten teksten);

// The locale the benchmarks order texts by, the same on every machine.
const QLocale &benchLocale();

// The body of a benchmark of SorteerLijst on a copy of doc ordered by sort
// item (0 date, 1 subcategory, 2 description, 3 amount).
void meetSorteerLijst(benchmark::State &state, const LijstDocument &doc, int sorteerItem);

// The baseline the ordering and display benchmarks are compared with, none of
// the program's own code: a plain std::sort of (key, entry) pairs made
// beforehand from doc's entries, each iteration on a fresh copy of the pairs.
// The keys are those an ordering by the sort item needs: the date; the amount,
// then the date; a text's rank among the distinct texts in collation order,
// then the date. With several items, the iterations take them in turn.
void meetGewoneSortering(benchmark::State &state, const LijstDocument &doc, std::initializer_list<int> sorteerItems);

// The baseline of the orderings by a text column (sort item 1 subcategory, 2
// description), none of the program's own code: the texts of doc's entries
// (QStrings made beforehand) sorted by a plain single-threaded std::sort,
// each iteration making a QCollatorSortKey of every text one by one in the
// benchmarks' collation, then ordering by key, date, entry. With several
// items, the iterations take them in turn.
void meetCollatieSortering(benchmark::State &state, const LijstDocument &doc, std::initializer_list<int> sorteerItems);

} // namespace ab
