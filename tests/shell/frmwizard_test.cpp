/*
 * Tests the wizard that sets up a new list, by working its real controls through steps 0 to 4:
 * kind, description, currency, opening balance and password. The fixture owns the document, the
 * defaults and the message recorder that the wizard is built on. Its helper toon runs the blocking
 * ShowWizard call while a timer performs the test's actions inside it. Tests then compare the
 * document, the defaults and the reported change with what was entered. One wizard object may be
 * shown several times in a test, so leftovers from an earlier showing would come to light.
 */
#include "shell/frmwizard.h"
#include "support/vensterkind.h"
#include "model/wachtwoord.h"
#include "model/opnemer.h"
#include "support/gescripte_berichten.h"

#include <QComboBox>
#include <QFrame>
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

// The wizard's controls, found by their object names.
struct WizardVelden {
    // Looks the controls up again at every construction, so a temporary is enough for a single
    // action. The pointers are borrowed from the wizard and must not be used after it is gone.
    explicit WizardVelden(const frmNieuw &w)
        : Image1(proef::kind<QLabel>(&w, "Image1")), LabelV1(proef::kind<QLabel>(&w, "LabelV1")), Frame1(proef::kinderen<QFrame, 5>(&w, "Frame1_")),
          Option1(proef::kinderen<QRadioButton, 2>(&w, "Option1_")),
          txtBeschrijving(proef::kind<QLineEdit>(&w, "txtBeschrijving")),
          txtValuta(proef::kind<QComboBox>(&w, "txtValuta")), txtBeginsaldo(proef::kind<QLineEdit>(&w, "txtBeginsaldo")),
          txtBeginsaldo2(proef::kind<QLineEdit>(&w, "txtBeginsaldo2")), txtPW1(proef::kind<QLineEdit>(&w, "txtPW1")),
          txtPW2(proef::kind<QLineEdit>(&w, "txtPW2")), cmdPrev(proef::kind<QPushButton>(&w, "cmdPrev")),
          cmdNext(proef::kind<QPushButton>(&w, "cmdNext")), cmdCancel(proef::kind<QPushButton>(&w, "cmdCancel"))
    {
    }
    QLabel *Image1, *LabelV1;
    // Indexed by step: at step 0 the first frame is visible and the second is not.
    std::array<QFrame *, 5> Frame1;
    std::array<QRadioButton *, 2> Option1;
    QLineEdit *txtBeschrijving;
    QComboBox *txtValuta;
    QLineEdit *txtBeginsaldo, *txtBeginsaldo2, *txtPW1, *txtPW2;
    QPushButton *cmdPrev, *cmdNext, *cmdCancel;
};

struct WizardProef : ::testing::Test {
    Taaltabel taal = proefTaal();
    Opmaak opmaak;
    LijstDocument doc;
    GescripteBerichten berichten;
    bool standaardZakelijk = false;
    QString standaardValuta = "EUR";
    QTemporaryDir leeg; // a program folder without the picture
    // Must stay the last member. It is built from the members above, which are initialised in
    // order of declaration, and it is destroyed before them.
    frmNieuw wizard{doc, standaardZakelijk, standaardValuta, taal, opmaak, berichten, leeg.path() + "/"};

    // Runs ShowWizard; the user's actions run while it is up. A wizard still
    // shown afterwards is cancelled, so the test never hangs.
    void toon(const std::function<void()> &gebruiker)
    {
        // The timer lives no longer than this call: a dialog that never
        // shows runs no user actions later on.
        bool gelopen = false;
        QTimer gebruikerTimer;
        gebruikerTimer.setSingleShot(true);
        // The timer has a delay of 0 but can fire only once an event loop runs, and that happens
        // inside ShowWizard. The captured locals are still alive then, because this function is
        // waiting for that call.
        QObject::connect(&gebruikerTimer, &QTimer::timeout, &wizard, [&] {
            gelopen = true;
            EXPECT_TRUE(wizard.isVisible()) << "the user acts on a dialog that is not shown";
            gebruiker();
            // Reached also when an ASSERT in the user's actions fails, since that returns from the
            // lambda alone. Without the cancel, ShowWizard would go on waiting.
            if (wizard.isVisible())
                WizardVelden(wizard).cmdCancel->click();
        });
        gebruikerTimer.start(0);
        const Wijziging getoond = wizard.ShowWizard();
        EXPECT_TRUE(getoond == wizard.wijziging());
        EXPECT_TRUE(gelopen) << "the dialog returned before the user could act";
        EXPECT_FALSE(wizard.isVisible());
    }

    // On the last step the same button completes the wizard, so a test that reaches step 4 needs
    // one more call to create the list.
    void volgende() { WizardVelden(wizard).cmdNext->click(); }
    static void typ(QWidget *veld, const QString &tekst) { QTest::keyClicks(veld, tekst); }
    // Selecting everything first makes the first key replace the old text. With an empty text no
    // key is sent and the old contents stay, so use clear() to empty a field.
    static void vervang(QLineEdit *veld, const QString &tekst)
    {
        veld->selectAll();
        QTest::keyClicks(veld, tekst);
    }
};

} // namespace

// Every step by hand, for both kinds; the document is checked afterwards.
TEST_F(WizardProef, CreatesAListOfEachKind)
{
    struct Geval {
        int soort;
        QString beschrijving, valuta, saldo, saldo2, wachtwoord;
        QString verwachtValuta;
        // Amounts are whole numbers of ten-thousandths: "12.5" becomes 125000 and "7" becomes
        // 70000.
        Bedrag verwachtSaldo, verwachtSaldo2;
    };
    // The first row has blanks around the currency, which must be gone when it is stored. The
    // second has a negative amount with a blank between the thousands and no password.
    const Geval gevallen[] = {
        {0, "Huis 2025", "  kr ", "12.5", "", "Geheim", "kr", 125000, 0},
        {1, "Zaak", "$", "-1 000,25", "7", "", "$", -10002500, 70000},
    };
    // With a comma as the decimal sign, both the point in "12.5" and the comma in "-1 000,25" must
    // be understood.
    opmaak.decimaalTeken = u',';
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.soort);
        // A fresh document for each row, while the wizard and the defaults carry on from the
        // previous one.
        doc = LijstDocument{};
        std::vector<int> stappen;
        toon([&] {
            stappen.push_back(wizard.huidigeStap());
            WizardVelden(wizard).Option1[size_t(g.soort)]->click();
            volgende();
            stappen.push_back(wizard.huidigeStap());
            typ(WizardVelden(wizard).txtBeschrijving, g.beschrijving);
            volgende();
            // The field opens with the default currency and typing would add to it. In the second
            // round that default is "kr", left by the first list.
            WizardVelden(wizard).txtValuta->setEditText({});
            typ(WizardVelden(wizard).txtValuta, g.valuta);
            volgende();
            EXPECT_EQ(WizardVelden(wizard).txtBeginsaldo2->isVisibleTo(&wizard), g.soort == 1);
            // The label beside the balance repeats the currency as typed, blanks included; only
            // the stored value is trimmed.
            EXPECT_EQ(WizardVelden(wizard).LabelV1->text(), g.valuta);
            vervang(WizardVelden(wizard).txtBeginsaldo, g.saldo);
            if (g.soort == 1)
                vervang(WizardVelden(wizard).txtBeginsaldo2, g.saldo2);
            volgende();
            stappen.push_back(wizard.huidigeStap());
            // The button reads L198 on the first step and changes its caption here, where pressing
            // it finishes the wizard.
            EXPECT_EQ(WizardVelden(wizard).cmdNext->text(), "L142");
            typ(WizardVelden(wizard).txtPW1, g.wachtwoord);
            typ(WizardVelden(wizard).txtPW2, g.wachtwoord);
            volgende();
        });
        // Noted at the start, after one press and after four presses, hence 0, 1 and 4.
        EXPECT_EQ(stappen, (std::vector<int>{0, 1, 4}));
        // The recorder is not cleared between rounds, so this covers the earlier rounds as well.
        EXPECT_TRUE(berichten.getoond.empty());
        const LijstEigenschappen &e = doc.eigenschappen;
        EXPECT_EQ(e.zakelijk, g.soort == 1);
        EXPECT_EQ(e.lijstBeschrijving, g.beschrijving);
        EXPECT_EQ(e.valuta, g.verwachtValuta);
        EXPECT_EQ(e.beginsaldo, g.verwachtSaldo);
        EXPECT_EQ(e.beginsaldoExcl, g.verwachtSaldo2);
        EXPECT_EQ(e.lijstWachtwoord, Wachtwoord::getypt(g.wachtwoord));
        EXPECT_EQ(e.lijstWachtwoord.leeg(), g.wachtwoord.isEmpty());
        EXPECT_TRUE(e.lijstGewijzigd);
        // Another list for the main window, whose first blank entry the entry pane makes.
        EXPECT_EQ(doc.aantalRekeningen(), 0);
        EXPECT_TRUE(wizard.wijziging().andereLijst);
        EXPECT_TRUE(wizard.wijziging().eersteRekening);
        // The new list's kind and currency are the defaults of the next one.
        EXPECT_EQ(standaardZakelijk, g.soort == 1);
        EXPECT_EQ(standaardValuta, g.verwachtValuta);
    }
}

TEST_F(WizardProef, OpensFromTheDefaultsAtStepZero)
{
    // Set after the wizard was built, so the checks below hold only if the defaults are read when
    // it is shown.
    standaardZakelijk = true;
    standaardValuta = "CHF";
    toon([&] {
        EXPECT_EQ(wizard.huidigeStap(), 0);
        EXPECT_TRUE(WizardVelden(wizard).Frame1[0]->isVisible());
        EXPECT_FALSE(WizardVelden(wizard).Frame1[1]->isVisible());
        EXPECT_FALSE(WizardVelden(wizard).cmdPrev->isEnabled());
        EXPECT_EQ(WizardVelden(wizard).cmdNext->text(), "L198");
        EXPECT_TRUE(WizardVelden(wizard).Option1[1]->isChecked());
        EXPECT_EQ(WizardVelden(wizard).txtValuta->currentText(), "CHF");
        EXPECT_EQ(WizardVelden(wizard).txtBeginsaldo->text(), "0");
        EXPECT_EQ(WizardVelden(wizard).txtBeginsaldo2->text(), "0");
        // Leave some input behind and cancel from a later step.
        volgende();
        typ(WizardVelden(wizard).txtBeschrijving, "weg");
        volgende();
        volgende();
        EXPECT_TRUE(WizardVelden(wizard).txtBeginsaldo2->isVisible());
        volgende();
        // No further press of the button follows, so toon finds the wizard still open on step 4
        // and cancels it.
        typ(WizardVelden(wizard).txtPW1, "x");
    });
    EXPECT_EQ(doc.aantalRekeningen(), 0);
    // A cancelled wizard reports an empty change, so there is nothing for the main window to
    // redraw.
    EXPECT_TRUE(wizard.wijziging().leeg());

    // The second showing must follow the new default and not the business kind chosen in the
    // cancelled one.
    standaardZakelijk = false;
    toon([&] {
        EXPECT_EQ(wizard.huidigeStap(), 0);
        EXPECT_TRUE(WizardVelden(wizard).Option1[0]->isChecked());
        EXPECT_TRUE(WizardVelden(wizard).txtBeschrijving->text().isEmpty());
        EXPECT_TRUE(WizardVelden(wizard).txtPW1->text().isEmpty());
        volgende();
        volgende();
        volgende();
        // This is step 3, where the second balance belongs to business lists alone.
        EXPECT_FALSE(WizardVelden(wizard).txtBeginsaldo2->isVisible());
    });
}

TEST_F(WizardProef, FieldLimitsAndMasking)
{
    EXPECT_EQ(wizard.windowTitle(), "L66");
    EXPECT_EQ(WizardVelden(wizard).txtBeschrijving->maxLength(), 200);
    EXPECT_EQ(WizardVelden(wizard).txtBeginsaldo->maxLength(), 12);
    EXPECT_EQ(WizardVelden(wizard).txtBeginsaldo2->maxLength(), 12);
    EXPECT_EQ(WizardVelden(wizard).txtPW1->echoMode(), QLineEdit::Password);
    EXPECT_EQ(WizardVelden(wizard).txtPW2->echoMode(), QLineEdit::Password);
    EXPECT_EQ(WizardVelden(wizard).txtValuta->count(), 4);
    EXPECT_EQ(WizardVelden(wizard).txtValuta->itemText(0), "€");
    EXPECT_EQ(WizardVelden(wizard).txtValuta->itemText(3), "¥");
    // A list file holds at most 255 characters of currency.
    toon([&] {
        volgende();
        volgende();
        WizardVelden(wizard).txtValuta->setEditText({});
        // Sent as 300 separate keys; those past the limit must be dropped, not refused with a
        // message.
        typ(WizardVelden(wizard).txtValuta, QString(300, u'k'));
        EXPECT_EQ(WizardVelden(wizard).txtValuta->currentText().size(), 255);
    });
    // Without its picture the wizard still works.
    EXPECT_TRUE(WizardVelden(wizard).Image1->pixmap().isNull());
    // A second wizard on the same data, this time pointed at the source tree's data folder, where
    // the picture can be found.
    frmNieuw metPlaatje{doc, standaardZakelijk, standaardValuta, taal, opmaak, berichten,
                        QStringLiteral(AB_SOURCE_DIR "/data/")};
    EXPECT_FALSE(WizardVelden(metPlaatje).Image1->pixmap().isNull());
}

TEST_F(WizardProef, BadBalanceStopsOnStepThree)
{
    toon([&] {
        volgende();
        volgende();
        volgende();
        // The field accepts the letter while typing; the text is judged when the step is left.
        vervang(WizardVelden(wizard).txtBeginsaldo, "12a");
        volgende();
        EXPECT_EQ(wizard.huidigeStap(), 3);
        // The size is asserted because the next lines read element 0.
        ASSERT_EQ(berichten.getoond.size(), 1u);
        EXPECT_EQ(berichten.getoond[0].prompt, "L189");
        EXPECT_EQ(berichten.getoond[0].stijl, vbOKOnly | vbInformation);
        EXPECT_EQ(berichten.getoond[0].titel, "L100");
        EXPECT_EQ(wizard.focusWidget(), WizardVelden(wizard).txtBeginsaldo);
        // An emptied field counts as 0; going back and changing it passes the new value.
        WizardVelden(wizard).txtBeginsaldo->clear();
        volgende();
        EXPECT_EQ(wizard.huidigeStap(), 4);
        WizardVelden(wizard).cmdPrev->click();
        EXPECT_EQ(wizard.huidigeStap(), 3);
        vervang(WizardVelden(wizard).txtBeginsaldo, "3.5");
        // The first press leaves step 3 with the new value, the second completes the wizard on
        // step 4. "3.5" is stored as 35000.
        volgende();
        volgende();
    });
    EXPECT_EQ(berichten.getoond.size(), 1u);
    EXPECT_EQ(doc.eigenschappen.beginsaldo, 35000);
}

TEST_F(WizardProef, BusinessExclBalanceIsCheckedToo)
{
    standaardZakelijk = true;
    toon([&] {
        volgende();
        volgende();
        volgende();
        // The first balance still holds its valid "0", so the refusal can only come from this
        // field.
        vervang(WizardVelden(wizard).txtBeginsaldo2, "x");
        volgende();
        EXPECT_EQ(wizard.huidigeStap(), 3);
        EXPECT_EQ(berichten.getoond.size(), 1u);
        EXPECT_EQ(wizard.focusWidget(), WizardVelden(wizard).txtBeginsaldo2);
        // Switching to a standard list hides the field; its bad text then
        // cannot be put right there, so it no longer holds the wizard up.
        for (int i = 0; i < 3; ++i)
            WizardVelden(wizard).cmdPrev->click();
        // Three steps back from 3 is step 0, where the kind can be changed. Four presses then lead
        // to step 4 without a second message, past the hidden field.
        WizardVelden(wizard).Option1[0]->click();
        volgende();
        volgende();
        volgende();
        volgende();
        EXPECT_EQ(wizard.huidigeStap(), 4);
        volgende();
    });
    EXPECT_EQ(berichten.getoond.size(), 1u);
    EXPECT_FALSE(doc.eigenschappen.zakelijk);
    // The text "x" in the hidden field has no effect on the document; the amount is simply 0.
    EXPECT_EQ(doc.eigenschappen.beginsaldoExcl, 0);
}

TEST_F(WizardProef, DifferentPasswordsAreRefused)
{
    toon([&] {
        // Four presses from step 0 reach the password step, with the description left empty on the
        // way.
        for (int i = 0; i < 4; ++i)
            volgende();
        typ(WizardVelden(wizard).txtPW1, "geheim");
        // Differs from the first field in one capital, so the comparison has to be case-sensitive.
        typ(WizardVelden(wizard).txtPW2, "Geheim");
        volgende();
        EXPECT_TRUE(wizard.isVisible());
        EXPECT_EQ(wizard.huidigeStap(), 4);
        ASSERT_EQ(berichten.getoond.size(), 1u);
        EXPECT_EQ(berichten.getoond[0].prompt, "L199");
        EXPECT_EQ(berichten.getoond[0].stijl, vbOKOnly | vbInformation);
        EXPECT_EQ(berichten.getoond[0].titel, "L190");
        EXPECT_EQ(wizard.focusWidget(), WizardVelden(wizard).txtPW1);
        // The refused text stays, fully selected, so the user can type over it at once.
        EXPECT_EQ(WizardVelden(wizard).txtPW1->selectedText(), "geheim");
        EXPECT_EQ(doc.aantalRekeningen(), 0);
        // Trailing blanks count as well.
        vervang(WizardVelden(wizard).txtPW2, "geheim ");
        volgende();
        EXPECT_EQ(berichten.getoond.size(), 2u);
        WizardVelden(wizard).txtPW2->setText("geheim");
        volgende();
    });
    EXPECT_EQ(doc.eigenschappen.lijstWachtwoord, Wachtwoord::getypt("geheim"));
    EXPECT_TRUE(WachtwoordKlopt("geheim", doc.eigenschappen.lijstWachtwoord));
    // Without a description the list gets the default one.
    EXPECT_EQ(doc.eigenschappen.lijstBeschrijving, "L12");
}

TEST_F(WizardProef, DoubleClickOnAKindActsAsNext)
{
    toon([&] {
        // The double click has to do two things: select the kind under the mouse and move on to
        // step 1.
        QTest::mouseDClick(WizardVelden(wizard).Option1[1], Qt::LeftButton);
        EXPECT_EQ(wizard.huidigeStap(), 1);
        EXPECT_TRUE(WizardVelden(wizard).Option1[1]->isChecked());
    });
    // Toon cancelled the wizard at step 1, so no list was made.
    EXPECT_EQ(doc.aantalRekeningen(), 0);
}

TEST_F(WizardProef, EnterIsNextAndEscapeCancels)
{
    toon([&] {
        volgende();
        QTest::keyClick(WizardVelden(wizard).txtBeschrijving, Qt::Key_Return);
        EXPECT_EQ(wizard.huidigeStap(), 2);
        // The currency is an editable combo box, and Return must move on from there just as it
        // does from a plain text field.
        QTest::keyClick(WizardVelden(wizard).txtValuta, Qt::Key_Return);
        EXPECT_EQ(wizard.huidigeStap(), 3);
        // Escape closes the wizard from a later step as well. Toon then finds it hidden and has
        // nothing left to cancel.
        QTest::keyClick(WizardVelden(wizard).txtBeginsaldo, Qt::Key_Escape);
        EXPECT_FALSE(wizard.isVisible());
    });
    EXPECT_EQ(doc.aantalRekeningen(), 0);
}
