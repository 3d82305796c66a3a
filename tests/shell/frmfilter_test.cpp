// View > Filter, the date formats and the calendar pop-up, driven in the main
// window as a user would: the grid and the totals follow the filter at once,
// every set of date boxes follows the format, a pick in the calendar lands
// in the entry.
#include "shell/frmmain.h"
#include "support/vensterkind.h"
#include "support/hoofdvelden.h"

#include "columns/kolomhulp.h"
#include "entry/frmkalender.h"
#include "entry/ui_invulpaneel.h"
#include "support/paneelvelden.h"
#include "model/nieuwelijst.h"
#include "platform/grid.h"
#include "platform/twips.h"
#include "shell/frmfilter.h"
#include "shell/ui_filtercommandos.h"
#include "support/modaal.h"
#include "support/gescripte_berichten.h"
#include "support/schemaplaatjes.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace ab;

namespace {

// The filter dialog's controls, found by their object names.
struct FilterVelden {
    // Looks the controls up on each construction. The dialog owns them and has to outlive this
    // object.
    explicit FilterVelden(const frmFilter &d)
        : lblDatum(proef::kind<QLabel>(&d, "lblDatum")), cmbDatum(proef::kind<QComboBox>(&d, "cmbDatum")),
          cmbCategorie(proef::kind<QComboBox>(&d, "cmbCategorie")),
          cmbSubcategorie(proef::kind<QComboBox>(&d, "cmbSubcategorie")),
          cmbPercentage(proef::kind<QComboBox>(&d, "cmbPercentage")),
          txtDag(proef::kinderen<QLineEdit, 2>(&d, "txtDag")), txtMaand(proef::kinderen<QLineEdit, 2>(&d, "txtMaand")),
          txtJaar(proef::kinderen<QLineEdit, 2>(&d, "txtJaar")),
          lblExtraLijst(proef::kinderen<QLabel, 3>(&d, "lblExtraLijst")),
          cmbExtraLijst(proef::kinderen<QComboBox, 3>(&d, "cmbExtraLijst")),
          Command1(proef::kind<QPushButton>(&d, "Command1")), Command2(proef::kind<QPushButton>(&d, "Command2"))
    {
    }
    QLabel *lblDatum;
    QComboBox *cmbDatum, *cmbCategorie, *cmbSubcategorie, *cmbPercentage;
    // Index 0 belongs to the first day of the period, index 1 to the last.
    std::array<QLineEdit *, 2> txtDag, txtMaand, txtJaar;
    std::array<QLabel *, 3> lblExtraLijst;
    // One box per extra list; the box of a list whose column does not exist is hidden.
    std::array<QComboBox *, 3> cmbExtraLijst;
    // Command1 is OK and stores the criteria, Command2 is Cancel.
    QPushButton *Command1, *Command2;
};


// Replaces a field's text as typing does: the keys come in one by one, so the dialog can react
// after each of them.
void typ(QLineEdit *veld, const QString &tekst)
{
    veld->setFocus();
    veld->selectAll();
    QTest::keyClicks(veld, tekst);
}

void kies(QComboBox *lijst, int item)
{
    lijst->setCurrentIndex(item);
    // setCurrentIndex does not send activated, which Qt keeps for a pick by the user. It is sent
    // by hand so that slots tied to such a pick run too.
    emit lijst->activated(item);
}

// Makes one entry of the test list. Category 0 is income and 1 is an expense.
Rekening rekening(int j, int m, int d, quint8 categorie, const char *sub, double incl, double excl)
{
    Rekening r;
    // The result is dereferenced without a test, so the three numbers have to form an existing
    // date.
    r.rekDatum = *datumUitJMD(j, m, d);
    r.rekCategorie = categorie;
    r.rekSubcategorie = QString::fromLatin1(sub);
    // Amounts such as 106.5 are exact in a double, so multiplying and converting loses nothing.
    r.rekBedrag = Bedrag(incl * bedragEenheid);
    r.rekBedragExcl = Bedrag(excl * bedragEenheid);
    return r;
}

// A complete main window with its own temporary program folder, a fixed clock and a list of six
// entries. The clock matters: the presets for this week and this month and the date in the status
// bar all depend on it. With zakelijk false the list has no percentage criterion.
struct Proef {
    explicit Proef(bool zakelijk = true)
    {
        // The language file and the pictures have to be in the folder before the window is built
        // and loaded, because programmaMap points there.
        QFile::copy(QDir(QStringLiteral(AB_BIN_DIR)).filePath("lang0.dat"),
                    QDir(programma.path()).filePath("lang0.dat"));
        kopieerSchemaPlaatjes(programma.path());
        StartOpties o;
        o.programmaMap = programma.path();
        o.registreren = false;
        // The window reports through berichten, so a message is recorded for the test and does not
        // wait for a click.
        v = std::make_unique<Form1>(o, &berichten);
        v->Form_Load();
        // Sunday 12 March 2006.
        v->zetKlok([] { return QDateTime(QDate(2006, 3, 12), QTime(12, 0)); });
        QString valuta;
        v->toon(nieuweLijst(doc(), zakelijk ? 1 : 0, QStringLiteral("Shop"), QStringLiteral("EUR"), QString(), 0, 0, zakelijk,
                    valuta, v->staat().taal));
        // Not in date order: index 5 is the oldest and comes in grid row 1, while index 3, of 10
        // March, comes in row 5. The two amounts give the percentage: 119 on 100 is 19%, 106.5 on
        // 100 is 6.5%.
        doc().rekeningen = {
            rekening(2006, 2, 10, 0, "Salary", 1000, 1000), rekening(2006, 3, 1, 1, "Rent", 500, 500),
            rekening(2006, 3, 5, 1, "Food", 119, 100),      rekening(2006, 3, 10, 1, "Food", 106.5, 100),
            rekening(2006, 3, 11, 0, "Salary", 1000, 1000), rekening(2005, 12, 31, 1, "Food", 50, 50),
        };
        // The entries went straight into the document, so the grid and the totals take them up
        // only with this call.
        v->ToonLijst(true);
        // The text for 6.5% has to be written with the decimal sign the program is using.
        const QChar dec = v->staat().opmaak.decimaalTeken;
        Wijziging keuzes;
        keuzes.keuzeLijst[0] = QStringList{QStringLiteral("Food"), QStringLiteral("Rent"), QStringLiteral("Salary")};
        keuzes.percentagesErbij = {QStringLiteral("19%"), QStringLiteral("6") + dec + QStringLiteral("5%")};
        v->toon(keuzes);
        // Cleared after the set-up, so that a test sees only the effect of its own actions on this
        // mark.
        doc().eigenschappen.lijstGewijzigd = false;
    }
    LijstDocument &doc() { return v->staat().lijst; }
    const QString &L(TaalTekst k) { return v->staat().L(k); }
    InvulPaneel &paneel() { return *hv().invulPaneel; }
    // The dialog is a child of the main window and can be found before the command has shown it,
    // so a test can fill and inspect it while hidden.
    frmFilter &filter() { return *proef::kind<frmFilter>(v.get(), QStringLiteral("frmFilter")); }
    Bedrag totaal(int slot) { return v->staat().totalen.totalen[size_t(slot)]; }
    // Gives six texts in a fixed order, day, month and year of the first date and then of the
    // last, whatever the order on screen.
    QStringList datumVelden(frmFilter &d)
    {
        QStringList t;
        for (int k = 0; k < 2; ++k)
            t << FilterVelden(d).txtDag[size_t(k)]->text() << FilterVelden(d).txtMaand[size_t(k)]->text() << FilterVelden(d).txtJaar[size_t(k)]->text();
        return t;
    }
    // Runs the filter command; gebruiker acts in the dialog.
    void filterCommando(std::function<void(frmFilter &)> gebruiker)
    {
        bool getoond = false;
        // Set up before the trigger, because the trigger returns only when the dialog has closed.
        Modaal m([&] {
            auto *d = v->findChild<frmFilter *>();
            // A failure here leaves only the lambda; getoond then stays false, which the check
            // after the trigger reports as well.
            ASSERT_TRUE(d && d->isVisible());
            getoond = true;
            gebruiker(*d);
            if (d->isVisible())
                FilterVelden(*d).Command2->click();
        });
        hv().MMfilter->trigger();
        EXPECT_TRUE(getoond);
    }

    // Members are destroyed in reverse order, so the window goes first and the folder and the
    // messages it uses go after it.
    QTemporaryDir programma;
    GescripteBerichten berichten;
    // The window's controls, found by their object names.
    proef::HoofdVelden hv() const { return proef::HoofdVelden(*v); }
    std::unique_ptr<Form1> v;
};

} // namespace

TEST(FilterWindow, OkFiltersGridAndTotalsAtOnce)
{
    Proef t;
    ASSERT_TRUE(t.hv().MMfilter->isEnabled());
    // Six entries and the heading row.
    ASSERT_EQ(t.hv().Lijst->Rows(), 7);
    // Taken before filtering, to show later that the total over all entries does not move.
    const Bedrag alleUitgaven = t.totaal(slotAlle(groepIncl, true));

    t.filterCommando([&](frmFilter &d) {
        EXPECT_EQ(d.windowTitle(), t.L(TaalTekst::TipFilter));
        EXPECT_EQ(FilterVelden(d).cmbDatum->currentIndex(), keuzeAlleDatums);
        // The widest period, from 1-1-100 to 31-12-9999, is how "all dates" looks in the boxes.
        EXPECT_EQ(t.datumVelden(d), QStringList({"1", "1", "100", "31", "12", "9999"}));
        EXPECT_EQ(FilterVelden(d).cmbCategorie->currentIndex(), 0);
        // The three subcategories, preceded by one item that sets no restriction.
        EXPECT_EQ(FilterVelden(d).cmbSubcategorie->count(), 4);
        EXPECT_TRUE(FilterVelden(d).cmbPercentage->isVisible());
        EXPECT_EQ(FilterVelden(d).cmbPercentage->itemText(2), t.L(TaalTekst::FilterAlleen) + " 6.5%");
        EXPECT_FALSE(FilterVelden(d).cmbExtraLijst[0]->isVisible());

        // Monday weeks: this week is 6 to 12 March.
        d.eersteWeekdag = Qt::Monday;
        // Today, Sunday the 12th, closes its Monday week. With weeks starting on Sunday the same
        // pick would give 12 to 18 March.
        kies(FilterVelden(d).cmbDatum, keuzeDezeWeek);
        EXPECT_EQ(t.datumVelden(d), QStringList({"6", "3", "2006", "12", "3", "2006"}));
        kies(FilterVelden(d).cmbDatum, keuzeDezeMaand);
        EXPECT_EQ(t.datumVelden(d), QStringList({"1", "3", "2006", "31", "3", "2006"}));
        // Editing a field that no longer matches a preset shows "the dates below".
        typ(FilterVelden(d).txtDag[1], "30");
        EXPECT_EQ(FilterVelden(d).cmbDatum->currentIndex(), keuzeEigenDatums);
        // 1 to 30 March is no preset, but 1 to 31 March is exactly this month again, so the preset
        // returns without being picked.
        typ(FilterVelden(d).txtDag[1], "31");
        EXPECT_EQ(FilterVelden(d).cmbDatum->currentIndex(), keuzeDezeMaand);

        // The stored category is one lower than the item's index, because item 0 sets no
        // restriction: item 2 gives category 1.
        kies(FilterVelden(d).cmbCategorie, 2);    // expenses only
        kies(FilterVelden(d).cmbSubcategorie, 1); // Food
        FilterVelden(d).Command1->click();
        EXPECT_FALSE(d.isVisible());
    });
    // A reference, so the checks after the later rounds read the filter as it is by then.
    const FilterToestand &f = t.doc().filter;
    EXPECT_EQ(f.filterVan, *datumUitJMD(2006, 3, 1));
    EXPECT_EQ(f.filterTot, *datumUitJMD(2006, 3, 31));
    EXPECT_EQ(f.filterCategorie, 1);
    EXPECT_EQ(f.filterSubcategorie, "Food");
    // The percentage box was not touched; minus one is the stored form of no percentage criterion.
    EXPECT_EQ(f.filterPercentage, -1 * bedragEenheid);
    EXPECT_FALSE(t.doc().eigenschappen.lijstGewijzigd);
    // The two March food expenses are shown; the shown totals follow, the
    // totals over all entries stay.
    ASSERT_EQ(t.hv().Lijst->Rows(), 3);
    // RijRekening gives an index in rekeningen. Entries 2 and 3, of 5 and 10 March, are the ones
    // that are in the month, an expense and Food.
    EXPECT_EQ(t.hv().Lijst->RijRekening(1), 2);
    EXPECT_EQ(t.hv().Lijst->RijRekening(2), 3);
    // 119 + 106.5 = 225.5. No income passes the filter, so the shown income is 0.
    EXPECT_EQ(t.totaal(slotGetoond(groepIncl, true)), Bedrag(225.5 * bedragEenheid));
    EXPECT_EQ(t.totaal(slotGetoond(groepIncl, false)), 0);
    EXPECT_EQ(t.totaal(slotAlle(groepIncl, true)), alleUitgaven);

    // A wrong date: the message, the focus on the field, nothing stored.
    t.filterCommando([&](frmFilter &d) {
        // The stored dates are 1 and 31 March and the clock stands in that month, so the dialog
        // recognises the preset from the dates alone.
        EXPECT_EQ(FilterVelden(d).cmbDatum->currentIndex(), keuzeDezeMaand);
        EXPECT_EQ(FilterVelden(d).cmbSubcategorie->currentIndex(), 1);
        typ(FilterVelden(d).txtMaand[0], "13");
        // A valid change next to the wrong month; it must not be stored on its own.
        kies(FilterVelden(d).cmbPercentage, 1);
        FilterVelden(d).Command1->click();
        ASSERT_EQ(t.berichten.getoond.size(), 1u);
        EXPECT_EQ(t.berichten.getoond[0].prompt, t.L(TaalTekst::OngeldigeDatum));
        EXPECT_EQ(t.berichten.getoond[0].titel, t.L(TaalTekst::OngeldigeDatumTitel));
        EXPECT_EQ(t.berichten.getoond[0].stijl, vbCritical | vbOKOnly);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.focusWidget(), FilterVelden(d).txtMaand[0]);
        // Cancel stores nothing either.
        FilterVelden(d).Command2->click();
    });
    EXPECT_EQ(f.filterVan, *datumUitJMD(2006, 3, 1));
    EXPECT_EQ(f.filterPercentage, -1 * bedragEenheid);

    // A criterion the entry pane no longer offers shows no item, and OK keeps it;
    // a VAT criterion of the list in rounded tenths.
    Wijziging keuzes;
    keuzes.keuzeLijst[0] = QStringList{QStringLiteral("Rent")};
    // From here on Food is no longer offered, while the stored filter still asks for it.
    t.v->toon(keuzes);
    t.filterCommando([&](frmFilter &d) {
        EXPECT_EQ(t.datumVelden(d), QStringList({"1", "3", "2006", "31", "3", "2006"}));
        EXPECT_EQ(FilterVelden(d).cmbSubcategorie->currentIndex(), -1);
        kies(FilterVelden(d).cmbPercentage, FilterVelden(d).cmbPercentage->findText(t.L(TaalTekst::FilterAlleen) + " 19%"));
        kies(FilterVelden(d).cmbDatum, keuzeAlleDatums);
        FilterVelden(d).Command1->click();
    });
    EXPECT_EQ(f.filterSubcategorie, "Food");
    EXPECT_EQ(f.filterPercentage, 19 * bedragEenheid);
    EXPECT_EQ(f.filterVan, datumMin);
    // The heading and one entry. Of the Food expenses only 119 on 100 gives 19%; 106.5 on 100
    // gives 6.5% and 50 on 50 gives 0%.
    ASSERT_EQ(t.hv().Lijst->Rows(), 2);
    EXPECT_EQ(t.hv().Lijst->RijRekening(1), 2);
    // The command ran three times and there is still one dialog, so it is used again and not built
    // anew.
    EXPECT_EQ(t.v->findChildren<frmFilter *>().size(), 1);
}

TEST(FilterWindow, RowsFollowTheListKindAndItsExtraLists)
{
    Proef t(false);
    KolomModel &km = t.doc().kolommen;
    // Extra lists 1 and 3 exist and 2 does not, so the layout has to close a gap in the middle.
    km.kolomBestaat[kExtraLijst1] = true;
    km.kolomBestaat[kExtraLijst3] = true;
    km.kolomTitel[kExtraLijst3] = QStringLiteral("Card");
    frmFilter &d = t.filter();
    d.vulVelden();
    // isHidden tells a control's own setting. isVisible would be false for each control here, as
    // the dialog itself is not shown.
    EXPECT_TRUE(FilterVelden(d).cmbPercentage->isHidden());
    EXPECT_TRUE(FilterVelden(d).cmbExtraLijst[1]->isHidden());
    EXPECT_FALSE(FilterVelden(d).cmbExtraLijst[0]->isHidden());
    EXPECT_EQ(FilterVelden(d).lblExtraLijst[2]->text(), "Card");
    // In twips the rows are 480 apart: the first list at 1920, the third at 2400 with no room left
    // for the second, and the buttons at 2880.
    EXPECT_EQ(FilterVelden(d).cmbExtraLijst[0]->y(), naarPixels(1920));
    EXPECT_EQ(FilterVelden(d).cmbExtraLijst[2]->y(), naarPixels(2400));
    EXPECT_EQ(FilterVelden(d).Command1->y(), naarPixels(2880));
    EXPECT_EQ(FilterVelden(d).Command2->y(), naarPixels(2880));
}

TEST(FilterWindow, DateFormatOrdersEveryDateBoxSetAndRewritesTheDates)
{
    Proef t;
    InvulPaneel &p = t.paneel();
    const proef::PaneelVelden pv(&p);
    frmFilter &d = t.filter();
    // The widget that follows the year box at the start; after reordering it has to come right
    // after the last date box again.
    QWidget *naDatum = pv.txtJaar->nextInFocusChain();
    const std::array<QWidget *, 3> paneel = {pv.txtDag, pv.txtMaand, pv.txtJaar};
    std::array<QRect, 3> begin;
    for (size_t i = 0; i < 3; ++i)
        begin[i] = paneel[i]->geometry();
    const int datumKolom = gridKolom(t.doc().kolommen, kDatum);
    // Grid row 1 is the oldest entry, index 5, of 31 December 2005.
    ASSERT_EQ(t.hv().Lijst->TextMatrix(1, datumKolom), FormatDatum(t.doc().rekeningen[5].rekDatum, t.v->staat().opmaak));

    // Format 2 is year-month-day, 1 is month-day-year and 0 is day-month-year.
    t.hv().MMdateFormat[2]->trigger();
    EXPECT_EQ(t.v->staat().opmaak.datumFormaat, 2);
    EXPECT_TRUE(t.hv().MMdateFormat[2]->isChecked());
    EXPECT_FALSE(t.hv().MMdateFormat[0]->isChecked());
    EXPECT_EQ(pv.lblDatum->text(), t.doc().kolommen.kolomTitel[kDatum] + " (" + t.L(TaalTekst::JaarMaandDag) + ")");
    // Year, month, day in the same span, the tab order with them.
    EXPECT_EQ(pv.txtJaar->x(), begin[0].x());
    EXPECT_LT(pv.txtMaand->x(), pv.txtDag->x());
    // The day box ends where the year box ended before, so the group keeps its outer edges
    // although the boxes change places.
    EXPECT_EQ(pv.txtDag->geometry().right(), begin[2].right());
    EXPECT_EQ(pv.txtJaar->nextInFocusChain(), pv.txtMaand);
    EXPECT_EQ(pv.txtMaand->nextInFocusChain(), pv.txtDag);
    EXPECT_EQ(pv.txtDag->nextInFocusChain(), naDatum);
    // The filter dialog has not been opened in this test, yet both of its sets must change along
    // with the entry pane.
    for (size_t k = 0; k < 2; ++k) {
        EXPECT_LT(FilterVelden(d).txtJaar[k]->x(), FilterVelden(d).txtMaand[k]->x());
        EXPECT_LT(FilterVelden(d).txtMaand[k]->x(), FilterVelden(d).txtDag[k]->x());
        EXPECT_EQ(FilterVelden(d).txtJaar[k]->nextInFocusChain(), FilterVelden(d).txtMaand[k]);
        EXPECT_EQ(FilterVelden(d).txtMaand[k]->nextInFocusChain(), FilterVelden(d).txtDag[k]);
    }
    // The sets stay blocks of their own in the dialog's tab order.
    QWidget *naSet0 = FilterVelden(d).txtDag[0]->nextInFocusChain();
    // The focus chain also holds widgets that take no focus, such as labels. Skipping them finds
    // the place where Tab really goes.
    while (naSet0->focusPolicy() == Qt::NoFocus)
        naSet0 = naSet0->nextInFocusChain();
    EXPECT_EQ(naSet0, FilterVelden(d).txtJaar[1]);
    // The date cells in the new order; the status bar tells so.
    Opmaak jmd = t.v->staat().opmaak;
    EXPECT_EQ(t.hv().Lijst->TextMatrix(1, datumKolom), FormatDatum(t.doc().rekeningen[5].rekDatum, jmd));
    // The check above relies on the program's own FormatDatum; this one fixes the order
    // independently, with the year in front.
    EXPECT_TRUE(t.hv().Lijst->TextMatrix(1, datumKolom).startsWith("2005"));
    EXPECT_EQ(t.hv().DaterPaneel1->text(), FormatDatum(*datumUitJMD(2006, 3, 12), jmd));
    EXPECT_EQ(t.hv().DaterPaneel2->text(), t.L(TaalTekst::DatumnotatieGewijzigd));

    // The same format again moves nothing but still writes the status bar.
    t.hv().DaterPaneel2->clear();
    const QRect maand = pv.txtMaand->geometry();
    t.hv().MMdateFormat[2]->trigger();
    EXPECT_EQ(pv.txtMaand->geometry(), maand);
    // The text was cleared just before the trigger, so finding it here proves that it was written
    // again.
    EXPECT_EQ(t.hv().DaterPaneel2->text(), t.L(TaalTekst::DatumnotatieGewijzigd));

    // Month-day-year, then back: every box returns to its place.
    t.hv().MMdateFormat[1]->trigger();
    EXPECT_LT(pv.txtMaand->x(), pv.txtDag->x());
    EXPECT_LT(pv.txtDag->x(), pv.txtJaar->x());
    t.hv().MMdateFormat[0]->trigger();
    // Compared with the very first positions, so small shifts may not add up over several
    // switches.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(paneel[i]->geometry(), begin[i]);
    EXPECT_EQ(pv.txtDag->nextInFocusChain(), pv.txtMaand);
    EXPECT_EQ(pv.txtJaar->nextInFocusChain(), naDatum);
}

TEST(FilterWindow, CalendarPicksIntoTheEntry)
{
    Proef t;
    InvulPaneel &p = t.paneel();
    const proef::PaneelVelden pv(&p);
    // Shown for real, because the calendar's place is compared in screen coordinates and its
    // closing depends on window activation.
    t.v->show();
    t.hv().Lijst->setRow(5); // 10 March 2006
    // Called directly, so that the pane is sure to hold the entry of the row just set.
    p.Lijst_SelChange();
    ASSERT_EQ(p.getHuidigeRekening(), 3);
    // The pane writes two digits and the calendar plain numbers, so the text later tells which of
    // them wrote the box last.
    ASSERT_EQ(pv.txtMaand->text(), "03");

    // Clicks the button and returns the new calendar. A QPointer turns null when its object is
    // deleted, which a plain pointer would not show.
    auto open = [&] {
        pv.cmdPickDate->click();
        auto *k = p.findChild<frmKalender *>();
        return QPointer<frmKalender>(k);
    };
    // A closed calendar is deleted later through a posted event. No event loop runs at this point,
    // so those deletions are carried out here before the pointer is tested.
    auto dicht = [](const QPointer<frmKalender> &k) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return k.isNull();
    };

    QPointer<frmKalender> k = open();
    ASSERT_TRUE(k && k->isVisible());
    EXPECT_EQ(proef::kind<QCalendarWidget>(k, "Cal")->selectedDate(), QDate(2006, 3, 10));
    EXPECT_EQ(pv.txtMaand->text(), "03"); // the preset writes nothing
    // Under its button: right edges in line, top at the button's bottom.
    const QPoint hoek = pv.cmdPickDate->mapToGlobal(QPoint(pv.cmdPickDate->width(), pv.cmdPickDate->height()));
    // right() of a QRect is left + width - 1, hence the one added to reach the button's outer
    // edge.
    EXPECT_EQ(k->geometry().right() + 1, hoek.x());
    EXPECT_EQ(k->y(), hoek.y());

    // A day picked with the keyboard: boxes rewritten without leading zeros, stored.
    auto *dagen = proef::kind<QCalendarWidget>(k, "Cal")->findChild<QTableView *>();
    ASSERT_NE(dagen, nullptr);
    QTest::keyClick(dagen, Qt::Key_Right);
    EXPECT_EQ(pv.txtDag->text(), "11");
    EXPECT_EQ(pv.txtMaand->text(), "3");
    EXPECT_EQ(pv.txtJaar->text(), "2006");
    // The pick is in the document at once, while the calendar is still open.
    EXPECT_EQ(jmdUitDatum(t.doc().rekeningen[3].rekDatum), (JMD{2006, 3, 11}));
    // 31 January while the boxes hold 15 February: the day write alone gives
    // no date, the month write makes it one.
    proef::kind<QCalendarWidget>(k, "Cal")->setSelectedDate(QDate(2006, 2, 15));
    proef::kind<QCalendarWidget>(k, "Cal")->setSelectedDate(QDate(2006, 1, 31));
    EXPECT_EQ(jmdUitDatum(t.doc().rekeningen[3].rekDatum), (JMD{2006, 1, 31}));
    EXPECT_EQ(pv.txtDag->text() + pv.txtMaand->text(), "311");
    // Enter (as a double-click) closes it; the pick stays.
    QTest::keyClick(dagen, Qt::Key_Return);
    // The old calendar has to be gone before the next open, whose findChild could otherwise return
    // it again.
    EXPECT_TRUE(dicht(k));

    // Escape and the close picture close it too.
    k = open();
    ASSERT_TRUE(k);
    // The new calendar starts from the stored entry, which now holds the pick made before.
    EXPECT_EQ(proef::kind<QCalendarWidget>(k, "Cal")->selectedDate(), QDate(2006, 1, 31));
    QTest::keyClick(proef::kind<QCalendarWidget>(k, "Cal")->findChild<QTableView *>(), Qt::Key_Escape);
    EXPECT_TRUE(dicht(k));
    k = open();
    ASSERT_TRUE(k);
    // A press is enough, with the right button too; no release is sent.
    QTest::mousePress(proef::kind<QLabel>(k, "Picture1"), Qt::RightButton);
    EXPECT_TRUE(dicht(k));
    // Escape and the picture only close the calendar; they do not undo the earlier pick.
    EXPECT_EQ(jmdUitDatum(t.doc().rekeningen[3].rekDatum), (JMD{2006, 1, 31}));
    // So does activating the main window.
    k = open();
    ASSERT_TRUE(k);
    // The window system activates a window with some delay. The calendar has to be active first,
    // or activating the main window would take nothing away from it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return k->isActiveWindow(); }));
    t.v->activateWindow();
    // dicht runs again at each poll, so a close that comes some events later is still noticed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dicht(k); }));

    // An entry before 1900 opens the calendar in 1900.
    t.doc().rekeningen[3].rekDatum = *datumUitJMD(1850, 3, 15);
    // The date was changed in the document only, so the pane has to load the entry again before
    // the calendar reads it.
    p.Lijst_SelChange();
    k = open();
    ASSERT_TRUE(k);
    // Day and month stay as they were; only the year is raised from 1850 to 1900.
    EXPECT_EQ(proef::kind<QCalendarWidget>(k, "Cal")->selectedDate(), QDate(1900, 3, 15));
    k->close();
    EXPECT_TRUE(dicht(k));

    // No entry selected: the message and no calendar.
    t.doc().rekeningen.clear();
    // Redrawing the emptied list leaves the pane without a selected entry.
    t.v->ToonLijst(true);
    pv.cmdPickDate->click();
    EXPECT_EQ(p.findChild<frmKalender *>(), nullptr);
    // One message in the whole test, so none of the earlier openings and picks gave one.
    ASSERT_EQ(t.berichten.getoond.size(), 1u);
    EXPECT_EQ(t.berichten.getoond[0].prompt, t.L(TaalTekst::GeenBoekingGekozen));
    EXPECT_EQ(t.berichten.getoond[0].titel, t.L(TaalTekst::Fout));
}
