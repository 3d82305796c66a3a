#include "support/proeflijst.h"

#include "columns/rijen.h"
#include "entry/totalen.h"
#include "entry/ui_invulpaneel.h"
#include "platform/ui_grid.h"
#include "shell/frmmain.h"
#include "shell/ui_bestandcommandos.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>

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
    if (!stil)
        std::fprintf(stderr, "message: %s\n", qPrintable(prompt));
    return vbYes;
}

void BestandsProef::bewaar(const QString &pad)
{
    doc.eigenschappen.lijstBestand = pad;
    doc.eigenschappen.lijstGewijzigd = true;
    if (!LijstOpslaan(omg))
        std::abort();
}

void BestandsProef::open(const QString &pad)
{
    doc = LijstDocument{};
    if (!OpenLijst(omg, pad, false).geladen())
        std::abort();
}

GeopendVenster::GeopendVenster(int n, BenchTeksten teksten)
{
    berichten.stil = true;
    const QString pad = map.filePath(QStringLiteral("list.kbxg"));
    {
        QFile f(pad);
        const QByteArray &bytes = gedeeldeLijstBytes(n, teksten);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush())
            std::abort();
    }
    StartOpties opties;
    opties.programmaMap = map.path();
    opties.registreren = false;
    opties.printers = &printers;
    venster = std::make_unique<Form1>(opties, &berichten);
    grid_ = venster->findChild<UiGrid *>(QStringLiteral("Lijst"));
    paneel_ = venster->findChild<InvulPaneel *>();
    if (!grid_ || !paneel_)
        std::abort();
    venster->show();
    verwerkGebeurtenissen();
    venster->bestandCommandos().openStartLijst(pad);
    verwerkGebeurtenissen();
    if (staat().lijst.aantalRekeningen() != n || grid().Rows() != n + 1) {
        std::fprintf(stderr, "the list of %d entries did not open (%d rows)\n", n, grid().Rows());
        std::abort();
    }
    berichten.gemeld = 0;
    kiesRij(grid().Rows() / 3);
}

GeopendVenster::~GeopendVenster() = default;

ProgrammaStaat &GeopendVenster::staat() { return venster->staat(); }

UiGrid &GeopendVenster::grid() { return *grid_; }

InvulPaneel &GeopendVenster::paneel() { return *paneel_; }

void GeopendVenster::kiesRij(int rij, bool tekenen)
{
    UiGrid &g = *grid_;
    g.selectionModel()->setCurrentIndex(g.gridModel()->index(rij - 1, 0),
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (tekenen)
        verwerkGebeurtenissen();
}

void GeopendVenster::verwerkGebeurtenissen() { QCoreApplication::processEvents(); }

namespace {

std::map<std::pair<int, BenchTeksten>, std::unique_ptr<GeopendVenster>> &gedeeldeVensters()
{
    static std::map<std::pair<int, BenchTeksten>, std::unique_ptr<GeopendVenster>> vensters;
    return vensters;
}

} // namespace

void sluitGedeeldeVensters() { gedeeldeVensters().clear(); }

GeopendVenster &gedeeldVenster(int n, BenchTeksten teksten)
{
    auto &v = gedeeldeVensters()[std::make_pair(n, teksten)];
    if (!v)
        v = std::make_unique<GeopendVenster>(n, teksten);
    return *v;
}

void meetSelecteren(benchmark::State &state, GeopendVenster &v, bool tekenen)
{
    const qint64 rijen = v.grid().Rows();
    qint64 rij = rijen / 3;
    for (auto _ : state) {
        rij = (rij * 7919 + 13) % (rijen - 1) + 1;
        v.kiesRij(int(rij), tekenen);
    }
    GeopendVenster::verwerkGebeurtenissen();
    // The last row chosen is the one selected, with its entry found.
    if (v.grid().RowSel() != int(rij) || v.paneel().getHuidigeRekening() < 0)
        state.SkipWithError("the chosen row was not selected");
}

void meetBewerken(benchmark::State &state, GeopendVenster &v, bool tekenen)
{
    v.kiesRij(v.grid().Rows() / 3);
    const qint32 e = v.paneel().getHuidigeRekening();
    auto *bedrag = v.paneel().findChild<QLineEdit *>(QStringLiteral("txtBedrag"));
    if (e < 0 || !bedrag) {
        state.SkipWithError("no entry selected");
        return;
    }
    int b = 0;
    for (auto _ : state) {
        // A new amount in the field, as typed or pasted; then the repaint.
        bedrag->setText(QString::number(++b % 1000 + 1) + QStringLiteral(".25"));
        if (tekenen)
            GeopendVenster::verwerkGebeurtenissen();
    }
    GeopendVenster::verwerkGebeurtenissen();
    if (v.staat().lijst.rekeningen[e].rekBedrag != Bedrag(b % 1000 + 1) * bedragEenheid + bedragEenheid / 4
        || v.berichten.gemeld)
        state.SkipWithError("the amount was not stored");
}

} // namespace ab
