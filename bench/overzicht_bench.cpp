// The overview of 1,000,000 generated entries (income minus expenses, all
// dates) grouped by subcategory and by month, against one pass that sums the
// entries' amounts into a hash by subcategory, in the same run. Also by
// subcategory within one month (most entries fall outside the period) and by
// subcategory ordered by size. The ratios are printed at the end.
#include "reports/overzicht.h"
#include "support/proeflijst.h"
#include "support/verhouding.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QHash>
#include <cstdio>
#include <map>

using namespace ab;

namespace {

constexpr int aantal = 1000000;

const LijstDocument &lijst() { return gedeeldeGroteLijst(aantal); }

QString tekst(TaalTekst k)
{
    return QStringLiteral("L%1").arg(int(k));
}

// The baseline: one pass, each entry's amount added to its subcategory's sum.
void BM_HashPerSubcategorie(benchmark::State &state)
{
    const LijstDocument &doc = lijst();
    for (auto _ : state) {
        QHash<Tekst, Bedrag> sommen;
        for (const RekeningVelden &r : doc.rekeningen)
            sommen[r.rekSubcategorie] += r.rekBedrag;
        benchmark::DoNotOptimize(sommen.size());
    }
}

enum Soort { PerSubcategorie, PerMaand, SubcategorieInEenMaand, SubcategorieOpGrootte };
const char *const naam[] = {"by subcategory", "by month", "by subcategory, one month", "by subcategory, by size"};

void BM_Overzicht(benchmark::State &state)
{
    const LijstDocument &doc = lijst();
    const Opmaak opmaak;
    const Teksten L = tekst;
    const RapportLocale locale{benchLocale(), Qt::Monday};
    const HoofdletterlozeVergelijker vergelijker(benchLocale());
    const DiagramKleuren kleuren;
    OverzichtVraag v;
    v.categorie = 2;
    v.periode = std::pair{datumMin, datumMax};
    const int soort = int(state.range(0));
    v.per = soort == PerMaand ? 3 : 5;
    v.opGrootte = soort == SubcategorieOpGrootte;
    if (soort == SubcategorieInEenMaand)
        v.periode = std::pair{*datumUitJMD(2015, 3, 1), *datumUitJMD(2015, 3, 31)};
    std::size_t groepen = 0;
    for (auto _ : state) {
        const OverzichtTabel t = MaakOverzicht(GroepOmgeving{doc, opmaak, L, locale}, v, vergelijker, kleuren);
        groepen = std::size_t(t.groepen.size());
        benchmark::DoNotOptimize(t.totaal);
    }
    state.counters["groups"] = double(groepen);
    state.SetLabel(naam[soort]);
}

BENCHMARK(BM_HashPerSubcategorie)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Overzicht)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MinTime(1.0);


} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    meetVerhoudingen(argc, argv, [](const VerhoudingReporter &r) {
        std::printf("\nOverview / hash of sums by subcategory (%d entries, target 3 or less):\n", aantal);
        for (int i = 0; i < 4; ++i)
            r.drukRij(naam[i], "BM_Overzicht/" + std::to_string(i), "BM_HashPerSubcategorie", 28);
    });
    return 0;
}
