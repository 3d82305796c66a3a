// What a user does to a shown list, on 10,000 and on 1,000,000 entries: a
// new entry right after the list was opened, deleting the selected entry,
// selecting another row, editing an amount. The small list is the baseline
// of the large one in the same run; both kinds of generated texts are
// measured. The list is made by reading the bytes of its list file, as an
// open makes it, so the arrays have the room an opened list has.
#include "columns/rijen.h"
#include "entry/lijstweergave.h"
#include "model/lijstbestand.h"
#include "platform/geheugengrid.h"
#include "support/proeflijst.h"
#include "support/verhouding.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <map>

using namespace ab;

namespace {

constexpr int klein = 10000;
constexpr int groot = 1000000;

BenchTeksten tekstenVan(int64_t i) { return i ? BenchTeksten::Realistisch : BenchTeksten::Zinnen; }

// A list just opened and shown in a grid, as the main window holds it, with
// an entry about a third down selected (and looked up, as the window's entry
// pane does when the selection changes: it shows the selected entry).
struct Getoond : GetoondeLijst {
    Getoond(int n, BenchTeksten teksten) : GetoondeLijst(geopendeGroteLijst(n, teksten))
    {
        selecteer();
    }

    void heropen(int n, BenchTeksten teksten)
    {
        toon(geopendeGroteLijst(n, teksten));
        selecteer();
    }

    void selecteer()
    {
        w.SelecteerEnCentreer(grid.Rows() / 3);
        benchmark::DoNotOptimize(w.getHuidigeRekening());
    }
};

// The first new entry after an open (the list's arrays as the open left them).
void BM_Nieuw(benchmark::State &state)
{
    const int n = int(state.range(0));
    const BenchTeksten teksten = tekstenVan(state.range(1));
    Getoond g(n, teksten);
    for (auto _ : state) {
        benchmark::DoNotOptimize(g.w.NieuweRekening(false, 45000));
        state.PauseTiming();
        g.heropen(n, teksten);
        state.ResumeTiming();
    }
}

// Deleting the selected entry, as the Delete button does after its question.
void BM_Wis(benchmark::State &state)
{
    const int n = int(state.range(0));
    Getoond g(n, tekstenVan(state.range(1)));
    for (auto _ : state) {
        const int r0 = g.grid.RowSel();
        const int t0 = g.grid.TopRow();
        const qint32 e = g.w.getHuidigeRekening();
        if (e < 0) {
            state.SkipWithError("no entry selected");
            break;
        }
        g.w.VerwijderRekening(e);
        g.w.HerstelPositie(r0, t0);
        benchmark::DoNotOptimize(g.w.getHuidigeRekening());
    }
}

// The list's own part of a delete: the entry a third down and its extra
// values leave their arrays (no display, no row map).
void BM_WisInLijst(benchmark::State &state)
{
    LijstDocument doc = geopendeGroteLijst(int(state.range(0)), tekstenVan(state.range(1)));
    for (auto _ : state) {
        doc.verwijderRekening(doc.aantalRekeningen() / 3);
        benchmark::ClobberMemory();
    }
}

// Selecting another row.
void BM_Selecteer(benchmark::State &state)
{
    Getoond g(int(state.range(0)), tekstenVan(state.range(1)));
    meetSelecteren(state, g);
}

// An edited amount.
void BM_Bewerk(benchmark::State &state)
{
    Getoond g(int(state.range(0)), tekstenVan(state.range(1)));
    meetBewerken(state, g);
}

void grootten(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"entries", "realistic"});
    for (int teksten : {0, 1})
        for (int n : {klein, groot})
            b->Args({n, teksten});
    b->Unit(benchmark::kMicrosecond)->UseRealTime();
}

BENCHMARK(BM_Nieuw)->Apply(grootten)->Iterations(5);
BENCHMARK(BM_Wis)->Apply(grootten)->Iterations(20);
BENCHMARK(BM_WisInLijst)->Apply(grootten)->Iterations(200);
BENCHMARK(BM_Selecteer)->Apply(grootten);
BENCHMARK(BM_Bewerk)->Apply(grootten);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    meetVerhoudingen(argc, argv, [](const VerhoudingReporter &r) {
        const auto verhouding = [&r](const std::string &wat, int teksten) {
            const auto arg = [&](int n) { return wat + "/entries:" + std::to_string(n) + "/realistic:" + std::to_string(teksten); };
            return r.verhouding(arg(groot), arg(klein));
        };
        std::printf("\n1,000,000 / 10,000 entries (target 2 or less):   phrases  realistic\n");
        for (const char *wat : {"BM_Nieuw", "BM_Wis", "BM_WisInLijst", "BM_Selecteer", "BM_Bewerk"})
            std::printf("  %-14s %30.2f %10.2f\n", wat, verhouding(wat, 0), verhouding(wat, 1));
    });
    return 0;
}
