// The report group: its sums and name texts, and the order of its entries
// by every column, in both directions, with many distinct values and with
// amounts far beyond what a 64-bit product with the amount weight holds.
#include "reports/rapportgroep.h"

#include "columns/kolomhulp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

using namespace ab;
using namespace ab::proef;

namespace {

// Plain code-unit order, the same on every machine.
class CodeVergelijker : public TekstVergelijker {
public:
    int Vergelijk(const QString &a, const QString &b) const override { return QString::compare(a, b); }
};

// Shown with four decimals this is 922337203685477.5807. Its negation fits the type as well, so
// the tests use -grootst for the other end of the range.
constexpr Bedrag grootst = std::numeric_limits<Bedrag>::max();

// A new fixture is built for each TEST_F, so entry indexes start at 0 in each test. The members
// are initialised in the order they stand here; doc needs taal, so taal must stay above it.
struct GroepProef : ::testing::Test {
    Taaltabel taal = kolomTaal();
    LijstDocument doc = kolomLijst(true, taal);
    SorteerWerk werk;
    CodeVergelijker vergelijker;

    GroepProef()
    {
        // One extra column of each kind (amount, list and text) is switched on, because the tests
        // write values into the first slot of each kind and sort by them.
        for (int code : {kExtraBedrag1, kExtraLijst1, kExtraTekst1})
            doc.zetKolomBestaat(code, true);
    }
    qint32 voeg(Rekening r) { return doc.voegRekeningToe(std::move(r)); }

    // A group holding entries in the given order, ordered by kolom.
    QVector<qint32> orden(const QVector<qint32> &entries, int kolom, bool omkeren)
    {
        clsGroep g;
        g.Init("g", -1);
        // The amount given is 0 because the sums play no part here; the sort reads its keys from
        // the entries in doc.
        for (qint32 e : entries)
            g.voegRijToe(doc, e, 0);
        // List columns are sorted by the rank of their value, and those ranks must be in werk
        // before the sort starts. Other columns take their keys straight from the entries.
        if (kolom == kSubcategorie || (kolom >= kExtraLijst1 && kolom <= kExtraLijst3))
            MaakWaardenLijst(werk, doc, kolom, vergelijker);
        g.SorteerRekeningen(doc, werk, vergelijker, kolom, omkeren);
        EXPECT_TRUE(werk.plaatsen.empty()) << "the work area is released";
        return g.rijen();
    }
    // Entry indexes run from 0 in the order of adding, so this is the whole list in entry order.
    QVector<qint32> alle() const
    {
        QVector<qint32> v;
        for (qint32 e = 0; e < doc.aantalRekeningen(); ++e)
            v.append(e);
        return v;
    }
};

} // namespace

TEST(ReportGroup, SumsTotalsAndNames)
{
    Taaltabel taal = kolomTaal();
    LijstDocument doc = kolomLijst(false, taal);
    // The second argument of rek is the category: 0 makes the entry count as income, 1 as an
    // expense. The entries' own amount of 1.00 differs from the amounts given to the group in the
    // cases below.
    const qint32 inkomst = doc.voegRekeningToe(rek(dag(2024, 1, 1), 0, "a", 1 * E));
    const qint32 uitgave = doc.voegRekeningToe(rek(dag(2024, 1, 2), 1, "a", 1 * E));
    Opmaak opmaak;

    struct Geval {
        const char *naam;
        std::vector<std::pair<qint32, Bedrag>> rijen;
        Bedrag inkomsten, uitgaven, netto, absoluut;
        const char *metTotaal, *metAbsoluut;
    };
    // The net is income minus expenses: 10 - 3 = 7 of income less 1 of expense gives 6. In the
    // last case grootst + 1 does not fit, so income stays at grootst. The net would then be
    // grootst + grootst, twice the range, and is held at grootst too.
    const Geval gevallen[] = {
        {"empty", {}, 0, 0, 0, 0, "g (0.00)", "g (0.00)"},
        {"expenses only", {{uitgave, 5 * E}, {uitgave, 2 * E}}, 0, 7 * E, -7 * E, 7 * E, "g (- 7.00)", "g (7.00)"},
        {"income, a negative amount lowers it", {{inkomst, 10 * E}, {inkomst, -3 * E}, {uitgave, 1 * E}},
         7 * E, 1 * E, 6 * E, 6 * E, "g (6.00)", "g (6.00)"},
        {"the amount given counts, not the entry's", {{inkomst, 4 * E}}, 4 * E, 0, 4 * E, 4 * E, "g (4.00)",
         "g (4.00)"},
        {"a sum that would leave the range keeps its value", {{inkomst, grootst}, {inkomst, 1}, {uitgave, -grootst}},
         grootst, -grootst, grootst, grootst, "g (922337203685477.5807)", "g (922337203685477.5807)"},
    };
    for (const auto &g : gevallen) {
        clsGroep groep;
        groep.Init("old", 3);
        // If Init left anything behind, this row would make each case below one entry too long and
        // its income 99.00 too high.
        groep.voegRijToe(doc, inkomst, 99 * E);
        groep.Init("g", 7); // Init empties the group
        for (const auto &[e, b] : g.rijen)
            groep.voegRijToe(doc, e, b);
        EXPECT_EQ(groep.getGrootte(), qint32(g.rijen.size())) << g.naam;
        for (qint32 i = 0; i < groep.getGrootte(); ++i)
            EXPECT_EQ(groep.getRij(i), g.rijen[size_t(i)].first) << g.naam;
        // One index past the last row gives -1 instead of a read outside the list; for the empty
        // group that is index 0.
        EXPECT_EQ(groep.getRij(groep.getGrootte()), -1) << g.naam;
        EXPECT_EQ(groep.getNaam(), "g");
        EXPECT_EQ(groep.getIndex(), 7);
        EXPECT_EQ(groep.getInkomsten(), g.inkomsten) << g.naam;
        EXPECT_EQ(groep.getUitgaven(), g.uitgaven) << g.naam;
        EXPECT_EQ(groep.getTotaal(false), g.netto) << g.naam;
        EXPECT_EQ(groep.getTotaal(true), g.absoluut) << g.naam;
        // The first flag picks the absolute total and the second decides whether a total is added.
        // With expenses of 7.00 only, the net reads "- 7.00" and the absolute total "7.00".
        // Without the second flag the first has no effect.
        EXPECT_EQ(groep.getNaamExtended(false, true, opmaak), g.metTotaal) << g.naam;
        EXPECT_EQ(groep.getNaamExtended(true, true, opmaak), g.metAbsoluut) << g.naam;
        EXPECT_EQ(groep.getNaamExtended(false, false, opmaak), "g") << g.naam;
        EXPECT_EQ(groep.getNaamExtended(true, false, opmaak), "g") << g.naam;
    }
}

TEST(ReportGroup, SortItemOfEachColumnCode)
{
    // Each pair is a column code and its sort item, with 0 for a code that has none. Codes 5 and 7
    // have no item, so the items fall further behind the codes: 4 gives 3, 6 gives 4 and 8 gives
    // 5. The negative code -350 has item 16, while -1 has none.
    const std::pair<int, int> gevallen[] = {
        {0, 0},  {1, 0},  {2, 1},   {3, 2},   {4, 3},   {5, 0},   {6, 4},   {7, 0},      {8, 5},  {9, 6},
        {10, 7}, {12, 9}, {13, 10}, {15, 12}, {16, 13}, {18, 15}, {19, 0}, {-350, 16}, {-1, 0},
    };
    for (const auto &[kolom, item] : gevallen)
        EXPECT_EQ(SorteerItemVanKolom(kolom), item) << kolom;
}

TEST_F(GroepProef, OrdersByEveryColumnBothWays)
{
    // Values chosen so that each column gives another order than the others.
    struct Invoer {
        Datum datum;
        const char *sub, *omschrijving;
        Bedrag incl, excl, extraBedrag;
        const char *extraLijst, *extraTekst;
    };
    const Invoer invoer[] = {
        {dag(2024, 3, 1), "c", "beta", 30 * E, 20 * E, 5 * E, "y", "m"},  // VAT 10, 50 %
        {dag(2024, 1, 1), "a", "delta", 10 * E, 10 * E, 2 * E, "z", "k"}, // VAT 0, 0 %
        {dag(2024, 2, 1), "b", "alpha", 50 * E, 0, -1 * E, "x", "n"},     // VAT 50, excl 0: as 0 %
        {dag(2023, 5, 1), "d", "gamma", 21 * E, 14 * E, 9 * E, "w", "l"}, // VAT 7, 50 %
    };
    for (const auto &i : invoer) {
        const qint32 e = voeg(rek(i.datum, 1, i.sub, i.incl, i.excl, i.omschrijving));
        doc.extraBedragPlek(0, e) = i.extraBedrag;
        doc.extraLijstPlek(0, e) = i.extraLijst;
        doc.extraTekstPlek(0, e) = i.extraTekst;
    }
    // None of the ascending orders below equals this one, so a sort that left the group as it was
    // would fail each ascending check.
    const QVector<qint32> groepVolgorde = {2, 0, 3, 1}; // the order entries were added to the group

    struct Geval {
        int kolom;
        QVector<qint32> oplopend;
    };
    // The numbers are entry indexes. For kBTW the VAT amounts of entries 0 to 3 are 10, 0, 50 and
    // 7, so ascending gives 1 (0), 3 (7), 0 (10), 2 (50). All four entries share category 1.
    const Geval gevallen[] = {
        {kDatum, {3, 1, 2, 0}},
        {kSubcategorie, {1, 2, 0, 3}},
        {kOmschrijving, {2, 0, 1, 3}},
        {kBedrag, {1, 3, 0, 2}},
        {kExcl, {2, 1, 3, 0}},
        {kBTW, {1, 3, 0, 2}},
        {kPercentage, {1, 2, 3, 0}}, // 0 % by date (the excl-0 entry among them), then the two 50 % by date
        {kExtraBedrag1, {2, 1, 0, 3}},
        {kExtraLijst1, {3, 2, 0, 1}},
        {kExtraTekst1, {1, 3, 0, 2}},
        {kolomInvoerVolgorde, {0, 1, 2, 3}},
        {kCategorie, {3, 1, 2, 0}}, // no order of its own: by date
    };
    for (const auto &g : gevallen) {
        EXPECT_EQ(orden(groepVolgorde, g.kolom, false), g.oplopend) << g.kolom;
        // Descending must be the exact mirror of ascending, ties included, so one expected list
        // serves both directions.
        QVector<qint32> aflopend = g.oplopend;
        std::reverse(aflopend.begin(), aflopend.end());
        EXPECT_EQ(orden(groepVolgorde, g.kolom, true), aflopend) << g.kolom;
    }
}

TEST_F(GroepProef, EqualKeysKeepTheGroupOrderAndReverseExactly)
{
    // a, b and c get indexes 0, 1 and 2 and differ only in the category of c. The group receives
    // them as c, a, b, so keeping the group order can be told apart from falling back to the entry
    // index.
    const qint32 a = voeg(rek(dag(2024, 1, 1), 1, "s", 5 * E, 5 * E, "t"));
    const qint32 b = voeg(rek(dag(2024, 1, 1), 1, "s", 5 * E, 5 * E, "t"));
    const qint32 c = voeg(rek(dag(2024, 1, 1), 0, "s", 5 * E, 5 * E, "t"));
    const qint32 enkel = voeg(rek(dag(2020, 1, 1), 0, "s", 1 * E));
    for (int kolom : {kDatum, kSubcategorie, kBedrag, kPercentage, kExtraLijst1}) {
        EXPECT_EQ(orden({c, a, b}, kolom, false), (QVector<qint32>{c, a, b})) << kolom;
        // Reversing turns the ties round as well: c, a, b becomes b, a, c. A stable sort with a
        // flipped comparison would leave c, a, b and fail here.
        EXPECT_EQ(orden({c, a, b}, kolom, true), (QVector<qint32>{b, a, c})) << kolom;
    }
    // Equal texts and dates: by entry index.
    EXPECT_EQ(orden({c, a, b}, kOmschrijving, false), (QVector<qint32>{a, b, c}));
    EXPECT_EQ(orden({c, a, b}, kOmschrijving, true), (QVector<qint32>{c, b, a}));
    // The int casts give the braced list one element type, since kolomInvoerVolgorde is an int and
    // the others are enumerators. A group of one entry must come through each kind of key
    // unchanged, in both directions.
    for (int kolom : {int(kDatum), int(kSubcategorie), int(kOmschrijving), int(kBedrag), int(kPercentage), kolomInvoerVolgorde})
        for (bool omkeren : {false, true})
            EXPECT_EQ(orden({enkel}, kolom, omkeren), QVector<qint32>{enkel}) << kolom;
    EXPECT_TRUE(orden({}, kBedrag, true).isEmpty());
}

TEST_F(GroepProef, ManyDistinctListValuesOrderByRank)
{
    // 600 distinct values: ranks beyond 516 would overflow a 32-bit product
    // with the rank weight. Later values get earlier dates, so that only the
    // rank can put them in text order.
    constexpr int aantal = 600;
    for (int i = 0; i < aantal; ++i) {
        // The zeros pad the number to four digits, so that text order equals number order. Without
        // them "v10" would come before "v9" in code-unit order.
        const QString waarde = QStringLiteral("v%1").arg(i, 4, 10, QChar(u'0'));
        const qint32 e = voeg(rek(dag(2030, 1, 1) - i, 1, waarde, 1 * E));
        doc.extraLijstPlek(0, e) = waarde;
    }
    // Two entries of the same value order by date.
    const qint32 laatBinnen = voeg(rek(dag(2000, 1, 1), 1, "v0599", 1 * E));
    doc.extraLijstPlek(0, laatBinnen) = "v0599";

    QVector<qint32> groep = alle();
    // The seed is fixed, but the expected order does not depend on the shuffle: no two entries
    // agree in both value and date.
    std::shuffle(groep.begin(), groep.end(), std::mt19937(25));
    QVector<qint32> verwacht;
    // The expected order is 0 to 598, then 600, then 599.
    for (qint32 e = 0; e < aantal - 1; ++e)
        verwacht.append(e);
    verwacht << laatBinnen << aantal - 1;
    for (int kolom : {kSubcategorie, kExtraLijst1}) {
        EXPECT_EQ(orden(groep, kolom, false), verwacht) << kolom;
        QVector<qint32> aflopend = verwacht;
        std::reverse(aflopend.begin(), aflopend.end());
        EXPECT_EQ(orden(groep, kolom, true), aflopend) << kolom;
    }
}

TEST_F(GroepProef, HugeAmountsOrderByAmount)
{
    // Amounts beyond 22,171,567,396 leave a 64-bit product with 41,600, and
    // differences between them must still decide before the dates.
    struct Geval {
        const char *naam;
        std::vector<std::pair<Bedrag, Bedrag>> bedragen; // incl, excl; dates descend with the index
        int kolom;
        QVector<qint32> oplopend;
    };
    // A thousand million whole units, stored as 10^13. Times 41,600, 22 of these give about 9.15 *
    // 10^18, which still fits in 64 bits; 23 give about 9.57 * 10^18, which does not.
    const Bedrag miljard = 1000000000 * E;
    // In the VAT amount case the differences are twice grootst, minus twice grootst, and grootst.
    // Wrapped to 64 bits the first two would become -2 and 2 and sort as 0, 1, 2 instead of 1, 2,
    // 0. The percentages in the next case are 50, 100 and 0, so entry 2 comes first and entry 1
    // last.
    const Geval gevallen[] = {
        {"incl. around the overflow bound",
         {{23 * miljard, 0}, {22 * miljard, 0}, {-23 * miljard, 0}, {23 * miljard + 1 * E, 0}, {-grootst, 0}},
         kBedrag, {4, 2, 1, 0, 3}},
        {"incl. at both ends of the range", {{grootst, 0}, {grootst - 1, 0}, {-grootst, 0}, {0, 0}}, kBedrag,
         {2, 3, 1, 0}},
        {"excl.", {{0, 50 * miljard}, {0, -50 * miljard}, {0, 49 * miljard}}, kExcl, {1, 2, 0}},
        {"VAT amount beyond the range itself", {{grootst, -grootst}, {-grootst, grootst}, {grootst, 0}}, kBTW,
         {1, 2, 0}},
        {"VAT percentage of huge amounts", {{90 * miljard, 60 * miljard}, {80 * miljard, 40 * miljard},
                                            {70 * miljard, 70 * miljard}},
         kPercentage, {2, 0, 1}},
        {"extra amount", {{30 * miljard, 0}, {-30 * miljard, 0}, {30 * miljard - 1, 0}}, kExtraBedrag1,
         {1, 2, 0}},
    };
    for (const auto &g : gevallen) {
        // A new list per case makes the indexes start at 0 again. It also drops the column the
        // fixture switched on, so the extra amount column has to be switched on once more.
        doc = kolomLijst(true, taal);
        doc.zetKolomBestaat(kExtraBedrag1, true);
        for (size_t i = 0; i < g.bedragen.size(); ++i) {
            // Each entry is dated 40,000 days, over a century, before the previous one. By date
            // alone the order would be the indexes from high to low, which none of the cases
            // expects.
            const qint32 e = voeg(rek(dag(2100, 1, 1) - 40000 * int(i), 1, "s", g.bedragen[i].first,
                                      g.bedragen[i].second));
            doc.extraBedragPlek(0, e) = g.bedragen[i].first;
        }
        QVector<qint32> groep = alle();
        std::reverse(groep.begin(), groep.end());
        EXPECT_EQ(orden(groep, g.kolom, false), g.oplopend) << g.naam;
        QVector<qint32> aflopend = g.oplopend;
        std::reverse(aflopend.begin(), aflopend.end());
        EXPECT_EQ(orden(groep, g.kolom, true), aflopend) << g.naam;
    }
}

TEST_F(GroepProef, OrderingAllGroupsAtOnceEqualsOrderingEachGroup)
{
    // 300 entries in 7 groups, some values repeated; a VAT amount beyond
    // 64-bit keys in one variant.
    std::mt19937 toeval(7);
    for (int i = 0; i < 300; ++i) {
        // The compiler chooses the order in which these arguments draw from toeval, so the entries
        // may differ between builds. That does no harm: the test compares two orderings of the
        // same data and expects no fixed values.
        const qint32 e = voeg(rek(dag(2020, 1, 1) + int(toeval() % 50), int(toeval() % 2),
                                  QStringLiteral("s%1").arg(toeval() % 40), Bedrag(toeval() % 30) * E,
                                  Bedrag(toeval() % 20) * E, QStringLiteral("d%1").arg(toeval() % 25)));
        doc.extraLijstPlek(0, e) = QStringLiteral("x%1").arg(toeval() % 9);
    }
    // Takes every elke-th entry and deals them out by index modulo the number of groups. With 7
    // groups and a step of 9, entries 0, 9 and 18 go to groups 0, 2 and 4, and the 34 entries
    // taken leave about five in each group.
    auto maakGroepen = [&](int aantalGroepen, int elke) {
        std::vector<clsGroep> g(static_cast<size_t>(aantalGroepen));
        for (size_t k = 0; k < g.size(); ++k)
            g[k].Init(QString::number(k), -1);
        for (qint32 e = 0; e < doc.aantalRekeningen(); e += elke)
            g[size_t(e % aantalGroepen)].voegRijToe(doc, e, 0);
        return g;
    };
    // The plain amounts must come first, because entry 5 is not put back after the huge ones are
    // written into it. Its VAT amount is then twice grootst.
    for (bool groot : {false, true}) {
        if (groot)
            doc.rekeningen[5].rekBedrag = grootst, doc.rekeningen[5].rekBedragExcl = -grootst;
        for (int elke : {1, 9}) { // every entry (one pass over the list), or a few (group by group)
            for (int kolom : {int(kDatum), int(kSubcategorie), int(kOmschrijving), int(kBTW), int(kPercentage),
                              int(kExtraLijst1), kolomInvoerVolgorde}) {
                for (bool omkeren : {false, true}) {
                    if (kolom == kSubcategorie || kolom == kExtraLijst1)
                        MaakWaardenLijst(werk, doc, kolom, vergelijker);
                    // apart is copied before anything is sorted, so both sides start from the same
                    // groups in the same order.
                    std::vector<clsGroep> samen = maakGroepen(7, elke), apart = samen;
                    std::vector<clsGroep *> wijzers;
                    // The pointers refer to elements of samen, so that vector must not grow or
                    // move while they are in use.
                    for (clsGroep &g : samen)
                        wijzers.push_back(&g);
                    SorteerGroepen(wijzers, doc, werk, vergelijker, kolom, omkeren);
                    for (size_t k = 0; k < apart.size(); ++k) {
                        apart[k].SorteerRekeningen(doc, werk, vergelijker, kolom, omkeren);
                        EXPECT_EQ(samen[k].rijen(), apart[k].rijen()) << kolom << " " << omkeren << " " << elke;
                    }
                }
            }
        }
    }
}
