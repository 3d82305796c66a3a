// A CSV import up to the mapping step, with a scripted mapping step and
// scripted message boxes.
#include "csv/csvimport.h"

#include "model/binair.h"
#include "support/gescripte_berichten.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ab;

namespace {

// What the mapping step saw when it was shown; it then ends the import as
// its Cancel does.
class ProefStap : public CsvKoppelStap {
public:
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
        {"a,b\n1,\"2\n3,4\n", "L326"},
        {"a,b\n1,2,3\n3,4\n", "L235"},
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
