#include "platform/ui_printdoel.h"
#include "support/proefprintout.h"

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
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

class Pagina : public PaginaOntvanger {
public:
    std::vector<QImage> paginas;
    void PaginaKlaar(const QImage &pagina) override { paginas.push_back(pagina); }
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
        EXPECT_FALSE(doel->DocumentOpen());
        // The whole A4 sheet is drawable.
        EXPECT_EQ(doel->ScaleWidth(), staand ? 595 : 842);

        const QString info = poppler("pdfinfo", {pad});
        ASSERT_FALSE(info.isEmpty()) << "pdfinfo (poppler-utils) is needed";
        EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\n"))) << info.toStdString();
        EXPECT_TRUE(info.contains(staand ? "595 x 842 pts" : "842 x 595 pts")) << info.toStdString();

        // The text's top-left corner lies where the printout put it, in points.
        const QString woorden = poppler("pdftotext", {"-bbox", "-f", "2", "-l", "2", pad, "-"});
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
    const QImage &beeld = canvas.Image();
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
    EXPECT_EQ(canvas.Image().size(), QSize(793, 1123));
    canvas.ZetVoorbeeldPagina(false);
    EXPECT_EQ(canvas.ScaleWidth(), 842);
    EXPECT_EQ(canvas.Image().size(), QSize(1123, 793));

    p.namen = {"Letter"};
    p.maten["Letter"] = {576, 756, 600};
    canvas.ZetVoorbeeldPagina(true);
    EXPECT_EQ(canvas.ScaleWidth(), 576);
    EXPECT_EQ(canvas.Image().size(), QSize(768, 1008));
    EXPECT_EQ(canvas.meetDpi(), 600);

    // A page drawn, handed on whole, and the canvas white again.
    canvas.setCurrentX(10);
    canvas.setCurrentY(10);
    canvas.Print("Written");
    canvas.EindeVoorbeeldPagina();
    ASSERT_EQ(ontvanger.paginas.size(), 1u);
    EXPECT_EQ(ontvanger.paginas[0].size(), QSize(768, 1008));
    const auto heeftInkt = [](const QImage &b) {
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 200; ++x)
                if (b.pixelColor(x, y) != QColor(Qt::white))
                    return true;
        return false;
    };
    EXPECT_TRUE(heeftInkt(ontvanger.paginas[0]));
    EXPECT_FALSE(heeftInkt(canvas.Image()));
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
    p.maten["A4"] = {595, 842, pdf->meetDpi()};
    PrinterKeuze keuze(p);
    VoorbeeldCanvas canvas(keuze, ontvanger);
    canvas.ZetVoorbeeldPagina(true);
    for (PrintDoel *d : {static_cast<PrintDoel *>(pdf.get()), static_cast<PrintDoel *>(&canvas)})
        d->setScaleMode(vbPoints);
    for (double grootte : {8.0, 10.0, 28.0}) {
        for (bool vet : {false, true}) {
            for (const QString &tekst : {QStringLiteral("Groceries and household"), QStringLiteral("-1,234.56"),
                                         QStringLiteral("iiiiiiiiiiWWWWWWWWWW")}) {
                for (PrintDoel *d : {static_cast<PrintDoel *>(pdf.get()), static_cast<PrintDoel *>(&canvas)}) {
                    d->setFontSize(grootte);
                    d->setFontBold(vet);
                }
                EXPECT_DOUBLE_EQ(canvas.TextWidth(tekst), pdf->TextWidth(tekst)) << tekst.toStdString();
                EXPECT_GT(canvas.TextWidth(tekst), 0);
            }
        }
    }
}
