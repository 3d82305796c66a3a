#include "shell/ui_schemacommandos.h"

#include "entry/ui_cijfertjes.h"
#include "entry/ui_invulpaneel.h"
#include "model/waarden.h"
#include "platform/berichten.h"
#include "platform/twips.h"
#include "platform/ui_grid.h"
#include "platform/ui_vensterkit.h"
#include "shell/programmastaat.h"
#include "shell/schemamenu.h"
#include "shell/ui_pictogrammen.h"
#include "shell/ui_werkbalk.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QToolButton>

namespace ab {

namespace {

// A scheme file is a few kilobytes; more than this is never read.
constexpr qint64 maxSchemaGrootte = 1024 * 1024;

void zetKleur(QWidget *w, QPalette::ColorRole rol, const QColor &kleur)
{
    if (!w)
        return;
    QPalette pal = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(g, rol, kleur);
    w->setPalette(pal);
}

} // namespace

QColor naarQColor(SchemaKleur kleur, const QPalette &systeem)
{
    if (!isSysteemKleur(kleur))
        return QColor(schemaRood(kleur), schemaGroen(kleur), schemaBlauw(kleur));
    switch (kleur) {
    case vensterAchter: return systeem.color(QPalette::Base);
    case vensterTekst: return systeem.color(QPalette::Text);
    case markering: return systeem.color(QPalette::Highlight);
    case markeringTekst: return systeem.color(QPalette::HighlightedText);
    case knopTekst: return systeem.color(QPalette::ButtonText);
    case knopVlak:
    default: return systeem.color(QPalette::Button);
    }
}

SchemaCommandos::SchemaCommandos(SchemaVlak vlak, ProgrammaStaat &staat, Berichten &berichten, QObject *ouder)
    : QObject(ouder), vlak_(std::move(vlak)), staat_(staat), berichten_(berichten)
{
    setObjectName(QStringLiteral("schemaCommandos"));
    for (size_t i = 0; i < vlak_.MMkleur.size(); ++i) {
        vlak_.MMkleur[i]->setEnabled(true);
        connect(vlak_.MMkleur[i], &QAction::triggered, this, [this, i] { MMkleur_Click(int(i)); });
    }
}

QString SchemaCommandos::schemaPad(const QString &naam) const
{
    return QDir(QDir(staat_.programmaMap).filePath(schemaMapNaam)).filePath(naam);
}

void SchemaCommandos::MMkleur_Click(int index)
{
    if (index < 0 || index > maxSchemas)
        index = 0;
    for (int i = 0; i < int(vlak_.MMkleur.size()); ++i)
        vlak_.MMkleur[size_t(i)]->setChecked(i == index);

    bool gelukt = true;
    KleurSchema schema;
    if (index == 0) {
        staat_.instellingen.kleurSchema = QStringLiteral("?");
    } else {
        // The file is read afresh every time: a scheme changed while the
        // program runs shows its new colours the next time it is chosen.
        staat_.instellingen.kleurSchema = vlak_.MMkleur[size_t(index)]->text();
        QFile f(schemaPad(staat_.instellingen.kleurSchema + QStringLiteral(".kbxt")));
        if (f.open(QIODevice::ReadOnly)) {
            const SchemaLezing lezing = LeesKleurSchema(f.read(maxSchemaGrootte), staat_.opmaak.decimaalTeken);
            gelukt = lezing.gelukt();
            schema = lezing.schema;
        } else {
            gelukt = false;
        }
    }
    // A scheme file that cannot be read is not applied at all: the built-in
    // scheme replaces everything it would have set.
    if (gelukt)
        gelukt = pasToe(schema, index);
    if (!gelukt) {
        berichten_.MsgBox(staat_.L(TaalTekst::SchemaNietGeladen), vbCritical, staat_.L(TaalTekst::Fout));
        if (index > 0)
            MMkleur_Click(0);
    }
}

bool SchemaCommandos::pasToe(const KleurSchema &s, int index)
{
    bool gelukt = true;
    const QPalette systeem = QApplication::palette();
    auto k = [&](SchemaKleur c) { return naarQColor(c, systeem); };
    staat_.schema = s;

    if (auto *grid = qobject_cast<UiGrid *>(vlak_.LijstVenster)) {
        grid->zetKleuren({k(s.BackColor), k(s.BackColorBkg), k(s.BackColorFixed), k(s.BackColorSel), k(s.ForeColor),
                          k(s.ForeColorFixed), k(s.ForeColorSel), k(s.GridColor), k(s.GridColorFixed)});
    }

    // The entry pane: its colour, with the gradient picture tiled over it.
    zetKleur(vlak_.pctReken, QPalette::Window, k(s.pctReken));
    QPixmap gradient;
    if (!s.gradientPlaatje.isEmpty()) {
        const QImage beeld = IsKaleBestandsnaam(s.gradientPlaatje) ? QImageReader(schemaPad(s.gradientPlaatje)).read()
                                                                   : QImage();
        if (beeld.isNull()) {
            gelukt = false;
        } else {
            gradient = QPixmap::fromImage(beeld);
        }
    }
    if (vlak_.zetGradient)
        vlak_.zetGradient(gradient);
    if (vlak_.pctReken)
        vlak_.pctReken->update();

    if (InvulPaneel *p = vlak_.paneel) {
        // The category buttons' pictures, when both can be had.
        bool plaatjes = true;
        for (size_t i = 0; i < 2; ++i)
            plaatjes = plaatjes && IsKaleBestandsnaam(s.categorieKnopPlaatje[i])
                       && !QImageReader(schemaPad(s.categorieKnopPlaatje[i])).read().isNull();
        if (!plaatjes)
            gelukt = false;
        p->pasKleurenToe(k(s.veldAchterKleur), k(s.veldTekstKleur), k(s.lblCategorie),
                         {k(s.optCategorie[0]), k(s.optCategorie[1])},
                         {k(s.categorieTekstKleur[0]), k(s.categorieTekstKleur[1])},
                         plaatjes ? &s.categorieKnopPlaatje : nullptr);
    }

    // The report windows read the grid and diagram colours from the state
    // (staat_.schema) when they are shown.

    // The toolbar shows the scheme's block of icons.
    for (int j = 0; j < iconenPerSchema; ++j) {
        const int beeld = iconenPerSchema * index + j;
        if (vlak_.ImageList1 && vlak_.Toolbar1Knop && beeld < vlak_.ImageList1->size())
            (*vlak_.Toolbar1Knop)[size_t(werkbalkCommandoKnoppen[j])]->setIcon(QIcon((*vlak_.ImageList1)[beeld]));
    }

    InvulPaneel *p = vlak_.paneel;
    if (p) {
        zetKleur(p->nieuwKnop(), QPalette::Button, k(s.cmdNieuw));
        zetKleur(p->wisKnop(), QPalette::Button, k(s.cmdWis));
        if (!tekenKnopPlaatje(p->nieuwKnop(), staat_.L(TaalTekst::KnopNieuw), s.nieuwKnopPlaatje, k(s.nieuwTekstKleur),
                              s.knopTekstY))
            gelukt = false;
        if (!tekenKnopPlaatje(p->wisKnop(), staat_.L(TaalTekst::KnopVerwijderen), s.wisKnopPlaatje, k(s.wisTekstKleur),
                              s.knopTekstY))
            gelukt = false;
    }
    zetKleur(vlak_.cmdHidePane, QPalette::Button, k(s.cmdHidePane));

    // The totals panel in its new colours.
    if (p) {
        zetKleur(p->cijfertjesVlak(), QPalette::Base, k(s.cijfertjesAchter));
        zetKleur(p->cijfertjesVlak(), QPalette::Text, k(s.cijfertjesTekst));
        p->ToonCijfertjes();
    }
    return gelukt;
}

bool SchemaCommandos::tekenKnopPlaatje(QToolButton *knop, const QString &tekst, const QString &plaatje,
                                       const QColor &kleur, int knopTekstY)
{
    if (!knop)
        return true;
    const QImage beeld = IsKaleBestandsnaam(plaatje) ? QImageReader(schemaPad(plaatje)).read() : QImage();
    // The picture on the button's own colour, 1335 twips wide and 6 pixels
    // higher than the picture; the caption with a black outline over it.
    const QPixmap doek = knopPlaatjeMetTekst(beeld, std::max(beeld.height(), 0) + 6, tekst, knopTekstY + 3, kleur,
                                             knop->palette().color(QPalette::Button));
    knop->setIcon(QIcon(doek));
    return !beeld.isNull();
}

void SchemaCommandos::bouwSchemaMenu()
{
    // Block 0 of the image list is the toolbar's own set; every scheme file
    // adds a block of eleven. An icon that cannot be had is replaced by the
    // built-in icon of its place, so every block stays eleven long.
    QVector<QPixmap> &ImageList1 = *vlak_.ImageList1;
    ImageList1 = ingebouwdeIconen();
    const QVector<SchemaBestand> bestanden = zoekSchemaBestanden(staat_.programmaMap);
    const QDir schemaMap(QDir(staat_.programmaMap).filePath(schemaMapNaam));
    for (int i = 0; i < bestanden.size(); ++i) {
        QAction *item = vlak_.MMkleur[size_t(i + 1)];
        item->setVisible(true);
        item->setText(bestanden[i].naam);
        QByteArray inhoud;
        QFile f(bestanden[i].pad);
        if (f.open(QIODevice::ReadOnly))
            inhoud = f.read(1024 * 1024);
        const auto namen = schemaIconNamen(inhoud);
        for (int j = 0; j < iconenPerSchema; ++j) {
            QPixmap icon;
            if (namen[size_t(j)] && !namen[size_t(j)]->isEmpty())
                icon = iconUitBestand(schemaMap.filePath(*namen[size_t(j)]));
            ImageList1.push_back(icon.isNull() ? ImageList1[j] : icon);
        }
    }
}

} // namespace ab
