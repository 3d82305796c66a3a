#pragma once
// The printout of the grouped list: the groups ticked in the print options,
// in the window's group order, each with its name line (or, one group per
// page, its name put into the title), the heading row and the entries as the
// window's grid shows them, and optionally the group's totals. Every page
// has a grey footer; a group longer than a page goes on without a heading.
#include "platform/berichten.h"
#include "platform/grid.h"
#include "reports/gegroepeerd.h"
#include "reports/printbron.h"

#include <functional>

namespace ab {

// What the printout asks of the grouped window.
struct GroepPrintVenster {
    // The grid shows the group selected in the window's group list.
    std::function<void()> toonGeselecteerde;
    // Group g is selected in the group list, which shows it in the grid.
    std::function<void(int g)> kiesGroep;
    // Whether group g is ticked in the print options.
    std::function<bool(int g)> aangevinkt;
    // The window while the print dialog is up, and when it closes.
    std::function<void()> verberg, toonWeer;
};

class GroepPrintout : public PrintBron {
public:
    // GridZooi: the window's grid, which the window fills with the selected
    // group; programmaMap ends in "/".
    GroepPrintout(Gegroepeerd &regels, const Grid &GridZooi, GroepPrintVenster venster, const QString &programmaMap,
                  Berichten &berichten);

    // An error while printing is shown (titled L(TaalTekst::AfdrukkenFout)) and ends the printout
    // where it stands, with the document left open.
    void PrintLijst(PrintDoel &doel, const QString &titel, const QString &subtitel, bool groeneTitel, bool staand,
                    bool voorbeeld, qint16 grootteSub, qint16 grootteTekst, qint16 regel) override;
    void verbergVenster() override;
    void toonVensterWeer() override;

    // The print columns of the grid as it shows the selected group.
    void BepaalPrintKolommen(PrintDoel &doel);
    // The title or subtitle with group g's name for the placeholder.
    QString VervangGroepsnaam(const QString &tekst, int g) const;

private:
    void teken(PrintDoel &doel, const QString &titel, const QString &subtitel, bool groeneTitel, bool staand,
               bool voorbeeld, qint16 grootteSub, qint16 grootteTekst, qint16 regel);
    void PrintKop(PrintDoel &doel, const QString &titel, const QString &subtitel, bool groeneTitel, qint16 grootteSub,
                  int g);

    Gegroepeerd &regels_;
    const Grid &GridZooi_;
    GroepPrintVenster venster_;
    const QString &programmaMap_;
    Berichten &berichten_;
    KolomModel kolommen_; // its print columns: x and width of each grid column
};

} // namespace ab
