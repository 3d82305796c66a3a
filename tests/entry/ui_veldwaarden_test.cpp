// What the entry pane's fields hold and keep: leaving a field stores
// nothing, the program's own values are never cut, a refused percentage is
// never offered, only texts a list file can store are taken, the chosen
// category shows, and the totals panel keeps its values clear of the labels.
#include "entry/paneelhulp.h"
#include "model/nieuwelijst.h"

#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

using namespace ab;
using namespace ab::proef;

namespace {

// A list of three entries with its subcategories offered, the middle one selected.
void drieRekeningen(Paneel &p)
{
    LijstDocument &d = p.doc();
    d.rekeningen.append(rek(dag(2024, 5, 1), 0, "Salaris", 1000 * E, 1000 * E, "mei"));
    d.rekeningen.append(rek(dag(2024, 5, 2), 1, "Huur", 121 * E, 100 * E, "huur mei"));
    d.rekeningen.append(rek(dag(2024, 5, 3), 1, "auto", 30 * E, 30 * E, "benzine"));
    p.p->zetInvulVeldenGoed();
    p.p->ToonLijst(true);
    p.p->zetKeuzeLijst(-1, {"Auto", "Huur", "Salaris"});
    p.kies(2);
    ASSERT_EQ(p.gekozen(), 1);
    d.eigenschappen.lijstGewijzigd = false;
}

bool gewijzigd(Paneel &p) { return p.doc().eigenschappen.lijstGewijzigd; }

// Types any characters, one key event each, after what the field holds.
void tik(QLineEdit *veld, const QString &tekst)
{
    veld->setFocus();
    veld->end(false);
    for (const QChar c : tekst)
        QTest::sendKeyEvent(QTest::Click, veld, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

TEST(VeldWaarden, LeavingAnUnchangedFieldStoresNothing)
{
    Paneel p(true);
    drieRekeningen(p);
    p.vlak.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p.vlak));
    // Through the fields and out again, on an entry whose subcategory is an
    // item of the list and on one where it differs from an item in case only.
    const QList<QWidget *> velden = {p.v.txtSubcategorie->lineEdit(), p.v.txtOmschrijving, p.v.txtBedrag,
                                     p.v.txtDag, p.v.txtSubcategorie->lineEdit(), p.v.cmdNieuw};
    for (int r : {2, 3}) {
        p.kies(r);
        for (QWidget *v : velden) {
            v->setFocus();
            QCoreApplication::processEvents();
        }
        EXPECT_FALSE(gewijzigd(p)) << r;
        EXPECT_EQ(p.rek(1).rekSubcategorie, "Huur");
        EXPECT_EQ(p.rek(2).rekSubcategorie, "auto");
    }

    // The same value in another spelling, pasted, is no change either.
    p.kies(2);
    p.v.txtDag->setText("2");
    p.v.txtBedrag->setText("121");
    p.v.txtExcl->setText("100.0");
    EXPECT_FALSE(gewijzigd(p));
    // A real change still counts, also one chosen from the list.
    const int i = p.v.txtSubcategorie->findText("Salaris");
    p.v.txtSubcategorie->setCurrentIndex(i);
    emit p.v.txtSubcategorie->activated(i);
    EXPECT_EQ(p.rek(1).rekSubcategorie, "Salaris");
    EXPECT_TRUE(gewijzigd(p));
    p.doc().eigenschappen.lijstGewijzigd = false;
    Paneel::typ(p.v.txtDag, "3");
    EXPECT_EQ(p.rek(1).rekDatum, dag(2024, 5, 3));
    EXPECT_TRUE(gewijzigd(p));
}

TEST(VeldWaarden, WhatTheProgramWritesIsNeverCut)
{
    Paneel p(true);
    drieRekeningen(p);
    // Lock on the amount incl. VAT, 21%, the longest amount typing allows.
    p.p->imgLocker_Click(0);
    Paneel::typ(p.v.txtPercentage, "21");
    Paneel::typ(p.v.txtExcl, "999999999999");
    EXPECT_EQ(p.rek(1).rekBedrag, Bedrag(12099999999987900));
    EXPECT_EQ(p.v.txtBedrag->text(), "1209999999998.79"); // the amount itself, though longer than typing allows
    EXPECT_EQ(p.cel(kBedrag), "1209999999998.79");

    // Typing stays bounded: twelve characters, also over a longer text the
    // program wrote, which may only shrink.
    p.p->imgLocker_Click(2);
    Paneel::typ(p.v.txtExcl, "1234567890123");
    EXPECT_EQ(p.v.txtExcl->text(), "123456789012");
    QLineEdit *incl = p.v.txtBedrag;
    incl->setFocus();
    incl->end(false);
    QTest::keyClick(incl, Qt::Key_5);
    EXPECT_EQ(incl->text(), "1209999999998.79");
    QTest::keyClick(incl, Qt::Key_Backspace);
    EXPECT_EQ(incl->text(), "1209999999998.7");
    QTest::keyClick(incl, Qt::Key_5);
    EXPECT_EQ(incl->text(), "1209999999998.7");
    // A pasted text longer than the room keeps its beginning.
    QApplication::clipboard()->setText("98765432109876");
    Paneel::typ(p.v.txtExtraBedrag[0], "");
    p.v.txtExtraBedrag[0]->paste();
    EXPECT_EQ(p.v.txtExtraBedrag[0]->text(), "987654321098");

    // A stored description beyond the typing limit is shown whole.
    p.rek(2).rekOmschrijving = QString(1500, u'x');
    p.kies(3);
    EXPECT_EQ(p.v.txtOmschrijving->text().size(), 1500);
    EXPECT_EQ(p.rek(2).rekOmschrijving.size(), 1500);
}

TEST(VeldWaarden, ARefusedPercentageIsNotOffered)
{
    Paneel p(true);
    drieRekeningen(p);
    p.p->imgLocker_Click(0);
    Paneel::typ(p.v.txtExcl, "1000");
    p.p->leegPercentage();
    // Read as a percentage, but its VAT leaves the amount range.
    p.v.txtPercentage->setEditText("99999999999999%");
    EXPECT_TRUE(Paneel::rood(p.v.txtPercentage));
    EXPECT_EQ(p.rek(1).rekBedrag, 1210 * E);
    p.kies(3);
    EXPECT_EQ(p.v.txtPercentage->findText("99999999999999%"), -1);
    EXPECT_EQ(p.v.txtPercentage->count(), 0);

    // A percentage that was stored is offered when the next entry is chosen.
    Paneel::typ(p.v.txtPercentage, "6");
    EXPECT_EQ(p.rek(2).rekBedrag, 318000);
    p.kies(1);
    EXPECT_NE(p.v.txtPercentage->findText("6%"), -1);
}

TEST(VeldWaarden, OnlyTextsAListFileCanStore)
{
    Paneel p(false);
    LijstDocument &d = p.doc();
    KolomModel &k = d.kolommen;
    k.kolomBestaat[kExtraTekst1] = true;
    k.kolomPositie[kExtraTekst1] = k.aantalKolommen++;
    drieRekeningen(p);
    const QString japans = QStringLiteral("\u65E5\u672C");
    // Typed: the characters Windows-1252 lacks are refused, the others taken.
    Paneel::typ(p.v.txtOmschrijving, "");
    tik(p.v.txtOmschrijving, QStringLiteral("caf\u00E9 ") + japans + QStringLiteral(" \u20AC5"));
    EXPECT_EQ(p.v.txtOmschrijving->text(), QStringLiteral("caf\u00E9  \u20AC5"));
    EXPECT_EQ(p.rek(1).rekOmschrijving, p.v.txtOmschrijving->text());
    // Pasted, into a text field and a list field: the same, the cursor after the paste.
    struct Geval {
        QLineEdit *veld;
        QString (*waarde)(Paneel &);
    };
    const Geval gevallen[] = {
        {p.v.txtExtraTekst[0], [](Paneel &q) { return q.doc().extraTekst(0, 1).tekst(); }},
        {p.v.txtSubcategorie->lineEdit(), [](Paneel &q) { return q.rek(1).rekSubcategorie.tekst(); }},
    };
    for (const Geval &g : gevallen) {
        Paneel::typ(g.veld, "ab");
        g.veld->setCursorPosition(1);
        QApplication::clipboard()->setText(japans + QStringLiteral("x\U0001F600y"));
        g.veld->paste();
        EXPECT_EQ(g.veld->text(), "axyb") << g.veld->objectName().toStdString();
        EXPECT_EQ(g.veld->cursorPosition(), 3);
        EXPECT_EQ(g.waarde(p), "axyb");
        // Nothing storable in it: the field and the entry stay as they were.
        p.doc().eigenschappen.lijstGewijzigd = false;
        QApplication::clipboard()->setText(japans);
        g.veld->paste();
        EXPECT_EQ(g.veld->text(), "axyb");
        EXPECT_FALSE(gewijzigd(p));
    }
}

TEST(CategorieKnoppen, TheChosenOneIsMarked)
{
    Paneel p(false);
    drieRekeningen(p);
    p.p->TekstOpCategorieButtons();
    QToolButton *inkomsten = p.v.optCategorie[0];
    // The share of pixels that differ between the button chosen and not chosen.
    auto verschil = [](const QImage &a, const QImage &b) {
        int anders = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                anders += a.pixel(x, y) != b.pixel(x, y);
        return double(anders) / (a.width() * a.height());
    };
    ASSERT_FALSE(inkomsten->isChecked());
    const QImage uit = inkomsten->grab().toImage();
    inkomsten->setChecked(true);
    const QImage aan = inkomsten->grab().toImage();
    ASSERT_EQ(aan.size(), uit.size());
    EXPECT_GT(verschil(aan, uit), 0.5);
}

TEST(Cijfertjes, ValuesKeepClearOfTheirLabels)
{
    for (const bool zakelijk : {true, false}) {
        Paneel p(zakelijk);
        ASSERT_TRUE(LaadTaal(QStringLiteral(AB_BIN_DIR "/"), p.staat.taal));
        p.doc().systeemNamen = standaardSysteemNamen(p.staat.taal);
        p.staat.opmaak.bedragFormaat = 1;
        const Bedrag groot = zakelijk ? 250000 * E : 12 * E;
        p.doc().eigenschappen.beginsaldo = groot;
        p.doc().eigenschappen.beginsaldoExcl = zakelijk ? 206611 * E : 0;
        p.doc().rekeningen.append(rek(dag(2024, 1, 1), 0, "a", groot * 4, groot * 3));
        p.doc().filter.filterCategorie = 0;
        p.p->ToonLijst(true);
        const CijfertjesPaneel *c = p.v.pctCijfertjes;
        const QRect binnen = c->contentsRect();
        int eerderOnder = 0, waarden = 0;
        for (int i = 0; i < c->regels().size(); ++i) {
            if (c->regels()[i].soort != CijferRegel::Waarde)
                continue;
            ++waarden;
            const QRect label = c->labelVlak(i), waarde = c->waardeVlak(i);
            SCOPED_TRACE(c->regels()[i].label.toStdString() + " " + c->waardeTekst(i).toStdString());
            EXPECT_FALSE(label.intersects(waarde));
            EXPECT_TRUE(binnen.contains(waarde));
            EXPECT_GE(waarde.width(), c->fontMetrics().horizontalAdvance(c->waardeTekst(i)));
            EXPECT_GE(label.top(), eerderOnder) << "lines never overlap";
            eerderOnder = std::max(label.bottom(), waarde.bottom()) + 1;
            // A small amount stays on its label's line.
            if (!zakelijk) {
                EXPECT_EQ(waarde.top(), label.top());
            }
        }
        EXPECT_GE(waarden, 4) << "the panel shows its amounts";
        EXPECT_EQ(c->height(), c->benodigdeHoogte());
        EXPECT_LE(eerderOnder, binnen.bottom());
    }
}
