#include "entry/keuzelijst.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ab;

TEST(KeuzeLijst, AddedItemsTakeTheirSortedPlace)
{
    KeuzeLijst l;
    l.zetItems({"Huur", "Auto"});
    EXPECT_EQ(l.voegToe("btw"), 1);
    EXPECT_EQ(l.items(), QStringList({"Auto", "btw", "Huur"}));

    KeuzeLijst p;
    p.zetItems({"21.0%", "10.0%"});
    EXPECT_EQ(p.voegToe("6.0%"), 2);
    EXPECT_EQ(p.items(), QStringList({"10.0%", "21.0%", "6.0%"}));

    // Equal apart from case: after the ones already there.
    KeuzeLijst c;
    c.zetItems({"huur", "auto", "Huur"});
    EXPECT_EQ(c.items(), QStringList({"auto", "huur", "Huur"}));
    EXPECT_EQ(c.voegToe("HUUR"), 3);
    EXPECT_EQ(c.voegToe(""), 0);
}

TEST(KeuzeLijst, ExactLookUpCountsCaseAndSpaces)
{
    KeuzeLijst l;
    EXPECT_FALSE(l.bevat("Huur"));
    l.zetItems({"huur", "Auto "});
    EXPECT_FALSE(l.bevat("Huur"));
    EXPECT_TRUE(l.bevat("huur"));
    EXPECT_FALSE(l.bevat("Auto"));
    EXPECT_TRUE(l.bevat("Auto "));
    l.voegToe("Huur");
    EXPECT_TRUE(l.bevat("Huur"));
    l.leeg();
    EXPECT_FALSE(l.bevat("huur"));
    EXPECT_EQ(l.aantal(), 0);
}

TEST(KeuzeLijst, FirstItemBeginningWithText)
{
    KeuzeLijst l;
    l.zetItems({"Huur", "huishouden", "Auto", "hu", "Zorg"});
    // Sorted: Auto, hu, huishouden, Huur, Zorg.
    struct Geval {
        const char *tekst;
        int index;
    };
    for (const Geval &g : {Geval{"h", 1}, Geval{"HU", 1}, Geval{"hui", 2}, Geval{"huu", 3}, Geval{"HUUR", 3},
                           Geval{"huurder", -1}, Geval{"x", -1}, Geval{"a", 0}, Geval{"zorg", 4}, Geval{"zorgen", -1}})
        EXPECT_EQ(l.eersteMetBegin(QString::fromUtf8(g.tekst)), g.index) << g.tekst;
    KeuzeLijst leeg;
    EXPECT_EQ(leeg.eersteMetBegin("a"), -1);
}

TEST(KeuzeLijst, OrderIsThatOfTheCaseInsensitiveCompare)
{
    const auto teken = [](int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; };
    // Letters and the signs between Z and a, texts that differ only after
    // a common beginning, and characters outside ASCII (with their own
    // folding: É and é, ß, a pair of surrogates) at or after the difference.
    const QStringList teksten = {"",       "a",      "A",        "_",     "[",      "`",     "z",     "Z",
                                 "ab",     "aB",     "abc",      "NL12",  "nl12b",  "NL12BANK0", "\u00e9", "\u00c9",
                                 "e\u00e9", "E\u00c9", "\u00df",  "ss",    "a\u00e9b", "A\u00c9c", "\U0001D400",
                                 "\U0001D41A", "x\U0001D400", "X\U0001D41A", "\u0130", "i",
                                 // longer than the sixteen characters a list set at once orders by first
                                 "0123456789abcdefX", "0123456789ABCDEFy", "0123456789abcdef\u00e9", "0123456789abcde"};
    for (const QString &a : teksten)
        for (const QString &b : teksten)
            EXPECT_EQ(teken(KeuzeLijst::vergelijk(a, b)), teken(QString::compare(a, b, Qt::CaseInsensitive)))
                << a.toStdString() << " <> " << b.toStdString();

    // A list set at once is in that order, equal texts in their own order.
    QStringList items;
    unsigned x = 12345;
    for (int i = 0; i < 2000; ++i) {
        x = x * 1103515245u + 12345u;
        items << teksten[int((x >> 8) % unsigned(teksten.size()))] + teksten[int((x >> 14) % unsigned(teksten.size()))]
                     + teksten[int((x >> 20) % unsigned(teksten.size()))];
    }
    QStringList verwacht = items;
    std::stable_sort(verwacht.begin(), verwacht.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    KeuzeLijst l;
    l.zetItems(items);
    EXPECT_EQ(l.items(), verwacht);
}
