#include "platform/samenwerk.h"
#include "support/bezettepool.h"

#include <gtest/gtest.h>

#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <random>
#include <semaphore>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace ab;
using namespace ab::proef;

TEST(Samen, ElkStukEenmaal)
{
    for (const int stukken : {0, 1, 3, 64}) {
        std::vector<std::atomic<int>> gedaan(size_t(std::max(stukken, 1)));
        samen(stukken, [&](int s) { gedaan[size_t(s)].fetch_add(1); });
        for (int s = 0; s < stukken; ++s)
            EXPECT_EQ(gedaan[size_t(s)].load(), 1) << stukken << " pieces, piece " << s;
    }
}

// A piece that throws stops neither the others nor the run; the exception
// comes out after all of them.
TEST(Samen, FoutNaAlleStukken)
{
    std::atomic<int> gedaan{0};
    EXPECT_THROW(samen(16,
                       [&](int s) {
                           gedaan.fetch_add(1);
                           if (s % 5 == 2)
                               throw std::runtime_error("piece");
                       }),
                 std::runtime_error);
    EXPECT_EQ(gedaan.load(), 16);
}

// With every pool thread busy (or a run inside a piece of another run) the
// calling thread takes every piece itself: nothing waits for a thread that
// never comes.
TEST(Samen, ZonderVrijeDraden)
{
    BezettePool bezet;
    std::atomic<int> gedaan{0};
    samen(8, [&](int) {
        samen(4, [&](int) { gedaan.fetch_add(1); });
    });
    EXPECT_EQ(gedaan.load(), 32);

    Taak taak([&] { gedaan.fetch_add(100); });
    taak.wacht(); // run here: no pool thread is free
    EXPECT_EQ(gedaan.load(), 132);
}

TEST(Taak, WachtGeeftFoutDoor)
{
    std::atomic<bool> gedaan{false};
    Taak goed([&] { gedaan = true; });
    goed.wacht();
    EXPECT_TRUE(gedaan.load());

    Taak fout([] { throw std::runtime_error("job"); });
    EXPECT_THROW(fout.wacht(), std::runtime_error);

    // The end of a job not waited for waits for it.
    std::atomic<int> teller{0};
    {
        Taak laat([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            teller = 1;
        });
    }
    EXPECT_EQ(teller.load(), 1);
}

// Sorted alike by pieces and merges, at the sizes where the number of pieces
// changes, and with every pool thread busy.
TEST(SorteerSamen, ZoalsStdSort)
{
    std::mt19937 gen(7);
    for (const size_t n : {size_t(0), size_t(1), size_t(16384 * 2 - 1), size_t(16384 * 2 + 5), size_t(200003)}) {
        std::vector<std::pair<int, int>> v(n), verwacht;
        for (size_t i = 0; i < n; ++i)
            v[i] = {int(gen() % 1000), int(i)};
        verwacht = v;
        std::sort(verwacht.begin(), verwacht.end());
        sorteerSamen(v, std::less<>());
        EXPECT_EQ(v, verwacht) << n;
    }
    BezettePool bezet;
    std::vector<int> v(100000);
    for (int &x : v)
        x = int(gen());
    std::vector<int> verwacht = v;
    std::sort(verwacht.begin(), verwacht.end());
    sorteerSamen(v.data() + 0, v.data() + v.size(), std::less<>());
    EXPECT_EQ(v, verwacht);
}
