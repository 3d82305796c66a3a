/*
 * Checks how a language file becomes a Taaltabel: made-up files are turned into UTF-16 bytes by
 * utf16 and bestand and read with LeesTaalBytes, and LaadTaal is tried on a folder without a file
 * and on the shipped one. The shipped texts must also keep rules that other code relies on, such
 * as tooltips that all differ.
 */
#include "model/taal.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ab;

namespace {

// Low byte first for each unit, with the byte order mark as the first unit unless bom is false.
QByteArray utf16(const QString &tekst, bool bom = true)
{
    QByteArray b;
    const QString t = bom ? QString(QChar(0xFEFF)) + tekst : tekst;
    for (QChar c : t) {
        b.append(char(c.unicode() & 0xFF));
        b.append(char(c.unicode() >> 8));
    }
    return b;
}

QString bestand(int regels, const QString &einde)
{
    QString t;
    for (int n = 1; n <= regels; ++n)
        t += (n <= 6 ? QStringLiteral("header %1").arg(n) : QStringLiteral("text %1").arg(n - 7)) + einde;
    return t;
}

} // namespace

TEST(Taal, LineEndsCrLfAndLfGiveTheSameTable)
{
    Taaltabel crlf, lf;
    LeesTaalBytes(utf16(bestand(351, QStringLiteral("\r\n"))), crlf);
    LeesTaalBytes(utf16(bestand(351, QStringLiteral("\n"))), lf);
    EXPECT_EQ(crlf.L(TaalTekst::WaardeNietInLijst), QStringLiteral("text 0"));
    EXPECT_EQ(crlf.L(TaalTekst::JaarMaandDag), QStringLiteral("text 344"));
    EXPECT_EQ(crlf.taalTeksten, lf.taalTeksten);
    // A number just past either end of the table gives an empty text.
    EXPECT_EQ(crlf.L(TaalTekst(Taaltabel::aantal)), QString());
    EXPECT_EQ(crlf.L(TaalTekst(-1)), QString());
}

TEST(Taal, LineRules)
{
    Taaltabel t;
    LeesTaalBytes(utf16(bestand(360, QStringLiteral("\n"))), t);
    EXPECT_EQ(t.L(TaalTekst::JaarMaandDag), QStringLiteral("text 344")); // lines past 351 ignored

    QString zonderEinde = bestand(350, QStringLiteral("\n")) + QStringLiteral("text 344");
    LeesTaalBytes(utf16(zonderEinde), t);
    EXPECT_EQ(t.L(TaalTekst::Invoervolgorde), QStringLiteral("text 343"));
    EXPECT_EQ(t.L(TaalTekst::JaarMaandDag), QString()); // last line without LF is not stored

    LeesTaalBytes(utf16(bestand(351, QStringLiteral("\n")), false), t);
    EXPECT_EQ(t.L(TaalTekst::WaardeNietInLijst), QStringLiteral("text 0")); // first unit skipped even without a BOM

    // Six line feeds pass the headers. A carriage return is dropped wherever it stands, so "a\rb"
    // reads as "ab".
    LeesTaalBytes(utf16(QStringLiteral("\n\n\n\n\n\na\rb\n")), t);
    EXPECT_EQ(t.L(TaalTekst::WaardeNietInLijst), QStringLiteral("ab"));

    // Without a line feed no line ever ends, so nothing is stored.
    LeesTaalBytes(utf16(bestand(351, QStringLiteral("\r"))), t);
    for (const auto &tekst : t.taalTeksten)
        EXPECT_TRUE(tekst.isEmpty());

    LeesTaalBytes(QByteArray(), t);
    LeesTaalBytes(QByteArray("\xff"), t);
    EXPECT_EQ(t.L(TaalTekst::WaardeNietInLijst), QString());
}

TEST(Taal, MissingFileIsNotCreated)
{
    QTemporaryDir map;
    Taaltabel t;
    // An old text, to show that a failed load empties the table.
    t.taalTeksten[0] = QStringLiteral("old");
    EXPECT_FALSE(LaadTaal(map.path(), t));
    EXPECT_EQ(t.L(TaalTekst::WaardeNietInLijst), QString());
    EXPECT_FALSE(QFile::exists(map.filePath(QStringLiteral("lang0.dat"))));
}

// The shipped language file: built from data/lang/texts.txt next to the program.
TEST(Taal, ShippedFileKeepsTheRulesOfItsTexts)
{
    Taaltabel t;
    ASSERT_TRUE(LaadTaal(QStringLiteral(AB_BIN_DIR), t));
    EXPECT_EQ(t.L(TaalTekst::Programmanaam), QStringLiteral("Account Book"));
    int gevuld = 0;
    for (const auto &tekst : t.taalTeksten)
        gevuld += tekst.isEmpty() ? 0 : 1;
    EXPECT_GT(gevuld, 320);

    // The toolbar finds its buttons by their tooltips: all must differ.
    QSet<QString> tips;
    // Eleven tooltips in a row plus TipGegroepeerd make 12; equal ones would merge in the set and
    // lower its size.
    for (int k = 0; k <= 10; ++k)
        tips.insert(t.L(plus(TaalTekst::TipNieuw, k)));
    tips.insert(t.L(TaalTekst::TipGegroepeerd));
    EXPECT_EQ(tips.size(), 12);
    for (const auto &tip : tips)
        EXPECT_FALSE(tip.isEmpty());

    // L(TaalTekst::Afsluiten) marks the closing main window: no other text may equal it.
    for (int k = 0; k < Taaltabel::aantal; ++k)
        if (TaalTekst(k) != TaalTekst::Afsluiten) {
            EXPECT_NE(t.L(TaalTekst(k)), t.L(TaalTekst::Afsluiten)) << k;
        }
    EXPECT_FALSE(t.L(TaalTekst::Afsluiten).isEmpty());

    // The day, month and year letters start with distinct lower-case letters.
    QSet<QChar> letters;
    for (TaalTekst k : {TaalTekst::WoordDag, TaalTekst::WoordMaand, TaalTekst::WoordJaar}) {
        // Stops the test before [0] is used on an empty text.
        ASSERT_FALSE(t.L(k).isEmpty());
        EXPECT_TRUE(t.L(k)[0].isLower());
        letters.insert(t.L(k)[0]);
    }
    EXPECT_EQ(letters.size(), 3);

    // Help and version texts are plain file names.
    for (TaalTekst k : {TaalTekst::HelpBestand, TaalTekst::VersieBestand}) {
        EXPECT_FALSE(t.L(k).isEmpty());
        EXPECT_FALSE(t.L(k).contains(u'/'));
        EXPECT_FALSE(t.L(k).contains(u'\\'));
        EXPECT_FALSE(t.L(k).contains(u' '));
    }
}
