// The Advanced menu's columns and names dialogs, driven as a user would:
// the grid, the entry pane and the totals follow at once, and the changes
// survive saving and opening the list again.
#include "shell/frmmain.h"
#include "support/vensterkind.h"
#include "support/hoofdvelden.h"

#include "columns/frmkolommen.h"
#include "columns/kolommen.h"
#include "entry/ui_cijfertjes.h"
#include "entry/ui_invulpaneel.h"
#include "support/paneelvelden.h"
#include "model/nieuwelijst.h"
#include "platform/grid.h"
#include "shell/frmsysteemnamen.h"
#include "support/modaal.h"
#include "support/gescripte_berichten.h"
#include "support/schemaplaatjes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using namespace ab;

namespace {

// A program folder made for one test: the language file, the four arrow pictures and the scheme
// pictures are copied from the build's folder, so nothing the window writes there reaches the
// build. Lists are saved in a second folder of their own. Both folders are deleted with this
// object, so it has to be declared before the window that uses them.
struct Programma {
    Programma()
    {
        const QDir bin(QStringLiteral(AB_BIN_DIR));
        for (const char *n : {"lang0.dat", "left.gif", "right.gif", "up.gif", "down.gif"})
            QFile::copy(bin.filePath(QLatin1String(n)), QDir(programma.path()).filePath(QLatin1String(n)));
        kopieerSchemaPlaatjes(programma.path());
    }
    StartOpties opties() const
    {
        StartOpties o;
        o.programmaMap = programma.path();
        // No dataMap is given here, so registering is switched off. The fixture in
        // frmmain_test.cpp does the opposite: it supplies a dataMap and then looks for the
        // list-file types in it.
        o.registreren = false;
        return o;
    }
    QTemporaryDir programma, lijsten;
};

// Types tekst over the field's text, a key per character (any character).
void typ(QLineEdit *veld, const QString &tekst)
{
    // Selecting the old text first lets the first character replace it. Sending the characters as
    // key events, instead of calling setText, puts them through the field's own filtering and
    // length limit. Key_unknown with the character as text also works for characters that no key
    // constant covers, such as U+65E5.
    veld->selectAll();
    for (QChar c : tekst)
        QTest::sendKeyEvent(QTest::Click, veld, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

struct Proef {
    // Brings the window to the point where the dialogs can be opened: built, loaded, and showing a
    // new list "Shop" in EUR. The list is made directly in the window's own document, and toon
    // then displays it. The locals zakelijk and valuta only fill reference parameters; they are
    // not read afterwards.
    explicit Proef(Programma &p) : p(p)
    {
        v = std::make_unique<Form1>(p.opties(), &berichten);
        v->Form_Load();
        bool zakelijk = true;
        QString valuta;
        v->toon(nieuweLijst(doc(), 1, QStringLiteral("Shop"), QStringLiteral("EUR"), QString(), 0, 0, zakelijk, valuta,
                    v->staat().taal));
    }
    // A reference into the running window, so a test that writes through it changes the list the
    // dialogs work on.
    LijstDocument &doc() { return v->staat().lijst; }
    const QString &L(TaalTekst k) { return v->staat().L(k); }
    InvulPaneel &paneel() { return *hv().invulPaneel; }
    proef::PaneelVelden velden() { return proef::PaneelVelden(hv().invulPaneel); }
    // Row 0 of the grid holds the headings. gridKolom turns a column code into the grid's column
    // number, so the code asked for must be of a column that is shown.
    QString kop(int code) { return hv().Lijst->TextMatrix(0, gridKolom(doc().kolommen, code)); }
    // The label must match exactly, including case and the colon: "gst:" is found, "GST:" would be
    // another label.
    bool inTotalen(const QString &label)
    {
        for (const CijferRegel &r : velden().pctCijfertjes->regels())
            if (r.label == label)
                return true;
        return false;
    }

    Programma &p;
    // Declared before v and therefore destroyed after it: the window is given a pointer to this
    // object when it is built.
    GescripteBerichten berichten;
    // The window's controls, found by their object names.
    proef::HoofdVelden hv() const { return proef::HoofdVelden(*v); }
    std::unique_ptr<Form1> v;
};

} // namespace

// One long run on a single list, where later steps build on earlier ones: columns changed and
// checked, names changed and checked, a cancelled change, then save, replace and reopen.
TEST(AdvancedDialogs, ColumnsAndNamesShowAtOnceAndSurviveSaving)
{
    Programma p;
    Proef t(p);
    ASSERT_TRUE(t.hv().MMkolommen->isEnabled());
    ASSERT_TRUE(t.hv().MMsysteemnamen->isEnabled());
    // Cleared so that the check after the dialog shows that OK itself marks the list as changed.
    t.doc().eigenschappen.lijstGewijzigd = false;

    // Columns: rename the amount column, add a text column and name it, add
    // an amount column and delete it again.
    t.berichten.invoer = {t.L(TaalTekst::Bevestiging)};
    // An ASSERT inside the callback only leaves the callback, and a dialog that never opens runs
    // none of it. The flag is checked afterwards so that neither case passes unnoticed.
    bool getoond = false;
    {
        // The callback has to be in place before trigger(), because the menu command does not
        // return until the dialog is closed.
        Modaal m([&] {
            auto *d = t.v->findChild<frmKolommen *>();
            ASSERT_TRUE(d && d->isVisible());
            getoond = true;
            EXPECT_EQ(proef::kind<QListWidget>(d, "ListZichtbaar")->count(), 7);
            EXPECT_EQ(proef::kind<QListWidget>(d, "ListVerborgen")->count(), 1);
            EXPECT_FALSE(proef::kind<QToolButton>(d, "cmdUp")->isEnabled());
            // Rows count from 0, so this is the fifth column. The frame's title confirms that it
            // is the amount column.
            proef::kind<QListWidget>(d, "ListZichtbaar")->setCurrentRow(4);
            EXPECT_EQ(proef::kind<QGroupBox>(d, "Frame1")->title(),
                      t.L(TaalTekst::EigenschappenVan) + " \"" + t.doc().kolommen.kolomTitel[kBedrag] + "\"");
            // The character U+65E5 is refused while the rest is taken, which leaves "Paid". The
            // row in the list follows the typing before OK is pressed.
            typ(proef::kind<QLineEdit>(d, "txtTitel"), QStringLiteral("Pa\u65E5id"));
            EXPECT_EQ(proef::kind<QListWidget>(d, "ListZichtbaar")->item(4)->text(), "Paid");

            proef::kind<QPushButton>(d, "cmdNieuweKolom2")->click();
            EXPECT_EQ(proef::kind<QListWidget>(d, "ListZichtbaar")->count(), 8);
            // The new column is selected at once and its default title is in the field, so the
            // typing that follows renames this column and not the amount column.
            EXPECT_EQ(proef::kind<QLineEdit>(d, "txtTitel")->text(), t.L(TaalTekst::NieuweKolom) + " (" + t.L(TaalTekst::SoortTekst) + ")");
            typ(proef::kind<QLineEdit>(d, "txtTitel"), "Notes");

            // This makes nine shown columns. Deleting asks for a typed confirmation, which the
            // scripted input supplies, and the count returns to eight with "Notes" still last, in
            // row 7.
            proef::kind<QPushButton>(d, "cmdNieuweKolom0")->click();
            EXPECT_TRUE(proef::kind<QPushButton>(d, "cmdDelete")->isEnabled());
            proef::kind<QPushButton>(d, "cmdDelete")->click();
            EXPECT_EQ(proef::kind<QListWidget>(d, "ListZichtbaar")->count(), 8);
            EXPECT_EQ(proef::kind<QListWidget>(d, "ListZichtbaar")->item(7)->text(), "Notes");
            proef::kind<QPushButton>(d, "cmdOK")->click();
        });
        t.hv().MMkolommen->trigger();
    }
    ASSERT_TRUE(getoond);
    ASSERT_EQ(t.berichten.gevraagd.size(), 1u);
    EXPECT_EQ(t.berichten.gevraagd[0].prompt, t.L(TaalTekst::KolomVerwijderenVraag));
    EXPECT_TRUE(t.berichten.getoond.empty());
    // A reference, not a copy. The checks at the end of the test read through it again after the
    // list has been reopened, so they see the loaded columns.
    const KolomModel &km = t.doc().kolommen;
    EXPECT_FALSE(km.kolomBestaat[kExtraBedrag1]);
    EXPECT_EQ(km.aantalKolommen, 8);
    EXPECT_TRUE(t.doc().eigenschappen.lijstGewijzigd);
    // The grid has km.nummering columns in front of the list's own, so each grid position below is
    // the column's position plus that number. "Notes" is the eighth column, position 7, and so
    // stands at 7 + km.nummering.
    EXPECT_EQ(t.hv().Lijst->Cols(), 8 + km.nummering);
    // The heading of an amount column gets the currency added; that of a text column, checked
    // next, is the bare title.
    EXPECT_EQ(t.kop(kBedrag), "Paid (EUR)");
    EXPECT_EQ(t.kop(kExtraTekst1), "Notes");
    EXPECT_EQ(gridKolom(km, kExtraTekst1), 7 + km.nummering);
    // The shown columns, the new one included, share the grid's free width.
    int breedte = 0;
    for (int g = km.nummering; g < t.hv().Lijst->Cols(); ++g)
        breedte += t.hv().Lijst->ColWidth(g);
    // With 15 twips to a pixel, the margin of 8 * 15 allows a rounding difference of one pixel for
    // each of the eight columns.
    EXPECT_NEAR(breedte, t.hv().Lijst->Width() - km.nummering * t.hv().Lijst->ColWidth(0), 8 * 15);
    EXPECT_GT(t.hv().Lijst->ColWidth(gridKolom(km, kExtraTekst1)), 0);
    EXPECT_EQ(t.velden().lblBedrag->text(), "Paid");
    EXPECT_EQ(t.velden().lblExtraTekst[0]->text(), "Notes");
    // isVisibleTo asks whether the field would show if the pane did, so the result does not depend
    // on the state of the window around it.
    EXPECT_TRUE(t.velden().txtExtraTekst[0]->isVisibleTo(&t.paneel()));
    EXPECT_FALSE(t.velden().txtExtraBedrag[0]->isVisibleTo(&t.paneel()));

    // Names: a new VAT word, and a stored word longer than a field takes.
    const QString lang = QStringLiteral("including value added tax");
    // These 25 characters are more than the 20 that can be typed into a field. The word is put in
    // the document directly, and must be shown whole and come through OK uncut.
    t.doc().systeemNamen[naamInclusief] = lang;
    {
        Modaal m([&] {
            auto *d = t.v->findChild<frmSysteemNamen *>();
            ASSERT_TRUE(d && d->isVisible());
            EXPECT_EQ(proef::kind<QLineEdit>(d, "Text1_3")->text(), lang);
            EXPECT_EQ(proef::kind<QLineEdit>(d, "Text1_9")->text(), t.doc().systeemNamen[naamBTW]);
            typ(proef::kind<QLineEdit>(d, "Text1_9"), "GST");
            typ(proef::kind<QLineEdit>(d, "Text1_2"), "gst");
            // Only what a list file can hold is taken, and typing stops at 20.
            typ(proef::kind<QLineEdit>(d, "Text1_0"), QStringLiteral("In\u65E5come"));
            EXPECT_EQ(proef::kind<QLineEdit>(d, "Text1_0")->text(), "Income");
            typ(proef::kind<QLineEdit>(d, "Text1_1"), QString(30, u'y'));
            EXPECT_EQ(proef::kind<QLineEdit>(d, "Text1_1")->text(), QString(20, u'y'));
            proef::kind<QPushButton>(d, "cmdOK")->click();
        });
        t.hv().MMsysteemnamen->trigger();
    }
    EXPECT_EQ(t.doc().systeemNamen[naamBTW], "GST");
    EXPECT_EQ(t.doc().systeemNamen[naamInclusief], lang);
    EXPECT_EQ(t.kop(kBTW), "GST (EUR)");
    EXPECT_EQ(t.velden().lblBTW->text(), "GST");
    EXPECT_TRUE(t.inTotalen("gst:"));

    // Cancel leaves the words as they were.
    {
        // "Tax" is typed over the "GST" accepted before, so the check below would see the
        // difference if Cancel stored anything.
        Modaal m([&] {
            auto *d = t.v->findChild<frmSysteemNamen *>();
            ASSERT_TRUE(d && d->isVisible());
            typ(proef::kind<QLineEdit>(d, "Text1_9"), "Tax");
            proef::kind<QPushButton>(d, "cmdCancel")->click();
        });
        t.hv().MMsysteemnamen->trigger();
    }
    EXPECT_EQ(t.doc().systeemNamen[naamBTW], "GST");
    // The dialog has been opened twice by now. One object under the window means that findChild in
    // a callback cannot pick up a leftover from an earlier opening.
    EXPECT_EQ(t.v->findChildren<frmSysteemNamen *>().size(), 1);

    // Saved and opened again.
    const QString pad = QDir(p.lijsten.path()).filePath(QStringLiteral("shop.kbxr"));
    // With the file name already in the list, Save can write without asking for a path; none has
    // been scripted at this point.
    t.doc().eigenschappen.lijstBestand = pad;
    t.hv().MMsave->trigger();
    ASSERT_FALSE(t.doc().eigenschappen.lijstGewijzigd);
    bool zakelijk = false;
    QString valuta;
    // An unrelated list takes the place of "Shop", so the checks after reopening cannot pass on
    // values that were still in memory.
    t.v->toon(nieuweLijst(t.doc(), 0, QStringLiteral("Other"), QStringLiteral("EUR"), QString(), 0, 0, zakelijk, valuta,
                t.v->staat().taal));
    t.doc().eigenschappen.lijstGewijzigd = false;
    t.berichten.paden = {pad};
    t.hv().MMopen->trigger();
    ASSERT_EQ(t.doc().eigenschappen.lijstBestand, pad);
    EXPECT_EQ(km.kolomTitel[kBedrag], "Paid");
    EXPECT_TRUE(km.kolomBestaat[kExtraTekst1]);
    EXPECT_FALSE(km.kolomBestaat[kExtraBedrag1]);
    EXPECT_EQ(t.doc().systeemNamen[naamBTW], "GST");
    EXPECT_EQ(t.doc().systeemNamen[naamInclusief], lang);
    EXPECT_EQ(t.kop(kExtraTekst1), "Notes");
    EXPECT_EQ(t.kop(kBTW), "GST (EUR)");
    EXPECT_EQ(t.velden().lblExtraTekst[0]->text(), "Notes");
}

TEST(AdvancedDialogs, ColumnsDialogDeleteThenEnterAndTheSelectionAfterOk)
{
    Programma p;
    Proef t(p);
    InvulPaneel &paneel = t.paneel();
    for (int i = 0; i < 3; ++i)
        paneel.cmdNieuw_Click();
    // Row 0 is the heading, so row 2 is the second of the three entries. The test calls the
    // selection handler itself to make the pane take over that row.
    t.hv().Lijst->setRow(2);
    paneel.Lijst_SelChange();
    const qint32 gekozen = paneel.getHuidigeRekening();
    // Without a real entry here, the comparisons after each dialog would only compare one "nothing
    // selected" with another.
    ASSERT_GE(gekozen, 0);

    // Delete a new amount column, then Enter: the focus is on the column
    // list, and Enter is OK, not "New column: amount".
    t.berichten.invoer = {t.L(TaalTekst::Bevestiging)};
    bool getoond = false;
    {
        Modaal m([&] {
            auto *d = t.v->findChild<frmKolommen *>();
            ASSERT_TRUE(d && d->isVisible());
            getoond = true;
            QApplication::setActiveWindow(d);
            proef::kind<QPushButton>(d, "cmdNieuweKolom0")->click();
            ASSERT_TRUE(proef::kind<QPushButton>(d, "cmdDelete")->isEnabled());
            proef::kind<QPushButton>(d, "cmdDelete")->setFocus();
            // The key is sent to the button that has the focus, since what matters here is where
            // the focus goes after the deletion.
            QTest::keyClick(proef::kind<QPushButton>(d, "cmdDelete"), Qt::Key_Space);
            EXPECT_EQ(d->focusWidget(), proef::kind<QListWidget>(d, "ListZichtbaar"));
            QTest::keyClick(d->focusWidget(), Qt::Key_Return);
            // If Enter did not close the dialog, this does, so that trigger() returns. Had Enter
            // added an amount column instead, that column would be kept by OK and the checks below
            // would fail.
            if (d->isVisible())
                proef::kind<QPushButton>(d, "cmdOK")->click();
        });
        t.hv().MMkolommen->trigger();
    }
    ASSERT_TRUE(getoond);
    EXPECT_FALSE(t.doc().kolommen.kolomBestaat[kExtraBedrag1]);
    EXPECT_FALSE(t.doc().kolommen.kolomBestaat[kExtraBedrag2]);

    // After OK the entry selected before is still selected, with its fields.
    EXPECT_EQ(paneel.getHuidigeRekening(), gekozen);
    EXPECT_TRUE(t.velden().txtDag->isVisibleTo(&paneel));

    // The same after a column was added and one moved.
    {
        Modaal m([&] {
            auto *d = t.v->findChild<frmKolommen *>();
            ASSERT_TRUE(d && d->isVisible());
            proef::kind<QPushButton>(d, "cmdNieuweKolom2")->click();
            // The third row moves up to second place. With the column added as well, both the
            // number and the order of the grid's columns change while the selection has to hold.
            proef::kind<QListWidget>(d, "ListZichtbaar")->setCurrentRow(2);
            proef::kind<QToolButton>(d, "cmdUp")->click();
            proef::kind<QPushButton>(d, "cmdOK")->click();
        });
        t.hv().MMkolommen->trigger();
    }
    EXPECT_TRUE(t.doc().kolommen.kolomBestaat[kExtraTekst1]);
    EXPECT_EQ(paneel.getHuidigeRekening(), gekozen);
    // Equal values mean that one row is selected and not a range of rows.
    EXPECT_EQ(t.hv().Lijst->RowSel(), t.hv().Lijst->Row());
    EXPECT_TRUE(t.velden().txtDag->isVisibleTo(&paneel));
}

TEST(AdvancedDialogs, ClosingTheColumnsDialogActsAsOk)
{
    Programma p;
    Proef t(p);
    // Counts the two attempts to close. An ASSERT that leaves the callback early would otherwise
    // go unnoticed; the check for 2 shows that both were reached.
    int stappen = 0;
    {
        Modaal m([&] {
            auto *d = t.v->findChild<frmKolommen *>();
            ASSERT_TRUE(d && d->isVisible());
            // Every column to the hidden list: closing is refused with a message.
            while (proef::kind<QListWidget>(d, "ListZichtbaar")->count() > 0) {
                // Row 0 is right each time, because moving a column out lets the next one take its
                // place; the loop ends when the list is empty.
                proef::kind<QListWidget>(d, "ListZichtbaar")->setCurrentRow(0);
                proef::kind<QToolButton>(d, "cmdMoveIt")->click();
            }
            d->close();
            ++stappen;
            EXPECT_TRUE(d->isVisible());
            ASSERT_EQ(t.berichten.getoond.size(), 1u);
            EXPECT_EQ(t.berichten.getoond[0].prompt, t.L(TaalTekst::EenKolomTonen));
            EXPECT_EQ(t.berichten.getoond[0].titel, t.L(TaalTekst::KolommenTitel));
            // The description back: closing now applies the dialog.
            const auto gevonden = proef::kind<QListWidget>(d, "ListVerborgen")->findItems(t.doc().kolommen.kolomTitel[kOmschrijving],
                                                              Qt::MatchExactly);
            // The title is looked up because the place of the description in the hidden list is
            // not fixed by the test. When it is not found, -1 stops the test at the next check.
            const int i = gevonden.isEmpty() ? -1 : proef::kind<QListWidget>(d, "ListVerborgen")->row(gevonden[0]);
            ASSERT_GE(i, 0);
            proef::kind<QListWidget>(d, "ListVerborgen")->setCurrentRow(i);
            proef::kind<QToolButton>(d, "cmdMoveIt")->click();
            d->close();
            ++stappen;
        });
        t.hv().MMkolommen->trigger();
    }
    EXPECT_EQ(stappen, 2);
    const KolomModel &km = t.doc().kolommen;
    // Hidden columns are not counted, so one shown column gives 1, at position 0.
    EXPECT_EQ(km.aantalKolommen, 1);
    EXPECT_EQ(km.kolomPositie[kOmschrijving], 0);
    EXPECT_EQ(t.hv().Lijst->Cols(), 1 + km.nummering);
    EXPECT_EQ(t.kop(kOmschrijving), km.kolomTitel[kOmschrijving]);
}
