// The editing rules of the recurring-payments dialog: what each template
// field accepts, what it stores, and when the list counts as changed.
#include "recurring/regelmatigbewerker.h"

#include "model/bedrag.h"

#include <gtest/gtest.h>

using namespace ab;

namespace {

// Each test starts with one template at index 0 and a clear changed flag, so a further nieuw()
// inside a test returns 1 or higher.
struct Bewerking : ::testing::Test {
    Bewerking()
    {
        // The text must be in the table before nieuw() runs, because a new template takes its name
        // from it.
        taal.taalTeksten[313] = "New payment";
        nieuw();
        // Adding a template marks the list, so the flag is cleared last. What a test reads from it
        // then comes from its own edits.
        doc.eigenschappen.lijstGewijzigd = false;
    }
    int nieuw() { return b.nieuw(QDateTime(QDate(2024, 3, 1), QTime(10, 0))); }
    RegelmatigeBetaling &t(int k = 0) { return doc.regelmatig[k]; }
    bool &gewijzigd() { return doc.eigenschappen.lijstGewijzigd; }

    // Members initialise in this order, and b is built from doc and taal, so both must stay above
    // it. The name text is filled in after b exists and still reaches new templates.
    LijstDocument doc;
    Taaltabel taal;
    RegelmatigBewerker b{doc, taal, u'.'};
};

// The optional is dereferenced unchecked, so pass real calendar dates only.
Datum dag(int j, int m, int d) { return *datumUitJMD(j, m, d); }

} // namespace

TEST(TemplateFields, IntervalCountTakesOnlyOneToNinetyNine)
{
    // Leading digits count and what follows them is dropped: "3.7" gives 3 and "5x" gives 5. The
    // range is judged on the whole number, so "100" is refused and not cut to 10.
    const struct {
        const char *tekst;
        int verwacht; // 0: refused
    } gevallen[] = {
        {"1", 1}, {"99", 99}, {"7", 7}, {" 5", 5}, {"5x", 5}, {"3.7", 3},
        {"0", 0}, {"00", 0}, {"", 0}, {"x5", 0}, {"-1", 0}, {"100", 0}, {"12345", 0},
    };
    for (const auto &g : gevallen) {
        const auto nr = LeesIntervalNr(QString::fromLatin1(g.tekst));
        // 0 lies outside the accepted range, so it can stand for a refusal without hiding a valid
        // result.
        EXPECT_EQ(nr.value_or(0), g.verwacht) << g.tekst;
    }
}

TEST(TemplateFields, DateBoxesFormOneDateOrNone)
{
    // Unlike the interval count, a box with stray characters is refused whole: "2o24" does not
    // become 2. Years start at 100, so "99" is not expanded to a century. 1900 divides by 100 but
    // not by 400, hence no 29 February.
    const struct {
        const char *d, *m, *j;
        std::optional<Datum> verwacht;
    } gevallen[] = {
        {"29", "2", "2008", dag(2008, 2, 29)},
        {"1", "3", "2008", dag(2008, 3, 1)},
        {"01", "03", "2008", dag(2008, 3, 1)},
        {"1", "1", "100", dag(100, 1, 1)},
        {"31", "12", "9999", dag(9999, 12, 31)},
        {"29", "2", "2007", std::nullopt}, // not a leap year
        {"29", "2", "1900", std::nullopt},
        {"31", "4", "2024", std::nullopt}, // a 30-day month
        {"1", "13", "2024", std::nullopt},
        {"1", "0", "2024", std::nullopt},
        {"0", "1", "2024", std::nullopt},
        {"1", "1", "99", std::nullopt},
        {"", "1", "2024", std::nullopt},
        {"1", "1", "2o24", std::nullopt},
        {"1.5", "1", "2024", std::nullopt},
        {"-1", "1", "2024", std::nullopt},
    };
    for (const auto &g : gevallen) {
        EXPECT_EQ(LeesDatumVakken(QString::fromLatin1(g.d), QString::fromLatin1(g.m), QString::fromLatin1(g.j)),
                  g.verwacht)
            << g.d << "-" << g.m << "-" << g.j;
    }
}

TEST(TemplateFields, TypeAheadCompletesOnlyATextThatGrewAtItsEnd)
{
    // The order matters: "g" fits indexes 1, 2 and 3 and must give 1, while "Renta" has to skip
    // the shorter "Rent" at 0 and reach 4.
    const QStringList items = {"Rent", "Groceries", "gas", "Garage", "Rental car"};
    const struct {
        const char *tekst;
        // vorige is the text length before the edit. "Renta" has length 5 against 4 and completes;
        // "Ren" against 3 or 4 does not, so a backspace is not undone by a new completion.
        int cursor, selectie, vorige;
        int verwacht;
    } gevallen[] = {
        {"r", 1, 0, 0, 0},        // ignoring case
        {"Renta", 5, 0, 4, 4},
        {"g", 1, 0, 0, 1},        // the lowest index wins
        {"ga", 2, 0, 1, 2},
        {"GAR", 3, 0, 2, 3},
        {"x", 1, 0, 0, -1},       // no item begins with it
        {"Ren", 3, 0, 4, -1},     // a deletion (backspace)
        {"Ren", 3, 0, 3, -1},     // not longer than before
        {"Ren", 2, 0, 2, -1},     // caret inside the text
        {"Ren", 3, 1, 2, -1},     // over a selection
        {"", 0, 0, -1, -1},
        {"Rental cars", 11, 0, 10, -1}, // longer than every item
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(AanvulIndex(QString::fromLatin1(g.tekst), g.cursor, g.selectie, g.vorige, items), g.verwacht)
            << g.tekst;
    EXPECT_EQ(AanvulIndex("a", 1, 0, 0, {}), -1);
}

TEST_F(Bewerking, NewTemplateIsMonthlyIncomeDueNow)
{
    ASSERT_EQ(doc.aantalRegelmatig(), 1);
    EXPECT_EQ(t().regNaam, "New payment");
    EXPECT_EQ(t().regIntervalSoort, 2);
    EXPECT_EQ(t().regIntervalNr, 1);
    EXPECT_EQ(t().regCategorie, 0);
    // Compared by day, since the clock value given to nieuw() also carries a time.
    EXPECT_EQ(datumDag(t().regDatum), datumDag(dag(2024, 3, 1)));
    // The fixture cleared the flag, so this second call is what sets it for the next check.
    EXPECT_EQ(nieuw(), 1);
    EXPECT_TRUE(gewijzigd());
}

TEST_F(Bewerking, ValidInputIsStoredAndMarksTheList)
{
    b.zetTekst(0, RegTekst::Naam, "Rent");
    b.zetTekst(0, RegTekst::ExtraLijst2, "Bank");
    b.zetTekst(0, RegTekst::Omschrijving, "");
    EXPECT_TRUE(b.zetBedrag(0, RegBedrag::Extra3, "12.5"));
    EXPECT_TRUE(b.zetIntervalNr(0, "3"));
    EXPECT_TRUE(b.zetDatum(0, "31", "1", "2025"));
    EXPECT_TRUE(b.zetCategorie(0, 1));
    EXPECT_TRUE(b.zetIntervalSoort(0, 3));
    EXPECT_TRUE(gewijzigd());
    EXPECT_EQ(t().regNaam, "Rent");
    // Field names count from 1 and the arrays from 0: ExtraLijst2 lands in [1], Extra3 in [2].
    EXPECT_EQ(t().regExtraLijst, (std::array<QString, 3>{"", "Bank", ""}));
    // Amounts are integers with 10000 per whole unit: 12.5 * 10000 = 125000.
    EXPECT_EQ(t().regExtraBedrag[2], 125000);
    EXPECT_EQ(t().regExtraBedrag[0], 0);
    EXPECT_EQ(t().regIntervalNr, 3);
    EXPECT_EQ(t().regDatum, dag(2025, 1, 31));
    EXPECT_EQ(t().regCategorie, 1);
    EXPECT_EQ(t().regIntervalSoort, 3);

    // The empty amount is 0.
    EXPECT_TRUE(b.zetBedrag(0, RegBedrag::Extra3, ""));
    EXPECT_EQ(t().regExtraBedrag[2], 0);
}

TEST_F(Bewerking, RefusedInputKeepsTheTemplateAndOnlyTheDateMarksTheList)
{
    // Values other than the defaults, so that a refusal which reset a field would show up.
    b.zetBedrag(0, RegBedrag::Bedrag, "10");
    b.zetIntervalNr(0, "2");
    gewijzigd() = false;
    // A copy, not a reference; otherwise the checks below would compare the template with itself.
    const RegelmatigeBetaling voor = t();

    EXPECT_FALSE(b.zetBedrag(0, RegBedrag::Bedrag, "1x"));
    EXPECT_FALSE(b.zetIntervalNr(0, "0"));
    // A unit or category outside the lists would give a template the run
    // could not move forward or an entry of no side.
    EXPECT_FALSE(b.zetIntervalSoort(0, 4));
    EXPECT_FALSE(b.zetIntervalSoort(0, -1));
    EXPECT_FALSE(b.zetCategorie(0, 2));
    // Has to come before the date attempt, which sets the flag even when refused.
    EXPECT_FALSE(gewijzigd());

    EXPECT_FALSE(b.zetDatum(0, "31", "2", "2024"));
    EXPECT_TRUE(gewijzigd());
    EXPECT_EQ(t().regBedrag, voor.regBedrag);
    EXPECT_EQ(t().regIntervalNr, voor.regIntervalNr);
    EXPECT_EQ(t().regIntervalSoort, voor.regIntervalSoort);
    EXPECT_EQ(t().regCategorie, voor.regCategorie);
    EXPECT_EQ(t().regDatum, voor.regDatum);
}

TEST_F(Bewerking, DeleteMovesTheLaterTemplatesUpAndIgnoresNoSelection)
{
    for (const char *naam : {"A", "B", "C", "D", "E"})
        b.zetTekst(nieuw(), RegTekst::Naam, naam);
    // The fixture's template is still at 0, with A to E at 1 to 5. Removing 0 shifts A to 0 and B
    // to 1, so the second call removes B.
    b.wis(0);
    b.wis(1); // "B"
    QStringList namen;
    for (const auto &r : doc.regelmatig)
        namen << r.regNaam;
    EXPECT_EQ(namen, QStringList({"A", "C", "D", "E"}));

    gewijzigd() = false;
    b.wis(-1);
    b.zetTekst(-1, RegTekst::Naam, "x");
    // Four templates remain, so 7 is past the end, just as -1 is before the start.
    EXPECT_FALSE(b.zetDatum(7, "1", "1", "2024"));
    EXPECT_EQ(doc.aantalRegelmatig(), 4);
    EXPECT_TRUE(gewijzigd()); // Delete marks the list even without a selection
}
