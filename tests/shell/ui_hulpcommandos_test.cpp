/*
 * Drives the intro screen and the Help menu of a real main window, while recorders catch what
 * would reach the user or the system: messages go to a scripted list, opened documents to a list
 * of URLs. Opstelling builds a fresh program folder and window and hooks the recorders in before
 * the form loads, because loading can already show the intro. The tests then trigger actions or
 * click buttons, and compare the recorded URLs and messages with the texts of the loaded language
 * table. Some overwrite an entry of that table first, to steer which document or web address a
 * command tries to open.
 */
#include "shell/ui_hulpcommandos.h"
#include "support/vensterkind.h"
#include "support/hoofdvelden.h"

#include "entry/ui_invulpaneel.h"
#include "platform/schil.h"
#include "shell/frmintro.h"
#include "shell/frmmain.h"
#include "support/gescripte_berichten.h"
#include "support/paneelvelden.h"
#include "support/schemaplaatjes.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ab;

namespace {

// Records what would have been opened; answers with slaagt.
class NepSchil : public Schil {
public:
    // The URL is noted before the answer is given, so geopend counts attempts: with slaagt false a
    // refused document still appears in the list. An empty list therefore proves that the command
    // itself stopped before the shell.
    bool open(const QUrl &url) override
    {
        geopend << url;
        return slaagt;
    }
    QList<QUrl> geopend;
    bool slaagt = true;
};

// A program folder with the language file, the documents and the pictures
// the build puts next to the program.
struct Programma {
    // Works on copies in a temporary folder, so a test can remove a document or compare a file's
    // bytes without touching the build output.
    Programma()
    {
        const QDir bin(QStringLiteral(AB_BIN_DIR));
        for (const char *n : {"lang0.dat", "help.htm", "history.htm", "ighad.dat", "progdata.dat", "progdata.vyt"})
            QFile::copy(bin.filePath(QLatin1String(n)), pad(QLatin1String(n)));
        kopieerSchemaPlaatjes(map.path());
    }
    QString pad(const QString &naam) const { return QDir(map.path()).filePath(naam); }
    // A file that can't be opened gives an empty array, just like an empty file. Check the size
    // before comparing two readings, or two failed reads would count as equal.
    QByteArray lees(const QString &naam) const
    {
        QFile f(pad(naam));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Both folders are deleted with their contents when this struct is destroyed, so the window
    // that uses them has to go first.
    QTemporaryDir map, data;
};

struct Opstelling {
    // argumenten: the command line; intro: how the intro screen is met at start-up.
    explicit Opstelling(const QStringList &argumenten = {}, std::function<void(frmIntro &)> intro = {})
    {
        // The default callback does nothing. It is replaced only by a callable one, since calling
        // an empty std::function throws, and start-up does call it.
        if (intro)
            introTonen = std::move(intro);
        StartOpties o;
        o.programmaMap = p.map.path();
        o.registreren = false;
        o.introScherm = true;
        o.dataMap = p.data.path();
        o.argumenten = argumenten;
        venster = std::make_unique<Form1>(o, &berichten);
        // Both hooks have to be in place before Form_Load, which can show the intro and open the
        // list from the command line. The lambda goes through the member introTonen instead of
        // copying it, so a test may assign another callback after construction and still be
        // called.
        venster->hulpCommandos().zetSchil(&schil);
        venster->hulpCommandos().zetIntroTonen([this](frmIntro &intro) { introTonen(intro); });
        venster->Form_Load();
    }
    ProgrammaStaat &staat() { return venster->staat(); }
    // Builds the URL from the full path in the program folder, so comparing with it also checks
    // that the command looked in that folder.
    QUrl document(const char *naam) const { return QUrl::fromLocalFile(p.pad(QLatin1String(naam))); }

    Programma p;
    GescripteBerichten berichten;
    NepSchil schil;
    std::function<void(frmIntro &)> introTonen = [](frmIntro &) {};
    // The window's controls, found by their object names.
    proef::HoofdVelden hv() const { return proef::HoofdVelden(*venster); }
    // Declared last and so destroyed first: the window holds pointers to berichten and schil and a
    // lambda on this object, and its folders must still exist while it closes.
    std::unique_ptr<Form1> venster;
};

} // namespace

TEST(Intro, ShowsOnceAtTheFirstActivationWithItsTexts)
{
    Opstelling o;
    int keer = 0;
    o.introTonen = [&](frmIntro &intro) {
        ++keer;
        EXPECT_EQ(intro.windowTitle(), o.staat().L(TaalTekst::Programmanaam));
        EXPECT_EQ(proef::kind<QLabel>(&intro, "lbl1")->text(), o.staat().L(TaalTekst::Welkom));
        EXPECT_EQ(proef::kind<QLabel>(&intro, "lbl4")->text(), o.staat().L(TaalTekst::IntroStartUitleg));
        EXPECT_EQ(proef::kind<QCheckBox>(&intro, "Check1")->text(), o.staat().L(TaalTekst::IntroNietMeerTonen));
        EXPECT_FALSE(proef::kind<QCheckBox>(&intro, "Check1")->isChecked());
        // The buttons carry their texts as pictures, not as captions.
        EXPECT_TRUE(proef::kind<QPushButton>(&intro, "cmdBegin")->text().isEmpty());
        EXPECT_FALSE(proef::kind<QPushButton>(&intro, "cmdBegin")->icon().isNull());
        EXPECT_EQ(proef::kind<QPushButton>(&intro, "cmdBegin")->accessibleName(), o.staat().L(TaalTekst::IntroStart));
    };
    // Start-up has already run the intro through the default callback. The flag is cleared and the
    // setting switched on so that the next activation shows it again; the second activation then
    // finds introGetoond set, and keer stays at 1.
    o.staat().introGetoond = false;
    o.staat().instellingen.toonIntro = true;
    o.venster->Form_Activate();
    o.venster->Form_Activate();
    // Covers the checks inside the callback as well: had it not run, none of them would have been
    // made.
    EXPECT_EQ(keer, 1);
    EXPECT_TRUE(o.staat().introGetoond);
}

TEST(Intro, ShowsWithTheMainWindowBeforeAnyList)
{
    // Without any activation: start-up shows it once the window is shown,
    // before the list named on the command line is opened (here a missing
    // one, whose message comes after).
    QTemporaryDir lijsten;
    const QString weg = QDir(lijsten.path()).filePath(QStringLiteral("gone.kbxg"));
    int keer = 0;
    // An impossible start value: the 0 expected below can only come from the callback, not from a
    // callback that was skipped.
    size_t berichtenToen = 99;
    bool vensterGetoond = false;
    Opstelling o({weg}, [&](frmIntro &intro) {
        ++keer;
        // The callback runs while o is still being constructed, so the window is reached through
        // the intro's parent and not through o.
        auto *venster = qobject_cast<Form1 *>(intro.parentWidget());
        ASSERT_TRUE(venster);
        vensterGetoond = venster->isVisible();
        berichtenToen = static_cast<GescripteBerichten &>(venster->berichten()).getoond.size();
    });
    EXPECT_EQ(keer, 1);
    EXPECT_TRUE(vensterGetoond);
    EXPECT_EQ(berichtenToen, 0u);
    EXPECT_EQ(o.berichten.getoond.size(), 1u); // the missing list, after the intro
    EXPECT_TRUE(o.staat().introGetoond);
    o.venster->Form_Activate();
    EXPECT_EQ(keer, 1);
}

TEST(Intro, EnterOnTheCheckBoxStarts)
{
    Opstelling o;
    // Built directly on the shared state, not through the main window, so the test holds the
    // dialog itself and can send it keys and read its result.
    frmIntro intro(o.staat(), o.berichten, o.schil);
    intro.Form_Load();
    intro.show();
    QApplication::setActiveWindow(&intro);
    auto *vinkje = proef::kind<QCheckBox>(&intro, "Check1");
    vinkje->setFocus();
    // Space ticks the box. Return, with the focus still on the box, must then act as the start
    // button: the dialog closes as Accepted and the tick is stored as toonIntro false.
    QTest::keyClick(vinkje, Qt::Key_Space);
    ASSERT_TRUE(vinkje->isChecked());
    QTest::keyClick(vinkje, Qt::Key_Return);
    EXPECT_FALSE(intro.isVisible());
    EXPECT_EQ(intro.result(), int(QDialog::Accepted));
    EXPECT_TRUE(o.schil.geopend.isEmpty()); // no help document
    EXPECT_FALSE(o.staat().instellingen.toonIntro);
}

TEST(Intro, TheCheckBoxDecidesHoweverTheScreenCloses)
{
    struct Geval {
        const char *naam;
        bool aangevinkt;
        // The way this case closes the screen. Escape is played by reject(), which is where
        // QDialog takes that key.
        std::function<void(frmIntro &)> sluit;
    };
    const Geval gevallen[] = {
        {"start button, not ticked", false, [](frmIntro &i) { proef::kind<QPushButton>(&i, "cmdBegin")->click(); }},
        {"start button, ticked", true, [](frmIntro &i) { proef::kind<QPushButton>(&i, "cmdBegin")->click(); }},
        {"close box, ticked", true, [](frmIntro &i) { i.close(); }},
        {"close box, not ticked", false, [](frmIntro &i) { i.close(); }},
        {"escape, ticked", true, [](frmIntro &i) { i.reject(); }},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        Opstelling o;
        o.staat().instellingen.toonIntro = !g.aangevinkt; // the opposite of what must come out
        frmIntro intro(o.staat(), o.berichten, o.schil);
        intro.Form_Load();
        intro.show();
        proef::kind<QCheckBox>(&intro, "Check1")->setChecked(g.aangevinkt);
        g.sluit(intro);
        EXPECT_FALSE(intro.isVisible());
        EXPECT_EQ(o.staat().instellingen.toonIntro, !g.aangevinkt);
    }
}

TEST(Intro, ButtonsOpenTheDocumentsAndReportAFailureUnderTheDocumentsName)
{
    Opstelling o;
    frmIntro intro(o.staat(), o.berichten, o.schil);
    intro.Form_Load();
    proef::kind<QPushButton>(&intro, "cmdHelp")->click();
    proef::kind<QPushButton>(&intro, "cmdVersie")->click();
    EXPECT_EQ(o.schil.geopend, (QList<QUrl>{o.document("help.htm"), o.document("history.htm")}));
    EXPECT_TRUE(o.berichten.getoond.empty());

    // The documents are still there, so the messages that follow can only come from the shell's
    // refusal. The title tells which document it was: the program name, a space and that
    // document's own text.
    o.schil.slaagt = false;
    proef::kind<QPushButton>(&intro, "cmdHelp")->click();
    // An ASSERT, because it ends the test before getoond[0] would be read from an empty list.
    ASSERT_EQ(o.berichten.getoond.size(), 1u);
    EXPECT_EQ(o.berichten.getoond[0].prompt, o.staat().L(TaalTekst::DocumentNietGeopend));
    EXPECT_EQ(o.berichten.getoond[0].stijl, int(vbInformation));
    EXPECT_EQ(o.berichten.getoond[0].titel,
              o.staat().L(TaalTekst::Programmanaam) + u' ' + o.staat().L(TaalTekst::HelpFoutTitel));
    proef::kind<QPushButton>(&intro, "cmdVersie")->click();
    ASSERT_EQ(o.berichten.getoond.size(), 2u);
    EXPECT_EQ(o.berichten.getoond[1].titel,
              o.staat().L(TaalTekst::Programmanaam) + u' ' + o.staat().L(TaalTekst::MenuVersies));
}

TEST(HelpMenu, OpensTheDocumentsAndReportsFailureUnderTheDocumentsName)
{
    Opstelling o;
    for (QAction *a : {o.hv().MMhelp, o.hv().MMversie, o.hv().MMinfo})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_EQ(o.hv().MMhelp->shortcut(), QKeySequence(Qt::Key_F1));
    o.hv().MMhelp->trigger();
    o.hv().MMversie->trigger();
    EXPECT_EQ(o.schil.geopend, (QList<QUrl>{o.document("help.htm"), o.document("history.htm")}));

    // A document missing from the program folder is reported, not handed on.
    QFile::remove(o.p.pad(QStringLiteral("history.htm")));
    // The shell still answers true, so this message comes from the command noticing the missing
    // file: geopend stays at the two earlier URLs.
    o.hv().MMversie->trigger();
    EXPECT_EQ(o.schil.geopend.size(), 2);
    ASSERT_EQ(o.berichten.getoond.size(), 1u);
    EXPECT_EQ(o.berichten.getoond[0].stijl, int(vbInformation));
    EXPECT_EQ(o.berichten.getoond[0].titel,
              o.staat().L(TaalTekst::Programmanaam) + u' ' + o.staat().L(TaalTekst::MenuVersies));
}

TEST(HelpMenu, AHostileDocumentNameOpensNothing)
{
    // Each of these names a file outside the program folder, or none.
    const char *namen[] = {"../help.htm", "/etc/passwd", "sub/help.htm", "..", "", "help.htm\nx", "C:\\x.htm"};
    for (const char *naam : namen) {
        SCOPED_TRACE(naam);
        Opstelling o;
        // The help command takes its file name from this entry when it is triggered, so changing
        // it after start-up is enough. The real help.htm is in the folder and the shell would
        // accept it; only the name causes the refusal.
        o.staat().taal.taalTeksten[107] = QString::fromUtf8(naam);
        o.hv().MMhelp->trigger();
        EXPECT_TRUE(o.schil.geopend.isEmpty());
        ASSERT_EQ(o.berichten.getoond.size(), 1u);
        EXPECT_EQ(o.berichten.getoond[0].prompt, o.staat().L(TaalTekst::DocumentNietGeopend));
    }
}

TEST(HelpMenu, WithoutAnAddressTheWebItemsAreHidden)
{
    // The program has no web page, and its language file names none.
    Opstelling o;
    EXPECT_TRUE(o.staat().L(TaalTekst::Webadres).isEmpty());
    EXPECT_FALSE(o.hv().MMwebsite->isVisible());
    EXPECT_FALSE(o.hv().MMwebsite2->isVisible());
    o.hv().MMinfo->trigger();
    ASSERT_EQ(o.berichten.getoond.size(), 1u);
    EXPECT_FALSE(o.berichten.getoond[0].prompt.contains(QStringLiteral("http")));
    EXPECT_FALSE(o.berichten.getoond[0].prompt.contains(QStringLiteral("www.")));

    // A language file that names one shows its item.
    o.staat().taal.taalTeksten[65] = QStringLiteral("accounts.test");
    // Writing to the table leaves the menu as it was; zetWebItems works out again which items
    // show. This entry belongs to MMwebsite2, so MMwebsite stays hidden.
    o.venster->hulpCommandos().zetWebItems();
    EXPECT_TRUE(o.hv().MMwebsite2->isVisible());
    EXPECT_FALSE(o.hv().MMwebsite->isVisible());
}

TEST(HelpMenu, TheWebPagesOpenOnlyWebAddresses)
{
    Opstelling o;
    o.staat().taal.taalTeksten[65] = QStringLiteral("accounts.test");
    o.hv().MMwebsite2->trigger();
    ASSERT_EQ(o.schil.geopend.size(), 1);
    EXPECT_EQ(o.schil.geopend[0], QUrl(QStringLiteral("http://accounts.test")));
    EXPECT_TRUE(o.berichten.getoond.empty());

    const char *vijandig[] = {"", "javascript:alert(1)", "x y.org", "user@evil.example"};
    for (const char *tekst : vijandig) {
        SCOPED_TRACE(tekst);
        Opstelling v;
        v.staat().taal.taalTeksten[65] = QString::fromUtf8(tekst);
        // None of these texts may reach the shell, which would have accepted them. Each gives one
        // message, marked critical where a document that fails to open is only information.
        v.hv().MMwebsite2->trigger();
        EXPECT_TRUE(v.schil.geopend.isEmpty());
        ASSERT_EQ(v.berichten.getoond.size(), 1u);
        EXPECT_EQ(v.berichten.getoond[0].prompt, v.staat().L(TaalTekst::WebpaginaNietGeopend));
        EXPECT_EQ(v.berichten.getoond[0].stijl, int(vbCritical));
        EXPECT_EQ(v.berichten.getoond[0].titel, v.staat().L(TaalTekst::Webadres));
    }
}

TEST(HelpMenu, TheFourthAboutRevealsTheHiddenItemWhichShowsItsPicture)
{
    Opstelling o;
    // The item stays hidden for clicks 1 to 3 and visible from 4 to 12: further clicks don't hide
    // it again. Each click also shows the about message, hence twelve in the end.
    for (int klik = 1; klik <= 12; ++klik) {
        o.hv().MMinfo->trigger();
        EXPECT_EQ(o.hv().MMegg->isVisible(), klik >= 4) << klik;
    }
    ASSERT_EQ(o.berichten.getoond.size(), 12u);
    EXPECT_EQ(o.berichten.getoond[0].stijl, int(vbInformation));
    EXPECT_EQ(o.berichten.getoond[0].titel, o.staat().L(TaalTekst::Programmanaam));
    EXPECT_TRUE(o.berichten.getoond[0].prompt.startsWith(o.staat().L(TaalTekst::Programmanaam)
                                                         + QStringLiteral(" v3.1.3\n\n")));

    // The bytes before the picture is shown, to compare with afterwards. The size check also rules
    // out a failed read, which would give an empty array both times.
    const QByteArray voor = o.p.lees(QStringLiteral("progdata.dat"));
    ASSERT_GT(voor.size(), 4);
    EXPECT_EQ(voor.left(4), QByteArray(4, '\0'));
    QLabel *egg = proef::PaneelVelden(o.hv().invulPaneel).imgEgg;
    o.hv().MMegg->trigger();
    EXPECT_FALSE(egg->isHidden());
    EXPECT_EQ(egg->x(), 0);
    EXPECT_FALSE(egg->pixmap().isNull());
    EXPECT_EQ(o.p.lees(QStringLiteral("progdata.dat")), voor); // never written

    // Clicking the picture puts it away again; the handler is called directly, without a mouse
    // event.
    o.hv().invulPaneel->imgEgg_Click();
    EXPECT_TRUE(egg->isHidden());
}
