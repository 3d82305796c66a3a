/*
 * Reads from the list which optional choices a report window offers.
 */
#include "reports/rapportkeuzes.h"

#include "columns/filter.h"

namespace ab {

RapportKeuzes::Aanbod RapportKeuzes::bijOpenen(const LijstDocument &doc)
{
    return {IsFilterActief(doc), HeeftBedragKeuze(doc)};
}

} // namespace ab
