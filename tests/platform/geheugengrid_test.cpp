#include "platform/geheugengrid.h"

#include <gtest/gtest.h>

using namespace ab;

namespace {

struct GridProef : ::testing::Test {
    GeheugenGrid grid;
    int aanroepen = 0;

    GridProef()
    {
        grid.setRijBron([this](int rij, qint32 rekening, int kolom) {
            ++aanroepen;
            return QStringLiteral("%1:%2:%3").arg(rij).arg(rekening).arg(kolom);
        });
    }
};

} // namespace

TEST_F(GridProef, RowsAndColumnsNeverLoseTheHeadingRow)
{
    EXPECT_EQ(grid.Rows(), 1);
    grid.setRows(0);
    EXPECT_EQ(grid.Rows(), 1);
    grid.setRows(5);
    grid.setCols(3);
    EXPECT_EQ(grid.TextMatrix(4, 2), "");
    EXPECT_EQ(grid.TextMatrix(5, 0), "");  // outside: empty
    grid.setTextMatrix(5, 0, "x");         // outside: nothing
    grid.setTextMatrix(-1, 0, "x");
    EXPECT_EQ(grid.ColWidth(3), 0);
}

TEST_F(GridProef, BoundRowsProduceTheirCellsOnDemand)
{
    grid.setRows(4);
    grid.setCols(3);
    const qint32 rekeningen[] = {7, 8};
    grid.ZetRijenRekeningen(2, rekeningen, 2);
    EXPECT_EQ(aanroepen, 0);
    EXPECT_EQ(grid.TextMatrix(2, 1), "2:7:1");
    EXPECT_EQ(grid.TextMatrix(3, 0), "3:8:0");
    EXPECT_EQ(grid.TextMatrix(1, 0), ""); // not bound
    EXPECT_EQ(grid.RijRekening(3), 8);
    EXPECT_EQ(grid.RijRekening(1), -1);
    // A written text stands over the produced one until the row is bound again.
    grid.setTextMatrix(2, 1, "eigen");
    EXPECT_EQ(grid.TextMatrix(2, 1), "eigen");
    EXPECT_EQ(grid.TextMatrix(2, 2), "2:7:2");
    grid.ZetRijRekening(2, 9);
    EXPECT_EQ(grid.TextMatrix(2, 1), "2:9:1");
    // The heading row is never bound.
    grid.ZetRijRekening(0, 1);
    EXPECT_EQ(grid.RijRekening(0), -1);
    // Rows beyond the grid are not bound.
    grid.ZetRijenRekeningen(3, rekeningen, 2);
    EXPECT_EQ(grid.Rows(), 4);
}

TEST_F(GridProef, InsertedAndRemovedRowsMoveTheOthers)
{
    grid.setRows(3);
    grid.setCols(2);
    grid.ZetRijRekening(1, 10);
    grid.ZetRijRekening(2, 20);
    grid.setTextMatrix(2, 1, "t");
    grid.VoegRijIn(1);
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.RijRekening(1), -1);
    EXPECT_EQ(grid.TextMatrix(1, 0), "");
    EXPECT_EQ(grid.RijRekening(2), 10);
    EXPECT_EQ(grid.TextMatrix(2, 0), "1:10:0"); // its texts moved with it
    EXPECT_EQ(grid.TextMatrix(3, 1), "t");
    grid.VerwijderRij(2);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.RijRekening(2), 20);
    grid.VoegRijIn(grid.Rows()); // after the last row
    EXPECT_EQ(grid.Rows(), 4);
    grid.VerwijderRij(0); // the heading row stays
    EXPECT_EQ(grid.Rows(), 4);
    grid.VoegRijenIn(1, 2); // several at the top at once
    ASSERT_EQ(grid.Rows(), 6);
    EXPECT_EQ(grid.RijRekening(1), -1);
    EXPECT_EQ(grid.RijRekening(2), -1);
    EXPECT_EQ(grid.RijRekening(4), 20);
    grid.VoegRijenIn(0, 1); // never above the heading row
    grid.VoegRijenIn(1, 0);
    EXPECT_EQ(grid.Rows(), 6);
}

TEST_F(GridProef, FewerColumnsDropTheirTexts)
{
    grid.setCols(3);
    grid.setTextMatrix(0, 2, "kop");
    grid.setColWidth(2, 1500);
    grid.setCols(2);
    grid.setCols(3);
    EXPECT_EQ(grid.TextMatrix(0, 2), "");
    EXPECT_EQ(grid.ColWidth(2), GridOpslag::standaardBreedte);
}

TEST_F(GridProef, SelectionAndScrolling)
{
    grid.setRows(50);
    grid.setCols(4);
    grid.setRow(5);
    EXPECT_EQ(grid.RowSel(), 5);
    grid.setRowSel(7);
    EXPECT_EQ(grid.Row(), 5);
    EXPECT_EQ(grid.RowSel(), 7);
    grid.setCol(0);
    grid.setColSel(3);
    EXPECT_EQ(grid.ColSel(), 3);
    grid.setRow(50); // no such row: unchanged
    EXPECT_EQ(grid.Row(), 5);
    grid.setRows(6);
    EXPECT_EQ(grid.RowSel(), 5);

    grid.setRows(50);
    grid.zetGrootte(9000, 3000); // 12 rows of 240 fit below the heading
    grid.setTopRow(20);
    EXPECT_EQ(grid.TopRow(), 20);
    EXPECT_TRUE(grid.RowIsVisible(0));
    EXPECT_FALSE(grid.RowIsVisible(19));
    EXPECT_TRUE(grid.RowIsVisible(20));
    EXPECT_TRUE(grid.RowIsVisible(30));
    EXPECT_FALSE(grid.RowIsVisible(31));
    grid.setTopRow(0);
    EXPECT_EQ(grid.TopRow(), 20);
}
