/*
 * Sums the amounts of the open list into the twenty slots of LopendeTotalen and keeps them current
 * after a single change. BerekenTotalen does the full count from the entries and the row map.
 * PasTotaalAan and VerplaatsCategorie shift the existing sums by a difference instead, so they
 * depend on an earlier full count. GroepTelt decides for both ways which amount groups take part.
 */
#include "entry/totalen.h"

#include "model/lijst.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace ab {

bool GroepTelt(const LijstDocument &doc, int groep)
{
    switch (groep) {
    case groepIncl: return true;
    case groepExcl: return doc.eigenschappen.zakelijk;
    // The extra groups and their columns run in step: groepExtra2 is 3, so its column is
    // kExtraBedrag1 + 3 - 2, the second one.
    case groepExtra1: case groepExtra2: case groepExtra3:
        return doc.kolommen.kolomBestaat[size_t(kExtraBedrag1 + groep - groepExtra1)];
    default: return false;
    }
}

Bedrag GroepBedrag(const LijstDocument &doc, qint32 e, int groep)
{
    if (e < 0 || e >= doc.aantalRekeningen())
        return 0;
    switch (groep) {
    case groepIncl: return doc.rekeningen[e].rekBedrag;
    case groepExcl: return doc.rekeningen[e].rekBedragExcl;
    case groepExtra1: case groepExtra2: case groepExtra3: return doc.extraBedrag(groep - groepExtra1, e);
    default: return 0;
    }
}

void BerekenTotalen(const LijstDocument &doc, LopendeTotalen &totalen)
{
    // Summed in 128 bits and only cut to the amount range at the end, so a sum that passes the
    // range halfway and comes back still ends exact.
    std::array<__int128, 20> som{};
    const bool zakelijk = doc.eigenschappen.zakelijk;
    std::array<bool, 3> extra{};
    for (int k = 0; k < 3; ++k)
        extra[size_t(k)] = GroepTelt(doc, groepExtra1 + k);

    std::array<Bedrag, 5> laag{}, hoog{};
    auto categorie = doc.rekeningen.categorieen().loper();
    auto telOp = [&](qint32 e, const RekeningVelden &r, bool getoond) {
        const bool uit = IsUitgave(categorie[e]);
        auto slot = [&](int groep) { return size_t(getoond ? slotGetoond(groep, uit) : slotAlle(groep, uit)); };
        auto tel = [&](int groep, Bedrag b) {
            som[slot(groep)] += b;
            // The shown entries are part of all entries, so the first count covers the extremes.
            // Both start at 0: amounts 300 and 500 give lowest 0 and highest 500.
            if (!getoond) {
                laag[size_t(groep)] = std::min(laag[size_t(groep)], b);
                hoog[size_t(groep)] = std::max(hoog[size_t(groep)], b);
            }
        };
        tel(groepIncl, r.rekBedrag);
        if (zakelijk)
            tel(groepExcl, r.rekBedragExcl);
        for (int k = 0; k < 3; ++k) {
            if (extra[size_t(k)])
                tel(groepExtra1 + k, doc.extraBedrag(k, e));
        }
    };

    // The shown entries are marked first, so that one pass in list order
    // sums both sets: the order of the rows does not matter to a sum.
    const RijKaart &kaart = doc.sorteer.rijNaarRekening;
    const qint32 n = doc.aantalRekeningen();
    // Row 0 is not an entry row, hence size minus one; sortAantal is held to the rows the map
    // really has.
    const qsizetype rijen = std::min<qsizetype>(doc.sorteer.sortAantal, kaart.size() - 1);
    std::vector<quint8> getoond(size_t(n), 0);
    kaart.voorRijen(1, rijen + 1, [&getoond, n](qsizetype, qint32 e) {
        // An index outside the list is skipped, and an entry that stands in two rows is still
        // counted once.
        if (e >= 0 && e < n)
            getoond[size_t(e)] = 1;
    });
    for (qint32 i = 0; i < n; ++i) {
        const RekeningVelden &r = doc.rekeningen[i];
        telOp(i, r, false);
        if (getoond[size_t(i)])
            telOp(i, r, true);
    }
    for (size_t i = 0; i < som.size(); ++i)
        totalen.totalen[i] = begrensd(som[i]);
    totalen.laagste = laag;
    totalen.hoogste = hoog;
}

bool PasTotaalAan(LopendeTotalen &t, int groep, bool uitgave, Bedrag verschil)
{
    // Both new sums are worked out before either is stored, so a refusal leaves the pair in step.
    // The shown slot always moves along, which fits an entry that has a row.
    Bedrag &alle = t.totalen[size_t(slotAlle(groep, uitgave))];
    Bedrag &getoond = t.totalen[size_t(slotGetoond(groep, uitgave))];
    const auto a = bedragPlus(alle, verschil);
    const auto g = bedragPlus(getoond, verschil);
    if (!a || !g)
        return false;
    alle = *a;
    getoond = *g;
    return true;
}

bool VerplaatsCategorie(LopendeTotalen &t, const LijstDocument &doc, qint32 e)
{
    if (e < 0 || e >= doc.aantalRekeningen())
        return false;
    // The groups are moved in a copy: when the third group fails, the first two have not touched
    // t.
    LopendeTotalen nieuw = t;
    // The stored category says where the amounts stand now, so this must run before the new
    // category is stored.
    const bool uit = IsUitgave(doc.rekeningen.categorie(e));
    for (int groep = 0; groep < aantalTotaalGroepen; ++groep) {
        if (!GroepTelt(doc, groep))
            continue;
        const Bedrag v = GroepBedrag(doc, e, groep);
        if (v == std::numeric_limits<Bedrag>::min())
            return false; // its negation does not exist
        // An income of 500 takes 500 from slots 0 and 1 and adds it to slots 2 and 3.
        if (!PasTotaalAan(nieuw, groep, uit, -v) || !PasTotaalAan(nieuw, groep, !uit, v))
            return false;
    }
    t = nieuw;
    return true;
}

} // namespace ab
