#include "shell/frmmain.h"

#include "columns/kolommen.h"
#include "columns/rijen.h"
#include "entry/ui_cijfertjes.h"
#include "entry/ui_invulpaneel.h"
#include "model/bestandstypen.h"
#include "model/binair.h"
#include "model/frmeigenschappen.h"
#include "model/frmwachtwoord.h"
#include "model/frmwizard.h"
#include "model/lijstbestand.h"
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
#include "shell/ui_filtercommandos.h"
#include "shell/ui_kolomcommandos.h"
#include "shell/ui_regelmatigcommando.h"
#include "shell/ui_pictogrammen.h"
#include "shell/ui_weergavecommandos.h"
#include "shell/ui_werkbalk.h"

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
    RekenPaneel(const QPixmap &gradient, const bool &aan, QWidget *ouder)
        : QWidget(ouder), gradient_(gradient), aan_(aan)
    {
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        g.fillRect(rect(), palette().window());
        if (aan_ && !gradient_.isNull() && gradient_.height() > 0) {
            const int h = gradient_.height();
            const int n = height() / h + 1;
            for (int i = 0; i <= n; ++i)
                g.drawPixmap(QRect(0, i * h, width(), h), gradient_);
        }
        g.setPen(palette().color(QPalette::Mid));
        g.drawLine(0, 0, 0, height());
    }

private:
    const QPixmap &gradient_;
    const bool &aan_;
};

} // namespace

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
    maakToolbar();
    maakStatusbalk();
    maakVlak();
    csv_ = std::make_unique<CsvCommandos>(CsvCommandos::Omgeving{
        staat_, *Lijst, *berichten_, *this, [this] { return vraagOmTeBewaren(); }, [this] { return klok_(); }});
    verbindBestandMenu();
    weergave = new WeergaveCommandos(staat_, *Lijst, *this, *invulPaneel, *berichten_,
                                     {MMweergave, MMsorteren, MMbedrag, MMnummering, MMsort, MMtoenemend, MMafnemend,
                                      MMvernieuw, MMafdrukken, MMregelmatig, MMoverzicht, MMgegroepeerd},
                                     this);
    auto *kolomCommandos = new KolomCommandos(staat_, *Lijst, *this, *berichten_, MMkolommen, MMsysteemnamen, this);
    kolomCommandos->zetVernieuw([this] { weergave->MMvernieuw_Click(); });
    filterCommandos = new FilterCommandos(staat_, *Lijst, *this, *berichten_, *invulPaneel, MMfilter, MMdateFormat,
                                          {DaterPaneel1, DaterPaneel2}, this);
    auto *regelmatig = new RegelmatigCommando(staat_, *invulPaneel, *filterCommandos, [this] { return klok_(); }, this);
    weergave->koppelRegelmatig([regelmatig] { regelmatig->ShowForm(); });
    // The date watcher, started by Form_Load.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(60000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    setMinimumWidth(naarPixels(minimumBreedte));
    // The design size: a client area of 11310 by 10230 twips below the menu bar.
    resize(naarPixels(11310), naarPixels(10230) + menuBar()->sizeHint().height());
}

Form1::~Form1() = default;

Afdrukken &Form1::afdrukken()
{
    if (!afdrukken_)
        afdrukken_ = std::make_unique<Afdrukken>(this, staat_, *berichten_);
    return *afdrukken_;
}

// ---------------------------------------------------------------- design

void Form1::maakMenus()
{
    auto item = [](QMenu *menu, const char *naam) {
        QAction *a = menu->addAction(QString());
        a->setObjectName(QLatin1String(naam));
        a->setEnabled(false); // until its command exists
        return a;
    };
    auto keuze = [&](QMenu *menu, const char *naam) {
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
    MMlijn8 = MMbestand->addSeparator();
    MMlijn8->setVisible(false);
    for (int i = 0; i < aantalRecent; ++i) {
        MMrecent[size_t(i)] = item(MMbestand, "MMrecent");
        MMrecent[size_t(i)]->setVisible(false);
    }
    MMbestand->addSeparator();
    MMeigenschappen = item(MMbestand, "MMeigenschappen");
    MMbestand->addSeparator();
    MMafdrukken = item(MMbestand, "MMafdrukken");
    MMafdrukken->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    MMbestand->addSeparator();
    MMafsluiten = item(MMbestand, "MMafsluiten");
    MMafsluiten->setEnabled(true);
    connect(MMafsluiten, &QAction::triggered, this, [this] { MMafsluiten_Click(); });

    MMweergave = menuBar()->addMenu(QString());
    MMweergave->setObjectName(QStringLiteral("MMweergave"));
    MMkleurMenu = MMweergave->addMenu(QString());
    for (size_t i = 0; i < MMkleur.size(); ++i) {
        MMkleur[i] = keuze(MMkleurMenu, "MMkleur");
        MMkleur[i]->setVisible(i == 0);
    }
    MMdateFormatMenu = MMweergave->addMenu(QString());
    for (auto &a : MMdateFormat)
        a = keuze(MMdateFormatMenu, "MMdateFormat");
    MMbedragMenu = MMweergave->addMenu(QString());
    for (auto &a : MMbedrag)
        a = keuze(MMbedragMenu, "MMbedrag");
    MMnummeringMenu = MMweergave->addMenu(QString());
    for (auto &a : MMnummering)
        a = keuze(MMnummeringMenu, "MMnummering");
    MMweergave->addSeparator();
    MMvernieuw = item(MMweergave, "MMvernieuw");
    MMvernieuw->setShortcut(QKeySequence(Qt::Key_F5));
    MMweergave->addSeparator();
    MMfilter = item(MMweergave, "MMfilter");
    MMsorteren = MMweergave->addMenu(QString());
    MMsorteren->setObjectName(QStringLiteral("MMsorteren"));
    for (size_t i = 0; i < MMsort.size(); ++i) {
        MMsort[i] = keuze(MMsorteren, "MMsort");
        MMsort[i]->setVisible(i == 16); // items 0..15 follow the open list's columns
    }
    MMsorteren->addSeparator();
    MMtoenemend = keuze(MMsorteren, "MMtoenemend");
    MMafnemend = keuze(MMsorteren, "MMafnemend");

    MMgeavanceerd = menuBar()->addMenu(QString());
    MMkolommen = item(MMgeavanceerd, "MMkolommen");
    MMsysteemnamen = item(MMgeavanceerd, "MMsysteemnamen");
    MMgeavanceerd->addSeparator();
    MMregelmatig = item(MMgeavanceerd, "MMregelmatig");

    MMoverzichtmenu = menuBar()->addMenu(QString());
    MMoverzicht = item(MMoverzichtmenu, "MMoverzicht");
    MMgegroepeerd = item(MMoverzichtmenu, "MMgegroepeerd");

    MMhelpmenu = menuBar()->addMenu(QString());
    MMhelp = item(MMhelpmenu, "MMhelp");
    MMhelp->setShortcut(QKeySequence(Qt::Key_F1));
    MMversie = item(MMhelpmenu, "MMversie");
    MMhelpmenu->addSeparator();
    MMinfo = item(MMhelpmenu, "MMinfo");
    MMegg = item(MMhelpmenu, "MMegg");
    MMegg->setVisible(false);
    MMwebsite = item(MMhelpmenu, "MMwebsite");
    MMwebsite->setText(QStringLiteral("Account Book on the web"));
    MMwebsite2 = item(MMhelpmenu, "MMwebsite2");
}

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
    Dater = statusBar();
    Dater->setObjectName(QStringLiteral("Dater"));
    Dater->setSizeGripEnabled(true);
    DaterPaneel1 = new QLabel(Dater);
    DaterPaneel2 = new QLabel(Dater);
    for (QLabel *p : {DaterPaneel1, DaterPaneel2}) {
        p->setTextFormat(Qt::PlainText);
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        p->setContentsMargins(4, 0, 4, 0);
    }
    DaterPaneel1->setMinimumWidth(naarPixels(1440));
    Dater->addWidget(DaterPaneel1);
    Dater->addWidget(DaterPaneel2, 1); // panel 2 takes the room panel 1 leaves
}

void Form1::maakVlak()
{
    vlak_ = new QWidget(this);
    vlak_->setObjectName(QStringLiteral("vlak"));
    setCentralWidget(vlak_);

    auto *grid = new UiGrid(vlak_);
    grid->setObjectName(QStringLiteral("Lijst"));
    Lijst = grid;
    LijstVenster = grid;

    pctReken = new RekenPaneel(imgGradient, gradientAan, vlak_);
    pctReken->setObjectName(QStringLiteral("pctReken"));

    // The entry pane's fields over the pane, and the grid's rows produced
    // from the open list as they are shown.
    invulPaneel = new InvulPaneel(staat_, *grid, *berichten_, *this, pctReken);
    auto *paneelVlak = new QVBoxLayout(pctReken);
    paneelVlak->setContentsMargins(0, 0, 0, 0);
    paneelVlak->addWidget(invulPaneel);
    pctCijfertjes = invulPaneel->pctCijfertjes;
    cmdNieuw = invulPaneel->cmdNieuw;
    grid->setRijBron([this](int rij, qint32 rekening, int kolom) {
        const RijOpmaak opmaak{staat_.opmaak, staat_.nummeringItem == 1};
        return RijCelTekst(staat_.lijst, opmaak, rij, rekening, kolom);
    });
    connect(grid, &UiGrid::SelChange, this, [this] { invulPaneel->Lijst_SelChange(); });
    connect(grid, &UiGrid::MouseMove, this, [this] { invulPaneel->Lijst_MouseMove(); });

    cmdHidePane = new QToolButton(vlak_);
    cmdHidePane->setObjectName(QStringLiteral("cmdHidePane"));
    cmdHidePane->setFixedSize(naarPixels(375), naarPixels(375));
    cmdHidePane->setIconSize(QSize(naarPixels(375) - 4, naarPixels(375) - 4));
    cmdHidePane->setAutoRaise(false);
    cmdHidePane->setFocusPolicy(Qt::TabFocus);
    connect(cmdHidePane, &QToolButton::clicked, this, [this] { cmdHidePane_Click(); });

    vlak_->installEventFilter(this);
}

// ---------------------------------------------------------------- start-up

void Form1::Form_Load()
{
    if (geladen_)
        return;
    geladen_ = true;
    ProgrammaStaat &s = staat_;

    // 1. The program folder.
    QString map = opties_.programmaMap.isEmpty() ? QCoreApplication::applicationDirPath() : opties_.programmaMap;
    if (!map.endsWith(u'/'))
        map += u'/';
    s.programmaMap = map;

    // 2. The temporary folder: a private folder of this run inside the system's.
    tempMap_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/accountbook-XXXXXX"));
    s.tempMap = (tempMap_->isValid() ? tempMap_->path() : QDir::tempPath()) + u'/';

    // 3. The language table.
    s.taal.taalNummer = 0;
    LaadTaal(s.programmaMap, s.taal);

    // 4. The locale's decimal character (and date separator).
    const Opmaak systeem = systeemOpmaak();
    s.opmaak.decimaalTeken = systeem.decimaalTeken;
    s.opmaak.datumScheiding = systeem.datumScheiding;

    // 5. The entry pane's captions, its fields hidden until a list exists.
    ToonInvulVelden(false);

    // 6, 7. The filter's any-value text is part of FilterToestand.
    s.introGetoond = false;
    s.lijst.kolommen.aantalKolommen = 1;

    // 8. File types.
    if (opties_.registreren) {
        const QString programma =
            opties_.programmaPad.isEmpty() ? QCoreApplication::applicationFilePath() : opties_.programmaPad;
        RegisterFileAssociations(s.L(24), s.L(271), programma,
                                 opties_.dataMap.isEmpty() ? xdgDataMap() : opties_.dataMap);
    }

    // 9, 10. The scheme menu and the toolbar's icons.
    bouwSchemaMenu();

    // 11. The settings.
    s.instellingenMap = kiesInstellingenMap(s.programmaMap);
    s.instellingen = leesInstellingen(s.instellingenMap, s.programmaMap, s.taal);
    Instellingen &ins = s.instellingen;
    s.slotStand = ins.slotStand;
    s.opmaak.datumFormaat = ins.datumFormaat;
    // Amounts take the saved format from now on, also in a list opened below.
    weergave->zetBedragFormaat(ins.bedragItem);
    pasPlaatsingToe();

    // 12. Recent files.
    ZetRecentMenu();

    // 13. Date format.
    for (int i = 0; i < 3; ++i)
        MMdateFormat[size_t(i)]->setChecked(s.opmaak.datumFormaat == i);
    ZetAlleDatumVelden();

    // 14. Colour scheme: the last visible item whose caption is the saved name.
    int schema = 0;
    for (int i = 1; i <= maxSchemas; ++i) {
        if (MMkleur[size_t(i)]->isVisible() && MMkleur[size_t(i)]->text() == ins.kleurSchema)
            schema = i;
    }
    MMkleur_Click(schema);

    // 15. Lock state.
    imgLocker_Click(s.slotStand);

    // 16. The pane button.
    zetHidePanePlaatje(QStringLiteral("right.gif"), false);

    // 17. Captions, tooltips and panels.
    zetTeksten();

    // 18. Show the window.
    show();

    // 19, 20. The start list: a new, unchanged list of the default kind.
    nieuweLijst(s.lijst, ins.standaardZakelijk ? 1 : 0, QString(), ins.standaardValuta, QString(), 0, 0,
                ins.standaardZakelijk, ins.standaardValuta, s.taal, *this);
    s.lijst.eigenschappen.lijstGewijzigd = false;

    // 21. The list named on the command line.
    const QString pad = opdrachtRegelPad(opties_.argumenten);
    if (!pad.isEmpty()) {
        const QString lang = getLongPathName(pad);
        openStartLijst(lang.isEmpty() ? pad : lang);
    }

    // 22. The saved numbering, applied to the list now shown (the amount
    // format is in force since step 11).
    weergave->MMnummering_Click(ins.nummeringItem);

    // 23. The date watcher.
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
            if (const std::optional<QRect> op = plaatsingOpScherm(plaats, schermen)) {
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
    auto L = [&](int k) { return s.L(k); };
    // An "&" of a language text is a letter, not a mnemonic.
    auto menuTekst = [](const QString &t) { return QString(t).replace(u'&', QStringLiteral("&&")); };
    auto zet = [&](QAction *a, int k) { a->setText(menuTekst(L(k))); };
    auto zetMenu = [&](QMenu *m, int k) { m->setTitle(menuTekst(L(k))); };

    zetMenu(MMbestand, 32);
    zet(MMnieuw, 33);
    zet(MMopen, 34);
    zet(MMinvoeg, 35);
    zet(MMsave, 36);
    zet(MMsaveAs, 37);
    zet(MMopenCSV, 38);
    zet(MMvoeginCSV, 39);
    zet(MMsaveCSV, 40);
    zet(MMeigenschappen, 41);
    zet(MMafdrukken, 42);
    zet(MMafsluiten, 43);
    zetMenu(MMweergave, 44);
    zetMenu(MMkleurMenu, 45);
    zet(MMkleur[0], 46);
    zetMenu(MMdateFormatMenu, 49);
    zet(MMdateFormat[0], 50);
    zet(MMdateFormat[1], 51);
    zet(MMdateFormat[2], 344);
    zetMenu(MMbedragMenu, 281);
    const QString dec = QString(s.opmaak.decimaalTeken);
    MMbedrag[0]->setText(menuTekst(QStringLiteral("12345") + dec + QStringLiteral("00")));
    MMbedrag[1]->setText(menuTekst(QStringLiteral("12 345") + dec + QStringLiteral("00")));
    MMbedrag[2]->setText(QStringLiteral("12345"));
    MMbedrag[3]->setText(QStringLiteral("12 345"));
    zetMenu(MMnummeringMenu, 282);
    zet(MMnummering[0], 283);
    zet(MMnummering[1], 284);
    zet(MMnummering[2], 285);
    zet(MMvernieuw, 52);
    zet(MMfilter, 53);
    zetMenu(MMsorteren, 54);
    zet(MMsort[16], 343);
    zet(MMtoenemend, 59);
    zet(MMafnemend, 60);
    zetMenu(MMgeavanceerd, 288);
    zet(MMkolommen, 289);
    zet(MMsysteemnamen, 9);
    zet(MMregelmatig, 173);
    zetMenu(MMoverzichtmenu, 61);
    zet(MMoverzicht, 61);
    zet(MMgegroepeerd, 327);
    zetMenu(MMhelpmenu, 62);
    zet(MMhelp, 62);
    zet(MMversie, 63);
    zet(MMinfo, 64);
    MMegg->setText(QStringLiteral("Behind the scenes"));
    zet(MMwebsite2, 65);
    // The scheme items' texts are the names of their files.
    zetToegangstoetsen(menuBar(), {MMkleurMenu});
    zetVandaagTooltip(L(200));
    for (int j = 0; j < iconenPerSchema; ++j)
        Toolbar1Knop[size_t(werkbalkCommandoKnoppen[j])]->setToolTip(L(werkbalkKnopTeksten[j]));
    DaterPaneel1->setText(FormatDatum(uitQDate(klok_().date()), s.opmaak));
    DaterPaneel2->setText(L(77));
}

void Form1::openStartLijst(const QString &pad)
{
    LijstOmgeving omg{staat_.lijst, staat_.taal, *this, *berichten_, staat_.opmaak};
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
    // 1. A minimised window is left as it is.
    if (windowState() & Qt::WindowMinimized)
        return;
    const QScopedValueRollback<bool> terug(inResize_, true);
    // 2. The minimum width.
    if (width() < naarPixels(minimumBreedte))
        resize(naarPixels(minimumBreedte), height());
    // 3. The normal placement, kept for the settings file.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        legPlaatsingVast();

    // 4, 5. The status bar is at the bottom by design; the pane docks at the right.
    const int breedte = vlak_->width();
    const int hoogte = std::max(0, vlak_->height());
    const int pane = std::min(breedte, int(std::lround(pctRekenBreedte / double(twipsPerPixel))));
    pctReken->setGeometry(breedte - pane, 0, pane, hoogte);

    // 6. Widths the user dragged go into the column model first.
    LeesKolomBreedtes();
    // 7, 8. The grid fills the rest (never a negative size).
    LijstVenster->setGeometry(0, 0, std::max(0, pctReken->x()), hoogte);
    // 9. Every shown column keeps its share of the new width.
    SchaalKolomBreedtes(staat_.lijst.kolommen, *Lijst);

    // 10 - 12. Panel 2 of the status bar stretches by its layout; the pane repaints its background.
    pctReken->update();

    // 13. The totals panel near the bottom of the pane.
    if (pctCijfertjes && cmdNieuw) {
        const int top = cijfertjesTop(naarTwips(pctReken->height()), naarTwips(pctCijfertjes->height()),
                                      naarTwips(cmdNieuw->y() + cmdNieuw->height()));
        pctCijfertjes->move(pctCijfertjes->x(), int(std::lround(top / double(twipsPerPixel))));
    }

    // 14. The pane button at the pane's lower left corner, or left of the collapsed strip.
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

// ---------------------------------------------------------------- commands

void Form1::vink(QAction *const *items, int aantal, int index)
{
    for (int i = 0; i < aantal; ++i)
        items[i]->setChecked(i == index);
}

void Form1::Toolbar1_ButtonClick(QAction *knop) { werkbalk_->ButtonClick(knop); }

void Form1::MMkleur_Click(int index)
{
    if (index < 0 || index > maxSchemas)
        index = 0;
    vink(MMkleur.data(), int(MMkleur.size()), index);
    staat_.instellingen.kleurSchema = index == 0 ? QStringLiteral("?") : MMkleur[size_t(index)]->text();
    // The toolbar takes the scheme's block of icons.
    for (int j = 0; j < iconenPerSchema; ++j) {
        const int beeld = iconenPerSchema * index + j;
        if (beeld < ImageList1.size())
            Toolbar1Knop[size_t(werkbalkCommandoKnoppen[j])]->setIcon(QIcon(ImageList1[beeld]));
    }
    // The New and Delete buttons with the built-in scheme's pictures and
    // caption colours; the other values of a scheme come with the colour
    // schemes.
    if (invulPaneel) {
        tekenKnopPlaatje(invulPaneel->cmdNieuw, staat_.L(274), QStringLiteral("button_normal.gif"), QColor(0, 255, 255), 28);
        tekenKnopPlaatje(invulPaneel->cmdWis, staat_.L(275), QStringLiteral("trash bin normal.gif"), QColor(255, 0, 0), 28);
    }
}

void Form1::tekenKnopPlaatje(QToolButton *knop, const QString &tekst, const QString &plaatje, const QColor &kleur,
                             int knopTekstY)
{
    if (!knop)
        return;
    QImage beeld;
    beeld.load(QDir(staat_.programmaMap).filePath(schemaMapNaam + u'/' + plaatje));
    // The picture on the button's own colour, 1335 twips wide and 6 pixels
    // higher than the picture; the caption with a black outline over it.
    const int breedte = naarPixels(1335);
    QPixmap doek(breedte, std::max(beeld.height(), 0) + 6);
    doek.fill(knop->palette().color(QPalette::Button));
    QPainter g(&doek);
    if (!beeld.isNull())
        g.drawImage((breedte - beeld.width()) / 2, 3, beeld);
    QFont letter(QStringLiteral("Arial"));
    letter.setPointSizeF(8.25);
    letter.setBold(true);
    g.setFont(letter);
    const QFontMetrics maat(letter);
    const int x = (breedte - maat.horizontalAdvance(tekst)) / 2;
    const int y = knopTekstY + 3 + maat.ascent();
    g.setPen(Qt::black);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            g.drawText(x + dx, y + dy, tekst);
    g.setPen(kleur);
    g.drawText(x, y, tekst);
    g.end();
    knop->setIcon(QIcon(doek));
}

void Form1::MMbedrag_Click(int index) { weergave->MMbedrag_Click(index); }
void Form1::MMnummering_Click(int index) { weergave->MMnummering_Click(index); }

Instellingen Form1::instellingenVoorBestand()
{
    // A window in its normal state records where it is now.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        legPlaatsingVast();
    Instellingen ins = staat_.instellingen;
    ins.datumFormaat = qint16(staat_.opmaak.datumFormaat);
    ins.slotStand = staat_.slotStand;
    ins.bedragItem = qint16(staat_.opmaak.bedragFormaat);
    ins.nummeringItem = staat_.nummeringItem;
    ins.vensterStand = qint16((windowState() & Qt::WindowMinimized)   ? 1
                              : (windowState() & Qt::WindowMaximized) ? 2
                                                                       : 0);
    return ins;
}

bool Form1::instellingenBewaren()
{
    return bewaarInstellingen(staat_.instellingenMap, instellingenVoorBestand());
}

// ---------------------------------------------------------------- services

void Form1::ToonLijst(bool nieuw) { invulPaneel->ToonLijst(nieuw); }
void Form1::zetInvulVeldenGoed() { invulPaneel->zetInvulVeldenGoed(); }
void Form1::TekstOpCategorieButtons() { invulPaneel->TekstOpCategorieButtons(); }
void Form1::zetCaption()
{
    // The description, the file's name in parentheses (empty for a list never
    // saved) and the program's name.
    const QString &pad = staat_.lijst.eigenschappen.lijstBestand;
    const QString naam = pad.mid(pad.lastIndexOf(u'/') + 1);
    setWindowTitle(staat_.lijst.eigenschappen.lijstBeschrijving + QStringLiteral(" (") + naam
                   + QStringLiteral(") - ") + staat_.L(24));
}
void Form1::imgLocker_Click(int index) { invulPaneel->imgLocker_Click(index); }
void Form1::cmdNieuw_Click() { invulPaneel->cmdNieuw_Click(); }
void Form1::zetSorteerMenu() { weergave->ZetSorteerMenu(); }
void Form1::ToonInvulVelden(bool zichtbaar) { invulPaneel->ToonInvulVelden(zichtbaar); }
void Form1::toonIntro() {}
void Form1::zetVandaagTooltip(const QString &tekst) { invulPaneel->cmdVandaag->setToolTip(tekst); }
void Form1::leegKeuzeLijsten() { invulPaneel->leegKeuzeLijsten(); }
void Form1::leegPercentage() { invulPaneel->leegPercentage(); }
void Form1::zetBedragVeld(bool zakelijk) { invulPaneel->zetBedragVeld(zakelijk); }
void Form1::zetKeuzeLijst(int lijst, const QStringList &items) { invulPaneel->zetKeuzeLijst(lijst, items); }
void Form1::voegToeAanKeuzeLijst(int lijst, const QStringList &items) { invulPaneel->voegToeAanKeuzeLijst(lijst, items); }
void Form1::VoegPercentageToe(const QString &tekst) { invulPaneel->VoegPercentageToe(tekst); }
void Form1::RB_NaInvoegen() { invulPaneel->RB_NaInvoegen(); }
void Form1::ScrollNaarRij(int rij) { invulPaneel->ScrollNaarRij(rij); }

void Form1::ZetAlleDatumVelden() { filterCommandos->ZetAlleDatumVelden(); }

void Form1::zetStatusTekst(const QString &tekst)
{
    DaterPaneel2->setText(tekst);
}

void Form1::LeesKolomBreedtes()
{
    if (Lijst)
        ab::LeesKolomBreedtes(staat_.lijst.kolommen, *Lijst);
}

// ---------------------------------------------------------------- file commands

namespace {

// A text from outside (a list description, a file name) as a menu caption
// that shows exactly that text: no access keys, no shortcut column.
QString letterlijkInMenu(QString tekst)
{
    for (QChar &c : tekst) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    return tekst.replace(u'&', QStringLiteral("&&"));
}

QString bestandsDeel(const QString &pad) { return pad.mid(pad.lastIndexOf(u'/') + 1); }

// A command's error trap: a failure raised inside the list code ends the
// command with one critical box under the command's error title.
template <class Werk>
void onderVal(Berichten &berichten, const QString &titel, Werk &&werk)
{
    try {
        werk();
    } catch (const BestandFout &f) {
        berichten.MsgBox(f.omschrijving(), vbCritical | vbOKOnly, titel);
    } catch (const std::exception &f) {
        berichten.MsgBox(QString::fromLocal8Bit(f.what()), vbCritical | vbOKOnly, titel);
    }
}

} // namespace

void Form1::verbindBestandMenu()
{
    using Commando = void (Form1::*)();
    const std::pair<QAction *, Commando> commandos[] = {
        {MMnieuw, &Form1::MMnieuw_Click},   {MMopen, &Form1::MMopen_Click},
        {MMinvoeg, &Form1::MMinvoeg_Click},
        {MMsave, &Form1::MMsave_Click},     {MMsaveAs, &Form1::MMsaveAs_Click},
        {MMeigenschappen, &Form1::MMeigenschappen_Click},
    };
    for (const auto &[item, commando] : commandos) {
        item->setEnabled(true);
        connect(item, &QAction::triggered, this, [this, commando = commando] { (this->*commando)(); });
    }
    for (int i = 0; i < aantalRecent; ++i) {
        MMrecent[size_t(i)]->setEnabled(true);
        connect(MMrecent[size_t(i)], &QAction::triggered, this, [this, i] { MMrecent_Click(i); });
    }
    MMsaveCSV->setEnabled(true);
    connect(MMsaveCSV, &QAction::triggered, this, [this] { csv_->MMsaveCSV_Click(); });
    connect(MMopenCSV, &QAction::triggered, this, [this] { csv_->MMopenCSV_Click(); });
    connect(MMvoeginCSV, &QAction::triggered, this, [this] { csv_->MMvoeginCSV_Click(); });
}

void Form1::zetCsvKoppelStap(CsvKoppelStap *stap)
{
    csv_->zetKoppelStap(stap);
    MMopenCSV->setEnabled(csv_->kanImporteren());
    MMvoeginCSV->setEnabled(csv_->kanImporteren());
}

LijstOmgeving Form1::lijstOmgeving()
{
    return LijstOmgeving{staat_.lijst, staat_.taal, *this, *berichten_, staat_.opmaak};
}

// The question about unsaved changes before the open list is replaced or the
// program ends. True when the command may go on: nothing to save, No, or Yes
// and the list was saved. A save that failed or was cancelled stops it.
bool Form1::vraagOmTeBewaren()
{
    if (!staat_.lijst.eigenschappen.lijstGewijzigd)
        return true;
    switch (berichten_->MsgBox(staat_.L(16), vbYesNoCancel | vbInformation, staat_.L(17))) {
    case vbNo:
        return true;
    case vbYes:
        MMsave_Click();
        return !staat_.lijst.eigenschappen.lijstGewijzigd;
    default:
        return false;
    }
}

void Form1::MMnieuw_Click()
{
    if (!vraagOmTeBewaren())
        return;
    if (!wizard_)
        wizard_ = new frmNieuw(staat_.lijst, staat_.instellingen.standaardZakelijk,
                               staat_.instellingen.standaardValuta, staat_.taal, staat_.opmaak, *this, *berichten_,
                               staat_.programmaMap, this);
    wizard_->ShowWizard();
}

void Form1::MMopen_Click()
{
    if (!vraagOmTeBewaren())
        return;
    const QString filter = staat_.L(109) + QStringLiteral(" (*.kbxg;*.kbxr)|*.kbxg;*.kbxr|") + staat_.L(19)
        + QStringLiteral(" (*.*)|*.*");
    const QString pad = berichten_->OpenBestand(staat_.L(116), filter, QString());
    if (pad.isEmpty())
        return;
    onderVal(*berichten_, staat_.L(117), [&] { openStartLijst(pad); });
}

void Form1::MMinvoeg_Click()
{
    LijstOmgeving omg = lijstOmgeving();
    onderVal(*berichten_, staat_.L(23), [&] { ab::MMinvoeg_Click(omg, wachtwoordVrager(), extraKolomKiezer()); });
}

ExtraKolomKiezer &Form1::extraKolomKiezer()
{
    if (!extraKolomKiezer_)
        extraKolomKiezer_ = new frmInvoegenExtra(staat_.taal, this);
    return *extraKolomKiezer_;
}

void Form1::MMrecent_Click(int index)
{
    if (index < 0 || index >= aantalRecent)
        return;
    // Taken first: saving the open list reorders the recent files.
    const QString pad = staat_.instellingen.recentBestand[size_t(index)];
    if (pad.isEmpty())
        return;
    if (!vraagOmTeBewaren())
        return;
    onderVal(*berichten_, staat_.L(117), [&] { openStartLijst(pad); });
}

void Form1::MMsave_Click()
{
    if (staat_.lijst.eigenschappen.lijstBestand.isEmpty()) {
        MMsaveAs_Click();
        return;
    }
    LijstOmgeving omg = lijstOmgeving();
    onderVal(*berichten_, staat_.L(119), [&] { LijstOpslaan(omg); });
}

void Form1::MMsaveAs_Click()
{
    LijstEigenschappen &e = staat_.lijst.eigenschappen;
    const QString filter = staat_.L(109) + QStringLiteral(" (*.kbxg;*.kbxr)|*.kbxg;*.kbxr");
    QString beginNaam = e.lijstBestand;
    QString gekozen;
    for (;;) {
        gekozen = berichten_->SaveBestand(staat_.L(118), filter, beginNaam);
        if (gekozen.isEmpty())
            return;
        // Whatever is at exactly this path (a hidden file too) is asked about.
        if (!QFileInfo::exists(gekozen))
            break;
        const int antwoord = berichten_->MsgBox(staat_.L(104), vbYesNoCancel | vbInformation, gekozen);
        if (antwoord == vbYes)
            break;
        if (antwoord != vbNo)
            return;
        beginNaam = gekozen; // the dialog again, with the name just chosen
    }

    // The list takes the new path for the save; a save that fails gives the
    // old one back, so the list stays as it was.
    const QString oud = e.lijstBestand;
    e.lijstBestand = gekozen;
    bool bewaard = false;
    LijstOmgeving omg = lijstOmgeving();
    onderVal(*berichten_, staat_.L(119), [&] { bewaard = LijstOpslaan(omg); });
    if (!bewaard)
        e.lijstBestand = oud;
}

void Form1::MMeigenschappen_Click()
{
    if (!eigenschappen_)
        eigenschappen_ = new frmEigenschappen(staat_.lijst, staat_.taal, staat_.opmaak, *this, *berichten_, this);
    eigenschappen_->ShowForm();
}

// ---------------------------------------------------------------- recent files

void Form1::ZetRecentMenu()
{
    auto &pad = staat_.instellingen.recentBestand;
    auto &naam = staat_.instellingen.recentNaam;
    // Four passes; a removed slot is filled from below and the scan goes on
    // with the next slot.
    for (int keer = 0; keer < 4; ++keer) {
        for (int s = 0; s < aantalRecent; ++s) {
            bool weg = pad[size_t(s)].isEmpty() || BestandBestaat(pad[size_t(s)]).isEmpty();
            const QString groot = pad[size_t(s)].toUpper();
            for (int t = 0; t < s && !weg; ++t)
                weg = pad[size_t(t)].toUpper() == groot;
            if (!weg)
                continue;
            for (int k = s; k + 1 < aantalRecent; ++k) {
                pad[size_t(k)] = pad[size_t(k + 1)];
                naam[size_t(k)] = naam[size_t(k + 1)];
            }
            pad[aantalRecent - 1].clear();
            naam[aantalRecent - 1].clear();
        }
    }

    for (int s = 0; s < aantalRecent; ++s) {
        QAction *item = MMrecent[size_t(s)];
        item->setText(QStringLiteral("&%1 ").arg(s + 1) + letterlijkInMenu(naam[size_t(s)]) + QStringLiteral(" (")
                      + letterlijkInMenu(bestandsDeel(pad[size_t(s)])) + u')');
        item->setVisible(!pad[size_t(s)].isEmpty());
    }
    MMlijn8->setVisible(MMrecent[0]->isVisible());
}

void Form1::VoegToeAanRecent(const QString &nieuwPad, const QString &beschrijving)
{
    auto &pad = staat_.instellingen.recentBestand;
    auto &naam = staat_.instellingen.recentNaam;
    const QString reservePad = pad[aantalRecent - 1];
    const QString reserveNaam = naam[aantalRecent - 1];
    for (int k = aantalRecent - 1; k > 0; --k) {
        pad[size_t(k)] = pad[size_t(k - 1)];
        naam[size_t(k)] = naam[size_t(k - 1)];
    }
    pad[0] = nieuwPad;
    naam[0] = beschrijving;
    ZetRecentMenu();
    // A path that was listed already left a place free: the one pushed out comes back.
    if (pad[aantalRecent - 1].isEmpty()) {
        pad[aantalRecent - 1] = reservePad;
        naam[aantalRecent - 1] = reserveNaam;
        ZetRecentMenu();
    }
}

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

void Form1::MMafsluiten_Click()
{
    close();
}

void Form1::Form_QueryUnload(int &cancel)
{
    if (!vraagOmTeBewaren()) {
        cancel = 3;
        return;
    }
    staat_.programmaSluit = true;
    setWindowTitle(staat_.L(78));
}

void Form1::Form_Unload()
{
    Timer1->stop();
    if (!geladen_)
        return; // never started: there is nothing of this run to write

    // 1, 2. The settings, with the last normal placement.
    const bool bewaard = instellingenBewaren();

    // 3. The settings files of older versions; kept while the new file could
    // not be written, since they then still hold the settings.
    if (bewaard) {
        for (const char *oud : {"valuta.cfg", "tax.cfg", "ighad.ini", "recent.cfg", "display.ini", "lang.ini"}) {
            const QString pad = staat_.programmaMap + QLatin1String(oud);
            if (!BestandBestaat(pad).isEmpty())
                QFile::remove(pad);
        }
    }

    // 4. The other windows of the program.
    for (QWidget *w : findChildren<QWidget *>()) {
        if (w->isWindow() && w->isVisible())
            w->close();
    }

    // 5. The preview's page images, from number 0 up to the first one missing.
    for (int n = 0;; ++n) {
        const QString pad = staat_.tempMap + PaginaAfbeeldingNaam(n);
        if (BestandBestaat(pad).isEmpty() || !QFile::remove(pad))
            break;
    }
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
    RegelmatigOmgeving omg{staat_.lijst, staat_.totalen, *Lijst, *this, *berichten_, staat_.taal, staat_.opmaak, klok_};
    ab::VoegRegelmatigeBetalingenIn(omg);
}

} // namespace ab
