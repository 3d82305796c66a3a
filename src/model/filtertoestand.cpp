/*
 * Switches the filter's criteria off and tests text criteria and dates against it.
 */
#include "model/filtertoestand.h"

#include "model/datumsleutel.h"

namespace ab {

void ResetFilter(FilterToestand &f)
{
    f.filterVan = datumMin;
    f.filterTot = datumMax;
    f.filterCategorie = 2;
    f.filterSubcategorie = f.filterAlles;
    f.filterPercentage = -1 * bedragEenheid;
    f.filterExtraLijst.fill(f.filterAlles);
}

bool TekstCriteriumAan(const FilterToestand &f, const QString &criterium)
{
    return criterium != f.filterAlles && !criterium.contains(QChar(13));
}

bool DatumInPeriode(const FilterToestand &f, Datum datum)
{
    // The keys drop the time of day, so 18:00 on the last day still counts; an invalid date gets
    // 0, below the key of any valid filterVan.
    const qint32 d = snelleDatumSleutel(datum);
    return d >= snelleDatumSleutel(f.filterVan) && d <= snelleDatumSleutel(f.filterTot);
}

} // namespace ab
