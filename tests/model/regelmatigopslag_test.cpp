/*
 * Fills templates with non-empty extra fields, then checks that RegelmatigWissen removes them all
 * and that RegelmatigWisKolom empties just the field its code selects.
 */
#include "model/regelmatigopslag.h"

#include <gtest/gtest.h>

using namespace ab;

namespace {

RegelmatigeBetaling gevuld()
{
    RegelmatigeBetaling r;
    r.regNaam = "huur";
    r.regExtraBedrag = {10, 20, 30};
    r.regExtraLijst = {"a", "b", "c"};
    r.regExtraTekst = {"x", "y", "z"};
    return r;
}

} // namespace

TEST(RegelmatigOpslag, WissenEmptiesTheStore)
{
    LijstDocument doc;
    doc.regelmatig = {gevuld(), gevuld()};
    RegelmatigWissen(doc);
    EXPECT_EQ(doc.aantalRegelmatig(), 0);
}

TEST(RegelmatigOpslag, WisKolomClearsOneExtraFieldOfEveryTemplate)
{
    // Codes 10 to 12 select regExtraBedrag, 13 to 15 regExtraLijst and 16 to 18 regExtraTekst, so
    // 14 empties regExtraLijst[1]. The codes around them must leave these fields alone.
    for (int code = -1; code <= 20; ++code) {
        LijstDocument doc;
        doc.regelmatig = {gevuld(), gevuld()};
        RegelmatigWisKolom(doc, qint16(code));
        for (const RegelmatigeBetaling &r : doc.regelmatig) {
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(r.regExtraBedrag[size_t(k)] == 0, code == 10 + k) << code;
                EXPECT_EQ(r.regExtraLijst[size_t(k)].isEmpty(), code == 13 + k) << code;
                EXPECT_EQ(r.regExtraTekst[size_t(k)].isEmpty(), code == 16 + k) << code;
            }
            EXPECT_EQ(r.regNaam, "huur");
        }
    }
    LijstDocument leeg;
    RegelmatigWisKolom(leeg, 12);
    EXPECT_EQ(leeg.aantalRegelmatig(), 0);
}
