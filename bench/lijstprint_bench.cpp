// The main list printed to a PDF file, through the target the program prints
// a PDF with (the printout's drawing kept per page, then drawn into the file
// by Qt's PDF writer when the document ends). The ratios, of CPU time (all
// the work is on one thread), are printed at the end:
//
// - The PDF of 10,000 generated entries against ToonLijst of the same list
//   plus the PDF of a one-page list, in the same run.
// - The cost per page of the PDF of 10,000 entries against the PDF of one page.
// - The cost per page of the printout of 10,000, 100,000 and 1,000,000
//   entries against the cost per page of 1,000 entries (about 1 expected: the
//   total linear in the entries). The lists of 1,000 and 10,000 entries are
//   printed whole. A list of 100,000 or 1,000,000 entries would take minutes
//   (16,000 pages for the million): of these the printout of the whole list
//   runs up to the end of page 1, and in a second benchmark up to the end of
//   page 201, where the target ends the document (the pages drawn into the
//   file) and stops the printout (the program's own way of ending a printout
//   on an error). The difference of the two is the cost of 200 pages; the
//   one-page printout holds everything else the printout does once (the rows
//   read and their widest texts measured over the whole list, the file begun
//   and ended), which a whole printout spreads over all its pages. The cost
//   per page of the whole printout is then (one-page printout - one page) /
//   pages + one page, the pages of the whole list taken from the pages per
//   entry of the list of 10,000.
#include "platform/ui_printdoel.h"
#include "reports/lijstprint.h"
#include "model/taal.h"
#include "support/grotelijst.h"
#include "support/proeflijst.h"
#include "support/verhouding.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <climits>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

using namespace ab;

namespace {

constexpr int groot = 10000;
constexpr int eenPagina = 25; // rows and the totals block on one A4 page
constexpr int bereik = 201;   // the pages of the longer page range

// The PDF target of the program (QPrinterDoel on a PDF printer, A4, the
// whole sheet), which after `grens` pages ends the document (the pages
// drawn into the file) and stops the printout.
class PdfDoel : public QPrinterDoel {
public:
    PdfDoel(const QString &pad, int grens) : QPrinterDoel(pdfPrinter(pad)), grens_(grens) {}
    int paginas = 1;      // pages begun
    bool gestopt = false; // stopped after grens pages

    void NewPage() override
    {
        if (paginas == grens_) {
            EndDoc();
            gestopt = true;
            throw PrintFout(QStringLiteral("Page range printed."));
        }
        ++paginas;
        QPrinterDoel::NewPage();
    }

private:
    static std::unique_ptr<QPrinter> pdfPrinter(const QString &pad)
    {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(pad);
        p->setFullPage(true);
        p->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        return p;
    }
    int grens_;
};

// A list shown in a grid, as the main window holds it, with its printout.
struct Getoond : GetoondeLijst {
    Taaltabel taal;
    QString map = QStringLiteral("/");
    StilleBerichten berichten;
    LijstPrintout printout;
    QTemporaryDir pdfMap;
    const QString pad = pdfMap.filePath(QStringLiteral("list.pdf"));

    explicit Getoond(int n)
        : GetoondeLijst(maakGroteLijst(n, true, 3, 200, 7, BenchTeksten::Realistisch)),
          printout(doc, grid, taal, opmaak, map, berichten)
    {
        berichten.stil = true;
        for (int k = 0; k < Taaltabel::aantal; ++k)
            taal.taalTeksten[size_t(k)] = QStringLiteral("Text %1").arg(k);
    }

    void print(PrintDoel &doel) { printout.PrintLijst(doel, "Title", "Subtitle", false, true, false, 12, 10, 13); }
};

// One list of each size, made once.
std::map<int, std::unique_ptr<Getoond>> &lijsten()
{
    static std::map<int, std::unique_ptr<Getoond>> l;
    return l;
}

Getoond &lijst(int n)
{
    auto &g = lijsten()[n];
    if (!g)
        g = std::make_unique<Getoond>(n);
    return *g;
}

// Prints list n to a PDF, up to the end of page grens (INT_MAX: the whole list).
void meetPdf(benchmark::State &state, int n, int grens)
{
    Getoond &g = lijst(n);
    g.berichten.gemeld = 0;
    int paginas = 0;
    bool goed = true;
    for (auto _ : state) {
        PdfDoel doel(g.pad, grens);
        g.print(doel);
        paginas = doel.paginas;
        // A page range stops the printout with the one message of a stop.
        goed = goed && doel.gestopt == (grens < INT_MAX);
    }
    if (!goed || g.berichten.gemeld != (grens < INT_MAX ? int(state.iterations()) : 0))
        state.SkipWithError("the printout did not print the pages asked for");
    state.counters["pages"] = paginas;
    state.counters["per page"] =
        benchmark::Counter(double(paginas), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ToonLijst(benchmark::State &state)
{
    Getoond &g = lijst(int(state.range(0)));
    for (auto _ : state) {
        g.w.ToonLijst(false);
        benchmark::DoNotOptimize(g.totalen.totalen.data());
    }
}

void BM_PdfEenPagina(benchmark::State &state) { meetPdf(state, eenPagina, INT_MAX); }
void BM_Pdf(benchmark::State &state) { meetPdf(state, int(state.range(0)), INT_MAX); }
void BM_PdfTotPagina(benchmark::State &state) { meetPdf(state, int(state.range(0)), int(state.range(1))); }

BENCHMARK(BM_ToonLijst)->Arg(groot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfEenPagina)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pdf)->Arg(1000)->Arg(groot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfTotPagina)
    ->ArgsProduct({{100000, 1000000}, {1, bereik}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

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
        const double basis = perPagina("BM_Pdf/1000");
        std::printf("  %-8s entries %.2f\n", "10000", deel(perPagina("BM_Pdf/10000"), basis));
        // The pages of a whole list, from those of 10,000 entries.
        const double paginasPerRekening = r.teller("BM_Pdf/10000", "pages") / 10000;
        for (int n : {100000, 1000000}) {
            const std::string kort = "BM_PdfTotPagina/" + std::to_string(n) + "/1";
            const std::string lang = "BM_PdfTotPagina/" + std::to_string(n) + "/" + std::to_string(bereik);
            const double pagina = (r.cpuTijd(lang) - r.cpuTijd(kort)) / (bereik - 1);
            const double alle = std::round(paginasPerRekening * n);
            const double perPaginaGeheel = alle > 0 ? (r.cpuTijd(kort) - pagina) / alle + pagina : 0;
            std::printf("  %-8d entries %.2f (a page %.1f ms, once %.0f ms, %.0f pages)\n", n,
                        deel(perPaginaGeheel, basis), pagina * 1e3, (r.cpuTijd(kort) - pagina) * 1e3, alle);
        }
    });
    lijsten().clear();
    return 0;
}
