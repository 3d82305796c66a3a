// The overview printed to a PDF file: where its words land, read back with
// pdftotext -bbox (poppler-utils).
#include "reports/overzichtprint.h"

#include "platform/ui_printdoel.h"
#include "support/gescripte_berichten.h"
#include "support/pdfwoorden.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ab;
using namespace ab::proef;

TEST(OverviewPdf, ColumnsRowsAndTheSecondPage)
{
    // 60 groups, the empty row and the total row: 52 rows fit on an A4 page
    // of 842 points (140 + 13 x 51 + 33 < 842), the other 10 go to page 2.
    OverzichtTabel t;
    t.geldig = true;
    t.cellen.push_back({"Month", "Expenses:", "Share"});
    for (int i = 0; i < 60; ++i)
        t.cellen.push_back({QStringLiteral("Group%1").arg(i), QStringLiteral("%1.00").arg(100 + i), " 1,6 %"});
    t.cellen.push_back({"", "", ""});
    t.cellen.push_back({"Total", "7770.00", " 100,0 %"});
    GescripteBerichten berichten;
    const QString map = "/nowhere/";
    OverzichtPrintout printout([](TaalTekst k) { return QStringLiteral("L%1").arg(int(k)); }, map, berichten,
                               OverzichtVenster{[&] { return &t; }, [] { return true; }, {}, {}});

    QTemporaryDir temp;
    const QString pad = temp.filePath("overview.pdf");
    auto doel = QPrinterDoel::pdf(pad);
    printout.PrintLijst(*doel, "Overview", "Expenses per month", false, true, false, 12, 10, 13);
    ASSERT_TRUE(berichten.getoond.empty());
    ASSERT_FALSE(doel->DocumentOpen());

    const auto eerste = woorden(pad, 1);
    ASSERT_FALSE(eerste.empty()) << "pdftotext (poppler-utils) is needed";
    EXPECT_NEAR(een(eerste, "Overview").xMin, 21, 2);
    EXPECT_NEAR(een(eerste, "Overview").yMin, 21, 3);
    // The heading at 120: the name at 25, the amount ending at 483 (x2 - 92),
    // the percentage at 575 (the page's 595 points less 20).
    EXPECT_NEAR(een(eerste, "Month").xMin, 25, 1.5);
    EXPECT_NEAR(een(eerste, "Month").yMin, 120, 3);
    EXPECT_NEAR(een(eerste, "Expenses:").xMax, 483, 1.5);
    EXPECT_NEAR(een(eerste, "Share").xMax, 575, 1.5);
    // Rows from 140, 13 points apart.
    const Woord g0 = een(eerste, "Group0");
    EXPECT_NEAR(g0.xMin, 25, 1.5);
    EXPECT_NEAR(g0.yMin, 140, 3);
    EXPECT_NEAR(een(eerste, "100.00").xMax, 483, 1.5);
    EXPECT_NEAR(een(eerste, "Group51").yMin, 140 + 13 * 51, 3);
    EXPECT_EQ(eerste.count("Group52"), 0u);
    EXPECT_NEAR((een(eerste, "L86").xMin + een(eerste, "L86").xMax) / 2, 595 / 2.0, 2);

    // The second page: rows from 140 mod 13 = 10, then the empty row and the total.
    const auto tweede = woorden(pad, 2);
    EXPECT_NEAR(een(tweede, "Group52").yMin, 10, 3);
    EXPECT_EQ(tweede.count("Overview"), 0u);
    EXPECT_EQ(tweede.count("Month"), 0u);
    const Woord totaal = een(tweede, "Total");
    EXPECT_NEAR(totaal.yMin, 10 + 13 * 9, 3);
    EXPECT_NEAR(een(tweede, "7770.00").xMax, 483, 1.5);
    EXPECT_NEAR(een(tweede, "7770.00").yMin, totaal.yMin, 0.5);
    EXPECT_NEAR(een(tweede, "100,0").yMin, totaal.yMin, 0.5);
    EXPECT_EQ(tweede.count("L86"), 1u);
    EXPECT_TRUE(woorden(pad, 3).empty());
}
