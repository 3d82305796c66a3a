/*
 * Builds the grouped list: it divides the entries of the open list into groups, orders the groups
 * and the entries in each, and writes one group into a grid. GegroepeerdZetPerList fits the stored
 * choices to the items on offer. MaakGroepen rebuilds groepen_ from a request, and VulGrid then
 * shows one of those groups. VulGrid also records its columns in gridKolom_, which the row source
 * and TotaalKolom read, so their answers belong to the grid filled last. The free functions at the
 * end work out column width and titles without touching any groups.
 */
#include "reports/gegroepeerd.h"

#include "columns/kolommen.h"
#include "columns/rijen.h"
#include "reports/groepzoeker.h"

#include <algorithm>
#include <cmath>

namespace ab {

namespace {

// A stored choice for a list of n items: kept when it is an item, none stays
// none, anything else becomes the first item.
qint16 pasKeuze(qint16 keuze, qsizetype n)
{
    // With five items 4 is kept, while 5 and -2 both become 0. An empty list also gives 0 for
    // anything but -1, so the result alone does not prove that there is an item.
    return keuze == -1 || (keuze >= 0 && keuze < n) ? keuze : 0;
}

// Offers one item of the order within a group.
struct SorteerKeuzes {
    GegroepeerdKeuzelijsten &k;
    const LijstDocument &doc;
    bool eerste = true;

    // menuItem: the main window's sort item of that column (-1 none).
    void bied(int kolom, const QString &tekst, bool toevoegen, int menuItem)
    {
        // Text and code are appended together, so index i in sorteer and in sorteerKolommen is the
        // same item.
        if (toevoegen) {
            // The range is tested before kolomTitel is indexed, because the order of entry passes
            // kolomInvoerVolgorde, which need not be a column code.
            const bool kolomCode = kolom >= 0 && kolom < aantalKolomCodes;
            k.sorteer << (tekst.isEmpty() && kolomCode ? doc.kolommen.kolomTitel[size_t(kolom)] : tekst);
            k.sorteerKolommen << kolom;
            if (eerste) {
                k.sorteerKeuze = 0;
                eerste = false;
                return;
            }
        }
        // For an item just appended the last index is its own. In a list that is not a business
        // list and has no extra columns, the items are date, subcategory, description, amount and
        // order of entry, so sort item 16 gives index 4.
        if (menuItem >= 0 && doc.sorteer.sorteerItem == menuItem && !k.sorteer.isEmpty())
            k.sorteerKeuze = int(k.sorteer.size() - 1);
    }
};

} // namespace

// ---------------------------------------------------------------- choice lists

QStringList GegroepeerdCategorieItems(const LijstDocument &doc, const Teksten &L)
{
    const QString &in = doc.systeemNamen[naamInkomstenKlein];
    const QString &uit = doc.systeemNamen[naamUitgavenKlein];
    return {in, uit, in + QLatin1Char(' ') + L(TaalTekst::SubtitelEn) + QLatin1Char(' ') + uit};
}

bool GegroepeerdCategorieGekozen(LijstDocument &doc, int categorie)
{
    KolomModel &k = doc.kolommen;
    if (categorie != 2 || k.kolommenApart || k.groepKolomZichtbaar[kCategorie])
        return false;
    k.groepKolomZichtbaar[kCategorie] = true;
    return true;
}

GegroepeerdKeuzelijsten GegroepeerdZetPerList(LijstDocument &doc, const Teksten &L)
{
    GegroepeerdKeuzelijsten k;
    GegroepeerdInstellingen &gr = doc.rapport.gegroepeerd;
    // Comes before the column items are gathered: chkzVinkjes copies the ticks and would otherwise
    // miss a category column ticked here.
    GegroepeerdCategorieGekozen(doc, gr.categorie);

    k.per = PerItems(doc, L);
    // The list just built sets the limit. A stored 8 against seven items becomes 0, which groups
    // by day.
    gr.per = pasKeuze(gr.per, k.per.size());
    k.categorie = GegroepeerdCategorieItems(doc, L);
    k.watBTW = WatBTWItems(doc, L);
    gr.watBTW = pasKeuze(gr.watBTW, k.watBTW.size());

    // The order within a group, following the main window's sort item.
    const KolomModel &km = doc.kolommen;
    const bool zakelijk = doc.eigenschappen.zakelijk;
    const SysteemNamen &nm = doc.systeemNamen;
    SorteerKeuzes s{k, doc};
    // As the first item the date becomes the starting choice, and it stays chosen when no later
    // item matches the main window's sort item.
    s.bied(kDatum, {}, true, -1);
    s.bied(kSubcategorie, {}, true, 1);
    s.bied(kOmschrijving, {}, true, 2);
    QString bedrag;
    // Left empty, the text makes bied take the column's own title; only separate income and
    // expense columns need one put together here.
    if (km.kolommenApart)
        bedrag = zakelijk ? L(TaalTekst::Bedrag) + QLatin1Char(' ') + nm[naamIncl] : L(TaalTekst::Bedrag);
    s.bied(kBedrag, bedrag, true, 3);
    s.bied(kExcl, km.kolommenApart ? L(TaalTekst::Bedrag) + QLatin1Char(' ') + nm[naamExcl] : QString(), zakelijk, 4);
    s.bied(kBTW, {}, zakelijk, 5);
    s.bied(kPercentage, {}, zakelijk, 6);
    // The extra columns count on from sort item 7 by code, whether they exist or not, so a missing
    // column does not shift the numbers of those after it.
    for (int code = kExtraBedrag1; code <= kExtraTekst3; ++code)
        s.bied(code, {}, km.kolomBestaat[size_t(code)], code - kExtraBedrag1 + 7);
    s.bied(kolomInvoerVolgorde, L(TaalTekst::Invoervolgorde), true, 16);
    k.afnemend = !doc.sorteer.oplopend;

    // The columns: those of the main grid in its order, then the hidden ones.
    int getoond = std::max<int>(0, km.aantalKolommen);
    // Makes room for the highest position in use, even beyond aantalKolommen: with 5 columns
    // counted and one at position 6 there are 7 places.
    for (int x = 0; x < aantalKolomCodes; ++x)
        if (km.kolomBestaat[size_t(x)])
            getoond = std::max(getoond, km.kolomPositie[size_t(x)] + 1);
    QVector<int> plaatsen(getoond, -1);
    for (int x = 0; x < aantalKolomCodes; ++x) {
        // With shared columns the expense codes get no item of their own. Their place, if they had
        // one, stays -1 and is passed over below.
        if (!km.kolomBestaat[size_t(x)] || ((x == kBedragUit || x == kExclUit) && !km.kolommenApart))
            continue;
        const int p = km.kolomPositie[size_t(x)];
        // Hidden columns have no place and go behind the fixed ones, in code order because the
        // loop runs by code. Positions 0, 2 and -1 give the first column, a gap, the second and
        // then the hidden one.
        if (p >= 0 && p < plaatsen.size())
            plaatsen[p] = x;
        else
            plaatsen.append(x);
    }
    for (int x : plaatsen) {
        if (x < 0)
            continue; // a place of the main grid that shows no column
        k.chkzKolommen << x;
        k.chkz << km.kolomTitel[size_t(x)];
        k.chkzVinkjes << km.groepKolomZichtbaar[size_t(x)];
    }
    return k;
}

// ---------------------------------------------------------------- groups

Gegroepeerd::Gegroepeerd(LijstDocument &doc, const Opmaak &opmaak, Teksten L, RapportLocale locale,
                         std::unique_ptr<TekstVergelijker> naamVolgorde,
                         std::unique_ptr<TekstVergelijker> lijstVolgorde)
    : doc_(doc), opmaak_(opmaak), L_(std::move(L)), locale_(std::move(locale)),
      naamVolgorde_(naamVolgorde ? std::move(naamVolgorde) : std::make_unique<CollatorVergelijker>()),
      lijstVolgorde_(lijstVolgorde ? std::move(lijstVolgorde)
                                   : std::make_unique<HoofdletterlozeVergelijker>(locale_.locale))
{
    // Code 0 is a column too, so the zeros of a fresh array would pass for real columns until
    // VulGrid has run.
    gridKolom_.fill(-1);
}

Gegroepeerd::~Gegroepeerd() = default;

void Gegroepeerd::zetLocale(const RapportLocale &locale)
{
    // Only stored: groups already built keep their names until MaakGroepen hands the new locale to
    // the group search.
    locale_ = locale;
}

void Gegroepeerd::MaakGroepen(const GegroepeerdVraag &v)
{
    // Cleared before the period is tested, so an invalid period leaves no groups instead of those
    // of the previous request.
    groepen_.clear();
    if (!v.periode)
        return;
    const GroepOmgeving o{doc_, opmaak_, L_, locale_};
    // Each new group goes to the back of groepen_ and its position is handed to the search.
    // Entries are added by that position, so groepen_ must not be reordered until all entries have
    // been handled.
    GroepZoeker zoeker(o, v.per, [this](Groep &&g) {
        auto groep = std::make_unique<clsGroep>();
        groep->Init(g.tekst, g.volgorde);
        groepen_.push_back(std::move(groep));
        return int(groepen_.size() - 1);
    });
    // An amount that cannot be computed counts for nothing; the entry is
    // listed all the same.
    VoorRapportRekeningen(doc_, v.alleenGetoond, *v.periode, v.categorie, [&](qint32 e) {
        if (const int g = zoeker.groep(e); g >= 0)
            groepen_[size_t(g)]->voegRijToe(doc_, e, KolomBedrag(doc_, v.watBTW, e).value_or(0));
    });
    // The order in which the groups were made into the order of the group
    // list before it is sorted (by name or size below).
    OrdenGroepen(
        groepen_, zoeker.opTekst(), *lijstVolgorde_,
        [](const std::unique_ptr<clsGroep> &g) -> const QString & { return g->getNaam(); },
        [](const std::unique_ptr<clsGroep> &g) { return g->getIndex(); });
    sorteerGroepen(v.opGrootte, v.categorie != 2, zoeker.opTekst());

    if (groepen_.empty())
        return;
    // The list columns are ordered by the rank of their values: one value
    // list for all groups.
    const int x = v.sorteerKolom;
    if (x == kSubcategorie || (x >= kExtraLijst1 && x <= kExtraLijst3))
        MaakWaardenLijst(werk_, doc_, x, *naamVolgorde_);
    // Plain pointers for the sorting of the entries; groepen_ keeps ownership and the order of the
    // groups made above.
    std::vector<clsGroep *> alle;
    alle.reserve(groepen_.size());
    for (auto &g : groepen_)
        alle.push_back(g.get());
    SorteerGroepen(alle, doc_, werk_, *naamVolgorde_, x, v.omkeren);
}

void Gegroepeerd::sorteerGroepen(bool opGrootte, bool absoluut, bool opTekst)
{
    // Size goes before name, whatever the kind of group. With both categories the totals keep
    // their sign, so 100 comes before -300; with one category the absolute 300 comes before 100.
    // Groups made from values that are not ordered by size keep the order OrdenGroepen gave them.
    if (opGrootte) {
        SelectieSorteer(groepen_, [absoluut](const auto &a, const auto &b) {
            return a->getTotaal(absoluut) > b->getTotaal(absoluut);
        });
    } else if (opTekst) {
        // Ordered by name. Days, weeks, months, years, weekdays and VAT
        // percentages keep the order of their values, as in the overview:
        // by their texts April would come before January, and 02/10 before
        // 03/01 of the year before.
        const TekstVergelijker &v = *naamVolgorde_;
        SelectieSorteer(groepen_,
                        [&v](const auto &a, const auto &b) { return v.Vergelijk(a->getNaam(), b->getNaam()) < 0; });
    }
}

void Gegroepeerd::wisGroepen()
{
    groepen_.clear();
}

bool Gegroepeerd::absoluut() const
{
    // Read from the stored settings at each call, while MaakGroepen takes the category from its
    // request. Both must hold the same category for the totals in the lines to match the order by
    // size.
    return doc_.rapport.gegroepeerd.categorie != 2;
}

QString Gegroepeerd::naamExtended(int n) const
{
    return groep(n).getNaamExtended(absoluut(), doc_.rapport.gegroepeerd.chkGroepsnaam == 1, opmaak_);
}

QStringList Gegroepeerd::groepsRegels() const
{
    // Line n belongs to group n, so a position in this list can serve as the group number for
    // VulGrid.
    QStringList regels;
    regels.reserve(aantalGroepen());
    for (int n = 0; n < aantalGroepen(); ++n)
        regels << naamExtended(n);
    return regels;
}

RijBron Gegroepeerd::rijBron() const
{
    // The function keeps a pointer to this object and must not outlive it. It looks up gridKolom_
    // at each call, so after another VulGrid it gives the cells of the new columns.
    return [this](int, qint32 rekening, int kolom) {
        if (kolom < 0 || kolom >= aantalKolomCodes)
            return QString();
        return getCelTekst(doc_, gridKolom_[size_t(kolom)], rekening, opmaak_);
    };
}

bool Gegroepeerd::VulGrid(Grid &G, int g, const QVector<int> &kolommen)
{
    gridKolom_.fill(-1);
    gridKop_.fill(QString());
    // Without columns n is still 1, and the second test in the loop leaves that column with code
    // -1 and an empty heading.
    const int n = std::clamp(int(kolommen.size()), 1, aantalKolomCodes);
    for (int k = 0; k < n && k < kolommen.size(); ++k) {
        gridKolom_[size_t(k)] = kolommen[k];
        gridKop_[size_t(k)] = getKolomKop(doc_, kolommen[k]);
    }
    // Back to the heading row alone, so no entry or total line of an earlier group remains.
    G.setRows(1);
    G.setCols(n);
    const int breedte = GelijkeKolomBreedte(G.Width(), G.ScrollbalkBreedte(), n);
    for (int k = 0; k < n; ++k) {
        G.setTextMatrix(0, k, gridKop_[size_t(k)]);
        G.setColAlignment(k, IsBedragKolom(gridKolom_[size_t(k)]) ? uitlijnRechtsBoven : uitlijnLinksBoven);
        G.setColWidth(k, breedte);
    }
    // Tested after the headings are set, so gridKolom_ and gridKop_ are up to date even when there
    // is nothing to show.
    if (groepen_.empty())
        return false;
    if (g < 0 || g >= aantalGroepen())
        return true;

    const clsGroep &groep = *groepen_[size_t(g)];
    const int aantal = groep.getGrootte();
    if (aantal > 0) {
        std::vector<qint32> rijen(static_cast<size_t>(aantal));
        for (int i = 0; i < aantal; ++i)
            rijen[size_t(i)] = groep.getRij(i);
        // One row more than the entries, for the headings in row 0; the entries fill rows 1 to
        // aantal.
        G.setRows(aantal + 1);
        G.ZetRijenRekeningen(1, rijen.data(), aantal);
    }

    const GegroepeerdInstellingen &gr = doc_.rapport.gegroepeerd;
    if (gr.chkOnderaanLijst == 1) {
        // The label in the first column and each amount under the column it
        // adds up; without that column the amount goes with its label.
        const int w = gr.watBTW;
        const auto regel = [&](int rij, int soort, Bedrag bedrag) {
            const QString label = KolomKop(doc_, L_, w, soort);
            const QString b = FormatBedrag(bedrag, false, opmaak_);
            // Column 0 holds the label, so an amount that belongs there is joined to the label
            // just like one whose column is absent (-1).
            const int k = TotaalKolom(soort);
            if (k > 0) {
                G.setTextMatrix(rij, 0, label);
                G.setTextMatrix(rij, k, b);
            } else {
                G.setTextMatrix(rij, 0, label + QLatin1Char(' ') + b);
            }
        };
        if (gr.categorie != 2) {
            // Leaves one row free above and below the total. With 10 entries the rows go from 11
            // to 14 and the total stands in row 12.
            G.setRows(G.Rows() + 3);
            regel(G.Rows() - 2, gr.categorie, groep.getTotaal(true));
        } else {
            // The same with three lines: 10 entries give 16 rows, with income, expenses and
            // balance in rows 12, 13 and 14.
            G.setRows(G.Rows() + 5);
            regel(G.Rows() - 4, 0, groep.getInkomsten());
            regel(G.Rows() - 3, 1, groep.getUitgaven());
            regel(G.Rows() - 2, 2, groep.getTotaal(false));
        }
    }
    return true;
}

int Gegroepeerd::TotaalKolom(int soort) const
{
    const KolomModel &k = doc_.kolommen;
    const bool zakelijk = doc_.eigenschappen.zakelijk;
    const bool uit = soort == 1;
    // Only the expense line moves to the expense column; the balance uses the income column, also
    // when the two are apart.
    const auto apart = [&](int in, int uitCode) { return uit && k.kolommenApart ? uitCode : in; };
    int code = -1;
    // These cases must pick the same columns as KolomBedrag, or a total would stand under amounts
    // it does not add up.
    switch (doc_.rapport.gegroepeerd.watBTW) {
    case 0: code = apart(kBedrag, kBedragUit); break;
    case 1: code = zakelijk ? apart(kExcl, kExclUit) : NdeExtraKolom(k, kExtraBedrag1, 1); break;
    case 2: code = zakelijk ? int(kBTW) : NdeExtraKolom(k, kExtraBedrag1, 2); break;
    case 3: code = zakelijk ? NdeExtraKolom(k, kExtraBedrag1, 1) : int(kExtraBedrag3); break;
    case 4: code = NdeExtraKolom(k, kExtraBedrag1, 2); break;
    case 5: code = kExtraBedrag3; break;
    default: break;
    }
    // Unused grid columns hold -1 as well, so without the test on code an unknown amount choice
    // would match one of them.
    for (int n = 0; n < aantalKolomCodes; ++n) {
        if (gridKolom_[size_t(n)] == code && code >= 0)
            return n;
    }
    return -1;
}

// ---------------------------------------------------------------- texts

int GelijkeKolomBreedte(int breedte, int scrollbalk, int n)
{
    if (n < 1)
        return 0;
    // Worked out in double so that the division keeps its fraction. Without a scroll bar, 6120
    // twips over 4 columns give 1500 each; 125 over 2 gives 2.5 and becomes 2, 127 gives 3.5 and
    // becomes 4. A grid narrower than the deductions gives 0.
    const double w = (double(breedte) - double(twipsPerPixel) * scrollbalk - 120.0) / n;
    return std::max(0, int(std::nearbyint(w)));
}

QString VervangGroepsnaam(const QString &tekst, const QString &plaatshouder, const QString &naam)
{
    // QString::replace finds an empty pattern at every position and would put the name between all
    // the characters.
    if (tekst.isEmpty() || plaatshouder.isEmpty())
        return tekst;
    QString uit = tekst;
    return uit.replace(plaatshouder, naam);
}

QString GroepOndertitel(const LijstDocument &doc, const Teksten &L, const Opmaak &opmaak, const QString &categorie,
                        const QString &watBTW, const PeriodeVakken &vakken)
{
    QString s = L(TaalTekst::SubtitelCategorie) + QLatin1Char(' ') + categorie;
    qsizetype blanco = 0;
    // When the leading text is empty, the joining space would open the subtitle; only spaces at
    // the front are removed.
    while (blanco < s.size() && s[blanco] == u' ')
        ++blanco;
    s.remove(0, blanco);
    if (doc.eigenschappen.zakelijk)
        s += QLatin1Char(' ') + watBTW;
    // The boxes by their numbers: "01" is the first day as "1" is.
    const auto p = PeriodeDatums(vakken);
    // Boxes that give no valid period add nothing. With just one end open both dates are still
    // written.
    if (p && !(p->first == datumMin && p->second == datumMax)) {
        s += QLatin1Char(' ') + L(TaalTekst::SubtitelTussen) + QLatin1Char(' ') + FormatDatum(p->first, opmaak)
            + QLatin1Char(' ') + L(TaalTekst::SubtitelEn) + QLatin1Char(' ') + FormatDatum(p->second, opmaak);
    }
    return s;
}

GroepPrintTitels GroepTitels(bool perPagina, const Teksten &L, const QString &ondertitel, const QString &per)
{
    // The placeholder is returned as it stands, for VervangGroepsnaam to fill in per group; the
    // grouping is named only in the other case.
    if (perPagina)
        return {L(TaalTekst::GroepPlaatshouder), ondertitel};
    return {L(TaalTekst::GegroepeerdTitel),
            ondertitel + QLatin1Char(' ') + L(TaalTekst::SubtitelGegroepeerdPer) + QLatin1Char(' ') + per};
}

} // namespace ab
