#pragma once
// What the arrays of blocks (BlokVector, DeelBlokVector) share: their
// iterator and reader, which take the values stretch by stretch (V is the
// array, const for reading; it hands out stretches with stuk(i, m)), and the
// moves of values inside one ring block.
#include <QtGlobal>

#include <algorithm>
#include <compare>
#include <cstring>
#include <iterator>
#include <type_traits>

namespace ab {

// Walks the values stretch by stretch like a pointer (a step costs a
// compare more); a jump looks its place up again.
template <typename V, typename T, bool Const>
class BlokLoper {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = qsizetype;
    using pointer = std::conditional_t<Const, const T *, T *>;
    using reference = std::conditional_t<Const, const T &, T &>;

    BlokLoper() = default;
    BlokLoper(V *v, qsizetype i) : v_(v), i_(i) { zoek(); }
    operator BlokLoper<const std::remove_const_t<V>, T, true>() const
    {
        return BlokLoper<const std::remove_const_t<V>, T, true>(v_, i_);
    }

    reference operator*() const { return *p_; }
    pointer operator->() const { return p_; }
    reference operator[](qsizetype d) const { return (*v_)[i_ + d]; }
    BlokLoper &operator++()
    {
        ++i_;
        if (++p_ == einde_)
            zoek();
        return *this;
    }
    BlokLoper operator++(int) { BlokLoper t = *this; ++*this; return t; }
    BlokLoper &operator--() { return *this -= 1; }
    BlokLoper operator--(int) { BlokLoper t = *this; --*this; return t; }
    BlokLoper &operator+=(qsizetype d) { i_ += d; zoek(); return *this; }
    BlokLoper &operator-=(qsizetype d) { i_ -= d; zoek(); return *this; }
    friend BlokLoper operator+(BlokLoper a, qsizetype d) { return a += d; }
    friend BlokLoper operator+(qsizetype d, BlokLoper a) { return a += d; }
    friend BlokLoper operator-(BlokLoper a, qsizetype d) { return a -= d; }
    friend qsizetype operator-(const BlokLoper &a, const BlokLoper &b) { return a.i_ - b.i_; }
    friend bool operator==(const BlokLoper &a, const BlokLoper &b) { return a.i_ == b.i_; }
    friend auto operator<=>(const BlokLoper &a, const BlokLoper &b) { return a.i_ <=> b.i_; }
    qsizetype index() const { return i_; }

private:
    void zoek()
    {
        const qsizetype n = v_ ? v_->size() : 0;
        if (i_ >= 0 && i_ < n) {
            qsizetype m = n - i_;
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

// Reads the values mostly in order, as fast as a plain array does: it holds
// the stretch of the last value asked for and looks up another only when
// asked for a value outside it. Valid while the array keeps its values (no
// remove, resize or clear in between).
template <typename V, typename T, bool Const>
class BlokLezer {
    using U = std::conditional_t<Const, const T, T>;

public:
    explicit BlokLezer(V &v) : v_(&v) {}
    U &operator[](qsizetype i) noexcept
    {
        if (Q_UNLIKELY(quint64(i - van_) >= quint64(lengte_))) {
            qsizetype m = v_->size() - i;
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

// Moves the values at places van .. tot - 1 of a ring block of G places
// (its place 0 at p[begin]) one place down.
template <qsizetype G, typename T>
void RingOmlaag(T *p, qsizetype begin, qsizetype van, qsizetype tot) noexcept
{
    constexpr qsizetype masker = G - 1;
    while (van < tot) {
        const qsizetype bron = (begin + van) & masker;
        const qsizetype doel = (bron + masker) & masker;
        const qsizetype m = std::min({tot - van, G - bron, G - doel});
        std::memmove(static_cast<void *>(p + doel), static_cast<const void *>(p + bron), size_t(m) * sizeof(T));
        van += m;
    }
}

// The same one place up, the last first.
template <qsizetype G, typename T>
void RingOmhoog(T *p, qsizetype begin, qsizetype van, qsizetype tot) noexcept
{
    constexpr qsizetype masker = G - 1;
    while (tot > van) {
        const qsizetype bron = (begin + tot - 1) & masker; // the last value to move
        const qsizetype doel = (bron + 1) & masker;
        const qsizetype m = std::min({tot - van, bron + 1, doel + 1});
        std::memmove(static_cast<void *>(p + doel - m + 1), static_cast<const void *>(p + bron - m + 1),
                     size_t(m) * sizeof(T));
        tot -= m;
    }
}

} // namespace ab
