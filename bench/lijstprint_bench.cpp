// The main list printed to a PDF file: 10,000 generated entries against
// ToonLijst of the same list plus the PDF of a one-page list, in the same
// run; and the cost per page on 1,000 to 10,000 entries, which should stay
// the same (the total linear in the entries). The ratios, of CPU time (all
// the work is on one thread), are printed at the end.
#include "entry/lijstweergave.h"
#include "columns/rijen.h"
#include "platform/berichten.h"
#include "platform/geheugengrid.h"
#include "platform/printopname.h"
#include "platform/ui_printdoel.h"
#include "reports/lijstprint.h"
#include "model/taal.h"
#include "support/grotelijst.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <map>

using namespace ab;

namespace {

constexpr int groot = 10000;
constexpr int eenPagina = 25; // rows and the totals block on one A4 page

class StilVlak : public WeergaveVlak {};

class StilleBerichten : public Berichten {
public:
    int fouten = 0;
    int MsgBox(const QString &, int, const QString &) override
    {
        ++fouten;
        return vbOK;
    }
    QString OpenBestand(const QString &, const QString &, const QString &) override { return {}; }
    QString SaveBestand(const QString &, const QString &, const QString &) override { return {}; }
};

// A list shown in a grid, as the main window holds it, with its printout.
struct Getoond {
    LijstDocument doc;
    LopendeTotalen totalen;
    GeheugenGrid grid;
    Opmaak opmaak;
    RijOpmaak rijOpmaak;
    StilVlak vlak;
    Taaltabel taal;
    QString map = QStringLiteral("/");
    StilleBerichten berichten;
    LijstWeergave w;
    LijstPrintout printout;

    explicit Getoond(int n)
        : doc(maakGroteLijst(n, true, 3, 200, 7, BenchTeksten::Realistisch)),
          w(doc, totalen, grid, opmaak, vlak, std::make_unique<CollatorVergelijker>(benchLocale())),
          printout(doc, grid, taal, opmaak, map, berichten)
    {
        for (int k = 0; k < Taaltabel::aantal; ++k)
            taal.taalTeksten[size_t(k)] = QStringLiteral("Text %1").arg(k);
        grid.zetGrootte(9000, 6000);
        grid.setRijBron(MaakRijBron(doc, rijOpmaak));
        w.ToonLijst(true);
    }

    int paginas()
    {
        OpnameDoel doel(595, 842);
        printout.PrintLijst(doel, "Title", "Subtitle", false, true, false, 12, 10, 13);
        return doel.oproepen().count(QStringLiteral("NewPage")) + 1;
    }
};

void meetPdf(benchmark::State &state, int n)
{
    Getoond g(n);
    const int paginas = g.paginas();
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("list.pdf"));
    for (auto _ : state) {
        auto doel = QPrinterDoel::pdf(pad);
        g.printout.PrintLijst(*doel, "Title", "Subtitle", false, true, false, 12, 10, 13);
    }
    if (g.berichten.fouten)
        state.SkipWithError("the printout reported an error");
    state.counters["pages"] = paginas;
    state.counters["per page"] =
        benchmark::Counter(double(paginas), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ToonLijst(benchmark::State &state)
{
    Getoond g(int(state.range(0)));
    for (auto _ : state) {
        g.w.ToonLijst(false);
        benchmark::DoNotOptimize(g.totalen.totalen.data());
    }
}

void BM_PdfEenPagina(benchmark::State &state) { meetPdf(state, eenPagina); }
void BM_Pdf(benchmark::State &state) { meetPdf(state, int(state.range(0))); }

BENCHMARK(BM_ToonLijst)->Arg(groot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfEenPagina)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pdf)->Arg(1000)->Arg(2500)->Arg(5000)->Arg(groot)->Unit(benchmark::kMillisecond);

class VerhoudingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> tijden, paginas;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs) {
            if (r.run_type != Run::RT_Iteration)
                continue;
            const std::string naam = r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args);
            tijden[naam] = r.GetAdjustedCPUTime(); // one thread; the machine may be busy
            const auto p = r.counters.find("pages");
            if (p != r.counters.end())
                paginas[naam] = p->second.value;
        }
    }
    double tijd(const std::string &a) const
    {
        const auto x = tijden.find(a);
        return x != tijden.end() ? x->second : 0.0;
    }
    double perPagina(const std::string &a) const
    {
        const auto p = paginas.find(a);
        return p != paginas.end() && p->second > 0 ? tijd(a) / p->second : 0.0;
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    VerhoudingReporter r;
    benchmark::RunSpecifiedBenchmarks(&r);
    const double basis = r.tijd("BM_ToonLijst/10000") + r.tijd("BM_PdfEenPagina");
    std::printf("\nPDF of %d entries / (ToonLijst of them + PDF of one page): %.1f\n", groot,
                basis > 0 ? r.tijd("BM_Pdf/10000") / basis : 0.0);
    std::printf("cost per page against the PDF of one page: %.2f\n",
                r.tijd("BM_PdfEenPagina") > 0 ? r.perPagina("BM_Pdf/10000") / r.tijd("BM_PdfEenPagina") : 0.0);
    std::printf("cost per page against 1,000 entries (about 1 expected):\n");
    for (const char *n : {"2500", "5000", "10000"}) {
        const double een = r.perPagina("BM_Pdf/1000");
        std::printf("  %-6s entries %.2f\n", n, een > 0 ? r.perPagina(std::string("BM_Pdf/") + n) / een : 0.0);
    }
    benchmark::Shutdown();
    return 0;
}
