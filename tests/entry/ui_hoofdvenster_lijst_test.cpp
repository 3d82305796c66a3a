// The list display inside the main window: a list shown in the window's grid,
// a row chosen with the mouse fills the pane, an edit rewrites the row and
// the totals panel.
#include "entry/ui_cijfertjes.h"
#include "support/hoofdvelden.h"
#include "entry/ui_invulpaneel.h"
#include "support/paneelvelden.h"
#include "columns/kolommen.h"
#include "platform/ui_grid.h"
#include "shell/frmmain.h"
#include "support/gescripte_berichten.h"
#include "support/schemaplaatjes.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using namespace ab;

TEST(HoofdvensterLijst, ChosenRowFillsThePaneAndEditsRewriteIt)
{
    QTemporaryDir programma, data;
    QFile::copy(QDir(QStringLiteral(AB_BIN_DIR)).filePath("lang0.dat"), QDir(programma.path()).filePath("lang0.dat"));
    kopieerSchemaPlaatjes(programma.path());
    StartOpties o;
    o.programmaMap = programma.path();
    o.registreren = false;
    o.dataMap = data.path();
    GescripteBerichten berichten;
    Form1 f(o, &berichten);
    f.Form_Load();
    const proef::HoofdVelden hv(f);
    ProgrammaStaat &s = f.staat();
    ASSERT_NE(hv.invulPaneel, nullptr);
    const proef::PaneelVelden pv(hv.invulPaneel);
    // The start list: one blank entry, shown and selected.
    ASSERT_EQ(s.lijst.aantalRekeningen(), 1);
    EXPECT_EQ(hv.Lijst->Rows(), 2);
    EXPECT_EQ(hv.invulPaneel->getHuidigeRekening(), 0);

    s.lijst.rekeningen.clear();
    for (int i = 0; i < 30; ++i) {
        Rekening r;
        r.rekDatum = *datumUitJMD(2024, 1, 1 + i);
        r.rekCategorie = quint8(i % 2);
        r.rekSubcategorie = QStringLiteral("sub%1").arg(i);
        r.rekBedrag = (i + 1) * bedragEenheid;
        s.lijst.rekeningen.append(r);
    }
    f.ToonLijst(true);
    auto *grid = f.findChild<UiGrid *>(QStringLiteral("Lijst"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Rows(), 31);
    EXPECT_EQ(grid->RowSel(), 30);
    EXPECT_EQ(pv.txtSubcategorie->currentText(), "sub29");
    // Income 1 + 3 + ... + 29, expenses 2 + 4 + ... + 30.
    EXPECT_EQ(s.totalen.totalen[0], 225 * bedragEenheid);
    EXPECT_EQ(s.totalen.totalen[2], 240 * bedragEenheid);
    EXPECT_EQ(pv.pctCijfertjes->regels()[2].label, s.L(TaalTekst::AantalBoekingen) + ": 30");

    // A click on a row in view: the pane follows.
    f.resize(1100, 720);
    f.show();
    grid->scrollToTop();
    const QRect vak = grid->visualRect(grid->model()->index(1, 1)); // grid row 2
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, vak.center());
    EXPECT_EQ(grid->RowSel(), 2);
    EXPECT_EQ(hv.invulPaneel->getHuidigeRekening(), 1);
    EXPECT_EQ(pv.txtSubcategorie->currentText(), "sub1");
    EXPECT_EQ(pv.txtBedrag->text(), FormatBedrag(2 * bedragEenheid, true, s.opmaak));

    // An edit: the entry, its row, the totals and the modified flag.
    s.lijst.eigenschappen.lijstGewijzigd = false;
    QLineEdit *bedrag = pv.txtBedrag;
    bedrag->selectAll();
    QTest::keyClicks(bedrag, "12");
    EXPECT_EQ(s.lijst.rekeningen[1].rekBedrag, 12 * bedragEenheid);
    EXPECT_EQ(s.totalen.totalen[2], 250 * bedragEenheid);
    EXPECT_EQ(s.totalen.totalen[3], 250 * bedragEenheid);
    const int kolom = gridKolom(s.lijst.kolommen, kBedrag);
    EXPECT_EQ(grid->TextMatrix(2, kolom), FormatBedrag(12 * bedragEenheid, false, s.opmaak));
    EXPECT_TRUE(s.lijst.eigenschappen.lijstGewijzigd);

    // New: a row of its own, last, selected.
    QTest::mouseClick(pv.cmdNieuw, Qt::LeftButton);
    EXPECT_EQ(grid->Rows(), 32);
    EXPECT_EQ(grid->RowSel(), 31);
    EXPECT_EQ(hv.invulPaneel->getHuidigeRekening(), 30);
    s.lijst.eigenschappen.lijstGewijzigd = false; // no save question at the end
}

// Closing the window while a drop-down of the pane has the focus: the focus
// leaving the field reaches no handler of the pane once the window's state is
// going, so nothing freed is read (the sanitizer build reports it otherwise).
TEST(HoofdvensterLijst, ClosingWithTheFocusInADropDownReadsNothingFreed)
{
    QTemporaryDir programma, data;
    QFile::copy(QDir(QStringLiteral(AB_BIN_DIR)).filePath("lang0.dat"), QDir(programma.path()).filePath("lang0.dat"));
    kopieerSchemaPlaatjes(programma.path());
    StartOpties o;
    o.programmaMap = programma.path();
    o.registreren = false;
    o.dataMap = data.path();
    GescripteBerichten berichten;
    auto f = std::make_unique<Form1>(o, &berichten);
    f->Form_Load();
    f->resize(1100, 720);
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    proef::HoofdVelden(*f).invulPaneel->zetKeuzeLijst(-1, {QStringLiteral("Huur"), QStringLiteral("Zorg")});

    auto *sub = f->findChild<QComboBox *>(QStringLiteral("txtSubcategorie"));
    ASSERT_NE(sub, nullptr);
    sub->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(sub->lineEdit()->hasFocus());
    // An item of the list typed in full: leaving the field chooses it.
    QTest::keyClicks(sub->lineEdit(), QStringLiteral("Zorg"));
    ASSERT_EQ(f->staat().lijst.rekeningen[0].rekSubcategorie, QStringLiteral("Zorg"));
    f->staat().lijst.eigenschappen.lijstGewijzigd = false;
    f.reset();
}
