#pragma once
// The words of the names dialog: which of the list's ten words each field
// edits, and what OK does with them.
#include "model/lijst.h"
#include "model/taal.h"

#include <array>

namespace ab {

inline constexpr int aantalNaamVelden = 10;
// The most a user types into a field. A longer word (from a list file) is
// shown and kept whole; the limit bounds typing only.
inline constexpr int naamVeldMax = 20;

// The word field i edits: the words without capital (income, expenses, VAT),
// the long and the short incl./excl. forms, then the words with capital.
inline constexpr std::array<SysteemNaam, aantalNaamVelden> naamVeldWoord = {
    naamInkomstenKlein, naamUitgavenKlein, naamBTWKlein, naamInclusief, naamExclusief,
    naamIncl,           naamExcl,          naamInkomsten, naamUitgaven, naamBTW,
};

using NaamVelden = std::array<QString, aantalNaamVelden>;

// The field texts for the list's current words.
NaamVelden NaamVeldenVan(const SysteemNamen &namen);

// OK: the amount and VAT column titles that still carry the default forms
// built from the old words follow the new words (titles the user typed stay),
// then the field texts become the list's words, as typed; the list counts as
// changed. Nothing is refused.
void PasSysteemNamenToe(LijstDocument &doc, const Taaltabel &taal, const NaamVelden &velden);

} // namespace ab
