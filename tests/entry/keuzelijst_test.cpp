#include "entry/keuzelijst.h"

#include <gtest/gtest.h>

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
