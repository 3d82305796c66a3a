#include "shell/instellingen.h"

#include "model/binair.h"
#include "support/volleschijf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <bit>
#include <gtest/gtest.h>

using namespace ab;

namespace {

Taaltabel taal()
{
    Taaltabel t;
    t.taalTeksten[31] = QStringLiteral("€");
    t.taalTeksten[47] = QStringLiteral("Classic");
    t.taalTeksten[48] = QStringLiteral("Modern");
    t.taalTeksten[242] = QStringLiteral("day");
    t.taalTeksten[243] = QStringLiteral("month");
    t.taalTeksten[244] = QStringLiteral("year");
    return t;
}

void schrijfGeteld(BinSchrijver &b, const QByteArray &t)
{
    b.schrijfInteger(qint16(t.size()));
    b.schrijfBytes(t);
}

void schrijfLang(BinSchrijver &b, const QByteArray &t)
{
    b.schrijfLong(qint32(t.size()));
    b.schrijfBytes(t);
}

void schrijfFloat(BinSchrijver &b, float f) { b.schrijfLong(std::bit_cast<qint32>(f)); }

// Fields 1 to 12 of a settings file in the form of older versions: scheme
// kind 1 and a one-byte currency, with one recent file and a skip count.
QByteArray oudeVorm(qint16 slot)
{
    BinSchrijver b;
    b.schrijfInteger(0);  // no intro
    b.schrijfInteger(0);  // date flag 0: month-day-year
    b.schrijfInteger(1);  // scheme kind 1
    b.schrijfByte('$');   // single-byte currency
    b.schrijfInteger(-1); // business
    schrijfLang(b, "/lists/a.kbxg");
    schrijfLang(b, "Home");
    for (int i = 1; i < 5; ++i) {
        schrijfLang(b, "");
        schrijfLang(b, "");
    }
    b.schrijfLong(12345); // reserved
    b.schrijfInteger(2);  // two values to skip
    b.schrijfLong(7);
    b.schrijfLong(8);
    b.schrijfInteger(slot);
    return b.neem();
}

Instellingen volledig()
{
    Instellingen ins;
    ins.toonIntro = false;
    ins.datumFormaat = 2;
    ins.kleurSchema = QStringLiteral("Ocean");
    ins.standaardValuta = QStringLiteral("EUR");
    ins.standaardZakelijk = true;
    ins.recentBestand = {QStringLiteral("/a/één.kbxg"), QStringLiteral("/b.kbxr"), {}, {}, QStringLiteral("/e")};
    ins.recentNaam = {QStringLiteral("One"), {}, {}, QStringLiteral("four"), QStringLiteral("Five")};
    ins.slotStand = 0;
    ins.csvDatumFormaat = QStringLiteral("yyyy-mm-dd");
    ins.bedragItem = 3;
    ins.nummeringItem = 2;
    ins.vensterLinks = 1500;
    ins.vensterBoven = 750.5f;
    ins.vensterBreedte = 12000;
    ins.vensterHoogte = 9000;
    ins.plaatsingGelezen = true;
    ins.vensterStand = 2;
    return ins;
}

Instellingen gelezen(const QByteArray &bytes, bool *heel = nullptr)
{
    Instellingen ins;
    const bool h = leesInstellingenBytes(bytes, taal(), ins);
    if (heel)
        *heel = h;
    return ins;
}

void schrijfBestand(const QString &pad, const QByteArray &inhoud)
{
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

} // namespace

TEST(Instellingen, WriterLaysOutEveryFieldInOrder)
{
    Instellingen ins;
    ins.toonIntro = true;
    ins.datumFormaat = 1;
    ins.kleurSchema = QStringLiteral("?");
    ins.standaardValuta = QStringLiteral("€");
    ins.recentBestand[0] = QStringLiteral("p");
    ins.recentNaam[0] = QStringLiteral("n");
    ins.slotStand = 1;
    ins.csvDatumFormaat = QStringLiteral("x");
    ins.bedragItem = 2;
    ins.nummeringItem = 1;
    ins.vensterLinks = 1;
    ins.vensterBoven = 2;
    ins.vensterBreedte = 3;
    ins.vensterHoogte = 4;
    ins.vensterStand = 1;

    BinSchrijver b;
    b.schrijfInteger(-1);
    b.schrijfInteger(0); // 0 for month-day-year
    b.schrijfInteger(255);
    schrijfGeteld(b, "?");
    b.schrijfByte(10);
    b.schrijfByte(1);
    b.schrijfByte(0x80); // the euro sign in Windows-1252
    b.schrijfInteger(0);
    schrijfLang(b, "p");
    schrijfLang(b, "n");
    for (int i = 1; i < 5; ++i) {
        schrijfLang(b, "");
        schrijfLang(b, "");
    }
    b.schrijfLong(0);
    b.schrijfInteger(0);
    b.schrijfInteger(251);
    b.schrijfInteger(1);
    schrijfGeteld(b, "x");
    b.schrijfInteger(2);
    b.schrijfInteger(1);
    b.schrijfInteger(129);
    b.schrijfInteger(666);
    for (float f : {1.f, 2.f, 3.f, 4.f})
        schrijfFloat(b, f);
    b.schrijfInteger(1);
    b.schrijfInteger(0);
    EXPECT_EQ(schrijfInstellingenBytes(ins).toHex(), b.data().toHex());
}

TEST(Instellingen, RoundTripIsExact)
{
    const Instellingen ins = volledig();
    const QByteArray bytes = schrijfInstellingenBytes(ins);
    bool heel = false;
    const Instellingen terug = gelezen(bytes, &heel);
    EXPECT_TRUE(heel);
    EXPECT_EQ(terug, ins);
    EXPECT_EQ(schrijfInstellingenBytes(terug), bytes);

    // Date format 2: field 2 holds -1, field 17 holds 130, and field 17 wins.
    EXPECT_EQ(qint16(quint8(bytes[2]) | quint8(bytes[3]) << 8), -1);
}

TEST(Instellingen, WindowStateMinimisedStartsMaximised)
{
    Instellingen ins = volledig();
    ins.vensterStand = 1;
    EXPECT_EQ(gelezen(schrijfInstellingenBytes(ins)).vensterStand, 2);
    ins.vensterStand = 0;
    EXPECT_EQ(gelezen(schrijfInstellingenBytes(ins)).vensterStand, 0);
}

TEST(Instellingen, OlderFormEndingAfterField12)
{
    bool heel = false;
    const Instellingen ins = gelezen(oudeVorm(100), &heel);
    EXPECT_TRUE(heel); // an older form, not damage
    EXPECT_FALSE(ins.toonIntro);
    EXPECT_EQ(ins.datumFormaat, 1);
    EXPECT_EQ(ins.kleurSchema, QStringLiteral("Classic"));
    EXPECT_EQ(ins.standaardValuta, QStringLiteral("$"));
    EXPECT_TRUE(ins.standaardZakelijk);
    EXPECT_EQ(ins.recentBestand[0], QStringLiteral("/lists/a.kbxg"));
    EXPECT_EQ(ins.recentNaam[0], QStringLiteral("Home"));
    EXPECT_EQ(ins.slotStand, 2); // below 250: not stored
    EXPECT_EQ(ins.csvDatumFormaat, QStringLiteral("mm-dd-yyyy"));
    EXPECT_EQ(ins.bedragItem, 1);
    EXPECT_EQ(ins.nummeringItem, 0);
    EXPECT_FALSE(ins.plaatsingGelezen);
    EXPECT_FALSE(ins.vensterStand.has_value());

    EXPECT_EQ(gelezen(oudeVorm(251)).slotStand, 1);
}

TEST(Instellingen, OlderFormsOfTheExtension)
{
    // Field 13 other than 1: the defaults.
    {
        BinSchrijver b;
        b.schrijfBytes(oudeVorm(250));
        b.schrijfInteger(0);
        schrijfGeteld(b, "ignored");
        const Instellingen ins = gelezen(b.data());
        EXPECT_EQ(ins.slotStand, 0);
        EXPECT_EQ(ins.csvDatumFormaat, QStringLiteral("mm-dd-yyyy"));
        EXPECT_EQ(ins.bedragItem, 1);
    }
    // Field 17 below 128: the date format stays that of field 2, nothing more is read.
    {
        BinSchrijver b;
        b.schrijfBytes(oudeVorm(250));
        b.schrijfInteger(1);
        schrijfGeteld(b, "d/m/y");
        b.schrijfInteger(0);
        b.schrijfInteger(1);
        b.schrijfInteger(2);
        b.schrijfInteger(666);
        bool heel = false;
        const Instellingen ins = gelezen(b.data(), &heel);
        EXPECT_TRUE(heel);
        EXPECT_EQ(ins.csvDatumFormaat, QStringLiteral("d/m/y"));
        EXPECT_EQ(ins.bedragItem, 0);
        EXPECT_EQ(ins.nummeringItem, 1);
        EXPECT_EQ(ins.datumFormaat, 1);
        EXPECT_FALSE(ins.plaatsingGelezen);
    }
    // Field 18 other than 666: no placement and no window state.
    {
        BinSchrijver b;
        b.schrijfBytes(oudeVorm(250));
        b.schrijfInteger(1);
        schrijfGeteld(b, "");
        b.schrijfInteger(3);
        b.schrijfInteger(0);
        b.schrijfInteger(128);
        b.schrijfInteger(665);
        const Instellingen ins = gelezen(b.data());
        EXPECT_EQ(ins.datumFormaat, 0);
        EXPECT_EQ(ins.csvDatumFormaat, QString()); // an empty stored pattern stays empty
        EXPECT_FALSE(ins.plaatsingGelezen);
        EXPECT_FALSE(ins.vensterStand.has_value());
    }
    // A date format outside 0..2 is kept as read.
    {
        Instellingen ins = volledig();
        ins.datumFormaat = 7;
        EXPECT_EQ(gelezen(schrijfInstellingenBytes(ins)).datumFormaat, 7);
    }
    // Scheme kinds 0 and 2 of the older form.
    {
        QByteArray b = oudeVorm(250);
        b[4] = 0;
        EXPECT_EQ(gelezen(b).kleurSchema, QStringLiteral("?"));
        b[4] = 2;
        EXPECT_EQ(gelezen(b).kleurSchema, QStringLiteral("Modern"));
    }
}

TEST(Instellingen, ZeroSizedPlacementIsReadAsGiven)
{
    Instellingen ins = volledig();
    ins.vensterBreedte = 0;
    const Instellingen terug = gelezen(schrijfInstellingenBytes(ins));
    EXPECT_TRUE(terug.plaatsingGelezen);
    EXPECT_EQ(terug.vensterBreedte, 0.f);
    EXPECT_EQ(terug.vensterStand, 2); // the state still applies
}

TEST(Instellingen, LongCurrencyIsCutTo255)
{
    Instellingen ins = volledig();
    ins.standaardValuta = QString(300, u'x');
    const Instellingen terug = gelezen(schrijfInstellingenBytes(ins));
    EXPECT_EQ(terug.standaardValuta, QString(255, u'x'));
    EXPECT_EQ(terug.recentNaam, ins.recentNaam); // the fields after it are in their places
    EXPECT_EQ(terug.vensterHoogte, ins.vensterHoogte);
}

TEST(Instellingen, DamagedFileKeepsWhatWasReadAndDefaultsTheRest)
{
    const QByteArray goed = schrijfInstellingenBytes(volledig());
    const Instellingen standaard;

    // Every truncation reads without failing; what lies before the cut is kept.
    const qsizetype naVeld12 = goed.indexOf(QByteArray("\xfa\x00", 2)) + 2;
    for (qsizetype n = 0; n < goed.size() - 2; ++n) { // field 21 is never read
        if (n == naVeld12)
            continue; // the older form without the extension
        bool heel = true;
        const Instellingen ins = gelezen(goed.left(n), &heel);
        EXPECT_FALSE(heel) << n;
        EXPECT_LE(ins.slotStand, 2);
        EXPECT_GE(ins.bedragItem, 0);
        EXPECT_LE(ins.bedragItem, 3);
    }
    {
        // Cut inside the third recent file: intro, scheme, currency and the first
        // two recent files are kept; the rest is default.
        const qsizetype knip = goed.indexOf("/b.kbxr") + 3;
        const Instellingen ins = gelezen(goed.left(knip));
        EXPECT_FALSE(ins.toonIntro);
        EXPECT_EQ(ins.kleurSchema, QStringLiteral("Ocean"));
        EXPECT_EQ(ins.standaardValuta, QStringLiteral("EUR"));
        EXPECT_EQ(ins.recentBestand[0], QStringLiteral("/a/één.kbxg"));
        EXPECT_EQ(ins.slotStand, 2);
        EXPECT_EQ(ins.bedragItem, 1);
        EXPECT_EQ(ins.nummeringItem, 0);
        EXPECT_EQ(ins.csvDatumFormaat, QStringLiteral("dd-mm-yyyy"));
        EXPECT_FALSE(ins.plaatsingGelezen);
    }

    auto metVeld = [&](qsizetype positie, qint16 waarde) {
        QByteArray b = goed;
        b[positie] = char(waarde & 0xFF);
        b[positie + 1] = char((waarde >> 8) & 0xFF);
        return b;
    };
    // Offsets from the end: 21 end, 20 state, 19 placement (16), 18 marker,
    // 17 date, 16 numbering, 15 amount format.
    const qsizetype staat = goed.size() - 4, bedrag = goed.size() - 28, nummering = goed.size() - 26;
    struct Geval {
        const char *naam;
        QByteArray bytes;
    } gevallen[] = {
        {"amount format 4", metVeld(bedrag, 4)},
        {"amount format -1", metVeld(bedrag, -1)},
        {"numbering 3", metVeld(nummering, 3)},
        {"window state 3", metVeld(staat, 3)},
        {"lock state 253", metVeld(goed.indexOf(QByteArray("\xfa\x00", 2)), 253)},
    };
    for (const auto &g : gevallen) {
        bool heel = true;
        const Instellingen ins = gelezen(g.bytes, &heel);
        EXPECT_FALSE(heel) << g.naam;
        EXPECT_EQ(ins.kleurSchema, QStringLiteral("Ocean")) << g.naam;
        EXPECT_LE(ins.bedragItem, 3) << g.naam;
        EXPECT_GE(ins.bedragItem, 0) << g.naam;
        EXPECT_LE(ins.nummeringItem, 2) << g.naam;
        EXPECT_FALSE(ins.vensterStand.has_value()) << g.naam;
    }
    EXPECT_EQ(gelezen(metVeld(staat, 3)).vensterBreedte, 12000.f); // the placement before it was read

    // A recent-file length above 32767 or past the end of the file.
    BinSchrijver b;
    b.schrijfInteger(0);
    b.schrijfInteger(-1);
    b.schrijfInteger(0);
    b.schrijfByte('E');
    b.schrijfInteger(0);
    b.schrijfLong(40000);
    bool heel = true;
    Instellingen ins = gelezen(b.data(), &heel);
    EXPECT_FALSE(heel);
    EXPECT_EQ(ins.standaardValuta, QStringLiteral("E"));
    EXPECT_EQ(ins.recentBestand[0], QString());
    EXPECT_EQ(ins.slotStand, standaard.slotStand);
}

TEST(Instellingen, NegativeRecentLengthGivesEmptyText)
{
    BinSchrijver b;
    b.schrijfBytes(oudeVorm(252).left(9));
    b.schrijfLong(-4);
    b.schrijfBytes(oudeVorm(252).mid(9 + 4 + 13));
    const Instellingen ins = gelezen(b.data());
    EXPECT_EQ(ins.recentBestand[0], QString());
    EXPECT_EQ(ins.recentNaam[0], QStringLiteral("Home"));
    EXPECT_EQ(ins.slotStand, 2); // 252 - 250
}

TEST(Instellingen, AShortFileGivesTheFirstStartDefaultsForWhatItLacks)
{
    // Empty (as a full disk once left it), cut before the scheme, inside the
    // currency: what is missing is as at a first start, not empty.
    const QByteArray goed = schrijfInstellingenBytes(volledig());
    const qsizetype valuta = goed.indexOf("EUR");
    for (const qsizetype lengte : {qsizetype(0), qsizetype(4), valuta + 1}) {
        SCOPED_TRACE(lengte);
        QTemporaryDir map;
        const QString p = map.path() + u'/';
        schrijfBestand(p + "zooi.cfg", goed.left(lengte));
        bool gevonden = false;
        const Instellingen ins = leesInstellingen(p, p, taal(), &gevonden);
        EXPECT_TRUE(gevonden);
        EXPECT_EQ(ins.standaardValuta, QStringLiteral("€"));
        EXPECT_EQ(ins.kleurSchema, lengte > 6 ? QStringLiteral("Ocean") : QStringLiteral("Classic"));
        EXPECT_EQ(ins.slotStand, 2);
        EXPECT_EQ(ins.csvDatumFormaat, QStringLiteral("dd-mm-yyyy"));
    }
}

TEST(Instellingen, FirstStartAndOlderSettingsFiles)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString p = map.path() + u'/';
    bool gevonden = true;
    Instellingen ins = leesInstellingen(p, p, taal(), &gevonden);
    EXPECT_FALSE(gevonden);
    EXPECT_TRUE(ins.toonIntro);
    EXPECT_EQ(ins.datumFormaat, 0);
    EXPECT_EQ(ins.kleurSchema, QStringLiteral("Classic"));
    EXPECT_EQ(ins.standaardValuta, QStringLiteral("€"));
    EXPECT_FALSE(ins.standaardZakelijk);
    EXPECT_EQ(ins.recentBestand, (std::array<QString, 5>{}));
    EXPECT_EQ(ins.slotStand, 2);
    EXPECT_EQ(ins.bedragItem, 1);
    EXPECT_EQ(ins.nummeringItem, 0);
    EXPECT_EQ(ins.csvDatumFormaat, QStringLiteral("dd-mm-yyyy"));
    EXPECT_FALSE(ins.plaatsingGelezen);

    schrijfBestand(p + "ighad.ini", "");
    schrijfBestand(p + "valuta.cfg", "\xa3"); // the pound sign
    schrijfBestand(p + "tax.cfg", QByteArray("\x01\x00", 2));
    schrijfBestand(p + "display.ini", QByteArray("\x00\x00\x02\x00", 4));
    BinSchrijver recent;
    for (int i = 0; i < 5; ++i) {
        schrijfLang(recent, QByteArray("/r") + char('0' + i));
        schrijfLang(recent, QByteArray("n") + char('0' + i));
    }
    schrijfBestand(p + "recent.cfg", recent.data());
    ins = leesInstellingen(p, p, taal(), &gevonden);
    EXPECT_FALSE(gevonden);
    EXPECT_FALSE(ins.toonIntro);
    EXPECT_EQ(ins.standaardValuta, QStringLiteral("£"));
    EXPECT_TRUE(ins.standaardZakelijk);
    EXPECT_EQ(ins.datumFormaat, 1);
    EXPECT_EQ(ins.kleurSchema, QStringLiteral("Modern"));
    EXPECT_EQ(ins.csvDatumFormaat, QStringLiteral("mm-dd-yyyy"));
    EXPECT_EQ(ins.recentBestand[4], QStringLiteral("/r4"));
    EXPECT_EQ(ins.recentNaam[2], QStringLiteral("n2"));

    // A scheme kind other than 1 or 2 is "?"; a short display.ini keeps its date flag.
    schrijfBestand(p + "display.ini", QByteArray("\x05\x00\x07\x00", 4));
    EXPECT_EQ(leesInstellingen(p, p, taal()).kleurSchema, QStringLiteral("?"));
    schrijfBestand(p + "display.ini", QByteArray("\x00\x00", 2));
    ins = leesInstellingen(p, p, taal());
    EXPECT_EQ(ins.datumFormaat, 1);
    EXPECT_EQ(ins.kleurSchema, QStringLiteral("Classic"));

    // Once "zooi.cfg" exists, the older files are not read.
    ASSERT_TRUE(bewaarInstellingen(p, volledig()));
    ins = leesInstellingen(p, p, taal(), &gevonden);
    EXPECT_TRUE(gevonden);
    EXPECT_EQ(ins, volledig());
}

TEST(Instellingen, CsvPatternByDateFormat)
{
    EXPECT_EQ(standaardCsvDatumFormaat(0, taal(), "x"), QStringLiteral("dd-mm-yyyy"));
    EXPECT_EQ(standaardCsvDatumFormaat(1, taal(), "x"), QStringLiteral("mm-dd-yyyy"));
    EXPECT_EQ(standaardCsvDatumFormaat(2, taal(), "x"), QStringLiteral("yyyy-mm-dd"));
    EXPECT_EQ(standaardCsvDatumFormaat(3, taal(), "x"), QStringLiteral("x"));
    // The separator the program shows dates with, so that its own CSV export reads back.
    EXPECT_EQ(standaardCsvDatumFormaat(0, taal(), "x", u'/'), QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(standaardCsvDatumFormaat(2, taal(), "x", u'.'), QStringLiteral("yyyy.mm.dd"));
    Instellingen oud;
    leesOudeInstellingen(QStringLiteral("/nonexistent"), taal(), oud, u'/');
    EXPECT_EQ(oud.csvDatumFormaat, QStringLiteral("dd/mm/yyyy"));
    // The language's own letters.
    Taaltabel frans = taal();
    frans.taalTeksten[242] = QStringLiteral("jour");
    frans.taalTeksten[243] = QStringLiteral("mois");
    frans.taalTeksten[244] = QStringLiteral("an");
    EXPECT_EQ(standaardCsvDatumFormaat(2, frans, "x"), QStringLiteral("aaaa-mm-jj"));
    // Letters that cannot tell the three apart (missing, two alike, upper
    // case, which a lower-cased pattern never holds) give the built-in ones.
    EXPECT_EQ(standaardCsvDatumFormaat(0, Taaltabel{}, ""), QStringLiteral("dd-mm-yyyy"));
    Taaltabel gelijk = taal();
    gelijk.taalTeksten[244] = QStringLiteral("duration");
    EXPECT_EQ(standaardCsvDatumFormaat(0, gelijk, ""), QStringLiteral("dd-mm-yyyy"));
    Taaltabel hoofd = taal();
    hoofd.taalTeksten[242] = QStringLiteral("Tag");
    EXPECT_EQ(standaardCsvDatumFormaat(1, hoofd, ""), QStringLiteral("mm-dd-yyyy"));
}

TEST(Instellingen, SavingAndTheSettingsFolder)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    const QString p = map.path() + u'/';
    EXPECT_EQ(kiesInstellingenMap(map.path()), p);
    EXPECT_TRUE(QDir(p).entryList(QDir::Files | QDir::Hidden).isEmpty()); // the write test leaves nothing

    ASSERT_TRUE(bewaarInstellingen(p, volledig()));
    Instellingen korter = volledig();
    korter.recentBestand = {};
    ASSERT_TRUE(bewaarInstellingen(p, korter));
    QFile f(p + "zooi.cfg");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), schrijfInstellingenBytes(korter)); // nothing of the longer file remains

    EXPECT_FALSE(bewaarInstellingen(p + "missing/", volledig()));

    // A full disk at any point, and a real file system that refuses the
    // bytes, leave the old file as it was.
    const QByteArray oudBestand = schrijfInstellingenBytes(korter);
    for (const auto &g : volleSchijfGevallen(schrijfInstellingenBytes(volledig()).size())) {
        SCOPED_TRACE(g.naam);
        EXPECT_FALSE(bewaarInstellingen(p, volledig(), VolleSchijf::opener(g.ruimte, g.faaltBijSpoelen)));
        EXPECT_EQ(bestandsInhoud(p + "zooi.cfg"), oudBestand);
        EXPECT_EQ(bestandenIn(p), QStringList{"zooi.cfg"});
    }
    {
        BestandsGrens grens(20);
        ASSERT_TRUE(grens.gezet);
        EXPECT_FALSE(bewaarInstellingen(p, volledig()));
    }
    EXPECT_EQ(bestandsInhoud(p + "zooi.cfg"), oudBestand);
    EXPECT_EQ(bestandenIn(p), QStringList{"zooi.cfg"});

    // A program folder the user cannot write to: the per-user configuration folder.
    QTemporaryDir config;
    const QByteArray oud = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const QString gekozen = kiesInstellingenMap(p + "missing");
    if (oud.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oud);
    EXPECT_TRUE(gekozen.startsWith(config.path())) << gekozen.toStdString();
    EXPECT_TRUE(gekozen.endsWith(u'/'));
    EXPECT_TRUE(QFileInfo(gekozen).isDir());
}

TEST(Instellingen, PlacementIsFittedToTheScreenItStandsOn)
{
    const QList<QRect> schermen = {QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 1024)};
    struct Geval { const char *naam; QRect plaats; std::optional<QRect> verwacht; };
    const Geval gevallen[] = {
        {"fits: as it is", QRect(20, 30, 800, 600), QRect(20, 30, 800, 600)},
        {"on the second screen", QRect(2000, 10, 800, 600), QRect(2000, 10, 800, 600)},
        {"huge: the whole area", QRect(20, 20, 660000, 660000), QRect(0, 0, 1920, 1040)},
        {"too wide for the second screen", QRect(2000, 0, 5000, 500), QRect(1920, 0, 1280, 500)},
        {"over the right edge: moved in", QRect(1500, 900, 800, 600), QRect(1120, 440, 800, 600)},
        {"above the top: moved down", QRect(100, -300, 800, 600), QRect(100, 0, 800, 600)},
        {"mostly on the second screen", QRect(1800, 100, 800, 600), QRect(1920, 100, 800, 600)},
        {"off every screen", QRect(900000, 900000, 800, 600), std::nullopt},
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(plaatsingOpScherm(g.plaats, schermen), g.verwacht) << g.naam;
    EXPECT_EQ(plaatsingOpScherm(QRect(0, 0, 10, 10), {}), std::nullopt);
}

TEST(Instellingen, TheWholeWindowWithItsFrameIsFittedToTheScreen)
{
    // A frame of 4 pixels and a title bar of 30: the inside of a window as
    // large as the screen is that much smaller, so that the status bar at
    // its bottom stays on the screen.
    const QList<QRect> schermen = {QRect(0, 0, 1920, 1040)};
    const QMargins rand(4, 30, 4, 4);
    EXPECT_EQ(plaatsingOpScherm(QRect(20, 20, 660000, 660000), schermen, rand), QRect(0, 0, 1912, 1006));
    // One that fits with its frame stays; one whose frame would cross the
    // bottom edge moves up by the frame.
    EXPECT_EQ(plaatsingOpScherm(QRect(20, 30, 800, 600), schermen, rand), QRect(20, 30, 800, 600));
    EXPECT_EQ(plaatsingOpScherm(QRect(20, 440, 800, 600), schermen, rand), QRect(20, 406, 800, 600));
}
