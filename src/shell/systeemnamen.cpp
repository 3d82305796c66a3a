/*
 * Carries the dialog's texts to and from the list's words through the table naamVeldWoord, and
 * takes renamed words along into the column titles. A title is recognised by rebuilding its
 * default text from the old words, so the old set is kept beside the new one.
 */
#include "shell/systeemnamen.h"

#include <algorithm>

namespace ab {

NaamVelden NaamVeldenVan(const SysteemNamen &namen)
{
    NaamVelden velden;
    for (int i = 0; i < aantalNaamVelden; ++i)
        velden[size_t(i)] = namen[size_t(naamVeldWoord[size_t(i)])];
    return velden;
}

void PasSysteemNamenToe(LijstDocument &doc, const Taaltabel &taal, const NaamVelden &velden)
{
    const SysteemNamen oud = doc.systeemNamen;
    SysteemNamen nieuw = oud;
    for (int i = 0; i < aantalNaamVelden; ++i)
        nieuw[size_t(naamVeldWoord[size_t(i)])] = velden[size_t(i)];

    // Every comparison uses the words in force when the dialog opened.
    auto &titel = doc.kolommen.kolomTitel;
    // Only an exact match is replaced: if "incl." becomes "gross", the title "Amount incl." turns
    // into "Amount gross", while "Amount incl. tax" stays.
    auto vervang = [&](int code, const QString &was, const QString &wordt) {
        if (titel[size_t(code)] == was)
            titel[size_t(code)] = wordt;
    };
    const QChar spatie(u' ');
    const QString &bedrag = taal.L(TaalTekst::Bedrag);
    const bool zakelijk = doc.eigenschappen.zakelijk;
    // Separate columns are titled with the income and expenses words, joined ones with the amount
    // word of the language table.
    if (doc.kolommen.kolommenApart) {
        if (zakelijk) {
            vervang(kBedrag, oud[naamInkomsten] + spatie + oud[naamIncl], nieuw[naamInkomsten] + spatie + nieuw[naamIncl]);
            vervang(kBedragUit, oud[naamUitgaven] + spatie + oud[naamIncl], nieuw[naamUitgaven] + spatie + nieuw[naamIncl]);
        } else {
            vervang(kBedrag, oud[naamInkomsten], nieuw[naamInkomsten]);
            vervang(kBedragUit, oud[naamUitgaven], nieuw[naamUitgaven]);
        }
        vervang(kExcl, oud[naamInkomsten] + spatie + oud[naamExcl], nieuw[naamInkomsten] + spatie + nieuw[naamExcl]);
        vervang(kExclUit, oud[naamUitgaven] + spatie + oud[naamExcl], nieuw[naamUitgaven] + spatie + nieuw[naamExcl]);
    } else {
        // Without zakelijk the default amount title holds none of the list's words, so it has
        // nothing to follow.
        if (zakelijk) {
            for (int c : {kBedrag, kBedragUit})
                vervang(c, bedrag + spatie + oud[naamIncl], bedrag + spatie + nieuw[naamIncl]);
        }
        for (int c : {kExcl, kExclUit})
            vervang(c, bedrag + spatie + oud[naamExcl], bedrag + spatie + nieuw[naamExcl]);
    }
    vervang(kBTW, oud[naamBTW], nieuw[naamBTW]);
    vervang(kPercentage, oud[naamBTW] + QStringLiteral(" (%)"), nieuw[naamBTW] + QStringLiteral(" (%)"));

    doc.systeemNamen = nieuw;
    // Set even when the texts equal the old words.
    doc.eigenschappen.lijstGewijzigd = true;
}

} // namespace ab
