#include "shell/hulpdocumenten.h"

#include "model/taal.h"

#include <gtest/gtest.h>

using namespace ab;

namespace {

Taaltabel taal(const QString &l112, const QString &l113)
{
    Taaltabel t;
    t.taalTeksten[24] = QStringLiteral("Book");
    t.taalTeksten[111] = QStringLiteral("Made by");
    t.taalTeksten[112] = l112;
    t.taalTeksten[113] = l113;
    t.taalTeksten[114] = QStringLiteral("L114");
    t.taalTeksten[115] = QStringLiteral("L115");
    return t;
}

} // namespace

TEST(InfoTekst, TheOptionalLinesComeWithTheirEmptyLinesOrNotAtAll)
{
    const QStringList zonder = infoTekst(taal({}, {})).split(u'\n');
    EXPECT_EQ(zonder.mid(0, 3), (QStringList{QStringLiteral("Book v3.1.3"), QString(), zonder[2]}));
    EXPECT_TRUE(zonder[2].startsWith(QStringLiteral("Made by ")));
    const qsizetype i114 = zonder.indexOf(QStringLiteral("L114"));
    ASSERT_GT(i114, 3);
    EXPECT_EQ(zonder[i114 - 1], QString());
    EXPECT_EQ(zonder[i114 + 1], QStringLiteral("L115"));

    // Either optional line brings both, each after an empty line; nothing else moves.
    for (const auto &[a, b] : {std::pair{QStringLiteral("one"), QString()}, std::pair{QString(), QStringLiteral("two")}}) {
        const QStringList met = infoTekst(taal(a, b)).split(u'\n');
        ASSERT_EQ(met.size(), zonder.size() + 4);
        const qsizetype plek = zonder.indexOf(QString(), 2); // the first empty line after the maker's lines
        QStringList verwacht = zonder;
        verwacht.insert(plek, b);
        verwacht.insert(plek, QString());
        verwacht.insert(plek, a);
        verwacht.insert(plek, QString());
        EXPECT_EQ(met, verwacht);
    }
}

TEST(InfoTeller, CountsToTenAndRevealsOnlyOnTheFourthClick)
{
    InfoTeller t;
    QList<int> onthuld;
    for (int klik = 1; klik <= 300; ++klik) { // an 8-bit counter must not wrap round to 4 again
        if (t.klik())
            onthuld << klik;
    }
    EXPECT_EQ(onthuld, QList<int>{4});
    EXPECT_EQ(t.aantal(), 10);
}
