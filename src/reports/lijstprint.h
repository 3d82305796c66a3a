#pragma once
// The printout of the main list: the shown rows as the window shows them (the
// columns, cell texts and rows of the columns layer's row model, so the
// filter and the order apply; the column widths those of the grid), page
// after page, then a block of totals over the printed rows. The first page
// has the optional banner, the title, the subtitle and the column headings;
// every page a grey footer.
#include "columns/lijstrijen.h"
#include "model/waarden.h"
#include "model/lijst.h"
#include "platform/berichten.h"
#include "platform/grid.h"
#include "reports/printbron.h"
#include "model/taal.h"

#include <array>
#include <functional>

namespace ab {

// The sums of the totals block, slots 1 to 12 (element 0 unused): incl. VAT
// income / expenses; excl. VAT and VAT of income; excl. VAT and VAT of
// expenses; the three extra amounts, income / expenses each.
using PrintTotalen = std::array<__int128, 13>;

// The sums over the entries of the shown rows.
PrintTotalen TelPrintTotalen(const LijstRijen &rijen);

// The lines the totals block reserves on the page.
int BlokHoogte(const LijstDocument &doc, bool gefilterd);

class LijstPrintout : public PrintBron {
public:
    // All are read at the time of printing; programmaMap ends in "/". The
    // grid gives the column widths; rijNummer tells whether the numbering
    // column shows row numbers (else entry numbers; none: entry numbers).
    LijstPrintout(LijstDocument &doc, const Grid &Lijst, const Taaltabel &taal, const Opmaak &opmaak,
                  const QString &programmaMap, Berichten &berichten, std::function<bool()> rijNummer = {});

    // An error while printing is shown (titled L(TaalTekst::AfdrukkenFout)) and ends the printout
    // where it stands, with the document left open.
    void PrintLijst(PrintDoel &doel, const QString &titel, const QString &subtitel, bool groeneTitel, bool staand,
                    bool voorbeeld, qint16 grootteSub, qint16 grootteTekst, qint16 regel) override;

private:
    void teken(PrintDoel &doel, const QString &titel, const QString &subtitel, bool groeneTitel, bool staand,
               bool voorbeeld, qint16 grootteSub, qint16 grootteTekst, qint16 regel);

    LijstDocument &doc_;
    const Grid &Lijst_;
    const Taaltabel &taal_;
    const Opmaak &opmaak_;
    const QString &programmaMap_;
    Berichten &berichten_;
    std::function<bool()> rijNummer_;
};

} // namespace ab
