// The groups of the grouped list built from 1,000,000 generated entries by
// subcategory, each group's entries then ordered by subcategory (its value
// list made once, as the grouped list does, and the keys made in one pass
// over the list), against a plain std::sort of the same list's keys for the
// order by subcategory, made beforehand, in the same run; on both kinds of generated texts. The
// ratios are printed at the end (target 2 or less).
#include "reports/groepering.h"
#include "reports/groepsleutel.h"
#include "reports/rapportgroep.h"
#include "support/grotelijst.h"
#include "support/verhouding.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace ab;

namespace {

constexpr int aantal = 1000000;

// The groups of every entry by subcategory: a group per distinct text (exact
// match), placed in text order, each entry added with its amount incl. VAT;
// then every group's entries ordered by subcategory.
std::vector<clsGroep> bouwGroepen(const LijstDocument &doc, SorteerWerk &werk, const TekstVergelijker &vergelijker)
{
    const GroepKeuze keuze{GroepSoort::Subcategorie, 0};
    QHash<QString, qint32> plek;
    std::vector<clsGroep> groepen;
    for (qint32 e = 0; e < doc.aantalRekeningen(); ++e) {
        const QString &naam = GroepTekstVan(doc, keuze, e);
        auto it = plek.constFind(naam);
        if (it == plek.constEnd()) {
            it = plek.insert(naam, qint32(groepen.size()));
            groepen.emplace_back().Init(naam, -1);
        }
        groepen[size_t(*it)].voegRijToe(doc, e, KolomBedrag(doc, 0, e).value_or(0));
    }
    std::stable_sort(groepen.begin(), groepen.end(), [&](const clsGroep &a, const clsGroep &b) {
        return vergelijker.Vergelijk(a.getNaam(), b.getNaam()) < 0;
    });
    MaakWaardenLijst(werk, doc, kSubcategorie, vergelijker);
    std::vector<clsGroep *> alle;
    for (clsGroep &g : groepen)
        alle.push_back(&g);
    SorteerGroepen(alle, doc, werk, vergelijker, kSubcategorie, false);
    return groepen;
}

void BM_StdSort(benchmark::State &state)
{
    const BenchTeksten teksten = BenchTeksten(state.range(0));
    meetGewoneSortering(state, gedeeldeGroteLijst(aantal, teksten), {1});
    state.SetLabel(naamVan(teksten));
}

void BM_GroepenBouwen(benchmark::State &state)
{
    const BenchTeksten teksten = BenchTeksten(state.range(0));
    const LijstDocument &doc = gedeeldeGroteLijst(aantal, teksten);
    const CollatorVergelijker vergelijker(benchLocale());
    SorteerWerk werk;
    std::size_t n = 0;
    for (auto _ : state) {
        const std::vector<clsGroep> groepen = bouwGroepen(doc, werk, vergelijker);
        n = groepen.size();
        benchmark::DoNotOptimize(groepen.data());
    }
    state.counters["groups"] = double(n);
    state.SetLabel(naamVan(teksten));
}

BENCHMARK(BM_StdSort)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_GroepenBouwen)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    meetVerhoudingen(argc, argv, [](const VerhoudingReporter &r) {
        std::printf("\nGroups by subcategory / std::sort of the keys by subcategory (%d entries, target 2 or less):\n", aantal);
        for (int i = 0; i < 2; ++i)
            r.drukRij(naamVan(BenchTeksten(i)), "BM_GroepenBouwen/" + std::to_string(i),
                      "BM_StdSort/" + std::to_string(i), 10);
    });
    return 0;
}
