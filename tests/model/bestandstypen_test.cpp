/*
 * Runs the desktop registration of the list files against temporary data folders and checks a few
 * path helpers. RegisterFileAssociations is called first, then the desktop entry and the MIME type
 * XML are read back from disk. Its result tells whether it wrote at least one file, and an entry
 * already present makes it write nothing, so the order of calls within a test matters.
 */
#include "model/bestandstypen.h"

#include "support/volleschijf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ab;

namespace {

// A file that cannot be opened reads as an empty text, just like an empty file, so a check for
// absence needs QFile::exists instead.
QString lees(const QString &pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST(Bestandstypen, FirstStartWritesEntryAndTypeThenNeverAgain)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    EXPECT_TRUE(RegisterFileAssociations(QStringLiteral("Account Book"), QStringLiteral("Account Book list"),
                                         QStringLiteral("/opt/ab/accountbook"), data.path(), false));
    const QString entry = lees(data.path() + "/applications/accountbook.desktop");
    EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nName=Account Book\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nComment=Account Book list\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=\"/opt/ab/accountbook\" %f\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nMimeType=application/x-accountbook-list;\n")));
    const QString mime = lees(data.path() + "/mime/packages/accountbook.xml");
    EXPECT_TRUE(mime.contains(QStringLiteral("<glob pattern=\"*.kbxg\"/>")));
    EXPECT_TRUE(mime.contains(QStringLiteral("<glob pattern=\"*.kbxr\"/>")));
    EXPECT_TRUE(mime.contains(QStringLiteral("<comment>Account Book list</comment>")));

    // A second start, from another folder and with another language: nothing changes.
    EXPECT_FALSE(RegisterFileAssociations(QStringLiteral("Kasboek"), QStringLiteral("Lijst"),
                                          QStringLiteral("/elders/accountbook"), data.path(), false));
    // Compared with the first call's texts, so a changed name or program path would show. The
    // count below also catches an entry added under another file name.
    EXPECT_EQ(lees(data.path() + "/applications/accountbook.desktop"), entry);
    EXPECT_EQ(lees(data.path() + "/mime/packages/accountbook.xml"), mime);
    EXPECT_EQ(QDir(data.path() + "/applications").entryList(QDir::Files).size(), 1);
}

TEST(Bestandstypen, ExistingFilesAreNeverOverwritten)
{
    QTemporaryDir data;
    ASSERT_TRUE(QDir().mkpath(data.path() + "/mime/packages"));
    {
        // The inner block closes the file, which flushes the buffered text to disk before the
        // registration runs.
        QFile f(data.path() + "/mime/packages/accountbook.xml");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mine");
    }
    // The type is there, the entry is not: the entry is written, the type kept.
    EXPECT_TRUE(RegisterFileAssociations("A", "B", "/p", data.path(), false));
    EXPECT_EQ(lees(data.path() + "/mime/packages/accountbook.xml"), QStringLiteral("mine"));

    // The entry is there, the type is not: nothing is written at all.
    QFile::remove(data.path() + "/mime/packages/accountbook.xml");
    // The call above wrote the entry, and its presence alone stops the writing.
    EXPECT_FALSE(RegisterFileAssociations("A", "B", "/p", data.path(), false));
    EXPECT_FALSE(QFile::exists(data.path() + "/mime/packages/accountbook.xml"));
}

TEST(Bestandstypen, FailuresAreIgnored)
{
    QTemporaryDir data;
    // A file where the folder "applications" should be.
    QFile f(data.path() + "/applications");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(RegisterFileAssociations("A", "B", "/p", data.path(), false)); // the type still gets written
    EXPECT_FALSE(RegisterFileAssociations("A", "B", "/p", QString(), false));
}

TEST(Bestandstypen, AFullDiskLeavesNoHalfFile)
{
    // Nothing half-written stays behind, so the next start writes both files.
    QTemporaryDir heel;
    // A complete run gives the real size of the entry, from which the full-disk cases are derived.
    // The entry must be the smaller file, so that room too small for it is too small for the XML
    // file as well.
    ASSERT_TRUE(RegisterFileAssociations("A", "B", "/p", heel.path(), false));
    const qint64 lengte = QFileInfo(bureaubladBestand(heel.path())).size();
    ASSERT_LT(lengte, QFileInfo(mimeBestand(heel.path())).size());
    for (const auto &g : volleSchijfGevallen(lengte)) {
        SCOPED_TRACE(g.naam);
        QTemporaryDir data;
        EXPECT_FALSE(RegisterFileAssociations("A", "B", "/p", data.path(), false,
                                              VolleSchijf::opener(g.ruimte, g.faaltBijSpoelen)));
        EXPECT_TRUE(bestandenIn(data.path() + "/applications").isEmpty());
        EXPECT_TRUE(bestandenIn(data.path() + "/mime/packages").isEmpty());
        // The same folder, now with ordinary files: an entry left behind by the failed call would
        // make this one return false.
        EXPECT_TRUE(RegisterFileAssociations("A", "B", "/p", data.path(), false));
    }
    {
        QTemporaryDir data;
        {
            // Without the limit in force the call would succeed, hence the assertion. The inner
            // block ends the life of grens before the folders are inspected.
            BestandsGrens grens(20);
            ASSERT_TRUE(grens.gezet);
            EXPECT_FALSE(RegisterFileAssociations("A", "B", "/p", data.path(), false));
        }
        EXPECT_TRUE(bestandenIn(data.path() + "/applications").isEmpty());
        EXPECT_TRUE(bestandenIn(data.path() + "/mime/packages").isEmpty());
    }
}

TEST(Bestandstypen, ANameWithoutEndingGetsTheListEnding)
{
    // The ending is copied from vorig if that has a list ending, letter case included; an empty
    // vorig or old.txt gives .kbxg. A leading dot counts as an ending, so .hidden stays as it is.
    const struct {
        const char *pad, *vorig, *uit;
    } gevallen[] = {
        {"/l/household2026", "", "/l/household2026.kbxg"},
        {"/l/household2026", "/l/old.kbxr", "/l/household2026.kbxr"}, // the list's own ending
        {"/l/household2026", "/l/old.KBXG", "/l/household2026.KBXG"},
        {"/l/household2026", "/l/old.txt", "/l/household2026.kbxg"},
        {"/l.d/household", "", "/l.d/household.kbxg"},                // a dot in a folder is no ending
        {"/l/household.kbxr", "", "/l/household.kbxr"},
        {"/l/household.2026", "", "/l/household.2026"},               // an ending of the user's own stays
        {"/l/.hidden", "", "/l/.hidden"},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(metLijstEinde(g.pad, g.vorig), QString(g.uit)) << g.pad;
}

TEST(Bestandstypen, ExecQuotesTheProgramPath)
{
    // Two layers of escaping apply, one for the quoted argument and one for string values in a
    // desktop entry: a single backslash becomes two, then four. A percent sign is doubled, because
    // a single one would start a field code such as %f.
    struct {
        const char *pad, *exec;
    } gevallen[] = {
        {"/opt/ab/accountbook", R"("/opt/ab/accountbook" %f)"},
        {"/home/j doe/ab", R"("/home/j doe/ab" %f)"},
        {"/a\"b/$x`y", R"("/a\\"b/\\$x\\`y" %f)"},
        {"/back\\slash", R"("/back\\\\slash" %f)"},
        {"/100%/ab", R"("/100%%/ab" %f)"},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(execRegel(QString::fromUtf8(g.pad)), QString::fromUtf8(g.exec)) << g.pad;
}

TEST(Bestandstypen, DataFolderFollowsXdg)
{
    // The environment is shared by the whole process, so it is put back afterwards. qgetenv
    // returns an empty value for an unset and an empty variable alike; both end up unset.
    const QByteArray oud = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/tmp/xdg-elders");
    EXPECT_EQ(xdgDataMap(), QStringLiteral("/tmp/xdg-elders"));
    // XDG ignores relative paths, so the default under the home folder applies.
    qputenv("XDG_DATA_HOME", "relative/path");
    EXPECT_EQ(xdgDataMap(), QDir::homePath() + "/.local/share");
    if (oud.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oud);
}

TEST(Bestandstypen, LongPathName)
{
    QTemporaryDir map;
    const QString pad = map.path() + "/een lijst.kbxg";
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(absoluutPad(pad), pad);
    EXPECT_EQ(absoluutPad(map.path() + "/./een lijst.kbxg"), pad);
    // The current folder is also shared by the process, and is restored before the temporary
    // folder is removed.
    const QString oudeMap = QDir::currentPath();
    QDir::setCurrent(map.path());
    EXPECT_EQ(absoluutPad(QStringLiteral("een lijst.kbxg")), pad);
    QDir::setCurrent(oudeMap);
    EXPECT_EQ(absoluutPad(map.path() + "/missing.kbxg"), QString());
    EXPECT_EQ(absoluutPad(QString()), QString());
}
