/*
 * Checks the row order that SorteerLijst gives a list, plus the parts it can be built from: value
 * ranks, sort keys, the work area and the text orders. Most tests fill the fixture's list, set a
 * sort item and direction, and compare the rows with hand-written entry numbers. The broader ones
 * compare with Referentie, a slow second implementation that reads the same document and text
 * order, so both sides follow the same filter and columns. One work area serves all sorts within a
 * test, so nothing left by one sort may show in the next.
 */
#include "columns/filter.h"
#include "model/datumsleutel.h"
#include "columns/sorteren.h"
#include "kolomhulp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

using namespace ab;
using namespace ab::proef;

namespace {

// A fixed text order for the tests: letters without regard to case first,
// then lower case before upper case, then the code points.
struct VasteVergelijker : TekstVergelijker {
    int Vergelijk(const QString &a, const QString &b) const override
    {
        // Case only decides between texts that are otherwise equal. For "apple" and "Apple" this
        // comparison gives 0, and the loop then finds 'a' against 'A' at position 0 and returns
        // -1, so the lower case text comes first.
        if (const int c = a.compare(b, Qt::CaseInsensitive))
            return c;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (a[i] != b[i])
                return a[i].isLower() ? -1 : 1;
        }
        return 0;
    }
};

// An order that calls texts equal when they differ only in case.
struct HoofdletterBlindeVergelijker : TekstVergelijker {
    int Vergelijk(const QString &a, const QString &b) const override { return a.compare(b, Qt::CaseInsensitive); }
};

// The ordering written out as the one-by-one insertion it describes, as a
// reference for the result (slow; for small lists).
struct Referentie {
    const LijstDocument &doc;
    const TekstVergelijker &cmp;

    // Scales by 10000 and rounds to a whole key. In the default rounding mode nearbyint takes
    // halves to the even neighbour: a scaled 2.5 becomes 2 and 3.5 becomes 4.
    static __int128 afgerondEven(double x) { return __int128(std::nearbyint(x * 10000.0)); }

    // Builds the distinct values of a column in text order; a value's index is its rank.
    // Filtered-out entries take part too, which may leave gaps among the ranks of the shown
    // entries but does not change their order.
    QVector<QString> waardenLijst(int kolom) const
    {
        // Column 2 is the subcategory; columns 13 to 15 are the extra lists 0 to 2.
        auto waarde = [&](int e) -> QString {
            return kolom == 2 ? doc.rekeningen[e].rekSubcategorie : doc.extraLijst(kolom - 13, e);
        };
        QVector<QString> lijst{doc.rekeningen.isEmpty() ? QString() : waarde(0)};
        for (int e = 0; e < doc.aantalRekeningen(); ++e) {
            const QString v = waarde(e);
            if (lijst.contains(v))
                continue;
            qsizetype p = 0;
            // Passes values the order calls equal, so a value that differs only in a way the order
            // ignores lands after the one met earlier.
            while (p < lijst.size() && !(cmp.Vergelijk(v, lijst[p]) < 0))
                ++p;
            lijst.insert(p, v);
        }
        return lijst;
    }

    // Gives the entry numbers in sorted order. Entries are taken in list order and each goes
    // behind those it ties with, so entry order is the last tie-break when ascending.
    QVector<qint32> orden(int item, bool oplopend) const
    {
        const int kolom = sorteerKolom(item);
        // A sort on a column that does not exist falls back to item 0, the date. This has to come
        // before the value list is built, as that depends on the item.
        if (kolom >= 0 && !doc.kolommen.kolomBestaat[size_t(kolom)])
            item = 0;
        QVector<QString> waarden;
        if (isRangItem(item))
            waarden = waardenLijst(sorteerKolom(item));
        const bool filter = IsFilterActief(doc);
        QVector<qint32> geplaatst;
        QVector<__int128> sleutels;
        for (int e = 0; e < doc.aantalRekeningen(); ++e) {
            if (filter && !VoldoetAanFilter(doc, e))
                continue;
            const RekeningVelden &r = doc.rekeningen[e];
            const __int128 dk = datumSleutel(r.rekDatum);
            // Text items have no numeric key: they compare the texts themselves and look at the
            // date only when the order returns 0.
            if (isTekstItem(item)) {
                const QString &t = item == 2 ? r.rekOmschrijving : doc.extraTekst(item - 13, e);
                int p = 0;
                for (; p < geplaatst.size(); ++p) {
                    const RekeningVelden &q = doc.rekeningen[geplaatst[p]];
                    const QString &u = item == 2 ? q.rekOmschrijving : doc.extraTekst(item - 13, geplaatst[p]);
                    const int c = cmp.Vergelijk(t, u);
                    // Both comparisons are strict, so with equal text and equal date the search
                    // runs on and the new entry ends up after the earlier one.
                    if (c < 0 || (c == 0 && dk < datumSleutel(q.rekDatum)))
                        break;
                }
                geplaatst.insert(p, e);
                continue;
            }
            __int128 s = 0;
            // The key mixes amount and date in one number, so a large date difference can outweigh
            // a small amount difference. The 128-bit type leaves room for extreme amounts times
            // 41600.
            auto bedrag = [&](__int128 a) { return a * 41600 + dk * 100; };
            switch (item) {
            case 0: s = dk; break;
            case 1: case 10: case 11: case 12: {
                const QString &v = item == 1 ? r.rekSubcategorie : doc.extraLijst(item - 10, e);
                // One rank step weighs 4160000, so rank decides ahead of date while date keys lie
                // less than that apart. Rank 2 gives 8320000 plus the date key.
                s = __int128(waarden.indexOf(v)) * 4160000 + dk;
                break;
            }
            case 3: s = bedrag(r.rekBedrag); break;
            case 4: s = bedrag(r.rekBedragExcl); break;
            case 5: s = bedrag(__int128(r.rekBedrag) - r.rekBedragExcl); break;
            case 6:
                // Without an amount excl. the key is the date part alone, the same as for 0 %.
                // Otherwise it is the ratio times 41600 plus a hundredth of the date key, scaled
                // by 10000: 21 % gives 87360000 plus 100 times the date key. The work is done in
                // double, so regrouping the operations can change the last digits and with them
                // the ties.
                s = r.rekBedragExcl == 0
                        ? dk * 100
                        : afgerondEven(double((__int128(r.rekBedrag) - r.rekBedragExcl) * 41600) / 10000.0
                                           / (double(r.rekBedragExcl) / 10000.0)
                                       + double(dk) / 100.0);
                break;
            case 7: case 8: case 9: s = bedrag(doc.extraBedrag(item - 7, e)); break;
            case 16: s = e; break;
            }
            int p = 0;
            // Steps over equal keys as well, which keeps tied entries in entry order.
            while (p < sleutels.size() && sleutels[p] <= s)
                ++p;
            sleutels.insert(p, s);
            geplaatst.insert(p, e);
        }
        // Descending is the ascending result turned round, ties included, and not a separate sort
        // with the comparison reversed.
        if (!oplopend)
            std::reverse(geplaatst.begin(), geplaatst.end());
        return geplaatst;
    }
};

// The declaration order matters: doc is initialised from taal, so taal must stand before it.
struct SorteerProef : ::testing::Test {
    Taaltabel taal = kolomTaal();
    LijstDocument doc = kolomLijst(true, taal);
    SorteerWerk werk;
    VasteVergelijker vergelijker;

    void voeg(Rekening r) { doc.rekeningen.append(r); }

    // Sorts and returns only the entry numbers of the filled rows. Row 0 is a fixed 0 and entries
    // start at row 1; the row table keeps a size of the entry count plus 2 even when a filter
    // leaves fewer rows, hence the cut at sortAantal. The item and direction stay set in doc
    // afterwards.
    QVector<qint32> sorteer(int item, bool oplopend = true)
    {
        doc.sorteer.sorteerItem = item;
        doc.sorteer.oplopend = oplopend;
        SorteerLijst(doc, werk, vergelijker);
        EXPECT_EQ(doc.sorteer.rijNaarRekening.size(), doc.aantalRekeningen() + 2);
        EXPECT_EQ(doc.sorteer.rijNaarRekening[0], 0);
        return doc.sorteer.rijNaarRekening.mid(1, doc.sorteer.sortAantal);
    }

    // Items 7 to 15 need these columns; without them they would all sort by date and their own
    // ordering would go untested. The loop relies on the column codes being consecutive.
    void metExtraKolommen()
    {
        for (int c = kExtraBedrag1; c <= kExtraTekst3; ++c)
            doc.zetKolomBestaat(c, true);
    }

    // A list full of ties: few dates, texts that differ by case or a hyphen,
    // equal and negative amounts, zero amounts excl. VAT.
    void willekeurigeLijst(unsigned zaad, int n)
    {
        std::mt19937 gen(zaad);
        auto kies = [&](const QStringList &l) { return l[int(gen() % unsigned(l.size()))]; };
        const QStringList subs = {"Food", "food", "Rent", "Car", "car-wash", "carwash", "", "Zz", "apple", "Apple"};
        const QStringList teksten = {"", "a", "A", "b-c", "bc", "Bc", "x y", "x", "Ça va", "zz"};
        const QList<Bedrag> bedragen = {0, E, -E, 10 * E, 10 * E + 100, 121 * E, 100 * E, 5000 * E};
        metExtraKolommen();
        doc.wisRekeningen();
        for (int i = 0; i < n; ++i) {
            // Three years, two months, two days and an optional half day give at most 24 different
            // dates, so a list of 80 entries is bound to repeat some.
            Rekening r = rek(dag(1950 + int(gen() % 3) * 50, 1 + int(gen() % 2), 1 + int(gen() % 2)) + (gen() % 2) * 0.5,
                             int(gen() % 2), kies(subs), bedragen[int(gen() % unsigned(bedragen.size()))],
                             bedragen[int(gen() % unsigned(bedragen.size()))], kies(teksten));
            const qint32 e = doc.voegRekeningToe(r);
            for (int k = 0; k < 3; ++k) {
                doc.extraBedragPlek(k, e) = bedragen[int(gen() % unsigned(bedragen.size()))];
                doc.extraLijstPlek(k, e) = kies(subs);
                doc.extraTekstPlek(k, e) = kies(teksten);
            }
        }
    }
};

} // namespace

// Column codes 1, 5 and 7 have no sort item. Item 16, the order of entry, has no column and gives
// -1, as do numbers outside the range.
TEST(SorteerItems, ColumnOfEachItem)
{
    const int verwacht[17] = {0, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, -1};
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(sorteerKolom(i), verwacht[i]);
    EXPECT_EQ(sorteerKolom(17), -1);
    EXPECT_EQ(sorteerKolom(-1), -1);
}

// Three seeds, two filter states, two text orders, 17 items and two directions make 408 sorts
// through the same work area. The case-blind order adds ties that the fixed order would resolve.
TEST_F(SorteerProef, EveryItemBothDirectionsWithAndWithoutFilterMatchesTheInsertionOrder)
{
    for (unsigned zaad : {1u, 2u, 3u}) {
        willekeurigeLijst(zaad, 80);
        for (bool filter : {false, true}) {
            // The list outlives each round, so the filter of the previous seed has to be cleared
            // before the unfiltered pass.
            ResetFilter(doc.filter);
            if (filter) {
                doc.filter.filterCategorie = 1;
                doc.filter.filterVan = dag(1950, 1, 2);
            }
            for (const TekstVergelijker *cmp : std::initializer_list<const TekstVergelijker *>{
                     &vergelijker, new HoofdletterBlindeVergelijker}) {
                const Referentie ref{doc, *cmp};
                for (int item = 0; item < 17; ++item) {
                    for (bool op : {true, false}) {
                        doc.sorteer.sorteerItem = item;
                        doc.sorteer.oplopend = op;
                        SorteerLijst(doc, werk, *cmp);
                        const QVector<qint32> kreeg = doc.sorteer.rijNaarRekening.mid(1, doc.sorteer.sortAantal);
                        ASSERT_EQ(kreeg, ref.orden(item, op))
                            << "seed " << zaad << " item " << item << (op ? " asc" : " desc") << (filter ? " filtered" : "");
                    }
                }
                // The fixed order is a member of the fixture and must not be deleted; the other is
                // made anew for each filter state.
                if (cmp != &vergelijker)
                    delete cmp;
            }
        }
    }
}

// The extra 100 in entry 1 weighs 100 * 41600 = 4160000 in the key, as much as a date key
// difference of 41600. The ten years to 1960 stay below that, so entry 1 follows entry 2, but the
// 101 years to 2051 exceed it, so entry 0 still comes last.
TEST_F(SorteerProef, SmallAmountDifferencesYieldToDatesACenturyApart)
{
    voeg(rek(dag(2051, 1, 1), 1, "", 10 * E));
    voeg(rek(dag(1950, 1, 1), 1, "", 10 * E + 100));
    voeg(rek(dag(1960, 1, 1), 1, "", 10 * E));
    EXPECT_EQ(sorteer(3), (QVector<qint32>{2, 1, 0}));
    EXPECT_EQ(sorteer(3, false), (QVector<qint32>{0, 1, 2}));
}

TEST_F(SorteerProef, EqualKeysKeepEntryOrderAndReverseWhenDescending)
{
    for (int i = 0; i < 4; ++i)
        voeg(rek(dag(2006, 1, 1), 1, "Huur", 5 * E));
    for (int item : {0, 1, 2, 3})
        EXPECT_EQ(sorteer(item), (QVector<qint32>{0, 1, 2, 3})) << item;
    EXPECT_EQ(sorteer(3, false), (QVector<qint32>{3, 2, 1, 0}));
}

TEST_F(SorteerProef, SubcategoriesInTextOrder)
{
    voeg(rek(dag(2006, 1, 1), 1, "Food", E));
    voeg(rek(dag(2006, 1, 1), 1, "Rent", E));
    voeg(rek(dag(2006, 1, 1), 1, "Car", E));
    EXPECT_EQ(sorteer(1), (QVector<qint32>{2, 0, 1}));
    EXPECT_EQ(werk.waardenLijst, (QVector<QString>{"Car", "Food", "Rent"}));
    EXPECT_EQ(WaardeRang(werk, "Rent"), 2);
    // A text that is not in the list gets 0, which is also the rank of the first value, so the
    // result alone does not tell whether a value is listed.
    EXPECT_EQ(WaardeRang(werk, "rent"), 0);
}

TEST_F(SorteerProef, ManyDistinctSubcategories)
{
    std::mt19937 gen(7);
    // Each value is "S" with five zero-padded digits, so the fixed order and the plain QString
    // comparison further down agree.
    for (int i = 0; i < 600; ++i)
        voeg(rek(dag(2000, 1, 1) + gen() % 400, 1, QStringLiteral("S%1").arg(gen() % 100000, 5, 10, QChar(u'0')), E));
    const QVector<qint32> volgorde = sorteer(1);
    EXPECT_EQ(volgorde, Referentie({doc, vergelijker}).orden(1, true));
    for (qsizetype i = 1; i < volgorde.size(); ++i)
        EXPECT_LE(doc.rekeningen[volgorde[i - 1]].rekSubcategorie, doc.rekeningen[volgorde[i]].rekSubcategorie);
}

TEST_F(SorteerProef, ValuesDifferingInCaseGetTwoRanks)
{
    HoofdletterBlindeVergelijker blind;
    voeg(rek(dag(2006, 1, 2), 1, "apple", E));
    voeg(rek(dag(2006, 1, 1), 1, "Apple", E));
    voeg(rek(dag(2006, 1, 1), 1, "apple", E));
    MaakWaardenLijst(werk, doc, kSubcategorie, blind);
    // Equal to the order, different in a character: after the earlier one.
    EXPECT_EQ(werk.waardenLijst, (QVector<QString>{"apple", "Apple"}));
    // This is the highest index in the list, not the number of values: two values give 1.
    EXPECT_EQ(werk.waardenAantal, 1);
    doc.sorteer.sorteerItem = 1;
    SorteerLijst(doc, werk, blind);
    // "apple" has rank 0 and holds entries 2 and 0 by date; "Apple" has rank 1, so entry 1 comes
    // last despite its early date.
    EXPECT_EQ(doc.sorteer.rijNaarRekening.mid(1, 3), (QVector<qint32>{2, 0, 1}));
    // The description order calls them equal: dates decide, then entry order.
    for (RekeningVelden &r : doc.rekeningen)
        r.rekOmschrijving = r.rekSubcategorie;
    doc.sorteer.sorteerItem = 2;
    SorteerLijst(doc, werk, blind);
    EXPECT_EQ(doc.sorteer.rijNaarRekening.mid(1, 3), (QVector<qint32>{1, 2, 0}));
}

TEST_F(SorteerProef, VatPercentageZeroExclIsAmongZeroPercent)
{
    voeg(rek(dag(2006, 1, 3), 1, "", 100 * E, 100 * E)); // 0 %
    voeg(rek(dag(2006, 1, 1), 1, "", 50 * E, 0));          // no excl.
    voeg(rek(dag(2006, 1, 2), 1, "", 121 * E, 100 * E));  // 21 %
    voeg(rek(dag(2006, 1, 2), 1, "", 106 * E, 100 * E));  // 6 %
    voeg(rek(dag(2006, 1, 2), 1, "", 90 * E, 100 * E));   // -10 %
    // Entry 1 counts as 0 % and so ties with entry 0 on the ratio; its date, two days earlier,
    // puts it first of the two.
    EXPECT_EQ(sorteer(6), (QVector<qint32>{4, 1, 0, 3, 2}));
}

TEST_F(SorteerProef, OrderOfEntryAndSingleEntry)
{
    voeg(rek(dag(2006, 1, 3), 1, "", E));
    EXPECT_EQ(sorteer(0), (QVector<qint32>{0}));
    EXPECT_EQ(sorteer(0, false), (QVector<qint32>{0}));
    voeg(rek(dag(2006, 1, 1), 1, "", E));
    voeg(rek(dag(2006, 1, 2), 1, "", E));
    EXPECT_EQ(sorteer(16, false), (QVector<qint32>{2, 1, 0}));
    EXPECT_EQ(sorteer(0), (QVector<qint32>{1, 2, 0}));
}

TEST_F(SorteerProef, MissingColumnOrdersByDateAndKeepsTheItem)
{
    voeg(rek(dag(2006, 1, 3), 1, "", E));
    voeg(rek(dag(2006, 1, 1), 1, "", E));
    doc.extraTekstPlek(0, 0) = "a";
    doc.extraTekstPlek(0, 1) = "b";
    EXPECT_EQ(sorteer(13), (QVector<qint32>{1, 0}));
    // The fallback to the date leaves the chosen item alone, so the choice takes effect again once
    // the column exists.
    EXPECT_EQ(doc.sorteer.sorteerItem, 13);
    doc.eigenschappen.zakelijk = false;
    StandaardKolommen(doc, taal); // no VAT columns any more
    EXPECT_EQ(sorteer(6), (QVector<qint32>{1, 0}));
    EXPECT_EQ(sorteer(99), (QVector<qint32>{1, 0})); // an item outside the menu
    // The texts set above are still there after the columns were reset, so the flag alone brings
    // the text order back.
    doc.kolommen.kolomBestaat[kExtraTekst1] = true;
    EXPECT_EQ(sorteer(13), (QVector<qint32>{0, 1}));
}

TEST_F(SorteerProef, FilterDecidesWhichEntriesGetRows)
{
    metExtraKolommen();
    for (int i = 0; i < 6; ++i) {
        const qint32 e = doc.voegRekeningToe(rek(dag(2006, 1, 6 - i), i % 2, "", E));
        doc.extraTekstPlek(1, e) = QString(QChar(u'f' - i));
    }
    doc.filter.filterCategorie = 1;
    // Category 1 holds entries 1, 3 and 5 with the texts "e", "c" and "a", which sort as 5, 3, 1.
    EXPECT_EQ(sorteer(14), (QVector<qint32>{5, 3, 1}));
    doc.filter.filterVan = dag(2007, 1, 1);
    EXPECT_TRUE(sorteer(14, false).isEmpty());
    EXPECT_EQ(doc.sorteer.sortAantal, 0);
}

TEST_F(SorteerProef, AmountsBeyondTheKeyRangeStillOrder)
{
    const Bedrag groot = std::numeric_limits<Bedrag>::max();
    // Amount minus amount excl. is twice the maximum here, more than a Bedrag can hold. A
    // difference that wrapped round would put this entry in the wrong place for item 5.
    voeg(rek(dag(2006, 1, 1), 1, "", groot, -groot));
    voeg(rek(dag(2006, 1, 1), 1, "", -groot, 1));
    voeg(rek(dag(2006, 1, 1), 1, "", 0, groot));
    EXPECT_EQ(sorteer(3), (QVector<qint32>{1, 2, 0}));
    // For item 5 entries 1 and 2 differ by a single unit, -groot - 1 against -groot, so a rounded
    // difference could not tell them apart.
    EXPECT_EQ(sorteer(5), (QVector<qint32>{1, 2, 0}));
    // Ratios: -2, beyond the range below, -1.
    EXPECT_EQ(sorteer(6), (QVector<qint32>{1, 0, 2}));
}

TEST_F(SorteerProef, EmptyListGivesNoRows)
{
    EXPECT_TRUE(sorteer(0).isEmpty());
    // Even without entries the row table has its two fixed places, both 0.
    EXPECT_EQ(doc.sorteer.rijNaarRekening.naarVector(), (QVector<qint32>{0, 0}));
}

TEST_F(SorteerProef, WorkAreaOrdersASetLikeTheList)
{
    willekeurigeLijst(11, 60);
    const QVector<qint32> set = {3, 5, 8, 13, 21, 34, 40, 41, 42, 55};
    // Sorting the whole list and keeping the set's members gives the order of the set, because the
    // place of two entries relative to each other does not depend on the others.
    auto referentie = [&](int item) {
        // The list ordered by item, restricted to the set.
        LijstDocument d = doc;
        QVector<qint32> uit;
        for (qint32 e : Referentie{d, vergelijker}.orden(item, true))
            if (set.contains(e))
                uit.append(e);
        return uit;
    };
    for (int item : {0, 1, 3, 6, 11, 16}) {
        // Ranks come from the value list in the work area, so it must be built before the first
        // key is asked for. It covers the whole list and not just the set.
        if (isRangItem(item))
            MaakWaardenLijst(werk, doc, sorteerKolom(item), vergelijker);
        InitSorteer(werk, qint32(set.size()));
        for (qint32 e : set)
            VoegGesorteerdIn(werk, e, SorteerSleutelVan(doc, werk, item, e));
        EXPECT_EQ(werk.sortAantal, set.size());
        EXPECT_EQ(GesorteerdeRekeningen(werk, vergelijker), referentie(item)) << item;
        WisSorteer(werk);
    }
    using Invoeg = void (*)(SorteerWerk &, const LijstDocument &, qint32);
    // Text items are inserted through a function of their own instead of by numeric key, one for
    // each text column.
    const std::pair<int, Invoeg> tekstSoorten[] = {{2, VoegGesorteerdInOmschrijving}, {13, VoegGesorteerdInExtraTekst1},
                                                   {14, VoegGesorteerdInExtraTekst2}, {15, VoegGesorteerdInExtraTekst3}};
    for (const auto &[item, voegIn] : tekstSoorten) {
        InitSorteer(werk, qint32(set.size()));
        for (qint32 e : set)
            voegIn(werk, doc, e);
        EXPECT_EQ(GesorteerdeRekeningen(werk, vergelijker), referentie(item)) << item;
        WisSorteer(werk);
    }
}

TEST(CollatorVergelijker, DistinguishesCaseAndCountsHyphens)
{
    const CollatorVergelijker c(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_NE(c.Vergelijk("apple", "Apple"), 0);
    EXPECT_NE(c.Vergelijk("co-op", "coop"), 0);
    EXPECT_EQ(c.Vergelijk("Food", "Food"), 0);
    // By code point 'F' comes before 'c', so a plain character comparison would put "Food" first.
    EXPECT_LT(c.Vergelijk("car", "Food"), 0); // not by code point
    const QVector<QString> teksten = {"Rent", "food", "Car", "Food", "car", "rent", "Ça"};
    std::vector<qint32> verwacht(size_t(teksten.size()));
    std::iota(verwacht.begin(), verwacht.end(), 0);
    std::stable_sort(verwacht.begin(), verwacht.end(),
                     [&](qint32 a, qint32 b) { return c.Vergelijk(teksten[a], teksten[b]) < 0; });
    // Volgorde must agree with a stable sort by Vergelijk: it returns positions in the input, and
    // texts that compare equal would keep their input order.
    EXPECT_EQ(c.Volgorde(teksten), verwacht);
}


// The collation's text order on a list long enough for the work to be shared
// out: texts that share their characters (as a file's equal texts do), equal
// texts that do not, and texts the collation tells apart only by case or
// accent; within a text, by date, then entry; the reverse when descending.
TEST_F(SorteerProef, CollationOrderOnALongListWithSharedTexts)
{
    const CollatorVergelijker collatie(QLocale(QLocale::Dutch, QLocale::Netherlands));
    std::mt19937 gen(5);
    QStringList inhoud = {"", "Huur", "huur", "Huür", "zorg", "Zorg-verzekering", "zorgverzekering", "ß", "ss", "1", "10"};
    // The 300 numbers are drawn from 1000, so the same text can occur more than once in this list.
    for (int i = 0; i < 300; ++i)
        inhoud.append(QStringLiteral("SEPA overboeking ref %1").arg(gen() % 1000));
    std::vector<Tekst> gedeeld;
    for (const QString &s : inhoud)
        gedeeld.emplace_back(s);
    doc.wisRekeningen();
    std::vector<int> welke;
    for (int i = 0; i < 140000; ++i) { // enough for two threads to share the texts out
        const int k = int(gen() % unsigned(inhoud.size()));
        Rekening r = rek(dag(2000 + int(gen() % 3), 1 + int(gen() % 12), 1), 1, "Food", E, E, QString());
        r.rekOmschrijving = gen() % 4 ? gedeeld[size_t(k)] : Tekst(inhoud[k]); // shared, or a storage of its own
        doc.voegRekeningToe(r);
        // Entry numbers start at 0 after the list was cleared, so welke[e] is the text number of
        // entry e.
        welke.push_back(k);
    }
    // The expected order from the collation of each distinct text.
    std::vector<int> rang(size_t(inhoud.size()));
    // The rank is the number of texts that sort strictly before this one, so texts the collation
    // calls equal share a rank and leave the decision to the date. With 311 texts this takes 96721
    // comparisons, and the sort of 140000 entries below then needs only integers.
    for (size_t a = 0; a < rang.size(); ++a)
        for (size_t b = 0; b < rang.size(); ++b)
            rang[a] += collatie.Vergelijk(inhoud[qsizetype(b)], inhoud[qsizetype(a)]) < 0;
    QVector<qint32> verwacht(doc.aantalRekeningen());
    std::iota(verwacht.begin(), verwacht.end(), 0);
    // About 450 entries share a text and they have 36 dates between them, so many agree in both;
    // the stable sort leaves those in entry order.
    std::stable_sort(verwacht.begin(), verwacht.end(), [&](qint32 a, qint32 b) {
        const int ra = rang[size_t(welke[size_t(a)])], rb = rang[size_t(welke[size_t(b)])];
        if (ra != rb)
            return ra < rb;
        return datumSleutel(doc.rekeningen[a].rekDatum) < datumSleutel(doc.rekeningen[b].rekDatum);
    });
    doc.sorteer.sorteerItem = 2;
    SorteerLijst(doc, werk, collatie);
    EXPECT_EQ(doc.sorteer.rijNaarRekening.mid(1, doc.sorteer.sortAantal), verwacht);
    doc.sorteer.oplopend = false;
    SorteerLijst(doc, werk, collatie);
    std::reverse(verwacht.begin(), verwacht.end());
    EXPECT_EQ(doc.sorteer.rijNaarRekening.mid(1, doc.sorteer.sortAantal), verwacht);
}
