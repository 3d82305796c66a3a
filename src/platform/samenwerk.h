#pragma once
// Work spread over a few threads at once: the pieces of a long run of rows,
// or one job beside the calling thread.
//
// The threads are those of Qt's global thread pool, which stay ready between
// runs: a thread started afresh costs from a tenth of a millisecond to a few
// milliseconds on a virtual machine, a waiting pool thread a few tens of
// microseconds. The calling thread always takes its share (and what no pool
// thread has started yet), so that the work ends even while every pool
// thread is busy elsewhere, and a run started inside another one's piece
// cannot wait for itself.
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

namespace ab {

// The threads a run of pieces is spread over at most: one for each
// processor the system offers, at most eight.
int aantalDraden();

namespace detail {

// What the calling thread and its helpers share of a run of pieces; a
// helper that starts after the run ended finds no piece left and touches
// nothing but this.
struct SamenStaat {
    std::atomic<int> volgende{0}; // the next piece not yet taken
    std::atomic<int> klaar{0};    // pieces ended
    int stukken = 0;
    void (*doe)(void *, int) = nullptr;
    void *wat = nullptr;
    std::mutex slot;
    std::exception_ptr fout;

    // Takes pieces until none is left.
    void werk();
};

// Starts n helpers on the pool, each running st->werk().
void startHelpers(const std::shared_ptr<SamenStaat> &st, int n);
// Waits until every piece of st has ended.
void wachtOpStukken(SamenStaat &st);

} // namespace detail

// f(s) for each piece s (0..stukken - 1), spread over up to aantalDraden()
// threads that each take the next piece not yet taken (a thread that waits
// for a processor leaves its share to the others); this thread is one of
// them. Every piece runs, whatever another one throws; the first exception
// met is thrown on after them all.
template <class F>
void samen(int stukken, F &&f)
{
    if (stukken <= 0)
        return;
    const auto st = std::make_shared<detail::SamenStaat>();
    st->stukken = stukken;
    st->wat = const_cast<void *>(static_cast<const void *>(std::addressof(f)));
    st->doe = [](void *wat, int s) { (*static_cast<std::remove_reference_t<F> *>(wat))(s); };
    detail::startHelpers(st, std::min(stukken, aantalDraden()) - 1);
    st->werk();
    detail::wachtOpStukken(*st);
    if (st->fout)
        std::rethrow_exception(st->fout);
}

// Sorts [begin, end) by minder (not stable): pieces sorted at once on up
// to aantalDraden() threads, then merged in pairs, the merges of a round at
// once, through a second array of the range's size. A short range is sorted
// in one.
template <class T, class Minder>
void sorteerSamen(T *begin, T *end, Minder minder)
{
    constexpr size_t kleinsteDeel = 16384;
    const size_t n = size_t(end - begin);
    int delen = 1;
    while (delen * 2 <= aantalDraden() && n / size_t(delen * 2) >= kleinsteDeel)
        delen *= 2;
    if (delen == 1) {
        std::sort(begin, end, minder);
        return;
    }
    const auto grens = [n, delen](int d) { return ptrdiff_t(n * size_t(d) / size_t(delen)); };
    samen(delen, [&](int d) { std::sort(begin + grens(d), begin + grens(d + 1), minder); });
    std::vector<T> ander(n);
    T *van = begin, *naar = ander.data();
    for (int breedte = 1; breedte < delen; breedte *= 2) {
        samen(delen / (2 * breedte), [&](int m) {
            const int d = 2 * m * breedte;
            std::merge(van + grens(d), van + grens(d + breedte), van + grens(d + breedte), van + grens(d + 2 * breedte),
                       naar + grens(d), minder);
        });
        std::swap(van, naar);
    }
    if (van != begin)
        std::copy(van, van + n, begin);
}

template <class T, class Minder>
void sorteerSamen(std::vector<T> &v, Minder minder)
{
    sorteerSamen(v.data(), v.data() + v.size(), minder);
}

// One job run on a pool thread while the calling thread goes on. wacht()
// waits for its end and throws on what it threw; a job no pool thread has
// started yet is then run on the waiting thread itself. The end of a Taak
// waits too (and drops what the job threw).
class Taak {
public:
    Taak() = default;
    explicit Taak(std::function<void()> f);
    Taak(Taak &&) noexcept = default;
    Taak &operator=(Taak &&a) noexcept;
    Taak(const Taak &) = delete;
    Taak &operator=(const Taak &) = delete;
    ~Taak();

    void wacht();

private:
    struct Staat;
    void wachtStil() noexcept;
    std::shared_ptr<Staat> st_;
};

} // namespace ab
