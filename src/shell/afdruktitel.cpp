#include "shell/afdruktitel.h"

#include "columns/filter.h"

namespace ab {

namespace {

QString datumTekst(Datum d, const QLocale &locale)
{
    return locale.toString(naarQDate(d), QLocale::ShortFormat);
}

// A criterion besides category and dates that takes part in the filter.
bool verdereCriteria(const LijstDocument &doc)
{
    const FilterToestand &f = doc.filter;
    if (TekstCriteriumAan(f, f.filterSubcategorie))
        return true;
    if (doc.eigenschappen.zakelijk && f.filterPercentage != -1 * bedragEenheid)
        return true;
    for (int k = 0; k < 3; ++k) {
        if (doc.kolommen.kolomBestaat[size_t(kExtraLijst1 + k)] && TekstCriteriumAan(f, f.filterExtraLijst[size_t(k)]))
            return true;
    }
    return false;
}

} // namespace

AfdrukSubtitel MaakAfdrukSubtitel(const LijstDocument &doc, const Grid &Lijst, const Taaltabel &taal,
                                  const QLocale &locale)
{
    if (!IsFilterActief(doc))
        return {taal.L(TaalTekst::SubtitelAlles), false};
    if (!LijstVoldoetAanFilter(doc, Lijst))
        return {taal.L(TaalTekst::SubtitelGekozen), true};

    const FilterToestand &f = doc.filter;
    const TaalTekst categorieTekst = f.filterCategorie == 0 ? TaalTekst::SubtitelInkomsten
        : f.filterCategorie == 1                            ? TaalTekst::SubtitelUitgaven
                                                            : TaalTekst::SubtitelAlles;
    QString t = taal.L(categorieTekst) + u' ';
    if (f.filterVan != datumMin || f.filterTot != datumMax) {
        // A blank after each of the two words, as in the reports' subtitles, so
        // that one wording of the language texts serves all printouts.
        t += taal.L(TaalTekst::SubtitelTussen) + u' ' + datumTekst(f.filterVan, locale) + u' '
            + taal.L(TaalTekst::SubtitelEn) + u' ' + datumTekst(f.filterTot, locale) + u' ';
    }
    if (verdereCriteria(doc))
        t += QStringLiteral(" (") + taal.L(TaalTekst::SubtitelMeerCriteria) + u')';
    return {t, false};
}

} // namespace ab
