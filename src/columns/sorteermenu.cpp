#include "columns/sorteermenu.h"

namespace ab {

std::array<SorteerMenuItem, 16> SorteerMenuItems(const LijstDocument &doc, const QString &bedragWoord)
{
    const KolomModel &k = doc.kolommen;
    const bool zakelijk = doc.eigenschappen.zakelijk;
    const auto titel = [&k](int code) { return k.kolomTitel[size_t(code)]; };
    std::array<SorteerMenuItem, 16> items;

    items[0] = {titel(kDatum), true};
    items[1] = {titel(kSubcategorie), true};
    items[2] = {titel(kOmschrijving), true};
    // With separate income and expense columns no single column title names
    // the amount: the word for an amount does, in a business list with the
    // short incl./excl. word.
    if (!k.kolommenApart) {
        items[3].titel = titel(kBedrag);
        items[4].titel = titel(kExcl);
    } else if (zakelijk) {
        items[3].titel = bedragWoord + u' ' + doc.systeemNamen[naamIncl];
        items[4].titel = bedragWoord + u' ' + doc.systeemNamen[naamExcl];
    } else {
        items[3].titel = bedragWoord; // item 4 is not offered in a standard list
    }
    items[3].zichtbaar = true;
    items[4].zichtbaar = zakelijk;
    items[5] = {titel(kBTW), zakelijk};
    items[6] = {titel(kPercentage), zakelijk};
    for (int item = 7; item <= 15; ++item) {
        const int code = item + 3; // extra columns 10 to 18
        items[size_t(item)] = {titel(code), k.kolomBestaat[size_t(code)]};
    }
    return items;
}

} // namespace ab
