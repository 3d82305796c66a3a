#pragma once
// The View menu's commands: amount format, numbering, sort key and
// direction with the sort menu that follows the open list's columns, and
// refresh; and the entry points of the windows the File, Advanced and
// Overview menus open (print, recurring payments, overview, grouped list).
// A window that does not exist yet leaves its item disabled; the code
// that builds the window plugs it in with one of the koppel… calls, which
// enables the item and its toolbar button.
//
// Each group of check marks mirrors one value of the program's state: the
// amount format (staat.opmaak.bedragFormaat), the numbering item
// (staat.nummeringItem), the sort item and the direction (the open list's
// sort state). The value is the truth; the check marks follow it.
#include "entry/lijstweergave.h"
#include "shell/vernieuwing.h"
#include "platform/berichten.h"
#include "platform/grid.h"
#include "shell/programmastaat.h"

#include <QLocale>
#include <QObject>
#include <array>
#include <functional>

class QAction;
class QMenu;

namespace ab {

// The menu items the commands answer and tick.
struct WeergaveMenu {
    QMenu *MMweergave = nullptr;
    QMenu *MMsorteren = nullptr;
    std::array<QAction *, 4> MMbedrag{};
    std::array<QAction *, 3> MMnummering{};
    std::array<QAction *, 17> MMsort{};
    QAction *MMtoenemend = nullptr, *MMafnemend = nullptr;
    QAction *MMvernieuw = nullptr, *MMafdrukken = nullptr;
    QAction *MMregelmatig = nullptr, *MMoverzicht = nullptr, *MMgegroepeerd = nullptr;
};

class WeergaveCommandos : public QObject {
    Q_OBJECT

public:
    // toon: the main window's refresh; paneel: the entry pane and totals panel. Enables and answers the
    // amount, numbering, sort and refresh items; the others stay as they are
    // until they are plugged in.
    WeergaveCommandos(ProgrammaStaat &staat, Grid &Lijst, Vernieuwing toon, WeergaveVlak &paneel,
                      Berichten &berichten, const WeergaveMenu &menu, QObject *ouder);

    // Amount format 0..3: every row and the entry pane show amounts in it.
    // Choosing the format in force changes nothing.
    void MMbedrag_Click(int index);
    // Numbering 0 none, 1 row numbers, 2 entry numbers: the grid's column 0
    // comes or goes and the rows are numbered anew.
    void MMnummering_Click(int index);
    // Sort item 0..16, ascending, descending: the grid is rebuilt in the new
    // order and the selected entry stays selected.
    void MMsort_Click(int index);
    void MMtoenemend_Click();
    void MMafnemend_Click();
    // Captions and visibility of the sort items from the open list's columns.
    // Runs each time the View menu opens; the toolbar runs it before it pops
    // up the sort menu.
    void ZetSorteerMenu();
    // The entry pane's choice lists rebuilt from every entry, then the grid.
    void MMvernieuw_Click();
    // The plugged-in windows (nothing happens while there is none).
    void MMafdrukken_Click();
    void MMregelmatig_Click();

    // The amount format in force from now on, without touching rows or the
    // pane (start-up, before a list is shown).
    void zetBedragFormaat(int index);
    // The check marks of the four groups as the state values say.
    void volgVinkjes();

    // --- plugging in the windows ---
    // Printing the list: printerAanwezig says whether there is a printer (and
    // tells the user when not); toonPrintDialoog gets the title (the list's
    // description), the subtitle describing the filter, and mode 0 (the list).
    using PrintDialoog = std::function<void(const QString &titel, const QString &subtitel, int modus)>;
    void koppelPrinten(std::function<bool()> printerAanwezig, PrintDialoog toonPrintDialoog);
    // The recurring-payments dialog; when it closes, the payments that fell
    // due are inserted.
    void koppelRegelmatig(std::function<void()> toonRegelmatig);
    // Any other item of these menus (overview, grouped list): enabled and
    // answered by commando.
    void koppel(QAction *item, std::function<void()> commando);

    // The locale whose short date form the print subtitle uses (the
    // system's unless a test sets another).
    void zetDatumLocale(const QLocale &locale) { locale_ = locale; }

private:
    // Every data row bound again to its entry of the row map: the cells show
    // the current formats and numbering, without ordering or filtering again.
    void herschrijfRijen();
    // The grid rebuilt in the order and filter in force.
    void toonRijen();

    ProgrammaStaat &staat_;
    Grid &Lijst_;
    Vernieuwing toon_;
    WeergaveVlak &paneel_;
    Berichten &berichten_;
    WeergaveMenu menu_;
    QLocale locale_;
    std::function<bool()> printerAanwezig_;
    PrintDialoog toonPrintDialoog_;
    std::function<void()> toonRegelmatig_;
};

} // namespace ab
