/*
 * Checks the day key of a date, the text and tenths of a VAT percentage, and the filter that
 * decides which entries of a list pass. The filter tests set criteria straight in doc.filter and
 * then ask whether the filter is active, whether one entry passes, and whether the rows shown in a
 * grid still pass. A criterion that does not apply to the list, such as VAT in a standard list or
 * an extra list without its column, neither activates the filter nor rejects an entry.
 */
#include "model/btw.h"
#include "model/datumsleutel.h"
#include "columns/filter.h"
#include "kolomhulp.h"
#include "platform/geheugengrid.h"

#include <gtest/gtest.h>

using namespace ab;
using namespace ab::proef;

namespace {

// The document is a business list, because the VAT criterion is ignored in a standard one. taal
// stands before doc since members are initialised in that order and doc is built from it.
struct FilterProef : ::testing::Test {
    Taaltabel taal = kolomTaal();
    LijstDocument doc = kolomLijst(true, taal);

    qint32 voeg(Rekening r)
    {
        doc.rekeningen.append(r);
        return doc.aantalRekeningen() - 1;
    }
};

} // namespace

TEST(DatumSleutel, FastKeyEqualsTheCalendarKey)
{
    for (qint64 d = -657440; d <= 2958470; d += 997) {
        for (double f : {0.0, 0.25, 0.999}) {
            // The fraction moves away from zero on both sides, so the whole day stays d: -3 with
            // 0.25 becomes -3.25, where adding would give -2.75 and day -2.
            const Datum x = d < 0 ? double(d) - f : double(d) + f;
            ASSERT_EQ(snelleDatumSleutel(x), datumSleutel(x)) << x;
        }
    }
    // Day 0 is 30 December 1899, so 60 and 61 are 28 February and 1 March 1900, a year without a
    // leap day, and 36585 is 29 February 2000. Both -0.5 and 0.0 truncate to day 0.
    for (Datum x : {datumMin, datumMax, -1.25, -0.5, 0.0, 59.0, 60.0, 61.0, 36585.0})
        EXPECT_EQ(snelleDatumSleutel(x), datumSleutel(x)) << x;
    EXPECT_EQ(snelleDatumSleutel(std::nan("")), 0);
}

TEST(BtwPercentage, CellTextRoundsHalfAwayFromZero)
{
    // The percentage is (incl - excl) / excl, so 121 over 100 gives 21.0. The tie 12.25 tells
    // rounding modes apart: half to even would give 12.2. An excl of 0 gives an empty text.
    struct Geval { Bedrag incl, excl; const char *tekst; } gevallen[] = {
        {121 * E, 100 * E, "21.0%"},
        {100 * E, 100 * E, "0.0%"},
        {95 * E, 100 * E, "-5.0%"},
        {112 * E + 2500, 100 * E, "12.3%"},   // 12.25 -> 12.3
        {112 * E + 7500, 100 * E, "12.8%"},
        {100 * E - 400, 100 * E, "-0.0%"},    // -0.04 keeps its sign
        {100 * E, 0, ""},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(BtwPercentageTekst(g.incl, g.excl, u'.'), g.tekst) << g.incl << " " << g.excl;
    EXPECT_EQ(BtwPercentageTekst(121 * E, 100 * E, u','), "21,0%");
    // Beyond the amount range of the product: still a text, no failure.
    const QString groot = BtwPercentageTekst(std::numeric_limits<Bedrag>::max(), 1, u'.');
    // The exact result is above the 64-bit range, so just the leading 16 digits and the ending are
    // compared.
    EXPECT_TRUE(groot.startsWith("9223372036854775") && groot.endsWith(".0%")) << groot.toStdString();
    EXPECT_EQ(BtwPercentageTienden(112 * E + 2500, 100 * E), 123);
    // As tenths the value does not fit, so there is no result, where the text function still gives
    // one.
    EXPECT_FALSE(BtwPercentageTienden(std::numeric_limits<Bedrag>::max(), 1));
    EXPECT_FALSE(BtwPercentageTienden(std::numeric_limits<Bedrag>::min(), -1).has_value());
}

TEST_F(FilterProef, ResetTurnsEveryCriterionOff)
{
    doc.filter.filterCategorie = 0;
    doc.filter.filterSubcategorie = "x";
    doc.filter.filterVan = 5;
    doc.filter.filterPercentage = 19 * E;
    doc.filter.filterExtraLijst[1] = "y";
    ResetFilter(doc.filter);
    const FilterToestand leeg;
    // 2 lets both categories through; 0 and 1 select one of them.
    EXPECT_EQ(doc.filter.filterCategorie, 2);
    EXPECT_EQ(doc.filter.filterSubcategorie, leeg.filterAlles);
    EXPECT_EQ(doc.filter.filterVan, datumMin);
    EXPECT_EQ(doc.filter.filterTot, datumMax);
    // Off is a negative percentage, because 0 is a criterion of its own.
    EXPECT_EQ(doc.filter.filterPercentage, -E);
    EXPECT_EQ(doc.filter.filterExtraLijst, leeg.filterExtraLijst);
    EXPECT_FALSE(IsFilterActief(doc));
    voeg(rek(dag(2006, 1, 1), 1, "a", 10 * E));
    EXPECT_TRUE(VoldoetAanFilter(doc, 0));
    // The any-value text is fixed, holds a CR and is the same every run.
    EXPECT_EQ(leeg.filterAlles, maakFilterAlles());
    EXPECT_TRUE(leeg.filterAlles.contains(QChar(13)));
}

TEST_F(FilterProef, WhichCriteriaMakeTheFilterActive)
{
    // A subcategory text with a CR counts as no criterion, while the empty text is a real one. A
    // time added to datumMax is enough to make the range count as set.
    struct Geval {
        const char *naam;
        std::function<void(LijstDocument &)> zet;
        bool actief;
    } gevallen[] = {
        {"subcategory", [](LijstDocument &d) { d.filter.filterSubcategorie = "huur"; }, true},
        {"empty subcategory", [](LijstDocument &d) { d.filter.filterSubcategorie = ""; }, true},
        {"stored text with CR", [](LijstDocument &d) { d.filter.filterSubcategorie = "a\rb"; }, false},
        {"category", [](LijstDocument &d) { d.filter.filterCategorie = 1; }, true},
        {"from", [](LijstDocument &d) { d.filter.filterVan = dag(2006, 1, 1); }, true},
        {"to with a time", [](LijstDocument &d) { d.filter.filterTot = datumMax + 0.5; }, true},
        {"open range", [](LijstDocument &d) { d.filter.filterVan = datumMin; d.filter.filterTot = datumMax; }, false},
        {"VAT, business", [](LijstDocument &d) { d.filter.filterPercentage = 19 * E; }, true},
        {"VAT, standard", [](LijstDocument &d) { d.filter.filterPercentage = 19 * E; d.eigenschappen.zakelijk = false; }, false},
        {"extra list, no column", [](LijstDocument &d) { d.filter.filterExtraLijst[1] = "x"; }, false},
        {"extra list, column", [](LijstDocument &d) { d.filter.filterExtraLijst[1] = "x"; d.kolommen.kolomBestaat[kExtraLijst2] = true; }, true},
    };
    for (const auto &g : gevallen) {
        LijstDocument d = doc;
        g.zet(d);
        EXPECT_EQ(IsFilterActief(d), g.actief) << g.naam;
    }
}

TEST_F(FilterProef, DatesCompareByCalendarDay)
{
    FilterToestand &f = doc.filter;
    f.filterVan = dag(2005, 12, 1) + 0.75;
    f.filterTot = dag(2005, 12, 31);
    // 23:59 on the last day still passes, and the 0.75 in the start does not shut out midnight of
    // 1 December.
    EXPECT_TRUE(DatumInPeriode(f, dag(2005, 12, 31) + 23.0 / 24 + 59.0 / 1440));
    EXPECT_FALSE(DatumInPeriode(f, dag(2006, 1, 1)));
    EXPECT_TRUE(DatumInPeriode(f, dag(2005, 12, 1)));
    EXPECT_FALSE(DatumInPeriode(f, dag(2005, 11, 30) + 0.99));
    // A reversed range is not swapped: it counts as active and lets no day through, its own end
    // days included.
    f.filterVan = dag(2006, 3, 10);
    f.filterTot = dag(2006, 3, 1);
    EXPECT_TRUE(IsFilterActief(doc));
    for (int d = 1; d <= 10; ++d)
        EXPECT_FALSE(DatumInPeriode(f, dag(2006, 3, d)));
    // Negative day numbers: the day is taken toward zero (-1.25 is 29 December 1899).
    f.filterVan = f.filterTot = -1;
    EXPECT_TRUE(DatumInPeriode(f, -1.25));
    EXPECT_FALSE(DatumInPeriode(f, -2.0));
}

TEST_F(FilterProef, EntryTest)
{
    // The entry carries 19% VAT, (119 - 100) / 100, and below gets a, b and c in its three extra
    // lists.
    const qint32 e = voeg(rek(dag(2006, 5, 5), 1, "Huur", 119 * E, 100 * E));
    for (int k = 0; k < 3; ++k)
        doc.extraLijstPlek(k, e) = QString(QChar(u'a' + k));
    struct Geval {
        const char *naam;
        std::function<void(LijstDocument &)> zet;
        bool voldoet;
    } gevallen[] = {
        {"no filter", [](LijstDocument &) {}, true},
        {"same subcategory", [](LijstDocument &d) { d.filter.filterSubcategorie = "Huur"; }, true},
        {"case differs", [](LijstDocument &d) { d.filter.filterSubcategorie = "huur"; }, false},
        {"trailing blank", [](LijstDocument &d) { d.filter.filterSubcategorie = "Huur "; }, false},
        {"stored criterion with CR", [](LijstDocument &d) { d.filter.filterSubcategorie = "x\ry"; }, true},
        {"category expenses", [](LijstDocument &d) { d.filter.filterCategorie = 1; }, true},
        {"category income", [](LijstDocument &d) { d.filter.filterCategorie = 0; }, false},
        {"date range before", [](LijstDocument &d) { d.filter.filterTot = dag(2006, 5, 4); }, false},
        {"VAT 19", [](LijstDocument &d) { d.filter.filterPercentage = 19 * E; }, true},
        {"VAT 19.1", [](LijstDocument &d) { d.filter.filterPercentage = 19 * E + 1000; }, false},
        {"VAT in a standard list", [](LijstDocument &d) { d.filter.filterPercentage = 7 * E; d.eigenschappen.zakelijk = false; }, true},
        {"extra list, column exists", [](LijstDocument &d) { d.kolommen.kolomBestaat[kExtraLijst2] = true; d.filter.filterExtraLijst[1] = "b"; }, true},
        {"extra list, other value", [](LijstDocument &d) { d.kolommen.kolomBestaat[kExtraLijst2] = true; d.filter.filterExtraLijst[1] = "B"; }, false},
        {"extra list, no column", [](LijstDocument &d) { d.filter.filterExtraLijst[2] = "zzz"; }, true},
    };
    for (const auto &g : gevallen) {
        LijstDocument d = doc;
        g.zet(d);
        EXPECT_EQ(VoldoetAanFilter(d, e), g.voldoet) << g.naam;
    }
    // The list holds one entry, index 0, so both indexes are out of range and fail although no
    // criterion is set.
    EXPECT_FALSE(VoldoetAanFilter(doc, -1));
    EXPECT_FALSE(VoldoetAanFilter(doc, 1));
}

TEST_F(FilterProef, VatCriterionMatchesThePercentageTheCellShows)
{
    const qint32 nul = voeg(rek(dag(2006, 1, 1), 1, "", 50 * E, 0));
    const qint32 half = voeg(rek(dag(2006, 1, 1), 1, "", 112 * E + 2500, 100 * E)); // shows 12.3%
    const qint32 hoog = voeg(rek(dag(2006, 1, 1), 1, "", 112 * E + 7500, 100 * E)); // shows 12.8%
    const qint32 groot = voeg(rek(dag(2006, 1, 1), 1, "", std::numeric_limits<Bedrag>::max(), 1));
    doc.filter.filterPercentage = 12 * E + 3000;
    EXPECT_TRUE(VoldoetAanFilter(doc, half));
    EXPECT_FALSE(VoldoetAanFilter(doc, hoog));
    EXPECT_FALSE(VoldoetAanFilter(doc, nul));
    EXPECT_FALSE(VoldoetAanFilter(doc, groot));
    // 12.25 lies as near to 12.2 as to 12.3, but only the rounded tenth counts.
    doc.filter.filterPercentage = 12 * E + 2000;
    EXPECT_FALSE(VoldoetAanFilter(doc, half));
    doc.filter.filterPercentage = 12 * E + 8000;
    EXPECT_TRUE(VoldoetAanFilter(doc, hoog));
    doc.filter.filterPercentage = 0;
    EXPECT_FALSE(VoldoetAanFilter(doc, nul)); // excl. 0 passes only without a criterion
}

TEST_F(FilterProef, ShownRowsStillPassing)
{
    GeheugenGrid grid;
    voeg(rek(dag(2006, 1, 1), 0, "a", E));
    voeg(rek(dag(2006, 1, 2), 1, "b", E));
    // Element i is the entry shown in grid row i. Row 0 is the heading, so its 0 stands for no
    // entry; row 1 shows entry 1.
    doc.sorteer.rijNaarRekening = {0, 1, 0, 0};
    EXPECT_FALSE(LijstVoldoetAanFilter(doc, grid)); // no filter
    doc.filter.filterCategorie = 1;
    EXPECT_TRUE(LijstVoldoetAanFilter(doc, grid)); // heading row only
    grid.setRows(2);
    EXPECT_TRUE(LijstVoldoetAanFilter(doc, grid));
    doc.rekeningen.zetCategorie(1, 0); // edited after the grid was built
    EXPECT_FALSE(LijstVoldoetAanFilter(doc, grid));
    // Entry 1 passes again below, but rows 2 and 3 map to entry 0 of category 0 and rows 4 to 9
    // have no element in the map, so the answer stays false.
    grid.setRows(10); // more rows than the row map covers
    doc.rekeningen.zetCategorie(1, 1);
    EXPECT_FALSE(LijstVoldoetAanFilter(doc, grid));
}
