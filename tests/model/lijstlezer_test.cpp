// Reading a list file through a small buffer that is refilled as the reading
// advances gives what reading the whole file in memory gives: the same list,
// and for a damaged or short file the same message.
#include "lijsthulp.h"
#include "model/oudeindeling.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace ab {
namespace {

using namespace lijsthulp;

// A reader of bytes through a buffer of venster bytes, whose source hands out
// at most perKeer bytes a call and claims grootte bytes (-1: as many as there are).
BinLezer doorVenster(const QByteArray &bytes, qsizetype venster, qsizetype perKeer = qsizetype(1) << 30,
                     qint64 grootte = -1)
{
    auto gegeven = std::make_shared<qsizetype>(0);
    return BinLezer(
        [bytes, gegeven, perKeer](char *doel, qsizetype n) {
            const qsizetype k = std::min({n, perKeer, bytes.size() - *gegeven});
            std::memcpy(doel, bytes.constData() + *gegeven, size_t(k));
            *gegeven += k;
            return k;
        },
        grootte < 0 ? bytes.size() : grootte, venster);
}

// A reader through a buffer of venster bytes from a source that reads at any
// position (as a file is read, parts of it by several threads): at most
// perKeer bytes a call, claiming grootte bytes (-1: as many as there are); a
// read of any byte from kapot on fails (-1: none does).
BinLezer opPlek(const QByteArray &bytes, qsizetype venster, qsizetype perKeer = qsizetype(1) << 30, qint64 grootte = -1,
                qint64 kapot = -1)
{
    return BinLezer(
        BinPlekBron([bytes, perKeer, kapot](char *doel, qsizetype n, qint64 plek) -> qsizetype {
            if (kapot >= 0 && plek + n > kapot)
                throw LeesFout(QStringLiteral("device gone"));
            if (plek >= bytes.size())
                return 0;
            const qsizetype k = std::min({n, perKeer, bytes.size() - qsizetype(plek)});
            std::memcpy(doel, bytes.constData() + plek, size_t(k));
            return k;
        }),
        grootte < 0 ? bytes.size() : grootte, venster);
}

// What a read gave: the list, or the message it was refused with.
struct Uitkomst {
    GelezenLijst g;
    QString fout;
};

Uitkomst leesDoor(BinLezer &l, const LijstVerdeling &verdeling)
{
    Uitkomst u;
    try {
        u.g = LeesLijst(l, LijstDocument{}, taal, false, u'.', verdeling);
    } catch (const BestandFout &f) {
        u.fout = f.omschrijving();
    }
    return u;
}

Uitkomst leesDoor(BinLezer &l, int draden = 0)
{
    LijstVerdeling v;
    v.draden = draden;
    return leesDoor(l, v);
}

Uitkomst leesHeel(const QByteArray &bytes, int draden = 0)
{
    BinLezer l(bytes);
    return leesDoor(l, draden);
}

void verwachtZelfdeUitkomst(const Uitkomst &a, const Uitkomst &b)
{
    ASSERT_EQ(a.fout, b.fout);
    ASSERT_EQ(a.g.soort, b.g.soort);
    if (a.g.soort != GelezenLijst::Soort::Lijst)
        return;
    verwachtZelfdeLijst(a.g.doc, b.g.doc);
    EXPECT_EQ(a.g.percentages, b.g.percentages);
    EXPECT_EQ(a.g.lijsten.subcategorieen, b.g.lijsten.subcategorieen);
    EXPECT_EQ(a.g.lijsten.extraLijst, b.g.lijsten.extraLijst);
    EXPECT_EQ(a.g.opslagDatum, b.g.opslagDatum);
}

// A business list whose entries have texts of many lengths (some longer than
// the smallest buffers), extra columns of every kind and templates.
LijstDocument langeLijst(qint32 n)
{
    LijstDocument doc = volleLijst();
    doc.kolommen.kolomBestaat[kExtraTekst1] = true;
    doc.kolommen.kolomPositie[kExtraTekst1] = doc.kolommen.aantalKolommen;
    doc.kolommen.aantalKolommen = qint16(doc.kolommen.aantalKolommen + 1);
    doc.rekeningen.clear();
    for (qint32 i = 0; i < n; ++i)
        doc.rekeningen.append(rekening(45000 + i, quint8(i % 2), i % 3 ? "Rent" : "Car",
                                       QStringLiteral("payment %1 ").arg(i).repeated(1 + i % 17), 1000 * i,
                                       i % 9 ? Bedrag(1000) * i * 100 / (100 + i % 23) : 0));
    for (qint32 i = 0; i < n; ++i) {
        doc.extraBedragPlek(0, i) = -7 * i;
        doc.extraLijstPlek(0, i) = QStringLiteral("v%1").arg(i % 4);
        doc.extraLijstPlek(2, i) = i % 2 ? "Car" : "";
        doc.extraTekstPlek(0, i) = QStringLiteral("\u00e9 %1").arg(i).repeated(i % 40);
        doc.extraTekstPlek(1, i) = i % 5 ? QString() : QStringLiteral("note %1").arg(i);
    }
    return doc;
}

TEST(LijstLezer, ThroughASmallBufferTheListIsTheSameAsReadWhole)
{
    const QByteArray bytes = LijstNaarBytes(langeLijst(400), taal, opslagDatum, 77);
    const Uitkomst heel = leesHeel(bytes);
    ASSERT_EQ(heel.g.soort, GelezenLijst::Soort::Lijst);
    ASSERT_EQ(heel.g.doc.aantalRekeningen(), 400);
    // Buffers smaller than many texts, of odd sizes, and a source that gives
    // a few bytes a call: records straddle the buffer's edges everywhere.
    struct Geval { qsizetype venster, perKeer; };
    for (const Geval g : {Geval{64, 1 << 30}, Geval{97, 1 << 30}, Geval{1000, 1 << 30}, Geval{333, 7},
                          Geval{qsizetype(1) << 20, 1 << 30}}) {
        SCOPED_TRACE(testing::Message() << g.venster << " " << g.perKeer);
        BinLezer l = doorVenster(bytes, g.venster, g.perKeer);
        verwachtZelfdeUitkomst(leesDoor(l), heel);
    }
    // Through the old-layout dispatch as well.
    BinLezer l = doorVenster(bytes, 100);
    OudeIndeling indeling = OudeIndeling::A;
    const GelezenLijst g = LeesLijstOfOude(l, QStringLiteral("x.kbxg"), LijstDocument{}, taal, false, u'.', &indeling);
    EXPECT_EQ(indeling, OudeIndeling::Geen);
    verwachtZelfdeLijst(g.doc, heel.g.doc);
}

TEST(LijstLezer, EveryTruncationIsRefusedAsWhenReadWhole)
{
    for (const QByteArray &goed : {LijstNaarBytes(volleLijst(), taal, opslagDatum, 0),
                                   LijstNaarBytes(langeLijst(6), taal, opslagDatum, 0)}) {
        for (qsizetype n = 0; n <= goed.size(); ++n) {
            const QByteArray kort = goed.left(n);
            const Uitkomst heel = leesHeel(kort);
            for (const qsizetype venster : {64, 97}) {
                SCOPED_TRACE(testing::Message() << n << " of " << goed.size() << ", buffer " << venster);
                BinLezer l = doorVenster(kort, venster);
                verwachtZelfdeUitkomst(leesDoor(l), heel);
                // A source that ends before the size it was opened with (the
                // file shrank meanwhile): refused, or what was there read whole.
                BinLezer m = doorVenster(kort, venster, 1 << 30, goed.size());
                const Uitkomst gekrompen = leesDoor(m);
                if (gekrompen.fout.isEmpty() || n == goed.size())
                    verwachtZelfdeUitkomst(gekrompen, heel);
            }
            // Shared out over threads.
            if (n % 3 == 0) {
                SCOPED_TRACE(testing::Message() << n << " of " << goed.size() << ", threads");
                BinLezer l = doorVenster(kort, 150);
                verwachtZelfdeUitkomst(leesDoor(l, 2), heel);
            }
        }
    }
}

TEST(LijstLezer, SharedOutOverThreadsTheListIsTheSame)
{
    const QByteArray bytes = LijstNaarBytes(langeLijst(500), taal, opslagDatum, 0);
    const Uitkomst heel = leesHeel(bytes, 1);
    ASSERT_EQ(heel.g.soort, GelezenLijst::Soort::Lijst);
    ASSERT_GT(heel.g.percentages.size(), 10);
    for (const int draden : {2, 3, 8}) {
        SCOPED_TRACE(draden);
        verwachtZelfdeUitkomst(leesHeel(bytes, draden), heel);
        for (const qsizetype venster : {1000, 4096}) {
            BinLezer l = doorVenster(bytes, venster, 300);
            verwachtZelfdeUitkomst(leesDoor(l, draden), heel);
        }
    }
}

// Texts as long as a list file holds them, read by several threads (which
// put the texts of a list of that length in blocks of a fixed size), give
// what reading in order gives.
TEST(LijstLezer, LongTextsSharedOutOverThreadsAreTheSame)
{
    LijstDocument doc = langeLijst(0);
    for (qint32 i = 0; i < 300; ++i) {
        const qsizetype n = i % 7 ? 32767 - i % 5 : 1 + i;
        doc.rekeningen.append(rekening(45000 + i, quint8(i % 2), "Rent", QString(n, QChar(u'a' + i % 26)), 100 * i, 0));
        doc.extraTekstPlek(0, i) = QString(i % 3 ? 20000 + i : 0, QChar(u'A' + i % 26));
    }
    const QByteArray bytes = LijstNaarBytes(doc, taal, opslagDatum, 0);
    const Uitkomst heel = leesHeel(bytes, 1);
    ASSERT_EQ(heel.g.soort, GelezenLijst::Soort::Lijst);
    ASSERT_EQ(heel.g.doc.rekeningen[1].rekOmschrijving.size(), 32766);
    for (const int draden : {2, 8}) {
        SCOPED_TRACE(draden);
        verwachtZelfdeUitkomst(leesHeel(bytes, draden), heel);
    }
}

TEST(LijstLezer, DamageFoundByAThreadIsTheFirstAsReadInOrder)
{
    // A byte of the entries or the extra texts changed to each of two values:
    // the threads give the list, or the message, that reading in order gives.
    const QByteArray goed = LijstNaarBytes(langeLijst(60), taal, opslagDatum, 0);
    const qsizetype eersteTekst = goed.indexOf(codeerBytes(QByteArray("\xe9 1", 3)));
    ASSERT_GT(eersteTekst, 0);
    for (qsizetype pos = eersteTekst - 2; pos < goed.size(); pos += 97) {
        for (const char waarde : {char(0xFF), char(0x02)}) {
            QByteArray b = goed;
            b[pos] = waarde;
            SCOPED_TRACE(testing::Message() << pos << " " << int(waarde));
            const Uitkomst inVolgorde = leesHeel(b, 1);
            verwachtZelfdeUitkomst(leesHeel(b, 3), inVolgorde);
            BinLezer l = doorVenster(b, 2000);
            verwachtZelfdeUitkomst(leesDoor(l, 4), inVolgorde);
        }
    }
}

// A reader of the bytes whose source fails once more than grens bytes were given.
BinLezer lezerDieFaalt(const QByteArray &bytes, qsizetype grens, qsizetype venster)
{
    auto gegeven = std::make_shared<qsizetype>(0);
    return BinLezer(
        [&bytes, gegeven, grens](char *doel, qsizetype n) -> qsizetype {
            if (*gegeven > grens)
                throw LeesFout(QStringLiteral("device gone"));
            const qsizetype k = std::min(n, bytes.size() - *gegeven);
            std::memcpy(doel, bytes.constData() + *gegeven, size_t(k));
            *gegeven += k;
            return k;
        },
        bytes.size(), venster);
}

TEST(LijstLezer, AFailureToReadIsNotTakenForDamage)
{
    const QByteArray bytes = LijstNaarBytes(langeLijst(50), taal, opslagDatum, 0);
    BinLezer l = lezerDieFaalt(bytes, 1000, 256);
    try {
        LeesLijst(l, LijstDocument{}, taal, false, u'.');
        ADD_FAILURE() << "read on";
    } catch (const LeesFout &f) {
        EXPECT_EQ(f.omschrijving(), QStringLiteral("device gone"));
    }
    // The same when the entries are shared out over threads.
    BinLezer m = lezerDieFaalt(bytes, 3000, 1000);
    EXPECT_THROW(LeesLijst(m, LijstDocument{}, taal, false, u'.', 3), LeesFout);
}

TEST(LijstLezer, ValuesStraddlingTheBufferAreReadWhole)
{
    BinSchrijver s;
    for (int i = 0; i < 50; ++i) {
        s.schrijfByte(quint8(i));
        s.schrijfCurrency(Bedrag(i) * 1000003);
        s.schrijfTekst(QString(i, QChar(u'a' + i % 26)));
    }
    s.schrijfLong(-5);
    const QByteArray b = s.data();
    BinLezer l = doorVenster(b, 16, 3);
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(l.leesByte(), quint8(i));
        ASSERT_EQ(l.leesCurrency(), Bedrag(i) * 1000003);
        ASSERT_EQ(l.leesTekst(), QString(i, QChar(u'a' + i % 26)));
    }
    EXPECT_EQ(l.over(), 4);
    // Too few bytes left: the same message as for bytes in memory.
    BinLezer heel(b);
    heel.zetPositie(b.size() - 4);
    l.leesInteger();
    heel.leesInteger();
    QString a, c;
    try { l.leesLong(); } catch (const BestandFout &f) { a = f.omschrijving(); }
    try { heel.leesLong(); } catch (const BestandFout &f) { c = f.omschrijving(); }
    EXPECT_FALSE(a.isEmpty());
    EXPECT_EQ(a, c);
}

TEST(LijstLezer, ReadAheadByTheThreadsGivesWhatReadingInOrderGives)
{
    // Records across the buffers' edges everywhere, buffers too small for
    // some records, a source that gives a few bytes a call.
    const QByteArray bytes = LijstNaarBytes(langeLijst(500), taal, opslagDatum, 0);
    const Uitkomst heel = leesHeel(bytes, 1);
    ASSERT_EQ(heel.g.soort, GelezenLijst::Soort::Lijst);
    struct Geval { int draden; qsizetype venster, perKeer; };
    for (const Geval g : {Geval{2, 1000, 1 << 30}, Geval{3, 300, 7}, Geval{8, 4096, 1 << 30}, Geval{3, 64, 1 << 30},
                          Geval{4, qsizetype(1) << 20, 1000}}) {
        SCOPED_TRACE(testing::Message() << g.draden << " " << g.venster << " " << g.perKeer);
        BinLezer l = opPlek(bytes, g.venster, g.perKeer);
        verwachtZelfdeUitkomst(leesDoor(l, g.draden), heel);
    }
}

TEST(LijstLezer, ReadAheadMeetsDamageShortFilesAndFailuresInOrder)
{
    const QByteArray goed = LijstNaarBytes(langeLijst(60), taal, opslagDatum, 0);
    const qsizetype eersteTekst = goed.indexOf(codeerBytes(QByteArray("\xe9 1", 3)));
    ASSERT_GT(eersteTekst, 0);
    for (qsizetype pos = std::max<qsizetype>(eersteTekst - 1600, 0); pos < goed.size(); pos += 211) {
        // A changed byte: the list, or the message of the first fault.
        for (const char waarde : {char(0xFF), char(0x02)}) {
            QByteArray b = goed;
            b[pos] = waarde;
            SCOPED_TRACE(testing::Message() << pos << " " << int(waarde));
            BinLezer l = opPlek(b, 500);
            verwachtZelfdeUitkomst(leesDoor(l, 3), leesHeel(b, 1));
        }
        SCOPED_TRACE(testing::Message() << "ends at " << pos);
        // A file that ends there, or that claims to go on (it shrank
        // meanwhile): the message of a short file, or the list read whole.
        const QByteArray kort = goed.left(pos);
        const Uitkomst heel = leesHeel(kort, 1);
        BinLezer l = opPlek(kort, 500);
        verwachtZelfdeUitkomst(leesDoor(l, 3), heel);
        BinLezer m = opPlek(kort, 500, 1 << 30, goed.size());
        EXPECT_FALSE(leesDoor(m, 3).fout.isEmpty());
        // A read that fails there: the failure, not damage.
        BinLezer f = opPlek(goed, 500, 1 << 30, -1, pos);
        EXPECT_THROW(LeesLijst(f, LijstDocument{}, taal, false, u'.', 3), LeesFout);
    }
}

TEST(LijstLezer, ALongListReadByItsOwnThreadsGivesWhatReadingInOrderGives)
{
    // Long enough that the reader chooses its threads itself and cuts the
    // records into pieces only at some of their starts (here from 2,000
    // entries on, at least 16 records a piece): the list, or the message of
    // the first fault, is that of reading in order, through the read-ahead
    // (buffers of many records) and through the reader's own buffer.
    LijstVerdeling zelf;
    zelf.zelfVanaf = 2000;
    zelf.minPerStuk = 16;
    LijstDocument doc = langeLijst(0);
    const qint32 n = 5003;
    for (qint32 i = 0; i < n; ++i)
        doc.rekeningen.append(rekening(45000 + i % 900, quint8(i % 2), i % 3 ? "Rent" : "Car",
                                       QStringLiteral("p%1").arg(i).repeated(i % 5), 1000 * i, i % 9 ? 1000 * i : 0));
    for (qint32 i = 0; i < n; ++i) {
        doc.extraBedragPlek(0, i) = i;
        doc.extraTekstPlek(0, i) = QStringLiteral("t%1").arg(i % 7).repeated(i % 3);
    }
    const QByteArray goed = LijstNaarBytes(doc, taal, opslagDatum, 0);
    const qsizetype eersteTekst = goed.indexOf(codeerBytes(QByteArray("t1")));
    ASSERT_GT(eersteTekst, 0);
    QList<qsizetype> plekken{-1}; // -1: undamaged
    for (int k = 0; k < 4; ++k)
        plekken.append(eersteTekst + (goed.size() - eersteTekst) * (2 * k + 1) / 8);
    for (const qsizetype pos : plekken) {
        for (const char waarde : {char(0xFF), char(0x02)}) {
            QByteArray b = goed;
            if (pos >= 0)
                b[pos] = waarde;
            SCOPED_TRACE(testing::Message() << pos << " " << int(waarde));
            const Uitkomst inVolgorde = leesHeel(b, 1);
            for (const qsizetype venster : {qsizetype(16) << 10, qsizetype(4) << 10}) {
                BinLezer l = opPlek(b, venster);
                verwachtZelfdeUitkomst(leesDoor(l, zelf), inVolgorde);
            }
            if (pos < 0)
                break;
        }
    }
}

} // namespace
} // namespace ab
