// ToonLijst on 1,000,000 generated entries against a plain std::sort of the
// same list's keys for the same order, made beforehand, in the same run: the
// rebuild adds the running totals, the rows and the re-selection of the entry
// selected before to the ordering. Also selecting a row and editing an
// amount in the main window itself (off screen, the list opened from its
// file; the grid's selection, the window's handlers and the repaint; the
// amount field's handler, the editing rules, the totals panel and the
// repaint), 1,000,000 entries against 1,000 in the same run: the same
// whatever the list's size. The ratios are printed at the end.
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

using namespace ab;

namespace {

constexpr int aantal = 1000000;

const LijstDocument &lijst(int n) { return gedeeldeGroteLijst(n); }

const char *const naam[] = {"by date", "by subcategory", "by description", "by amount"};
const int sorteerItem[] = {0, 1, 2, 3};

// A list shown in a grid, as the main window holds it, with an entry
// about a third down selected (an entry to find again).
struct Getoond : GetoondeLijst {
    Getoond(int n, int item) : GetoondeLijst(lijst(n), item) { w.SelecteerEnCentreer(grid.Rows() / 3); }
};

void BM_StdSort(benchmark::State &state)
{
    meetGewoneSortering(state, lijst(aantal), {sorteerItem[state.range(0)]});
    state.SetLabel(naam[state.range(0)]);
}

void BM_ToonLijst(benchmark::State &state)
{
    Getoond g(aantal, sorteerItem[state.range(0)]);
    for (auto _ : state) {
        g.w.ToonLijst(false);
        benchmark::DoNotOptimize(g.totalen.totalen.data());
    }
    state.SetLabel(naam[state.range(0)]);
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

BENCHMARK(BM_StdSort)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ToonLijst)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Selecteer)->Arg(1000)->Arg(aantal)->Unit(benchmark::kMicrosecond)->MinTime(0.1);
BENCHMARK(BM_Bewerk)->Arg(1000)->Arg(aantal)->Unit(benchmark::kMicrosecond)->MinTime(0.1);


} // namespace

int main(int argc, char **argv)
{
    schermloos();
    QApplication app(argc, argv);
    meetVerhoudingen(argc, argv, [](const VerhoudingReporter &r) {
        std::printf("\nToonLijst / std::sort of the keys (%d entries, target 1.5 or less):\n", aantal);
        for (int i = 0; i < 4; ++i)
            r.drukRij(naam[i], "BM_ToonLijst/" + std::to_string(i), "BM_StdSort/" + std::to_string(i));
        std::printf("1,000,000 / 1,000 entries (about 1 expected):\n");
        r.drukMetCpu("selecting a row", "BM_Selecteer/1000000", "BM_Selecteer/1000");
        r.drukMetCpu("editing an amount", "BM_Bewerk/1000000", "BM_Bewerk/1000");
    });
    sluitGedeeldeVensters();
    return 0;
}
