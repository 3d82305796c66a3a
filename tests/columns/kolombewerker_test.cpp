/*
 * Checks the column editor, which keeps a shown and a hidden list of column codes in step with the
 * column model of the document. vul must run first: it reads the stored positions, repairs them
 * and selects the first shown column. After that, moving, renaming, adding, deleting and switching
 * between shared and separate amount columns change the model at once, and ok finishes by storing
 * the count and total width of the shown columns. While amounts are shared, code 4 stands for its
 * twin 5 and code 6 for 7.
 */
#include "columns/kolombewerker.h"
#include "columns/sorteren.h"
#include "kolomhulp.h"
#include "model/regelmatigopslag.h"

#include <gtest/gtest.h>

using namespace ab;
using namespace ab::proef;

namespace {

using Melding = KolomBewerker::Melding;
using Codes = QVector<int>;

// Builds a document, hides the columns a case asks for and opens the editor on it. b works on the
// doc next to it and the tests read the results there, so do not copy this object: the b of a copy
// would still edit the first doc.
struct Bewerking {
    Taaltabel taal = kolomTaal();
    LijstDocument doc;
    KolomBewerker b{doc, taal, RegelmatigWisKolom};

    explicit Bewerking(bool zakelijk, const Codes &verborgen = {})
    {
        // The assignment fills the doc that b already refers to. vul comes last because it reads
        // the positions that verberg sets.
        doc = kolomLijst(zakelijk, taal);
        verberg(verborgen);
        b.vul();
    }
    KolomModel &km() { return doc.kolommen; }

    // Hides the columns (by the model, as a list file could hold them; an
    // amount column with its twin), the shown ones keeping their order.
    void verberg(const Codes &codes)
    {
        for (int c : codes) {
            km().kolomPositie[size_t(c)] = -1;
            // c ^ 1 flips the lowest bit and so gives the twin: 4 and 5 swap, as do 6 and 7.
            if (c >= kBedrag && c <= kExclUit)
                km().kolomPositie[size_t(c ^ 1)] = -1;
        }
        // Renumbers the shown columns without gaps. Pairs sort by old position, then code. Twins
        // have the same old position and must keep sharing one, so p only rises when the old
        // position changes: 1, 2, 3, 5, 5, 6 becomes 0, 1, 2, 3, 3, 4.
        QVector<std::pair<int, int>> getoond;
        for (int c = 0; c < aantalKolomCodes; ++c) {
            if (km().kolomBestaat[size_t(c)] && km().kolomPositie[size_t(c)] >= 0)
                getoond << std::pair{int(km().kolomPositie[size_t(c)]), c};
        }
        std::stable_sort(getoond.begin(), getoond.end());
        // Old positions are 0 or higher here, so the first pair differs from -1 and gets p = 0.
        int p = -1, vorige = -1;
        for (auto [oud, c] : getoond) {
            if (oud != vorige)
                ++p;
            vorige = oud;
            km().kolomPositie[size_t(c)] = qint16(p);
        }
    }

    int titelIndex(bool zichtbaar, int code) const
    {
        return int((zichtbaar ? b.zichtbaarCodes() : b.verborgenCodes()).indexOf(code));
    }
    // Tries the shown list first; a code in neither list is passed on as index -1 of the hidden
    // one.
    void kiesCode(int code)
    {
        const int z = titelIndex(true, code);
        if (z >= 0)
            b.kies(true, z);
        else
            b.kies(false, titelIndex(false, code));
    }

    // The dialog's promises, checked after every action.
    void controleer(const char *waar) const
    {
        SCOPED_TRACE(waar);
        const KolomModel &k = doc.kolommen;
        const Codes &z = b.zichtbaarCodes(), &v = b.verborgenCodes();
        for (int c = 0; c < aantalKolomCodes; ++c) {
            // With shared amounts the codes 5 and 7 can exist in the model, but have no item of
            // their own.
            const bool tweeling = !k.kolommenApart && (c == kBedragUit || c == kExclUit);
            const int keer = int(z.count(c) + v.count(c));
            EXPECT_EQ(keer, k.kolomBestaat[size_t(c)] && !tweeling ? 1 : 0) << c;
        }
        for (int i = 0; i < z.size(); ++i) {
            // The list index is the grid position, so positions run from 0 without gaps.
            EXPECT_EQ(k.kolomPositie[size_t(z[i])], i) << z[i];
            EXPECT_EQ(b.zichtbaarTeksten()[i], k.kolomTitel[size_t(z[i])]) << z[i];
        }
        for (int i = 0; i < v.size(); ++i)
            EXPECT_EQ(k.kolomPositie[size_t(v[i])], -1) << v[i];
        // The settings of a shared column are stored under both codes, so an action that writes to
        // one has to write to the other.
        if (!k.kolommenApart) {
            for (int c : {kBedrag, kExcl}) {
                EXPECT_EQ(k.kolomBestaat[size_t(c + 1)], k.kolomBestaat[size_t(c)]) << c;
                EXPECT_EQ(k.kolomPositie[size_t(c + 1)], k.kolomPositie[size_t(c)]) << c;
                EXPECT_EQ(k.kolomTitel[size_t(c + 1)], k.kolomTitel[size_t(c)]) << c;
                EXPECT_EQ(k.kolomBreedte[size_t(c + 1)], k.kolomBreedte[size_t(c)]) << c;
            }
        }
    }
};

} // namespace

TEST(KolomBewerker, FillsFromTheDefaultColumns)
{
    // Code 5 is not listed because 4 stands for it. Codes 6, 8 and 9 do not exist in a standard
    // list, which is why the hidden list is empty.
    Bewerking standaard(false);
    EXPECT_EQ(standaard.b.zichtbaarCodes(), (Codes{0, 1, 2, 3, 4}));
    EXPECT_TRUE(standaard.b.verborgenCodes().isEmpty());
    EXPECT_EQ(standaard.b.zichtbaarTeksten(), (QStringList{"L25", "L26", "L27", "L28", "L7"}));
    standaard.controleer("standard");

    Bewerking zakelijk(true);
    EXPECT_EQ(zakelijk.b.zichtbaarCodes(), (Codes{0, 1, 2, 3, 4, 6, 8}));
    EXPECT_EQ(zakelijk.b.verborgenCodes(), (Codes{9}));
    zakelijk.controleer("business");

    // The first shown column is selected and shown in the frame; up is not possible.
    const KolomBewerker &b = zakelijk.b;
    EXPECT_EQ(b.geselecteerd(true), 0);
    EXPECT_EQ(b.huidigeKolom(), kDatum);
    EXPECT_EQ(b.frameTitel(), "L312 \"L25\"");
    EXPECT_EQ(b.inhoud(), "L25");
    EXPECT_TRUE(b.zichtbaarActief());
    EXPECT_FALSE(b.kanOmhoog());
    EXPECT_TRUE(b.kanOmlaag());
    // The date is a built-in column; deleting is for the extra ones, from code 10 up.
    EXPECT_FALSE(b.kanVerwijderen());
    // Filling is no edit, so opening the editor must leave the list unmarked.
    EXPECT_FALSE(zakelijk.doc.eigenschappen.lijstGewijzigd);
}

TEST(KolomBewerker, DamagedPositionsStillGiveOneItemPerColumn)
{
    Taaltabel taal = kolomTaal();
    LijstDocument doc = kolomLijst(false, taal);
    // One position per code. Date has 7, past the slots 0 to 3 that four shown columns need, and
    // subcategory repeats the 0 of category. The amount and its twin share 3, which is no damage.
    doc.kolommen.kolomPositie = {7, 0, 0, -1, 3, 3, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    KolomBewerker b(doc, taal, RegelmatigWisKolom);
    b.vul();
    // Category keeps slot 0, the amount its slot 3; date and subcategory fill the free slots.
    EXPECT_EQ(b.zichtbaarCodes(), (Codes{1, 0, 2, 4}));
    EXPECT_EQ(b.verborgenCodes(), (Codes{3}));
    EXPECT_EQ(doc.kolommen.kolomPositie[kDatum], 1);
    EXPECT_EQ(doc.kolommen.kolomPositie[kBedragUit], 3);
}

TEST(KolomBewerker, SeparateColumnsSwitch)
{
    // Turning the switch on puts each existing twin directly behind its partner, in whichever list
    // that partner is. Standard lists get titles for codes 6 and 7 as well, although those columns
    // do not exist there.
    struct Geval {
        const char *naam;
        bool zakelijk;
        Codes verborgen;       // hidden before the switch
        Codes zichtbaarAan, verborgenAan;
        QStringList titelsAan; // codes 4 to 7
        bool vierZichtbaar;    // where code 4 is selected
    };
    const Geval gevallen[] = {
        {"standard", false, {}, {0, 1, 2, 3, 4, 5}, {},
         {"Inkomsten", "Uitgaven", "L7 excl", "L7 excl"}, true},
        {"standard, amount hidden", false, {4}, {0, 1, 2, 3}, {4, 5},
         {"Inkomsten", "Uitgaven", "L7 excl", "L7 excl"}, false},
        {"business", true, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {9},
         {"Inkomsten incl", "Uitgaven incl", "Inkomsten excl", "Uitgaven excl"}, true},
        {"business, excl. hidden", true, {6}, {0, 1, 2, 3, 4, 5, 8}, {6, 7, 9},
         {"Inkomsten incl", "Uitgaven incl", "Inkomsten excl", "Uitgaven excl"}, true},
        {"business, date first moved", true, {0, 4}, {1, 2, 3, 6, 7, 8}, {0, 4, 5, 9},
         {"Inkomsten incl", "Uitgaven incl", "Inkomsten excl", "Uitgaven excl"}, false},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        Bewerking t(g.zakelijk, g.verborgen);
        const Codes zichtbaarVoor = t.b.zichtbaarCodes(), verborgenVoor = t.b.verborgenCodes();
        const auto breedteVoor = t.km().kolomBreedte;
        // A title typed by hand is replaced by the switch.
        t.kiesCode(kBedrag);
        t.b.hernoem("mine");
        // The rename has marked the list as changed; the mark is cleared so that the one checked
        // below comes from the switch.
        t.doc.eigenschappen.lijstGewijzigd = false;

        t.b.zetApart(true);
        t.controleer("on");
        EXPECT_TRUE(t.km().kolommenApart);
        EXPECT_TRUE(t.doc.eigenschappen.lijstGewijzigd);
        EXPECT_EQ(t.b.zichtbaarCodes(), g.zichtbaarAan);
        EXPECT_EQ(t.b.verborgenCodes(), g.verborgenAan);
        for (int c = kBedrag; c <= kExclUit; ++c)
            EXPECT_EQ(t.km().kolomTitel[size_t(c)], g.titelsAan[c - kBedrag]) << c;
        // Code 4 stays the selected column even where its index or list differs per case, and the
        // other list is left without a selection.
        EXPECT_EQ(t.b.huidigeKolom(), kBedrag);
        EXPECT_EQ(t.b.zichtbaarActief(), g.vierZichtbaar);
        EXPECT_EQ(t.b.geselecteerd(g.vierZichtbaar), t.titelIndex(g.vierZichtbaar, kBedrag));
        EXPECT_EQ(t.b.geselecteerd(!g.vierZichtbaar), -1);
        EXPECT_EQ(t.b.ok(), Melding::Geen);
        // Separate twins count as two grid columns: the plain business list goes from 7 to 9.
        EXPECT_EQ(t.km().aantalKolommen, g.zichtbaarAan.size());

        t.b.zetApart(false);
        t.controleer("off");
        EXPECT_FALSE(t.km().kolommenApart);
        EXPECT_EQ(t.b.zichtbaarCodes(), zichtbaarVoor);
        EXPECT_EQ(t.b.verborgenCodes(), verborgenVoor);
        // The titles are built anew, so neither the typed one nor those of the separate columns
        // remain.
        EXPECT_EQ(t.km().kolomTitel[kBedrag], g.zakelijk ? "L7 incl" : "L7");
        EXPECT_EQ(t.km().kolomBreedte, breedteVoor);
    }
}

TEST(KolomBewerker, RenamingTheSharedAmountColumnRenamesItsTwin)
{
    for (bool apart : {false, true}) {
        Bewerking t(true);
        t.b.zetApart(apart);
        t.kiesCode(kBedrag);
        t.doc.eigenschappen.lijstGewijzigd = false;
        EXPECT_EQ(t.b.hernoem("Paid"), Melding::Geen);
        t.controleer("renamed");
        EXPECT_EQ(t.km().kolomTitel[kBedrag], "Paid");
        EXPECT_EQ(t.km().kolomTitel[kBedragUit], apart ? "Uitgaven incl" : "Paid") << apart;
        EXPECT_EQ(t.b.frameTitel(), "L312 \"Paid\"");
        // This text tells what the column holds and does not follow the new title.
        EXPECT_EQ(t.b.inhoud(), apart ? "L7 incl (L29)" : "L7 incl");
        EXPECT_TRUE(t.doc.eigenschappen.lijstGewijzigd);
    }

    // A hidden column while no hidden item is selected: the title changes,
    // the user is told, the item keeps its text.
    Bewerking t(true);
    t.b.kies(false, 0); // VAT percentage
    // The hidden list loses its selection here, but code 9 stays the current column, so the rename
    // has a column to write to and no item to update.
    t.b.focus(true);
    EXPECT_EQ(t.b.hernoem("Rate"), Melding::KiesEerst);
    EXPECT_EQ(t.km().kolomTitel[kPercentage], "Rate");
    EXPECT_EQ(t.b.verborgenTeksten(), QStringList{"BTW (%)"});
}

TEST(KolomBewerker, MovingColumns)
{
    Bewerking t(true);
    KolomBewerker &b = t.b;
    t.doc.eigenschappen.lijstGewijzigd = false;
    b.omhoog(); // the first column cannot go up
    EXPECT_EQ(b.zichtbaarCodes(), (Codes{0, 1, 2, 3, 4, 6, 8}));
    EXPECT_FALSE(t.doc.eigenschappen.lijstGewijzigd);

    // Index 4 is code 4, so it trades places with code 3. Its twin 5 has no item, but its position
    // has to follow.
    b.kies(true, 4);
    b.omhoog();
    t.controleer("up");
    EXPECT_EQ(b.zichtbaarCodes(), (Codes{0, 1, 2, 4, 3, 6, 8}));
    EXPECT_EQ(t.km().kolomPositie[kBedragUit], 3);
    EXPECT_EQ(b.geselecteerd(true), 3);
    EXPECT_EQ(b.huidigeKolom(), kBedrag);
    EXPECT_TRUE(t.doc.eigenschappen.lijstGewijzigd);

    b.kies(true, 6);
    EXPECT_FALSE(b.kanOmlaag());
    b.omlaag();
    EXPECT_EQ(b.zichtbaarCodes(), (Codes{0, 1, 2, 4, 3, 6, 8}));

    // Shown to hidden closes the gap; the moved column ends the hidden list, selected.
    b.kies(true, 3);
    b.verplaats();
    t.controleer("to hidden");
    EXPECT_EQ(b.zichtbaarCodes(), (Codes{0, 1, 2, 3, 6, 8}));
    EXPECT_EQ(b.verborgenCodes(), (Codes{9, 4}));
    EXPECT_EQ(t.km().kolomPositie[kBedragUit], -1);
    EXPECT_FALSE(b.zichtbaarActief());
    EXPECT_EQ(b.geselecteerd(false), 1);
    EXPECT_EQ(b.geselecteerd(true), -1);
    // There is an item above this one, but hidden columns all have position -1, so there is no
    // order to change.
    EXPECT_FALSE(b.kanOmhoog());

    // Hidden to shown: the right-most grid column.
    b.kies(false, 0);
    b.verplaats();
    t.controleer("to shown");
    EXPECT_EQ(b.zichtbaarCodes(), (Codes{0, 1, 2, 3, 6, 8, 9}));
    EXPECT_EQ(b.verborgenCodes(), (Codes{4}));
    EXPECT_EQ(b.geselecteerd(true), 6);
    EXPECT_EQ(b.huidigeKolom(), kPercentage);

    // Nothing selected in the active list: nothing to move.
    b.focus(false);
    // Index -1 stands for no item and clears the selection.
    b.klik(false, -1);
    EXPECT_FALSE(b.kanVerplaatsen());
    b.verplaats();
    EXPECT_EQ(b.verborgenCodes(), (Codes{4}));

    // Every column hidden: OK is refused and changes nothing.
    while (!b.zichtbaarCodes().isEmpty()) {
        b.kies(true, 0);
        b.verplaats();
    }
    t.controleer("all hidden");
    const qint16 aantal = t.km().aantalKolommen;
    EXPECT_EQ(b.ok(), Melding::GeenKolommen);
    EXPECT_EQ(t.km().aantalKolommen, aantal);

    // The hidden list is now 4, 0, 1, 2, 3, 6, 8, 9, so index 2 is code 1; after that move index 0
    // is still code 4.
    b.kies(false, 2);
    b.verplaats();
    b.kies(false, 0);
    b.verplaats();
    ASSERT_EQ(b.ok(), Melding::Geen);
    EXPECT_EQ(t.km().aantalKolommen, 2);
    // Codes 1 and 4 are shown. The twin 5 has a width too, but shares the grid column of 4, so
    // that width is counted once.
    EXPECT_EQ(t.km().kolomRuimte, t.km().kolomBreedte[size_t(b.zichtbaarCodes()[0])]
                                      + t.km().kolomBreedte[size_t(b.zichtbaarCodes()[1])]);
}

TEST(KolomBewerker, NewExtraColumnTakesTheLowestFreeCodeOfItsKind)
{
    // Amounts own codes 10 to 12, lists 13 to 15 and texts 16 to 18. A gap is filled first, so 10
    // and 12 give 11, and a full kind is refused even while other kinds have free codes.
    struct Geval {
        int soort;
        Codes bestaand;
        int verwacht; // -1: refused
    };
    const Geval gevallen[] = {
        {KolomBewerker::soortBedrag, {}, 10},
        {KolomBewerker::soortBedrag, {10, 12}, 11},
        {KolomBewerker::soortBedrag, {10, 11, 12}, -1},
        {KolomBewerker::soortLijst, {10, 11, 12}, 13},
        {KolomBewerker::soortLijst, {13, 14, 15, 16}, -1},
        {KolomBewerker::soortTekst, {10, 13, 17}, 16},
        {KolomBewerker::soortTekst, {16, 17}, 18},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.verwacht);
        Taaltabel taal = kolomTaal();
        LijstDocument doc = kolomLijst(false, taal);
        doc.voegRekeningToe(rek(dag(2024, 1, 1), 0, "a", E));
        doc.voegRekeningToe(rek(dag(2024, 1, 2), 0, "b", E));
        for (int c : g.bestaand)
            doc.zetKolomBestaat(c, true);
        KolomBewerker b(doc, taal, RegelmatigWisKolom);
        b.vul();
        // Taken after vul, since the columns added above also get a place in one of the lists.
        const Codes verborgen = b.verborgenCodes();
        const int n = int(b.zichtbaarCodes().size());

        const Melding m = b.nieuweKolom(g.soort);
        if (g.verwacht < 0) {
            EXPECT_EQ(m, Melding::SoortVol);
            EXPECT_EQ(b.zichtbaarCodes().size(), n);
            EXPECT_FALSE(doc.eigenschappen.lijstGewijzigd);
            continue;
        }
        const int c = g.verwacht;
        EXPECT_EQ(m, Melding::Geen);
        EXPECT_TRUE(doc.kolommen.kolomBestaat[size_t(c)]);
        EXPECT_EQ(b.zichtbaarCodes().size(), n + 1);
        EXPECT_EQ(b.zichtbaarCodes().last(), c);
        EXPECT_EQ(b.verborgenCodes(), verborgen);
        // The n shown items hold positions 0 to n - 1, so the new one comes right-most at n.
        EXPECT_EQ(doc.kolommen.kolomPositie[size_t(c)], n);
        EXPECT_EQ(doc.kolommen.kolomTitel[size_t(c)], "L301 (" + taal.L(plus(TaalTekst::SoortBedrag, g.soort)) + ")");
        EXPECT_EQ(doc.kolommen.kolomBreedte[size_t(c)], 119 * 15);
        EXPECT_EQ(b.geselecteerd(true), n);
        EXPECT_EQ(b.huidigeKolom(), c);
        EXPECT_EQ(b.inhoud(), taal.L(plus(TaalTekst::SoortBedrag, g.soort)) + " (L296)");
        EXPECT_TRUE(b.kanVerwijderen());
        EXPECT_TRUE(doc.eigenschappen.lijstGewijzigd);
        // Flag k belongs to code kExtraLijst1 + k: a new code 13 sets just the first, and a new
        // amount or text column sets none.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(b.nieuweKeuzeLijsten()[size_t(k)], c == kExtraLijst1 + k) << k;
    }
}

TEST(KolomBewerker, NewListColumnStartsEmptyWithoutFilter)
{
    // A list column that once held values and a filter criterion.
    Taaltabel taal = kolomTaal();
    LijstDocument doc = kolomLijst(false, taal);
    doc.voegRekeningToe(rek(dag(2024, 1, 1), 0, "a", E));
    doc.zetKolomBestaat(kExtraLijst1, true);
    doc.extraLijstPlek(0, 0) = "old";
    doc.filter.filterExtraLijst[0] = "old";
    doc.kolommen.kolomBestaat[kExtraLijst1] = false; // dropped without clearing, as an old file can

    KolomBewerker b(doc, taal, RegelmatigWisKolom);
    b.vul();
    ASSERT_EQ(b.nieuweKolom(KolomBewerker::soortLijst), Melding::Geen);
    // Old values must not come back in the new column. The entry is now empty there, so a leftover
    // criterion "old" would reject it.
    EXPECT_EQ(doc.extraLijst(0, 0), QString());
    EXPECT_EQ(doc.rekExtraLijst[0].size(), 1);
    EXPECT_EQ(doc.filter.filterExtraLijst[0], doc.filter.filterAlles);
    EXPECT_TRUE(b.nieuweKeuzeLijsten()[0]);
}

TEST(KolomBewerker, DeletingAnExtraColumn)
{
    Taaltabel taal = kolomTaal();
    LijstDocument doc = kolomLijst(false, taal);
    doc.voegRekeningToe(rek(dag(2024, 3, 1), 0, "a", E));
    doc.voegRekeningToe(rek(dag(2024, 1, 1), 0, "b", E));
    for (int c : {kExtraBedrag1, kExtraTekst1})
        doc.zetKolomBestaat(c, true);
    // Slot 5 follows the standard columns at 0 to 4, which makes the amount item 5 of the shown
    // list; the text column starts hidden.
    doc.kolommen.kolomPositie[kExtraBedrag1] = 5;
    doc.kolommen.kolomPositie[kExtraTekst1] = -1;
    // Entry 0, of 1 March, has 1 and entry 1 has 5, so descending by amount gives the opposite
    // order of descending by date.
    doc.extraBedragPlek(0, 0) = 1 * E;
    doc.extraBedragPlek(0, 1) = 5 * E;
    doc.extraTekstPlek(0, 0) = "note";
    RegelmatigeBetaling sjabloon;
    sjabloon.regExtraBedrag = {7 * E, 8 * E, 9 * E};
    sjabloon.regExtraTekst = {"t1", "t2", "t3"};
    doc.regelmatig = {sjabloon, sjabloon};
    doc.sorteer.sorteerItem = 7; // the first extra amount, descending: the entry of 1 March last
    doc.sorteer.oplopend = false;

    KolomBewerker b(doc, taal, RegelmatigWisKolom);
    b.vul();
    b.kies(true, 5);
    ASSERT_EQ(b.huidigeKolom(), kExtraBedrag1);
    // Only the exact confirmation word deletes.
    for (const QString &antwoord : {QString(), QStringLiteral("l308"), QStringLiteral("L308 ")}) {
        // A wrong or empty answer gives the same Geen as a deletion, so the return value does not
        // tell whether the column is gone.
        EXPECT_EQ(b.verwijder(antwoord), Melding::Geen);
        EXPECT_TRUE(doc.kolommen.kolomBestaat[kExtraBedrag1]) << antwoord.toStdString();
    }
    EXPECT_FALSE(doc.eigenschappen.lijstGewijzigd);

    EXPECT_EQ(b.verwijder("L308"), Melding::Geen);
    EXPECT_FALSE(doc.kolommen.kolomBestaat[kExtraBedrag1]);
    EXPECT_EQ(doc.kolommen.kolomPositie[kExtraBedrag1], -1);
    // Reading stays possible after the storage is emptied: the amount is then 0.
    EXPECT_EQ(doc.extraBedrag(0, 1), 0);
    EXPECT_TRUE(doc.rekExtraBedrag[0].isEmpty());
    for (const RegelmatigeBetaling &r : doc.regelmatig) {
        // Only the first amount of each regular payment is cleared; 8 and 9 belong to the other
        // two extra amounts, and the first text belongs to another column.
        EXPECT_EQ(r.regExtraBedrag, (std::array<Bedrag, 3>{0, 8 * E, 9 * E}));
        EXPECT_EQ(r.regExtraTekst[0], "t1");
    }
    EXPECT_EQ(b.zichtbaarCodes(), (Codes{0, 1, 2, 3, 4}));
    EXPECT_EQ(b.geselecteerd(true), 0);
    EXPECT_EQ(b.huidigeKolom(), kDatum);
    EXPECT_TRUE(doc.eigenschappen.lijstGewijzigd);

    // The list was ordered by the deleted column: it falls back to the date.
    SorteerWerk werk;
    CollatorVergelijker vergelijker;
    SorteerLijst(doc, werk, vergelijker);
    // Row 0 is the heading and is skipped. The order is still descending, now by date: 1 March is
    // entry 0 and comes first, where the amounts would have given 1, 0.
    EXPECT_EQ(doc.sorteer.rijNaarRekening.mid(1, 2), (QVector<qint32>{0, 1}));

    // A hidden column goes only through a selected hidden item.
    b.kies(false, 0);
    ASSERT_EQ(b.huidigeKolom(), kExtraTekst1);
    // kExtraTekst1 stays the current column while the hidden list loses its selection, so even the
    // right confirmation word is not enough.
    b.focus(true);
    EXPECT_EQ(b.verwijder("L308"), Melding::KiesEerst);
    EXPECT_TRUE(doc.kolommen.kolomBestaat[kExtraTekst1]);
    b.kies(false, 0);
    EXPECT_EQ(b.verwijder("L308"), Melding::Geen);
    EXPECT_FALSE(doc.kolommen.kolomBestaat[kExtraTekst1]);
    EXPECT_TRUE(b.verborgenCodes().isEmpty());
    EXPECT_EQ(doc.regelmatig[0].regExtraTekst[0], QString());
    EXPECT_EQ(doc.regelmatig[0].regExtraTekst[1], "t2");
}

TEST(KolomBewerker, DeletingWithNothingLeftToShowClearsTheFrame)
{
    Taaltabel taal = kolomTaal();
    LijstDocument doc = kolomLijst(false, taal);
    doc.zetKolomBestaat(kExtraTekst2, true);
    KolomBewerker b(doc, taal, RegelmatigWisKolom);
    b.vul();
    while (!b.zichtbaarCodes().isEmpty()) {
        b.kies(true, 0);
        b.verplaats();
    }
    b.kies(false, int(b.verborgenCodes().indexOf(kExtraTekst2)));
    ASSERT_EQ(b.verwijder("L308"), Melding::Geen);
    // Hidden columns are left, but with nothing shown there is no column to fall back to.
    EXPECT_EQ(b.huidigeKolom(), -1);
    EXPECT_FALSE(b.kanVerwijderen());
    EXPECT_EQ(b.frameTitel(), "L70");
    // With -1 as the current column a rename has no target, and it must not reach the deleted
    // column either.
    b.hernoem("ghost");
    EXPECT_NE(doc.kolommen.kolomTitel[kExtraTekst2], "ghost");
}
