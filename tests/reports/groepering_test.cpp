// Report grouping: group texts and order values of each grouping kind, week
// numbers, the amount of an entry for each amount choice, amount headings
// and the choice lists.
#include "reports/groepering.h"

#include "columns/kolomhulp.h"

#include <gtest/gtest.h>

using namespace ab;
using namespace ab::proef;

namespace {

// Turns a text key into "L" plus its number, so an expected string such as "L177" shows which text
// was asked for, independent of any language file.
QString tekst(TaalTekst k)
{
    return QStringLiteral("L%1").arg(int(k));
}

struct Fixture {
    explicit Fixture(bool zakelijk) : doc(kolomLijst(zakelijk, taal))
    {
        opmaak.datumFormaat = 0;
        opmaak.datumScheiding = u'-';
        opmaak.decimaalTeken = u',';
        locale.locale = QLocale(QLocale::Dutch, QLocale::Netherlands);
        locale.eersteDag = Qt::Monday;
    }
    // An extra column of code made with that title.
    void kolom(int code, const QString &titel)
    {
        doc.zetKolomBestaat(code, true);
        doc.kolommen.kolomTitel[size_t(code)] = titel;
    }
    qint32 voeg(Rekening r) { return doc.voegRekeningToe(std::move(r)); }
    // The surroundings are built anew on each call, so a test may change opmaak or locale between
    // two calls and the next group follows the change. An empty result means the entry has no
    // group.
    std::optional<Groep> groep(int soort, qint32 e) const
    {
        return GroepNaam(GroepOmgeving{doc, opmaak, L, locale}, soort, e);
    }

    // Must stay above doc: members are initialised in the order of declaration, and the
    // constructor builds doc from taal.
    Taaltabel taal = kolomTaal();
    LijstDocument doc;
    Opmaak opmaak;
    RapportLocale locale;
    Teksten L = tekst;
};

} // namespace

TEST(ReportGrouping, WeekNumbers)
{
    // The number starts again at 1 on 1 January and here steps up on Tuesdays, so Monday 1 January
    // 2024 is alone in week 1 and the 366th day reaches week 54. ISO weeks differ: they put 30
    // December 2024 in week 1.
    const std::pair<QDate, int> gevallen[] = {
        {QDate(2024, 1, 1), 1},   {QDate(2024, 1, 2), 2},   {QDate(2024, 1, 8), 2},  {QDate(2024, 1, 9), 3},
        {QDate(2023, 12, 31), 53}, {QDate(2024, 12, 30), 53}, {QDate(2024, 12, 31), 54},
    };
    for (const auto &[datum, week] : gevallen)
        EXPECT_EQ(WeekNummer(datum), week) << datum.toString(Qt::ISODate).toStdString();
}

TEST(ReportGrouping, GroupTextsAndOrderOfTheDateKinds)
{
    Fixture f(false);
    const qint32 woensdag = f.voeg(rek(dag(2025, 1, 1) + 0.75, 1, "x", 1 * E)); // with a time of day
    const qint32 januari = f.voeg(rek(dag(2024, 1, 31), 0, "x", 1 * E));
    const qint32 maandag = f.voeg(rek(dag(2024, 12, 2), 0, "x", 1 * E));
    const qint32 zondag = f.voeg(rek(dag(2024, 12, 8), 0, "x", 1 * E));

    struct Geval {
        const char *naam;
        int soort;
        qint32 rekening;
        Groep groep;
    };
    // The order value is built from the date, largest part first: 31 January 2024 gives 20240131
    // by day and 202401 by month. A week takes both its order value and its number from its first
    // day: Wednesday 1 January 2025 goes back to Monday 30 December, hence 20241230 and week 53.
    // The catch-all group has the largest 32-bit value, which puts it after every date.
    const Geval gevallen[] = {
        {"day", 0, januari, {"31-01-2024", 20240131}},
        {"month", 3, januari, {"januari 2024", 202401}},
        {"year", 4, januari, {"2024", 2024}},
        {"weekday, Monday", 1, maandag, {"maandag", 1}},
        {"weekday, Sunday", 1, zondag, {"zondag", 7}},
        {"week across the new year", 2, woensdag, {"30-12-2024 L178 05-01-2025 (L169 53)", 20241230}},
        {"day ignores the time", 0, woensdag, {"01-01-2025", 20250101}},
        {"no grouping chosen", -1, januari, {"L177", 2147483647}},
        {"beyond the kinds of the list", 9, januari, {"L177", 2147483647}},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(f.groep(g.soort, g.rekening), g.groep);
    }

    // Weeks that start on Sunday: Sunday is the first weekday.
    f.locale.eersteDag = Qt::Sunday;
    EXPECT_EQ(f.groep(1, zondag), (Groep{"zondag", 1}));
    // 8 December 2024 now opens its own week; with Monday first it would belong to the week of
    // 20241202.
    EXPECT_EQ(f.groep(2, zondag)->volgorde, 20241208);
}

TEST(ReportGrouping, AWeekBeyondTheDateRangeHasNoGroup)
{
    Fixture f(false);
    const qint32 begin = f.voeg(rek(dag(100, 1, 1), 0, "x", 1 * E)); // a Friday
    const qint32 einde = f.voeg(rek(dag(9999, 12, 31), 0, "x", 1 * E)); // a Friday
    // With Monday first, this week would begin on 28 December of the year 99, and the last one
    // would end on 2 January 10000.
    EXPECT_FALSE(f.groep(2, begin));
    EXPECT_FALSE(f.groep(2, einde));
    // Grouping by year needs only the entry's own date, so it still works at the edge of the
    // range.
    EXPECT_EQ(f.groep(4, begin), (Groep{"100", 100}));
}

TEST(ReportGrouping, VatPercentageAndTextKinds)
{
    Fixture f(true);
    f.kolom(kExtraLijst2, "Project");
    // The percentage is the VAT over the amount excluding VAT: (121 - 100) / 100 gives 21. Halves
    // go to the even whole number, so 5.5 becomes 6 and 4.5 becomes 4.
    const qint32 e21 = f.voeg(rek(dag(2024, 1, 1), 1, "Auto", 121 * E, 100 * E));
    const qint32 e55 = f.voeg(rek(dag(2024, 1, 1), 1, "Auto", 1055 * E / 10, 100 * E));
    const qint32 e45 = f.voeg(rek(dag(2024, 1, 1), 1, "Auto", 1045 * E / 10, 100 * E));
    // With nothing to divide by there is no percentage: the group text is empty, while equal
    // amounts give "0,0%". Both have order value 0, so only the text tells them apart.
    const qint32 geenExcl = f.voeg(rek(dag(2024, 1, 1), 1, "Auto", 50 * E, 0));
    const qint32 nul = f.voeg(rek(dag(2024, 1, 1), 1, "Auto", 50 * E, 50 * E));
    const qint32 enorm = f.voeg(rek(dag(2024, 1, 1), 1, "Auto", 900000000 * E, 1));
    // The index counts from zero: 1 is extra list 2.
    f.doc.extraLijstPlek(1, e21) = "Kitchen";

    // Text kinds carry -1, as they have no number to order by.
    EXPECT_EQ(f.groep(5, e21), (Groep{"Auto", -1}));
    EXPECT_EQ(f.groep(6, e21), (Groep{"21,0%", 21}));
    EXPECT_EQ(f.groep(6, e55), (Groep{"6,0%", 6}));
    EXPECT_EQ(f.groep(6, e45), (Groep{"4,0%", 4}));
    EXPECT_EQ(f.groep(6, geenExcl), (Groep{"", 0}));
    EXPECT_EQ(f.groep(6, nul), (Groep{"0,0%", 0}));
    EXPECT_FALSE(f.groep(6, enorm)); // beyond a 32-bit whole number
    // Kind 7 of a business list is the first existing extra list: list 2.
    EXPECT_EQ(f.groep(7, e21), (Groep{"Kitchen", -1}));
    // An entry without a text in the list still gets a group, one with an empty name.
    EXPECT_EQ(f.groep(7, e55), (Groep{"", -1}));

    // In a standard list the extra lists follow the subcategory directly.
    Fixture s(false);
    s.kolom(kExtraLijst2, "Project");
    const qint32 e = s.voeg(rek(dag(2024, 1, 1), 0, "Auto", 1 * E));
    s.doc.extraLijstPlek(1, e) = "Garden";
    EXPECT_EQ(s.groep(6, e), (Groep{"Garden", -1}));
}

TEST(ReportGrouping, AmountOfAnEntryForEachChoice)
{
    Fixture f(true);
    f.kolom(kExtraBedrag2, "Tip");
    f.kolom(kExtraBedrag3, "Fee");
    const qint32 e = f.voeg(rek(dag(2024, 1, 1), 1, "x", 121 * E, 100 * E));
    f.doc.extraBedragPlek(1, e) = 7 * E;
    f.doc.extraBedragPlek(2, e) = 9 * E;
    // Extra amounts are numbered by those that exist: choice 3 is amount 2 and choice 4 is amount
    // 3. Choice 5 stays on the last existing one, while -1 and 6 fall back to the amount including
    // VAT.
    const std::pair<int, Bedrag> zakelijk[] = {{0, 121 * E}, {1, 100 * E}, {2, 21 * E}, {3, 7 * E},
                                               {4, 9 * E},   {5, 9 * E},   {-1, 121 * E}, {6, 121 * E}};
    for (const auto &[keuze, bedrag] : zakelijk)
        EXPECT_EQ(KolomBedrag(f.doc, keuze, e), bedrag) << "business choice " << keuze;
    // Subtracting a negative amount from the largest one overflows, which must give no value
    // instead of a wrapped number.
    const qint32 groot = f.voeg(rek(dag(2024, 1, 1), 1, "x", std::numeric_limits<Bedrag>::max(), -1 * E));
    EXPECT_FALSE(KolomBedrag(f.doc, 2, groot)); // the VAT amount does not fit

    Fixture s(false);
    s.kolom(kExtraBedrag3, "Fee");
    const qint32 d = s.voeg(rek(dag(2024, 1, 1), 1, "x", 50 * E));
    s.doc.extraBedragPlek(2, d) = 3 * E;
    // Without the excluding and VAT choices, the extra amounts start at 1.
    const std::pair<int, Bedrag> standaard[] = {{0, 50 * E}, {1, 3 * E}, {2, 3 * E}, {3, 3 * E}, {-1, 50 * E}};
    for (const auto &[keuze, bedrag] : standaard)
        EXPECT_EQ(KolomBedrag(s.doc, keuze, d), bedrag) << "standard choice " << keuze;
}

TEST(ReportGrouping, AmountHeadings)
{
    Fixture f(true);
    f.kolom(kExtraBedrag2, "Tip");
    // The last argument selects income (0), expenses (1) or the balance (2); the one before it is
    // the amount choice, numbered as for KolomBedrag.
    EXPECT_EQ(KolomKop(f.doc, f.L, 0, 0), "Inkomsten inclusief:");
    EXPECT_EQ(KolomKop(f.doc, f.L, 1, 1), "Uitgaven exclusief:");
    EXPECT_EQ(KolomKop(f.doc, f.L, 2, 0), "BTW L97 inkomsten:");
    EXPECT_EQ(KolomKop(f.doc, f.L, 2, 1), "BTW L97 uitgaven:");
    EXPECT_EQ(KolomKop(f.doc, f.L, 2, 2), "BTW L101:");
    EXPECT_EQ(KolomKop(f.doc, f.L, 3, 2), "L101 Tip:");
    EXPECT_EQ(KolomKop(f.doc, f.L, 9, 0), "Inkomsten:");

    Fixture s(false);
    s.kolom(kExtraBedrag2, "Tip");
    EXPECT_EQ(KolomKop(s.doc, s.L, 0, 1), "Uitgaven:");
    EXPECT_EQ(KolomKop(s.doc, s.L, 1, 1), "Uitgaven Tip:");
}

TEST(ReportGrouping, ChoiceListsFollowTheList)
{
    Fixture f(true);
    f.kolom(kExtraLijst1, "Shop");
    f.kolom(kExtraLijst3, "Project");
    f.kolom(kExtraBedrag3, "Fee");
    const auto &titel = f.doc.kolommen.kolomTitel;
    // A position in this list is the kind GroepNaam takes, so both must skip missing columns
    // alike: without extra list 2, "Project" moves up to 8.
    EXPECT_EQ(PerItems(f.doc, f.L), (QStringList{"L167", "L168", "L169", "L170", "L171", titel[kSubcategorie],
                                                 titel[kPercentage], "Shop", "Project"}));
    EXPECT_EQ(WatBTWItems(f.doc, f.L), (QStringList{"inclusief", "exclusief", "btw", "Fee"}));
    EXPECT_EQ(CategorieItems(f.doc, f.L),
              (QStringList{"inkomsten", "uitgaven", "inkomsten L192 uitgaven", "uitgaven L192 inkomsten"}));
    EXPECT_TRUE(HeeftBedragKeuze(f.doc));

    Fixture s(false);
    // One item leaves nothing to choose, which is why HeeftBedragKeuze is false below.
    EXPECT_EQ(WatBTWItems(s.doc, s.L), QStringList{"L7"});
    EXPECT_EQ(PerItems(s.doc, s.L).size(), 6);
    EXPECT_FALSE(HeeftBedragKeuze(s.doc));
}
