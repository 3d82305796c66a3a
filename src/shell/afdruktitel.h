#pragma once
// The subtitle of a printed list, which says what the active filter shows.
#include "model/lijst.h"
#include "platform/grid.h"
#include "model/taal.h"

#include <QLocale>
#include <QString>

namespace ab {

struct AfdrukSubtitel {
    QString tekst;
    // The filter is active but the grid shows entries that no longer pass
    // it (they were changed after it was applied): the user is told so, and
    // the list is printed as shown under L(TaalTekst::SubtitelGekozen).
    bool filterVerouderd = false;
};

// No active filter: L(TaalTekst::SubtitelAlles). An active filter that every grid row passes: the
// text of the filtered category and a blank; for a date range L(TaalTekst::SubtitelTussen), a
// blank, the first date, a blank, L(TaalTekst::SubtitelEn), a blank, the second date and a
// blank; and when a
// further criterion counts, " (" L(TaalTekst::SubtitelMeerCriteria) ")". The dates are written in the
// locale's short date form, not in the program's date format.
AfdrukSubtitel MaakAfdrukSubtitel(const LijstDocument &doc, const Grid &Lijst, const Taaltabel &taal,
                                  const QLocale &locale);

} // namespace ab
