/*
 * Checks how a list's column model gets its default layout, titles, headings and widths, and how
 * it is scaled, validated and repaired. Tests fill a document through StandaardKolommen, change
 * fields of its KolomModel and compare the outcome, often by way of an in-memory grid.
 * ZetKolomKoppen writes the model to that grid, LeesKolomBreedtes takes the grid's widths back
 * into the model, and SchaalKolomBreedtes fits both to a changed grid width. The link between them
 * is kolomRuimte, the width for which the stored column widths hold, which is why it is compared
 * along with them.
 */
#include "columns/kolommen.h"
#include "kolomhulp.h"
#include "platform/geheugengrid.h"

#include <gtest/gtest.h>

using namespace ab;
using namespace ab::proef;

namespace {

// The test framework builds a new fixture for each test, so a test may resize the grid or change
// the model without affecting the next one.
struct KolomProef : ::testing::Test {
    Taaltabel taal = kolomTaal();
    GeheugenGrid grid;
    KolomProef() { grid.zetGrootte(9000, 3000); }

    // Unlike kolomLijst, this passes the grid, so the default widths are fitted at once. The
    // numbering flag has to be set before StandaardKolommen runs, because the numbering column
    // takes 375 twips from the width that is shared out.
    LijstDocument lijst(bool zakelijk, int nummering = 0)
    {
        LijstDocument doc;
        doc.eigenschappen.zakelijk = zakelijk;
        doc.eigenschappen.valuta = "EUR";
        doc.systeemNamen = kolomNamen();
        doc.kolommen.nummering = qint16(nummering);
        StandaardKolommen(doc, taal, grid);
        return doc;
    }
};

} // namespace

TEST(Kolommen, AmountColumnsAreCodes4To12)
{
    // The loop starts one below the lowest column code, 0, and ends one past the highest, 18, so
    // codes outside the table must answer false as well.
    for (int c = -1; c <= 19; ++c)
        EXPECT_EQ(IsBedragKolom(c), c >= 4 && c <= 12) << c;
}

TEST_F(KolomProef, StandardListDefaults)
{
    const LijstDocument doc = lijst(false);
    const KolomModel &k = doc.kolommen;
    EXPECT_EQ(k.aantalKolommen, 5);
    EXPECT_FALSE(k.kolommenApart);
    // Indexed by column code; -1 means not shown. Codes 4 and 5 share position 4 while
    // kolommenApart is false, so six existing codes give five columns.
    const std::array<qint16, 19> pos{0, 1, 2, 3, 4, 4, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(k.kolomPositie, pos);
    for (int c = 0; c < 19; ++c)
        EXPECT_EQ(k.kolomBestaat[size_t(c)], c <= 5) << c;
    // Codes 6 to 9 get titles here although these columns do not exist in a standard list.
    const QStringList titels = {"L25", "L26", "L27", "L28", "L7", "L7", "L7 excl", "L7 excl", "BTW", "BTW (%)"};
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(k.kolomTitel[size_t(c)], titels[c]) << c;
    // 9000 - 17 px scroll bar - 100 - 73 px - 73 px - 119 px = 4670 twips left,
    // shared 1 : 2 by subcategory and description.
    EXPECT_EQ(k.kolomRuimte, 9000);
    EXPECT_EQ(k.kolomBreedte[kDatum], 1095);
    EXPECT_EQ(k.kolomBreedte[kCategorie], 1095);
    EXPECT_EQ(k.kolomBreedte[kBedrag], 1785);
    EXPECT_EQ(k.kolomBreedte[kBedragUit], 1785);
    EXPECT_EQ(k.kolomBreedte[kPercentage], 1095);
    // A third of 4670 is 1556.67, rounded to 1557, and two thirds is 3113.33, rounded to 3113;
    // together they use up the 4670 exactly.
    EXPECT_EQ(k.kolomBreedte[kSubcategorie], 1557);
    EXPECT_EQ(k.kolomBreedte[kOmschrijving], 3113);
}

TEST_F(KolomProef, BusinessListDefaults)
{
    const LijstDocument doc = lijst(true, 1);
    const KolomModel &k = doc.kolommen;
    EXPECT_EQ(k.aantalKolommen, 7);
    // Two twin pairs, 4/5 and 6/7, take one position each. Code 9 exists but has no position:
    // existing and being shown are separate states, so both are checked.
    const std::array<qint16, 10> pos{0, 1, 2, 3, 4, 4, 5, 5, 6, -1};
    for (int c = 0; c < 19; ++c) {
        EXPECT_EQ(k.kolomBestaat[size_t(c)], c <= 9) << c;
        EXPECT_EQ(k.kolomPositie[size_t(c)], c < 10 ? pos[size_t(c)] : -1) << c;
    }
    EXPECT_EQ(k.kolomTitel[kBedrag], "L7 incl");
    EXPECT_EQ(k.kolomTitel[kBedragUit], "L7 incl");
    // The numbering column lies outside the reference width, and it is not part of the count of 7
    // either.
    EXPECT_EQ(k.kolomRuimte, 9000 - 375);
    // 8625 - 255 - 100 - 1095 - 1095 - 1785 - 1785 - 1785 = 725, not more than
    // 100 pixels: the narrow widths.
    EXPECT_EQ(k.kolomBreedte[kSubcategorie], 750);
    // The narrow widths add up to 2250 where only 725 twips are left, so this layout is wider than
    // the grid.
    EXPECT_EQ(k.kolomBreedte[kOmschrijving], 1500);
}

TEST_F(KolomProef, ResetLeavesExtraColumnsTitlesAndWidthsAndGroupFlags)
{
    LijstDocument doc = lijst(false);
    doc.kolommen.kolomBestaat[kExtraTekst2] = true;
    doc.kolommen.kolomPositie[kExtraTekst2] = 5;
    doc.kolommen.kolomTitel[kExtraTekst2] = "Notitie";
    doc.kolommen.kolomBreedte[kExtraTekst2] = 777;
    doc.kolommen.kolommenApart = true;
    doc.kolommen.groepKolomZichtbaar.fill(true);
    // The reset runs on a document already in use. The odd title and the width 777 set above show
    // that those fields were left alone, while existence, position and the shared-amounts switch
    // go back to their defaults.
    StandaardKolommen(doc, taal, grid);
    EXPECT_FALSE(doc.kolommen.kolomBestaat[kExtraTekst2]);
    EXPECT_EQ(doc.kolommen.kolomPositie[kExtraTekst2], -1);
    EXPECT_EQ(doc.kolommen.kolomTitel[kExtraTekst2], "Notitie");
    EXPECT_EQ(doc.kolommen.kolomBreedte[kExtraTekst2], 777);
    EXPECT_FALSE(doc.kolommen.kolommenApart);
    EXPECT_TRUE(doc.kolommen.groepKolomZichtbaar[kExtraTekst2]);
}

TEST_F(KolomProef, WithoutAGridTheDefaultsAreFittedByTheHeadingRow)
{
    // A width other than the fixture's 9000, so that the equality below has to come from fitting
    // to this grid.
    grid.zetGrootte(12345, 3000);
    const LijstDocument metGrid = lijst(false);
    LijstDocument zonder = kolomLijst(false, taal); // the grid is not known yet
    ZetKolomKoppen(zonder, grid);
    EXPECT_EQ(zonder.kolommen.kolomBreedte, metGrid.kolommen.kolomBreedte);
    EXPECT_EQ(zonder.kolommen.kolomRuimte, metGrid.kolommen.kolomRuimte);
    // Once a grid has been seen, the next reset uses its width at once.
    StandaardKolommen(zonder, taal);
    EXPECT_EQ(zonder.kolommen.kolomBreedte, metGrid.kolommen.kolomBreedte);
}

TEST_F(KolomProef, DefaultTitles)
{
    LijstDocument doc = lijst(true);
    EXPECT_TRUE(ZijnStandaardTitels(doc, taal));
    // Differs from the default "L28" in case only: the comparison is case-sensitive.
    doc.kolommen.kolomTitel[kOmschrijving] = "l28";
    EXPECT_FALSE(ZijnStandaardTitels(doc, taal));
    ZetStandaardTitels(doc, taal);
    EXPECT_TRUE(ZijnStandaardTitels(doc, taal));
    // A default title follows the list's words.
    doc.systeemNamen[naamBTW] = "VAT";
    // The stored title still says "BTW (%)" while the default is now composed as "VAT (%)".
    // Changing a word does not rewrite the titles; ZetStandaardTitels has to be called for that.
    EXPECT_FALSE(ZijnStandaardTitels(doc, taal));
    ZetStandaardTitels(doc, taal);
    EXPECT_EQ(doc.kolommen.kolomTitel[kPercentage], "VAT (%)");
    EXPECT_TRUE(ZijnStandaardTitels(doc, taal));
    // Titles of codes 6..9 count in a standard list too.
    LijstDocument std = lijst(false);
    std.kolommen.kolomTitel[kBTW] = "x";
    EXPECT_FALSE(ZijnStandaardTitels(std, taal));
}

TEST_F(KolomProef, HeadingsCarryTheCurrencyOnAmountsOnly)
{
    LijstDocument doc = lijst(true);
    // The defaults cover codes 0 to 9 only. Numbered titles make a heading below show which code
    // it was taken from.
    for (int c = 10; c < 19; ++c)
        doc.kolommen.kolomTitel[size_t(c)] = QStringLiteral("X%1").arg(c);
    EXPECT_EQ(getKolomKop(doc, kDatum), "L25");
    EXPECT_EQ(getKolomKop(doc, kBedrag), "L7 incl (EUR)");
    EXPECT_EQ(getKolomKop(doc, kBTW), "BTW (EUR)");
    // Code 9 lies within the amount range 4 to 12, yet its heading gets no currency; the range
    // test alone does not decide this.
    EXPECT_EQ(getKolomKop(doc, kPercentage), "BTW (%)");
    EXPECT_EQ(getKolomKop(doc, kExtraBedrag2), "X11 (EUR)");
    EXPECT_EQ(getKolomKop(doc, kExtraLijst1), "X13");
    EXPECT_EQ(getKolomKop(doc, kExtraTekst3), "X18");
    doc.eigenschappen.valuta.clear();
    // An empty currency leaves the parentheses in place.
    EXPECT_EQ(getKolomKop(doc, kExcl), "L7 excl ()");
}

TEST_F(KolomProef, HeadingRowSetsColumnsWidthsAndAlignments)
{
    LijstDocument doc = lijst(true, 1);
    // Placing an extra column takes two matching steps: the next free position, 7, and a count
    // raised from 7 to 8.
    doc.kolommen.kolomBestaat[kExtraTekst1] = true;
    doc.kolommen.kolomPositie[kExtraTekst1] = 7;
    doc.kolommen.kolomTitel[kExtraTekst1] = "Notitie";
    doc.kolommen.kolomBreedte[kExtraTekst1] = 900;
    doc.kolommen.aantalKolommen = 8;
    // Starts from a wrong column count, so the nine columns below (eight shown plus the numbering
    // column) must have been set by ZetKolomKoppen.
    grid.setCols(2);
    ZetKolomKoppen(doc, grid);
    ASSERT_EQ(grid.Cols(), 9);
    const QStringList koppen = {"#", "L25", "L26", "L27", "L28", "L7 incl (EUR)", "L7 excl (EUR)", "BTW (EUR)", "Notitie"};
    for (int g = 0; g < 9; ++g)
        EXPECT_EQ(grid.TextMatrix(0, g), koppen[g]) << g;
    // With numbering on, position p is grid column p + 1: the amounts at positions 4 to 6 are in
    // grid columns 5 to 7.
    for (int g = 0; g < 9; ++g)
        EXPECT_EQ(grid.ColAlignment(g), (g >= 5 && g <= 7) ? 6 : 0) << g;
    EXPECT_EQ(grid.ColWidth(1), 1095);
    EXPECT_EQ(grid.ColWidth(5), 1785);
    EXPECT_EQ(grid.ColWidth(8), 900);

    // Without numbering the first column is the date.
    doc.kolommen.nummering = 0;
    ZetKolomKoppen(doc, grid);
    EXPECT_EQ(grid.Cols(), 8);
    EXPECT_EQ(grid.TextMatrix(0, 0), "L25");
}

TEST_F(KolomProef, WidthsFollowTheGrid)
{
    LijstDocument doc = lijst(false);
    KolomModel &k = doc.kolommen;
    ZetKolomKoppen(doc, grid);
    SchaalKolomBreedtes(k, grid); // nothing changed: nothing moves
    EXPECT_EQ(k.kolomBreedte[kOmschrijving], 3113);
    EXPECT_EQ(k.kolomRuimte, 9000);

    // The user widens a column; reading takes it over.
    grid.setColWidth(2, 2000);
    LeesKolomBreedtes(k, grid);
    EXPECT_EQ(k.kolomBreedte[kSubcategorie], 2000);

    // A wider window widens every column by the same factor (ties to even).
    grid.zetGrootte(13500, 3000);
    SchaalKolomBreedtes(k, grid);
    EXPECT_EQ(k.kolomRuimte, 13500);
    EXPECT_EQ(k.kolomBreedte[kDatum], 1642);      // 1095 x 1.5 = 1642.5
    EXPECT_EQ(k.kolomBreedte[kSubcategorie], 3000);
    EXPECT_EQ(k.kolomBreedte[kBedrag], 2678);     // 2677.5
    // The twin is not a grid column of its own, yet its stored width has to follow, so that both
    // codes agree on the column they share.
    EXPECT_EQ(k.kolomBreedte[kBedragUit], 2678);  // twin, same grid column
    EXPECT_EQ(grid.ColWidth(0), 1642);

    // Numbering on: the 375-twip column is taken from the same width.
    LeesKolomBreedtes(k, grid);
    k.nummering = 1;
    // Puts the new column in front by hand. The widths move right starting from the last column,
    // so each one is copied before it is overwritten; column 0 gets its own width afterwards.
    grid.setCols(grid.Cols() + 1);
    for (int g = grid.Cols() - 1; g > 0; --g)
        grid.setColWidth(g, grid.ColWidth(g - 1));
    grid.setColWidth(0, 375);
    SchaalKolomBreedtes(k, grid);
    EXPECT_EQ(k.kolomRuimte, 13500 - 375);
    EXPECT_EQ(k.kolomBreedte[kSubcategorie], 2917); // 3000 x 13125 / 13500 = 2916.67
}

TEST_F(KolomProef, ADamagedReferenceWidthIsNotDividedBy)
{
    LijstDocument doc = lijst(false);
    ZetKolomKoppen(doc, grid);
    // A reference width of 0 gives no scaling factor. The column widths then stay as they are and
    // only the reference is set again from the grid.
    doc.kolommen.kolomRuimte = 0;
    SchaalKolomBreedtes(doc.kolommen, grid);
    EXPECT_EQ(doc.kolommen.kolomRuimte, 9000);
    EXPECT_EQ(doc.kolommen.kolomBreedte[kOmschrijving], 3113);
}

TEST_F(KolomProef, AGridWithoutRoomNeverLosesTheWidths)
{
    // Squeezed to nothing, narrower than the numbering column, or so narrow
    // that every column rounds to nothing: after reading back (as before a
    // save or a resize) and widening again, the columns are as they were.
    struct Geval { const char *naam; int breedte; int nummering; };
    const Geval gevallen[] = {{"no width", 0, 0}, {"below the numbering column", 200, 1}, {"one twip", 1, 0}};
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        // A new grid for each case, since the one before leaves its column count and widths
        // behind.
        grid = GeheugenGrid();
        grid.zetGrootte(9000, 3000);
        LijstDocument doc = lijst(false, g.nummering);
        KolomModel &k = doc.kolommen;
        ZetKolomKoppen(doc, grid);
        // Column 0 belongs to no column code, so the model holds no width for it and the test sets
        // it.
        if (g.nummering)
            grid.setColWidth(0, nummerKolomBreedte);
        // Scales once at the normal width, so that the values saved next are a settled state to
        // compare with.
        SchaalKolomBreedtes(k, grid);
        const auto breedtes = k.kolomBreedte;
        const qint32 ruimte = k.kolomRuimte;

        // At one twip even the widest column comes to 3113 / 9000 = 0.35 and rounds to 0. With
        // numbering, 200 twips is less than the numbering column alone, which leaves less than
        // nothing for the others.
        grid.zetGrootte(g.breedte, 3000);
        SchaalKolomBreedtes(k, grid);
        // The squeezed grid widths must not replace the stored ones here: once the model holds
        // zeros, no later factor can bring the columns back.
        LeesKolomBreedtes(k, grid);
        EXPECT_EQ(k.kolomRuimte, ruimte);
        EXPECT_EQ(k.kolomBreedte, breedtes);

        grid.zetGrootte(9000, 3000);
        LeesKolomBreedtes(k, grid); // the resize reads before the grid grows
        SchaalKolomBreedtes(k, grid);
        EXPECT_EQ(k.kolomRuimte, ruimte);
        EXPECT_EQ(k.kolomBreedte, breedtes);
        // The description is at position 3, so it is in grid column 3, or 4 with numbering.
        EXPECT_EQ(grid.ColWidth(g.nummering + 3), breedtes[kOmschrijving]);
    }
}

TEST_F(KolomProef, DefaultsOnAGridWithoutRoomKeepAPositiveReferenceWidth)
{
    grid.zetGrootte(0, 3000);
    LijstDocument doc = lijst(false, 1);
    // With no room to measure, the standard grid width is the reference, and the numbering column
    // is not taken from it.
    EXPECT_EQ(doc.kolommen.kolomRuimte, standaardRasterBreedte);
    LijstDocument voorlopig = kolomLijst(true, taal);
    // The other route to a grid without room: defaults made without a grid and fitted only now.
    // The reference has to stay positive because later scaling is relative to it.
    ZetKolomKoppen(voorlopig, grid);
    EXPECT_GT(voorlopig.kolommen.kolomRuimte, 0);
    EXPECT_TRUE(BreedtesBruikbaar(voorlopig.kolommen));
}

TEST_F(KolomProef, ColumnLayoutConsistency)
{
    struct Geval { const char *naam; bool zakelijk; void (*maak)(KolomModel &); bool klopt; };
    // Each row edits a default layout. Shown columns must fill positions 0 to count - 1 without
    // gaps or doubles, except that twins share one position while kolommenApart is false. Hiding
    // the subcategory therefore moves the description to 2 and both amounts to 3, and lowers the
    // count to 4. The fixed columns that exist must also match the list kind.
    const Geval gevallen[] = {
        {"standard defaults", false, [](KolomModel &) {}, true},
        {"business defaults", true, [](KolomModel &) {}, true},
        {"separate amounts", false, [](KolomModel &k) { k.kolommenApart = true; k.kolomPositie[kBedragUit] = 5; k.aantalKolommen = 6; }, true},
        {"a hidden column, count lowered", false, [](KolomModel &k) { k.kolomPositie[kSubcategorie] = -1; k.kolomPositie[kOmschrijving] = 2; k.kolomPositie[kBedrag] = k.kolomPositie[kBedragUit] = 3; k.aantalKolommen = 4; }, true},
        {"two columns at one position", false, [](KolomModel &k) { k.kolomPositie[kCategorie] = 0; }, false},
        {"a gap in the positions", false, [](KolomModel &k) { k.aantalKolommen = 6; }, false},
        {"a position beyond the count", false, [](KolomModel &k) { k.aantalKolommen = 4; }, false},
        {"no column shown", false, [](KolomModel &k) { k.aantalKolommen = 0; k.kolomPositie.fill(-1); }, false},
        {"twins apart while shared", true, [](KolomModel &k) { k.kolomPositie[kExclUit] = 6; }, false},
        {"a column that does not exist placed", false, [](KolomModel &k) { k.kolomPositie[kExtraTekst1] = 5; k.aantalKolommen = 6; }, false},
        {"a fixed column missing", true, [](KolomModel &k) { k.kolomBestaat[kPercentage] = false; }, false},
        {"a business column in a standard list", false, [](KolomModel &k) { k.kolomBestaat[kBTW] = true; }, false},
    };
    for (const Geval &g : gevallen) {
        // Every case gets its own document, so the edits do not add up.
        LijstDocument doc = lijst(g.zakelijk);
        g.maak(doc.kolommen);
        EXPECT_EQ(KolomIndelingKlopt(doc.kolommen, g.zakelijk), g.klopt) << g.naam;
    }
}

TEST_F(KolomProef, RepairGivesTheDefaultLayoutAndKeepsTheExtraColumns)
{
    LijstDocument doc = lijst(true);
    KolomModel &k = doc.kolommen;
    // The higher code comes first here, so the positions expected below show code order and not
    // the order in which the columns were added.
    for (int c : {kExtraTekst1, kExtraBedrag2}) {
        k.kolomBestaat[size_t(c)] = true;
        k.kolomTitel[size_t(c)] = QStringLiteral("Extra %1").arg(c);
        k.kolomBreedte[size_t(c)] = 0;
    }
    k.kolomPositie[kExtraTekst1] = 0; // on top of the date
    k.kolomTitel[kDatum] = "When";
    k.kolommenApart = true;
    k.kolomBreedte.fill(0);
    k.kolomRuimte = 0;
    // The repair gets no grid, so the widths it leaves are fitted later, by ZetKolomKoppen.
    HerstelKolomIndeling(doc, taal);

    EXPECT_TRUE(KolomIndelingKlopt(k, true));
    EXPECT_FALSE(k.kolommenApart);
    // Seven fixed columns and the two extra ones.
    EXPECT_EQ(k.aantalKolommen, 9);
    EXPECT_EQ(k.kolomPositie[kDatum], 0);
    EXPECT_EQ(k.kolomPositie[kExtraBedrag2], 7); // in code order after the fixed columns
    EXPECT_EQ(k.kolomPositie[kExtraTekst1], 8);
    // Fixed columns get their default title back, while an extra column has no default and keeps
    // its own.
    EXPECT_EQ(k.kolomTitel[kDatum], "L25");
    EXPECT_EQ(k.kolomTitel[kExtraTekst1], QStringLiteral("Extra %1").arg(kExtraTekst1));
    // Default widths, fitted to the grid by the heading row.
    ZetKolomKoppen(doc, grid);
    auto verwacht = lijst(true).kolommen.kolomBreedte;
    verwacht[kExtraBedrag2] = verwacht[kExtraTekst1] = extraKolomBreedte;
    EXPECT_EQ(k.kolomBreedte, verwacht);
    EXPECT_TRUE(BreedtesBruikbaar(k));
}
