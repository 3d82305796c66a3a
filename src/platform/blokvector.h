#pragma once
// An array for the long arrays of a list: its values are kept in blocks of
// 2^K places, every block full except the last, and each block is a ring (its
// first value may stand anywhere in it). Reaching value i costs a few
// instructions more than in a plain array: its block is i >> K, its place in
// that block (begin of the block + i) & (2^K - 1).
//
// What it is for: removing value i moves at most half a block inside i's own
// block, and then one value from each later block to the end of the block
// before it (the later block's ring turns by one place). That costs about
// 2^K / 2 + n / 2^K moves instead of the n - i of a plain array, so that
// removing an entry from a list of a million costs about what it costs from
// a list of ten thousand.
//
// Values never move once placed except by remove (blocks are never
// reallocated), so appending never copies the array. Room is taken a number
// of blocks at a time, side by side in one allocation; a large allocation
// comes straight from the system with the large-page hint (NieuwGrootBlok).
// Where neighbouring blocks lie side by side with their rings unturned, the
// values are one stretch of memory: voorStukken hands the loops that walk
// the whole array such stretches, as long as they are.
//
// Only for types that can be moved in memory as bytes (Q_RELOCATABLE_TYPE or
// trivially copyable). A copy is a copy of every value.
#include "platform/geheugen.h"

#include <QtGlobal>
#include <QTypeInfo>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace ab {

template <typename T, int K>
class BlokVector {
    static_assert(K >= 1 && K <= 24, "a block of 2 to 16M values");
    static_assert(QTypeInfo<T>::isRelocatable || std::is_trivially_copyable_v<T>,
                  "values are moved as bytes");

public:
    using value_type = T;
    using size_type = qsizetype;
    using difference_type = qsizetype;
    using reference = T &;
    using const_reference = const T &;
    static constexpr qsizetype blokGrootte = qsizetype(1) << K;

    // Walks the values stretch by stretch like a pointer (a step costs a
    // compare more); a jump looks its place up again.
    template <bool Const>
    class Iterator {
        using V = std::conditional_t<Const, const BlokVector, BlokVector>;

    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = qsizetype;
        using pointer = std::conditional_t<Const, const T *, T *>;
        using reference = std::conditional_t<Const, const T &, T &>;

        Iterator() = default;
        Iterator(V *v, qsizetype i) : v_(v), i_(i) { zoek(); }
        operator Iterator<true>() const { return Iterator<true>(v_, i_); }

        reference operator*() const { return *p_; }
        pointer operator->() const { return p_; }
        reference operator[](qsizetype d) const { return (*v_)[i_ + d]; }
        Iterator &operator++()
        {
            ++i_;
            if (++p_ == einde_)
                zoek();
            return *this;
        }
        Iterator operator++(int) { Iterator t = *this; ++*this; return t; }
        Iterator &operator--() { return *this -= 1; }
        Iterator operator--(int) { Iterator t = *this; --*this; return t; }
        Iterator &operator+=(qsizetype d) { i_ += d; zoek(); return *this; }
        Iterator &operator-=(qsizetype d) { i_ -= d; zoek(); return *this; }
        friend Iterator operator+(Iterator a, qsizetype d) { return a += d; }
        friend Iterator operator+(qsizetype d, Iterator a) { return a += d; }
        friend Iterator operator-(Iterator a, qsizetype d) { return a -= d; }
        friend qsizetype operator-(const Iterator &a, const Iterator &b) { return a.i_ - b.i_; }
        friend bool operator==(const Iterator &a, const Iterator &b) { return a.i_ == b.i_; }
        friend auto operator<=>(const Iterator &a, const Iterator &b) { return a.i_ <=> b.i_; }
        qsizetype index() const { return i_; }

    private:
        void zoek()
        {
            if (v_ && i_ >= 0 && i_ < v_->n_) {
                qsizetype m = v_->n_ - i_;
                p_ = v_->stuk(i_, m);
                einde_ = p_ + m;
            } else {
                p_ = einde_ = nullptr;
            }
        }
        V *v_ = nullptr;
        qsizetype i_ = 0;
        pointer p_ = nullptr, einde_ = nullptr;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    BlokVector() noexcept = default;
    BlokVector(std::initializer_list<T> waarden) : BlokVector()
    {
        reserve(qsizetype(waarden.size()));
        for (const T &w : waarden)
            append(w);
    }
    BlokVector(const BlokVector &ander) : BlokVector()
    {
        reserve(ander.n_);
        ander.voorStukken(0, ander.n_, [this](const T *p, qsizetype m) {
            for (qsizetype i = 0; i < m; ++i)
                append(p[i]);
        });
    }
    BlokVector(BlokVector &&ander) noexcept { ruil(ander); }
    BlokVector &operator=(const BlokVector &ander)
    {
        if (this != &ander) {
            BlokVector kopie(ander);
            ruil(kopie);
        }
        return *this;
    }
    BlokVector &operator=(BlokVector &&ander) noexcept
    {
        BlokVector weg(std::move(ander));
        ruil(weg);
        return *this;
    }
    ~BlokVector()
    {
        vernietig(0, n_);
        for (const Ruimte &r : ruimten_)
            geefTerug(r);
    }

    qsizetype size() const noexcept { return n_; }
    qsizetype count() const noexcept { return n_; }
    bool isEmpty() const noexcept { return n_ == 0; }
    bool empty() const noexcept { return n_ == 0; }
    qsizetype capacity() const noexcept { return qsizetype(blokken_.size()) << K; }

    T &operator[](qsizetype i) noexcept
    {
        Q_ASSERT(i >= 0 && i < n_);
        if (Q_LIKELY(plat_))
            return plat_[i];
        const Blok &b = blokken_[size_t(i >> K)];
        return b.p[(b.begin + i) & masker];
    }
    const T &operator[](qsizetype i) const noexcept
    {
        Q_ASSERT(i >= 0 && i < n_);
        if (Q_LIKELY(plat_))
            return plat_[i];
        const Blok &b = blokken_[size_t(i >> K)];
        return b.p[(b.begin + i) & masker];
    }
    const T &at(qsizetype i) const noexcept { return (*this)[i]; }
    T &front() noexcept { return (*this)[0]; }
    const T &front() const noexcept { return (*this)[0]; }
    T &back() noexcept { return (*this)[n_ - 1]; }
    const T &back() const noexcept { return (*this)[n_ - 1]; }
    T &first() noexcept { return front(); }
    const T &first() const noexcept { return front(); }
    T &last() noexcept { return back(); }
    const T &last() const noexcept { return back(); }

    iterator begin() noexcept { return iterator(this, 0); }
    iterator end() noexcept { return iterator(this, n_); }
    const_iterator begin() const noexcept { return const_iterator(this, 0); }
    const_iterator end() const noexcept { return const_iterator(this, n_); }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }

    // Room for n values in all: the blocks that lack are taken now, in one
    // allocation. Never gives room back.
    void reserve(qsizetype n)
    {
        const qsizetype nodig = (n + masker) >> K;
        if (nodig > qsizetype(blokken_.size()))
            neemBlokken(nodig - qsizetype(blokken_.size()));
    }

    template <typename... A>
    T &emplace_back(A &&...a)
    {
        if (Q_UNLIKELY(n_ == capacity()))
            groei();
        Blok &b = blokken_[size_t(n_ >> K)];
        T *p = new (b.p + ((b.begin + n_) & masker)) T(std::forward<A>(a)...);
        ++n_;
        return *p;
    }
    void append(const T &w) { emplace_back(w); }
    void append(T &&w) { emplace_back(std::move(w)); }
    void push_back(const T &w) { emplace_back(w); }
    void push_back(T &&w) { emplace_back(std::move(w)); }

    // n values: new ones value-initialised, those from n on removed. Growing
    // takes exactly the blocks that n needs.
    void resize(qsizetype n)
    {
        n = std::max<qsizetype>(n, 0);
        if (n < n_) {
            vernietig(n, n_);
            const qsizetype was = n_;
            n_ = n;
            zetLegeBlokkenTerug(was);
            bepaalPlat();
            return;
        }
        reserve(n);
        while (n_ < n)
            emplace_back();
    }

    // No values; the room stays.
    void clear()
    {
        vernietig(0, n_);
        const qsizetype was = n_;
        n_ = 0;
        zetLegeBlokkenTerug(was);
        bepaalPlat();
    }

    // Removes value i; the values after it move up one place.
    void remove(qsizetype i)
    {
        Q_ASSERT(i >= 0 && i < n_);
        const qsizetype laatste = (n_ - 1) >> K;
        const qsizetype bi = i >> K;
        Blok &b = blokken_[size_t(bi)];
        const qsizetype j = i & masker;
        const qsizetype inBlok = bi < laatste ? blokGrootte : ((n_ - 1) & masker) + 1;
        b.p[(b.begin + j) & masker].~T();
        // The hole goes to the block's end: the values after it move down a
        // place, or those before it up a place with the ring turned along,
        // whichever are fewer.
        if (inBlok - 1 - j <= j) {
            schuifOmlaag(b, j + 1, inBlok);
        } else {
            schuifOmhoog(b, 0, j);
            b.begin = (b.begin + 1) & masker;
        }
        // Each later block gives its first value to the end of the block before.
        for (qsizetype k = bi + 1; k <= laatste; ++k) {
            Blok &voor = blokken_[size_t(k - 1)];
            Blok &na = blokken_[size_t(k)];
            std::memcpy(static_cast<void *>(voor.p + ((voor.begin + masker) & masker)),
                        static_cast<const void *>(na.p + na.begin), sizeof(T));
            na.begin = (na.begin + 1) & masker;
        }
        --n_;
        zetLegeBlokkenTerug(n_ + 1);
        bepaalPlat();
    }

    // Calls f(p, m) for the values van .. tot - 1, stretch by stretch: p
    // points to m values side by side in memory, in order. A stretch ends
    // only where the next value lies elsewhere.
    template <typename F>
    void voorStukken(qsizetype van, qsizetype tot, F &&f)
    {
        stukken<T>(*this, van, tot, f);
    }
    template <typename F>
    void voorStukken(qsizetype van, qsizetype tot, F &&f) const
    {
        stukken<const T>(*this, van, tot, f);
    }

    // Calls f(p, bytes) for the memory of the blocks that hold places 0 .. n - 1
    // (n <= capacity()), values or not, blocks side by side taken together:
    // to take the pages of room reserved before it is filled.
    template <typename F>
    void voorRuimte(qsizetype n, F &&f)
    {
        const size_t blokken = std::min(blokken_.size(), size_t((n + masker) >> K));
        char *begin = nullptr;
        qsizetype bytes = 0;
        for (size_t k = 0; k < blokken; ++k) {
            char *p = reinterpret_cast<char *>(blokken_[k].p);
            if (bytes > 0 && p == begin + bytes) {
                bytes += blokGrootte * qsizetype(sizeof(T));
                continue;
            }
            if (bytes > 0)
                f(begin, bytes);
            begin = p;
            bytes = blokGrootte * qsizetype(sizeof(T));
        }
        if (bytes > 0)
            f(begin, bytes);
    }

    // Value i and the number of values from it that lie side by side, at
    // most m (m is lowered to that number; i < size(), m > 0).
    T *stuk(qsizetype i, qsizetype &m) noexcept { return vanStuk<T>(*this, i, m); }
    const T *stuk(qsizetype i, qsizetype &m) const noexcept { return vanStuk<const T>(*this, i, m); }

    // Reads the values mostly in order, as fast as a plain array does: it
    // holds the stretch of the last value asked for and looks up another
    // only when asked for a value outside it. Valid while the array keeps its
    // values (no remove, resize or clear in between).
    template <bool Const>
    class Loper {
        using V = std::conditional_t<Const, const BlokVector, BlokVector>;
        using U = std::conditional_t<Const, const T, T>;

    public:
        explicit Loper(V &v) : v_(&v) {}
        U &operator[](qsizetype i) noexcept
        {
            if (Q_UNLIKELY(quint64(i - van_) >= quint64(lengte_))) {
                qsizetype m = v_->n_ - i;
                p_ = v_->stuk(i, m);
                van_ = i;
                lengte_ = m;
            }
            return p_[i - van_];
        }

    private:
        V *v_;
        U *p_ = nullptr;
        qsizetype van_ = 0, lengte_ = 0;
    };
    Loper<false> loper() noexcept { return Loper<false>(*this); }
    Loper<true> loper() const noexcept { return Loper<true>(*this); }

    friend bool operator==(const BlokVector &a, const BlokVector &b)
    {
        if (a.n_ != b.n_)
            return false;
        for (qsizetype i = 0; i < a.n_; ++i)
            if (!(a[i] == b[i]))
                return false;
        return true;
    }

private:
    static constexpr qsizetype masker = blokGrootte - 1;
    // Allocations from this size on come straight from the system.
    static constexpr qsizetype grootVanaf = qsizetype(4) << 20;

    struct Blok {
        T *p;
        qsizetype begin; // where value 0 of the block stands
    };
    struct Ruimte {
        void *p;
        qsizetype bytes;
    };

    std::vector<Blok> blokken_;
    std::vector<Ruimte> ruimten_;
    qsizetype n_ = 0;
    // Value 0 while every block lies right after the one before with its ring
    // unturned (the array is then one plain array: a list opened and not
    // yet changed by a remove), else null.
    T *plat_ = nullptr;

    void bepaalPlat() noexcept
    {
        plat_ = nullptr;
        if (blokken_.empty())
            return;
        T *const begin = blokken_[0].p;
        for (size_t k = 0; k < blokken_.size(); ++k)
            if (blokken_[k].begin != 0 || blokken_[k].p != begin + (qsizetype(k) << K))
                return;
        plat_ = begin;
    }

    void ruil(BlokVector &ander) noexcept
    {
        blokken_.swap(ander.blokken_);
        ruimten_.swap(ander.ruimten_);
        std::swap(n_, ander.n_);
        std::swap(plat_, ander.plat_);
    }

    static void geefTerug(const Ruimte &r)
    {
        if (r.bytes >= grootVanaf)
            GeefGrootBlokTerug(r.p, r.bytes);
        else
            ::operator delete(r.p, std::align_val_t(alignof(T) > 64 ? alignof(T) : 64));
    }

    void neemBlokken(qsizetype aantal)
    {
        const qsizetype bytes = (aantal << K) * qsizetype(sizeof(T));
        void *p = nullptr;
        if (bytes >= grootVanaf) {
            p = NieuwGrootBlok(bytes);
            if (!p)
                throw std::bad_alloc();
        } else {
            p = ::operator new(size_t(bytes), std::align_val_t(alignof(T) > 64 ? alignof(T) : 64));
        }
        blokken_.reserve(blokken_.size() + size_t(aantal));
        try {
            ruimten_.push_back({p, bytes});
        } catch (...) {
            geefTerug({p, bytes});
            throw;
        }
        T *t = static_cast<T *>(p);
        const bool wasPlat = plat_ || blokken_.empty();
        for (qsizetype k = 0; k < aantal; ++k)
            blokken_.push_back({t + (k << K), 0});
        if (wasPlat)
            bepaalPlat();
    }

    // A full array grows by an eighth of its blocks at a time (at least one):
    // few allocations for a list that grows long, little room unused.
    void groei() { neemBlokken(std::max<qsizetype>(1, qsizetype(blokken_.size()) / 8)); }

    // The blocks emptied since the array held `was` values start their rings
    // at 0 again, so that what is appended next lies side by side.
    void zetLegeBlokkenTerug(qsizetype was)
    {
        const size_t tot = std::min(blokken_.size(), size_t((was + masker) >> K));
        for (size_t k = size_t((n_ + masker) >> K); k < tot; ++k)
            blokken_[k].begin = 0;
    }

    void vernietig(qsizetype van, qsizetype tot)
    {
        if constexpr (!std::is_trivially_destructible_v<T>)
            stukken<T>(*this, van, tot, [](T *p, qsizetype m) {
                for (qsizetype i = 0; i < m; ++i)
                    p[i].~T();
            });
    }

    // Moves the values at places van .. tot - 1 of block b one place down.
    static void schuifOmlaag(Blok &b, qsizetype van, qsizetype tot)
    {
        while (van < tot) {
            const qsizetype bron = (b.begin + van) & masker;
            const qsizetype doel = (bron + masker) & masker;
            const qsizetype m = std::min({tot - van, blokGrootte - bron, blokGrootte - doel});
            std::memmove(static_cast<void *>(b.p + doel), static_cast<const void *>(b.p + bron), size_t(m) * sizeof(T));
            van += m;
        }
    }
    // Moves the values at places van .. tot - 1 of block b one place up,
    // the last first.
    static void schuifOmhoog(Blok &b, qsizetype van, qsizetype tot)
    {
        while (tot > van) {
            const qsizetype bron = (b.begin + tot - 1) & masker; // the last value to move
            const qsizetype doel = (bron + 1) & masker;
            const qsizetype m = std::min({tot - van, bron + 1, doel + 1});
            std::memmove(static_cast<void *>(b.p + doel - m + 1), static_cast<const void *>(b.p + bron - m + 1),
                         size_t(m) * sizeof(T));
            tot -= m;
        }
    }

    template <typename U, typename V>
    static U *vanStuk(V &v, qsizetype i, qsizetype &m) noexcept
    {
        Q_ASSERT(i >= 0 && i < v.n_ && m > 0 && m <= v.n_ - i);
        if (v.plat_)
            return v.plat_ + i;
        const Blok &b = v.blokken_[size_t(i >> K)];
        const qsizetype plek = (b.begin + i) & masker;
        U *p = b.p + plek;
        qsizetype lengte = std::min({m, blokGrootte - (i & masker), blokGrootte - plek});
        // and on into the blocks that follow in memory
        while (lengte < m) {
            const Blok &volgende = v.blokken_[size_t((i + lengte) >> K)];
            if (volgende.begin != 0 || volgende.p != p + lengte)
                break;
            lengte = std::min(m, lengte + blokGrootte);
        }
        m = lengte;
        return p;
    }

    template <typename U, typename V, typename F>
    static void stukken(V &v, qsizetype van, qsizetype tot, F &&f)
    {
        van = std::max<qsizetype>(van, 0);
        tot = std::min(tot, v.n_);
        U *begin = nullptr;
        qsizetype lengte = 0;
        while (van < tot) {
            const Blok &b = v.blokken_[size_t(van >> K)];
            const qsizetype plek = (b.begin + van) & masker;
            const qsizetype m = std::min({tot - van, blokGrootte - (van & masker), blokGrootte - plek});
            U *p = b.p + plek;
            if (lengte > 0 && p == begin + lengte) {
                lengte += m;
            } else {
                if (lengte > 0)
                    f(begin, lengte);
                begin = p;
                lengte = m;
            }
            van += m;
        }
        if (lengte > 0)
            f(begin, lengte);
    }
};

} // namespace ab
