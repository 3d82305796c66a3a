// What a user does to a shown list, on 10,000 and on 1,000,000 entries: a
// new entry right after the list was opened, deleting the selected entry,
// selecting another row, editing an amount. Each ratio printed is the time
// on 1,000,000 entries over the time of the same on 10,000 entries, both
// measured in the same run (shuffled repetitions), for both kinds of
// generated texts; the target is 2 or less.
//
// BM_Nieuw, BM_Wis, BM_WisInLijst: the list is made by reading the bytes of
// its list file, as an open makes it (so the arrays have the room an opened
// list has), and shown in an in-memory grid through the list display.
// BM_Selecteer, BM_Bewerk: the main window itself, off screen, with the list
// file opened as File > Open opens it. Selecting: a row anywhere in the list
// chosen in the grid as a click or a key chooses it (the grid's selection
// changes and the window's handlers follow: the entry pane shows the entry,
// the grid scrolls), then the pending repaint. Editing: a new amount put into
// the pane's amount field (its handler, the editing rules that correct the
// totals and rewrite the row, the totals panel), then the pending repaint.
// BM_SelecteerHandlers, BM_BewerkHandlers: the same without the repaint (the
// window's handlers alone), since the repaint costs the same on any list and
// could hide a share that grows with it. Each ratio is printed of the real
// time and, in parentheses, of the CPU time (all of it on one thread).
#include "columns/rijen.h"
#include "entry/lijstweergave.h"
#include "model/lijstbestand.h"
#include "platform/geheugengrid.h"
#include "support/proeflijst.h"
#include "support/verhouding.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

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

    void selecteer()
    {
        w.SelecteerEnCentreer(grid.Rows() / 3);
        benchmark::DoNotOptimize(w.getHuidigeRekening());
    }
};

// The first new entry after an open (the list's arrays as the open left
// them). One New a run, each after an open of its own, and the median of
// many runs: the New alone is timed (pausing the timer around an open costs
// several microseconds on this machine, as much as the New itself), and a
// run now and then that the machine holds up for tens of microseconds does
// not move the median as it moves an average.
void BM_Nieuw(benchmark::State &state)
{
    Getoond g(int(state.range(0)), tekstenVan(state.range(1)));
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(g.w.NieuweRekening(false, 45000));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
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

// The row map's share of a delete: the row of the entry a third down goes
// and the later entries are renumbered. Run long enough that the folds of
// the pending renumbering are paid for in the figure.
void BM_WisKaart(benchmark::State &state)
{
    const qint32 n = qint32(state.range(0));
    RijKaart kaart;
    kaart.maak(qsizetype(n) + 2);
    kaart.vul(1, n, [n](qsizetype k) { return qint32((k * 7919) % n); }); // a shuffled order
    qsizetype rijen = n;
    for (auto _ : state) {
        const qsizetype rij = rijen / 3;
        const qint32 e = kaart[rij];
        kaart.verwijderRij(rij);
        kaart.verwijderRekening(e);
        --rijen;
    }
    benchmark::DoNotOptimize(kaart[1]);
}

// The grid's share: the row of that entry goes and the rows of later entries
// name the entry before.
void BM_WisGridRij(benchmark::State &state)
{
    const qint32 n = qint32(state.range(0));
    GeheugenGrid grid;
    grid.setCols(4);
    grid.setRows(n + 1);
    for (qint32 k = 0; k < n; ++k)
        grid.ZetRijRekening(k + 1, qint32((qint64(k) * 7919) % n));
    for (auto _ : state) {
        const int rij = grid.Rows() / 3;
        grid.VerwijderRekeningRij(rij, grid.RijRekening(rij));
    }
    benchmark::DoNotOptimize(grid.RijRekening(1));
}

void aandelen(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"entries"});
    for (int n : {klein, groot})
        b->Args({n});
    b->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(5000);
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

// Selecting another row in the main window, with the repaint.
void BM_Selecteer(benchmark::State &state)
{
    meetSelecteren(state, gedeeldVenster(int(state.range(0)), tekstenVan(state.range(1))));
}

// An edited amount in the main window's entry pane, with the repaint.
void BM_Bewerk(benchmark::State &state)
{
    meetBewerken(state, gedeeldVenster(int(state.range(0)), tekstenVan(state.range(1))));
}

// The same two, the window's handlers alone (the repaint, the same on any
// list, would hide a share that grows with the list).
void BM_SelecteerHandlers(benchmark::State &state)
{
    meetSelecteren(state, gedeeldVenster(int(state.range(0)), tekstenVan(state.range(1))), false);
}

void BM_BewerkHandlers(benchmark::State &state)
{
    meetBewerken(state, gedeeldVenster(int(state.range(0)), tekstenVan(state.range(1))), false);
}

void grootteArgs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"entries", "realistic"});
    for (int teksten : {0, 1})
        for (int n : {klein, groot})
            b->Args({n, teksten});
    b->Unit(benchmark::kMicrosecond);
}

void grootten(benchmark::internal::Benchmark *b)
{
    grootteArgs(b);
    b->UseRealTime();
}

// Every measurement of a target is repeated, each repetition on a list
// opened anew, and the median counts; the repetitions of all benchmarks run
// in a shuffled order (main), so that both sizes are measured over the same
// stretch of time and share what the machine does meanwhile.
BENCHMARK(BM_Nieuw)->Apply(grootteArgs)->UseManualTime()->Iterations(1)->Repetitions(30)->ReportAggregatesOnly(true);
BENCHMARK(BM_Wis)->Apply(grootten)->Iterations(200)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_WisKaart)->Apply(aandelen);
BENCHMARK(BM_WisGridRij)->Apply(aandelen);
BENCHMARK(BM_WisInLijst)->Apply(grootten)->Iterations(200)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_Selecteer)->Apply(grootten)->MinTime(0.05)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Bewerk)->Apply(grootten)->MinTime(0.05)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_SelecteerHandlers)->Apply(grootten)->MinTime(0.05)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_BewerkHandlers)->Apply(grootten)->MinTime(0.05)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    schermloos();
    QApplication app(argc, argv);
    DoorElkaar args(argc, argv);
    meetVerhoudingen(args.argc(), args.argv(), [](const VerhoudingReporter &r) {
        const auto naam = [](const std::string &wat, int n, int teksten) {
            return wat + "/entries:" + std::to_string(n) + "/realistic:" + std::to_string(teksten);
        };
        const auto verhouding = [&](const std::string &wat, int teksten) {
            return r.verhouding(naam(wat, groot, teksten), naam(wat, klein, teksten));
        };
        const auto cpu = [&](const std::string &wat, int teksten) {
            return r.cpuVerhouding(naam(wat, groot, teksten), naam(wat, klein, teksten));
        };
        // Real time; in parentheses CPU time, the steadier on a busy machine
        // (all of it is on the program's one thread).
        std::printf("\n1,000,000 / 10,000 entries (target 2 or less):     phrases        realistic\n");
        for (const char *wat : {"BM_Nieuw", "BM_Wis", "BM_WisInLijst", "BM_Selecteer", "BM_Bewerk",
                                "BM_SelecteerHandlers", "BM_BewerkHandlers"})
            std::printf("  %-20s %16.2f (%.2f) %9.2f (%.2f)\n", wat, verhouding(wat, 0), cpu(wat, 0),
                        verhouding(wat, 1), cpu(wat, 1));
        const auto aandeel = [&r](const std::string &wat) {
            return r.verhouding(wat + "/entries:" + std::to_string(groot), wat + "/entries:" + std::to_string(klein));
        };
        std::printf("Delete's share, 1,000,000 / 10,000 entries:\n");
        for (const char *wat : {"BM_WisKaart", "BM_WisGridRij"})
            std::printf("  %-14s %30.2f\n", wat, aandeel(wat));
    });
    sluitGedeeldeVensters();
    return 0;
}
