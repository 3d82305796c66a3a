// The filter dialog's OK on 1,000,000 generated entries: the typed dates
// checked, the criteria stored and the grid rebuilt (ToonLijst: ordering
// of the entries that pass, the running totals, the rows), with a date
// range that keeps about half of the list. Against a plain std::sort of the
// whole list's keys for the same order, made beforehand, in the same run; the
// ratios are printed at the end.
#include "columns/datumkeuze.h"
#include "columns/rijen.h"
#include "columns/sorteren.h"
#include "entry/lijstweergave.h"
#include "platform/geheugengrid.h"
#include "shell/filterdialoog.h"
#include "support/proeflijst.h"
#include "support/verhouding.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <map>

using namespace ab;

namespace {

constexpr int aantal = 1000000;

const char *const naam[] = {"by date", "by description"};
const int sorteerItem[] = {0, 2};

// A list shown in a grid without a filter, as before the dialog opens.
struct Getoond : GetoondeLijst {
    explicit Getoond(int item) : GetoondeLijst(gedeeldeGroteLijst(aantal), item) {}
};

// The dialog's fields: the first ten of the list's twenty years, every
// other criterion on "All".
const DatumVeldTeksten velden = {{{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2004")},
                                  {QStringLiteral("31"), QStringLiteral("12"), QStringLiteral("2013")}}};

void BM_StdSort(benchmark::State &state)
{
    meetGewoneSortering(state, gedeeldeGroteLijst(aantal), {sorteerItem[state.range(0)]});
    state.SetLabel(naam[state.range(0)]);
}

void BM_FilterOK(benchmark::State &state)
{
    Getoond g(sorteerItem[state.range(0)]);
    const FilterWaarden waarden;
    const FilterSelectie alles;
    for (auto _ : state) {
        const DatumControle c = ControleerDatums(velden);
        PasPeriodeToe(g.doc.filter, c.periode);
        PasSelectieToe(g.doc.filter, alles, waarden, u'.');
        g.w.ToonLijst(false);
        benchmark::DoNotOptimize(g.totalen.totalen.data());
    }
    state.counters["shown"] = double(g.grid.Rows() - 1) / aantal;
    state.SetLabel(naam[state.range(0)]);
}

BENCHMARK(BM_StdSort)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FilterOK)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->MinTime(1.0);


} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    meetVerhoudingen(argc, argv, [](const VerhoudingReporter &r) {
        std::printf("\nFilter OK (half kept) / std::sort of the whole list's keys (%d entries, target 1.5 or less):\n",
                    aantal);
        for (int i = 0; i < 2; ++i)
            r.drukRij(naam[i], "BM_FilterOK/" + std::to_string(i), "BM_StdSort/" + std::to_string(i));
    });
    return 0;
}
