#pragma once
// A sequence kept in blocks of 2^Macht places, so that removing or inserting
// one element anywhere costs about one block plus one step per block instead
// of moving everything on one side of it, while reading element i stays an
// add, a shift, a mask and two loads.
//
// Every block is a ring: it starts anywhere in its storage, so a whole block
// moves its contents one place by turning its start, and an element passes
// from one block to the next at either end without moving the others. The
// first block may leave places free in front, so elements near the front
// move toward the front and elements near the back toward the back: an
// element removed or inserted near either end moves only the few beside it.
// Places not in use hold a value-initialised element.
#include <QtGlobal>
#include <algorithm>
#include <utility>
#include <vector>

namespace ab {

template <typename T, int Macht>
class BlokRij {
public:
    static constexpr qsizetype blokGrootte = qsizetype(1) << Macht;
    static constexpr qsizetype masker = blokGrootte - 1;

    qsizetype size() const { return aantal_; }
    bool empty() const { return aantal_ == 0; }

    const T &operator[](qsizetype i) const { return plaats(i + voor_); }
    T &operator[](qsizetype i) { return plaats(i + voor_); }

    void clear()
    {
        blokken_.clear();
        voor_ = 0;
        aantal_ = 0;
    }

    void push_back(T v) { insert(aantal_, std::move(v)); }

    // n elements: new ones value-initialised at the end, or those from n on removed.
    void resize(qsizetype n)
    {
        n = std::max<qsizetype>(n, 0);
        if (n == 0) {
            clear();
            return;
        }
        if (n < aantal_) {
            const qsizetype eind = voor_ + n;
            const size_t blokken = size_t((eind + masker) >> Macht);
            blokken_.resize(blokken);
            for (qsizetype s = eind; s < qsizetype(blokken) * blokGrootte; ++s)
                plaats(s) = T{};
            aantal_ = n;
            return;
        }
        aantal_ = n;
        const size_t blokken = size_t((voor_ + n + masker) >> Macht);
        while (blokken_.size() < blokken)
            blokken_.emplace_back();
    }

    // Removes element i (0 .. size() - 1); the elements on its shorter side
    // move one place toward it.
    void erase(qsizetype i)
    {
        if (i < 0 || i >= aantal_)
            return;
        const qsizetype s = voor_ + i;
        if (i < aantal_ / 2) {
            naarAchter(voor_, s);
            plaats(voor_) = T{};
            ++voor_;
            --aantal_;
            // A first block that empties stays until the next one empties
            // too, so that removing and inserting at the front by turns does
            // not take and give back a block each time.
            if (voor_ > blokGrootte) {
                blokken_.erase(blokken_.begin());
                voor_ -= blokGrootte;
            }
        } else {
            const qsizetype eind = voor_ + aantal_;
            naarVoren(s + 1, eind);
            plaats(eind - 1) = T{};
            --aantal_;
            if (((voor_ + aantal_ + masker) >> Macht) < qsizetype(blokken_.size()))
                blokken_.pop_back();
        }
        if (aantal_ == 0)
            clear();
    }

    // Inserts v before element i (0 .. size()); the elements on its shorter
    // side move one place away from it.
    void insert(qsizetype i, T v)
    {
        i = std::clamp<qsizetype>(i, 0, aantal_);
        if (i < aantal_ / 2) {
            if (voor_ == 0) {
                blokken_.emplace(blokken_.begin());
                voor_ = blokGrootte;
            }
            --voor_;
            naarVoren(voor_ + 1, voor_ + 1 + i);
            plaats(voor_ + i) = std::move(v);
        } else {
            const qsizetype eind = voor_ + aantal_;
            if (eind == qsizetype(blokken_.size()) * blokGrootte)
                blokken_.emplace_back();
            naarAchter(voor_ + i, eind);
            plaats(voor_ + i) = std::move(v);
        }
        ++aantal_;
    }

    // Inserts aantal value-initialised elements before element i. Many at
    // once are placed by building the sequence anew.
    void insertLeeg(qsizetype i, qsizetype aantal)
    {
        i = std::clamp<qsizetype>(i, 0, aantal_);
        if (aantal <= 0)
            return;
        // The moves of one insertion at most: a step per block on the shorter
        // side and part of one block.
        const qsizetype kant = std::min(i, aantal_ - i) + aantal;
        const qsizetype stap = kant / blokGrootte + std::min(kant, blokGrootte) + 1;
        if (aantal * stap <= aantal_ + aantal) {
            for (qsizetype k = 0; k < aantal; ++k)
                insert(i, T{});
            return;
        }
        BlokRij nieuw;
        nieuw.resize(aantal_ + aantal);
        for (qsizetype k = 0; k < i; ++k)
            nieuw[k] = std::move((*this)[k]);
        for (qsizetype k = i; k < aantal_; ++k)
            nieuw[k + aantal] = std::move((*this)[k]);
        *this = std::move(nieuw);
    }

    // Calls f(eerste, p, lengte) for the elements van .. tot - 1 in order, in
    // runs that lie together in memory: p[0 .. lengte - 1] are elements
    // eerste .. eerste + lengte - 1.
    template <typename F>
    void voorStukken(qsizetype van, qsizetype tot, F &&f) const
    {
        const_cast<BlokRij *>(this)->stukken(van, tot, [&f](qsizetype eerste, T *p, qsizetype n) {
            f(eerste, static_cast<const T *>(p), n);
        });
    }
    template <typename F>
    void voorStukken(qsizetype van, qsizetype tot, F &&f)
    {
        stukken(van, tot, f);
    }

private:
    struct Blok {
        std::vector<T> data = std::vector<T>(size_t(blokGrootte));
        qsizetype begin = 0; // where place 0 of the block is stored
    };

    // Place s: element s - voor_.
    T &plaats(qsizetype s) { return plek(blokken_[size_t(s >> Macht)], s & masker); }
    const T &plaats(qsizetype s) const
    {
        const Blok &b = blokken_[size_t(s >> Macht)];
        return b.data[size_t((b.begin + (s & masker)) & masker)];
    }
    static T &plek(Blok &b, qsizetype j) { return b.data[size_t((b.begin + j) & masker)]; }

    // Within one block: places x .. y - 1 each move one place toward the
    // front (x >= 1) or toward the back (y < blokGrootte), in runs that lie
    // together in memory.
    static void voorIn(Blok &b, qsizetype x, qsizetype y)
    {
        T *d = b.data.data();
        while (x < y) {
            const qsizetype p = (b.begin + x) & masker;
            const qsizetype n = std::min(y - x, blokGrootte - p);
            d[(p - 1) & masker] = std::move(d[p]);
            std::move(d + p + 1, d + p + n, d + p);
            x += n;
        }
    }
    static void achterIn(Blok &b, qsizetype x, qsizetype y)
    {
        T *d = b.data.data();
        while (x < y) {
            const qsizetype q = (b.begin + y - 1) & masker; // last of the run
            const qsizetype n = std::min(y - x, q + 1);
            d[(q + 1) & masker] = std::move(d[q]);
            std::move_backward(d + q + 1 - n, d + q, d + q + 1);
            y -= n;
        }
    }

    // The elements in places a .. e - 1 each move one place toward the front;
    // place a - 1 is free. A block they fill turns its start.
    void naarVoren(qsizetype a, qsizetype e)
    {
        while (a < e) {
            const size_t c = size_t(a >> Macht);
            Blok &b = blokken_[c];
            const qsizetype x = a & masker;
            const qsizetype y = std::min(blokGrootte, x + (e - a));
            if (x == 0) {
                plek(blokken_[c - 1], masker) = std::move(plek(b, 0));
                if (y == blokGrootte)
                    b.begin = (b.begin + 1) & masker;
                else
                    voorIn(b, 1, y);
            } else {
                voorIn(b, x, y);
            }
            a += y - x;
        }
    }
    // The elements in places a .. e - 1 each move one place toward the back;
    // place e is free.
    void naarAchter(qsizetype a, qsizetype e)
    {
        while (a < e) {
            const size_t c = size_t((e - 1) >> Macht);
            Blok &b = blokken_[c];
            const qsizetype y = ((e - 1) & masker) + 1;
            const qsizetype x = std::max<qsizetype>(0, y - (e - a));
            if (y == blokGrootte) {
                plek(blokken_[c + 1], 0) = std::move(plek(b, masker));
                if (x == 0)
                    b.begin = (b.begin - 1) & masker;
                else
                    achterIn(b, x, masker);
            } else {
                achterIn(b, x, y);
            }
            e -= y - x;
        }
    }

    template <typename F>
    void stukken(qsizetype van, qsizetype tot, F &f)
    {
        van = std::max<qsizetype>(van, 0);
        tot = std::min(tot, aantal_);
        while (van < tot) {
            const qsizetype s = voor_ + van;
            Blok &b = blokken_[size_t(s >> Macht)];
            const qsizetype j = s & masker;
            const qsizetype p = (b.begin + j) & masker;
            const qsizetype n = std::min({tot - van, blokGrootte - j, blokGrootte - p});
            f(van, b.data.data() + p, n);
            van += n;
        }
    }

    std::vector<Blok> blokken_;
    qsizetype voor_ = 0;   // free places in front of element 0 (at most a block and all of the first)
    qsizetype aantal_ = 0;
};

} // namespace ab
