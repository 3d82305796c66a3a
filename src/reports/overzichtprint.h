#pragma once
// The printout of the overview: its table as the window shows it (group
// rows, the empty row and the total row), in three columns: the group name
// cut to its width, the amount right-aligned and, when the window shows
// them, the percentages right-aligned at the right margin. The first page has
// the optional banner, the title, the subtitle and the heading row; every
// page a grey footer. The bar diagram is not printed.
#include "platform/berichten.h"
#include "reports/groepering.h"
#include "reports/overzicht.h"
#include "reports/printbron.h"

#include <functional>

namespace ab {

// What the printout reads from the overview window, at the time of printing.
struct OverzichtVenster {
    std::function<const OverzichtTabel *()> tabel; // null: no table (yet)
    std::function<bool()> percentages;             // the percentage column is shown
    std::function<void()> verberg, toon;           // around the print dialog
};

// The fixed columns of a printed overview on a page W points wide: the
// group column starts at x0, amounts end at x1, percentages at x2; a group
// name gets at most b points. kopBreedte: the heading of the amount column
// measured in the bold body font, or the widest amount when that is wider.
struct OverzichtKolommen {
    double x0 = 25, x1 = 0, x2 = 0;
    qint16 b = 0;
};
OverzichtKolommen BerekenOverzichtKolommen(double W, double kopBreedte);

class OverzichtPrintout : public PrintBron {
public:
    // programmaMap ends in "/"; it is read at the time of printing.
    OverzichtPrintout(Teksten L, const QString &programmaMap, Berichten &berichten, OverzichtVenster venster);

    // An error while printing (a banner picture that cannot be read, a
    // printer failure) is shown, titled L(TaalTekst::AfdrukkenFout), and ends the printout where
    // it stands, with the document left open.
    void PrintLijst(PrintDoel &doel, const QString &titel, const QString &subtitel, bool groeneTitel, bool staand,
                    bool voorbeeld, qint16 grootteSub, qint16 grootteTekst, qint16 regel) override;

    void verbergVenster() override;
    void toonVensterWeer() override;

private:
    void teken(PrintDoel &doel, const QString &titel, const QString &subtitel, bool groeneTitel, bool staand,
               bool voorbeeld, qint16 grootteSub, qint16 grootteTekst, qint16 regel);

    Teksten L_;
    const QString &programmaMap_;
    Berichten &berichten_;
    OverzichtVenster venster_;
};

} // namespace ab
