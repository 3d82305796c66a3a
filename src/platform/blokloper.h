#pragma once
// The iterator of the arrays of blocks (BlokVector, DeelBlokVector): it walks
// the values stretch by stretch like a pointer (a step costs a compare more);
// a jump looks its place up again. V is the array (const for reading); it
// hands out stretches with stuk(i, m).
#include <QtGlobal>

#include <compare>
#include <iterator>
#include <type_traits>

namespace ab {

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

} // namespace ab
