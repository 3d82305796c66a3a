// The entry pane following the grid's selection, its layout by list kind and
// columns, and the totals panel with its magnifier.
#include "entry/paneelhulp.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace ab;
using namespace ab::proef;

namespace {

// Six entries, each with its own VAT case: 21 over 100, equal amounts, nothing excl., both zero,
// 20 over 90, and a negative pair. The sixth is dated in the year 100 and so sorts to row 1, while
// entries 0 to 4 show in rows 2 to 6. The tests below select by row, so a changed date here shifts
// the numbers they pass to kies.
void vulZakelijk(Paneel &p)
{
    LijstDocument &d = p.doc();
    d.rekeningen.append(rek(dag(2024, 3, 5), 0, "Salaris", 121 * E, 100 * E, "maart"));
    d.rekeningen.append(rek(dag(2024, 3, 6), 1, "Huur", 100 * E, 100 * E));
    d.rekeningen.append(rek(dag(2024, 3, 7), 1, "Auto", 50 * E, 0));
    d.rekeningen.append(rek(dag(2024, 3, 8), 0, "", 0, 0));
    d.rekeningen.append(rek(dag(2024, 3, 9), 1, "Zorg", 110 * E, 90 * E));
    d.rekeningen.append(rek(dag(100, 1, 1), 1, "Oud", -5 * E, -5 * E));
}

// Searches the application's top-level widgets, so it finds a popup of whichever pane opened it,
// and gives nullptr when none is showing. Visibility is tested as well as the name because a
// closed popup can live on hidden.
QWidget *zichtbarePopup()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "frmCijfertjes" && w->isVisible())
            return w;
    }
    return nullptr;
}

} // namespace

// Walks the rows in a fixed order, because the percentage field carries its text over from the row
// before when a row gives no percentage. Reordering the selections changes what rows 4 and 5 must
// show.
TEST(InvulPaneel, SelectionFillsTheBusinessFields)
{
    Paneel p(true);
    vulZakelijk(p);
    p.p->ToonLijst(true);
    // Six entries plus the heading, which is row 0.
    ASSERT_EQ(p.grid.Rows(), 7);
    EXPECT_EQ(p.gekozen(), 4); // the newest entry, last row

    p.kies(2); // 5 March 2024
    EXPECT_EQ(p.v.txtDag->text(), "05");
    EXPECT_EQ(p.v.txtMaand->text(), "03");
    EXPECT_EQ(p.v.txtJaar->text(), "2024");
    EXPECT_TRUE(p.v.optCategorie[0]->isChecked());
    EXPECT_EQ(p.v.txtSubcategorie->currentText(), "Salaris");
    EXPECT_EQ(p.v.txtOmschrijving->text(), "maart");
    EXPECT_EQ(p.v.txtBedrag->text(), "121.00");
    EXPECT_EQ(p.v.txtExcl->text(), "100.00");
    EXPECT_EQ(p.v.txtBTW->text(), "21.00");
    EXPECT_EQ(p.v.txtPercentage->currentText(), "21.0%");
    EXPECT_FALSE(p.doc().eigenschappen.lijstGewijzigd) << "filling stores nothing";

    // The VAT is 100 - 100 = 0: its amount shows as empty text, yet the percentage is written out
    // as 0%.
    p.kies(3); // 100 and 100
    EXPECT_TRUE(p.v.optCategorie[1]->isChecked());
    EXPECT_EQ(p.v.txtBTW->text(), "");
    EXPECT_EQ(p.v.txtPercentage->currentText(), "0%");

    // The VAT is 50 - 0 = 50, but a percentage over an excl. amount of zero does not exist, so the
    // 0% of row 3 remains.
    p.kies(4); // 50 and 0: the percentage keeps its text
    EXPECT_EQ(p.v.txtBTW->text(), "50.00");
    EXPECT_EQ(p.v.txtExcl->text(), "");
    EXPECT_EQ(p.v.txtPercentage->currentText(), "0%");

    p.kies(5); // a blank entry: empty amounts, the percentage stays
    EXPECT_EQ(p.v.txtBedrag->text(), "");
    EXPECT_EQ(p.v.txtBTW->text(), "");
    EXPECT_EQ(p.v.txtPercentage->currentText(), "0%");

    // The VAT is 110 - 90 = 20, and 20 / 90 = 22.22...%, shown with one decimal.
    p.kies(6); // 110 and 90
    EXPECT_EQ(p.v.txtPercentage->currentText(), "22.2%");

    p.kies(1); // the year 100, a negative amount
    EXPECT_EQ(p.v.txtJaar->text(), "0100");
    EXPECT_EQ(p.v.txtBedrag->text(), "- 5.00");
    // Asked again after the other rows: setting a field's text is also how an edit arrives, so
    // filling must be kept apart from editing in each of these cases.
    EXPECT_FALSE(p.doc().eigenschappen.lijstGewijzigd);
}

// A field's value joins its choice list when the selection leaves the entry, so the expected lists
// depend on the rows visited: 6 (selected by ToonLijst), 2, 3, 5 and 2 again.
TEST(InvulPaneel, ChoiceListsLearnWhatTheFieldsHeld)
{
    Paneel p(true);
    p.doc().kolommen.kolomBestaat[kExtraLijst2] = true;
    vulZakelijk(p);
    p.p->zetInvulVeldenGoed();
    p.p->zetKeuzeLijst(-1, {"Huur", "auto"});
    p.p->ToonLijst(true);

    // A subcategory typed for one entry is offered for the next.
    p.kies(2);
    Paneel::typ(p.v.txtSubcategorie, "btw");
    // Leaving row 2 adds btw; Zorg was added earlier, on leaving row 6. Huur was in the list
    // already and stays there once. The sorting ignores case, which puts auto before Huur.
    p.kies(3);
    // (Salaris was typed over before the selection moved on.)
    EXPECT_EQ(p.v.txtSubcategorie->lijst().items(), QStringList({"auto", "btw", "Huur", "Zorg"}));
    // An empty subcategory is never added; an empty extra-list value once.
    p.kies(5);
    p.kies(2);
    EXPECT_FALSE(p.v.txtSubcategorie->StaatInLijst(""));
    EXPECT_EQ(p.v.txtExtraLijst[1]->lijst().items(), QStringList({""}));
    // The percentages shown on the way, as texts.
    EXPECT_EQ(p.v.txtPercentage->lijst().items(), QStringList({"0%", "21.0%", "22.2%"}));
    // Spaces around a percentage are trimmed, text that is no percentage is refused and a
    // duplicate is skipped. The order is that of text, so 6.0% comes after 22.2%.
    p.p->VoegPercentageToe(" 6.0% ");
    p.p->VoegPercentageToe("abc");
    p.p->VoegPercentageToe("21.0%");
    EXPECT_EQ(p.v.txtPercentage->lijst().items(), QStringList({"0%", "21.0%", "22.2%", "6.0%"}));

    // A new list of items keeps the text in the field and stores nothing.
    const QString tekst = p.v.txtSubcategorie->currentText();
    // Typing btw set the flag, so it is cleared here for the check below to concern the list
    // changes alone. None of the new lists contains btw, so the text cannot survive by matching an
    // item.
    p.doc().eigenschappen.lijstGewijzigd = false;
    p.p->zetKeuzeLijst(-1, {"z", "a"});
    p.p->leegKeuzeLijsten();
    p.p->zetKeuzeLijst(-1, {"Nieuw"});
    EXPECT_EQ(p.v.txtSubcategorie->currentText(), tekst);
    EXPECT_FALSE(p.doc().eigenschappen.lijstGewijzigd);
    EXPECT_EQ(p.rek(p.gekozen()).rekSubcategorie, tekst);
}

TEST(InvulPaneel, FieldsShownOnlyForASelectedEntry)
{
    for (bool zakelijk : {true, false}) {
        Paneel p(zakelijk);
        p.doc().kolommen.kolomBestaat[kExtraTekst1] = true;
        p.p->zetInvulVeldenGoed();
        p.p->ToonLijst(true); // no entries
        // In Qt a child counts as visible only while its ancestors are shown, which is why Paneel
        // shows vlak in its constructor. Without that, these checks would pass for the wrong
        // reason.
        for (QWidget *w : std::initializer_list<QWidget *>{p.v.txtDag, p.v.txtBedrag, p.v.cmdWis, p.v.lblCategorie,
                                                           p.v.txtExcl, p.v.imgLocker[0], p.v.txtExtraTekst[0]})
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_TRUE(p.v.cmdNieuw->isVisible());

        p.doc().rekeningen.append(rek(dag(2024, 1, 1), 0, "a", E));
        p.p->ToonLijst(true);
        EXPECT_TRUE(p.v.txtDag->isVisible());
        EXPECT_TRUE(p.v.cmdWis->isVisible());
        EXPECT_TRUE(p.v.txtExtraTekst[0]->isVisible());
        // The column for this field was not switched on, so a selected entry alone does not bring
        // it into view.
        EXPECT_FALSE(p.v.txtExtraBedrag[0]->isVisible());
        for (QWidget *w : std::initializer_list<QWidget *>{p.v.txtExcl, p.v.txtBTW, p.v.txtPercentage,
                                                           p.v.imgLocker[2], p.v.lblExcl})
            EXPECT_EQ(w->isVisible(), zakelijk) << w->objectName().toStdString();

        // The heading row selected: fields hidden, texts unchanged.
        p.kies(0);
        EXPECT_FALSE(p.v.txtDag->isVisible());
        EXPECT_EQ(p.v.txtSubcategorie->currentText(), "a");
    }
}

// The test language gives texts such as L344, so an expected label tells which text was looked up.
TEST(InvulPaneel, LabelsFromTheColumnTitles)
{
    Paneel p(true);
    KolomModel &k = p.doc().kolommen;
    k.kolomTitel[kDatum] = "Datum";
    k.kolomTitel[kExtraBedrag2] = "Km";
    p.staat.opmaak.datumFormaat = 2;
    p.p->ToonInvulVelden(false);
    EXPECT_EQ(p.v.lblDatum->text(), "Datum (L344)");
    EXPECT_EQ(p.v.lblBedrag->text(), k.kolomTitel[kBedrag]);
    EXPECT_EQ(p.v.lblExtraBedrag[1]->text(), "Km");
    // With the amount columns apart, the label no longer takes the column title: both amounts use
    // L7, told apart by incl and excl.
    k.kolommenApart = true;
    p.p->ToonInvulVelden(false);
    EXPECT_EQ(p.v.lblBedrag->text(), "L7 incl");
    EXPECT_EQ(p.v.lblExcl->text(), "L7 excl");
}

TEST(InvulPaneel, ExtraFieldsInGridColumnOrder)
{
    Paneel p(true);
    KolomModel &k = p.doc().kolommen;
    k.kolomBestaat[kExtraBedrag1] = true;
    k.kolomPositie[kExtraBedrag1] = 7;
    k.kolomBestaat[kExtraTekst1] = true;
    k.kolomPositie[kExtraTekst1] = 5;
    k.kolomBestaat[kExtraLijst3] = true; // exists, not in the grid
    k.kolomPositie[kExtraLijst3] = -1;
    k.kolomBestaat[kExtraLijst1] = true;
    k.kolomPositie[kExtraLijst1] = 5; // same position: after the earlier one
    p.p->zetInvulVeldenGoed();
    EXPECT_EQ(p.p->aantalVelden, 4);
    // Element 0 of veldVolgorde is left out; the fields count from 1. Position -1 goes last, where
    // a plain ascending sort would put it first.
    EXPECT_EQ((std::vector<int>(p.p->veldVolgorde.begin() + 1, p.p->veldVolgorde.begin() + 5)),
              (std::vector<int>{kExtraLijst1, kExtraTekst1, kExtraBedrag1, kExtraLijst3}));
    // Tab order: VAT percentage, the extra fields in pane order, New, Delete.
    QWidget *w = p.v.txtPercentage;
    for (QWidget *volgend : std::initializer_list<QWidget *>{p.v.txtExtraLijst[0], p.v.txtExtraTekst[0],
                                                             p.v.txtExtraBedrag[0], p.v.txtExtraLijst[2],
                                                             p.v.cmdNieuw, p.v.cmdWis}) {
        // Step once before testing, or the loop would stop at the widget it starts from. The loop
        // then skips inner widgets, such as the line edit inside a combo box, whose parent is not
        // the pane.
        w = w->nextInFocusChain();
        while (w->parentWidget() != p.p)
            w = w->nextInFocusChain();
        EXPECT_EQ(w, volgend) << volgend->objectName().toStdString();
        w = volgend;
    }
}

TEST(Cijfertjes, APanelThePaneCutsOffSaysMoreIsThere)
{
    for (const bool kort : {false, true}) {
        SCOPED_TRACE(kort);
        Paneel p(false, kort ? 3000 : 9435);
        for (int i = 0; i < 6; ++i)
            p.doc().rekeningen.append(rek(dag(2024, 1, 1 + i), i % 2, "s", (i + 1) * E));
        p.doc().filter.filterCategorie = 1; // two blocks
        p.p->ToonLijst(true);
        CijfertjesPaneel *paneel = p.v.pctCijfertjes;
        EXPECT_EQ(paneel->isAfgekapt(), kort);
        const QRect zicht = paneel->zichtbaarDeel();
        EXPECT_EQ(zicht.height() < paneel->height(), kort);
        // At the lower edge in view: a band with arrows in the text colour.
        const QImage beeld = paneel->grab().toImage();
        // This repeats the panel's own band height: at least 195 twips or one text line, but never
        // more than the part in view. It has to change together with the drawing.
        const int h = std::min(std::max(naarPixels(195), paneel->fontMetrics().height()), zicht.height());
        // QRect::bottom() is the last row inside, hence the + 1. With 100 rows in view from 0 and
        // h = 20, the band starts at 80 and the point lies at 91, just below its middle.
        const QPoint midden(paneel->contentsRect().center().x(), zicht.bottom() + 1 - h + h / 2 + 1);
        const QColor tekst = paneel->palette().color(QPalette::Text);
        EXPECT_EQ(beeld.pixelColor(midden) == tekst, kort);
    }
}

// Entries alternate between income 1 + 3 + 5 = 9 and expenses 2 + 4 + 6 = 12, which leaves -3.
TEST(Cijfertjes, PanelShowsBothBlocksWithTheTotals)
{
    Paneel p(false);
    for (int i = 0; i < 6; ++i)
        p.doc().rekeningen.append(rek(dag(2024, 1, 1 + i), i % 2, "s", (i + 1) * E));
    p.p->ToonLijst(true);
    // A reference to the panel's live lines: a copy would still hold 6 after the filter below.
    const auto &r = p.v.pctCijfertjes->regels();
    ASSERT_EQ(r.size(), 6);
    EXPECT_EQ(r[2].label, "L124: 6");
    EXPECT_EQ(p.v.pctCijfertjes->waardeTekst(3), "9.00");
    EXPECT_EQ(p.v.pctCijfertjes->waardeTekst(4), "12.00");
    EXPECT_EQ(p.v.pctCijfertjes->waardeTekst(5), "- 3.00");

    p.doc().filter.filterCategorie = 1;
    p.p->ToonLijst(false);
    ASSERT_EQ(r.size(), 13);
    EXPECT_EQ(r[7].label, "L123:");
    EXPECT_EQ(r[9].label, "L124: 3");
    EXPECT_EQ(p.v.pctCijfertjes->waardeTekst(10), "0.00");
    EXPECT_EQ(p.v.pctCijfertjes->waardeTekst(11), "12.00");
    EXPECT_EQ(p.v.pctCijfertjes->waardeTekst(12), "- 12.00");
    // Placed 240 twips above the pane's bottom, sized to its lines.
    EXPECT_EQ(p.v.pctCijfertjes->height(), p.v.pctCijfertjes->benodigdeHoogte());
    EXPECT_EQ(p.v.pctCijfertjes->y() + p.v.pctCijfertjes->height(), p.vlak.height() - naarPixels(240));
    EXPECT_TRUE(p.p->cijfertjesPassen());
}

TEST(Cijfertjes, MagnifierWhenThePaneIsTooShort)
{
    Paneel hoog(true);
    hoog.p->ToonLijst(true);
    hoog.p->pctCijfertjes_MouseMove();
    EXPECT_EQ(hoog.v.pctCijfertjes->cursor().shape(), Qt::ArrowCursor);
    hoog.p->pctCijfertjes_MouseDown();
    // This must precede the short pane's clicks, since the search would also find that pane's
    // popup.
    EXPECT_EQ(zichtbarePopup(), nullptr);

    Paneel kort(true, 6000);
    kort.doc().eigenschappen.beginsaldo = 5 * E;
    // Category 0 is a real filter, on income, so the panel gets its second block here too.
    kort.doc().filter.filterCategorie = 0;
    kort.p->ToonLijst(true);
    EXPECT_FALSE(kort.p->cijfertjesPassen());
    // 120 twips below the New button; cut off by the pane.
    EXPECT_EQ(kort.v.pctCijfertjes->y(), kort.v.cmdNieuw->y() + kort.v.cmdNieuw->height() + naarPixels(120));
    kort.p->pctCijfertjes_MouseMove();
    EXPECT_EQ(kort.v.pctCijfertjes->cursor().shape(), Qt::BitmapCursor);
    QTest::mouseClick(kort.v.pctCijfertjes, Qt::RightButton);
    QWidget *popup = zichtbarePopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_GE(popup->height(), kort.v.pctCijfertjes->benodigdeHoogte());
    QTest::keyClick(popup, Qt::Key_A);
    EXPECT_FALSE(popup->isVisible());
    // The popup is hidden on closing, not deleted, and the next click shows the same widget again.
    // The pointer kept from the first click relies on that.
    QTest::mouseClick(kort.v.pctCijfertjes, Qt::LeftButton);
    EXPECT_TRUE(popup->isVisible());
    QTest::mouseClick(popup, Qt::LeftButton);
    EXPECT_FALSE(popup->isVisible());
}
