// The filter dialog's OK on 1,000,000 generated entries: the typed dates
// checked, the criteria stored and the grid rebuilt (ToonLijst: ordering
// of the entries that pass, the running totals, the rows), with a date
// range that keeps about half of the list; on both kinds of generated texts.
// Against a plain std::sort of the whole list's keys for the same order, made
// beforehand (for the order by description, of the whole list's texts by
// QCollator sort keys made one by one), in the same run; the ratios are
// printed at the end.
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
#include <string>

using namespace ab;

namespace {

constexpr int aantal = 1000000;

const char *const naam[] = {"by date", "by description"};
const int sorteerItem[] = {0, 2};

// A list shown in a grid without a filter, as before the dialog opens.
struct Getoond : GetoondeLijst {
    Getoond(int item, BenchTeksten teksten) : GetoondeLijst(gedeeldeGroteLijst(aantal, teksten), item) {}
};

std::string label(const benchmark::State &state)
{
    return std::string(naam[state.range(0)]) + ", " + naamVan(BenchTeksten(state.range(1)));
}

// The dialog's fields: the first ten of the list's twenty years, every
// other criterion on "All".
const DatumVeldTeksten velden = {{{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2004")},
                                  {QStringLiteral("31"), QStringLiteral("12"), QStringLiteral("2013")}}};

// The whole list's keys, or for the description its texts by their
// collation keys.
void BM_StdSort(benchmark::State &state)
{
    const LijstDocument &doc = gedeeldeGroteLijst(aantal, BenchTeksten(state.range(1)));
    if (sorteerItem[state.range(0)] == 2)
        meetCollatieSortering(state, doc, {2});
    else
        meetGewoneSortering(state, doc, {sorteerItem[state.range(0)]});
    state.SetLabel(label(state));
}

void BM_FilterOK(benchmark::State &state)
{
    Getoond g(sorteerItem[state.range(0)], BenchTeksten(state.range(1)));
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
    state.SetLabel(label(state));
}

BENCHMARK(BM_StdSort)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FilterOK)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->MinTime(1.0);


} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    meetVerhoudingen(argc, argv, [](const VerhoudingReporter &r) {
        std::printf("\nFilter OK (half kept) / std::sort of the whole list's keys, target 1.5 or less; by description / "
                    "std::sort of the whole list's texts by collation keys, target 0.33 or less (%d entries):\n",
                    aantal);
        for (int i = 0; i < 2; ++i)
            for (int t = 0; t < 2; ++t)
                r.drukRij((std::string(naam[i]) + ", " + naamVan(BenchTeksten(t))).c_str(),
                          "BM_FilterOK/" + std::to_string(i) + "/" + std::to_string(t),
                          "BM_StdSort/" + std::to_string(i) + "/" + std::to_string(t), 28);
    });
    return 0;
}
