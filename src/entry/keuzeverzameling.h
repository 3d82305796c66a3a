#pragma once
// The values the entry pane's choice lists offer, gathered from every entry
// of the list (shown or not): the subcategories, the values of the three
// extra list columns and, in a business list, the VAT percentages.
#include "model/lijst.h"

#include <QChar>
#include <QStringList>
#include <array>

namespace ab {

struct KeuzeVerzameling {
    // Each distinct value once, in the order the entries first use it.
    // Values are compared exactly: texts that differ in letter case are both
    // kept, and an empty value is kept once.
    QStringList subcategorieen;
    std::array<QStringList, 3> extraLijst; // empty for a column that does not exist
    // Each distinct percentage text ("###0.0" with the decimal character and
    // "%") once; empty in a standard list. An entry without an amount excl.
    // VAT has no percentage.
    QStringList percentages;
};

KeuzeVerzameling VerzamelKeuzes(const LijstDocument &doc, QChar decimaalTeken);

} // namespace ab
