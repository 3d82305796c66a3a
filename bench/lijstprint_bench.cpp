// The main list printed to a PDF file: 10,000 generated entries against
// ToonLijst of the same list plus the PDF of a one-page list, in the same
// run; and the cost per page on 1,000 to 10,000 entries, which should stay
// the same (the total linear in the entries). The ratios, of CPU time (all
// the work is on one thread), are printed at the end.
#include "platform/printopname.h"
#include "platform/ui_printdoel.h"
#include "reports/lijstprint.h"
#include "model/taal.h"
#include "support/grotelijst.h"
#include "support/proeflijst.h"
#include "support/verhouding.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace ab;

namespace {

constexpr int groot = 10000;
constexpr int eenPagina = 25; // rows and the totals block on one A4 page

// A list shown in a grid, as the main window holds it, with its printout.
struct Getoond : GetoondeLijst {
    Taaltabel taal;
    QString map = QStringLiteral("/");
    StilleBerichten berichten;
    LijstPrintout printout;

    explicit Getoond(int n)
        : GetoondeLijst(maakGroteLijst(n, true, 3, 200, 7, BenchTeksten::Realistisch)),
          printout(doc, grid, taal, opmaak, map, berichten)
    {
        for (int k = 0; k < Taaltabel::aantal; ++k)
            taal.taalTeksten[size_t(k)] = QStringLiteral("Text %1").arg(k);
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
    if (g.berichten.gemeld)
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

} // namespace

int main(int argc, char **argv)
{
    schermloos();
    QGuiApplication app(argc, argv);
    meetVerhoudingen(argc, argv, [](const VerhoudingReporter &r) {
        // CPU time: all the work is on one thread, and the machine may be busy.
        const auto deel = [](double x, double y) { return x > 0 && y > 0 ? x / y : 0.0; };
        const auto perPagina = [&](const std::string &a) { return deel(r.cpuTijd(a), r.teller(a, "pages")); };
        const double een = r.cpuTijd("BM_PdfEenPagina");
        std::printf("\nPDF of %d entries / (ToonLijst of them + PDF of one page): %.1f\n", groot,
                    deel(r.cpuTijd("BM_Pdf/10000"), r.cpuTijd("BM_ToonLijst/10000") + een));
        std::printf("cost per page against the PDF of one page: %.2f\n", deel(perPagina("BM_Pdf/10000"), een));
        std::printf("cost per page against 1,000 entries (about 1 expected):\n");
        for (const char *n : {"2500", "5000", "10000"})
            std::printf("  %-6s entries %.2f\n", n,
                        deel(perPagina(std::string("BM_Pdf/") + n), perPagina("BM_Pdf/1000")));
    });
    return 0;
}
