/*
 * Prepares lists for the benchmarks in three forms: shown in an in-memory grid, as file bytes, and
 * saved to or opened from disk. The bytes come from the shared generated list and are kept, so
 * reading them back repeats only the reading. The two measured loops work on a shown list and
 * change its selection or its amounts.
 */
#include "support/proeflijst.h"

#include "columns/rijen.h"
#include "entry/totalen.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace ab {

void schermloos()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// w is built from the other members, so it must stay declared after them. The sort item, grid size
// and row source are set before ToonLijst shows the list.
GetoondeLijst::GetoondeLijst(LijstDocument lijst, int sorteerItem)
    : doc(std::move(lijst)), w(doc, totalen, grid, opmaak, vlak, std::make_unique<CollatorVergelijker>(benchLocale()))
{
    doc.sorteer.sorteerItem = sorteerItem;
    grid.zetGrootte(9000, 6000);
    grid.setRijBron(MaakRijBron(doc, rijOpmaak));
    w.ToonLijst(true);
}

const QByteArray &gedeeldeLijstBytes(int n, BenchTeksten teksten)
{
    static std::map<std::pair<int, BenchTeksten>, QByteArray> bytes;
    const auto sleutel = std::make_pair(n, teksten);
    auto it = bytes.find(sleutel);
    if (it == bytes.end())
        it = bytes.emplace(sleutel, LijstNaarBytes(gedeeldeGroteLijst(n, teksten), Taaltabel{}, 45000, 0)).first;
    return it->second;
}

LijstDocument geopendeGroteLijst(int n, BenchTeksten teksten)
{
    return LeesLijstBytes(gedeeldeLijstBytes(n, teksten), LijstDocument{}, Taaltabel{}, false, u'.').doc;
}

int StilleBerichten::MsgBox(const QString &prompt, int, const QString &)
{
    ++gemeld;
    std::fprintf(stderr, "message: %s\n", qPrintable(prompt));
    return vbYes;
}

void BestandsProef::bewaar(const QString &pad)
{
    doc.eigenschappen.lijstBestand = pad;
    doc.eigenschappen.lijstGewijzigd = true;
    // A failed save or open ends the program, so no benchmark goes on to time the wrong list.
    if (!LijstOpslaan(omg))
        std::abort();
}

void BestandsProef::open(const QString &pad)
{
    doc = LijstDocument{};
    if (!OpenLijst(omg, pad, false).geladen())
        std::abort();
}

void meetSelecteren(benchmark::State &state, GetoondeLijst &g)
{
    const int rijen = g.grid.Rows();
    int rij = 1;
    for (auto _ : state) {
        // Jumps about the list while staying within 1 to rijen - 1, leaving out row 0: with 101
        // rows, row 1 leads to 7932 % 100 + 1 = 33. The grid needs at least two rows.
        rij = (rij * 7919 + 13) % (rijen - 1) + 1;
        g.grid.setRow(rij);
        g.w.HoudRijZichtbaar();
        benchmark::DoNotOptimize(g.w.getHuidigeRekening());
    }
}

void meetBewerken(benchmark::State &state, GetoondeLijst &g)
{
    const qint32 e = g.w.getHuidigeRekening();
    Bedrag b = 0;
    for (auto _ : state) {
        RekeningVelden &r = g.doc.rekeningen[e];
        const Bedrag nieuw = (++b % 1000) * bedragEenheid;
        // The total moves by the difference, so this must come before the old amount is
        // overwritten.
        PasTotaalAan(g.totalen, groepIncl, IsUitgave(g.doc.rekeningen.categorie(e)), nieuw - r.rekBedrag);
        r.rekBedrag = nieuw;
        ZetRekeningInRij(g.grid, g.grid.RowSel(), e);
        benchmark::DoNotOptimize(g.grid.TextMatrix(g.grid.RowSel(), 4));
    }
}

} // namespace ab
