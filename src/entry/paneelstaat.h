#pragma once
// The part of the program's state the entry pane works with: the open list,
// its running totals, the language table, the display formats, the lock
// state and the busy flag. The program state (shell/programmastaat.h) is
// built on it, so the pane gets exactly this and nothing of the settings.
#include "entry/totalen.h"
#include "model/lijst.h"
#include "model/taal.h"
#include "model/waarden.h"

#include <QString>

namespace ab {

struct PaneelStaat {
    Taaltabel taal;
    LijstDocument lijst;
    LopendeTotalen totalen;

    QString programmaMap;     // the program's folder, ending in "/"
    Opmaak opmaak;            // amount and date format, decimal character
    qint16 slotStand = 2;     // lock state of the entry pane, 0..2
    bool bezig = false;       // set while code fills the entry pane

    const QString &L(TaalTekst k) const { return taal.L(k); }
};

} // namespace ab
