/*
 * Translates between the filter criteria of a list and the item numbers of the dialog's choice
 * lists, in both directions and without a window. MaakFilterItems fixes the order of the items,
 * SelectieVanFilter turns criteria into item numbers and PasSelectieToe turns the numbers back, so
 * these have to agree on that order. No state is kept between calls: the caller passes the same
 * FilterWaarden and decimal mark to each, because a different set between filling and applying
 * would make a number point at another value.
 */
#include "shell/filterdialoog.h"

#include "model/btw.h"
#include "model/waarden.h"

#include <QSet>

namespace ab {

Bedrag FilterPercentage(const QString &tekst, QChar decimaalTeken)
{
    Bedrag p = 0;
    if (!LeesPercentage(tekst, p, decimaalTeken))
        return 0;
    // Rounded as the entries' percentages are, so that an item passes the
    // entry it came from.
    const auto tienden = PercentageTienden(p);
    // Both branches end on a multiple of 1000, a tenth of a percent, so FilterPercentageTekst can
    // divide by 1000 without loss.
    return tienden ? *tienden * 1000 : deelHalfEven(p, Bedrag(1000)) * 1000;
}

// Rounding comes before the comparison: two texts that round to the same tenth give one item, and
// a text that does not parse falls together with a real 0%.
std::vector<Bedrag> FilterPercentages(const FilterWaarden &waarden, QChar decimaalTeken)
{
    std::vector<Bedrag> uit;
    QSet<Bedrag> gezien;
    for (const QString &p : waarden.percentages) {
        const Bedrag b = FilterPercentage(p, decimaalTeken);
        if (!gezien.contains(b)) {
            gezien.insert(b);
            uit.push_back(b);
        }
    }
    return uit;
}

QString FilterPercentageTekst(Bedrag percentage)
{
    // 65000 gives 65 tenths and the text 6.5; 190000 gives 190 tenths and the text 19, as a zero
    // tenth is dropped.
    const qint64 tienden = percentage / 1000;
    const quint64 a = tienden < 0 ? 0 - quint64(tienden) : quint64(tienden);
    QString t = QString::number(a / 10);
    if (a % 10 != 0)
        t += u'.' + QString::number(a % 10);
    return tienden < 0 ? u'-' + t : t;
}

FilterItems MaakFilterItems(const Taaltabel &taal, const SysteemNamen &namen, const FilterWaarden &waarden,
                            QChar decimaalTeken)
{
    const QString alles = taal.L(TaalTekst::FilterAlle);
    const QString alleen = taal.L(TaalTekst::FilterAlleen) + u' ';
    const QString leeg = taal.L(TaalTekst::FilterLeeg);
    const auto waarde = [&](const QString &w) { return alleen + (w.isEmpty() ? leeg : w); };
    FilterItems uit;
    uit.datum << alles;
    // The position in this row is the item number that frmFilter hands to DatumKeuzePeriode, so
    // another order here would give an item another period.
    for (TaalTekst k : {TaalTekst::DitJaar, TaalTekst::VorigJaar, TaalTekst::DezeMaand, TaalTekst::VorigeMaand,
                        TaalTekst::DezeWeek, TaalTekst::VorigeWeek, TaalTekst::FilterDatumsHieronder})
        uit.datum << alleen + taal.L(k);
    uit.categorie << alles << alleen + namen[naamInkomstenKlein] << alleen + namen[naamUitgavenKlein];
    uit.subcategorie << alles;
    for (const QString &s : waarden.subcategorieen)
        uit.subcategorie << waarde(s);
    uit.percentage << alles;
    for (const Bedrag p : FilterPercentages(waarden, decimaalTeken))
        uit.percentage << alleen + FilterPercentageTekst(p) + u'%';
    for (size_t k = 0; k < 3; ++k) {
        uit.extraLijst[k] << alles;
        for (const QString &w : waarden.extraLijsten[k])
            uit.extraLijst[k] << waarde(w);
    }
    return uit;
}

namespace {

// With the values a, b, a and criterium a, the search from the end stops at index 2 and returns 3;
// the extra one makes room for item 0, the off value.
int tekstItem(const FilterToestand &filter, const QString &criterium, const QStringList &waarden)
{
    if (!TekstCriteriumAan(filter, criterium))
        return 0;
    for (qsizetype i = waarden.size() - 1; i >= 0; --i) {
        if (waarden[i] == criterium)
            return int(i) + 1;
    }
    return -1;
}

// An item outside the list, -1 included, leaves criterium alone, so a value that is no longer
// offered survives an OK.
void zetTekst(const FilterToestand &filter, QString &criterium, int item, const QStringList &waarden)
{
    if (item == 0)
        criterium = filter.filterAlles;
    else if (item > 0 && item <= waarden.size())
        criterium = waarden[item - 1];
}

} // namespace

FilterSelectie SelectieVanFilter(const FilterToestand &filter, const FilterWaarden &waarden, QChar decimaalTeken)
{
    FilterSelectie s;
    // Stored codes and item numbers differ: code 2 is off and becomes item 0, codes 0 and 1 become
    // items 1 and 2. PasSelectieToe holds the reverse table; the two must change together.
    switch (filter.filterCategorie) {
    case 0: s.categorie = 1; break;
    case 1: s.categorie = 2; break;
    case 2: s.categorie = 0; break;
    default: s.categorie = -1; break;
    }
    s.subcategorie = tekstItem(filter, filter.filterSubcategorie, waarden.subcategorieen);
    if (filter.filterPercentage == -1 * bedragEenheid) {
        s.percentage = 0;
    } else {
        s.percentage = -1;
        const std::vector<Bedrag> percentages = FilterPercentages(waarden, decimaalTeken);
        for (size_t i = 0; i < percentages.size(); ++i) {
            // The values are distinct, so the loop can stop at the first match.
            if (percentages[i] == filter.filterPercentage) {
                s.percentage = int(i) + 1;
                break;
            }
        }
    }
    for (size_t k = 0; k < 3; ++k)
        s.extraLijst[k] = tekstItem(filter, filter.filterExtraLijst[k], waarden.extraLijsten[k]);
    return s;
}

void PasSelectieToe(FilterToestand &filter, const FilterSelectie &s, const FilterWaarden &waarden,
                    QChar decimaalTeken)
{
    switch (s.categorie) {
    case 0: filter.filterCategorie = 2; break;
    case 1: filter.filterCategorie = 0; break;
    case 2: filter.filterCategorie = 1; break;
    default: break;
    }
    zetTekst(filter, filter.filterSubcategorie, s.subcategorie, waarden.subcategorieen);
    // Rebuilt instead of remembered: equal input gives equal order, so item 2 is percentages[1]
    // here as it was when the list was filled.
    const std::vector<Bedrag> percentages = FilterPercentages(waarden, decimaalTeken);
    if (s.percentage == 0)
        filter.filterPercentage = -1 * bedragEenheid;
    else if (s.percentage > 0 && size_t(s.percentage) <= percentages.size())
        filter.filterPercentage = percentages[size_t(s.percentage - 1)];
    for (size_t k = 0; k < 3; ++k)
        zetTekst(filter, filter.filterExtraLijst[k], s.extraLijst[k], waarden.extraLijsten[k]);
}

void PasPeriodeToe(FilterToestand &filter, const Periode &periode)
{
    // A checked period is a real date of 100..9999.
    if (const auto van = datumUitJMD(periode.van.jaar, periode.van.maand, periode.van.dag))
        filter.filterVan = *van;
    // Each bound stands by itself: one without a day number keeps its old value while the other is
    // still set.
    if (const auto tot = datumUitJMD(periode.tot.jaar, periode.tot.maand, periode.tot.dag))
        filter.filterTot = *tot;
}

DatumVeldTeksten DatumVeldenVanFilter(const FilterToestand &filter)
{
    DatumVeldTeksten t;
    if (const auto van = jmdUitDatum(filter.filterVan))
        t[0] = DatumVeldTekstenVan(*van);
    if (const auto tot = jmdUitDatum(filter.filterTot))
        t[1] = DatumVeldTekstenVan(*tot);
    return t;
}

} // namespace ab
