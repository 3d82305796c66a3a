#pragma once
// A new, empty list, and the per-list words for categories and VAT.
#include "model/lijst.h"
#include "model/taal.h"
#include "model/wijziging.h"

namespace ab {

// The ten default words, from the language table, in slot order.
SysteemNamen standaardSysteemNamen(const Taaltabel &taal);

// The ten words become the defaults (the category buttons show them after a
// change with categorieKnoppen).
void ResetSysteemNamen(LijstDocument &doc, const Taaltabel &taal);

// True when every word equals its default exactly (case and spaces count).
bool SysteemNamenStandaard(const SysteemNamen &namen, const Taaltabel &taal);

// groepKolomZichtbaar as a new list has it: date, description and the amount
// columns; the category unless income and expenses have columns of their own.
void standaardGroepKolommen(KolomModel &kolommen);

// The grouped list's choices as a list without its own have them: by
// subcategory, with the overview's period, grouping and order, and the
// standard columns.
void standaardGegroepeerd(LijstDocument &doc);

// Replaces the open list by a new, empty list of kind soort (1 business, any
// other value standard). The kind and currency become the defaults of the next
// new list. Returns what the main window shows anew: another list whose first
// blank entry the entry pane makes, with its words, columns, emptied choice
// lists, sort menu, caption and the status text L(TaalTekst::NieuweLijstGemaakt) naming the list.
Wijziging nieuweLijst(LijstDocument &doc, int soort, QString beschrijving, QString valuta, QString wachtwoord,
                      Bedrag beginsaldo, Bedrag beginsaldoExcl, bool &standaardZakelijk, QString &standaardValuta,
                      const Taaltabel &taal);

} // namespace ab
