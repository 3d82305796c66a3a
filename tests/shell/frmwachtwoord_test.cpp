/*
 * Tests a password prompt and the opening of a password-protected list through it. The calls under
 * test do not return until the prompt is answered, so a helper with a running timer plays the
 * user. It waits until the window is visible, notes what the text field holds, then types the next
 * queued answer or cancels. Messages go to a scripted recorder, so a test can count the refusals
 * afterwards. The queue has to be filled before the blocking call is made.
 */
#include "columns/kolommen.h"
#include "support/vensterkind.h"
#include "model/ansi.h"
#include "model/binair.h"
#include "shell/frmwachtwoord.h"
#include "shell/lijstwerk.h"
#include "model/nieuwelijst.h"
#include "model/wachtwoord.h"
#include "model/opnemer.h"
#include "support/gescripte_berichten.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <deque>

using namespace ab;

namespace {

// Answers the prompt each time it is shown: types the next text and presses
// OK, or presses Cancel when the text is empty and annuleer is set.
struct Gebruiker {
    frmWachtwoord &venster;
    // Used from the front, one per showing. An empty string in here is still typed and confirmed
    // with OK; it is the queue running out that presses Cancel, so a test cannot hang on a prompt
    // without an answer.
    std::deque<QString> antwoorden;
    QStringList tekstBijTonen;   // what Text1 held, selected, each time the prompt came up
    QList<bool> alGeselecteerd;
    QTimer timer;

    explicit Gebruiker(frmWachtwoord &v) : venster(v)
    {
        // The timer repeats, because a wrong answer brings the prompt back within the same
        // blocking call and that showing needs an answer too.
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (!venster.isVisible())
                return;
            QLineEdit *tekst = proef::kind<QLineEdit>(&venster, "Text1");
            tekstBijTonen << tekst->text();
            // An empty field counts as selected, since both texts are then empty.
            alGeselecteerd << (tekst->selectedText() == tekst->text());
            if (antwoorden.empty()) {
                proef::kind<QPushButton>(&venster, "cmdCancel")->click();
                return;
            }
            tekst->setText(antwoorden.front());
            // Removed before the click, so whatever the click sets off already finds the next
            // answer at the front.
            antwoorden.pop_front();
            proef::kind<QPushButton>(&venster, "Command1")->click();
        });
        timer.start();
    }
};

} // namespace

TEST(frmWachtwoord, WrongAnswersAreToldAndAskedAgain)
{
    const Taaltabel taal = proefTaal();
    GescripteBerichten berichten;
    frmWachtwoord prompt(taal, berichten);
    EXPECT_EQ(proef::kind<QLineEdit>(&prompt, "Text1")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(prompt.windowTitle(), "L190");
    EXPECT_EQ(proef::kind<QPushButton>(&prompt, "Command1")->text(), "L142");

    Gebruiker gebruiker(prompt);
    // Three near misses come before the right text: nothing at all, a different case and a
    // trailing blank. Each must be refused, which gives the three messages counted below.
    gebruiker.antwoorden = {"", "secret", "Secret ", "Secret"};
    EXPECT_TRUE(prompt.vraagHet(wachtwoordUitBestand("Secret"), "/x/lijst.kbxg", false));
    ASSERT_EQ(berichten.getoond.size(), 3u);
    for (const auto &b : berichten.getoond) {
        EXPECT_EQ(b.prompt, "L211");
        EXPECT_EQ(b.stijl, vbCritical | vbOKOnly);
        EXPECT_EQ(b.titel, "L188");
    }
    // Each new attempt starts with the wrong text selected, so typing replaces it.
    EXPECT_EQ(gebruiker.tekstBijTonen, (QStringList{"", "", "secret", "Secret "}));
    EXPECT_EQ(gebruiker.alGeselecteerd, (QList<bool>{true, true, true, true}));
    EXPECT_FALSE(prompt.isVisible());

    // Cancel after a wrong attempt; the next question starts empty again.
    berichten.getoond.clear();
    // One wrong answer and then an empty queue: the first showing gives the message, the second is
    // cancelled.
    gebruiker.antwoorden = {"nope"};
    gebruiker.tekstBijTonen.clear();
    EXPECT_FALSE(prompt.vraagHet(wachtwoordUitBestand("Secret"), "/x/lijst.kbxg", false));
    EXPECT_EQ(berichten.getoond.size(), 1u);
    gebruiker.antwoorden = {};
    gebruiker.tekstBijTonen.clear();
    EXPECT_FALSE(prompt.vraagHet(wachtwoordUitBestand("Secret"), "/x/lijst.kbxg", false));
    // One showing, with an empty field: "nope" from the previous question is not carried over.
    EXPECT_EQ(gebruiker.tekstBijTonen, QStringList{""});
}

TEST(frmWachtwoord, ProtectedListOpensOnceAfterTheRightPassword)
{
    const Taaltabel taal = proefTaal();
    QTemporaryDir map;
    const QString pad = map.filePath("oud.kbxg");
    {
        // A list of an older release that kept its password as text.
        LijstDocument bron;
        StandaardKolommen(bron, taal);
        bron.rekeningen.resize(2);
        bron.eigenschappen.lijstBeschrijving = "Protected";
        QByteArray b = LijstNaarBytes(bron, taal, 45000, 0);
        BinSchrijver veld;
        veld.schrijfInteger(6);
        veld.schrijfBytes(codeerBytes(tekstNaarAnsi("Sesame")));
        // The two bytes at offset 14 make way for the number 6 and the encoded letters of
        // "Sesame". The replacement is longer than what it replaces, so the bytes behind it move
        // up and are not overwritten.
        b.replace(14, 2, veld.data());
        // The file is closed at the end of this block, so its contents are on disk before the list
        // is opened below.
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }

    LijstDocument doc;
    WijzigingOpnemer venster;
    GescripteBerichten berichten;
    Opmaak opmaak;
    bool standaardZakelijk = false;
    QString standaardValuta;
    nieuweLijst(doc, 0, {}, "$", {}, 0, 0, standaardZakelijk, standaardValuta, taal);
    // One entry here against two in the file, so the count tells which list the document holds.
    doc.rekeningen.append(Rekening{});
    LijstOmgeving omg{doc, taal, venster.vernieuwing(), berichten, opmaak};

    frmWachtwoord prompt(taal, berichten);
    Gebruiker gebruiker(prompt);
    // Three wrong answers and then Cancel. The open must fail and leave the current list as it
    // was: one entry, still marked as changed, nothing shown.
    gebruiker.antwoorden = {"a", "b", "c"};
    EXPECT_FALSE(OpenLijstMetWachtwoord(omg, pad, prompt));
    EXPECT_TRUE(venster.getoond.isEmpty());
    EXPECT_EQ(doc.aantalRekeningen(), 1);
    EXPECT_TRUE(doc.eigenschappen.lijstGewijzigd);

    // The first attempt used up the queue, so the wrong answers are queued again, now with the
    // right one behind them.
    gebruiker.antwoorden = {"a", "b", "c", "Sesame"};
    berichten.getoond.clear();
    EXPECT_TRUE(OpenLijstMetWachtwoord(omg, pad, prompt));
    EXPECT_EQ(berichten.getoond.size(), 3u);
    EXPECT_EQ(doc.eigenschappen.lijstBeschrijving, "Protected");
    EXPECT_EQ(doc.aantalRekeningen(), 2);
    EXPECT_EQ(doc.eigenschappen.lijstWachtwoord, wachtwoordUitBestand("Sesame"));
    // Shown once: the list, then the grid focused and the due payments run.
    ASSERT_EQ(venster.getoond.size(), 1);
    EXPECT_TRUE(venster.getoond[0].andereLijst);
    EXPECT_TRUE(venster.getoond[0].recent);
    EXPECT_TRUE(venster.getoond[0].focusOpLijst);
    EXPECT_TRUE(venster.getoond[0].regelmatig);
}
