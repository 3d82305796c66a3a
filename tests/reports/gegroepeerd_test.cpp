// The grouped list without a window: which entries form which groups, the
// order of the groups and of the entries in them, the grid of one group,
// the choice lists and the default print texts.
#include "reports/gegroepeerd.h"

#include "columns/kolomhulp.h"
#include "columns/rijen.h"
#include "platform/geheugengrid.h"
#include "support/vastevergelijker.h"

#include <gtest/gtest.h>

using namespace ab;
using namespace ab::proef;

namespace {

struct Groepproef {
    Taaltabel taal = kolomTaal();
    LijstDocument doc;
    Opmaak opmaak;
    Gegroepeerd g;
    GeheugenGrid grid;

    explicit Groepproef(bool zakelijk = false)
        : doc(kolomLijst(zakelijk, taal)),
          g(doc, opmaak, [this](TaalTekst k) { return taal.L(k); },
            RapportLocale{QLocale(QLocale::English, QLocale::UnitedKingdom), Qt::Monday},
            std::make_unique<VasteVergelijker>(), std::make_unique<VasteVergelijker>())
    {
        grid.zetGrootte(6120, 3000); // 6000 twips of room besides the bar and the margin: no bar
        grid.zetScrollbalkBreedte(0);
        grid.setRijBron(g.rijBron());
    }
    qint32 voeg(Datum d, int cat, const QString &sub, Bedrag b, const QString &oms = {})
    {
        return doc.voegRekeningToe(rek(d, cat, sub, b, 0, oms));
    }
    // Builds with everything open: both categories, grouped by kind per.
    void bouw(int per, int categorie = 2, bool opGrootte = false, int sorteerKolom = 0, bool omkeren = false)
    {
        GegroepeerdVraag v;
        v.per = per;
        v.categorie = categorie;
        v.opGrootte = opGrootte;
        v.periode = std::pair{datumMin, datumMax};
        v.sorteerKolom = sorteerKolom;
        v.omkeren = omkeren;
        doc.rapport.gegroepeerd.categorie = qint16(categorie);
        g.MaakGroepen(v);
    }
    QStringList namen() const
    {
        QStringList n;
        for (int i = 0; i < g.aantalGroepen(); ++i)
            n << g.groep(i).getNaam();
        return n;
    }
    QVector<qint32> rijen(int n) const
    {
        QVector<qint32> r;
        for (int i = 0; i < g.groep(n).getGrootte(); ++i)
            r << g.groep(n).getRij(i);
        return r;
    }
};

constexpr int perMaand = 3, perSubcategorie = 5;

} // namespace

TEST(GroupedList, MonthGroupsInDateOrderWithTheirEntriesAndTotals)
{
    Groepproef p;
    p.voeg(dag(2024, 1, 20), 1, "b", 40 * E); // 0
    p.voeg(dag(2024, 2, 1), 1, "a", 30 * E);  // 1
    p.voeg(dag(2024, 1, 5), 0, "a", 100 * E); // 2
    p.voeg(dag(2024, 3, 3), 0, "c", 10 * E);  // 3
    p.bouw(perMaand);
    // By date, as in the overview (by their texts February would come first).
    EXPECT_EQ(p.namen(), (QStringList{"January 2024", "February 2024", "March 2024"}));
    EXPECT_EQ(p.rijen(0), (QVector<qint32>{2, 0})); // ordered by date within the group
    EXPECT_EQ(p.g.groep(0).getInkomsten(), 100 * E);
    EXPECT_EQ(p.g.groep(0).getUitgaven(), 40 * E);
    EXPECT_EQ(p.g.groep(1).getTotaal(false), -30 * E);

    // One category: the other's entries are left out.
    p.bouw(perMaand, 1);
    EXPECT_EQ(p.namen(), (QStringList{"January 2024", "February 2024"}));
    EXPECT_EQ(p.rijen(0), (QVector<qint32>{0}));

    // The period leaves out what lies outside it, by whole days.
    GegroepeerdVraag v;
    v.per = perMaand;
    v.categorie = 2;
    v.periode = std::pair{dag(2024, 1, 20), dag(2024, 2, 1) + 0.75};
    p.g.MaakGroepen(v);
    EXPECT_EQ(p.namen(), (QStringList{"January 2024", "February 2024"}));
    EXPECT_EQ(p.rijen(0), (QVector<qint32>{0}));

    // An invalid period and a missing category give no groups; a missing
    // grouping gives the one catch-all group.
    v.periode.reset();
    p.g.MaakGroepen(v);
    EXPECT_EQ(p.g.aantalGroepen(), 0);
    v.periode = std::pair{datumMin, datumMax};
    v.categorie = -1;
    p.g.MaakGroepen(v);
    EXPECT_EQ(p.g.aantalGroepen(), 0);
    v.categorie = 2;
    v.per = -1;
    p.g.MaakGroepen(v);
    EXPECT_EQ(p.namen(), (QStringList{"L177"}));
    EXPECT_EQ(p.g.groep(0).getGrootte(), 4);
}

TEST(GroupedList, DateGroupsStandInDateOrderTextGroupsByName)
{
    // Days, weeks, months, years and weekdays by their dates (by their texts
    // 02/10/2026 would come before 03/01/2026 and April before August and
    // December 2025); subcategories by name.
    Groepproef p;
    p.voeg(dag(2026, 1, 3), 0, "b", 1 * E);
    p.voeg(dag(2026, 4, 2), 0, "c", 1 * E);
    p.voeg(dag(2025, 12, 31), 0, "a", 1 * E);
    p.voeg(dag(2026, 8, 2), 0, "B", 1 * E);
    p.voeg(dag(2026, 7, 2), 0, "b", 1 * E);
    const struct {
        int per;
        QStringList namen;
    } gevallen[] = {
        {3, {"December 2025", "January 2026", "April 2026", "July 2026", "August 2026"}},
        {4, {"2025", "2026"}},
        {1, {"Wednesday", "Thursday", "Saturday", "Sunday"}},
        {perSubcategorie, {"B", "a", "b", "c"}},
    };
    for (const auto &g : gevallen) {
        p.bouw(g.per);
        EXPECT_EQ(p.namen(), g.namen) << g.per;
    }
    // Days and weeks: in the order of their (first) days.
    for (int per : {0, 2}) {
        p.bouw(per);
        const int aantal = per == 0 ? 5 : 4; // 31/12/2025 and 03/01/2026 share a week
        ASSERT_EQ(p.g.aantalGroepen(), aantal);
        for (int i = 1; i < aantal; ++i)
            EXPECT_LT(p.g.groep(i - 1).getIndex(), p.g.groep(i).getIndex()) << per << " " << i;
        EXPECT_TRUE(p.namen().first().startsWith(FormatDatum(dag(2025, 12, per == 0 ? 31 : 29), p.opmaak)))
            << p.namen().first().toStdString();
    }
}

TEST(GroupedList, GroupsBySizeKeepTheSelectionSortsOrder)
{
    Groepproef p;
    // Built in the order a, b, c with totals 5, 5 and 9: 9, the second 5, the first 5.
    p.voeg(dag(2024, 1, 1), 0, "a", 5 * E);
    p.voeg(dag(2024, 1, 2), 0, "b", 5 * E);
    p.voeg(dag(2024, 1, 3), 0, "c", 9 * E);
    p.bouw(perSubcategorie, 2, true);
    EXPECT_EQ(p.namen(), (QStringList{"c", "b", "a"}));

    // Both categories: by net amount, a negative group last; one category:
    // by the absolute total.
    Groepproef q;
    q.voeg(dag(2024, 1, 1), 1, "huur", 900 * E);
    q.voeg(dag(2024, 1, 2), 0, "loon", 2000 * E);
    q.voeg(dag(2024, 1, 3), 0, "rente", 10 * E);
    q.bouw(perSubcategorie, 2, true);
    EXPECT_EQ(q.namen(), (QStringList{"loon", "rente", "huur"}));
    q.voeg(dag(2024, 1, 4), 1, "loon", 1 * E);
    q.bouw(perSubcategorie, 1, true);
    EXPECT_EQ(q.namen(), (QStringList{"huur", "loon"}));
}

TEST(GroupedList, TextGroupsAreExactAndShownEntriesKeepGridOrder)
{
    Groepproef p;
    p.voeg(dag(2024, 1, 1), 0, "Food", 1 * E);
    p.voeg(dag(2024, 1, 2), 0, "food", 2 * E);
    p.voeg(dag(2024, 1, 3), 1, "Food", 3 * E);
    p.bouw(perSubcategorie);
    EXPECT_EQ(p.namen(), (QStringList{"Food", "food"}));
    EXPECT_EQ(p.rijen(0), (QVector<qint32>{0, 2}));

    // Only the main grid's entries, in its order, the category still applied.
    GegroepeerdVraag v;
    v.per = perSubcategorie;
    v.categorie = 0;
    v.periode = std::pair{datumMin, datumMax};
    v.sorteerKolom = kolomInvoerVolgorde;
    const RijKaart kaart{0, 2, 1, 0};
    GetoondeRijen getoond{kaart, 3}; // rows 1 and 2 show entries 2 and 1
    v.alleenGetoond = &getoond;
    p.g.MaakGroepen(v);
    EXPECT_EQ(p.namen(), (QStringList{"food"}));
    // Only the heading row: no groups at all.
    getoond.rijen = 1;
    p.g.MaakGroepen(v);
    EXPECT_EQ(p.g.aantalGroepen(), 0);
}

TEST(GroupedList, OrderWithinGroupsFollowsTheChosenColumnAndDirection)
{
    Groepproef p;
    p.voeg(dag(2024, 1, 3), 0, "a", 1 * E);
    p.voeg(dag(2024, 1, 1), 0, "a", 3 * E);
    p.voeg(dag(2024, 1, 2), 0, "a", 2 * E);
    p.bouw(perSubcategorie, 2, false, kDatum);
    EXPECT_EQ(p.rijen(0), (QVector<qint32>{1, 2, 0}));
    p.bouw(perSubcategorie, 2, false, kDatum, true);
    EXPECT_EQ(p.rijen(0), (QVector<qint32>{0, 2, 1}));
    p.bouw(perSubcategorie, 2, false, kolomInvoerVolgorde);
    EXPECT_EQ(p.rijen(0), (QVector<qint32>{0, 1, 2}));
}

TEST(GroupedList, GridShowsTheTickedColumnsAndTotalLines)
{
    Groepproef p;
    p.voeg(dag(2024, 1, 1), 0, "a", 5 * E, "Salary");
    p.voeg(dag(2024, 1, 2), 1, "a", 2 * E, "Shop");
    p.bouw(perSubcategorie);
    const QVector<int> kolommen{kOmschrijving, kBedrag};
    ASSERT_TRUE(p.g.VulGrid(p.grid, 0, kolommen));
    ASSERT_EQ(p.grid.Cols(), 2);
    ASSERT_EQ(p.grid.Rows(), 3);
    EXPECT_EQ(p.grid.TextMatrix(0, 0), p.doc.kolommen.kolomTitel[kOmschrijving]);
    EXPECT_EQ(p.grid.TextMatrix(0, 1), getKolomKop(p.doc, kBedrag));
    EXPECT_EQ(p.grid.TextMatrix(1, 0), "Salary");
    EXPECT_EQ(p.grid.TextMatrix(2, 0), "Shop");
    EXPECT_EQ(p.grid.TextMatrix(1, 1), getCelTekst(p.doc, kBedrag, 0, p.opmaak));
    EXPECT_EQ(p.grid.ColAlignment(0), uitlijnLinksBoven);
    EXPECT_EQ(p.grid.ColAlignment(1), uitlijnRechtsBoven);
    EXPECT_EQ(p.grid.ColWidth(0), 3000);
    EXPECT_EQ(p.grid.ColWidth(1), 3000);
    EXPECT_EQ(p.g.gridKolom()[0], kOmschrijving);
    EXPECT_EQ(p.g.gridKolom()[2], -1);

    // Both categories: an empty row, income, expenses, net, an empty row.
    p.doc.rapport.gegroepeerd.chkOnderaanLijst = 1;
    p.g.VulGrid(p.grid, 0, kolommen);
    ASSERT_EQ(p.grid.Rows(), 3 + 5);
    // The labels in the first column, each amount under the amount column.
    const auto kop = [&](int soort) { return KolomKop(p.doc, p.g.L(), 0, soort); };
    const auto bedrag = [&](Bedrag b) { return FormatBedrag(b, false, p.opmaak); };
    EXPECT_EQ(p.grid.TextMatrix(3, 0), "");
    EXPECT_EQ(p.grid.TextMatrix(4, 0), kop(0));
    EXPECT_EQ(p.grid.TextMatrix(4, 1), bedrag(5 * E));
    EXPECT_EQ(p.grid.TextMatrix(5, 0), kop(1));
    EXPECT_EQ(p.grid.TextMatrix(5, 1), bedrag(2 * E));
    EXPECT_EQ(p.grid.TextMatrix(6, 0), kop(2));
    EXPECT_EQ(p.grid.TextMatrix(6, 1), bedrag(3 * E));
    EXPECT_EQ(p.grid.TextMatrix(7, 0), "");
    // One category: one total line between two empty rows, the absolute total.
    p.bouw(perSubcategorie, 1);
    p.g.VulGrid(p.grid, 0, kolommen);
    ASSERT_EQ(p.grid.Rows(), 2 + 3);
    EXPECT_EQ(p.grid.TextMatrix(3, 0), kop(1));
    EXPECT_EQ(p.grid.TextMatrix(3, 1), bedrag(2 * E));
    // Without the amount column the amount goes with its label.
    p.g.VulGrid(p.grid, 0, {kOmschrijving, kDatum});
    EXPECT_EQ(p.grid.TextMatrix(3, 0), kop(1) + " " + bedrag(2 * E));
    EXPECT_EQ(p.grid.TextMatrix(3, 1), "");
    EXPECT_EQ(p.g.TotaalKolom(1), -1);
    // Income and expenses apart: each total under its own column, the
    // balance under the income column.
    p.doc.kolommen.kolommenApart = true;
    p.bouw(perSubcategorie);
    p.g.VulGrid(p.grid, 0, {kOmschrijving, kBedrag, kBedragUit});
    EXPECT_EQ(p.grid.TextMatrix(4, 1), bedrag(5 * E));
    EXPECT_EQ(p.grid.TextMatrix(5, 2), bedrag(2 * E));
    EXPECT_EQ(p.grid.TextMatrix(5, 1), "");
    EXPECT_EQ(p.grid.TextMatrix(6, 1), bedrag(3 * E));
    p.doc.kolommen.kolommenApart = false;

    // No column ticked: one column without a code, heading or text.
    p.g.VulGrid(p.grid, 0, {});
    ASSERT_EQ(p.grid.Cols(), 1);
    EXPECT_EQ(p.grid.TextMatrix(0, 0), "");
    EXPECT_EQ(p.grid.TextMatrix(1, 0), "");
    EXPECT_EQ(p.grid.ColWidth(0), 6000);

    // Released groups: nothing to show, whatever line is asked for.
    p.g.wisGroepen();
    EXPECT_FALSE(p.g.VulGrid(p.grid, 0, kolommen));
    EXPECT_EQ(p.grid.Rows(), 1);
}

TEST(GroupedList, GroupLineCarriesTheTotalWhenAsked)
{
    Groepproef p;
    p.voeg(dag(2024, 1, 1), 1, "a", 7 * E);
    p.doc.rapport.gegroepeerd.chkGroepsnaam = 1;
    p.bouw(perSubcategorie, 2);
    EXPECT_EQ(p.g.naamExtended(0), "a (" + FormatBedrag(-7 * E, false, p.opmaak) + ")");
    p.bouw(perSubcategorie, 1);
    EXPECT_EQ(p.g.naamExtended(0), "a (" + FormatBedrag(7 * E, false, p.opmaak) + ")");
    p.doc.rapport.gegroepeerd.chkGroepsnaam = 0;
    EXPECT_EQ(p.g.groepsRegels(), (QStringList{"a"}));
}

TEST(GroupedList, ChoiceListsFollowTheListAndTheMainSortOrder)
{
    Groepproef p(true);
    p.doc.zetKolomBestaat(kExtraTekst1, true);
    p.doc.kolommen.kolomTitel[kExtraTekst1] = "Note";
    // The main grid shows the columns at their positions; the extra text is hidden.
    p.doc.sorteer.sorteerItem = 13; // extra text 1
    p.doc.sorteer.oplopend = false;
    p.doc.rapport.gegroepeerd.per = 40;
    p.doc.rapport.gegroepeerd.watBTW = -1;
    p.doc.rapport.gegroepeerd.categorie = 2;
    p.doc.kolommen.groepKolomZichtbaar[kCategorie] = false;

    const GegroepeerdKeuzelijsten k = GegroepeerdZetPerList(p.doc, p.g.L());
    EXPECT_EQ(p.doc.rapport.gegroepeerd.per, 0);
    EXPECT_EQ(p.doc.rapport.gegroepeerd.watBTW, -1);
    EXPECT_TRUE(p.doc.kolommen.groepKolomZichtbaar[kCategorie]);
    EXPECT_EQ(k.categorie, (QStringList{"inkomsten", "uitgaven", "inkomsten L84 uitgaven"}));
    EXPECT_EQ(k.sorteerKolommen, (QVector<int>{kDatum, kSubcategorie, kOmschrijving, kBedrag, kExcl, kBTW,
                                               kPercentage, kExtraTekst1, kolomInvoerVolgorde}));
    EXPECT_EQ(k.sorteerKeuze, 7);
    EXPECT_EQ(k.sorteer.last(), "L343");
    EXPECT_TRUE(k.afnemend);
    // The main grid's columns in its order, then the hidden extra text.
    ASSERT_FALSE(k.chkzKolommen.isEmpty());
    EXPECT_EQ(k.chkzKolommen.last(), kExtraTekst1);
    EXPECT_EQ(k.chkz.last(), "Note");
    for (int c = 0; c < aantalKolomCodes; ++c) {
        const int pos = p.doc.kolommen.kolomPositie[size_t(c)];
        const bool tweeling = c == kBedragUit || c == kExclUit; // shares its income column's place
        if (pos >= 0 && !tweeling) {
            ASSERT_LT(pos, k.chkzKolommen.size());
            EXPECT_EQ(k.chkzKolommen[pos], c);
        }
    }
    EXPECT_FALSE(k.chkzKolommen.contains(kBedragUit));

    // A standard list: the order of entry is item 3's neighbour, nothing business-only.
    Groepproef s;
    s.doc.sorteer.sorteerItem = 4; // excl. VAT: not offered, the item before it stays
    s.taal.taalTeksten[343] = QString(); // a language file without the text
    const GegroepeerdKeuzelijsten ks = GegroepeerdZetPerList(s.doc, s.g.L());
    EXPECT_EQ(ks.sorteer.last(), "");
    EXPECT_EQ(ks.sorteerKolommen, (QVector<int>{kDatum, kSubcategorie, kOmschrijving, kBedrag, kolomInvoerVolgorde}));
    EXPECT_EQ(ks.sorteerKeuze, 3);
    EXPECT_FALSE(ks.afnemend);
}

TEST(GroupedList, PrintTextsDescribeTheReport)
{
    Groepproef p;
    const Teksten &L = p.g.L();
    const PeriodeVakken open = VakkenVan(Periode{{100, 1, 1}, {9999, 12, 31}});
    EXPECT_EQ(GroepOndertitel(p.doc, L, p.opmaak, "both", "incl", open), "L158 both");
    // The open range by numbers, written otherwise.
    PeriodeVakken nullen = open;
    nullen.dag[0] = "01";
    nullen.maand[0] = "01";
    EXPECT_EQ(GroepOndertitel(p.doc, L, p.opmaak, "both", "incl", nullen), "L158 both");
    const PeriodeVakken jan = VakkenVan(Periode{{2024, 1, 1}, {2024, 1, 31}});
    EXPECT_EQ(GroepOndertitel(p.doc, L, p.opmaak, "both", "incl", jan),
              "L158 both L83 " + FormatDatum(dag(2024, 1, 1), p.opmaak) + " L84 " + FormatDatum(dag(2024, 1, 31), p.opmaak));
    p.doc.eigenschappen.zakelijk = true;
    EXPECT_EQ(GroepOndertitel(p.doc, L, p.opmaak, "both", "incl", open), "L158 both incl");

    const GroepPrintTitels een = GroepTitels(true, L, "S", "month");
    EXPECT_EQ(een.titel, "L336");
    EXPECT_EQ(een.subtitel, "S");
    const GroepPrintTitels alle = GroepTitels(false, L, "S", "month");
    EXPECT_EQ(alle.titel, "L335");
    EXPECT_EQ(alle.subtitel, "S L159 month");
}

TEST(GroupedList, PlaceholderReplacedEverywhereButNeverEmpty)
{
    EXPECT_EQ(VervangGroepsnaam("[g] and [g]", "[g]", "May"), "May and May");
    EXPECT_EQ(VervangGroepsnaam("Plain title", "[g]", "May"), "Plain title");
    EXPECT_EQ(VervangGroepsnaam("[g][g", "[g]", "[g]"), "[g][g");
    // An empty placeholder would match everywhere: the text stays.
    EXPECT_EQ(VervangGroepsnaam("Title", "", "May"), "Title");
    EXPECT_EQ(VervangGroepsnaam("", "[g]", "May"), "");
}

TEST(GroupedList, EqualColumnWidthsOfTheGrid)
{
    EXPECT_EQ(GelijkeKolomBreedte(9120, 17, 3), (9120 - 15 * 17 - 120) / 3 + 0); // 2915
    EXPECT_EQ(GelijkeKolomBreedte(125, 0, 2), 2);   // 2.5 to the even number
    EXPECT_EQ(GelijkeKolomBreedte(100, 17, 2), 0);  // no room: no width
}
