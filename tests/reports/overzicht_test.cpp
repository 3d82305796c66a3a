// The overview report on small lists: groups, sums and their order, the
// shares, the total row, the bars and their colours, and the table model.
#include "reports/overzicht.h"
#include "reports/overzichtmodel.h"

#include "columns/kolomhulp.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <map>

using namespace ab;
using namespace ab::proef;

namespace {

// Stands in for the language table: key 122 comes out as "L122", so an expected cell shows which
// text was asked for without depending on its wording.
QString tekst(TaalTekst k)
{
    return QStringLiteral("L%1").arg(int(k));
}

using Rij = std::array<QString, 3>;

// A test adds entries, sets fields of vraag and calls maak(), which builds a new table from the
// current state. Settings can therefore change between two builds of one Fixture.
struct Fixture {
    explicit Fixture(bool zakelijk = false) : doc(kolomLijst(zakelijk, taal))
    {
        // These two characters show up in the expected texts, as in "01-01-2024" and "100,00".
        opmaak.datumScheiding = u'-';
        opmaak.decimaalTeken = u',';
        // The report's own locale supplies the month names, such as "december 2023".
        locale.locale = QLocale(QLocale::Dutch, QLocale::Netherlands);
        // The first bar must get exactly the first colour; later bars move towards the second.
        kleuren.gradientR1 = 10, kleuren.gradientG1 = 20, kleuren.gradientB1 = 30;
        kleuren.gradientR2 = 250, kleuren.gradientG2 = 200, kleuren.gradientB2 = 150;
        // The widest period, so that entries drop out by date only where a test narrows it.
        vraag.periode = std::pair{datumMin, datumMax};
    }
    // Returns what voegRekeningToe gives, which the test over the kinds of group uses to fill the
    // extra list of the same entry. With excl left at 0 an entry has no VAT percentage.
    qint32 voeg(Datum d, int categorie, const QString &sub, Bedrag bedrag, Bedrag excl = 0)
    {
        return doc.voegRekeningToe(rek(d, categorie, sub, bedrag, excl));
    }
    OverzichtTabel maak() const
    {
        // Text groups are ordered by this English comparer, apart from the Dutch locale that
        // writes the months and numbers.
        const HoofdletterlozeVergelijker vergelijker(QLocale(QLocale::English, QLocale::UnitedStates));
        return MaakOverzicht(GroepOmgeving{doc, opmaak, L, locale}, vraag, vergelijker, kleuren);
    }
    // Group texts and sums of a build.
    static std::vector<std::pair<QString, Bedrag>> groepen(const OverzichtTabel &t)
    {
        std::vector<std::pair<QString, Bedrag>> g;
        for (const OverzichtGroep &x : t.groepen)
            g.emplace_back(x.tekst, x.som);
        return g;
    }

    // Must stay above doc: members are initialised in the order of declaration, and the
    // constructor passes taal to kolomLijst to make doc.
    Taaltabel taal = kolomTaal();
    LijstDocument doc;
    Opmaak opmaak;
    RapportLocale locale;
    DiagramKleuren kleuren;
    OverzichtVraag vraag;
    Teksten L = tekst;
};

using Groepen = std::vector<std::pair<QString, Bedrag>>;

} // namespace

TEST(Overview, OneGroupFillsTheTableWithOneBarInTheFirstColour)
{
    Fixture f;
    f.voeg(dag(2024, 3, 1), 0, "Salary", 40 * E);
    f.voeg(dag(2024, 9, 1), 0, "Gift", 60 * E);
    f.vraag.per = 4; // year
    const OverzichtTabel t = f.maak();
    ASSERT_TRUE(t.geldig);
    // The heading, one group, an empty row and the total.
    ASSERT_EQ(t.Rows(), 4);
    EXPECT_EQ(t.cellen[0], (Rij{"L171", "inkomsten (EUR)", "L176"}));
    EXPECT_EQ(t.cellen[1], (Rij{"2024", "100,00", "100,0 %"}));
    EXPECT_EQ(t.cellen[2], (Rij{}));
    // The total's share is written with a leading space, which the shares of the groups do not
    // have.
    EXPECT_EQ(t.cellen[3], (Rij{"L122", "100,00", " 100,0 %"}));
    ASSERT_EQ(t.staven.size(), 1);
    const Staaf &s = t.staven[0];
    // The bars share the stretch from 24 to 347, so a single bar takes it whole. The largest sum
    // reaches up to 16.
    EXPECT_DOUBLE_EQ(s.x1, 24);
    EXPECT_DOUBLE_EQ(s.x2, 347);
    EXPECT_DOUBLE_EQ(s.y2, 16);
    EXPECT_EQ(std::tuple(s.rood, s.groen, s.blauw), std::tuple(10, 20, 30));

    // The table model: the heading as the header, the rest as rows.
    OverzichtModel model;
    model.zetTabel(t);
    // The heading is not counted as a row, so row 0 of the model is cellen[1] and its last row, 2,
    // is the total in cellen[3].
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "inkomsten (EUR)");
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), "100,00");
    EXPECT_EQ(model.data(model.index(2, 0)).toString(), "L122");
    EXPECT_EQ(model.data(model.index(0, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(model.data(model.index(0, 2), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignTop));
}

TEST(Overview, EmptyAndInvalidPeriods)
{
    Fixture f;
    f.voeg(dag(2024, 3, 1), 0, "Salary", 40 * E);
    f.vraag.per = 3;
    // The only entry is from 2024. Without groups the heading, the empty row and the total are
    // left, which makes three rows.
    f.vraag.periode = std::pair{dag(2023, 1, 1), dag(2023, 12, 31)};
    OverzichtTabel t = f.maak();
    ASSERT_EQ(t.Rows(), 3);
    EXPECT_TRUE(t.groepen.isEmpty());
    EXPECT_TRUE(t.staven.isEmpty());
    // The total's share stays at 100 % even when its sum is zero.
    EXPECT_EQ(t.cellen[2], (Rij{"L122", "0,00", " 100,0 %"}));
    // The total's share takes the decimal character of the other shares.
    f.opmaak.decimaalTeken = u'.';
    EXPECT_EQ(f.maak().cellen[2][2], " 100.0 %");

    // A first day after the last holds nothing either.
    f.vraag.periode = std::pair{dag(2024, 12, 31), dag(2024, 1, 1)};
    EXPECT_TRUE(f.maak().groepen.isEmpty());

    // An invalid period: not even the heading.
    f.vraag.periode.reset();
    // An empty period differs from one that matches nothing: the table is marked as not valid and
    // has no rows at all.
    t = f.maak();
    EXPECT_FALSE(t.geldig);
    EXPECT_EQ(t.Rows(), 0);
    OverzichtModel model;
    model.zetTabel(t);
    EXPECT_EQ(model.rowCount(), 0);
    // With no heading row to read from, the header must give an empty text.
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "");
}

TEST(Overview, MonthsOverTwoYearsInCalendarOrderWithSharesAndBars)
{
    Fixture f;
    f.kleuren = {0, 0, 0, 255, 30, 0, 0xFFFFFF};
    f.voeg(dag(2024, 1, 15), 0, "a", 30 * E);
    // The fraction is the time of day: late on 31 December still counts as December. This entry is
    // added second but its group comes first, so the order is that of the calendar.
    f.voeg(dag(2023, 12, 31) + 0.9, 0, "a", 10 * E);
    f.voeg(dag(2024, 2, 1), 0, "a", 60 * E);
    f.vraag.per = 3;
    const OverzichtTabel t = f.maak();
    ASSERT_EQ(t.Rows(), 6);
    EXPECT_EQ(t.cellen[1], (Rij{"december 2023", "10,00", "10,0 %"}));
    EXPECT_EQ(t.cellen[2], (Rij{"januari 2024", "30,00", "30,0 %"}));
    EXPECT_EQ(t.cellen[3], (Rij{"februari 2024", "60,00", "60,0 %"}));
    EXPECT_EQ(t.cellen[5], (Rij{"L122", "100,00", " 100,0 %"}));
    ASSERT_EQ(t.staven.size(), 3);
    // Three bars of 107 with a gap of 1 between them: 3 x 107 + 2 = 323, the whole stretch from 24
    // to 347.
    const double x1[] = {24, 132, 240}, x2[] = {131, 239, 347};
    // The base line is at 209 and the largest sum, 60, gets the full height of 193. The 30 gets
    // half of that and ends at 112.5.
    const double y2[] = {209 - 10.0 / 60 * 193, 209 - 30.0 / 60 * 193, 16};
    // Each bar a step of a third towards the second colour, which is never
    // reached.
    const int rood[] = {0, 85, 170}, groen[] = {0, 10, 20};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(t.staven[i].x1, x1[i]);
        EXPECT_DOUBLE_EQ(t.staven[i].x2, x2[i]);
        EXPECT_NEAR(t.staven[i].y2, y2[i], 1e-9);
        EXPECT_EQ(t.staven[i].rood, rood[i]);
        EXPECT_EQ(t.staven[i].groen, groen[i]);
    }

    // Halves of a colour step go to the even neighbour: 2.5 becomes 2, 1.5 becomes 2.
    Fixture h;
    // With two bars the second is halfway: 5 / 2 = 2.5 for red and 3 / 2 = 1.5 for green.
    h.kleuren = {0, 0, 0, 5, 3, 0, 0xFFFFFF};
    h.voeg(dag(2024, 1, 1), 0, "a", 1 * E);
    h.voeg(dag(2025, 1, 1), 0, "a", 1 * E);
    h.vraag.per = 4;
    const OverzichtTabel j = h.maak();
    ASSERT_EQ(j.staven.size(), 2);
    EXPECT_EQ(j.staven[1].rood, 2);
    EXPECT_EQ(j.staven[1].groen, 2);
}

TEST(Overview, CategorySidesCountAndSignTheEntries)
{
    Fixture f;
    f.voeg(dag(2024, 1, 1), 0, "A", 10 * E);
    f.voeg(dag(2024, 1, 2), 1, "A", 4 * E);
    f.voeg(dag(2024, 1, 3), 1, "B", 6 * E);
    f.vraag.per = 5;
    // Choices 0 and 1 take one category, unsigned. Choice 2 counts category 0 as plus and 1 as
    // minus, so A is 10 - 4 = 6 and B is -6; choice 3 turns the signs round. With -1 nothing is
    // counted. A group without counted entries is left out, as B is under choice 0.
    const std::pair<int, Groepen> gevallen[] = {
        {0, {{"A", 10 * E}}},
        {1, {{"A", 4 * E}, {"B", 6 * E}}},
        {2, {{"A", 6 * E}, {"B", -6 * E}}},
        {3, {{"A", -6 * E}, {"B", 6 * E}}},
        {-1, {}},
    };
    for (const auto &[categorie, groepen] : gevallen) {
        SCOPED_TRACE(categorie);
        f.vraag.categorie = categorie;
        EXPECT_EQ(Fixture::groepen(f.maak()), groepen);
    }
}

TEST(Overview, TextGroupsInCaseInsensitiveOrderWhateverTheEntryOrder)
{
    // "Auto" and "auto" stay separate groups although the order ignores case. Both entry orders
    // must put "Auto" first, so the tie may not be settled by which came first.
    for (bool omgekeerd : {false, true}) {
        Fixture f;
        QStringList subs{"Boodschappen", "auto", "Auto"};
        if (omgekeerd)
            std::reverse(subs.begin(), subs.end());
        for (const QString &s : subs)
            f.voeg(dag(2024, 1, 1), 0, s, 1 * E);
        f.vraag.per = 5;
        EXPECT_EQ(Fixture::groepen(f.maak()), (Groepen{{"Auto", E}, {"auto", E}, {"Boodschappen", E}}));
    }
}

TEST(Overview, VatGroupsByPercentageTheEmptyGroupFirst)
{
    Fixture f(true);
    // 121 against 100 is 21 %, and so is 242 against 200, so these two share a group of 363. The
    // entry of 5 without an exclusive amount goes to the group with the empty name. The order is
    // by number: as text, "21,0%" would come before "6,0%".
    f.voeg(dag(2024, 1, 1), 1, "x", 121 * E, 100 * E);
    f.voeg(dag(2024, 1, 1), 1, "x", 106 * E, 100 * E);
    f.voeg(dag(2024, 1, 1), 1, "x", 5 * E, 0);
    f.voeg(dag(2024, 1, 1), 1, "x", 242 * E, 200 * E);
    f.vraag.categorie = 1;
    f.vraag.per = 6;
    EXPECT_EQ(Fixture::groepen(f.maak()), (Groepen{{"", 5 * E}, {"6,0%", 106 * E}, {"21,0%", 363 * E}}));
    // The VAT amount as the amount choice.
    f.vraag.watBTW = 2;
    // Now the difference between the two amounts is summed: 21 + 42 = 63 for the 21 % group, and 5
    // - 0 = 5 for the empty one.
    EXPECT_EQ(Fixture::groepen(f.maak()), (Groepen{{"", 5 * E}, {"6,0%", 6 * E}, {"21,0%", 63 * E}}));
}

TEST(Overview, OrderBySizeExchangesRows)
{
    Fixture f;
    f.voeg(dag(2024, 1, 1), 0, "a", 5 * E);
    f.voeg(dag(2024, 1, 1), 0, "b", 5 * E);
    f.voeg(dag(2024, 1, 1), 0, "c", 7 * E);
    f.vraag.per = 5;
    f.vraag.opGrootte = true;
    const OverzichtTabel t = f.maak();
    // Equal sums do not keep their order: c changes places with a, which lands behind b. A stable
    // sort would give c, a, b and fail here.
    EXPECT_EQ(Fixture::groepen(t), (Groepen{{"c", 7 * E}, {"b", 5 * E}, {"a", 5 * E}}));
    EXPECT_EQ(t.cellen[1][0], "c");

    // Against a plain selection sort on many rows with many equal sums.
    QRandomGenerator gen(7);
    for (int ronde = 0; ronde < 50; ++ronde) {
        QVector<OverzichtGroep> groepen;
        const int n = int(gen.bounded(1, 60));
        for (int i = 0; i < n; ++i)
            groepen.push_back({QString::number(i), Bedrag(gen.bounded(-5, 6)) * E, 0});
        QVector<OverzichtGroep> verwacht = groepen;
        for (int i = 0; i + 1 < n; ++i) {
            int m = i;
            // Strictly greater, so the first of several equal sums is chosen. With >= the rows
            // would be exchanged differently.
            for (int k = i + 1; k < n; ++k)
                if (verwacht[k].som > verwacht[m].som)
                    m = k;
            if (m != i)
                std::swap(verwacht[i], verwacht[m]);
        }
        SorteerOpGrootte(groepen);
        // The texts are the original row numbers, so this also checks where rows with equal sums
        // end up.
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(groepen[i].tekst, verwacht[i].tekst) << "round " << ronde << " row " << i;
    }
}

TEST(Overview, OnlyTheEntriesShownInTheMainGrid)
{
    Fixture f;
    f.voeg(dag(2024, 1, 1), 0, "a", 1 * E);
    f.voeg(dag(2024, 1, 1), 0, "b", 2 * E);
    f.voeg(dag(2024, 1, 1), 0, "c", 4 * E);
    f.vraag.per = 5;
    // Position is the grid row, value the entry: row 1 shows entry 2 (c) and row 2 entry 0 (a).
    // The heading's -1 and the 99, beyond the three entries, must be passed over. Entry 1 (b) is
    // in no row.
    const RijKaart map{-1, 2, 0, 99};
    GetoondeRijen getoond{map, 4};
    // The request holds a pointer, so getoond has to outlive the builds, and the change to rijen
    // below reaches the next one.
    f.vraag.alleenGetoond = &getoond;
    EXPECT_EQ(Fixture::groepen(f.maak()), (Groepen{{"a", 1 * E}, {"c", 4 * E}}));
    getoond.rijen = 1; // the grid shows no entries
    EXPECT_TRUE(f.maak().groepen.isEmpty());
}

TEST(Overview, SumsThatCancelAndNegativeOrZeroAmounts)
{
    Fixture f;
    f.voeg(dag(2024, 1, 1), 0, "A", 10 * E);
    f.voeg(dag(2024, 1, 1), 1, "B", 10 * E);
    f.vraag.per = 5;
    f.vraag.categorie = 2;
    OverzichtTabel t = f.maak();
    // Shares against 0.01 when the groups add up to zero.
    EXPECT_EQ(t.cellen[1], (Rij{"A", "10,00", "100000,0 %"}));
    // 10 / 0.01 = 1000, written as 100000 %; the negative sum keeps its sign in the share.
    EXPECT_EQ(t.cellen[2], (Rij{"B", "- 10,00", "-100000,0 %"}));
    EXPECT_EQ(t.cellen[4], (Rij{"L122", "0,00", " 100,0 %"}));
    ASSERT_EQ(t.staven.size(), 2);
    EXPECT_DOUBLE_EQ(t.staven[0].y2, 16);
    EXPECT_DOUBLE_EQ(t.staven[1].y2, 209 + 193); // downwards from the base line

    Fixture nul;
    nul.voeg(dag(2024, 1, 1), 0, "A", 0);
    nul.voeg(dag(2024, 1, 1), 0, "B", 0);
    nul.vraag.per = 5;
    t = nul.maak();
    EXPECT_EQ(t.cellen[1][2], "0,0 %");
    EXPECT_EQ(t.cellen[2][2], "0,0 %");
    // With only zero sums there is no largest one to scale by; the bars then end on the base line
    // and have no height.
    for (const Staaf &s : t.staven)
        EXPECT_DOUBLE_EQ(s.y2, 209);
}

TEST(Overview, PeriodByDayAndSumsThatWouldOverflow)
{
    Fixture f;
    // Periods go by whole days. 29 February at 0.96 stays out however close to March, while 31
    // March at noon is in, though later than the bare end date. That leaves 2 + 4 = 6.
    f.voeg(dag(2024, 2, 29) + 0.96, 0, "x", 1 * E);
    f.voeg(dag(2024, 3, 1), 0, "x", 2 * E);
    f.voeg(dag(2024, 3, 31) + 0.5, 0, "x", 4 * E);
    f.voeg(dag(2024, 4, 1), 0, "x", 8 * E);
    f.vraag.per = 5;
    f.vraag.periode = std::pair{dag(2024, 3, 1), dag(2024, 3, 31)};
    EXPECT_EQ(Fixture::groepen(f.maak()), (Groepen{{"x", 6 * E}}));

    // An entry that would carry its group beyond the amount range adds nothing.
    Fixture g;
    // One more than half the largest amount, so that two of them go just one beyond it. The second
    // is skipped, and the third entry must still be added to the same group.
    const Bedrag groot = std::numeric_limits<Bedrag>::max() / 2 + 1;
    g.voeg(dag(2024, 1, 1), 0, "x", groot);
    g.voeg(dag(2024, 1, 1), 0, "x", groot);
    g.voeg(dag(2024, 1, 1), 0, "x", 1 * E);
    g.vraag.per = 5;
    EXPECT_EQ(Fixture::groepen(g.maak()), (Groepen{{"x", groot + 1 * E}}));
}

// The overview finds each entry's group by a key and makes a group's text
// once; the groups and sums must be those of GroepNaam for every kind.
TEST(Overview, GroupsAgreeWithGroupNamesForEveryKind)
{
    Fixture f(true);
    f.doc.zetKolomBestaat(kExtraLijst2, true);
    QRandomGenerator gen(11);
    const QStringList subs{"Auto", "auto", "Huur", "", "Boodschappen"};
    for (int i = 0; i < 300; ++i) {
        // The exclusive amount is 0, 1 or 2 times a random amount, so about a third of the entries
        // have no VAT percentage. The dates run over 500 days with a time of day in tenths.
        const qint32 e = f.voeg(dag(2023, 11, 1) + gen.bounded(500) + gen.bounded(10) / 10.0, int(gen.bounded(2)),
                                subs[gen.bounded(int(subs.size()))], Bedrag(gen.bounded(1000, 20000)) * 100,
                                Bedrag(gen.bounded(3)) * Bedrag(gen.bounded(800, 15000)) * 100);
        // Index 1 is the second extra list, switched on above; the index counts from zero.
        f.doc.extraLijstPlek(1, e) = QStringLiteral("p%1").arg(gen.bounded(4));
    }
    f.vraag.categorie = 2;
    const GroepOmgeving o{f.doc, f.opmaak, f.L, f.locale};
    // Starts at -1, so that having no kind chosen is compared too.
    for (int per = -1; per <= 8; ++per) {
        SCOPED_TRACE(per);
        f.vraag.per = per;
        // Keyed by text, so the comparison covers each group's sum and order number but not the
        // sequence of the rows in the table.
        std::map<QString, std::pair<Bedrag, qint32>> verwacht;
        for (qint32 e = 0; e < f.doc.aantalRekeningen(); ++e) {
            const auto g = GroepNaam(o, per, e);
            ASSERT_TRUE(g);
            auto &[som, volgorde] = verwacht[g->tekst];
            // The same signs as choice 2 of the request: category 0 adds, the other subtracts.
            som += (f.doc.rekeningen.categorie(e) == 0 ? 1 : -1) * f.doc.rekeningen[e].rekBedrag;
            volgorde = g->volgorde;
        }
        std::map<QString, std::pair<Bedrag, qint32>> gemaakt;
        const OverzichtTabel t = f.maak();
        for (const OverzichtGroep &g : t.groepen)
            gemaakt[g.tekst] = {g.som, g.volgorde};
        EXPECT_EQ(gemaakt, verwacht);
        // Needed beside the comparison of the maps: a second group with the same text would
        // overwrite the first in gemaakt and go unseen there.
        EXPECT_EQ(t.groepen.size(), qsizetype(verwacht.size())); // no text twice
    }
}

TEST(Overview, SubtitleAndChoicesKeptForTheList)
{
    Fixture f(true);
    const auto periode = std::pair{dag(2024, 1, 1), dag(2024, 12, 31)};
    EXPECT_EQ(OverzichtOndertitel(f.doc, f.L, f.opmaak, "uitgaven", "exclusief", "L170", periode, false),
              "L158 uitgaven exclusief L83 01-01-2024 L84 31-12-2024 L159 L170");
    Fixture s(false);
    // Here neither the period nor the "L7" that was passed in appears in the subtitle.
    EXPECT_EQ(OverzichtOndertitel(s.doc, s.L, s.opmaak, "inkomsten", "L7", "L171", periode, true),
              "L158 inkomsten L159 L171");

    // A choice the list no longer offers falls back to the first item; none stays none.
    s.doc.rapport.overzicht.per = 6; // an extra list that does not exist
    s.doc.rapport.overzicht.watBTW = 1;
    // Corrects the choices in the document itself, so the checks read them back from there.
    OverzichtZetPerList(s.doc, s.L);
    EXPECT_EQ(s.doc.rapport.overzicht.per, 0);
    EXPECT_EQ(s.doc.rapport.overzicht.watBTW, 0);
    f.doc.rapport.overzicht.per = -1;
    f.doc.rapport.overzicht.watBTW = 2;
    OverzichtZetPerList(f.doc, f.L);
    EXPECT_EQ(f.doc.rapport.overzicht.per, -1);
    // The business list does offer this amount choice, so it stays, where the plain list above
    // fell back to 0.
    EXPECT_EQ(f.doc.rapport.overzicht.watBTW, 2);
}
