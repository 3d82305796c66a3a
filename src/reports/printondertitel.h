#pragma once
// The subtitle the main list is printed with: what the active filter shows.
#include "model/lijst.h"
#include "platform/grid.h"
#include "shell/taal.h"

#include <QLocale>
#include <QString>

namespace ab {

struct PrintOndertitel {
    QString tekst;
    // The grid no longer matches the filter (entries changed after it was
    // applied): the user is told so before the dialog opens.
    bool melding = false;
};

// Without a filter L(82). With a filter that every row passes: the category
// (L(80), L(81) or L(82)) and a blank; for a date range that is not open
// L(83), the first date, a blank, L(84), the second date and a blank; and
// " (" L(85) ")" when any other criterion is set. With a filter that some
// row fails: L(278) and the notice. The dates are written in the locale's
// short form, whatever the program's date format.
PrintOndertitel MaakPrintOndertitel(const LijstDocument &doc, const Grid &Lijst, const Taaltabel &taal,
                                    const QLocale &locale);

} // namespace ab
