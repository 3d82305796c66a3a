/*
 * Checks the printing layer without a printer: print calls go to a recording target, and the tests
 * read back its list of calls, texts and state. A list printout is run for paper and for preview
 * to compare how pages end. Other tests set units, position and font on the target directly, since
 * each print depends on the state left before it. The printer choice is tested against a printer
 * list that changes under it.
 */
#include "platform/printdoel.h"
#include "platform/printers.h"
#include "platform/printopname.h"
#include "support/proefprintout.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ab;

TEST(PrintTarget, PrintedPagesEndWithNewPagesAndOneEndOfDocument)
{
    for (bool staand : {true, false}) {
        OpnameDoel doel;
        ProefPrintout printout;
        printout.PrintLijst(doel, "T", "S", true, staand, false, 12, 10, 13);
        // Three pages need two NewPage calls between them; EndDoc alone ends the last page.
        EXPECT_EQ(doel.oproepen(), QStringList({"Orientation", "Print", "NewPage", "Print", "NewPage", "Print", "EndDoc"}));
        EXPECT_EQ(doel.opnamen.front().tekst, staand ? "1" : "2");
        EXPECT_EQ(doel.teksten(2), QStringList{"Page3"});
        EXPECT_FALSE(doel.DocumentOpen());
        // Landscape turns the drawable page.
        EXPECT_EQ(doel.ScaleWidth(), staand ? 595 : 842);
        EXPECT_EQ(doel.ScaleHeight(), staand ? 842 : 595);
    }
}

TEST(PrintTarget, PreviewPagesAllEndAlike)
{
    OpnameDoel doel;
    ProefPrintout printout;
    printout.PrintLijst(doel, "T", "S", true, false, true, 12, 10, 13);
    // Unlike on paper, the last page gets the same end call as the others, and no EndDoc follows.
    EXPECT_EQ(doel.oproepen(), QStringList({"ZetVoorbeeldPagina", "Print", "EindeVoorbeeldPagina", "Print",
                                            "EindeVoorbeeldPagina", "Print", "EindeVoorbeeldPagina"}));
    EXPECT_EQ(doel.opnamen.front().tekst, "2");
}

TEST(PrintTarget, ScaleUnitsAndTheTextPosition)
{
    OpnameDoel doel(600, 800);
    // Twips until a printout asks for points.
    EXPECT_EQ(doel.ScaleMode(), vbTwips);
    // A point is 20 twips, so 600 points give 12000, and the position 420, 1440 becomes 21, 72.
    EXPECT_EQ(doel.ScaleWidth(), 12000);
    doel.setCurrentX(420);
    doel.setCurrentY(1440);
    doel.setScaleMode(vbPoints);
    EXPECT_EQ(doel.CurrentX(), 21);
    EXPECT_EQ(doel.CurrentY(), 72);
    doel.setScaleMode(vbPixels);
    // 600 points at 96 pixels to 72 points are 800 pixels.
    EXPECT_EQ(doel.ScaleWidth(), 800);
    doel.setScaleMode(7); // not a unit of a print target: ignored
    EXPECT_EQ(doel.ScaleMode(), vbPixels);

    // Back from pixels, the position must still be 21, 72, as the recorded print shows.
    doel.setScaleMode(vbPoints);
    doel.setFontSize(8);
    doel.setFontBold(true);
    doel.setForeColor(RGB(0, 128, 0));
    EXPECT_TRUE(doel.FontTransparent());
    doel.SetBkMode(achtergrondDekkend);
    doel.Print("abc");
    // The text went where the position was; the position went to the next line.
    const PrintOpname &o = doel.opnamen.back();
    EXPECT_EQ(o.x, 21);
    EXPECT_EQ(o.y, 72);
    EXPECT_TRUE(o.letter.vet);
    EXPECT_FALSE(o.transparant);
    EXPECT_EQ(o.kleur, 0x008000u);
    EXPECT_EQ(doel.CurrentX(), 0);
    EXPECT_EQ(doel.CurrentY(), 72 + 10);
    EXPECT_EQ(doel.TextWidth("abcd"), 16);
    EXPECT_EQ(doel.regels().back(), "Print 21,72 Arial 8 B: abc");
}

TEST(PrintTarget, AMissingPictureIsAPrintError)
{
    QTemporaryDir map;
    OpnameDoel doel;
    doel.setScaleMode(vbPoints);
    EXPECT_THROW(doel.PaintPicture(map.filePath("afdruk.gif"), 0, 0), PrintFout);
    // The error must come before anything is recorded.
    EXPECT_TRUE(doel.opnamen.empty());
}

TEST(PrintTarget, TheCurrentPrinter)
{
    VastePrinters p;
    PrinterKeuze keuze(p);
    // No printer: the PDF file, on A4.
    EXPECT_EQ(keuze.Huidige(), PdfBestandNaam());
    ASSERT_TRUE(keuze.Maat(true));
    EXPECT_EQ(keuze.Maat(true)->breedte, 595);

    p.namen = {"A", "B", "C"};
    EXPECT_EQ(keuze.Huidige(), "A"); // no default: the first
    p.standaard = "B";
    EXPECT_EQ(keuze.Huidige(), "B");
    keuze.Kies("C");
    EXPECT_EQ(keuze.Huidige(), "C");
    // The choice of C is checked against the present list on each call.
    p.namen = {"A", "B"}; // the chosen one has gone: the default again
    EXPECT_EQ(keuze.Huidige(), "B");

    p.maten["B"] = {612, 792, 300};
    ASSERT_TRUE(keuze.Maat(false));
    // Landscape swaps the sides, so the 792 height becomes the width.
    EXPECT_EQ(keuze.Maat(false)->breedte, 792);
}
