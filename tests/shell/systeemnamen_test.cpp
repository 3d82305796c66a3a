/*
 * Checks how the ten words of the names dialog are stored in a list document and carried into its
 * column titles. The tests take the current words as an array of fields, change some or none of
 * them and apply the array to the document. A title follows the new words only while it still
 * equals the default built from the old ones; a title typed by hand is left alone. The starting
 * titles must therefore be in place before the new words are applied.
 */
#include "shell/systeemnamen.h"

#include "columns/kolommen.h"
#include "columns/kolomhulp.h"

#include <gtest/gtest.h>

using namespace ab;
using namespace ab::proef;

namespace {

// Field indexes of the dialog.
enum Veld { inkKlein = 0, uitKlein, btwKlein, inclusief, exclusief, incl, excl, ink, uit, btw };

} // namespace

TEST(NamenDialoogRegels, FieldsMapToTheTenWords)
{
    const SysteemNamen namen = kolomNamen();
    const NaamVelden velden = NaamVeldenVan(namen);
    EXPECT_EQ(velden, (NaamVelden{"inkomsten", "uitgaven", "btw", "inclusief", "exclusief", "incl", "excl",
                                  "Inkomsten", "Uitgaven", "BTW"}));

    // Stored as typed: an empty word, a word longer than the typing limit.
    const Taaltabel taal = kolomTaal();
    LijstDocument doc = kolomLijst(false, taal);
    NaamVelden nieuw = velden;
    nieuw[inkKlein] = "";
    nieuw[uit] = QString(25, u'x');
    PasSysteemNamenToe(doc, taal, nieuw);
    // The document's words have index names of their own, so this also checks that a field lands
    // on the right word.
    EXPECT_EQ(doc.systeemNamen[naamInkomstenKlein], "");
    EXPECT_EQ(doc.systeemNamen[naamUitgaven], QString(25, u'x'));
}

TEST(NamenDialoogRegels, DefaultTitlesFollowTheNewWords)
{
    struct Geval {
        const char *naam;
        bool zakelijk, apart;
        std::vector<std::pair<int, QString>> handTitels; // titles typed before
        std::vector<std::pair<Veld, QString>> velden;
        QStringList titels; // codes 4 to 9 after OK
    };
    // In the second case title 4 is "Received" instead of the default "Inkomsten incl", so it
    // stays, while title 5 still equals "Uitgaven incl" and becomes "Uitgaven gross".
    const Geval gevallen[] = {
        {"business, separate: income word", true, true, {}, {{ink, "In"}},
         {"In incl", "Uitgaven incl", "In excl", "Uitgaven excl", "BTW", "BTW (%)"}},
        {"business, separate: hand-typed title stays", true, true, {{4, "Received"}}, {{ink, "In"}, {incl, "gross"}},
         {"Received", "Uitgaven gross", "In excl", "Uitgaven excl", "BTW", "BTW (%)"}},
        {"standard, separate: expense word", false, true, {}, {{uit, "Out"}},
         {"Inkomsten", "Out", "L7 excl", "L7 excl", "BTW", "BTW (%)"}},
        {"standard, shared: incl. changes nothing", false, false, {}, {{incl, "gross"}},
         {"L7", "L7", "L7 excl", "L7 excl", "BTW", "BTW (%)"}},
        {"standard, shared: excl.", false, false, {}, {{excl, "net"}},
         {"L7", "L7", "L7 net", "L7 net", "BTW", "BTW (%)"}},
        {"business, shared: empty incl.", true, false, {}, {{incl, ""}},
         {"L7 ", "L7 ", "L7 excl", "L7 excl", "BTW", "BTW (%)"}},
        {"VAT word renames both VAT titles", true, false, {}, {{btw, "GST"}},
         {"L7 incl", "L7 incl", "L7 excl", "L7 excl", "GST", "GST (%)"}},
        {"a VAT percentage title without the blank stays", true, false, {{9, "BTW(%)"}}, {{btw, "GST"}},
         {"L7 incl", "L7 incl", "L7 excl", "L7 excl", "GST", "BTW(%)"}},
        {"comparison is case-sensitive", true, false, {{8, "btw"}}, {{btw, "GST"}},
         {"L7 incl", "L7 incl", "L7 excl", "L7 excl", "btw", "GST (%)"}},
        {"words without capital change no title", true, true, {}, {{inkKlein, "in"}, {btwKlein, "gst"}},
         {"Inkomsten incl", "Uitgaven incl", "Inkomsten excl", "Uitgaven excl", "BTW", "BTW (%)"}},
    };
    const Taaltabel taal = kolomTaal();
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        LijstDocument doc = kolomLijst(g.zakelijk, taal);
        auto &titel = doc.kolommen.kolomTitel;
        doc.kolommen.kolommenApart = g.apart;
        if (g.apart) {
            // Default titles for separate columns, built from the words still in force. A standard
            // list gets only its two amount titles here, so its excl. titles start as "L7 excl"
            // from kolomLijst.
            const SysteemNamen &n = doc.systeemNamen;
            titel[kBedrag] = g.zakelijk ? n[naamInkomsten] + " " + n[naamIncl] : n[naamInkomsten];
            titel[kBedragUit] = g.zakelijk ? n[naamUitgaven] + " " + n[naamIncl] : n[naamUitgaven];
            if (g.zakelijk) {
                titel[kExcl] = n[naamInkomsten] + " " + n[naamExcl];
                titel[kExclUit] = n[naamUitgaven] + " " + n[naamExcl];
            }
        }
        // After the defaults, so that a hand-typed title replaces the one just built.
        for (const auto &[code, t] : g.handTitels)
            titel[size_t(code)] = t;
        // Starting from the current words keeps every field that the case does not name unchanged.
        NaamVelden velden = NaamVeldenVan(doc.systeemNamen);
        for (const auto &[v, t] : g.velden)
            velden[size_t(v)] = t;

        PasSysteemNamenToe(doc, taal, velden);
        // The titles start at code 4, so titels[0] is checked against kBedrag and titels[5]
        // against code 9. titel refers into doc and shows the titles after the change.
        for (int c = kBedrag; c <= kPercentage; ++c)
            EXPECT_EQ(titel[size_t(c)], g.titels[c - kBedrag]) << c;
        EXPECT_EQ(titel[kDatum], "L25");
        EXPECT_TRUE(doc.eigenschappen.lijstGewijzigd);
    }
}

TEST(NamenDialoogRegels, OkWithoutAChangeStillMarksTheList)
{
    const Taaltabel taal = kolomTaal();
    LijstDocument doc = kolomLijst(true, taal);
    // A copy, because the call below works on doc itself.
    const KolomModel voor = doc.kolommen;
    PasSysteemNamenToe(doc, taal, NaamVeldenVan(doc.systeemNamen));
    EXPECT_EQ(doc.systeemNamen, kolomNamen());
    EXPECT_EQ(doc.kolommen.kolomTitel, voor.kolomTitel);
    EXPECT_TRUE(doc.eigenschappen.lijstGewijzigd);
}
