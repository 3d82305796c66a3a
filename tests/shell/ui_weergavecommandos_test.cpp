// The View menu's commands and the toolbar, driven as a user would: amount
// format, numbering, sort key and direction, refresh, the windows plugged
// into the menu, and what survives saving, opening and a new start.
#include "shell/frmmain.h"
#include "support/hoofdvelden.h"

#include "columns/kolommen.h"
#include "entry/ui_invulpaneel.h"
#include "support/paneelvelden.h"
#include "shell/frmeigenschappen.h"
#include "shell/frmwizard.h"
#include "model/nieuwelijst.h"
#include "platform/grid.h"
#include "shell/frmfilter.h"
#include "shell/ui_weergavecommandos.h"
#include "support/modaal.h"
#include "support/gescripte_berichten.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include "reports/frmgegroepeerd.h"
#include "reports/frmoverzicht.h"
#include "support/schemaplaatjes.h"

#include <gtest/gtest.h>

using namespace ab;

namespace {

struct Programma {
    Programma()
    {
        const QDir bin(QStringLiteral(AB_BIN_DIR));
        QFile::copy(bin.filePath(QStringLiteral("lang0.dat")), QDir(programma.path()).filePath("lang0.dat"));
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

Rekening rek(int maand, int categorie, const char *sub, const char *omschrijving, Bedrag bedrag, Bedrag excl = 0)
{
    Rekening r;
    r.rekDatum = *datumUitJMD(2024, maand, 1);
    r.rekCategorie = quint8(categorie);
    r.rekSubcategorie = QString::fromLatin1(sub);
    r.rekOmschrijving = QString::fromLatin1(omschrijving);
    r.rekBedrag = bedrag;
    r.rekBedragExcl = excl;
    return r;
}

constexpr Bedrag E = bedragEenheid;

// A menu caption without its access-key marker.
QString zonderToets(QString tekst)
{
    static const QRegularExpression markering(QStringLiteral("&(.)"));
    return tekst.replace(markering, QStringLiteral("\\1"));
}

QVector<int> gevinkt(const auto &items)
{
    QVector<int> uit;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i]->isChecked())
            uit << int(i);
    }
    return uit;
}

// The main window started in its own program folder, showing four entries:
// by date e1 (January), e2 (February), e0 (March), e3 (April).
struct Proef {
    explicit Proef(Programma &p, bool zakelijk = false) : p(p)
    {
        v = std::make_unique<Form1>(p.opties(), &berichten);
        v->Form_Load();
        bool zak = zakelijk;
        QString valuta;
        v->toon(nieuweLijst(doc(), zakelijk ? 1 : 0, QStringLiteral("Shop"), QStringLiteral("EUR"), QString(), 0, 0, zak,
                    valuta, v->staat().taal));
        doc().wisRekeningen();
        doc().voegRekeningToe(rek(3, 1, "rent", "Flat", 2500 * E, 2000 * E));
        doc().voegRekeningToe(rek(1, 0, "salary", "Acme", 3000 * E, 3000 * E));
        doc().voegRekeningToe(rek(2, 1, "food", "Bakery", 12 * E + 5000, 10 * E));
        doc().voegRekeningToe(rek(4, 1, "Food", "Apples", 3 * E + 7500, 0));
        v->ToonLijst(true);
        doc().eigenschappen.lijstGewijzigd = false;
    }
    LijstDocument &doc() { return v->staat().lijst; }
    const QString &L(TaalTekst k) { return v->staat().L(k); }
    Grid &grid() { return *hv().Lijst; }
    // The entries of the grid's rows, top to bottom.
    QVector<qint32> volgorde()
    {
        QVector<qint32> uit;
        for (int r = 1; r < grid().Rows(); ++r)
            uit << grid().RijRekening(r);
        return uit;
    }
    int rijVan(qint32 e) { return int(volgorde().indexOf(e)) + 1; }
    void selecteer(qint32 e)
    {
        grid().setRow(rijVan(e));
        grid().setRowSel(rijVan(e));
        hv().invulPaneel->Lijst_SelChange();
    }
    QString cel(qint32 e, int code) { return grid().TextMatrix(rijVan(e), gridKolom(doc().kolommen, code)); }

    Programma &p;
    GescripteBerichten berichten;
    // The window's controls, found by their object names.
    proef::HoofdVelden hv() const { return proef::HoofdVelden(*v); }
    std::unique_ptr<Form1> v;
};

} // namespace

TEST(ViewCommands, AmountFormatRewritesTheRowsAndThePane)
{
    Programma p;
    Proef t(p);
    const QString d = QString(t.v->staat().opmaak.decimaalTeken);
    t.selecteer(0);
    EXPECT_EQ(gevinkt(t.hv().MMbedrag), QVector<int>{1}); // without settings: grouped with decimals
    EXPECT_EQ(t.cel(0, kBedrag), "2 500" + d + "00");

    const struct {
        int item;
        QString huur, salaris; // entries 0 and 1
    } formaten[] = {
        {0, "2500" + d + "00", "3000" + d + "00"},
        {2, "2500", "3000"},
        {3, "2 500", "3 000"},
        {1, "2 500" + d + "00", "3 000" + d + "00"},
    };
    for (const auto &f : formaten) {
        t.hv().MMbedrag[size_t(f.item)]->trigger();
        EXPECT_EQ(t.v->staat().opmaak.bedragFormaat, f.item);
        EXPECT_EQ(gevinkt(t.hv().MMbedrag), QVector<int>{f.item});
        EXPECT_EQ(t.cel(0, kBedrag), f.huur);
        EXPECT_EQ(t.cel(1, kBedrag), f.salaris);
        EXPECT_EQ(proef::PaneelVelden(t.hv().invulPaneel).txtBedrag->text(), f.huur) << "the pane shows the selected entry anew";
    }
    // Choosing the ticked format again leaves it ticked.
    t.hv().MMbedrag[1]->trigger();
    EXPECT_EQ(gevinkt(t.hv().MMbedrag), QVector<int>{1});
    EXPECT_FALSE(t.doc().eigenschappen.lijstGewijzigd);
}

TEST(ViewCommands, NumberingAddsRenumbersAndRemovesColumnZero)
{
    Programma p;
    Proef t(p);
    Grid &g = t.grid();
    const KolomModel &k = t.doc().kolommen;
    const int kolommen = g.Cols();
    const QString datumKop = g.TextMatrix(0, 0);
    ASSERT_EQ(t.volgorde(), (QVector<qint32>{1, 2, 0, 3}));

    const auto dataBreedte = [&g](int van) {
        int som = 0;
        for (int c = van; c < g.Cols(); ++c)
            som += g.ColWidth(c);
        return som;
    };
    const int voor = dataBreedte(0);

    // None to row numbers: a narrow column 0, the data columns share the rest
    // in the same proportions.
    t.hv().MMnummering[1]->trigger();
    EXPECT_EQ(gevinkt(t.hv().MMnummering), QVector<int>{1});
    EXPECT_EQ(k.nummering, 1);
    ASSERT_EQ(g.Cols(), kolommen + 1);
    EXPECT_EQ(g.ColWidth(0), nummerKolomBreedte);
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("#"));
    EXPECT_EQ(g.TextMatrix(0, 1), datumKop);
    EXPECT_NEAR(dataBreedte(1), voor * double(g.Width() - nummerKolomBreedte) / g.Width(), 15 * g.Cols());
    for (int r = 1; r < g.Rows(); ++r)
        EXPECT_EQ(g.TextMatrix(r, 0), QString::number(r));
    EXPECT_EQ(t.cel(0, kOmschrijving), QStringLiteral("Flat"));

    // Row numbers to entry numbers: the column stays, the numbers change.
    t.hv().MMnummering[2]->trigger();
    EXPECT_EQ(g.Cols(), kolommen + 1);
    EXPECT_EQ(g.ColWidth(0), nummerKolomBreedte);
    for (int r = 1; r < g.Rows(); ++r)
        EXPECT_EQ(g.TextMatrix(r, 0), QString::number(g.RijRekening(r) + 1));

    // Entry numbers to none: the column goes.
    t.hv().MMnummering[0]->trigger();
    EXPECT_EQ(k.nummering, 0);
    EXPECT_EQ(g.Cols(), kolommen);
    EXPECT_EQ(g.TextMatrix(0, 0), datumKop);
    EXPECT_NEAR(dataBreedte(0), voor, 15 * g.Cols());
    EXPECT_EQ(t.cel(0, kOmschrijving), QStringLiteral("Flat"));
    EXPECT_EQ(gevinkt(t.hv().MMnummering), QVector<int>{0});
}

TEST(ViewCommands, SortMenuFollowsTheColumnsAndSortsTheGrid)
{
    Programma p;
    Proef t(p, true);
    LijstDocument &doc = t.doc();
    doc.zetKolomBestaat(kExtraLijst1, true);
    doc.kolommen.kolomTitel[kExtraLijst1] = QStringLiteral("R&D project");
    const char *projecten[] = {"b", "d", "a", "c"};
    for (int e = 0; e < 4; ++e)
        doc.extraLijstPlek(0, e) = QString::fromLatin1(projecten[e]);

    // Opening the View menu brings the sort items up to date.
    t.hv().MMweergave->popup(QPoint(0, 0));
    t.hv().MMweergave->hide();
    for (int i : {0, 1, 2, 3, 4, 5, 6, 10, 16})
        EXPECT_TRUE(t.hv().MMsort[size_t(i)]->isVisible()) << i;
    for (int i : {7, 8, 9, 11, 12, 13, 14, 15})
        EXPECT_FALSE(t.hv().MMsort[size_t(i)]->isVisible()) << i;
    EXPECT_EQ(zonderToets(t.hv().MMsort[10]->text()), QStringLiteral("R&D project"));
    EXPECT_EQ(zonderToets(t.hv().MMsort[2]->text()), doc.kolommen.kolomTitel[kOmschrijving]);
    EXPECT_EQ(gevinkt(t.hv().MMsort), QVector<int>{0});

    // By description; the selected entry stays selected in its new row.
    t.selecteer(2);
    t.hv().MMsort[2]->trigger();
    EXPECT_EQ(doc.sorteer.sorteerItem, 2);
    EXPECT_EQ(gevinkt(t.hv().MMsort), QVector<int>{2});
    EXPECT_EQ(t.volgorde(), (QVector<qint32>{1, 3, 2, 0}));
    EXPECT_EQ(t.hv().invulPaneel->getHuidigeRekening(), 2);

    t.hv().MMafnemend->trigger();
    EXPECT_FALSE(doc.sorteer.oplopend);
    EXPECT_TRUE(t.hv().MMafnemend->isChecked());
    EXPECT_FALSE(t.hv().MMtoenemend->isChecked());
    EXPECT_EQ(t.volgorde(), (QVector<qint32>{0, 2, 3, 1}));
    EXPECT_EQ(t.hv().invulPaneel->getHuidigeRekening(), 2);
    t.hv().MMafnemend->trigger(); // the ticked direction stays ticked
    EXPECT_TRUE(t.hv().MMafnemend->isChecked());
    t.hv().MMtoenemend->trigger();
    EXPECT_TRUE(doc.sorteer.oplopend);

    // By the extra column; when the column goes, its item stays ticked but
    // hidden, and the grid is ordered by date.
    t.hv().MMsort[10]->trigger();
    EXPECT_EQ(t.volgorde(), (QVector<qint32>{2, 0, 3, 1}));
    doc.zetKolomBestaat(kExtraLijst1, false);
    t.v->ToonLijst(false);
    t.hv().MMweergave->popup(QPoint(0, 0));
    t.hv().MMweergave->hide();
    EXPECT_FALSE(t.hv().MMsort[10]->isVisible());
    EXPECT_EQ(gevinkt(t.hv().MMsort), QVector<int>{10});
    EXPECT_EQ(t.volgorde(), (QVector<qint32>{1, 2, 0, 3}));
}

TEST(ViewCommands, SeparateAmountColumnsNameTheAmountItem)
{
    Programma p;
    Proef t(p);
    t.doc().kolommen.kolommenApart = true;
    t.v->weergaveCommandos().ZetSorteerMenu();
    EXPECT_EQ(zonderToets(t.hv().MMsort[3]->text()), t.L(TaalTekst::Bedrag));
    EXPECT_FALSE(t.hv().MMsort[4]->isVisible());
}

TEST(ViewCommands, RefreshGathersTheChoiceListsFromEveryEntry)
{
    Programma p;
    Proef t(p, true);
    LijstDocument &doc = t.doc();
    // A filter hides the income entry: its values are offered all the same.
    doc.filter.filterCategorie = 1;
    t.v->ToonLijst(false);
    doc.rekeningen[2].rekSubcategorie = QStringLiteral("FOOD");
    t.hv().MMvernieuw->trigger();

    const QStringList subs = proef::PaneelVelden(t.hv().invulPaneel).txtSubcategorie->lijst().items();
    // Letter case counts; a value no entry has any more is gone.
    for (const char *s : {"rent", "salary", "Food", "FOOD"})
        EXPECT_TRUE(subs.contains(QString::fromLatin1(s))) << s;
    EXPECT_EQ(subs.size(), 4);
    const QString d = QString(t.v->staat().opmaak.decimaalTeken);
    // Entry 3 has no amount excl. VAT and so no percentage.
    EXPECT_EQ(proef::PaneelVelden(t.hv().invulPaneel).txtPercentage->lijst().items(),
              QStringList({"0" + d + "0%", "25" + d + "0%"}));
    EXPECT_EQ(t.volgorde(), (QVector<qint32>{2, 0, 3}));

    // A standard list offers no percentages.
    Proef s(p);
    s.hv().MMvernieuw->trigger();
    EXPECT_TRUE(proef::PaneelVelden(s.hv().invulPaneel).txtPercentage->lijst().items().isEmpty());
}

TEST(ViewCommands, SortOrderAndNumberingSurviveSavingOpeningAndANewStart)
{
    Programma p;
    const QString pad = p.lijst(QStringLiteral("shop.kbxg"));
    {
        Proef t(p);
        t.hv().MMsort[2]->trigger();
        t.hv().MMafnemend->trigger();
        t.hv().MMnummering[2]->trigger();
        t.hv().MMbedrag[2]->trigger();
        t.berichten.paden = {pad};
        t.hv().MMsaveAs->trigger();
        ASSERT_TRUE(QFile::exists(pad));

        // Another order, then the list opened again: its own order comes back;
        // the numbering belongs to the program and stays.
        t.hv().MMsort[0]->trigger();
        t.hv().MMtoenemend->trigger();
        t.doc().eigenschappen.lijstGewijzigd = false;
        t.berichten.paden = {pad};
        t.hv().MMopen->trigger();
        EXPECT_EQ(gevinkt(t.hv().MMsort), QVector<int>{2});
        EXPECT_TRUE(t.hv().MMafnemend->isChecked());
        EXPECT_EQ(t.volgorde(), (QVector<qint32>{0, 2, 3, 1}));
        EXPECT_EQ(t.grid().TextMatrix(0, 0), QStringLiteral("#"));
        EXPECT_EQ(t.grid().TextMatrix(1, 0), QStringLiteral("1"));
        EXPECT_EQ(t.grid().TextMatrix(2, 0), QStringLiteral("3"));
        t.v->Form_Unload(); // the settings written
    }

    // A new start opens the list from the command line with the saved
    // numbering and amount format.
    GescripteBerichten berichten;
    StartOpties o = p.opties();
    o.argumenten = {pad};
    Form1 v(o, &berichten);
    v.Form_Load();
    const proef::HoofdVelden hv(v);
    EXPECT_EQ(gevinkt(hv.MMnummering), QVector<int>{2});
    EXPECT_EQ(gevinkt(hv.MMbedrag), QVector<int>{2});
    EXPECT_EQ(gevinkt(hv.MMsort), QVector<int>{2});
    EXPECT_EQ(hv.Lijst->TextMatrix(0, 0), QStringLiteral("#"));
    EXPECT_EQ(hv.Lijst->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(hv.Lijst->TextMatrix(1, gridKolom(v.staat().lijst.kolommen, kBedrag)), QStringLiteral("2500"));
}

TEST(Toolbar, EveryButtonOnce)
{
    Programma p;
    Proef t(p);
    Form1 &v = *t.v;
    const proef::HoofdVelden hv(v);
    // Refresh shows: a value no choice list offers yet.
    t.doc().rekeningen[3].rekSubcategorie = QStringLiteral("fruit");

    bool wizard = false, eigenschappen = false;
    auto klik = [&](int k) { hv.Toolbar1Knop[size_t(k)]->trigger(); };
    for (int k = 1; k <= 16; ++k) {
        SCOPED_TRACE(k);
        const size_t berichten = t.berichten.getoond.size();
        const int dialogen = int(t.berichten.dialoogTitels.size());
        switch (k) {
        case 1: {
            Modaal m([&] {
                auto *d = v.findChild<frmNieuw *>();
                wizard = d && d->isVisible();
                if (d)
                    proef::kind<QPushButton>(d, "cmdCancel")->click();
            });
            klik(k);
            EXPECT_TRUE(wizard);
            break;
        }
        case 2:
            klik(k);
            ASSERT_EQ(t.berichten.dialoogTitels.size(), dialogen + 1);
            EXPECT_EQ(t.berichten.dialoogTitels.last(), t.L(TaalTekst::OpenenTitel));
            break;
        case 3:
            klik(k);
            ASSERT_EQ(t.berichten.dialoogTitels.size(), dialogen + 1);
            EXPECT_EQ(t.berichten.dialoogTitels.last(), t.L(TaalTekst::InvoegenTitel));
            break;
        case 4: // a list never saved asks for a name
            klik(k);
            ASSERT_EQ(t.berichten.dialoogTitels.size(), dialogen + 1);
            EXPECT_EQ(t.berichten.dialoogTitels.last(), t.L(TaalTekst::OpslaanAlsTitel));
            break;
        case 6: {
            Modaal m([&] {
                auto *d = v.findChild<frmEigenschappen *>();
                eigenschappen = d && d->isVisible();
                if (d)
                    proef::kind<QPushButton>(d, "cmdCancel")->click();
            });
            klik(k);
            EXPECT_TRUE(eigenschappen);
            break;
        }
        case 10:
            EXPECT_FALSE(proef::PaneelVelden(hv.invulPaneel).txtSubcategorie->lijst().items().contains("fruit"));
            klik(k);
            EXPECT_TRUE(proef::PaneelVelden(hv.invulPaneel).txtSubcategorie->lijst().items().contains("fruit"));
            break;
        case 12: {
            bool filter = false;
            Modaal m([&] {
                auto *d = v.findChild<frmFilter *>();
                filter = d && d->isVisible();
                if (d)
                    proef::kind<QPushButton>(d, "Command2")->click();
            });
            klik(k);
            EXPECT_TRUE(filter);
            break;
        }
        case 15: {
            // The overview: its window opens.
            bool overzicht = false;
            Modaal m([&] {
                auto *d = v.findChild<frmOverzicht *>();
                overzicht = d && d->isVisible();
                if (d)
                    d->close();
            });
            klik(k);
            EXPECT_TRUE(overzicht);
            break;
        }
        case 16: {
            // The grouped list: its window opens.
            bool gegroepeerd = false;
            Modaal m([&] {
                auto *d = v.findChild<frmGegroepeerd *>();
                gegroepeerd = d && d->isVisible();
                if (d)
                    d->close();
            });
            klik(k);
            EXPECT_TRUE(gegroepeerd);
            break;
        }
        case 13: {
            // The sort menu pops up just below the button, its items up to date.
            t.doc().kolommen.kolomTitel[kOmschrijving] = QStringLiteral("What");
            klik(k);
            EXPECT_TRUE(hv.MMsorteren->isVisible());
            const QWidget *knop = hv.Toolbar1->widgetForAction(hv.Toolbar1Knop[13]);
            EXPECT_EQ(hv.MMsorteren->y(), knop->mapToGlobal(QPoint(0, knop->height())).y());
            EXPECT_EQ(zonderToets(hv.MMsort[2]->text()), QStringLiteral("What"));
            hv.MMsorteren->hide();
            break;
        }
        case 8:
            // Print: plugged in by the main window (the print dialog is
            // driven in the print tests).
            EXPECT_TRUE(hv.Toolbar1Knop[8]->isEnabled());
            break;
        default:
            // Separators: nothing happens.
            EXPECT_TRUE(hv.Toolbar1Knop[size_t(k)]->isSeparator() || !hv.Toolbar1Knop[size_t(k)]->isEnabled());
            v.Toolbar1_ButtonClick(hv.Toolbar1Knop[size_t(k)]);
            EXPECT_EQ(t.berichten.dialoogTitels.size(), dialogen);
            break;
        }
        EXPECT_EQ(t.berichten.getoond.size(), berichten);
    }
    EXPECT_EQ(t.volgorde(), (QVector<qint32>{1, 2, 0, 3}));
}

TEST(Toolbar, WindowsPluggedInLaterAnswerTheirButtons)
{
    Programma p;
    Proef t(p);
    Form1 &v = *t.v;
    const proef::HoofdVelden hv(v);
    ASSERT_TRUE(hv.Toolbar1Knop[8]->isEnabled()); // the main list's print dialog

    bool printer = false;
    QStringList afgedrukt;
    v.weergaveCommandos().koppelPrinten([&] { return printer; },
                              [&](const QString &titel, const QString &subtitel, int modus) {
                                  afgedrukt << titel << subtitel << QString::number(modus);
                              });
    EXPECT_TRUE(hv.Toolbar1Knop[8]->isEnabled());
    hv.Toolbar1Knop[8]->trigger(); // no printer: nothing more
    EXPECT_TRUE(afgedrukt.isEmpty());
    printer = true;
    hv.MMafdrukken->trigger();
    EXPECT_EQ(afgedrukt, QStringList({"Shop", t.L(TaalTekst::SubtitelAlles), "0"}));

    // A filter the grid no longer matches: the user is told, the list is
    // printed as shown.
    afgedrukt.clear();
    t.doc().filter.filterCategorie = 1;
    v.ToonLijst(false);
    t.doc().rekeningen.zetCategorie(0, 0);
    hv.Toolbar1Knop[8]->trigger();
    ASSERT_EQ(t.berichten.getoond.size(), 1u);
    EXPECT_EQ(t.berichten.getoond[0].prompt, t.L(TaalTekst::FilterVerlopenAfdrukken));
    EXPECT_EQ(t.berichten.getoond[0].titel, t.L(TaalTekst::FilterTitel));
    EXPECT_EQ(t.berichten.getoond[0].stijl, vbOKOnly | vbInformation);
    EXPECT_EQ(afgedrukt, QStringList({"Shop", t.L(TaalTekst::SubtitelGekozen), "0"}));

    // Recurring payments: the due run follows the dialog.
    int regelmatig = 0;
    v.weergaveCommandos().koppelRegelmatig([&] { ++regelmatig; });
    EXPECT_TRUE(hv.MMregelmatig->isEnabled());
    hv.MMregelmatig->trigger();
    EXPECT_EQ(regelmatig, 1);
}
