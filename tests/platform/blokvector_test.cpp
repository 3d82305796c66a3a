#include "platform/blokvector.h"
#include "platform/blokproef.h"

#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

namespace ab {
namespace {

// Blocks of four values, so that every edge of a block is met in a few
// values; QString (counted, relocatable) so that a value lost or destroyed
// twice shows under the sanitizers.
using Kort = BlokVector<QString, 2>;
// The same with every block followed by room of its own.
using KortVerspreid = BlokVector<QString, 2, true>;

using namespace blokproef;

template <typename V>
void verwachtGelijk(const V &v, const std::vector<QString> &model)
{
    verwachtWaarden(v, model);
}
const auto verwacht = [](const auto &v, const std::vector<QString> &m) { verwachtGelijk(v, m); };

Kort gevuld(int n) { return blokproef::gevuld<Kort>(n); }

TEST(BlokVector, RemovesAtEveryPlaceOfEveryBlock)
{
    // Every place of lists that end inside a block and on its edge, from
    // the first value to the last, and repeated removes that turn the rings.
    for (int n : {1, 3, 4, 5, 8, 9, 13, 16}) {
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(testing::Message() << "n " << n << " remove " << i);
            Kort v = gevuld(n);
            std::vector<QString> m = model(n);
            v.remove(i);
            m.erase(m.begin() + i);
            verwachtGelijk(v, m);
            // and on from the turned rings: the same place again, then the front
            while (!m.empty()) {
                const size_t j = std::min(size_t(i), m.size() - 1);
                v.remove(qsizetype(j));
                m.erase(m.begin() + qsizetype(j));
                verwachtGelijk(v, m);
                v.append(QStringLiteral("x"));
                m.push_back(QStringLiteral("x"));
                verwachtGelijk(v, m);
                v.remove(0);
                m.erase(m.begin());
                if (!m.empty()) {
                    v.remove(qsizetype(m.size()) - 1);
                    m.pop_back();
                }
                verwachtGelijk(v, m);
            }
        }
    }
}

TEST(BlokVector, GrowsResizesAndClears)
{
    Kort v;
    verwachtGelijk(v, {});
    v.reserve(6);
    EXPECT_EQ(v.capacity(), 8); // whole blocks
    std::vector<QString> m;
    for (int i = 0; i < 11; ++i) { // past the room reserved: blocks are added
        v.emplace_back(w(i));
        m.push_back(w(i));
    }
    verwachtGelijk(v, m);
    EXPECT_EQ(v.back(), w(10));

    v.resize(5); // down, into a block
    m.resize(5);
    verwachtGelijk(v, m);
    v.remove(1);
    m.erase(m.begin() + 1);
    v.resize(9); // up again: new values empty
    m.resize(9);
    verwachtGelijk(v, m);
    v[8] = QStringLiteral("z");
    m[8] = QStringLiteral("z");
    verwachtGelijk(v, m);

    const qsizetype ruimte = v.capacity();
    v.clear();
    verwachtGelijk(v, {});
    EXPECT_GE(v.capacity(), ruimte); // the room stays (with the room in front)
    v.append(QStringLiteral("a"));
    verwachtGelijk(v, {QStringLiteral("a")});
    v.resize(0);
    verwachtGelijk(v, {});
}

TEST(BlokVector, CopiesAreOfTheirOwnAndMovesTakeAll)
{
    kopieenEnVerhuizingen<Kort>(10, 2, verwacht);
}

TEST(BlokVector, StretchesOfARangeAndSideBySideBlocks)
{
    // Reserved at once, the blocks lie side by side: one stretch until a
    // remove turns the rings.
    BlokVector<int, 2> v;
    v.reserve(12);
    for (int i = 0; i < 12; ++i)
        v.append(i);
    int stukken = 0;
    v.voorStukken(0, 12, [&](const int *, qsizetype m) {
        ++stukken;
        EXPECT_EQ(m, 12);
    });
    EXPECT_EQ(stukken, 1);

    v.remove(0);
    std::vector<int> gezien;
    v.voorStukken(3, 9, [&](int *p, qsizetype m) { gezien.insert(gezien.end(), p, p + m); });
    EXPECT_EQ(gezien, (std::vector<int>{4, 5, 6, 7, 8, 9}));
    gezien.clear();
    v.voorStukken(-2, 99, [&](int *p, qsizetype m) { gezien.insert(gezien.end(), p, p + m); });
    EXPECT_EQ(gezien.size(), 11u);
    v.voorStukken(5, 5, [](int *, qsizetype) { FAIL() << "an empty range has no stretches"; });
}

// Insertions and removals on either side of the middle, at the ends and on
// block edges, each against a plain array: a value near the front moves the
// values before it into the room the first block keeps in front.
TEST(BlokVector, InsertsAndRemovesOnTheShorterSide)
{
    struct Stap {
        char soort; // 'i' insert before, 'r' remove, 'a' append
        int plaats; // from the front; negative: from the end (-1 the last, or the end for 'i')
    };
    const std::vector<std::pair<const char *, std::vector<Stap>>> gevallen = {
        {"at the front, into room before the first block", {{'i', 0}, {'i', 0}, {'i', 0}, {'i', 0}, {'i', 0}}},
        {"row 1 of a map, as a due payment", {{'i', 1}, {'i', 1}, {'i', 1}, {'i', 1}, {'i', 1}, {'i', 1}}},
        {"at the end, into a new block", {{'i', -1}, {'i', -1}, {'i', -1}, {'i', -1}, {'i', -1}}},
        {"front half across blocks", {{'i', 3}, {'i', 4}, {'i', 5}, {'r', 2}, {'r', 4}, {'r', 5}}},
        {"back half across blocks", {{'i', -3}, {'i', -4}, {'r', -2}, {'r', -5}, {'i', -8}}},
        {"on every block edge", {{'i', 4}, {'i', 8}, {'r', 4}, {'r', 8}, {'r', 3}, {'i', 3}, {'i', 7}}},
        {"the front empties a block, then fills it again",
         {{'r', 0}, {'r', 0}, {'r', 0}, {'r', 0}, {'r', 0}, {'r', 0}, {'i', 0}, {'i', 0}, {'i', 2}, {'r', 1}}},
        {"front and back by turns", {{'r', 0}, {'i', 0}, {'r', -1}, {'a', 0}, {'r', 1}, {'i', 1}, {'r', 0}, {'r', 0}}},
        {"everything, alternating ends",
         {{'r', 0},  {'r', -1}, {'r', 0},  {'r', -1}, {'r', 0},  {'r', -1}, {'r', 0}, {'r', -1}, {'r', 0},
          {'r', -1}, {'r', 0},  {'r', -1}, {'r', 0},  {'i', 0},  {'a', 0},  {'i', 1}}},
    };
    for (int n : {0, 1, 4, 5, 13, 16}) {
        for (const auto &[naam, stappen] : gevallen) {
            SCOPED_TRACE(testing::Message() << naam << ", " << n << " values");
            Kort v = gevuld(n);
            std::vector<QString> m = model(n);
            int volgende = 100;
            for (const Stap &stap : stappen) {
                const int grootte = int(m.size());
                if (stap.soort == 'r') {
                    const int i = stap.plaats < 0 ? grootte + stap.plaats : stap.plaats;
                    if (i < 0 || i >= grootte)
                        continue;
                    v.remove(i);
                    m.erase(m.begin() + i);
                } else {
                    const int i = stap.soort == 'a' ? grootte
                                  : stap.plaats < 0 ? grootte + 1 + stap.plaats
                                                    : std::min(stap.plaats, grootte);
                    const QString nieuw = w(volgende++);
                    if (stap.soort == 'a')
                        v.append(nieuw);
                    else
                        v.insert(std::max(i, 0), nieuw);
                    m.insert(m.begin() + std::max(i, 0), nieuw);
                }
                verwachtGelijk(v, m);
            }
        }
    }
}

// Room taken in front stays room: values removed at the front and put back
// many times take no more blocks, and the array is then one stretch again
// once emptied.
TEST(BlokVector, FrontRoomIsReused)
{
    Kort v = gevuld(10);
    std::vector<QString> m = model(10);
    v.insert(0, QStringLiteral("a"));
    m.insert(m.begin(), QStringLiteral("a"));
    for (int k = 0; k < 50; ++k) {
        v.remove(0);
        v.remove(0);
        v.insert(0, w(k));
        v.insert(0, w(-k));
        m.erase(m.begin(), m.begin() + 2);
        m.insert(m.begin(), {w(-k), w(k)});
        verwachtGelijk(v, m);
    }
    EXPECT_LE(v.capacity(), 4 * Kort::blokGrootte); // the four blocks taken before the loop
    v.clear();
    for (int i = 0; i < 12; ++i)
        v.append(w(i));
    verwachtGelijk(v, model(12));
}

// Values grown unmade and then made in place, through the stretches, land
// where the array reads them: after values in part of a block, after room in
// front with turned rings, and in an empty array (which takes exactly the
// blocks they need). The array then works on as usual.
TEST(BlokVector, ValuesGrownUnmadeAreMadeInPlace)
{
    const auto leeg = [] { return Kort(); };
    const auto deels = [] { return gevuld(6); };
    const auto gedraaid = [] {
        Kort v = gevuld(11);
        v.remove(0);
        v.remove(5); // rings turned on the shorter side, room in front
        v.insert(1, w(-1));
        return v;
    };
    const std::function<Kort()> begin[] = {leeg, deels, gedraaid};
    for (const auto &maak : begin) {
        for (const qsizetype erbij : {0, 1, 3, 9}) {
            Kort v = maak();
            std::vector<QString> m(v.begin(), v.end());
            const qsizetype was = v.size();
            groeiEnMaak(v, m, erbij);
            verwachtGelijk(v, m);
            if (was == 0) {
                EXPECT_EQ(v.capacity(), (erbij + Kort::blokGrootte - 1) / Kort::blokGrootte * Kort::blokGrootte);
            }
            v.append(w(99));
            v.remove(0);
            m.push_back(w(99));
            m.erase(m.begin());
            verwachtGelijk(v, m);
        }
    }
}

TEST(BlokVector, ManyEmptyValuesInsertedAtOnce)
{
    veelLegeWaarden<Kort>(verwacht);
}

TEST(BlokVector, RandomOperationsMatchAPlainArray)
{
    willekeurigeBewerkingen<Kort>(20240601, verwacht);
}

TEST(BlokVector, SpreadBlocksWorkTheSame)
{
    willekeurigeBewerkingen<KortVerspreid>(20240601, verwacht);
    // Each block is a stretch of its own.
    KortVerspreid v;
    v.reserve(12);
    for (int i = 0; i < 12; ++i)
        v.append(w(i));
    std::vector<qsizetype> stukken;
    v.voorStukken(0, v.size(), [&](const QString *, qsizetype m) { stukken.push_back(m); });
    EXPECT_EQ(stukken, (std::vector<qsizetype>{4, 4, 4}));
    verwachtGelijk(v, model(12));
}

TEST(BlokVector, LargeRoomComesFromTheSystemAndWorksTheSame)
{
    groteRuimte<BlokVector<qint64, 12>>();
}

} // namespace
} // namespace ab
