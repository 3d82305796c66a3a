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

TEST(PrintDialogRules, APdfFileIsAlwaysThere)
{
    // Without any printer the PDF file is the current printer, so the
    // dialog opens and nothing is reported.
    Taaltabel taal;
    GescripteBerichten berichten;
    VastePrinters p;
    PrinterKeuze keuze(p);
    EXPECT_TRUE(PrinterAanwezig(keuze, berichten, taal));
    EXPECT_TRUE(berichten.getoond.empty());
    EXPECT_EQ(keuze.Namen(), QStringList{PdfBestandNaam()});
    EXPECT_EQ(keuze.Huidige(), PdfBestandNaam());
    const auto a4 = keuze.Maat(false);
    ASSERT_TRUE(a4.has_value());
    EXPECT_EQ(std::pair(a4->breedte, a4->hoogte), std::pair(842.0, 595.0));

    // Beside printers it comes last; the default printer stays current.
    p.namen = {"A", "B"};
    p.standaard = "B";
    EXPECT_EQ(keuze.Namen(), QStringList({"A", "B", PdfBestandNaam()}));
    EXPECT_EQ(keuze.Huidige(), "B");
    keuze.Kies(PdfBestandNaam());
    EXPECT_EQ(keuze.Huidige(), PdfBestandNaam());
    EXPECT_EQ(keuze.Maat(true)->breedte, 595);
}
