#pragma once
// The column model's operations: defaults, titles, headings, and keeping the
// stored widths (twips) and the grid's real column widths in step.
#include "columns/kolommodel.h"
#include "model/lijst.h"
#include "platform/twips.h"
#include "shell/taal.h"

namespace ab {

class Grid;

inline constexpr int nummerKolomBreedte = 375; // twips of the numbering column
inline constexpr int standaardRasterBreedte = 9000; // twips: the grid's width before it has one
inline constexpr int extraKolomBreedte = 119 * twipsPerPixel; // twips: a new extra column

// Codes 4 to 12: the amount columns (the VAT percentage included).
bool IsBedragKolom(int kolom);

// The grid heading of a column: the title, for amounts with the currency.
QString getKolomKop(const LijstDocument &doc, int kolom);

// The default title of code 0..9 for the list's kind and its words.
QString StandaardTitel(const LijstDocument &doc, const Taaltabel &taal, int kolom);

// Resets the model for the list's kind. Without a grid the widths are taken
// for the grid width last seen and fitted to the real grid by the next
// ZetKolomKoppen.
void StandaardKolommen(LijstDocument &doc, const Taaltabel &taal);
void StandaardKolommen(LijstDocument &doc, const Taaltabel &taal, const Grid &Lijst);

bool ZijnStandaardTitels(const LijstDocument &doc, const Taaltabel &taal);
void ZetStandaardTitels(LijstDocument &doc, const Taaltabel &taal);

// Column count, heading row, widths and alignments of the grid from the model.
void ZetKolomKoppen(LijstDocument &doc, Grid &Lijst);
// kolomBreedte of every shown column from the grid; kolomRuimte = free width.
void LeesKolomBreedtes(KolomModel &kolommen, const Grid &Lijst);
// Fits the shown columns to the grid's current free width, then reads them back.
// A grid without free width, or one so narrow that a column would vanish,
// leaves the model's widths as they are.
void SchaalKolomBreedtes(KolomModel &kolommen, Grid &Lijst);

// The stored widths can be scaled: a positive reference width and at least
// one shown column wider than nothing.
bool BreedtesBruikbaar(const KolomModel &kolommen);
// The default widths for the list's kind (an extra column gets the width of a
// new one), fitted to the grid by the next ZetKolomKoppen.
void StandaardBreedtes(LijstDocument &doc);

// The shown columns make one grid: the fixed columns exist as the list's kind
// says, twins share their column, and the positions of the shown columns are
// exactly 0 to aantalKolommen - 1, each taken once.
bool KolomIndelingKlopt(const KolomModel &kolommen, bool zakelijk);
// The default layout for the list's kind, with its existing extra columns
// kept and shown after the fixed ones, and the default widths.
void HerstelKolomIndeling(LijstDocument &doc, const Taaltabel &taal);

// The grid column of a column code (position + nummering), -1 when not shown.
int gridKolom(const KolomModel &kolommen, int kolom);

} // namespace ab
