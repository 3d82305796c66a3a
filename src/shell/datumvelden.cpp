/*
 * Lays out three date boxes in the order of a date format, within the span they already occupy and
 * with equal gaps.
 */
#include "shell/datumvelden.h"

#include <algorithm>

namespace ab {

std::array<int, 3> DatumVolgorde(int &datumFormaat)
{
    switch (datumFormaat) {
    case 1: return {1, 0, 2};
    case 2: return {2, 1, 0};
    default:
        // An unknown format is also reset to 0 in the caller's variable.
        datumFormaat = 0;
        return {0, 1, 2};
    }
}

std::array<DatumVak, 3> ZetDatumVelden(const std::array<DatumVak, 3> &vakken, int &datumFormaat)
{
    double breedte = 0, begin = vakken[0].links, eind = vakken[0].links + vakken[0].breedte;
    int tab = vakken[0].tabIndex;
    for (const DatumVak &v : vakken) {
        breedte += v.breedte;
        begin = std::min(begin, v.links);
        eind = std::max(eind, v.links + v.breedte);
        tab = std::min(tab, v.tabIndex);
    }
    const std::array<int, 3> volgorde = DatumVolgorde(datumFormaat);
    // Widths 20, 20, 40 at 0, 30, 60 span 100 and leave gaps of 10; format 2 then puts box 2 at 0,
    // box 1 at 50 and box 0 at 80.
    const double gat = (eind - begin - breedte) / 2;

    std::array<DatumVak, 3> uit = vakken;
    const int a = volgorde[0], b = volgorde[1], c = volgorde[2];
    uit[size_t(a)].links = begin;
    uit[size_t(b)].links = begin + vakken[size_t(a)].breedte + gat;
    uit[size_t(c)].links = eind - vakken[size_t(c)].breedte;
    for (int i = 0; i < 3; ++i)
        uit[size_t(volgorde[size_t(i)])].tabIndex = tab + i;
    return uit;
}

} // namespace ab
