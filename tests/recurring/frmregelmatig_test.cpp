// The recurring-payments dialog driven as a user would, from the Advanced
// menu: templates added, edited and deleted in place, the due payments
// inserted when it closes, and the edits kept through saving and reopening.
#include "recurring/frmregelmatig.h"
#include "support/hoofdvelden.h"
#include "support/vensterkind.h"

#include "entry/ui_invulpaneel.h"
#include "model/nieuwelijst.h"
#include "platform/grid.h"
#include "platform/twips.h"
#include "shell/frmmain.h"
#include "support/modaal.h"
#include "support/gescripte_berichten.h"

#include <QStyle>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include "support/schemaplaatjes.h"

#include <gtest/gtest.h>

using namespace ab;

namespace {

// A temporary program folder with the files the main window loads, and a second folder for saved
// lists. Both are deleted with this object, so a test declares it before the Proef that refers to
// it.
struct Programma {
    Programma()
    {
        const QDir bin(QStringLiteral(AB_BIN_DIR));
        for (const char *n : {"lang0.dat", "left.gif", "right.gif", "up.gif", "down.gif"})
            QFile::copy(bin.filePath(QLatin1String(n)), QDir(programma.path()).filePath(QLatin1String(n)));
        kopieerSchemaPlaatjes(programma.path());
    }
    StartOpties opties() const
    {
        StartOpties o;
        o.programmaMap = programma.path();
        o.registreren = false;
        return o;
    }
    QString lijst(const QString &naam) const { return QDir(lijsten.path()).filePath(naam); }
    QTemporaryDir programma, lijsten;
};

// Types tekst over the field's text, a key per character.
void typ(QLineEdit *veld, const QString &tekst)
{
    // With everything selected the first key replaces the old text. Each later key is a change of
    // its own, so the dialog also sees half-typed values: "31" passes through "3".
    veld->selectAll();
    // A line edit inserts the text an event carries, so the key code can stay unknown.
    for (QChar c : tekst)
        QTest::sendKeyEvent(QTest::Click, veld, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
// One more character at the caret.
void toets(QLineEdit *veld, QChar c)
{
    QTest::sendKeyEvent(QTest::Click, veld, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// For dates that exist only: the result is dereferenced without a check.
Datum dag(int j, int m, int d) { return *datumUitJMD(j, m, d); }

// The dialog's controls, found by their object names.
struct RegelmatigVelden {
    // The pointers belong to the dialog and are good only while it lives, so regelmatig() makes
    // this struct anew inside each callback.
    explicit RegelmatigVelden(frmRegelmatig &d)
        : venster(&d), List1(proef::kind<QListWidget>(&d, "List1")), cmdNieuw(proef::kind<QPushButton>(&d, "cmdNieuw")),
          cmdWis(proef::kind<QPushButton>(&d, "cmdWis")), cmdOK(proef::kind<QPushButton>(&d, "cmdOK")),
          cmdPickDate(proef::kind<QPushButton>(&d, "cmdPickDate")),
          cmdVandaag(proef::kind<QPushButton>(&d, "cmdVandaag")), Frame1(proef::kind<QGroupBox>(&d, "Frame1")),
          txtNaam(proef::kind<QLineEdit>(&d, "txtNaam")), txtIntervalNr(proef::kind<QLineEdit>(&d, "txtIntervalNr")),
          txtDag(proef::kind<QLineEdit>(&d, "txtDag")), txtMaand(proef::kind<QLineEdit>(&d, "txtMaand")),
          txtJaar(proef::kind<QLineEdit>(&d, "txtJaar")),
          txtOmschrijving(proef::kind<QLineEdit>(&d, "txtOmschrijving")),
          txtBedrag(proef::kind<QLineEdit>(&d, "txtBedrag")), txtExclusief(proef::kind<QLineEdit>(&d, "txtExclusief")),
          cmbInterval(proef::kind<QComboBox>(&d, "cmbInterval")),
          cmbCategorie(proef::kind<QComboBox>(&d, "cmbCategorie")), cmbSubcat(proef::kind<QComboBox>(&d, "cmbSubcat")),
          txtExtraBedrag(proef::kinderen<QLineEdit, 3>(&d, "txtExtraBedrag", 1)),
          txtExtraTekst(proef::kinderen<QLineEdit, 3>(&d, "txtExtraTekst", 1)),
          cmbExtraLijst(proef::kinderen<QComboBox, 3>(&d, "cmbExtraLijst", 1))
    {
    }
    frmRegelmatig *venster;
    QListWidget *List1;
    QPushButton *cmdNieuw, *cmdWis, *cmdOK, *cmdPickDate, *cmdVandaag;
    QGroupBox *Frame1;
    QLineEdit *txtNaam, *txtIntervalNr, *txtDag, *txtMaand, *txtJaar, *txtOmschrijving, *txtBedrag, *txtExclusief;
    QComboBox *cmbInterval, *cmbCategorie, *cmbSubcat;
    std::array<QLineEdit *, 3> txtExtraBedrag, txtExtraTekst;
    std::array<QComboBox *, 3> cmbExtraLijst;
};

// A main window on a fresh business list, with scripted messages and a clock fixed at 15 May 2024,
// 10:00. The clock decides which payments are due and what date a new template gets.
struct Proef {
    explicit Proef(Programma &p) : p(p)
    {
        v = std::make_unique<Form1>(p.opties(), &berichten);
        // Set before Form_Load() so that loading already sees the fixed time. The lambda reads nu
        // at each call through this, so a Proef must stay where it was built.
        v->zetKlok([this] { return nu; });
        v->Form_Load();
        // Makes the list a business one, which is why the dialog shows the amount excluding VAT.
        bool zakelijk = true;
        QString valuta;
        v->toon(nieuweLijst(doc(), 1, QStringLiteral("Home"), QStringLiteral("EUR"), QString(), 0, 0, zakelijk, valuta,
                    v->staat().taal));
    }
    LijstDocument &doc() { return v->staat().lijst; }
    const QString &L(TaalTekst k) { return v->staat().L(k); }
    // Advanced > Recurring payments, with gebruiker acting in the dialog.
    void regelmatig(const std::function<void(const RegelmatigVelden &)> &gebruiker)
    {
        // A failed ASSERT in the callback leaves only the callback. This flag then stays false and
        // the check after the trigger fails the test.
        bool getoond = false;
        // Armed before the trigger, because trigger() does not return until the dialog has closed.
        Modaal m([&] {
            auto *d = v->findChild<frmRegelmatig *>();
            ASSERT_TRUE(d && d->isVisible());
            getoond = true;
            gebruiker(RegelmatigVelden(*d));
            // Closes the dialog unless the callback did so itself, by Escape or the close box;
            // otherwise trigger() would not come back.
            if (d->isVisible())
                proef::kind<QPushButton>(d, "cmdOK")->click();
        });
        hv().MMregelmatig->trigger();
        EXPECT_TRUE(getoond);
    }
    // A refused field takes the entry pane's error colour as its background; comparing with that
    // colour is how the tests see a refusal.
    bool fout(QWidget *veld) { return veld->palette().color(QPalette::Base) == hv().invulPaneel->foutAchterKleur; }

    Programma &p;
    QDateTime nu{QDate(2024, 5, 15), QTime(10, 0)};
    GescripteBerichten berichten;
    // The window's controls, found by their object names.
    proef::HoofdVelden hv() const { return proef::HoofdVelden(*v); }
    // Declared after berichten and nu, so it is destroyed before them; the window holds a pointer
    // to the one and a clock that reads the other.
    std::unique_ptr<Form1> v;
};

} // namespace

TEST(RecurringDialog, ATemplateAddedTwoMonthsBackIsPaidWhenTheDialogCloses)
{
    Programma p;
    Proef t(p);
    ASSERT_TRUE(t.hv().MMregelmatig->isEnabled());
    Wijziging keuzes;
    // Gives the subcategory box two items that share a first letter, for the type-ahead steps
    // further on.
    keuzes.keuzeLijst[0] = QStringList{"Housing", "Heating"};
    t.v->toon(keuzes);
    // Taken as a base, since the new list's own content does not matter here.
    const qint32 voor = t.doc().aantalRekeningen();
    const int rijen = t.hv().Lijst->Rows();

    t.regelmatig([&](const RegelmatigVelden &d) {
        // No templates: nothing to edit, no Delete.
        EXPECT_EQ(d.List1->count(), 0);
        EXPECT_EQ(d.Frame1->title(), t.L(TaalTekst::TipEigenschappen));
        EXPECT_FALSE(d.cmdWis->isVisible());
        EXPECT_FALSE(d.txtNaam->isEnabled());
        EXPECT_FALSE(d.cmdPickDate->isEnabled());

        // New selects the template it adds and fills the fields with its defaults: every 1 month,
        // category 0, today by the fixed clock, and an empty amount box.
        d.cmdNieuw->click();
        ASSERT_EQ(d.List1->count(), 1);
        EXPECT_EQ(d.List1->currentRow(), 0);
        EXPECT_TRUE(d.cmdWis->isVisible());
        EXPECT_EQ(d.txtNaam->text(), t.L(TaalTekst::NieuweBetaling));
        EXPECT_EQ(d.txtIntervalNr->text(), "1");
        EXPECT_EQ(d.cmbInterval->currentText(), t.L(TaalTekst::Maanden));
        EXPECT_EQ(d.cmbCategorie->currentIndex(), 0);
        EXPECT_EQ((QStringList{d.txtDag->text(), d.txtMaand->text(), d.txtJaar->text()}),
                  (QStringList{"15", "5", "2024"}));
        EXPECT_EQ(d.txtBedrag->text(), "");
        EXPECT_TRUE(d.txtExclusief->isVisible());          // a business list
        EXPECT_FALSE(d.txtExtraTekst[0]->isVisible());     // no extra columns
        EXPECT_EQ(d.Frame1->height(), naarPixels(4095));

        // The name renames the list item and the frame's caption as it is typed.
        typ(d.txtNaam, "Rent");
        EXPECT_EQ(d.List1->item(0)->text(), "Rent");
        EXPECT_EQ(d.Frame1->title(), t.L(TaalTekst::EigenschappenVan) + " \"Rent\"");
        // The year box shows a four-digit year whole.
        EXPECT_GE(d.txtJaar->width() - 2 * d.txtJaar->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4,
                  d.txtJaar->fontMetrics().horizontalAdvance("2024"));
        EXPECT_LE(d.txtJaar->geometry().right(), d.cmdPickDate->x());

        // Invalid input turns red and is not stored.
        typ(d.txtBedrag, "1x");
        EXPECT_TRUE(t.fout(d.txtBedrag));
        typ(d.txtBedrag, "500");
        EXPECT_FALSE(t.fout(d.txtBedrag));
        // A count of 0 would never move the date on, so it is refused and the stored count stays
        // 1.
        typ(d.txtIntervalNr, "0");
        EXPECT_TRUE(t.fout(d.txtIntervalNr));
        EXPECT_EQ(t.doc().regelmatig[0].regIntervalNr, 1);
        typ(d.txtIntervalNr, "1");
        EXPECT_FALSE(t.fout(d.txtIntervalNr));

        // The date: 31 April is refused in all three boxes (the template
        // keeps 3 April, valid while the day was half typed) until the
        // month makes it valid; then the day is set back to the 15th.
        typ(d.txtMaand, "4");
        typ(d.txtDag, "31");
        EXPECT_TRUE(t.fout(d.txtDag) && t.fout(d.txtMaand) && t.fout(d.txtJaar));
        EXPECT_EQ(t.doc().regelmatig[0].regDatum, dag(2024, 4, 3));
        // The day box still holds 31, so the month alone makes the date valid. It is stored at
        // once and all three boxes lose their colour together.
        typ(d.txtMaand, "3");
        EXPECT_FALSE(t.fout(d.txtDag));
        EXPECT_EQ(t.doc().regelmatig[0].regDatum, dag(2024, 3, 31));
        // From 15 March, monthly, the payments of 15 March, 15 April and 15 May are due on the
        // fixed 15 May, the day itself included.
        typ(d.txtDag, "15");

        // Type-ahead: "h" completes to the first item, "o" to the next.
        QLineEdit *sub = d.cmbSubcat->lineEdit();
        typ(sub, "h");
        // Heating comes up although Housing was given first, and the typed small letter takes the
        // item's capital.
        EXPECT_EQ(sub->text(), "Heating");
        // The completed part stays selected, so the next key replaces it: "H" plus "o" is then
        // looked up as "Ho".
        EXPECT_EQ(sub->selectedText(), "eating");
        toets(sub, u'o');
        EXPECT_EQ(sub->text(), "Housing");
        EXPECT_EQ(sub->selectedText(), "using");
        // Backspace removes the completion and does not complete again.
        QTest::keyClick(sub, Qt::Key_Backspace);
        // The key deletes the selected "using". Completing again here would put it straight back
        // and leave the user unable to shorten the text.
        EXPECT_EQ(sub->text(), "Ho");
        toets(sub, u'u');
        EXPECT_EQ(sub->text(), "Housing");

        d.cmbCategorie->setCurrentIndex(1);
        typ(d.txtOmschrijving, "Flat");
    });

    // The run followed the closing: March, April and May.
    ASSERT_EQ(t.doc().aantalRekeningen(), voor + 3);
    EXPECT_EQ(t.hv().Lijst->Rows(), rijen + 3);
    // Each entry takes over the template's amount, category, subcategory and description, as
    // edited in the dialog.
    for (int i = 0; i < 3; ++i) {
        const RekeningVelden &r = t.doc().rekeningen[voor + i];
        // Days are compared, so a time of day in the stored date would not matter.
        EXPECT_EQ(datumDag(r.rekDatum), datumDag(dag(2024, 3 + i, 15))) << i;
        EXPECT_EQ(r.rekBedrag, 500 * bedragEenheid);
        EXPECT_EQ(t.doc().rekeningen.categorie(voor + i), 1);
        EXPECT_EQ(r.rekSubcategorie, "Housing");
        EXPECT_EQ(r.rekOmschrijving, "Flat");
    }
    // One step past the last payment made, so the next run starts with June.
    EXPECT_EQ(t.doc().regelmatig[0].regDatum, dag(2024, 6, 15));
    ASSERT_EQ(t.berichten.getoond.size(), 1u);
    // The message uses the template's name, "Rent", not the description "Flat" that the entries
    // carry.
    EXPECT_TRUE(t.berichten.getoond[0].prompt.contains("Rent"));
}

TEST(RecurringDialog, EditsAndDeletesSurviveSavingAndReopening)
{
    Programma p;
    Proef t(p);
    // Dated 1 September, after the fixed 15 May, so nothing is due and closing the dialog adds no
    // entries.
    for (const char *naam : {"Gym", "Rent", "Tax"}) {
        RegelmatigToevoegen(t.doc(), t.v->staat().taal, QDateTime(QDate(2024, 9, 1), QTime()));
        t.doc().regelmatig.back().regNaam = QString::fromLatin1(naam);
    }
    // Chosen before the dialog opens; the date boxes then stand in that order from left to right,
    // as the x positions show.
    t.hv().MMdateFormat[2]->trigger(); // year, month, day

    t.regelmatig([&](const RegelmatigVelden &d) {
        EXPECT_LT(d.txtJaar->x(), d.txtMaand->x());
        EXPECT_LT(d.txtMaand->x(), d.txtDag->x());
        ASSERT_EQ(d.List1->count(), 3);
        EXPECT_EQ(d.List1->currentRow(), 0);
        EXPECT_EQ(d.txtNaam->text(), "Gym");

        // Edits go to the selected template. The refused "x" is not stored, while the description
        // and the unit, index 3 for years, are.
        d.List1->setCurrentRow(1);
        typ(d.txtBedrag, "x");
        EXPECT_TRUE(t.fout(d.txtBedrag));
        typ(d.txtOmschrijving, "Flat");
        d.cmbInterval->setCurrentIndex(3);
        // Another template shows its values in the normal colours.
        d.List1->setCurrentRow(2);
        EXPECT_FALSE(t.fout(d.txtBedrag));
        EXPECT_EQ(d.txtNaam->text(), "Tax");

        d.List1->setCurrentRow(0);
        // Deleting selects no neighbour: the row becomes -1, the fields are emptied and Delete
        // disappears, so a second click cannot remove another template.
        d.cmdWis->click();
        EXPECT_EQ(d.List1->count(), 2);
        EXPECT_EQ(d.List1->currentRow(), -1);
        EXPECT_FALSE(d.cmdWis->isVisible());
        EXPECT_EQ(d.txtNaam->text(), "");
        EXPECT_EQ(d.Frame1->title(), t.L(TaalTekst::TipEigenschappen));

        // Escape closes the dialog as OK does; the edits stay.
        QTest::keyClick(d.venster, Qt::Key_Escape);
        EXPECT_FALSE(d.venster->isVisible());
    });
    // The edits alone mark the list as changed, since no payment was inserted.
    EXPECT_TRUE(t.doc().eigenschappen.lijstGewijzigd);

    const QString pad = p.lijst(QStringLiteral("home.kbxg"));
    // Gives the list a file of its own in the temporary folder for Save to write to.
    t.doc().eigenschappen.lijstBestand = pad;
    t.hv().MMsave->trigger();
    ASSERT_FALSE(t.doc().eigenschappen.lijstGewijzigd);
    // Emptied in memory, so that what is found after opening can only have come from the file.
    t.doc().regelmatig.clear();
    // The scripted answer to the Open command's question for a file.
    t.berichten.paden = {pad};
    t.hv().MMopen->trigger();
    ASSERT_EQ(t.doc().eigenschappen.lijstBestand, pad);
    // Gym was deleted; Rent and Tax keep their order and move up to 0 and 1.
    ASSERT_EQ(t.doc().aantalRegelmatig(), 2);
    EXPECT_EQ(t.doc().regelmatig[0].regNaam, "Rent");
    EXPECT_EQ(t.doc().regelmatig[0].regOmschrijving, "Flat");
    EXPECT_EQ(t.doc().regelmatig[0].regIntervalSoort, 3);
    EXPECT_EQ(t.doc().regelmatig[1].regNaam, "Tax");

    // Reopened, the first template is selected; Today makes it due and the
    // close box runs the payments just as OK does.
    const qint32 voor = t.doc().aantalRekeningen();
    t.regelmatig([&](const RegelmatigVelden &d) {
        EXPECT_EQ(d.List1->currentRow(), 0);
        EXPECT_EQ(d.txtOmschrijving->text(), "Flat");
        // Today takes 15 May 2024 from the fixed clock and stores it right away, before the dialog
        // closes.
        d.cmdVandaag->click();
        EXPECT_EQ(t.doc().regelmatig[0].regDatum, dag(2024, 5, 15));
        d.venster->close();
    });
    // Only Rent was made due; Tax still waits for 1 September.
    ASSERT_EQ(t.doc().aantalRekeningen(), voor + 1);
    EXPECT_EQ(t.doc().rekeningen.back().rekOmschrijving, "Flat");
    // The unit stored as 3 steps by years, so one payment moves the date from 2024 to 2025.
    EXPECT_EQ(t.doc().regelmatig[0].regDatum, dag(2025, 5, 15));
}

TEST(RecurringDialog, EachExtraFieldStoresInItsOwnSlot)
{
    Programma p;
    Proef t(p);
    // The extra columns have consecutive numbers, so one loop turns them all on. It comes before
    // the dialog opens, because fields of columns that do not exist are not shown.
    for (int k = kExtraBedrag1; k <= kExtraTekst3; ++k)
        t.doc().kolommen.kolomBestaat[size_t(k)] = true;
    // Again dated after the fixed clock, so closing inserts nothing and the template keeps its
    // date.
    RegelmatigToevoegen(t.doc(), t.v->staat().taal, QDateTime(QDate(2024, 9, 1), QTime()));

    t.regelmatig([&](const RegelmatigVelden &d) {
        for (size_t k = 0; k < 3; ++k) {
            // Each slot gets its own number, so a field wired to another's slot gives a wrong
            // value instead of an equal one.
            typ(d.txtExtraTekst[k], QStringLiteral("text %1").arg(k + 1));
            typ(d.txtExtraBedrag[k], QString::number(k + 1));
            typ(d.cmbExtraLijst[k]->lineEdit(), QStringLiteral("list %1").arg(k + 1));
        }
    });
    // Taken after the dialog has closed, when the edits are stored.
    const RegelmatigeBetaling &r = t.doc().regelmatig[0];
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(r.regExtraTekst[k], QStringLiteral("text %1").arg(k + 1)) << k;
        // Amounts are whole numbers of ten-thousandths: a typed 2 is stored as 20000.
        EXPECT_EQ(r.regExtraBedrag[k], Bedrag(k + 1) * 10000) << k;
        EXPECT_EQ(r.regExtraLijst[k], QStringLiteral("list %1").arg(k + 1)) << k;
    }
}
