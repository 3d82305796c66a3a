#pragma once
// The VAT percentage of an entry, as the grid shows it and the filter tests it.
#include "model/bedrag.h"

#include <QChar>
#include <QString>
#include <optional>

namespace ab {

// (incl - excl) x 100 / excl in double precision; the difference and the
// product are exact. Empty when excl is 0.
std::optional<double> BtwPercentage(Bedrag incl, Bedrag excl);

// The percentage in tenths, rounded as the cell text rounds it (a half away
// from zero). Empty when excl is 0 or the value is beyond 64 bits.
std::optional<qint64> BtwPercentageTienden(Bedrag incl, Bedrag excl);

// The tenths of a percentage (in ten-thousandths, as LeesPercentage gives
// it) by the same rule: those of an entry whose VAT is exactly that
// percentage. Empty beyond 64 bits.
std::optional<qint64> PercentageTienden(Bedrag percentage);

// The cell text: "###0.0" with the decimal character, then "%"; "" when excl is 0.
QString BtwPercentageTekst(Bedrag incl, Bedrag excl, QChar decimaalTeken);

} // namespace ab
