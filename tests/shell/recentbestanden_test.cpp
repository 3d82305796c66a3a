/*
 * Checks the recent-files list by adding paths or cleaning up and then comparing two parallel
 * arrays, one of paths and one of descriptions. The list works directly on the arrays that Lijst
 * owns, so a test can fill them by hand and read the outcome back. Whether a file exists is
 * answered from a set, so the paths need not exist on disk.
 */
#include "shell/recentbestanden.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace ab;

namespace {

struct Lijst {
    RecenteBestanden::Paden paden, namen;
    QSet<QString> bestaand;
    // Declared last because it is built from the members above. The lambda holds this, so a copied
    // Lijst would still ask the original's set.
    RecenteBestanden recent{paden, namen, [this](const QString &p) { return bestaand.contains(p); }};
};

} // namespace

TEST(RecenteBestanden, NewestFirstAndTheOldestPushedOff)
{
    Lijst l;
    // Six additions for five places: /l/0.kbxg, the oldest, drops out.
    for (int i = 0; i < 6; ++i) {
        l.bestaand.insert(QStringLiteral("/l/%1.kbxg").arg(i));
        l.recent.voegToe(QStringLiteral("/l/%1.kbxg").arg(i), QStringLiteral("L%1").arg(i));
    }
    EXPECT_EQ(l.paden, (RecenteBestanden::Paden{"/l/5.kbxg", "/l/4.kbxg", "/l/3.kbxg", "/l/2.kbxg", "/l/1.kbxg"}));
    EXPECT_EQ(l.namen, (RecenteBestanden::Paden{"L5", "L4", "L3", "L2", "L1"}));

    // A listed path again: to the top with its new description, and the path
    // the move pushed off comes back at the end.
    l.recent.voegToe("/l/3.kbxg", "new");
    EXPECT_EQ(l.paden, (RecenteBestanden::Paden{"/l/3.kbxg", "/l/5.kbxg", "/l/4.kbxg", "/l/2.kbxg", "/l/1.kbxg"}));
    EXPECT_EQ(l.namen[0], "new");
}

TEST(RecenteBestanden, CleanUpKeepsTheFirstOfEachPathThatStillExists)
{
    Lijst l;
    l.bestaand = {"/a.kbxg", "/b.kbxg"};
    // Path and description must move together: /b.kbxg goes from index 4 to 1 and takes "b" along.
    l.paden = {"/gone.kbxg", "/a.kbxg", "", "/a.kbxg", "/b.kbxg"};
    l.namen = {"g", "a1", "e", "a2", "b"};
    l.recent.ruimOp();
    EXPECT_EQ(l.paden, (RecenteBestanden::Paden{"/a.kbxg", "/b.kbxg", "", "", ""}));
    EXPECT_EQ(l.namen, (RecenteBestanden::Paden{"a1", "b", "", "", ""}));
}

#if !defined(Q_OS_WIN) && !defined(Q_OS_DARWIN)
// Left out on Windows and macOS, where file names usually ignore case.
TEST(RecenteBestanden, PathsThatDifferOnlyInCaseAreTwoFiles)
{
    Lijst l;
    l.bestaand = {"/l/Home.kbxg", "/l/home.kbxg"};
    l.recent.voegToe("/l/home.kbxg", "small");
    l.recent.voegToe("/l/Home.kbxg", "capital");
    EXPECT_EQ(l.paden, (RecenteBestanden::Paden{"/l/Home.kbxg", "/l/home.kbxg", "", "", ""}));
    EXPECT_EQ(l.namen, (RecenteBestanden::Paden{"capital", "small", "", "", ""}));
}
#endif
