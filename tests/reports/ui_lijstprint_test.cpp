// The main list printed to a PDF file: where its words land, read back with
// pdftotext -bbox (poppler-utils).
#include "reports/lijstprint.h"

#include "entry/entryhulp.h"
#include "platform/ui_printdoel.h"
#include "support/gescripte_berichten.h"
#include "support/pdfwoorden.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ab;
using namespace ab::proef;

TEST(MainListPdf, WordsWhereThePrintoutPutsThem)
{
    Weergave w;
    w.doc.rekeningen.append(rek(dag(2024, 5, 1), 0, "Salary", 2500 * E, 0, "May"));
    w.doc.rekeningen.append(rek(dag(2024, 5, 2), 1, "Rent", 900 * E, 0, "Flat"));
    w.w->ToonLijst(true);
    GescripteBerichten berichten;
    const QString map = "/nowhere/";
    LijstPrintout printout(w.doc, w.grid, w.taal, w.opmaak, map, berichten);

    QTemporaryDir temp;
    const QString pad = temp.filePath("list.pdf");
    auto doel = QPrinterDoel::pdf(pad);
    printout.PrintLijst(*doel, "Budget", "Everything", false, true, false, 12, 10, 13);
    ASSERT_TRUE(berichten.getoond.empty());
    ASSERT_FALSE(doel->DocumentOpen());

    const auto pagina = woorden(pad, 1);
    ASSERT_FALSE(pagina.empty()) << "pdftotext (poppler-utils) is needed";
    // The title's and subtitle's top-left corners (a word's box starts a
    // little below the text's top: the font's internal leading).
    const Woord titel = een(pagina, "Budget");
    EXPECT_NEAR(titel.xMin, 21, 2);
    EXPECT_NEAR(titel.yMin, 21, 3);
    const Woord sub = een(pagina, "Everything");
    EXPECT_NEAR(sub.xMin, 20, 2);
    EXPECT_NEAR(sub.yMin, 69, 3);
    // Rows at 140 and 153 in the columns' x; amounts end at their column's edge.
    const KolomModel &k = w.doc.kolommen;
    const Woord salaris = een(pagina, "Salary");
    EXPECT_NEAR(salaris.xMin, k.printKolomX[gridKolom(k, kSubcategorie)], 1.5);
    EXPECT_NEAR(salaris.yMin, 140, 3);
    const Woord huur = een(pagina, "Rent");
    EXPECT_NEAR(huur.yMin, 153, 3);
    const int bedrag = gridKolom(k, kBedrag);
    // The amount appears in its row and in the income total; the row's is the higher.
    ASSERT_EQ(pagina.count("2500.00"), 2u);
    const auto [van, tot] = pagina.equal_range("2500.00");
    const Woord b = std::min(van->second, std::next(van)->second,
                             [](const Woord &x, const Woord &y) { return x.yMin < y.yMin; });
    (void)tot;
    EXPECT_NEAR(b.yMin, 140, 3);
    EXPECT_NEAR(b.xMax, k.printKolomX[bedrag] + k.printKolomBreedte[bedrag], 1.5);
    // The totals block from line 4, two empty lines under the last row;
    // the balance on line 6. Labels at 25, amounts ending at 245.
    const Woord label = een(pagina, "L101:");
    EXPECT_NEAR(label.xMin, 25, 1.5);
    EXPECT_NEAR(label.yMin, 140 + 13 * 6, 3);
    const Woord saldo = een(pagina, "1600.00");
    EXPECT_NEAR(saldo.xMax, 245, 1.5);
    EXPECT_NEAR(saldo.yMin, label.yMin, 0.5);
    // The footer, centred near the bottom.
    const Woord voet = een(pagina, "L86");
    EXPECT_NEAR((voet.xMin + voet.xMax) / 2, 595 / 2.0, 2);
    EXPECT_NEAR(voet.yMin, 842 - 15, 3);
}
