// The View menu's commands on 1,000,000 generated business entries:
// - changing the sort key (the command, through the rebuild of the grid in
//   the window's grid view), on both kinds of generated texts: between date
//   and amount against a plain std::sort of the keys of the same orders,
//   made beforehand; between subcategory and description against a plain
//   single-threaded std::sort of the same texts by QCollator sort keys made
//   one by one (meetCollatieSortering); taken in the same turns in the same
//   run;
// - refreshing the entry pane's choice lists (subcategories, the extra list
//   column's values, the VAT percentages, gathered from every entry and put
//   into the pane's lists) against one pass that only reads the texts it
//   gathers from (every character of each entry's subcategory and list value).
// The ratios, of real time and of CPU time (on a busy machine the CPU time
// is the steadier of the two), are printed at the end.
#include "columns/rijen.h"
#include "columns/sorteren.h"
#include "entry/keuzelijst.h"
#include "entry/keuzeverzameling.h"
#include "entry/lijstweergave.h"
#include "platform/ui_grid.h"
#include "shell/ui_weergavecommandos.h"
#include "support/grotelijst.h"
#include "support/proeflijst.h"
#include "support/verhouding.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <cstdio>
#include <memory>

using namespace ab;

namespace {

constexpr int aantal = 1000000;

// Pairs of sort items a change goes back and forth between.
const int paren[][2] = {{0, 3}, {1, 2}};
const char *const paarNaam[] = {"date <-> amount", "subcategory <-> description"};

// What the window does for the commands: the rebuild of the list display,
// and choice lists kept as the entry pane keeps them.
class BenchVenster {
public:
    LijstWeergave *weergave = nullptr;
    bool toonLijst = true;
    KeuzeLijst subcategorieen, percentages;
    std::array<KeuzeLijst, 3> extraLijst;

    void toon(const Wijziging &w)
    {
        for (size_t k = 0; k < w.keuzeLijst.size(); ++k)
            if (w.keuzeLijst[k])
                (k == 0 ? subcategorieen : extraLijst[k - 1]).zetItems(w.keuzeLijst[k]->lijst());
        if (w.percentages) {
            percentages.leeg();
            for (const QString &tekst : *w.percentages)
                if (!percentages.bevat(tekst))
                    percentages.voegToe(tekst);
        }
        if (toonLijst && (w.rijen || w.andereLijst))
            weergave->ToonLijst(w.andereLijst);
    }
};

// The open list in the window's grid view, with the View menu's commands.
struct Venster {
    ProgrammaStaat staat;
    UiGrid grid;
    RijOpmaak rijOpmaak;
    WeergaveVlak vlak;
    StilleBerichten berichten;
    BenchVenster venster;
    QMenu weergaveMenu, sorteerMenu;
    std::unique_ptr<LijstWeergave> weergave;
    std::unique_ptr<WeergaveCommandos> commandos;

    explicit Venster(BenchTeksten teksten)
    {
        staat.lijst = gedeeldeGroteLijst(aantal, teksten);
        grid.resize(600, 400);
        grid.setRijBron(MaakRijBron(staat.lijst, rijOpmaak));
        weergave = std::make_unique<LijstWeergave>(staat.lijst, staat.totalen, grid, staat.opmaak, vlak,
                                                   std::make_unique<CollatorVergelijker>(benchLocale()));
        venster.weergave = weergave.get();
        WeergaveMenu m;
        m.MMweergave = &weergaveMenu;
        m.MMsorteren = &sorteerMenu;
        const auto item = [this] { return sorteerMenu.addAction(QString()); };
        for (auto &a : m.MMbedrag)
            a = item();
        for (auto &a : m.MMnummering)
            a = item();
        for (auto &a : m.MMsort)
            a = item();
        for (QAction **a : {&m.MMtoenemend, &m.MMafnemend, &m.MMvernieuw, &m.MMafdrukken,
                            &m.MMregelmatig, &m.MMoverzicht, &m.MMgegroepeerd})
            *a = item();
        commandos = std::make_unique<WeergaveCommandos>(
            staat, grid, [this](const Wijziging &w) { venster.toon(w); }, vlak, berichten, m, nullptr);
        weergave->ToonLijst(true);
        weergave->SelecteerEnCentreer(grid.Rows() / 3); // an entry to find again
    }
};

// Made once for each kind of texts, and gone before the application object.
std::unique_ptr<Venster> gedeeld[2];
Venster &venster(BenchTeksten teksten = BenchTeksten::Zinnen)
{
    std::unique_ptr<Venster> &v = gedeeld[int(teksten)];
    if (!v)
        v = std::make_unique<Venster>(teksten);
    return *v;
}

void BM_StdSort(benchmark::State &state)
{
    const LijstDocument &doc = gedeeldeGroteLijst(aantal, BenchTeksten(state.range(1)));
    if (state.range(0) == 0)
        meetGewoneSortering(state, doc, {paren[0][0], paren[0][1]});
    else
        meetCollatieSortering(state, doc, {paren[1][0], paren[1][1]});
    state.SetLabel(std::string(paarNaam[state.range(0)]) + ", " + naamVan(BenchTeksten(state.range(1))));
}

void BM_SorteerCommando(benchmark::State &state)
{
    Venster &v = venster(BenchTeksten(state.range(1)));
    v.venster.toonLijst = true;
    int keer = 0;
    for (auto _ : state) {
        v.commandos->MMsort_Click(paren[state.range(0)][keer++ % 2]);
        benchmark::DoNotOptimize(v.grid.RowSel());
    }
    state.SetLabel(std::string(paarNaam[state.range(0)]) + ", " + naamVan(BenchTeksten(state.range(1))));
}

// Reading every character of the texts the refresh gathers from.
void BM_TekstenLezen(benchmark::State &state)
{
    const LijstDocument &doc = gedeeldeGroteLijst(aantal);
    for (auto _ : state) {
        quint64 som = 0;
        const auto lees = [&som](const QString &t) {
            for (const QChar c : t)
                som += c.unicode();
        };
        for (const RekeningVelden &r : doc.rekeningen)
            lees(r.rekSubcategorie);
        for (int j = 0; j < 3; ++j) {
            if (doc.kolommen.kolomBestaat[size_t(kExtraLijst1 + j)]) {
                for (qint32 e = 0; e < doc.aantalRekeningen(); ++e)
                    lees(doc.extraLijst(j, e));
            }
        }
        benchmark::DoNotOptimize(som);
    }
}

void BM_VernieuwKeuzeLijsten(benchmark::State &state)
{
    Venster &v = venster();
    v.venster.toonLijst = false; // the choice lists only
    for (auto _ : state) {
        v.commandos->MMvernieuw_Click();
        benchmark::DoNotOptimize(v.venster.subcategorieen.aantal());
    }
    v.venster.toonLijst = true;
    state.counters["subcategories"] = v.venster.subcategorieen.aantal();
    state.counters["percentages"] = v.venster.percentages.aantal();
}

BENCHMARK(BM_StdSort)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_SorteerCommando)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_TekstenLezen)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_VernieuwKeuzeLijsten)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    schermloos();
    QApplication app(argc, argv);
    meetVerhoudingen(argc, argv, [](const VerhoudingReporter &r) {
        const char *doel[] = {"std::sort of the keys, target 1.5 or less",
                              "std::sort of the texts by collation keys, target 0.33 or less"};
        for (int i = 0; i < 2; ++i) {
            std::printf("\nSort command, %s / %s (%d entries):\n", paarNaam[i], doel[i], aantal);
            for (int t = 0; t < 2; ++t)
                r.drukMetCpu(naamVan(BenchTeksten(t)), "BM_SorteerCommando/" + std::to_string(i) + "/" + std::to_string(t),
                             "BM_StdSort/" + std::to_string(i) + "/" + std::to_string(t));
        }
        std::printf("Refresh of the choice lists / reading the texts (target 3 or less):\n");
        r.drukMetCpu("choice lists", "BM_VernieuwKeuzeLijsten", "BM_TekstenLezen");
    });
    for (auto &v : gedeeld)
        v.reset();
    return 0;
}
