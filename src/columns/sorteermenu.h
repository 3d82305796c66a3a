#pragma once
// The sort items of the View menu as the open list's columns make them:
// each item's caption and whether it is offered.
#include "model/lijst.h"

#include <QString>
#include <array>
#include <optional>

namespace ab {

struct SorteerMenuItem {
    std::optional<QString> titel; // empty: the caption stays as it was
    bool zichtbaar = false;
};

// Items 0 to 15 (item 16, the order of entry, keeps its caption and is
// always offered). bedragWoord is the language's word for an amount, which
// names the amount items when income and expenses have separate columns.
// The check marks are not part of it: a ticked item that is no longer
// offered stays the sort key.
std::array<SorteerMenuItem, 16> SorteerMenuItems(const LijstDocument &doc, const QString &bedragWoord);

} // namespace ab
