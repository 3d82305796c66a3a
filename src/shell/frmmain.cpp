#include "shell/frmmain.h"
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
#include "reports/printvoorbeeld.h"
#include "shell/csvcommandos.h"
#include "shell/frminvoegenextra.h"
#include "shell/lijstinvoegen.h"
#include "shell/schemamenu.h"
#include "reports/frmprint.h"
#include "shell/ui_afdrukken.h"
#include "shell/ui_filtercommandos.h"
#include "shell/ui_gegroepeerdcommando.h"
#include "shell/ui_hulpcommandos.h"
#include "shell/ui_kolomcommandos.h"
#include "shell/ui_overzichtcommandos.h"
#include "shell/ui_regelmatigcommando.h"
#include "shell/ui_schemacommandos.h"
#include "shell/ui_weergavecommandos.h"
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
    maakMenus();
    F10OpentMenu(this);
    knoppenOpEnter(QCoreApplication::instance());
    altTyptNiets(QCoreApplication::instance());
    maakToolbar();
    maakStatusbalk();
    maakVlak();
    const Vernieuwing vernieuwing = [this](const Wijziging &w) { toon(w); };
    csv_ = std::make_unique<CsvCommandos>(CsvCommandos::Omgeving{
        staat_, *Lijst, *berichten_, vernieuwing, [this] { return vraagOmTeBewaren(); }, [this] { return klok_(); }});
    verbindBestandMenu();
    weergave = new WeergaveCommandos(staat_, *Lijst, vernieuwing, *invulPaneel, *berichten_,
                                     {MMweergave, MMsorteren, MMbedrag, MMnummering, MMsort, MMtoenemend, MMafnemend,
                                      MMvernieuw, MMafdrukken, MMregelmatig, MMoverzicht, MMgegroepeerd},
                                     this);
    auto *kolomCommandos = new KolomCommandos(staat_, *Lijst, vernieuwing, *berichten_, MMkolommen, MMsysteemnamen, this);
    kolomCommandos->zetVernieuw([this] { weergave->MMvernieuw_Click(); });
    schemaCommandos_ = new SchemaCommandos(
        {MMkleur, LijstVenster, pctReken, invulPaneel, cmdHidePane, &Toolbar1Knop, &ImageList1,
         [this](const QPixmap &plaatje) {
             imgGradient = plaatje;
             gradientAan = !plaatje.isNull();
         }},
        staat_, *berichten_, this);
    overzicht_ = new OverzichtCommandos(staat_, *Lijst, [this] { return klok_().date(); }, MMoverzicht, this);
    filterCommandos = new FilterCommandos(staat_, *Lijst, vernieuwing, *berichten_, *invulPaneel, MMfilter, MMdateFormat,
                                          {DaterPaneel1, DaterPaneel2}, this);
    afdrukken().zetHoofdlijst(*Lijst);
    overzicht_->koppelPrinten([this] { return afdrukken().PrinterAanwezig(); },
                              [this](const QString &titel, const QString &subtitel, int modus) {
                                  afdrukken().dialoog().ShowPrintDialog(titel, subtitel, qint16(modus));
                              },
                              [this](PrintBron *bron) { afdrukken().zetBron(1, bron); }, *berichten_);
    weergave->koppelPrinten([this] { return afdrukken().PrinterAanwezig(); },
                            [this](const QString &titel, const QString &subtitel, int modus) {
                                afdrukken().dialoog().ShowPrintDialog(titel, subtitel, qint16(modus));
                            });
    gegroepeerd_ = new GegroepeerdCommando(staat_, *Lijst, [this] { return klok_().date(); }, *berichten_,
                                           afdrukken(), this);
    weergave->koppel(MMgegroepeerd, [this] { gegroepeerd_->MMgegroepeerd_Click(); });
    auto *regelmatig = new RegelmatigCommando(staat_, *invulPaneel, *filterCommandos, [this] { return klok_(); }, this);
    weergave->koppelRegelmatig([regelmatig] { regelmatig->ShowForm(); });
    hulp_ = new HulpCommandos(*this, {MMhelp, MMversie, MMinfo, MMegg, MMwebsite, MMwebsite2}, *invulPaneel);
    // The date watcher, started by Form_Load.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(60000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    setMinimumWidth(naarPixels(minimumBreedte));
    // The design size: a client area of 11310 by 10230 twips below the menu bar.
    resize(naarPixels(11310), naarPixels(10230) + menuBar()->sizeHint().height());
}

Form1::~Form1()
{
    // A field of the entry pane can still lose the focus while the window
    // goes (the window is hidden, then its children deleted), when the state
    // it edits is already gone: the pane stops listening first.
    if (invulPaneel)
        invulPaneel->ontkoppel();
}

Afdrukken &Form1::afdrukken()
{
    if (!afdrukken_)
        afdrukken_ = std::make_unique<Afdrukken>(this, staat_, *berichten_, opties_.printers);
    return *afdrukken_;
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

void Form1::legPlaatsingVast()
{
    Instellingen &ins = staat_.instellingen;
    ins.vensterLinks = float(naarTwips(x()));
    ins.vensterBoven = float(naarTwips(y()));
    ins.vensterBreedte = float(naarTwips(width()));
    ins.vensterHoogte = float(naarTwips(height()));
}

int Form1::cijfertjesTop(int P, int C, int B)
{
    double t = P - 240 - C;
    if (B + 120 > t)
        t = B + 120;
    if (P - 240 < t)
        t = P - 240;
    return int(std::lround(t));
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
        legPlaatsingVast();

    // The status bar keeps to the bottom by its own layout; the pane docks at the right.
    const int breedte = vlak_->width();
    const int hoogte = std::max(0, vlak_->height());
    const int pane = std::min(breedte, int(std::lround(pctRekenBreedte / double(twipsPerPixel))));
    pctReken->setGeometry(breedte - pane, 0, pane, hoogte);

    // Widths the user dragged go into the column model first.
    LeesKolomBreedtes();
    // The grid fills the rest (never a negative size).
    LijstVenster->setGeometry(0, 0, std::max(0, pctReken->x()), hoogte);
    // Every shown column keeps its share of the new width.
    SchaalKolomBreedtes(staat_.lijst.kolommen, *Lijst);

    // Panel 2 of the status bar stretches by its layout; the pane repaints its background.
    pctReken->update();

    // The totals panel near the bottom of the pane.
    if (pctCijfertjes && cmdNieuw) {
        const int top = cijfertjesTop(naarTwips(pctReken->height()), naarTwips(pctCijfertjes->height()),
                                      naarTwips(cmdNieuw->y() + cmdNieuw->height()));
        pctCijfertjes->move(pctCijfertjes->x(), int(std::lround(top / double(twipsPerPixel))));
    }

    // The pane button at the pane's lower left corner, or left of the collapsed strip.
    const int knop = cmdHidePane->width();
    const int links = pctReken->width() > knop ? pctReken->x() : pctReken->x() - knop;
    cmdHidePane->move(links, pctReken->y() + pctReken->height() - cmdHidePane->height());
    cmdHidePane->raise();
}

void Form1::cmdHidePane_Click()
{
    if (pctRekenBreedte == paneBreedteOpen) {
        pctRekenBreedte = paneBreedteDicht;
        zetHidePanePlaatje(QStringLiteral("left.gif"), true);
    } else {
        pctRekenBreedte = paneBreedteOpen;
        zetHidePanePlaatje(QStringLiteral("right.gif"), false);
    }
    Form_Resize();
}

void Form1::zetHidePanePlaatje(const QString &bestand, bool naarLinks)
{
    QPixmap plaatje;
    const QImage beeld = QImageReader(staat_.programmaMap + bestand).read();
    if (!beeld.isNull()) {
        plaatje = QPixmap::fromImage(beeld);
        plaatje.setMask(plaatje.createMaskFromColor(Qt::white)); // white is the mask colour
    }
    if (plaatje.isNull()) {
        // A missing picture: the platform's own arrow serves.
        cmdHidePane->setIcon(QIcon());
        cmdHidePane->setArrowType(naarLinks ? Qt::LeftArrow : Qt::RightArrow);
    } else {
        cmdHidePane->setArrowType(Qt::NoArrow);
        cmdHidePane->setIcon(QIcon(plaatje));
    }
}

// ---------------------------------------------------------------- services

void Form1::toon(const Wijziging &w)
{
    InvulPaneel &p = *invulPaneel;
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
        weergave->ZetSorteerMenu();
    if (w.status)
        DaterPaneel2->setText(*w.status);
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
    if (w.rijInBeeld)
        p.ScrollNaarRij(*w.rijInBeeld);
    if (w.rijenToegevoegd)
        p.RB_NaInvoegen();

    if (w.recent)
        VoegToeAanRecent(staat_.lijst.eigenschappen.lijstBestand, staat_.lijst.eigenschappen.lijstBeschrijving);
    if (w.focusOpLijst)
        LijstVenster->setFocus();
    if (w.regelmatig)
        VoegRegelmatigeBetalingenIn();
}

void Form1::ToonLijst(bool nieuw) { invulPaneel->ToonLijst(nieuw); }
void Form1::zetCaption()
{
    // The description, the file's name in parentheses (empty for a list never
    // saved) and the program's name.
    const QString &pad = staat_.lijst.eigenschappen.lijstBestand;
    const QString naam = pad.mid(pad.lastIndexOf(u'/') + 1);
    setWindowTitle(staat_.lijst.eigenschappen.lijstBeschrijving + QStringLiteral(" (") + naam + QStringLiteral(") - ")
                   + staat_.L(TaalTekst::Programmanaam));
}
void Form1::imgLocker_Click(int index) { invulPaneel->imgLocker_Click(index); }
void Form1::cmdNieuw_Click() { invulPaneel->cmdNieuw_Click(); }
void Form1::ToonInvulVelden(bool zichtbaar) { invulPaneel->ToonInvulVelden(zichtbaar); }
void Form1::toonIntro()
{
    if (opties_.introScherm)
        hulp_->toonIntro();
}
void Form1::zetVandaagTooltip(const QString &tekst) { invulPaneel->zetVandaagTip(tekst); }

void Form1::ZetAlleDatumVelden() { filterCommandos->ZetAlleDatumVelden(); }

void Form1::LeesKolomBreedtes()
{
    if (Lijst)
        ab::LeesKolomBreedtes(staat_.lijst.kolommen, *Lijst);
}

// ---------------------------------------------------------------- date watcher

void Form1::zetKlok(Klok klok)
{
    klok_ = std::move(klok);
    invulPaneel->klok = klok_; // new entries take their date from the same clock
}

void Form1::Timer1_Timer()
{
    const QString vandaag = FormatDatum(uitQDate(klok_().date()), staat_.opmaak);
    const bool anders = DaterPaneel1->text() != vandaag;
    // The panel first: a tick while the run's message is up finds today there
    // and does not start the run again.
    DaterPaneel1->setText(vandaag);
    if (anders)
        VoegRegelmatigeBetalingenIn();
}

void Form1::VoegRegelmatigeBetalingenIn()
{
    RegelmatigOmgeving omg{staat_.lijst, staat_.totalen, *Lijst, [this](const Wijziging &w) { toon(w); },
                           *berichten_, staat_.taal, staat_.opmaak, klok_};
    ab::VoegRegelmatigeBetalingenIn(omg);
}

} // namespace ab
