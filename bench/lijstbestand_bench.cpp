// Saving and opening a list file of 1,000,000 generated business entries
// (200 subcategories, three extra columns: amount, list, text), on both kinds
// of generated texts ("phrases" and "realistic", see BenchTeksten). All
// benchmarks run five times, their repetitions shuffled together, so that a
// measurement and its baseline share what the machine does meanwhile; the
// medians count.
//
// Printed ratios and figures:
// - save (opened / built list) / one write via QSaveFile: the program's save
//   (LijstOpslaan: encoding, the writes, the flush to the disk, the rename
//   and the folder's entry) against the same number of bytes written in one
//   call through a QSaveFile (flushed to the disk by its commit and renamed
//   over the old file). The list as read from its file (its texts in the
//   reader's large blocks, as a list a user saves mostly is) and as built in
//   memory (every text a block of its own).
// - save (opened list) / one plain write: the same save against one
//   QFile::write of those bytes over a file of that size, without a flush.
// - encoding, ns per entry: SchrijfLijst into an afvoer that drops the bytes,
//   wall time per entry over up to four threads, and in brackets the
//   processor time of all threads per entry (the wall time depends on the
//   cores that are free; the processor time does not).
// - open / one read: OpenLijst from the file to the list (with an empty
//   display: what the main window does after it is in venster_bench) against
//   one read of the file into a fresh block of its size. Twice: with the
//   large-page hint on both sides (the open's blocks, and the advice on the
//   baseline's block), and with large pages refused by the process on both
//   sides (then the read is a plain QFile::readAll). Both sides start every
//   iteration with the freed memory given back to the system, so that both
//   fill fresh memory; each reports its minor page faults. The open also
//   reports per entry the memory the opened list keeps (resident memory and
//   heap bytes in use afterwards, over those before), the peak growth of
//   resident memory while opening, and the processor time of all threads.
//
// The writes, the save's and the baselines', each start with nothing
// written earlier still on its way to the disk (a sync, untimed) and the
// freed memory given back, so that both sides start from the same state;
// with the shuffled repetitions they also share whatever else the machine
// does. Before, the baseline inside this process took two to four times
// what the same write takes alone, for two reasons:
// - dirty pages: the generated files and the plain writes (never flushed)
//   leave a hundred megabytes and more in the page cache, and the next
//   QSaveFile's flush waited while the disk wrote those back as well (on
//   this machine +50 to 80 ms on a flush of 100 MB that takes about 65 ms
//   from a clean cache), so that the benchmark run before it decided much
//   of a measurement;
// - the write into the page cache itself: 100 MB take 15 ms when the kernel
//   reuses the pages of the file just replaced, and 100 to 500 ms of kernel
//   time when it must take pages afresh (the first writes of a process,
//   writes after much memory was freed); a separate small process shows the
//   same spread. Only a median over interleaved runs holds against that.
#include "platform/geheugen.h"
#include "support/meting.h"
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
#include <unistd.h>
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

// The list saved: as built in memory (opened 0: every text of the entries a
// block of its own, spread over the heap) or as read from its file (opened 1:
// the texts in the reader's large blocks, as a list a user saves mostly is).
LijstDocument &lijstVoor(Proef &p, int64_t geopend)
{
    return geopend ? p.geopend : p.doc;
}

// The conditions of every measured write, the save's and the baselines':
// nothing written earlier (by this process or any other) is still waiting
// for the disk, so that the flush of this write does not wait behind it;
// and the memory freed earlier is given back to the system. Each write
// replaces a file of the same size in the same folder.
void vanSchoneSchijf(benchmark::State &state)
{
    state.PauseTiming();
    geefVrijTerug();
    ::sync();
    state.ResumeTiming();
}

void BM_Opslaan(benchmark::State &state)
{
    Proef &p = proef(state.range(0));
    LijstDocument &doc = lijstVoor(p, state.range(1));
    LijstOmgeving omg{doc, p.taal, {}, p.berichten, p.opmaak};
    doc.eigenschappen.lijstBestand = p.lijstPad;
    for (auto _ : state) {
        vanSchoneSchijf(state);
        doc.eigenschappen.lijstGewijzigd = true;
        if (!LijstOpslaan(omg))
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * p.grootte);
}

// The encoding alone: the bytes made and handed to an afvoer that drops them.
void BM_Codeer(benchmark::State &state)
{
    Proef &p = proef(state.range(0));
    const LijstDocument &doc = lijstVoor(p, state.range(1));
    qint64 bytes = 0;
    const double cpuVoor = processorTijd(), foutenVoor = paginaFouten();
    for (auto _ : state) {
        bytes = 0;
        SchrijfLijst(doc, p.taal, 45000, 0, nullptr, [&bytes](const char *b, qsizetype n) {
            benchmark::DoNotOptimize(b);
            bytes += n;
        });
    }
    const double keer = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["all_threads_cpu_ns_per_entry"] = (processorTijd() - cpuVoor) * 1e9 / keer / aantalRekeningen;
    state.counters["page_faults"] = (paginaFouten() - foutenVoor) / keer;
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
        vanSchoneSchijf(state);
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
        vanSchoneSchijf(state);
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
        geefVrijTerug();
        fouten -= qint64(paginaFouten());
    }
    // After it.
    void eind() { fouten += qint64(paginaFouten()); }
    ~Verse()
    {
        if (state.iterations() > 0)
            state.counters["faults_per_file_MB"] =
                double(fouten) / double(state.iterations()) * double(1 << 20) / double(std::max<qint64>(1, grootte));
    }
    qint64 grootte = 1;

private:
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
        peilPiekOpnieuw(); // peak resident size from here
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
    b->ArgName("realistic")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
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
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);
}

BENCHMARK(BM_OpslaanBasis)->Apply(perSoort);
BENCHMARK(BM_OpslaanBasisVeilig)->Apply(perSoort);
BENCHMARK(BM_Opslaan)->Apply(perSoortEnLijst)->Iterations(3);
BENCHMARK(BM_Codeer)->Apply(perSoortEnLijst)->Iterations(8);
BENCHMARK(BM_CodeerDraden)->ArgNames({"realistic", "opened", "threads"})->ArgsProduct({{0, 1}, {0, 1}, {1, 4}})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);
BENCHMARK(BM_OpenenBasis)->Apply(perSoortEnHint);
BENCHMARK(BM_Openen)->Apply(perSoortEnHint);

} // namespace

int main(int argc, char **argv)
{
    meetVerhoudingen(argc, argv, [](const VerhoudingReporter &r) {
        std::printf("\n%-66s %8s %10s\n", "1,000,000 entries", "phrases", "realistic");
        const auto opslaan = [&](const char *wat, int geopend, const std::string &basis) {
            const std::string o = "/opened:" + std::to_string(geopend) ;
            std::printf("%-66s %8.2f %10.2f\n", wat,
                        r.verhouding("BM_Opslaan/realistic:0" + o, basis + "/realistic:0"),
                        r.verhouding("BM_Opslaan/realistic:1" + o, basis + "/realistic:1"));
        };
        const auto codeer = [&](const char *wat, int geopend) {
            const std::string o = "/opened:" + std::to_string(geopend) ;
            const std::string z = "BM_Codeer/realistic:0" + o, rl = "BM_Codeer/realistic:1" + o;
            const char *cpu = "all_threads_cpu_ns_per_entry";
            std::printf("%-66s %3.0f (%3.0f) %4.0f (%3.0f)\n", wat, r.tijd(z) * 1e9 / aantalRekeningen, r.teller(z, cpu),
                        r.tijd(rl) * 1e9 / aantalRekeningen, r.teller(rl, cpu));
        };
        opslaan("save (opened list) / one write via QSaveFile (target 1.5)", 1, "BM_OpslaanBasisVeilig");
        opslaan("save (built list) / one write via QSaveFile (target 1.5)", 0, "BM_OpslaanBasisVeilig");
        opslaan("save (opened list) / one plain write", 1, "BM_OpslaanBasis");
        codeer("encoding (opened list), ns per entry (target 50): wall (all CPU)", 1);
        codeer("encoding (built list), ns per entry (target 50): wall (all CPU)", 0);
        const auto open = [&](const char *wat, int hint) {
            const std::string h = "/hint:" + std::to_string(hint) ;
            std::printf("%-66s %8.2f %10.2f\n", wat, r.verhouding("BM_Openen/realistic:0" + h, "BM_OpenenBasis/realistic:0" + h),
                        r.verhouding("BM_Openen/realistic:1" + h, "BM_OpenenBasis/realistic:1" + h));
        };
        open("open / one read, large-page hint on both (target 2.5)", 1);
        open("open / one read, no large pages on either (target 2.5)", 0);
    });
    return 0;
}
