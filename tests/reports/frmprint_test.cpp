// The print dialog and the preview, driven as a user would, with two fixed
// printers, a recording printer target and a small three-page printout.
#include "reports/frmprint.h"

#include "model/opnemer.h"
#include "platform/printopname.h"
#include "platform/ui_printdoel.h"
#include "reports/frmprintpreview.h"
#include "support/gescripte_berichten.h"
#include "support/proefprintout.h"
#include "support/rapportvelden.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace ab;

namespace {

struct PrintProef : ::testing::Test {
    Taaltabel taal = proefTaal();
    GescripteBerichten berichten;
    VastePrinters printers;
    PrinterKeuze keuze{printers};
    QTemporaryDir temp;
    bool sluit = false;
    ProefPrintout printout;
    QStringList gemaakt; // the printers a target was made for
    std::unique_ptr<frmPrint> dialoog;

    PrintProef()
    {
        printers.namen = {"Office", "Attic"};
        printers.standaard = "Office";
        printers.maten["Office"] = {595, 842, 600};
        printers.maten["Attic"] = {576, 756, 300};
        dialoog = std::make_unique<frmPrint>(keuze, taal, berichten, temp.path() + '/', sluit);
        dialoog->zetBron(0, &printout);
        dialoog->maakPrinterDoel = [this](const QString &naam) {
            gemaakt << naam;
            return std::make_unique<OpnameDoel>();
        };
    }

    // Shows the dialog; gebruiker acts while it is up. A dialog still shown
    // afterwards is cancelled, so the test never hangs.
    void toon(const std::function<void()> &gebruiker, const QString &titel = "Title", qint16 modus = 0)
    {
        QTimer::singleShot(0, dialoog.get(), [&] {
            gebruiker();
            if (dialoog->isVisible())
                veld().cmdCancel->click();
        });
        dialoog->ShowPrintDialog(titel, "Sub", modus);
        EXPECT_FALSE(dialoog->isVisible());
    }

    // Clicks Preview; bekijk acts in the preview, which is then closed.
    void voorbeeld(const std::function<void(frmPrintPreview &)> &bekijk)
    {
        frmPrintPreview &v = dialoog->voorbeeld();
        QTimer::singleShot(0, &v, [&] {
            EXPECT_TRUE(v.isVisible());
            bekijk(v);
            if (v.isVisible())
                proef::VoorbeeldVelden(&v).cmdClose->click();
        });
        veld().cmdPreview->click();
        EXPECT_FALSE(v.isVisible());
    }

    // The dialog's controls.
    proef::PrintVelden veld() const { return proef::PrintVelden(dialoog.get()); }
    OpnameDoel *opname() { return dynamic_cast<OpnameDoel *>(dialoog->printerDoel()); }
    QString pagina(int n) const { return temp.path() + '/' + PaginaAfbeeldingNaam(n); }
};

} // namespace

TEST_F(PrintProef, FirstUseAndPrintingToAnotherPrinter)
{
    keuze.Kies("Attic"); // current when the dialog was made
    dialoog = std::make_unique<frmPrint>(keuze, taal, berichten, temp.path() + '/', sluit);
    dialoog->zetBron(0, &printout);
    dialoog->maakPrinterDoel = [this](const QString &naam) {
        gemaakt << naam;
        return std::make_unique<OpnameDoel>();
    };
    keuze.Kies("Office");
    EXPECT_EQ(dialoog->standaardPrinter, "Attic");

    toon([&] {
        EXPECT_EQ(dialoog->windowTitle(), "L71");
        EXPECT_TRUE(veld().OptStaand->isChecked());
        EXPECT_TRUE(veld().Check1->isChecked());
        EXPECT_FALSE(veld().CheckFont8->isChecked());
        EXPECT_EQ(veld().cmbPrinter->count(), 3); // and the PDF file
        EXPECT_EQ(veld().cmbPrinter->currentText(), "Attic");
        EXPECT_EQ(veld().txtTitel->text(), "Title");
        EXPECT_EQ(veld().txtSubtitel->text(), "Sub");
        EXPECT_EQ(printout.venster, QStringList{"verberg"});
        veld().OptLiggend->click();
        veld().CheckFont8->click();
        veld().Check1->click();
        veld().cmdOK->click();
    });
    ASSERT_EQ(printout.oproepen.size(), 1u);
    const ProefPrintout::Oproep &o = printout.oproepen[0];
    EXPECT_EQ(o.titel, "Title");
    EXPECT_FALSE(o.groeneTitel);
    EXPECT_FALSE(o.staand);
    EXPECT_FALSE(o.voorbeeld);
    EXPECT_EQ((std::array<int, 3>{o.grootteSub, o.grootteTekst, o.regel}), (std::array<int, 3>{10, 8, 11}));
    EXPECT_EQ(gemaakt, QStringList{"Attic"});
    EXPECT_EQ(keuze.Huidige(), "Attic");
    EXPECT_EQ(opname()->regels(), QStringList({"Orientation 2", "Print 21,21 Arial 8: Page1", "NewPage",
                                               "Print 21,21 Arial 8: Page2", "NewPage", "Print 21,21 Arial 8: Page3",
                                               "EndDoc"}));
    EXPECT_EQ(printout.venster, QStringList({"verberg", "toon"}));

    // The options and the printer stay; a preview takes the page of the printer printed to.
    toon([&] {
        EXPECT_TRUE(veld().OptLiggend->isChecked());
        EXPECT_TRUE(veld().CheckFont8->isChecked());
        EXPECT_FALSE(veld().Check1->isChecked());
        EXPECT_EQ(veld().cmbPrinter->currentText(), "Attic");
        veld().CheckFont8->click();
        voorbeeld([&](frmPrintPreview &v) {
            EXPECT_EQ(v.paginas().beeld(0).size(), QSize(1008, 768)); // 756 x 576 points, landscape
        });
        EXPECT_TRUE(dialoog->isVisible());
        EXPECT_EQ(printout.oproepen.back().grootteTekst, 10);
        veld().cmdOK->click();
    });
    ASSERT_EQ(printout.oproepen.size(), 3u);
    EXPECT_TRUE(printout.oproepen[1].voorbeeld);
    EXPECT_FALSE(printout.oproepen[2].voorbeeld);
    EXPECT_EQ((std::array<int, 3>{printout.oproepen[2].grootteSub, printout.oproepen[2].grootteTekst,
                                  printout.oproepen[2].regel}),
              (std::array<int, 3>{12, 10, 13}));
    EXPECT_EQ(gemaakt, QStringList({"Attic", "Attic"}));
}

TEST_F(PrintProef, APrinterThatWentAway)
{
    toon([&] {
        veld().cmbPrinter->setCurrentIndex(1);
        veld().cmdCancel->click();
    });
    EXPECT_EQ(printout.venster, QStringList({"verberg", "toon"}));

    // Chosen before and gone: the default, without a word.
    printers.namen = {"Office", "Cellar"};
    toon([&] { EXPECT_EQ(veld().cmbPrinter->currentText(), "Office"); });
    EXPECT_TRUE(berichten.getoond.empty());

    // Gone between choosing and printing: told, and the dialog stays.
    printers.namen = {"Office", "Attic"};
    toon([&] {
        veld().cmbPrinter->setCurrentIndex(1);
        printers.namen = {"Office"};
        veld().cmdOK->click();
        EXPECT_TRUE(dialoog->isVisible());
        ASSERT_EQ(berichten.getoond.size(), 1u);
        EXPECT_EQ(berichten.getoond[0].prompt, "L138");
        EXPECT_EQ(berichten.getoond[0].titel, "L139");
        EXPECT_EQ(veld().cmbPrinter->count(), 2);
        EXPECT_EQ(veld().cmbPrinter->currentText(), "Office");
    });
    EXPECT_TRUE(printout.oproepen.empty());
    EXPECT_TRUE(gemaakt.isEmpty());
}

TEST_F(PrintProef, CloseBoxAndEscapeAreCancel)
{
    toon([&] { dialoog->close(); });
    toon([&] { QTest::keyClick(dialoog.get(), Qt::Key_Escape); });
    EXPECT_EQ(printout.venster, QStringList({"verberg", "toon", "verberg", "toon"}));
    EXPECT_TRUE(printout.oproepen.empty());
}

TEST_F(PrintProef, TypedTitlesAreLimitedButGivenOnesStayWhole)
{
    const QString lang(80, 'x');
    toon([&] {
        veld().txtTitel->clear();
        QTest::keyClicks(veld().txtTitel, lang);
        EXPECT_EQ(veld().txtTitel->text().size(), 69);
        veld().txtSubtitel->clear();
        QTest::keyClicks(veld().txtSubtitel, lang + lang);
        EXPECT_EQ(veld().txtSubtitel->text().size(), 138);
    });
    // A longer title given stays whole; typing adds nothing to it, and once
    // it is cleared the limit of 69 holds again, however long it was.
    const QString langer(100, 'y');
    toon([&] {
        QLineEdit *t = veld().txtTitel;
        EXPECT_EQ(t->text(), langer);
        t->setFocus();
        t->end(false);
        QTest::keyClicks(t, "abc");
        EXPECT_EQ(t->text(), langer);
        QTest::keyClick(t, Qt::Key_Backspace);
        EXPECT_EQ(t->text().size(), 99);
        t->clear();
        QTest::keyClicks(t, lang);
        EXPECT_EQ(t->text().size(), 69);
        // The same for the subtitle, given 150 characters.
        QLineEdit *s = veld().txtSubtitel;
        s->setFocus();
        s->selectAll();
        QTest::keyClicks(s, QString(150, 'z'));
        EXPECT_EQ(s->text().size(), 138);
    }, langer);
}

TEST_F(PrintProef, AFailedPrintoutSendsNothing)
{
    printout.stoptNaBlad1 = true;
    toon([&] { veld().cmdOK->click(); });
    EXPECT_EQ(opname()->oproepen(), QStringList({"Orientation", "Print", "Afbreken"}));

    // A print error that reaches the dialog is shown, not fatal.
    struct Fout : ProefPrintout {
        void PrintLijst(PrintDoel &doel, const QString &, const QString &, bool, bool, bool, qint16, qint16,
                        qint16) override
        {
            doel.Print("x");
            throw PrintFout("broken");
        }
    } fout;
    dialoog->zetBron(1, &fout);
    toon([&] { veld().cmdOK->click(); }, "T", 1);
    ASSERT_EQ(berichten.getoond.size(), 1u);
    EXPECT_EQ(berichten.getoond[0].prompt, "broken");
    EXPECT_EQ(berichten.getoond[0].stijl, vbCritical);
    EXPECT_EQ(opname()->oproepen(), QStringList({"Print", "Afbreken"}));
}

TEST_F(PrintProef, ThreeLandscapePagesInThePreview)
{
    QStringList geopend;
    toon([&] {
        veld().OptLiggend->click();
        voorbeeld([&](frmPrintPreview &v) {
            const proef::VoorbeeldVelden pv(&v);
            v.openBestand = [&](const QString &pad) {
                geopend << pad;
                return true;
            };
            // The pages are kept, not written: no page image yet.
            ASSERT_EQ(v.paginas().aantal(), 3);
            for (int n = 0; n < 3; ++n)
                EXPECT_FALSE(QFile::exists(pagina(n))) << n;
            EXPECT_EQ(pv.Picture1->size(), QSize(495, 350));
            EXPECT_EQ(pv.pctPreview->geometry(), QRect(0, 0, 1485, 350));
            EXPECT_EQ(v.windowTitle(), "L214 (L215 1 L216 3)");
            EXPECT_FALSE(pv.cmdPrev->isEnabled());
            pv.cmdNext->click();
            pv.cmdNext->click();
            EXPECT_EQ(pv.pctPreview->x(), -990);
            EXPECT_FALSE(pv.cmdNext->isEnabled());
            EXPECT_TRUE(pv.cmdPrev->isEnabled());
            EXPECT_EQ(v.windowTitle(), "L214 (L215 3 L216 3)");
            // The page in view opens with the left button only, written as
            // its page image then.
            QTest::mouseClick(pv.pctPreview, Qt::RightButton, {}, QPoint(1000, 10));
            EXPECT_TRUE(geopend.isEmpty());
            QTest::mouseClick(pv.pctPreview, Qt::LeftButton, {}, QPoint(1000, 10));
            EXPECT_EQ(geopend, QStringList{pagina(2)});
            EXPECT_EQ(QImageReader(pagina(2)).size(), QSize(1123, 793)); // 842 x 595 points
            EXPECT_EQ(QImageReader(pagina(2)).format(), "bmp");
            EXPECT_FALSE(QFile::exists(pagina(0)));
            // The thumbnail in view is the page's image, shrunk.
            EXPECT_EQ(v.duimnagel(2).size(), QSize(495, 350));
            v.openBestand = [](const QString &) { return false; };
            QTest::mouseClick(pv.pctPreview, Qt::LeftButton, {}, QPoint(1000, 10));
            ASSERT_EQ(berichten.getoond.size(), 1u);
            EXPECT_EQ(berichten.getoond[0].prompt, "L325");
            EXPECT_EQ(berichten.getoond[0].titel, "L1");
            EXPECT_TRUE(v.isVisible());
            // Previous goes back a page at a time, its buttons and caption with it.
            pv.cmdPrev->click();
            EXPECT_EQ(pv.pctPreview->x(), -495);
            EXPECT_TRUE(pv.cmdNext->isEnabled());
            EXPECT_TRUE(pv.cmdPrev->isEnabled());
            EXPECT_EQ(v.windowTitle(), "L214 (L215 2 L216 3)");
            pv.cmdPrev->click();
            EXPECT_EQ(pv.pctPreview->x(), 0);
            EXPECT_FALSE(pv.cmdPrev->isEnabled());
            EXPECT_EQ(v.windowTitle(), "L214 (L215 1 L216 3)");
        });
        // Back in the dialog, which prints the same printout anew.
        EXPECT_TRUE(dialoog->isVisible());
        EXPECT_TRUE(dialoog->isEnabled());
        veld().cmdOK->click();
    });
    ASSERT_EQ(printout.oproepen.size(), 2u);
    EXPECT_TRUE(printout.oproepen[0].voorbeeld);
    EXPECT_FALSE(printout.oproepen[1].voorbeeld);
    EXPECT_EQ(opname()->oproepen().count("NewPage"), 2);
}

TEST_F(PrintProef, ALongPreviewKeepsLittleOnDiskAndInMemory)
{
    // 400 pages once took a page image each (2.5 MB a page) before the
    // first was shown. Now a page is drawn when it is shown, and only the
    // last few clicked are on disk.
    printout.bladen = 400;
    toon([&] {
        voorbeeld([&](frmPrintPreview &v) {
            const proef::VoorbeeldVelden pv(&v);
            v.openBestand = [](const QString &) { return true; };
            EXPECT_EQ(v.windowTitle(), "L214 (L215 1 L216 400)");
            EXPECT_TRUE(QDir(temp.path()).isEmpty());
            EXPECT_LT(v.paginas().opslag(), 400 * 1024);
            for (int n = 0; n < 10; ++n) {
                QTest::mouseClick(pv.pctPreview, Qt::LeftButton, {}, QPoint(n * 350 + 10, 10));
                pv.cmdNext->click();
            }
            EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files).size(), int(frmPrintPreview::bewaardeBestanden));
            for (int n = 10 - int(frmPrintPreview::bewaardeBestanden); n < 10; ++n)
                EXPECT_TRUE(QFile::exists(pagina(n))) << n;
        });
        // A new preview takes the page images of the last one away.
        printout.bladen = 1;
        voorbeeld([&](frmPrintPreview &) { EXPECT_TRUE(QDir(temp.path()).isEmpty()); });
    });
    // As does the preview's end.
    dialoog.reset();
    EXPECT_TRUE(QDir(temp.path()).isEmpty());
}

TEST_F(PrintProef, AShorterPreviewAfterALongerOne)
{
    printers.namen.clear(); // no printer: the PDF file's A4 page
    toon([&] {
        printout.bladen = 1;
        voorbeeld([&](frmPrintPreview &v) {
            const proef::VoorbeeldVelden pv(&v);
            EXPECT_EQ(pv.pctPreview->width(), 350);
            EXPECT_EQ(v.windowTitle(), "L214 (L215 1 L216 1)");
            EXPECT_FALSE(pv.cmdPrev->isEnabled());
            EXPECT_FALSE(pv.cmdNext->isEnabled());
            EXPECT_EQ(v.paginas().beeld(0).size(), QSize(793, 1123));
        });
        printout.bladen = 5;
        voorbeeld([&](frmPrintPreview &v) { EXPECT_EQ(proef::VoorbeeldVelden(&v).pctPreview->width(), 5 * 350); });
        printout.bladen = 2;
        voorbeeld([&](frmPrintPreview &v) {
            const proef::VoorbeeldVelden pv(&v);
            EXPECT_EQ(pv.pctPreview->width(), 2 * 350);
            EXPECT_EQ(v.paginas().aantal(), 2);
            EXPECT_EQ(v.windowTitle(), "L214 (L215 1 L216 2)");
        });
    });
}

TEST_F(PrintProef, APageImageThatCannotBeWrittenIsReportedOnTheClick)
{
    dialoog = std::make_unique<frmPrint>(keuze, taal, berichten, temp.path() + "/missing/", sluit);
    dialoog->zetBron(0, &printout);
    toon([&] {
        voorbeeld([&](frmPrintPreview &v) {
            const proef::VoorbeeldVelden pv(&v);
            EXPECT_EQ(pv.pctPreview->width(), 3 * 350);
            QStringList geopend;
            v.openBestand = [&](const QString &pad) {
                geopend << pad;
                return true;
            };
            QTest::mouseClick(pv.pctPreview, Qt::LeftButton, {}, QPoint(10, 10));
            EXPECT_TRUE(geopend.isEmpty());
            ASSERT_EQ(berichten.getoond.size(), 1u);
            EXPECT_EQ(berichten.getoond[0].prompt, "L325");
            EXPECT_TRUE(v.isVisible());
        });
    });
}

TEST_F(PrintProef, PrintingToAPdfFile)
{
    // No printer at all: the PDF file is there and chosen.
    printers.namen.clear();
    printers.standaard.clear();
    QStringList pdfs;
    dialoog->maakPdfDoel = [&](const QString &pad) {
        pdfs << pad;
        return std::make_unique<OpnameDoel>();
    };
    // The file dialog cancelled: nothing printed, the dialog stays.
    toon([&] {
        EXPECT_EQ(veld().cmbPrinter->count(), 1);
        EXPECT_EQ(veld().cmbPrinter->currentText(), PdfBestandNaam());
        veld().cmdOK->click();
        EXPECT_TRUE(dialoog->isVisible());
        EXPECT_TRUE(printout.oproepen.empty());
        ASSERT_EQ(berichten.dialoogBeginPaden.size(), 1);
        EXPECT_EQ(berichten.dialoogBeginPaden[0], "Title.pdf");
    });
    EXPECT_TRUE(pdfs.isEmpty());
    EXPECT_TRUE(berichten.getoond.empty());

    // A name without its extension gets one; the next time starts from it.
    berichten.paden = {temp.filePath("budget")};
    toon([&] { veld().cmdOK->click(); });
    EXPECT_EQ(pdfs, QStringList{temp.filePath("budget.pdf")});
    ASSERT_EQ(printout.oproepen.size(), 1u);
    EXPECT_FALSE(printout.oproepen[0].voorbeeld);
    EXPECT_EQ(opname()->oproepen(), QStringList({"Orientation", "Print", "NewPage", "Print", "NewPage", "Print",
                                                 "EndDoc"}));
    EXPECT_EQ(keuze.Huidige(), PdfBestandNaam());
    toon([&] { veld().cmdCancel->click(); });

    // The real target writes the file.
    dialoog->maakPdfDoel = [](const QString &pad) -> std::unique_ptr<PrintDoel> { return QPrinterDoel::pdf(pad); };
    berichten.paden = {temp.filePath("echt.pdf")};
    toon([&] { veld().cmdOK->click(); });
    QFile f(temp.filePath("echt.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
    EXPECT_FALSE(QFile::exists(temp.filePath("echt.pdf.part")));
    EXPECT_EQ(berichten.dialoogBeginPaden.last(), temp.filePath("budget.pdf"));
}
