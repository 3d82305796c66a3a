// Opening a list file of 1,000,000 generated business entries ("realistic"
// texts, 200 subcategories, three extra columns) in the main window, drawn
// off screen: the real Form1, its File > Open command triggered, the file
// dialog answered through the platform layer's message and dialog interface.
// Timed from the command to the list shown: the read, the ordering, the grid
// rows, the totals, the choice lists, the due-payment run and whatever else
// the window does after an open, and the events that follow until the window
// is drawn.
//
// Printed ratio: that open in the window / one read of the same file into a
// fresh block of its size (QFile::read in one call, none of the program's
// code), with the large-page advice on that block as the open gives its own
// large blocks. Both run interleaved in a shuffled order over five
// repetitions; before each the memory freed earlier is given back to the
// system. Each open is the first of a window started afresh (untimed), as
// when a user starts the program and opens a list, so that nothing an
// earlier open left in the window is taken over.
//
// Memory of the window with the large list shown, per entry: resident memory
// and heap bytes in use (mallinfo2) over those of the started window before
// the open, and the peak growth of resident memory during the open; also the
// processor time of all threads. The heap figure leaves out the large blocks
// the program takes straight from the system (the entries, the columns, the
// texts, the grid's rows): the resident figure holds everything.
#include "platform/geheugen.h"
#include "support/meting.h"
#include "support/proeflijst.h"
#include "support/verhouding.h"

#include "shell/frmmain.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

using namespace ab;

namespace {

constexpr int aantalRekeningen = 1000000;

// File dialogs answer with the path set last; every message is printed and
// answered No (or OK), so that nothing is saved over the files.
class Antwoorden : public Berichten {
public:
    QString pad;
    int MsgBox(const QString &prompt, int stijl, const QString &titel) override
    {
        std::fprintf(stderr, "message: %s: %s\n", qPrintable(titel), qPrintable(prompt));
        return (stijl & 7) == vbYesNo || (stijl & 7) == vbYesNoCancel ? vbNo : vbOK;
    }
    QString OpenBestand(const QString &, const QString &, const QString &) override { return pad; }
    QString SaveBestand(const QString &, const QString &, const QString &) override { return {}; }
};

// The program folder with the language file, the list file, and the main
// window started in that folder.
struct Venster {
    QTemporaryDir programma, lijsten;
    QString groot;
    qint64 grootte = 0;
    Antwoorden antwoorden;
    std::unique_ptr<Form1> v;
    QAction *MMopen = nullptr;

    Venster()
        : groot(QDir(lijsten.path()).filePath(QStringLiteral("groot.kbxg")))
    {
        // The files the program finds beside itself: the language file and the colour schemes.
        const QDir bin(QCoreApplication::applicationDirPath());
        QDir map(programma.path());
        QFile::copy(bin.filePath(QStringLiteral("lang0.dat")), map.filePath(QStringLiteral("lang0.dat")));
        const QString schemas = QStringLiteral("Colour schemes");
        map.mkpath(schemas);
        for (const QString &n : QDir(bin.filePath(schemas)).entryList(QDir::Files))
            QFile::copy(bin.filePath(schemas + u'/' + n), map.filePath(schemas + u'/' + n));
        schrijf(groot, gedeeldeLijstBytes(aantalRekeningen, BenchTeksten::Realistisch));
        grootte = QFileInfo(groot).size();
        std::fprintf(stderr, "list file of %lld bytes\n", static_cast<long long>(grootte));
    }

    // The window closed (if one is open) and started afresh.
    void start()
    {
        v.reset();
        StartOpties o;
        o.programmaMap = programma.path();
        o.registreren = false;
        v = std::make_unique<Form1>(o, &antwoorden);
        v->Form_Load();
        QApplication::processEvents();
        MMopen = v->findChild<QAction *>(QStringLiteral("MMopen"));
        if (!MMopen)
            std::abort();
    }

    static void schrijf(const QString &pad, const QByteArray &bytes)
    {
        QFile f(pad);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            std::abort();
    }

    // File > Open of pad, up to the window drawn.
    void open(const QString &pad)
    {
        antwoorden.pad = pad;
        MMopen->trigger();
        QApplication::processEvents();
    }
    qsizetype rekeningen() const { return v->staat().lijst.rekeningen.size(); }
};

std::unique_ptr<Venster> venster;

Venster &vensterMetLijsten()
{
    if (!venster)
        venster = std::make_unique<Venster>();
    return *venster;
}

void BM_OpenenInVenster(benchmark::State &state)
{
    Venster &v = vensterMetLijsten();
    double piek = 0, blijft = 0, heap = 0, processor = 0, fouten = 0;
    for (auto _ : state) {
        state.PauseTiming();
        v.start();
        geefVrijTerug();
        peilPiekOpnieuw();
        const long voor = statusKiB("VmRSS:");
        const double heapVoor = heapInGebruik();
        processor -= processorTijd();
        fouten -= paginaFouten();
        state.ResumeTiming();
        v.open(v.groot);
        state.PauseTiming();
        processor += processorTijd();
        fouten += paginaFouten();
        if (v.rekeningen() != aantalRekeningen)
            state.SkipWithError("the list was not opened");
        piek = double(statusKiB("VmHWM:") - voor) * 1024.0 / aantalRekeningen;
        blijft = double(statusKiB("VmRSS:") - voor) * 1024.0 / aantalRekeningen;
        heap = (heapInGebruik() - heapVoor) / aantalRekeningen;
        state.ResumeTiming();
    }
    v.v.reset();
    const double keer = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["peak_B_per_entry"] = piek;
    state.counters["kept_B_per_entry"] = blijft;
    state.counters["kept_heap_B_per_entry"] = heap;
    state.counters["cpu_all_threads_ms"] = processor * 1e3 / keer;
    state.counters["faults_per_file_MB"] = fouten / keer * double(1 << 20) / double(v.grootte);
    state.SetBytesProcessed(state.iterations() * v.grootte);
}

void BM_LeesBestand(benchmark::State &state)
{
    Venster &v = vensterMetLijsten();
    double fouten = 0;
    for (auto _ : state) {
        state.PauseTiming();
        geefVrijTerug();
        fouten -= paginaFouten();
        state.ResumeTiming();
        QByteArray bytes = leesInEen(v.groot, true);
        benchmark::DoNotOptimize(bytes.data());
        state.PauseTiming();
        fouten += paginaFouten();
        if (bytes.size() != v.grootte)
            state.SkipWithError("read failed");
        bytes = QByteArray();
        state.ResumeTiming();
    }
    state.counters["faults_per_file_MB"] =
        fouten / double(std::max<benchmark::IterationCount>(1, state.iterations())) * double(1 << 20) / double(v.grootte);
    state.SetBytesProcessed(state.iterations() * v.grootte);
}

BENCHMARK(BM_LeesBestand)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_OpenenInVenster)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    GeefGroteBlokkenTerug(); // as the program does at its start
    schermloos();
    QApplication app(argc, argv);
    meetVerhoudingen(argc, argv, [](const VerhoudingReporter &r) {
        const std::string o = "BM_OpenenInVenster";
        std::printf("\n1,000,000 entries (realistic texts), opened in the main window\n");
        r.drukRij("open in the window up to the list shown / one read of the file (same hint)", o, "BM_LeesBestand", 0);
        std::printf("  kept after the open: %.0f B resident, %.0f B heap per entry (target under 150); peak growth %.0f B per entry\n",
                    r.teller(o, "kept_B_per_entry"), r.teller(o, "kept_heap_B_per_entry"), r.teller(o, "peak_B_per_entry"));
        std::printf("  processor time of all threads %.0f ms (wall %.0f ms)\n", r.teller(o, "cpu_all_threads_ms"),
                    r.tijd(o) * 1e3);
    });
    venster.reset();
    return 0;
}
