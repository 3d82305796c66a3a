#pragma once
// The twenty running totals of the open list. Slots 0-3: amount incl. VAT, all
// income, shown income, all expenses, shown expenses. Every later group of four
// (4-7 excl. VAT, 8-11, 12-15, 16-19 extra amounts 1-3): all income, all
// expenses, shown income, shown expenses.
#include "model/bedrag.h"

#include <array>

namespace ab {

struct LopendeTotalen {
    std::array<Bedrag, 20> totalen{};
};

} // namespace ab
