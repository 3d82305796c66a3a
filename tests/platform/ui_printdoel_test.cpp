/*
 * Prints the same small test list to a PDF and draws pages on a preview canvas, then checks size,
 * position, pictures and text widths of the results. The PDF is judged from outside with poppler's
 * tools, the preview by its pixels. Preview pages travel from the canvas to a receiver, which
 * draws them and also keeps them packed, so both routes can be compared. Points are the common
 * unit: 72 to the inch, against 96 canvas pixels. A PDF reaches its final name only when its
 * document is ended, and breaking off leaves what was there.
 */
#include "platform/ui_printdoel.h"
#include "support/proefprintout.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ab;

namespace {

// Output of a poppler tool (from the README's set-up) on a file.
QString poppler(const QString &programma, const QStringList &argumenten)
{
    QProcess p;
    p.start(programma, argumenten);
    // A tool that cannot start, takes over 30 seconds or reports an error gives an empty string,
    // which the callers must test for before they look inside.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Takes each finished page twice, as an image drawn at once and as a packed page, so a test can
// set one against the other.
class Pagina : public PaginaOntvanger {
public:
    std::vector<QImage> paginas;
    VoorbeeldPaginas bewaard;
    void PaginaKlaar(VoorbeeldPagina pagina) override
    {
        paginas.push_back(TekenVoorbeeldPagina(pagina));
        bewaard.voegToe(pagina);
    }
};

} // namespace

TEST(PdfTarget, ThreePagesOfTheSheetsSize)
{
    for (bool staand : {true, false}) {
        QTemporaryDir map;
        const QString pad = map.filePath("out.pdf");
        auto doel = QPrinterDoel::pdf(pad);
        ProefPrintout printout;
        printout.PrintLijst(*doel, "T", "S", false, staand, false, 12, 10, 13);
        // A printout that runs to its end closes the document itself; the file is then complete
        // and can be read by the tools below.
        EXPECT_FALSE(doel->DocumentOpen());
        // The whole A4 sheet is drawable.
        EXPECT_EQ(doel->ScaleWidth(), staand ? 595 : 842);

        const QString info = poppler("pdfinfo", {pad});
        ASSERT_FALSE(info.isEmpty()) << "pdfinfo (poppler-utils) is needed";
        EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\n"))) << info.toStdString();
        EXPECT_TRUE(info.contains(staand ? "595 x 842 pts" : "842 x 595 pts")) << info.toStdString();

        // The text's top-left corner lies where the printout put it, in points.
        const QString woorden = poppler("pdftotext", {"-bbox", "-f", "2", "-l", "2", pad, "-"});
        // With -bbox, pdftotext gives each word with its box in points, measured from the top left
        // of the page. The range 2 to 2 limits the output to the second page.
        const QRegularExpression woord("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>Page2</word>");
        const auto m = woord.match(woorden);
        ASSERT_TRUE(m.hasMatch()) << woorden.toStdString();
        EXPECT_NEAR(m.captured(1).toDouble(), 21, 1.0);
        EXPECT_NEAR(m.captured(2).toDouble(), 21, 1.5);
    }
}

TEST(PdfTarget, ABrokenOffPrintoutLeavesNoFile)
{
    QTemporaryDir map;
    const QString pad = map.filePath("out.pdf");
    auto doel = QPrinterDoel::pdf(pad);
    ProefPrintout printout;
    printout.stoptNaBlad1 = true;
    printout.PrintLijst(*doel, "T", "S", false, true, false, 12, 10, 13);
    // Stopping after the first page leaves the document open, so the caller has to call Afbreken
    // to close it. An EndDoc that still follows must not bring the file into being.
    EXPECT_TRUE(doel->DocumentOpen());
    doel->Afbreken();
    EXPECT_FALSE(doel->DocumentOpen());
    doel->EndDoc(); // nothing left to send
    EXPECT_FALSE(QFile::exists(pad));
}

TEST(PdfTarget, PicturesAtTheirOwnSizeOrAnError)
{
    QTemporaryDir map;
    QImage banner(96, 48, QImage::Format_RGB32);
    banner.fill(Qt::red);
    // The PNG is written only if the GIF cannot be saved, as Qt may be able to read GIF but not
    // write it; the next line picks whichever exists.
    ASSERT_TRUE(banner.save(map.filePath("afdruk.gif")) || banner.save(map.filePath("afdruk.png")));
    const QString plaatje = QFile::exists(map.filePath("afdruk.gif")) ? map.filePath("afdruk.gif") : map.filePath("afdruk.png");

    Pagina ontvanger;
    VastePrinters p;
    PrinterKeuze keuze(p);
    VoorbeeldCanvas canvas(keuze, ontvanger);
    canvas.setScaleMode(vbPoints);
    canvas.ZetVoorbeeldPagina(true);
    // 96 pixels at 96 per inch are 72 points: one inch, 96 canvas pixels.
    canvas.PaintPicture(plaatje, 72, 72);
    const QImage beeld = canvas.Image();
    // The corner lies at 72 points, pixel 96, so the picture covers x 96 to 191 and y 96 to 143.
    // Pixel (186, 136) is inside it, and x 196 in the next check is just past its right edge.
    EXPECT_EQ(beeld.pixelColor(96 + 90, 96 + 40), QColor(Qt::red));
    EXPECT_EQ(beeld.pixelColor(96 + 100, 96 + 40), QColor(Qt::white));
    EXPECT_THROW(canvas.PaintPicture(map.filePath("missing.gif"), 0, 0), PrintFout);
}

TEST(PreviewCanvas, PageOfTheCurrentPrinterOrTheReservePage)
{
    Pagina ontvanger;
    VastePrinters p;
    PrinterKeuze keuze(p);
    VoorbeeldCanvas canvas(keuze, ontvanger);
    canvas.setScaleMode(vbPoints);

    // No printer: 595 x 842 points, turned for landscape; at 96 per inch.
    canvas.ZetVoorbeeldPagina(true);
    EXPECT_EQ(canvas.ScaleWidth(), 595);
    EXPECT_EQ(canvas.ScaleHeight(), 842);
    // 595 * 96 / 72 = 793.3 and 842 * 96 / 72 = 1122.7, each rounded to the nearest pixel.
    EXPECT_EQ(canvas.Image().size(), QSize(793, 1123));
    canvas.ZetVoorbeeldPagina(false);
    EXPECT_EQ(canvas.ScaleWidth(), 842);
    EXPECT_EQ(canvas.Image().size(), QSize(1123, 793));

    p.namen = {"Letter"};
    p.maten["Letter"] = {576, 756, 600};
    // The printer was added after the canvas was made; the canvas takes its measures when the page
    // is set again.
    canvas.ZetVoorbeeldPagina(true);
    EXPECT_EQ(canvas.ScaleWidth(), 576);
    EXPECT_EQ(canvas.Image().size(), QSize(768, 1008));
    // Text is measured at the printer's 600 per inch although the canvas has only 96 pixels per
    // inch.
    EXPECT_EQ(canvas.meetDpi(), 600);

    // A page drawn, handed on whole, and the canvas white again.
    canvas.setCurrentX(10);
    canvas.setCurrentY(10);
    canvas.Print("Written");
    canvas.EindeVoorbeeldPagina();
    ASSERT_EQ(ontvanger.paginas.size(), 1u);
    EXPECT_EQ(ontvanger.paginas[0].size(), QSize(768, 1008));
    // Looks for a pixel that is not white in the top left 200 by 40 pixels; the text starts at 10
    // points, about pixel 13, so it falls inside.
    const auto heeftInkt = [](const QImage &b) {
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 200; ++x)
                if (b.pixelColor(x, y) != QColor(Qt::white))
                    return true;
        return false;
    };
    EXPECT_TRUE(heeftInkt(ontvanger.paginas[0]));
    EXPECT_FALSE(heeftInkt(canvas.Image()));
    // The kept page draws as the page handed on.
    ASSERT_EQ(ontvanger.bewaard.aantal(), 1);
    EXPECT_EQ(ontvanger.bewaard.beeld(0), ontvanger.paginas[0]);
}

TEST(PreviewPages, KeptPackedAndDrawnAlike)
{
    // Texts in several fonts, colours and backgrounds, and a picture: the
    // page unpacked is the page packed, and draws the same.
    QImage plaatje(20, 10, QImage::Format_RGB32);
    plaatje.fill(Qt::blue);
    VoorbeeldPagina p;
    p.breedte = 300;
    p.hoogte = 200;
    // The remainders by 2, 3 and 5 mix the font settings differently from line to line, so a
    // setting carried over from a neighbouring order would show. The euro sign checks text beyond
    // Latin-1.
    for (int i = 0; i < 50; ++i) {
        TekenOpdracht o;
        o.tekst = QStringLiteral("Line %1 \u20ac").arg(i);
        o.x = 10.5 + i;
        o.y = 3.25 * i;
        o.letter = PrintLetter{QStringLiteral("Arial"), 8.0 + i % 3, i % 2 == 0, i % 5 == 0};
        o.transparant = i % 2 == 1;
        o.kleur = RGB(i, 128, 0);
        p.opdrachten.push_back(o);
    }
    TekenOpdracht b;
    b.beeld = plaatje;
    b.x = 100;
    b.y = 100;
    b.b = 15;
    b.h = 7.5;
    p.opdrachten.push_back(b);

    VoorbeeldPaginas paginas;
    paginas.voegToe(p);
    paginas.voegToe(VoorbeeldPagina{});
    ASSERT_EQ(paginas.aantal(), 2);
    const VoorbeeldPagina terug = paginas.pagina(0);
    ASSERT_EQ(terug.opdrachten.size(), p.opdrachten.size());
    for (size_t i = 0; i < p.opdrachten.size(); ++i) {
        const TekenOpdracht &a = p.opdrachten[i], &t = terug.opdrachten[i];
        EXPECT_EQ(t.tekst, a.tekst);
        // Positions and sizes must return exactly, fractions such as 3.25 and 7.5 included; there
        // is no tolerance here.
        EXPECT_EQ(std::tuple(t.x, t.y, t.b, t.h), std::tuple(a.x, a.y, a.b, a.h));
        EXPECT_EQ(t.letter, a.letter);
        EXPECT_EQ(t.transparant, a.transparant);
        EXPECT_EQ(t.kleur, a.kleur);
        EXPECT_EQ(t.beeld, a.beeld);
    }
    EXPECT_EQ(paginas.beeld(0), TekenVoorbeeldPagina(p));
    // 300 points become 400 pixels, and 200 become 266.7, rounded to 267.
    EXPECT_EQ(paginas.beeld(0).size(), QSize(400, 267));
    EXPECT_TRUE(paginas.pagina(1).opdrachten.empty());
    EXPECT_TRUE(paginas.pagina(2).opdrachten.empty()); // outside: an empty page
    EXPECT_LT(paginas.opslag(), 2000);
    paginas.wis();
    EXPECT_EQ(paginas.aantal(), 0);
    EXPECT_EQ(paginas.opslag(), 0);
}

TEST(PdfTarget, AFileIsReplacedOnlyByACompleteOne)
{
    QTemporaryDir map;
    const QString pad = map.filePath("out.pdf");
    {
        // The inner block closes the file at its end, so "old" is on disk before the printout
        // begins.
        QFile oud(pad);
        ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
        oud.write("old");
    }
    // A printout broken off leaves the old file as it was.
    auto doel = QPrinterDoel::pdf(pad);
    ProefPrintout printout;
    printout.stoptNaBlad1 = true;
    printout.PrintLijst(*doel, "T", "S", false, true, false, 12, 10, 13);
    doel->Afbreken();
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "old");
    // A QFile that is still open cannot be opened again, and the same object reads the new file
    // below.
    f.close();
    // A whole one takes its place; nothing else stays in the folder.
    doel = QPrinterDoel::pdf(pad);
    printout.stoptNaBlad1 = false;
    printout.PrintLijst(*doel, "T", "S", false, true, false, 12, 10, 13);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files), QStringList{"out.pdf"});
    // A folder that cannot be written is an error, not a silent loss.
    auto nergens = QPrinterDoel::pdf(map.filePath("missing/out.pdf"));
    // The failure comes as an exception from the printout itself, and the missing folder is not
    // created along the way.
    EXPECT_THROW(printout.PrintLijst(*nergens, "T", "S", false, true, false, 12, 10, 13), PrintFout);
    EXPECT_FALSE(QFileInfo::exists(map.filePath("missing")));
}

TEST(PreviewCanvas, MeasuresTextAsThePaperDoes)
{
    // The canvas, drawn at screen resolution, measures as a PDF of the
    // printer's resolution does, so a cut text is cut alike on both.
    QTemporaryDir map;
    auto pdf = QPrinterDoel::pdf(map.filePath("m.pdf"));
    Pagina ontvanger;
    VastePrinters p;
    p.namen = {"A4"};
    // The preview printer gets the PDF's own measuring resolution; with another value the widths
    // could differ by rounding alone.
    p.maten["A4"] = {595, 842, pdf->meetDpi()};
    PrinterKeuze keuze(p);
    VoorbeeldCanvas canvas(keuze, ontvanger);
    canvas.ZetVoorbeeldPagina(true);
    for (PrintDoel *d : {static_cast<PrintDoel *>(pdf.get()), static_cast<PrintDoel *>(&canvas)})
        d->setScaleMode(vbPoints);
    for (double grootte : {8.0, 10.0, 28.0}) {
        for (bool vet : {false, true}) {
            // Narrow and wide letters in one text bring out rounding per letter, which grows with
            // the length of the text.
            for (const QString &tekst : {QStringLiteral("Groceries and household"), QStringLiteral("-1,234.56"),
                                         QStringLiteral("iiiiiiiiiiWWWWWWWWWW")}) {
                for (PrintDoel *d : {static_cast<PrintDoel *>(pdf.get()), static_cast<PrintDoel *>(&canvas)}) {
                    d->setFontSize(grootte);
                    d->setFontBold(vet);
                }
                EXPECT_DOUBLE_EQ(canvas.TextWidth(tekst), pdf->TextWidth(tekst)) << tekst.toStdString();
                // Two widths of zero would also be equal, so the width must be a real one.
                EXPECT_GT(canvas.TextWidth(tekst), 0);
            }
        }
    }
}
