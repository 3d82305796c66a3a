/*
 * Drives a LijstWeergave over a document and a grid, then checks the rows, the selection, the top
 * row, the totals and the calls recorded by the drawing surface. In most tests the document is
 * filled first and ToonLijst then builds the grid, the row map and the totals that the later steps
 * rely on. Row 0 is the heading, so the map is read from row 1, while entries are numbered from 0.
 * Three slower methods serve as yardsticks: totals added entry by entry, scrolling one row per
 * pass, and a full rebuild after a deletion.
 */
#include "entry/lijstweergave.h"
#include "entryhulp.h"

#include <gtest/gtest.h>

using namespace ab;
using namespace ab::proef;

namespace {

// The twenty slots worked out entry by entry, for comparison.
std::array<Bedrag, 20> verwacht(const LijstDocument &doc, const QVector<qint32> &getoond)
{
    // Starts at zero, so the slots of a group that does not count keep 0, which is also what the
    // display must give for it.
    std::array<Bedrag, 20> t{};
    // One call feeds either the "all" slot or the "shown" slot of each counting group, so a
    // visible entry has to pass through twice. A category other than 0 is an expense, which puts
    // category 2 with category 1.
    auto tel = [&](qint32 e, bool shown) {
        const bool uit = doc.rekeningen.categorie(e) != 0;
        for (int g = 0; g < 5; ++g) {
            if (!GroepTelt(doc, g))
                continue;
            // Plain addition that does not stop at the end of the range, so this serves small
            // amounts only; the tests with huge amounts state their expected sums directly.
            t[size_t(shown ? slotGetoond(g, uit) : slotAlle(g, uit))] += GroepBedrag(doc, e, g);
        }
    };
    for (qint32 e = 0; e < doc.aantalRekeningen(); ++e)
        tel(e, false);
    // The list holds entry numbers, not grid rows; their order has no effect on the sums.
    for (qint32 e : getoond)
        tel(e, true);
    return t;
}

} // namespace

TEST(LopendeTotalen, SlotLayout)
{
    // Incl. VAT: all income, shown income, all expenses, shown expenses; every
    // other group: all income, all expenses, shown income, shown expenses.
    EXPECT_EQ(slotAlle(groepIncl, false), 0);
    EXPECT_EQ(slotGetoond(groepIncl, false), 1);
    EXPECT_EQ(slotAlle(groepIncl, true), 2);
    EXPECT_EQ(slotGetoond(groepIncl, true), 3);
    // Group 2, for example, takes slots 8 to 11. The tests below index the totals by these bare
    // numbers, so a change of layout must be carried through to them.
    for (int g = 1; g < 5; ++g) {
        EXPECT_EQ(slotAlle(g, false), 4 * g);
        EXPECT_EQ(slotAlle(g, true), 4 * g + 1);
        EXPECT_EQ(slotGetoond(g, false), 4 * g + 2);
        EXPECT_EQ(slotGetoond(g, true), 4 * g + 3);
    }
}

TEST(ToonLijst, EmptyListShowsHeadingOnly)
{
    Weergave v;
    // Stale values put in beforehand: the zeros checked below then prove that ToonLijst clears the
    // totals even when there is no entry to add.
    v.totalen.totalen.fill(99);
    v.w->ToonLijst(true);
    EXPECT_EQ(v.grid.Rows(), 1);
    EXPECT_EQ(v.grid.RowSel(), 0);
    for (Bedrag b : v.totalen.totalen)
        EXPECT_EQ(b, 0);
    EXPECT_FALSE(v.vlak.veldenGetoond);
    // Compares from the first ToonCijfertjes to the end of the record, so these two calls must
    // come last and in this order; what precedes them is left open.
    EXPECT_EQ(v.vlak.oproepen.mid(v.vlak.oproepen.indexOf("ToonCijfertjes")),
              QStringList({"ToonCijfertjes", "Lijst_SelChange"}));
    EXPECT_TRUE(v.vlak.oproepen.contains("Form_Resize"));
    EXPECT_EQ(v.w->getHuidigeRekening(), -1);
}

TEST(ToonLijst, TotalsOverAllAndShownEntries)
{
    struct Geval {
        bool zakelijk;
        std::array<bool, 3> extra;
        bool filter;
    };
    for (const Geval &g : {Geval{true, {true, false, true}, true}, Geval{false, {true, true, true}, true},
                           Geval{true, {false, false, false}, false}, Geval{false, {false, true, false}, false}}) {
        Weergave v(g.zakelijk);
        for (int k = 0; k < 3; ++k)
            v.doc.kolommen.kolomBestaat[size_t(kExtraBedrag1 + k)] = g.extra[size_t(k)];
        v.vul(12);
        v.doc.rekeningen.zetCategorie(3, 2); // counts as expenses
        // The amounts are set for columns the case switches off as well, so a zero total there
        // comes from skipping the column and not from a lack of amounts.
        for (int i = 0; i < 12; ++i) {
            v.doc.extraBedragPlek(0, i) = i * E;
            v.doc.extraBedragPlek(1, i) = -i * E / 2;
            v.doc.extraBedragPlek(2, i) = 7 * E;
        }
        if (g.filter)
            v.doc.filter.filterVan = dag(2024, 1, 5);
        v.w->ToonLijst(false);

        QVector<qint32> getoond;
        for (int r = 1; r < v.grid.Rows(); ++r)
            getoond << v.rijRekening(r);
        // The start date keeps 8 of the 12 entries, which makes the "shown" sums differ from the
        // "all" sums.
        EXPECT_EQ(getoond.size(), g.filter ? 8 : 12);
        EXPECT_EQ(v.totalen.totalen, verwacht(v.doc, getoond));
        if (!g.zakelijk) {
            for (int s = 4; s < 8; ++s)
                EXPECT_EQ(v.totalen.totalen[size_t(s)], 0) << s;
        }
        for (int k = 0; k < 3; ++k) {
            // Extra column k owns slots 8 + 4k up to 11 + 4k: for k = 2 these are 16 to 19.
            if (!g.extra[size_t(k)]) {
                for (int s = 8 + 4 * k; s < 12 + 4 * k; ++s)
                    EXPECT_EQ(v.totalen.totalen[size_t(s)], 0) << s;
            }
        }
        if (!g.filter) {
            // With every entry visible, the shown sums (slots 1 and 3) must equal the sums over
            // all entries (slots 0 and 2).
            EXPECT_EQ(v.totalen.totalen[1], v.totalen.totalen[0]);
            EXPECT_EQ(v.totalen.totalen[3], v.totalen.totalen[2]);
        }
        // Expenses include the entry of category 2.
        EXPECT_NE(v.totalen.totalen[2], 0);
    }
}

TEST(ToonLijst, FilterHidingEveryEntry)
{
    Weergave v(true);
    v.vul(6);
    v.doc.filter.filterSubcategorie = QStringLiteral("niets");
    v.w->ToonLijst(true);
    EXPECT_EQ(v.grid.Rows(), 1);
    EXPECT_EQ(v.grid.RowSel(), 0);
    EXPECT_FALSE(v.vlak.veldenGetoond);
    const auto t = v.totalen.totalen;
    // Entry i has amount i + 1 and excl. VAT amount i, with income and expenses alternating. The
    // sums over all entries stay complete although no row is shown: 9 income, 12 expenses, and 6
    // and 9 excl. VAT.
    EXPECT_EQ(t[0], (1 + 3 + 5) * E);
    EXPECT_EQ(t[2], (2 + 4 + 6) * E);
    EXPECT_EQ(t[4], (0 + 2 + 4) * E);
    EXPECT_EQ(t[5], (1 + 3 + 5) * E);
    // Slots 1 and 3 and, for the other groups, 4g + 2 and 4g + 3: all the shown sums, none of the
    // sums over the whole list.
    for (int s : {1, 3, 6, 7, 10, 11, 14, 15, 18, 19})
        EXPECT_EQ(t[size_t(s)], 0) << s;
}

TEST(ToonLijst, HugeSumsStayAtTheEndOfTheRange)
{
    Weergave v;
    // Two of these amounts add up to one below the maximum; the third would overflow, so the total
    // has to stop at the maximum instead of wrapping to a negative number.
    for (int i = 0; i < 3; ++i)
        v.doc.rekeningen.append(rek(dag(2024, 1, 1), 0, {}, std::numeric_limits<Bedrag>::max() / 2));
    v.w->ToonLijst(true);
    EXPECT_EQ(v.totalen.totalen[0], std::numeric_limits<Bedrag>::max());
}

TEST(ToonLijst, FreshListSelectsNewestEndByDirection)
{
    for (bool oplopend : {true, false}) {
        Weergave v;
        v.vul(5);
        v.doc.sorteer.oplopend = oplopend;
        v.w->ToonLijst(true);
        ASSERT_EQ(v.grid.Rows(), 6);
        // Ascending order puts the newest of the five entries in the last row, descending order in
        // the row just below the heading.
        const int rij = oplopend ? 5 : 1;
        EXPECT_EQ(v.grid.Row(), rij);
        EXPECT_EQ(v.grid.RowSel(), rij);
        EXPECT_EQ(v.grid.Col(), 0);
        EXPECT_EQ(v.grid.ColSel(), v.grid.Cols() - 1);
        EXPECT_EQ(v.w->zoekRekeningEnToonVelden(), oplopend ? 4 : 4) << "the newest entry either way";
        EXPECT_TRUE(v.vlak.veldenGetoond);
    }
}

TEST(ToonLijst, KeepsTheSelectedEntryAcrossAResort)
{
    Weergave v;
    v.vul(8);
    v.w->ToonLijst(true);
    v.grid.setRow(3);
    const qint32 e = v.w->getHuidigeRekening();
    ASSERT_EQ(e, 2);
    v.doc.sorteer.oplopend = false;
    v.w->ToonLijst(false);
    EXPECT_EQ(v.rijRekening(v.grid.RowSel()), e);
    // In descending order entry e of eight stands in row 8 - e, so entry 2 moves from row 3 to row
    // 6 and the selection has to move with it.
    EXPECT_EQ(v.grid.RowSel(), 6);

    // A filter that hides it: nothing selected, fields hidden.
    v.doc.filter.filterCategorie = 1; // entry 2 is income
    // Unlike a fresh list, a refresh does not fall back on the newest entry when the selected one
    // disappears; the selection goes to the heading.
    v.w->ToonLijst(false);
    EXPECT_EQ(v.grid.RowSel(), 0);
    EXPECT_EQ(v.w->zoekRekeningEnToonVelden(), -1);
    EXPECT_FALSE(v.vlak.veldenGetoond);
}

TEST(ToonLijst, SelectedRowIsCentred)
{
    // Height 3000, heading 240: 3000 \ 480 = 6 rows above the selection.
    Weergave v;
    v.vul(40);
    v.w->ToonLijst(true);
    v.w->SelecteerEnCentreer(20);
    EXPECT_EQ(v.grid.TopRow(), 14);
    v.w->SelecteerEnCentreer(4);
    // Row 20 less 6 gives 14, but row 4 less 6 would lie above the first entry row, so the top row
    // is held at 1.
    EXPECT_EQ(v.grid.TopRow(), 1);
    EXPECT_EQ(v.grid.RowSel(), 4);
}

TEST(ScrollNaarRij, RowNearTheLowerEdge)
{
    Weergave v;
    v.vul(29); // Rows = 30; v = 3000 \ 240 = 12
    v.w->ToonLijst(true);
    // The top row becomes rij + 6 - v, at least 1: 20 + 6 - 12 = 14 and 29 + 6 - 12 = 23, while
    // rows 3 and 0 would come out below 1.
    for (auto [rij, top] : {std::pair{20, 14}, {29, 23}, {3, 1}, {0, 1}}) {
        v.w->ScrollNaarRij(rij);
        EXPECT_EQ(v.grid.TopRow(), top) << rij;
    }
}

namespace {

// The scrolling as the display describes it, one row per pass, for comparison.
void houdZichtbaarStapje(Grid &g, LijstWeergave &w)
{
    // A selection below the top row can only need scrolling down, any other only scrolling up. The
    // last row is dealt with apart because the loop below looks at the row after the selection,
    // which must exist.
    if (g.RowSel() > g.TopRow()) {
        if (g.RowSel() == g.Rows() - 1) {
            w.ScrollNaarRij(g.RowSel());
            return;
        }
        const int v = g.Height() / g.RowHeight(0);
        // Stops once the row after the selection is visible, or at the top row that ScrollNaarRij
        // would choose for the last row: 60 + 6 - 12 = 54 for 61 rows at height 3000. A top row
        // already past that limit is left alone.
        while (!(g.TopRow() >= (g.Rows() - 1) + 6 - v || g.RowIsVisible(g.RowSel() + 1)))
            g.setTopRow(g.TopRow() + 1);
    } else {
        while (!(g.TopRow() <= 1 || g.RowIsVisible(g.RowSel())))
            g.setTopRow(g.TopRow() - 1);
    }
}

// A grid that keeps its top row where it is, or never beyond a page from the end.
class StugGrid : public GeheugenGrid {
public:
    bool vast = true;
    void setTopRow(int rij) override
    {
        if (vast)
            return;
        // The rows that fit below the heading, and at least one so that a grid lower than two rows
        // still has a valid page. With 51 rows and a page of 4 the top row goes no further than
        // 47.
        const int pagina = std::max((Height() - rijHoogte) / rijHoogte, 1);
        GeheugenGrid::setTopRow(std::min(rij, std::max(Rows() - pagina, 1)));
    }
};

} // namespace

TEST(HoudRijZichtbaar, SameOutcomeAsRowByRow)
{
    for (int hoogte : {3000, 600, 240, 7000}) {
        Weergave a, b;
        for (Weergave *v : {&a, &b}) {
            v->vul(60);
            v->grid.zetGrootte(9000, hoogte);
            v->w->ToonLijst(true);
        }
        // Both displays get the same top row and selection again on each pass, since the call
        // under test moves the top row and the next case must not start from that result.
        for (int top : {1, 5, 30, 58}) {
            for (int sel = 1; sel <= 60; sel += 3) {
                for (Weergave *v : {&a, &b}) {
                    v->grid.setTopRow(top);
                    v->grid.setRow(sel);
                }
                a.w->HoudRijZichtbaar();
                houdZichtbaarStapje(b.grid, *b.w);
                EXPECT_EQ(a.grid.TopRow(), b.grid.TopRow()) << hoogte << " " << top << " " << sel;
            }
        }
    }
}

TEST(HoudRijZichtbaar, EndsWhenTheGridDoesNotScroll)
{
    // A grid that refuses a new top row (or caps it a page before the end)
    // would keep a row-by-row loop going for ever.
    for (bool vast : {true, false}) {
        Taaltabel taal = kolomTaal();
        LijstDocument doc = kolomLijst(false, taal);
        for (int i = 0; i < 50; ++i)
            doc.rekeningen.append(rek(dag(2024, 1, 1) + i, 0, {}, E));
        LopendeTotalen totalen;
        StugGrid grid;
        // Scrolling is allowed while the list is built and is refused only afterwards, so both
        // variants start from the same normally shown list.
        grid.vast = false;
        grid.zetGrootte(9000, 1200);
        RijOpmaak ro;
        grid.setRijBron(MaakRijBron(doc, ro));
        OpnemendVlak vlak;
        Opmaak opmaak;
        LijstWeergave w(doc, totalen, grid, opmaak, vlak, std::make_unique<VasteVergelijker>());
        w.ToonLijst(true);
        grid.vast = vast;
        // Four rows fit below the heading. A grid that refuses every top row
        // stays where it was; one that scrolls stops with the row in view
        // (the selected row, or when scrolling down the row after it).
        struct Stap { int top, sel, vastTop, losTop; };
        // Row 40 needs row 41 in view, and rows 38 to 41 fill the four places, hence top row 38.
        // Going up to row 3 stops as soon as that row itself is visible, at top row 3.
        for (const Stap &s : {Stap{1, 40, 1, 38}, Stap{45, 3, 45, 3}, Stap{1, 48, 1, 46}, Stap{30, 1, 30, 1}}) {
            // The starting top row can only be set while the grid still accepts one, so the
            // refusal is lifted for a moment in each step.
            grid.vast = false;
            grid.setTopRow(s.top);
            grid.vast = vast;
            grid.setRow(s.sel);
            w.HoudRijZichtbaar();
            EXPECT_EQ(grid.TopRow(), vast ? s.vastTop : s.losTop) << "vast " << vast << ", top " << s.top << ", row " << s.sel;
        }
    }
}

TEST(GetHuidigeRekening, NoEntryForHeadingOrRowsBeyondTheMap)
{
    Weergave v;
    v.vul(3);
    v.w->ToonLijst(true);
    EXPECT_EQ(v.w->zoekRekeningEnToonVelden(), 2);
    EXPECT_TRUE(v.vlak.veldenGetoond);
    v.grid.setRow(0);
    EXPECT_EQ(v.w->getHuidigeRekening(), -1);
    // The lookup alone leaves the fields; the lookup before an edit hides them.
    EXPECT_TRUE(v.vlak.veldenGetoond);
    EXPECT_EQ(v.w->zoekRekeningEnToonVelden(), -1);
    EXPECT_FALSE(v.vlak.veldenGetoond);
    // A row the map does not cover.
    v.grid.setRows(6);
    v.grid.setRow(5);
    EXPECT_EQ(v.w->getHuidigeRekening(), -1);
    // A row whose cells no longer show its entry.
    v.grid.setRow(2);
    // The map still gives an entry for row 2, but the lookup also compares the cells with that
    // entry and rejects the row when they differ.
    v.grid.setTextMatrix(2, 1, QStringLiteral("anders"));
    EXPECT_EQ(v.w->getHuidigeRekening(), -1);
}

TEST(RB_NaInvoegen, RefreshesPaneAndPanelAndMarksTheList)
{
    Weergave v;
    v.w->RB_NaInvoegen();
    // ToonLijst has not been called here, so the record holds nothing but these two calls and can
    // be compared as a whole.
    EXPECT_EQ(v.vlak.oproepen, QStringList({"Lijst_SelChange", "ToonCijfertjes"}));
    EXPECT_TRUE(v.doc.eigenschappen.lijstGewijzigd);
}

TEST(Lijst_MouseMove, CurrentRowFollowsTheSelection)
{
    Weergave v;
    v.vul(8);
    v.w->ToonLijst(true);
    v.grid.setRow(3);
    // Set after setRow, which moves both ends of the selection to one row.
    v.grid.setRowSel(7); // a drag from row 3 to row 7
    v.w->Lijst_MouseMove();
    EXPECT_EQ(v.grid.Row(), 7);
    EXPECT_EQ(v.grid.RowSel(), 7);
}

TEST(NieuweRekening, AscendingGoesLastDescendingFirst)
{
    for (bool oplopend : {true, false}) {
        Weergave v;
        v.vul(5);
        v.doc.sorteer.oplopend = oplopend;
        v.w->ToonLijst(true);
        const QVector<qint32> voor = v.doc.sorteer.rijNaarRekening.mid(1, 5);
        const Datum datum = v.doc.rekeningen[v.w->getHuidigeRekening()].rekDatum;
        // The date passed in is only for when no entry is selected; here the new entry takes the
        // date of the selected one. It is added at the end of the document as number 5, whichever
        // row it gets.
        const qint32 n = v.w->NieuweRekening(true, dag(2030, 1, 1));
        EXPECT_EQ(n, 5);
        ASSERT_EQ(v.grid.Rows(), 7);
        const int rij = oplopend ? 6 : 1;
        EXPECT_EQ(v.grid.RowSel(), rij);
        EXPECT_EQ(v.rijRekening(rij), n);
        EXPECT_EQ(v.w->getHuidigeRekening(), n);
        EXPECT_EQ(v.doc.rekeningen[n].rekDatum, datum);
        // The older rows keep their order: they stay in rows 1 to 5 when ascending and move down
        // to rows 2 to 6 when descending.
        const QVector<qint32> rest = v.doc.sorteer.rijNaarRekening.mid(oplopend ? 1 : 2, 5);
        EXPECT_EQ(rest, voor);
        // The cells are checked against the map row by row, because the two must shift together
        // when a row is put in at the top.
        for (int r = 1; r < v.grid.Rows(); ++r)
            EXPECT_TRUE(IsRijGelijk(v.grid, v.doc, v.opmaak, r, v.rijRekening(r))) << r;
        if (!oplopend) {
            EXPECT_EQ(v.grid.TopRow(), 1);
        }
    }
}

TEST(NieuweRekening, CategoryAndDateWithoutSelection)
{
    // Descending while the filter shows nothing: the new entry fills row 1;
    // the filter's category wins over the chosen option.
    Weergave v;
    v.vul(4);
    v.doc.sorteer.oplopend = false;
    v.doc.filter.filterCategorie = 1;
    v.doc.filter.filterSubcategorie = QStringLiteral("niets");
    v.w->ToonLijst(true);
    ASSERT_EQ(v.grid.Rows(), 1);
    // The quarter of a day shows that the given date is stored as it is, without being cut to
    // whole days.
    const Datum nu = dag(2031, 5, 6) + 0.25;
    const qint32 n = v.w->NieuweRekening(true, nu);
    EXPECT_EQ(v.grid.Rows(), 2);
    EXPECT_EQ(v.grid.RowSel(), 1);
    EXPECT_EQ(v.doc.rekeningen.categorie(n), 1);
    EXPECT_EQ(v.doc.rekeningen[n].rekDatum, nu);
    EXPECT_EQ(v.w->getHuidigeRekening(), n);
}

TEST(VerwijderRekening, PositionKeptInsideTheRebuiltGrid)
{
    // Rows added since the last rebuild may vanish with it: the remembered
    // row and top row are clamped into the new grid.
    Weergave v;
    v.vul(6);
    v.doc.filter.filterCategorie = 0; // three income entries shown
    v.w->ToonLijst(true);
    for (int i = 0; i < 6; ++i)
        v.w->NieuweRekening(true, 0);
    for (int i = 6; i < 12; ++i)
        v.doc.rekeningen.zetCategorie(i, 1); // no longer pass the filter
    // Heading, three income entries and six new ones. Changing the category did not touch the
    // grid; only the next ToonLijst drops those rows.
    ASSERT_EQ(v.grid.Rows(), 10);
    const int r0 = 9, t0 = 9;
    v.w->VerwijderRekening(v.rijRekening(r0));
    v.w->ToonLijst(false);
    v.w->HerstelPositie(r0, t0);
    EXPECT_EQ(v.grid.Rows(), 4);
    // Three income entries are left in rows 1 to 3, so the remembered row 9 and top row 9 both
    // become 3.
    EXPECT_EQ(v.grid.RowSel(), 3);
    EXPECT_EQ(v.grid.TopRow(), 3);

    // Deleting a row: the row after it is selected; after the last row, the one before.
    Weergave w;
    w.vul(5);
    w.w->ToonLijst(true);
    w.w->VerwijderRekening(w.rijRekening(2));
    w.w->ToonLijst(false);
    w.w->HerstelPositie(2, 1);
    EXPECT_EQ(w.grid.RowSel(), 2);
    // Checked by subcategory because entry numbers can shift after a deletion and would not
    // identify the entry.
    EXPECT_EQ(w.doc.rekeningen[w.rijRekening(2)].rekSubcategorie, "s2");
    w.w->VerwijderRekening(w.rijRekening(4));
    w.w->ToonLijst(false);
    w.w->HerstelPositie(4, 1);
    EXPECT_EQ(w.grid.RowSel(), 3);
    // The only entry left: heading row.
    Weergave x;
    x.vul(1);
    x.w->ToonLijst(true);
    x.w->VerwijderRekening(0);
    x.w->ToonLijst(false);
    x.w->HerstelPositie(1, 1);
    // The asked row 1 no longer exists, so the selection ends on the heading, where no entry is
    // found.
    EXPECT_EQ(x.grid.RowSel(), 0);
    EXPECT_EQ(x.w->getHuidigeRekening(), -1);
}

namespace {

// What the grid shows: per row its entry and its cells, and the totals.
struct Beeld {
    // Two numbers per row, the entry according to the grid and the one according to the row map,
    // so that a difference between them also shows.
    QVector<qint32> rekeningen;
    QStringList cellen;
    std::array<Bedrag, 20> totalen;
    qint32 sortAantal;
    bool operator==(const Beeld &) const = default;
};

Beeld beeldVan(const Weergave &v)
{
    // The values must follow the order of the members. Selection and top row are not part of the
    // picture, as a rebuild may set them differently.
    Beeld b{{}, {}, v.totalen.totalen, v.doc.sorteer.sortAantal};
    for (int r = 1; r < v.grid.Rows(); ++r) {
        b.rekeningen << v.grid.RijRekening(r) << v.rijRekening(r);
        for (int c = 0; c < v.grid.Cols(); ++c)
            b.cellen << v.grid.TextMatrix(r, c);
    }
    return b;
}

} // namespace

TEST(VerwijderRekening, GridAndTotalsAsAFullRebuildShowsThem)
{
    struct Geval {
        const char *naam;
        bool oplopend;
        bool filter;
        int sorteerItem;
        int rij; // the selected row, from the top (-1: the last)
    };
    for (const Geval &g : {Geval{"first row", true, false, 0, 1}, Geval{"middle", true, false, 0, 5},
                           Geval{"last row", true, false, 0, -1}, Geval{"descending", false, false, 0, 3},
                           Geval{"under a filter", true, true, 0, 2}, Geval{"by description", true, false, 2, 4}}) {
        Weergave v(true);
        v.doc.zetKolomBestaat(kExtraBedrag1, true);
        v.vul(12);
        // Amounts that vary out of step with the dates (0, 3, 6, 2, 5, 1, 4, 0, ...), so taking
        // the wrong entry out of the totals is likely to show.
        for (int i = 0; i < 12; ++i)
            v.doc.extraBedragPlek(0, i) = (i * 3 % 7) * E;
        v.doc.sorteer.oplopend = g.oplopend;
        v.doc.sorteer.sorteerItem = g.sorteerItem;
        if (g.filter)
            v.doc.filter.filterVan = dag(2024, 1, 5);
        v.w->ToonLijst(true);
        const int rij = g.rij < 0 ? v.grid.Rows() - 1 : g.rij;
        v.grid.setRow(rij);
        const qint32 e = v.w->getHuidigeRekening();
        ASSERT_GE(e, 0) << g.naam;
        const int rijenVoor = v.grid.Rows();

        v.w->VerwijderRekening(e);
        // Taken before any rebuild, so it holds what the deletion itself did to the grid, the map
        // and the totals.
        const Beeld na = beeldVan(v);
        EXPECT_EQ(v.doc.aantalRekeningen(), 11) << g.naam;
        EXPECT_EQ(v.grid.Rows(), rijenVoor - 1) << g.naam;
        EXPECT_EQ(v.vlak.oproepen.last(), "ToonCijfertjes") << g.naam;

        // Builds everything again from the document; an equal picture means the update in place
        // left nothing behind.
        v.w->ToonLijst(false);
        EXPECT_EQ(na, beeldVan(v)) << g.naam;
    }
}

TEST(VerwijderRekening, TotalsHeldAtTheRangeEndAreSummedAnew)
{
    Weergave v;
    const Bedrag groot = std::numeric_limits<Bedrag>::max() / 2;
    for (int i = 0; i < 3; ++i)
        v.doc.rekeningen.append(rek(dag(2024, 1, 1) + i, 0, {}, groot));
    v.w->ToonLijst(true);
    ASSERT_EQ(v.totalen.totalen[0], std::numeric_limits<Bedrag>::max());
    v.w->VerwijderRekening(v.w->getHuidigeRekening());
    // Subtracting would go wrong here: the total was held at the maximum, and the maximum less
    // groot is groot + 1, not 2 * groot. Once a total has reached the end of the range, only a new
    // sum gives the right value.
    EXPECT_EQ(v.totalen.totalen[0], 2 * groot);
    EXPECT_EQ(v.totalen.totalen[1], 2 * groot);
}
