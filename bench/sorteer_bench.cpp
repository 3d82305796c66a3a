// SorteerLijst on 1,000,000 generated entries for a date key, two text keys
// (subcategory: rank key; description: text order) and an amount key, each
// against a plain std::sort of the same keys in the same run. The plain sort
// gets its keys ready-made (date keys, amount keys; for the texts both their
// collation keys and, strictest, the integer keys SorteerLijst itself sorts
// by); SorteerLijst computes its keys itself. The ratios are printed at the end.
#include "model/datumsleutel.h"
#include "columns/sorteren.h"
#include "support/grotelijst.h"
#include "support/verhouding.h"

#include <benchmark/benchmark.h>

#include <QCollator>
#include <QHash>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <numeric>

using namespace ab;

namespace {

constexpr int aantal = 1000000;

const QLocale &locale() { return benchLocale(); }
const LijstDocument &lijst() { return gedeeldeGroteLijst(aantal); }

enum Sleutel { opDatum, opSubcategorie, opOmschrijving, opBedrag, opSubcategorieRang, opOmschrijvingRang };
const int sorteerItem[] = {0, 1, 2, 3};
const char *const naam[] = {"date", "subcategory", "description", "amount", "subcategory, integer keys",
                            "description, integer keys"};

void BM_SorteerLijst(benchmark::State &state)
{
    meetSorteerLijst(state, lijst(), sorteerItem[state.range(0)]);
    state.SetLabel(naam[state.range(0)]);
}

// The plain sort: (key, entry) pairs with the keys made beforehand.
void BM_StdSort(benchmark::State &state)
{
    const LijstDocument &doc = lijst();
    const Sleutel soort = Sleutel(state.range(0));
    if (soort != opSubcategorie && soort != opOmschrijving) {
        // Integer keys (for texts the strictest baseline: their rank among
        // the distinct texts with the date, as SorteerLijst itself sorts by).
        const int item = soort == opSubcategorieRang ? 1 : soort == opOmschrijvingRang ? 2 : soort;
        meetGewoneSortering(state, doc, {item});
    } else {
        // Texts: their collation keys, then the date keys, then the entry.
        QCollator collator(locale());
        collator.setCaseSensitivity(Qt::CaseSensitive);
        std::vector<QCollatorSortKey> tekst;
        std::vector<qint32> dk(static_cast<size_t>(aantal));
        tekst.reserve(size_t(aantal));
        for (qint32 e = 0; e < aantal; ++e) {
            const Rekening &r = doc.rekeningen[e];
            tekst.push_back(collator.sortKey(soort == opSubcategorie ? r.rekSubcategorie : r.rekOmschrijving));
            dk[size_t(e)] = snelleDatumSleutel(r.rekDatum);
        }
        std::vector<qint32> volgorde(static_cast<size_t>(aantal));
        for (auto _ : state) {
            std::iota(volgorde.begin(), volgorde.end(), 0);
            std::sort(volgorde.begin(), volgorde.end(), [&](qint32 a, qint32 b) {
                const int c = tekst[size_t(a)].compare(tekst[size_t(b)]);
                if (c != 0)
                    return c < 0;
                return dk[size_t(a)] != dk[size_t(b)] ? dk[size_t(a)] < dk[size_t(b)] : a < b;
            });
            benchmark::DoNotOptimize(volgorde.data());
        }
    }
    state.SetLabel(naam[state.range(0)]);
}

BENCHMARK(BM_SorteerLijst)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_StdSort)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The first ordering after an open: a work area of its own on fresh memory
// (main has every large block come fresh from the system, so that pages are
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
        const Rekening &r = doc.rekeningen[e];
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
    // Every block of 128 KiB or more is mapped anew and given back when freed,
    // so a measurement that allocates works on fresh pages every time.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    VerhoudingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto druk = [&reporter](const char *wat, const std::string &a, const std::string &b) {
        if (const double v = reporter.verhouding(a, b); v > 0)
            std::printf("  %s %.2f\n", wat, v);
    };
    std::printf("\nSorteerLijst / std::sort of the same keys (%d entries):\n", aantal);
    const std::pair<int, int> paren[] = {{0, 0}, {1, 1}, {1, 4}, {2, 2}, {2, 5}, {3, 3}};
    for (const auto &[ons, basis] : paren) {
        char wat[64];
        std::snprintf(wat, sizeof wat, "%-12s against %-28s", naam[ons], naam[basis]);
        druk(wat, "BM_SorteerLijst/" + std::to_string(ons), "BM_StdSort/" + std::to_string(basis));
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
