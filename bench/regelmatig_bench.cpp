// The due-payment run inserting twelve missed monthly payments into lists of
// 10,000 and 1,000,000 entries, in both sort directions, and the grid taking
// the new rows as the main window shows them. The small list is the
// baseline of the large one in the same run: the run's cost must not depend on
// the list's size (target 2 or less), whether the new rows go below the last
// row (ascending) or above the first (descending).
#include "columns/sorteren.h"
#include "columns/rijen.h"
#include "platform/geheugengrid.h"
#include "recurring/regelmatig.h"
#include "support/verhouding.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <memory>
#include <string>

using namespace ab;

namespace {

class StilleBerichten : public Berichten {
public:
    int MsgBox(const QString &, int, const QString &) override { return vbOK; }
    QString OpenBestand(const QString &, const QString &, const QString &) override { return {}; }
    QString SaveBestand(const QString &, const QString &, const QString &) override { return {}; }
};

struct Lijst {
    LijstDocument doc;
    LopendeTotalen totalen;
    GeheugenGrid grid;
    StilleBerichten berichten;
    Taaltabel taal;
    Opmaak opmaak;
    RegelmatigOmgeving o{doc, totalen, berichten, taal, opmaak,
                         [] { return QDateTime(QDate(2024, 12, 20), QTime(12, 0)); }};
    Datum begin = *datumUitJMD(2024, 1, 15);

    Lijst(int aantal, bool oplopend)
    {
        for (int c = kDatum; c <= kBedragUit; ++c)
            doc.kolommen.kolomBestaat[size_t(c)] = true;
        doc.sorteer.oplopend = oplopend;
        doc.rekeningen.resize(aantal);
        doc.sorteer.rijNaarRekening.maak(aantal + 1); // as the display makes it
        for (int i = 0; i < aantal; ++i) {
            doc.rekeningen[i].rekDatum = begin - aantal + i;
            doc.rekeningen[i].rekBedrag = (i % 1000) * bedragEenheid;
            doc.sorteer.rijNaarRekening.zet(i + 1, oplopend ? i : aantal - 1 - i);
        }
        grid.setCols(5);
        grid.setRows(aantal + 1);
        ZetKaartInRijen(grid, doc.sorteer.rijNaarRekening, 1, aantal);
        RegelmatigeBetaling t;
        t.regNaam = QStringLiteral("rent");
        t.regBedrag = 500 * bedragEenheid;
        t.regCategorie = 1;
        doc.regelmatig = {t};
    }
};

void BM_Run(benchmark::State &state)
{
    const int aantal = int(state.range(0));
    const bool oplopend = state.range(1) != 0;
    const auto lijst = std::make_unique<Lijst>(aantal, oplopend);
    LijstDocument &doc = lijst->doc;
    for (auto _ : state) {
        const RegelmatigUitkomst uit = VoegRegelmatigeBetalingenIn(lijst->o);
        // The grid takes the new rows, as the main window shows them.
        if (uit.wijziging.nieuweRijen)
            ZetNieuweRijenInGrid(lijst->grid, doc.sorteer.rijNaarRekening, *uit.wijziging.nieuweRijen);
        const int ingevoegd = uit.aantal;
        state.PauseTiming();
        // The list as it was: the inserted entries and rows go, the template is
        // twelve months overdue again.
        doc.rekeningen.resize(aantal);
        if (oplopend)
            doc.sorteer.rijNaarRekening.resize(aantal + 1);
        else {
            // Rows 1 .. ingevoegd were put in front of the old row 1.
            for (int i = 0; i < ingevoegd; ++i)
                doc.sorteer.rijNaarRekening.verwijderRij(1);
        }
        // The new rows go from the grid where they were put (rows below them
        // move up one by one, as they moved down), not by binding every row
        // anew: that would leave a large list out of the cache in one
        // direction only.
        if (oplopend)
            lijst->grid.setRows(aantal + 1);
        else
            for (int i = 0; i < ingevoegd; ++i)
                lijst->grid.VerwijderRij(1);
        doc.regelmatig[0].regDatum = lijst->begin;
        state.ResumeTiming();
    }
}

constexpr int klein = 10000;
constexpr int groot = 1000000;

BENCHMARK(BM_Run)->ArgNames({"entries", "ascending"})->Args({klein, 1})->Args({groot, 1})
    ->Args({klein, 0})->Args({groot, 0})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    meetVerhoudingen(argc, argv, [](const VerhoudingReporter &r) {
        const auto arg = [](int n, int oplopend) {
            return "BM_Run/entries:" + std::to_string(n) + "/ascending:" + std::to_string(oplopend);
        };
        std::printf("\n1,000,000 / 10,000 entries (target 2 or less):\n");
        r.drukRij("ascending", arg(groot, 1), arg(klein, 1), 10);
        r.drukRij("descending", arg(groot, 0), arg(klein, 0), 10);
    });
    return 0;
}
