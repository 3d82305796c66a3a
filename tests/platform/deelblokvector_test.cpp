#include "platform/deelblokvector.h"
#include "platform/blokproef.h"

#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <random>
#include <vector>

namespace ab {
namespace {

// Blocks of eight values, so that every edge of a block is met in a few
// values and a block under a quarter full holds one value; QString
// (counted, relocatable) so that a value lost or destroyed twice shows under
// the sanitizers.
using Acht = DeelBlokVector<QString, 3>;
using Aantallen = std::vector<qsizetype>;

using namespace blokproef;

// The values read every way the array offers, and the blocks' bookkeeping:
// every block in use holds one value at least and a block's worth at most,
// and they hold all values.
template <typename V>
void verwachtGelijk(const V &v, const std::vector<QString> &m)
{
    const Aantallen a = v.blokAantallen();
    for (qsizetype c : a) {
        EXPECT_GE(c, 1);
        EXPECT_LE(c, V::blokGrootte);
    }
    EXPECT_EQ(std::accumulate(a.begin(), a.end(), qsizetype(0)), v.size());
    verwachtWaarden(v, m);
}
const auto verwacht = [](const auto &v, const std::vector<QString> &m) { verwachtGelijk(v, m); };

TEST(DeelBlokVector, ARemovalStaysInsideItsBlock)
{
    Acht v;
    v.reserve(32); // blocks side by side
    for (int i = 0; i < 32; ++i)
        v.append(w(i));
    std::vector<QString> m = model(32);
    EXPECT_TRUE(v.isPlat());
    EXPECT_EQ(v.blokAantallen(), (Aantallen{8, 8, 8, 8}));
    // near the front of block 1, near its end, block 3's front, the first
    for (int i : {9, 14, 22, 0}) {
        v.remove(i);
        m.erase(m.begin() + i);
        verwachtGelijk(v, m);
    }
    EXPECT_FALSE(v.isPlat());
    EXPECT_EQ(v.blokAantallen(), (Aantallen{7, 6, 8, 7}));
    // appends fill the last block, then a new one
    for (int k = 0; k < 3; ++k) {
        v.append(w(100 + k));
        m.push_back(w(100 + k));
    }
    verwachtGelijk(v, m);
    EXPECT_EQ(v.blokAantallen(), (Aantallen{7, 6, 8, 8, 2}));
}

// A block under a quarter full joins the neighbour with fewer values when
// both fit in three quarters of a block; an emptied block goes to the end as
// room, which later appends use before taking more.
TEST(DeelBlokVector, SmallBlocksJoinAndEmptyOnesBecomeRoom)
{
    struct Geval {
        const char *naam;
        std::vector<int> weg; // removed in turn, as places in the array
        Aantallen daarna;
        bool ruimteBlijft = true; // else the small block's free places are not room at the end
    };
    const std::vector<Geval> gevallen = {
        {"into the smaller block after", {23, 22, 21, 20, 19, 18, 8, 8, 8, 8, 8, 8, 8}, {8, 3}},
        {"into the smaller block before", {0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2}, {3, 8}, false},
        {"no room in either neighbour: kept small", {8, 8, 8, 8, 8, 8, 8}, {8, 1, 8}, false},
        {"emptied", {8, 8, 8, 8, 8, 8, 8, 8}, {8, 8}},
        {"the first block emptied", {0, 0, 0, 0, 0, 0, 0, 0}, {8, 8}},
        {"the last block emptied", {23, 22, 21, 20, 19, 18, 17, 16}, {8, 8}},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        Acht v = gevuld<Acht>(24);
        std::vector<QString> m = model(24);
        const qsizetype ruimte = v.capacity();
        for (int i : g.weg) {
            v.remove(i);
            m.erase(m.begin() + i);
            verwachtGelijk(v, m);
        }
        EXPECT_EQ(v.blokAantallen(), g.daarna);
        if (!g.ruimteBlijft)
            continue;
        EXPECT_EQ(v.capacity(), ruimte);
        while (qsizetype(m.size()) < 24) {
            v.append(w(int(m.size()) + 100));
            m.push_back(w(int(m.size()) + 100));
        }
        verwachtGelijk(v, m);
        EXPECT_EQ(v.capacity(), ruimte); // no block taken
    }
}

// An insert into a full block splits it in halves first; into a block with
// room it moves the values on its shorter side there. At either end and in
// the middle.
TEST(DeelBlokVector, InsertsSplitFullBlocks)
{
    struct Geval {
        int plaats;
        Aantallen daarna;
    };
    for (const Geval &g : {Geval{0, {5, 4, 8}}, Geval{3, {5, 4, 8}}, Geval{4, {4, 5, 8}}, Geval{8, {8, 5, 4}},
                           Geval{12, {8, 4, 5}}, Geval{16, {8, 8, 1}}}) {
        SCOPED_TRACE(g.plaats);
        Acht v = gevuld<Acht>(16);
        std::vector<QString> m = model(16);
        v.insert(g.plaats, QStringLiteral("x"));
        m.insert(m.begin() + g.plaats, QStringLiteral("x"));
        verwachtGelijk(v, m);
        EXPECT_EQ(v.blokAantallen(), g.daarna);
        // and more into the same places: no further split until full
        for (int k = 0; k < 3; ++k) {
            v.insert(g.plaats, w(-k));
            m.insert(m.begin() + g.plaats, w(-k));
        }
        verwachtGelijk(v, m);
        EXPECT_EQ(v.blokAantallen().size(), g.daarna.size());
    }
}

// A filled array is one plain array, and stays so when its last values go
// and come again; a change in the middle ends that, and a copy, a cleared
// array or one emptied by removals is plain again.
TEST(DeelBlokVector, PlainWhileUnchangedInTheMiddle)
{
    Acht v;
    v.reserve(30);
    for (int i = 0; i < 20; ++i)
        v.append(w(i));
    std::vector<QString> m = model(20);
    EXPECT_TRUE(v.isPlat());
    v.remove(19);
    v.remove(18);
    v.append(QStringLiteral("a"));
    m.resize(18);
    m.push_back(QStringLiteral("a"));
    EXPECT_TRUE(v.isPlat());
    verwachtGelijk(v, m);
    v.resize(5);
    m.resize(5);
    EXPECT_TRUE(v.isPlat());
    verwachtGelijk(v, m);

    v.remove(2);
    m.erase(m.begin() + 2);
    EXPECT_FALSE(v.isPlat());
    const Acht kopie = v;
    EXPECT_TRUE(kopie.isPlat());
    verwachtGelijk(kopie, m);
    EXPECT_TRUE(kopie == v);

    while (!v.isEmpty())
        v.remove(v.size() / 2);
    EXPECT_TRUE(v.isPlat());
    for (int i = 0; i < 20; ++i)
        v.append(w(i));
    EXPECT_TRUE(v.isPlat());
    verwachtGelijk(v, model(20));
    v.remove(7);
    v.clear();
    v.append(QStringLiteral("b"));
    EXPECT_TRUE(v.isPlat());
    verwachtGelijk(v, {QStringLiteral("b")});
}

// Values grown unmade after removals fill the last block's room first, then
// blocks of room; made in place through the stretches they land where the
// array reads them.
TEST(DeelBlokVector, ValuesGrownUnmadeAfterRemovals)
{
    for (const qsizetype erbij : {1, 3, 9, 20}) {
        SCOPED_TRACE(erbij);
        Acht v = gevuld<Acht>(20);
        std::vector<QString> m = model(20);
        for (int i : {19, 16, 3, 2}) { // rings turned, room at the last block's end
            v.remove(i);
            m.erase(m.begin() + i);
        }
        groeiEnMaak(v, m, erbij);
        verwachtGelijk(v, m);
        v.remove(1);
        m.erase(m.begin() + 1);
        verwachtGelijk(v, m);
    }
    // in an empty array: exactly the blocks the values need, one plain array
    Acht leeg;
    leeg.groeiOngevuld(11);
    EXPECT_EQ(leeg.capacity(), 16);
    EXPECT_TRUE(leeg.isPlat());
    leeg.voorStukken(0, 11, [](QString *p, qsizetype n) {
        EXPECT_EQ(n, 11);
        for (qsizetype i = 0; i < n; ++i)
            new (p + i) QString(w(int(i)));
    });
    verwachtGelijk(leeg, model(11));
    std::vector<qsizetype> stukken;
    leeg.voorRuimte(16, [&](char *, qsizetype bytes) { stukken.push_back(bytes); });
    EXPECT_EQ(stukken, (std::vector<qsizetype>{16 * qsizetype(sizeof(QString))}));
}

// Many removals at one place of a long array (a third down, over and over,
// as a user deleting a run of entries), then every value read: the blocks
// there empty and go, and each value is still found from its run's guess.
TEST(DeelBlokVector, LongArrayAfterManyRemovalsAtOnePlace)
{
    using Lang = DeelBlokVector<qint32, 4>;
    Lang v;
    std::vector<qint32> m;
    for (qint32 i = 0; i < 5000; ++i) {
        v.append(i);
        m.push_back(i);
    }
    std::mt19937 kans(5);
    for (int k = 0; k < 3000; ++k) {
        const size_t i = k % 3 == 0 ? kans() % m.size() : m.size() / 3;
        v.remove(qsizetype(i));
        m.erase(m.begin() + qsizetype(i));
    }
    ASSERT_EQ(v.size(), qsizetype(m.size()));
    for (size_t i = 0; i < m.size(); ++i)
        ASSERT_EQ(v[qsizetype(i)], m[i]) << i;
    // the blocks stay mostly full: removals joined or emptied the small ones
    EXPECT_LE(qsizetype(v.blokAantallen().size()), qsizetype(m.size()) / 8 + 2);
    for (int k = 0; k < 1500; ++k) {
        const size_t i = kans() % (m.size() + 1);
        v.insert(qsizetype(i), -k);
        m.insert(m.begin() + qsizetype(i), -k);
    }
    for (size_t i = 0; i < m.size(); ++i)
        ASSERT_EQ(v[qsizetype(i)], m[i]) << i;
}

TEST(DeelBlokVector, ManyEmptyValuesInsertedAtOnce)
{
    veelLegeWaarden<Acht>(verwacht);
}

TEST(DeelBlokVector, CopiesAreOfTheirOwnAndMovesTakeAll)
{
    kopieenEnVerhuizingen<Acht>(20, 9, verwacht);
}

// Blocks of 8 and of 16 values.
TEST(DeelBlokVector, RandomOperationsMatchAPlainArray)
{
    willekeurigeBewerkingen<Acht>(20240601, verwacht);
    willekeurigeBewerkingen<DeelBlokVector<QString, 4>>(77, verwacht);
}

TEST(DeelBlokVector, LargeRoomComesFromTheSystemAndWorksTheSame)
{
    groteRuimte<DeelBlokVector<qint64, 10>>();
}

// The room no value uses given back (as after an open fills a long array on
// large pages): the values stay, and the room takes new values afterwards,
// also when the last block's values turn round its end.
TEST(DeelBlokVector, EmptyRoomGivenBackKeepsTheValuesAndTakesNewOnes)
{
    for (const bool gedraaid : {false, true}) {
        SCOPED_TRACE(gedraaid);
        DeelBlokVector<qint64, 10> v;
        std::vector<qint64> m;
        v.reserve(3000000);
        for (qint64 i = 0; i < 1000003; ++i) {
            v.append(i * 7);
            m.push_back(i * 7);
        }
        if (gedraaid) { // the last block's first value removed: its ring turns
            v.remove(999424);
            m.erase(m.begin() + 999424);
        }
        v.geefLegeRuimteTerug();
        for (qint64 i = 0; i < 60000; ++i) {
            v.append(-i);
            m.push_back(-i);
        }
        v.insert(500000, 42);
        m.insert(m.begin() + 500000, 42);
        ASSERT_EQ(v.size(), qsizetype(m.size()));
        for (size_t i = 0; i < m.size(); ++i)
            ASSERT_EQ(v[qsizetype(i)], m[i]) << i;
    }
}

} // namespace
} // namespace ab
