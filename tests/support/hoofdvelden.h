/*
 * Gathers raw pointers to a window's controls in one pass, so that tests can trigger actions and
 * read state without the window exposing its members. The constructor does all the searching
 * through kind for a single object and kinderen for a numbered row; after that the struct is plain
 * data. It holds no state of the program itself, so ticks, texts and visibility read through it
 * are those of the moment.
 */
#pragma once
// The main window's menus, toolbar buttons and controls as a test finds them:
// by their object names. A row of items is named with the item's index after
// the name (MMrecent0 … MMrecent3, Toolbar1Knop1 … Toolbar1Knop16).
#include "entry/ui_invulpaneel.h"
#include "platform/grid.h"
#include "platform/ui_grid.h"
#include "shell/recentbestanden.h"
#include "support/vensterkind.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <array>

namespace ab::proef {

// Owns nothing: the pointers are good only while the window and its controls live. A test may keep
// one instance or build a new one per use, since both reach the same objects.
struct HoofdVelden {
    // The window must already have its controls, because the lookup happens here and is not
    // repeated. Members are initialised in the order they are declared below, whatever the order
    // of this list.
    explicit HoofdVelden(const QWidget &v)
        : MMbestand(kind<QMenu>(&v, "MMbestand")), MMnieuw(kind<QAction>(&v, "MMnieuw")),
          MMopen(kind<QAction>(&v, "MMopen")), MMinvoeg(kind<QAction>(&v, "MMinvoeg")),
          MMsave(kind<QAction>(&v, "MMsave")), MMsaveAs(kind<QAction>(&v, "MMsaveAs")),
          MMopenCSV(kind<QAction>(&v, "MMopenCSV")), MMvoeginCSV(kind<QAction>(&v, "MMvoeginCSV")),
          MMsaveCSV(kind<QAction>(&v, "MMsaveCSV")), MMlijn8(kind<QAction>(&v, "MMlijn8")),
          MMrecent(kinderen<QAction, aantalRecent>(&v, "MMrecent")),
          MMeigenschappen(kind<QAction>(&v, "MMeigenschappen")), MMafdrukken(kind<QAction>(&v, "MMafdrukken")),
          MMafsluiten(kind<QAction>(&v, "MMafsluiten")), MMweergave(kind<QMenu>(&v, "MMweergave")),
          MMkleurMenu(kind<QMenu>(&v, "MMkleurMenu")), MMkleur(kinderen<QAction, 11>(&v, "MMkleur")),
          MMdateFormatMenu(kind<QMenu>(&v, "MMdateFormatMenu")),
          MMdateFormat(kinderen<QAction, 3>(&v, "MMdateFormat")), MMbedragMenu(kind<QMenu>(&v, "MMbedragMenu")),
          MMbedrag(kinderen<QAction, 4>(&v, "MMbedrag")), MMnummeringMenu(kind<QMenu>(&v, "MMnummeringMenu")),
          MMnummering(kinderen<QAction, 3>(&v, "MMnummering")), MMvernieuw(kind<QAction>(&v, "MMvernieuw")),
          MMfilter(kind<QAction>(&v, "MMfilter")), MMsorteren(kind<QMenu>(&v, "MMsorteren")),
          MMsort(kinderen<QAction, 17>(&v, "MMsort")), MMtoenemend(kind<QAction>(&v, "MMtoenemend")),
          MMafnemend(kind<QAction>(&v, "MMafnemend")), MMgeavanceerd(kind<QMenu>(&v, "MMgeavanceerd")),
          MMkolommen(kind<QAction>(&v, "MMkolommen")), MMsysteemnamen(kind<QAction>(&v, "MMsysteemnamen")),
          MMregelmatig(kind<QAction>(&v, "MMregelmatig")), MMoverzichtmenu(kind<QMenu>(&v, "MMoverzichtmenu")),
          MMoverzicht(kind<QAction>(&v, "MMoverzicht")), MMgegroepeerd(kind<QAction>(&v, "MMgegroepeerd")),
          MMhelpmenu(kind<QMenu>(&v, "MMhelpmenu")), MMhelp(kind<QAction>(&v, "MMhelp")),
          MMversie(kind<QAction>(&v, "MMversie")), MMinfo(kind<QAction>(&v, "MMinfo")),
          MMegg(kind<QAction>(&v, "MMegg")), MMwebsite(kind<QAction>(&v, "MMwebsite")),
          MMwebsite2(kind<QAction>(&v, "MMwebsite2")), Toolbar1(kind<QToolBar>(&v, "Toolbar1")),
          DaterPaneel1(kind<QLabel>(&v, "DaterPaneel1")), DaterPaneel2(kind<QLabel>(&v, "DaterPaneel2")),
          LijstVenster(kind<UiGrid>(&v, "Lijst")), Lijst(LijstVenster), pctReken(kind<QWidget>(&v, "pctReken")),
          invulPaneel(kind<InvulPaneel>(&v, "invulPaneel")), cmdHidePane(kind<QToolButton>(&v, "cmdHidePane")),
          Timer1(kind<QTimer>(&v, "Timer1"))
    {
        // Numbering starts at 1 here, so the row is filled by hand: k = 16 looks up
        // "Toolbar1Knop16" and stores it in slot 16.
        for (int k = 1; k <= 16; ++k)
            Toolbar1Knop[size_t(k)] = kind<QAction>(&v, QStringLiteral("Toolbar1Knop%1").arg(k));
    }

    QMenu *MMbestand;
    QAction *MMnieuw, *MMopen, *MMinvoeg, *MMsave, *MMsaveAs, *MMopenCSV, *MMvoeginCSV, *MMsaveCSV, *MMlijn8;
    std::array<QAction *, aantalRecent> MMrecent;
    QAction *MMeigenschappen, *MMafdrukken, *MMafsluiten;
    QMenu *MMweergave, *MMkleurMenu;
    std::array<QAction *, 11> MMkleur;
    QMenu *MMdateFormatMenu;
    std::array<QAction *, 3> MMdateFormat;
    QMenu *MMbedragMenu;
    // The index is the format number: for 2500, item 0 gives the decimals without grouping, 1
    // both, 2 neither ("2500") and 3 grouping alone ("2 500").
    std::array<QAction *, 4> MMbedrag;
    QMenu *MMnummeringMenu;
    // Item 0 is no numbering, 1 row numbers, 2 entry numbers, which are the entry's index plus
    // one.
    std::array<QAction *, 3> MMnummering;
    QAction *MMvernieuw, *MMfilter;
    QMenu *MMsorteren;
    // The index is the document's sorteerItem. Items for absent columns are hidden but still
    // present, so a test checks isVisible and not the pointer.
    std::array<QAction *, 17> MMsort;
    QAction *MMtoenemend, *MMafnemend;
    QMenu *MMgeavanceerd;
    QAction *MMkolommen, *MMsysteemnamen, *MMregelmatig;
    QMenu *MMoverzichtmenu;
    QAction *MMoverzicht, *MMgegroepeerd;
    QMenu *MMhelpmenu;
    QAction *MMhelp, *MMversie, *MMinfo, *MMegg, *MMwebsite, *MMwebsite2;
    QToolBar *Toolbar1;
    // Slot 0 stays null through the empty braces, so that an index equals its button number; loops
    // must start at 1.
    std::array<QAction *, 17> Toolbar1Knop{}; // buttons 1..16; 5, 7, 9, 11, 14 separators
    QLabel *DaterPaneel1, *DaterPaneel2;      // the status bar's panels
    UiGrid *LijstVenster;                     // the entry grid
    // Initialised from LijstVenster, which must therefore stay declared before it.
    Grid *Lijst;                              // the same grid, as the program reads it
    QWidget *pctReken;                        // the entry pane's background
    // Also the starting point for PaneelVelden, which reaches the fields inside the pane.
    InvulPaneel *invulPaneel;                 // the entry pane
    QToolButton *cmdHidePane;
    QTimer *Timer1;                           // the date watcher
};

} // namespace ab::proef
