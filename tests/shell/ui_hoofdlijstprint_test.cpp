// File > Print on the main window, through the toolbar's print button: the
// print dialog with the list's description and the filter's subtitle, and a
// preview of a list of three pages.
#include "reports/frmprint.h"
#include "support/hoofdvelden.h"
#include "reports/frmprintpreview.h"
#include "reports/printvoorbeeld.h"
#include "shell/frmmain.h"
#include "shell/ui_afdrukken.h"
#include "support/gescripte_berichten.h"
#include "support/proefprintout.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include "support/schemaplaatjes.h"
#include "support/rapportvelden.h"

#include <gtest/gtest.h>

using namespace ab;

TEST(MainListPrint, ThePrintButtonPreviewsThreePages)
{
    QTemporaryDir programma;
    // The green title is on at first: the banner picture is drawn too.
    for (const char *n : {"lang0.dat", "afdruk.gif"})
        QFile::copy(QDir(QStringLiteral(AB_BIN_DIR)).filePath(n), programma.filePath(n));
    kopieerSchemaPlaatjes(programma.path());
    VastePrinters printers;
    printers.namen = {"Office"};
    printers.standaard = "Office";
    printers.maten["Office"] = {595, 842, 600};
    StartOpties opties;
    opties.programmaMap = programma.path();
    opties.registreren = false;
    opties.printers = &printers;
    GescripteBerichten berichten;
    Form1 v(opties, &berichten);
    v.Form_Load();
    const proef::HoofdVelden hv(v);
    ASSERT_TRUE(hv.MMafdrukken->isEnabled());
    ASSERT_TRUE(hv.Toolbar1Knop[8]->isEnabled());

    // 130 entries: 52 rows on the first page of 842 points, 62 on the
    // second, the rest and the totals on the third.
    LijstDocument &doc = v.staat().lijst;
    doc.eigenschappen.lijstBeschrijving = "Household 2024";
    doc.wisRekeningen();
    for (int i = 0; i < 130; ++i) {
        Rekening r;
        r.rekDatum = 45292 + i;
        r.rekCategorie = quint8(i % 2);
        r.rekSubcategorie = QStringLiteral("Sub %1").arg(i);
        r.rekBedrag = (i + 1) * bedragEenheid;
        doc.rekeningen.append(r);
    }
    v.ToonLijst(true);

    frmPrint &d = v.afdrukken().dialoog();
    QString titel, sub, caption;
    bool volgende = true;
    QTimer::singleShot(0, &d, [&] {
        const proef::PrintVelden pd(&d);
        titel = pd.txtTitel->text();
        sub = pd.txtSubtitel->text();
        frmPrintPreview &p = d.voorbeeld();
        QTimer::singleShot(0, &p, [&] {
            const proef::VoorbeeldVelden pv(&p);
            pv.cmdNext->click();
            pv.cmdNext->click();
            caption = p.windowTitle();
            volgende = pv.cmdNext->isEnabled();
            // The page in view is written as its page image when clicked.
            p.openBestand = [](const QString &) { return true; };
            QTest::mouseClick(pv.pctPreview, Qt::LeftButton, {}, QPoint(710, 10));
            pv.cmdClose->click();
        });
        pd.cmdPreview->click();
        pd.cmdCancel->click();
    });
    v.Toolbar1_ButtonClick(hv.Toolbar1Knop[8]);

    EXPECT_EQ(titel, "Household 2024");
    EXPECT_EQ(sub, v.staat().L(TaalTekst::SubtitelAlles)); // no filter
    EXPECT_TRUE(
        caption.endsWith(QStringLiteral("%1 3 %2 3)")
                             .arg(v.staat().L(TaalTekst::VoorbeeldPagina), v.staat().L(TaalTekst::VoorbeeldVan))))
        << caption.toStdString();
    EXPECT_FALSE(volgende);
    const QString map = v.staat().tempMap;
    EXPECT_EQ(QImageReader(map + PaginaAfbeeldingNaam(2)).size(), QSize(793, 1123));
    EXPECT_FALSE(QFile::exists(map + PaginaAfbeeldingNaam(0)));
    EXPECT_FALSE(QFile::exists(map + PaginaAfbeeldingNaam(3)));
    for (const auto &b : berichten.getoond)
        ADD_FAILURE() << b.prompt.toStdString();
}
