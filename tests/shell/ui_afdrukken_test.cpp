// The main window's print commands: the preview's page images live in the
// program's private temporary folder and are gone when the program exits.
#include "shell/ui_afdrukken.h"

#include "reports/frmprint.h"
#include "reports/frmprintpreview.h"
#include "shell/frmmain.h"
#include "support/gescripte_berichten.h"
#include "support/schemaplaatjes.h"
#include "support/proefprintout.h"
#include "support/rapportvelden.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace ab;

TEST(PrintCommands, PreviewPagesLiveInThePrivateFolderUntilExit)
{
    // The folder, the message script and the printout are declared before the window, so they
    // outlive it.
    QTemporaryDir programma;
    kopieerSchemaPlaatjes(programma.path());
    StartOpties opties;
    opties.programmaMap = programma.path();
    opties.registreren = false;
    GescripteBerichten berichten;
    ProefPrintout printout;
    // Kept outside the block, so that the folder can still be looked for once the window is
    // destroyed.
    QString map;
    {
        Form1 v(opties, &berichten);
        v.Form_Load();
        map = v.staat().tempMap;
        const QFileInfo info(map);
        ASSERT_TRUE(info.isDir());
        // No permission bit for group or others may be set; only the owner can get at the page
        // images.
        EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                        QFile::WriteOther | QFile::ExeOther),
                  0);

        v.afdrukken().zetBron(0, &printout);
        frmPrint &d = v.afdrukken().dialoog();
        EXPECT_EQ(&d, &v.afdrukken().dialoog()); // made once, kept
        // Queued before the dialog opens, so it runs from the dialog's own event loop. The preview
        // is handled the same way one level deeper: its timer is set before cmdPreview is clicked,
        // and closing the preview lets control go on to cmdCancel, which ends the print dialog.
        QTimer::singleShot(0, &d, [&] {
            frmPrintPreview &p = d.voorbeeld();
            QTimer::singleShot(0, &p, [&] {
                // A page image is written for the page clicked on.
                p.openBestand = [](const QString &) { return true; };
                const proef::VoorbeeldVelden pv(&p);
                for (int n = 0; n < 3; ++n) {
                    // Clicks at x = 10, 360 and 710, one further page each time, with cmdNext in
                    // between.
                    QTest::mouseClick(pv.pctPreview, Qt::LeftButton, {}, QPoint(n * 350 + 10, 10));
                    pv.cmdNext->click();
                }
                pv.cmdClose->click();
            });
            const proef::PrintVelden pd(&d);
            pd.cmdPreview->click();
            pd.cmdCancel->click();
        });
        d.ShowPrintDialog("Title", "Sub", 0);
        // Closing both dialogs leaves the images in place; they go when the main window closes.
        for (int n = 0; n < 3; ++n)
            EXPECT_TRUE(QImageReader(map + PaginaAfbeeldingNaam(n)).canRead()) << n;

        ASSERT_TRUE(v.close());
        for (int n = 0; n < 3; ++n)
            EXPECT_FALSE(QFile::exists(map + PaginaAfbeeldingNaam(n))) << n;
    }
    // The folder itself is checked only here, after the window's destructor has run.
    EXPECT_FALSE(QFileInfo::exists(map));
}
