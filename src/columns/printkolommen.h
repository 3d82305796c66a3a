#pragma once
// The printed columns of the main list: every grid column, the numbering
// column included, gets an x position and a width on the page, keeping the
// grid's proportions, with minimum widths for the numbering, date, category
// and VAT percentage columns, room for large amounts, and the rest of the
// line for the text columns.
#include "model/kolommodel.h"
#include "platform/grid.h"
#include "platform/printdoel.h"

#include <vector>

namespace ab {

// Minimum printed widths (points): the numbering column's 375 twips and a
// 73-pixel column's 1095 twips, at 20 twips a point.
inline constexpr double printMinNummer = 375.0 / 20;
inline constexpr double printMinVast = 1095.0 / 20;
// The text whose width an amount column is given at least.
inline constexpr const char *printBedragProef = "888 888 888 888";

// Fills kolommen.printKolomX and printKolomBreedte, one element per grid
// column. The caller has set doel to points and to the font of the printed
// rows, so that ScaleWidth and TextWidth are points in that font.
//
// Text columns (subcategory, description, extra lists and texts) share what
// the other columns leave in proportion to their grid widths; when they all
// have grid width 0 they share it equally. When the other columns alone do
// not fit, every column gets the same width. No width is below 0.
void BerekenPrintKolommen(KolomModel &kolommen, const Grid &Lijst, PrintDoel &doel);

// The same for a grid without a numbering column whose column n shows column
// code codes[n] (-1 or a missing element: no code, a text column).
void BerekenPrintKolommen(KolomModel &kolommen, const Grid &grid, PrintDoel &doel, const std::vector<int> &codes);

} // namespace ab
