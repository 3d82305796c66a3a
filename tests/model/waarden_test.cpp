/*
 * Checks how typed text becomes amounts and percentages, how amounts and dates become text again,
 * and what a locale contributes to both. Amounts are whole ten-thousandths, so 12.5 is 125000
 * throughout. Most tests walk a table of inputs with expected results, where nullopt stands for a
 * refused text. Two tests compare functions with each other instead: the two overloads of
 * LeesBedrag must agree on thousands of texts, and a shortened amount must read back as the same
 * amount.
 */
#include "model/waarden.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <vector>

using namespace ab;

namespace {
// Turns the bool and output parameter of LeesBedrag into one optional, so a table can list a
// refusal beside the amounts.
std::optional<Bedrag> lees(const char *tekst, char16_t dec = u'.')
{
    // A start value that no table expects as a result, so a parser that writes before it fails is
    // noticed.
    Bedrag b = 777;
    if (!LeesBedrag(QString::fromUtf8(tekst), b, QChar(dec))) {
        EXPECT_EQ(b, 777) << "a failed parse changed the amount";
        return std::nullopt;
    }
    return b;
}
Opmaak formaat(int f) { Opmaak o; o.bedragFormaat = f; return o; }
} // namespace

TEST(LeesBedrag, Table)
{
    struct Geval { const char *tekst; char16_t dec; std::optional<Bedrag> verwacht; };
    // A text without digits, even a lone sign or point, reads as zero rather than as an error.
    // Spaces are skipped, also after the minus and between digits, but a tab is refused. The point
    // is accepted whatever the decimal character is, while a comma is accepted only when it is
    // that character. Further decimals are rounded: 0.12346 is 1234.6 ten-thousandths and becomes
    // 1235.
    const Geval gevallen[] = {
        {"", u'.', 0}, {"-", u'.', 0}, {".", u'.', 0}, {"-.", u'.', 0},
        {" -12,5 ", u',', -125000}, {"12,5", u'.', std::nullopt}, {"1.5.0", u'.', std::nullopt},
        {"5-", u'.', std::nullopt}, {"--5", u'.', std::nullopt}, {"+5", u'.', std::nullopt},
        {"1 234", u'.', 12340000}, {"0.12346", u'.', 1235}, {"0.12344", u'.', 1234},
        {"1.234,50", u',', std::nullopt}, {"1,234.50", u'.', std::nullopt},
        {"12,5", u',', 125000}, {"12.5", u',', 125000}, {"1\t2", u'.', std::nullopt},
        {"  - 3", u'.', -30000}, {"12%", u'.', std::nullopt},
        // Outside the amount range: not an amount, never a wrap-around.
        {"922337203685478", u'.', std::nullopt}, {"-922337203685477.5808", u'.', std::numeric_limits<qint64>::min()},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(lees(g.tekst, g.dec), g.verwacht) << g.tekst;
}

// The reader of a file's bytes and the reader of a text follow one set of
// rules: the same result on odd inputs, on every short text of the characters
// an amount is made of, and on every field of the CSV reader's fuzz corpus.
TEST(LeesBedrag, Latin1ZoalsTekst)
{
    // Picked for ties in the fifth decimal, both ends of the 64-bit range and bytes above ASCII.
    // The last "5" after \xA0 is a literal of its own, since the hex escape would otherwise take
    // it in as another digit.
    std::vector<QByteArray> teksten = {
        "", "-", ".", "-.", " -12,5 ", "1.5.0", "--5", "+5", "1 234", "0.12346", "0.12345", "0.12355",
        "0.123450001", "922337203685477.5807", "922337203685477.58075", "-922337203685477.5808",
        "-922337203685477.58085", "99999999999999999999", "12%", "1\t2", "\xE9", "5\x80", "\xA0" "5", "- 3 ",
    };
    // Eight characters, matching the 8 in the loops below; the closing zero byte is never picked.
    const char alfabet[] = "059.,- x";
    // Gives 8 + 64 + 512 + 4096 = 4680 texts.
    for (int lengte = 1; lengte <= 4; ++lengte) {
        int aantal = 1;
        for (int k = 0; k < lengte; ++k)
            aantal *= 8;
        for (int code = 0; code < aantal; ++code) {
            QByteArray t;
            // Reads code as a number in base 8, lowest digit first. With length 2, code 11 gives
            // 11 % 8 = 3, the point, then 1, the '5', so the text is ".5".
            for (int k = 0, c = code; k < lengte; ++k, c /= 8)
                t += alfabet[c % 8];
            teksten.push_back(t);
        }
    }
    const QDir corpus(QStringLiteral(AB_SOURCE_DIR "/fuzz/corpus/csvlezer"));
    const QStringList bestanden = corpus.entryList(QDir::Files);
    // A wrong path yields an empty list, and without this stop the corpus part would pass without
    // testing a thing.
    ASSERT_FALSE(bestanden.isEmpty());
    for (const QString &naam : bestanden) {
        QFile f(corpus.filePath(naam));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(naam);
        QByteArray veld;
        // The added newline closes the last field of a file that does not end in one.
        for (const char c : f.readAll() + '\n') {
            // Splits more crudely than a CSV reader: separators inside quotes also cut, and \r\n
            // leaves an extra empty field. That is enough here, as the pieces only serve as odd
            // inputs.
            if (c == ';' || c == ',' || c == '\r' || c == '\n') {
                teksten.push_back(veld);
                veld.clear();
            } else if (c != '"') {
                veld += c;
            }
        }
    }
    // The space, the minus and \xE9 are included because the first two already have a meaning in
    // an amount and the last lies outside ASCII; both readers must settle such a clash alike.
    for (const char16_t dec : {u'.', u',', u' ', u'-', u'\xE9'}) {
        for (const QByteArray &t : teksten) {
            // Equal start values make the comparison of a and b hold after a refusal too, when
            // neither reader may have written.
            Bedrag a = 777, b = 777;
            const bool tekst = LeesBedrag(QString::fromLatin1(t), a, QChar(dec));
            const bool bytes = LeesBedrag(QLatin1StringView(t), b, QChar(dec));
            // Shown in hex because many of these bytes cannot be printed.
            EXPECT_EQ(tekst, bytes) << t.toHex().constData() << " decimal " << int(dec);
            EXPECT_EQ(a, b) << t.toHex().constData() << " decimal " << int(dec);
        }
    }
}

TEST(LeesPercentage, Table)
{
    struct Geval { const char *tekst; std::optional<Bedrag> verwacht; };
    // The percent sign may be left out, but if present it comes once and after the number, with
    // only spaces around it. The result has the scale of an amount: 6.5% is 65000.
    const Geval gevallen[] = {
        {"21%", 210000}, {"21 % ", 210000}, {" 21", 210000}, {"", 0},
        {"%21", std::nullopt}, {"21%%", std::nullopt}, {"21 %x", std::nullopt}, {"6.5%", 65000},
    };
    for (const auto &g : gevallen) {
        Bedrag p = 777;
        const bool ok = LeesPercentage(QString::fromUtf8(g.tekst), p, u'.');
        EXPECT_EQ(ok ? std::optional<Bedrag>(p) : std::nullopt, g.verwacht) << g.tekst;
        if (!ok) {
            EXPECT_EQ(p, 777);
        }
    }
}

TEST(FormatBedrag, FourFormats)
{
    struct Geval { Bedrag bedrag; const char *f0, *f1, *f2, *f3; };
    // Formats 0 and 1 show at least two decimals, 2 and 3 drop them for a whole amount; 1 and 3
    // group the thousands with spaces. No format hides a third or fourth decimal: 121250 is 12.125
    // in all four. The lowest qint64 is listed because its positive counterpart does not fit the
    // type, so simply negating it would overflow.
    const Geval gevallen[] = {
        {12345000, "1234.50", "1 234.50", "1234.50", "1 234.50"},
        {12340000, "1234.00", "1 234.00", "1234", "1 234"},
        {0, "0.00", "0.00", "0", "0"},
        {-50000, "- 5.00", "- 5.00", "- 5", "- 5"},
        {1234, "0.1234", "0.1234", "0.1234", "0.1234"},
        {5000, "0.50", "0.50", "0.50", "0.50"},
        {121250, "12.125", "12.125", "12.125", "12.125"},
        {10001, "1.0001", "1.0001", "1.0001", "1.0001"},
        {12345678900000, "1234567890.00", "1 234 567 890.00", "1234567890", "1 234 567 890"},
        {std::numeric_limits<qint64>::min(), "- 922337203685477.5808", "- 922 337 203 685 477.5808",
         "- 922337203685477.5808", "- 922 337 203 685 477.5808"},
    };
    for (const auto &g : gevallen) {
        EXPECT_EQ(FormatBedrag(g.bedrag, false, formaat(0)), QString::fromUtf8(g.f0)) << g.bedrag;
        EXPECT_EQ(FormatBedrag(g.bedrag, false, formaat(1)), QString::fromUtf8(g.f1)) << g.bedrag;
        EXPECT_EQ(FormatBedrag(g.bedrag, false, formaat(2)), QString::fromUtf8(g.f2)) << g.bedrag;
        EXPECT_EQ(FormatBedrag(g.bedrag, false, formaat(3)), QString::fromUtf8(g.f3)) << g.bedrag;
        EXPECT_EQ(FormatBedrag(g.bedrag, false, formaat(-1)), QString::fromUtf8(g.f3)) << "no format checked";
    }
}

TEST(FormatBedrag, ShortFormNeverLosesTheAmount)
{
    // Shortened for a field from 13 characters on: the grouping goes, and the
    // decimals only of a whole amount, so the text reads back as the amount.
    struct Geval { Bedrag bedrag; int formaat; const char *verwacht; };
    const Geval gevallen[] = {
        {12345678901200, 1, "1234567890.12"},  // P2 16 chars: P1, which holds the cents
        {1234567895000, 1, "123456789.50"},    // P2 14 chars, P1 12
        {1234567890125, 0, "123456789.0125"},
        {12345678905000, 0, "1234567890.50"},
        {12099999999987900, 1, "1209999999998.79"},
        {12345678900000, 0, "1234567890"},     // whole: P1 13 chars -> P3, nothing lost
        {12345678900000, 1, "1234567890"},
        {12345678900000, 2, "1234567890"},     // whole P3 never shortened
        {12345678900000, 3, "1234567890"},     // P4 13 chars -> P3
        {-12345678901200, 1, "- 1234567890.12"},
        {-1234567895000, 1, "- 123456789.50"}, // test made on the positive text
    };
    for (const auto &g : gevallen) {
        const QString tekst = FormatBedrag(g.bedrag, true, formaat(g.formaat));
        EXPECT_EQ(tekst, QString::fromUtf8(g.verwacht)) << g.bedrag;
        Bedrag terug = 0;
        // Reading back works for negative amounts because the space after the minus is skipped. No
        // row holds zero, so the start value of terug cannot match by accident.
        EXPECT_TRUE(LeesBedrag(tekst, terug, u'.') && terug == g.bedrag) << g.bedrag;
    }
}

TEST(FormatBedrag, LocaleDecimalCharacter)
{
    Opmaak o;
    // Only the decimal character changes; the thousands are still grouped with a space.
    o.decimaalTeken = u',';
    o.bedragFormaat = 1;
    EXPECT_EQ(FormatBedrag(12345000, false, o), QStringLiteral("1 234,50"));
}

TEST(FormatDatum, ThreeOrdersAndSeparator)
{
    const Datum d = *datumUitJMD(2024, 12, 31);
    Opmaak o;
    // Indexed by datumFormaat. The fourth entry belongs to 3, which is no known order and gives an
    // empty text.
    const char *verwacht[] = {"31/12/2024", "12/31/2024", "2024/12/31", ""};
    for (int f = 0; f < 4; ++f) {
        o.datumFormaat = f;
        EXPECT_EQ(FormatDatum(d, o), QString::fromLatin1(verwacht[f]));
    }
    o.datumFormaat = 0;
    o.datumScheiding = u'-';
    // An early year shows the padding: two digits for day and month, four for the year.
    EXPECT_EQ(FormatDatum(*datumUitJMD(100, 1, 2), o), QStringLiteral("02-01-0100"));
}

TEST(DagenInMaand, Table)
{
    // Each row is month, year, days. 1900 is divisible by 100 but not by 400 and so has no leap
    // day, unlike 2000. A month outside 1 to 12 has 0 days.
    const int gevallen[][3] = {{2, 1900, 28}, {2, 2000, 29}, {2, 2024, 29}, {2, 2023, 28},
                               {4, 2024, 30}, {1, 2024, 31}, {12, 2024, 31}, {0, 2024, 0}, {13, 2024, 0}};
    for (const auto &g : gevallen)
        EXPECT_EQ(DagenInMaand(g[0], g[1]), g[2]) << g[0] << "/" << g[1];
}

TEST(Keuzelijsten, PercentageAndExactLookup)
{
    QStringList items;
    EXPECT_FALSE(StaatInLijst(QStringLiteral("Huur"), items));
    items << QStringLiteral("huur");
    // The lookup is exact, so a difference in case counts as absent.
    EXPECT_FALSE(StaatInLijst(QStringLiteral("Huur"), items));
    EXPECT_TRUE(StaatInLijst(QStringLiteral("huur"), items));

    QStringList pct;
    // The result is the text to add to the list, completed with a percent sign, or empty when
    // there is nothing to add.
    EXPECT_EQ(PercentageVoorLijst(QStringLiteral("21"), pct, u'.'), QStringLiteral("21%"));
    pct << QStringLiteral("21%");
    EXPECT_EQ(PercentageVoorLijst(QStringLiteral("21"), pct, u'.'), QString());
    EXPECT_EQ(PercentageVoorLijst(QStringLiteral(" 21% "), pct, u'.'), QString());
    // Outer spaces are trimmed before the lookup but inner ones stay, so "21 %" differs from the
    // "21%" in the list and is offered as new.
    EXPECT_EQ(PercentageVoorLijst(QStringLiteral("21 %"), pct, u'.'), QStringLiteral("21 %"));
    EXPECT_EQ(PercentageVoorLijst(QStringLiteral("abc"), pct, u'.'), QString());
    EXPECT_EQ(PercentageVoorLijst(QString(), pct, u'.'), QString());
}

TEST(OpmaakVoorLocale, DecimalCharacterAndDateSeparator)
{
    struct Geval {
        QLocale locale;
        QChar decimaal, scheiding;
    };
    // The locales are named outright, so the outcome does not depend on the settings of the
    // machine running the test.
    for (const Geval &g : {Geval{QLocale(QLocale::English, QLocale::UnitedStates), u'.', u'/'},
                           Geval{QLocale(QLocale::German, QLocale::Germany), u',', u'.'},
                           Geval{QLocale(QLocale::Dutch, QLocale::Netherlands), u',', u'-'},
                           Geval{QLocale::c(), u'.', u'/'}}) {
        const Opmaak o = opmaakVoorLocale(g.locale);
        EXPECT_EQ(o.decimaalTeken, g.decimaal) << g.locale.name().toStdString();
        EXPECT_EQ(o.datumScheiding, g.scheiding) << g.locale.name().toStdString();
    }
}
