#pragma once
// The main window: it builds the menu bar, the toolbar, the status bar and
// the client area with the entry grid and the entry pane, wires the command
// groups that answer the menus (each in a file of its own), runs the start-up
// of the program (Form_Load) and its shutdown, and shows what a change of the
// open list changed (toon).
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
class QTemporaryDir;
class QToolBar;

namespace ab {

class Afdrukken;
class BestandCommandos;
class FilterCommandos;
class GegroepeerdCommando;
class HoofdMenu;
class HoofdVlak;
class HulpCommandos;
class OverzichtCommandos;
class Printers;
class SchemaCommandos;
class StatusBalk;
class WeergaveCommandos;
class Werkbalk;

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

    // --- the command groups ---
    // The File menu's list and CSV commands, the recent files.
    BestandCommandos &bestandCommandos() { return *bestand_; }
    // The View menu's commands, for windows built elsewhere to plug into
    // (koppelPrinten, koppelRegelmatig, koppel).
    WeergaveCommandos &weergaveCommandos() { return *weergave_; }
    // The Help menu's commands and the intro screen.
    HulpCommandos &hulpCommandos() { return *hulp_; }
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
    void imgLocker_Click(int index);
    void Form_Resize();
    // Every due recurring payment inserted into the open list.
    void VoegRegelmatigeBetalingenIn();
    void ToonInvulVelden(bool zichtbaar);
    void toonIntro(); // shows frmIntro modally

    // --- commands answered here or handed to their group ---
    void Toolbar1_ButtonClick(QAction *knop);
    void MMkleur_Click(int index);
    void MMbedrag_Click(int index);
    void MMafsluiten_Click();

    // --- shutdown and the date watcher ---
    // Closing: the question about unsaved changes; cancel set non-zero keeps
    // the program running. Then the settings written and the rest closed.
    void Form_QueryUnload(int &cancel);
    void Form_Unload();
    // The status bar and the date watcher, which runs the due payments on a new day.
    StatusBalk &statusBalk() { return *status_; }
    // "Now" for the date watcher, the status bar and the due payments; tests fix it.
    void zetKlok(Klok klok);

    // The settings as they are to be written now: the stored ones with the
    // current date format, lock state, check marks and window placement.
    Instellingen instellingenVoorBestand();
    // Writes them to "zooi.cfg"; false when that failed.
    bool instellingenBewaren();

    // The path the command line names: one pair of surrounding double quotes
    // removed (only from a text of two characters or more); "" for none.
    static QString opdrachtRegelPad(const QStringList &argumenten);

    static constexpr int minimumBreedte = 9000; // twips

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *object, QEvent *e) override;
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    // --- controls (names as in the window design); the object names are
    // the same, with an item's index after the name for a row of items ---
    std::unique_ptr<HoofdMenu> menu_;          // the menu bar and its items
    QToolBar *Toolbar1 = nullptr;
    std::array<QAction *, 17> Toolbar1Knop{}; // buttons 1..16 (index 0 unused); 5, 7, 9, 11, 14 separators
    QVector<QPixmap> ImageList1;              // blocks of eleven 16 x 15 icons
    StatusBalk *status_ = nullptr;             // the status bar and the date watcher
    HoofdVlak *vlak_ = nullptr;                // the grid, the entry pane and the pane button

    void verbindCommandos();

    // toon without the due payments; and the due payments inserted, for it to show.
    void pasToe(const Wijziging &w);
    Wijziging regelmatigeBetalingen();
    void zetTeksten();
    void bouwSchemaMenu();
    void pasPlaatsingToe();
    void legPlaatsingVast();
    void zetCaption();

    ProgrammaStaat staat_;
    StartOpties opties_;
    std::unique_ptr<Berichten> eigenBerichten_;
    Berichten *berichten_ = nullptr;
    std::unique_ptr<QTemporaryDir> tempMap_;
    std::unique_ptr<Afdrukken> afdrukken_;
    BestandCommandos *bestand_ = nullptr;
    WeergaveCommandos *weergave_ = nullptr;
    FilterCommandos *filter_ = nullptr;       // View > Filter and the date formats
    Werkbalk *werkbalk_ = nullptr;
    SchemaCommandos *schema_ = nullptr;
    OverzichtCommandos *overzicht_ = nullptr; // the overview command (MMoverzicht_Click)
    GegroepeerdCommando *gegroepeerd_ = nullptr; // the grouped-list command (MMgegroepeerd_Click)
    HulpCommandos *hulp_ = nullptr;
    bool geladen_ = false;
    bool inResize_ = false;
    bool ontladen_ = false;
    Klok klok_ = systeemKlok();
};

} // namespace ab
