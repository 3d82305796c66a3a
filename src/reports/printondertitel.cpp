/*
 * Builds the printed subtitle from the filter, leaving early when there is none or when the grid
 * no longer agrees with it.
 */
#include "reports/printondertitel.h"

#include "columns/filter.h"

namespace ab {

PrintOndertitel MaakPrintOndertitel(const LijstDocument &doc, const Grid &Lijst, const Taaltabel &taal,
                                    const QLocale &locale)
{
    if (!IsFilterActief(doc))
        return {taal.L(82), false};
    if (!LijstVoldoetAanFilter(doc, Lijst))
        return {taal.L(278), true};

    const FilterToestand &f = doc.filter;
    const QString spatie = QStringLiteral(" ");
    QString t;
    switch (f.filterCategorie) {
    case 0: t = taal.L(80); break;
    case 1: t = taal.L(81); break;
    default: t = taal.L(82); break;
    }
    t += spatie;
    // One limit moved is enough to print both dates, the open one included.
    if (f.filterVan != datumMin || f.filterTot != datumMax) {
        auto datum = [&](Datum d) { return locale.toString(naarQDate(d), QLocale::ShortFormat); };
        t += taal.L(83) + datum(f.filterVan) + spatie + taal.L(84) + datum(f.filterTot) + spatie;
    }
    // Category and dates are already in the text, so only the remaining criteria count here; a
    // percentage of -1 unit counts as not set.
    bool meer = TekstCriteriumAan(f, f.filterSubcategorie) || f.filterPercentage != -1 * bedragEenheid;
    for (const QString &w : f.filterExtraLijst)
        meer = meer || TekstCriteriumAan(f, w);
    if (meer)
        t += QStringLiteral(" (") + taal.L(85) + QStringLiteral(")");
    return {t, false};
}

} // namespace ab
