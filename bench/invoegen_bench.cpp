// Inserting a list file of 1,000,000 generated business entries (200
// subcategories, three extra columns: amount, list, text) into an open list
// of 1,000,000 such entries, each extra column routed into the open list's
// column of its kind; against opening the list file of the 2,000,000-entry
// result in the same run. The ratio is printed at the end.
#include "model/lijstbestand.h"
#include "shell/lijstinvoegen.h"
#include "support/proeflijst.h"
#include "support/verhouding.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>

using namespace ab;

namespace {

constexpr int aantalRekeningen = 1000000;

// Every extra column into the open list's first column of its kind.
class NaarBestaande : public ExtraKolomKiezer {
public:
    void toon(InvoegenExtra &keuze) override { keuze.kiesBestaandeKolom(0); }
};

struct Proef : BestandsProef {
    NaarBestaande kiezer;
    QString openPad = pad("open.kbxg");
    QString anderPad = pad("other.kbxg");
    QString samenPad = pad("together.kbxg");

    Proef()
    {
        doc = maakGroteLijst(aantalRekeningen, true, 3, 200, 20240501u);
        bewaar(openPad);
        doc = maakGroteLijst(aantalRekeningen, true, 3, 200, 20240502u);
        bewaar(anderPad);
        // The result of the insert, saved: the list the comparison opens.
        openLijst();
        if (VoegInLijst(omg, anderPad, false, kiezer).uitkomst != InvoegResultaat::Uitkomst::Ingevoegd)
            std::abort();
        bewaar(samenPad);
        std::fprintf(stderr, "files: %lld + %lld bytes, result %lld bytes\n",
                     static_cast<long long>(QFileInfo(openPad).size()),
                     static_cast<long long>(QFileInfo(anderPad).size()),
                     static_cast<long long>(QFileInfo(samenPad).size()));
    }

    void openLijst() { open(openPad); }
};

void BM_Invoegen(benchmark::State &state, Proef &p)
{
    for (auto _ : state) {
        state.PauseTiming();
        p.openLijst(); // the open list of 1,000,000 entries, afresh
        state.ResumeTiming();
        if (VoegInLijst(p.omg, p.anderPad, false, p.kiezer).uitkomst != InvoegResultaat::Uitkomst::Ingevoegd)
            state.SkipWithError("insert failed");
    }
    state.counters["entries"] = double(p.doc.aantalRekeningen());
}

void BM_OpenenResultaat(benchmark::State &state, Proef &p)
{
    for (auto _ : state) {
        state.PauseTiming();
        p.doc = LijstDocument{};
        state.ResumeTiming();
        if (!OpenLijst(p.omg, p.samenPad, false).geladen())
            state.SkipWithError("open failed");
    }
    state.counters["entries"] = double(p.doc.aantalRekeningen());
}


} // namespace

int main(int argc, char **argv)
{
    DoorElkaar args(argc, argv);
    benchmark::Initialize(&args.argc(), args.argv());
    Proef p;
    const auto meld = [&p](const char *naam, void (*f)(benchmark::State &, Proef &)) {
        benchmark::RegisterBenchmark(naam, [f, &p](benchmark::State &s) { f(s, p); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    };
    meld("BM_OpenenResultaat", BM_OpenenResultaat);
    meld("BM_Invoegen", BM_Invoegen);
    VerhoudingReporter r;
    benchmark::RunSpecifiedBenchmarks(&r);
    r.druk("BM_Invoegen", "BM_OpenenResultaat");
    benchmark::Shutdown();
    return 0;
}
