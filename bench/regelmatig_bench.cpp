// The due-payment run of the main window (Form1::VoegRegelmatigeBetalingenIn,
// as the date watcher starts it on a new day) on a list of 10,000 and one of
// 1,000,000 realistic entries, in both sort directions. The main window
// itself runs off screen with the list opened from its file as File > Open
// opens it; two recurring payments are due, twelve monthly and eight weekly
// payments in all. Measured: the run and what the window then shows (the
// grid takes the new rows, the last one is selected and scrolled into view,
// the entry pane and the totals panel follow, the message is "shown"), and
// the repaint (and, in a second set of rows, all of this without the
// repaint, which costs the same on any list and could hide a share that
// grows with the list). Each run starts from the same state: the inserted entries,
// their rows and the totals are taken away again and the payments made due
// again outside the timed part (each run is timed on its own).
//
// Printed: the time of a run on 1,000,000 entries over that on 10,000
// entries in the same run of the program (shuffled repetitions), ascending
// (the new rows go below the last row) and descending (above the first);
// target 2 or less.
#include "entry/ui_invulpaneel.h"
#include "platform/ui_grid.h"
#include "shell/frmmain.h"
#include "shell/ui_weergavecommandos.h"
#include "support/proeflijst.h"
#include "support/verhouding.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace ab;

namespace {

constexpr int klein = 10000;
constexpr int groot = 1000000;
constexpr int ingevoegd = 12 + 8; // the payments of one run

// The open list in the main window, in one sort direction, with its
// recurring payments due.
struct Proef {
    GeopendVenster v;
    bool oplopend;
    int aantal;
    QVector<RegelmatigeBetaling> sjablonen;
    LopendeTotalen totalen;
    int rij = 0, top = 0;

    Proef(int n, bool op) : v(n, BenchTeksten::Realistisch), oplopend(op), aantal(n)
    {
        v.venster->zetKlok([] { return QDateTime(QDate(2024, 12, 20), QTime(12, 0)); });
        if (!oplopend)
            v.venster->weergaveCommandos().MMafnemend_Click();
        v.kiesRij(v.grid().Rows() / 3);
        RegelmatigeBetaling huur;
        huur.regNaam = QStringLiteral("Rent");
        huur.regDatum = *datumUitJMD(2024, 1, 15); // monthly: twelve due
        huur.regBedrag = 850 * bedragEenheid;
        huur.regSubcategorie = QStringLiteral("Housing");
        huur.regOmschrijving = QStringLiteral("Rent flat 3b");
        RegelmatigeBetaling boodschappen;
        boodschappen.regNaam = QStringLiteral("Groceries");
        boodschappen.regDatum = *datumUitJMD(2024, 11, 1); // weekly: eight due
        boodschappen.regIntervalSoort = 1;
        boodschappen.regBedrag = 120 * bedragEenheid + 5000;
        boodschappen.regSubcategorie = QStringLiteral("Food");
        sjablonen = {huur, boodschappen};
        staat().lijst.regelmatig = sjablonen;
        totalen = staat().totalen;
        rij = v.grid().RowSel();
        top = v.grid().TopRow();
    }

    ProgrammaStaat &staat() { return v.staat(); }

    // The list as it was before the run: the new entries, their rows in the
    // row map and the grid go (the rows below them moving up one by one, as
    // they moved down), the totals and the selection are those of before,
    // the payments are due again.
    void herstel()
    {
        ProgrammaStaat &s = staat();
        UiGrid &g = v.grid();
        const int nieuw = s.lijst.aantalRekeningen() - aantal;
        s.lijst.zetAantalRekeningen(aantal);
        if (oplopend) {
            s.lijst.sorteer.rijNaarRekening.resize(aantal + 1);
            g.setRows(aantal + 1);
        } else {
            for (int i = 0; i < nieuw; ++i) {
                s.lijst.sorteer.rijNaarRekening.verwijderRij(1);
                g.VerwijderRij(1);
            }
        }
        s.totalen = totalen;
        s.lijst.regelmatig = sjablonen;
        g.setRow(rij);
        g.setRowSel(rij);
        g.setTopRow(top);
        GeopendVenster::verwerkGebeurtenissen();
    }
};

std::map<std::pair<int, bool>, std::unique_ptr<Proef>> &proeven()
{
    static std::map<std::pair<int, bool>, std::unique_ptr<Proef>> p;
    return p;
}

Proef &proef(int n, bool oplopend)
{
    auto &p = proeven()[std::make_pair(n, oplopend)];
    if (!p)
        p = std::make_unique<Proef>(n, oplopend);
    return *p;
}

void BM_Run(benchmark::State &state)
{
    Proef &p = proef(int(state.range(0)), state.range(1) != 0);
    const bool tekenen = state.range(2) != 0;
    p.v.berichten.gemeld = 0;
    bool goed = true;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        p.v.venster->VoegRegelmatigeBetalingenIn();
        if (tekenen)
            GeopendVenster::verwerkGebeurtenissen();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        GeopendVenster::verwerkGebeurtenissen();
        // Every payment went in, the last one selected, one message told.
        const int rijen = p.v.grid().Rows();
        const int laatste = p.oplopend ? rijen - 1 : 1;
        goed = goed && p.staat().lijst.aantalRekeningen() == p.aantal + ingevoegd && rijen == p.aantal + 1 + ingevoegd
               && p.v.grid().RowSel() == laatste && p.v.paneel().getHuidigeRekening() == p.aantal + ingevoegd - 1;
        p.herstel();
    }
    if (!goed || p.v.berichten.gemeld != int(state.iterations()))
        state.SkipWithError("the run did not insert the due payments as expected");
}

BENCHMARK(BM_Run)
    ->ArgNames({"entries", "ascending", "repaint"})
    ->ArgsProduct({{klein, groot}, {1, 0}, {1, 0}})
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    schermloos();
    QApplication app(argc, argv);
    meetVerhoudingen(argc, argv, [](const VerhoudingReporter &r) {
        const auto arg = [](int n, int oplopend, int tekenen) {
            return "BM_Run/entries:" + std::to_string(n) + "/ascending:" + std::to_string(oplopend)
                + "/repaint:" + std::to_string(tekenen);
        };
        std::printf("\n1,000,000 / 10,000 entries (target 2 or less):\n");
        r.drukRij("ascending", arg(groot, 1, 1), arg(klein, 1, 1), 30);
        r.drukRij("descending", arg(groot, 0, 1), arg(klein, 0, 1), 30);
        r.drukRij("ascending, without the repaint", arg(groot, 1, 0), arg(klein, 1, 0), 30);
        r.drukRij("descending, without the repaint", arg(groot, 0, 0), arg(klein, 0, 0), 30);
    });
    proeven().clear();
    return 0;
}
