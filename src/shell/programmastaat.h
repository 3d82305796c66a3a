#pragma once
// Everything the program keeps while it runs: the settings, the language
// table, the open list, the folders, the display formats and the flags the
// windows share. One value, owned by the main window and passed by reference.
#include "entry/totalen.h"
#include "entry/waarden.h"
#include "model/lijst.h"
#include "shell/instellingen.h"
#include "shell/taal.h"

#include <QString>

namespace ab {

struct ProgrammaStaat {
    // Read at start-up, written at exit. While the program runs, the date
    // format, the amount format and the lock state are those of opmaak,
    // slotStand and the check marks of the View menu; the main window copies
    // them back into the settings before they are written.
    Instellingen instellingen;
    Taaltabel taal;
    LijstDocument lijst;
    LopendeTotalen totalen;

    QString programmaMap;     // the program's folder, ending in "/"
    QString tempMap;          // the program's own temporary folder, ending in "/"
    QString instellingenMap;  // where "zooi.cfg" is read and written, ending in "/"

    Opmaak opmaak;            // amount and date format, decimal character
    qint16 nummeringItem = 0; // grid numbering: 0 none, 1 row numbers, 2 entry numbers
    qint16 slotStand = 2;     // lock state of the entry pane, 0..2
    bool bezig = false;       // set while code fills the entry pane
    bool introGetoond = false;
    bool programmaSluit = false; // the program is closing

    const QString &L(int k) const { return taal.L(k); }
};

} // namespace ab
