#pragma once
// The columns and titles a list has by default: the model of a new list of
// each kind, its default widths, the default titles of codes 0..9, and the
// checks and repairs of a stored layout.
#include "model/kolommodel.h"
#include "model/lijst.h"
#include "model/taal.h"
#include "platform/twips.h"

namespace ab {

inline constexpr int nummerKolomBreedte = 375; // twips of the numbering column
inline constexpr int standaardRasterBreedte = 9000; // twips: the grid's width before it has one
inline constexpr int extraKolomBreedte = 119 * twipsPerPixel; // twips: a new extra column

// The default title of code 0..9 for the list's kind and its words.
QString StandaardTitel(const LijstDocument &doc, const Taaltabel &taal, int kolom);
bool ZijnStandaardTitels(const LijstDocument &doc, const Taaltabel &taal);
void ZetStandaardTitels(LijstDocument &doc, const Taaltabel &taal);

// Existence, positions and titles of the columns for the list's kind (widths untouched).
void StandaardKolomModel(LijstDocument &doc, const Taaltabel &taal);

// The default widths for a grid of rasterBreedte twips with a vertical
// scroll bar of scrollbalkPixels; kolomRuimte becomes the free width.
void zetStandaardBreedtes(KolomModel &kolommen, bool zakelijk, qint32 rasterBreedte, int scrollbalkPixels);

// Resets the model for the list's kind. The widths are taken for the grid
// width last seen and fitted to the real grid by the next ZetKolomKoppen.
void StandaardKolommen(LijstDocument &doc, const Taaltabel &taal);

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

} // namespace ab
