#include "entry/kolombreedte.h"
#include "entry/entryhulp.h"

#include <gtest/gtest.h>

using namespace ab;
using namespace ab::proef;

// The samples the grid measures its columns by: the widest date of the
// format, the wider category word, the lowest and highest amounts of the
// list, and none for free text.
TEST(KolomBreedte, SamplesFollowTheFormatsAndTheAmounts)
{
    Weergave v(true);
    v.vul(5); // amounts 1.00 .. 5.00, excl. 0.00 .. 4.00
    v.doc.rekeningen[2].rekBedrag = -1234567 * E;
    v.doc.rekeningen[3].rekBedragExcl = 98765 * E;
    v.opmaak.bedragFormaat = 1; // grouped
    v.w->ToonLijst(true);
    EXPECT_EQ(v.totalen.laagste[size_t(groepIncl)], -1234567 * E);
    EXPECT_EQ(v.totalen.hoogste[size_t(groepIncl)], 5 * E);
    EXPECT_EQ(v.totalen.hoogste[size_t(groepExcl)], 98765 * E);

    const auto tekst = [&](int kolom) { return BreedsteCelTekst(v.doc, v.totalen, v.opmaak, kolom); };
    EXPECT_EQ(tekst(kDatum), QStringLiteral("28/12/2000"));
    v.opmaak.datumFormaat = 2;
    EXPECT_EQ(tekst(kDatum), QStringLiteral("2000/12/28"));
    EXPECT_EQ(tekst(kCategorie).size(), std::max(v.doc.systeemNamen[naamInkomstenKlein].size(),
                                                 v.doc.systeemNamen[naamUitgavenKlein].size()));
    EXPECT_EQ(tekst(kBedrag), FormatBedrag(-1234567 * E, false, v.opmaak));
    EXPECT_EQ(tekst(kBedragUit), tekst(kBedrag));
    EXPECT_EQ(tekst(kExcl), FormatBedrag(98765 * E, false, v.opmaak));
    // The VAT amount is never wider than both magnitudes added, negative.
    EXPECT_EQ(tekst(kBTW), FormatBedrag(-(1234567 + 98765) * E, false, v.opmaak));
    for (int kolom : {int(kSubcategorie), int(kOmschrijving), int(kExtraLijst1), int(kExtraTekst3), 19, -1})
        EXPECT_TRUE(tekst(kolom).isEmpty()) << kolom;

    // The grid gets them column by column, the shared amount column once.
    for (int k = 0; k < aantalKolomCodes; ++k) {
        const int g = gridKolom(v.doc.kolommen, k);
        if (g >= 0)
            EXPECT_EQ(v.grid.ColVoorbeeld(g).size(), BreedsteCelTekst(v.doc, v.totalen, Opmaak{1}, k).size()) << k;
    }
}

TEST(KolomBreedte, ExtraAmountsAndTheNumberingColumn)
{
    Weergave v;
    v.doc.zetKolomBestaat(kExtraBedrag2, true);
    v.doc.kolommen.kolomPositie[size_t(kExtraBedrag2)] = v.doc.kolommen.aantalKolommen++;
    v.vul(3);
    v.doc.extraBedragPlek(1, 1) = 42000 * E;
    v.doc.kolommen.nummering = 1;
    v.w->ToonLijst(true);
    const QStringList s = BreedsteCelTeksten(v.doc, v.totalen, v.opmaak, 1000);
    ASSERT_EQ(s.size(), v.doc.kolommen.aantalKolommen + 1);
    EXPECT_EQ(s[0], QStringLiteral("0000")); // row 1000 is the highest number
    EXPECT_EQ(s[gridKolom(v.doc.kolommen, kExtraBedrag2)], FormatBedrag(42000 * E, false, v.opmaak));
    // An extra amount column that no longer exists is no longer counted.
    v.doc.zetKolomBestaat(kExtraBedrag2, false);
    v.w->ToonLijst(false);
    EXPECT_EQ(v.totalen.hoogste[size_t(groepExtra2)], 0);
}
