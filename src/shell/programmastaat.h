#pragma once
// Everything the program keeps while it runs: the settings, the language
// table, the open list, the folders, the display formats and the flags the
// windows share. One value, owned by the main window and passed by reference;
// the entry pane sees only its PaneelStaat part.
#include "entry/paneelstaat.h"
#include "reports/diagramkleuren.h"
#include "shell/instellingen.h"
#include "shell/kleurschema.h"

#include <QString>

namespace ab {

struct ProgrammaStaat : PaneelStaat {
    // Read at start-up, written at exit. While the program runs, the date
    // format, the amount format and the lock state are those of opmaak,
    // slotStand and the check marks of the View menu; the main window copies
    // them back into the settings before they are written.
    Instellingen instellingen;
    // The active colour scheme's values; the report windows take their grid
    // colours, diagram background and bar colours from it.
    KleurSchema schema;

    QString tempMap;          // the program's own temporary folder, ending in "/"
    QString instellingenMap;  // where "zooi.cfg" is read and written, ending in "/"

    qint16 nummeringItem = 0; // grid numbering: 0 none, 1 row numbers, 2 entry numbers
    DiagramKleuren diagramKleuren; // the overview's bar colours and background, by the colour scheme
    bool introGetoond = false;
    bool programmaSluit = false; // the program is closing
};

} // namespace ab
