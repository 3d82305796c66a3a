#pragma once
// The room the grid's columns need: for every grid column the widest text
// it can show, taken from the formats and from the lowest and highest
// amounts of the last full count, never from the rows one by one. The grid
// gives a column at least the width of its sample and of its heading;
// columns of free text (subcategory, description, list values, texts) have
// no sample: they are cut with an ellipsis where they are narrow.
#include "entry/totalen.h"
#include "model/lijst.h"
#include "model/waarden.h"
#include "platform/grid.h"

#include <QStringList>

namespace ab {

// The sample of column code kolom; "" for free text and for a code outside 0..18.
QString BreedsteCelTekst(const LijstDocument &doc, const LopendeTotalen &totalen, const Opmaak &opmaak, int kolom);

// The samples of the grid's columns, grid column by grid column (the
// numbering column first when it is shown; it needs the digits of the
// highest row or entry number).
QStringList BreedsteCelTeksten(const LijstDocument &doc, const LopendeTotalen &totalen, const Opmaak &opmaak,
                               int rijen);

// Gives every column of Lijst its sample.
void ZetKolomVoorbeelden(Grid &Lijst, const LijstDocument &doc, const LopendeTotalen &totalen, const Opmaak &opmaak);

} // namespace ab
