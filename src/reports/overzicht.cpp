/*
 * Builds the overview table: entries are summed per group, the groups put in order, and shares,
 * bars and cell texts derived from the result. MaakOverzicht runs these steps on one
 * OverzichtTabel, and their order matters, because groups are addressed by index while summing and
 * the cells and bars copy the final group order. Amounts are added with range-checked operations,
 * and a step that would leave the range is skipped. The remaining functions write the subtitle,
 * keep the stored choices within their lists and compare group texts.
 */
#include "reports/overzicht.h"

#include "reports/groepzoeker.h"

#include <algorithm>
#include <cmath>

namespace ab {

namespace {

// The lowest whole amount: the start of the search for the largest group.
constexpr Bedrag laagsteHeleBedrag = -922337203685477LL * bedragEenheid;
// 0.01, which stands in for a total or a largest amount of zero.
constexpr Bedrag eenCent = bedragEenheid / 100;

// A choice outside the list gives an empty text instead of an invalid access.
QString item(const QStringList &items, int index)
{
    return index >= 0 && index < items.size() ? items[index] : QString();
}

// Adds entry e's amount to the sum of its group.
void telOp(Bedrag &som, const OverzichtVraag &v, const LijstDocument &doc, qint32 e)
{
    const auto a = KolomBedrag(doc, v.watBTW, e);
    if (!a)
        return;
    const bool inkomen = doc.rekeningen.categorie(e) == 0;
    std::optional<Bedrag> nieuw;
    // Categories 0 and 1 add whatever side the entry is on; choosing the entries is left to
    // VoorRapportRekeningen. Income of 100 and expenses of 30 give 70 for category 2 and -70 for
    // category 3.
    switch (v.categorie) {
    case 0: case 1: nieuw = bedragPlus(som, *a); break;
    case 2: nieuw = inkomen ? bedragPlus(som, *a) : bedragMin(som, *a); break;
    case 3: nieuw = !inkomen ? bedragPlus(som, *a) : bedragMin(som, *a); break;
    default: break;
    }
    // Without a result the sum keeps its value, so one entry that does not fit leaves the earlier
    // ones counted.
    if (nieuw)
        som = *nieuw;
}

// One colour component of bar i (0-based) of n: the first colour for the
// first bar, a step of (c2 - c1) / n further for each next one.
int blend(int c1, int c2, int i, int n)
{
    // The last bar stays one step short of the second colour: from 0 to 100 over four bars gives
    // 0, 25, 50 and 75. n must not be zero.
    return int(std::nearbyint(c1 + double((c2 - c1) * i) / n));
}

} // namespace

OverzichtTabel MaakOverzicht(const GroepOmgeving &o, const OverzichtVraag &v, const TekstVergelijker &vergelijker,
                             const DiagramKleuren &kleuren)
{
    OverzichtTabel t;
    if (!v.periode)
        return t;
    t.geldig = true;
    const LijstDocument &doc = o.doc;
    t.cellen.push_back({item(PerItems(doc, o.L), v.per),
                        item(CategorieItems(doc, o.L), v.categorie) + QStringLiteral(" (") + doc.eigenschappen.valuta
                            + QLatin1Char(')'),
                        o.L(TaalTekst::Percentage)});

    // Called for a new group: it appends the group and returns its index, which zoeker.groep later
    // hands back. The groups must therefore keep their places until all entries have been summed.
    GroepZoeker zoeker(o, v.per, [&t](Groep &&g) {
        t.groepen.push_back({std::move(g.tekst), 0, g.volgorde});
        return int(t.groepen.size() - 1);
    });
    VoorRapportRekeningen(doc, v.alleenGetoond, *v.periode, v.categorie, [&](qint32 e) {
        if (const int g = zoeker.groep(e); g >= 0)
            telOp(t.groepen[g].som, v, doc, e);
    });
    OrdenGroepen(
        t.groepen, zoeker.opTekst(), vergelijker, [](const OverzichtGroep &g) -> const QString & { return g.tekst; },
        [](const OverzichtGroep &g) { return g.volgorde; });
    // Replaces the order just made, so it has to come second.
    if (v.opGrootte)
        SorteerOpGrootte(t.groepen);
    // Comes last because it writes cells and bars in the order the groups have now.
    MaakPercentagesEnDiagram(t, o.opmaak, o.L, kleuren);
    return t;
}

void SorteerOpGrootte(QVector<OverzichtGroep> &groepen)
{
    SelectieSorteer(groepen, [](const OverzichtGroep &a, const OverzichtGroep &b) { return a.som > b.som; });
}

QString AandeelTekst(double procent, QChar decimaalTeken)
{
    // Works in whole tenths: 12.34 becomes 123 and then 12,3 with a decimal comma. Below ten
    // tenths a zero is put in front, so 5 becomes 05 and then 0,5.
    const double tienden = std::round(procent * 10.0);
    QString cijfers = QString::number(std::fabs(tienden), 'f', 0);
    if (cijfers.size() < 2)
        cijfers.prepend(u'0');
    cijfers.insert(cijfers.size() - 1, decimaalTeken);
    // Tested after rounding, so -0.04 is written without a minus sign.
    if (tienden < 0)
        cijfers.prepend(u'-');
    return cijfers + QStringLiteral(" %");
}

void MaakPercentagesEnDiagram(OverzichtTabel &t, const Opmaak &opmaak, const Teksten &L, const DiagramKleuren &k)
{
    const int n = int(t.groepen.size());
    Bedrag totaal = 0;
    if (n > 0) {
        // Starting this low lets a largest amount be found even when all sums are negative.
        Bedrag grootste = laagsteHeleBedrag;
        for (const OverzichtGroep &g : t.groepen) {
            // A group that would carry the total beyond the amount range is left out of it.
            if (const auto som = bedragPlus(totaal, g.som))
                totaal = *som;
            if (g.som > grootste)
                grootste = g.som;
        }
        // Both values are divisors below, so neither may be zero.
        const double deler = double(totaal == 0 ? eenCent : totaal);
        const double schaal = double(grootste == 0 ? eenCent : grootste);
        const double breedte = diagram::bandBreedte / n;
        t.staven.reserve(n);
        for (int i = 0; i < n; ++i) {
            const OverzichtGroep &g = t.groepen[i];
            const double a = double(g.som);
            Staaf s;
            // Each bar ends one pixel before the next begins: four groups get 81 pixels each, the
            // first from 24 to 104, the second from 105.
            s.x1 = diagram::bandLinks + i * breedte;
            s.x2 = diagram::bandLinks + (i + 1) * breedte - 1;
            // The largest amount reaches y = 16 and half of it 112.5. With a positive largest
            // amount, a negative sum ends below the base line.
            s.y2 = diagram::basis - a * diagram::volleHoogte / schaal;
            s.rood = blend(k.gradientR1, k.gradientR2, i, n);
            s.groen = blend(k.gradientG1, k.gradientG2, i, n);
            s.blauw = blend(k.gradientB1, k.gradientB2, i, n);
            t.staven.push_back(s);
            t.cellen.push_back({g.tekst, FormatBedrag(g.som, false, opmaak),
                                AandeelTekst(a / deler * 100.0, opmaak.decimaalTeken)});
        }
    }
    t.totaal = totaal;
    // The empty row and the total row are written without any groups too, so a valid table has at
    // least three rows.
    t.cellen.push_back({});
    // The total's share is written with the decimal character of the other
    // shares, whatever the locale.
    t.cellen.push_back({L(TaalTekst::Totaal), FormatBedrag(totaal, false, opmaak),
                        QStringLiteral(" 100") + opmaak.decimaalTeken + QStringLiteral("0 %")});
}

QString OverzichtOndertitel(const LijstDocument &doc, const Teksten &L, const Opmaak &opmaak, const QString &categorie,
                            const QString &watBTW, const QString &per,
                            const std::optional<std::pair<Datum, Datum>> &periode, bool openPeriode)
{
    QString t = L(TaalTekst::SubtitelCategorie) + QLatin1Char(' ') + categorie;
    // Drops the space left in front when the introductory text is empty.
    while (t.startsWith(u' '))
        t.remove(0, 1);
    if (doc.eigenschappen.zakelijk)
        t += QLatin1Char(' ') + watBTW;
    if (!openPeriode && periode) {
        t += QLatin1Char(' ') + L(TaalTekst::SubtitelTussen) + QLatin1Char(' ') + FormatDatum(periode->first, opmaak)
            + QLatin1Char(' ') + L(TaalTekst::SubtitelEn) + QLatin1Char(' ') + FormatDatum(periode->second, opmaak);
    }
    return t + QLatin1Char(' ') + L(TaalTekst::SubtitelGegroepeerdPer) + QLatin1Char(' ') + per;
}

void OverzichtZetPerList(LijstDocument &doc, const Teksten &L)
{
    OverzichtInstellingen &ov = doc.rapport.overzicht;
    // The choices are positions in lists built for this document: with five items, 5 falls back to
    // 0, while -1 is left alone.
    if (ov.per >= PerItems(doc, L).size())
        ov.per = 0;
    if (ov.watBTW >= WatBTWItems(doc, L).size())
        ov.watBTW = 0;
}

HoofdletterlozeVergelijker::HoofdletterlozeVergelijker(const QLocale &locale) : collator_(locale)
{
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

int HoofdletterlozeVergelijker::Vergelijk(const QString &a, const QString &b) const
{
    return collator_.compare(a, b);
}

} // namespace ab
