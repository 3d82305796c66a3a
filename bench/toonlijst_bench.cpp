// ToonLijst on 1,000,000 generated entries (both kinds of texts) against a
// plain std::sort of the same list's keys for the same order, made
// beforehand, in the same run; for the orders by subcategory and by
// description against a plain single-threaded std::sort of the same texts by
// QCollator sort keys made one by one. The rebuild adds the running totals,
// the rows and the re-selection of the entry selected before to the ordering.
// Also selecting a row and editing an amount in the main window itself (off
// screen, the list opened from its file; the grid's selection, the window's
// handlers and the repaint; the amount field's handler, the editing rules,
// the totals panel and the repaint), 1,000,000 entries against 1,000 in the
// same run: the same whatever the list's size. The ratios are printed at the
// end.
#include "columns/rijen.h"
#include "columns/sorteren.h"
#include "entry/lijstweergave.h"
#include "platform/geheugengrid.h"
#include "support/proeflijst.h"
#include "support/verhouding.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <map>
#include <string>

using namespace ab;

namespace {

constexpr int aantal = 1000000;

const LijstDocument &lijst(int n, BenchTeksten teksten = BenchTeksten::Zinnen) { return gedeeldeGroteLijst(n, teksten); }

const char *const naam[] = {"by date", "by subcategory", "by description", "by amount"};
const int sorteerItem[] = {0, 1, 2, 3};

// A list shown in a grid, as the main window holds it, with an entry
// about a third down selected (an entry to find again).
struct Getoond : GetoondeLijst {
    Getoond(int n, int item, BenchTeksten teksten = BenchTeksten::Zinnen) : GetoondeLijst(lijst(n, teksten), item)
    {
        w.SelecteerEnCentreer(grid.Rows() / 3);
    }
};

bool opTekst(int i) { return sorteerItem[i] == 1 || sorteerItem[i] == 2; }

std::string label(const benchmark::State &state)
{
    return std::string(naam[state.range(0)]) + ", " + naamVan(BenchTeksten(state.range(1)));
}

// The keys, or for a text column the texts by their collation keys.
void BM_StdSort(benchmark::State &state)
{
    const LijstDocument &doc = lijst(aantal, BenchTeksten(state.range(1)));
    if (opTekst(int(state.range(0))))
        meetCollatieSortering(state, doc, {sorteerItem[state.range(0)]});
    else
        meetGewoneSortering(state, doc, {sorteerItem[state.range(0)]});
    state.SetLabel(label(state));
}

void BM_ToonLijst(benchmark::State &state)
{
    Getoond g(aantal, sorteerItem[state.range(0)], BenchTeksten(state.range(1)));
    for (auto _ : state) {
        g.w.ToonLijst(false);
        benchmark::DoNotOptimize(g.totalen.totalen.data());
    }
    state.SetLabel(label(state));
}

// Selecting another row in the main window.
void BM_Selecteer(benchmark::State &state)
{
    meetSelecteren(state, gedeeldVenster(int(state.range(0)), BenchTeksten::Zinnen));
}

// An edited amount in the main window's entry pane.
void BM_Bewerk(benchmark::State &state)
{
    meetBewerken(state, gedeeldVenster(int(state.range(0)), BenchTeksten::Zinnen));
}

BENCHMARK(BM_StdSort)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ToonLijst)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Selecteer)->Arg(1000)->Arg(aantal)->Unit(benchmark::kMicrosecond)->MinTime(0.1);
BENCHMARK(BM_Bewerk)->Arg(1000)->Arg(aantal)->Unit(benchmark::kMicrosecond)->MinTime(0.1);


} // namespace

int main(int argc, char **argv)
{
    schermloos();
    QApplication app(argc, argv);
    meetVerhoudingen(argc, argv, [](const VerhoudingReporter &r) {
        std::printf("\nToonLijst / std::sort of the keys, target 1.5 or less; by a text column / std::sort of the "
                    "texts by collation keys, target 0.33 or less (%d entries):\n", aantal);
        for (int i = 0; i < 4; ++i)
            for (int t = 0; t < 2; ++t)
                r.drukRij((std::string(naam[i]) + ", " + naamVan(BenchTeksten(t))).c_str(),
                          "BM_ToonLijst/" + std::to_string(i) + "/" + std::to_string(t),
                          "BM_StdSort/" + std::to_string(i) + "/" + std::to_string(t), 28);
        std::printf("1,000,000 / 1,000 entries (about 1 expected):\n");
        r.drukMetCpu("selecting a row", "BM_Selecteer/1000000", "BM_Selecteer/1000");
        r.drukMetCpu("editing an amount", "BM_Bewerk/1000000", "BM_Bewerk/1000");
    });
    sluitGedeeldeVensters();
    return 0;
}
