#pragma once
// The filter applied to the open list and its grid.
#include "model/filtertoestand.h"

namespace ab {

struct LijstDocument;
class Grid;

// Whether any criterion counts (the VAT criterion only in a business list,
// an extra-list criterion only while its column exists).
bool IsFilterActief(const LijstDocument &doc);

// Whether entry rekening meets every criterion. An index outside the list
// meets none.
bool VoldoetAanFilter(const LijstDocument &doc, qint32 rekening);

// Whether a filter is active and every data row of the grid shows an entry
// (by doc.sorteer.rijNaarRekening) that passes it.
bool LijstVoldoetAanFilter(const LijstDocument &doc, const Grid &Lijst);
// The same for the rows 1 .. rijen - 1 of the row map.
bool LijstVoldoetAanFilter(const LijstDocument &doc, int rijen);

} // namespace ab
