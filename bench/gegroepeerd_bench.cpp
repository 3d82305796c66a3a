// Opening the grouped list of 1,000,000 generated entries grouped by month,
// both categories, all dates, the entries of each group by date, as the
// View menu's command opens it: the window's choices taken from the list,
// the groups built, the group list filled, the first group in the grid, the
// window shown and drawn once, then closed (its groups let go of). Against a
// baseline of none of the program's code (bench/support/gewonegroepen.h):
// the same entries grouped by month through a plain hash of month keys with
// the sums of income and expenses, and one std::sort of (month, date) keys
// of all entries, from plain arrays made beforehand. On both kinds of
// generated texts. The ratios (target 2 or less), of real time and of CPU
// time (both sides run on one thread), are printed at the end.
#include "platform/geheugengrid.h"
#include "reports/frmgegroepeerd.h"
#include "reports/gegroepeerd.h"
#include "support/gewonegroepen.h"
#include "support/grotelijst.h"
#include "support/proeflijst.h"
#include "support/verhouding.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace ab;

namespace {

constexpr int aantal = 1000000;
constexpr int perMaand = 3;

QString tekst(TaalTekst k)
{
    return QStringLiteral("L%1").arg(int(k));
}

// A list of one kind of texts with its grouped-list settings on month,
// both categories, all dates; the main grid it is shown in; the baseline's
// arrays.
struct Gedeeld {
    LijstDocument doc;
    Opmaak opmaak;
    GeheugenGrid Lijst;
    StilleBerichten berichten;
    bool sluit = false;
    QString map = QStringLiteral("/");
    GewoneGroepInvoer invoer;

    explicit Gedeeld(BenchTeksten teksten) : doc(gedeeldeGroteLijst(aantal, teksten))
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
        invoer = maakGewoneGroepInvoer(doc);
    }
    RapportLocale locale() const { return {benchLocale(), Qt::Monday}; }
};
std::map<int, std::unique_ptr<Gedeeld>> gedeeld;

Gedeeld &g(BenchTeksten teksten)
{
    auto &s = gedeeld[int(teksten)];
    if (!s)
        s = std::make_unique<Gedeeld>(teksten);
    return *s;
}

void BM_GewoneGroepen(benchmark::State &state)
{
    const BenchTeksten teksten = BenchTeksten(state.range(0));
    meetGewoneGroepen(state, g(teksten).invoer, GewonePer::Maand);
    state.SetLabel(naamVan(teksten));
}

void BM_GegroepeerdOpenen(benchmark::State &state)
{
    const BenchTeksten teksten = BenchTeksten(state.range(0));
    Gedeeld &s = g(teksten);
    frmGegroepeerd w(s.doc, s.opmaak, tekst, s.locale(), [] { return QDate(2024, 6, 1); }, s.Lijst, s.berichten,
                     s.sluit, s.map, nullptr, std::make_unique<CollatorVergelijker>(benchLocale()),
                     std::make_unique<HoofdletterlozeVergelijker>(benchLocale()));
    const auto *groepen = w.findChild<QListWidget *>(QStringLiteral("List1"));
    int aantalGroepen = 0, rijen = 0;
    for (auto _ : state) {
        w.neemInstellingenOver();
        w.MaakTabellen(true);
        w.show();
        QApplication::processEvents();
        aantalGroepen = w.regels().aantalGroepen();
        rijen = aantalGroepen ? w.regels().groep(groepen->currentRow()).getGrootte() : 0;
        w.Command2_Click();
    }
    state.counters["groups"] = aantalGroepen;
    state.counters["rows"] = rijen;
    state.SetLabel(naamVan(teksten));
}

BENCHMARK(BM_GewoneGroepen)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_GegroepeerdOpenen)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    schermloos();
    QApplication app(argc, argv);
    meetVerhoudingen(argc, argv, [](const VerhoudingReporter &r) {
        std::printf("\nOpening the grouped list by month / a plain hash and std::sort of the same groups (%d entries, "
                    "target 2 or less):\n",
                    aantal);
        for (int i = 0; i < 2; ++i)
            r.drukMetCpu(naamVan(BenchTeksten(i)), "BM_GegroepeerdOpenen/" + std::to_string(i),
                         "BM_GewoneGroepen/" + std::to_string(i));
    });
    gedeeld.clear();
    return 0;
}
