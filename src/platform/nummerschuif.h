#pragma once
// Entry numbers held somewhere else (a row map, grid rows) that must drop by
// one above each removed entry, applied when they are read instead of to
// every stored number at once.
//
// Each removal is kept as a threshold in the stored numbering: a stored
// number v stands for v minus the count of thresholds below it. Removing
// entry e (in the current numbering) drops every current number above e by
// one, exactly as if all stored numbers were corrected at once; a number
// equal to e stays e. When many removals are pending the owner folds them
// into its stored numbers in one pass and starts afresh (wis).
#include <QtGlobal>
#include <algorithm>
#include <vector>

namespace ab {

class NummerSchuif {
public:
    bool leeg() const { return drempels_.empty(); }
    qsizetype aantal() const { return qsizetype(drempels_.size()); }

    // The current number of stored number v.
    qint32 vertaal(qint32 v) const
    {
        size_t n = drempels_.size();
        if (n == 0)
            return v;
        // The count of thresholds below v, without branches: folding a long
        // map does this for every row.
        const qint32 *d = drempels_.data();
        const qint32 *basis = d;
        while (n > 1) {
            const size_t helft = n / 2;
            basis = basis[helft] < v ? basis + helft : basis;
            n -= helft;
        }
        return v - qint32(basis - d) - qint32(*basis < v);
    }

    // A stored number whose current number is e: for a number written
    // while removals are pending.
    qint32 bewaar(qint32 e) const { return e < 0 || drempels_.empty() ? e : qint32(qint64(e) + tot(e)); }

    // Entry e (current numbering) was removed: every number above it drops by one.
    void verwijderd(qint32 e)
    {
        if (e < 0)
            return;
        // The threshold is the highest stored number whose current number is at most e.
        const qsizetype plaats = tot(e);
        drempels_.insert(drempels_.begin() + plaats, qint32(qint64(e) + plaats));
    }

    // Whether the pending removals should be folded into n stored numbers:
    // a fold costs a pass over them, so it waits for more removals as n grows.
    bool moetVouwen(qsizetype n) const { return aantal() > std::clamp<qsizetype>(n / 256, 64, 8192); }

    // Gives many stored numbers their current numbers at a few steps each,
    // where vertaal takes a search each: for folding a long map. Valid while
    // no removal is added.
    class Vouwer {
    public:
        explicit Vouwer(const std::vector<qint32> &drempels) : t_(drempels)
        {
            if (t_.empty())
                return;
            grens_ = t_.back(); // every threshold is at most this
            eerste_.resize(size_t(grens_ >> vak) + 1);
            size_t k = 0;
            for (size_t b = 0; b < eerste_.size(); ++b) {
                while (k < t_.size() && t_[k] < qint64(b) << vak)
                    ++k;
                eerste_[b] = qint32(k);
            }
        }
        qint32 operator()(qint32 v) const
        {
            if (v <= 0 || t_.empty())
                return v; // thresholds are never below 0
            if (v > grens_)
                return v - qint32(t_.size());
            // The thresholds below v's stretch of values, then the few in it.
            size_t k = size_t(eerste_[size_t(v >> vak)]);
            while (k < t_.size() && t_[k] < v)
                ++k;
            return v - qint32(k);
        }

    private:
        static constexpr int vak = 6; // stretches of 64 values
        const std::vector<qint32> &t_;
        qint32 grens_ = 0;
        std::vector<qint32> eerste_; // per stretch: the first threshold in it or after it
    };
    Vouwer vouwer() const { return Vouwer(drempels_); }

    // Forgets the pending removals: after the owner gave every stored
    // number its current number (vertaal), or stored new numbers.
    void wis() { drempels_.clear(); }

private:
    // The count of thresholds whose current number is at most e. Threshold i
    // (ascending) has current number t[i] - i, which never decreases with i.
    qsizetype tot(qint32 e) const
    {
        qsizetype lager = 0, hoger = qsizetype(drempels_.size());
        while (lager < hoger) {
            const qsizetype m = (lager + hoger) / 2;
            if (qint64(drempels_[size_t(m)]) - m <= e)
                lager = m + 1;
            else
                hoger = m;
        }
        return lager;
    }

    std::vector<qint32> drempels_; // ascending, distinct
};

} // namespace ab
