// Where the file dialogs start.
#include "platform/berichten.h"
#include "platform/ui_berichten.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ab;

TEST(FileDialogs, StartInTheListsFolderElseTheLastOneElseHome)
{
    QTemporaryDir map;
    const QString lijst = QDir(map.path()).filePath(QStringLiteral("home.kbxg"));
    // The open list's folder; a list never saved has none.
    EXPECT_EQ(beginMapVan(lijst), map.path());
    EXPECT_EQ(beginMapVan(QString()), QString());
    EXPECT_EQ(beginMapVan(QStringLiteral("home.kbxg")), QString());

    QtBerichten b(nullptr);
    EXPECT_EQ(b.beginPlek(QString()), QDir::homePath());
    EXPECT_EQ(b.beginPlek(QStringLiteral("list.csv")), QDir(QDir::homePath()).filePath(QStringLiteral("list.csv")));
    EXPECT_EQ(b.beginPlek(map.path()), map.path());
    EXPECT_EQ(b.beginPlek(lijst), lijst);
    // Never the program's own folder or the working folder.
    EXPECT_NE(b.beginPlek(QString()), QDir::currentPath());

    // After a file was chosen, its folder.
    QTemporaryDir ander;
    b.onthoudMap(QDir(ander.path()).filePath(QStringLiteral("bank.csv")));
    EXPECT_EQ(b.beginPlek(QString()), ander.path());
    EXPECT_EQ(b.beginPlek(QStringLiteral("list.csv")), QDir(ander.path()).filePath(QStringLiteral("list.csv")));
    EXPECT_EQ(b.beginPlek(lijst), lijst); // the open list's folder comes first
}
