/*
 * Checks the bytes that lists are stored in: Windows-1252 text, little-endian numbers, lines and
 * the scrambler, plus the lookup of existing file names. What BinSchrijver writes, BinLezer must
 * read back in the same order, for the bytes carry no type marks. Conversions are tested as round
 * trips and against fixed bytes, since a round trip alone would also pass if both directions
 * shared one error.
 */
#include "model/ansi.h"
#include "model/binair.h"

#include <QDir>
#include <QRandomGenerator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace ab;

TEST(Ansi, EveryByteSurvivesTheRoundTrip)
{
    QByteArray alle;
    for (int b = 0; b < 256; ++b)
        alle.append(char(b));
    EXPECT_EQ(tekstNaarAnsi(ansiNaarTekst(alle)), alle);
}

TEST(Ansi, CodePageTable)
{
    struct Geval { char16_t teken; unsigned char byte; };
    // A '?' as the byte marks a character the code page lacks. It cannot be turned back, so the
    // reverse check skips it, and a real question mark is tested separately below.
    const Geval gevallen[] = {
        {u'A', 0x41}, {u'\u00E9', 0xE9}, {u'\u20AC', 0x80}, {u'\u2026', 0x85},
        {u'\u0160', 0x8A}, {u'\u0178', 0x9F}, {u'\u00A0', 0xA0}, {u'\u00FF', 0xFF},
        {u'\u0081', 0x81}, {u'\u0100', '?'}, {u'\u4E2D', '?'},
    };
    for (const auto &g : gevallen) {
        EXPECT_EQ(static_cast<unsigned char>(ansiByte(QChar(g.teken))), g.byte) << int(g.teken);
        if (g.byte != '?') {
            EXPECT_EQ(ansiNaarTekst(QByteArray(1, char(g.byte))), QString(QChar(g.teken)));
        }
        EXPECT_EQ(ansiBaar(QChar(g.teken)), g.byte != '?') << int(g.teken);
    }
    EXPECT_TRUE(ansiBaar(u'?'));
}

TEST(Binair, ValuesAreLittleEndianAndRoundTrip)
{
    BinSchrijver s;
    s.schrijfByte(0xAB);
    s.schrijfInteger(-2);
    s.schrijfVlag(true);
    s.schrijfLong(0x01020304);
    s.schrijfCurrency(15000);
    s.schrijfDatum(-1.25);
    s.schrijfTekst(QStringLiteral("Caf\u00e9"));
    s.schrijfTekst(QString());
    const QByteArray b = s.data();
    // The byte ab, then -2 as feff, the flag as ffff and the long with its lowest byte first.
    EXPECT_EQ(b.left(9).toHex(), QByteArray("abfeffffff04030201"));
    // 15000 is 0x3a98, stored low byte first in eight bytes. The date fills the next eight, so the
    // text starts at 25: a two-byte length of 4, then one byte per character.
    EXPECT_EQ(b.mid(9, 8).toHex(), QByteArray("983a000000000000"));
    EXPECT_EQ(b.mid(25, 6).toHex(), QByteArray("0400436166e9"));
    EXPECT_EQ(b.right(2).toHex(), QByteArray("0000"));

    BinLezer l(b);
    EXPECT_EQ(l.leesByte(), 0xAB);
    EXPECT_EQ(l.leesInteger(), -2);
    EXPECT_TRUE(l.leesVlag());
    EXPECT_EQ(l.leesLong(), 0x01020304);
    EXPECT_EQ(l.leesCurrency(), 15000);
    EXPECT_EQ(l.leesDatum(), -1.25);
    EXPECT_EQ(l.leesTekst(), QStringLiteral("Caf\u00e9"));
    int lengte = -1;
    EXPECT_EQ(l.leesTekst(lengte), QString());
    EXPECT_EQ(lengte, 0);
    EXPECT_TRUE(l.aanEinde());
}

TEST(Binair, NegativeLengthIsEmptyAndKnownLengthReadsBody)
{
    // The first two lengths are -1 and, from 00 80, -32768; both take two bytes and have no body.
    BinLezer l(QByteArray::fromHex("ffff" "0080" "616263"));
    int lengte = -1;
    EXPECT_EQ(l.leesTekst(lengte), QString());
    EXPECT_EQ(lengte, -1);
    EXPECT_EQ(l.positie(), 2);
    lengte = -1;
    EXPECT_EQ(l.leesTekst(lengte), QString()); // -32768
    EXPECT_EQ(l.positie(), 4);
    // A length passed in counts as already read, so two of the three remaining bytes become the
    // text.
    lengte = 2;
    EXPECT_EQ(l.leesTekst(lengte), QStringLiteral("ab"));
    EXPECT_EQ(l.over(), 1);
}

TEST(Binair, ReadsPastTheEndRaiseAnError)
{
    // Only BestandFout counts; another exception leaves the lambda and fails the test.
    const auto werpt = [](auto f) {
        try {
            f();
        } catch (const BestandFout &e) {
            EXPECT_FALSE(e.omschrijving().isEmpty());
            return true;
        }
        return false;
    };
    // The braces keep this from being parsed as a function declaration.
    EXPECT_TRUE(werpt([] { BinLezer l{QByteArray()}; l.leesByte(); }));
    EXPECT_TRUE(werpt([] { BinLezer l(QByteArray(1, 0)); l.leesInteger(); }));
    EXPECT_TRUE(werpt([] { BinLezer l(QByteArray(7, 0)); l.leesCurrency(); }));
    // The length ff 7f announces 32767 bytes, but only two follow.
    EXPECT_TRUE(werpt([] { BinLezer l(QByteArray::fromHex("ff7f4142")); l.leesTekst(); }));
    EXPECT_TRUE(werpt([] { BinLezer l(QByteArray(3, 0)); l.leesBytes(4); }));
}

TEST(Binair, TooLongTextIsRefusedBeforeWriting)
{
    BinSchrijver s;
    s.schrijfTekst(QString(maxTekstLengte, u'x'));
    // The size must not move on refusal: a length written without its text would shift the reads
    // that follow.
    const auto voor = s.data().size();
    EXPECT_THROW(s.schrijfTekst(QString(maxTekstLengte + 1, u'x')), BestandFout);
    EXPECT_EQ(s.data().size(), voor);
}

TEST(Binair, LinesEndInCrLfOrBoth)
{
    BinLezer l(QByteArray("a\rb\nc"));
    EXPECT_EQ(l.leesRegel(), QStringLiteral("a"));
    EXPECT_EQ(l.leesRegel(), QStringLiteral("b"));
    EXPECT_EQ(l.leesRegel(), QStringLiteral("c"));
    EXPECT_TRUE(l.aanEinde());
    // The first CR ends "a"; the CR LF after it is one ending and gives one empty line. The final
    // CR LF adds no further line.
    BinLezer m(QByteArray("a\r\r\nb\r\n"));
    EXPECT_EQ(m.leesRegel(), QStringLiteral("a"));
    EXPECT_EQ(m.leesRegel(), QString());
    EXPECT_EQ(m.leesRegel(), QStringLiteral("b"));
    EXPECT_TRUE(m.aanEinde());
}

TEST(Scrambler, RoundTripOverAllCodesAndLengthKept)
{
    QByteArray alle;
    for (int herhaling = 0; herhaling < 3; ++herhaling)
        for (int b = 0; b < 256; ++b)
            alle.append(char(b));
    const QByteArray gecodeerd = codeerBytes(alle);
    EXPECT_EQ(gecodeerd.size(), alle.size());
    EXPECT_NE(gecodeerd, alle);
    EXPECT_EQ(decodeerBytes(gecodeerd), alle);

    const QString tekst = ansiNaarTekst(alle);
    EXPECT_EQ(decodeerTekst(codeerTekst(tekst)), tekst);
    EXPECT_EQ(codeerTekst(QString()), QString());
    // The same character at neighbouring positions scrambles differently.
    const QByteArray aa = codeerBytes("aa");
    // 'a' is 0x61, reversed 0x86; adding 0x49 gives 0xcf, adding 0x92 gives 0x118, kept as 0x18.
    EXPECT_NE(aa[0], aa[1]);
    // A character outside the code page comes back as "?".
    EXPECT_EQ(decodeerTekst(codeerTekst(QStringLiteral("x\u4E2Dy"))), QStringLiteral("x?y"));
}

// The scrambler's own bytes: step 73 a position, the bits reversed.
TEST(Scrambler, BytesAsDefined)
{
    // The byte is reversed first, then 73 times its position, counted from 1, is added modulo 256.
    // At position 3, 0x80 becomes 0x01 and 219 + 1 = 220 = 0xdc; an exclusive or would give 0xda.
    EXPECT_EQ(codeerBytes(QByteArray("\x00\x01\x80", 3)), QByteArray("\x49\x12\xdc", 3));
    EXPECT_EQ(quint8(codeerBytes(QByteArray(256, '\0'))[255]), 0); // 73 * 256 mod 256
}

// The scrambler many bytes at a time gives the bytes of the byte-by-byte one,
// for texts of every length up to past a whole cycle of steps.
TEST(Scrambler, ManyBytesAtATimeAsOneByOne)
{
    // A fixed seed repeats the same bytes on each run, so a failing length can be reproduced.
    QRandomGenerator toeval(20240501u);
    for (qsizetype n = 0; n <= 300; ++n) {
        // The extra element keeps the vectors from being empty at n = 0; only the first n bytes
        // are compared.
        std::vector<quint8> in(size_t(n) + 1), snel(size_t(n) + 1), traag(size_t(n) + 1), terug(size_t(n) + 1);
        for (quint8 &b : in)
            b = quint8(toeval.bounded(256));
        verwarring::verwarBytes(in.data(), snel.data(), n);
        verwarring::verwarBytesPortabel(in.data(), traag.data(), n);
        ASSERT_TRUE(std::equal(snel.begin(), snel.begin() + n, traag.begin())) << n;
        verwarring::ontwarBytes(snel.data(), terug.data(), n);
        ASSERT_TRUE(std::equal(terug.begin(), terug.begin() + n, in.begin())) << n;
        // Both decoders get the output of verwarBytes, so the two implementations must be
        // interchangeable.
        verwarring::ontwarBytesPortabel(snel.data(), terug.data(), n);
        ASSERT_TRUE(std::equal(terug.begin(), terug.begin() + n, in.begin())) << n;
    }
}

TEST(BestaandeBestandsnaam, OnlyOrdinaryVisibleFilesCount)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString pad = map.filePath(QStringLiteral("a*b?.kbxg"));
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QFile verborgen(map.filePath(QStringLiteral(".verborgen")));
    ASSERT_TRUE(verborgen.open(QIODevice::WriteOnly));
    verborgen.close();
    QDir(map.path()).mkdir(QStringLiteral("sub"));

    EXPECT_EQ(BestaandeBestandsnaam(pad), QStringLiteral("a*b?.kbxg"));
    // "*" and "?" are ordinary characters in a file name asked about.
    EXPECT_EQ(BestaandeBestandsnaam(map.filePath(QStringLiteral("axbx.kbxg"))), QString());
    EXPECT_EQ(BestaandeBestandsnaam(map.filePath(QStringLiteral("sub"))), QString());
    EXPECT_EQ(BestaandeBestandsnaam(map.filePath(QStringLiteral(".verborgen"))), QString());
    EXPECT_EQ(BestaandeBestandsnaam(QStringLiteral("/no/such/folder/x")), QString());
    EXPECT_EQ(BestaandeBestandsnaam(QString()), QString());
    // Here the "*" does act as a wildcard; the result is again the bare name without its folder.
    EXPECT_EQ(BestaandeBestandsnaamPatroon(map.filePath(QStringLiteral("*.kbxg"))), QStringLiteral("a*b?.kbxg"));
}
