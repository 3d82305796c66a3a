// The shown rows written as a CSV file: field encoding, lines, the read-back,
// and a failed write that leaves the older file.
#include "csv/csvexport.h"
#include "csv/csvlezer.h"

#include "model/binair.h"
#include "columns/lijstrijen.h"
#include "support/volleschijf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace ab;

namespace {

QByteArray lees(const QString &pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schrijf(const QString &pad, const QByteArray &inhoud)
{
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

// A list whose shown columns are the description and the three extra texts
// (as many as the first row has texts, which are their titles), one entry per
// further row showing that row's texts.
struct TekstLijst {
    LijstDocument doc;
    RijOpmaak opmaak;

    explicit TekstLijst(const QList<QStringList> &rijen, bool nummering = false)
    {
        static constexpr int codes[] = {kOmschrijving, kExtraTekst1, kExtraTekst2, kExtraTekst3};
        KolomModel &k = doc.kolommen;
        const int n = int(rijen[0].size());
        k.aantalKolommen = qint16(n);
        k.nummering = nummering ? 1 : 0;
        for (int c = 0; c < n; ++c) {
            doc.zetKolomBestaat(codes[c], true);
            k.kolomPositie[size_t(codes[c])] = qint16(c);
            k.kolomTitel[size_t(codes[c])] = rijen[0][c];
        }
        doc.sorteer.rijNaarRekening = {0};
        for (int r = 1; r < rijen.size(); ++r) {
            Rekening rek;
            rek.rekOmschrijving = rijen[r][0];
            const qint32 e = doc.voegRekeningToe(rek);
            for (int c = 1; c < n; ++c)
                doc.extraTekstPlek(c - 1, e) = rijen[r][c];
            doc.sorteer.rijNaarRekening.append(e);
        }
    }
    LijstRijen rijen() const { return LijstRijen(doc, opmaak); }
};

} // namespace

TEST(CsvExport, FieldEncoding)
{
    struct Geval {
        QString tekst;
        QByteArray veld;
    };
    const Geval gevallen[] = {
        {"", ""},
        {"plain text", "plain text"},
        {";", ";"},                                  // a semicolon alone is not quoted
        {" padded ", " padded "},
        {"a,b", "\"a,b\""},
        {"x\"y", "\"x\"\"y\""},
        {"\"", "\"\"\"\""},
        {"tab\there", "\"tab\there\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {QString(QChar(15)), "\"\x0F\""},
        {QString(QChar(16)), "\x10"},                // 16 and up are written as they stand
        {QStringLiteral("Amount (\u20AC)"), "\"Amount (\x80)\""},
        {QStringLiteral("caf\u00E9"), "\"caf\xE9\""},
        {QStringLiteral("\u4E2D"), "?"},              // not in Windows-1252
        {"~\x7F", "~\x7F"},
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(CSVVeld(g.tekst), g.veld) << g.tekst.toStdString();
}

TEST(CsvExport, EveryRowAndColumnWithCrLf)
{
    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath("uit.csv");
    const TekstLijst g({{"", "Date", "Amount (\u20AC)"}, {"", "01-02-2024", ""}, {"", "a,b", "x\"y"}}, true);
    SchrijfCSV(pad, g.rijen());
    EXPECT_EQ(lees(pad),
              QByteArray("#,,Date,\"Amount (\x80)\"\r\n1,,01-02-2024,\r\n2,,\"a,b\",\"x\"\"y\"\r\n"));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(map.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"uit.csv"});

    // A longer older file is replaced whole.
    schrijf(pad, QByteArray(4000, 'o'));
    const TekstLijst klein(QList<QStringList>{{"a", "b"}});
    SchrijfCSV(pad, klein.rijen());
    EXPECT_EQ(lees(pad), QByteArray("a,b\r\n"));
}

TEST(CsvExport, ReadBackGivesTheSameFields)
{
    const QList<QStringList> rijen = {
        {"Date", "Description", "Amount (\u20AC)", "Note"},
        {"01-02-2024", "Rent, May", "- 500.00", ""},
        {"02-02-2024", "He said \"hi\"", "12.50", " spaced "},
        {"03-02-2024", "caf\u00E9;bar", "\u20AC 3", "\"\""},
        {"", "", "", ""},
    };
    const TekstLijst g(rijen);
    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath("terug.csv");
    SchrijfCSV(pad, g.rijen());
    CsvTabel t;
    ASSERT_EQ(LeesCSVBytes(lees(pad), t), csvGeenFout);
    EXPECT_EQ(t.scheidingsteken(), ',');
    ASSERT_EQ(t.rijen(), rijen.size());
    ASSERT_EQ(t.kolommen(), 4);
    for (int r = 0; r < rijen.size(); ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(t.veld(r, c), rijen[r][c]) << r << "," << c;
}

TEST(CsvExport, FailedWriteLeavesTheOlderFile)
{
    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath("oud.csv");
    schrijf(pad, "the old file");
    QList<QStringList> rijen;
    for (int r = 0; r < 20000; ++r)
        rijen << QStringList{QString(), QStringLiteral("row %1").arg(r), QString()};
    const TekstLijst lijst(rijen);
    const LijstRijen g = lijst.rijen();

    // The disk refuses the bytes part-way (a file-size limit stands in for a
    // full disk): the large export in a single block, and a small one whose
    // bytes would otherwise wait in a buffer until the very end.
    const TekstLijst kleinLijst({{"Date", "Description"}, {"01-02-2024", "a few bytes more than the limit allows"}});
    const LijstRijen klein = kleinLijst.rijen();
    for (const LijstRijen *grid : {&g, &klein}) {
        QString fout;
        {
            BestandsGrens grens(grid == &g ? 4096 : 20);
            ASSERT_TRUE(grens.gezet);
            try {
                SchrijfCSV(pad, *grid);
            } catch (const BestandFout &f) {
                fout = f.omschrijving();
            }
        }
        EXPECT_EQ(fout, "File too large"); // the system's reason, not "Unknown error"
        EXPECT_EQ(lees(pad), QByteArray("the old file"));
        EXPECT_EQ(QDir(map.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"oud.csv"});
    }

    // A disk that fills up at any point of the export.
    const QByteArray volledig = [&] {
        QTemporaryDir elders;
        SchrijfCSV(elders.filePath("x.csv"), g);
        return lees(elders.filePath("x.csv"));
    }();
    ASSERT_GT(volledig.size(), 100000);
    for (const auto &geval : volleSchijfGevallen(volledig.size())) {
        SCOPED_TRACE(geval.naam);
        QString fout;
        try {
            SchrijfCSV(pad, g, VolleSchijf::opener(geval.ruimte, geval.faaltBijSpoelen));
        } catch (const BestandFout &f) {
            fout = f.omschrijving();
        }
        EXPECT_EQ(fout, "No space left on device");
        EXPECT_EQ(lees(pad), QByteArray("the old file"));
        EXPECT_EQ(bestandenIn(map.path()), QStringList{"oud.csv"});
    }

    // A folder that cannot be written to (for a user other than root).
    ASSERT_TRUE(QFile::setPermissions(map.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QFile proef(QDir(map.path()).filePath("probe"));
    const bool schrijfbaar = proef.open(QIODevice::WriteOnly);
    if (schrijfbaar)
        proef.remove();
    else
        EXPECT_THROW(SchrijfCSV(pad, g), BestandFout);
    QFile::setPermissions(map.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(lees(pad), QByteArray("the old file"));
}
