#pragma once
// The store of recurring-payment templates of the open list.
#include "model/lijst.h"

namespace ab {

// No templates any more.
void RegelmatigWissen(LijstDocument &doc);

// Clears the extra field of column code 10..18 in every template (0 for an
// amount, the empty text for a list value or a text). Any other code, or a
// list without templates: nothing.
void RegelmatigWisKolom(LijstDocument &doc, qint16 kolomCode);

} // namespace ab
