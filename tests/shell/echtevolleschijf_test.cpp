// The writers on a disk that is really full: the CSV export, the settings
// file and the list save each fail with the system's reason and leave the
// older file as it was. scripts/volle-schijf.sh runs this on a small tmpfs it
// mounts and names in AB_VOLLE_SCHIJF; without it the test is skipped.
#include "csv/csvexport.h"
#include "model/binair.h"
#include "model/lijsthulp.h"
#include "columns/lijstrijen.h"
#include "shell/instellingen.h"
#include "shell/lijstwerk.h"
#include "support/gescripte_berichten.h"
#include "support/volleschijf.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace ab;

namespace {

void schrijf(const QString &pad, const QByteArray &inhoud)
{
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(inhoud), inhoud.size());
}

// Fills the file system of map up to the last byte.
void vul(const QString &map)
{
    QFile f(QDir(map).filePath(QStringLiteral("vulling")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    for (qint64 stuk = qint64(1) << 16; stuk > 0; stuk /= 2) {
        const QByteArray blok(stuk, 'v');
        while (f.write(blok) == stuk) {
        }
    }
}

} // namespace

TEST(EchteVolleSchijf, WritersFailCleanlyAndKeepTheOldFiles)
{
    const QString map = qEnvironmentVariable("AB_VOLLE_SCHIJF");
    if (map.isEmpty())
        GTEST_SKIP() << "run by scripts/volle-schijf.sh on a full file system";
    const QDir d(map);
    const QString csv = d.filePath("oud.csv"), lijst = d.filePath("lijst.kbxg");
    Instellingen oudeInstellingen;
    oudeInstellingen.standaardValuta = QStringLiteral("EUR");
    const QByteArray cfg = schrijfInstellingenBytes(oudeInstellingen);
    schrijf(csv, "the old export");
    schrijf(lijst, "the old list");
    ASSERT_TRUE(bewaarInstellingen(map, oudeInstellingen));
    vul(map);
    const QStringList voor = bestandenIn(map);

    // The export, a large one and a small one.
    for (const int rijen : {20000, 1}) {
        SCOPED_TRACE(rijen);
        // A list of one text column with a row for each entry.
        LijstDocument doc;
        doc.kolommen.aantalKolommen = 1;
        doc.zetKolomBestaat(kOmschrijving, true);
        doc.kolommen.kolomPositie[size_t(kOmschrijving)] = 0;
        doc.sorteer.rijNaarRekening = {0};
        for (int r = 0; r < rijen; ++r) {
            Rekening rek;
            rek.rekOmschrijving = QStringLiteral("row %1").arg(r);
            doc.sorteer.rijNaarRekening.append(doc.voegRekeningToe(rek));
        }
        const LijstRijen g(doc, RijOpmaak{});
        QString fout;
        try {
            SchrijfCSV(csv, g);
        } catch (const BestandFout &f) {
            fout = f.omschrijving();
        }
        EXPECT_EQ(fout, "No space left on device");
    }

    // The settings at exit.
    Instellingen nieuw = oudeInstellingen;
    nieuw.recentBestand[0] = QStringLiteral("/a/list.kbxg");
    EXPECT_FALSE(bewaarInstellingen(map, nieuw));

    // The list save.
    LijstDocument doc = lijsthulp::lijst(true);
    doc.eigenschappen.lijstBestand = lijst;
    doc.eigenschappen.lijstGewijzigd = true;
    GescripteBerichten berichten;
    Opmaak opmaak;
    LijstOmgeving omg{doc, lijsthulp::taal, {}, berichten, opmaak};
    EXPECT_FALSE(LijstOpslaan(omg));
    ASSERT_EQ(berichten.getoond.size(), 1u);
    EXPECT_TRUE(berichten.getoond[0].prompt.endsWith("No space left on device"));
    EXPECT_TRUE(doc.eigenschappen.lijstGewijzigd);

    EXPECT_EQ(bestandsInhoud(csv), "the old export");
    EXPECT_EQ(bestandsInhoud(lijst), "the old list");
    EXPECT_EQ(bestandsInhoud(d.filePath("zooi.cfg")), cfg);
    EXPECT_EQ(bestandenIn(map), voor);
    QFile::remove(d.filePath("vulling"));
}
