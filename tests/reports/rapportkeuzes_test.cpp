// The choices the overview and the grouped list share: stored in the one
// report's settings when the user makes them, never while the window fills
// its controls; and what a window offers when it opens.
#include "reports/rapportkeuzes.h"

#include "columns/kolomhulp.h"
#include "reports/gegroepeerd.h"

#include <gtest/gtest.h>

using namespace ab;
using namespace ab::proef;

TEST(ReportChoices, StoredWhenTheUserChoosesNeverWhileTheWindowFills)
{
    const Taaltabel taal = kolomTaal();
    LijstDocument doc = kolomLijst(false, taal);
    RapportKeuzes k(doc.rapport.gegroepeerd);
    // A view of the settings inside the document, not a copy, so the checks below see what k
    // writes the moment it writes it.
    const GegroepeerdInstellingen &gr = doc.rapport.gegroepeerd;
    EXPECT_EQ(k.opgeslagen().categorie, 2); // the grouped list starts with both categories
    EXPECT_FALSE(k.opgeslagen().opGrootte);

    {
        // Filling lasts as long as a Vullen object lives, and these objects may nest. If the inner
        // one simply cleared a flag at its end, the choices made further down in this block would
        // be stored.
        const RapportKeuzes::Vullen buiten(k);
        {
            const RapportKeuzes::Vullen binnen(k);
        }
        // Still filling after the inner fill ended.
        EXPECT_TRUE(k.vult());
        // False means that the choice was not taken. kiesPeriode gives no such answer, so only the
        // stored values checked after the block show that it was ignored as well.
        EXPECT_FALSE(k.kiesCategorie(1));
        EXPECT_FALSE(k.kiesPer(5));
        EXPECT_FALSE(k.kiesBedrag(1));
        EXPECT_FALSE(k.kiesOpGrootte(true));
        k.kiesPeriode(3);
    }
    EXPECT_FALSE(k.vult());
    // All five settings still have their starting values: category 2 and the rest 0.
    EXPECT_EQ((std::array<int, 5>{gr.categorie, gr.per, gr.watBTW, gr.chkOrder, gr.periode}),
              (std::array<int, 5>{2, 0, 0, 0, 0}));

    EXPECT_TRUE(k.kiesCategorie(1));
    EXPECT_TRUE(k.kiesPer(5));
    EXPECT_TRUE(k.kiesBedrag(2));
    EXPECT_TRUE(k.kiesOpGrootte(true));
    // A negative period is stored as it is, not turned into 0.
    k.kiesPeriode(-1);
    EXPECT_EQ((std::array<int, 5>{gr.categorie, gr.per, gr.watBTW, gr.chkOrder, gr.periode}),
              (std::array<int, 5>{1, 5, 2, 1, -1}));
    // The choices are read back through k as well, so that both ways of reading agree. opGrootte
    // is a bool here and 0 or 1 in chkOrder, hence the int conversion.
    const RapportKeuze o = k.opgeslagen();
    EXPECT_EQ((std::array<int, 4>{o.categorie, o.per, o.watBTW, int(o.opGrootte)}), (std::array<int, 4>{1, 5, 2, 1}));
    EXPECT_EQ(k.periode(), -1);
    EXPECT_TRUE(k.kiesOpGrootte(false));
    EXPECT_EQ(gr.chkOrder, 0);

    // The other report's settings are its own.
    const OverzichtInstellingen ov;
    // Compared with a freshly made settings object instead of fixed numbers, so the check still
    // holds when the defaults change.
    EXPECT_EQ((std::array<int, 5>{doc.rapport.overzicht.categorie, doc.rapport.overzicht.per,
                                  doc.rapport.overzicht.watBTW, doc.rapport.overzicht.chkOrder,
                                  doc.rapport.overzicht.periode}),
              (std::array<int, 5>{ov.categorie, ov.per, ov.watBTW, ov.chkOrder, ov.periode}));
}

TEST(ReportChoices, WhatAWindowOffersWhenItOpens)
{
    const Taaltabel taal = kolomTaal();
    // The first three flags set up the list and the last two are what must be offered. The limit
    // to shown entries depends on the filter; the choice of amount needs a business list or an
    // extra amount column.
    const struct {
        const char *naam;
        bool zakelijk;
        bool filter;
        bool extraBedrag;
        bool alleenGetoond, bedrag;
    } gevallen[] = {
        {"plain list", false, false, false, false, false},
        {"filter on", false, true, false, true, false},
        {"business list", true, false, false, false, true},
        {"extra amount column", false, false, true, false, true},
    };
    for (const auto &g : gevallen) {
        LijstDocument doc = kolomLijst(g.zakelijk, taal);
        if (g.filter)
            doc.filter.filterCategorie = 1;
        // The second extra amount column is used, so a check that looked at the first one alone
        // would fail.
        doc.kolommen.kolomBestaat[kExtraBedrag2] = g.extraBedrag;
        const RapportKeuzes::Aanbod a = RapportKeuzes::bijOpenen(doc);
        EXPECT_EQ(a.alleenGetoond, g.alleenGetoond) << g.naam;
        EXPECT_EQ(a.bedrag, g.bedrag) << g.naam;
    }
}

TEST(ReportChoices, TheRequestTakesTheShownChoices)
{
    const RijKaart rijen{-1, 4, 2};
    const GetoondeRijen getoond{rijen, 3};
    GegroepeerdVraag v;
    // Set before the request is filled, to show that vulVraag leaves it alone.
    v.sorteerKolom = kBedrag;
    RapportKeuzes::vulVraag(v, RapportKeuze{0, 4, 1, true}, std::pair{dag(2024, 1, 1), dag(2024, 1, 31)}, &getoond);
    EXPECT_EQ((std::array<int, 4>{v.categorie, v.per, v.watBTW, int(v.opGrootte)}), (std::array<int, 4>{0, 4, 1, 1}));
    // The next line reads through the optional, so the test has to stop here if it is empty.
    ASSERT_TRUE(v.periode);
    EXPECT_EQ(v.periode->second, dag(2024, 1, 31));
    // The request keeps the address and not a copy, so getoond must live as long as v is used.
    EXPECT_EQ(v.alleenGetoond, &getoond);
    EXPECT_EQ(v.sorteerKolom, kBedrag); // the grouped list's own choice stays
}
