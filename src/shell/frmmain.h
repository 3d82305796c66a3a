#pragma once
// The main window: menus, toolbar, status bar, the entry grid `Lijst` and the
// entry pane `pctReken`, and the start-up of the program (Form_Load).
#include "model/wijziging.h"
#include "platform/berichten.h"
#include "recurring/regelmatig.h"
#include "shell/programmastaat.h"
#include "shell/recentbestanden.h"

#include <QMainWindow>
#include <QPixmap>
#include <QStringList>
#include <QVector>
#include <array>
#include <memory>

class QAction;
class QCloseEvent;
class QColor;
class QActionGroup;
class QLabel;
class QMenu;
class QStatusBar;
class QTemporaryDir;
class QToolBar;
class QTimer;
class QToolButton;

namespace ab {

class Afdrukken;
class CsvCommandos;
class CsvKoppelStap;
class ExtraKolomKiezer;
class FilterCommandos;
class Printers;
class frmEigenschappen;
class frmNieuw;
class Grid;
class HulpCommandos;
class InvulPaneel;
class WeergaveCommandos;
class Werkbalk;
class SchemaCommandos;
class OverzichtCommandos;
class GegroepeerdCommando;
class WachtwoordVrager;
struct LijstOmgeving;

// What start-up takes from outside. Tests point every folder at their own.
struct StartOpties {
    QString programmaMap;      // empty: the folder of the executable
    QStringList argumenten;    // the command line after the program's name
    bool registreren = true;   // make the list-file types known to the desktop
    QString dataMap;           // where they are registered; empty: the user's XDG data folder
    QString programmaPad;      // the program the desktop starts; empty: this executable
    const Printers *printers = nullptr; // the printers to offer; null: the desktop's
    bool introScherm = false;  // the intro screen may be shown (the program turns it on)
};

class Form1 : public QMainWindow {
    Q_OBJECT

public:
    using StartOpties = ab::StartOpties;

    // berichten: message boxes and file dialogs; null gives Qt's own.
    explicit Form1(StartOpties opties = {}, Berichten *berichten = nullptr, QWidget *parent = nullptr);
    ~Form1() override;

    // The start-up, in its fixed order; shows the window. Call once.
    void Form_Load();
    // The first activation shows the intro screen when the settings ask for it.
    void Form_Activate();

    ProgrammaStaat &staat() { return staat_; }
    const ProgrammaStaat &staat() const { return staat_; }
    Berichten &berichten() { return *berichten_; }
    // The print commands: printers, current printer and print dialog.
    Afdrukken &afdrukken();

    // --- the refresh routine ---
    // Shows what a change of the open list changed: the entry pane's fields,
    // buttons and choice lists, the report choices, the sort menu, the status
    // bar, the caption, the grid, the recent files, then the message about
    // the change, the focus and the due payments (their rows, then their
    // message), always in this order. Every command and dialog that changes
    // the list ends here.
    void toon(const Wijziging &w);

    // Rebuilds the grid from the open list (true: a fresh list, select its newest end).
    void ToonLijst(bool nieuw);
    // The pane's New button: a blank entry after the selected one.
    void cmdNieuw_Click();
    // Puts a list at the top of the recent files and rebuilds their menu items.
    void VoegToeAanRecent(const QString &pad, const QString &beschrijving);
    void imgLocker_Click(int index);
    void Form_Resize();
    // Every due recurring payment inserted into the open list.
    void VoegRegelmatigeBetalingenIn();

    // --- start-up steps; the date fields and the intro screen are empty
    // until their work comes ---
    void ToonInvulVelden(bool zichtbaar);
    // Drops missing, empty and repeated recent files and rebuilds their menu items.
    void ZetRecentMenu();
    void ZetAlleDatumVelden();      // every set of date boxes in the date format's order
    void toonIntro();               // shows frmIntro modally
    // The Help menu's commands and the intro screen.
    HulpCommandos &hulpCommandos() { return *hulp_; }
    void zetVandaagTooltip(const QString &tekst); // cmdVandaag's tooltip

    // --- commands of this window ---
    void cmdHidePane_Click();
    void Toolbar1_ButtonClick(QAction *knop);
    void MMkleur_Click(int index);
    void MMbedrag_Click(int index);
    void MMnummering_Click(int index);
    void MMafsluiten_Click();

    // --- File menu, shutdown and the date watcher ---
    void MMnieuw_Click();
    void MMopen_Click();
    void MMinvoeg_Click();
    void MMsave_Click();
    void MMsaveAs_Click();
    void MMrecent_Click(int index);
    void MMeigenschappen_Click();
    // The CSV commands of the File menu; the import items are enabled once a
    // mapping step is given.
    CsvCommandos &csvCommandos() { return *csv_; }
    void zetCsvKoppelStap(CsvKoppelStap *stap);
    // Closing: the question about unsaved changes; cancel set non-zero keeps
    // the program running. Then the settings written and the rest closed.
    void Form_QueryUnload(int &cancel);
    void Form_Unload();
    // Every minute: a new day in the clock runs the due payments.
    void Timer1_Timer();
    // "Now" for the date watcher, the status bar and the due payments; tests fix it.
    void zetKlok(Klok klok);

    // The settings as they are to be written now: the stored ones with the
    // current date format, lock state, check marks and window placement.
    Instellingen instellingenVoorBestand();
    // Writes them to "zooi.cfg"; false when that failed.
    bool instellingenBewaren();

    // The password prompt for protected list files (created on first use
    // unless a test gave one).
    WachtwoordVrager &wachtwoordVrager();
    void zetWachtwoordVrager(WachtwoordVrager *vrager) { wachtwoordVrager_ = vrager; }
    // The extra-column choice of an insert (created on first use).
    ExtraKolomKiezer &extraKolomKiezer();

    // The path the command line names: one pair of surrounding double quotes
    // removed (only from a text of two characters or more); "" for none.
    static QString opdrachtRegelPad(const QStringList &argumenten);

    // The top of the totals panel in a pane of height P (twips), for a panel
    // of height C and a New button whose bottom is B.
    static int cijfertjesTop(int P, int C, int B);

    static constexpr int paneBreedteOpen = 4575;  // twips
    static constexpr int paneBreedteDicht = 100;
    static constexpr int minimumBreedte = 9000;
    // The View menu's commands, for windows built elsewhere to plug into
    // (koppelPrinten, koppelRegelmatig, koppel).
    WeergaveCommandos &weergaveCommandos() { return *weergave; }

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *object, QEvent *e) override;
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    // --- controls (names as in the window design); the object names are
    // the same, with an item's index after the name for a row of items ---
    QMenu *MMbestand = nullptr;
    QAction *MMnieuw = nullptr, *MMopen = nullptr, *MMinvoeg = nullptr, *MMsave = nullptr, *MMsaveAs = nullptr;
    QAction *MMopenCSV = nullptr, *MMvoeginCSV = nullptr, *MMsaveCSV = nullptr;
    QAction *MMlijn8 = nullptr;
    std::array<QAction *, aantalRecent> MMrecent{};
    QAction *MMeigenschappen = nullptr, *MMafdrukken = nullptr, *MMafsluiten = nullptr;

    QMenu *MMweergave = nullptr;
    QMenu *MMkleurMenu = nullptr;
    std::array<QAction *, 11> MMkleur{};
    QMenu *MMdateFormatMenu = nullptr;
    std::array<QAction *, 3> MMdateFormat{};
    QMenu *MMbedragMenu = nullptr;
    std::array<QAction *, 4> MMbedrag{};
    QMenu *MMnummeringMenu = nullptr;
    std::array<QAction *, 3> MMnummering{};
    QAction *MMvernieuw = nullptr, *MMfilter = nullptr;
    QMenu *MMsorteren = nullptr;
    std::array<QAction *, 17> MMsort{};
    QAction *MMtoenemend = nullptr, *MMafnemend = nullptr;

    QMenu *MMgeavanceerd = nullptr;
    QAction *MMkolommen = nullptr, *MMsysteemnamen = nullptr, *MMregelmatig = nullptr;
    QMenu *MMoverzichtmenu = nullptr;
    QAction *MMoverzicht = nullptr, *MMgegroepeerd = nullptr;
    QMenu *MMhelpmenu = nullptr;
    QAction *MMhelp = nullptr, *MMversie = nullptr, *MMinfo = nullptr, *MMegg = nullptr;
    QAction *MMwebsite = nullptr, *MMwebsite2 = nullptr;

    QToolBar *Toolbar1 = nullptr;
    std::array<QAction *, 17> Toolbar1Knop{}; // buttons 1..16 (index 0 unused); 5, 7, 9, 11, 14 separators
    QVector<QPixmap> ImageList1;              // blocks of eleven 16 x 15 icons

    QStatusBar *Dater = nullptr;
    QLabel *DaterPaneel1 = nullptr, *DaterPaneel2 = nullptr;

    Grid *Lijst = nullptr;            // the entry grid
    QWidget *LijstVenster = nullptr;  // the grid's widget
    QWidget *pctReken = nullptr;      // the entry pane
    QWidget *pctCijfertjes = nullptr; // the totals panel (inside the pane)
    QWidget *cmdNieuw = nullptr;      // the pane's New button
    InvulPaneel *invulPaneel = nullptr; // the pane's fields, buttons and totals panel; the list display
    WeergaveCommandos *weergave = nullptr;
    FilterCommandos *filterCommandos = nullptr; // View > Filter and the date formats
    QToolButton *cmdHidePane = nullptr;
    QPixmap imgGradient;              // the colour scheme's gradient picture
    bool gradientAan = false;

    QTimer *Timer1 = nullptr;          // the date watcher
    int pctRekenBreedte = paneBreedteOpen; // twips

    // toon without the due payments; and the due payments inserted, for it to show.
    void pasToe(const Wijziging &w);
    Wijziging regelmatigeBetalingen();

    void maakMenus();
    void maakToolbar();
    void maakStatusbalk();
    void maakVlak();
    void zetTeksten();
    void bouwSchemaMenu();
    void pasPlaatsingToe();
    void zetHidePanePlaatje(const QString &bestand, bool naarLinks);
    void legPlaatsingVast();
    void openStartLijst(const QString &pad);
    void verbindBestandMenu();
    bool vraagOmTeBewaren();
    LijstOmgeving lijstOmgeving();
    // The windows' state taken into the document (column widths, report
    // choices), then the list saved to its path; true when it was saved.
    bool bewaarLijst();
    void zetCaption();
    void LeesKolomBreedtes();
    RecenteBestanden recenteBestanden();
    static void vink(QAction *const *items, int aantal, int index);

    ProgrammaStaat staat_;
    StartOpties opties_;
    std::unique_ptr<Berichten> eigenBerichten_;
    Berichten *berichten_ = nullptr;
    std::unique_ptr<QTemporaryDir> tempMap_;
    std::unique_ptr<Afdrukken> afdrukken_;
    QWidget *vlak_ = nullptr;
    WachtwoordVrager *wachtwoordVrager_ = nullptr;
    Werkbalk *werkbalk_ = nullptr;
    SchemaCommandos *schemaCommandos_ = nullptr;
    ExtraKolomKiezer *extraKolomKiezer_ = nullptr;
    bool geladen_ = false;
    bool inResize_ = false;
    frmNieuw *wizard_ = nullptr;
    frmEigenschappen *eigenschappen_ = nullptr;
    OverzichtCommandos *overzicht_ = nullptr; // the overview command (MMoverzicht_Click)
    GegroepeerdCommando *gegroepeerd_ = nullptr; // the grouped-list command (MMgegroepeerd_Click)
    std::unique_ptr<CsvCommandos> csv_;
    Klok klok_ = systeemKlok();
    bool ontladen_ = false;
    HulpCommandos *hulp_ = nullptr;
};

} // namespace ab
