// The grouped list's groups by subcategory of 1,000,000 generated entries
// (200 subcategories), both categories, all dates, each group's entries by
// date: the report's own build (Gegroepeerd::MaakGroepen: every entry's group
// found, its amount added, the groups ordered by name, each group's entries
// ordered; the groups of the build before let go of). Against a baseline of
// none of the program's code (bench/support/gewonegroepen.h): the same
// entries grouped through a plain hash of their subcategories (each text
// looked up for its rank among the distinct names in the same collation
// order, ranked beforehand with QCollator, which is not measured) with the
// sums of income and expenses, and one std::sort of (rank, date) keys of all
// entries, from plain arrays made beforehand. On both kinds of generated
// texts. The ratios (target 2 or less), of real time and of CPU time (both
// sides run on one thread), are printed at the end.
#include "reports/gegroepeerd.h"
#include "support/gewonegroepen.h"
#include "support/grotelijst.h"
#include "support/verhouding.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace ab;

namespace {

constexpr int aantal = 1000000;
constexpr int perSubcategorie = 5;

QString tekst(TaalTekst k)
{
    return QStringLiteral("L%1").arg(int(k));
}

struct Gedeeld {
    LijstDocument doc;
    Opmaak opmaak;
    GewoneGroepInvoer invoer;
    explicit Gedeeld(BenchTeksten teksten)
        : doc(gedeeldeGroteLijst(aantal, teksten)), invoer(maakGewoneGroepInvoer(doc))
    {
    }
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
    meetGewoneGroepen(state, g(teksten).invoer, GewonePer::Subcategorie);
    state.SetLabel(naamVan(teksten));
}

void BM_GroepenBouwen(benchmark::State &state)
{
    const BenchTeksten teksten = BenchTeksten(state.range(0));
    Gedeeld &s = g(teksten);
    Gegroepeerd regels(s.doc, s.opmaak, tekst, RapportLocale{benchLocale(), Qt::Monday},
                       std::make_unique<CollatorVergelijker>(benchLocale()),
                       std::make_unique<HoofdletterlozeVergelijker>(benchLocale()));
    GegroepeerdVraag v;
    v.per = perSubcategorie;
    v.categorie = 2;
    v.periode = std::pair{datumMin, datumMax};
    v.sorteerKolom = kDatum;
    for (auto _ : state) {
        regels.MaakGroepen(v);
        benchmark::DoNotOptimize(regels.aantalGroepen());
    }
    state.counters["groups"] = regels.aantalGroepen();
    state.SetLabel(naamVan(teksten));
}

BENCHMARK(BM_GewoneGroepen)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_GroepenBouwen)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    meetVerhoudingen(argc, argv, [](const VerhoudingReporter &r) {
        std::printf("\nGroups by subcategory / a plain hash and std::sort of the same groups (%d entries, target 2 "
                    "or less):\n",
                    aantal);
        for (int i = 0; i < 2; ++i)
            r.drukMetCpu(naamVan(BenchTeksten(i)), "BM_GroepenBouwen/" + std::to_string(i),
                         "BM_GewoneGroepen/" + std::to_string(i));
    });
    gedeeld.clear();
    return 0;
}
