/*
 * Works out the printer list, the current printer and its page afresh at each call, so a chosen
 * printer that disappears gives way to another while the choice itself is kept.
 */
#include "platform/printers.h"

#include <utility>

namespace ab {

QStringList PrinterKeuze::Namen() const
{
    QStringList namen = printers_.Namen();
    namen.removeAll(PdfBestandNaam());
    namen.append(PdfBestandNaam());
    return namen;
}

QString PrinterKeuze::Huidige() const
{
    const QStringList namen = Namen();
    if (!gekozen_.isEmpty() && namen.contains(gekozen_))
        return gekozen_;
    const QString standaard = printers_.StandaardNaam();
    if (!standaard.isEmpty() && namen.contains(standaard))
        return standaard;
    // Namen() ends with the PDF entry, so the list is never empty here.
    return namen.first();
}

std::optional<PaginaMaat> PrinterKeuze::Maat(bool staand) const
{
    const QString naam = Huidige();
    if (IsPdf(naam)) {
        PaginaMaat m = pdfPaginaMaat;
        if (!staand)
            std::swap(m.breedte, m.hoogte);
        return m;
    }
    return printers_.Maat(naam, staand);
}

} // namespace ab
