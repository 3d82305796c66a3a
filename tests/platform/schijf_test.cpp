// Writing a file safely: every byte and the flush checked before the new
// file takes the old one's place, on a disk that fills up at any point.
#include "platform/schijf.h"

#include "support/volleschijf.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ab;


TEST(VeiligBestand, ReplacesTheOldFileOnlyWhenEveryByteWent)
{
    QTemporaryDir map;
    const QString pad = map.filePath("doel.dat");
    const QByteArray nieuw(5000, 'n');
    ASSERT_TRUE(SchrijfVeilig(pad, "the old file"));
    EXPECT_EQ(bestandsInhoud(pad), "the old file");

    for (const auto &g : volleSchijfGevallen(nieuw.size())) {
        SCOPED_TRACE(g.naam);
        QString reden;
        EXPECT_FALSE(SchrijfVeilig(pad, nieuw, VolleSchijf::opener(g.ruimte, g.faaltBijSpoelen), &reden));
        EXPECT_EQ(reden, "No space left on device");
        EXPECT_EQ(bestandsInhoud(pad), "the old file");
        EXPECT_EQ(bestandenIn(map.path()), QStringList{"doel.dat"});
    }

    // After a refused write nothing more goes out, and the commit does not happen.
    qint64 aangeboden = 0;
    auto f = VolleSchijf::opener(10, false, &aangeboden)(pad);
    ASSERT_TRUE(f->open());
    EXPECT_FALSE(f->schrijf(nieuw));
    EXPECT_FALSE(f->schrijf("more"));
    EXPECT_FALSE(f->vastleggen());
    EXPECT_EQ(aangeboden, nieuw.size() + nieuw.size() - 10); // the rest offered once, then nothing
    EXPECT_EQ(bestandsInhoud(pad), "the old file");

    EXPECT_TRUE(SchrijfVeilig(pad, nieuw, VolleSchijf::opener(nieuw.size())));
    EXPECT_EQ(bestandsInhoud(pad), nieuw);
    EXPECT_EQ(bestandenIn(map.path()), QStringList{"doel.dat"});
}

TEST(VeiligBestand, AFullFileSystemGivesItsOwnReason)
{
    // The system takes part of a large write and refuses the rest: the
    // reason is the system's, not "Unknown error"; a small write that would
    // sit in a buffer until the commit fails just the same.
    QTemporaryDir map;
    const QString pad = map.filePath("doel.dat");
    ASSERT_TRUE(SchrijfVeilig(pad, "the old file"));
    for (const qsizetype lengte : {qsizetype(100), qsizetype(1) << 20}) {
        SCOPED_TRACE(lengte);
        QString reden;
        bool gedaan;
        {
            BestandsGrens grens(50);
            ASSERT_TRUE(grens.gezet);
            gedaan = SchrijfVeilig(pad, QByteArray(lengte, 'x'), {}, &reden);
        }
        EXPECT_FALSE(gedaan);
        EXPECT_EQ(reden, "File too large");
        EXPECT_EQ(bestandsInhoud(pad), "the old file");
        EXPECT_EQ(bestandenIn(map.path()), QStringList{"doel.dat"});
    }

    QString reden;
    EXPECT_FALSE(SchrijfVeilig(map.filePath("no/such/folder/x"), "x", {}, &reden));
    EXPECT_FALSE(reden.isEmpty());
}
