// The main window's construction: menus, toolbar, status bar and the pane.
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
#include "reports/printvoorbeeld.h"
#include "shell/csvcommandos.h"
#include "shell/frminvoegenextra.h"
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

namespace {

// The entry pane: the scheme's background colour, with its gradient picture
// tiled over it when the scheme has one.
class RekenPaneel : public QWidget {
public:
    // The gradient and its switch are kept as references, not copies: a change to either shows at
    // the next paint without a setter, but both must exist for as long as the pane can be painted.
    RekenPaneel(const QPixmap &gradient, const bool &aan, QWidget *ouder)
        : QWidget(ouder), gradient_(gradient), aan_(aan)
    {
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        // The plain colour goes down first, so it shows when there is no gradient and through any
        // transparent part of one.
        g.fillRect(rect(), palette().window());
        // The height test also protects the division below, since a null pixmap has height 0.
        if (aan_ && !gradient_.isNull() && gradient_.height() > 0) {
            const int h = gradient_.height();
            // The division drops a partly visible last tile, so extra ones are added. With a pane
            // 250 high and a tile of 100, n is 3 and tiles start at 0, 100, 200 and 300; the one
            // at 200 is cut off by the pane's edge and the one at 300 falls outside it. Each tile
            // is stretched to the pane's width but keeps its own height.
            const int n = height() / h + 1;
            for (int i = 0; i <= n; ++i)
                g.drawPixmap(QRect(0, i * h, width(), h), gradient_);
        }
        // Drawn last, because the tiles would otherwise cover this line along the left edge.
        g.setPen(palette().color(QPalette::Mid));
        g.drawLine(0, 0, 0, height());
    }

private:
    const QPixmap &gradient_;
    const bool &aan_;
};

} // namespace

// ---------------------------------------------------------------- design

void Form1::maakMenus()
{
    // Items start without a caption and disabled. A disabled action ignores its shortcut too, so
    // Ctrl+O does nothing until verbindBestandMenu enables MMopen.
    auto item = [](QMenu *menu, const QString &naam) {
        QAction *a = menu->addAction(QString());
        a->setObjectName(naam);
        a->setEnabled(false); // until its command exists
        return a;
    };
    // No QActionGroup ties these items together here, so checking one does not by itself clear the
    // check marks of its neighbours.
    auto keuze = [&](QMenu *menu, const QString &naam) {
        QAction *a = item(menu, naam);
        a->setCheckable(true);
        return a;
    };

    MMbestand = menuBar()->addMenu(QString());
    MMbestand->setObjectName(QStringLiteral("MMbestand"));
    MMnieuw = item(MMbestand, "MMnieuw");
    MMbestand->addSeparator();
    MMopen = item(MMbestand, "MMopen");
    MMopen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    MMinvoeg = item(MMbestand, "MMinvoeg");
    MMbestand->addSeparator();
    MMsave = item(MMbestand, "MMsave");
    MMsave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    MMsaveAs = item(MMbestand, "MMsaveAs");
    MMbestand->addSeparator();
    MMopenCSV = item(MMbestand, "MMopenCSV");
    MMvoeginCSV = item(MMbestand, "MMvoeginCSV");
    MMsaveCSV = item(MMbestand, "MMsaveCSV");
    // This separator is kept in a member because ZetRecentMenu shows and hides it together with
    // the first recent file; without recent files two separators would otherwise stand side by
    // side.
    MMlijn8 = MMbestand->addSeparator();
    MMlijn8->setObjectName(QStringLiteral("MMlijn8"));
    MMlijn8->setVisible(false);
    // All recent-file items are made now, at their place in the menu, and ZetRecentMenu later
    // changes only their text and visibility. The index in the array is the one MMrecent_Click
    // receives, so the two must stay equal.
    for (int i = 0; i < aantalRecent; ++i) {
        MMrecent[size_t(i)] = item(MMbestand, QStringLiteral("MMrecent%1").arg(i));
        MMrecent[size_t(i)]->setVisible(false);
    }
    MMbestand->addSeparator();
    MMeigenschappen = item(MMbestand, "MMeigenschappen");
    MMbestand->addSeparator();
    MMafdrukken = item(MMbestand, "MMafdrukken");
    MMafdrukken->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    MMbestand->addSeparator();
    MMafsluiten = item(MMbestand, "MMafsluiten");
    // Unlike the other File items, this one works as soon as it is built. Its command goes through
    // close(), so closeEvent still asks about unsaved changes.
    MMafsluiten->setEnabled(true);
    connect(MMafsluiten, &QAction::triggered, this, [this] { MMafsluiten_Click(); });

    MMweergave = menuBar()->addMenu(QString());
    MMweergave->setObjectName(QStringLiteral("MMweergave"));
    auto submenu = [](QMenu *menu, const QString &naam) {
        QMenu *m = menu->addMenu(QString());
        m->setObjectName(naam);
        return m;
    };
    // Fills a whole array of checkable items; the array's own size decides how many are made. The
    // index is appended to the name, so element 2 of MMkleur gets the object name "MMkleur2".
    auto rij = [&](QMenu *menu, auto &items, const char *naam) {
        for (size_t i = 0; i < items.size(); ++i)
            items[i] = keuze(menu, QLatin1String(naam) + QString::number(i));
    };
    MMkleurMenu = submenu(MMweergave, QStringLiteral("MMkleurMenu"));
    rij(MMkleurMenu, MMkleur, "MMkleur");
    // Every colour item exists from the start, but only item 0 is visible until other code shows
    // more of them.
    for (size_t i = 0; i < MMkleur.size(); ++i) {
        MMkleur[i]->setVisible(i == 0);
    }
    MMdateFormatMenu = submenu(MMweergave, QStringLiteral("MMdateFormatMenu"));
    rij(MMdateFormatMenu, MMdateFormat, "MMdateFormat");
    MMbedragMenu = submenu(MMweergave, QStringLiteral("MMbedragMenu"));
    rij(MMbedragMenu, MMbedrag, "MMbedrag");
    MMnummeringMenu = submenu(MMweergave, QStringLiteral("MMnummeringMenu"));
    rij(MMnummeringMenu, MMnummering, "MMnummering");
    MMweergave->addSeparator();
    MMvernieuw = item(MMweergave, "MMvernieuw");
    MMvernieuw->setShortcut(QKeySequence(Qt::Key_F5));
    MMweergave->addSeparator();
    MMfilter = item(MMweergave, "MMfilter");
    MMsorteren = submenu(MMweergave, QStringLiteral("MMsorteren"));
    rij(MMsorteren, MMsort, "MMsort");
    for (size_t i = 0; i < MMsort.size(); ++i)
        MMsort[i]->setVisible(i == 16); // items 0..15 follow the open list's columns
    MMsorteren->addSeparator();
    MMtoenemend = keuze(MMsorteren, "MMtoenemend");
    MMafnemend = keuze(MMsorteren, "MMafnemend");

    MMgeavanceerd = menuBar()->addMenu(QString());
    MMgeavanceerd->setObjectName(QStringLiteral("MMgeavanceerd"));
    MMkolommen = item(MMgeavanceerd, "MMkolommen");
    MMsysteemnamen = item(MMgeavanceerd, "MMsysteemnamen");
    MMgeavanceerd->addSeparator();
    MMregelmatig = item(MMgeavanceerd, "MMregelmatig");

    MMoverzichtmenu = menuBar()->addMenu(QString());
    MMoverzichtmenu->setObjectName(QStringLiteral("MMoverzichtmenu"));
    MMoverzicht = item(MMoverzichtmenu, "MMoverzicht");
    MMgegroepeerd = item(MMoverzichtmenu, "MMgegroepeerd");

    MMhelpmenu = menuBar()->addMenu(QString());
    MMhelpmenu->setObjectName(QStringLiteral("MMhelpmenu"));
    MMhelp = item(MMhelpmenu, "MMhelp");
    MMhelp->setShortcut(QKeySequence(Qt::Key_F1));
    MMversie = item(MMhelpmenu, "MMversie");
    MMhelpmenu->addSeparator();
    MMinfo = item(MMhelpmenu, "MMinfo");
    MMegg = item(MMhelpmenu, "MMegg");
    MMegg->setVisible(false);
    MMwebsite = item(MMhelpmenu, "MMwebsite");
    // The only caption set while the menus are built; the other items are created with an empty
    // text.
    MMwebsite->setText(QStringLiteral("Account Book on the web"));
    MMwebsite2 = item(MMhelpmenu, "MMwebsite2");
}

// Must run after maakMenus: the menu actions are passed on as pointers, and MMsorteren is
// dereferenced here for its menu action. The list holds eleven actions, as many as commandoKnoppen
// has buttons, so adding or removing one affects both.
void Form1::maakToolbar()
{
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    werkbalk_ = new Werkbalk(Toolbar1, Toolbar1Knop,
                             {MMnieuw, MMopen, MMinvoeg, MMsave, MMeigenschappen, MMafdrukken, MMvernieuw, MMfilter,
                              MMsorteren->menuAction(), MMoverzicht, MMgegroepeerd},
                             MMsorteren, [this] { weergave->ZetSorteerMenu(); }, this);
    ImageList1 = ingebouwdeIconen();
}

void Form1::maakStatusbalk()
{
    // QMainWindow creates the status bar at the first call and owns it; the labels get it as their
    // parent, so none of them is deleted by hand.
    Dater = statusBar();
    Dater->setObjectName(QStringLiteral("Dater"));
    Dater->setSizeGripEnabled(true);
    DaterPaneel1 = new QLabel(Dater);
    DaterPaneel2 = new QLabel(Dater);
    DaterPaneel1->setObjectName(QStringLiteral("DaterPaneel1"));
    DaterPaneel2->setObjectName(QStringLiteral("DaterPaneel2"));
    for (QLabel *p : {DaterPaneel1, DaterPaneel2}) {
        // Plain text keeps Qt from reading a text with angle brackets as markup.
        p->setTextFormat(Qt::PlainText);
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        p->setContentsMargins(4, 0, 4, 0);
    }
    // The measure is in twips: 1440 of them are one inch, or 96 pixels at 96 dpi.
    DaterPaneel1->setMinimumWidth(naarPixels(1440));
    Dater->addWidget(DaterPaneel1);
    Dater->addWidget(DaterPaneel2, 1); // panel 2 takes the room panel 1 leaves
}

// The order matters here: the grid and pctReken must exist before InvulPaneel, which takes both,
// and the panel must exist before its inner widgets are fetched.
void Form1::maakVlak()
{
    vlak_ = new QWidget(this);
    vlak_->setObjectName(QStringLiteral("vlak"));
    setCentralWidget(vlak_);

    auto *grid = new UiGrid(vlak_);
    grid->setObjectName(QStringLiteral("Lijst"));
    // Both members point to the same grid object, which belongs to vlak_ as its parent.
    Lijst = grid;
    LijstVenster = grid;

    pctReken = new RekenPaneel(imgGradient, gradientAan, vlak_);
    pctReken->setObjectName(QStringLiteral("pctReken"));

    // The entry pane's fields over the pane, and the grid's rows produced
    // from the open list as they are shown.
    invulPaneel = new InvulPaneel(staat_, *grid, *berichten_, [this] { Form_Resize(); }, pctReken);
    // Without margins the entry panel covers the whole pane, so the gradient and the left line
    // show only where the panel leaves its background unpainted.
    auto *paneelVlak = new QVBoxLayout(pctReken);
    paneelVlak->setContentsMargins(0, 0, 0, 0);
    paneelVlak->addWidget(invulPaneel);
    pctCijfertjes = invulPaneel->cijfertjesVlak();
    cmdNieuw = invulPaneel->nieuwKnop();
    // The grid asks for a cell's text through this callback. List, formatting and numbering choice
    // are read again at each call, so a changed setting needs a redraw of the grid, not a new
    // callback.
    grid->setRijBron([this](int rij, qint32 rekening, int kolom) {
        const RijOpmaak opmaak{staat_.opmaak, staat_.nummeringItem == 1};
        return RijCelTekst(staat_.lijst, opmaak, rij, rekening, kolom);
    });
    connect(grid, &UiGrid::SelChange, this, [this] { invulPaneel->Lijst_SelChange(); });
    connect(grid, &UiGrid::MouseMove, this, [this] { invulPaneel->Lijst_MouseMove(); });

    cmdHidePane = new QToolButton(vlak_);
    cmdHidePane->setObjectName(QStringLiteral("cmdHidePane"));
    // At 96 dpi, 375 twips are 25 pixels; the icon then measures 21, which leaves 2 pixels on each
    // side.
    cmdHidePane->setFixedSize(naarPixels(375), naarPixels(375));
    cmdHidePane->setIconSize(QSize(naarPixels(375) - 4, naarPixels(375) - 4));
    cmdHidePane->setAutoRaise(false);
    // The button can be reached with Tab, but a mouse click on it does not take the focus away
    // from the field being filled in.
    cmdHidePane->setFocusPolicy(Qt::TabFocus);
    connect(cmdHidePane, &QToolButton::clicked, this, [this] { cmdHidePane_Click(); });

    vlak_->installEventFilter(this);
}

} // namespace ab
