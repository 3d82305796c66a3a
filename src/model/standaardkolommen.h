#pragma once
// The columns and titles a list has by default: the model of a new list of
// each kind, its default widths, and the default titles of codes 0..9.
#include "model/kolommodel.h"
#include "model/lijst.h"
#include "model/taal.h"

namespace ab {

inline constexpr int nummerKolomBreedte = 375; // twips of the numbering column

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

} // namespace ab
