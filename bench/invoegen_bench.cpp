// Inserting a list file of 1,000,000 generated business entries (200
// subcategories, three extra columns: amount, list, text) into an open list
// of 1,000,000 such entries, each extra column routed into the open list's
// column of its kind; against opening the list file of the 2,000,000-entry
// result in the same run. The ratio is printed at the end.
#include "model/lijstbestand.h"
#include "shell/lijstinvoegen.h"
#include "support/grotelijst.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>

using namespace ab;

namespace {

constexpr int aantalRekeningen = 1000000;

class StilleBerichten : public Berichten {
public:
    int MsgBox(const QString &prompt, int, const QString &) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(prompt));
        return vbYes;
    }
    QString OpenBestand(const QString &, const QString &, const QString &) override { return {}; }
    QString SaveBestand(const QString &, const QString &, const QString &) override { return {}; }
};

// Every extra column into the open list's first column of its kind.
class NaarBestaande : public ExtraKolomKiezer {
public:
    void toon(InvoegenExtra &keuze) override { keuze.cmdBestaandeKolom_Click(0); }
};

struct Proef {
    QTemporaryDir map;
    LijstDocument doc;
    StilleBerichten berichten;
    NaarBestaande kiezer;
    Taaltabel taal;
    Opmaak opmaak;
    LijstOmgeving omg{doc, taal, {}, berichten, opmaak};
    QString openPad = map.filePath("open.kbxg");
    QString anderPad = map.filePath("other.kbxg");
    QString samenPad = map.filePath("together.kbxg");

    Proef()
    {
        const auto bewaar = [&](const QString &pad) {
            doc.eigenschappen.lijstBestand = pad;
            if (!LijstOpslaan(omg))
                std::abort();
        };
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

    void openLijst()
    {
        doc = LijstDocument{};
        if (!OpenLijst(omg, openPad, false).geladen())
            std::abort();
    }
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

class VerhoudingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs)
            if (!r.error_occurred && (r.run_type == Run::RT_Iteration || r.aggregate_name == "median"))
                tijden[r.run_name.function_name] = r.GetAdjustedRealTime(); // the median when repeated
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto a = tijden.find("BM_Invoegen");
        const auto b = tijden.find("BM_OpenenResultaat");
        if (a != tijden.end() && b != tijden.end() && b->second > 0)
            std::printf("BM_Invoegen / BM_OpenenResultaat = %.2f\n", a->second / b->second);
    }

private:
    std::map<std::string, double> tijden;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    Proef p;
    const auto meld = [&p](const char *naam, void (*f)(benchmark::State &, Proef &)) {
        benchmark::RegisterBenchmark(naam, [f, &p](benchmark::State &s) { f(s, p); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    };
    meld("BM_OpenenResultaat", BM_OpenenResultaat);
    meld("BM_Invoegen", BM_Invoegen);
    VerhoudingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
