// SorteerLijst on 1,000,000 generated entries for a date key, two text keys
// (subcategory: rank key; description: text order) and an amount key, each
// against a plain std::sort in the same run: of the date or amount keys made
// beforehand; for a text column, of the same texts by QCollator sort keys
// made one by one in each iteration (meetCollatieSortering). SorteerLijst
// computes its keys itself. The ratios are printed at the end.
#include "model/datumsleutel.h"
#include "columns/sorteren.h"
#include "support/grotelijst.h"
#include "support/verhouding.h"

#include <benchmark/benchmark.h>

#include <QHash>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

using namespace ab;

namespace {

constexpr int aantal = 1000000;

const QLocale &locale() { return benchLocale(); }
const LijstDocument &lijst() { return gedeeldeGroteLijst(aantal); }

enum Sleutel { opDatum, opSubcategorie, opOmschrijving, opBedrag };
const int sorteerItem[] = {0, 1, 2, 3};
const char *const naam[] = {"date", "subcategory", "description", "amount"};

void BM_SorteerLijst(benchmark::State &state)
{
    meetSorteerLijst(state, lijst(), sorteerItem[state.range(0)]);
    state.SetLabel(naam[state.range(0)]);
}

// The plain sort: (key, entry) pairs with the keys made beforehand.
void BM_StdSort(benchmark::State &state)
{
    const LijstDocument &doc = lijst();
    const int item = sorteerItem[state.range(0)];
    if (item == 1 || item == 2)
        meetCollatieSortering(state, doc, {item}); // the texts by collation keys made one by one
    else
        meetGewoneSortering(state, doc, {item});
    state.SetLabel(naam[state.range(0)]);
}

BENCHMARK(BM_SorteerLijst)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_StdSort)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The first ordering after an open: a work area of its own on fresh memory
// (every large block comes fresh from the system, as in the program, so that pages are
// first touched inside the measurement on both sides), by date or amount, on
// both kinds of generated texts.
void BM_EersteSortering(benchmark::State &state)
{
    LijstDocument doc = gedeeldeGroteLijst(aantal, BenchTeksten(state.range(1)));
    doc.sorteer.sorteerItem = sorteerItem[state.range(0)];
    const CollatorVergelijker vergelijker(locale());
    for (auto _ : state) {
        SorteerWerk werk;
        SorteerLijst(doc, werk, vergelijker);
        benchmark::DoNotOptimize(doc.sorteer.rijNaarRekening);
        state.PauseTiming();
        doc.sorteer.rijNaarRekening = {};
        werk = SorteerWerk{};
        state.ResumeTiming();
    }
    state.SetLabel(std::string(naam[state.range(0)]) + ", " + naamVan(BenchTeksten(state.range(1))));
}

// Its baseline: std::sort of the same keys, made beforehand, copied into fresh memory.
void BM_StdSortVers(benchmark::State &state)
{
    const LijstDocument &doc = gedeeldeGroteLijst(aantal, BenchTeksten(state.range(1)));
    const bool opDatumSleutel = state.range(0) == opDatum;
    std::vector<std::pair<qint64, qint32>> sleutels(static_cast<size_t>(aantal));
    for (qint32 e = 0; e < aantal; ++e) {
        const RekeningVelden &r = doc.rekeningen[e];
        const qint64 dk = snelleDatumSleutel(r.rekDatum);
        sleutels[size_t(e)] = {opDatumSleutel ? dk : r.rekBedrag * 41600 + dk * 100, e};
    }
    for (auto _ : state) {
        std::vector<std::pair<qint64, qint32>> werk(sleutels);
        std::sort(werk.begin(), werk.end());
        benchmark::DoNotOptimize(werk.data());
    }
    state.SetLabel(std::string(naam[state.range(0)]) + ", " + naamVan(BenchTeksten(state.range(1))));
}

void eersteSorteringen(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"key", "realistic"});
    for (int teksten : {0, 1})
        for (int sleutel : {int(opDatum), int(opBedrag)})
            b->Args({sleutel, teksten});
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
}
BENCHMARK(BM_EersteSortering)->Apply(eersteSorteringen);
BENCHMARK(BM_StdSortVers)->Apply(eersteSorteringen);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    DoorElkaar args(argc, argv);
    benchmark::Initialize(&args.argc(), args.argv());
    VerhoudingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto druk = [&reporter](const char *wat, const std::string &a, const std::string &b) {
        if (const double v = reporter.verhouding(a, b); v > 0)
            std::printf("  %s %.2f\n", wat, v);
    };
    std::printf("\nSorteerLijst / std::sort of the same keys, or of the same texts by collation keys (%d entries):\n",
                aantal);
    for (int i = 0; i < 4; ++i) {
        char wat[64];
        std::snprintf(wat, sizeof wat, "%-12s", naam[i]);
        druk(wat, "BM_SorteerLijst/" + std::to_string(i), "BM_StdSort/" + std::to_string(i));
    }
    std::printf("First ordering on fresh memory / std::sort of the same keys on fresh memory (target 3 or less):\n");
    for (int teksten : {0, 1}) {
        for (int sleutel : {int(opDatum), int(opBedrag)}) {
            const std::string args = "/key:" + std::to_string(sleutel) + "/realistic:" + std::to_string(teksten);
            char wat[64];
            std::snprintf(wat, sizeof wat, "%-8s %-10s", naam[sleutel], naamVan(BenchTeksten(teksten)));
            druk(wat, "BM_EersteSortering" + args, "BM_StdSortVers" + args);
        }
    }
    benchmark::Shutdown();
    return 0;
}
