// The mapping dialog's rules without a window: title and date recognition,
// row captions and visibility, one column per target, and the OK check.
#include "csv/csvimport.h"
#include "csv/csvkoppelregels.h"
#include "support/gescripte_berichten.h"

#include <gtest/gtest.h>

using namespace ab;

namespace {

// Feeds short CSV texts through a real CsvImport into CsvKoppelRegels and checks the row state
// that results. Each test makes its own Proef, lets vul read the bytes and fill the rules from the
// import, then in most cases changes choices and options and reads the rows back. The text
// function here returns "L" plus the key's number, so a caption such as "L7 L127" shows which
// texts it was built from, and a file title such as "L98 (GBP)" can match one.
QString L(TaalTekst k) { return QStringLiteral("L%1").arg(int(k)); }

using R = CsvKoppelRegels;

// Members are initialised in the order declared: lijst and berichten must stay above import, which
// is constructed from them.
struct Proef {
    LijstDocument lijst;
    GescripteBerichten berichten;
    CsvImport import{lijst, L, berichten};
    CsvKoppelRegels regels{L};

    // The rules filled for a file whose first line is eerste.
    CsvKoppelRegels &vul(const QByteArray &eerste, bool invoegen = false)
    {
        import.begin(QStringLiteral("/tmp/bank.csv"), QStringLiteral("bank.csv"), invoegen);
        // The reader wants at least three lines and refuses a line with more fields than the
        // first, hence two filler lines, and eerste must hold four fields.
        EXPECT_TRUE(import.leesBytes(eerste + "\nx,x,x,x\ny,y,y,y\n"));
        // The default currency goes in before vul; it stays when no title names one, as "Amount
        // ()" shows below.
        regels.laad(QStringLiteral("EUR"));
        regels.vul(import);
        return regels;
    }
    // A choice counts from 1 for the file's first column; 0 means no column.
    std::array<int, csvDoelRijen> keuzes() const
    {
        std::array<int, csvDoelRijen> k{};
        for (int n = 0; n < csvDoelRijen; ++n)
            k[size_t(n)] = regels.rijen[size_t(n)].keuze;
        return k;
    }
};

} // namespace

TEST(CsvKoppelRegels, RecognisedTitles)
{
    struct Geval {
        const char *eerste;
        std::vector<std::pair<int, int>> keuzes; // row, item
        bool zakelijk, apart, titels;
        const char *valuta;
    };
    // The titles match fixed words in several languages as well as the texts L gives. An amount
    // title needs a currency between its brackets: neither "Amount" nor "Amount ()" is recognised.
    const Geval gevallen[] = {
        {"Datum,Omschrijving,Bedrag (EUR),x", {{R::rDatum, 1}, {R::rOmschrijving, 2}, {R::rBedrag, 3}}, false, false,
         true, "EUR"},
        {"Amount,Amount (),x,y", {}, false, false, false, "EUR"},
        {"Amount incl. tax (USD),Amount excl. tax (USD),x,y", {{R::rBedrag, 1}, {R::rExcl, 2}}, true, false, true,
         "USD"},
        {"L98 (GBP),L99 (GBP),CATEGORY,Sous-cat\xE9gorie", {{R::rBedrag, 1}, {R::rUitgaven, 2}, {R::rCategorie, 3},
                                                             {R::rSubcategorie, 4}},
         false, true, true, "GBP"},
        // The last amount title decides the kind and the split option.
        {"L98 L127 (X),Bedrag (Y),x,y", {{R::rBedrag, 2}}, false, false, true, "Y"},
        // Not trimmed: a title with a blank is not recognised.
        {" Datum,x,y,z", {}, false, false, false, "EUR"},
        // Dates in a data line: the last one wins.
        {"01-02-2024,x,2024-03-04,7", {{R::rDatum, 3}}, false, false, false, "EUR"},
    };
    for (const Geval &g : gevallen) {
        Proef p;
        const CsvKoppelRegels &r = p.vul(g.eerste);
        // Starts at all zeros, so a row the case doesn't list must have no choice.
        std::array<int, csvDoelRijen> verwacht{};
        for (const auto &[rij, item] : g.keuzes)
            verwacht[size_t(rij)] = item;
        EXPECT_EQ(p.keuzes(), verwacht) << g.eerste;
        EXPECT_EQ(r.zakelijk, g.zakelijk) << g.eerste;
        EXPECT_EQ(r.apart, g.apart) << g.eerste;
        EXPECT_EQ(r.titels, g.titels) << g.eerste;
        // Recognising titles sets titels but leaves their use off until it is asked for.
        EXPECT_FALSE(r.titelsGebruiken);
        EXPECT_EQ(r.valuta, QString::fromLatin1(g.valuta)) << g.eerste;
        // The category and expense rows take turns. In the GBP case the hidden category row still
        // keeps its choice 3, because opScherm isn't set.
        EXPECT_EQ(r.rijen[R::rCategorie].zichtbaar, !g.apart);
        EXPECT_EQ(r.rijen[R::rUitgaven].zichtbaar, g.apart);
        EXPECT_EQ(r.rijen[R::rExcl].zichtbaar, g.zakelijk);
    }
}

TEST(CsvKoppelRegels, CaptionsAndVisibilityFollowTheOptions)
{
    Proef p;
    CsvKoppelRegels &r = p.vul("a,b,c,d");
    EXPECT_EQ(r.venstertitel, QStringLiteral("L239 (bank.csv)"));
    EXPECT_EQ(r.geenItem(), QStringLiteral("- L240 -"));
    EXPECT_EQ(r.rijen[0].titel, QStringLiteral("L25"));
    EXPECT_EQ(r.rijen[R::rExclUit].titel, QStringLiteral("L99 L128"));
    EXPECT_EQ(r.rijen[R::rExtra + 4].titel, QStringLiteral("L296 (L303)"));
    // Amount captions by kind and split option.
    const std::tuple<bool, bool, const char *, const char *, const char *> tabel[] = {
        {false, false, "L7", "L99", "L7 L128"},
        {false, true, "L98", "L99", "L98 L128"},
        {true, false, "L7 L127", "L99 L127", "L7 L128"},
        {true, true, "L98 L127", "L99 L127", "L98 L128"},
    };
    // The setters rebuild the captions at once, also for rows that are hidden in that combination.
    for (const auto &[zak, apart, a, b, c] : tabel) {
        r.zetZakelijk(zak);
        r.zetApart(apart);
        EXPECT_EQ(r.rijen[R::rBedrag].titel, QLatin1String(a));
        EXPECT_EQ(r.rijen[R::rUitgaven].titel, QLatin1String(b));
        EXPECT_EQ(r.rijen[R::rExcl].titel, QLatin1String(c));
        EXPECT_EQ(r.rijen[R::rExclUit].zichtbaar, zak && apart);
    }
    EXPECT_FALSE(r.rijen[R::rExtra].zichtbaar);
    r.zetExtra(true);
    EXPECT_TRUE(r.rijen[16].zichtbaar);

    // Titles used only while the title option is set.
    r.zetTitelsGebruiken(true);
    // Ignored here, since nothing in "a,b,c,d" was recognised and titels is false.
    EXPECT_FALSE(r.titelsGebruiken);
    r.zetTitels(true);
    r.zetTitelsGebruiken(true);
    EXPECT_TRUE(r.titelsGebruiken);
    r.zetTitels(false);
    EXPECT_FALSE(r.titelsGebruiken);
}

TEST(CsvKoppelRegels, OneColumnPerTargetAndHiddenRowsClearedOnScreen)
{
    Proef p;
    CsvKoppelRegels &r = p.vul("a,b,c,d");
    r.kies(R::rSubcategorie, 2);
    // Column 2 moves to this row, and the row that had it falls back to 0.
    r.kies(R::rOmschrijving, 2);
    EXPECT_EQ(r.rijen[R::rSubcategorie].keuze, 0);
    EXPECT_EQ(r.rijen[R::rOmschrijving].keuze, 2);

    // From here on, hiding a row also clears its choice.
    r.opScherm = true;
    r.zetZakelijk(true);
    r.zetApart(true);
    r.kies(R::rUitgaven, 3);
    r.kies(R::rExclUit, 4);
    // Hides both expense rows, so the choices 3 and 4 go; otherwise they would linger where the
    // user can't see them.
    r.zetApart(false);
    EXPECT_EQ(r.rijen[R::rUitgaven].keuze, 0);
    EXPECT_EQ(r.rijen[R::rExclUit].keuze, 0);
    EXPECT_TRUE(r.rijen[R::rCategorie].zichtbaar);
}

TEST(CsvKoppelRegels, OkNeedsTheAmountRowsInOrder)
{
    Proef p;
    CsvKoppelRegels &r = p.vul("a,b,c,d");
    r.zetZakelijk(true);
    r.zetApart(true);
    EXPECT_EQ(r.ontbrekendeBedragRij(), R::rBedrag);
    r.kies(R::rBedrag, 1);
    // The excl. rows are empty too, but the first gap in row order is the one returned.
    EXPECT_EQ(r.ontbrekendeBedragRij(), R::rUitgaven);
    r.kies(R::rUitgaven, 2);
    r.kies(R::rExcl, 3);
    EXPECT_EQ(r.ontbrekendeBedragRij(), R::rExclUit);
    r.kies(R::rExclUit, 4);
    EXPECT_EQ(r.ontbrekendeBedragRij(), -1);
    const CsvKoppeling k = r.koppeling();
    // The mapping counts columns from 0: item 4 becomes column 3, and no choice becomes -1.
    EXPECT_EQ(k.kolom[R::rExclUit], 3);
    EXPECT_EQ(k.kolom[R::rDatum], -1);
    EXPECT_TRUE(k.zakelijk && k.apart);
}

TEST(CsvKoppelRegels, InsertingTakesTheOpenListsLayout)
{
    Proef p;
    LijstDocument &d = p.lijst;
    d.eigenschappen.zakelijk = true;
    d.eigenschappen.valuta = QStringLiteral("CHF");
    d.kolommen.kolommenApart = true;
    // The first eight column codes run parallel to rows 0 to 7, so T7 turns up at rExclUit. All of
    // this must be set before vul, which takes over the layout.
    for (int c = 0; c < 8; ++c)
        d.kolommen.kolomTitel[size_t(c)] = QStringLiteral("T%1").arg(c);
    // One existing extra column is enough to turn the extra rows on.
    d.kolommen.kolomBestaat[kExtraTekst2] = true;
    d.kolommen.kolomTitel[kExtraTekst2] = QStringLiteral("Memo");
    CsvKoppelRegels &r = p.vul("a,b,c,d", true);
    EXPECT_TRUE(r.zakelijk);
    EXPECT_TRUE(r.apart);
    EXPECT_TRUE(r.extra);
    // The list's currency replaces the EUR given to laad.
    EXPECT_EQ(r.valuta, QStringLiteral("CHF"));
    EXPECT_EQ(r.rijen[1].titel, QStringLiteral("T1"));
    EXPECT_EQ(r.rijen[R::rExclUit].titel, QStringLiteral("T7"));
    EXPECT_EQ(r.rijen[15].titel, QStringLiteral("Memo"));
    // This extra column doesn't exist in the list, so its row keeps the general caption.
    EXPECT_EQ(r.rijen[14].titel, QStringLiteral("L296 (L304)"));
    EXPECT_TRUE(r.rijen[R::rExcl].zichtbaar && r.rijen[R::rExclUit].zichtbaar);
}

TEST(CsvKoppelRegels, ALongFirstLineFieldIsShownByItsBeginning)
{
    Proef p;
    // Quoted, with a doubled quote near the end: the field's text is 100000 times x followed by
    // "y.
    const QByteArray lang = "\"" + QByteArray(100000, 'x') + "\"\"y\"";
    const CsvKoppelRegels &r = p.vul("Date," + lang + ",Amount (EUR),z");
    ASSERT_EQ(r.items().size(), 4);
    // Cut to 200 characters plus an ellipsis; the field after it is still read and recognised as
    // item 3.
    EXPECT_EQ(r.items()[1], QString(200, u'x') + u'\u2026');
    EXPECT_EQ(r.items()[2], QStringLiteral("Amount (EUR)"));
    EXPECT_EQ(r.rijen[R::rBedrag].keuze, 3);
}
