/*
 * Drives the properties dialog of a list as a user would and checks what it shows, refuses and
 * writes back to the document. The fixture owns the document, the language texts, the formatting
 * and a scripted message box, and the dialog works on these same objects. Tests pass their user
 * actions as a lambda to toon, which stays inside ShowForm until the dialog is gone. Messages pile
 * up in the message object, so a test that counts them per round clears them first. Several tests
 * open the dialog more than once and build on the state the earlier round left.
 */
#include "shell/frmeigenschappen.h"
#include "support/vensterkind.h"
#include "model/wachtwoord.h"
#include "model/opnemer.h"
#include "support/gescripte_berichten.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace ab;

namespace {

// The dialog's controls, found by their object names.
struct EigenschapVelden {
    // Looks the controls up again on each construction. The tests build a temporary for nearly
    // every access, so no pointers are kept between openings; the dialog stays the owner of the
    // controls.
    explicit EigenschapVelden(const frmEigenschappen &d)
        : Label1(proef::kind<QLabel>(&d, "Label1")), Label2(proef::kind<QLabel>(&d, "Label2")),
          Label3(proef::kind<QLabel>(&d, "Label3")), Label4(proef::kind<QLabel>(&d, "Label4")),
          Label5(proef::kind<QLabel>(&d, "Label5")), lblBeginsaldo(proef::kind<QLabel>(&d, "lblBeginsaldo")),
          lblBeginsaldo2(proef::kind<QLabel>(&d, "lblBeginsaldo2")),
          txtBeschrijving(proef::kind<QLineEdit>(&d, "txtBeschrijving")),
          txtValuta(proef::kind<QLineEdit>(&d, "txtValuta")), txtBeginsaldo(proef::kind<QLineEdit>(&d, "txtBeginsaldo")),
          txtBeginsaldo2(proef::kind<QLineEdit>(&d, "txtBeginsaldo2")),
          txtOudWachtwoord(proef::kind<QLineEdit>(&d, "txtOudWachtwoord")),
          txtNieuwWachtwoord(proef::kind<QLineEdit>(&d, "txtNieuwWachtwoord")),
          txtNieuwWachtwoord2(proef::kind<QLineEdit>(&d, "txtNieuwWachtwoord2")),
          cmdValuta(proef::kind<QPushButton>(&d, "cmdValuta")), cmdOK(proef::kind<QPushButton>(&d, "cmdOK")),
          cmdCancel(proef::kind<QPushButton>(&d, "cmdCancel")), Check1(proef::kind<QCheckBox>(&d, "Check1")),
          FrameWachtwoord(proef::kind<QFrame>(&d, "FrameWachtwoord")),
          MMvaluta(proef::kinderen<QAction, 4>(&d, "MMvaluta"))
    {
    }
    // Label1 and Label2 stand before the description and the currency, Label3 to Label5 before the
    // old, the new and the repeated password.
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *lblBeginsaldo, *lblBeginsaldo2;
    // txtBeginsaldo2 edits beginsaldoExcl and is visible only for a list with zakelijk set.
    // txtNieuwWachtwoord2 takes the new password a second time.
    QLineEdit *txtBeschrijving, *txtValuta, *txtBeginsaldo, *txtBeginsaldo2, *txtOudWachtwoord, *txtNieuwWachtwoord,
        *txtNieuwWachtwoord2;
    QPushButton *cmdValuta, *cmdOK, *cmdCancel;
    // Ticking this box opens FrameWachtwoord; once it is cleared again, OK ignores whatever the
    // password fields hold.
    QCheckBox *Check1;
    QFrame *FrameWachtwoord;
    std::array<QAction *, 4> MMvaluta;
};


// googletest builds a fresh fixture for each test, so changes to the document or the messages do
// not leak from one test into the next.
struct EigenschappenProef : ::testing::Test {
    // In this table text number n reads "L" followed by n, so an expected title of "L70" means
    // language text 70.
    Taaltabel taal = proefTaal();
    Opmaak opmaak;
    LijstDocument doc;
    GescripteBerichten berichten;
    // Declared last, so it is built after the objects handed to it and destroyed before them.
    // Tests change doc and taal later on, and the next opening shows the change.
    frmEigenschappen dialoog{doc, taal, opmaak, berichten};

    EigenschappenProef()
    {
        LijstEigenschappen &e = doc.eigenschappen;
        e.lijstBestand = "/tmp/huis.kbxg";
        e.lijstBeschrijving = "Huis";
        e.valuta = "EUR";
        // Amounts are whole numbers with four implied decimals: 1250000 / 10000 = 125.
        e.beginsaldo = 1250000; // 125
        // This name is put behind the label text of the second balance, which then reads "L100
        // excl".
        doc.systeemNamen[naamExcl] = "excl";
    }

    // Runs ShowForm; the user's actions run while it is up. A dialog still
    // shown afterwards is cancelled, so the test never hangs.
    void toon(const std::function<void()> &gebruiker)
    {
        // The timer lives no longer than this call: a dialog that never
        // shows runs no user actions later on.
        bool gelopen = false;
        // With a delay of 0 it fires in the event loop that ShowForm runs, once the dialog is up.
        // It has to be started before ShowForm, because that call returns only after the dialog
        // has closed.
        QTimer gebruikerTimer;
        gebruikerTimer.setSingleShot(true);
        // The lambda holds this call's locals by reference. That works because the timer, and the
        // connection with it, ends with the call.
        QObject::connect(&gebruikerTimer, &QTimer::timeout, &dialoog, [&] {
            gelopen = true;
            EXPECT_TRUE(dialoog.isVisible()) << "the user acts on a dialog that is not shown";
            gebruiker();
            // An ASSERT that fails in gebruiker leaves only that lambda, so control still comes
            // here and the dialog gets closed.
            if (dialoog.isVisible())
                EigenschapVelden(dialoog).cmdCancel->click();
        });
        gebruikerTimer.start(0);
        dialoog.ShowForm();
        // If ShowForm returned at once, the timer would die unfired and the checks inside
        // gebruiker would be skipped without notice.
        EXPECT_TRUE(gelopen) << "the dialog returned before the user could act";
        EXPECT_FALSE(dialoog.isVisible());
    }

    void ok() { EigenschapVelden(dialoog).cmdOK->click(); }
    // Opens the password part if needed and fills its three fields; pressing OK is left to the
    // caller.
    void wachtwoord(const QString &oud, const QString &nieuw, const QString &nieuw2)
    {
        // A click toggles the box, so it is made only while the box is clear; otherwise a second
        // call would close the frame again.
        if (!EigenschapVelden(dialoog).Check1->isChecked())
            EigenschapVelden(dialoog).Check1->click();
        EigenschapVelden(dialoog).txtOudWachtwoord->setText(oud);
        EigenschapVelden(dialoog).txtNieuwWachtwoord->setText(nieuw);
        EigenschapVelden(dialoog).txtNieuwWachtwoord2->setText(nieuw2);
    }
    static void vervang(QLineEdit *veld, const QString &tekst)
    {
        // With everything selected, the typed text replaces the old. Key events, unlike setText,
        // pass through the field's typing limits and count as an edit by the user, which the tests
        // on limits and untouched balances depend on.
        veld->selectAll();
        QTest::keyClicks(veld, tekst);
    }
    // Gives the prompts of the messages so far, oldest first, so one comparison checks both their
    // order and their number.
    QStringList meldingen() const
    {
        QStringList uit;
        for (const auto &b : berichten.getoond)
            uit << b.prompt;
        return uit;
    }
};

} // namespace

TEST_F(EigenschappenProef, FillsFromTheList)
{
    // zakelijk makes the second balance visible, and its zero amount gives the case of an empty
    // text.
    doc.eigenschappen.zakelijk = true;
    doc.eigenschappen.beginsaldoExcl = 0;
    toon([&] {
        EXPECT_EQ(dialoog.windowTitle(), "L70");
        EXPECT_EQ(EigenschapVelden(dialoog).txtBeschrijving->text(), "Huis");
        EXPECT_EQ(EigenschapVelden(dialoog).txtValuta->text(), "EUR");
        // Formatted with the fixture's own Opmaak, so the expected text follows its decimal sign.
        EXPECT_EQ(EigenschapVelden(dialoog).txtBeginsaldo->text(), FormatBedrag(1250000, true, opmaak));
        EXPECT_EQ(EigenschapVelden(dialoog).txtBeginsaldo2->text(), ""); // a zero balance shows empty
        EXPECT_TRUE(EigenschapVelden(dialoog).txtBeginsaldo2->isVisible());
        EXPECT_EQ(EigenschapVelden(dialoog).lblBeginsaldo2->text(), "L100 excl");
        EXPECT_FALSE(EigenschapVelden(dialoog).Check1->isChecked());
        EXPECT_FALSE(EigenschapVelden(dialoog).FrameWachtwoord->isVisible());
        // focusWidget gives the dialog's own focus child, which is known even when the test window
        // is not the active one.
        EXPECT_EQ(dialoog.focusWidget(), EigenschapVelden(dialoog).txtBeschrijving);
        // A field takes the focus with its whole text selected.
        EigenschapVelden(dialoog).txtValuta->setFocus();
        // The selection follows the focus event; wait for it, however busy the machine.
        for (int i = 0; i < 300 && EigenschapVelden(dialoog).txtValuta->selectedText() != "EUR"; ++i)
            QTest::qWait(10);
        EXPECT_EQ(EigenschapVelden(dialoog).txtValuta->selectedText(), "EUR");
        for (QLineEdit *v : {EigenschapVelden(dialoog).txtOudWachtwoord, EigenschapVelden(dialoog).txtNieuwWachtwoord, EigenschapVelden(dialoog).txtNieuwWachtwoord2})
            EXPECT_EQ(v->echoMode(), QLineEdit::Password);
        EigenschapVelden(dialoog).Check1->click();
        EXPECT_TRUE(EigenschapVelden(dialoog).FrameWachtwoord->isVisible());
        EXPECT_GT(EigenschapVelden(dialoog).cmdOK->y(), EigenschapVelden(dialoog).FrameWachtwoord->y());
        // This text is still in the field when toon cancels; the second opening has to show the
        // field empty.
        EigenschapVelden(dialoog).txtOudWachtwoord->setText("weg");
    });
    // The next opening starts closed and empty again.
    doc.eigenschappen.zakelijk = false;
    toon([&] {
        EXPECT_FALSE(EigenschapVelden(dialoog).Check1->isChecked());
        EXPECT_FALSE(EigenschapVelden(dialoog).FrameWachtwoord->isVisible());
        EXPECT_TRUE(EigenschapVelden(dialoog).txtOudWachtwoord->text().isEmpty());
        EXPECT_FALSE(EigenschapVelden(dialoog).txtBeginsaldo2->isVisible());
    });
    // Both rounds ended with the Cancel in toon, so the list is not marked as changed and no
    // redraw is asked for.
    EXPECT_FALSE(doc.eigenschappen.lijstGewijzigd);
    EXPECT_TRUE(dialoog.wijziging().leeg());
}

TEST_F(EigenschappenProef, OkStoresAndRedraws)
{
    toon([&] {
        vervang(EigenschapVelden(dialoog).txtBeschrijving, "Nieuw");
        // Outer spaces survive here; only a currency that is blank throughout is refused, as the
        // Currency test shows.
        vervang(EigenschapVelden(dialoog).txtValuta, " kr ");
        // The space between the digits is skipped in reading: -1234.5 times 10000 gives -12345000.
        vervang(EigenschapVelden(dialoog).txtBeginsaldo, "-1 234.5");
        ok();
    });
    const LijstEigenschappen &e = doc.eigenschappen;
    EXPECT_EQ(e.lijstBeschrijving, "Nieuw");
    EXPECT_EQ(e.valuta, " kr "); // stored as typed
    EXPECT_EQ(e.beginsaldo, -12345000);
    EXPECT_TRUE(e.lijstGewijzigd);
    EXPECT_TRUE(berichten.getoond.empty());
    // The main window shows the new caption and the grid anew.
    Wijziging verwacht;
    verwacht.titel = true;
    verwacht.rijen = true;
    EXPECT_TRUE(dialoog.wijziging() == verwacht);

    // OK without any change still marks the list as changed.
    doc.eigenschappen.lijstGewijzigd = false;
    toon([&] { ok(); });
    EXPECT_TRUE(doc.eigenschappen.lijstGewijzigd);

    // Cancel changes nothing.
    doc.eigenschappen.lijstGewijzigd = false;
    // A copy and not a reference, as it has to keep the values from before the dialog opens.
    const LijstEigenschappen voor = doc.eigenschappen;
    toon([&] {
        vervang(EigenschapVelden(dialoog).txtBeschrijving, "Anders");
        EigenschapVelden(dialoog).cmdCancel->click();
    });
    EXPECT_EQ(doc.eigenschappen.lijstBeschrijving, voor.lijstBeschrijving);
    EXPECT_FALSE(doc.eigenschappen.lijstGewijzigd);
}

// The shown text of a balance is the amount itself, however long; OK keeps
// the stored amount exactly while the user does not edit the field.
TEST_F(EigenschappenProef, UntouchedBalancesKeptExactly)
{
    // One round: the kind of list and both balances as stored before the dialog opens.
    struct Geval {
        bool zakelijk;
        Bedrag saldo, saldoExcl;
    };
    // The text 98765432.5678 has 13 characters while typing stops at 12, so a cut would show. The
    // last row takes the largest 64-bit number and its negative, which a detour through double
    // would round.
    const Geval gevallen[] = {
        {true, 987654325678, -123456789123},   // 98765432.5678 shows whole
        {false, 123456789012, 55555},          // the hidden excl. balance stays as it was
        {true, 9223372036854775807, -9223372036854775807},
    };
    for (const Geval &g : gevallen) {
        // Names the round in a failure message, since the same checks run for each row.
        SCOPED_TRACE(g.saldo);
        doc.eigenschappen.zakelijk = g.zakelijk;
        doc.eigenschappen.beginsaldo = g.saldo;
        doc.eigenschappen.beginsaldoExcl = g.saldoExcl;
        QString getoond;
        toon([&] {
            getoond = EigenschapVelden(dialoog).txtBeginsaldo->text();
            ok();
        });
        Bedrag uitTekst = 0;
        // Reads the shown text back with the same decimal sign: 98765432.5678 has to give
        // 987654325678 again.
        const bool leesbaar = LeesBedrag(getoond, uitTekst, opmaak.decimaalTeken);
        EXPECT_TRUE(leesbaar && uitTekst == g.saldo) << getoond.toStdString(); // the shown text holds it
        EXPECT_TRUE(berichten.getoond.empty());
        EXPECT_EQ(doc.eigenschappen.beginsaldo, g.saldo);
        EXPECT_EQ(doc.eigenschappen.beginsaldoExcl, g.saldoExcl);
    }
    // An edited field is read from its text.
    toon([&] {
        // The last row left zakelijk true, so this field is visible and can be typed into. 12.5
        // times 10000 is 125000.
        vervang(EigenschapVelden(dialoog).txtBeginsaldo2, "12.5");
        ok();
    });
    EXPECT_EQ(doc.eigenschappen.beginsaldoExcl, 125000);
}

// Field limits bound typing only: a longer stored text is shown and kept whole.
TEST_F(EigenschappenProef, OverlongStoredTextsKeptWhole)
{
    // Five times the 40 characters that typing allows in this field.
    const QString lang = QString(200, u'b');
    doc.eigenschappen.lijstBeschrijving = lang;
    toon([&] {
        EXPECT_EQ(EigenschapVelden(dialoog).txtBeschrijving->text(), lang);
        ok();
    });
    EXPECT_EQ(doc.eigenschappen.lijstBeschrijving, lang);

    // With a short text the limits apply to typing again.
    doc.eigenschappen.lijstBeschrijving = "kort";
    toon([&] {
        // Of the 50 keys the first 40 are kept and the surplus is dropped.
        vervang(EigenschapVelden(dialoog).txtBeschrijving, QString(50, u'c'));
        EXPECT_EQ(EigenschapVelden(dialoog).txtBeschrijving->text().size(), 40);
        vervang(EigenschapVelden(dialoog).txtValuta, QString(300, u'k'));
        EXPECT_EQ(EigenschapVelden(dialoog).txtValuta->text().size(), 255); // what a list file can hold
        // Thirteen digits are typed and twelve stay. 123456789012 is still a readable balance, so
        // the OK below goes through.
        vervang(EigenschapVelden(dialoog).txtBeginsaldo, "1234567890123");
        EXPECT_EQ(EigenschapVelden(dialoog).txtBeginsaldo->text().size(), 12);
        ok();
    });
    EXPECT_EQ(doc.eigenschappen.valuta, QString(255, u'k'));
}

TEST_F(EigenschappenProef, Currency)
{
    toon([&] {
        // Three spaces count as no currency: OK gives its message, empties the field, puts the
        // focus there and leaves the dialog open.
        vervang(EigenschapVelden(dialoog).txtValuta, "   ");
        ok();
        EXPECT_TRUE(dialoog.isVisible());
        // The lines below read getoond[0], so an empty list has to stop the lambda here.
        ASSERT_EQ(berichten.getoond.size(), 1u);
        EXPECT_EQ(berichten.getoond[0].prompt, "L179");
        EXPECT_EQ(berichten.getoond[0].stijl, vbOKOnly | vbCritical);
        EXPECT_EQ(berichten.getoond[0].titel, "L180");
        EXPECT_EQ(EigenschapVelden(dialoog).txtValuta->text(), "");
        EXPECT_EQ(dialoog.focusWidget(), EigenschapVelden(dialoog).txtValuta);
        EXPECT_FALSE(doc.eigenschappen.lijstGewijzigd);
        // A suggestion from the button's menu replaces the text.
        EigenschapVelden(dialoog).MMvaluta[2]->trigger();
        EXPECT_EQ(EigenschapVelden(dialoog).txtValuta->text(), "£");
        ok();
    });
    EXPECT_EQ(doc.eigenschappen.valuta, "£");
}

// The rounds build on each other: each starts from the password that the one before left in doc,
// so their order matters.
TEST_F(EigenschappenProef, ChangingThePassword)
{
    // A list without password: old field empty, the new one typed twice.
    toon([&] {
        wachtwoord("", "Geheim", "Geheim");
        ok();
    });
    EXPECT_EQ(meldingen(), QStringList{"L183"});
    EXPECT_EQ(berichten.getoond[0].stijl, vbOKOnly | vbInformation);
    EXPECT_EQ(berichten.getoond[0].titel, "L184");
    EXPECT_TRUE(WachtwoordKlopt("Geheim", doc.eigenschappen.lijstWachtwoord));

    // As saved and opened again the list holds a verifier; changing it needs the right old one.
    doc.eigenschappen.lijstWachtwoord = {Wachtwoord::Soort::Controle, MaakWachtwoordControle("Geheim")};
    berichten.getoond.clear();
    toon([&] {
        wachtwoord("Geheim", "Nieuw", "Nieuw");
        ok();
    });
    EXPECT_EQ(meldingen(), QStringList{"L183"});
    // After a change the list holds the new password in its typed form and no longer as a
    // verifier; the removal below starts from that form.
    EXPECT_EQ(doc.eigenschappen.lijstWachtwoord, Wachtwoord::getypt("Nieuw"));

    // Removing it: right old password, both new fields empty.
    berichten.getoond.clear();
    toon([&] {
        // Two empty new fields after a correct old password mean removal, which has a message of
        // its own, L181 instead of L183.
        wachtwoord("Nieuw", "", "");
        ok();
    });
    EXPECT_EQ(meldingen(), QStringList{"L181"});
    EXPECT_EQ(berichten.getoond[0].titel, "L182");
    EXPECT_TRUE(doc.eigenschappen.lijstWachtwoord.leeg());

    // No password before or after: no message.
    berichten.getoond.clear();
    toon([&] {
        wachtwoord("", "", "");
        ok();
    });
    EXPECT_TRUE(berichten.getoond.empty());
    EXPECT_TRUE(doc.eigenschappen.lijstWachtwoord.leeg());

    // Text left in the fields is ignored once the box is cleared again.
    toon([&] {
        // With the box ticked these would be refused, because y and z differ. The next click
        // clears the box before OK is pressed.
        wachtwoord("x", "y", "z");
        EigenschapVelden(dialoog).Check1->click();
        EXPECT_FALSE(EigenschapVelden(dialoog).FrameWachtwoord->isVisible());
        ok();
    });
    EXPECT_TRUE(berichten.getoond.empty());
    EXPECT_TRUE(doc.eigenschappen.lijstWachtwoord.leeg());
}

// OK reports one problem per press: first the old password, then the repetition of the new one,
// then the balance. Storing starts only once all three checks pass.
TEST_F(EigenschappenProef, WrongOldPasswordRefusedBeforeTheBalance)
{
    doc.eigenschappen.lijstWachtwoord = {Wachtwoord::Soort::Controle, MaakWachtwoordControle("Geheim")};
    const Wachtwoord voor = doc.eigenschappen.lijstWachtwoord;
    toon([&] {
        // Differs from "Geheim" only in the case of its first letter, so the comparison has to be
        // case-sensitive.
        wachtwoord("geheim", "Nieuw", "Nieuw");
        // Already unreadable at the first OK, yet reported last; this is what proves the order of
        // the checks.
        vervang(EigenschapVelden(dialoog).txtBeginsaldo, "12x");
        ok();
        EXPECT_EQ(meldingen(), QStringList{"L187"});
        EXPECT_EQ(berichten.getoond[0].stijl, vbOKOnly | vbCritical);
        EXPECT_EQ(berichten.getoond[0].titel, "L188");
        EXPECT_EQ(dialoog.focusWidget(), EigenschapVelden(dialoog).txtOudWachtwoord);
        // The refused text is selected as a whole, so the user's next key replaces it.
        EXPECT_EQ(EigenschapVelden(dialoog).txtOudWachtwoord->selectedText(), "geheim");

        EigenschapVelden(dialoog).txtOudWachtwoord->setText("Geheim");
        // Again a difference in case only, now between the new password and its repetition.
        EigenschapVelden(dialoog).txtNieuwWachtwoord2->setText("nieuw");
        ok();
        EXPECT_EQ(meldingen().last(), "L185");
        EXPECT_EQ(berichten.getoond.back().titel, "L186");
        EXPECT_EQ(dialoog.focusWidget(), EigenschapVelden(dialoog).txtNieuwWachtwoord);
        EXPECT_EQ(EigenschapVelden(dialoog).txtNieuwWachtwoord->selectedText(), "Nieuw");

        EigenschapVelden(dialoog).txtNieuwWachtwoord2->setText("Nieuw");
        ok();
        EXPECT_EQ(meldingen().last(), "L189");
        EXPECT_EQ(berichten.getoond.back().stijl, vbOKOnly | vbInformation);
        EXPECT_EQ(berichten.getoond.back().titel, "L100");
        EXPECT_EQ(dialoog.focusWidget(), EigenschapVelden(dialoog).txtBeginsaldo);
        // Nothing has taken effect while any check fails.
        EXPECT_EQ(doc.eigenschappen.lijstWachtwoord, voor);
        EXPECT_FALSE(doc.eigenschappen.lijstGewijzigd);
        EXPECT_TRUE(dialoog.wijziging().leeg());

        vervang(EigenschapVelden(dialoog).txtBeginsaldo, "12");
        ok();
    });
    // Four presses of OK gave one message each. L183 belongs to the last press, which stores the
    // password and the balance together.
    EXPECT_EQ(meldingen(), (QStringList{"L187", "L185", "L189", "L183"}));
    EXPECT_EQ(doc.eigenschappen.lijstWachtwoord, Wachtwoord::getypt("Nieuw"));
    EXPECT_EQ(doc.eigenschappen.beginsaldo, 120000);
}

TEST_F(EigenschappenProef, EnterIsOkAndEscapeCancels)
{
    toon([&] {
        vervang(EigenschapVelden(dialoog).txtBeschrijving, "Via Enter");
        // The key is sent to the text field, which leaves Return to the dialog, and the dialog
        // takes it as OK.
        QTest::keyClick(EigenschapVelden(dialoog).txtBeschrijving, Qt::Key_Return);
    });
    EXPECT_EQ(doc.eigenschappen.lijstBeschrijving, "Via Enter");
    toon([&] {
        vervang(EigenschapVelden(dialoog).txtBeschrijving, "Weg");
        QTest::keyClick(EigenschapVelden(dialoog).txtBeschrijving, Qt::Key_Escape);
        // Checked inside the lambda, before toon could click Cancel, so it must be the key that
        // closed the dialog.
        EXPECT_FALSE(dialoog.isVisible());
    });
    EXPECT_EQ(doc.eigenschappen.lijstBeschrijving, "Via Enter");
}

TEST_F(EigenschappenProef, LabelsGetTheRoomTheirTextsNeed)
{
    // Stands in for the short "L100", so that the label of the second balance becomes much longer
    // than in the other tests.
    taal.taalTeksten[100] = "Opening balance";
    doc.systeemNamen[naamExcl] = "excl. VAT";
    doc.eigenschappen.zakelijk = true;
    toon([&] {
        // Opens the password frame, so that Label3 to Label5 and their fields are laid out and
        // measured as well.
        EigenschapVelden(dialoog).Check1->click();
        ASSERT_EQ(EigenschapVelden(dialoog).lblBeginsaldo2->text(), "Opening balance excl. VAT");
        const std::pair<QLabel *, QWidget *> paren[] = {
            {EigenschapVelden(dialoog).Label1, EigenschapVelden(dialoog).txtBeschrijving},     {EigenschapVelden(dialoog).Label2, EigenschapVelden(dialoog).txtValuta},
            {EigenschapVelden(dialoog).lblBeginsaldo, EigenschapVelden(dialoog).txtBeginsaldo}, {EigenschapVelden(dialoog).lblBeginsaldo2, EigenschapVelden(dialoog).txtBeginsaldo2},
            {EigenschapVelden(dialoog).Label3, EigenschapVelden(dialoog).txtOudWachtwoord},     {EigenschapVelden(dialoog).Label4, EigenschapVelden(dialoog).txtNieuwWachtwoord},
            {EigenschapVelden(dialoog).Label5, EigenschapVelden(dialoog).txtNieuwWachtwoord2},
        };
        for (const auto &[label, veld] : paren) {
            SCOPED_TRACE(label->text().toStdString());
            // The needed width is measured in the label's own font, so the check holds whatever
            // font the machine uses.
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
            EXPECT_LE(label->geometry().right(), veld->geometry().left());
            // geometry() counts from the parent's edge. mapTo gives the right edge in dialog
            // coordinates, which also holds for a field inside a frame.
            EXPECT_LE(veld->mapTo(&dialoog, QPoint(veld->width(), 0)).x(), dialoog.width());
        }
        EXPECT_LE(EigenschapVelden(dialoog).cmdValuta->geometry().right(), dialoog.width());
        EXPECT_LE(EigenschapVelden(dialoog).txtValuta->geometry().right(), EigenschapVelden(dialoog).cmdValuta->geometry().left());
        EXPECT_GE(EigenschapVelden(dialoog).Check1->width(), EigenschapVelden(dialoog).Check1->sizeHint().width());
        EXPECT_LE(EigenschapVelden(dialoog).cmdCancel->geometry().right(), dialoog.width());
    });
}

TEST_F(EigenschappenProef, DescriptionTakesOnlyWhatAListFileCanStore)
{
    toon([&] {
        EigenschapVelden(dialoog).txtBeschrijving->setFocus();
        EigenschapVelden(dialoog).txtBeschrijving->selectAll();
        // keyClicks turns each character into Latin-1, which has no euro sign; sendKeyEvent
        // carries the character itself as text. With one event per character a refusal hits that
        // character alone.
        for (const QChar c : QStringLiteral("Caf\u00E9 \u65E5\u20AC"))
            QTest::sendKeyEvent(QTest::Click, EigenschapVelden(dialoog).txtBeschrijving, Qt::Key_unknown, QString(c), Qt::NoModifier);
        // Seven characters go in and six remain: U+65E5 is dropped, while the accented letter and
        // the euro sign stay.
        EXPECT_EQ(EigenschapVelden(dialoog).txtBeschrijving->text(), QStringLiteral("Caf\u00E9 \u20AC"));
        ok();
    });
    EXPECT_EQ(doc.eigenschappen.lijstBeschrijving, QStringLiteral("Caf\u00E9 \u20AC"));
}
