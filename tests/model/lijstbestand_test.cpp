/*
 * Checks the list file format from both sides: documents are turned into bytes by LijstNaarBytes,
 * read back by lees or LeesLijstBytes, and compared with what went in. Where a round trip would
 * hide an error made by both writer and reader, the tests look at the bytes themselves, at offsets
 * added up from the field sizes or found by a recognisable filler number. Old versions are built
 * by hand, field by field, because the writer produces just versions 4 and 5 here. The damage
 * tests start from a good list, spoil one thing and expect a BestandFout, except for column
 * layouts and widths that can be replaced by defaults. The password tests come last and follow a
 * typed password until it is a stored verifier.
 */
#include "columns/kolommen.h"
#include "model/ansi.h"
#include "model/binair.h"
#include "model/lijstbestand.h"
#include "model/nieuwelijst.h"
#include "model/wachtwoord.h"
#include "model/lijsthulp.h"
#include "support/gescripte_berichten.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace ab;
using namespace ab::lijsthulp;


TEST(LijstBestand, RoundTripOfStandardAndBusinessLists)
{
    for (const LijstDocument &doc : {lijst(false), lijst(true), volleLijst()}) {
        const GelezenLijst g = lees(LijstNaarBytes(doc, taal, opslagDatum, 17));
        ASSERT_EQ(g.soort, GelezenLijst::Soort::Lijst);
        verwachtZelfdeLijst(g.doc, doc);
        EXPECT_EQ(g.opslagDatum, opslagDatum);
    }
}

TEST(LijstBestand, ExtraValuesAreReadIntoArraysOfTheEntriesWithEqualTextsShared)
{
    LijstDocument doc = volleLijst();
    for (qint32 i = 0; i < doc.aantalRekeningen(); ++i) {
        // The remainder makes entries 0 and 2 both "same 0" and entry 1 "same 1", and the extra
        // text of column 17 repeats the description. Sharing can so be seen between entries as
        // well as between two kinds of text.
        doc.rekeningen[i].rekOmschrijving = QStringLiteral("same %1").arg(i % 2);
        doc.extraTekstPlek(1, i) = QStringLiteral("same %1").arg(i % 2);
    }
    const GelezenLijst g = lees(LijstNaarBytes(doc, taal, opslagDatum, 0));
    ASSERT_EQ(g.soort, GelezenLijst::Soort::Lijst);
    const LijstDocument &d = g.doc;
    verwachtZelfdeLijst(d, doc);
    // An array for each extra column, as long as the entries; none for a
    // column that does not exist (the text of column 16 was not saved).
    for (int j = 0; j < 3; ++j) {
        const auto lengte = [&](int code) { return d.kolommen.kolomBestaat[size_t(code)] ? d.rekeningen.size() : 0; };
        EXPECT_EQ(d.rekExtraBedrag[size_t(j)].size(), lengte(kExtraBedrag1 + j)) << j;
        EXPECT_EQ(d.rekExtraLijst[size_t(j)].size(), lengte(kExtraLijst1 + j)) << j;
        EXPECT_EQ(d.rekExtraTekst[size_t(j)].size(), lengte(kExtraTekst1 + j)) << j;
        // each read as one plain array
        const auto plat = [](const auto &v) { return v.isEmpty() || v.isPlat(); };
        EXPECT_TRUE(plat(d.rekExtraBedrag[size_t(j)]) && plat(d.rekExtraLijst[size_t(j)]) && plat(d.rekExtraTekst[size_t(j)])) << j;
    }
    EXPECT_EQ(d.extraTekst(0, 0), "");
    // Equal texts are one value, among descriptions and extra texts alike.
    EXPECT_EQ(d.rekeningen[0].rekOmschrijving.constData(), d.rekeningen[2].rekOmschrijving.constData());
    // Comparing constData compares addresses, not contents: the description of entry 0 and the
    // extra text of entry 2 must point to the same characters.
    EXPECT_EQ(d.rekeningen[0].rekOmschrijving.constData(), d.extraTekst(1, 2).constData());
    EXPECT_NE(d.rekeningen[0].rekOmschrijving.constData(), d.rekeningen[1].rekOmschrijving.constData());
    EXPECT_EQ(d.extraLijst(0, 0).constData(), d.extraLijst(0, 2).constData());
}

TEST(LijstBestand, ALongListRoundTripsThroughLargeTextBlocks)
{
    // Megabytes of texts of every length up to 45 (most distinct, some
    // recurring), so that the texts fill several large blocks; the list
    // read stays valid after the reader is gone and frees all when dropped.
    LijstDocument doc = lijst(true);
    const qint32 n = 60000;
    doc.rekeningen.clear();
    doc.rekeningen.reserve(n);
    for (qint32 i = 0; i < n; ++i) {
        // Every fifth entry gets one of seven recurring texts; the others repeat their own number
        // and are cut off. For i = 59999 that is "59999 " six times, cut to 1 + 14 = 15
        // characters.
        const QString omschrijving = i % 5 == 0 ? QStringLiteral("monthly %1").arg(i % 7)
                                                : QStringLiteral("%1 ").arg(i).repeated(1 + i % 6).left(1 + i % 45);
        doc.rekeningen.append(rekening(45000 + i % 3000, quint8(i % 2), i % 3 ? "Rent" : "", omschrijving, i, i / 2));
    }
    LijstDocument gelezen;
    {
        GelezenLijst g = lees(LijstNaarBytes(doc, taal, opslagDatum, 0));
        ASSERT_EQ(g.soort, GelezenLijst::Soort::Lijst);
        // The document is moved out before g goes at the end of this block, so the comparison
        // below fails if the texts still depend on anything that g or the reader owned.
        gelezen = std::move(g.doc);
    }
    verwachtZelfdeLijst(gelezen, doc);
    // Read, and with its end readied for a new entry, the list is one plain
    // array (a value is one load), with room to grow.
    gelezen.maakRuimteKlaar();
    EXPECT_TRUE(gelezen.rekeningen.isPlat());
    EXPECT_GT(gelezen.rekeningen.capacity(), n);
    // Entries 5 and 40 are both multiples of 5 with remainder 5 modulo 7, so both are "monthly 5"
    // and must share one address, even with 35 entries between them.
    EXPECT_EQ(gelezen.rekeningen[5].rekOmschrijving.constData(), gelezen.rekeningen[40].rekOmschrijving.constData());
    // This copy outlives the list it came from. Assigning an empty document on the next line drops
    // the list's hold on its text blocks, and the block with this text has to stay readable for as
    // long as the copy exists.
    const Tekst kopie = gelezen.rekeningen[n - 1].rekOmschrijving;
    gelezen = LijstDocument{};
    EXPECT_EQ(kopie, doc.rekeningen[n - 1].rekOmschrijving);
}

TEST(LijstBestand, ValueListsAreDistinctSortedWithoutRegardToCase)
{
    const LijstDocument doc = volleLijst();
    WaardeLijsten lijsten;
    const GelezenLijst g = lees(LijstNaarBytes(doc, taal, opslagDatum, 0, &lijsten));
    // Texts that differ only in case are two values; the empty text is a value too.
    EXPECT_EQ(lijsten.subcategorieen, (QStringList{"", "Rent", "rent", "salary"}));
    // Between texts that differ only in case the capital does not decide the order: "Rent" stands
    // before "rent" above, but "car" before "Car" here.
    EXPECT_EQ(lijsten.extraLijst[0], (QStringList{"car", "Car"}));
    EXPECT_TRUE(lijsten.extraLijst[1].isEmpty()); // column 14 does not exist
    EXPECT_EQ(lijsten.extraLijst[2], (QStringList{"v0", "v1", "v2"}));
    // The writer filled lijsten while saving; the reader builds g.lijsten from the bytes. They
    // must agree, or the choices offered would differ between a list just saved and the same list
    // opened again.
    EXPECT_EQ(g.lijsten.subcategorieen, lijsten.subcategorieen);
    // Percentages of a business list: (incl - excl) x 100 / excl, one text each.
    EXPECT_EQ(g.percentages, (QStringList{"21.0%", "0.0%"}));
}

TEST(LijstBestand, FieldsAsTheFormatGivesThem)
{
    LijstDocument doc = lijst(false);
    doc.rekeningen.clear();
    const QByteArray b = LijstNaarBytes(doc, taal, opslagDatum, 9999);
    // The length 13 is given explicitly because the marker begins with two zero bytes, at which a
    // plain C string would end. Byte 13 is then the version and bytes 14 and 15 are the length of
    // the empty password.
    EXPECT_EQ(b.left(13), QByteArray("\0\0KobaluxBoek", 13));
    EXPECT_EQ(quint8(b[13]), 4);
    EXPECT_EQ(b.mid(14, 2), QByteArray("\0\0", 2)); // no password
    // balances, description "Household", currency "EUR", kind, then the words
    const qsizetype woorden = 16 + 16 + 2 + 9 + 1 + 3 + 2;
    EXPECT_EQ(b.mid(woorden, 2), QByteArray("\xff\xff", 2));
    EXPECT_TRUE(b.endsWith("\r\nAccount Book list file"));

    // Entry count 0: the value list count, the entry count and then field 25 at once.
    BinLezer l(b);
    // 9999 is 0x270F, in the file 0F 27 00 00 with the lowest byte first. Searching for it gives a
    // fixed point to read from without adding up all the fields before it.
    l.zetPositie(b.indexOf(QByteArray("\x0f\x27\0\0", 4)) + 4); // after the filler 9999
    EXPECT_EQ(l.leesVlag(), false);
    EXPECT_EQ(l.leesLong(), 0);
    EXPECT_EQ(l.leesLong(), 0);
    EXPECT_EQ(l.leesInteger(), 0);

    // Sort item 16 together with a changed system name raises the version from 4 to 5. The words
    // are then stored in place of the -1, and the trailing space must come back unchanged.
    doc.sorteer.sorteerItem = 16;
    doc.systeemNamen[naamIncl] = "L127 ";
    const QByteArray b5 = LijstNaarBytes(doc, taal, opslagDatum, 9999);
    EXPECT_EQ(quint8(b5[13]), 5);
    EXPECT_NE(b5.mid(woorden, 2), QByteArray("\xff\xff", 2));
    EXPECT_EQ(lees(b5).doc.systeemNamen[naamIncl], "L127 ");
}

TEST(LijstBestand, TextsAreScrambledAsTheScramblerDoes)
{
    // Every character of the code page, at positions beyond the scrambler's period.
    QByteArray alle;
    // 7 and 256 have no common factor, so each run of 256 steps gives every byte value once; 700
    // bytes go through the code page more than twice.
    for (int i = 0; i < 700; ++i)
        alle.append(char((i * 7) % 256));
    const QString tekst = ansiNaarTekst(alle);
    LijstDocument doc = lijst(false);
    doc.eigenschappen.lijstBeschrijving = tekst;
    const QByteArray b = LijstNaarBytes(doc, taal, opslagDatum, 0);
    // The text starts at 34: 16 bytes of marker, version and empty password, 16 bytes of balances
    // and 2 bytes of length. Comparing with codeerBytes here catches a scrambler that merely
    // undoes itself on reading.
    EXPECT_EQ(b.mid(32 + 2, 700), codeerBytes(alle));
    EXPECT_EQ(lees(b).doc.eigenschappen.lijstBeschrijving, tekst);
    // A character the code page lacks is saved as "?".
    doc.eigenschappen.lijstBeschrijving = QStringLiteral("a\u4E2Db");
    EXPECT_EQ(lees(LijstNaarBytes(doc, taal, opslagDatum, 0)).doc.eigenschappen.lijstBeschrijving, "a?b");
}

TEST(LijstBestand, EntryTextsOfEveryLengthAndManyValuesAreWrittenAsThePlainEncoderDoes)
{
    // Descriptions and extra texts of every length from 0 to 300 (the scrambler
    // works on blocks of bytes, the last one partly again), in the
    // entries' compact form, plus one the code page cannot hold; 600
    // subcategories in blocks of their own, with copies that share their bytes.
    LijstDocument doc = volleLijst();
    doc.rekeningen.clear();
    // Seed 1 starts 12, 49, 86 and seed 2 starts 23, 60, 97, so descriptions and extra texts of
    // equal length differ. As 37 is odd, longer texts contain every byte value, zero included,
    // which is why the lengths are passed along explicitly below.
    const auto tekstVan = [](int lengte, int zaad) {
        QByteArray b;
        for (int i = 0; i < lengte; ++i)
            b.append(char((i * 37 + zaad * 11 + 1) % 256));
        return b;
    };
    QVector<Tekst> subs;
    // 7919 and 600 have no common factor, so the remainders are the numbers 0 to 599 once each in
    // a mixed order: 0, 119, 238 and so on. The value list cannot come out sorted merely because
    // the input was.
    for (int i = 0; i < 600; ++i)
        subs.append(QStringLiteral("sub %1").arg((i * 7919) % 600));
    for (int i = 0; i <= 300; ++i) {
        Rekening r;
        r.rekDatum = 45000 + i;
        r.rekBedrag = i;
        // Odd entries copy a value from subs and share its bytes; even ones build an equal text
        // with bytes of its own. Both must end up as one value in the list. The last entry, i =
        // 300, adds "sub 600", which subs does not have.
        r.rekSubcategorie = i % 2 ? Tekst(subs[(i * 3) % 600]) : Tekst(QStringLiteral("sub %1").arg(i * 2));
        r.rekOmschrijving = Tekst::uitAnsi(tekstVan(i, 1).constData(), i);
        const qint32 e = doc.voegRekeningToe(r);
        // The extra text's length runs against that of the description: entry 0 has 0 and 300
        // characters, entry 300 has 300 and 0. Short and long texts so meet in one entry.
        doc.extraTekstPlek(1, e) = Tekst::uitAnsi(tekstVan(300 - i, 2).constData(), 300 - i);
    }
    // This becomes entry 301, the one exception in the comparison at the end. Its subcategory is
    // left unset, which puts the empty text among the values.
    Rekening anders;
    anders.rekOmschrijving = QStringLiteral("a\u4E2Db");
    doc.voegRekeningToe(anders);
    // Puts each of the 600 values in an entry, as the loop above uses only part of them. The list
    // then has 301 + 1 + 600 = 902 entries.
    for (const Tekst &t : subs)
        doc.voegRekeningToe(Rekening{{45000, t, {}, 0, 0}, 1});
    doc.rekExtraLijst[2].resize(3); // an array shorter than the entries: empty values for the rest
    // Entries from 100 on now read as an empty extra text, so the check of the written bytes below
    // stops at 100 and covers lengths 300 down to 201.
    doc.rekExtraTekst[1].resize(100);

    WaardeLijsten lijsten;
    const QByteArray b = LijstNaarBytes(doc, taal, opslagDatum, 0, &lijsten);
    // Each text as a counted string scrambled by the plain scrambler.
    const auto gecodeerd = [](const QByteArray &t) {
        // The length is two bytes, low one first: 300 is 0x012C and is written as 2C 01. The
        // length itself is not scrambled, only the characters after it.
        return QByteArray(1, char(t.size() & 0xFF)) + char(t.size() >> 8) + codeerBytes(t);
    };
    for (int i = 0; i <= 300; ++i)
        EXPECT_TRUE(b.contains(gecodeerd(tekstVan(i, 1)))) << i;
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(b.contains(gecodeerd(tekstVan(300 - i, 2)))) << i;
    // "sub 0" to "sub 599", "sub 600" and the empty one.
    EXPECT_EQ(lijsten.subcategorieen.size(), 602);
    const GelezenLijst g = lees(b);
    ASSERT_EQ(g.soort, GelezenLijst::Soort::Lijst);
    ASSERT_EQ(g.doc.aantalRekeningen(), doc.aantalRekeningen());
    for (qint32 i = 0; i < doc.aantalRekeningen(); ++i) {
        const RekeningVelden &a = g.doc.rekeningen[i], &v = doc.rekeningen[i];
        EXPECT_EQ(a.rekSubcategorie.tekst(), v.rekSubcategorie.tekst()) << i;
        EXPECT_EQ(a.rekOmschrijving.tekst(), i == 301 ? QStringLiteral("a?b") : v.rekOmschrijving.tekst()) << i;
        EXPECT_EQ(g.doc.extraTekst(1, i).tekst(), doc.extraTekst(1, i).tekst()) << i;
        EXPECT_EQ(g.doc.extraLijst(2, i).tekst(), doc.extraLijst(2, i).tekst()) << i;
    }
}

TEST(LijstBestand, StandardListStoresNoAmountExclusive)
{
    const LijstDocument standaard = lijst(false);
    LijstDocument zakelijk = standaard;
    zakelijk.eigenschappen.zakelijk = true;
    // The columns have to follow the change of kind, since the column for the amount exclusive
    // belongs to a business list.
    StandaardKolommen(zakelijk, taal);
    // Same entries; a business list has one more Currency per entry (and longer titles).
    const qsizetype verschil = LijstNaarBytes(zakelijk, taal, opslagDatum, 0).size()
                               - LijstNaarBytes(standaard, taal, opslagDatum, 0).size();
    // A Currency takes 8 bytes, so the four entries of this list account for exactly 32. More
    // would mean that something else about the entries depends on the kind.
    EXPECT_EQ(verschil, 8 * standaard.aantalRekeningen());
}

TEST(LijstBestand, LimitsAreCheckedBeforeAnythingIsProduced)
{
    LijstDocument doc = lijst(false);
    // The currency has a one-byte length, so 255 characters is the longest that fits and must
    // survive; the first case below has one more.
    doc.eigenschappen.valuta = QString(255, u'x');
    EXPECT_EQ(lees(LijstNaarBytes(doc, taal, opslagDatum, 0)).doc.eigenschappen.valuta, doc.eigenschappen.valuta);

    struct Geval { const char *naam; void (*maak)(LijstDocument &); };
    // Each case passes one limit: a counted text holds at most 32767 characters, so 32768 is the
    // first length refused. A password still in typed form may not reach the file either;
    // BeschermWachtwoord has to turn it into a verifier first.
    const Geval gevallen[] = {
        {"currency of 256", [](LijstDocument &d) { d.eigenschappen.valuta = QString(256, u'x'); }},
        {"long description", [](LijstDocument &d) { d.rekeningen[1].rekOmschrijving = QString(32768, u'x'); }},
        {"long title", [](LijstDocument &d) { d.kolommen.kolomTitel[kExtraTekst3] = QString(40000, u'x'); }},
        {"typed password", [](LijstDocument &d) { d.eigenschappen.lijstWachtwoord = Wachtwoord::getypt("a"); }},
        {"too many values", [](LijstDocument &d) {
             // Every entry gets its own number as subcategory, which makes one distinct value more
             // than maxWaarden allows.
             d.rekeningen.resize(maxWaarden + 1);
             for (int i = 0; i < d.rekeningen.size(); ++i)
                 d.rekeningen[i].rekSubcategorie = QString::number(i);
         }},
    };
    for (const Geval &g : gevallen) {
        LijstDocument d = lijst(false);
        g.maak(d);
        EXPECT_THROW(LijstNaarBytes(d, taal, opslagDatum, 0), BestandFout) << g.naam;
    }
}

TEST(LijstBestand, OlderVersionsGetTheDefaultsForWhatTheyLack)
{
    // The document open at the moment supplies settings an old file has no field for. The values
    // differ from 0 so that the test can tell them from plain defaults: nummering 1 returns for
    // every version, watBTW 3 for a standard list.
    LijstDocument huidig;
    huidig.rapport.overzicht.watBTW = 3;
    huidig.kolommen.nummering = 1;
    for (int versie = 0; versie <= 2; ++versie) {
        for (bool zakelijk : {false, true}) {
            SCOPED_TRACE(testing::Message() << "version " << versie << (zakelijk ? " business" : " standard"));
            const GelezenLijst g = LeesLijstBytes(oudeVersie(versie, zakelijk), huidig, taal, true, u'.');
            ASSERT_EQ(g.soort, GelezenLijst::Soort::Lijst);
            const LijstDocument &d = g.doc;
            EXPECT_EQ(d.eigenschappen.beginsaldo, versie >= 1 ? 1000 : 0);
            EXPECT_EQ(d.eigenschappen.valuta, QString(QChar(u'\u20ac')));
            EXPECT_EQ(d.eigenschappen.zakelijk, zakelijk);
            EXPECT_EQ(d.eigenschappen.lijstBeschrijving, "Old list");
            EXPECT_TRUE(SysteemNamenStandaard(d.systeemNamen, taal));
            EXPECT_EQ(d.kolommen.kolomBestaat[kExcl], zakelijk);
            EXPECT_EQ(d.kolommen.aantalKolommen, zakelijk ? 7 : 5);
            EXPECT_TRUE(ZijnStandaardTitels(d, taal));
            EXPECT_EQ(d.kolommen.nummering, 1);
            EXPECT_EQ(d.filter.filterPercentage, -bedragEenheid);
            EXPECT_EQ(d.aantalRegelmatig(), 0);
            ASSERT_EQ(d.aantalRekeningen(), 2);
            EXPECT_EQ(d.rekeningen[0].rekSubcategorie, "food");
            EXPECT_EQ(d.rekeningen[0].rekOmschrijving, "groceries");
            EXPECT_EQ(d.rekeningen[0].rekBedragExcl, zakelijk ? 100000 : 0);
            EXPECT_EQ(d.rekeningen[1].rekSubcategorie, "rent");
            EXPECT_EQ(g.percentages, (zakelijk ? QStringList{"21.0%", "0.0%"} : QStringList{}));
            const OverzichtInstellingen &ov = d.rapport.overzicht;
            EXPECT_EQ(ov.per, 3);
            EXPECT_EQ(ov.watBTW, zakelijk ? 1 : 3); // read only in a business list
            EXPECT_EQ(ov.chkPercentages, 0);
            EXPECT_EQ(ov.chkOrder, versie >= 2 ? 1 : 0);
            EXPECT_FALSE(d.sorteer.oplopend);
            EXPECT_EQ(d.sorteer.sorteerItem, 3);
            // The file ends after the direction: the grouped list's defaults.
            const GegroepeerdInstellingen &gr = d.rapport.gegroepeerd;
            // Six of these seven values are fixed; chkOrder follows the overview's, so it is 1 for
            // version 2 and 0 for versions 0 and 1.
            EXPECT_EQ((std::array<int, 7>{gr.categorie, gr.periode, gr.per, gr.watBTW, gr.chkOrder, gr.chkGroepsnaam,
                                          gr.chkOnderaanLijst}),
                      (std::array<int, 7>{2, 2, 3, 0, ov.chkOrder, 1, 0}));
            EXPECT_TRUE(d.rapport.groepPerPagina);
            for (int code = 0; code < aantalKolomCodes; ++code)
                EXPECT_EQ(d.kolommen.groepKolomZichtbaar[size_t(code)], code == 0 || code == 1 || code == 3 || code == 4 || code == 5);
        }
    }
}

TEST(LijstBestand, VersionThreeStoresTheVatCriterionAsInteger)
{
    Bytes b;
    b.marker().byte(3).tekst({}).bedrag(0).bedrag(0).tekst("v3");
    // The currency is written by hand because tekst puts a two-byte length before the characters,
    // while this field has a single length byte.
    b.byte(3).s.schrijfBytes(codeerBytes("USD"));
    b.vlag(false).integer(-1);
    // columns: the standard list's, default titles
    b.integer(5).lang(9000).vlag(false).vlag(true);
    // Codes 4 and 5 share position 4, so six existing columns take the five places counted above;
    // -1 means not shown.
    const std::array<int, 10> posities = {0, 1, 2, 3, 4, 4, -1, -1, -1, -1};
    for (int code = 0; code < aantalKolomCodes; ++code) {
        // Code 16 exists but has position -1. Such a hidden column still has a title here and a
        // value for every entry further on, and a reader that went by visibility would lose its
        // place in the file.
        b.vlag(code <= 5 || code == kExtraTekst1).integer(code < 10 ? posities[size_t(code)] : code == kExtraTekst1 ? -1 : -1);
        if (code >= 10)
            b.tekst(QStringLiteral("title %1").arg(code));
        b.lang(1000 + code);
    }
    b.tekst(maakFilterAlles()).tekst(maakFilterAlles()).tekst(maakFilterAlles());
    // Version 3 has a whole percentage here, which the reader scales to the unit of amounts: 21
    // becomes 21 x bedragEenheid.
    b.integer(21);
    b.integer(1).tekst("Rent").datum(45000).byte(2).byte(1).byte(1).tekst("home").tekst("monthly");
    // The template's two amounts, then its three extra amounts, three extra list values and, on
    // the next line, three extra texts. All nine extras are present although just one extra column
    // exists.
    b.bedrag(-7500000).bedrag(0).bedrag(0).bedrag(0).bedrag(0).tekst({}).tekst({}).tekst({});
    b.tekst({}).tekst({}).tekst({});
    // Filler, flag, then a value list of one ("rent") and an entry count of one. The counts come
    // before the data, so the extra column's texts can be read ahead of the entries.
    b.lang(0).vlag(false).lang(1).tekst("rent").lang(1);
    b.tekst("hidden text"); // code 16 exists (hidden): one text per entry
    // An entry of a standard list has one amount; the 0 after it is the index of "rent" in the
    // value list, not a text.
    b.datum(45001).byte(1).bedrag(100).integer(0).tekst("x");
    b.integer(0).integer(0).integer(0).integer(2);
    b.datum(datumMin).datum(datumMax).tekst(maakFilterAlles()).byte(2).byte(0).datum(opslagDatum).byte(0).byte(0).byte(0);
    b.byte(100).integer(2).integer(0).integer(0).integer(0).byte(0);
    for (int code = 0; code < aantalKolomCodes; ++code)
        b.vlag(code == kExtraTekst1);
    // Group name off, below the list on, and no page for each group: the opposite of the defaults
    // an older file gets, so the test shows that these bytes are really read.
    b.byte(200).byte(0).byte(1).vlag(false);

    const GelezenLijst g = lees(b.klaar());
    ASSERT_EQ(g.soort, GelezenLijst::Soort::Lijst);
    const LijstDocument &d = g.doc;
    EXPECT_EQ(d.filter.filterPercentage, 21 * bedragEenheid);
    EXPECT_EQ(d.eigenschappen.valuta, "USD");
    EXPECT_EQ(d.kolommen.kolomTitel[kDatum], "L25");
    EXPECT_EQ(d.kolommen.kolomTitel[kExtraTekst1], "title 16");
    EXPECT_EQ(d.extraTekst(0, 0), "hidden text");
    ASSERT_EQ(d.aantalRegelmatig(), 1);
    EXPECT_EQ(d.regelmatig[0].regNaam, "Rent");
    EXPECT_EQ(d.regelmatig[0].regBedrag, -7500000);
    EXPECT_EQ(d.rapport.overzicht.watBTW, 2);
    EXPECT_EQ(d.rapport.gegroepeerd.chkOnderaanLijst, 1);
    EXPECT_EQ(d.rapport.gegroepeerd.chkGroepsnaam, 0);
    EXPECT_FALSE(d.rapport.groepPerPagina);
    EXPECT_TRUE(d.kolommen.groepKolomZichtbaar[kExtraTekst1]);
    EXPECT_FALSE(d.kolommen.groepKolomZichtbaar[kDatum]);
}

TEST(LijstBestand, NewerVersionAndWrongMarkerAreRefused)
{
    QByteArray b = LijstNaarBytes(lijst(false), taal, opslagDatum, 0);
    // 5 is the highest version written, so 6 stands for a newer program. The marker is still
    // right, which is why the answer is TeNieuw and not GeenLijst.
    b[13] = 6;
    EXPECT_EQ(lees(b).soort, GelezenLijst::Soort::TeNieuw);
    for (const QByteArray &geen : {QByteArray(), QByteArray("\0\0Kobalux", 9), QByteArray("\0\0KobaluxBoeK\4\0\0", 16),
                                   QByteArray(" Kobaluxar ")})
        EXPECT_EQ(lees(geen).soort, GelezenLijst::Soort::GeenLijst);
}

TEST(LijstBestand, DamagedFilesGiveAnErrorNeverACrash)
{
    const QByteArray goed = LijstNaarBytes(volleLijst(), taal, opslagDatum, 0);
    // Every truncation: a read failure, or the defaults once the grouped-list blocks are reached.
    const qsizetype groepBlok = goed.lastIndexOf(QByteArray("\x64\x01\x00", 3));
    ASSERT_GT(groepBlok, 0);
    // At 13 bytes the marker is complete but the version is gone; anything shorter is no list at
    // all, which the test above covers. Beyond groepBlok both outcomes are accepted, and the test
    // fails there only if something other than a BestandFout escapes.
    for (qsizetype n = 13; n < goed.size(); ++n) {
        const QByteArray kort = goed.left(n);
        if (n < groepBlok)
            EXPECT_THROW(lees(kort), BestandFout) << n;
        else
            (void)[&] { try { lees(kort); } catch (const BestandFout &) {} }();
    }

    // Hostile values in the fields of a small list.
    const LijstDocument doc = lijst(false);
    // The filler is chosen for its bytes: 0x01020304 is stored as 04 03 02 01 and marks the spot
    // from which the other offsets are counted.
    const QByteArray basis = LijstNaarBytes(doc, taal, opslagDatum, 0x01020304);
    const qsizetype vulling = basis.indexOf(QByteArray("\x04\x03\x02\x01", 4));
    const qsizetype subLijst = vulling + 4 + 2;
    // Skips the 4-byte value count and four texts with their two-byte lengths, 22 bytes together.
    // The check below makes sure that the entry count of 4 is really there, as otherwise the cases
    // would damage the wrong fields.
    const qsizetype aantal = subLijst + 4 + (2 + 6 + 6 + 8); // "", "Rent", "rent", "salary"
    ASSERT_EQ(basis.mid(aantal, 4), QByteArray("\x04\0\0\0", 4));
    struct Geval { const char *naam; qsizetype pos; QByteArray bytes; };
    // Within the first entry, after the 4-byte count, the date is at 4, the category at 12, the
    // amount at 13 and the subcategory index at 21. There are four values, so index 4 is the first
    // one out of range.
    const Geval gevallen[] = {
        {"negative value count", subLijst, QByteArray("\xff\xff\xff\xff", 4)},
        {"huge value count", subLijst, QByteArray("\xff\xff\xff\x7f", 4)},
        {"negative entry count", aantal, QByteArray("\xfe\xff\xff\xff", 4)},
        {"huge entry count", aantal, QByteArray("\x00\x00\x00\x10", 4)},
        {"entry date NaN", aantal + 4, QByteArray("\0\0\0\0\0\0\xf8\x7f", 8)},
        {"entry date beyond 9999", aantal + 4, QByteArray("\0\0\0\0\0\0\x70\x47", 8)},
        {"category 2", aantal + 12, QByteArray("\x02", 1)},
        {"subcategory index", aantal + 21, QByteArray("\x04\x00", 2)},
        {"negative index", aantal + 21, QByteArray("\xff\xff", 2)},
    };
    for (const Geval &g : gevallen) {
        QByteArray b = basis;
        b.replace(g.pos, g.bytes.size(), g.bytes);
        EXPECT_THROW(lees(b), BestandFout) << g.naam;
    }
}

TEST(LijstBestand, DamagedColumnsAndTemplatesAreRefused)
{
    LijstDocument doc = volleLijst();
    struct Geval { const char *naam; void (*maak)(LijstDocument &); };
    // With 19 column codes, positions run from -1 to 18 and a count goes up to 19; an interval
    // number runs from 1 to 99. Most cases are the first value outside such a range.
    const Geval gevallen[] = {
        {"position below -1", [](LijstDocument &d) { d.kolommen.kolomPositie[kDatum] = -2; }},
        {"position beyond every column", [](LijstDocument &d) { d.kolommen.kolomPositie[kExtraTekst2] = 19; }},
        {"negative column count", [](LijstDocument &d) { d.kolommen.aantalKolommen = -1; }},
        {"column count beyond every column", [](LijstDocument &d) { d.kolommen.aantalKolommen = 20; }},
        {"negative width", [](LijstDocument &d) { d.kolommen.kolomBreedte[kBTW] = -1; }},
        {"huge width", [](LijstDocument &d) { d.kolommen.kolomBreedte[kExtraTekst3] = 2000000000; }},
        {"interval unit 4", [](LijstDocument &d) { d.regelmatig[0].regIntervalSoort = 4; }},
        {"interval count 0", [](LijstDocument &d) { d.regelmatig[1].regIntervalNr = 0; }},
        {"interval count 100", [](LijstDocument &d) { d.regelmatig[0].regIntervalNr = 100; }},
        {"template date", [](LijstDocument &d) { d.regelmatig[0].regDatum = datumMax + 1; }},
        {"template date infinite", [](LijstDocument &d) { d.regelmatig[0].regDatum = std::numeric_limits<double>::infinity(); }},
        {"template category", [](LijstDocument &d) { d.regelmatig[0].regCategorie = 7; }},
        {"filter category", [](LijstDocument &d) { d.filter.filterCategorie = 3; }},
        {"filter date", [](LijstDocument &d) { d.filter.filterVan = std::nan(""); }},
        {"report choice", [](LijstDocument &d) { d.rapport.gegroepeerd.per = -2; }},
    };
    for (const Geval &g : gevallen) {
        LijstDocument d = doc;
        g.maak(d);
        EXPECT_THROW(lees(LijstNaarBytes(d, taal, opslagDatum, 0)), BestandFout) << g.naam;
    }
    // A sort item beyond 16 is written as 0 by us, so put it into the bytes.
    QByteArray b = LijstNaarBytes(lijst(false), taal, opslagDatum, 0);
    BinSchrijver staart; // filter category 2, sort item 0, save date
    staart.schrijfByte(2);
    staart.schrijfByte(0);
    staart.schrijfDatum(opslagDatum);
    const qsizetype sorteer = b.indexOf(staart.data());
    ASSERT_GT(sorteer, 0);
    b[sorteer + 1] = 17;
    EXPECT_THROW(lees(b), BestandFout);
}

TEST(LijstBestand, AColumnLayoutThatDoesNotFitBecomesTheDefaultOneWithAllData)
{
    const LijstDocument doc = volleLijst(); // business, extra columns 10, 13, 15, 17 at positions 7 to 10
    struct Geval { const char *naam; void (*maak)(KolomModel &); };
    // Each of these numbers is within its own range, unlike those in the test above, but together
    // they do not make a layout. For example, with 11 columns the last position is 10, so 11
    // leaves a gap. That is repaired instead of refused, since the entries are still readable.
    const Geval gevallen[] = {
        {"two columns at one position", [](KolomModel &k) { k.kolomPositie[kCategorie] = 0; }},
        {"a gap: more columns counted than shown", [](KolomModel &k) { k.aantalKolommen = 12; }},
        {"a position beyond the count", [](KolomModel &k) { k.kolomPositie[kExtraTekst2] = 11; }},
        {"no column shown", [](KolomModel &k) { k.aantalKolommen = 0; }},
        {"twins apart while shared", [](KolomModel &k) { k.kolomPositie[kExclUit] = 6; }},
        {"the date column missing", [](KolomModel &k) { k.kolomBestaat[kDatum] = false; }},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        LijstDocument d = doc;
        g.maak(d.kolommen);
        const GelezenLijst gelezen = lees(LijstNaarBytes(d, taal, opslagDatum, 0));
        EXPECT_TRUE(gelezen.kolommenHersteld);
        const KolomModel &k = gelezen.doc.kolommen;
        EXPECT_TRUE(KolomIndelingKlopt(k, true));
        EXPECT_EQ(k.aantalKolommen, 11);
        // Positions by column code: the pairs 4 and 5, and 6 and 7, share a place; the extra
        // columns 10, 13, 15 and 17 follow the fixed ones in order of code; -1 is for columns not
        // shown.
        const std::array<qint16, aantalKolomCodes> posities{0, 1, 2, 3, 4, 4, 5, 5, 6, -1, 7, -1, -1, 8, -1, 9, -1, 10, -1};
        EXPECT_EQ(k.kolomPositie, posities);
        EXPECT_EQ(k.kolomTitel[kExtraLijst3], "Extra 2");
        EXPECT_TRUE(BreedtesBruikbaar(k));
        // Everything else, the entries' extra values included, as stored.
        LijstDocument verwacht = doc;
        verwacht.kolommen = k;
        verwachtZelfdeLijst(gelezen.doc, verwacht);
    }

    // A column that does not exist is not shown, whatever position it kept.
    LijstDocument d = doc;
    // Position 3 already belongs to a fixed column. As this column does not exist, the number is
    // dropped and does not count as a clash that needs repair.
    d.kolommen.kolomPositie[kExtraBedrag2] = 3;
    const GelezenLijst gelezen = lees(LijstNaarBytes(d, taal, opslagDatum, 0));
    EXPECT_FALSE(gelezen.kolommenHersteld);
    verwachtZelfdeLijst(gelezen.doc, doc);
    EXPECT_FALSE(lees(LijstNaarBytes(doc, taal, opslagDatum, 0)).kolommenHersteld);
}

TEST(LijstBestand, WidthsThatCannotBeScaledOpenAsTheDefaults)
{
    const LijstDocument doc = volleLijst();
    struct Geval { const char *naam; void (*maak)(KolomModel &); bool standaard; };
    // Widths are scaled in proportion to their total and the reference width, so neither may be 0.
    // A hidden column has no part in that total, and its 0 is kept.
    const Geval gevallen[] = {
        {"every width 0", [](KolomModel &k) { k.kolomBreedte.fill(0); }, true},
        {"reference width 0", [](KolomModel &k) { k.kolomRuimte = 0; }, true},
        {"only a hidden column 0 wide", [](KolomModel &k) { k.kolomBreedte[kPercentage] = 0; }, false},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        LijstDocument d = doc;
        g.maak(d.kolommen);
        const GelezenLijst gelezen = lees(LijstNaarBytes(d, taal, opslagDatum, 0));
        const KolomModel &k = gelezen.doc.kolommen;
        EXPECT_FALSE(gelezen.kolommenHersteld);
        EXPECT_EQ(k.kolomPositie, doc.kolommen.kolomPositie);
        EXPECT_TRUE(BreedtesBruikbaar(k));
        if (g.standaard) {
            EXPECT_TRUE(k.breedtesVoorlopig); // fitted to the grid when shown
            // Default widths are pixels times 15 twips: 73 gives 1095 and 119 gives 1785.
            EXPECT_EQ(k.kolomBreedte[kDatum], 73 * 15);
            EXPECT_EQ(k.kolomBreedte[kBTW], 119 * 15);
            EXPECT_EQ(k.kolomBreedte[kExtraLijst1], 119 * 15);
        } else {
            EXPECT_EQ(k.kolomBreedte, d.kolommen.kolomBreedte);
            EXPECT_EQ(k.kolomRuimte, d.kolommen.kolomRuimte);
        }
    }
}

TEST(Wachtwoord, VerifierIsDecidedByTheTagAndChecked)
{
    // A typed password that begins with the prefix is hashed like any other.
    const QString raar = wachtwoordControlePrefix() + "v=19$m=1,t=1,p=1$abc$def";
    // The text looks like a verifier, but getypt tags it as typed. Were the prefix to decide, it
    // would be stored as it stands and the password would no longer open the list.
    Wachtwoord w = Wachtwoord::getypt(raar);
    BeschermWachtwoord(w);
    EXPECT_EQ(w.soort, Wachtwoord::Soort::Controle);
    EXPECT_NE(w.tekst, raar);
    EXPECT_TRUE(w.tekst.startsWith(wachtwoordControlePrefix()));
    EXPECT_TRUE(IsWachtwoordControle(w.tekst));
    EXPECT_TRUE(WachtwoordKlopt(raar, w));
    EXPECT_FALSE(WachtwoordKlopt(raar + " ", w));
    EXPECT_FALSE(WachtwoordKlopt({}, w));

    // A verifier survives the file; an older file's plain password is compared exactly.
    LijstDocument doc = lijst(false);
    doc.eigenschappen.lijstWachtwoord = w;
    const QByteArray b = LijstNaarBytes(doc, taal, opslagDatum, 0);
    EXPECT_EQ(lees(b).doc.eigenschappen.lijstWachtwoord, w);
    // With true as second argument the reader stops at the password and hands back the verifier,
    // so that the caller can check an answer with WachtwoordKlopt.
    const GelezenLijst gevraagd = lees(b, true);
    EXPECT_EQ(gevraagd.soort, GelezenLijst::Soort::WachtwoordNodig);
    EXPECT_EQ(gevraagd.wachtwoord, w);

    const Wachtwoord oud = wachtwoordUitBestand("Secret");
    EXPECT_EQ(oud.soort, Wachtwoord::Soort::OudPlat);
    EXPECT_TRUE(WachtwoordKlopt("Secret", oud));
    EXPECT_FALSE(WachtwoordKlopt("secret", oud));
    EXPECT_FALSE(WachtwoordKlopt("Secret ", oud));
    EXPECT_EQ(wachtwoordUitBestand({}).soort, Wachtwoord::Soort::Geen);

    // Verifiers that would cost too much to check, or are malformed, are not taken.
    QString duur = w.tekst;
    // Only the m cost changes; the rest is as BeschermWachtwoord made it, so the refusal comes
    // from that number alone.
    duur.replace(QRegularExpression("m=[0-9]+"), "m=4194304");
    EXPECT_FALSE(IsWachtwoordControle(duur));
    // Even the right password does not match now, because the verifier is rejected before any
    // hashing.
    EXPECT_FALSE(WachtwoordKlopt(raar, {Wachtwoord::Soort::Controle, duur}));
    EXPECT_FALSE(IsWachtwoordControle(wachtwoordControlePrefix() + "x"));
    doc.eigenschappen.lijstWachtwoord = {Wachtwoord::Soort::Controle, duur};
    // Opening fails with an error here; asking for a password would be pointless when no answer
    // could match.
    EXPECT_THROW(lees(LijstNaarBytes(doc, taal, opslagDatum, 0), true), BestandFout);
}

