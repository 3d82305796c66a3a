// Opening the grouped list of 1,000,000 generated entries (realistic texts)
// grouped by month, both categories, all dates, the entries of each group by
// date: the window's choices taken from the list, the groups built, the
// group list filled, the first group in the grid, the window shown and
// drawn once; against building the same groups alone (entries gathered,
// groups ordered, each group's entries ordered) in the same run. The ratio,
// of real time and of CPU time, is printed at the end.
#include "platform/geheugengrid.h"
#include "reports/frmgegroepeerd.h"
#include "reports/gegroepeerd.h"
#include "reports/overzicht.h"
#include "support/grotelijst.h"
#include "support/proeflijst.h"
#include "support/verhouding.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <cstdio>
#include <memory>

using namespace ab;

namespace {

constexpr int aantal = 1000000;
constexpr int perMaand = 3;

QString tekst(TaalTekst k)
{
    return QStringLiteral("L%1").arg(int(k));
}

// The list, its grouped-list settings on month, both categories, all dates.
struct Gedeeld {
    LijstDocument doc = gedeeldeGroteLijst(aantal, BenchTeksten::Realistisch);
    Opmaak opmaak;
    GeheugenGrid Lijst;
    StilleBerichten berichten;
    bool sluit = false;
    QString map = QStringLiteral("/");

    Gedeeld()
    {
        GegroepeerdInstellingen &gr = doc.rapport.gegroepeerd;
        gr.per = perMaand;
        gr.categorie = 2;
        gr.periode = 0;
        gr.chkGroepsnaam = 1;
        doc.sorteer.sorteerItem = 0;
        doc.sorteer.oplopend = true;
        int getoond = 0;
        for (int c = 0; c < aantalKolomCodes; ++c)
            if (doc.kolommen.kolomPositie[size_t(c)] >= 0)
                ++getoond;
        Lijst.setCols(getoond);
    }
    RapportLocale locale() const { return {benchLocale(), Qt::Monday}; }
};
std::unique_ptr<Gedeeld> gedeeld;

Gedeeld &g()
{
    if (!gedeeld)
        gedeeld = std::make_unique<Gedeeld>();
    return *gedeeld;
}

void BM_GroepenBouwen(benchmark::State &state)
{
    Gedeeld &s = g();
    Gegroepeerd regels(s.doc, s.opmaak, tekst, s.locale(), std::make_unique<CollatorVergelijker>(benchLocale()),
                       std::make_unique<HoofdletterlozeVergelijker>(benchLocale()));
    GegroepeerdVraag v;
    v.per = perMaand;
    v.categorie = 2;
    v.periode = std::pair{datumMin, datumMax};
    v.sorteerKolom = kDatum;
    for (auto _ : state) {
        regels.MaakGroepen(v);
        benchmark::DoNotOptimize(regels.aantalGroepen());
    }
    state.counters["groups"] = regels.aantalGroepen();
}

void BM_GegroepeerdOpenen(benchmark::State &state)
{
    Gedeeld &s = g();
    frmGegroepeerd w(s.doc, s.opmaak, tekst, s.locale(), [] { return QDate(2024, 6, 1); }, s.Lijst, s.berichten,
                     s.sluit, s.map, nullptr, std::make_unique<CollatorVergelijker>(benchLocale()),
                     std::make_unique<HoofdletterlozeVergelijker>(benchLocale()));
    const auto *groepen = w.findChild<QListWidget *>(QStringLiteral("List1"));
    for (auto _ : state) {
        w.neemInstellingenOver();
        w.MaakTabellen(true);
        w.show();
        QApplication::processEvents();
        w.hide();
        benchmark::DoNotOptimize(groepen->count());
    }
    state.counters["groups"] = w.regels().aantalGroepen();
    state.counters["rows"] = w.regels().aantalGroepen() ? w.regels().groep(groepen->currentRow()).getGrootte() : 0;
}

BENCHMARK(BM_GroepenBouwen)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_GegroepeerdOpenen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    schermloos();
    QApplication app(argc, argv);
    meetVerhoudingen(argc, argv, [](const VerhoudingReporter &r) {
        std::printf("\nOpening the grouped list / building its groups (%d entries by month, target 2 or less):\n",
                    aantal);
        r.drukMetCpu("open by month", "BM_GegroepeerdOpenen", "BM_GroepenBouwen");
    });
    gedeeld.reset();
    return 0;
}
