// View > Sort by description and by subcategory on a list of 1,000,000 entries
// with realistic texts (about 750,000 distinct descriptions), read from its
// list file as an open reads it and shown: the command's whole path
// (ToonLijst: the ordering, the running totals, the rows, the selection kept),
// against a plain single-threaded std::sort of the same texts (as QStrings
// made beforehand) in the same collation, in two ways, the faster of which
// is the baseline:
// - comparing the texts with QCollator::compare;
// - making a QCollatorSortKey of each text one by one, then sorting the keys.
// The repetitions of the three run shuffled. The measured side also reports
// the peak growth of resident memory during the command, per entry (the
// texts themselves and the list exist before it). Target: a third of the
// baseline or less, and at most 100 bytes per entry at the peak.
#include "platform/geheugen.h"
#include "support/grotelijst.h"
#include "support/proeflijst.h"
#include "support/verhouding.h"

#include <benchmark/benchmark.h>

#include <QCollator>
#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <numeric>
#include <string>

using namespace ab;

namespace {

constexpr int aantal = 1000000;

enum Kolom { opOmschrijving, opSubcategorie };
const char *const kolomNaam[] = {"description", "subcategory"};
const int sorteerItem[] = {2, 1};

// The list as the window shows it after an open, ordered by date.
GetoondeLijst &getoond()
{
    static std::unique_ptr<GetoondeLijst> g;
    if (!g)
        g = std::make_unique<GetoondeLijst>(geopendeGroteLijst(aantal, BenchTeksten::Realistisch), 0);
    return *g;
}

// The texts of column k of every entry, as QStrings.
const std::vector<QString> &teksten(Kolom k)
{
    static std::vector<QString> t[2];
    if (t[k].empty()) {
        const LijstDocument &doc = getoond().doc;
        t[k].reserve(size_t(aantal));
        for (qint32 e = 0; e < doc.aantalRekeningen(); ++e)
            t[k].push_back(k == opOmschrijving ? doc.rekeningen[e].rekOmschrijving.tekst()
                                               : doc.rekeningen[e].rekSubcategorie.tekst());
    }
    return t[k];
}

QCollator benchCollator()
{
    QCollator c(benchLocale());
    c.setCaseSensitivity(Qt::CaseSensitive);
    c.setIgnorePunctuation(false);
    c.setNumericMode(false);
    return c;
}

qint64 statusKiB(const char *veld)
{
    std::ifstream f("/proc/self/status");
    std::string regel;
    while (std::getline(f, regel))
        if (regel.rfind(veld, 0) == 0)
            return std::stoll(regel.substr(std::char_traits<char>::length(veld)));
    return 0;
}

void BM_SorteerCommando(benchmark::State &state)
{
    const Kolom k = Kolom(state.range(0));
    GetoondeLijst &g = getoond();
    double piek = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g.doc.sorteer.sorteerItem = 0;
        g.w.ToonLijst(false);
        g.doc.sorteer.sorteerItem = sorteerItem[k];
        malloc_trim(0);
        const qint64 voor = statusKiB("VmRSS:");
        std::ofstream("/proc/self/clear_refs") << "5"; // the peak resident size from here
        state.ResumeTiming();
        g.w.ToonLijst(false); // what the sort command does
        state.PauseTiming();
        piek = std::max(piek, double(statusKiB("VmHWM:") - voor) * 1024.0 / aantal);
        state.ResumeTiming();
    }
    state.counters["peak_B_per_entry"] = piek;
    state.SetLabel(kolomNaam[k]);
}

// The plain sort, comparing with the collator.
void BM_StdSortVergelijk(benchmark::State &state)
{
    const Kolom k = Kolom(state.range(0));
    const std::vector<QString> &t = teksten(k);
    const QCollator collator = benchCollator();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<QString> kopie = t;
        state.ResumeTiming();
        std::sort(kopie.begin(), kopie.end(), [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
        benchmark::DoNotOptimize(kopie.data());
        state.PauseTiming();
        kopie = {};
        state.ResumeTiming();
    }
    state.SetLabel(kolomNaam[k]);
}

// The plain sort of sort keys made one by one.
void BM_StdSortSleutels(benchmark::State &state)
{
    const Kolom k = Kolom(state.range(0));
    const std::vector<QString> &t = teksten(k);
    const QCollator collator = benchCollator();
    for (auto _ : state) {
        std::vector<QCollatorSortKey> sleutels;
        sleutels.reserve(t.size());
        for (const QString &s : t)
            sleutels.push_back(collator.sortKey(s));
        std::vector<qint32> volgorde(t.size());
        std::iota(volgorde.begin(), volgorde.end(), 0);
        std::sort(volgorde.begin(), volgorde.end(),
                  [&](qint32 a, qint32 b) { return sleutels[size_t(a)].compare(sleutels[size_t(b)]) < 0; });
        benchmark::DoNotOptimize(volgorde.data());
        state.PauseTiming();
        sleutels = {};
        state.ResumeTiming();
    }
    state.SetLabel(kolomNaam[k]);
}

void metKolommen(benchmark::internal::Benchmark *b)
{
    b->Arg(opOmschrijving)->Arg(opSubcategorie)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
}

BENCHMARK(BM_SorteerCommando)->Apply(metKolommen);
BENCHMARK(BM_StdSortVergelijk)->Apply(metKolommen);
BENCHMARK(BM_StdSortSleutels)->Apply(metKolommen);

} // namespace

int main(int argc, char **argv)
{
    GeefGroteBlokkenTerug(); // as the program does at its start
    schermloos();
    QGuiApplication app(argc, argv);
    getoond();
    teksten(opOmschrijving);
    teksten(opSubcategorie);
    DoorElkaar args(argc, argv);
    meetVerhoudingen(args.argc(), args.argv(), [](const VerhoudingReporter &r) {
        std::printf("\nsort command / the faster plain std::sort with QCollator (target 0.33 or less):\n");
        for (int k : {opOmschrijving, opSubcategorie}) {
            const std::string a = "BM_SorteerCommando/" + std::to_string(k) + "";
            const std::string v = "BM_StdSortVergelijk/" + std::to_string(k) + "";
            const std::string s = "BM_StdSortSleutels/" + std::to_string(k) + "";
            const double basis = std::min(r.tijd(v), r.tijd(s));
            std::printf("  %-12s %.2f  (compare %.0f ms, sort keys %.0f ms, command %.0f ms, peak %.0f B/entry)\n",
                        kolomNaam[k], basis > 0 ? r.tijd(a) / basis : 0.0, r.tijd(v) * 1e3, r.tijd(s) * 1e3,
                        r.tijd(a) * 1e3, r.teller(a, "peak_B_per_entry"));
        }
    });
    return 0;
}
