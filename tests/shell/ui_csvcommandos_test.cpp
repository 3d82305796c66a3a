// The File menu's CSV commands in the main window, with scripted file
// dialogs and message boxes: the export of the shown list, the overwrite
// question, and the import commands up to the mapping step.
#include "csv/csvimport.h"
#include "support/hoofdvelden.h"
#include "csv/csvlezer.h"
#include "shell/frmmain.h"
#include "shell/ui_bestandcommandos.h"
#include "support/gescripte_berichten.h"
#include "support/schemaplaatjes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

class ProefStap : public CsvKoppelStap {
public:
    QStringList getoond; // "title|insert|rows" of every import that reached the step
    void ToonCSVForm(CsvImport &import) override
    {
        getoond << QStringLiteral("%1|%2|%3").arg(import.titel()).arg(import.invoegen()).arg(import.csvAantalRijen());
        import.WisCSVArrays();
    }
};

struct Proef {
    Proef()
    {
        QFile::copy(QDir(QStringLiteral(AB_BIN_DIR)).filePath("lang0.dat"),
                    QDir(programma.path()).filePath("lang0.dat"));
        kopieerSchemaPlaatjes(programma.path());
        StartOpties o;
        o.programmaMap = programma.path();
        o.registreren = false;
        o.dataMap = data.path();
        v = std::make_unique<Form1>(o, &berichten);
        v->zetKlok([] { return QDateTime(QDate(2024, 3, 1), QTime(9, 5, 30)); });
        v->Form_Load();
        // Formats of our own, so that the expected texts do not follow the machine.
        v->staat().opmaak = Opmaak{0, 0, u'.', u'-'};
        v->staat().lijst.eigenschappen.lijstGewijzigd = false;
    }
    QString pad(const QString &naam) const { return QDir(lijsten.path()).filePath(naam); }
    ProgrammaStaat &s() { return v->staat(); }
    QString L(TaalTekst k) { return v->staat().L(k); }

    // Five entries; the filter keeps the three of "food", the order is by
    // amount, largest first.
    void gefilterdeLijst()
    {
        LijstDocument &d = s().lijst;
        d.rekeningen.clear();
        struct R { int dag; int soort; const char *sub, *omschrijving; int centen; };
        const R rs[] = {
            {1, 1, "food", "Bread, white", 250},
            {2, 1, "rent", "March", 90000},
            {3, 1, "food", "Cheese \"old\"", 1275},
            {4, 0, "salary", "Pay", 300000},
            {5, 1, "food", "Caf\u00e9", 480},
        };
        for (const R &r : rs) {
            Rekening e;
            e.rekDatum = *datumUitJMD(2024, 2, r.dag);
            e.rekCategorie = quint8(r.soort);
            e.rekSubcategorie = QString::fromUtf8(r.sub);
            e.rekOmschrijving = QString::fromUtf8(r.omschrijving);
            e.rekBedrag = Bedrag(r.centen) * bedragEenheid / 100;
            d.rekeningen.append(e);
        }
        d.filter.filterSubcategorie = QStringLiteral("food");
        d.sorteer.sorteerItem = 3;
        d.sorteer.oplopend = false;
        v->ToonLijst(true);
    }

    QTemporaryDir programma, data, lijsten;
    GescripteBerichten berichten;
    // The window's controls, found by their object names.
    proef::HoofdVelden hv() const { return proef::HoofdVelden(*v); }
    std::unique_ptr<Form1> v;
};

QList<QStringList> velden(const QByteArray &bytes)
{
    CsvTabel t;
    QList<QStringList> uit;
    if (LeesCSVBytes(bytes, t) != csvGeenFout)
        return uit;
    for (qint32 r = 0; r < t.rijen(); ++r) {
        QStringList rij;
        for (int k = 0; k < t.kolommen(); ++k)
            rij << t.veld(r, k);
        uit << rij;
    }
    return uit;
}

} // namespace

TEST(CsvCommands, SaveAsCsvWritesTheShownRowsInTheShownOrder)
{
    Proef t;
    t.gefilterdeLijst();
    ASSERT_TRUE(t.hv().MMsaveCSV->isEnabled());
    const QString pad = t.pad("food.csv");
    t.berichten.paden = {pad};
    t.hv().MMsaveCSV->trigger();

    EXPECT_TRUE(t.berichten.getoond.empty());
    EXPECT_EQ(t.berichten.dialoogTitels, QStringList{t.L(TaalTekst::CsvOpslaanTitel)});
    EXPECT_EQ(t.berichten.dialoogBeginPaden, QStringList{QString()});
    const QByteArray bytes = lees(pad);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    const QList<QStringList> rijen = velden(bytes);
    ASSERT_EQ(rijen.size(), 4);
    EXPECT_EQ(rijen[0], QStringList({"Date", "Category", "Subcategory", "Description", "Amount (\u20AC)"}));
    EXPECT_EQ(rijen[1], QStringList({"03-02-2024", "expenses", "food", "Cheese \"old\"", "12.75"}));
    EXPECT_EQ(rijen[2], QStringList({"05-02-2024", "expenses", "food", "Caf\u00e9", "4.80"}));
    EXPECT_EQ(rijen[3], QStringList({"01-02-2024", "expenses", "food", "Bread, white", "2.50"}));
    // Quoted where the text asks for it, and in Windows-1252.
    EXPECT_TRUE(bytes.startsWith("Date,Category,Subcategory,Description,\"Amount (\x80)\"\r\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains(",\"Cheese \"\"old\"\"\",")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains(",\"Caf\xE9\",")) << bytes.toStdString();
    EXPECT_EQ(t.hv().DaterPaneel2->text(), pad + " " + t.L(TaalTekst::OpgeslagenOm) + " 09:05.");
    EXPECT_FALSE(t.s().lijst.eigenschappen.lijstGewijzigd);

    // With the numbering column shown, it is the first field of every line.
    t.s().lijst.kolommen.nummering = 1;
    t.v->ToonLijst(false);
    t.berichten.paden = {pad};
    t.berichten.antwoorden = {vbYes};
    t.hv().MMsaveCSV->trigger();
    const QList<QStringList> genummerd = velden(lees(pad));
    ASSERT_EQ(genummerd.size(), 4);
    EXPECT_EQ(genummerd[0].size(), 6);
    EXPECT_EQ(genummerd[1].mid(1), rijen[1]);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(genummerd[r][0], t.hv().Lijst->TextMatrix(r, 0));
    }
}

TEST(CsvCommands, OverwriteQuestionAndCancel)
{
    Proef t;
    t.gefilterdeLijst();
    const QString pad = t.pad("old.csv");
    const QByteArray oud(5000, 'o');
    schrijf(pad, oud);

    // Cancel in the save dialog: nothing written, nothing said.
    t.hv().MMsaveCSV->trigger();
    EXPECT_TRUE(t.berichten.getoond.empty());
    EXPECT_EQ(lees(pad), oud);

    // No shows the dialog again with the name chosen; Cancel then ends it.
    t.berichten.paden = {pad, pad};
    t.berichten.antwoorden = {vbNo, vbCancel};
    t.berichten.dialoogBeginPaden.clear();
    t.hv().MMsaveCSV->trigger();
    ASSERT_EQ(t.berichten.getoond.size(), 2u);
    EXPECT_EQ(t.berichten.getoond[0].prompt, t.L(TaalTekst::BestandVervangen));
    EXPECT_EQ(t.berichten.getoond[0].titel, pad);
    EXPECT_EQ(t.berichten.getoond[0].stijl, vbYesNoCancel | vbQuestion);
    EXPECT_EQ(t.berichten.dialoogBeginPaden, QStringList({QString(), pad}));
    EXPECT_EQ(lees(pad), oud);

    // Yes replaces the whole file.
    t.berichten.paden = {pad};
    t.berichten.antwoorden = {vbYes};
    t.hv().MMsaveCSV->trigger();
    EXPECT_EQ(velden(lees(pad)).size(), 4);
    EXPECT_FALSE(lees(pad).contains('o' + QByteArray("ooo")));
}

TEST(CsvCommands, ListNoLongerMatchingTheFilterIsSavedAsShown)
{
    Proef t;
    t.gefilterdeLijst();
    // An edit after the list was shown: the row stays, its entry no longer passes.
    const qint32 e = t.s().lijst.sorteer.rijNaarRekening[1];
    t.s().lijst.rekeningen[e].rekSubcategorie = QStringLiteral("drinks");
    const QString pad = t.pad("shown.csv");
    t.berichten.paden = {pad};
    t.hv().MMsaveCSV->trigger();
    ASSERT_EQ(t.berichten.getoond.size(), 1u);
    EXPECT_EQ(t.berichten.getoond[0].prompt, t.L(TaalTekst::FilterVerlopenCsv));
    EXPECT_EQ(t.berichten.getoond[0].titel, t.L(TaalTekst::FilterTitel));
    EXPECT_EQ(t.berichten.getoond[0].stijl, vbInformation | vbOKOnly);
    // The three rows shown, the edited one as its row shows it now.
    const QList<QStringList> rijen = velden(lees(pad));
    ASSERT_EQ(rijen.size(), 4);
    EXPECT_EQ(rijen[1][2], "drinks");
    EXPECT_EQ(rijen[2][2], "food");
    EXPECT_EQ(rijen[3][2], "food");
}

TEST(CsvCommands, FailedExportSaysSo)
{
    Proef t;
    t.gefilterdeLijst();
    const QString map = t.pad("not a folder");
    schrijf(map, "x");
    t.berichten.paden = {map + "/list.csv"};
    const QString status = t.hv().DaterPaneel2->text();
    t.hv().MMsaveCSV->trigger();
    ASSERT_EQ(t.berichten.getoond.size(), 1u);
    EXPECT_EQ(t.berichten.getoond[0].titel, t.L(TaalTekst::CsvOpslaanFout));
    EXPECT_EQ(t.berichten.getoond[0].stijl, vbCritical | vbOKOnly);
    EXPECT_FALSE(t.berichten.getoond[0].prompt.isEmpty());
    EXPECT_EQ(t.hv().DaterPaneel2->text(), status);
    EXPECT_EQ(lees(map), QByteArray("x"));
}

TEST(CsvCommands, ImportCommandsReachTheMappingStep)
{
    Proef t;
    // Without a mapping step there is no import to offer.
    t.v->bestandCommandos().zetCsvKoppelStap(nullptr);
    EXPECT_FALSE(t.hv().MMopenCSV->isEnabled());
    EXPECT_FALSE(t.hv().MMvoeginCSV->isEnabled());
    ProefStap stap;
    t.v->bestandCommandos().zetCsvKoppelStap(&stap);
    EXPECT_TRUE(t.hv().MMopenCSV->isEnabled());
    EXPECT_TRUE(t.hv().MMvoeginCSV->isEnabled());

    const QString csv = t.pad("bank.csv");
    schrijf(csv, "Date;Amount\r\n01-02-2024;-3,50\r\n02-02-2024;12\r\n");

    // Open a CSV file: the file dialog, then the step with a new-list import.
    t.berichten.paden = {csv};
    t.hv().MMopenCSV->trigger();
    EXPECT_EQ(t.berichten.dialoogTitels, QStringList{t.L(TaalTekst::CsvOpenenTitel)});
    EXPECT_EQ(stap.getoond, QStringList{"bank.csv|0|3"});
    EXPECT_TRUE(t.berichten.getoond.empty());

    // Insert: no question about unsaved changes, an insert into the open list.
    t.s().lijst.eigenschappen.lijstGewijzigd = true;
    t.berichten.paden = {csv};
    t.hv().MMvoeginCSV->trigger();
    EXPECT_EQ(t.berichten.dialoogTitels.last(), t.L(TaalTekst::CsvInvoegenTitel));
    EXPECT_EQ(stap.getoond.last(), "bank.csv|1|3");
    EXPECT_TRUE(t.berichten.getoond.empty());

    // Cancel in the dialog ends either command silently.
    stap.getoond.clear();
    t.hv().MMvoeginCSV->trigger();
    t.berichten.antwoorden = {vbNo};
    t.hv().MMopenCSV->trigger();
    EXPECT_TRUE(stap.getoond.isEmpty());
    ASSERT_EQ(t.berichten.getoond.size(), 1u); // only the question about the changes
    EXPECT_EQ(t.berichten.getoond[0].prompt, t.L(TaalTekst::WijzigingenOpslaan));

    // A file that cannot be read: one critical box under the command's title.
    const QString weg = t.pad("gone.csv");
    t.berichten.getoond.clear();
    t.berichten.paden = {weg};
    t.hv().MMvoeginCSV->trigger();
    t.s().lijst.eigenschappen.lijstGewijzigd = false;
    t.berichten.paden = {weg};
    t.hv().MMopenCSV->trigger();
    ASSERT_EQ(t.berichten.getoond.size(), 2u);
    EXPECT_EQ(t.berichten.getoond[0].titel, t.L(TaalTekst::InvoegenFout));
    EXPECT_EQ(t.berichten.getoond[1].titel, t.L(TaalTekst::CsvOpenenFout));
    EXPECT_EQ(t.berichten.getoond[1].stijl, vbCritical | vbOKOnly);
    EXPECT_TRUE(stap.getoond.isEmpty());
}

TEST(CsvCommands, OpenCsvAfterTheUnsavedQuestion)
{
    Proef t;
    ProefStap stap;
    t.v->bestandCommandos().zetCsvKoppelStap(&stap);
    const QString csv = t.pad("bank.csv");
    schrijf(csv, "a,b\n1,2\n3,4\n");
    t.s().lijst.eigenschappen.lijstGewijzigd = true;

    // Cancel: no dialog.
    t.berichten.antwoorden = {vbCancel};
    t.berichten.paden = {csv};
    t.hv().MMopenCSV->trigger();
    EXPECT_TRUE(t.berichten.dialoogTitels.isEmpty());

    // Yes, and the save-as dialog of the never-saved list is cancelled: the
    // list was not saved, so the CSV file is not opened.
    t.berichten.antwoorden = {vbYes};
    t.berichten.paden = {QString(), csv};
    t.hv().MMopenCSV->trigger();
    EXPECT_EQ(t.berichten.dialoogTitels, QStringList{t.L(TaalTekst::OpslaanAlsTitel)});
    EXPECT_TRUE(stap.getoond.isEmpty());

    // Yes, and the list is saved: the CSV file follows.
    t.berichten.dialoogTitels.clear();
    t.berichten.antwoorden = {vbYes};
    t.berichten.paden = {t.pad("list.kbxg"), csv};
    t.hv().MMopenCSV->trigger();
    EXPECT_EQ(t.berichten.dialoogTitels,
              QStringList({t.L(TaalTekst::OpslaanAlsTitel), t.L(TaalTekst::CsvOpenenTitel)}));
    EXPECT_FALSE(t.s().lijst.eigenschappen.lijstGewijzigd);
    EXPECT_EQ(stap.getoond, QStringList{"bank.csv|0|3"});
}
