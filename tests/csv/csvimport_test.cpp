// A CSV import up to the mapping step, with a scripted mapping step and
// scripted message boxes.
#include "csv/csvimport.h"

#include "model/binair.h"
#include "support/gescripte_berichten.h"

#include <QDir>
#include <QFile>
#include <new>
#include <sys/stat.h>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ab;

namespace {

// What the mapping step saw when it was shown; it then ends the import as
// its Cancel does.
class ProefStap : public CsvKoppelStap {
public:
    bool geheugenOp = false; // the step runs out of memory
    int keer = 0;
    qint32 rijen = -1;
    int kolommen = -1;
    char scheiding = 0;
    QStringList eersteRij, laatsteRij;
    QString titel, bestand;
    bool invoegen = false;
    std::array<QString, 9> labels;

    void ToonCSVForm(CsvImport &import) override
    {
        ++keer;
        rijen = import.csvAantalRijen();
        kolommen = import.csvAantalKolommen();
        scheiding = import.csvScheidingsteken();
        for (int k = 0; k < kolommen; ++k) {
            eersteRij << import.velden().veld(0, k);
            laatsteRij << import.velden().veld(rijen - 1, k);
        }
        titel = import.titel();
        bestand = import.bestand();
        invoegen = import.invoegen();
        labels = import.bedragLabels();
        if (geheugenOp)
            throw std::bad_alloc();
        import.WisCSVArrays();
    }
};

QString L(TaalTekst k) { return QStringLiteral("L%1").arg(int(k)); }

struct Proef {
    QTemporaryDir map;
    LijstDocument lijst;
    GescripteBerichten berichten;
    CsvImport import{lijst, L, berichten};
    ProefStap stap;

    QString bestand(const QString &naam, const QByteArray &inhoud)
    {
        const QString pad = QDir(map.path()).filePath(naam);
        QFile f(pad);
        f.open(QIODevice::WriteOnly);
        f.write(inhoud);
        return pad;
    }
};

} // namespace

TEST(CsvImport, ReadFileGoesToTheMappingStep)
{
    Proef p;
    const QString pad = p.bestand("bank.csv", "Date;Text;Amount\r\n01-02-2024;\"Rent; May\";-500,00\r\n02-02-2024;Shop;12,5\r\n");
    p.import.LeesCSV(pad, "bank.csv", false, p.stap);
    EXPECT_EQ(p.stap.keer, 1);
    EXPECT_TRUE(p.berichten.getoond.empty());
    EXPECT_EQ(p.stap.rijen, 3);
    EXPECT_EQ(p.stap.kolommen, 3);
    EXPECT_EQ(p.stap.scheiding, ';');
    EXPECT_EQ(p.stap.eersteRij, QStringList({"Date", "Text", "Amount"}));
    EXPECT_EQ(p.stap.laatsteRij, QStringList({"02-02-2024", "Shop", "12,5"}));
    EXPECT_EQ(p.stap.bestand, pad);
    EXPECT_EQ(p.stap.titel, "bank.csv");
    EXPECT_FALSE(p.stap.invoegen);
    EXPECT_EQ(p.import.fout(), "L233");
    // The mapping step ended the import: the table is empty again.
    EXPECT_EQ(p.import.csvAantalRijen(), 0);
}

TEST(CsvImport, FaultEndsTheImportWithOneMessage)
{
    struct Geval {
        QByteArray inhoud;
        QString fout;
    };
    const Geval gevallen[] = {
        {"a,b\n1,2\n", "L238"},
        {"a\n1\n2\n", "L237"},
        {"a,b\n1,\"2\n3,4\n", "L347 2: L326"}, // a fault of a line names the line
        {"a,b\n1,2\n3,4,5\n6,7\n", "L347 3: L235"},
        {"a,\"b\"c\n1,2\n3,4\n", "L347 1: L235"},
        {"", "L345"}, // an empty file says so
        {"\xEF\xBB\xBF", "L345"},
    };
    for (const Geval &g : gevallen) {
        Proef p;
        const QString pad = p.bestand("fout.csv", g.inhoud);
        p.import.LeesCSV(pad, "fout.csv", true, p.stap);
        EXPECT_EQ(p.stap.keer, 0);
        ASSERT_EQ(p.berichten.getoond.size(), 1u);
        EXPECT_EQ(p.berichten.getoond[0].prompt, "L234\n" + g.fout);
        EXPECT_EQ(p.berichten.getoond[0].stijl, vbCritical | vbOKOnly);
        EXPECT_EQ(p.berichten.getoond[0].titel, pad);
        EXPECT_EQ(p.import.csvAantalRijen(), 0);
    }

    // A step that was cancelled by the user on the way ends without a message.
    Proef p;
    p.import.zetStilAfbreken();
    p.import.StopCSV();
    EXPECT_TRUE(p.berichten.getoond.empty());
}

TEST(CsvImport, FileThatCannotBeReadIsLeftToTheCommand)
{
    Proef p;
    const QString pad = QDir(p.map.path()).filePath("missing.csv");
    EXPECT_THROW(p.import.LeesCSV(pad, "missing.csv", false, p.stap), BestandFout);
    EXPECT_TRUE(p.berichten.getoond.empty());
    EXPECT_EQ(p.stap.keer, 0);
}

TEST(CsvImport, AmountCaptionsTakeTheOpenListsTitlesWhenInserting)
{
    const QString gewoon[9] = {"", "L7", "L98", "L7 L127", "L98 L127", "L99", "L99 L127", "L7 L128", "L98 L128"};
    struct Geval {
        bool invoegen, zakelijk, apart;
        std::vector<std::pair<int, QString>> eigen; // caption number -> title
    };
    const Geval gevallen[] = {
        {false, true, true, {}},
        {true, true, true, {{4, "T4"}, {6, "T5"}, {8, "T6"}}},
        {true, true, false, {{3, "T4"}, {7, "T6"}}},
        {true, false, true, {{2, "T4"}, {5, "T5"}}},
        {true, false, false, {{1, "T4"}}},
    };
    for (const Geval &g : gevallen) {
        Proef p;
        p.lijst.eigenschappen.zakelijk = g.zakelijk;
        p.lijst.kolommen.kolommenApart = g.apart;
        for (int code = 0; code < aantalKolomCodes; ++code)
            p.lijst.kolommen.kolomTitel[size_t(code)] = QStringLiteral("T%1").arg(code);
        p.import.LeesCSV(p.bestand("a.csv", "a,b\n1,2\n3,4\n"), "a.csv", g.invoegen, p.stap);
        ASSERT_EQ(p.stap.keer, 1);
        EXPECT_EQ(p.stap.invoegen, g.invoegen);
        for (int n = 1; n <= 8; ++n) {
            QString verwacht = gewoon[n];
            for (const auto &[nummer, titel] : g.eigen)
                if (nummer == n)
                    verwacht = titel;
            EXPECT_EQ(p.stap.labels[size_t(n)], verwacht) << n << " " << g.zakelijk << g.apart;
        }
    }
}

// A UTF-8 file (with a byte-order mark, or valid UTF-8 with characters of
// several bytes) is read as UTF-8 into the list's Windows-1252; any other file
// as Windows-1252, a byte a character.
TEST(CsvImport, Utf8FilesAreReadAsUtf8)
{
    struct Geval {
        QByteArray inhoud;
        QString titel, tekst;
    };
    const Geval gevallen[] = {
        {"\xEF\xBB\xBF" "Date;Text\r\n01-02-2024;Caf\xC3\xA9 \xE2\x82\xAC\r\n02-02-2024;x\r\n", "Date", u"Caf\u00e9 \u20ac"_qs},
        {"Date;Text\r\n01-02-2024;Caf\xC3\xA9\r\n02-02-2024;x\r\n", "Date", u"Caf\u00e9"_qs},
        {"Date;Text\r\n01-02-2024;Caf\xE9\r\n02-02-2024;\x80\r\n", "Date", u"Caf\u00e9"_qs},
        {"\xEF\xBB\xBF\"Date\";Text\r\n1;a\r\n2;b\r\n", "Date", "a"},
    };
    for (const Geval &g : gevallen) {
        Proef p;
        p.import.LeesCSV(p.bestand("u.csv", g.inhoud), "u.csv", false, p.stap);
        ASSERT_EQ(p.stap.keer, 1) << g.inhoud.constData();
        EXPECT_EQ(p.stap.eersteRij.value(0), g.titel);
        EXPECT_TRUE(p.berichten.getoond.empty());
    }
    // The texts as the list keeps them.
    Proef p;
    p.import.begin("/tmp/u.csv", "u.csv", false);
    ASSERT_TRUE(p.import.leesBytes(gevallen[0].inhoud));
    EXPECT_EQ(p.import.velden().veld(1, 1), gevallen[0].tekst);
    EXPECT_EQ(p.import.velden().veldBytes(1, 1), QByteArray("Caf\xE9 \x80"));
    EXPECT_EQ(p.import.csvScheidingsteken(), ';');

    // A character the list cannot hold stops the import, naming its line and the character.
    Proef q;
    q.import.LeesCSV(q.bestand("u.csv", "\xEF\xBB\xBF" "a;b\r\n1;\xC3\xA9\r\n2;x \xE2\x98\xBA\r\n"), "u.csv", false, q.stap);
    EXPECT_EQ(q.stap.keer, 0);
    ASSERT_EQ(q.berichten.getoond.size(), 1u);
    EXPECT_EQ(q.berichten.getoond[0].prompt, u"L234\nL347 3: L348 \"\u263a\" (U+263A)"_qs);
    // Bytes that are no UTF-8 after a byte-order mark, too.
    Proef r;
    r.import.begin("/tmp/u.csv", "u.csv", false);
    EXPECT_FALSE(r.import.leesBytes("\xEF\xBB\xBF" "a;b\n1;2\n3;\xE9\n"));
    EXPECT_EQ(r.import.fout(), u"L347 3: L348 \"\ufffd\" (U+FFFD)"_qs);
}

TEST(CsvImport, OnlyARegularFileIsRead)
{
    Proef p;
    const QString pijp = QDir(p.map.path()).filePath("pijp.csv");
    ASSERT_EQ(mkfifo(QFile::encodeName(pijp).constData(), 0600), 0);
    p.import.LeesCSV(pijp, "pijp.csv", false, p.stap); // (a named pipe would wait for a writer for good)
    p.import.LeesCSV(p.map.path(), "map", false, p.stap);
    EXPECT_EQ(p.stap.keer, 0);
    ASSERT_EQ(p.berichten.getoond.size(), 2u);
    EXPECT_EQ(p.berichten.getoond[0].prompt, "L234\nL350");
    EXPECT_EQ(p.berichten.getoond[0].titel, pijp);
}

TEST(CsvImport, RunningOutOfMemorySaysSoInPlainWords)
{
    Proef p;
    p.stap.geheugenOp = true;
    const QString pad = p.bestand("a.csv", "a,b\n1,2\n3,4\n");
    p.import.LeesCSV(pad, "a.csv", false, p.stap);
    EXPECT_EQ(p.stap.keer, 1);
    ASSERT_EQ(p.berichten.getoond.size(), 1u);
    EXPECT_EQ(p.berichten.getoond[0].prompt, "L234\nL349");
    EXPECT_EQ(p.berichten.getoond[0].titel, pad);
    EXPECT_EQ(p.import.csvAantalRijen(), 0);
}
