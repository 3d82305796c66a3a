/*
 * Decides whether a list's filter counts, whether one entry passes it, and whether the rows of a
 * grid all pass. The percentage and extra-list criteria are skipped under the same conditions in
 * the active test and the entry test, so a change to one must be made in the other. The grid test
 * asks first whether the filter is active, then follows the row map to the entries.
 */
#include "columns/filter.h"

#include "model/btw.h"
#include "model/lijst.h"
#include "platform/grid.h"

namespace ab {

bool IsFilterActief(const LijstDocument &doc)
{
    const FilterToestand &f = doc.filter;
    if (TekstCriteriumAan(f, f.filterSubcategorie))
        return true;
    // Category 2 sets no restriction; another value must equal the entry's own.
    if (f.filterCategorie != 2)
        return true;
    if (f.filterVan != datumMin || f.filterTot != datumMax)
        return true;
    if (f.filterPercentage != -1 * bedragEenheid && doc.eigenschappen.zakelijk)
        return true;
    for (int k = 0; k < 3; ++k) {
        if (TekstCriteriumAan(f, f.filterExtraLijst[size_t(k)]) && doc.kolommen.kolomBestaat[size_t(kExtraLijst1 + k)])
            return true;
    }
    return false;
}

bool VoldoetAanFilter(const LijstDocument &doc, qint32 rekening)
{
    if (rekening < 0 || rekening >= doc.aantalRekeningen())
        return false;
    const FilterToestand &f = doc.filter;
    const RekeningVelden &r = doc.rekeningen[rekening];
    if (TekstCriteriumAan(f, f.filterSubcategorie) && r.rekSubcategorie != f.filterSubcategorie)
        return false;
    if (!DatumInPeriode(f, r.rekDatum))
        return false;
    if (f.filterCategorie != 2 && doc.rekeningen.categorie(rekening) != f.filterCategorie)
        return false;
    if (doc.eigenschappen.zakelijk && f.filterPercentage != -1 * bedragEenheid) {
        // The percentage as the entry's cell shows it (one decimal, a half
        // away from zero), so that the value shown is the value that passes.
        const auto tienden = BtwPercentageTienden(r.rekBedrag, r.rekBedragExcl);
        // Tenths times 1000 gives the filter's scale: 21.0 percent is 210 tenths and compares as
        // 210000. An entry without a percentage fails.
        if (!tienden || __int128(*tienden) * 1000 != __int128(f.filterPercentage))
            return false;
    }
    for (int k = 0; k < 3; ++k) {
        if (!doc.kolommen.kolomBestaat[size_t(kExtraLijst1 + k)])
            continue;
        const QString &crit = f.filterExtraLijst[size_t(k)];
        if (TekstCriteriumAan(f, crit) && doc.extraLijst(k, rekening) != crit)
            return false;
    }
    return true;
}

bool LijstVoldoetAanFilter(const LijstDocument &doc, const Grid &Lijst)
{
    return LijstVoldoetAanFilter(doc, Lijst.Rows());
}

bool LijstVoldoetAanFilter(const LijstDocument &doc, int rijen)
{
    if (!IsFilterActief(doc))
        return false;
    // Row 0 is no data row, so with fewer than two rows nothing can fail the active filter.
    if (rijen < 2)
        return true;
    const RijKaart &map = doc.sorteer.rijNaarRekening;
    // Rows beyond the map have no entry to test, so the answer is no.
    if (rijen > map.size())
        return false;
    bool alle = true;
    map.voorRijen(1, rijen, [&](qsizetype, qint32 e) { alle = alle && VoldoetAanFilter(doc, e); });
    return alle;
}

} // namespace ab
