#include "shell/kleurschema.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

using namespace ab;

namespace {

// A complete scheme file of 56 lines: every colour line distinct, the
// caption height after the separator.
QStringList goedSchema()
{
    QStringList r;
    for (int i = 1; i <= 6; ++i)
        r << QStringLiteral("header %1").arg(i);
    for (int i = 7; i <= 33; ++i)
        r << QStringLiteral("0000%1 / line %2").arg(i, 2, 10, QChar(u'0')).arg(i);
    r << "" << "/" << "free";                                   // 34-36
    r << "pane.png / gradient";                                 // 37
    r << "plus.gif" << "min.gif" << "new.gif" << "wis.gif";     // 38-41
    for (int i = 42; i <= 52; ++i)
        r << QStringLiteral("icon%1.png").arg(i);
    r << "" << "";                                              // 53, 54
    r << QString(31, u'-') << "24 / caption";                   // 55, 56
    return r;
}

QByteArray bytes(const QStringList &regels, const char *einde = "\r\n")
{
    // The last line gets an ending too. An empty list therefore gives one bare line ending, not
    // zero bytes.
    return regels.join(QLatin1String(einde)).toLatin1() + einde;
}

SchemaLezing lees(const QStringList &regels, QChar decimaal = u'.') { return LeesKleurSchema(bytes(regels), decimaal); }

} // namespace

TEST(KleurSchema, ColourLinesReadPairByPair)
{
    // Each pair of characters is one byte, the first pair the highest. "FF" fills only that one
    // and gives 0xFF0000; in "1G0000" the first pair stops at G and counts as 1, giving 0x010000.
    // Spaces around the digits don't count.
    const struct {
        const char *tekst;
        SchemaKleur kleur;
    } gevallen[] = {
        {"00FF00 / grid lines", 0x00FF00}, // green
        {"0000FF", 0x0000FF},              // red: BBGGRR
        {"FF0000", 0xFF0000},              // blue
        {"/ just a comment", 0},
        {"", 0},
        {"ff8000", 0xFF8000},
        {"FF8000", 0xFF8000},
        {"FF", 0xFF0000},                  // missing pairs are 0
        {"1234567", 0x123456},             // the seventh character is ignored
        {"1G0000", 0x010000},              // a pair is read as far as it has digits
        {"G10000", 0x000000},
        {"  0a0b0c  ", 0x0A0B0C},
        {"zzzzzz", 0},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(KleurUitTekst(QString::fromLatin1(g.tekst)), g.kleur) << g.tekst;
}

TEST(KleurSchema, PictureNamesMustBePlainFileNames)
{
    for (const char *goed : {"plus normal.gif", "a.b.png", "dark icon new.png"})
        EXPECT_TRUE(IsKaleBestandsnaam(QString::fromLatin1(goed))) << goed;
    // Single dots inside a name are fine, but two in a row are refused even without a folder, as
    // in "a..gif". Both kinds of slash are refused on every platform.
    for (const char *fout : {"", "../lang0.dat", "..", "sub/pic.gif", "sub\\pic.gif", "/etc/passwd", "a..gif"})
        EXPECT_FALSE(IsKaleBestandsnaam(QString::fromLatin1(fout))) << fout;
}

TEST(KleurSchema, ReadsAGoodFile)
{
    const SchemaLezing l = lees(goedSchema());
    ASSERT_TRUE(l.gelukt());
    const KleurSchema &s = l.schema;
    EXPECT_EQ(s.BackColorBkg, 0x07u);      // line 7: "000007"
    EXPECT_EQ(s.GridColorFixed, 0x15u);    // line 15
    EXPECT_EQ(s.pctReken, 0x16u);
    EXPECT_EQ(s.categorieTekstKleur[1], 0x23u);
    EXPECT_EQ(s.cijfertjesTekst, 0x29u);
    EXPECT_EQ(s.diagramAchter, 0x31u);
    EXPECT_EQ(s.gradientR1, 0x32);         // "000032": red 0x32
    EXPECT_EQ(s.gradientG1, 0);
    EXPECT_EQ(s.gradientR2, 0x33);
    EXPECT_EQ(s.gradientPlaatje, QStringLiteral("pane.png"));
    EXPECT_EQ(s.categorieKnopPlaatje[0], QStringLiteral("plus.gif"));
    EXPECT_EQ(s.wisKnopPlaatje, QStringLiteral("wis.gif"));
    EXPECT_EQ(s.knopTekstY, 24);

    // Gradient colours split into their components: BBGGRR "102030".
    QStringList r = goedSchema();
    r[31] = QStringLiteral("102030");
    const KleurSchema g = lees(r).schema;
    EXPECT_EQ(g.gradientB1, 0x10);
    EXPECT_EQ(g.gradientG1, 0x20);
    EXPECT_EQ(g.gradientR1, 0x30);

    // Line endings CR LF, LF or CR alone read alike; an empty line 37 is no picture.
    r = goedSchema();
    // What follows the slash is dropped and the spaces left over count as no name, which this line
    // may have.
    r[36] = QStringLiteral("   / no gradient");
    const SchemaLezing crlf = lees(r);
    ASSERT_TRUE(crlf.gelukt());
    EXPECT_TRUE(crlf.schema.gradientPlaatje.isEmpty());
    // The scheme has empty lines of its own (34, 53 and 54), so splitting CR LF into two endings,
    // or merging repeated ones, would shift every later line and change the result.
    EXPECT_EQ(LeesKleurSchema(bytes(r, "\n"), u'.').schema, crlf.schema);
    EXPECT_EQ(LeesKleurSchema(bytes(r, "\r"), u'.').schema, crlf.schema);
}

TEST(KleurSchema, CaptionHeightLine)
{
    const struct {
        QStringList ende; // lines 55 on
        QChar decimaal;
        SchemaFout fout;
        qint16 y;
    } gevallen[] = {
        {{"20"}, u'.', SchemaFout::geen, 20},                      // line 56 not needed
        {{"20 / caption", "garbage"}, u'.', SchemaFout::geen, 20},
        {{QString(31, u'-'), "24"}, u'.', SchemaFout::geen, 24},
        {{"24.9"}, u'.', SchemaFout::geen, 24},                    // rounded down
        {{"-0.5"}, u'.', SchemaFout::geen, -1},
        {{"24,9"}, u',', SchemaFout::geen, 24},                    // the locale's decimal character
        {{"24,9"}, u'.', SchemaFout::geenGetal, 0},
        {{QString(31, u'-') + u' ', "24"}, u'.', SchemaFout::geenGetal, 0}, // not the separator
        {{"40000"}, u'.', SchemaFout::geenGetal, 0},               // beyond 16 bits
        {{""}, u'.', SchemaFout::geenGetal, 0},
        {{"abc"}, u'.', SchemaFout::geenGetal, 0},
        {{QString(31, u'-')}, u'.', SchemaFout::teKort, 0},        // line 56 missing
    };
    for (const auto &g : gevallen) {
        QStringList r = goedSchema().mid(0, 54);
        r << g.ende;
        const SchemaLezing l = lees(r, g.decimaal);
        EXPECT_EQ(l.fout, g.fout) << g.ende.join(u'|').toStdString();
        if (g.fout == SchemaFout::geen) {
            EXPECT_EQ(l.schema.knopTekstY, g.y) << g.ende.join(u'|').toStdString();
        }
    }
}

TEST(KleurSchema, ShortAndDamagedFilesFail)
{
    for (const int regels : {0, 6, 20, 33, 37, 41, 52, 54}) {
        EXPECT_EQ(lees(goedSchema().mid(0, regels)).fout, SchemaFout::teKort) << regels;
    }
    // No bytes at all, not even the single line ending that the 0 case above still has.
    EXPECT_EQ(LeesKleurSchema(QByteArray(), u'.').fout, SchemaFout::teKort);

    // Picture lines that name no plain file: a path, "..", or nothing at all
    // (a "/" starts a comment, so "/etc/hosts" reads as an empty name).
    for (const int regel : {37, 38, 39, 40, 41}) {
        for (const char *naam : {"../../lang0.dat", "..\\lang0.dat", "sub\\x.gif", "/etc/hosts"}) {
            if (regel == 37 && naam[0] == '/')
                continue; // an empty line 37 is a scheme without gradient picture
            QStringList r = goedSchema();
            r[regel - 1] = QString::fromLatin1(naam);
            EXPECT_EQ(lees(r).fout, SchemaFout::plaatjeNaam) << regel << naam;
        }
    }
    QStringList r = goedSchema();
    r[39] = QStringLiteral("/ no picture");
    EXPECT_EQ(lees(r).fout, SchemaFout::plaatjeNaam);

    // Bytes that are no text at all still read as some colour.
    r = goedSchema();
    QByteArray b = bytes(r);
    // The length 6 is needed because the second byte is zero and would otherwise end the text.
    // None of the six is a CR or LF, so the number of lines stays the same.
    b.replace("000008", QByteArray("\xff\x00\x80\xfe\x01\x02", 6));
    EXPECT_TRUE(LeesKleurSchema(b, u'.').gelukt());
}

TEST(KleurSchema, BuiltInSchemeValues)
{
    // A scheme made without reading a file holds the built-in values.
    const KleurSchema s;
    EXPECT_EQ(s.BackColorBkg, 0x808080u);
    EXPECT_EQ(s.BackColor, 0x80000005u);
    EXPECT_EQ(s.BackColorSel, 0x8000000Du);
    EXPECT_EQ(s.ForeColorFixed, 0x80000012u);
    EXPECT_EQ(s.GridColor, 0xC0C0C0u);
    EXPECT_EQ(s.nieuwTekstKleur, 0xFFFF00u);
    EXPECT_EQ(s.wisTekstKleur, 0xFFu);
    EXPECT_EQ(s.diagramAchter, 0xFFFFFFu);
    EXPECT_EQ(s.gradientR2, 255);
    EXPECT_TRUE(s.gradientPlaatje.isEmpty());
    EXPECT_EQ(s.knopTekstY, 28);
}

TEST(KleurSchema, ShippedSchemesReadWellAndHaveTheirPictures)
{
    const QDir map(QStringLiteral(AB_SOURCE_DIR "/data/Colour schemes"));
    const QStringList bestanden = map.entryList({QStringLiteral("*.kbxt")}, QDir::Files);
    // Without this a wrong folder or an empty one would let the loop below pass with nothing
    // checked.
    ASSERT_GE(bestanden.size(), 2);
    for (const QString &n : bestanden) {
        QFile f(map.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << n.toStdString();
        const QByteArray inhoud = f.readAll();
        // The same file has to read under either decimal character, since the locale of the user
        // decides which one is passed.
        for (const QChar decimaal : {QChar(u'.'), QChar(u',')}) {
            const SchemaLezing l = LeesKleurSchema(inhoud, decimaal);
            ASSERT_TRUE(l.gelukt()) << n.toStdString();
            QStringList plaatjes = {l.schema.categorieKnopPlaatje[0], l.schema.categorieKnopPlaatje[1],
                                    l.schema.nieuwKnopPlaatje, l.schema.wisKnopPlaatje};
            // Only the gradient picture may be missing. An empty name would fail the exists()
            // check below.
            if (!l.schema.gradientPlaatje.isEmpty())
                plaatjes << l.schema.gradientPlaatje;
            for (const QString &p : plaatjes)
                EXPECT_TRUE(map.exists(p)) << n.toStdString() << ": " << p.toStdString();
        }
    }
}
