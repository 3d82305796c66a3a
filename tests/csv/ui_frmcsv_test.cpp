// File > Open CSV end to end in the main window: a small bank-style file of
// our own through the mapping dialog (driven as a user would) and the
// conversion's questions, into a new list that is saved and opened again.
#include "csv/frmcsv.h"
#include "model/nieuwelijst.h"
#include "shell/instellingen.h"
#include "support/hoofdvelden.h"
#include "shell/frmmain.h"
#include "shell/ui_bestandcommandos.h"
#include "support/gescripte_berichten.h"
#include "support/modaal.h"
#include "support/schemaplaatjes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace ab;

namespace {

// Drives the main window's CSV import, from the menu action through the mapping dialog to the
// converted list, and checks the result by saving or exporting and reading it back. A fixture
// builds a real window on temporary folders and gives it scripted messages, file paths and
// answers. Each dialog step is handed to a Modaal before the menu action is triggered, because the
// lambda has to press the buttons while the modal dialog holds up the test. The questions record
// what they were asked, so a test can check their order as well as their number.
class ProefVragen : public CsvVragen {
public:
    // One list for both kinds of question, so that their order can be checked too: a category text
    // first, then the word "pattern".
    QStringList gevraagd;
    bool vraagDatumFormaat(const QString &, QString &patroon) override
    {
        gevraagd << QStringLiteral("pattern");
        // Typed in capitals on purpose. The settings must afterwards hold it as dd-mm-yyyy, which
        // shows that the answer is lower-cased before it is kept.
        patroon = QStringLiteral("DD-MM-YYYY");
        return true;
    }
    int vraagCategorie(const QString &vraag) override
    {
        gevraagd << vraag;
        // 1 puts the text under expenses, 0 would be income; the last entry of bank.csv is checked
        // for this 1.
        return 1;
    }
};

// Member order matters: v is declared after the folders and berichten, so the window is destroyed
// before the folders are removed and before the message object it points to is gone.
struct Proef {
    QTemporaryDir programma, data, lijsten;
    GescripteBerichten berichten;
    // The window's controls, found by their object names.
    proef::HoofdVelden hv() const { return proef::HoofdVelden(*v); }
    std::unique_ptr<Form1> v;
    ProefVragen vragen;

    // The language file and the pictures are copied before Form1 is made, since the window is
    // given this folder as its program folder. The clock is set before Form_Load, so start-up
    // already sees the fixed time. The list's changed flag is cleared last, so that a flag found
    // set later comes from the test's own actions.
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
        // Set after Form_Load so that the decimal comma and the dash in dates hold on a machine
        // with other regional settings.
        v->staat().opmaak = Opmaak{0, 0, u',', u'-'};
        v->staat().lijst.eigenschappen.lijstGewijzigd = false;
        csv()->zetVragen(&vragen);
    }
    frmCSV *csv() { return v->findChild<frmCSV *>(QStringLiteral("frmCSV")); }
    QString L(TaalTekst k) { return v->staat().L(k); }
    QString pad(const QString &naam) const { return QDir(lijsten.path()).filePath(naam); }
};

// Finds a control by type and object name. An ASSERT cannot be used in a function that returns a
// value, so a missing control is reported by name and null is returned; look for that message
// first when a test stops just after it.
template <class T>
T *kind(QWidget *w, const QString &naam)
{
    T *t = w->findChild<T *>(naam);
    EXPECT_NE(t, nullptr) << qPrintable(naam);
    return t;
}

} // namespace

TEST(FrmCsv, OpenCsvFileAsANewListSaveAndReopen)
{
    Proef p;
    ASSERT_NE(p.csv(), nullptr);
    ASSERT_TRUE(p.hv().MMopenCSV->isEnabled());
    // The path the scripted file dialog hands back, in place of a user picking the file.
    p.berichten.paden = {QStringLiteral(AB_TEST_DATA "/csv/bank.csv")};

    // Set only inside the lambda. Without the later check on it, a dialog that never opened would
    // skip all the expectations in there and the test could still pass.
    bool gezien = false;
    Modaal gebruiker([&] {
        frmCSV *f = p.csv();
        gezien = f->isVisible();
        EXPECT_EQ(f->windowTitle(), p.L(TaalTekst::CsvImporteren) + QStringLiteral(" (bank.csv)"));
        // Recognised from the title line: date, description, category, amount and the currency.
        auto *datum = kind<QComboBox>(f, QStringLiteral("Combo1_0"));
        auto *bedrag = kind<QComboBox>(f, QStringLiteral("Combo1_4"));
        // Entry 0 of each box is the "none" entry, so entry n stands for the file's column n - 1:
        // here the date is column 0, the category column 2, the description column 1 and the
        // amount column 3.
        EXPECT_EQ(datum->currentIndex(), 1);
        EXPECT_EQ(kind<QComboBox>(f, QStringLiteral("Combo1_1"))->currentIndex(), 3);
        EXPECT_EQ(kind<QComboBox>(f, QStringLiteral("Combo1_3"))->currentIndex(), 2);
        EXPECT_EQ(bedrag->currentIndex(), 4);
        EXPECT_EQ(bedrag->itemText(0), QStringLiteral("- ") + p.L(TaalTekst::Geen) + QStringLiteral(" -"));
        EXPECT_EQ(kind<QComboBox>(f, QStringLiteral("txtValuta"))->currentText(), QStringLiteral("EUR"));
        auto *titels = kind<QCheckBox>(f, QStringLiteral("chkTitels"));
        auto *gebruiken = kind<QCheckBox>(f, QStringLiteral("chkTitelsGebruiken"));
        EXPECT_TRUE(titels->isChecked());
        EXPECT_TRUE(gebruiken->isEnabled());
        EXPECT_FALSE(gebruiken->isChecked());
        EXPECT_EQ(kind<QLabel>(f, QStringLiteral("Label1_0"))->textFormat(), Qt::PlainText);

        // Separate columns show the expense row and hide the category row; undone again.
        auto *apart = kind<QCheckBox>(f, QStringLiteral("chkApart"));
        apart->click();
        EXPECT_FALSE(kind<QComboBox>(f, QStringLiteral("Combo1_1"))->isVisible());
        EXPECT_TRUE(kind<QComboBox>(f, QStringLiteral("Combo1_5"))->isVisible());
        apart->click();
        EXPECT_TRUE(kind<QComboBox>(f, QStringLiteral("Combo1_1"))->isVisible());
        EXPECT_EQ(kind<QComboBox>(f, QStringLiteral("Combo1_1"))->currentIndex(), 0); // hidden on screen: cleared
        // Puts back the category column that the hidden row lost. Left at 0 the import would ask
        // one question for all rows instead of one for the unknown text, and the list of questions
        // below would differ.
        kind<QComboBox>(f, QStringLiteral("Combo1_1"))->setCurrentIndex(3);

        // OK without an amount column: the message, and the dialog stays.
        bedrag->setCurrentIndex(0);
        kind<QPushButton>(f, QStringLiteral("cmdOK"))->click();
        // Guards the two calls of back() that follow, which are undefined on an empty container.
        ASSERT_FALSE(p.berichten.getoond.empty());
        EXPECT_EQ(p.berichten.getoond.back().prompt, p.L(TaalTekst::CsvBedragNietGekozen));
        EXPECT_EQ(p.berichten.getoond.back().titel, kind<QLabel>(f, QStringLiteral("Label1_4"))->text());
        EXPECT_TRUE(f->isVisible());
        // One column per target: taking the date column for the amount clears the date row.
        bedrag->setCurrentIndex(1);
        // The steps from here trace as date/amount: 0/1 after the amount takes column 1, then 1/0
        // when the date takes it back, then 1/4. That last pair is the mapping that OK accepts.
        EXPECT_EQ(datum->currentIndex(), 0);
        datum->setCurrentIndex(1);
        EXPECT_EQ(bedrag->currentIndex(), 0);
        bedrag->setCurrentIndex(4);
        kind<QPushButton>(f, QStringLiteral("cmdOK"))->click();
    });
    p.hv().MMopenCSV->trigger();
    ASSERT_TRUE(gezien);
    EXPECT_EQ(p.berichten.getoond.size(), 1u); // only the missing amount column
    EXPECT_FALSE(p.csv()->isVisible());

    // The category question for the one unknown text, then the pattern.
    EXPECT_EQ(p.vragen.gevraagd,
              (QStringList{p.L(TaalTekst::CsvCategorieVraag) + QStringLiteral(" \"<i>boodschappen</i>\" ")
                               + p.L(TaalTekst::CsvCategorieVraagSlot),
                           QStringLiteral("pattern")}));
    EXPECT_EQ(p.v->staat().instellingen.csvDatumFormaat, QStringLiteral("dd-mm-yyyy"));

    // A reference to the window's own list, not a copy: after the save and the reopening below it
    // shows the list as it is then.
    const LijstDocument &d = p.v->staat().lijst;
    EXPECT_EQ(d.eigenschappen.lijstBeschrijving, QStringLiteral("bank"));
    EXPECT_EQ(d.eigenschappen.valuta, QStringLiteral("EUR"));
    EXPECT_TRUE(d.eigenschappen.lijstGewijzigd);
    ASSERT_EQ(d.aantalRekeningen(), 4);
    // Amounts are whole numbers of ten-thousandths: 25000000 is 2500.00, and -125000 in the next
    // entry is -12.50, an expense that keeps the minus sign of the file.
    EXPECT_EQ(d.rekeningen[0].rekBedrag, 25000000);
    EXPECT_EQ(d.rekeningen.categorie(0), 0);
    EXPECT_EQ(d.rekeningen[1].rekOmschrijving, QStringLiteral("Bakker \"De Korenschoof\""));
    EXPECT_EQ(d.rekeningen[1].rekBedrag, -125000);
    EXPECT_EQ(d.rekeningen[3].rekOmschrijving, u"Caf\u00e9 <b>Centraal</b>"_qs);
    EXPECT_EQ(d.rekeningen[3].rekDatum, *datumUitJMD(2024, 2, 29));
    EXPECT_EQ(d.rekeningen.categorie(3), 1);
    // Four entries and the title row.
    EXPECT_EQ(p.hv().Lijst->Rows(), 5);
    EXPECT_EQ(p.hv().DaterPaneel2->text(), p.L(TaalTekst::CsvGeopend));

    // Saved and opened again: the same entries.
    const RekeningRij voor = d.rekeningen;
    p.berichten.paden = {p.pad(QStringLiteral("bank.kbxg"))};
    p.v->bestandCommandos().MMsaveAs_Click();
    // A cleared flag shows that the save went through; without it, comparing after reopening would
    // say nothing about the file.
    ASSERT_FALSE(d.eigenschappen.lijstGewijzigd);
    // Emptied so that the entries compared below can only come from the saved file. An open that
    // did nothing would otherwise pass.
    p.v->staat().lijst.rekeningen.clear();
    p.berichten.paden = {p.pad(QStringLiteral("bank.kbxg"))};
    p.v->bestandCommandos().MMopen_Click();
    const LijstDocument &terug = p.v->staat().lijst;
    // Must stop the test on a difference, as the loop indexes both lists by the same number.
    ASSERT_EQ(terug.aantalRekeningen(), voor.size());
    for (qint32 e = 0; e < voor.size(); ++e) {
        EXPECT_EQ(terug.rekeningen[e].rekDatum, voor[e].rekDatum);
        EXPECT_EQ(terug.rekeningen.categorie(e), voor.categorie(e));
        EXPECT_EQ(terug.rekeningen[e].rekOmschrijving, voor[e].rekOmschrijving);
        EXPECT_EQ(terug.rekeningen[e].rekBedrag, voor[e].rekBedrag);
    }
}

TEST(FrmCsv, CancelEndsTheImportWithoutAChange)
{
    Proef p;
    // Kept to compare sizes, so the test does not depend on how many entries the list has after
    // start-up.
    const RekeningRij voor = p.v->staat().lijst.rekeningen;
    p.berichten.paden = {QStringLiteral(AB_TEST_DATA "/csv/bank.csv")};
    Modaal gebruiker([&] { kind<QPushButton>(p.csv(), QStringLiteral("cmdCancel"))->click(); });
    p.hv().MMopenCSV->trigger();
    // No question at all means the conversion was never begun, not merely that its result was
    // dropped.
    EXPECT_TRUE(p.vragen.gevraagd.isEmpty());
    EXPECT_TRUE(p.berichten.getoond.empty());
    EXPECT_EQ(p.v->staat().lijst.rekeningen.size(), voor.size());
    EXPECT_FALSE(p.v->staat().lijst.eigenschappen.lijstGewijzigd);
}

TEST(FrmCsv, CategoryQuestionShowsTheFilesTextAsPlainText)
{
    QWidget eigenaar;
    // Gives each text as its number, so this test needs neither a main window nor a language file.
    QtCsvVragen vragen(&eigenaar, [](TaalTekst k) { return QStringLiteral("L%1").arg(int(k)); });
    bool plat = false;
    Modaal gebruiker([&] {
        // The question window is made inside vraagCategorie, so the test has no pointer to it and
        // searches the open windows by name.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmCSVcat") && w->isVisible()) {
                auto *vraag = kind<QLabel>(w, QStringLiteral("lblVraag"));
                // Both halves are needed: text() returns the same string whatever the format, and
                // only PlainText makes the label show the tags as characters instead of a bold x.
                plat = vraag->textFormat() == Qt::PlainText && vraag->text() == QLatin1String("<b>x</b>");
                kind<QPushButton>(w, QStringLiteral("cmdInkomsten"))->click();
            }
    });
    // The income button must come back as 0. The lambda has run before this call returns, so plat
    // is final on the next line.
    EXPECT_EQ(vragen.vraagCategorie(QStringLiteral("<b>x</b>")), 0);
    EXPECT_TRUE(plat);
}

namespace {

// The questions of a re-import: the pattern offered is kept as it is.
class AanbodVragen : public CsvVragen {
public:
    QStringList patronen, categorieen;
    bool vraagDatumFormaat(const QString &, QString &patroon) override
    {
        // patroon comes in holding the offered pattern and is left as it is, so the conversion
        // goes on with exactly what is recorded here.
        patronen << patroon;
        return true;
    }
    int vraagCategorie(const QString &vraag) override
    {
        categorieen << vraag;
        // Only lets the import run on; the test demands that this is never asked.
        return 1;
    }
};

// Adds a column behind the existing ones. The code is the index into the position, title and width
// arrays, so it must be one of the column constants.
void zetKolom(LijstDocument &d, int code, const QString &titel)
{
    KolomModel &k = d.kolommen;
    d.zetKolomBestaat(code, true);
    // The old count is the new position: with 6 columns the new one gets position 6 and the count
    // becomes 7.
    k.kolomPositie[size_t(code)] = k.aantalKolommen++;
    k.kolomTitel[size_t(code)] = titel;
    k.kolomBreedte[size_t(code)] = 1000;
}

} // namespace

// The program's own CSV export (a standard and a business list with extra
// columns, dates shown with either separator) opened again as a CSV file:
// the same entries, without a question beyond the date pattern, which is
// offered as the program shows dates.
TEST(FrmCsv, TheProgramsOwnExportReadsBackIntoTheSameEntries)
{
    for (const bool zakelijk : {false, true}) {
        for (const QChar scheiding : {u'-', u'/'}) {
            SCOPED_TRACE(std::string(zakelijk ? "business " : "standard ") + char(scheiding.unicode()));
            Proef p;
            ProgrammaStaat &s = p.v->staat();
            // Start-up built the first pattern with the separator dates are shown with.
            EXPECT_EQ(s.instellingen.csvDatumFormaat,
                      standaardCsvDatumFormaat(s.instellingen.datumFormaat, s.taal, {}, systeemOpmaak().datumScheiding));
            // The separator and the pattern must change together. The export writes dates with the
            // first and the import is offered the second; 03/03/2024 does not fit a pattern with
            // dashes.
            s.opmaak.datumScheiding = scheiding;
            s.instellingen.csvDatumFormaat = standaardCsvDatumFormaat(s.opmaak.datumFormaat, s.taal, {}, scheiding);
            // Takes the place of the fixture's own questions, which would answer with a fixed dash
            // pattern and so fail on the slash runs.
            AanbodVragen vragen;
            p.csv()->zetVragen(&vragen);

            LijstDocument &d = s.lijst;
            bool sz = false;
            QString sv;
            nieuweLijst(d, zakelijk ? 1 : 0, QStringLiteral("Book"), u"\u20ac"_qs, {}, 0, 0, sz, sv, s.taal);
            zetKolom(d, kExtraBedrag1, QStringLiteral("Km"));
            zetKolom(d, kExtraLijst1, QStringLiteral("Shop"));
            zetKolom(d, kExtraTekst1, QStringLiteral("Note"));
            struct R { int dag, soort; const char *sub, *omschrijving; Bedrag bedrag, excl, km; const char *winkel, *notitie; };
            // The texts hold what a CSV file can spoil: a comma, double quotes, a semicolon and an
            // accented letter, the latter as UTF-8 bytes. Amounts are in ten-thousandths, so
            // 120000 is 12. Each day occurs once, because the entries are matched by date
            // afterwards.
            const R rs[] = {
                {3, 0, "salary", "Pay, March", 25000000, 25000000, 0, "", ""},
                {5, 1, "food", "Bread \"white\"", 12500, 10330, 120000, "Bakker", "n1"},
                {9, 1, "", "Caf\xc3\xa9", 48000, 40000, 5000, "", "x;y"},
            };
            d.zetAantalRekeningen(0);
            for (const R &r : rs) {
                const qint32 e = d.aantalRekeningen();
                d.zetAantalRekeningen(e + 1);
                // Taken after the list has grown, since entry e does not exist before that.
                RekeningVelden &x = d.rekeningen[e];
                x.rekDatum = *datumUitJMD(2024, 3, r.dag);
                d.rekeningen.zetCategorie(e, quint8(r.soort));
                x.rekSubcategorie = QString::fromUtf8(r.sub);
                x.rekOmschrijving = QString::fromUtf8(r.omschrijving);
                x.rekBedrag = r.bedrag;
                // A standard list keeps 0 here, so the comparison at the end holds for both kinds
                // of list.
                x.rekBedragExcl = zakelijk ? r.excl : 0;
                d.extraBedragPlek(0, e) = r.km;
                d.extraLijstPlek(0, e) = QString::fromUtf8(r.winkel);
                d.extraTekstPlek(0, e) = QString::fromUtf8(r.notitie);
            }
            d.eigenschappen.lijstGewijzigd = false;
            // The export follows the grid, so the grid has to be filled with these entries first.
            p.v->ToonLijst(true);
            // A copy of the whole document, because the import puts its result in the same s.lijst
            // that d refers to.
            const LijstDocument voor = d;

            const QString pad = p.pad(QStringLiteral("book.csv"));
            p.berichten.paden = {pad};
            p.hv().MMsaveCSV->trigger();
            ASSERT_TRUE(QFile::exists(pad));

            p.berichten.paden = {pad};
            Modaal gebruiker([&] {
                frmCSV *f = p.csv();
                // The currency box selects its whole text when it gets the focus.
                auto *valuta = kind<QComboBox>(f, QStringLiteral("txtValuta"));
                f->activateWindow();
                // Keyboard focus reaches a control only in the active window; without this wait
                // the selection checked below might not have happened yet.
                EXPECT_TRUE(QTest::qWaitForWindowActive(f));
                valuta->setFocus();
                QApplication::processEvents();
                EXPECT_EQ(valuta->lineEdit()->selectedText(), u"\u20ac"_qs);
                // The extra columns are mapped by hand, their titles taken from the file.
                kind<QCheckBox>(f, QStringLiteral("chkExtraKolommen"))->click();
                kind<QCheckBox>(f, QStringLiteral("chkTitelsGebruiken"))->click();
                // findText gives -1 for an unknown title and 0 is the "none" entry, so only a
                // number above 0 is a real column.
                const auto kies = [&](const QString &rij, const QString &titel) {
                    auto *c = kind<QComboBox>(f, rij);
                    const int i = c->findText(titel);
                    EXPECT_GT(i, 0) << qPrintable(titel);
                    c->setCurrentIndex(i);
                };
                // The export adds the currency to the title of an amount column. The import has to
                // take it off again: the title checked afterwards is plain Km.
                kies(QStringLiteral("Combo1_8"), u"Km (\u20ac)"_qs);
                kies(QStringLiteral("Combo1_11"), QStringLiteral("Shop"));
                kies(QStringLiteral("Combo1_14"), QStringLiteral("Note"));
                kind<QPushButton>(f, QStringLiteral("cmdOK"))->click();
            });
            p.hv().MMopenCSV->trigger();

            EXPECT_TRUE(vragen.categorieen.isEmpty());
            // Asked exactly once, with the pattern set above, which also shows that the first
            // answer was accepted.
            EXPECT_EQ(vragen.patronen, QStringList{s.instellingen.csvDatumFormaat});
            EXPECT_TRUE(p.berichten.getoond.empty()) << (p.berichten.getoond.empty() ? "" : qPrintable(p.berichten.getoond[0].prompt));
            const LijstDocument &n = s.lijst;
            EXPECT_EQ(n.eigenschappen.zakelijk, zakelijk);
            EXPECT_EQ(n.eigenschappen.valuta, voor.eigenschappen.valuta);
            EXPECT_EQ(n.kolommen.kolomTitel[kExtraBedrag1], QStringLiteral("Km"));
            EXPECT_EQ(n.kolommen.kolomTitel[kExtraLijst1], QStringLiteral("Shop"));
            EXPECT_EQ(n.kolommen.kolomTitel[kExtraTekst1], QStringLiteral("Note"));
            ASSERT_EQ(n.aantalRekeningen(), voor.aantalRekeningen());
            for (qint32 e = 0; e < n.aantalRekeningen(); ++e) {
                // (The export follows the grid's order; each entry has a date of its own.)
                qint32 v = 0;
                // Stops at the last entry at the latest, so v stays a valid index. If no date
                // matches, that last entry is compared and the date check reports the difference.
                while (v + 1 < voor.aantalRekeningen() && voor.rekeningen[v].rekDatum != n.rekeningen[e].rekDatum)
                    ++v;
                // a is the entry before the export, b the one read back; they can stand at
                // different indexes, hence v for the old list and e for the new one.
                const RekeningVelden &a = voor.rekeningen[v], &b = n.rekeningen[e];
                EXPECT_EQ(b.rekDatum, a.rekDatum) << e;
                EXPECT_EQ(n.rekeningen.categorie(e), voor.rekeningen.categorie(v)) << e;
                EXPECT_EQ(b.rekSubcategorie, a.rekSubcategorie) << e;
                EXPECT_EQ(b.rekOmschrijving, a.rekOmschrijving) << e;
                EXPECT_EQ(b.rekBedrag, a.rekBedrag) << e;
                EXPECT_EQ(b.rekBedragExcl, a.rekBedragExcl) << e;
                EXPECT_EQ(n.extraBedrag(0, e), voor.extraBedrag(0, v)) << e;
                EXPECT_EQ(n.extraLijst(0, e), voor.extraLijst(0, v)) << e;
                EXPECT_EQ(n.extraTekst(0, e), voor.extraTekst(0, v)) << e;
            }
        }
    }
}
