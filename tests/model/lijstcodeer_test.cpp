// Encoding a list on several threads gives the bytes of one walk in order,
// whatever the number of threads and wherever the texts lie in memory; a
// limit exceeded gives the error a walk in order meets first.
#include "lijsthulp.h"
#include "support/bezettepool.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <semaphore>
#include <thread>

namespace ab {
namespace {

using namespace lijsthulp;

// A business list of n entries built in memory (every text a block of its
// own) with extra columns of each kind: subcategories first used all over
// the list (so every stretch meets values that earlier ones met and new
// ones), texts of every length up to 70, some the code page cannot hold,
// and extra arrays shorter than the entries. n / 4000 + 300 subcategories,
// 70 values in the first extra list.
LijstDocument gebouwdeLijst(qint32 n)
{
    LijstDocument doc = volleLijst();
    KolomModel &k = doc.kolommen;
    for (int code : {kExtraTekst1, kExtraTekst3, kExtraLijst2}) {
        k.kolomBestaat[size_t(code)] = true;
        k.kolomPositie[size_t(code)] = k.aantalKolommen;
        k.aantalKolommen = qint16(k.aantalKolommen + 1);
    }
    doc.rekeningen.clear();
    for (qint32 i = 0; i < n; ++i) {
        const QString sub = i % 11 == 0 ? QStringLiteral("late %1").arg(i / 4000) : QStringLiteral("sub %1").arg((i * 7919) % 300);
        QString omschrijving = QStringLiteral("%1 x").arg(i).repeated(1 + i % 9).left(i % 71);
        if (i % 997 == 5)
            omschrijving += QStringLiteral("\u4E2D");
        doc.rekeningen.append(rekening(45000 + i % 5000, quint8(i % 2), sub, omschrijving, 100 * i, i % 3 ? 90 * i : 0));
    }
    for (qint32 i = 0; i < n; ++i) {
        doc.extraBedragPlek(0, i) = i;
        doc.extraLijstPlek(0, i) = QStringLiteral("v%1").arg((i * 31) % 70);
        doc.extraLijstPlek(1, i) = i % 2 ? "Car" : "car";
        doc.extraTekstPlek(0, i) = QStringLiteral("t%1").arg(i).repeated(i % 13);
        doc.extraTekstPlek(1, i) = i % 5 ? QString() : QStringLiteral("note \u00e9 %1").arg(i);
        doc.extraTekstPlek(2, i) = QStringLiteral("%1").arg(i % 17);
    }
    doc.rekExtraBedrag[0].resize(n - n / 14);
    doc.rekExtraLijst[2].resize(n / 3);
    doc.rekExtraTekst[2].resize(n - n / 70);
    return doc;
}

// The entries shared out over draden threads in small pieces: a short list is
// cut into as many stretches and blocks as a long one.
LijstVerdeling fijn(int draden)
{
    LijstVerdeling v;
    v.draden = draden;
    v.loopStuk = 256;
    v.blokGrootte = 8192;
    return v;
}

// The bytes of SchrijfLijst on draden threads, gathered from its blocks.
QByteArray geschreven(const LijstDocument &doc, int draden, WaardeLijsten *lijsten = nullptr)
{
    QByteArray uit;
    SchrijfLijst(doc, taal, opslagDatum, 12, lijsten, [&uit](const char *b, qsizetype n) { uit.append(b, n); }, true,
                 fijn(draden));
    return uit;
}

QString fout(const LijstDocument &doc, int draden)
{
    try {
        geschreven(doc, draden);
    } catch (const BestandFout &f) {
        return f.omschrijving();
    }
    return {};
}

TEST(LijstCodeer, OverThreadsAndFromItsFileAListEncodesToTheSameBytes)
{
    // Entries that span many blocks of the writer.
    const LijstDocument doc = gebouwdeLijst(6000);
    WaardeLijsten lijsten;
    const QByteArray enkel = geschreven(doc, 1, &lijsten);
    EXPECT_EQ(enkel, LijstNaarBytes(doc, taal, opslagDatum, 12));
    EXPECT_EQ(lijsten.subcategorieen.size(), 300 + 2);
    EXPECT_EQ(lijsten.extraLijst[0].size(), 70);
    for (int draden : {2, 3, 7}) {
        WaardeLijsten l;
        EXPECT_EQ(geschreven(doc, draden, &l), enkel) << draden;
        EXPECT_EQ(l.subcategorieen, lijsten.subcategorieen) << draden;
        EXPECT_EQ(l.extraLijst, lijsten.extraLijst) << draden;
    }
    // The same list opened from its file (its texts in the reader's blocks).
    const GelezenLijst g = lees(enkel);
    ASSERT_EQ(g.soort, GelezenLijst::Soort::Lijst);
    for (int draden : {1, 4})
        EXPECT_EQ(geschreven(g.doc, draden), enkel) << draden;
}

TEST(LijstCodeer, BlocksGoOutOneAtATimeInOrderAndStayUntilTheNextCallReturns)
{
    const LijstDocument doc = gebouwdeLijst(6000);
    const QByteArray enkel = geschreven(doc, 1);
    for (int draden : {1, 4}) {
        // Each call checks that no other call is under way and that the block
        // before is still as it was handed over (the afvoer may still use it).
        QByteArray uit, vorigeKopie;
        const char *vorige = nullptr;
        std::atomic<int> bezig{0};
        int tegelijk = 0, veranderd = 0, blokken = 0, laatste = 0;
        SchrijfLijst(doc, taal, opslagDatum, 12, nullptr, [&](const char *b, qsizetype n) {
            if (bezig.fetch_add(1) != 0)
                ++tegelijk;
            if (vorige && QByteArray(vorige, vorigeKopie.size()) != vorigeKopie)
                ++veranderd;
            if (b) {
                uit.append(b, n);
                vorige = b;
                vorigeKopie = QByteArray(b, n);
                ++blokken;
            } else {
                ++laatste;
            }
            std::this_thread::yield(); // room for a thread that would come in between
            bezig.fetch_sub(1);
        }, true, fijn(draden));
        EXPECT_EQ(uit, enkel) << draden;
        EXPECT_EQ(tegelijk, 0) << draden;
        EXPECT_EQ(veranderd, 0) << draden;
        EXPECT_EQ(laatste, 1) << draden;
        EXPECT_GE(blokken, 8) << draden; // the entries span several blocks
    }
}

TEST(LijstCodeer, WhatTheAfvoerThrowsStopsTheWritingOnAnyThread)
{
    const LijstDocument doc = gebouwdeLijst(6000);
    for (int draden : {1, 4})
        for (int faalBij : {0, 1, 3, 7}) {
            int aanroepen = 0, daarna = 0, laatste = 0;
            bool gefaald = false;
            QString fout;
            try {
                SchrijfLijst(doc, taal, opslagDatum, 12, nullptr, [&](const char *b, qsizetype) {
                    if (!b) {
                        ++laatste;
                        return;
                    }
                    if (gefaald)
                        ++daarna;
                    if (aanroepen++ == faalBij) {
                        gefaald = true;
                        throw BestandFout(QStringLiteral("the disk is full"));
                    }
                }, true, fijn(draden));
            } catch (const BestandFout &f) {
                fout = f.omschrijving();
            }
            EXPECT_EQ(fout, "the disk is full") << draden << " " << faalBij;
            EXPECT_EQ(daarna, 0) << draden << " " << faalBij;
            EXPECT_EQ(laatste, 1) << draden << " " << faalBij;
        }
}

TEST(LijstCodeer, ALimitExceededOverThreadsIsTheErrorMetFirstInOrder)
{
    struct Geval {
        const char *naam;
        void (*maak)(LijstDocument &);
        const char *verwacht;
    };
    const Geval gevallen[] = {
        // No stretch has too many values of its own, all together do; a text
        // too long lies further on.
        {"values, then a long text", [](LijstDocument &d) {
             for (qint32 i = 0; i < d.aantalRekeningen(); ++i)
                 d.rekeningen[i].rekSubcategorie = QStringLiteral("s%1").arg(i);
             d.extraTekstPlek(0, d.aantalRekeningen() - 1) = QString(40000, u'x');
         }, "subcategory list"},
        {"a long text, then values", [](LijstDocument &d) {
             for (qint32 i = 0; i < d.aantalRekeningen(); ++i)
                 d.extraLijstPlek(0, i) = QStringLiteral("v%1").arg(i);
             d.rekeningen[40].rekOmschrijving = QString(32768, u'x');
         }, "description"},
        {"too many values, in no stretch on its own", [](LijstDocument &d) {
             for (qint32 i = 0; i < maxWaarden + 1; ++i)
                 d.rekeningen[d.aantalRekeningen() - 1 - i].rekSubcategorie = QStringLiteral("s%1").arg(i);
         }, "subcategory list"},
    };
    // More entries than a value list can hold values.
    const LijstDocument lang = gebouwdeLijst(40000);
    for (const Geval &g : gevallen) {
        LijstDocument d = lang;
        g.maak(d);
        const QString inOrde = fout(d, 1);
        EXPECT_TRUE(inOrde.contains(QLatin1String(g.verwacht))) << g.naam << ": " << inOrde.toStdString();
        EXPECT_EQ(fout(d, 4), inOrde) << g.naam;
    }
}

// With no thread of the pool free, the calling thread does every share of
// the work itself: a list shared out over threads is written and read as
// with free threads, and nothing waits for a thread that never comes.
TEST(LijstCodeer, WithEveryPoolThreadBusyTheCallerDoesTheWork)
{
    const LijstDocument doc = gebouwdeLijst(3000);
    const QByteArray enkel = geschreven(doc, 1);
    BinLezer l(enkel);
    const GelezenLijst inVolgorde = LeesLijst(l, LijstDocument{}, taal, false, u'.', 1);
    proef::BezettePool bezet;
    EXPECT_EQ(geschreven(doc, 4), enkel);
    for (const bool opPlek : {false, true}) {
        BinLezer m = opPlek ? BinLezer(BinPlekBron([&enkel](char *doel, qsizetype n, qint64 plek) -> qsizetype {
                                           const qsizetype k = std::clamp<qsizetype>(enkel.size() - plek, 0, n);
                                           std::memcpy(doel, enkel.constData() + plek, size_t(k));
                                           return k;
                                       }),
                                       enkel.size(), 8192)
                            : BinLezer(enkel);
        const GelezenLijst g = LeesLijst(m, LijstDocument{}, taal, false, u'.', 4);
        ASSERT_EQ(g.soort, GelezenLijst::Soort::Lijst);
        verwachtZelfdeLijst(g.doc, inVolgorde.doc);
        EXPECT_EQ(g.percentages, inVolgorde.percentages);
    }
}

} // namespace
} // namespace ab
