/*
 * Checks saving and opening a list on real files in a temporary folder, with the messages and
 * window changes recorded instead of shown. LijstOpslaan shows its own change; OpenLijst only
 * returns one, and OpenLijstMetWachtwoord passes it to the window after any password question. The
 * tests therefore look at the document, the file, the messages and the recorded changes together,
 * above all after a failure, when the old file and the open list must be as before. Failures come
 * from targets put in place of the normal one, and a replaced fsync notes when folders are synced.
 */
#include "columns/kolommen.h"
#include "model/ansi.h"
#include "model/binair.h"
#include "model/lijstbestand.h"
#include "model/nieuwelijst.h"
#include "model/wachtwoord.h"
#include "model/lijstbytes.h"
#include "model/lijsthulp.h"
#include "shell/lijstwerk.h"
#include "support/gescripte_berichten.h"
#include "support/volleschijf.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <limits>

using namespace ab;
using namespace ab::lijsthulp;

// ---------------------------------------------------------------- open and save

namespace {

// The folders synced to the disk while a test watches, each with the size the
// watched file had at that moment (-1: absent).
struct MapSyncs {
    // Off except around the one save being watched, so syncs by other tests are not noted.
    bool aan = false;
    // The path as bytes in the file system's encoding, ready to pass to stat().
    QByteArray bestand;
    QVector<QPair<QString, qint64>> gezien;
};

MapSyncs &mapSyncs()
{
    // Made on first use, so an fsync that comes before the program's other static objects are
    // ready still finds it. The same object serves all tests, so a test has to clear gezien before
    // it starts watching.
    static MapSyncs m;
    return m;
}

} // namespace

// Every fsync of this test program passes here on its way to the system.
extern "C" int fsync(int fd)
{
    using Echt = int (*)(int);
    // RTLD_NEXT looks past this program for the following fsync, the system's own. A plain call by
    // name would come back here and recurse without end.
    static const Echt echt = reinterpret_cast<Echt>(dlsym(RTLD_NEXT, "fsync"));
    MapSyncs &m = mapSyncs();
    struct stat st;
    // Only folders are noted; syncs of ordinary files just pass through.
    if (m.aan && fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        char map[4096];
        // A descriptor carries no name, but on Linux /proc/self/fd holds a link to what it has
        // open. readlink() writes no closing zero and returns -1 on failure, so the length n is
        // needed below, with an empty path when it fails.
        const ssize_t n = readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), map, sizeof map);
        struct stat b;
        // Noted before the real sync runs: the size tells whether the new file was already in
        // place when the sync was asked for.
        m.gezien.append({QString::fromLocal8Bit(map, n > 0 ? n : 0),
                         stat(m.bestand.constData(), &b) == 0 ? qint64(b.st_size) : -1});
    }
    // The caller gets the system's own answer, so watching doesn't change how a save ends.
    return echt(fd);
}

namespace {

// Each test gets a fresh folder, list and recorders. omg works on doc itself, not on a copy, so a
// test changes doc directly and the next save or open sees it. omg has to stay below the members
// it is built from, since members are initialised in the order they are declared.
struct BestandProef : ::testing::Test {
    // The folder and what is left in it are removed when the test ends.
    QTemporaryDir map;
    LijstDocument doc = lijst(false);
    WijzigingOpnemer venster;
    GescripteBerichten berichten;
    Opmaak opmaak;
    LijstOmgeving omg{doc, taal, venster.vernieuwing(), berichten, opmaak};

    QString pad(const QString &naam) const { return map.filePath(naam); }
    static QByteArray inhoud(const QString &p)
    {
        QFile f(p);
        // A file that can't be opened gives the same empty result as an empty one, so comparing
        // with known contents also fails when the file is gone.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void schrijf(const QString &p, const QByteArray &b)
    {
        QFile f(p);
        // A failed ASSERT only leaves this helper; the test that called it is marked as failed but
        // goes on. ASSERT also requires the function to return void.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    // The open list unchanged: compare its bytes and flags with a copy taken before.
    void verwachtOnveranderd(const LijstDocument &voor)
    {
        verwachtZelfdeLijst(doc, voor);
        // A failed open must neither take over the path of the other file nor clear the mark for
        // unsaved changes.
        EXPECT_EQ(doc.eigenschappen.lijstBestand, voor.eigenschappen.lijstBestand);
        EXPECT_EQ(doc.eigenschappen.lijstGewijzigd, voor.eigenschappen.lijstGewijzigd);
    }
};

// Gives the same answer each time it is asked and counts the questions. Cancelling goes before the
// answer, so a right password with annuleer set still returns false. Opening must ask with
// invoegen false; true belongs to inserting a list.
struct VasteVrager : WachtwoordVrager {
    QString antwoord;
    bool annuleer = false;
    int gevraagd = 0;
    bool vraagHet(const Wachtwoord &w, const QString &, bool invoegen) override
    {
        ++gevraagd;
        EXPECT_FALSE(invoegen);
        return !annuleer && WachtwoordKlopt(antwoord, w);
    }
};

} // namespace

TEST_F(BestandProef, SaveAndOpenSayWhatTheMainWindowShows)
{
    ASSERT_FALSE(LijstOpslaan(omg)); // no path: nothing written
    EXPECT_TRUE(venster.getoond.isEmpty());
    EXPECT_TRUE(QDir(map.path()).isEmpty());

    doc.eigenschappen.lijstBestand = pad("huis.kbxg");
    // Set first, so that the save has something to clear.
    doc.eigenschappen.lijstGewijzigd = true;
    // The save date, the time in the status bar and the filler come from the caller.
    OpslagMiddelen middelen = OpslagMiddelen::standaard();
    // The day has to match opslagDatum, which the expected bytes are built with. The 30 seconds
    // check that the status text shows only 21:07.
    middelen.klok = [] { return QDateTime(QDate(2024, 1, 9), QTime(21, 7, 30)); };
    middelen.vulling = [] { return 4321; };
    ASSERT_TRUE(LijstOpslaan(omg, middelen));
    EXPECT_FALSE(doc.eigenschappen.lijstGewijzigd);
    // Nothing but the clock and the filler varies between two saves of the same list here, so with
    // both fixed the file can be compared byte for byte.
    EXPECT_EQ(inhoud(pad("huis.kbxg")), LijstNaarBytes(doc, taal, opslagDatum, 4321));
    // One change to show: the choice lists as stored (no extra list column),
    // the time of the save, the recent files and the caption.
    ASSERT_EQ(venster.getoond.size(), 1);
    Wijziging bewaard;
    // The choices keep capitals apart: "Rent" and "rent" are two entries.
    bewaard.keuzeLijst[0] = QStringList{"", "Rent", "rent", "salary"};
    bewaard.status = pad("huis.kbxg") + " L2 21:07.";
    bewaard.recent = true;
    bewaard.titel = true;
    EXPECT_TRUE(venster.getoond[0] == bewaard);
    const LijstDocument opgeslagen = doc;

    // Another list takes the place of the saved one, so the match after opening can only come from
    // the file.
    LijstDocument anders = lijst(true);
    doc = anders;
    venster.getoond.clear();
    const OpenResultaat r = OpenLijst(omg, pad("huis.kbxg"), true);
    ASSERT_TRUE(r.geladen());
    verwachtZelfdeLijst(doc, opgeslagen);
    EXPECT_EQ(doc.eigenschappen.lijstBestand, pad("huis.kbxg"));
    EXPECT_FALSE(doc.eigenschappen.lijstGewijzigd);
    // The open shows nothing itself: it returns the list as a whole, then the
    // focus and the due payments, for the main window to show at once.
    EXPECT_TRUE(venster.getoond.isEmpty());
    Wijziging geopend;
    geopend.andereLijst = true;
    geopend.categorieKnoppen = true;
    geopend.invulVelden = true;
    geopend.keuzeLijst[0] = QStringList{"", "Rent", "rent", "salary"};
    geopend.percentages = QStringList();
    geopend.rapportKeuzes = true;
    geopend.sorteerMenu = true;
    // The date here is the one stored by the save, not the day on which the list is opened.
    geopend.status = "L4 " + FormatDatum(opslagDatum, opmaak) + ".";
    geopend.titel = true;
    geopend.recent = true;
    geopend.focusOpLijst = true;
    geopend.regelmatig = true;
    EXPECT_TRUE(r.wijziging == geopend);
    EXPECT_TRUE(berichten.getoond.empty());
}

TEST_F(BestandProef, RefusalsAndFailuresLeaveTheOpenListAlone)
{
    doc.eigenschappen.lijstBestand = pad("open.kbxg");
    doc.eigenschappen.lijstGewijzigd = true;
    const LijstDocument voor = doc;
    QByteArray nieuwer = LijstNaarBytes(lijst(true), taal, opslagDatum, 0);
    // Changing this one byte makes a good file too new to open. 6 is one above the highest version
    // the insert tests use.
    nieuwer[13] = 6;
    schrijf(pad("nieuwer.kbxg"), nieuwer);
    schrijf(pad("tekst.txt"), "just some text\r\n");
    // The first 300 bytes still look like a list, so the open gets past the first check and fails
    // while reading: Mislukt, not Geweigerd.
    schrijf(pad("kapot.kbxg"), LijstNaarBytes(volleLijst(), taal, opslagDatum, 0).left(300));

    // An empty bericht means that the wording is not compared, only that there is some.
    struct Geval { QString pad; OpenResultaat::Uitkomst uitkomst; QString bericht; QString titel; };
    // A refusal has the path as its title, a failure the fixed "L117". A missing file in an
    // existing folder is refused, while a file whose folder is missing fails.
    const Geval gevallen[] = {
        {pad("weg.kbxg"), OpenResultaat::Uitkomst::Geweigerd, "L5", pad("weg.kbxg")},
        {map.path(), OpenResultaat::Uitkomst::Geweigerd, "L5", map.path()},
        {pad("tekst.txt"), OpenResultaat::Uitkomst::Geweigerd, "L5", pad("tekst.txt")},
        {pad("nieuwer.kbxg"), OpenResultaat::Uitkomst::Geweigerd, "L3", pad("nieuwer.kbxg")},
        {pad("kapot.kbxg"), OpenResultaat::Uitkomst::Mislukt, {}, "L117"},
        {pad("geen/map/x.kbxg"), OpenResultaat::Uitkomst::Mislukt, {}, "L117"},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.pad.toStdString());
        // The recorders keep adding, so they are emptied for each case; otherwise the count of one
        // message below would fail from the second case on.
        berichten.getoond.clear();
        venster.getoond.clear();
        const OpenResultaat r = OpenLijst(omg, g.pad, true);
        EXPECT_EQ(r.uitkomst, g.uitkomst);
        EXPECT_TRUE(r.wijziging.leeg()); // no focus, no due-payment run
        ASSERT_EQ(berichten.getoond.size(), 1u);
        if (!g.bericht.isEmpty()) {
            EXPECT_EQ(berichten.getoond[0].prompt, g.bericht);
        }
        EXPECT_FALSE(berichten.getoond[0].prompt.isEmpty());
        EXPECT_EQ(berichten.getoond[0].titel, g.titel);
        EXPECT_EQ(berichten.getoond[0].stijl, vbCritical | vbOKOnly);
        EXPECT_TRUE(venster.getoond.isEmpty());
        // Compared after each case, so a change to the open list is reported with the file that
        // caused it.
        verwachtOnveranderd(voor);
    }
    EXPECT_FALSE(QFile::exists(pad("weg.kbxg"))); // opening never creates a file
}

TEST_F(BestandProef, ARefusedOrLockedOldLayoutFileEndsAsEveryOpenDoes)
{
    doc.eigenschappen.lijstBestand = pad("open.kbxg");
    doc.eigenschappen.lijstGewijzigd = true;
    const LijstDocument voor = doc;
    // What the window is to do although no list was opened. A refused file of the current layout
    // returns an empty change instead, as the test above checks.
    Wijziging naOpenen;
    naOpenen.focusOpLijst = true;
    naOpenen.regelmatig = true;

    // A version the old layouts never had: refused, and then the grid takes
    // the focus and the due payments of the list still open are inserted.
    proef::OudBestand nieuwer;
    nieuwer.versieSoort = 2;
    schrijf(pad("nieuwer.kbxg"), nieuwer.bytes());
    const OpenResultaat r = OpenLijst(omg, pad("nieuwer.kbxg"), true);
    EXPECT_EQ(r.uitkomst, OpenResultaat::Uitkomst::Geweigerd);
    EXPECT_TRUE(r.oudeIndeling);
    EXPECT_TRUE(r.wijziging == naOpenen);
    ASSERT_EQ(berichten.getoond.size(), 1u);
    EXPECT_EQ(berichten.getoond[0].prompt, "L3");
    verwachtOnveranderd(voor);

    VasteVrager vrager;
    vrager.annuleer = true;
    EXPECT_FALSE(OpenLijstMetWachtwoord(omg, pad("nieuwer.kbxg"), vrager));
    // The version is refused before any password comes into play, so the cancelling answer is
    // never asked for.
    EXPECT_EQ(vrager.gevraagd, 0);
    ASSERT_EQ(venster.getoond.size(), 1);
    EXPECT_TRUE(venster.getoond[0] == naOpenen);

    // A protected old list whose prompt is cancelled: the same, once.
    proef::OudBestand beschermd;
    beschermd.wachtwoord = "pw";
    schrijf(pad("beschermd.kbxg"), beschermd.bytes());
    // Emptied so that the count below covers this open alone. An open with a password question
    // tries the file more than once or waits in between, yet may show only one change.
    venster.getoond.clear();
    EXPECT_FALSE(OpenLijstMetWachtwoord(omg, pad("beschermd.kbxg"), vrager));
    EXPECT_EQ(vrager.gevraagd, 1);
    ASSERT_EQ(venster.getoond.size(), 1);
    EXPECT_TRUE(venster.getoond[0] == naOpenen);
    verwachtOnveranderd(voor);

    // The right password opens it, shown once with its own focus and payments.
    vrager.annuleer = false;
    vrager.antwoord = "pw";
    venster.getoond.clear();
    EXPECT_TRUE(OpenLijstMetWachtwoord(omg, pad("beschermd.kbxg"), vrager));
    ASSERT_EQ(venster.getoond.size(), 1);
    EXPECT_TRUE(venster.getoond[0].andereLijst);
    EXPECT_TRUE(venster.getoond[0].regelmatig);
}

TEST_F(BestandProef, FailedSaveKeepsTheOldFileByteForByte)
{
    const QString p = pad("lijst.kbxg");
    schrijf(p, "the old file");
    doc.eigenschappen.lijstBestand = p;
    doc.eigenschappen.lijstGewijzigd = true;

    // With this currency the save fails on the list's own contents, while the normal target is
    // still in use.
    doc.eigenschappen.valuta = QString(256, u'$');
    EXPECT_FALSE(LijstOpslaan(omg));
    ASSERT_EQ(berichten.getoond.size(), 1u);
    EXPECT_EQ(berichten.getoond[0].titel, "L119");
    EXPECT_EQ(berichten.getoond[0].stijl, vbCritical | vbOKOnly);
    EXPECT_EQ(inhoud(p), QByteArray("the old file"));
    EXPECT_TRUE(doc.eigenschappen.lijstGewijzigd);

    // The disk refuses the bytes part-way: the file is written up to 64
    // bytes, then the target fails as a full disk would.
    doc.eigenschappen.valuta = "$";
    venster.getoond.clear();
    // Passes on the first 64 bytes to the real target and then throws. With blocks of 40 and 50
    // bytes the first goes through whole and leaves 24; of the second 24 are written, and since 24
    // is less than 50 it throws. The real target has then received part of a file, which must not
    // reach the old one.
    struct VolleSchijf : LijstDoel {
        std::unique_ptr<LijstDoel> echt;
        qsizetype over = 64;
        void schrijf(const char *b, qsizetype n) override
        {
            const qsizetype stuk = std::min(n, over);
            echt->schrijf(b, stuk);
            over -= stuk;
            if (stuk < n)
                throw BestandFout(QStringLiteral("the disk is full"));
        }
        void klaar() override { echt->klaar(); }
    };
    OpslagMiddelen middelen = OpslagMiddelen::standaard();
    // A new target for each save, so each starts with its full 64 bytes.
    middelen.doel = [](const QString &pad) {
        auto d = std::make_unique<VolleSchijf>();
        d->echt = OpslagBestand(pad);
        return d;
    };
    EXPECT_FALSE(LijstOpslaan(omg, middelen));
    // The message of the first failure is still there, so this one is the second, at index 1.
    ASSERT_EQ(berichten.getoond.size(), 2u);
    EXPECT_EQ(berichten.getoond[1].prompt, "the disk is full");
    EXPECT_EQ(berichten.getoond[1].titel, "L119");
    EXPECT_EQ(inhoud(p), QByteArray("the old file"));
    EXPECT_TRUE(doc.eigenschappen.lijstGewijzigd);
    EXPECT_TRUE(venster.getoond.isEmpty()); // no recent file, no caption
    // The part already written must not stay behind as a second file.
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files), QStringList{"lijst.kbxg"});
}

TEST_F(BestandProef, AFullDiskAtAnyPointLeavesTheOldList)
{
    // Makes the file long enough to run out of room at different points. The dates repeat after
    // 300 entries: entry 299 has 45299 and entry 300 has 45000 again.
    for (int i = 0; i < 2000; ++i)
        doc.voegRekeningToe(rekening(45000 + i % 300, 1, "sub", QStringLiteral("entry %1").arg(i), i));
    const QString p = pad("lijst.kbxg");
    schrijf(p, "the old file");
    doc.eigenschappen.lijstBestand = p;
    // Built with the same day and filler as the saves below, so this is the length each of them
    // tries to write, and the cases can be placed relative to it.
    const qint64 lengte = LijstNaarBytes(doc, taal, uitQDate(QDate(2024, 5, 1)), 77).size();
    for (const auto &g : volleSchijfGevallen(lengte)) {
        SCOPED_TRACE(g.naam);
        berichten.getoond.clear();
        // Set again for each case, since the check below must see it survive this very save.
        doc.eigenschappen.lijstGewijzigd = true;
        OpslagMiddelen middelen{[] { return QDateTime(QDate(2024, 5, 1), QTime(12, 0)); }, [] { return qint32(77); },
                                [&](const QString &pad) {
                                    // The failure comes from below the normal target here, not
                                    // from a target wrapped around it as in the test above, so the
                                    // target's own error handling is run. This VolleSchijf is the
                                    // shared helper, not the struct local to that test.
                                    return OpslagBestand(pad, VolleSchijf::opener(g.ruimte, g.faaltBijSpoelen));
                                }};
        EXPECT_FALSE(LijstOpslaan(omg, middelen));
        ASSERT_EQ(berichten.getoond.size(), 1u);
        // Only the end, the system's text for a full disk, is fixed; the words before it are left
        // open.
        EXPECT_TRUE(berichten.getoond[0].prompt.endsWith("No space left on device"));
        EXPECT_EQ(inhoud(p), QByteArray("the old file"));
        EXPECT_TRUE(doc.eigenschappen.lijstGewijzigd);
        EXPECT_EQ(bestandenIn(map.path()), QStringList{"lijst.kbxg"});
    }
}

TEST_F(BestandProef, ALongListGoesOutInBlocksAsTheCodecMakesThem)
{
    // Several blocks: the file holds exactly the codec's bytes; a target that
    // fails at a later block leaves the old file and says why.
    for (int i = 0; i < 100000; ++i)
        doc.voegRekeningToe(rekening(45000 + i % 300, 1, "sub", QStringLiteral("a description of entry %1").arg(i), i));
    const QString p = pad("lang.kbxg");
    doc.eigenschappen.lijstBestand = p;
    int blokken = 0;
    // Counts the blocks and can fail at a chosen one, passing the others on unchanged.
    struct Opnemer : LijstDoel {
        std::unique_ptr<LijstDoel> echt;
        // Points to a counter in the test, because the save owns this object and it is gone by the
        // time the count is read.
        int *blokken = nullptr;
        int faalBij = -1;
        void schrijf(const char *b, qsizetype n) override
        {
            // Compares the count from before this block, so numbering starts at 0: with faalBij 2
            // the third block throws and the counter ends at 3. With -1 no block matches and the
            // save goes through.
            if ((*blokken)++ == faalBij)
                throw BestandFout(QStringLiteral("the disk is full"));
            echt->schrijf(b, n);
        }
        void klaar() override { echt->klaar(); }
    };
    int faalBij = -1;
    // Captures by reference, so a later change of faalBij counts for the next save without
    // building these again. The counter goes back to 0 with each new target.
    OpslagMiddelen middelen{[] { return QDateTime(QDate(2024, 5, 1), QTime(12, 0)); }, [] { return qint32(77); },
                            [&](const QString &pad) {
                                auto d = std::make_unique<Opnemer>();
                                d->echt = OpslagBestand(pad);
                                d->faalBij = faalBij;
                                d->blokken = &blokken;
                                blokken = 0;
                                return d;
                            }};
    const QByteArray verwacht = LijstNaarBytes(doc, taal, uitQDate(QDate(2024, 5, 1)), 77);
    ASSERT_TRUE(LijstOpslaan(omg, middelen));
    // At least four blocks make the failure at the third one fall in the middle of the file, with
    // more still to come.
    EXPECT_GE(blokken, 4);
    EXPECT_EQ(inhoud(p), verwacht);

    // The list now differs from the file, so finding the old bytes afterwards proves that the
    // failed save did not replace them.
    doc.rekeningen[5].rekOmschrijving = "changed";
    faalBij = 2;
    EXPECT_FALSE(LijstOpslaan(omg, middelen));
    EXPECT_EQ(blokken, 3); // none after the failure
    ASSERT_EQ(berichten.getoond.size(), 1u);
    EXPECT_EQ(berichten.getoond[0].prompt, "the disk is full");
    EXPECT_EQ(inhoud(p), verwacht);
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files), QStringList{"lang.kbxg"});
}

TEST_F(BestandProef, ProtectedListOpensAfterTheRightPassword)
{
    LijstDocument beschermd = volleLijst();
    beschermd.eigenschappen.lijstBestand = pad("geheim.kbxg");
    beschermd.eigenschappen.lijstWachtwoord = Wachtwoord::getypt("Open Sesame");
    {
        // A second environment for the protected list, with nothing to refresh: this save leaves
        // no change in venster and doc stays as it was.
        LijstOmgeving andere{beschermd, taal, {}, berichten, opmaak};
        ASSERT_TRUE(LijstOpslaan(andere));
    }
    // Saving replaces the typed password in the document itself with a check value; the open below
    // gets that same value back from the file.
    EXPECT_EQ(beschermd.eigenschappen.lijstWachtwoord.soort, Wachtwoord::Soort::Controle);
    EXPECT_FALSE(inhoud(pad("geheim.kbxg")).contains(tekstNaarAnsi(codeerTekst("Open Sesame"))));

    doc.eigenschappen.lijstGewijzigd = true;
    const LijstDocument voor = doc;
    venster.getoond.clear();
    const OpenResultaat r = OpenLijst(omg, pad("geheim.kbxg"), true);
    EXPECT_EQ(r.uitkomst, OpenResultaat::Uitkomst::WachtwoordNodig);
    // The check value comes back with the result, so the caller can ask for the password and
    // compare while the open list stays untouched.
    EXPECT_EQ(r.wachtwoord, beschermd.eigenschappen.lijstWachtwoord);
    EXPECT_TRUE(venster.getoond.isEmpty()); // no recent file, no due-payment run
    verwachtOnveranderd(voor);

    VasteVrager vrager;
    vrager.annuleer = true;
    EXPECT_FALSE(OpenLijstMetWachtwoord(omg, pad("geheim.kbxg"), vrager));
    verwachtOnveranderd(voor);

    vrager.annuleer = false;
    // Differs only in capitals, and that is enough to be wrong.
    vrager.antwoord = "open sesame";
    EXPECT_FALSE(OpenLijstMetWachtwoord(omg, pad("geheim.kbxg"), vrager));
    verwachtOnveranderd(voor);

    vrager.antwoord = "Open Sesame";
    // Starts the count again, so the 1 below belongs to the right password alone.
    vrager.gevraagd = 0;
    EXPECT_TRUE(OpenLijstMetWachtwoord(omg, pad("geheim.kbxg"), vrager));
    EXPECT_EQ(vrager.gevraagd, 1);
    verwachtZelfdeLijst(doc, beschermd);
    // venster was last emptied before the first attempt, so one change here also means that the
    // cancelled and the wrong password showed nothing.
    ASSERT_EQ(venster.getoond.size(), 1);
    EXPECT_TRUE(venster.getoond[0].andereLijst);
    EXPECT_TRUE(venster.getoond[0].regelmatig);
}

TEST_F(BestandProef, ARepairedColumnLayoutIsAnnouncedAndSavedOnRequest)
{
    LijstDocument kapot = volleLijst();
    kapot.regelmatig.clear();
    // Two columns now share one position, so the layout can't be used as stored.
    kapot.kolommen.kolomPositie[kCategorie] = 0; // on top of the date
    schrijf(pad("lagen.kbxg"), LijstNaarBytes(kapot, taal, opslagDatum, 0));

    // The notice comes with the list, for the window to show after it.
    const OpenResultaat r = OpenLijst(omg, pad("lagen.kbxg"), true);
    ASSERT_TRUE(r.geladen());
    ASSERT_TRUE(r.wijziging.bericht.has_value());
    EXPECT_TRUE(r.wijziging.andereLijst);
    // The notice is part of the returned change. Showing it is left to the window, which first has
    // to show the list it is about.
    EXPECT_EQ(r.wijziging.bericht->titel, pad("lagen.kbxg"));
    EXPECT_EQ(r.wijziging.bericht->knoppen, vbExclamation | vbOKOnly);
    EXPECT_TRUE(doc.eigenschappen.lijstGewijzigd); // the file still holds the damage
    EXPECT_TRUE(KolomIndelingKlopt(doc.kolommen, true));
    EXPECT_EQ(doc.aantalRekeningen(), kapot.aantalRekeningen());

    // The open took over the path, so this save writes the repaired layout over the damaged file.
    // Opening it again must then find nothing to repair.
    ASSERT_TRUE(LijstOpslaan(omg));
    const KolomModel hersteld = doc.kolommen;
    berichten.getoond.clear();
    const OpenResultaat weer = OpenLijst(omg, pad("lagen.kbxg"), true);
    ASSERT_TRUE(weer.geladen());
    EXPECT_FALSE(weer.wijziging.bericht.has_value());
    EXPECT_FALSE(doc.eigenschappen.lijstGewijzigd);
    EXPECT_EQ(doc.kolommen.kolomPositie, hersteld.kolomPositie);
}

TEST_F(BestandProef, ADamagedFileSaysSoInPlainWordsBeforeTheDetail)
{
    const QString inleiding = "This file is damaged, or it is not a list of this program.";
    LijstDocument kapot = lijst(false);
    // One bad value in a file that is otherwise complete, next to a file that is cut short: two
    // ways to be damaged that must share the same first sentence.
    kapot.kolommen.kolomBreedte[kDatum] = -1;
    schrijf(pad("afgebroken.kbxg"), LijstNaarBytes(volleLijst(), taal, opslagDatum, 0).left(300));
    schrijf(pad("waarde.kbxg"), LijstNaarBytes(kapot, taal, opslagDatum, 0));
    struct Geval { QString pad; QString detail; };
    const Geval gevallen[] = {
        {pad("afgebroken.kbxg"), "The file ends unexpectedly"},
        {pad("waarde.kbxg"), "the width (-1) of column 0"},
    };
    for (const Geval &g : gevallen) {
        berichten.getoond.clear();
        EXPECT_EQ(OpenLijst(omg, g.pad, true).uitkomst, OpenResultaat::Uitkomst::Mislukt);
        ASSERT_EQ(berichten.getoond.size(), 1u);
        const QString prompt = berichten.getoond[0].prompt;
        EXPECT_TRUE(prompt.startsWith(inleiding)) << prompt.toStdString();
        // The opening sentence is at index 0, so the detail must be found further on. If it is
        // missing, indexOf gives -1 and the check fails as well.
        EXPECT_GT(prompt.indexOf(g.detail), prompt.indexOf(inleiding)) << prompt.toStdString();
        EXPECT_EQ(berichten.getoond[0].titel, "L117");
    }
    // A file that cannot be read at all is not called damaged.
    berichten.getoond.clear();
    // The folder doesn't exist, so nothing was read and nothing can be said about the contents.
    OpenLijst(omg, pad("geen/map/x.kbxg"), true);
    ASSERT_EQ(berichten.getoond.size(), 1u);
    EXPECT_FALSE(berichten.getoond[0].prompt.contains("damaged"));
}

TEST_F(BestandProef, AfterTheRenameTheFolderReachesTheDisk)
{
    const QString p = pad("lijst.kbxg");
    schrijf(p, "the old file");
    doc.eigenschappen.lijstBestand = p;
    MapSyncs &m = mapSyncs();
    // Syncs noted by an earlier test in the same run would otherwise still be here.
    m.gezien.clear();
    m.bestand = QFile::encodeName(p);
    m.aan = true;
    // The result is kept and checked only after watching is switched off. An ASSERT around the
    // call itself would leave the test on failure with watching still on.
    const bool opgeslagen = LijstOpslaan(omg);
    m.aan = false;
    ASSERT_TRUE(opgeslagen);
    const qint64 nieuw = inhoud(p).size();
    // "the old file" is 12 bytes long. If the new file had that length too, the size noted at a
    // sync could not tell the two apart.
    ASSERT_NE(nieuw, 12);
    // A sync before the rename would have noted 12, so an entry with the new size proves the
    // order. Other syncs may be there as well. The path is made canonical because /proc gives it
    // with symbolic links resolved, which the temporary folder's own path may still contain.
    EXPECT_TRUE(m.gezien.contains(qMakePair(QFileInfo(map.path()).canonicalFilePath(), nieuw)))
        << m.gezien.size() << " folder syncs";
}
