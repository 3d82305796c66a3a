// Editing the selected entry in place from the entry pane: every field of
// both list kinds, the VAT by lock state, refused input, completion, adding,
// deleting and dating entries, the category buttons and the hidden picture.
#include "entry/paneelhulp.h"

#include <QBuffer>
#include <vector>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ab;
using namespace ab::proef;

namespace {

void voegKolomToe(LijstDocument &d, int code, const QString &titel)
{
    KolomModel &k = d.kolommen;
    k.kolomBestaat[size_t(code)] = true;
    k.kolomPositie[size_t(code)] = k.aantalKolommen++;
    k.kolomTitel[size_t(code)] = titel;
}

// A list of three entries, the middle one selected.
void drieRekeningen(Paneel &p, Bedrag excl = 0)
{
    LijstDocument &d = p.doc();
    d.rekeningen.append(rek(dag(2024, 5, 1), 0, "Salaris", 1000 * E, excl ? 1000 * E : 0, "mei"));
    d.rekeningen.append(rek(dag(2024, 5, 2), 1, "Huur", 100 * E, excl, "huur mei"));
    d.rekeningen.append(rek(dag(2024, 5, 3), 1, "Auto", 30 * E, excl ? 30 * E : 0, "benzine"));
    p.p->zetInvulVeldenGoed();
    p.p->ToonLijst(true);
    p.kies(2);
    ASSERT_EQ(p.gekozen(), 1);
    d.eigenschappen.lijstGewijzigd = false;
}

} // namespace

TEST(InvulBewerking, EveryFieldOfAStandardList)
{
    Paneel p(false);
    LijstDocument &d = p.doc();
    voegKolomToe(d, kExtraBedrag2, "Km");
    voegKolomToe(d, kExtraLijst1, "Project");
    voegKolomToe(d, kExtraTekst3, "Notitie");
    drieRekeningen(p);
    const qint32 e = 1;

    Paneel::typ(p.v.txtDag, "9");
    EXPECT_EQ(p.rek(e).rekDatum, dag(2024, 5, 9));
    Paneel::typ(p.v.txtMaand, "12");
    Paneel::typ(p.v.txtJaar, "2023");
    EXPECT_EQ(p.rek(e).rekDatum, dag(2023, 12, 9));
    EXPECT_EQ(p.cel(kDatum), "09/12/2023");
    EXPECT_TRUE(d.eigenschappen.lijstGewijzigd);

    Paneel::typ(p.v.txtOmschrijving, "december");
    EXPECT_EQ(p.rek(e).rekOmschrijving, "december");
    EXPECT_EQ(p.cel(kOmschrijving), "december");

    Paneel::typ(p.v.txtSubcategorie, "Wonen");
    EXPECT_EQ(p.rek(e).rekSubcategorie, "Wonen");
    EXPECT_EQ(p.cel(kSubcategorie), "Wonen");

    // The amount: totals of its category corrected by the difference.
    const Bedrag alle = p.t(2), getoond = p.t(3);
    Paneel::typ(p.v.txtBedrag, "125.5");
    EXPECT_EQ(p.rek(e).rekBedrag, 1255000);
    EXPECT_EQ(p.t(2), alle + 255000);
    EXPECT_EQ(p.t(3), getoond + 255000);
    EXPECT_EQ(p.t(4), 0) << "no excl. VAT in a standard list";
    EXPECT_EQ(p.cel(kBedrag), "125.50");
    EXPECT_EQ(p.v.pctCijfertjes->waardeTekst(4), "155.50") << "expenses: 125.50 + 30.00";

    // Extra amount 2 of an expense: typing 10 over 4 raises slots 13 and 15 by 6.
    p.doc().extraBedragPlek(1, e) = 4 * E;
    p.staat.totalen.totalen[13] += 4 * E;
    p.staat.totalen.totalen[15] += 4 * E;
    const Bedrag s13 = p.t(13), s15 = p.t(15);
    Paneel::typ(p.v.txtExtraBedrag[1], "10");
    EXPECT_EQ(p.doc().extraBedrag(1, e), 10 * E);
    EXPECT_EQ(p.t(13), s13 + 6 * E);
    EXPECT_EQ(p.t(15), s15 + 6 * E);
    EXPECT_EQ(p.cel(kExtraBedrag2), "10.00");

    Paneel::typ(p.v.txtExtraLijst[0], "Verbouwing");
    EXPECT_EQ(p.doc().extraLijst(0, e), "Verbouwing");
    EXPECT_EQ(p.cel(kExtraLijst1), "Verbouwing");
    Paneel::typ(p.v.txtExtraTekst[2], "zie bon");
    EXPECT_EQ(p.doc().extraTekst(2, e), "zie bon");
    EXPECT_EQ(p.cel(kExtraTekst3), "zie bon");

    // Category: the amounts move to income, the row says so.
    const Bedrag inkomen = p.t(0);
    QTest::mouseClick(p.v.optCategorie[0], Qt::LeftButton);
    EXPECT_EQ(p.categorie(e), 0);
    EXPECT_EQ(p.t(0), inkomen + 1255000);
    EXPECT_EQ(p.t(1), inkomen + 1255000);
    EXPECT_EQ(p.t(2), alle - 100 * E);
    EXPECT_EQ(p.t(12), 10 * E);
    EXPECT_EQ(p.t(13), s13 + 6 * E - 10 * E);
    EXPECT_EQ(p.cel(kCategorie), "inkomsten");
    // A second click on the chosen option changes nothing.
    const auto voor = p.staat.totalen.totalen;
    p.p->optCategorie_Click(0);
    EXPECT_EQ(p.staat.totalen.totalen, voor);
    EXPECT_EQ(p.categorie(e), 0);

    // The VAT fields of a standard list only take their colours.
    p.staat.slotStand = 0;
    Paneel::typ(p.v.txtExcl, "x");
    EXPECT_TRUE(p.v.txtBedrag->isEnabled());
    EXPECT_EQ(p.rek(e).rekBedragExcl, 0);
    EXPECT_TRUE(p.berichten.getoond.empty());
}

TEST(InvulBewerking, RefusedInputStoresNothing)
{
    Paneel p(false);
    p.staat.opmaak.decimaalTeken = u',';
    drieRekeningen(p);
    const auto totalen = p.staat.totalen.totalen;
    p.v.txtBedrag->setText("12,5x"); // pasted
    EXPECT_TRUE(Paneel::rood(p.v.txtBedrag));
    EXPECT_EQ(p.rek(1).rekBedrag, 100 * E);
    EXPECT_EQ(p.staat.totalen.totalen, totalen);
    EXPECT_EQ(p.cel(kBedrag), "100,00");
    QTest::keyClick(p.v.txtBedrag, Qt::Key_Backspace);
    EXPECT_FALSE(Paneel::rood(p.v.txtBedrag));
    EXPECT_EQ(p.rek(1).rekBedrag, 125000);
    EXPECT_EQ(p.t(2), totalen[2] + 125000 - 100 * E);

    // A value whose total leaves the amount range is refused as well.
    p.doc().eigenschappen.lijstGewijzigd = false;
    p.staat.totalen.totalen[2] = std::numeric_limits<Bedrag>::max() - 10 * E;
    p.staat.totalen.totalen[3] = p.t(2);
    p.v.txtBedrag->setText("900");
    EXPECT_TRUE(Paneel::rood(p.v.txtBedrag));
    EXPECT_EQ(p.rek(1).rekBedrag, 125000);
    EXPECT_FALSE(p.doc().eigenschappen.lijstGewijzigd);

    // An invalid date: all three boxes red, the entry keeps its date.
    p.v.txtJaar->setText("2023");
    p.v.txtMaand->setText("2");
    EXPECT_EQ(p.rek(1).rekDatum, dag(2023, 2, 2));
    p.v.txtDag->setText("29");
    EXPECT_TRUE(Paneel::rood(p.v.txtDag) && Paneel::rood(p.v.txtMaand) && Paneel::rood(p.v.txtJaar));
    EXPECT_EQ(p.rek(1).rekDatum, dag(2023, 2, 2));
    p.v.txtJaar->setText("2024");
    EXPECT_FALSE(Paneel::rood(p.v.txtDag));
    EXPECT_EQ(p.rek(1).rekDatum, dag(2024, 2, 29));
    // Typing a year: 2 and 20 refused, 202 stored.
    p.v.txtDag->setText("28");
    p.v.txtJaar->selectAll();
    QTest::keyClick(p.v.txtJaar, Qt::Key_2);
    EXPECT_TRUE(Paneel::rood(p.v.txtJaar));
    QTest::keyClick(p.v.txtJaar, Qt::Key_0);
    EXPECT_TRUE(Paneel::rood(p.v.txtJaar));
    QTest::keyClick(p.v.txtJaar, Qt::Key_2);
    EXPECT_FALSE(Paneel::rood(p.v.txtJaar));
    EXPECT_EQ(p.rek(1).rekDatum, *datumUitJMD(202, 2, 28));
    Paneel::typ(p.v.txtJaar, "99");
    EXPECT_TRUE(Paneel::rood(p.v.txtJaar));
    Paneel::typ(p.v.txtJaar, "abc");
    EXPECT_EQ(p.rek(1).rekDatum, *datumUitJMD(202, 2, 28));
}

TEST(InvulBewerking, TodayButtonAndItsState)
{
    Paneel p(false);
    drieRekeningen(p);
    EXPECT_TRUE(p.v.cmdVandaag->isEnabled());
    // The clock says 7 August 2025.
    QTest::mouseClick(p.v.cmdVandaag, Qt::LeftButton);
    EXPECT_EQ(p.v.txtDag->text(), "7");
    EXPECT_EQ(p.v.txtMaand->text(), "8");
    EXPECT_EQ(p.v.txtJaar->text(), "2025");
    EXPECT_EQ(p.rek(1).rekDatum, dag(2025, 8, 7));
    EXPECT_FALSE(p.v.cmdVandaag->isEnabled());
    Paneel::typ(p.v.txtDag, "6");
    EXPECT_TRUE(p.v.cmdVandaag->isEnabled());
    Paneel::typ(p.v.txtDag, "07");
    EXPECT_FALSE(p.v.cmdVandaag->isEnabled());
    // A box that is not a number leaves the button as it is.
    Paneel::typ(p.v.txtMaand, "");
    EXPECT_FALSE(p.v.cmdVandaag->isEnabled());

    // Today is read once: a clock passing midnight between the boxes
    // still gives one real date.
    int keer = 0;
    p.p->klok = [&keer] {
        return QDateTime(QDate(2025, 1, 31).addDays(keer++), QTime(23, 59, 59));
    };
    p.p->cmdVandaag_Click();
    EXPECT_EQ(p.rek(1).rekDatum, dag(2025, 1, 31));
}

TEST(InvulBewerking, VatByLockState)
{
    Paneel p(true);
    LijstDocument &d = p.doc();
    d.rekeningen.append(rek(dag(2024, 5, 1), 0, "a", 50 * E, 100 * E));
    p.p->ToonLijst(true);
    const qint32 e = 0;

    // Lock state 2: the VAT follows the two amounts.
    p.p->imgLocker_Click(2);
    EXPECT_FALSE(p.v.txtBTW->isEnabled());
    EXPECT_FALSE(p.v.txtPercentage->isEnabled());
    EXPECT_EQ(p.v.txtBTW->palette().color(QPalette::Base), QColor(0xFF, 0xC0, 0xC0));
    EXPECT_EQ(p.v.imgLocker[2]->toolTip(), "L276");
    EXPECT_EQ(p.v.imgLocker[0]->toolTip(), "L277");
    Paneel::typ(p.v.txtBedrag, "121");
    EXPECT_EQ(p.v.txtBTW->text(), "21.00");
    EXPECT_EQ(p.v.txtPercentage->currentText(), "21.0%");
    EXPECT_EQ(p.t(0), 121 * E);
    EXPECT_EQ(p.t(4), 100 * E);
    EXPECT_EQ(p.cel(kBTW), "21.00");
    EXPECT_EQ(p.cel(kExcl), "100.00");
    Paneel::typ(p.v.txtExcl, "121");
    EXPECT_EQ(p.v.txtBTW->text(), "");
    EXPECT_EQ(p.v.txtPercentage->currentText(), "0%");
    EXPECT_EQ(p.t(4), 121 * E);
    EXPECT_EQ(p.t(6), 121 * E);

    // Lock state 1: excl. VAT computed from the percentage.
    QTest::mouseClick(p.v.imgLocker[1], Qt::LeftButton);
    EXPECT_EQ(p.staat.slotStand, 1);
    EXPECT_FALSE(p.v.txtExcl->isEnabled());
    EXPECT_TRUE(p.v.txtBTW->isEnabled());
    Paneel::typ(p.v.txtPercentage, "21%");
    EXPECT_EQ(p.v.txtBTW->text(), "21.00");
    EXPECT_EQ(p.v.txtExcl->text(), "100.00");
    EXPECT_EQ(p.rek(e).rekBedragExcl, 100 * E);
    EXPECT_EQ(p.t(4), 100 * E);
    Paneel::typ(p.v.txtBedrag, "100");
    EXPECT_EQ(p.v.txtBTW->text(), "17.36");
    EXPECT_EQ(p.rek(e).rekBedragExcl, 826400);
    EXPECT_EQ(p.t(4), 826400);
    EXPECT_EQ(p.t(6), 826400);
    EXPECT_EQ(p.cel(kExcl), "82.64");
    // From the VAT amount: the percentage follows.
    Paneel::typ(p.v.txtBTW, "20");
    EXPECT_EQ(p.v.txtPercentage->currentText(), "25.0%");
    EXPECT_EQ(p.rek(e).rekBedragExcl, 80 * E);
    Paneel::typ(p.v.txtBTW, "100");
    EXPECT_EQ(p.v.txtPercentage->currentText(), "");
    EXPECT_EQ(p.v.txtExcl->text(), "");
    EXPECT_EQ(p.rek(e).rekBedragExcl, 0);

    // Lock state 0: incl. VAT computed.
    p.p->imgLocker_Click(0);
    EXPECT_FALSE(p.v.txtBedrag->isEnabled());
    Paneel::typ(p.v.txtPercentage, "21");
    Paneel::typ(p.v.txtExcl, "100");
    EXPECT_EQ(p.v.txtBTW->text(), "21.00");
    EXPECT_EQ(p.v.txtBedrag->text(), "121.00");
    EXPECT_EQ(p.rek(e).rekBedrag, 121 * E);
    EXPECT_EQ(p.t(0), 121 * E);
    EXPECT_EQ(p.t(1), 121 * E);
    EXPECT_EQ(p.cel(kBedrag), "121.00");
    // A VAT product beyond the amount range is refused.
    const auto totalen = p.staat.totalen.totalen;
    p.v.txtPercentage->setEditText("922337203685477");
    EXPECT_TRUE(Paneel::rood(p.v.txtPercentage));
    EXPECT_EQ(p.rek(e).rekBedrag, 121 * E);
    EXPECT_EQ(p.staat.totalen.totalen, totalen);

    // Clicking the chosen lock again re-applies the colours of invalid text.
    p.p->imgLocker_Click(1);
    Paneel::typ(p.v.txtBTW, "x");
    EXPECT_TRUE(Paneel::rood(p.v.txtBTW));
    p.p->imgLocker_Click(1);
    EXPECT_TRUE(Paneel::rood(p.v.txtBTW));
    EXPECT_TRUE(p.berichten.getoond.empty());
}

TEST(InvulBewerking, AnAmountTheProgramWritesIsShownWhole)
{
    // Incl. VAT computed as 1 209 999 999 998.79: the field shows that
    // amount, not a rounded whole number; after the lock moves, a key that
    // changes nothing stores nothing and one that does edits the whole value.
    Paneel p(true);
    const Bedrag incl = 12099999999987900, excl = 9999999999990000;
    p.doc().rekeningen.append(rek(dag(2024, 5, 1), 0, "a", incl, excl));
    p.p->imgLocker_Click(0);
    p.p->ToonLijst(true);
    EXPECT_EQ(p.v.txtBedrag->text(), "1209999999998.79");
    QTest::mouseClick(p.v.imgLocker[1], Qt::LeftButton);
    ASSERT_TRUE(p.v.txtBedrag->isEnabled());
    p.v.txtBedrag->setFocus();
    QTest::keyClick(p.v.txtBedrag, Qt::Key_Home);
    QTest::keyClick(p.v.txtBedrag, Qt::Key_Backspace);
    EXPECT_EQ(p.rek(0).rekBedrag, incl);
    EXPECT_EQ(p.rek(0).rekBedragExcl, excl);
    QTest::keyClick(p.v.txtBedrag, Qt::Key_End);
    QTest::keyClick(p.v.txtBedrag, Qt::Key_Backspace);
    EXPECT_EQ(p.v.txtBedrag->text(), "1209999999998.7");
    EXPECT_EQ(p.rek(0).rekBedrag, 12099999999987000);
}

TEST(InvulBewerking, BusinessCategoryMovesBothAmounts)
{
    Paneel p(true);
    voegKolomToe(p.doc(), kExtraBedrag1, "Km");
    p.doc().rekeningen.append(rek(dag(2024, 5, 1), 0, "a", 100 * E, 826400));
    p.doc().extraBedragPlek(0, 0) = 3 * E;
    p.p->zetInvulVeldenGoed();
    p.p->ToonLijst(true);
    QTest::mouseClick(p.v.optCategorie[1], Qt::LeftButton);
    for (auto [slot, waarde] : {std::pair{0, Bedrag(0)}, {1, 0}, {2, 100 * E}, {3, 100 * E}, {4, 0}, {6, 0},
                                {5, 826400}, {7, 826400}, {8, 0}, {9, 3 * E}, {10, 0}, {11, 3 * E}})
        EXPECT_EQ(p.t(slot), waarde) << slot;
    EXPECT_EQ(p.cel(kCategorie), "uitgaven");
    EXPECT_EQ(p.v.pctCijfertjes->regels()[6].waarde, 100 * E);
}

TEST(InvulBewerking, CompletionFromTheChoiceList)
{
    Paneel p(false);
    drieRekeningen(p);
    p.p->zetKeuzeLijst(-1, {"Huur", "huishouden"}); // sorted: huishouden, Huur
    QLineEdit *v = p.v.txtSubcategorie->lineEdit();
    Paneel::typ(p.v.txtSubcategorie, "");
    QTest::keyClick(v, Qt::Key_H);
    EXPECT_EQ(v->text(), "huishouden");
    EXPECT_EQ(v->selectedText(), "uishouden");
    EXPECT_EQ(p.rek(1).rekSubcategorie, "huishouden");
    QTest::keyClick(v, Qt::Key_U);
    EXPECT_EQ(v->selectedText(), "ishouden");
    QTest::keyClick(v, Qt::Key_U);
    EXPECT_EQ(v->text(), "Huur");
    EXPECT_EQ(v->selectedText(), "r");
    EXPECT_EQ(p.rek(1).rekSubcategorie, "Huur");
    // Backspace on the completed tail leaves what was typed, as typed.
    QTest::keyClick(v, Qt::Key_Backspace);
    EXPECT_EQ(v->text(), "Huu");
    EXPECT_EQ(p.rek(1).rekSubcategorie, "Huu");
    // No item begins with it: stored as typed; typing inside completes nothing.
    QTest::keyClick(v, Qt::Key_X);
    EXPECT_EQ(p.rek(1).rekSubcategorie, "Huux");
    v->setCursorPosition(1);
    QTest::keyClick(v, Qt::Key_U);
    EXPECT_EQ(p.rek(1).rekSubcategorie, "Huuux");

    // An item chosen from the list stays as chosen, also where completion
    // would have found another item first.
    p.p->zetKeuzeLijst(-1, {"auto", "Auto"});
    Paneel::typ(p.v.txtSubcategorie, "");
    const int i = p.v.txtSubcategorie->findText("Auto", Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_EQ(i, 1);
    p.v.txtSubcategorie->setCurrentIndex(i);
    emit p.v.txtSubcategorie->activated(i);
    EXPECT_EQ(p.v.txtSubcategorie->currentText(), "Auto");
    EXPECT_EQ(p.rek(1).rekSubcategorie, "Auto");
    EXPECT_EQ(p.cel(kSubcategorie), "Auto");
}

TEST(InvulBewerking, NoSelectedEntryIsReported)
{
    Paneel p(false);
    drieRekeningen(p);
    p.grid.setTextMatrix(2, 2, "anders"); // the row no longer shows its entry
    p.v.txtOmschrijving->setText("x");
    ASSERT_EQ(p.berichten.getoond.size(), 1u);
    EXPECT_EQ(p.berichten.getoond[0].prompt, "L14");
    EXPECT_EQ(p.berichten.getoond[0].stijl, 16);
    EXPECT_EQ(p.berichten.getoond[0].titel, "L1");
    EXPECT_EQ(p.rek(1).rekOmschrijving, "huur mei");
    p.p->cmdWis_Click();
    EXPECT_EQ(p.berichten.getoond.back().prompt, "L15");
    EXPECT_EQ(p.doc().aantalRekeningen(), 3);
}

TEST(NieuwEnWis, BothDirectionsAndUnderAFilter)
{
    for (bool oplopend : {true, false}) {
        Paneel p(true);
        p.doc().sorteer.oplopend = oplopend;
        voegKolomToe(p.doc(), kExtraBedrag1, "Km");
        voegKolomToe(p.doc(), kExtraTekst1, "Notitie");
        drieRekeningen(p, 10 * E);
        const auto totalen = p.staat.totalen.totalen;
        QTest::mouseClick(p.v.cmdNieuw, Qt::LeftButton);
        ASSERT_EQ(p.doc().aantalRekeningen(), 4);
        const RekeningVelden &n = p.rek(3);
        EXPECT_EQ(n.rekDatum, dag(2024, 5, 2)) << "the selected entry's date";
        EXPECT_EQ(p.categorie(3), 1) << "the selected entry (an expense) set the option";
        EXPECT_EQ(n.rekBedrag, 0);
        EXPECT_EQ(p.doc().extraTekst(0, 3), "");
        EXPECT_EQ(p.grid.RowSel(), oplopend ? 4 : 1);
        EXPECT_EQ(p.gekozen(), 3);
        EXPECT_EQ(p.staat.totalen.totalen, totalen);
        EXPECT_TRUE(p.doc().eigenschappen.lijstGewijzigd);
        QWidget *focus = p.vlak.focusWidget();
        EXPECT_TRUE(focus == p.v.txtSubcategorie || focus == p.v.txtSubcategorie->lineEdit());
        EXPECT_EQ(p.v.txtBedrag->text(), "");
        Paneel::typ(p.v.txtBedrag, "40");
        EXPECT_EQ(p.t(2), totalen[2] + 40 * E);

        // Delete answered with Cancel: nothing.
        p.berichten.antwoorden = {vbCancel};
        QTest::mouseClick(p.v.cmdWis, Qt::LeftButton);
        EXPECT_EQ(p.doc().aantalRekeningen(), 4);
        EXPECT_EQ(p.berichten.getoond.back().prompt, "L91");
        EXPECT_EQ(p.berichten.getoond.back().stijl, 257);
        EXPECT_EQ(p.berichten.getoond.back().titel, "L87");

        // Delete the new entry: the row after it (or before, when it was
        // last) is selected; the totals lose its amounts.
        p.doc().eigenschappen.lijstGewijzigd = false;
        QTest::mouseClick(p.v.cmdWis, Qt::LeftButton);
        EXPECT_EQ(p.doc().aantalRekeningen(), 3);
        EXPECT_EQ(p.grid.Rows(), 4);
        EXPECT_EQ(p.staat.totalen.totalen, totalen);
        EXPECT_EQ(p.grid.RowSel(), oplopend ? 3 : 1);
        EXPECT_EQ(p.gekozen(), oplopend ? 2 : 2);
        EXPECT_TRUE(p.doc().eigenschappen.lijstGewijzigd);
    }

    // Under a filter for expenses, with income chosen: the new entry is an
    // expense, shown although its empty subcategory does not pass.
    Paneel p(false);
    p.doc().filter.filterCategorie = 1;
    p.doc().filter.filterSubcategorie = "Huur";
    drieRekeningen(p);
    p.kies(1);
    p.v.optCategorie[0]->setChecked(true);
    p.p->cmdNieuw_Click();
    EXPECT_EQ(p.categorie(3), 1);
    EXPECT_EQ(p.grid.Rows(), 3);
    EXPECT_EQ(p.gekozen(), 3);
    // Deleting it rebuilds: the totals over shown entries lose nothing else.
    p.p->cmdWis_Click();
    EXPECT_EQ(p.grid.Rows(), 2);
    EXPECT_EQ(p.t(3), 100 * E);
    EXPECT_EQ(p.t(2), 130 * E);

    // The only entry deleted: nothing selected, fields hidden, New remains.
    Paneel q(false);
    q.doc().rekeningen.append(rek(dag(2024, 1, 1), 0, "a", E));
    q.p->ToonLijst(true);
    q.p->cmdWis_Click();
    EXPECT_EQ(q.grid.Rows(), 1);
    EXPECT_EQ(q.gekozen(), -1);
    EXPECT_FALSE(q.v.txtDag->isVisible());
    EXPECT_TRUE(q.v.cmdNieuw->isVisible());
    // New without a selected entry: now, date and time.
    q.p->cmdNieuw_Click();
    EXPECT_EQ(q.rek(0).rekDatum, uitQDateTime(QDateTime(QDate(2025, 8, 7), QTime(14, 30))));
}

TEST(NieuwEnWis, DeleteAfterAnEditShowsWhatARebuildShows)
{
    // An entry edited in place keeps its row until a rebuild: the edited date
    // belongs elsewhere in the order, the changed category no longer passes
    // the filter. Deleting another entry shows the list as a rebuild does.
    struct Beeld {
        QStringList cellen;
        std::vector<Bedrag> totalen;
        qint32 gekozen;
        bool operator==(const Beeld &) const = default;
    };
    const auto beeld = [](Paneel &p) {
        Beeld b{{}, {}, p.gekozen()};
        for (int r = 0; r < p.grid.Rows(); ++r)
            for (int c = 0; c < p.grid.Cols(); ++c)
                b.cellen << p.grid.TextMatrix(r, c);
        b.totalen.assign(p.staat.totalen.totalen.begin(), p.staat.totalen.totalen.end());
        return b;
    };
    for (const bool filter : {false, true}) {
        SCOPED_TRACE(filter ? "filter on income, an entry made an expense" : "by date, a new entry dated 2020");
        Paneel p(false);
        LijstDocument &d = p.doc();
        d.sorteer.sorteerItem = 0;
        if (filter)
            d.filter.filterCategorie = 0;
        d.rekeningen.append(rek(dag(2024, 5, 1), 0, "Salaris", 1000 * E));
        d.rekeningen.append(rek(dag(2024, 5, 2), 0, "Bonus", 100 * E));
        d.rekeningen.append(rek(dag(2024, 5, 3), 0, "Rente", 30 * E));
        p.p->zetInvulVeldenGoed();
        p.p->ToonLijst(true);
        if (filter) {
            p.kies(2);
            QTest::mouseClick(p.v.optCategorie[1], Qt::LeftButton);
            ASSERT_EQ(p.categorie(1), 1);
        } else {
            QTest::mouseClick(p.v.cmdNieuw, Qt::LeftButton);
            Paneel::typ(p.v.txtJaar, "2020");
            ASSERT_EQ(p.rek(3).rekDatum, dag(2020, 5, 3));
        }
        p.kies(filter ? 3 : 1);
        p.p->cmdWis_Click();
        ASSERT_EQ(d.aantalRekeningen(), filter ? 2 : 3);
        const Beeld na = beeld(p);
        EXPECT_EQ(p.grid.Rows(), filter ? 2 : 4);
        p.p->ToonLijst(false);
        EXPECT_EQ(na, beeld(p));
    }
}

TEST(CategorieKnoppen, WordsAndPictures)
{
    QTemporaryDir map;
    Paneel p(false);
    p.staat.programmaMap = map.path() + u'/';
    QDir(map.path()).mkdir("Colour schemes");
    QFile::copy(QStringLiteral(AB_SOURCE_DIR "/data/Colour schemes/plus normal.gif"),
                map.filePath("Colour schemes/plus normal.gif"));
    // The expense picture is missing: its button shows the word alone.
    p.p->TekstOpCategorieButtons();
    for (QToolButton *k : p.v.optCategorie)
        EXPECT_FALSE(k->icon().isNull());
    auto beeld = [&p](int i) { return p.v.optCategorie[size_t(i)]->icon().pixmap(p.v.optCategorie[size_t(i)]->iconSize()).toImage(); };
    const QImage inkomsten = beeld(0), uitgaven = beeld(1);
    // New words: both buttons drawn anew.
    p.doc().systeemNamen[naamUitgavenKlein] = "kosten";
    p.p->TekstOpCategorieButtons();
    EXPECT_EQ(beeld(0), inkomsten);
    EXPECT_NE(beeld(1), uitgaven);
}

TEST(VerborgenPlaatje, ShownFromMemoryFileLeftAlone)
{
    QTemporaryDir map;
    QImage beeld(40, 30, QImage::Format_RGB32);
    beeld.fill(Qt::darkGreen);
    QByteArray jpeg;
    {
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        ASSERT_TRUE(beeld.save(&b, "JPEG"));
    }
    jpeg[0] = jpeg[1] = jpeg[2] = jpeg[3] = 0;
    QFile f(map.filePath("progdata.vyt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(jpeg);
    f.close();

    Paneel p(false);
    drieRekeningen(p);
    p.v.txtOmschrijving->setText(InvulPaneel::verborgenZin);
    EXPECT_FALSE(p.v.imgEgg->isVisible()) << "no file in the program folder";
    p.staat.programmaMap = map.path() + u'/';
    p.v.txtOmschrijving->setText(InvulPaneel::verborgenZin.toUpper());
    EXPECT_FALSE(p.v.imgEgg->isVisible()) << "case counts";
    p.v.txtOmschrijving->setText(InvulPaneel::verborgenZin);
    EXPECT_TRUE(p.v.imgEgg->isVisible());
    EXPECT_EQ(p.v.imgEgg->x(), naarPixels(480));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), jpeg) << "the file is never written";
    QTest::mouseClick(p.v.imgEgg, Qt::LeftButton);
    EXPECT_FALSE(p.v.imgEgg->isVisible());
}
