// The overview window driven as a user would: opened from the Overview menu,
// its grouping, period and options changed, the table and the diagram
// following; its choices saved with the list and found again after opening it.
#include "reports/frmoverzicht.h"
#include "support/hoofdvelden.h"

#include "model/nieuwelijst.h"
#include "reports/ui_periodekiezer.h"
#include "shell/frmmain.h"
#include "reports/frmprint.h"
#include "reports/frmprintpreview.h"
#include "reports/printvoorbeeld.h"
#include "shell/ui_afdrukken.h"
#include "shell/ui_overzichtcommandos.h"
#include "support/modaal.h"
#include "support/gescripte_berichten.h"
#include "support/proefprintout.h"
#include "support/rapportvelden.h"
#include "support/schemaplaatjes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace ab;

namespace {

// Quotes the text, so that an empty string or a space at either end can be seen in a failure.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

constexpr Bedrag E = bedragEenheid;

// The result is dereferenced unchecked, so j, m and d must form a date that exists.
Datum dag(int j, int m, int d) { return *datumUitJMD(j, m, d); }

// A program folder of the test's own, with one printer. It must outlive the main window, which
// gets a pointer to its printers through opties().
struct Programma {
    Programma()
    {
        const QDir bin(QStringLiteral(AB_BIN_DIR));
        for (const char *n : {"lang0.dat", "left.gif", "right.gif", "up.gif", "down.gif", "afdruk.gif"})
            QFile::copy(bin.filePath(QLatin1String(n)), QDir(programma.path()).filePath(QLatin1String(n)));
        kopieerSchemaPlaatjes(programma.path());
        printers.namen = {"Office"};
        printers.standaard = "Office";
        // The page is A4 in points. At 96 pixels an inch it becomes 595 * 96 / 72 = 793 by 842 *
        // 96 / 72 = 1123 pixels, the size the preview test expects.
        printers.maten["Office"] = {595, 842, 600};
    }
    StartOpties opties() const
    {
        StartOpties o;
        o.programmaMap = programma.path();
        o.registreren = false;
        o.printers = &printers;
        return o;
    }
    QTemporaryDir programma, lijsten;
    VastePrinters printers;
};

// Replaces the text by key presses, so the field's handlers run after every character: typing "30"
// passes through "3" first.
void typ(QLineEdit *veld, const QString &tekst)
{
    veld->setFocus();
    veld->selectAll();
    QTest::keyClicks(veld, tekst);
}

void kies(QComboBox *keuze, int index)
{
    // Qt sends activated only when a user picks an entry, not on setCurrentIndex, so it is emitted
    // by hand for handlers that listen to it.
    keuze->setCurrentIndex(index);
    emit keuze->activated(index);
}

// The main window with a list of five bookings, on a fixed day and with fixed regional settings,
// so that the expected texts and sums are the same on every machine.
struct Proef {
    explicit Proef(Programma &p) : p(p)
    {
        v = std::make_unique<Form1>(p.opties(), &berichten);
        // The clock reads vandaag at each call, so a test can move the day after the window is
        // made. It holds this, so a Proef must stay where it was built.
        v->zetKlok([this] { return QDateTime(vandaag, QTime(12, 0)); });
        v->Form_Load();
        // English names give "March 2024" in the table whatever the machine's own locale; weeks
        // start on Monday.
        v->findChild<OverzichtCommandos *>()->zetLocale({QLocale(QLocale::English, QLocale::UnitedKingdom), Qt::Monday});
        bool zakelijk = false;
        QString valuta;
        v->toon(nieuweLijst(doc(), 0, QStringLiteral("Home"), QStringLiteral("EUR"), QString(), 0, 0, zakelijk, valuta,
                    v->staat().taal));
        doc().wisRekeningen();
        // Category 0 is income and 1 expenses. The sums used below: March 2024 is 300 - 40 - 20 =
        // 240, the year 2024 is 100 + 300 - 40 - 20 = 340, and 2023 is 50. The oldest booking
        // comes last, so the table cannot be in date order by accident.
        const struct {
            Datum d;
            int categorie;
            const char *sub;
            Bedrag bedrag;
        } rekeningen[] = {
            {dag(2024, 2, 10), 0, "Salary", 100 * E}, {dag(2024, 3, 1), 1, "Rent", 40 * E},
            {dag(2024, 3, 5), 0, "Salary", 300 * E},  {dag(2024, 3, 20), 1, "Food", 20 * E},
            {dag(2023, 12, 24), 0, "Gift", 50 * E},
        };
        for (const auto &r : rekeningen) {
            Rekening x;
            x.rekDatum = r.d;
            x.rekCategorie = quint8(r.categorie);
            x.rekSubcategorie = QString::fromLatin1(r.sub);
            x.rekBedrag = r.bedrag;
            doc().voegRekeningToe(x);
        }
        // The bookings went straight into the document, so the window has to be told to show them.
        v->ToonLijst(true);
    }
    LijstDocument &doc() { return v->staat().lijst; }
    // Expected texts come from the window's own language table and formats, which keeps the tests
    // free of literal translations.
    const QString &L(TaalTekst k) { return v->staat().L(k); }
    QString datum(Datum d) { return FormatDatum(d, v->staat().opmaak); }
    QString bedrag(Bedrag b) { return FormatBedrag(b, false, v->staat().opmaak); }

    // Opens the overview; gebruiker acts in it, then it is closed.
    void overzicht(const std::function<void(frmOverzicht &, const proef::OverzichtVelden &)> &gebruiker)
    {
        bool getoond = false;
        // Set up before the menu action, because trigger() does not return until the window is
        // closed. A failed ASSERT inside gebruiker leaves just that function, so the click on
        // Command2 still closes the window and the test goes on.
        Modaal m([&] {
            auto *d = v->findChild<frmOverzicht *>();
            ASSERT_TRUE(d && d->isVisible());
            getoond = true;
            const proef::OverzichtVelden k(d);
            gebruiker(*d, k);
            k.Command2->click();
        });
        proef::HoofdVelden(*v).MMoverzicht->trigger();
        // Catches the case where the window never came up and gebruiker was not run; without it
        // such a test would pass with nothing checked.
        ASSERT_TRUE(getoond);
        ASSERT_FALSE(v->findChild<frmOverzicht *>()->isVisible());
    }

    Programma &p;
    QDate vandaag{2024, 3, 15};
    GescripteBerichten berichten;
    // Declared last and so destroyed first, while the messages and the day it refers to still
    // exist.
    std::unique_ptr<Form1> v;
};

// The texts of the table as shown: the header, then every row.
QStringList kolom(const frmOverzicht &d, int k)
{
    // Index 0 is the header, so row r of the table is at r + 1. Callers use mid(1) to skip the
    // header.
    QStringList t;
    const auto *m = proef::OverzichtVelden(&d).OZT->model();
    t << m->headerData(k, Qt::Horizontal).toString();
    for (int r = 0; r < m->rowCount(); ++r)
        t << m->index(r, k).data().toString();
    return t;
}

} // namespace

TEST(OverviewWindow, ChoicesChangeTheReportAndSurviveSavingTheList)
{
    Programma p;
    Proef t(p);
    ASSERT_TRUE(proef::HoofdVelden(*t.v).MMoverzicht->isEnabled());
    const QString pad = QDir(p.lijsten.path()).filePath(QStringLiteral("home.kbxg"));

    t.overzicht([&](frmOverzicht &d, const proef::OverzichtVelden &k) {
        EXPECT_EQ(d.windowTitle(), " " + t.L(TaalTekst::TipOverzicht));
        EXPECT_TRUE(k.Command1->isEnabled());
        // No filter: the option of the shown entries is off and cannot be chosen.
        EXPECT_FALSE(k.chkOnlyDisplayed->isEnabled());
        EXPECT_FALSE(k.chkOnlyDisplayed->isChecked());
        // A standard list without extra amounts has no amount to choose.
        EXPECT_FALSE(k.watBTW->isVisible());
        // A new list: income per day over all dates.
        EXPECT_EQ(k.Frame1.kiezer->ListIndex(), 0);
        EXPECT_EQ(k.Per->currentIndex(), 0);
        EXPECT_EQ(kolom(d, 0),
                  (QStringList{t.L(TaalTekst::GroepDag), t.datum(dag(2023, 12, 24)), t.datum(dag(2024, 2, 10)),
                               t.datum(dag(2024, 3, 5)), "", t.L(TaalTekst::Totaal)}));
        // Three days with income give three bars; the blank row and the total have none.
        EXPECT_EQ(k.Diagram->staven().size(), 3);

        // Income minus expenses per month, this month.
        k.Categorie->setCurrentIndex(2);
        k.Per->setCurrentIndex(3);
        kies(k.Frame1.Periode, 3);
        // The clock stands at 15 March 2024, so this month ends on the 31st.
        EXPECT_EQ(k.Frame1.txtDag[1]->text(), "31");
        EXPECT_EQ(kolom(d, 0), (QStringList{t.L(TaalTekst::GroepMaand), "March 2024", "", t.L(TaalTekst::Totaal)}));
        EXPECT_EQ(kolom(d, 1)[1], t.bedrag(240 * E));
        // A single group is the whole, hence 100.0 % with the decimal sign of the settings.
        EXPECT_EQ(kolom(d, 2)[1], QStringLiteral("100%1%2").arg(t.v->staat().opmaak.decimaalTeken).arg("0 %"));

        // A period of the user's own: the preset goes, the table follows.
        typ(k.Frame1.txtMaand[0], "2");
        // Typing in a date field leaves no preset selected. The period now runs from 1 February to
        // 31 March.
        EXPECT_EQ(k.Frame1.kiezer->ListIndex(), -1);
        EXPECT_EQ(kolom(d, 0),
                  (QStringList{t.L(TaalTekst::GroepMaand), "February 2024", "March 2024", "", t.L(TaalTekst::Totaal)}));
        EXPECT_EQ(k.Diagram->staven().size(), 2);

        // An impossible date: no table at all and no bars, until it is mended.
        typ(k.Frame1.txtDag[0], "30");
        // 30 February. This differs from a valid period without bookings, which still has two
        // rows: the blank one and the total.
        EXPECT_EQ(k.OZT->model()->rowCount(), 0);
        EXPECT_FALSE(k.OZT->horizontalHeader()->isVisible());
        EXPECT_TRUE(k.Diagram->staven().isEmpty());
        typ(k.Frame1.txtDag[0], "1");
        EXPECT_EQ(k.OZT->model()->rowCount(), 4);

        // Ordered by size, and without the percentage column.
        k.Per->setCurrentIndex(5);
        // The December gift falls outside the period. Sizes are compared with their sign: Salary
        // 400, Food -20, Rent -40.
        k.chkOrder->setChecked(true);
        EXPECT_EQ(kolom(d, 0),
                  (QStringList{t.doc().kolommen.kolomTitel[kSubcategorie], "Salary", "Food", "Rent", "",
                               t.L(TaalTekst::Totaal)}));
        k.chkPercentages->setChecked(false);
        // The column is hidden in the view, so the percentages stay in the model.
        EXPECT_TRUE(k.OZT->isColumnHidden(2));
    });

    // A reference into the document, so after another list is shown or opened it reads that list's
    // choices.
    const OverzichtInstellingen &ov = t.doc().rapport.overzicht;
    EXPECT_EQ(ov.categorie, 2);
    EXPECT_EQ(ov.per, 5);
    EXPECT_EQ(ov.periode, -1);
    EXPECT_EQ(ov.chkOrder, 1);
    EXPECT_EQ(ov.chkPercentages, 0);

    // Saved, another list, then opened again a month later with a preset.
    t.doc().rapport.overzicht.periode = 3;
    t.doc().eigenschappen.lijstBestand = pad;
    proef::HoofdVelden(*t.v).MMsave->trigger();
    ASSERT_FALSE(t.doc().eigenschappen.lijstGewijzigd);
    bool zakelijk = false;
    QString valuta;
    t.v->toon(nieuweLijst(t.doc(), 0, QStringLiteral("Other"), QStringLiteral("EUR"), QString(), 0, 0, zakelijk, valuta,
                t.v->staat().taal));
    t.doc().eigenschappen.lijstGewijzigd = false;
    // The new list has its own default, so the 5 found after opening must come from the file.
    EXPECT_EQ(ov.per, 0);
    t.vandaag = QDate(2024, 4, 2);
    // The answer the file dialog will give.
    t.berichten.paden = {pad};
    proef::HoofdVelden(*t.v).MMopen->trigger();
    ASSERT_EQ(t.doc().eigenschappen.lijstBestand, pad);
    EXPECT_EQ(ov.per, 5);
    EXPECT_EQ(ov.categorie, 2);

    t.overzicht([&](frmOverzicht &, const proef::OverzichtVelden &k) {
        EXPECT_EQ(k.Categorie->currentIndex(), 2);
        EXPECT_EQ(k.Per->currentIndex(), 5);
        EXPECT_TRUE(k.chkOrder->isChecked());
        EXPECT_FALSE(k.chkPercentages->isChecked());
        EXPECT_TRUE(k.OZT->isColumnHidden(2));
        // "This month" is the month of the day the window opens.
        EXPECT_EQ(k.Frame1.kiezer->ListIndex(), 3);
        EXPECT_EQ(k.Frame1.txtMaand[0]->text(), "4");
        EXPECT_EQ(k.Frame1.txtDag[1]->text(), "30");
        // The blank row and the total.
        EXPECT_EQ(k.OZT->model()->rowCount(), 2); // nothing in April
    });
}

TEST(OverviewWindow, WithAFilterOnlyTheShownEntriesCountUnlessTheUserSaysOtherwise)
{
    Programma p;
    Proef t(p);
    t.doc().filter.filterCategorie = 0; // income only
    t.v->ToonLijst(false);
    // A copy, to compare with once the report has run.
    const FilterToestand voor = t.doc().filter;
    t.overzicht([&](frmOverzicht &d, const proef::OverzichtVelden &k) {
        EXPECT_TRUE(k.chkOnlyDisplayed->isEnabled());
        // With a filter set, the option starts switched on.
        EXPECT_TRUE(k.chkOnlyDisplayed->isChecked());
        k.Categorie->setCurrentIndex(2);
        k.Per->setCurrentIndex(4);
        // Per year, with the header skipped: 50 for 2023 and 100 + 300 = 400 for 2024. Asking for
        // income minus expenses does not bring in the expenses that the filter hides.
        EXPECT_EQ(kolom(d, 1).mid(1, 2), (QStringList{t.bedrag(50 * E), t.bedrag(400 * E)}));
        k.chkOnlyDisplayed->setChecked(false);
        // Now the expenses count too: 400 - 40 - 20 = 340.
        EXPECT_EQ(kolom(d, 1).mid(1, 2), (QStringList{t.bedrag(50 * E), t.bedrag(340 * E)}));
    });
    // The report never changed the filter of the main list.
    EXPECT_EQ(t.doc().filter.filterVan, voor.filterVan);
    EXPECT_EQ(t.doc().filter.filterTot, voor.filterTot);
}

TEST(OverviewWindow, EveryGroupsTextIsShownWhole)
{
    // By week: each group names its first and last day and its number.
    Programma p;
    Proef t(p);
    t.overzicht([&](frmOverzicht &d, const proef::OverzichtVelden &k) {
        k.chkPercentages->setChecked(true); // three columns share the room
        QFont groot = k.OZT->font();           // and texts wider than a third of it
        groot.setPointSizeF(14);
        k.OZT->setFont(groot);
        k.Categorie->setCurrentIndex(2);
        // The grouping changes after the font, so the table is filled anew with the large font in
        // force.
        k.Per->setCurrentIndex(2);
        const QStringList groepen = kolom(d, 0).mid(1);
        ASSERT_FALSE(groepen.isEmpty());
        ASSERT_TRUE(groepen[0].contains(t.L(TaalTekst::GroepWeek))) << groepen[0].toStdString();
        const QFontMetrics fm(k.OZT->font());
        for (int kol = 0; kol < 3; ++kol) {
            // The header is measured too. The width must exceed the bare text, as a cell needs
            // some margin around it.
            for (const QString &tekst : kolom(d, kol))
                EXPECT_GT(k.OZT->columnWidth(kol), fm.horizontalAdvance(tekst)) << tekst.toStdString();
        }
    });
}

TEST(OverviewWindow, ThePrintButtonPreviewsTheTableAndComesBack)
{
    Programma p;
    Proef t(p);
    t.doc().rapport.overzicht.periode = 0; // all dates
    t.doc().rapport.overzicht.categorie = 1;
    t.doc().rapport.overzicht.per = 5; // subcategory
    // Filled in while the windows are up and checked after they have closed, so a failed check
    // cannot leave a dialog waiting.
    QString titel, sub, caption;
    bool verborgen = false, terug = false, weerGesloten = false;
    QStringList tabel;
    QImage pagina;
    Modaal m([&] {
        auto *d = t.v->findChild<frmOverzicht *>();
        ASSERT_TRUE(d && d->isVisible());
        const proef::OverzichtVelden k(d);
        ASSERT_TRUE(k.Command1->isEnabled());
        tabel = kolom(*d, 0);
        frmPrint &dialoog = t.v->afdrukken().dialoog();
        // Queued before the click on Command1, which stays inside the print dialog until that
        // closes. Because it runs during that click, it may use the locals of the enclosing
        // function by reference.
        QTimer::singleShot(0, &dialoog, [&] {
            const proef::PrintVelden pd(&dialoog);
            titel = pd.txtTitel->text();
            sub = pd.txtSubtitel->text();
            verborgen = !d->isVisible();
            frmPrintPreview &pv = dialoog.voorbeeld();
            QTimer::singleShot(0, &pv, [&] {
                caption = pv.windowTitle();
                proef::VoorbeeldVelden(&pv).cmdClose->click();
            });
            pd.cmdPreview->click();
            // The click on Preview returns after the preview has closed; its pages can still be
            // read then.
            pagina = pv.paginas().beeld(0);
            pd.cmdCancel->click();
        });
        k.Command1->click();
        // The window comes back, modal again, once the dialog is gone.
        QTimer::singleShot(0, d, [&, d, k] {
            // By now the enclosing function has returned, so d and k were captured by value; the
            // flags belong to the test itself and are still there.
            terug = d->isVisible() && d->isModal();
            k.Command2->click();
            weerGesloten = true;
        });
    });
    proef::HoofdVelden(*t.v).MMoverzicht->trigger();

    EXPECT_EQ(titel, t.L(TaalTekst::TipOverzicht));
    EXPECT_TRUE(sub.startsWith(t.L(TaalTekst::SubtitelCategorie) + ' ')) << sub.toStdString();
    EXPECT_TRUE(
        sub.endsWith(' ' + t.L(TaalTekst::SubtitelGegroepeerdPer) + ' ' + t.v->staat().lijst.kolommen.kolomTitel[2]))
        << sub.toStdString();
    EXPECT_TRUE(verborgen);
    // The caption ends in page 1 of 1.
    EXPECT_TRUE(caption.endsWith(
        QStringLiteral("%1 1 %2 1)").arg(t.L(TaalTekst::VoorbeeldPagina), t.L(TaalTekst::VoorbeeldVan))))
        << caption.toStdString();
    EXPECT_EQ(pagina.size(), QSize(793, 1123));
    EXPECT_TRUE(terug);
    EXPECT_TRUE(weerGesloten);
    EXPECT_FALSE(t.v->findChild<frmOverzicht *>()->isVisible());
    EXPECT_EQ(tabel.mid(1, 3), (QStringList{"Food", "Rent", ""}));
    // No message is expected on this path; one that was shown fails the test with its text.
    for (const auto &b : t.berichten.getoond)
        ADD_FAILURE() << b.prompt.toStdString();
}

TEST(OverviewWindow, AnInvalidPeriodIsNotPrinted)
{
    Programma p;
    Proef t(p);
    bool dialoog = false;
    // Owned by the test, so the check cannot outlive it when no dialog opens.
    QTimer kijk;
    kijk.setSingleShot(true);
    QObject::connect(&kijk, &QTimer::timeout, [&] {
        // A print dialog that did open would hold up the test, so it is noted and cancelled, and
        // the check on dialoog then fails.
        if (t.v->afdrukken().dialoog().isVisible()) {
            dialoog = true;
            proef::PrintVelden(&t.v->afdrukken().dialoog()).cmdCancel->click();
        }
    });
    t.overzicht([&](frmOverzicht &d, const proef::OverzichtVelden &k) {
        typ(k.Frame1.txtMaand[0], "13");
        // Started before the click, since a dialog opened by it would keep the next line from
        // being reached.
        kijk.start(0);
        k.Command1->click();
        // After the refusal the overview stays open, so the user can mend the period.
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_FALSE(dialoog);
    ASSERT_EQ(t.berichten.getoond.size(), 1u);
    EXPECT_EQ(t.berichten.getoond[0].prompt, t.L(TaalTekst::OngeldigePeriode));
    EXPECT_EQ(t.berichten.getoond[0].titel, t.L(TaalTekst::OngeldigePeriodeTitel));
    EXPECT_EQ(t.berichten.getoond[0].stijl, vbOKOnly | vbInformation);
}
