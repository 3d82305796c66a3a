/*
 * Empties the recurring-payment templates of a document, or blanks one extra column in each of
 * them.
 */
#include "model/regelmatigopslag.h"

namespace ab {

void RegelmatigWissen(LijstDocument &doc)
{
    doc.regelmatig.clear();
}

void RegelmatigWisKolom(LijstDocument &doc, qint16 kolomCode)
{
    if (doc.regelmatig.isEmpty() || kolomCode < kExtraBedrag1 || kolomCode > kExtraTekst3)
        return;
    for (RegelmatigeBetaling &r : doc.regelmatig) {
        // Relies on the codes running upwards from amounts through list values to texts;
        // kExtraLijst1 + 1, for instance, clears index 1 of regExtraLijst.
        if (kolomCode <= kExtraBedrag3)
            r.regExtraBedrag[size_t(kolomCode - kExtraBedrag1)] = 0;
        else if (kolomCode <= kExtraLijst3)
            r.regExtraLijst[size_t(kolomCode - kExtraLijst1)].clear();
        else
            r.regExtraTekst[size_t(kolomCode - kExtraTekst1)].clear();
    }
}

} // namespace ab
