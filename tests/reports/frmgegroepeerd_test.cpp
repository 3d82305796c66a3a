// The grouped list window driven as a user would: opened from the Overview
// menu (and the toolbar), its grouping, columns and options changed, closed,
// another list opened; and its print button through the print options to
// the print dialog and a recorded printout.
#include "reports/frmgegroepeerd.h"
#include "support/hoofdvelden.h"

#include "model/nieuwelijst.h"
#include "platform/printopname.h"
#include "platform/ui_grid.h"
#include "reports/frmgroepafdrukken.h"
#include "reports/frmprint.h"
#include "reports/ui_periodekiezer.h"
#include "shell/frmmain.h"
#include "shell/ui_afdrukken.h"
#include "shell/ui_gegroepeerdcommando.h"
#include "support/gescripte_berichten.h"
#include "support/modaal.h"
#include "support/proefprintout.h"
#include "support/rapportvelden.h"
#include "support/schemaplaatjes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace ab;

namespace {

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

constexpr Bedrag E = bedragEenheid;

// Dereferences without a check, so the arguments must form a valid date.
Datum dag(int j, int m, int d) { return *datumUitJMD(j, m, d); }

// Runs doe once, as soon as klaar holds (checked in whatever event loop runs).
class Zodra {
public:
    // The timer also ticks inside the nested event loop of a modal dialog. Build the object before
    // the call that blocks, and keep it alive until it has fired: destroying it cancels the wait.
    // The handler captures this, so the object has to stay where it is.
    Zodra(std::function<bool()> klaar, std::function<void()> doe) : klaar_(std::move(klaar)), doe_(std::move(doe))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (!klaar_())
                return;
            // Stopped first, because doe_ may itself run an event loop, for instance by clicking a
            // button that opens a dialog. A timer still running would then start doe_ a second
            // time.
            timer_.stop();
            doe_();
        });
        timer_.start();
    }

private:
    // Declared above timer_, so they are destroyed after it and a tick cannot find them gone.
    std::function<bool()> klaar_;
    std::function<void()> doe_;
    QTimer timer_;
};

template <typename T>
bool actief()
{
    // With no modal window open, the cast gets null and returns null, so the answer is false.
    return qobject_cast<T *>(QApplication::activeModalWidget()) != nullptr;
}

// A complete main window in a temporary program folder, with one fixed printer, scripted message
// boxes and a fixed clock. It holds the list "Home" with five entries, and the expected groups,
// totals and row orders in the tests follow from those entries.
struct Proef {
    Proef()
    {
        const QDir bin(QStringLiteral(AB_BIN_DIR));
        // The files have to be in the folder before the main window is built and loaded with it as
        // program folder.
        for (const char *n : {"lang0.dat", "afdruk.gif"})
            QFile::copy(bin.filePath(QLatin1String(n)), QDir(programma.path()).filePath(QLatin1String(n)));
        kopieerSchemaPlaatjes(programma.path());
        printers.namen = {"Office"};
        printers.standaard = "Office";
        printers.maten["Office"] = {595, 842, 600};
        StartOpties o;
        o.programmaMap = programma.path();
        o.registreren = false;
        o.printers = &printers;
        v = std::make_unique<Form1>(o, &berichten);
        // Set before loading, so nothing depends on the day the test is run.
        v->zetKlok([this] { return QDateTime(QDate(2024, 3, 15), QTime(12, 0)); });
        v->Form_Load();
        // The group names contain month names, such as "December 2023". A fixed locale and first
        // weekday keep them the same on every machine.
        v->findChild<GegroepeerdCommando *>()->zetLocale(
            {QLocale(QLocale::English, QLocale::UnitedKingdom), Qt::Monday});
        nieuw("Home");
        const struct {
            Datum d;
            int categorie;
            const char *sub;
            const char *oms;
            // Amounts are entered positive; the category decides the sign in a total. Category 0
            // adds and 1 subtracts, so Rent totals -40 and Salary 100 + 300 = 400. The rows are
            // deliberately not in date order, which leaves the sorting to the window.
            Bedrag bedrag;
        } rekeningen[] = {
            {dag(2024, 2, 10), 0, "Salary", "Feb pay", 100 * E}, {dag(2024, 3, 1), 1, "Rent", "March rent", 40 * E},
            {dag(2024, 3, 5), 0, "Salary", "Mar pay", 300 * E},  {dag(2024, 3, 20), 1, "Food", "Shop", 20 * E},
            {dag(2023, 12, 24), 0, "Gift", "Present", 50 * E},
        };
        for (const auto &r : rekeningen) {
            Rekening x;
            x.rekDatum = r.d;
            x.rekCategorie = quint8(r.categorie);
            x.rekSubcategorie = QString::fromLatin1(r.sub);
            x.rekOmschrijving = QString::fromLatin1(r.oms);
            x.rekBedrag = r.bedrag;
            doc().voegRekeningToe(x);
        }
        // The entries went straight into the document, so the main window is refreshed afterwards.
        v->ToonLijst(true);
    }
    // Leaves an empty list with a clear changed flag, whatever nieuweLijst() put in it. Callers
    // add their own entries and then call ToonLijst().
    void nieuw(const QString &naam)
    {
        bool zakelijk = false;
        QString valuta;
        v->toon(nieuweLijst(doc(), 0, naam, QStringLiteral("EUR"), QString(), 0, 0, zakelijk, valuta, v->staat().taal));
        doc().wisRekeningen();
        doc().eigenschappen.lijstGewijzigd = false;
    }
    LijstDocument &doc() { return v->staat().lijst; }
    const QString &L(TaalTekst k) { return v->staat().L(k); }
    // Also finds the window while it is hidden; closing it does not destroy it.
    frmGegroepeerd *venster() { return v->findChild<frmGegroepeerd *>(); }

    // Opens the grouped list; gebruiker acts in it, then it is closed.
    void gegroepeerd(const std::function<void(frmGegroepeerd &, const proef::GegroepeerdVelden &)> &gebruiker,
                     bool sluit = true)
    {
        // The lambda runs while the menu action below is still blocked in the modal window. A
        // failed ASSERT in it leaves only the lambda, so this flag is how the caller learns that
        // the window really appeared.
        bool getoond = false;
        Modaal m([&] {
            auto *d = venster();
            ASSERT_TRUE(d && d->isVisible());
            getoond = true;
            const proef::GegroepeerdVelden k(d);
            // A failed ASSERT in gebruiker returns only from gebruiker, so the window is still
            // closed below and the test cannot hang on it.
            gebruiker(*d, k);
            // With sluit false, the callback must arrange the closing itself, or the trigger below
            // does not return.
            if (sluit)
                k.Command2->click();
        });
        // Blocks until the window has closed, which is why m is set up first.
        proef::HoofdVelden(*v).MMgegroepeerd->trigger();
        ASSERT_TRUE(getoond);
        ASSERT_FALSE(venster()->isVisible());
    }

    QTemporaryDir programma;
    VastePrinters printers;
    GescripteBerichten berichten;
    // Last member, so destroyed first: the window was given pointers to printers and berichten,
    // and those must outlive it.
    std::unique_ptr<Form1> v;
};

QStringList regels(const QListWidget *lijst)
{
    QStringList t;
    for (int i = 0; i < lijst->count(); ++i)
        t << lijst->item(i)->text();
    return t;
}

// The grid as shown: heading row and every row, cells joined by "|".
QStringList raster(const UiGrid *g)
{
    QStringList t;
    for (int r = 0; r < g->Rows(); ++r) {
        QStringList cellen;
        for (int k = 0; k < g->Cols(); ++k)
            cellen << g->TextMatrix(r, k);
        t << cellen.join('|');
    }
    return t;
}

// Demands exactly one item with this text, so a missing or doubled column title fails here. ASSERT
// leaves just this helper; the calling test goes on.
void vink(QListWidget *lijst, const QString &tekst, bool aan)
{
    const auto items = lijst->findItems(tekst, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << tekst.toStdString();
    items[0]->setCheckState(aan ? Qt::Checked : Qt::Unchecked);
}

} // namespace

// Three visits to one window object: choices are made and saved with "Home", a second list must
// start with its own defaults, and "Home" read back from file must bring the choices back. In
// between, the hidden window is prodded to prove that it no longer reaches the released groups.
TEST(GroupedListWindow, GroupsFollowTheChoicesAndReleasedGroupsCannotBeReached)
{
    Proef t;
    ASSERT_TRUE(proef::HoofdVelden(*t.v).MMgegroepeerd->isEnabled());
    ASSERT_TRUE(proef::HoofdVelden(*t.v).Toolbar1Knop[16]->isEnabled());
    // A reference into the document, so later checks read the columns of whichever list is open at
    // that moment.
    const KolomModel &km = t.doc().kolommen;
    QPoint derdeRegel;

    t.gegroepeerd([&](frmGegroepeerd &d, const proef::GegroepeerdVelden &k) {
        EXPECT_EQ(d.windowTitle(), " " + t.L(TaalTekst::TipGegroepeerd));
        EXPECT_FALSE(k.chkOnlyDisplayed->isEnabled());
        EXPECT_FALSE(k.watBTW->isVisible());
        // A new list: both categories per day, the group totals in the lines.
        EXPECT_EQ(k.Categorie->currentIndex(), 2);
        EXPECT_TRUE(k.chkGroepsnaam->isChecked());
        // Five entries on five different days make five groups.
        EXPECT_EQ(k.List1->count(), 5);
        EXPECT_EQ(k.List1->currentRow(), 0);
        EXPECT_TRUE(k.GridZooi->isVisible());

        // Per month, no totals in the lines: in text order.
        k.Per->setCurrentIndex(3);
        k.chkGroepsnaam->setChecked(false);
        // The entries of 1, 5 and 20 March now share one group, so five groups become three.
        EXPECT_EQ(regels(k.List1), (QStringList{"December 2023", "February 2024", "March 2024"}));
        // Only the description and the amount, the category column off.
        for (int i = 0; i < k.listChkz->count(); ++i)
            k.listChkz->item(i)->setCheckState(Qt::Unchecked);
        vink(k.listChkz, km.kolomTitel[kOmschrijving], true);
        vink(k.listChkz, km.kolomTitel[kBedrag], true);
        // Row 2 is March 2024. Its rows must come out by ascending date, and the expenses are
        // shown without a minus sign, unlike in the group totals.
        k.List1->setCurrentRow(2);
        EXPECT_EQ(raster(k.GridZooi),
                  (QStringList{km.kolomTitel[kOmschrijving] + "|" + km.kolomTitel[kBedrag] + " (EUR)",
                               "March rent|" + FormatBedrag(40 * E, false, t.v->staat().opmaak),
                               "Mar pay|" + FormatBedrag(300 * E, false, t.v->staat().opmaak),
                               "Shop|" + FormatBedrag(20 * E, false, t.v->staat().opmaak)}));
        // Descending within the group: a rebuild, which shows the first group.
        k.cmbToenemend->setCurrentIndex(1);
        EXPECT_EQ(k.List1->currentRow(), 0);
        EXPECT_EQ(k.GridZooi->TextMatrix(1, 0), "Present");
        // The rebuild moved the selection to December, so March is chosen again. Its latest entry,
        // Shop of 20 March, must now be on top.
        k.List1->setCurrentRow(2);
        EXPECT_EQ(k.GridZooi->TextMatrix(1, 0), "Shop");
        // Total lines under the grid: five rows for both categories.
        k.chkOnderaanLijst->setChecked(true);
        // One heading and three entries make 4 rows; the total lines bring it to 9.
        EXPECT_EQ(k.GridZooi->Rows(), 4 + 5);
        // Measured while the third group is still listed; after closing there is no item to ask
        // for its position.
        derdeRegel = k.List1->visualItemRect(k.List1->item(2)).center();
    });
    // Read after closing, so this checks what the window left behind in the document.
    const GegroepeerdInstellingen &gr = t.doc().rapport.gegroepeerd;
    EXPECT_EQ(gr.per, 3);
    EXPECT_EQ(gr.chkGroepsnaam, 0);
    EXPECT_EQ(gr.chkOnderaanLijst, 1);
    EXPECT_FALSE(km.groepKolomZichtbaar[kCategorie]);
    EXPECT_TRUE(km.groepKolomZichtbaar[kOmschrijving]);

    // Saved with the list.
    QTemporaryDir lijsten;
    const QString pad = QDir(lijsten.path()).filePath(QStringLiteral("home.kbxg"));
    // With the file name already set, Save has a target. The cleared flag below shows that the
    // save succeeded.
    t.doc().eigenschappen.lijstBestand = pad;
    proef::HoofdVelden(*t.v).MMsave->trigger();
    ASSERT_FALSE(t.doc().eigenschappen.lijstGewijzigd);

    // Closed: the groups are gone and so are their lines.
    frmGegroepeerd *d = t.venster();
    const proef::GegroepeerdVelden dv(d);
    EXPECT_EQ(d->regels().aantalGroepen(), 0);
    EXPECT_EQ(dv.List1->count(), 0);

    // Another list, with one entry; the hidden window's group list asked
    // for its group again, and its total-lines option changed.
    t.nieuw("Other");
    Rekening r;
    r.rekDatum = dag(2024, 1, 7);
    r.rekBedrag = 5 * E;
    r.rekOmschrijving = "Only";
    t.doc().voegRekeningToe(r);
    t.v->ToonLijst(true);
    dv.List1->setCurrentRow(2);
    dv.chkOnderaanLijst->setChecked(false);
    // Called directly as well, because selecting a row in an empty list need not emit any signal.
    d->List1_Click();
    EXPECT_EQ(dv.List1->count(), 0);
    EXPECT_FALSE(dv.GridZooi->isVisible());

    t.gegroepeerd([&](frmGegroepeerd &, const proef::GegroepeerdVelden &w) {
        // The new list's own choices: both categories per day again. A click
        // where the third group stood reaches no group.
        EXPECT_EQ(w.Per->currentIndex(), 0);
        ASSERT_EQ(w.List1->count(), 1);
        // The saved point is in viewport coordinates and now lies below the only row, so the
        // selection has to stay on 0.
        QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {}, derdeRegel);
        EXPECT_EQ(w.List1->currentRow(), 0);
        EXPECT_TRUE(w.GridZooi->isVisible());
        EXPECT_TRUE(raster(w.GridZooi).join('\n').contains("Only"));
    });

    // The first list opened again: its choices and columns come back.
    t.doc().eigenschappen.lijstGewijzigd = false;
    // The scripted answer to the file dialog that MMopen brings up.
    t.berichten.paden = {pad};
    proef::HoofdVelden(*t.v).MMopen->trigger();
    // Stops here if the file was not opened; the checks below would otherwise test the wrong list.
    ASSERT_EQ(t.doc().eigenschappen.lijstBestand, pad);
    t.gegroepeerd([&](frmGegroepeerd &, const proef::GegroepeerdVelden &w) {
        EXPECT_EQ(w.Per->currentIndex(), 3);
        EXPECT_FALSE(w.chkGroepsnaam->isChecked());
        EXPECT_TRUE(w.chkOnderaanLijst->isChecked());
        EXPECT_EQ(regels(w.List1), (QStringList{"December 2023", "February 2024", "March 2024"}));
        // Both categories in shared columns: the category column is ticked again.
        EXPECT_EQ(w.GridZooi->TextMatrix(0, 0), km.kolomTitel[kCategorie]);
        EXPECT_EQ(w.GridZooi->TextMatrix(0, 1), km.kolomTitel[kOmschrijving]);
        // Category, description and amount: one column more than at the end of the first visit.
        EXPECT_EQ(w.GridZooi->Cols(), 3);
    });
}

// One visit covers a refused period, a cancelled options window and a real print run. The windows
// block one another, so each reaction is queued in a Zodra before the click that opens the window
// it waits for.
TEST(GroupedListWindow, PrintingThroughTheOptionsAndTheDialog)
{
    Proef t;
    // Cleared up front, so the check at the end shows that grouping and printing leave the list
    // unchanged.
    t.doc().eigenschappen.lijstGewijzigd = false;
    frmPrint &printDialoog = t.v->afdrukken().dialoog();
    OpnameDoel *opname = nullptr;
    // Puts a recorder in place of the printer. The dialog owns it and opname only observes,
    // staying null as long as no printout is started. That is how the cancelled attempt is shown
    // to print nothing.
    printDialoog.maakPrinterDoel = [&](const QString &) {
        auto d = std::make_unique<OpnameDoel>(595, 842);
        opname = d.get();
        return d;
    };
    QString titel, sub;
    bool weerGetoond = false;
    // Declared outside the callback: it has to fire after the callback has returned, and a local
    // would take its timer with it.
    std::unique_ptr<Zodra> terug;

    t.gegroepeerd(
        [&](frmGegroepeerd &d, const proef::GegroepeerdVelden &k) {
            k.Per->setCurrentIndex(5); // by subcategory: Food, Gift, Rent, Salary
            // Row 3 is Salary, the group that the options window should offer ticked.
            k.List1->setCurrentRow(3);

            // An invalid period: a message and the focus on the period choice.
            k.Frame1.txtDag[0]->setText("32");
            k.Command1->click();
            ASSERT_EQ(t.berichten.getoond.size(), 1u);
            EXPECT_EQ(t.berichten.getoond[0].prompt, t.L(TaalTekst::OngeldigePeriode));
            EXPECT_EQ(k.List1->count(), 0);
            k.Frame1.txtDag[0]->setText("1");
            // Correcting the box brings the groups back without a further click. The selection is
            // gone, so Salary is chosen again below.
            ASSERT_EQ(k.List1->count(), 4);
            k.List1->setCurrentRow(3);

            // The options: the shown group ticked; OK without a tick is refused;
            // Cancel prints nothing.
            Zodra annuleer(&actief<frmGroepAfdrukken>, [&] {
                frmGroepAfdrukken *o = d.printOpties();
                const proef::GroepAfdrukkenVelden ov(o);
                EXPECT_EQ(o->windowTitle(), t.L(TaalTekst::TipGegroepeerd) + " - " + t.L(TaalTekst::TipAfdrukken));
                EXPECT_EQ(regels(ov.List1), (QStringList{"Food (" + FormatBedrag(-20 * E, false, t.v->staat().opmaak) + ")",
                                                         "Gift (" + FormatBedrag(50 * E, false, t.v->staat().opmaak) + ")",
                                                         "Rent (" + FormatBedrag(-40 * E, false, t.v->staat().opmaak) + ")",
                                                         "Salary (" + FormatBedrag(400 * E, false, t.v->staat().opmaak) + ")"}));
                EXPECT_TRUE(o->aangevinkt(3));
                EXPECT_FALSE(o->aangevinkt(0));
                EXPECT_TRUE(ov.chkApart->isChecked());
                // Removes the tick from Salary, so the OK that follows has nothing to print. It
                // must give a message and leave the window open for Cancel.
                ov.cmdNothing->click();
                ov.cmdOK->click();
                EXPECT_TRUE(o->isVisible());
                ov.cmdCancel->click();
            });
            k.Command1->click();
            // The counter runs on through the test: one message for the period, one for the
            // missing choice of group.
            ASSERT_EQ(t.berichten.getoond.size(), 2u);
            EXPECT_EQ(t.berichten.getoond[1].prompt, t.L(TaalTekst::KiesGroep));
            EXPECT_FALSE(printDialoog.isVisible());
            EXPECT_EQ(opname, nullptr);

            // Two groups, one per page: the print dialog starts with the
            // placeholder as its title and prints them.
            Zodra kies(&actief<frmGroepAfdrukken>, [&] {
                frmGroepAfdrukken *o = d.printOpties();
                const proef::GroepAfdrukkenVelden ov(o);
                // Added to Salary, which is ticked already, so groups 0 and 3 are printed: Food
                // and Salary.
                ov.List1->item(0)->setSelected(true);
                ov.cmdOK->click();
            });
            // Queued together with kies, since a single click leads through both windows. Each
            // waits for its own type of dialog to be the active one, so they cannot fire out of
            // turn.
            Zodra print(&actief<frmPrint>, [&] {
                const proef::PrintVelden pd(&printDialoog);
                titel = pd.txtTitel->text();
                sub = pd.txtSubtitel->text();
                EXPECT_FALSE(d.isVisible()); // hidden while the dialog is up
                pd.cmdOK->click();
            });
            k.Command1->click();
            // Shown again, modal, once the dialog is done.
            terug = std::make_unique<Zodra>([&] { return d.isVisible(); }, [&, k] {
                weerGetoond = true;
                k.Command2->click();
            });
        },
        false);

    EXPECT_TRUE(weerGetoond);
    EXPECT_EQ(titel, t.L(TaalTekst::GroepPlaatshouder));
    // Item 2 is the choice for both categories, so the subtitle names the selection in force when
    // printing.
    EXPECT_EQ(sub, t.L(TaalTekst::SubtitelCategorie) + " " + proef::GegroepeerdVelden(t.venster()).Categorie->itemText(2));
    ASSERT_NE(opname, nullptr);
    // Two groups on separate pages need one page break: Food is on page 0 and Salary on page 1.
    EXPECT_EQ(opname->oproepen().count("NewPage"), 1);
    EXPECT_TRUE(opname->teksten(0).contains("Food (" + FormatBedrag(-20 * E, false, t.v->staat().opmaak) + ")"));
    EXPECT_TRUE(opname->teksten(1).contains("Salary (" + FormatBedrag(400 * E, false, t.v->staat().opmaak) + ")"));
    // The entries must stay with their own group: Mar pay belongs to Salary and may not appear
    // under Food.
    EXPECT_TRUE(opname->teksten(1).contains("Mar pay"));
    EXPECT_FALSE(opname->teksten(0).contains("Mar pay"));
    // chkApart was left ticked, and that choice is kept with the list.
    EXPECT_TRUE(t.doc().rapport.groepPerPagina);
    EXPECT_FALSE(t.doc().eigenschappen.lijstGewijzigd);
    // Still the two earlier messages, so the successful run raised none.
    EXPECT_EQ(t.berichten.getoond.size(), 2u);
}

// With no entries there is nothing to group. The print button must answer with a single critical
// message and stop before the options window.
TEST(GroupedListWindow, NoGroupsNoPrintOptions)
{
    Proef t;
    t.doc().wisRekeningen();
    t.v->ToonLijst(true);
    t.gegroepeerd([&](frmGegroepeerd &d, const proef::GegroepeerdVelden &k) {
        EXPECT_EQ(k.List1->count(), 0);
        EXPECT_FALSE(k.GridZooi->isVisible());
        k.Command1->click();
        ASSERT_EQ(t.berichten.getoond.size(), 1u);
        EXPECT_EQ(t.berichten.getoond[0].prompt, t.L(TaalTekst::GeenGroepen));
        EXPECT_EQ(t.berichten.getoond[0].stijl, int(vbCritical));
        // Null means that the options window was not even created, which is stricter than finding
        // it hidden.
        EXPECT_EQ(d.printOpties(), nullptr);
    });
}
