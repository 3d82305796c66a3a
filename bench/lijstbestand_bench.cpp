// Saving and opening a list file of 1,000,000 business entries with about 200
// subcategories and three extra columns (amount, list, text). Each is measured
// against writing or reading the same number of bytes in one plain call, in
// the same run (the save also against one call through QSaveFile, whose flush
// to disk the save shares; the open also against one read into a block with the
// large-page hint the open uses); the ratios are printed at the end. The open also
// reports per entry the memory the opened list keeps (heap bytes in use
// afterwards, over those before) and the peak growth of resident memory
// while opening (file bytes, list and everything the reader holds on the way).
#include "shell/lijstwerk.h"
#include "platform/geheugen.h"
#include "support/grotelijst.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>

using namespace ab;

namespace {

constexpr int aantalRekeningen = 1000000;

class StilleBerichten : public Berichten {
public:
    int MsgBox(const QString &prompt, int, const QString &) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(prompt));
        return vbOK;
    }
    QString OpenBestand(const QString &, const QString &, const QString &) override { return {}; }
    QString SaveBestand(const QString &, const QString &, const QString &) override { return {}; }
};

// One list, one folder and one saved file for the whole run.
struct Proef {
    QTemporaryDir map;
    LijstDocument doc = maakGroteLijst(aantalRekeningen, true, 3, 200, 20240501u);
    StilleBerichten berichten;
    Taaltabel taal;
    Opmaak opmaak;
    LijstOmgeving omg{doc, taal, {}, berichten, opmaak};
    QString lijstPad = map.filePath("groot.kbxg");
    QString basisPad = map.filePath("basis.bin");
    qint64 grootte = 0;

    Proef()
    {
        doc.eigenschappen.lijstBestand = lijstPad;
        if (!LijstOpslaan(omg))
            std::abort();
        grootte = QFileInfo(lijstPad).size();
        QFile f(basisPad);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(grootte, 'x'));
    }
};

long statusKiB(const char *veld)
{
    std::ifstream f("/proc/self/status");
    std::string regel;
    while (std::getline(f, regel))
        if (regel.rfind(veld, 0) == 0)
            return std::stol(regel.substr(std::string(veld).size()));
    return 0;
}

// Bytes handed out by malloc and not yet freed.
double heapInGebruik()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks) + double(m.hblkhd);
}

void BM_Opslaan(benchmark::State &state, Proef &p)
{
    for (auto _ : state) {
        p.doc.eigenschappen.lijstGewijzigd = true;
        if (!LijstOpslaan(p.omg))
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * p.grootte);
}

void BM_OpslaanBasis(benchmark::State &state, Proef &p)
{
    const QByteArray bytes(p.grootte, 'y');
    for (auto _ : state) {
        QFile f(p.basisPad);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        benchmark::DoNotOptimize(f.write(bytes));
        f.close();
    }
    state.SetBytesProcessed(state.iterations() * p.grootte);
}

// The same bytes in one call through the same replace-when-complete file
// (QSaveFile: a new file, flushed to disk, renamed over the old one).
void BM_OpslaanBasisVeilig(benchmark::State &state, Proef &p)
{
    const QByteArray bytes(p.grootte, 'y');
    for (auto _ : state) {
        QSaveFile f(p.basisPad);
        f.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(f.write(bytes));
        f.commit();
    }
    state.SetBytesProcessed(state.iterations() * p.grootte);
}

void BM_Openen(benchmark::State &state, Proef &p)
{
    double piek = 0, blijft = 0;
    for (auto _ : state) {
        state.PauseTiming();
        p.doc = LijstDocument{}; // the list before: nothing
        malloc_trim(0);          // freed memory back to the system, so that growth is growth
        std::ofstream("/proc/self/clear_refs") << "5"; // peak resident size from here
        const long voor = statusKiB("VmRSS:");
        const double heapVoor = heapInGebruik();
        state.ResumeTiming();
        if (!OpenLijst(p.omg, p.lijstPad, false).geladen())
            state.SkipWithError("open failed");
        state.PauseTiming();
        piek = double(statusKiB("VmHWM:") - voor) * 1024.0 / aantalRekeningen;
        blijft = (heapInGebruik() - heapVoor) / aantalRekeningen;
        state.ResumeTiming();
    }
    state.counters["peak_bytes_per_entry"] = piek;
    state.counters["kept_bytes_per_entry"] = blijft;
    state.SetBytesProcessed(state.iterations() * p.grootte);
}

void BM_OpenenBasis(benchmark::State &state, Proef &p)
{
    for (auto _ : state) {
        QFile f(p.basisPad);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    }
    state.SetBytesProcessed(state.iterations() * p.grootte);
}

// The same bytes in one call into a block with the large-page hint the open
// gives its own blocks: the read without most of its page faults, which on
// some machines (virtual ones above all) cost more than the copy itself.
void BM_OpenenBasisGroot(benchmark::State &state, Proef &p)
{
    for (auto _ : state) {
        QFile f(p.basisPad);
        f.open(QIODevice::ReadOnly);
        QByteArray bytes(qsizetype(f.size()), Qt::Uninitialized);
        GrotePaginasVoor(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(f.read(bytes.data(), bytes.size()));
    }
    state.SetBytesProcessed(state.iterations() * p.grootte);
}

// Console output, and afterwards each operation's time as a multiple of its baseline.
class VerhoudingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                tijden[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    explicit VerhoudingReporter(const Proef &p) : p(p) {}
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto verhouding = [&](const char *wat, const char *basis) {
            const auto a = tijden.find(std::string(wat) + "/real_time");
            const auto b = tijden.find(std::string(basis) + "/real_time");
            if (a != tijden.end() && b != tijden.end() && b->second > 0)
                std::printf("%s / %s = %.2f\n", wat, basis, a->second / b->second);
        };
        verhouding("BM_Opslaan", "BM_OpslaanBasis");
        verhouding("BM_Opslaan", "BM_OpslaanBasisVeilig");
        verhouding("BM_Openen", "BM_OpenenBasis");
        verhouding("BM_Openen", "BM_OpenenBasisGroot");
        std::printf("file size: %lld bytes\n", static_cast<long long>(p.grootte));
    }

private:
    const Proef &p;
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
    meld("BM_OpslaanBasis", BM_OpslaanBasis);
    meld("BM_OpslaanBasisVeilig", BM_OpslaanBasisVeilig);
    meld("BM_Opslaan", BM_Opslaan);
    meld("BM_OpenenBasis", BM_OpenenBasis);
    meld("BM_OpenenBasisGroot", BM_OpenenBasisGroot);
    meld("BM_Openen", BM_Openen);
    VerhoudingReporter reporter(p);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
