#pragma once
// A new, empty list, and the per-list words for categories and VAT.
#include "model/hoofdvenster.h"
#include "model/lijst.h"
#include "model/taal.h"

namespace ab {

// The ten default words, from the language table, in slot order.
SysteemNamen standaardSysteemNamen(const Taaltabel &taal);

// The ten words become the defaults; the category buttons are repainted.
void ResetSysteemNamen(LijstDocument &doc, const Taaltabel &taal, HoofdvensterDiensten &venster);

// True when every word equals its default exactly (case and spaces count).
bool SysteemNamenStandaard(const SysteemNamen &namen, const Taaltabel &taal);

// groepKolomZichtbaar as a new list has it: date, description and the amount
// columns; the category unless income and expenses have columns of their own.
void standaardGroepKolommen(KolomModel &kolommen);

// Replaces the open list by a new, empty list of kind soort (1 business, any
// other value standard). The kind and currency become the defaults of the next
// new list. Calls into the main window in this order: zetInvulVeldenGoed,
// ToonLijst(false), zetCaption, leegKeuzeLijsten, gegroepeerdZetPerList,
// zetStatusTekst, zetBedragVeld, leegPercentage, cmdNieuw_Click,
// ToonLijst(true), imgLocker_Click, Form_Resize (with TekstOpCategorieButtons
// from the word reset and zetSorteerMenu where the sort state is set).
void nieuweLijst(LijstDocument &doc, int soort, QString beschrijving, QString valuta, QString wachtwoord,
                 Bedrag beginsaldo, Bedrag beginsaldoExcl, bool &standaardZakelijk, QString &standaardValuta,
                 const Taaltabel &taal, HoofdvensterDiensten &venster);

} // namespace ab
