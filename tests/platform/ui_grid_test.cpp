/*
 * Drives a real, shown grid widget and checks it from three sides: its own row and column calls,
 * the Qt model behind it and the header that shows the widths. Grid rows count the heading as row
 * 0 while model rows start at the first data row, so grid row r is model row r - 1 throughout.
 * Widths go in and out in twips, 15 to a pixel, and the width asked for is kept apart from the
 * width shown. Each test gets a fresh grid from the fixture, with a model tester and a row source
 * already attached.
 */
#include "platform/ui_grid.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace ab;

namespace {

struct UiGridProef : ::testing::Test {
    UiGrid grid;
    std::unique_ptr<QAbstractItemModelTester> tester;

    UiGridProef()
    {
        // In Fatal mode the tester ends the run at the first inconsistency in the model, so grid
        // calls in these tests also check the signals and indexes that the model gives.
        tester = std::make_unique<QAbstractItemModelTester>(grid.gridModel(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The text names its own grid row, account and column, so a wrong mapping shows in the
        // value itself.
        grid.setRijBron([](int rij, qint32 rekening, int kolom) {
            return QStringLiteral("%1/%2/%3").arg(rij).arg(rekening).arg(kolom);
        });
        grid.resize(600, 300);
        grid.show();
    }
};

} // namespace

TEST_F(UiGridProef, ModelFollowsEveryGridOperation)
{
    grid.setCols(4);
    grid.setRows(10);
    // Ten rows include the heading, which leaves nine for the model.
    EXPECT_EQ(grid.gridModel()->rowCount(), 9);
    EXPECT_EQ(grid.gridModel()->columnCount(), 4);
    grid.setTextMatrix(0, 1, "Datum");
    EXPECT_EQ(grid.gridModel()->headerData(1, Qt::Horizontal).toString(), "Datum");
    const qint32 rekeningen[] = {4, 5, 6};
    grid.ZetRijenRekeningen(1, rekeningen, 3);
    // Model row 1 is grid row 2, which holds the second account, 5.
    EXPECT_EQ(grid.gridModel()->index(1, 2).data().toString(), "2/5/2");
    grid.setTextMatrix(2, 2, "eigen");
    // A text set for one cell goes before what the row source would give there.
    EXPECT_EQ(grid.TextMatrix(2, 2), "eigen");
    grid.setColAlignment(3, uitlijnRechtsBoven);
    EXPECT_EQ(grid.gridModel()->index(0, 3).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignTop));
    grid.VoegRijIn(1);
    // The new row takes place 1, so account 4 moves from row 1 to row 2.
    EXPECT_EQ(grid.RijRekening(2), 4);
    grid.VerwijderRij(3);
    grid.setCols(2);
    grid.setRows(3);
    grid.Vernieuw();
    grid.setRows(1);
    EXPECT_EQ(grid.gridModel()->rowCount(), 0);
    grid.setCols(0);
    EXPECT_EQ(grid.gridModel()->columnCount(), 0);
}

TEST_F(UiGridProef, WidthsInTwips)
{
    grid.setCols(3);
    grid.setColWidth(1, 1095);
    EXPECT_EQ(grid.ColWidth(1), 1095);
    // 1095 / 15 = 73 pixels exactly.
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(1), 73);
    grid.setColWidth(2, 1557); // to the nearest pixel
    // 1557 / 15 = 103.8, rounded to 104 pixels, and 104 * 15 = 1560 comes back.
    EXPECT_EQ(grid.ColWidth(2), 1560);
    EXPECT_EQ(grid.Width(), 600 * 15);
    EXPECT_EQ(grid.Height(), 300 * 15);
    EXPECT_GT(grid.ScrollbalkBreedte(), 0);
    // A column past the last one has width 0 and is no error.
    EXPECT_EQ(grid.ColWidth(5), 0);
}

TEST_F(UiGridProef, SelectionIsShownAndUserChoiceReported)
{
    grid.setCols(3);
    grid.setRows(20);
    QSignalSpy keuze(&grid, &UiGrid::SelChange);
    grid.setRow(4);
    grid.setCol(0);
    grid.setColSel(2);
    EXPECT_EQ(keuze.count(), 0); // the program's own changes are not reported
    // Grid row 4 is model row 3; the selection covers the whole row although columns 0 to 2 were
    // set one by one.
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(3, {}));
    EXPECT_EQ(grid.currentIndex().row(), 3);
    grid.setRow(0); // the heading row: nothing selected
    EXPECT_FALSE(grid.selectionModel()->hasSelection());

    // The user clicks the third data row.
    const QRect vak = grid.visualRect(grid.gridModel()->index(2, 1));
    // The click goes to the viewport, since that is the widget that receives mouse events in a Qt
    // item view. Model row 2 must come back as grid row 3.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, vak.center());
    EXPECT_GE(keuze.count(), 1);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.RowSel(), 3);
    // Rows going away keep the selection inside the grid.
    grid.setRows(2);
    // Two rows are the heading and one data row, so a selection at 3 is drawn back to 1.
    EXPECT_EQ(grid.RowSel(), 1);
}

TEST_F(UiGridProef, TopRowAndVisibleRows)
{
    grid.setCols(2);
    grid.setRows(200);
    grid.setTopRow(50);
    EXPECT_EQ(grid.TopRow(), 50);
    // The heading does not scroll away, so row 0 counts as visible even with row 50 on top.
    EXPECT_TRUE(grid.RowIsVisible(0));
    EXPECT_TRUE(grid.RowIsVisible(50));
    EXPECT_FALSE(grid.RowIsVisible(49));
    EXPECT_FALSE(grid.RowIsVisible(199));
    EXPECT_GT(grid.RowHeight(1), 0);
    EXPECT_GT(grid.RowHeight(0), 0);
    grid.SetFocus();
    grid.setHighLight(0);
    EXPECT_EQ(grid.HighLight(), 0);
}

TEST_F(UiGridProef, AMillionRowsStoreNoText)
{
    tester.reset(); // the tester walks every row
    constexpr int n = 1000000;
    grid.setCols(7);
    grid.setRows(n + 1);
    std::vector<qint32> rekeningen(n);
    for (int i = 0; i < n; ++i)
        rekeningen[size_t(i)] = n - 1 - i;
    grid.ZetRijenRekeningen(1, rekeningen.data(), n);
    EXPECT_EQ(grid.gridModel()->rowCount(), n);
    // The accounts run down from n - 1, so the last row has account 0 and column 6 reads
    // "1000000/0/6".
    EXPECT_EQ(grid.TextMatrix(n, 6), QStringLiteral("%1/0/6").arg(n));
    grid.setTopRow(n - 5);
    grid.setRow(n);
    EXPECT_TRUE(grid.RowIsVisible(n));
    grid.repaint();
    grid.setRows(1);
    EXPECT_EQ(grid.gridModel()->rowCount(), 0);
}

TEST_F(UiGridProef, AColumnIsNeverNarrowerThanItsHeading)
{
    grid.setCols(3);
    grid.setRows(2);
    const QString kop = QStringLiteral("Amount incl. VAT");
    auto *koppen = qobject_cast<GridKop *>(grid.horizontalHeader());
    ASSERT_NE(koppen, nullptr);
    for (int kolom = 0; kolom < 3; ++kolom) {
        grid.setTextMatrix(0, kolom, kop);
        grid.setColAlignment(kolom, kolom == 0 ? uitlijnLinksMidden : kolom == 1 ? uitlijnMiddenMidden : uitlijnRechtsMidden);
        grid.setColWidth(kolom, 600); // 40 pixels asked for
        // The heading makes the column wider on screen, yet the width asked for comes back
        // unchanged; code that stores widths does not pick up the widening.
        EXPECT_EQ(grid.ColWidth(kolom), 600);
        EXPECT_GE(grid.horizontalHeader()->sectionSize(kolom), koppen->fontMetrics().horizontalAdvance(kop));
        EXPECT_EQ(koppen->getoondeTekst(kolom), kop);
    }
}

TEST_F(UiGridProef, ColumnsShowTheirWidestValueAndTheGridScrollsSideways)
{
    const QFontMetrics fm(grid.font());
    grid.setCols(4);
    grid.setRows(4);
    const QStringList koppen = {QStringLiteral("Date"), QStringLiteral("Description"), QStringLiteral("Amount"),
                                QStringLiteral("VAT")};
    for (int k = 0; k < 4; ++k) {
        grid.setTextMatrix(0, k, koppen[k]);
        grid.setColWidth(k, 150); // 10 pixels: every column squeezed
    }
    grid.setColVoorbeeld(0, QStringLiteral("28/12/2000"));
    grid.setColVoorbeeld(2, QStringLiteral("1 234 567.00"));
    const int datum = grid.horizontalHeader()->sectionSize(0);
    EXPECT_GT(datum, fm.horizontalAdvance(QStringLiteral("28/12/2000")));
    EXPECT_GT(grid.horizontalHeader()->sectionSize(2), fm.horizontalAdvance(QStringLiteral("1 234 567.00")));
    // Free text needs its heading only; the widths asked for are kept.
    EXPECT_GE(grid.horizontalHeader()->sectionSize(1), fm.horizontalAdvance(koppen[1]));
    EXPECT_LT(grid.horizontalHeader()->sectionSize(1), datum);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(grid.ColWidth(k), 150) << k;

    // A wide description gives the date what it lacks, and the whole stays as wide as asked.
    grid.setColWidth(1, 6000); // 400 pixels
    int som = 0;
    for (int k = 0; k < 4; ++k)
        som += grid.horizontalHeader()->sectionSize(k);
    // 6000 twips are 400 pixels, plus three columns of 10 makes 430. The columns that need more
    // than 10 take it from the description, so the sum does not grow.
    EXPECT_EQ(som, 430);
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(0), datum);

    // Too narrow a grid for what the columns need: it scrolls sideways.
    grid.resize(150, 200);
    QCoreApplication::processEvents();
    EXPECT_GT(grid.horizontalScrollBar()->maximum(), 0);
}

TEST_F(UiGridProef, AWiderValueInViewWidensItsColumn)
{
    // Only account 7 has a wide text, and only in column 1, so the sample "1.00" set below does
    // not foresee it.
    grid.setRijBron([](int, qint32 rekening, int kolom) {
        return kolom == 1 && rekening == 7 ? QStringLiteral("123 456 789.00") : QStringLiteral("1.00");
    });
    grid.setCols(2);
    grid.setRows(4);
    grid.setColWidth(0, 3000);
    grid.setColWidth(1, 600);
    grid.setColVoorbeeld(1, QStringLiteral("1.00"));
    const qint32 rekeningen[] = {5, 6, 7};
    grid.ZetRijenRekeningen(1, rekeningen, 3);
    // The wide value is met while painting, so the window must be on screen before the forced
    // repaint can count.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    grid.viewport()->repaint();
    EXPECT_GT(grid.horizontalHeader()->sectionSize(1),
              QFontMetrics(grid.font()).horizontalAdvance(QStringLiteral("123 456 789.00")));
    EXPECT_EQ(grid.ColWidth(1), 600);
    // A new sample starts the count again.
    grid.setColVoorbeeld(1, QStringLiteral("1.00"));
    // Setting the sample drops the wider value seen earlier, even when the sample text is the same
    // as before.
    EXPECT_LT(grid.horizontalHeader()->sectionSize(1),
              QFontMetrics(grid.font()).horizontalAdvance(QStringLiteral("123 456 789.00")));
}
