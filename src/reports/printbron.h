#pragma once
// A printable view: the main list, the overview or the grouped list. The
// print dialog calls its renderer once per Print or Preview, and hides and
// shows its window around the dialog.
#include "platform/printdoel.h"

#include <QString>

namespace ab {

class PrintBron {
public:
    virtual ~PrintBron() = default;

    // Draws the whole printout on doel. It sets the scale unit to points,
    // calls ZetPagina once, EindePagina after every page (laatste on the last
    // one) and reports its own errors. A printout that returns with the
    // document still open has failed; the dialog then throws the document away.
    virtual void PrintLijst(PrintDoel &doel, const QString &titel, const QString &subtitel, bool groeneTitel,
                            bool staand, bool voorbeeld, qint16 grootteSub, qint16 grootteTekst, qint16 regel) = 0;

    // The view's window while the dialog is up, and when it closes.
    virtual void verbergVenster() {}
    virtual void toonVensterWeer() {}
};

} // namespace ab
