#include "platform/deelblokvector.h"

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

QString w(int i) { return QString::number(i); }

std::vector<QString> model(int n)
{
    std::vector<QString> m;
    for (int i = 0; i < n; ++i)
        m.push_back(w(i));
    return m;
}

template <typename V>
V gevuld(int n)
{
    V v;
    for (int i = 0; i < n; ++i)
        v.append(w(i));
    return v;
}

// The values read every way the array offers, and the blocks' bookkeeping:
// every block in use holds one value at least and a block's worth at most,
// and they hold all values.
template <typename V>
void verwachtGelijk(const V &v, const std::vector<QString> &m)
{
    ASSERT_EQ(v.size(), qsizetype(m.size()));
    EXPECT_EQ(v.isEmpty(), m.empty());
    EXPECT_GE(v.capacity(), v.size());
    const Aantallen a = v.blokAantallen();
    for (qsizetype c : a) {
        EXPECT_GE(c, 1);
        EXPECT_LE(c, V::blokGrootte);
    }
    EXPECT_EQ(std::accumulate(a.begin(), a.end(), qsizetype(0)), v.size());
    for (size_t i = 0; i < m.size(); ++i)
        ASSERT_EQ(v[qsizetype(i)], m[i]) << "at " << i;
    std::vector<QString> gelopen;
    v.voorStukken(0, v.size(), [&](const QString *p, qsizetype n) {
        ASSERT_GT(n, 0);
        gelopen.insert(gelopen.end(), p, p + n);
    });
    EXPECT_EQ(gelopen, m);
    EXPECT_EQ(std::vector<QString>(v.begin(), v.end()), m);
    // stretches from every place, as the loops that read a part ask for them
    for (qsizetype i = 0; i < v.size(); i += 3) {
        qsizetype n = v.size() - i;
        const QString *p = v.stuk(i, n);
        ASSERT_GT(n, 0);
        for (qsizetype k = 0; k < n; ++k)
            ASSERT_EQ(p[k], m[size_t(i + k)]) << "stretch from " << i;
    }
}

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
        const qsizetype was = v.size();
        v.groeiOngevuld(erbij);
        ASSERT_EQ(v.size(), was + erbij);
        int k = 0;
        v.voorStukken(was, v.size(), [&](QString *p, qsizetype n) {
            for (qsizetype i = 0; i < n; ++i)
                new (p + i) QString(QStringLiteral("n%1").arg(k++));
        });
        for (int i = 0; i < erbij; ++i)
            m.push_back(QStringLiteral("n%1").arg(i));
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
    Acht v = gevuld<Acht>(1000);
    std::vector<QString> m = model(1000);
    v.remove(5);
    m.erase(m.begin() + 5);
    v.insertLeeg(1, 3); // a few: one at a time
    m.insert(m.begin() + 1, 3, QString());
    verwachtGelijk(v, m);
    v.insertLeeg(700, 800); // many: built anew
    m.insert(m.begin() + 700, 800, QString());
    verwachtGelijk(v, m);
    v.insertLeeg(v.size(), 5); // at the end: appended
    m.insert(m.end(), 5, QString());
    verwachtGelijk(v, m);
}

TEST(DeelBlokVector, CopiesAreOfTheirOwnAndMovesTakeAll)
{
    Acht v = gevuld<Acht>(20);
    v.remove(9);
    std::vector<QString> m = model(20);
    m.erase(m.begin() + 9);
    Acht kopie = v;
    kopie[0] = QStringLiteral("k");
    verwachtGelijk(v, m);
    EXPECT_FALSE(kopie == v);
    Acht verhuisd = std::move(kopie);
    EXPECT_TRUE(kopie.isEmpty());
    verhuisd[0] = v[0];
    verwachtGelijk(verhuisd, m);
    verhuisd = Acht{QStringLiteral("p"), QStringLiteral("q")};
    verwachtGelijk(verhuisd, {QStringLiteral("p"), QStringLiteral("q")});
    verhuisd = v;
    verwachtGelijk(verhuisd, m);
}

// Every operation mixed, against a plain array, with a fixed seed; blocks of
// 8 and of 16 values.
template <typename V>
void willekeurigeBewerkingen(unsigned zaad)
{
    std::mt19937 kans(zaad);
    V v;
    std::vector<QString> m;
    for (int stap = 0; stap < 20000; ++stap) {
        const int soort = int(kans() % 15);
        if (soort < 3 || m.empty()) {
            v.append(w(stap));
            m.push_back(w(stap));
        } else if (soort < 6) {
            const size_t i = kans() % (m.size() + 1);
            v.insert(qsizetype(i), w(stap));
            m.insert(m.begin() + qsizetype(i), w(stap));
        } else if (soort < 10) {
            const size_t i = kans() % m.size();
            v.remove(qsizetype(i));
            m.erase(m.begin() + qsizetype(i));
        } else if (soort == 10) {
            const size_t n = m.size() > 40 ? kans() % m.size() : kans() % (m.size() + 9);
            v.resize(qsizetype(n));
            m.resize(n);
        } else if (soort == 11) {
            const size_t i = kans() % (m.size() + 1);
            const size_t aantal = kans() % 12;
            v.insertLeeg(qsizetype(i), qsizetype(aantal));
            m.insert(m.begin() + qsizetype(i), aantal, QString());
        } else if (soort == 12) {
            const qsizetype was = v.size();
            const qsizetype erbij = qsizetype(kans() % 20);
            v.groeiOngevuld(erbij);
            v.voorStukken(was, v.size(), [&](QString *p, qsizetype n) {
                for (qsizetype i = 0; i < n; ++i)
                    new (p + i) QString(w(-stap));
            });
            m.insert(m.end(), size_t(erbij), w(-stap));
        } else {
            const size_t i = kans() % m.size();
            v[qsizetype(i)] = w(-stap);
            m[i] = w(-stap);
        }
        if (stap % 50 == 0 || m.size() < 10)
            verwachtGelijk(v, m);
    }
    verwachtGelijk(v, m);
}

TEST(DeelBlokVector, RandomOperationsMatchAPlainArray)
{
    willekeurigeBewerkingen<Acht>(20240601);
    willekeurigeBewerkingen<DeelBlokVector<QString, 4>>(77);
}

TEST(DeelBlokVector, LargeRoomComesFromTheSystemAndWorksTheSame)
{
    DeelBlokVector<qint64, 10> v;
    const qsizetype n = 700000;
    v.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        v.append(i);
    EXPECT_TRUE(v.isPlat());
    v.remove(5);
    v.remove(n - 2);
    EXPECT_EQ(v.size(), n - 2);
    EXPECT_EQ(v[4], 4);
    EXPECT_EQ(v[5], 6);
    EXPECT_EQ(v[n - 3], n - 2);
    qint64 som = 0;
    v.voorStukken(0, v.size(), [&](const qint64 *p, qsizetype m) {
        for (qsizetype i = 0; i < m; ++i)
            som += p[i];
    });
    EXPECT_EQ(som, n * (n - 1) / 2 - 5 - (n - 1));
}

} // namespace
} // namespace ab
