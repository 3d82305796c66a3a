#pragma once
// The arrays of blocks: one container, Blokken, over two ways of laying the
// values out in blocks of 2^K places (its Indeling: VolleBlokken in
// platform/blokvector.h, every block full but the ends; DeelBlokken in
// platform/deelblokvector.h, blocks that need not be full). What the two
// share lives here: the room (blocks taken many at a time side by side in one
// allocation, a large one straight from the system with the large-page hint,
// and never moved), the ring blocks, the reading of a plain array while the
// blocks lie as one, and everything built on finding a value and a stretch of
// values: access, iterators, stretches, copies, comparison.
//
// An Indeling derives from BlokRuimte and gives Blokken: value_type,
// blokGrootte, capacity, reserve, emplace_back, groeiOngevuld, remove,
// insert, voorRuimte; and (protected)
//   plaatsVan(i)           value i when the array is not plain
//   stukVan(i, m)          the same for stuk
//   krimp(n)               drops the bookkeeping of the values from n on (n > 0;
//                          they are destroyed already)
//   maakLeeg()             no values, every ring unturned, plat_ set again
//   insertStap(i, aantal)  the moves one of aantal insertions before value i
//                          costs at most
//   ruil(ander)            swaps everything (ruilRuimte and its own)
//
// Only for types that can be moved in memory as bytes (Q_RELOCATABLE_TYPE or
// trivially copyable). A copy is a copy of every value.
#include "platform/blokloper.h"
#include "platform/geheugen.h"

#include <QtGlobal>
#include <QTypeInfo>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace ab {

template <typename T, int K, qsizetype BlokBytes>
class BlokRuimte {
    static_assert(QTypeInfo<T>::isRelocatable || std::is_trivially_copyable_v<T>,
                  "values are moved as bytes");

public:
    using value_type = T;
    static constexpr qsizetype blokGrootte = qsizetype(1) << K;

protected:
    static constexpr qsizetype masker = blokGrootte - 1;
    static constexpr qsizetype blokBytes = BlokBytes;
    // Allocations from this size on come straight from the system.
    static constexpr qsizetype grootVanaf = qsizetype(4) << 20;

    struct Blok {
        T *p;
        qsizetype begin; // where place 0 of the block stands
    };
    struct Ruimte {
        void *p;
        qsizetype bytes;
    };

    std::vector<Blok> blokken_;
    std::vector<Ruimte> ruimten_;
    qsizetype n_ = 0;
    // Value 0 while the values are one plain array in memory, else null.
    T *plat_ = nullptr;

    BlokRuimte() noexcept = default;
    BlokRuimte(const BlokRuimte &) = delete;
    BlokRuimte &operator=(const BlokRuimte &) = delete;
    // The container destroys the values first.
    ~BlokRuimte()
    {
        for (const Ruimte &r : ruimten_)
            geefTerug(r);
    }

    void ruilRuimte(BlokRuimte &ander) noexcept
    {
        blokken_.swap(ander.blokken_);
        ruimten_.swap(ander.ruimten_);
        std::swap(n_, ander.n_);
        std::swap(plat_, ander.plat_);
    }

    static T *plek(const Blok &b, qsizetype j) noexcept { return b.p + ((b.begin + j) & masker); }
    static void verplaats(T *naar, const T *van) noexcept
    {
        std::memcpy(static_cast<void *>(naar), static_cast<const void *>(van), sizeof(T));
    }
    // Moves the values at places van .. tot - 1 of block b one place down
    // or up.
    static void schuifOmlaag(Blok &b, qsizetype van, qsizetype tot) { RingOmlaag<blokGrootte>(b.p, b.begin, van, tot); }
    static void schuifOmhoog(Blok &b, qsizetype van, qsizetype tot) { RingOmhoog<blokGrootte>(b.p, b.begin, van, tot); }

    static void geefTerug(const Ruimte &r)
    {
        if (r.bytes >= grootVanaf)
            GeefGrootBlokTerug(r.p, r.bytes);
        else
            ::operator delete(r.p, std::align_val_t(alignof(T) > 64 ? alignof(T) : 64));
    }

    // Takes aantal blocks of room at the end, side by side in one allocation.
    // The Indeling makes room for its own bookkeeping of them first, so that
    // nothing after the allocation can fail.
    void neemRuimte(qsizetype aantal)
    {
        const qsizetype bytes = aantal * blokBytes;
        blokken_.reserve(blokken_.size() + size_t(aantal));
        ruimten_.reserve(ruimten_.size() + 1);
        void *p = nullptr;
        if (bytes >= grootVanaf) {
            p = NieuwGrootBlok(bytes);
            if (!p)
                throw std::bad_alloc();
        } else {
            p = ::operator new(size_t(bytes), std::align_val_t(alignof(T) > 64 ? alignof(T) : 64));
        }
        ruimten_.push_back({p, bytes});
        char *t = static_cast<char *>(p);
        for (qsizetype k = 0; k < aantal; ++k)
            blokken_.push_back({reinterpret_cast<T *>(t + k * blokBytes), 0});
    }

    // A full array grows by an eighth of its blocks at a time (at least one):
    // few allocations for a list that grows long, little room unused.
    qsizetype groeiAantal() const noexcept { return std::max<qsizetype>(1, qsizetype(blokken_.size()) / 8); }

    // Calls f(p, bytes) for the memory of blocks van .. tot - 1, blocks side
    // by side taken together.
    template <typename F>
    void voorBlokken(size_t van, size_t tot, F &f)
    {
        char *begin = nullptr;
        qsizetype bytes = 0;
        for (size_t k = van; k < tot; ++k) {
            char *p = reinterpret_cast<char *>(blokken_[k].p);
            if (bytes > 0 && p == begin + bytes) {
                bytes += blokBytes;
                continue;
            }
            if (bytes > 0)
                f(begin, bytes);
            begin = p;
            bytes = blokBytes;
        }
        if (bytes > 0)
            f(begin, bytes);
    }
};

template <typename Indeling>
class Blokken : public Indeling {
    using T = typename Indeling::value_type;
    using Indeling::n_, Indeling::plat_;

public:
    using value_type = T;
    using size_type = qsizetype;
    using difference_type = qsizetype;
    using reference = T &;
    using const_reference = const T &;
    using Indeling::blokGrootte;

    template <bool Const>
    using Iterator = BlokLoper<std::conditional_t<Const, const Blokken, Blokken>, T, Const>;
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    Blokken() noexcept = default;
    Blokken(std::initializer_list<T> waarden)
    {
        this->reserve(qsizetype(waarden.size()));
        for (const T &w : waarden)
            append(w);
    }
    Blokken(const Blokken &ander)
    {
        this->reserve(ander.n_);
        ander.voorStukken(0, ander.n_, [this](const T *p, qsizetype m) {
            for (qsizetype i = 0; i < m; ++i)
                append(p[i]);
        });
    }
    Blokken(Blokken &&ander) noexcept { this->ruil(ander); }
    Blokken &operator=(Blokken ander) noexcept
    {
        this->ruil(ander);
        return *this;
    }
    // The values go first, while the Indeling still knows where they stand.
    ~Blokken() { vernietig(0, n_); }

    qsizetype size() const noexcept { return n_; }
    qsizetype count() const noexcept { return n_; }
    bool isEmpty() const noexcept { return n_ == 0; }
    bool empty() const noexcept { return n_ == 0; }

    T &operator[](qsizetype i) noexcept
    {
        Q_ASSERT(i >= 0 && i < n_);
        if (Q_LIKELY(plat_))
            return plat_[i];
        return *this->plaatsVan(i);
    }
    const T &operator[](qsizetype i) const noexcept
    {
        Q_ASSERT(i >= 0 && i < n_);
        if (Q_LIKELY(plat_))
            return plat_[i];
        return *this->plaatsVan(i);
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

    void append(const T &w) { this->emplace_back(w); }
    void append(T &&w) { this->emplace_back(std::move(w)); }
    void push_back(const T &w) { this->emplace_back(w); }
    void push_back(T &&w) { this->emplace_back(std::move(w)); }

    // n values: new ones value-initialised, those from n on removed. Growing
    // takes exactly the blocks that n needs.
    void resize(qsizetype n)
    {
        n = std::max<qsizetype>(n, 0);
        if (n < n_) {
            vernietig(n, n_);
            if (n == 0) {
                n_ = 0;
                this->maakLeeg();
            } else {
                this->krimp(n);
            }
            return;
        }
        this->reserve(n);
        while (n_ < n)
            this->emplace_back();
    }

    // No values; the room stays.
    void clear()
    {
        vernietig(0, n_);
        n_ = 0;
        this->maakLeeg();
    }

    // Inserts aantal value-initialised values before value i. Many at once
    // are placed by building the array anew.
    void insertLeeg(qsizetype i, qsizetype aantal)
    {
        i = std::clamp<qsizetype>(i, 0, n_);
        if (aantal <= 0)
            return;
        if (i == n_ || aantal * this->insertStap(i, aantal) <= n_ + aantal) {
            for (qsizetype k = 0; k < aantal; ++k)
                this->insert(i + k, T());
            return;
        }
        Blokken nieuw;
        nieuw.reserve(n_ + aantal);
        voorStukken(0, i, [&nieuw](T *p, qsizetype m) {
            for (qsizetype k = 0; k < m; ++k)
                nieuw.append(std::move(p[k]));
        });
        for (qsizetype k = 0; k < aantal; ++k)
            nieuw.emplace_back();
        voorStukken(i, n_, [&nieuw](T *p, qsizetype m) {
            for (qsizetype k = 0; k < m; ++k)
                nieuw.append(std::move(p[k]));
        });
        this->ruil(nieuw);
    }

    // Value i and the number of values from it that lie side by side, at
    // most m (m is lowered to that number; i < size(), m > 0).
    T *stuk(qsizetype i, qsizetype &m) noexcept
    {
        Q_ASSERT(i >= 0 && i < n_ && m > 0 && m <= n_ - i);
        return plat_ ? plat_ + i : this->stukVan(i, m);
    }
    const T *stuk(qsizetype i, qsizetype &m) const noexcept { return const_cast<Blokken *>(this)->stuk(i, m); }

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

    // Reads the values mostly in order, as fast as a plain array does (see
    // BlokLezer).
    template <bool Const>
    using Loper = BlokLezer<std::conditional_t<Const, const Blokken, Blokken>, T, Const>;
    Loper<false> loper() noexcept { return Loper<false>(*this); }
    Loper<true> loper() const noexcept { return Loper<true>(*this); }

    friend bool operator==(const Blokken &a, const Blokken &b)
    {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (!(a[i] == b[i]))
                return false;
        return true;
    }

    // Whether value i is read straight from one plain array.
    bool isPlat() const noexcept { return plat_ != nullptr; }

private:
    void vernietig(qsizetype van, qsizetype tot)
    {
        if constexpr (!std::is_trivially_destructible_v<T>)
            voorStukken(van, tot, [](T *p, qsizetype m) {
                for (qsizetype i = 0; i < m; ++i)
                    p[i].~T();
            });
    }

    template <typename U, typename V, typename F>
    static void stukken(V &v, qsizetype van, qsizetype tot, F &f)
    {
        van = std::max<qsizetype>(van, 0);
        tot = std::min(tot, v.n_);
        U *begin = nullptr;
        qsizetype lengte = 0;
        while (van < tot) {
            qsizetype m = tot - van;
            U *p = v.stuk(van, m);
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
