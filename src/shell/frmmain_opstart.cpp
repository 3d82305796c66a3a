// The main window's start-up: folders, language, settings, placement, the first list.
#include "shell/frmmain.h"
#include "shell/ui_weergavecommandos.h"
#include "shell/ui_werkbalk.h"

#include "columns/kolommen.h"
#include "columns/rijen.h"
#include "entry/ui_cijfertjes.h"
#include "entry/ui_invulpaneel.h"
#include "model/bestandstypen.h"
#include "model/binair.h"
#include "shell/frmeigenschappen.h"
#include "shell/frmwachtwoord.h"
#include "shell/frmwizard.h"
#include "shell/lijstwerk.h"
#include "model/nieuwelijst.h"
#include "platform/twips.h"
#include "platform/ui_berichten.h"
#include "platform/ui_grid.h"
#include "platform/ui_toetsenbord.h"
#include "platform/ui_vensterkit.h"
#include "reports/printvoorbeeld.h"
#include "shell/csvcommandos.h"
#include "shell/frminvoegenextra.h"
#include "shell/ui_hulpcommandos.h"
#include "shell/lijstinvoegen.h"
#include "shell/schemamenu.h"
#include "shell/ui_afdrukken.h"
#include "shell/ui_kolomcommandos.h"
#include "shell/ui_pictogrammen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace ab {

// ---------------------------------------------------------------- start-up

void Form1::Form_Load()
{
    if (geladen_)
        return;
    geladen_ = true;
    ProgrammaStaat &s = staat_;

    // The program folder.
    QString map = opties_.programmaMap.isEmpty() ? QCoreApplication::applicationDirPath() : opties_.programmaMap;
    if (!map.endsWith(u'/'))
        map += u'/';
    s.programmaMap = map;

    // The temporary folder: a private folder of this run inside the system's.
    tempMap_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/accountbook-XXXXXX"));
    s.tempMap = (tempMap_->isValid() ? tempMap_->path() : QDir::tempPath()) + u'/';

    // The language table.
    s.taal.taalNummer = 0;
    LaadTaal(s.programmaMap, s.taal);

    // The locale's decimal character (and date separator).
    const Opmaak systeem = systeemOpmaak();
    s.opmaak.decimaalTeken = systeem.decimaalTeken;
    s.opmaak.datumScheiding = systeem.datumScheiding;

    // The entry pane's captions, its fields hidden until a list exists.
    ToonInvulVelden(false);

    // The filter's any-value text is part of FilterToestand.
    s.introGetoond = false;
    s.lijst.kolommen.aantalKolommen = 1;

    // File types.
    if (opties_.registreren) {
        const QString programma =
            opties_.programmaPad.isEmpty() ? QCoreApplication::applicationFilePath() : opties_.programmaPad;
        RegisterFileAssociations(s.L(TaalTekst::Programmanaam), s.L(TaalTekst::Bestandstype), programma,
                                 opties_.dataMap.isEmpty() ? xdgDataMap() : opties_.dataMap);
    }

    // The scheme menu and the toolbar's icons.
    bouwSchemaMenu();

    // The settings.
    s.instellingenMap = kiesInstellingenMap(s.programmaMap);
    s.instellingen = leesInstellingen(s.instellingenMap, s.programmaMap, s.taal);
    Instellingen &ins = s.instellingen;
    s.slotStand = ins.slotStand;
    s.opmaak.datumFormaat = ins.datumFormaat;
    // Amounts take the saved format from now on, also in a list opened below.
    weergave->zetBedragFormaat(ins.bedragItem);
    pasPlaatsingToe();

    // Recent files.
    ZetRecentMenu();

    // Date format.
    for (int i = 0; i < 3; ++i)
        MMdateFormat[size_t(i)]->setChecked(s.opmaak.datumFormaat == i);
    ZetAlleDatumVelden();

    // Colour scheme: the last visible item whose caption is the saved name.
    int schema = 0;
    for (int i = 1; i <= maxSchemas; ++i) {
        if (MMkleur[size_t(i)]->isVisible() && MMkleur[size_t(i)]->text() == ins.kleurSchema)
            schema = i;
    }
    MMkleur_Click(schema);

    // Lock state.
    imgLocker_Click(s.slotStand);

    // The pane button.
    zetHidePanePlaatje(QStringLiteral("right.gif"), false);

    // Captions, tooltips and panels.
    zetTeksten();

    // Show the window.
    show();

    // The start list: a new, unchanged list of the default kind.
    toon(nieuweLijst(s.lijst, ins.standaardZakelijk ? 1 : 0, QString(), ins.standaardValuta, QString(), 0, 0,
                     ins.standaardZakelijk, ins.standaardValuta, s.taal));
    s.lijst.eigenschappen.lijstGewijzigd = false;

    // The list named on the command line.
    const QString pad = opdrachtRegelPad(opties_.argumenten);
    if (!pad.isEmpty()) {
        const QString lang = absoluutPad(pad);
        openStartLijst(lang.isEmpty() ? pad : lang);
    }

    // The saved numbering, applied to the list now shown (the amount format
    // is in force since the settings were read).
    weergave->MMnummering_Click(ins.nummeringItem);

    // The date watcher.
    Timer1->start();
}

void Form1::bouwSchemaMenu()
{
    // Block 0 of the image list is the toolbar's own set; every scheme file
    // adds a block of eleven. An icon that cannot be had is replaced by the
    // built-in icon of its place, so every block stays eleven long.
    ImageList1 = ingebouwdeIconen();
    const QVector<SchemaBestand> bestanden = zoekSchemaBestanden(staat_.programmaMap);
    const QDir schemaMap(QDir(staat_.programmaMap).filePath(schemaMapNaam));
    for (int i = 0; i < bestanden.size(); ++i) {
        QAction *item = MMkleur[size_t(i + 1)];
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

void Form1::pasPlaatsingToe()
{
    const Instellingen ins = staat_.instellingen;
    if (!ins.plaatsingGelezen)
        return;
    const float l = ins.vensterLinks, b = ins.vensterBoven, w = ins.vensterBreedte, h = ins.vensterHoogte;
    if (w > 0 && h > 0) {
        setWindowState(Qt::WindowNoState);
        if (std::isfinite(l) && std::isfinite(b) && std::isfinite(w) && std::isfinite(h) && w < 1e7f && h < 1e7f
            && std::fabs(l) < 1e7f && std::fabs(b) < 1e7f) {
            const QRect plaats(qRound(l / twipsPerPixel), qRound(b / twipsPerPixel), qRound(w / twipsPerPixel),
                               qRound(h / twipsPerPixel));
            QList<QRect> schermen;
            for (const QScreen *scherm : QGuiApplication::screens())
                schermen << scherm->availableGeometry();
            if (const std::optional<QRect> op = plaatsingOpScherm(plaats, schermen, vensterRand(*this))) {
                resize(op->size());
                move(op->topLeft());
                // What no screen can show is not kept either: the settings
                // file gets the fitted placement back.
                if (*op != plaats) {
                    Instellingen &bewaard = staat_.instellingen;
                    bewaard.vensterLinks = float(naarTwips(op->x()));
                    bewaard.vensterBoven = float(naarTwips(op->y()));
                    bewaard.vensterBreedte = float(naarTwips(op->width()));
                    bewaard.vensterHoogte = float(naarTwips(op->height()));
                }
            } else if (const QScreen *scherm = QGuiApplication::primaryScreen()) {
                // A placement off every screen: the window keeps its size, centred.
                QRect r = frameGeometry();
                r.moveCenter(scherm->availableGeometry().center());
                move(r.topLeft());
            }
        }
    }
    if (ins.vensterStand)
        setWindowState(*ins.vensterStand == 2 ? Qt::WindowMaximized : Qt::WindowNoState);
}

void Form1::zetTeksten()
{
    const ProgrammaStaat &s = staat_;
    auto L = [&](TaalTekst k) { return s.L(k); };
    // An "&" of a language text is a letter, not a mnemonic.
    auto menuTekst = [](const QString &t) { return QString(t).replace(u'&', QStringLiteral("&&")); };
    auto zet = [&](QAction *a, TaalTekst k) { a->setText(menuTekst(L(k))); };
    auto zetMenu = [&](QMenu *m, TaalTekst k) { m->setTitle(menuTekst(L(k))); };

    zetMenu(MMbestand, TaalTekst::MenuBestand);
    zet(MMnieuw, TaalTekst::MenuNieuw);
    zet(MMopen, TaalTekst::MenuOpenen);
    zet(MMinvoeg, TaalTekst::MenuInvoegen);
    zet(MMsave, TaalTekst::MenuOpslaan);
    zet(MMsaveAs, TaalTekst::MenuOpslaanAls);
    zet(MMopenCSV, TaalTekst::MenuCsvOpenen);
    zet(MMvoeginCSV, TaalTekst::MenuCsvInvoegen);
    zet(MMsaveCSV, TaalTekst::MenuCsvOpslaan);
    zet(MMeigenschappen, TaalTekst::MenuEigenschappen);
    zet(MMafdrukken, TaalTekst::Afdrukken);
    zet(MMafsluiten, TaalTekst::MenuAfsluiten);
    zetMenu(MMweergave, TaalTekst::MenuBeeld);
    zetMenu(MMkleurMenu, TaalTekst::MenuKleurschema);
    zet(MMkleur[0], TaalTekst::SchemaStandaard);
    zetMenu(MMdateFormatMenu, TaalTekst::MenuDatumnotatie);
    zet(MMdateFormat[0], TaalTekst::DagMaandJaar);
    zet(MMdateFormat[1], TaalTekst::MaandDagJaar);
    zet(MMdateFormat[2], TaalTekst::JaarMaandDag);
    zetMenu(MMbedragMenu, TaalTekst::MenuBedragnotatie);
    const QString dec = QString(s.opmaak.decimaalTeken);
    MMbedrag[0]->setText(menuTekst(QStringLiteral("12345") + dec + QStringLiteral("00")));
    MMbedrag[1]->setText(menuTekst(QStringLiteral("12 345") + dec + QStringLiteral("00")));
    MMbedrag[2]->setText(QStringLiteral("12345"));
    MMbedrag[3]->setText(QStringLiteral("12 345"));
    zetMenu(MMnummeringMenu, TaalTekst::MenuNummering);
    zet(MMnummering[0], TaalTekst::GeenNummering);
    zet(MMnummering[1], TaalTekst::Regelnummers);
    zet(MMnummering[2], TaalTekst::Boekingnummers);
    zet(MMvernieuw, TaalTekst::MenuVernieuwen);
    zet(MMfilter, TaalTekst::MenuFilter);
    zetMenu(MMsorteren, TaalTekst::MenuSorteren);
    zet(MMsort[16], TaalTekst::Invoervolgorde);
    zet(MMtoenemend, TaalTekst::Oplopend);
    zet(MMafnemend, TaalTekst::Aflopend);
    zetMenu(MMgeavanceerd, TaalTekst::MenuGeavanceerd);
    zet(MMkolommen, TaalTekst::MenuKolommen);
    zet(MMsysteemnamen, TaalTekst::MenuNamen);
    zet(MMregelmatig, TaalTekst::MenuRegelmatig);
    zetMenu(MMoverzichtmenu, TaalTekst::MenuOverzicht);
    zet(MMoverzicht, TaalTekst::MenuOverzicht);
    zet(MMgegroepeerd, TaalTekst::MenuGegroepeerd);
    zetMenu(MMhelpmenu, TaalTekst::MenuHelp);
    zet(MMhelp, TaalTekst::MenuHelp);
    zet(MMversie, TaalTekst::MenuVersies);
    zet(MMinfo, TaalTekst::MenuOver);
    MMegg->setText(QStringLiteral("Behind the scenes"));
    zet(MMwebsite2, TaalTekst::Webadres);
    hulpCommandos().zetWebItems();
    // The scheme items' texts are the names of their files.
    zetToegangstoetsen(menuBar(), {MMkleurMenu});
    zetVandaagTooltip(L(TaalTekst::Vandaag));
    for (int j = 0; j < iconenPerSchema; ++j)
        Toolbar1Knop[size_t(werkbalkCommandoKnoppen[j])]->setToolTip(L(werkbalkKnopTeksten[j]));
    DaterPaneel1->setText(FormatDatum(uitQDate(klok_().date()), s.opmaak));
    DaterPaneel2->setText(L(TaalTekst::Welkom));
}

void Form1::openStartLijst(const QString &pad)
{
    LijstOmgeving omg = lijstOmgeving();
    OpenLijstMetWachtwoord(omg, pad, wachtwoordVrager());
}

WachtwoordVrager &Form1::wachtwoordVrager()
{
    if (!wachtwoordVrager_)
        wachtwoordVrager_ = new frmWachtwoord(staat_.taal, *berichten_, this);
    return *wachtwoordVrager_;
}

void Form1::Form_Activate()
{
    if (staat_.instellingen.toonIntro && !staat_.introGetoond) {
        staat_.introGetoond = true;
        toonIntro();
    }
}

QString Form1::opdrachtRegelPad(const QStringList &argumenten)
{
    QString pad = argumenten.join(u' ');
    if (pad.size() >= 2 && pad.startsWith(u'"') && pad.endsWith(u'"'))
        pad = pad.mid(1, pad.size() - 2);
    return pad;
}

} // namespace ab
