// The filter dialog's rules: the items of its lists, the item that shows a
// criterion, and the criteria the chosen items give.
#include "shell/filterdialoog.h"

#include "columns/filter.h"
#include "model/btw.h"
#include "model/lijsthulp.h"

#include <gtest/gtest.h>

using namespace ab;

namespace {

// Gives a percentage as a Bedrag in ten-thousandths: 6.5 becomes 65000. The half added away from
// zero makes the cut-off to a whole number round to the nearest, as a product such as 12.3 * 10000
// may fall just beside the whole value.
Bedrag pct(double p) { return Bedrag(p * 10000 + (p < 0 ? -0.5 : 0.5)); }

Taaltabel taal()
{
    // Text 144 is the item that turns a criterion off and 145 the word before every other item.
    // Texts 150 and 155 belong to date items 1 and 6, while 146 belongs to item 7, the last one.
    Taaltabel t;
    t.taalTeksten[144] = QStringLiteral("All");
    t.taalTeksten[145] = QStringLiteral("Only");
    t.taalTeksten[146] = QStringLiteral("the dates below");
    t.taalTeksten[150] = QStringLiteral("this year");
    t.taalTeksten[155] = QStringLiteral("last week");
    return t;
}

// The tests count on the order and the repeats here: "Rent" stands first and last, "food" and
// "Food" differ in case only, "19%" and "19,0%" are one value, and "x%" is no number. Extra lists
// 0 and 2 offer nothing.
FilterWaarden waarden()
{
    FilterWaarden w;
    w.subcategorieen = {QStringLiteral("Rent"), QStringLiteral("food"), QStringLiteral("Food"), QStringLiteral("Rent")};
    w.percentages = {QStringLiteral("6%"), QStringLiteral("6,5%"), QStringLiteral("19%"), QStringLiteral("19,0%"),
                     QStringLiteral("x%")};
    w.extraLijsten[1] = {QStringLiteral("Visa"), QStringLiteral("Cash")};
    return w;
}

} // namespace

TEST(FilterDialoog, PercentagesAreRoundedToTenthsHalvesAwayFromZero)
{
    // 12,25 lies halfway and goes up to 12.3; -0,05 goes to -0.1, away from zero. -0,04 becomes 0
    // and loses its sign. Text without a number, or no text, gives 0.
    const struct {
        const char *tekst;
        double waarde;
        const char *getoond;
    } gevallen[] = {
        {"19%", 19, "19"},       {"6,5%", 6.5, "6.5"},   {"12,25%", 12.3, "12.3"}, {"12,75%", 12.8, "12.8"},
        {"12,251%", 12.3, "12.3"}, {"-3%", -3, "-3"}, {"-0,05%", -0.1, "-0.1"}, {"-0,04%", 0, "0"},     {"abc", 0, "0"},
        {"", 0, "0"},
    };
    for (const auto &g : gevallen) {
        const Bedrag b = FilterPercentage(QString::fromLatin1(g.tekst), u',');
        EXPECT_EQ(b, pct(g.waarde)) << g.tekst;
        // Shown with a point, though the text was read with a comma as decimal sign.
        EXPECT_EQ(FilterPercentageTekst(b), QString::fromLatin1(g.getoond)) << g.tekst;
    }
}

TEST(FilterDialoog, AnEntrysPercentageItemLetsThatEntryThrough)
{
    // Both sides of the one rounding rule: the entry pane offers the entry's
    // percentage as its cell shows it; the dialog's item for that text shows
    // the same value, and choosing it lets the entry through.
    const struct {
        // In ten-thousandths: 1000000 and 1122500 are 100.00 and 112.25, so 12.25%, shown as 12.3.
        // In the last case 1 on 7 is 14.28...%, shown as 14.3.
        Bedrag excl, incl;
        const char *tekst; // as typed into the pane's list; empty: as the cell shows it
        const char *getoond;
    } gevallen[] = {
        {1000000, 1122500, "12,25%", "12.3"},
        {1000000, 1122500, "", "12.3"},
        {1000000, 1127500, "12,75%", "12.8"},
        {4000000, 4490000, "12,25%", "12.3"}, // of another amount
        {30000, 33675, "12,25%", "12.3"},     // of 3.00
        {1000000, 1060500, "6,05%", "6.1"},
        {1000000, 1123500, "12,35%", "12.4"},
        {1000000, 965500, "-3,45%", "-3.5"},
        {1000000, 965500, "", "-3.5"},
        {1000000, 999600, "", "0"},           // -0.04 %: "-0,0%"
        {1000000, 1190000, "19%", "19"},
        {7, 8, "", "14.3"},
    };
    SysteemNamen namen;
    for (const auto &g : gevallen) {
        SCOPED_TRACE(std::string(g.tekst) + " " + g.getoond);
        LijstDocument doc = lijsthulp::lijst(true);
        // The helper takes the amount including tax first, the other way round from the fields of
        // the case.
        doc.rekeningen = {lijsthulp::rekening(45000, 1, "", "", g.incl, g.excl)};
        FilterWaarden w;
        w.percentages = {*g.tekst ? QString::fromLatin1(g.tekst) : BtwPercentageTekst(g.incl, g.excl, u',')};
        EXPECT_EQ(MaakFilterItems(taal(), namen, w, u',').percentage,
                  QStringList({"All", QStringLiteral("Only %1%").arg(QLatin1String(g.getoond))}));
        // Only the percentage is set, to its first value; the zeros turn the other criteria off,
        // so that the percentage alone decides whether the entry passes.
        PasSelectieToe(doc.filter, FilterSelectie{0, 0, 1, {0, 0, 0}}, w, u',');
        EXPECT_TRUE(VoldoetAanFilter(doc, 0));
        EXPECT_EQ(SelectieVanFilter(doc.filter, w, u',').percentage, 1);
    }
}

TEST(FilterDialoog, ListItemsOfferTheOffValueThenTheEntryPanesValues)
{
    SysteemNamen namen;
    namen[naamInkomstenKlein] = QStringLiteral("income");
    namen[naamUitgavenKlein] = QStringLiteral("costs");
    const FilterItems items = MaakFilterItems(taal(), namen, waarden(), u',');
    // Stops the test here if the list has another length, before items up to 7 are read.
    ASSERT_EQ(items.datum.size(), aantalDatumKeuzes);
    EXPECT_EQ(items.datum[0], "All");
    EXPECT_EQ(items.datum[1], "Only this year");
    EXPECT_EQ(items.datum[6], "Only last week");
    EXPECT_EQ(items.datum[7], "Only the dates below");
    EXPECT_EQ(items.categorie, QStringList({"All", "Only income", "Only costs"}));
    // Subcategories are not merged, so "Rent" appears twice and item j stays value j - 1.
    // Percentages are merged after rounding: five values give four items, with "x%" as 0%.
    EXPECT_EQ(items.subcategorie, QStringList({"All", "Only Rent", "Only food", "Only Food", "Only Rent"}));
    // Each percentage once.
    EXPECT_EQ(items.percentage, QStringList({"All", "Only 6%", "Only 6.5%", "Only 19%", "Only 0%"}));
    EXPECT_EQ(items.extraLijst[0], QStringList({"All"}));
    EXPECT_EQ(items.extraLijst[1], QStringList({"All", "Only Visa", "Only Cash"}));

    // The empty value shows as itself; a percentage that rounds to 0 with a
    // sign is the same item as 0.
    FilterWaarden leeg;
    leeg.extraLijsten[0] = {QStringLiteral("Visa"), QString()};
    leeg.subcategorieen = {QString()};
    // The first two become one item, so "5%", the third value, is item 2. Item numbers of
    // percentages therefore count the merged list and not the values as given.
    leeg.percentages = {QStringLiteral("0,0%"), QStringLiteral("-0,0%"), QStringLiteral("5%")};
    Taaltabel t = taal();
    t.taalTeksten[size_t(TaalTekst::FilterLeeg)] = QStringLiteral("(empty)");
    const FilterItems metLeeg = MaakFilterItems(t, namen, leeg, u',');
    EXPECT_EQ(metLeeg.extraLijst[0], QStringList({"All", "Only Visa", "Only (empty)"}));
    EXPECT_EQ(metLeeg.subcategorie, QStringList({"All", "Only (empty)"}));
    EXPECT_EQ(metLeeg.percentage, QStringList({"All", "Only 0%", "Only 5%"}));
    FilterToestand f;
    // Item 2 of extra list 0 and item 1 of the subcategories are the empty value. Choosing it
    // stores an empty text as the criterion, whereas item 0 stores filterAlles.
    PasSelectieToe(f, FilterSelectie{0, 1, 2, {2, 0, 0}}, leeg, u',');
    EXPECT_EQ(f.filterPercentage, pct(5));
    EXPECT_EQ(f.filterExtraLijst[0], QString());
    EXPECT_EQ(f.filterSubcategorie, QString());
    EXPECT_EQ(SelectieVanFilter(f, leeg, u',').percentage, 2);
}

TEST(FilterDialoog, CriteriaShowAsItemsAndItemsGiveCriteria)
{
    const FilterWaarden w = waarden();
    FilterToestand f;
    EXPECT_EQ(SelectieVanFilter(f, w, u','), FilterSelectie{});

    // Categories 0, 1, 2 are items 1, 2, 0; another byte shows none.
    const std::pair<quint8, int> categorieen[] = {{0, 1}, {1, 2}, {2, 0}, {7, -1}};
    for (const auto &[categorie, item] : categorieen) {
        f.filterCategorie = categorie;
        EXPECT_EQ(SelectieVanFilter(f, w, u',').categorie, item);
    }

    // Texts are found exactly, the last equal value winning; a criterion the
    // lists no longer offer shows no item.
    const struct {
        // "Rent" is value 0 and value 3; the last one wins, which gives item 4. Case and a
        // trailing space both count, so "FOOD" and "Rent " are not found.
        const char *criterium;
        int item;
    } teksten[] = {{"Rent", 4}, {"Food", 3}, {"food", 2}, {"FOOD", -1}, {"Rent ", -1}};
    for (const auto &t : teksten) {
        f.filterSubcategorie = QString::fromLatin1(t.criterium);
        EXPECT_EQ(SelectieVanFilter(f, w, u',').subcategorie, t.item) << t.criterium;
    }
    f.filterExtraLijst[1] = QStringLiteral("Cash");
    f.filterExtraLijst[2] = QStringLiteral("Cash");
    f.filterPercentage = pct(19);
    FilterSelectie s = SelectieVanFilter(f, w, u',');
    // List 0 has no criterion and shows the off item, "Cash" is the second value of list 1, and
    // list 2 has no values in which to find it.
    EXPECT_EQ(s.extraLijst, (std::array<int, 3>{0, 2, -1}));
    EXPECT_EQ(s.percentage, 3); // "19,0%" rounds to the same 19: one item
    f.filterPercentage = pct(0);
    EXPECT_EQ(SelectieVanFilter(f, w, u',').percentage, 4); // the text that does not parse stands for 0
    f.filterPercentage = pct(7);
    EXPECT_EQ(SelectieVanFilter(f, w, u',').percentage, -1);

    // Back: no item keeps the criterion, item 0 turns it off, item j is value j - 1.
    FilterToestand g;
    // "Gone" and 7% are not among the offered values. SelectieVanFilter shows such criteria as -1,
    // and handing that -1 back leaves them as they were, so applying an untouched selection does
    // not lose them.
    g.filterSubcategorie = QStringLiteral("Gone");
    g.filterPercentage = pct(7);
    g.filterCategorie = 1;
    s = FilterSelectie{-1, -1, -1, {-1, -1, -1}};
    PasSelectieToe(g, s, w, u',');
    EXPECT_EQ(g.filterSubcategorie, "Gone");
    EXPECT_EQ(g.filterPercentage, pct(7));
    EXPECT_EQ(g.filterCategorie, 1);

    // Category item 1 is category 0, subcategory item 3 is the third value, percentage item 2 is
    // 6.5, and item 2 of extra list 1 is "Cash".
    s = FilterSelectie{1, 3, 2, {0, 2, 0}};
    PasSelectieToe(g, s, w, u',');
    EXPECT_EQ(g.filterCategorie, 0);
    EXPECT_EQ(g.filterSubcategorie, "Food");
    EXPECT_EQ(g.filterPercentage, pct(6.5));
    EXPECT_EQ(g.filterExtraLijst[1], "Cash");
    EXPECT_EQ(g.filterExtraLijst[0], g.filterAlles);

    s = FilterSelectie{0, 0, 0, {0, 0, 0}};
    PasSelectieToe(g, s, w, u',');
    // The off values differ by criterion: category 2 stands for both categories, and the
    // percentage uses -1, since 0 is a percentage that can be chosen.
    EXPECT_EQ(g.filterCategorie, 2);
    EXPECT_EQ(g.filterSubcategorie, g.filterAlles);
    EXPECT_EQ(g.filterPercentage, -1 * bedragEenheid);
    EXPECT_EQ(g.filterExtraLijst[1], g.filterAlles);
}

TEST(FilterDialoog, DateRangeToFieldsAndBack)
{
    FilterToestand f;
    DatumVeldTeksten t = DatumVeldenVanFilter(f);
    // Each row holds day, month and year without leading zeros; row 0 is the start and row 1 the
    // end. A new filter spans the whole range of dates, from the year 100 to 9999.
    EXPECT_EQ(t[0], (std::array<QString, 3>{"1", "1", "100"}));
    EXPECT_EQ(t[1], (std::array<QString, 3>{"31", "12", "9999"}));

    // The end lies before the start here; both dates are stored as given, without being swapped.
    PasPeriodeToe(f, Periode{{2006, 3, 10}, {2006, 3, 1}});
    EXPECT_EQ(f.filterVan, *datumUitJMD(2006, 3, 10));
    EXPECT_EQ(f.filterTot, *datumUitJMD(2006, 3, 1));
    t = DatumVeldenVanFilter(f);
    EXPECT_EQ(t[0], (std::array<QString, 3>{"10", "3", "2006"}));
}
