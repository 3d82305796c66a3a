#include "entry/keuzeverzameling.h"

#include "columns/kolomhulp.h"

#include <gtest/gtest.h>

using namespace ab;
using namespace ab::proef;

TEST(KeuzeVerzameling, DistinctValuesInOrderOfFirstUse)
{
    const Taaltabel taal = kolomTaal();
    LijstDocument doc = kolomLijst(false, taal);
    doc.zetKolomBestaat(kExtraLijst2, true);
    for (const char *sub : {"Food", "rent", "food", "", "Rent", "Food", "", "rent"})
        doc.voegRekeningToe(rek(dag(2024, 1, 1), 1, QString::fromLatin1(sub), E));
    const char *waarden[] = {"b", "a", "b", "", "A"};
    for (int e = 0; e < 5; ++e)
        doc.extraLijstPlek(1, e) = QString::fromLatin1(waarden[e]);

    const KeuzeVerzameling v = VerzamelKeuzes(doc, u'.');
    // Exact comparison: letter case counts, the empty value is kept once.
    EXPECT_EQ(v.subcategorieen, QStringList({"Food", "rent", "food", "", "Rent"}));
    // Entries beyond the values given have the empty value.
    EXPECT_EQ(v.extraLijst[1], QStringList({"b", "a", "", "A"}));
    EXPECT_TRUE(v.extraLijst[0].isEmpty());
    EXPECT_TRUE(v.extraLijst[2].isEmpty());
    EXPECT_TRUE(v.percentages.isEmpty()); // a standard list has none

    // Strings that share their characters: copies of one string, and texts
    // of different lengths at one address.
    static const QChar tekens[] = {u'a', u'b', u'c'};
    const QString ab = QString::fromRawData(tekens, 2), abc = QString::fromRawData(tekens, 3);
    const QString x = QStringLiteral("x");
    LijstDocument gedeeld = kolomLijst(false, taal);
    for (const QString &sub : {ab, abc, x, ab, x, abc, QString(), x})
        gedeeld.voegRekeningToe(rek(dag(2024, 1, 1), 1, sub, E));
    EXPECT_EQ(VerzamelKeuzes(gedeeld, u'.').subcategorieen, QStringList({"ab", "abc", "x", ""}));

    // A list without entries offers nothing, not even the empty value.
    const KeuzeVerzameling leeg = VerzamelKeuzes(kolomLijst(false, taal), u'.');
    EXPECT_TRUE(leeg.subcategorieen.isEmpty());
}

TEST(KeuzeVerzameling, PercentagesOfABusinessList)
{
    const Taaltabel taal = kolomTaal();
    LijstDocument doc = kolomLijst(true, taal);
    struct {
        Bedrag incl, excl;
    } bedragen[] = {
        {121 * E, 100 * E},       // 21.0
        {50 * E, 0},              // no amount excl. VAT: no percentage
        {242 * E, 200 * E},       // 21.0 again
        {106 * E, 100 * E},       // 6.0
        {100 * E, 100 * E},       // 0.0
        {999960, 100 * E},        // -0.004 %: rounds to 0.0 but keeps its sign
        {1000500, 100 * E},       // 0.05 %: rounds away from zero to 0.1
        {-121 * E, -100 * E},     // 21.0 from two negative amounts
    };
    for (const auto &b : bedragen)
        doc.voegRekeningToe(rek(dag(2024, 1, 1), 1, QString(), b.incl, b.excl));

    EXPECT_EQ(VerzamelKeuzes(doc, u',').percentages, QStringList({"21,0%", "6,0%", "0,0%", "-0,0%", "0,1%"}));
}
