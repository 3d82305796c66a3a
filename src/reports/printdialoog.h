#pragma once
// The rules of the print dialog that need no window: the printer check, the
// printer selected in its list and the letter sizes of its option.
#include "platform/berichten.h"
#include "platform/printers.h"
#include "model/taal.h"

#include <QStringList>

namespace ab {

// True when there is a current printer; otherwise the user is told that no
// printer is installed.
bool PrinterAanwezig(const PrinterKeuze &printer, Berichten &berichten, const Taaltabel &taal);

// The entry of the printer list to select: the last one named onthouden;
// failing that the last one named standaardPrinter, or else entry 0. -1 for
// an empty list.
int KiesPrinterIndex(const QStringList &namen, const QString &onthouden, const QString &standaardPrinter);

// The subtitle size, the body size and the line pitch (points).
struct PrintGroottes {
    qint16 sub;
    qint16 tekst;
    qint16 regel;
    bool operator==(const PrintGroottes &) const = default;
};
PrintGroottes Groottes(bool kleineLetters);

} // namespace ab
