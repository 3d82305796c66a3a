#include "model/tekst.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

using namespace ab;

namespace {

QByteArray tekstVan(int i, qsizetype n)
{
    QByteArray b(n, Qt::Uninitialized);
    for (qsizetype j = 0; j < n; ++j)
        b[j] = char('a' + (i + j) % 26);
    return b;
}

// Lets go of the list at once: every text in it is empty afterwards, and the
// texts held elsewhere keep their bytes.
void laatLosEnVergelijk(std::vector<Tekst> &teksten, const std::vector<Tekst> &bewaard,
                        const std::vector<QByteArray> &verwacht)
{
    Tekst::laatAllesLos(teksten.data(), qsizetype(teksten.size()));
    for (size_t i = 0; i < teksten.size(); ++i)
        ASSERT_TRUE(teksten[i].isEmpty()) << i;
    for (size_t i = 0; i < bewaard.size(); ++i)
        ASSERT_EQ(bewaard[i].ansi(), QByteArrayView(verwacht[i])) << i;
}

} // namespace

// A builder told that megabytes of texts may follow fills a large block; when
// it ends, the room after its last text goes back to the system. Every text it
// made keeps its bytes, wherever in its page the last one ends: just before a
// page boundary, on it, or just after it.
TEST(TekstBouwer, TextsStayWholeWhenTheUnusedRoomIsGivenBack)
{
    constexpr qsizetype pagina = 4096;
    for (const qsizetype voorGrens : {qsizetype(-1), qsizetype(0), qsizetype(1)}) {
        SCOPED_TRACE(voorGrens);
        std::vector<Tekst> teksten;
        std::vector<QByteArray> verwacht;
        {
            TekstBouwer bouwer;
            const qsizetype nog = qsizetype(6) << 20;
            for (int i = 0; i < 3000; ++i) {
                const qsizetype n = 1 + i % 200;
                const QByteArray b = tekstVan(i, n);
                std::memcpy(bouwer.plek(n, nog), b.constData(), size_t(n));
                teksten.push_back(bouwer.maak(n));
                verwacht.push_back(b);
            }
            // The last text ends next to a page boundary.
            char *p = bouwer.plek(1, nog);
            qsizetype n = pagina - qsizetype(quintptr(p) % pagina) + voorGrens;
            if (n < 1)
                n += pagina;
            const QByteArray b = tekstVan(7, n);
            std::memcpy(bouwer.plek(n, nog), b.constData(), size_t(n));
            teksten.push_back(bouwer.maak(n));
            verwacht.push_back(b);
        }
        for (size_t i = 0; i < teksten.size(); ++i)
            ASSERT_EQ(teksten[i].ansi(), QByteArrayView(verwacht[i])) << i;
    }
}

// Many texts let go of at once: texts of two builders' blocks, in runs and
// one by one, a text kept as a string, an empty one and one with a small block
// of its own. Each is left empty; the copies held elsewhere keep their bytes,
// and a block goes when its last text goes (the sanitizers see one freed
// early, twice or never).
TEST(TekstBouwer, ManyTextsLetGoOfAtOnce)
{
    std::vector<Tekst> teksten, bewaard;
    std::vector<QByteArray> verwacht;
    {
        TekstBouwer a, b;
        for (int i = 0; i < 300; ++i) {
            TekstBouwer &bouwer = (i < 200 ? (i / 7) % 2 : i % 2) ? a : b;
            const qsizetype n = 1 + i % 40;
            const QByteArray t = tekstVan(i, n);
            std::memcpy(bouwer.plek(n, 1 << 16), t.constData(), size_t(n));
            teksten.push_back(bouwer.maak(n));
            if (i % 3 == 0) {
                bewaard.push_back(teksten.back());
                verwacht.push_back(t);
            }
        }
    }
    teksten.push_back(Tekst(QStringLiteral("\u4e2d")));
    teksten.push_back(Tekst());
    teksten.push_back(Tekst(QStringLiteral("own")));
    bewaard.push_back(teksten.back());
    verwacht.push_back("own");
    laatLosEnVergelijk(teksten, bewaard, verwacht);
}

// A list long enough to be let go of in parts on several threads: runs of
// one block's texts cross the parts' borders, some blocks keep texts held
// elsewhere and others go with the list (the sanitizers see a block freed
// early, twice or never).
TEST(TekstBouwer, ALongListLetGoOfInParts)
{
    constexpr int aantal = 300000;
    std::vector<Tekst> teksten, bewaard;
    std::vector<QByteArray> verwacht;
    {
        TekstBouwer a, b, c;
        TekstBouwer *bouwers[] = {&a, &b, &c};
        for (int i = 0; i < aantal; ++i) {
            TekstBouwer &bouwer = *bouwers[(i < 200000 ? i / 7000 : i) % 3];
            const qsizetype n = 1 + i % 9;
            const QByteArray t = tekstVan(i, n);
            std::memcpy(bouwer.plek(n, 1 << 16), t.constData(), size_t(n));
            teksten.push_back(bouwer.maak(n));
            if (i % 1001 == 0 && i < aantal / 2) {
                bewaard.push_back(teksten.back());
                verwacht.push_back(t);
            }
        }
    }
    laatLosEnVergelijk(teksten, bewaard, verwacht);
}

// Every text of at most the longest a list file holds is kept as bytes, a
// longer one as a string, however it is made: so equal texts are equal in
// every way (the same form, size, characters and hash).
TEST(Tekst, ALongTextHasOneFormHoweverItIsMade)
{
    struct Geval {
        qsizetype n;
        bool alsBytes;
    };
    for (const Geval g : {Geval{1, true}, Geval{Tekst::maxAnsi, true}, Geval{Tekst::maxAnsi + 1, false}, Geval{65535, false},
                          Geval{65536, false}}) {
        SCOPED_TRACE(g.n);
        const QByteArray bytes = tekstVan(3, g.n);
        const Tekst uitString(QString::fromLatin1(bytes));
        const Tekst uitBytes = Tekst::uitAnsi(bytes.constData(), g.n);
        EXPECT_EQ(uitString.isAnsi(), g.alsBytes);
        EXPECT_EQ(uitBytes.isAnsi(), g.alsBytes);
        EXPECT_EQ(uitString, uitBytes);
        EXPECT_EQ(qHash(uitString), qHash(uitBytes));
        EXPECT_EQ(uitBytes.size(), g.n);
        EXPECT_EQ(uitBytes.tekst(), QString::fromLatin1(bytes));
    }
}

// Builders on several threads that cut their blocks from one room: every text
// keeps its bytes after the builders and the room have ended (the texts
// outgrow the room's first large block, so a second one is made, and some are
// as long as a text can be), equals the same text made elsewhere, and letting
// the texts go in any order frees every block once (the sanitizers see one
// freed early, twice or never).
TEST(TekstRuimte, TextsOfSeveralThreadsKeepTheirBytes)
{
    constexpr int draden = 4;
    std::vector<std::vector<Tekst>> teksten(draden);
    std::vector<std::vector<QByteArray>> verwacht(draden);
    {
        TekstRuimte ruimte(0); // the smallest first block (a few megabytes)
        std::vector<std::thread> threads;
        for (int d = 0; d < draden; ++d)
            threads.emplace_back([&, d] {
                TekstBouwer bouwer(&ruimte);
                qsizetype bytes = 0;
                for (int i = 0; bytes < (qsizetype(3) << 20) / 2; ++i) {
                    const qsizetype n = i % 50 == 7 ? Tekst::maxAnsi - i % 3 : 1 + (i * 7 + d) % 300;
                    const QByteArray b = tekstVan(i + d, n);
                    std::memcpy(bouwer.plek(n, n), b.constData(), size_t(n));
                    teksten[size_t(d)].push_back(bouwer.maak(n));
                    verwacht[size_t(d)].push_back(b);
                    bytes += n;
                }
            });
        for (std::thread &t : threads)
            t.join();
    }
    std::vector<Tekst> kopieen;
    std::vector<QByteArray> kopieVerwacht;
    for (int d = 0; d < draden; ++d) {
        const std::vector<Tekst> &t = teksten[size_t(d)];
        for (size_t i = 0; i < t.size(); ++i) {
            ASSERT_EQ(t[i].ansi(), QByteArrayView(verwacht[size_t(d)][i])) << d << " " << i;
            if (i % 97 == 0) {
                kopieen.push_back(t[i]);
                kopieVerwacht.push_back(verwacht[size_t(d)][i]);
            }
        }
        const Tekst elders(QString::fromLatin1(verwacht[size_t(d)][7]));
        EXPECT_EQ(t[7], elders);
        EXPECT_EQ(qHash(t[7]), qHash(elders));
    }
    // Let go of: one thread's texts at once, the others one by one from the end.
    Tekst::laatAllesLos(teksten[1].data(), qsizetype(teksten[1].size()));
    for (int d : {0, 2, 3})
        while (!teksten[size_t(d)].empty())
            teksten[size_t(d)].pop_back();
    for (size_t i = 0; i < kopieen.size(); ++i)
        ASSERT_EQ(kopieen[i].ansi(), QByteArrayView(kopieVerwacht[i])) << i;
}

// A room whose pages are taken beforehand (more than its first large block
// holds: up to that block's end) hands out its blocks as any room does, into
// a second large block when the first is full; asked again once blocks are
// handed out, it changes nothing. Every text keeps its bytes, and letting go
// of them frees every block once (the sanitizers see the rest).
TEST(TekstRuimte, PagesTakenBeforehand)
{
    std::vector<Tekst> teksten;
    std::vector<QByteArray> verwacht;
    {
        TekstRuimte ruimte(qsizetype(4) << 20);
        ruimte.haalVooraf(qsizetype(8) << 20);
        TekstBouwer bouwer(&ruimte);
        for (int i = 0; i < 70000; ++i) {
            const qsizetype n = 1 + i % 120;
            const QByteArray b = tekstVan(i, n);
            std::memcpy(bouwer.plek(n, n), b.constData(), size_t(n));
            teksten.push_back(bouwer.maak(n));
            verwacht.push_back(b);
            if (i == 100)
                ruimte.haalVooraf(qsizetype(1) << 20);
        }
    }
    for (size_t i = 0; i < teksten.size(); ++i)
        ASSERT_EQ(teksten[i].ansi(), QByteArrayView(verwacht[i])) << i;
    Tekst::laatAllesLos(teksten.data(), qsizetype(teksten.size()));
}

#if defined(Q_OS_LINUX)
namespace {

// Whether the page at p is mapped.
bool gemapt(const void *p)
{
    return msync(reinterpret_cast<void *>(quintptr(p) & ~quintptr(4095)), 4096, MS_ASYNC) == 0;
}

} // namespace

// A room gives back the large pages after the blocks it handed out when it
// ends, and its large block goes back to the system with the last text that
// lies in it, not before.
TEST(TekstRuimte, ItsMemoryGoesBackWhenUnusedAndWithTheLastText)
{
    constexpr quintptr grotePagina = quintptr(2) << 20;
    std::vector<Tekst> teksten;
    {
        TekstRuimte ruimte(qsizetype(16) << 20);
        TekstBouwer bouwer(&ruimte);
        for (int i = 0; i < 1000; ++i) {
            const QByteArray b = tekstVan(i, 100);
            std::memcpy(bouwer.plek(100, 100), b.constData(), 100);
            teksten.push_back(bouwer.maak(100));
        }
        EXPECT_TRUE(gemapt(reinterpret_cast<const char *>(quintptr(teksten[0].constData()) & ~(grotePagina - 1)) + (8 << 20)));
    }
    const char *blok = reinterpret_cast<const char *>(quintptr(teksten[0].constData()) & ~(grotePagina - 1));
    EXPECT_TRUE(gemapt(blok));
    EXPECT_FALSE(gemapt(blok + grotePagina));
    EXPECT_FALSE(gemapt(blok + (8 << 20)));
    Tekst laatste = teksten[500];
    teksten.clear();
    ASSERT_TRUE(gemapt(blok));
    EXPECT_EQ(laatste.ansi(), QByteArrayView(tekstVan(500, 100)));
    laatste = Tekst();
    EXPECT_FALSE(gemapt(blok));
}
#endif
