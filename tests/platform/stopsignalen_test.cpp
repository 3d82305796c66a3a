// SIGTERM and SIGINT end the program the normal way: its event loops stop,
// so its clean-up runs and its temporary folder goes.
#include "platform/stopsignalen.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <signal.h>
#include <gtest/gtest.h>

using namespace ab;

TEST(StopSignals, EndTheEventLoopsWithTheSignalsCode)
{
    for (int signaal : {SIGTERM, SIGINT}) {
        StopSignalen signalen;
        ASSERT_TRUE(signalen.actief());
        // A nested loop (a modal window) and the program's own loop both end.
        int binnenCode = 0;
        QTimer::singleShot(0, [&] {
            QEventLoop binnen;
            QTimer::singleShot(0, &binnen, [&] { std::raise(signaal); });
            QTimer::singleShot(10000, &binnen, [&] { binnen.exit(-2); });
            binnenCode = binnen.exec();
        });
        QTimer veiligheid;
        veiligheid.setSingleShot(true);
        QObject::connect(&veiligheid, &QTimer::timeout, [] { QCoreApplication::exit(-2); });
        veiligheid.start(10000);
        EXPECT_EQ(QCoreApplication::exec(), 128 + signaal);
        EXPECT_EQ(binnenCode, 128 + signaal);
        EXPECT_EQ(signalen.gestopt(), 128 + signaal);
    }
    // Afterwards the signals are the system's again; a new instance works.
    StopSignalen opnieuw;
    EXPECT_TRUE(opnieuw.actief());
    EXPECT_EQ(opnieuw.gestopt(), 0);
}

TEST(StopSignals, TheProgramRemovesItsTemporaryFolder)
{
    // The program in a folder of its own (it keeps its settings beside
    // itself), with its temporary and user folders in the test's.
    QTemporaryDir map;
    const QString bin = QStringLiteral(AB_BIN_DIR "/");
    const QString programma = map.filePath("prog/accountbook");
    ASSERT_TRUE(QDir().mkpath(map.filePath("prog")));
    ASSERT_TRUE(QFile::copy(bin + "accountbook", programma));
    for (const char *bestand : {"lang0.dat", "afdruk.gif"})
        QFile::copy(bin + bestand, map.filePath("prog/") + bestand);
    ASSERT_TRUE(QDir().mkpath(map.filePath("tmp")));
    ASSERT_TRUE(QDir().mkpath(map.filePath("home")));

    for (int signaal : {SIGTERM, SIGINT}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("TMPDIR", map.filePath("tmp"));
        env.insert("HOME", map.filePath("home"));
        env.insert("XDG_DATA_HOME", map.filePath("home/.local/share"));
        env.insert("XDG_CONFIG_HOME", map.filePath("home/.config"));
        p.setProcessEnvironment(env);
        p.start(programma, {});
        ASSERT_TRUE(p.waitForStarted(30000));
        // Wait for the program's temporary folder.
        QStringList mappen;
        for (int i = 0; i < 600 && mappen.isEmpty(); ++i) {
            QThread::msleep(50);
            mappen = QDir(map.filePath("tmp")).entryList({"accountbook-*"}, QDir::Dirs);
        }
        ASSERT_EQ(mappen.size(), 1) << "the program made no temporary folder";
        ::kill(pid_t(p.processId()), signaal);
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << signaal;
        EXPECT_EQ(p.exitCode(), 128 + signaal);
        EXPECT_TRUE(QDir(map.filePath("tmp")).entryList({"accountbook-*"}, QDir::Dirs).isEmpty()) << signaal;
    }
}
