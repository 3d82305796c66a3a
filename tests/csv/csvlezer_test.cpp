// The CSV reader on files given byte for byte: the separator, quoting, line
// ends, the limits and Windows-1252 text.
#include "csv/csvlezer.h"

#include <QList>
#include <QStringList>
#include <gtest/gtest.h>

using namespace ab;

namespace {

using Rijen = QList<QStringList>;

struct Gelezen {
    int fout = csvGeenFout;
    char scheiding = 0;
    Rijen rijen;
};

Gelezen lees(const QByteArray &bytes)
{
    Gelezen uit;
    CsvTabel t;
    uit.fout = LeesCSVBytes(bytes, t);
    if (uit.fout != csvGeenFout)
        return uit;
    uit.scheiding = t.scheidingsteken();
    for (qint32 r = 0; r < t.rijen(); ++r) {
        QStringList rij;
        for (int k = 0; k < t.kolommen(); ++k)
            rij << t.veld(r, k);
        uit.rijen << rij;
    }
    return uit;
}

std::string toon(const QByteArray &b) { return b.toPercentEncoding(" ,;\"").toStdString(); }

} // namespace

TEST(CsvLezer, SeparatorComesFromTheFirstLine)
{
    struct Geval {
        QByteArray bytes;
        char scheiding;
        Rijen rijen;
    };
    const Geval gevallen[] = {
        // With "," the first line is one field: ";" it is.
        {"a;b;c\n1;2;3\n4;5;6", ';', {{"a", "b", "c"}, {"1", "2", "3"}, {"4", "5", "6"}}},
        // Two fields with ",": "," wins, the semicolon is text.
        {"a,b;c\n1,2;3\n4,5;6", ',', {{"a", "b;c"}, {"1", "2;3"}, {"4", "5;6"}}},
        // The closing quote followed by ";" fails the "," reading.
        {"\"x,y\";z\n1;2\n3;4", ';', {{"x,y", "z"}, {"1", "2"}, {"3", "4"}}},
        // A separator inside quotes does not count.
        {"\"a;b\";c\n1;2\n3;4", ';', {{"a;b", "c"}, {"1", "2"}, {"3", "4"}}},
    };
    for (const Geval &g : gevallen) {
        const Gelezen l = lees(g.bytes);
        ASSERT_EQ(l.fout, csvGeenFout) << toon(g.bytes);
        EXPECT_EQ(l.scheiding, g.scheiding) << toon(g.bytes);
        EXPECT_EQ(l.rijen, g.rijen) << toon(g.bytes);
    }
}

TEST(CsvLezer, FieldTextsAndQuoting)
{
    struct Geval {
        QByteArray regel; // the second of three lines, between "a,b,c" and "7,8,9"
        int fout;
        QStringList velden;
    };
    const Geval gevallen[] = {
        {"1,2,", csvGeenFout, {"1", "2", ""}},
        {",,", csvGeenFout, {"", "", ""}},
        {"\"\",x,\"\"", csvGeenFout, {"", "x", ""}},
        {"\"x\"\"y\",\"\"\"\",z", csvGeenFout, {"x\"y", "\"", "z"}},
        {"\"1,5\",\"a;b\",\"\"\"q\"\"\"", csvGeenFout, {"1,5", "a;b", "\"q\""}},
        {" a , b ,\t", csvGeenFout, {" a ", " b ", "\t"}},
        {"x\"\",y,z", csvFoutVorm, {}},   // a quote after the start of a field
        {"\"x\"y,1,2", csvFoutVorm, {}},  // the closing quote followed by text
        {" \"x\",1,2", csvFoutVorm, {}},
        {"1,2,3,4", csvFoutVorm, {}},     // more fields than the first line
        {"1,2", csvFoutVorm, {}},         // fewer, and not the last line
        {"1,2,\"x", csvFoutOpenQuote, {}},
        {"1,\"2,3", csvFoutOpenQuote, {}},
        {"1,\"2\"\"", csvFoutOpenQuote, {}},
    };
    for (const Geval &g : gevallen) {
        const Gelezen l = lees("a,b,c\r\n" + g.regel + "\r\n7,8,9\r\n");
        EXPECT_EQ(l.fout, g.fout) << toon(g.regel);
        if (g.fout == csvGeenFout && l.rijen.size() == 3) {
            EXPECT_EQ(l.rijen[1], g.velden) << toon(g.regel);
        }
    }
}

TEST(CsvLezer, LineEnds)
{
    const Rijen drie = {{"a", "b"}, {"1", "2"}, {"3", "4"}};
    struct Geval {
        QByteArray bytes;
        int fout;
        Rijen rijen;
    };
    const Geval gevallen[] = {
        {"a,b\r\n1,2\r\n3,4", csvGeenFout, drie},
        {"a,b\r\n1,2\r\n3,4\r\n", csvGeenFout, drie},       // no line after the last line end
        {"a,b\r\n1,2\r\n3,4\r\n\r\n", csvGeenFout, drie},   // an empty last line is dropped
        {"a,b\n1,2\n3,4\n", csvGeenFout, drie},
        {"a,b\r1,2\r3,4\r", csvGeenFout, drie},
        {"a,b\r1,2\n3,4\r\n", csvGeenFout, drie},
        {"a,b\n1,2\n3,4\n\r", csvGeenFout, drie},           // LF CR: an empty line, the last one
        {"a,b\n\r1,2\n3,4", csvFoutVorm, {}},               // LF CR inside: an empty line in between
        {"a,b\n\n1,2\n3,4", csvFoutVorm, {}},
        {"a,b\n1,2\n3,4\n\n\n", csvFoutVorm, {}},           // two empty lines at the end
        {"a,b\r\n1,2\r\n\r\n", csvGeenFout, {{"a", "b"}, {"1", "2"}}}, // three lines, two kept
        {"a,b,c\n1,2,3\n4,5", csvGeenFout, {{"a", "b", "c"}, {"1", "2", "3"}}}, // short last line dropped
        {"a,b,c\n1,2,3\n4", csvGeenFout, {{"a", "b", "c"}, {"1", "2", "3"}}},
        {"a,b,c\n4,5\n1,2,3", csvFoutVorm, {}},
        {"a,b\n1,2\n\"3", csvFoutOpenQuote, {}},            // the last line ends inside quotes
        {"a,b\r\n\"1\r\n2\",3\r\n4,5", csvFoutOpenQuote, {}}, // a field never spans lines
        {"a,\"b\r\nc\",d\r\n1,2\r\n3,4", csvFoutVorm, {}}, // nor in the first line, where ";" reads it neither
    };
    for (const Geval &g : gevallen) {
        const Gelezen l = lees(g.bytes);
        EXPECT_EQ(l.fout, g.fout) << toon(g.bytes);
        EXPECT_EQ(l.rijen, g.rijen) << toon(g.bytes);
    }
}

TEST(CsvLezer, Limits)
{
    QByteArray dertig, eenendertig;
    for (int i = 0; i < 30; ++i)
        dertig += (i ? ";" : "") + QByteArray::number(i);
    eenendertig = dertig + ";30";
    struct Geval {
        QByteArray bytes;
        int fout;
    };
    const Geval gevallen[] = {
        {"", csvFoutVorm},                          // no first line at all
        {"\r\na,b\r\n1,2\r\n", csvFoutVorm},        // an empty first line
        {"\"a,b\n1,2\n3,4", csvFoutOpenQuote},      // the first line ends inside quotes with either separator
        {"\"a\"b,c\n1,2\n3,4", csvFoutVorm},        // ... or reads with neither
        {"a,b\r\n1,2\r\n", csvFoutTeWeinigRegels},  // two lines
        {"a,b\r\n\"1,2", csvFoutTeWeinigRegels},    // before any line is read
        {"abc\n1\n2\n3", csvFoutTeWeinigKolommen},  // no separator: one column
        {eenendertig + "\n1\n2", csvFoutTeVeelKolommen},
        {eenendertig, csvFoutTeVeelKolommen},       // whatever the number of lines
        {dertig + "\n" + dertig + "\n" + dertig, csvGeenFout},
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(lees(g.bytes).fout, g.fout) << toon(g.bytes);
}

TEST(CsvLezer, BytesAreWindows1252)
{
    // 0x80 is the euro sign, 0xE9 e acute, 0x9F Y diaeresis, 0x81 unassigned;
    // a byte-order mark is three characters of the first field.
    QByteArray bytes = "\xEF\xBB\xBFname;\x80\n\"caf\xE9 \x80\";\x9F\n\x81;\"";
    bytes.append('\0').append("\"\n");
    const Gelezen l = lees(bytes);
    ASSERT_EQ(l.fout, csvGeenFout);
    ASSERT_EQ(l.rijen.size(), 3);
    EXPECT_EQ(l.rijen[0], QStringList({QStringLiteral("\u00EF\u00BB\u00BFname"), QStringLiteral("\u20AC")}));
    EXPECT_EQ(l.rijen[1], QStringList({QStringLiteral("caf\u00E9 \u20AC"), QStringLiteral("\u0178")}));
    EXPECT_EQ(l.rijen[2], QStringList({QString(QChar(0x81)), QString(QChar(0))}));

    CsvTabel t;
    ASSERT_EQ(LeesCSVBytes("a,b\n\"\x80\"\"\",c\n1,2", t), csvGeenFout);
    EXPECT_EQ(t.veldBytes(1, 0), QByteArray("\x80\""));
    EXPECT_EQ(t.veld(3, 0), QString()); // outside the table
    EXPECT_EQ(t.veld(0, 2), QString());
    EXPECT_EQ(t.veld(-1, 0), QString());

    // A quote after the byte-order mark is not the first character of the field.
    EXPECT_EQ(lees("\xEF\xBB\xBF\"a\",b\n1,2\n3,4").fout, csvFoutVorm);
}

TEST(CsvLezer, ManyRowsBeyondTheFirstEstimate)
{
    // Long lines first, then many short ones: the table grows past the room
    // the first lines suggest, and every row stays where it was read.
    QByteArray bytes;
    const QByteArray lang(200, 'x');
    for (int i = 0; i < 400; ++i)
        bytes += lang + ";" + QByteArray::number(i) + "\n";
    for (int i = 400; i < 200000; ++i)
        bytes += "y;" + QByteArray::number(i) + "\n";
    CsvTabel t;
    ASSERT_EQ(LeesCSVBytes(bytes, t), csvGeenFout);
    ASSERT_EQ(t.rijen(), 200000);
    EXPECT_EQ(t.veld(0, 0), QString::fromLatin1(lang));
    EXPECT_EQ(t.veld(399, 1), "399");
    EXPECT_EQ(t.veld(400, 0), "y");
    EXPECT_EQ(t.veld(199999, 1), "199999");
}
