// The File menu of the main window, the recent files, closing the program
// and the date watcher, driven as a user would with scripted answers.
#include "shell/frmmain.h"
#include "shell/ui_bestandcommandos.h"
#include "shell/ui_statusbalk.h"
#include "support/hoofdvelden.h"

#include "entry/ui_invulpaneel.h"
#include "support/paneelvelden.h"
#include "shell/frmeigenschappen.h"
#include "shell/frmwizard.h"
#include "model/lijstbestand.h"
#include "model/lijstbytes.h"
#include "model/nieuwelijst.h"
#include "platform/ui_grid.h"
#include "recurring/regelmatig.h"
#include "shell/instellingen.h"
#include "shell/lijstwerk.h"
#include "support/modaal.h"
#include "support/gescripte_berichten.h"
#include "support/schemaplaatjes.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace ab;

namespace {

// A program folder with the language file, and a folder for the lists.
struct Programma {
    // Both folders are temporary and go away with the struct, so whatever a window writes there,
    // such as its settings at exit, stays within one test. Windows made in turn on the same
    // Programma do share these folders, which is how a restart is played.
    Programma()
    {
        const QDir bin(QStringLiteral(AB_BIN_DIR));
        QFile::copy(bin.filePath(QStringLiteral("lang0.dat")), pad(QStringLiteral("lang0.dat")));
        kopieerSchemaPlaatjes(programma.path());
    }
    QString pad(const QString &naam) const { return QDir(programma.path()).filePath(naam); }
    QString lijst(const QString &naam) const { return QDir(lijsten.path()).filePath(naam); }
    StartOpties opties() const
    {
        StartOpties o;
        o.programmaMap = programma.path();
        o.registreren = false;
        return o;
    }
    QTemporaryDir programma, lijsten;
};

// Gives an empty array both for an empty file and for one that cannot be opened. A check that the
// content differs from "old" therefore also passes when the file has gone.
QByteArray lees(const QString &pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces what the file held, and the content is on disk when the function returns because the
// QFile closes as it goes out of scope. A failed open marks the test as failed but leaves only
// this helper; the calling test runs on.
void schrijf(const QString &pad, const QByteArray &inhoud)
{
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

// One running main window on a program folder, with the scripted message boxes and dialogs it
// talks to. The Programma is held by reference and must outlive it. Every user answer has to be
// put in berichten before the command that asks for it is triggered.
struct Proef {
    explicit Proef(Programma &p, Klok klok = {}) : p(p)
    {
        v = std::make_unique<Form1>(p.opties(), &berichten);
        // The clock goes in before Form_Load, because loading already shows the date in the status
        // bar. Without a clock of the test's own the window keeps the one it has.
        if (klok)
            v->zetKlok(std::move(klok));
        v->Form_Load();
    }
    ProgrammaStaat &s() { return v->staat(); }
    LijstEigenschappen &e() { return v->staat().lijst.eigenschappen; }
    QString L(TaalTekst k) { return v->staat().L(k); }
    // The titles of the messages shown so far, in the order they came. They pile up over the whole
    // life of the Proef unless the test clears berichten.getoond.
    QStringList titels() const
    {
        QStringList uit;
        for (const auto &b : berichten.getoond)
            uit << b.titel;
        return uit;
    }
    // The wizard, if File > New shows it: kind soort, description beschrijving.
    // Returns whether it was shown.
    bool nieuwMetWizard(QAction *commando, int soort, const QString &beschrijving)
    {
        // Set inside the callback, while the wizard is open, and read after the trigger has
        // returned. It stays false when the question about unsaved changes stopped the command
        // before the wizard came up, and that is what the tests look for.
        bool getoond = false;
        Modaal m([&] {
            auto *w = v->findChild<frmNieuw *>();
            if (!w || !w->isVisible())
                return;
            getoond = true;
            // A negative kind means cancelling the wizard. The flag is already set by then, so the
            // caller still hears that the wizard was shown.
            if (soort < 0) {
                proef::kind<QPushButton>(w, "cmdCancel")->click();
                return;
            }
            proef::kind<QRadioButton>(w, QStringLiteral("Option1_%1").arg(soort))->click();
            proef::kind<QPushButton>(w, "cmdNext")->click();
            auto *beschrijvingVeld = proef::kind<QLineEdit>(w, "txtBeschrijving");
            // The field is emptied first because keyClicks adds to the text already there instead
            // of replacing it.
            beschrijvingVeld->clear();
            QTest::keyClicks(beschrijvingVeld, beschrijving);
            // Together with the click above this makes five times Next: once to leave the page
            // with the kind, then four from the description to the end. A wizard still open after
            // that is cancelled, so that the command can return and the checks in the test tell
            // what went wrong.
            for (int stap = 1; stap <= 4; ++stap)
                proef::kind<QPushButton>(w, "cmdNext")->click();
            if (w->isVisible())
                proef::kind<QPushButton>(w, "cmdCancel")->click();
        });
        commando->trigger();
        return getoond;
    }
    // A changed list saved at pad by File > Save (no dialog).
    void gewijzigdMetPad(const QString &pad)
    {
        // Only the properties in memory are set; no file is made. A test can therefore tell from
        // the existence of the file whether a save really took place.
        e().lijstBestand = pad;
        e().lijstGewijzigd = true;
    }

    Programma &p;
    // Declared before the window, so it is destroyed after it: the window was given the address of
    // this object and may use it until its own end.
    GescripteBerichten berichten;
    // The window's controls, found by their object names.
    proef::HoofdVelden hv() const { return proef::HoofdVelden(*v); }
    std::unique_ptr<Form1> v;
};

// What the window shows, found as a user finds it.
UiGrid &grid(Form1 &v) { return *v.findChild<UiGrid *>(QStringLiteral("Lijst")); }
QString status(Form1 &v) { return v.findChild<QLabel *>(QStringLiteral("DaterPaneel2"))->text(); }
QStringList keuzes(Form1 &v, const char *veld)
{
    const auto *k = v.findChild<QComboBox *>(QLatin1String(veld));
    QStringList uit;
    for (int i = 0; i < k->count(); ++i)
        uit << k->itemText(i);
    return uit;
}
// The descriptions of the grid's data rows, top to bottom.
QStringList omschrijvingen(Form1 &v)
{
    const LijstDocument &doc = v.staat().lijst;
    QStringList uit;
    // Row 0 is the heading, so the entries start at row 1. RijRekening turns a grid row into an
    // index in rekeningen, which makes the result follow the order on the screen and not the order
    // in which the list stores its entries.
    for (int r = 1; r < grid(v).Rows(); ++r)
        uit << doc.rekeningen.at(grid(v).RijRekening(r)).rekOmschrijving;
    return uit;
}

// A path the save cannot write to: its folder is a file (the tests run as root).
QString onschrijfbaar(const Programma &p)
{
    const QString bestand = p.lijst(QStringLiteral("not a folder"));
    schrijf(bestand, "x");
    // A plain file cannot have anything below it, so opening this path for writing fails for every
    // user. Taking away write permission would not do, as that does not stop root.
    return bestand + QStringLiteral("/list.kbxg");
}

} // namespace

// Three rounds of New on one window: over the untouched start list, over the changed list the
// first round made, and one that is cancelled. Each round leans on the list left by the one
// before, so their order matters.
TEST(FileCommands, NewListOfEachKindThroughTheWizard)
{
    Programma p;
    Proef t(p);
    EXPECT_TRUE(t.hv().MMnieuw->isEnabled());
    EXPECT_TRUE(t.hv().Toolbar1Knop[1]->isEnabled());

    // The start list is unchanged: no question.
    ASSERT_TRUE(t.nieuwMetWizard(t.hv().MMnieuw, 1, QStringLiteral("Shop")));
    EXPECT_TRUE(t.berichten.getoond.empty());
    EXPECT_TRUE(t.e().zakelijk);
    EXPECT_EQ(t.e().lijstBeschrijving, QStringLiteral("Shop"));
    EXPECT_EQ(t.s().lijst.aantalRekeningen(), 1);
    EXPECT_TRUE(t.e().lijstGewijzigd); // the new list's blank entry
    // The caption is the description, the file name in brackets and then the program's name. A
    // list that has no file yet shows empty brackets.
    EXPECT_EQ(t.v->windowTitle(), QStringLiteral("Shop () - ") + t.L(TaalTekst::Programmanaam));
    // The grid shows the blank entry selected, the pane's choice lists are
    // empty and the status bar names the new list.
    EXPECT_EQ(grid(*t.v).Rows(), 2);
    EXPECT_EQ(grid(*t.v).RowSel(), 1);
    // The two rows are the heading and the blank entry; grid row 1 stands for entry 0 of the list.
    EXPECT_EQ(grid(*t.v).RijRekening(1), 0);
    EXPECT_EQ(status(*t.v), t.L(TaalTekst::NieuweLijstGemaakt) + QStringLiteral(" Shop."));
    EXPECT_EQ(keuzes(*t.v, "txtSubcategorie"), QStringList());
    // isVisibleTo looks at the field and its parents below the window, so the answer does not
    // depend on whether the window itself is on the screen.
    EXPECT_TRUE(t.v->findChild<QWidget *>(QStringLiteral("txtExcl"))->isVisibleTo(t.v.get())); // a business list
    EXPECT_TRUE(t.s().instellingen.standaardZakelijk);

    // The new list counts as changed: the toolbar's New asks first; No goes on.
    t.berichten.antwoorden = {vbNo};
    ASSERT_TRUE(t.nieuwMetWizard(t.hv().Toolbar1Knop[1], 0, QStringLiteral("Home")));
    ASSERT_EQ(t.berichten.getoond.size(), 1u);
    EXPECT_EQ(t.berichten.getoond[0].prompt, t.L(TaalTekst::WijzigingenOpslaan));
    EXPECT_EQ(t.berichten.getoond[0].titel, t.L(TaalTekst::WijzigingenOpslaanTitel));
    EXPECT_EQ(t.berichten.getoond[0].stijl, vbYesNoCancel | vbInformation);
    EXPECT_FALSE(t.e().zakelijk);
    EXPECT_EQ(t.e().lijstBeschrijving, QStringLiteral("Home"));
    EXPECT_EQ(t.v->windowTitle(), QStringLiteral("Home () - ") + t.L(TaalTekst::Programmanaam));

    // A cancelled wizard leaves the open list as it was.
    t.berichten.antwoorden = {vbNo};
    // No only means that the changes are not saved first. The open list is not given up until the
    // wizard is finished, so after Cancel both the list and its changed mark are still there.
    ASSERT_TRUE(t.nieuwMetWizard(t.hv().MMnieuw, -1, QString()));
    EXPECT_EQ(t.e().lijstBeschrijving, QStringLiteral("Home"));
    EXPECT_TRUE(t.e().lijstGewijzigd);
}

// The question before New and Open: the command goes on after No, and after
// Yes only when the list was saved.
TEST(FileCommands, UnsavedChangesQuestionBeforeNewAndOpen)
{
    // Goed is a path that can be written, Onschrijfbaar one on which the save fails, and Geen an
    // empty path, which turns the save into Save As.
    enum class Pad { Goed, Onschrijfbaar, Geen };
    struct Geval {
        const char *naam;
        int antwoord;
        Pad pad;
        bool verder; // the command went on
        // Whether the file exists afterwards. In the row "Yes" the save writes it, clears the
        // changed mark and lets the command go on; in both rows where the save comes to nothing
        // the command stops.
        bool bewaard;
    } gevallen[] = {
        {"Cancel", vbCancel, Pad::Goed, false, false},
        {"No", vbNo, Pad::Goed, true, false},
        {"Yes", vbYes, Pad::Goed, true, true},
        {"Yes, the save fails", vbYes, Pad::Onschrijfbaar, false, false},
        {"Yes, the save-as dialog cancelled", vbYes, Pad::Geen, false, false},
    };
    for (const Geval &g : gevallen) {
        // Every case runs for New and for Open, each time with a new folder and a new window, so
        // no answer, message or file from one case can reach the next.
        for (const bool open : {false, true}) {
            SCOPED_TRACE(std::string(g.naam) + (open ? " (Open)" : " (New)"));
            Programma p;
            Proef t(p);
            const QString goed = p.lijst(QStringLiteral("home.kbxg"));
            const QString pad = g.pad == Pad::Goed ? goed : g.pad == Pad::Onschrijfbaar ? onschrijfbaar(p) : QString();
            t.gewijzigdMetPad(pad);
            t.e().lijstBeschrijving = QStringLiteral("Home");
            t.berichten.antwoorden = {g.antwoord};

            bool verder = false;
            if (open) {
                t.hv().MMopen->trigger(); // its dialog is cancelled by the script
                // For Open the sign that the command went on is its dialog having been shown; for
                // New it is the wizard. Both are then cancelled, which is why the open list must
                // be the same in all cases.
                verder = t.berichten.dialoogTitels.contains(t.L(TaalTekst::OpenenTitel));
            } else {
                verder = t.nieuwMetWizard(t.hv().MMnieuw, -1, QString());
            }
            EXPECT_EQ(verder, g.verder);
            EXPECT_EQ(QFile::exists(goed), g.bewaard);
            // Whatever happened, the open list is the same list still.
            EXPECT_EQ(t.e().lijstBeschrijving, QStringLiteral("Home"));
            EXPECT_EQ(t.e().lijstBestand, pad);
            // Only a save that succeeded clears the mark. After No it stays, because the New or
            // Open that followed was cancelled and the unsaved list is still the open one.
            EXPECT_EQ(t.e().lijstGewijzigd, !g.bewaard);
            EXPECT_EQ(t.titels().contains(t.L(TaalTekst::OpslaanFout)), g.pad == Pad::Onschrijfbaar);
            if (g.pad == Pad::Geen) {
                // The whole list of dialogs is compared, so this also proves that the Open dialog
                // did not follow once Save As had been cancelled.
                EXPECT_EQ(t.berichten.dialoogTitels, QStringList{t.L(TaalTekst::OpslaanAlsTitel)});
            }
        }
    }
}

// One window goes through all the steps. The path of the list, its description and the recent
// files carry over from step to step, so a step put in between changes what the later ones find.
TEST(FileCommands, SaveAndSaveAs)
{
    Programma p;
    Proef t(p);
    const QString a = p.lijst(QStringLiteral("a.kbxg"));
    const QString b = p.lijst(QStringLiteral("b.kbxg"));
    // MMlijn8 goes with the recent items: hidden while there are none and shown as soon as there
    // is one.
    EXPECT_FALSE(t.hv().MMlijn8->isVisible());

    // Save of a list never saved is Save As, starting with an empty name.
    t.e().lijstBeschrijving = QStringLiteral("Home & <b>Garden</b>");
    t.e().lijstGewijzigd = true;
    t.berichten.paden = {a};
    t.hv().MMsave->trigger();
    EXPECT_EQ(t.berichten.dialoogTitels, QStringList{t.L(TaalTekst::OpslaanAlsTitel)});
    // The dialog starts from the path of the list, which is still empty here. Further on, with the
    // list saved as a, it starts from a.
    EXPECT_EQ(t.berichten.dialoogBeginPaden, QStringList{QString()});
    EXPECT_TRUE(QFile::exists(a));
    EXPECT_EQ(t.e().lijstBestand, a);
    EXPECT_FALSE(t.e().lijstGewijzigd);
    EXPECT_EQ(t.v->windowTitle(), QStringLiteral("Home & <b>Garden</b> (a.kbxg) - ") + t.L(TaalTekst::Programmanaam));
    EXPECT_TRUE(t.hv().DaterPaneel2->text().startsWith(a + u' ' + t.L(TaalTekst::OpgeslagenOm)));
    // The recent item shows the outside texts as they are.
    EXPECT_TRUE(t.hv().MMlijn8->isVisible());
    EXPECT_TRUE(t.hv().MMrecent[0]->isVisible());
    // In a menu text a single & marks the shortcut letter. The one before the 1 is meant that way;
    // the one from the description is doubled so that it is shown as a plain &. The tags stay
    // literal text.
    EXPECT_EQ(t.hv().MMrecent[0]->text(), QStringLiteral("&1 Home && <b>Garden</b> (a.kbxg)"));
    EXPECT_FALSE(t.hv().MMrecent[1]->isVisible());

    // Save again: no dialog, one recent entry with the latest description.
    t.e().lijstBeschrijving = QStringLiteral("Home");
    t.e().lijstGewijzigd = true;
    t.hv().MMsave->trigger();
    // The titles are not cleared after the first save, so a count of 1 means that the second save
    // asked for no path. The recent list knows the entry by its path: it gets the new description
    // and no second slot.
    EXPECT_EQ(t.berichten.dialoogTitels.size(), 1);
    EXPECT_FALSE(t.e().lijstGewijzigd);
    EXPECT_EQ(t.hv().MMrecent[0]->text(), QStringLiteral("&1 Home (a.kbxg)"));
    EXPECT_FALSE(t.hv().MMrecent[1]->isVisible());

    // Save As onto an existing file: Cancel keeps it.
    schrijf(b, "old");
    t.berichten.dialoogBeginPaden.clear();
    t.berichten.paden = {b};
    t.berichten.antwoorden = {vbCancel};
    t.hv().MMsaveAs->trigger();
    ASSERT_EQ(t.berichten.getoond.size(), 1u);
    EXPECT_EQ(t.berichten.getoond[0].prompt, t.L(TaalTekst::BestandVervangen));
    EXPECT_EQ(t.berichten.getoond[0].titel, b);
    EXPECT_EQ(t.berichten.getoond[0].stijl, vbYesNoCancel | vbInformation);
    EXPECT_EQ(t.berichten.dialoogBeginPaden, QStringList{a});
    // The question comes before anything is written, so after Cancel the old content is untouched
    // and the list keeps its own path.
    EXPECT_EQ(lees(b), QByteArray("old"));
    EXPECT_EQ(t.e().lijstBestand, a);

    // No: the dialog again with the name just chosen; cancelling it ends silently.
    t.berichten.getoond.clear();
    t.berichten.dialoogBeginPaden.clear();
    // The script holds one path for two dialogs. The first returns b, the answer No brings the
    // dialog back starting from b, and as no path is left that second dialog counts as cancelled.
    // Hence the starting paths a and b but only one message.
    t.berichten.paden = {b};
    t.berichten.antwoorden = {vbNo};
    t.hv().MMsaveAs->trigger();
    EXPECT_EQ(t.berichten.dialoogBeginPaden, (QStringList{a, b}));
    EXPECT_EQ(t.berichten.getoond.size(), 1u);
    EXPECT_EQ(lees(b), QByteArray("old"));
    EXPECT_EQ(t.e().lijstBestand, a);

    // Yes: replaced, and b goes to the top of the recent files.
    t.berichten.getoond.clear();
    t.berichten.paden = {b};
    t.berichten.antwoorden = {vbYes};
    t.hv().MMsaveAs->trigger();
    EXPECT_NE(lees(b), QByteArray("old"));
    EXPECT_EQ(t.e().lijstBestand, b);
    EXPECT_EQ(t.s().instellingen.recentBestand[0], b);
    EXPECT_EQ(t.s().instellingen.recentBestand[1], a);
    EXPECT_EQ(t.v->windowTitle(), QStringLiteral("Home (b.kbxg) - ") + t.L(TaalTekst::Programmanaam));

    // A hidden file at the chosen path is asked about too.
    const QString verborgen = p.lijst(QStringLiteral(".hidden.kbxg"));
    // The leading dot hides the file on Unix. A check that listed the folder without its hidden
    // files would miss it and overwrite it without asking.
    schrijf(verborgen, "old");
    t.berichten.getoond.clear();
    t.berichten.paden = {verborgen};
    t.berichten.antwoorden = {vbCancel};
    t.hv().MMsaveAs->trigger();
    EXPECT_EQ(t.berichten.getoond.size(), 1u);
    EXPECT_EQ(lees(verborgen), QByteArray("old"));

    // A save as that fails keeps the list's path and its changed mark.
    t.berichten.getoond.clear();
    t.e().lijstGewijzigd = true;
    // Nothing exists at this path, so the question about replacing a file does not come and the
    // failure is the only message.
    t.berichten.paden = {onschrijfbaar(p)};
    t.hv().MMsaveAs->trigger();
    EXPECT_EQ(t.titels(), QStringList{t.L(TaalTekst::OpslaanFout)});
    EXPECT_EQ(t.e().lijstBestand, b);
    EXPECT_TRUE(t.e().lijstGewijzigd);
    EXPECT_EQ(t.v->windowTitle(), QStringLiteral("Home (b.kbxg) - ") + t.L(TaalTekst::Programmanaam));
}

TEST(FileCommands, SaveAsAddsTheListEndingToANameWithout)
{
    // A name without an ending gets the list file's, so Open lists it; the
    // question about an existing file is about the name with the ending.
    Programma p;
    Proef t(p);
    const QString zonder = p.lijst(QStringLiteral("household2026"));
    t.berichten.paden = {zonder};
    t.hv().MMsaveAs->trigger();
    EXPECT_EQ(t.e().lijstBestand, zonder + ".kbxg");
    EXPECT_TRUE(QFile::exists(zonder + ".kbxg"));
    EXPECT_FALSE(QFile::exists(zonder));

    // The same bare name again. By now household2026.kbxg exists and household2026 does not, so
    // the question can only come if the ending is added before the check for an existing file.
    t.berichten.paden = {zonder};
    t.berichten.antwoorden = {vbCancel};
    t.hv().MMsaveAs->trigger();
    ASSERT_EQ(t.berichten.getoond.size(), 1u);
    EXPECT_EQ(t.berichten.getoond[0].titel, zonder + ".kbxg");
}

TEST(FileCommands, AGridSqueezedToNothingKeepsItsColumnsThroughSaveAndReopen)
{
    Programma p;
    Proef t(p);
    t.v->resize(1100, 720);
    t.v->show();
    auto *grid = t.v->findChild<UiGrid *>(QStringLiteral("Lijst"));
    auto *vlak = t.v->findChild<QWidget *>(QStringLiteral("vlak"));
    ASSERT_TRUE(grid && vlak);
    // The roomy size and the column widths are noted before the squeeze; they are what the grid
    // must come back to at the end.
    const QSize ruim = vlak->size();
    QVector<int> breedtes;
    for (int g = 0; g < grid->Cols(); ++g)
        breedtes << grid->ColWidth(g);
    // Keeps the comparison at the end from passing on a grid with hardly any columns.
    ASSERT_GT(grid->Cols(), 4);

    // A window manager that ignores the minimum width leaves less room than the pane needs.
    vlak->resize(200, ruim.height());
    // The case is only tested if the grid really has no width left; otherwise the save below would
    // be an ordinary one.
    ASSERT_EQ(grid->width(), 0);
    const QString pad = p.lijst(QStringLiteral("smal.kbxg"));
    t.gewijzigdMetPad(pad);
    t.hv().MMsave->trigger();
    ASSERT_FALSE(t.e().lijstGewijzigd);

    // Opened again, and the room given back: every column as it was.
    t.berichten.paden = {pad};
    // Opening happens while the grid still has no width, just as saving did. Only afterwards does
    // it get its room back, so neither step may take the squeezed widths for the real ones.
    t.hv().MMopen->trigger();
    ASSERT_EQ(t.e().lijstBestand, pad);
    vlak->resize(ruim);
    ASSERT_EQ(grid->Cols(), breedtes.size());
    for (int g = 0; g < grid->Cols(); ++g)
        EXPECT_EQ(grid->ColWidth(g), breedtes[g]) << g;
    EXPECT_TRUE(t.berichten.getoond.empty());
}

TEST(FileCommands, RecentFilesAcrossARestart)
{
    Programma p;
    const QString pad = p.lijst(QStringLiteral("shop.kbxg"));
    {
        // This window stands for the first run of the program. It is closed and destroyed at the
        // end of the block, and the second one starts on the same program folder, so the recent
        // files can only reach it through the settings on disk.
        Proef t(p);
        // Two entries typed into the entry pane.
        const proef::PaneelVelden pane(t.hv().invulPaneel);
        for (const char *wat : {"Bread", "Milk"}) {
            // Each round starts a new entry first, so the blank entry of the start list stays as
            // it is and the two typed ones come behind it at index 1 and 2.
            pane.cmdNieuw->click();
            pane.txtOmschrijving->setFocus();
            QTest::keyClicks(pane.txtOmschrijving, QLatin1String(wat));
            // The amount is selected so that the typed 2 replaces whatever the field holds instead
            // of being added to it.
            pane.txtBedrag->selectAll();
            QTest::keyClicks(pane.txtBedrag, QStringLiteral("2"));
        }
        t.berichten.paden = {pad};
        t.hv().MMsave->trigger();
        ASSERT_TRUE(QFile::exists(pad));
        // The settings, with the recent files in them, are written when the window closes.
        // Destroying the window without closing it would not play a proper exit.
        EXPECT_TRUE(t.v->close());
    }

    Proef t(p);
    ASSERT_TRUE(t.hv().MMrecent[0]->isVisible());
    EXPECT_EQ(t.hv().MMrecent[0]->text(),
              QStringLiteral("&1 ") + t.L(TaalTekst::Naamloos) + QStringLiteral(" (shop.kbxg)"));
    t.hv().MMrecent[0]->trigger();
    EXPECT_TRUE(t.berichten.getoond.empty());
    const LijstDocument &doc = t.s().lijst;
    ASSERT_EQ(doc.aantalRekeningen(), 3); // the start list's blank entry and the two typed
    EXPECT_EQ(doc.rekeningen[1].rekOmschrijving, QStringLiteral("Bread"));
    EXPECT_EQ(doc.rekeningen[2].rekOmschrijving, QStringLiteral("Milk"));
    // Amounts are stored as a multiple of bedragEenheid, so the typed 2 becomes 2 * bedragEenheid.
    EXPECT_EQ(doc.rekeningen[2].rekBedrag, 2 * bedragEenheid);
    EXPECT_EQ(t.e().lijstBestand, pad);
    EXPECT_FALSE(t.e().lijstGewijzigd);

    // A listed file that has gone: the list code says so, the list stays.
    ASSERT_TRUE(QFile::remove(pad));
    // The menu was filled while the file was still there, so the item can still be chosen after
    // the file has been removed.
    t.hv().MMrecent[0]->trigger();
    ASSERT_EQ(t.berichten.getoond.size(), 1u);
    EXPECT_EQ(t.berichten.getoond[0].prompt, t.L(TaalTekst::GeenLijstbestand));
    EXPECT_EQ(t.berichten.getoond[0].titel, pad);
    EXPECT_EQ(t.s().lijst.aantalRekeningen(), 3);
}

TEST(FileCommands, RecentFilesList)
{
    Programma p;
    Proef t(p);
    // References into the live settings, so assigning to them below changes what the window uses.
    // The two run side by side: slot s of the names belongs to slot s of the paths.
    auto &pad = t.s().instellingen.recentBestand;
    auto &naam = t.s().instellingen.recentNaam;
    QStringList bestanden;
    for (int i = 0; i < 6; ++i) {
        bestanden << p.lijst(QStringLiteral("list%1.kbxg").arg(i));
        // The files have to exist, whatever is in them, because entries whose file is missing are
        // dropped from the menu.
        schrijf(bestanden.back(), "x");
    }
    // Six files: the oldest is pushed out.
    for (int i = 0; i < 6; ++i)
        t.v->bestandCommandos().VoegToeAanRecent(bestanden[i], QStringLiteral("L%1").arg(i));
    // The newest comes first: file 5 in slot 0, file 4 in slot 1, down to file 1 in slot 4. File 0
    // no longer fits in the five slots.
    for (int s = 0; s < aantalRecent; ++s) {
        EXPECT_EQ(pad[size_t(s)], bestanden[5 - s]);
        EXPECT_EQ(naam[size_t(s)], QStringLiteral("L%1").arg(5 - s));
        EXPECT_TRUE(t.hv().MMrecent[size_t(s)]->isVisible());
    }
    EXPECT_EQ(t.hv().MMrecent[4]->text(), QStringLiteral("&5 L1 (list1.kbxg)"));

    // A listed file again: to the top with its new name; the one pushed out comes back.
    t.v->bestandCommandos().VoegToeAanRecent(bestanden[2], QStringLiteral("new"));
    EXPECT_EQ(pad[0], bestanden[2]);
    EXPECT_EQ(naam[0], QStringLiteral("new"));
    // Before the call the slots held files 5, 4, 3, 2 and 1. File 2 only moves from the fourth
    // slot to the top, so there is room for all the others and file 1 keeps the last slot.
    EXPECT_EQ(pad[4], bestanden[1]);

    // Missing files, empty slots and a path in other letters are purged;
    // the rest move up in order.
    pad = {QStringLiteral("/no/such.kbxg"), bestanden[0], QString(), bestanden[0].toUpper(), bestanden[3]};
    naam = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")};
    t.v->bestandCommandos().ZetRecentMenu();
    // Slot 0 goes because its file does not exist, slot 2 because it is empty and slot 3 because
    // it is slot 1 again in capitals. Slots 1 and 4 are left and become 0 and 1, each taking its
    // name along: b and e.
    EXPECT_EQ(pad[0], bestanden[0]);
    EXPECT_EQ(pad[1], bestanden[3]);
    EXPECT_EQ(naam[1], QStringLiteral("e"));
    EXPECT_TRUE(pad[2].isEmpty() && pad[3].isEmpty() && pad[4].isEmpty());
    EXPECT_TRUE(t.hv().MMrecent[1]->isVisible());
    EXPECT_FALSE(t.hv().MMrecent[2]->isVisible());

    // Only the paths are cleared, the names stay. A slot counts as empty by its path alone.
    for (auto &s : pad)
        s.clear();
    t.v->bestandCommandos().ZetRecentMenu();
    EXPECT_FALSE(t.hv().MMlijn8->isVisible());
    for (QAction *item : t.hv().MMrecent)
        EXPECT_FALSE(item->isVisible());
}

// Closing by File > Exit or the close box: the question, then the settings.
TEST(FileCommands, ClosingWithUnsavedChanges)
{
    enum class Pad { Goed, Onschrijfbaar };
    struct Geval {
        const char *naam;
        bool gewijzigd;
        // 0 means that no question is expected; nothing is put in the script then.
        int antwoord;
        Pad pad;
        bool dicht, bewaard;
    } gevallen[] = {
        {"unchanged", false, 0, Pad::Goed, true, false},
        {"Cancel", true, vbCancel, Pad::Goed, false, false},
        {"No", true, vbNo, Pad::Goed, true, false},
        {"Yes", true, vbYes, Pad::Goed, true, true},
        {"Yes, the save fails", true, vbYes, Pad::Onschrijfbaar, false, false},
    };
    for (const Geval &g : gevallen) {
        for (const bool menu : {false, true}) {
            SCOPED_TRACE(std::string(g.naam) + (menu ? " (File > Exit)" : " (close box)"));
            Programma p;
            Proef t(p);
            const QString goed = p.lijst(QStringLiteral("home.kbxg"));
            t.gewijzigdMetPad(g.pad == Pad::Goed ? goed : onschrijfbaar(p));
            // gewijzigdMetPad always marks the list as changed, so the mark is set again here to
            // what the row asks for.
            t.e().lijstGewijzigd = g.gewijzigd;
            if (g.antwoord)
                t.berichten.antwoorden = {g.antwoord};
            // Noted before closing, because a window that really closes changes its caption. After
            // a refused close the old caption must still be there.
            const QString titel = t.v->windowTitle();

            if (menu)
                t.hv().MMafsluiten->trigger();
            else
                t.v->close();
            EXPECT_EQ(!t.v->isVisible(), g.dicht);
            EXPECT_EQ(t.berichten.getoond.empty(), !g.gewijzigd);
            EXPECT_EQ(QFile::exists(goed), g.bewaard);
            // The settings are written only when the closing goes through. After Cancel or a
            // failed save there is no settings file, the program is not marked as closing and the
            // timer keeps running.
            EXPECT_EQ(QFile::exists(p.pad(QStringLiteral("zooi.cfg"))), g.dicht);
            EXPECT_EQ(t.s().programmaSluit, g.dicht);
            EXPECT_EQ(t.v->windowTitle(), g.dicht ? t.L(TaalTekst::Afsluiten) : titel);
            EXPECT_EQ(t.hv().Timer1->isActive(), !g.dicht);
            if (!g.dicht) {
                EXPECT_TRUE(t.e().lijstGewijzigd);
            }
        }
    }
}

TEST(FileCommands, SettingsWrittenAtExit)
{
    Programma p;
    // Start and exit both find the current settings file next to the older ones listed below,
    // which must be gone once the window has closed.
    schrijf(p.pad(QStringLiteral("zooi.cfg")), schrijfInstellingenBytes(Instellingen{}));
    const QStringList oud = {"valuta.cfg", "tax.cfg", "ighad.ini", "recent.cfg", "display.ini", "lang.ini"};
    for (const QString &n : oud)
        schrijf(p.pad(n), "old");
    Proef t(p);
    const QString lijst = p.lijst(QStringLiteral("home.kbxg"));
    t.berichten.paden = {lijst};
    t.hv().MMsaveAs->trigger();
    t.v->MMbedrag_Click(3);
    // Preview pages 0, 1, 2 and, after a gap, 4.
    for (int n : {0, 1, 2, 4})
        schrijf(t.s().tempMap + QStringLiteral("MNV Print Preview %1.bmp").arg(n), "bmp");

    ASSERT_TRUE(t.v->close());
    // Read back from the file into a fresh object, so the checks are about what was written and
    // not about what the window still has in memory.
    Instellingen terug;
    EXPECT_TRUE(leesInstellingenBytes(lees(p.pad(QStringLiteral("zooi.cfg"))), t.s().taal, terug));
    EXPECT_EQ(terug.bedragItem, 3);
    EXPECT_EQ(terug.recentBestand[0], lijst);
    for (const QString &n : oud)
        EXPECT_FALSE(QFile::exists(p.pad(n))) << n.toStdString();
    // The pages are removed counting up from 0 until a number is missing. Page 3 does not exist,
    // so 0, 1 and 2 go and page 4 stays.
    for (int n : {0, 1, 2})
        EXPECT_FALSE(QFile::exists(t.s().tempMap + QStringLiteral("MNV Print Preview %1.bmp").arg(n)));
    EXPECT_TRUE(QFile::exists(t.s().tempMap + QStringLiteral("MNV Print Preview 4.bmp")));
}

TEST(FileCommands, PropertiesThroughTheMenu)
{
    Programma p;
    Proef t(p);
    t.e().lijstBeschrijving = QStringLiteral("Home");
    t.e().zakelijk = false;
    QString getoond;
    // Used for both openings: it first notes what the dialog shows and then types a new
    // description over it. getoond therefore tells what the dialog was filled with, not what was
    // typed.
    auto veranderen = [&] {
        auto *d = t.v->findChild<frmEigenschappen *>();
        ASSERT_TRUE(d && d->isVisible());
        auto *beschrijving = proef::kind<QLineEdit>(d, "txtBeschrijving");
        getoond = beschrijving->text();
        beschrijving->selectAll();
        QTest::keyClicks(beschrijving, QStringLiteral("Holiday"));
        proef::kind<QPushButton>(d, "cmdOK")->click();
    };
    {
        Modaal m(veranderen);
        t.hv().MMeigenschappen->trigger();
    }
    EXPECT_EQ(getoond, QStringLiteral("Home"));
    EXPECT_EQ(t.e().lijstBeschrijving, QStringLiteral("Holiday"));
    EXPECT_EQ(t.v->windowTitle(), QStringLiteral("Holiday () - ") + t.L(TaalTekst::Programmanaam));

    // The toolbar's button opens the same dialog, filled afresh.
    {
        Modaal m(veranderen);
        t.hv().Toolbar1Knop[6]->trigger();
    }
    EXPECT_EQ(getoond, QStringLiteral("Holiday"));
    // After two openings only one dialog hangs under the window, so they do not pile up.
    EXPECT_EQ(t.v->findChildren<frmEigenschappen *>().size(), 1);
}

TEST(DateWatcher, RunsDuePaymentsWhenTheDayChanges)
{
    Programma p;
    // The window's clock reads this variable by reference, so giving it a new value below moves
    // the time on. It is declared before the window because the clock is used as long as the
    // window lives.
    QDateTime nu(QDate(2024, 2, 28), QTime(23, 59, 30));
    Proef t(p, [&] { return nu; });
    EXPECT_TRUE(t.hv().Timer1->isActive());
    // The timer ticks once a minute. The test calls its handler itself instead of waiting for it.
    EXPECT_EQ(t.hv().Timer1->interval(), 60000);
    EXPECT_EQ(t.hv().DaterPaneel1->text(), FormatDatum(uitQDate(nu.date()), t.s().opmaak));

    LijstDocument &doc = t.s().lijst;
    // The payment falls due on 29 February, one day after the date the clock gives now, so the
    // first tick must leave it alone.
    RegelmatigToevoegen(doc, t.s().taal, QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    doc.regelmatig[0].regNaam = QStringLiteral("Rent");
    doc.regelmatig[0].regBedrag = 500 * bedragEenheid;
    const int rijen = t.hv().Lijst->Rows();
    const qint32 aantal = doc.aantalRekeningen();

    // Ticks on the same day do nothing.
    t.v->statusBalk().Timer1_Timer();
    EXPECT_EQ(doc.aantalRekeningen(), aantal);
    EXPECT_TRUE(t.berichten.getoond.empty());

    // After midnight: the payment due today, once, with one message.
    nu = QDateTime(QDate(2024, 2, 29), QTime(0, 0, 30));
    t.v->statusBalk().Timer1_Timer();
    EXPECT_EQ(t.hv().DaterPaneel1->text(), FormatDatum(uitQDate(nu.date()), t.s().opmaak));
    ASSERT_EQ(doc.aantalRekeningen(), aantal + 1);
    EXPECT_EQ(doc.rekeningen.back().rekBedrag, 500 * bedragEenheid);
    EXPECT_EQ(t.hv().Lijst->Rows(), rijen + 1);
    EXPECT_TRUE(t.e().lijstGewijzigd);
    ASSERT_EQ(t.berichten.getoond.size(), 1u);
    EXPECT_EQ(t.berichten.getoond[0].titel, t.L(TaalTekst::RegelmatigTitel));
    EXPECT_TRUE(t.berichten.getoond[0].prompt.startsWith(t.L(TaalTekst::BetalingIngevoegd)));
    EXPECT_TRUE(t.berichten.getoond[0].prompt.contains(QStringLiteral("Rent")));
    // The due date moves on a month, from 29 February to 29 March. That is what keeps the next
    // tick on the same day from inserting the payment again.
    EXPECT_EQ(doc.regelmatig[0].regDatum, uitQDate(QDate(2024, 3, 29)));

    t.v->statusBalk().Timer1_Timer();
    EXPECT_EQ(doc.aantalRekeningen(), aantal + 1);
    EXPECT_EQ(t.berichten.getoond.size(), 1u);
}

TEST(DateWatcher, OpeningAListInsertsMissedPaymentsOnce)
{
    Programma p;
    QDateTime nu(QDate(2024, 4, 20), QTime(9, 0));
    const QString pad = p.lijst(QStringLiteral("rent.kbxg"));
    {
        // The list file is built without a window, as if it came from an earlier session. The
        // inner block keeps these names apart from the ones used after the file has been opened.
        Taaltabel taal;
        ASSERT_TRUE(LaadTaal(p.programma.path() + u'/', taal));
        LijstDocument doc;
        bool zakelijk = false;
        QString valuta;
        nieuweLijst(doc, 0, QStringLiteral("Flat"), QStringLiteral("EUR"), QString(), 0, 0, zakelijk, valuta, taal);
        RegelmatigToevoegen(doc, taal, QDateTime(QDate(2024, 1, 15), QTime(8, 0)));
        doc.regelmatig[0].regNaam = QStringLiteral("Rent");
        schrijf(pad, LijstNaarBytes(doc, taal, 45000, 0));
    }

    Proef t(p, [&] { return nu; });
    t.berichten.paden = {pad};
    // The message about the inserted payments comes over the opened list
    // with the new rows in it.
    QString titelBijBericht;
    int rijenBijBericht = 0;
    // Runs at the moment a message is shown and notes the caption and the rows as they are then.
    // Looking only after the command has ended could not tell whether the list was on the screen
    // before the message came.
    t.berichten.bijTonen = [&](const GescripteBerichten::Getoond &) {
        titelBijBericht = t.v->windowTitle();
        rijenBijBericht = grid(*t.v).Rows();
    };
    t.hv().MMopen->trigger();
    EXPECT_EQ(titelBijBericht, QStringLiteral("Flat (rent.kbxg) - ") + t.L(TaalTekst::Programmanaam));
    // The heading and four payments, those of 15 January, February, March and April. The next one,
    // 15 May, lies after the clock's 20 April.
    EXPECT_EQ(rijenBijBericht, 5);
    const LijstDocument &doc = t.s().lijst;
    // 15 January to 15 April: each missed month once, and one message.
    ASSERT_EQ(doc.aantalRekeningen(), 4);
    // The first payment keeps the time of 8:00 as a fraction of a day, so the fraction is cut off
    // before comparing. The date of the last one is whole and is compared as it is.
    EXPECT_EQ(std::trunc(doc.rekeningen[0].rekDatum), uitQDate(QDate(2024, 1, 15))); // with the time it was made
    EXPECT_EQ(doc.rekeningen[3].rekDatum, uitQDate(QDate(2024, 4, 15)));
    ASSERT_EQ(t.berichten.getoond.size(), 1u);
    EXPECT_TRUE(t.berichten.getoond[0].prompt.startsWith(t.L(TaalTekst::BetalingenIngevoegd)));
    EXPECT_EQ(t.berichten.getoond[0].prompt.count(QStringLiteral("Rent")), 4);
    // Inserting payments changes the list, so it counts as unsaved although it has only just been
    // opened.
    EXPECT_TRUE(t.e().lijstGewijzigd);

    // Saved and opened again: the advanced date stays, nothing comes twice.
    t.hv().MMsave->trigger();
    EXPECT_FALSE(t.e().lijstGewijzigd);
    // The clock has not moved, so only the due date saved in the file, now 15 May, keeps the four
    // payments from being inserted a second time.
    t.hv().MMrecent[0]->trigger();
    EXPECT_EQ(t.s().lijst.aantalRekeningen(), 4);
    EXPECT_EQ(t.berichten.getoond.size(), 1u);
    EXPECT_EQ(t.s().lijst.regelmatig[0].regDatum, uitQDate(QDate(2024, 5, 15)));
}

TEST(FileCommands, AnOpenedListIsShownInTheGridCaptionStatusBarAndPane)
{
    Programma p;
    const QString pad = p.lijst(QStringLiteral("flat.kbxg"));
    Taaltabel taal;
    ASSERT_TRUE(LaadTaal(p.programma.path() + u'/', taal));
    {
        LijstDocument doc;
        bool zakelijk = false;
        QString valuta;
        nieuweLijst(doc, 0, QStringLiteral("Flat"), QStringLiteral("EUR"), QString(), 0, 0, zakelijk, valuta, taal);
        // Makes entries that differ only in date, subcategory and description, the three things
        // checked below.
        const auto rekening = [](Datum datum, const QString &sub, const QString &omschrijving) {
            Rekening r;
            r.rekDatum = datum;
            r.rekCategorie = 1;
            r.rekSubcategorie = sub;
            r.rekOmschrijving = omschrijving;
            r.rekBedrag = 10 * bedragEenheid;
            return r;
        };
        // Stored out of date order on purpose: 45002, 45000, 45001. The grid can only show first,
        // second, third if it sorts by date.
        doc.rekeningen = {rekening(45002, QStringLiteral("Rent"), QStringLiteral("third")),
                          rekening(45000, QStringLiteral("food"), QStringLiteral("first")),
                          rekening(45001, QStringLiteral("Rent"), QStringLiteral("second"))};
        // The 45010 is the date of saving put in the file; it is the date the status bar must show
        // after opening.
        schrijf(pad, LijstNaarBytes(doc, taal, 45010, 0));
    }

    Proef t(p, [] { return QDateTime(QDate(2024, 4, 20), QTime(9, 0)); });
    t.berichten.paden = {pad};
    t.hv().MMopen->trigger();
    EXPECT_TRUE(t.berichten.getoond.empty());
    // The entries in date order, the newest selected.
    EXPECT_EQ(omschrijvingen(*t.v), (QStringList{"first", "second", "third"}));
    // Row 0 is the heading, so the newest of the three entries is in row 3.
    EXPECT_EQ(grid(*t.v).RowSel(), 3);
    EXPECT_EQ(t.v->windowTitle(), QStringLiteral("Flat (flat.kbxg) - ") + t.L(TaalTekst::Programmanaam));
    EXPECT_EQ(status(*t.v), t.L(TaalTekst::LaatstOpgeslagenOp) + u' ' + FormatDatum(45010, t.s().opmaak) + u'.');
    EXPECT_TRUE(t.hv().MMrecent[0]->isVisible());
    EXPECT_TRUE(t.hv().MMrecent[0]->text().contains(QStringLiteral("Flat (flat.kbxg)")));
    // The pane shows the selected entry and offers the list's subcategories.
    EXPECT_EQ(t.v->findChild<QLineEdit *>(QStringLiteral("txtOmschrijving"))->text(), QStringLiteral("third"));
    const QStringList sub = keuzes(*t.v, "txtSubcategorie");
    EXPECT_TRUE(sub.contains(QStringLiteral("Rent")) && sub.contains(QStringLiteral("food"))) << sub.join(u',').toStdString();
    EXPECT_FALSE(t.e().lijstGewijzigd);
    // A standard list: the business fields are hidden.
    EXPECT_FALSE(t.v->findChild<QWidget *>(QStringLiteral("txtExcl"))->isVisibleTo(t.v.get()));
}

TEST(DateWatcher, AnOldLayoutFileRefusedOrLeftLockedStillEndsWithTheDuePayments)
{
    Programma p;
    proef::OudBestand nieuwer;
    nieuwer.versieSoort = 2; // no version of the old layouts
    proef::OudBestand beschermd;
    beschermd.wachtwoord = "pw";
    const QString nieuwerPad = p.lijst(QStringLiteral("newer.kbxg")), beschermdPad = p.lijst(QStringLiteral("locked.kbxg"));
    schrijf(nieuwerPad, nieuwer.bytes());
    schrijf(beschermdPad, beschermd.bytes());
    // Answers every question for a password as a user who cancels. It is made outside the loop
    // because the windows get only its address.
    struct Annuleren : WachtwoordVrager {
        bool vraagHet(const Wachtwoord &, const QString &, bool) override { return false; }
    } vrager;

    for (const QString &pad : {nieuwerPad, beschermdPad}) {
        SCOPED_TRACE(pad.toStdString());
        Proef t(p, [] { return QDateTime(QDate(2024, 4, 20), QTime(9, 0)); });
        t.v->bestandCommandos().zetWachtwoordVrager(&vrager);
        // The open list has a payment due since March, not yet inserted.
        RegelmatigToevoegen(t.s().lijst, t.s().taal, QDateTime(QDate(2024, 3, 15), QTime(8, 0)));
        const int rijen = grid(*t.v).Rows();
        // The focus is taken away from the grid and this is checked, since otherwise the last
        // check would pass even if opening never moved the focus.
        t.hv().cmdHidePane->setFocus();
        ASSERT_NE(t.v->focusWidget(), &grid(*t.v));

        t.berichten.paden = {pad};
        t.hv().MMopen->trigger();
        // The list stays open; its two due payments are inserted and named
        // last, and the grid has the focus.
        EXPECT_NE(t.e().lijstBestand, pad);
        // The payments of 15 March and 15 April are inserted, which gives the two extra rows, and
        // the next is due on 15 May, after the clock's 20 April.
        EXPECT_EQ(t.s().lijst.regelmatig[0].regDatum, uitQDate(QDate(2024, 5, 15)));
        EXPECT_EQ(grid(*t.v).Rows(), rijen + 2);
        ASSERT_FALSE(t.berichten.getoond.empty());
        // The last message must be the one about the payments. For the newer file the first is the
        // refusal, so whatever has to be said about the file itself comes before the payments.
        EXPECT_TRUE(t.berichten.getoond.back().prompt.startsWith(t.L(TaalTekst::BetalingenIngevoegd)));
        if (pad == nieuwerPad)
            EXPECT_EQ(t.berichten.getoond.front().prompt, t.L(TaalTekst::NieuwereVersie));
        EXPECT_EQ(t.v->focusWidget(), &grid(*t.v));
    }
}

TEST(DateWatcher, OpeningAListWithARunawayTemplateAsksAndNoKeepsTheList)
{
    Programma p;
    const QString pad = p.lijst(QStringLiteral("old.kbxg"));
    {
        Taaltabel taal;
        ASSERT_TRUE(LaadTaal(p.programma.path() + u'/', taal));
        LijstDocument doc;
        bool zakelijk = false;
        QString valuta;
        nieuweLijst(doc, 0, QStringLiteral("Flat"), QStringLiteral("EUR"), QString(), 0, 0, zakelijk, valuta, taal);
        // One payment a day from 1 January of the year 100 to April 2024 would be more than
        // 700,000 entries.
        RegelmatigToevoegen(doc, taal, QDateTime(QDate(100, 1, 1), QTime(0, 0)));
        doc.regelmatig[0].regNaam = QStringLiteral("Daily");
        doc.regelmatig[0].regIntervalSoort = 0; // every day since the year 100
        schrijf(pad, LijstNaarBytes(doc, taal, 45000, 0));
    }

    Proef t(p, [] { return QDateTime(QDate(2024, 4, 20), QTime(9, 0)); });
    t.berichten.paden = {pad};
    t.berichten.antwoorden = {vbNo};
    t.hv().MMopen->trigger();
    const LijstDocument &doc = t.s().lijst;
    ASSERT_EQ(t.berichten.getoond.size(), 1u);
    // The second button is the default, so a user who just presses Enter chooses No and does not
    // get the whole flood of entries.
    EXPECT_EQ(t.berichten.getoond[0].stijl, vbYesNo + vbQuestion + vbDefaultButton2);
    // The question names the template, its due date and that there are more than 1000 payments,
    // not the full number.
    EXPECT_TRUE(t.berichten.getoond[0].prompt.contains(QStringLiteral("Daily (01/01/0100): more than 1000")));
    EXPECT_EQ(doc.aantalRekeningen(), 0);
    // After No the due date has not moved either, so the payments are still due and the list is
    // exactly as it was in the file, without a changed mark.
    EXPECT_EQ(doc.regelmatig[0].regDatum, uitQDateTime(QDateTime(QDate(100, 1, 1), QTime(0, 0))));
    EXPECT_FALSE(t.e().lijstGewijzigd);
}
