#include "platform/toegangstoetsen.h"

#include <gtest/gtest.h>

using namespace ab;

TEST(Toegangstoetsen, EachCaptionGetsAFreeLetterAtAWordStartWherePossible)
{
    struct Geval {
        QStringList in, uit;
    };
    const Geval gevallen[] = {
        {{"File", "View", "Advanced", "Overview", "Help"}, {"&File", "&View", "&Advanced", "&Overview", "&Help"}},
        // Taken first letters move on to the next word, then to any letter.
        {{"Save", "Save As...", "Save as CSV File...", "Sort"},
         {"&Save", "Save &As...", "Save as &CSV File...", "S&ort"}},
        // A literal "&" is never a key.
        {{"Tom && Jerry", "T&&x"}, {"&Tom && Jerry", "T&&&x"}},
        // Own keys stay, also digits; a key that an earlier caption has is replaced.
        {{"&1 Home (a.kbxg)", "&2 Shop (b.kbxg)", "E&xit", "E&xtra"}, {"&1 Home (a.kbxg)", "&2 Shop (b.kbxg)", "E&xit", "&Extra"}},
        // Upper and lower case are one key; no free letter leaves the caption as it is.
        {{"ab", "BA", "aB", "12 345.00", ""}, {"&ab", "&BA", "aB", "12 345.00", ""}},
    };
    for (const Geval &g : gevallen) {
        EXPECT_EQ(metToegangstoetsen(g.in), g.uit) << g.in.join(u'|').toStdString();
    }
}

TEST(Toegangstoetsen, KeyOfACaption)
{
    EXPECT_EQ(toegangstoets(QStringLiteral("Save &As")), u'a');
    EXPECT_EQ(toegangstoets(QStringLiteral("A && &B")), u'b');
    EXPECT_TRUE(toegangstoets(QStringLiteral("A && B")).isNull());
    EXPECT_TRUE(toegangstoets(QStringLiteral("End&")).isNull());
}
