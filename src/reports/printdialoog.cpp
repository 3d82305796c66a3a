/*
 * Checks for a current printer, picks the list entry to preselect and gives the letter sizes; each
 * function works from its arguments alone.
 */
#include "reports/printdialoog.h"

namespace ab {

bool PrinterAanwezig(const PrinterKeuze &printer, Berichten &berichten, const Taaltabel &taal)
{
    if (!printer.Huidige().isEmpty())
        return true;
    berichten.MsgBox(taal.L(TaalTekst::GeenPrinter), vbCritical, taal.L(TaalTekst::PrinterTitel));
    return false;
}

int KiesPrinterIndex(const QStringList &namen, const QString &onthouden, const QString &standaardPrinter)
{
    // -1 marks no match yet. The loop has no break, so with "A", "B", "A" and "A" remembered the
    // result is 2.
    int gekozen = -1;
    for (int i = 0; i < namen.size(); ++i) {
        if (namen[i] == onthouden)
            gekozen = i;
    }
    if (gekozen >= 0 || namen.isEmpty())
        return gekozen;
    gekozen = 0;
    for (int i = 0; i < namen.size(); ++i) {
        if (namen[i] == standaardPrinter)
            gekozen = i;
    }
    return gekozen;
}

PrintGroottes Groottes(bool kleineLetters)
{
    return kleineLetters ? PrintGroottes{10, 8, 11} : PrintGroottes{12, 10, 13};
}

} // namespace ab
