/*
 * Checks the texts shown for entries in a list's rows. getCelTekst makes a text straight from the
 * document, while a grid row is bound to an entry number and gets its texts through the row source
 * from MaakRijBron. That source reads the document and the formats when a cell is asked for, so
 * changes to either show without binding again. Row 0 holds the headings, so entry rows start at 1
 * while entry numbers start at 0. The last test compares LijstRijen, which needs no grid, with a
 * grid filled from the same row map.
 */
#include "columns/lijstrijen.h"
#include "columns/rijen.h"
#include "kolomhulp.h"
#include "platform/geheugengrid.h"

#include <gtest/gtest.h>

using namespace ab;
using namespace ab::proef;

namespace {

// The order of the members matters: doc is built from taal, and the grid's row source keeps using
// doc and opmaak, so the grid is declared last and destroyed first.
struct RijProef : ::testing::Test {
    Taaltabel taal = kolomTaal();
    LijstDocument doc = kolomLijst(true, taal);
    RijOpmaak opmaak;
    GeheugenGrid grid;

    RijProef()
    {
        // The extra columns exist from here on but have no position, so the list still shows its
        // seven default columns until toonAlles places them.
        for (int c = kExtraBedrag1; c <= kExtraTekst3; ++c)
            doc.zetKolomBestaat(c, true);
        const qint32 inkomen = doc.voegRekeningToe(rek(dag(2006, 3, 9), 0, "Salaris", 121 * E, 100 * E, "maart"));
        // One list for each extra amount column, with the value of the first entry. A unit is
        // 10000, so -2 * E - 5000 is shown as "- 2.50".
        doc.rekExtraBedrag = {{{E}, {-2 * E - 5000}, {0}}};
        for (int k = 0; k < 3; ++k) {
            doc.extraLijstPlek(k, inkomen) = QStringLiteral("l%1").arg(k + 1);
            doc.extraTekstPlek(k, inkomen) = QStringLiteral("t%1").arg(k + 1);
        }
        doc.rekeningen.append(rek(dag(2006, 3, 10), 1, "Huur", 25 * E, 0, "april"));
        // A negative expense whose amount excluding VAT is equal to it: VAT 0, but still a base
        // for a percentage, unlike the entry above with base 0.
        doc.rekeningen.append(rek(dag(2006, 3, 11), 1, "Huur", -7 * E, -7 * E));
        grid.setRijBron(MaakRijBron(doc, opmaak));
    }

    // Shows every column code 0..18 in that order (twins apart).
    void toonAlles(int nummering)
    {
        // Position equals code here, which requires the twins to be apart. The grid's columns are
        // set directly, so no heading row is needed.
        KolomModel &k = doc.kolommen;
        k.kolommenApart = true;
        k.nummering = qint16(nummering);
        for (int c = 0; c < 19; ++c)
            k.kolomPositie[size_t(c)] = qint16(c);
        k.aantalKolommen = 19;
        grid.setCols(19 + nummering);
        grid.setRows(4);
    }
};

} // namespace

TEST_F(RijProef, CellTextOfEveryCode)
{
    // Indexed by code. While the amounts are shared, both codes of a twin pair give the same text.
    // VAT is 121 - 100 = 21, and 21 / 100 gives "21.0%".
    const QStringList inkomen = {"09/03/2006", "inkomsten", "Salaris", "maart", "121.00", "121.00", "100.00",
                                 "100.00", "21.00", "21.0%", "1.00", "- 2.50", "0.00", "l1", "l2", "l3", "t1", "t2", "t3"};
    for (int c = 0; c < 19; ++c)
        EXPECT_EQ(getCelTekst(doc, c, 0, opmaak.opmaak), inkomen[c]) << c;
    // An expense is shown as stored, no minus sign; excl. 0: no percentage
    // but a VAT amount equal to the amount.
    EXPECT_EQ(getCelTekst(doc, kCategorie, 1, opmaak.opmaak), "uitgaven");
    EXPECT_EQ(getCelTekst(doc, kBedrag, 1, opmaak.opmaak), "25.00");
    EXPECT_EQ(getCelTekst(doc, kBTW, 1, opmaak.opmaak), "25.00");
    EXPECT_EQ(getCelTekst(doc, kPercentage, 1, opmaak.opmaak), "");
    EXPECT_EQ(getCelTekst(doc, kBedrag, 2, opmaak.opmaak), "- 7.00");
    EXPECT_EQ(getCelTekst(doc, kPercentage, 2, opmaak.opmaak), "0.0%");
    // A code past the last one and an entry number past the last entry both give an empty text.
    EXPECT_EQ(getCelTekst(doc, 19, 0, opmaak.opmaak), "");
    EXPECT_EQ(getCelTekst(doc, kDatum, 3, opmaak.opmaak), "");

    // Separate columns: each side only in its own column.
    doc.kolommen.kolommenApart = true;
    // The category picks the side, not the sign: entry 1 has a positive amount of 25.00 and still
    // goes to the expense column.
    EXPECT_EQ(getCelTekst(doc, kBedrag, 0, opmaak.opmaak), "121.00");
    EXPECT_EQ(getCelTekst(doc, kBedragUit, 0, opmaak.opmaak), "");
    EXPECT_EQ(getCelTekst(doc, kExclUit, 0, opmaak.opmaak), "");
    EXPECT_EQ(getCelTekst(doc, kBedrag, 1, opmaak.opmaak), "");
    EXPECT_EQ(getCelTekst(doc, kBedragUit, 1, opmaak.opmaak), "25.00");
    EXPECT_EQ(getCelTekst(doc, kExcl, 1, opmaak.opmaak), "");

    // The formats are inputs.
    Opmaak ander;
    ander.datumFormaat = 2;
    ander.datumScheiding = u'-';
    ander.decimaalTeken = u',';
    ander.bedragFormaat = 3;
    doc.rekeningen[0].rekBedrag = 1234567 * E;
    EXPECT_EQ(getCelTekst(doc, kDatum, 0, ander), "2006-03-09");
    EXPECT_EQ(getCelTekst(doc, kBedrag, 0, ander), "1 234 567");
    // (1234567 - 100) / 100 is 12344.67, or 1234467 percent. The percentage follows the decimal
    // sign but not the amount format, as it keeps its decimal.
    EXPECT_EQ(getCelTekst(doc, kPercentage, 0, ander), "1234467,0%");
}

TEST_F(RijProef, RowsOfBothListKindsWithSharedAndSeparateColumns)
{
    grid.setRows(4);
    ZetKolomKoppen(doc, grid);
    ZetRekeningInRij(grid, 1, 0);
    ZetRekeningInRij(grid, 2, 1);
    const QStringList rij1 = {"09/03/2006", "inkomsten", "Salaris", "maart", "121.00", "100.00", "21.00"};
    const QStringList rij2 = {"10/03/2006", "uitgaven", "Huur", "april", "25.00", "0.00", "25.00"};
    for (int g = 0; g < 7; ++g) {
        EXPECT_EQ(grid.TextMatrix(1, g), rij1[g]) << g;
        EXPECT_EQ(grid.TextMatrix(2, g), rij2[g]) << g;
    }

    // A standard list with separate income and expense columns.
    LijstDocument std = kolomLijst(false, taal);
    std.rekeningen = doc.rekeningen;
    KolomModel &k = std.kolommen;
    k.kolommenApart = true;
    k.kolomPositie[kBedragUit] = 5;
    k.aantalKolommen = 6;
    // Only the source is replaced. Rows 1 and 2 stay bound to entries 0 and 1, which the new list
    // has as well, so they need no new binding.
    grid.setRijBron(MaakRijBron(std, opmaak));
    ZetKolomKoppen(std, grid);
    ASSERT_EQ(grid.Cols(), 6);
    grid.Vernieuw();
    EXPECT_EQ(grid.TextMatrix(1, 4), "121.00");
    EXPECT_EQ(grid.TextMatrix(1, 5), "");
    EXPECT_EQ(grid.TextMatrix(2, 4), "");
    EXPECT_EQ(grid.TextMatrix(2, 5), "25.00");
    // Back to one shared column: every amount in it.
    k.kolommenApart = false;
    // Sharing again takes three matching changes: the switch, the twin back at position 4, and the
    // count.
    k.kolomPositie[kBedragUit] = 4;
    k.aantalKolommen = 5;
    ZetKolomKoppen(std, grid);
    EXPECT_EQ(grid.TextMatrix(1, 4), "121.00");
    EXPECT_EQ(grid.TextMatrix(2, 4), "25.00");
}

TEST_F(RijProef, EveryShownCodeLandsInItsGridColumn)
{
    toonAlles(1);
    ZetRekeningInRij(grid, 3, 0);
    for (int c = 0; c < 19; ++c)
        EXPECT_EQ(grid.TextMatrix(3, c + 1), getCelTekst(doc, c, 0, opmaak.opmaak)) << c;
    // An income entry leaves the expense twin empty, which shows that the twins were really apart
    // in the comparison above.
    EXPECT_EQ(grid.TextMatrix(3, kBedragUit + 1), "");
}

TEST_F(RijProef, NumberingColumn)
{
    doc.kolommen.nummering = 1;
    grid.setRows(4);
    ZetKolomKoppen(doc, grid);
    // Row and entry are chosen to differ: entry 2 in row 1 reads "3" as an entry number and "1" as
    // a row number.
    ZetRekeningInRij(grid, 1, 2);
    EXPECT_EQ(grid.TextMatrix(1, 0), "3"); // the entry number
    opmaak.rijNummer = true;
    EXPECT_EQ(grid.TextMatrix(1, 0), "1"); // the row number
    EXPECT_EQ(grid.TextMatrix(1, 1), "11/03/2006");
    // Switched off: no cell keeps an old number.
    doc.kolommen.nummering = 0;
    ZetKolomKoppen(doc, grid);
    ZetRekeningInRij(grid, 1, 2);
    EXPECT_EQ(grid.TextMatrix(1, 0), "11/03/2006");
}

TEST_F(RijProef, WritingARowDropsTextsWrittenIntoIt)
{
    grid.setRows(3);
    ZetKolomKoppen(doc, grid);
    grid.setCols(8); // one column no code uses
    // A text written into a cell goes before the source's text until its row is bound again.
    // Binding row 1 clears such texts over the whole row, the unused column included, and leaves
    // row 2 alone.
    grid.setTextMatrix(1, 7, "oud");
    grid.setTextMatrix(1, 2, "oud");
    grid.setTextMatrix(2, 2, "blijft");
    ZetRekeningInRij(grid, 1, 0);
    EXPECT_EQ(grid.TextMatrix(1, 7), "");
    EXPECT_EQ(grid.TextMatrix(1, 2), "Salaris");
    EXPECT_EQ(grid.TextMatrix(2, 2), "blijft");
}

TEST_F(RijProef, RowEqualityTest)
{
    grid.setRows(4);
    ZetKolomKoppen(doc, grid);
    ZetRekeningInRij(grid, 1, 1);
    ZetRekeningInRij(grid, 2, 2);
    // The last two arguments are the grid row and the entry whose texts it should show.
    EXPECT_TRUE(IsRijGelijk(grid, doc, opmaak.opmaak, 1, 1));
    EXPECT_FALSE(IsRijGelijk(grid, doc, opmaak.opmaak, 1, 2)); // rows shifted under the map
    EXPECT_FALSE(IsRijGelijk(grid, doc, opmaak.opmaak, 1, 7)); // no such entry
    // A text written over a cell differs from the entry.
    grid.setTextMatrix(2, 3, "anders");
    EXPECT_FALSE(IsRijGelijk(grid, doc, opmaak.opmaak, 2, 2));
    // The numbering cell is not compared; two entries showing the same texts are equal.
    doc.kolommen.nummering = 1;
    ZetKolomKoppen(doc, grid);
    // Entry 3 is a copy of entry 1. Row 3 would be numbered 4 and entry 1 would be 2, so equality
    // holds only because that cell is skipped.
    doc.rekeningen.append(doc.rekeningen.rekening(1));
    ZetRekeningInRij(grid, 3, 3);
    EXPECT_TRUE(IsRijGelijk(grid, doc, opmaak.opmaak, 3, 1));
    // No compared cell at all: true.
    for (int c = 0; c < 19; ++c)
        doc.kolommen.kolomPositie[size_t(c)] = -1;
    EXPECT_TRUE(IsRijGelijk(grid, doc, opmaak.opmaak, 1, 2));
}

TEST_F(RijProef, ABoundRowShowsItsEntryAsItIsNow)
{
    grid.setRows(2);
    ZetKolomKoppen(doc, grid);
    ZetRekeningInRij(grid, 1, 1);
    doc.rekeningen[1].rekSubcategorie = "Energie"; // changed, row not rewritten
    EXPECT_EQ(grid.TextMatrix(1, 2), "Energie");
    // Both sides read the entry as it is now, so a change to a bound entry does not make its row
    // unequal.
    EXPECT_TRUE(IsRijGelijk(grid, doc, opmaak.opmaak, 1, 1));
}

TEST_F(RijProef, RowMapWrittenInOneCall)
{
    grid.setRows(4);
    ZetKolomKoppen(doc, grid);
    // Indexed by grid row: element 0 belongs to the heading row and is not used. With sortAantal 3
    // only rows 1 to 3 are bound, and the fifth element is left out.
    doc.sorteer.rijNaarRekening = {0, 2, 0, 1, 0};
    doc.sorteer.sortAantal = 3;
    ZetRekeningenInRijen(grid, doc.sorteer);
    EXPECT_EQ(grid.RijRekening(1), 2);
    EXPECT_EQ(grid.RijRekening(2), 0);
    EXPECT_EQ(grid.RijRekening(3), 1);
    EXPECT_EQ(grid.TextMatrix(3, 2), "Huur");
}

// The row model gives every cell, heading and alignment that a grid built
// from it shows, whatever the layout: every code, shared or separate twins,
// with or without the numbering column, row or entry numbers.
TEST_F(RijProef, TheRowModelReadsAsTheGridBuiltFromItShows)
{
    struct Geval {
        bool alles, apart;
        int nummering;
        bool rijNummer;
    };
    const Geval gevallen[] = {{false, false, 0, false}, {false, true, 1, false}, {true, true, 1, true},
                              {true, false, 0, true}};
    doc.sorteer.rijNaarRekening = {0, 2, 0, 1};
    // The cases share one document and toonAlles is not undone, so the cases with the default
    // layout have to come first.
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.alles << g.apart << g.nummering << g.rijNummer);
        if (g.alles)
            toonAlles(g.nummering);
        // Set after toonAlles, which turns the twins apart. The last case thus has separate
        // positions while the amounts are shared, and the second has the reverse.
        doc.kolommen.kolommenApart = g.apart;
        doc.kolommen.nummering = qint16(g.nummering);
        opmaak.rijNummer = g.rijNummer;
        // The grid as the list display builds it from the row map.
        grid.setRows(1);
        // The grid is down to its heading row at this point, so no data row of the case before
        // remains when the rows are added again.
        ZetKolomKoppen(doc, grid);
        grid.setRows(4);
        ZetKaartInRijen(grid, doc.sorteer.rijNaarRekening, 1, 3);

        const LijstRijen rijen(doc, opmaak);
        ASSERT_EQ(rijen.Rijen(), grid.Rows());
        ASSERT_EQ(rijen.Kolommen(), grid.Cols());
        QVector<qint32> rekeningen;
        rijen.voorRijen(1, rijen.Rijen(), [&](qsizetype, qint32 e) { rekeningen << e; });
        EXPECT_EQ(rekeningen, (QVector<qint32>{2, 0, 1}));
        for (int c = 0; c < grid.Cols(); ++c) {
            EXPECT_EQ(rijen.Uitlijning(c), grid.ColAlignment(c)) << c;
            for (int r = 0; r < grid.Rows(); ++r)
                EXPECT_EQ(rijen.Tekst(r, c), grid.TextMatrix(r, c)) << r << "," << c;
        }
        // The heading row and a row past the end have no entry, and a text asked for past the end
        // is empty.
        EXPECT_EQ(rijen.Rekening(0), -1);
        EXPECT_EQ(rijen.Rekening(4), -1);
        EXPECT_EQ(rijen.Tekst(4, 0), "");
    }
}
