#include "reports/printdialoog.h"
#include "reports/printvoorbeeld.h"
#include "support/gescripte_berichten.h"
#include "support/proefprintout.h"

#include <gtest/gtest.h>

using namespace ab;

TEST(PrintPreviewStrip, PageImageNames)
{
    EXPECT_EQ(PaginaAfbeeldingNaam(0), "MNV Print Preview 0.bmp");
    EXPECT_EQ(PaginaAfbeeldingNaam(12), "MNV Print Preview 12.bmp");
}

TEST(PrintPreviewStrip, OnePortraitPage)
{
    VoorbeeldStrook s;
    s.begin(true);
    EXPECT_EQ(s.breedte(), 1);
    EXPECT_EQ(s.volgendeIndex(), 0);
    s.groei();
    EXPECT_EQ(s.breedte(), 350);
    EXPECT_EQ(s.hoogte(), 495);
    EXPECT_FALSE(s.vorigeMag());
    EXPECT_FALSE(s.volgendeMag());
    EXPECT_EQ(s.caption("Preview", "page", "of"), "Preview (page 1 of 1)");
}

TEST(PrintPreviewStrip, ThreeLandscapePages)
{
    VoorbeeldStrook s;
    s.begin(false);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(s.volgendeIndex(), n);
        s.groei();
    }
    EXPECT_EQ(s.breedte(), 1485);
    EXPECT_EQ(s.viewportBreedte(), 495);
    EXPECT_EQ(s.viewportHoogte(), 350);
    EXPECT_TRUE(s.volgendeMag());
    s.volgende();
    EXPECT_EQ(s.caption("Preview", "page", "of"), "Preview (page 2 of 3)");
    s.volgende();
    EXPECT_EQ(s.links(), -990);
    EXPECT_EQ(s.getoondeIndex(), 2);
    EXPECT_FALSE(s.volgendeMag());
    EXPECT_TRUE(s.vorigeMag());
    s.vorige();
    EXPECT_EQ(s.getoondeIndex(), 1);

    // A new preview starts empty, at its first page.
    s.begin(true);
    EXPECT_EQ(s.breedte(), 1);
    EXPECT_EQ(s.links(), 0);
    EXPECT_EQ(s.paginaStap(), 350);
}

TEST(PrintDialogRules, PrinterSelectedInTheList)
{
    struct Geval {
        QStringList namen;
        QString onthouden, standaard;
        int index;
    };
    const Geval gevallen[] = {
        {{"A", "B", "C"}, "", "B", 1},   // first use: the default
        {{"A", "B", "C"}, "C", "B", 2},  // the one chosen before
        {{"A", "B"}, "C", "B", 1},       // chosen before and gone: the default, without a word
        {{"A", "B"}, "C", "X", 0},       // and no default either: the first
        {{"A", "B", "A"}, "A", "B", 2},  // repeated names: the last
        {{"B", "A", "B"}, "", "B", 2},
        {{}, "A", "A", -1},
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(KiesPrinterIndex(g.namen, g.onthouden, g.standaard), g.index) << g.namen.join(',').toStdString();
}

TEST(PrintDialogRules, LetterSizes)
{
    EXPECT_EQ(Groottes(true), (PrintGroottes{10, 8, 11}));
    EXPECT_EQ(Groottes(false), (PrintGroottes{12, 10, 13}));
}

TEST(PrintDialogRules, NoPrinterIsReported)
{
    Taaltabel taal;
    taal.taalTeksten[138] = "No printer";
    taal.taalTeksten[139] = "Printer";
    GescripteBerichten berichten;
    VastePrinters p;
    PrinterKeuze keuze(p);
    EXPECT_FALSE(PrinterAanwezig(keuze, berichten, taal));
    ASSERT_EQ(berichten.getoond.size(), 1u);
    EXPECT_EQ(berichten.getoond[0].prompt, "No printer");
    EXPECT_EQ(berichten.getoond[0].stijl, vbCritical);
    EXPECT_EQ(berichten.getoond[0].titel, "Printer");

    p.namen = {"A"};
    EXPECT_TRUE(PrinterAanwezig(keuze, berichten, taal));
    EXPECT_EQ(berichten.getoond.size(), 1u);
}
