#include "shell/frmmain.h"

#include "columns/rijen.h"
#include "entry/ui_invulpaneel.h"
#include "model/bestandstypen.h"
#include "model/nieuwelijst.h"
#include "platform/twips.h"
#include "platform/ui_berichten.h"
#include "platform/ui_toetsenbord.h"
#include "reports/frmprint.h"
#include "reports/printvoorbeeld.h"
#include "shell/schemamenu.h"
#include "shell/ui_afdrukken.h"
#include "shell/ui_bestandcommandos.h"
#include "shell/ui_filtercommandos.h"
#include "shell/ui_gegroepeerdcommando.h"
#include "shell/ui_hoofdmenu.h"
#include "shell/ui_hoofdvlak.h"
#include "shell/ui_hulpcommandos.h"
#include "shell/ui_kolomcommandos.h"
#include "shell/ui_overzichtcommandos.h"
#include "shell/ui_pictogrammen.h"
#include "shell/ui_regelmatigcommando.h"
#include "shell/ui_schemacommandos.h"
#include "shell/ui_statusbalk.h"
#include "shell/ui_vensterplaatsing.h"
#include "shell/ui_weergavecommandos.h"
#include "shell/ui_werkbalk.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QMenu>
#include <QLabel>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QTemporaryDir>
#include <QToolBar>

namespace ab {

Form1::Form1(StartOpties opties, Berichten *berichten, QWidget *parent)
    : QMainWindow(parent), opties_(std::move(opties))
{
    setObjectName(QStringLiteral("Form1"));
    if (berichten) {
        berichten_ = berichten;
    } else {
        eigenBerichten_ = std::make_unique<QtBerichten>(this);
        berichten_ = eigenBerichten_.get();
    }
    setWindowTitle(QStringLiteral(" "));
    menu_ = std::make_unique<HoofdMenu>(menuBar());
    F10OpentMenu(this);
    knoppenOpEnter(QCoreApplication::instance());
    altTyptNiets(QCoreApplication::instance());
    const HoofdMenu &m = *menu_;
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    werkbalk_ = new Werkbalk(Toolbar1, Toolbar1Knop,
                             {m.MMnieuw, m.MMopen, m.MMinvoeg, m.MMsave, m.MMeigenschappen, m.MMafdrukken,
                              m.MMvernieuw, m.MMfilter, m.MMsorteren->menuAction(), m.MMoverzicht, m.MMgegroepeerd},
                             m.MMsorteren, [this] { weergave_->ZetSorteerMenu(); }, this);
    ImageList1 = ingebouwdeIconen();
    status_ = new StatusBalk(*this, staat_.opmaak, [this] { return klok_(); },
                             [this] { VoegRegelmatigeBetalingenIn(); });
    vlak_ = new HoofdVlak(staat_, *berichten_, [this] { Form_Resize(); }, this);
    setCentralWidget(vlak_);
    vlak_->installEventFilter(this);
    verbindCommandos();
    setMinimumWidth(naarPixels(minimumBreedte));
    // The design size: a client area of 11310 by 10230 twips below the menu bar.
    resize(naarPixels(11310), naarPixels(10230) + menuBar()->sizeHint().height());
}

// Every command group, wired to its menu items and to what it needs of the window.
void Form1::verbindCommandos()
{
    const HoofdMenu &m = *menu_;
    Grid &Lijst = *vlak_->Lijst;
    InvulPaneel &paneel = *vlak_->invulPaneel;
    const Vernieuwing vernieuwing = [this](const Wijziging &w) { toon(w); };
    m.MMafsluiten->setEnabled(true);
    connect(m.MMafsluiten, &QAction::triggered, this, [this] { MMafsluiten_Click(); });
    bestand_ = new BestandCommandos(
        {staat_, *berichten_, vernieuwing,
         [this] {
             // The windows' state goes into the document first.
             overzicht_->ZetPerList();
             vlak_->LeesKolomBreedtes();
         },
         [this] { return klok_(); }, this},
        {m.MMnieuw, m.MMopen, m.MMinvoeg, m.MMsave, m.MMsaveAs, m.MMopenCSV, m.MMvoeginCSV, m.MMsaveCSV, m.MMlijn8,
         m.MMrecent, m.MMeigenschappen},
        this);
    weergave_ = new WeergaveCommandos(staat_, Lijst, vernieuwing, paneel, *berichten_,
                                      {m.MMweergave, m.MMsorteren, m.MMbedrag, m.MMnummering, m.MMsort, m.MMtoenemend,
                                       m.MMafnemend, m.MMvernieuw, m.MMafdrukken, m.MMregelmatig, m.MMoverzicht,
                                       m.MMgegroepeerd},
                                      this);
    auto *kolomCommandos
        = new KolomCommandos(staat_, Lijst, vernieuwing, *berichten_, m.MMkolommen, m.MMsysteemnamen, this);
    kolomCommandos->zetVernieuw([this] { weergave_->MMvernieuw_Click(); });
    schema_ = new SchemaCommandos({m.MMkleur, vlak_->LijstVenster, vlak_->pctReken, &paneel, vlak_->cmdHidePane,
                                   &Toolbar1Knop, &ImageList1,
                                   [this](const QPixmap &plaatje) { vlak_->zetGradient(plaatje); }},
                                  staat_, *berichten_, this);
    overzicht_ = new OverzichtCommandos(staat_, Lijst, [this] { return klok_().date(); }, m.MMoverzicht, this);
    filter_ = new FilterCommandos(staat_, Lijst, vernieuwing, *berichten_, paneel, m.MMfilter, m.MMdateFormat,
                                  {status_->DaterPaneel1, status_->DaterPaneel2}, this);
    afdrukken().zetHoofdlijst(Lijst);
    overzicht_->koppelPrinten([this] { return afdrukken().PrinterAanwezig(); },
                              [this](const QString &titel, const QString &subtitel, int modus) {
                                  afdrukken().dialoog().ShowPrintDialog(titel, subtitel, qint16(modus));
                              },
                              [this](PrintBron *bron) { afdrukken().zetBron(1, bron); }, *berichten_);
    weergave_->koppelPrinten([this] { return afdrukken().PrinterAanwezig(); },
                             [this](const QString &titel, const QString &subtitel, int modus) {
                                 afdrukken().dialoog().ShowPrintDialog(titel, subtitel, qint16(modus));
                             });
    gegroepeerd_ = new GegroepeerdCommando(staat_, Lijst, [this] { return klok_().date(); }, *berichten_,
                                           afdrukken(), this);
    weergave_->koppel(m.MMgegroepeerd, [this] { gegroepeerd_->MMgegroepeerd_Click(); });
    auto *regelmatig = new RegelmatigCommando(staat_, paneel, *filter_, [this] { return klok_(); }, this);
    weergave_->koppelRegelmatig([regelmatig] { regelmatig->ShowForm(); });
    hulp_ = new HulpCommandos(*this, {m.MMhelp, m.MMversie, m.MMinfo, m.MMegg, m.MMwebsite, m.MMwebsite2}, paneel);
}

Form1::~Form1()
{
    // A field of the entry pane can still lose the focus while the window
    // goes (the window is hidden, then its children deleted), when the state
    // it edits is already gone: the pane stops listening first.
    if (vlak_)
        vlak_->invulPaneel->ontkoppel();
}

Afdrukken &Form1::afdrukken()
{
    if (!afdrukken_)
        afdrukken_ = std::make_unique<Afdrukken>(this, staat_, *berichten_, opties_.printers);
    return *afdrukken_;
}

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
    schema_->bouwSchemaMenu();

    // The settings.
    s.instellingenMap = kiesInstellingenMap(s.programmaMap);
    s.instellingen = leesInstellingen(s.instellingenMap, s.programmaMap, s.taal, nullptr, s.opmaak.datumScheiding);
    Instellingen &ins = s.instellingen;
    s.slotStand = ins.slotStand;
    s.opmaak.datumFormaat = ins.datumFormaat;
    // Amounts take the saved format from now on, also in a list opened below.
    weergave_->zetBedragFormaat(ins.bedragItem);
    VensterPlaatsing(*this, s.instellingen).pasToe();

    // Recent files.
    bestand_->ZetRecentMenu();

    // Date format.
    for (int i = 0; i < 3; ++i)
        menu_->MMdateFormat[size_t(i)]->setChecked(s.opmaak.datumFormaat == i);
    filter_->ZetAlleDatumVelden();

    // Colour scheme: the last visible item whose caption is the saved name.
    int schema = 0;
    for (int i = 1; i <= maxSchemas; ++i) {
        if (menu_->MMkleur[size_t(i)]->isVisible() && menu_->MMkleur[size_t(i)]->text() == ins.kleurSchema)
            schema = i;
    }
    MMkleur_Click(schema);

    // Lock state.
    imgLocker_Click(s.slotStand);

    // The pane button.
    vlak_->zetHidePanePlaatje(QStringLiteral("right.gif"), false);

    // Captions, tooltips and panels.
    zetTeksten();

    // Show the window, and with it the intro screen, before any list.
    show();
    Form_Activate();

    // The start list: a new, unchanged list of the default kind.
    toon(nieuweLijst(s.lijst, ins.standaardZakelijk ? 1 : 0, QString(), ins.standaardValuta, QString(), 0, 0,
                     ins.standaardZakelijk, ins.standaardValuta, s.taal));
    s.lijst.eigenschappen.lijstGewijzigd = false;

    // The list named on the command line.
    const QString pad = opdrachtRegelPad(opties_.argumenten);
    if (!pad.isEmpty()) {
        const QString lang = absoluutPad(pad);
        bestand_->openStartLijst(lang.isEmpty() ? pad : lang);
    }

    // The saved numbering, applied to the list now shown (the amount format
    // is in force since the settings were read).
    weergave_->MMnummering_Click(ins.nummeringItem);

    // The date watcher.
    status_->start();
}

void Form1::zetTeksten()
{
    const ProgrammaStaat &s = staat_;
    auto L = [&](TaalTekst k) { return s.L(k); };
    menu_->zetTeksten(s);
    hulpCommandos().zetWebItems();
    vlak_->invulPaneel->zetVandaagTip(L(TaalTekst::Vandaag));
    for (int j = 0; j < iconenPerSchema; ++j)
        Toolbar1Knop[size_t(werkbalkCommandoKnoppen[j])]->setToolTip(L(werkbalkKnopTeksten[j]));
    status_->zetTeksten(L(TaalTekst::Welkom));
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

// ---------------------------------------------------------------- layout

bool Form1::eventFilter(QObject *object, QEvent *e)
{
    if (object == vlak_ && e->type() == QEvent::Resize)
        Form_Resize();
    return QMainWindow::eventFilter(object, e);
}

bool Form1::event(QEvent *e)
{
    const bool r = QMainWindow::event(e);
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return r;
}

void Form1::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        Form_Resize();
}

void Form1::Form_Resize()
{
    if (!vlak_ || inResize_)
        return;
    // A minimised window is left as it is.
    if (windowState() & Qt::WindowMinimized)
        return;
    const QScopedValueRollback<bool> terug(inResize_, true);
    // The minimum width.
    if (width() < naarPixels(minimumBreedte))
        resize(naarPixels(minimumBreedte), height());
    // The normal placement, kept for the settings file.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        VensterPlaatsing(*this, staat_.instellingen).legVast();

    vlak_->legIn();
}

// ---------------------------------------------------------------- services

void Form1::toon(const Wijziging &w)
{
    pasToe(w);
    if (w.regelmatig)
        pasToe(regelmatigeBetalingen());
}

void Form1::pasToe(const Wijziging &w)
{
    InvulPaneel &p = *vlak_->invulPaneel;
    if (w.categorieKnoppen)
        p.TekstOpCategorieButtons();
    if (w.invulVelden)
        p.zetInvulVeldenGoed();
    if (w.keuzeLijstenLeeg)
        p.leegKeuzeLijsten();
    for (size_t k = 0; k < w.keuzeLijst.size(); ++k)
        if (w.keuzeLijst[k])
            p.zetKeuzeLijst(int(k) - 1, w.keuzeLijst[k]->lijst());
    for (size_t k = 0; k < w.keuzeLijstErbij.size(); ++k)
        p.voegToeAanKeuzeLijst(int(k) - 1, w.keuzeLijstErbij[k]);
    for (size_t k = 0; k < w.keuzeLijstAanvullen.size(); ++k)
        if (!w.keuzeLijstAanvullen[k].isEmpty())
            p.voegKeuzesToe(int(k) - 1, w.keuzeLijstAanvullen[k].lijst());
    if (w.percentages) {
        p.leegPercentage();
        for (const QString &tekst : *w.percentages)
            p.VoegPercentageToe(tekst);
    }
    for (const QString &tekst : w.percentagesErbij)
        p.VoegPercentageToe(tekst);
    if (w.rapportKeuzes)
        overzicht_->ZetPerList();
    if (w.rapportKeuzes && gegroepeerd_)
        gegroepeerd_->ZetPerList();
    if (w.sorteerMenu)
        weergave_->ZetSorteerMenu();
    if (w.status)
        status_->DaterPaneel2->setText(*w.status);
    if (w.titel)
        zetCaption();

    if (w.andereLijst) {
        // The entry pane set for the list's kind: its business fields, the
        // amount field's width and, in a business list, the lock state.
        p.zetBedragVeld(staat_.lijst.eigenschappen.zakelijk);
        if (w.eersteRekening) {
            // The empty grid takes the new list's first entry as the New button makes it.
            ToonLijst(false);
            p.cmdNieuw_Click();
        }
        ToonLijst(true);
        imgLocker_Click(staat_.slotStand);
        if (w.eersteRekening)
            Form_Resize();
    } else if (w.rijen) {
        ToonLijst(false);
    }
    if (w.nieuweRijen)
        ZetNieuweRijenInGrid(*vlak_->Lijst, staat_.lijst.sorteer.rijNaarRekening, *w.nieuweRijen);
    if (w.rijInBeeld)
        p.ScrollNaarRij(*w.rijInBeeld);
    if (w.rijenToegevoegd)
        p.RB_NaInvoegen();

    if (w.recent)
        bestand_->VoegToeAanRecent(staat_.lijst.eigenschappen.lijstBestand,
                                   staat_.lijst.eigenschappen.lijstBeschrijving);
    if (w.bericht)
        berichten_->MsgBox(w.bericht->tekst, w.bericht->knoppen, w.bericht->titel);
    if (w.focusOpLijst)
        vlak_->LijstVenster->setFocus();
}

void Form1::zetCaption()
{
    // The description, the file's name in parentheses (empty for a list never
    // saved) and the program's name.
    const QString &pad = staat_.lijst.eigenschappen.lijstBestand;
    const QString naam = pad.mid(pad.lastIndexOf(u'/') + 1);
    setWindowTitle(staat_.lijst.eigenschappen.lijstBeschrijving + QStringLiteral(" (") + naam + QStringLiteral(") - ")
                   + staat_.L(TaalTekst::Programmanaam));
}
void Form1::ToonLijst(bool nieuw) { vlak_->invulPaneel->ToonLijst(nieuw); }
void Form1::imgLocker_Click(int index) { vlak_->invulPaneel->imgLocker_Click(index); }
void Form1::ToonInvulVelden(bool zichtbaar) { vlak_->invulPaneel->ToonInvulVelden(zichtbaar); }
void Form1::toonIntro()
{
    if (opties_.introScherm)
        hulp_->toonIntro();
}
void Form1::Toolbar1_ButtonClick(QAction *knop) { werkbalk_->ButtonClick(knop); }
void Form1::MMkleur_Click(int index) { schema_->MMkleur_Click(index); }
void Form1::MMbedrag_Click(int index) { weergave_->MMbedrag_Click(index); }

Instellingen Form1::instellingenVoorBestand() { return teBewarenInstellingen(*this, staat_); }
bool Form1::instellingenBewaren() { return bewaarInstellingen(staat_.instellingenMap, instellingenVoorBestand()); }

// ---------------------------------------------------------------- shutdown

void Form1::closeEvent(QCloseEvent *e)
{
    if (!staat_.programmaSluit) {
        int cancel = 0;
        Form_QueryUnload(cancel);
        if (cancel != 0) {
            e->ignore();
            return;
        }
    }
    if (!ontladen_) {
        ontladen_ = true;
        Form_Unload();
    }
    QMainWindow::closeEvent(e);
}

void Form1::MMafsluiten_Click() { close(); }

void Form1::Form_QueryUnload(int &cancel)
{
    if (!bestand_->vraagOmTeBewaren()) {
        cancel = 3;
        return;
    }
    staat_.programmaSluit = true;
    setWindowTitle(staat_.L(TaalTekst::Afsluiten));
}

void Form1::Form_Unload()
{
    status_->stop();
    if (!geladen_)
        return; // never started: there is nothing of this run to write

    // The settings, with the last normal placement.
    const bool bewaard = instellingenBewaren();

    // The settings files of older versions; kept while the new file could
    // not be written, since they then still hold the settings.
    if (bewaard)
        ruimOudeInstellingenOp(staat_.programmaMap);

    // The other windows of the program.
    for (QWidget *w : findChildren<QWidget *>()) {
        if (w->isWindow() && w->isVisible())
            w->close();
    }

    // The preview's page images.
    VerwijderPaginaAfbeeldingen(staat_.tempMap);
}

// ---------------------------------------------------------------- date watcher

void Form1::zetKlok(Klok klok)
{
    klok_ = std::move(klok);
    vlak_->invulPaneel->klok = klok_; // new entries take their date from the same clock
}

void Form1::VoegRegelmatigeBetalingenIn()
{
    pasToe(regelmatigeBetalingen());
}

Wijziging Form1::regelmatigeBetalingen()
{
    RegelmatigOmgeving omg{staat_.lijst, staat_.totalen, *berichten_, staat_.taal, staat_.opmaak, klok_};
    return ab::VoegRegelmatigeBetalingenIn(omg).wijziging;
}

} // namespace ab
