#pragma once
// The order of a date's three boxes (day, month, year) by the date format:
// within the span the set occupies, the boxes change places, keep their
// widths and get two equal gaps; the tab order follows the new order.
#include <array>

namespace ab {

// One box: its left edge, its width and its place in the tab order.
struct DatumVak {
    double links = 0;
    int breedte = 0;
    int tabIndex = 0;
    bool operator==(const DatumVak &) const = default;
};

// The boxes of a format, left to right, as indexes 0 day, 1 month, 2 year;
// a format outside 0..2 becomes 0 (day, month, year).
std::array<int, 3> DatumVolgorde(int &datumFormaat);

// The set day, month, year arranged for datumFormaat (corrected as
// DatumVolgorde does): the first box at the smallest left edge, the last
// ending at the largest right edge, tab indexes from the smallest one up.
std::array<DatumVak, 3> ZetDatumVelden(const std::array<DatumVak, 3> &vakken, int &datumFormaat);

} // namespace ab
