#pragma once
// An array for the long arrays of a list's entries and extra columns, with
// the interface of BlokVector: its values are kept in blocks of 2^K places,
// each block a ring (its first value may stand anywhere in it), but a block
// need not be full. Removing or inserting value i moves values inside i's own
// block only (those on its shorter side there: at most half a block), and
// then lowers or raises by one the starts of the blocks after it, which lie
// side by side in one small array of 32-bit numbers (a few kilobytes for a
// million values, walked as a plain loop). No other block is touched, so a
// removal from a long array costs about what it costs from a short one: the
// memory it reads is i's block and the starts, not one place in every block
// between i and an end.
//
// Finding value i after a change: each run of 2^K values (i >> K) has a
// guess, the block that held its first value when the guesses were last
// made; the block holding i is found from it by a step or two along the
// starts. The guesses are made again after 2^K / 2 changes, and at once when
// a block comes or goes in the middle, so they stay within a block or so. A
// block that falls under a quarter full is joined to a neighbour that has
// room for its values; an emptied block goes to the end as room; a full block
// that gets a value inserted is split in two halves.
//
// While every block is full except the last, with its ring unturned, and the
// blocks lie side by side in memory (an array filled by appending, or grown
// at once, and not changed in the middle since), the values are one plain
// array and are read as such: value i is one load. voorStukken hands the
// loops that walk the whole array stretches as long as memory allows.
//
// Blocks are never reallocated, so appending never copies the array. Room is
// taken a number of blocks at a time, side by side in one allocation; a large
// allocation comes straight from the system with the large-page hint
// (NieuwGrootBlok). At most 2^30 values.
//
// DeelBlokVector is the one container Blokken (platform/blokkern.h) over this
// layout, DeelBlokken.
#include "platform/blokkern.h"

#include <QtGlobal>

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace ab {

template <typename T, int K>
class DeelBlokken : public BlokRuimte<T, K, (qsizetype(1) << K) * qsizetype(sizeof(T))> {
    static_assert(K >= 2 && K <= 20, "a block of 4 to 1M values");

protected:
    using Basis = BlokRuimte<T, K, (qsizetype(1) << K) * qsizetype(sizeof(T))>;
    using typename Basis::Blok;
    using Basis::blokken_, Basis::n_, Basis::plat_, Basis::masker, Basis::plek, Basis::verplaats, Basis::schuifOmlaag, Basis::schuifOmhoog, Basis::neemRuimte;

public:
    using Basis::blokGrootte;

    // Values the array holds without taking room: those it has and those
    // that fit after them (in its last block and the blocks not yet used).
    qsizetype capacity() const noexcept
    {
        return (qsizetype(blokken_.size()) - gebruikt_) * blokGrootte + (gebruikt_ ? blokGrootte - aantalIn(gebruikt_ - 1) : 0) + n_;
    }

    // Room for n values in all: the blocks that lack are taken now, in one
    // allocation. Never gives room back.
    void reserve(qsizetype n)
    {
        const qsizetype ruimte = capacity();
        if (n > ruimte)
            neemBlokken((n - ruimte + masker) >> K);
    }

    template <typename... A>
    T &emplace_back(A &&...a)
    {
        // Only the array itself is read (the starts are written): on a long
        // list the starts and the blocks' bookkeeping are mostly out of the
        // cache when the next entry comes.
        if (Q_UNLIKELY(eindAantal_ == blokGrootte))
            neemInGebruik();
        T *p = new (eindP_ + ((eindBegin_ + eindAantal_) & masker)) T(std::forward<A>(a)...);
        ++eindAantal_;
        ++n_;
        ++start_[size_t(gebruikt_)];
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
        while (aantal > 0) {
            if (gebruikt_ == 0 || aantalIn(gebruikt_ - 1) == blokGrootte)
                neemInGebruik();
            const qsizetype m = std::min(aantal, blokGrootte - aantalIn(gebruikt_ - 1));
            n_ += m;
            start_[size_t(gebruikt_)] += qint32(m);
            aantal -= m;
        }
        zetEinde();
    }

    // Removes value i; the values after it move up one place. Inside its
    // block the values on its shorter side move.
    void remove(qsizetype i)
    {
        Q_ASSERT(i >= 0 && i < n_);
        const qsizetype k = zoekBlok(i);
        Blok &b = blokken_[size_t(k)];
        const qsizetype j = i - start(k);
        const qsizetype c = aantalIn(k);
        // The last value of a plain array leaves it plain.
        const bool blijftPlat = plat_ && i == n_ - 1;
        plek(b, j)->~T();
        if (j < c - 1 - j) {
            schuifOmhoog(b, 0, j);
            b.begin = (b.begin + 1) & masker;
        } else {
            schuifOmlaag(b, j + 1, c);
        }
        if (k == gebruikt_ - 1) {
            eindBegin_ = b.begin;
            eindAantal_ = c - 1;
        }
        --n_;
        if (n_ == 0) {
            maakLeeg();
            return;
        }
        if (!blijftPlat)
            plat_ = nullptr;
        verschuifStarts(k, -1);
        if (c == 1)
            haalUitGebruik(k);
        else if (c - 1 < blokGrootte / 4)
            voegSamen(k);
        else
            nogEenWijziging();
    }

    // Inserts w before value i (0 .. size()). Inside its block the values on
    // the shorter side move a place; a full block is split in two first.
    void insert(qsizetype i, T w)
    {
        Q_ASSERT(i >= 0 && i <= n_);
        if (i == n_) {
            emplace_back(std::move(w));
            return;
        }
        qsizetype k = zoekBlok(i);
        if (aantalIn(k) == blokGrootte) {
            splits(k);
            if (i >= start(k + 1))
                ++k;
        }
        Blok &b = blokken_[size_t(k)];
        const qsizetype j = i - start(k);
        const qsizetype c = aantalIn(k);
        if (j < c - j) {
            b.begin = (b.begin + masker) & masker;
            schuifOmlaag(b, 1, j + 1);
        } else {
            schuifOmhoog(b, j, c);
        }
        new (plek(b, j)) T(std::move(w));
        if (k == gebruikt_ - 1) {
            eindBegin_ = b.begin;
            eindAantal_ = c + 1;
        }
        ++n_;
        plat_ = nullptr;
        verschuifStarts(k, 1);
        nogEenWijziging();
    }

    // Gives the whole small pages of the room no value uses back to the
    // system (Linux): the spare blocks, and the end of the last block in use.
    // After a long array is filled on large pages, the large page its values
    // end in holds room that is taken but unused. What is written there later
    // takes fresh pages.
    void geefLegeRuimteTerug()
    {
        const auto terug = [](char *p, qsizetype bytes) { GeefRestTerug(p, bytes); };
        if (gebruikt_ > 0) {
            const auto &b = blokken_[size_t(gebruikt_ - 1)];
            const qsizetype eind = b.begin + aantalIn(gebruikt_ - 1);
            if (eind < blokGrootte) // the values do not wrap round the block's end
                terug(reinterpret_cast<char *>(b.p + eind), (blokGrootte - eind) * qsizetype(sizeof(T)));
        }
        this->voorBlokken(size_t(gebruikt_), blokken_.size(), terug);
    }

    // Calls f(p, bytes) for the memory of the blocks that hold places 0 .. n - 1
    // (n <= capacity()): the values and the room after them, values or not,
    // blocks side by side taken together: to take the pages of room reserved
    // before it is filled.
    template <typename F>
    void voorRuimte(qsizetype n, F &&f)
    {
        qsizetype tot = 0;
        for (qsizetype gedekt = 0; tot < qsizetype(blokken_.size()) && gedekt < n; ++tot)
            gedekt += tot < gebruikt_ - 1 ? aantalIn(tot) : blokGrootte;
        this->voorBlokken(0, size_t(tot), f);
    }

    // The blocks in use and the number of values in each, front to back (for
    // tests of the bookkeeping).
    std::vector<qsizetype> blokAantallen() const
    {
        std::vector<qsizetype> a;
        for (qsizetype k = 0; k < gebruikt_; ++k)
            a.push_back(aantalIn(k));
        return a;
    }

protected:
    // The most values and room: starts and their base stay within 32 bits.
    static constexpr qsizetype hoogstens = qsizetype(1) << 30;

    // blokken_: those in use (0 .. gebruikt_ - 1, each holding at least one
    // value, in the order of the values), then the room, rings unturned.
    // start_[k] - basis_: the index of the first value of block k in use;
    // start_[gebruikt_] - basis_ == n_ (empty while no block is in use).
    // Room for a start of every block. A change in block k moves the starts
    // after it, or those up to k and basis_ the other way, whichever are
    // fewer.
    std::vector<qint32> start_;
    qint32 basis_ = 0;
    // gids_[q]: a block in use at or near the one holding value q << K (one
    // per block, so that every value has one).
    std::vector<qint32> gids_;
    qsizetype gebruikt_ = 0;
    // The last block in use: its memory, where its place 0 stands, its
    // values (a full block's worth while none is in use).
    T *eindP_ = nullptr;
    qsizetype eindBegin_ = 0;
    qsizetype eindAantal_ = blokGrootte;
    // Changes since the guesses were made.
    qsizetype onrust_ = 0;
    // The array is plain (plat_) while every block in use is full but the
    // last, its ring unturned, each right after the one before in memory.

    qsizetype aantalIn(qsizetype k) const noexcept { return start_[size_t(k + 1)] - start_[size_t(k)]; }
    qsizetype start(qsizetype k) const noexcept { return qsizetype(start_[size_t(k)]) - basis_; }

    // The block in use that holds value i (< n_).
    qsizetype zoekBlok(qsizetype i) const noexcept
    {
        const qint32 *st = start_.data();
        const qsizetype r = i + basis_;
        qsizetype k = gids_[size_t(i >> K)];
        // The guess is seldom past the block (only inserts since it was made
        // move starts up), and mostly the block or the one before it.
        while (Q_UNLIKELY(st[k] > r))
            --k;
        k += st[k + 1] <= r;
        while (Q_UNLIKELY(st[k + 1] <= r))
            ++k;
        return k;
    }
    T *plaatsVan(qsizetype i) const noexcept
    {
        const qsizetype k = zoekBlok(i);
        return plek(blokken_[size_t(k)], i - start(k));
    }

    void ruil(DeelBlokken &ander) noexcept
    {
        this->ruilRuimte(ander);
        start_.swap(ander.start_);
        std::swap(basis_, ander.basis_);
        gids_.swap(ander.gids_);
        std::swap(gebruikt_, ander.gebruikt_);
        std::swap(eindP_, ander.eindP_);
        std::swap(eindBegin_, ander.eindBegin_);
        std::swap(eindAantal_, ander.eindAantal_);
        std::swap(onrust_, ander.onrust_);
    }

    // Room for the bookkeeping first, so that nothing after the allocation
    // can fail.
    void neemBlokken(qsizetype aantal)
    {
        if ((qsizetype(blokken_.size()) + aantal) << K > hoogstens)
            throw std::bad_alloc();
        start_.reserve(blokken_.size() + size_t(aantal) + 1);
        gids_.reserve(blokken_.size() + size_t(aantal));
        neemRuimte(aantal);
        gids_.resize(blokken_.size(), qint32(std::max<qsizetype>(gebruikt_ - 1, 0)));
        if (n_ == 0)
            bepaalPlat();
    }
    void groei() { neemBlokken(this->groeiAantal()); }

    // The moves of one insertion at most: half a block and the starts.
    qsizetype insertStap(qsizetype, qsizetype) const noexcept { return blokGrootte / 2 + gebruikt_ + 1; }

    // The values from n on are gone (destroyed already): the block holding
    // value n - 1 is the last in use.
    void krimp(qsizetype n)
    {
        const qsizetype k = zoekBlok(n - 1);
        for (qsizetype m = k + 1; m < gebruikt_; ++m)
            blokken_[size_t(m)].begin = 0;
        gebruikt_ = k + 1;
        n_ = n;
        start_.resize(size_t(gebruikt_ + 1));
        start_.back() = qint32(n_ + basis_);
        bouwGidsen();
        zetEinde();
    }

    // The next block of room comes into use, at the end, empty.
    void neemInGebruik()
    {
        if (gebruikt_ == qsizetype(blokken_.size()))
            groei();
        const qsizetype k = gebruikt_++;
        if (start_.empty())
            start_.push_back(basis_);
        start_.push_back(qint32(n_ + basis_)); // never reallocates: room for every block
        const qsizetype q = (n_ + masker) >> K;
        if (q < qsizetype(gids_.size()))
            gids_[size_t(q)] = qint32(k);
        if (plat_ && k > 0 && blokken_[size_t(k)].p != blokken_[size_t(k - 1)].p + blokGrootte)
            plat_ = nullptr;
        zetEinde();
    }

    // The values after block k's place of change move by d: the starts of
    // the blocks after it move by d, or (fewer) those up to k and the base
    // move by -d, which leaves the later ones moved by d as seen from the base.
    void verschuifStarts(qsizetype k, qint32 d) noexcept
    {
        qint32 *st = start_.data();
        if (gebruikt_ - k <= k + 1) {
            for (qsizetype m = k + 1, tot = gebruikt_; m <= tot; ++m)
                st[m] += d;
        } else {
            for (qsizetype m = 0; m <= k; ++m)
                st[m] -= d;
            basis_ -= d;
            if (Q_UNLIKELY(basis_ > hoogstens || basis_ < -hoogstens)) {
                for (qsizetype m = 0; m <= gebruikt_; ++m)
                    st[m] -= basis_;
                basis_ = 0;
            }
        }
    }

    void nogEenWijziging() noexcept
    {
        if (++onrust_ > blokGrootte / 2)
            bouwGidsen();
    }

    // Each run of 2^K values gets the block that holds its first value; the
    // runs past the end the last block in use.
    void bouwGidsen() noexcept
    {
        onrust_ = 0;
        const qsizetype laatste = std::max<qsizetype>(gebruikt_ - 1, 0);
        qsizetype k = 0;
        for (size_t q = 0; q < gids_.size(); ++q) {
            const qsizetype i = qsizetype(q) << K;
            if (i >= n_) {
                std::fill(gids_.begin() + qsizetype(q), gids_.end(), qint32(laatste));
                return;
            }
            while (start(k + 1) <= i)
                ++k;
            gids_[q] = qint32(k);
        }
    }

    // Block k (emptied) goes to the end as room.
    void haalUitGebruik(qsizetype k)
    {
        Q_ASSERT(aantalIn(k) == 0);
        blokken_[size_t(k)].begin = 0;
        std::rotate(blokken_.begin() + k, blokken_.begin() + k + 1, blokken_.begin() + gebruikt_);
        start_.erase(start_.begin() + k + 1);
        --gebruikt_;
        bouwGidsen();
        zetEinde();
    }

    // Block k, under a quarter full, gives its values to the neighbour with
    // fewer values when they fit there with room to spare (the joined block
    // at most three quarters full, so that a few inserts do not split it
    // again), and goes to the end as room.
    void voegSamen(qsizetype k)
    {
        const qsizetype c = aantalIn(k);
        const qsizetype voor = k > 0 ? aantalIn(k - 1) : blokGrootte;
        const qsizetype na = k + 1 < gebruikt_ ? aantalIn(k + 1) : blokGrootte;
        const qsizetype buur = std::min(voor, na);
        if (c + buur > blokGrootte / 4 * 3) {
            nogEenWijziging();
            return;
        }
        Blok &b = blokken_[size_t(k)];
        if (voor <= na) {
            // to the end of the block before
            Blok &v = blokken_[size_t(k - 1)];
            for (qsizetype j = 0; j < c; ++j)
                verplaats(plek(v, voor + j), plek(b, j));
            start_[size_t(k)] = start_[size_t(k + 1)];
        } else {
            // to the front of the block after
            Blok &v = blokken_[size_t(k + 1)];
            v.begin = (v.begin - c) & masker;
            for (qsizetype j = 0; j < c; ++j)
                verplaats(plek(v, j), plek(b, j));
            start_[size_t(k + 1)] = start_[size_t(k)];
        }
        haalUitGebruik(k);
    }

    // Full block k gives its second half to a block of room that comes into
    // use right after it.
    void splits(qsizetype k)
    {
        if (gebruikt_ == qsizetype(blokken_.size()))
            groei();
        const qsizetype helft = blokGrootte / 2;
        Blok &nieuw = blokken_[size_t(gebruikt_)];
        const Blok &b = blokken_[size_t(k)];
        nieuw.begin = 0;
        for (qsizetype j = helft; j < blokGrootte; ++j)
            verplaats(nieuw.p + (j - helft), plek(b, j));
        std::rotate(blokken_.begin() + k + 1, blokken_.begin() + gebruikt_, blokken_.begin() + gebruikt_ + 1);
        start_.insert(start_.begin() + k + 1, qint32(start_[size_t(k)] + helft)); // room for it was taken
        ++gebruikt_;
        plat_ = nullptr;
        bouwGidsen();
        zetEinde();
    }

    // An empty array starts at its first block in memory, every ring unturned.
    void maakLeeg()
    {
        for (Blok &b : blokken_)
            b.begin = 0;
        std::sort(blokken_.begin(), blokken_.end(), [](const Blok &a, const Blok &b) { return a.p < b.p; });
        gebruikt_ = 0;
        start_.clear();
        basis_ = 0;
        std::fill(gids_.begin(), gids_.end(), 0);
        onrust_ = 0;
        zetEinde();
        bepaalPlat();
    }

    void zetEinde() noexcept
    {
        if (gebruikt_ == 0) {
            eindP_ = nullptr;
            eindBegin_ = 0;
            eindAantal_ = blokGrootte;
            return;
        }
        const Blok &b = blokken_[size_t(gebruikt_ - 1)];
        eindP_ = b.p;
        eindBegin_ = b.begin;
        eindAantal_ = aantalIn(gebruikt_ - 1);
    }

    // For an empty array: plain while its first blocks lie side by side (the
    // next to come into use is checked as it comes).
    void bepaalPlat() noexcept { plat_ = blokken_.empty() ? nullptr : blokken_[0].p; }

    // See stuk, for an array that is not plain.
    T *stukVan(qsizetype i, qsizetype &m) const noexcept
    {
        qsizetype k = zoekBlok(i);
        const Blok &b = blokken_[size_t(k)];
        const qsizetype j = i - start(k);
        const qsizetype c = aantalIn(k);
        const qsizetype plaats = (b.begin + j) & masker;
        T *p = b.p + plaats;
        qsizetype lengte = std::min({m, c - j, blokGrootte - plaats});
        // and on into the blocks that follow in memory, while the values end
        // where the next block's begin
        if (lengte == c - j) {
            while (lengte < m) {
                ++k;
                const Blok &volgende = blokken_[size_t(k)];
                if (volgende.begin != 0 || volgende.p != p + lengte)
                    break;
                const qsizetype ck = aantalIn(k);
                lengte = std::min(m, lengte + ck);
                if (ck != blokGrootte)
                    break;
            }
        }
        m = lengte;
        return p;
    }
};

template <typename T, int K>
using DeelBlokVector = Blokken<DeelBlokken<T, K>>;

} // namespace ab
