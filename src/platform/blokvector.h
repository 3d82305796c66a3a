#pragma once
// An array for the long arrays of a list's display (the row map, the grid's
// rows; the list's own arrays are DeelBlokVectors): its values are kept in
// blocks of 2^K places, each block a ring (its first value may stand
// anywhere in it). Every block is full except the first, which may leave
// places free at its front, and the last. Reaching value i costs a few
// instructions more than in a plain array: its place counted from the first
// block's place 0 is s = voor + i, its block s >> K, its place in that block
// (begin of the block + s) & (2^K - 1).
//
// What it is for: removing or inserting value i moves the values on its
// shorter side: at most half a block inside i's own block, and then one value
// across each block between i and that end of the array (a whole block moves
// its values one place by turning its ring). That costs about 2^K / 2 +
// min(i, n - i) / 2^K moves instead of the n - i of a plain array, so that
// removing an entry from a list of a million costs about what it costs from
// a list of ten thousand, and a value inserted at the front (a row at the top
// of a display) moves almost nothing.
//
// Blocks are never reallocated, so appending never copies the array. Room is
// taken a number of blocks at a time, side by side in one allocation; a large
// allocation comes straight from the system with the large-page hint
// (NieuwGrootBlok). Where neighbouring blocks lie side by side with their
// rings unturned, the values are one stretch of memory: voorStukken hands the
// loops that walk the whole array such stretches, as long as they are.
//
// The blocks of one allocation lie side by side, so that the same place of
// every block falls in the same few cache sets (a block is a multiple of
// 4 KB): a remove or insert far from the ends, which touches one place in
// each of many blocks, then misses the cache at each. With Verspreid, each
// block is followed by a cache line of its own, so those places fall in
// different sets; the values are then never one stretch beyond a block. For
// arrays that are mostly changed rather than walked (a display's rows).
//
// BlokVector is the one container Blokken (platform/blokkern.h) over this
// layout, VolleBlokken.
#include "platform/blokkern.h"

#include <QtGlobal>

#include <algorithm>
#include <new>
#include <utility>

namespace ab {

// The memory of a block of 2^K values; where blocks are spread, rounded up to
// whole cache lines and one more line after it.
template <typename T, int K, bool Verspreid>
inline constexpr qsizetype volBlokBytes =
    Verspreid ? (((qsizetype(1) << K) * qsizetype(sizeof(T)) + 63) & ~qsizetype(63)) + 64
              : (qsizetype(1) << K) * qsizetype(sizeof(T));

template <typename T, int K, bool Verspreid>
class VolleBlokken : public BlokRuimte<T, K, volBlokBytes<T, K, Verspreid>> {
    static_assert(K >= 1 && K <= 24, "a block of 2 to 16M values");

protected:
    using Basis = BlokRuimte<T, K, volBlokBytes<T, K, Verspreid>>;
    using typename Basis::Blok;
    using Basis::blokken_, Basis::n_, Basis::plat_, Basis::masker, Basis::plek, Basis::verplaats, Basis::schuifOmlaag, Basis::schuifOmhoog, Basis::neemRuimte;

public:
    using Basis::blokGrootte;

    // Values the array holds without taking room: those it has and those
    // that fit after them.
    qsizetype capacity() const noexcept { return (qsizetype(blokken_.size()) << K) - voor_; }

    // Room for n values in all: the blocks that lack are taken now, in one
    // allocation. Never gives room back.
    void reserve(qsizetype n)
    {
        const qsizetype nodig = (voor_ + n + masker) >> K;
        if (nodig > qsizetype(blokken_.size()))
            neemBlokken(nodig - qsizetype(blokken_.size()));
    }

    template <typename... A>
    T &emplace_back(A &&...a)
    {
        const qsizetype s = voor_ + n_;
        if (Q_UNLIKELY(s == (qsizetype(blokken_.size()) << K)))
            groei();
        Blok &b = blokken_[size_t(s >> K)];
        T *p = new (b.p + ((b.begin + s) & masker)) T(std::forward<A>(a)...);
        ++n_;
        return *p;
    }
    // Grows by aantal values that are not made: their places hold whatever
    // the memory held. The caller makes every one of them (placement new)
    // before the array is read, changed or destroyed otherwise: for a long
    // array filled in parts on several threads at once, each value written
    // once, its places reached through stuk, voorStukken or a Loper. Takes
    // exactly the blocks that the values need.
    void groeiOngevuld(qsizetype aantal)
    {
        if (aantal <= 0)
            return;
        reserve(n_ + aantal);
        n_ += aantal;
    }

    // Removes value i; the values after it move up one place. The values on
    // its shorter side move: those before it when it lies in the first half.
    void remove(qsizetype i)
    {
        Q_ASSERT(i >= 0 && i < n_);
        const qsizetype s = voor_ + i;
        const qsizetype bi = s >> K;
        Blok &b = blokken_[size_t(bi)];
        const qsizetype j = s & masker;
        const qsizetype lo = bi == (voor_ >> K) ? (voor_ & masker) : 0;
        const qsizetype eind = voor_ + n_;
        const qsizetype laatste = (eind - 1) >> K;
        const qsizetype hi = bi == laatste ? ((eind - 1) & masker) + 1 : blokGrootte;
        plek(b, j)->~T();
        if (n_ - 1 - i <= i) {
            // The hole goes to the end of i's block (the values after it down
            // a place, or those before it up a place with the ring turned
            // along), then each later block gives its first value to the end
            // of the block before it and turns its ring.
            if (hi - 1 - j <= j - lo) {
                schuifOmlaag(b, j + 1, hi);
            } else {
                schuifOmhoog(b, lo, j);
                b.begin = (b.begin + 1) & masker;
            }
            geefDoorNaarVoren(bi + 1, laatste + 1);
            --n_;
            zetLegeBlokkenTerug(n_ + 1);
        } else {
            // The hole goes to the front of i's block, then each earlier block
            // gives its last value to the front of the block after it and
            // turns its ring the other way; the first value then starts a
            // place later.
            if (j - lo <= hi - 1 - j) {
                schuifOmhoog(b, lo, j);
            } else {
                schuifOmlaag(b, j + 1, hi);
                b.begin = (b.begin + masker) & masker;
            }
            const qsizetype eerste = voor_ >> K;
            geefDoorNaarAchter(bi - 1, eerste - 1);
            ++voor_;
            --n_;
            // A first block that empties stays in front until the next one
            // empties too, so that removing and inserting at the front by
            // turns does not move a block each time; then it goes to the end,
            // as room for appending.
            if (voor_ > blokGrootte)
                eersteBlokNaarAchter();
        }
        if (n_ == 0)
            maakLeeg();
        if (plat_ || n_ == 0)
            bepaalPlat(); // (an array with turned rings stays read as such)
    }

    // Inserts w before value i (0 .. size()); the values on the shorter side
    // move a place away from it.
    void insert(qsizetype i, T w)
    {
        Q_ASSERT(i >= 0 && i <= n_);
        T *p = i < n_ - i ? gatVoor(i) : gatAchter(i);
        new (p) T(std::move(w));
        ++n_;
        if (plat_)
            bepaalPlat();
    }

    // Calls f(p, bytes) for the memory of the blocks that hold places 0 .. n - 1
    // (n <= capacity()), values or not, blocks side by side taken together:
    // to take the pages of room reserved before it is filled.
    template <typename F>
    void voorRuimte(qsizetype n, F &&f)
    {
        this->voorBlokken(size_t(voor_ >> K), std::min(blokken_.size(), size_t((voor_ + n + masker) >> K)), f);
    }

protected:
    // Free places before value 0, counted from place 0 of the first block
    // (at most a block: a first block that has emptied is kept for a while).
    qsizetype voor_ = 0;
    // The array is plain while every block lies right after the one before
    // with its ring unturned (a list opened and not yet changed by a remove).
    void bepaalPlat() noexcept
    {
        plat_ = nullptr;
        if (Verspreid || blokken_.empty())
            return;
        T *const begin = blokken_[0].p;
        for (size_t k = 0; k < blokken_.size(); ++k)
            if (blokken_[k].begin != 0 || blokken_[k].p != begin + (qsizetype(k) << K))
                return;
        plat_ = begin + voor_;
    }

    void ruil(VolleBlokken &ander) noexcept
    {
        this->ruilRuimte(ander);
        std::swap(voor_, ander.voor_);
    }

    void neemBlokken(qsizetype aantal)
    {
        neemRuimte(aantal);
        bepaalPlat();
    }
    void groei() { neemBlokken(this->groeiAantal()); }

    // The moves of one insertion at most: a step per block on the shorter
    // side and part of one block.
    qsizetype insertStap(qsizetype i, qsizetype aantal) const noexcept
    {
        const qsizetype kant = std::min(i, n_ - i) + aantal;
        return kant / blokGrootte + std::min(kant, blokGrootte) + 1;
    }

    // The values from n on are gone (destroyed already).
    void krimp(qsizetype n) noexcept
    {
        const qsizetype was = n_;
        n_ = n;
        zetLegeBlokkenTerug(was);
        bepaalPlat();
    }

    // The blocks emptied at the end since the array held `was` values start
    // their rings at 0 again, so that what is appended next lies side by side.
    void zetLegeBlokkenTerug(qsizetype was)
    {
        const size_t tot = std::min(blokken_.size(), size_t((voor_ + was + masker) >> K));
        for (size_t k = size_t((voor_ + n_ + masker) >> K); k < tot; ++k)
            blokken_[k].begin = 0;
    }

    // An empty array starts at place 0 of its first block, every ring unturned.
    void maakLeeg() noexcept
    {
        voor_ = 0;
        for (Blok &b : blokken_)
            b.begin = 0;
        bepaalPlat();
    }

    // The first block, emptied, goes to the end as room for appending.
    void eersteBlokNaarAchter()
    {
        Blok b = blokken_.front();
        b.begin = 0;
        std::move(blokken_.begin() + 1, blokken_.end(), blokken_.begin());
        blokken_.back() = b;
        voor_ -= blokGrootte;
    }

    // A block in front of the first, from the room at the end where a block
    // is free there, else newly taken.
    void blokVooraan()
    {
        if (((voor_ + n_ + masker) >> K) >= qsizetype(blokken_.size()))
            groei();
        const Blok b = blokken_.back();
        std::move_backward(blokken_.begin(), blokken_.end() - 1, blokken_.end());
        blokken_.front() = b;
        voor_ += blokGrootte;
    }

    // Blocks van .. tot - 1 each give their first value to the end of the
    // block before them (whose last place is free) and turn their ring a
    // place: the free place ends at the end of block tot - 1.
    void geefDoorNaarVoren(qsizetype van, qsizetype tot) noexcept
    {
        for (qsizetype k = van; k < tot; ++k) {
            const Blok &voor = blokken_[size_t(k - 1)];
            Blok &na = blokken_[size_t(k)];
            verplaats(plek(voor, masker), plek(na, 0));
            na.begin = (na.begin + 1) & masker;
        }
    }
    // Blocks van down to tot + 1 each give their last value to the front of
    // the block after them (whose first place is free) and turn their ring
    // back a place: the free place ends at the front of block tot + 1.
    void geefDoorNaarAchter(qsizetype van, qsizetype tot) noexcept
    {
        for (qsizetype k = van; k > tot; --k) {
            Blok &voor = blokken_[size_t(k)];
            const Blok &na = blokken_[size_t(k + 1)];
            verplaats(plek(na, 0), plek(voor, masker));
            voor.begin = (voor.begin + masker) & masker;
        }
    }

    // Makes room for a value before value i by moving the values before it a
    // place toward the front; gives the place.
    T *gatVoor(qsizetype i)
    {
        if (voor_ == 0)
            blokVooraan();
        --voor_;
        const qsizetype f = voor_;         // the free place
        const qsizetype s = voor_ + i;     // where the new value goes
        const qsizetype fi = f >> K, bi = s >> K;
        const qsizetype lo = f & masker, t = s & masker;
        if (fi == bi) {
            schuifOmlaag(blokken_[size_t(bi)], lo + 1, t + 1);
            return plek(blokken_[size_t(bi)], t);
        }
        // The free place goes to the end of the first block (its ring turned),
        // then each block up to i's gives its first value to the end of the
        // block before it and turns its ring the same way.
        Blok &eerste = blokken_[size_t(fi)];
        eerste.begin = (eerste.begin + 1) & masker;
        geefDoorNaarVoren(fi + 1, bi);
        Blok &b = blokken_[size_t(bi)];
        verplaats(plek(blokken_[size_t(bi - 1)], masker), plek(b, 0));
        // In i's block the free place is now place 0: the values before the
        // new one move down to it, or the ring turns and those after it move up.
        const qsizetype eind = voor_ + n_ + 1; // one past the last value
        const qsizetype hi = bi == ((eind - 1) >> K) ? ((eind - 1) & masker) + 1 : blokGrootte;
        if (t <= hi - 1 - t) {
            schuifOmlaag(b, 1, t + 1);
        } else {
            b.begin = (b.begin + 1) & masker;
            schuifOmhoog(b, t, hi - 1);
        }
        return plek(b, t);
    }

    // Makes room for a value before value i by moving the values from it a
    // place toward the end; gives the place.
    T *gatAchter(qsizetype i)
    {
        const qsizetype e = voor_ + n_; // the free place
        if (e == (qsizetype(blokken_.size()) << K))
            groei();
        const qsizetype s = voor_ + i;
        const qsizetype li = e >> K, bi = s >> K;
        const qsizetype t = s & masker;
        if (li == bi) {
            schuifOmhoog(blokken_[size_t(bi)], t, e & masker);
            return plek(blokken_[size_t(bi)], t);
        }
        // The last block turns its ring back a place (the free place comes to
        // its front); each block down to i's gives its last value to the
        // front of the block after it and turns the same way.
        Blok &laatste = blokken_[size_t(li)];
        laatste.begin = (laatste.begin + masker) & masker;
        geefDoorNaarAchter(li - 1, bi);
        Blok &b = blokken_[size_t(bi)];
        verplaats(plek(blokken_[size_t(bi + 1)], 0), plek(b, masker));
        // In i's block the free place is now its last: the values from the
        // new one on move up to it, or (a block without room in front) the
        // ring turns back and those before it move down.
        const qsizetype lo = bi == (voor_ >> K) ? (voor_ & masker) : 0;
        if (lo > 0 || masker - t <= t) {
            schuifOmhoog(b, t, masker);
        } else {
            b.begin = (b.begin + masker) & masker;
            schuifOmlaag(b, 1, t + 1);
        }
        return plek(b, t);
    }

    T *plaatsVan(qsizetype i) const noexcept { return plek(blokken_[size_t((voor_ + i) >> K)], voor_ + i); }

    // See stuk, for an array that is not plain.
    T *stukVan(qsizetype i, qsizetype &m) const noexcept
    {
        const qsizetype s = voor_ + i;
        const Blok &b = blokken_[size_t(s >> K)];
        const qsizetype plaats = (b.begin + s) & masker;
        T *p = b.p + plaats;
        qsizetype lengte = std::min({m, blokGrootte - (s & masker), blokGrootte - plaats});
        // and on into the blocks that follow in memory
        while (lengte < m) {
            const Blok &volgende = blokken_[size_t((s + lengte) >> K)];
            if (volgende.begin != 0 || volgende.p != p + lengte)
                break;
            lengte = std::min(m, lengte + blokGrootte);
        }
        m = lengte;
        return p;
    }
};

template <typename T, int K, bool Verspreid = false>
using BlokVector = Blokken<VolleBlokken<T, K, Verspreid>>;

} // namespace ab
