#pragma once
// The group of an entry in two steps, so that a report over many entries
// makes each group's text only once: a key that identifies the group (a
// number for the date kinds, the VAT percentage and "all entries"; the text
// itself for the subcategory and the extra lists), then the group from that
// key. Equal keys mean equal group texts and the other way round.
#include "reports/groepering.h"

#include <limits>

namespace ab {

// Whether the kind groups by a text of the entry (ordered by that text).
inline bool GroepOpTekst(GroepSoort soort)
{
    return soort == GroepSoort::Subcategorie || soort == GroepSoort::ExtraLijst;
}

// The key of an entry without an amount excl. VAT under the VAT-percentage kind.
inline constexpr qint64 geenPercentage = std::numeric_limits<qint64>::min();

// The group text of a text kind.
const Tekst &GroepTekstVan(const LijstDocument &doc, const GroepKeuze &keuze, qint32 rekening);

// The key of a number kind; empty when the group cannot be computed.
std::optional<qint64> GroepGetal(const LijstDocument &doc, const GroepKeuze &keuze, qint32 rekening,
                                 Qt::DayOfWeek eersteDag);

// For the kinds with few possible keys (weekday, month, year): the key as an
// index 0 .. aantalDichteGroepen - 1; -1 for the other kinds.
inline constexpr int aantalDichteGroepen = 10000 * 12;
int DichteIndex(GroepSoort soort, qint64 getal);

// The group of a key that GroepGetal gave.
Groep GroepUitGetal(const GroepOmgeving &omgeving, const GroepKeuze &keuze, qint64 getal);

} // namespace ab
