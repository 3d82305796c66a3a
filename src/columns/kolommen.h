#pragma once
// The column model's operations on the grid: headings, and keeping the
// stored widths (twips) and the grid's real column widths in step.
#include "model/standaardkolommen.h"

namespace ab {

class Grid;

// Codes 4 to 12: the amount columns (the VAT percentage included).
bool IsBedragKolom(int kolom);

// The grid heading of a column: the title, for amounts with the currency.
QString getKolomKop(const LijstDocument &doc, int kolom);

// Resets the model for the list's kind, the widths fitted to this grid.
void StandaardKolommen(LijstDocument &doc, const Taaltabel &taal, const Grid &Lijst);

// Column count, heading row, widths and alignments of the grid from the model.
void ZetKolomKoppen(LijstDocument &doc, Grid &Lijst);
// kolomBreedte of every shown column from the grid; kolomRuimte = free width.
void LeesKolomBreedtes(KolomModel &kolommen, const Grid &Lijst);
// Fits the shown columns to the grid's current free width, then reads them back.
// A grid without free width, or one so narrow that a column would vanish,
// leaves the model's widths as they are.
void SchaalKolomBreedtes(KolomModel &kolommen, Grid &Lijst);

// The grid column of a column code (position + nummering), -1 when not shown.
int gridKolom(const KolomModel &kolommen, int kolom);

} // namespace ab
