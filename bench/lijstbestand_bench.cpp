// Saving and opening a list file of 1,000,000 generated business entries
// (200 subcategories, three extra columns: amount, list, text), on both kinds
// of generated texts ("phrases" and "realistic", see BenchTeksten).
//
// The save is measured against writing the same number of bytes in one call
// through the same replace-when-complete file (QSaveFile: flushed to disk and
// renamed over the old one) and against one plain QFile::write; the encoding
// alone (SchrijfLijst into memory that is thrown away) per entry. Both for
// the list as read from its file and for the list as built in memory.
//
// The open, from the file to the list (OpenLijst), is measured against one
// read of the file into memory, twice: with the large-page hint on both sides
// (the open's blocks and a block read into with the hint), and with it off on
// both sides (the process refuses large pages; a plain QFile::readAll). Both
// sides start every iteration with the freed memory given back to the system,
// so that both fill fresh memory; each reports its minor page faults. The
// open also reports per entry the memory the opened list keeps (resident
// memory and heap bytes in use afterwards, over those before) and the peak
// growth of resident memory while opening (file bytes, list and everything
// the reader holds on the way), and the processor time of all its threads.
// The ratios are printed at the end.
#include "platform/geheugen.h"
#include "support/proeflijst.h"
#include "support/verhouding.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>
#include <sys/resource.h>
#if defined(Q_OS_LINUX)
#include <sys/prctl.h>
#endif

using namespace ab;

namespace {

constexpr int aantalRekeningen = 1000000;

// One saved file (and a file of the same size for the baselines) per kind of texts.
struct Proef : BestandsProef {
    QString lijstPad, basisPad;
    qint64 grootte = 0;
    LijstDocument geopend; // the same list as read from its file

    explicit Proef(BenchTeksten teksten)
        : lijstPad(pad(QStringLiteral("groot-%1.kbxg").arg(naamVan(teksten)))),
          basisPad(pad(QStringLiteral("basis-%1.bin").arg(naamVan(teksten))))
    {
        doc = maakGroteLijst(aantalRekeningen, true, 3, 200, 20240501u, teksten);
        bewaar(lijstPad);
        grootte = QFileInfo(lijstPad).size();
        geopend = LeesLijstBytes(leesBestand(lijstPad), doc, taal, false, QLatin1Char('.')).doc;
        QFile f(basisPad);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(grootte, 'x'));
        std::fprintf(stderr, "%s: file of %lld bytes\n", naamVan(teksten), static_cast<long long>(grootte));
    }
};

Proef &proef(int64_t teksten)
{
    static std::unique_ptr<Proef> p[2];
    if (!p[teksten])
        p[teksten] = std::make_unique<Proef>(teksten ? BenchTeksten::Realistisch : BenchTeksten::Zinnen);
    return *p[teksten];
}

// Large pages on or off for the whole process while a benchmark runs (off:
// the hint the open gives its blocks has no effect).
class GrotePaginas {
public:
    explicit GrotePaginas(bool aan) : aan(aan)
    {
#if defined(Q_OS_LINUX)
        if (!aan)
            prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
#endif
    }
    ~GrotePaginas()
    {
#if defined(Q_OS_LINUX)
        if (!aan)
            prctl(PR_SET_THP_DISABLE, 0, 0, 0, 0);
#endif
    }

private:
    bool aan;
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

// The processor time of the whole process so far (all threads), in seconds.
double processorTijd()
{
    struct rusage r;
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e-6;
}

// Bytes handed out by malloc and not yet freed.
double heapInGebruik()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks) + double(m.hblkhd);
}

// The list saved: as built in memory (opened 0: every text of the entries a
// block of its own, spread over the heap) or as read from its file (opened 1:
// the texts in the reader's large blocks, as a list a user saves mostly is).
LijstDocument &lijstVoor(Proef &p, int64_t geopend)
{
    return geopend ? p.geopend : p.doc;
}

void BM_Opslaan(benchmark::State &state)
{
    Proef &p = proef(state.range(0));
    LijstDocument &doc = lijstVoor(p, state.range(1));
    LijstOmgeving omg{doc, p.taal, {}, p.berichten, p.opmaak};
    doc.eigenschappen.lijstBestand = p.lijstPad;
    for (auto _ : state) {
        doc.eigenschappen.lijstGewijzigd = true;
        if (!LijstOpslaan(omg))
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * p.grootte);
}

// The minor page faults of the process so far.
double procesFouten()
{
    struct rusage r;
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_minflt);
}

// The encoding alone: the bytes made and handed to an afvoer that drops them.
void BM_Codeer(benchmark::State &state)
{
    Proef &p = proef(state.range(0));
    const LijstDocument &doc = lijstVoor(p, state.range(1));
    qint64 bytes = 0;
    const double cpuVoor = processorTijd(), foutenVoor = procesFouten();
    for (auto _ : state) {
        bytes = 0;
        SchrijfLijst(doc, p.taal, 45000, 0, nullptr, [&bytes](const char *b, qsizetype n) {
            benchmark::DoNotOptimize(b);
            bytes += n;
        });
    }
    const double keer = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["all_threads_cpu_ns_per_entry"] = (processorTijd() - cpuVoor) * 1e9 / keer / aantalRekeningen;
    state.counters["page_faults"] = (procesFouten() - foutenVoor) / keer;
    state.SetBytesProcessed(state.iterations() * bytes);
}

// The same on a given number of threads (1: the single-threaded encoder).
void BM_CodeerDraden(benchmark::State &state)
{
    Proef &p = proef(state.range(0));
    const LijstDocument &doc = lijstVoor(p, state.range(1));
    qint64 bytes = 0;
    const double cpuVoor = processorTijd();
    for (auto _ : state) {
        bytes = 0;
        SchrijfLijst(doc, p.taal, 45000, 0, nullptr, [&bytes](const char *b, qsizetype n) {
            benchmark::DoNotOptimize(b);
            bytes += n;
        }, false, int(state.range(2)));
    }
    state.counters["all_threads_cpu_ns_per_entry"] =
        (processorTijd() - cpuVoor) * 1e9 / double(std::max<benchmark::IterationCount>(1, state.iterations())) / aantalRekeningen;
    state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_OpslaanBasis(benchmark::State &state)
{
    Proef &p = proef(state.range(0));
    const QByteArray bytes(p.grootte, 'y');
    for (auto _ : state) {
        QFile f(p.basisPad);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        benchmark::DoNotOptimize(f.write(bytes));
        f.close();
    }
    state.SetBytesProcessed(state.iterations() * p.grootte);
}

// The same bytes in one call through the same replace-when-complete file.
void BM_OpslaanBasisVeilig(benchmark::State &state)
{
    Proef &p = proef(state.range(0));
    const QByteArray bytes(p.grootte, 'y');
    for (auto _ : state) {
        QSaveFile f(p.basisPad);
        f.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(f.write(bytes));
        f.commit();
    }
    state.SetBytesProcessed(state.iterations() * p.grootte);
}

// The conditions of every measured open and read: the memory freed before is
// given back to the system first, so that each one fills fresh memory (first
// touches included, as an open's are), and the minor page faults it takes are
// counted.
class Verse {
public:
    explicit Verse(benchmark::State &state) : state(state) {}
    // Before the timed part of an iteration.
    void begin()
    {
        malloc_trim(0);
        fouten -= paginaFouten();
    }
    // After it.
    void eind() { fouten += paginaFouten(); }
    ~Verse()
    {
        if (state.iterations() > 0)
            state.counters["faults_per_file_MB"] =
                double(fouten) / double(state.iterations()) * double(1 << 20) / double(std::max<qint64>(1, grootte));
    }
    qint64 grootte = 1;

private:
    static qint64 paginaFouten()
    {
        struct rusage r;
        getrusage(RUSAGE_SELF, &r);
        return r.ru_minflt;
    }
    benchmark::State &state;
    qint64 fouten = 0;
};

void BM_Openen(benchmark::State &state)
{
    Proef &p = proef(state.range(0));
    const GrotePaginas paginas(state.range(1) != 0);
    Verse verse(state);
    verse.grootte = p.grootte;
    double piek = 0, blijft = 0, heap = 0, processor = 0;
    for (auto _ : state) {
        state.PauseTiming();
        p.doc = LijstDocument{}; // the list before: nothing
        verse.begin();           // freed memory back to the system, so that growth is growth
        std::ofstream("/proc/self/clear_refs") << "5"; // peak resident size from here
        const long voor = statusKiB("VmRSS:");
        const double heapVoor = heapInGebruik();
        processor -= processorTijd();
        state.ResumeTiming();
        if (!OpenLijst(p.omg, p.lijstPad, false).geladen())
            state.SkipWithError("open failed");
        state.PauseTiming();
        processor += processorTijd();
        verse.eind();
        piek = double(statusKiB("VmHWM:") - voor) * 1024.0 / aantalRekeningen;
        blijft = double(statusKiB("VmRSS:") - voor) * 1024.0 / aantalRekeningen;
        heap = (heapInGebruik() - heapVoor) / aantalRekeningen;
        state.ResumeTiming();
    }
    state.counters["peak_B_per_entry"] = piek;
    state.counters["kept_B_per_entry"] = blijft;
    state.counters["kept_heap_B_per_entry"] = heap;
    // The processor time of every thread of the open, not only the calling one's.
    state.counters["cpu_all_threads_ms"] = processor * 1e3 / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.SetBytesProcessed(state.iterations() * p.grootte);
}

// One read of the file into a fresh block of its size. With the hint: the
// block gets the large-page hint, as the open's blocks do (the same
// allocation and the same hint as the open's own read of the file); without:
// the process refuses large pages, and the read is a plain QFile::readAll.
// The block is freed outside the timed part.
void BM_OpenenBasis(benchmark::State &state)
{
    Proef &p = proef(state.range(0));
    const bool hint = state.range(1) != 0;
    const GrotePaginas paginas(hint);
    Verse verse(state);
    verse.grootte = p.grootte;
    for (auto _ : state) {
        state.PauseTiming();
        verse.begin();
        state.ResumeTiming();
        QFile f(p.basisPad);
        f.open(QIODevice::ReadOnly);
        QByteArray bytes;
        if (hint) {
            bytes = QByteArray(qsizetype(f.size()), Qt::Uninitialized);
            GrotePaginasVoor(bytes.data(), bytes.size());
            benchmark::DoNotOptimize(f.read(bytes.data(), bytes.size()));
        } else {
            bytes = f.readAll();
        }
        benchmark::DoNotOptimize(bytes.data());
        state.PauseTiming();
        verse.eind();
        bytes = QByteArray();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * p.grootte);
}

void perSoort(benchmark::internal::Benchmark *b)
{
    b->ArgName("realistic")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

void perSoortEnLijst(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"realistic", "opened"});
    for (int t : {0, 1})
        for (int g : {0, 1})
            b->Args({t, g});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

void perSoortEnHint(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"realistic", "hint"});
    for (int t : {0, 1})
        for (int h : {1, 0})
            b->Args({t, h});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_OpslaanBasis)->Apply(perSoort);
BENCHMARK(BM_OpslaanBasisVeilig)->Apply(perSoort);
BENCHMARK(BM_Opslaan)->Apply(perSoortEnLijst);
BENCHMARK(BM_Codeer)->Apply(perSoortEnLijst);
BENCHMARK(BM_CodeerDraden)->ArgNames({"realistic", "opened", "threads"})->ArgsProduct({{0, 1}, {0, 1}, {1, 4}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenenBasis)->Apply(perSoortEnHint);
BENCHMARK(BM_Openen)->Apply(perSoortEnHint);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    VerhoudingReporter r;
    benchmark::RunSpecifiedBenchmarks(&r);
    std::printf("\n%-58s %8s %10s\n", "1,000,000 entries", "phrases", "realistic");
    const auto opslaan = [&](const char *wat, int geopend, const std::string &basis) {
        const std::string o = "/opened:" + std::to_string(geopend);
        std::printf("%-58s %8.2f %10.2f\n", wat, r.verhouding("BM_Opslaan/realistic:0" + o, basis + "/realistic:0"),
                    r.verhouding("BM_Opslaan/realistic:1" + o, basis + "/realistic:1"));
    };
    const auto codeer = [&](const char *wat, int geopend) {
        const std::string o = "/opened:" + std::to_string(geopend);
        std::printf("%-58s %8.1f %10.1f\n", wat, r.tijd("BM_Codeer/realistic:0" + o) * 1e9 / aantalRekeningen,
                    r.tijd("BM_Codeer/realistic:1" + o) * 1e9 / aantalRekeningen);
    };
    opslaan("save (opened list) / one write via QSaveFile (target 1.5)", 1, "BM_OpslaanBasisVeilig");
    opslaan("save (built list) / one write via QSaveFile (target 1.5)", 0, "BM_OpslaanBasisVeilig");
    opslaan("save (opened list) / one plain write", 1, "BM_OpslaanBasis");
    codeer("encoding (opened list), ns per entry (target 50)", 1);
    codeer("encoding (built list), ns per entry (target 50)", 0);
    const auto open = [&](const char *wat, int hint) {
        std::printf("%-58s %8.2f %10.2f\n", wat,
                    r.verhouding("BM_Openen/realistic:0/hint:" + std::to_string(hint), "BM_OpenenBasis/realistic:0/hint:" + std::to_string(hint)),
                    r.verhouding("BM_Openen/realistic:1/hint:" + std::to_string(hint), "BM_OpenenBasis/realistic:1/hint:" + std::to_string(hint)));
    };
    open("open / one read, large-page hint on both (target 2.5)", 1);
    open("open / one read, no large pages on either (target 2.5)", 0);
    benchmark::Shutdown();
    return 0;
}
