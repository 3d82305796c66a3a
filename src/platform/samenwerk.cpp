/*
 * Shares work with the global thread pool without depending on a pool thread being free. In a run
 * of pieces the caller and its helpers draw piece numbers from one counter, and the caller then
 * waits on a second counter of ended pieces. A Taak runs once, on whichever thread first moves its
 * state from 0 to 1. Both keep their state in a shared_ptr, since a pool entry may start after the
 * caller has finished.
 */
#include "platform/samenwerk.h"

#include <QThreadPool>

#include <algorithm>
#include <thread>

namespace ab {

int aantalDraden()
{
    // hardware_concurrency() may give 0 when the number is unknown; that becomes 1.
    static const int draden = std::clamp(int(std::thread::hardware_concurrency()), 1, 8);
    return draden;
}

namespace detail {

void SamenStaat::werk()
{
    for (int s = volgende.fetch_add(1, std::memory_order_relaxed); s < stukken;
         s = volgende.fetch_add(1, std::memory_order_relaxed)) {
        try {
            doe(wat, s);
        } catch (...) {
            const std::lock_guard<std::mutex> vast(slot);
            if (!fout)
                fout = std::current_exception();
        }
        // A piece that threw counts too, or the waiting caller would never wake.
        if (klaar.fetch_add(1, std::memory_order_acq_rel) + 1 == stukken)
            klaar.notify_all();
    }
}

void startHelpers(const std::shared_ptr<SamenStaat> &st, int n)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    for (int i = 0; i < n; ++i) {
        try {
            pool->start([st] { st->werk(); });
        } catch (...) {
            return; // no room for another helper: the others take its share
        }
    }
}

void wachtOpStukken(SamenStaat &st)
{
    for (int k = st.klaar.load(std::memory_order_acquire); k < st.stukken; k = st.klaar.load(std::memory_order_acquire))
        st.klaar.wait(k, std::memory_order_acquire);
}

} // namespace detail

// 0: not started, 1: running, 2: ended.
struct Taak::Staat {
    std::atomic<int> toestand{0};
    std::function<void()> f;
    std::exception_ptr fout;

    // Runs the job when no one has taken it yet.
    void neem()
    {
        int niet = 0;
        if (!toestand.compare_exchange_strong(niet, 1, std::memory_order_acq_rel))
            return;
        try {
            f();
        } catch (...) {
            fout = std::current_exception();
        }
        // Cleared before state 2 is set, so what the job captured is released before a waiter goes
        // on.
        f = nullptr; // what it holds goes with the job
        toestand.store(2, std::memory_order_release);
        toestand.notify_all();
    }
};

Taak::Taak(std::function<void()> f) : st_(std::make_shared<Staat>())
{
    st_->f = std::move(f);
    try {
        QThreadPool::globalInstance()->start([st = st_] { st->neem(); });
    } catch (...) {
        // No pool thread: the job runs when it is waited for.
    }
}

Taak &Taak::operator=(Taak &&a) noexcept
{
    if (this != &a) {
        wachtStil();
        st_ = std::move(a.st_);
    }
    return *this;
}

Taak::~Taak()
{
    wachtStil();
}

void Taak::wachtStil() noexcept
{
    if (!st_)
        return;
    // Runs the job here if no pool thread has taken it, so a busy pool cannot hold up the wait.
    st_->neem();
    for (int t = st_->toestand.load(std::memory_order_acquire); t != 2; t = st_->toestand.load(std::memory_order_acquire))
        st_->toestand.wait(t, std::memory_order_acquire);
}

void Taak::wacht()
{
    if (!st_)
        return;
    wachtStil();
    const std::exception_ptr fout = std::exchange(st_->fout, nullptr);
    st_.reset();
    if (fout)
        std::rethrow_exception(fout);
}

} // namespace ab
