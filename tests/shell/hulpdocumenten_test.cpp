/*
 * Checks the lines infoTekst builds from a language table and a home page address, the two titles
 * built from the same kind of table, and a click counter that answers true once. The tables come
 * from taal(), which fills just the entries looked for here. The text is split at newlines, so
 * empty lines are checked as well as filled ones.
 */
#include "shell/hulpdocumenten.h"

#include "model/taal.h"

#include <gtest/gtest.h>

using namespace ab;

namespace {

// Entries 112 and 113 are the optional lines and vary per test; the others are fixed markers.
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
    const QString thuis = QStringLiteral("https://home.test/");
    const QStringList zonder = infoTekst(taal({}, {}), thuis).split(u'\n');
    EXPECT_EQ(zonder.mid(0, 3), (QStringList{QStringLiteral("Book v3.1.3"), QString(), zonder[2]}));
    EXPECT_TRUE(zonder[2].startsWith(QStringLiteral("Made by ")));
    const qsizetype i114 = zonder.indexOf(QStringLiteral("L114"));
    // indexOf gives -1 for a missing line, so this must stop the test before i114 - 1 is used as
    // an index.
    ASSERT_GT(i114, 3);
    EXPECT_EQ(zonder[i114 - 1], QString());
    EXPECT_EQ(zonder[i114 + 1], QStringLiteral("L115"));

    // Either optional line brings both, each after an empty line; nothing else moves.
    for (const auto &[a, b] : {std::pair{QStringLiteral("one"), QString()}, std::pair{QString(), QStringLiteral("two")}}) {
        const QStringList met = infoTekst(taal(a, b), thuis).split(u'\n');
        ASSERT_EQ(met.size(), zonder.size() + 4);
        // Starting at 2 skips the empty line at index 1.
        const qsizetype plek = zonder.indexOf(QString(), 2); // the first empty line after the maker's lines
        QStringList verwacht = zonder;
        // Each insert at the same index pushes the earlier ones down, so the last line goes in
        // first: "one" with an empty b reads empty, "one", empty, empty.
        verwacht.insert(plek, b);
        verwacht.insert(plek, QString());
        verwacht.insert(plek, a);
        verwacht.insert(plek, QString());
        EXPECT_EQ(met, verwacht);
    }
}

TEST(InfoTekst, WithoutAHomePageNoAddressIsNamed)
{
    const QStringList met = infoTekst(taal({}, {}), QStringLiteral("https://home.test/")).split(u'\n');
    EXPECT_TRUE(met.contains(QStringLiteral("https://home.test/")));
    // The program has none: no address, and nothing that points to one.
    const QStringList zonder = infoTekst(taal({}, {})).split(u'\n');
    // Without an address L115 drops out too, so L114 ends the text.
    EXPECT_EQ(zonder.last(), QStringLiteral("L114"));
    EXPECT_EQ(zonder[zonder.size() - 2], QString());
    for (const QString &regel : zonder) {
        EXPECT_FALSE(regel.contains(QStringLiteral("http"))) << regel.toStdString();
        EXPECT_FALSE(regel.contains(QStringLiteral("www."))) << regel.toStdString();
    }
    EXPECT_FALSE(zonder.contains(QStringLiteral("L115")));
}

TEST(HulpTitels, TheProgramsNameAndTheDocumentsWithABlank)
{
    Taaltabel t = taal({}, {});
    t.taalTeksten[63] = QStringLiteral("Version History");
    t.taalTeksten[76] = QStringLiteral("Help");
    EXPECT_EQ(helpFoutTitel(t), QStringLiteral("Book Help"));
    EXPECT_EQ(versieFoutTitel(t), QStringLiteral("Book Version History"));
}

TEST(InfoTeller, CountsToTenAndRevealsOnlyOnTheFourthClick)
{
    InfoTeller t;
    QList<int> onthuld;
    // A counter wrapping at 256 would reach 4 again at click 260.
    for (int klik = 1; klik <= 300; ++klik) { // an 8-bit counter must not wrap round to 4 again
        if (t.klik())
            onthuld << klik;
    }
    EXPECT_EQ(onthuld, QList<int>{4});
    EXPECT_EQ(t.aantal(), 10);
}
