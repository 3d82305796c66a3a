#pragma once
// The row map of the shown list: grid row -> entry index, element 0 unused.
//
// Built for a long list on which the user removes and adds entries one at a
// time: a row leaves the map, or one goes in at the top, in time that grows
// with the square root of the map rather than with the map (the rows are kept
// in blocks, platform/blokvector.h), and the entries after a removed one are
// renumbered when read rather than all at once (platform/nummerschuif.h).
// The pending renumbering is folded into the stored numbers now and then,
// and before every pass over the whole map (voorRijen, voorStukken), so that
// such a pass reads plain numbers.
#include "platform/blokvector.h"
#include "platform/nummerschuif.h"

#include <QVector>
#include <algorithm>
#include <initializer_list>

namespace ab {

class RijKaart {
public:
    RijKaart() = default;
    RijKaart(std::initializer_list<qint32> waarden);
    RijKaart &operator=(std::initializer_list<qint32> waarden);

    qsizetype size() const { return rijen_.size(); }
    bool isEmpty() const { return rijen_.empty(); }

    // The entry of row rij (0 .. size() - 1).
    qint32 operator[](qsizetype rij) const { return schuif_.vertaal(rijen_[rij]); }
    // The same, or anders for a row outside the map.
    qint32 value(qsizetype rij, qint32 anders = 0) const
    {
        return rij >= 0 && rij < size() ? (*this)[rij] : anders;
    }
    // Row rij (0 .. size() - 1) shows entry e.
    void zet(qsizetype rij, qint32 e) { rijen_[rij] = schuif_.bewaar(e); }

    // A map of rijen rows, all 0.
    void maak(qsizetype rijen);
    // rijen rows: new ones 0 at the end, or those from rijen on removed.
    void resize(qsizetype rijen) { rijen_.resize(std::max<qsizetype>(rijen, 0)); }
    // A row for entry e at the end.
    void append(qint32 e) { rijen_.push_back(schuif_.bewaar(e)); }
    // A row for entry e at row 1; the rows from 1 on move down one place and
    // element 0 stays. An empty map gets element 0 first.
    void voegVooraanIn(qint32 e);
    // Row rij leaves the map; later rows move up one place.
    void verwijderRij(qsizetype rij)
    {
        if (rij >= 0 && rij < size())
            rijen_.remove(rij);
    }
    // Entry e left the list: every row of a later entry now names the entry
    // before it (a row of e itself keeps e).
    void verwijderRekening(qint32 e);

    // The first row van .. tot - 1 of entry e, or -1.
    qsizetype zoek(qint32 e, qsizetype van, qsizetype tot) const;
    // Rows pos .. pos + len - 1 (to the end for len < 0), cut to the map.
    QVector<qint32> mid(qsizetype pos, qsizetype len = -1) const;
    QVector<qint32> naarVector() const { return mid(0); }

    // Calls f(rij, e) for the rows van .. tot - 1 (cut to the map), in order.
    template <typename F>
    void voorRijen(qsizetype van, qsizetype tot, F &&f) const
    {
        voorStukken(van, tot, [&f](qsizetype eerste, const qint32 *p, qsizetype n) {
            for (qsizetype i = 0; i < n; ++i)
                f(eerste + i, p[i]);
        });
    }
    // Calls f(eerste, p, n) for the rows van .. tot - 1 (cut to the map) in
    // runs that lie together: p[i] is the entry of row eerste + i.
    template <typename F>
    void voorStukken(qsizetype van, qsizetype tot, F &&f) const
    {
        vouw();
        van = std::max<qsizetype>(van, 0);
        rijen_.voorStukken(van, tot, [&f, &van](const qint32 *p, qsizetype n) {
            f(van, p, n);
            van += n;
        });
    }
    // Rows van .. van + aantal - 1 (cut to the map) get waarde(0 .. aantal - 1).
    template <typename F>
    void vul(qsizetype van, qsizetype aantal, F &&waarde)
    {
        vouw();
        qsizetype k = std::max<qsizetype>(-van, 0); // rows before 0 are left out
        rijen_.voorStukken(van, van + aantal, [&](qint32 *p, qsizetype n) {
            for (qsizetype i = 0; i < n; ++i)
                p[i] = waarde(k++);
        });
    }

    // Gives every stored number its current number now.
    void vouw() const;

private:
    // The stored numbers and the renumbering still to apply to them. Folding
    // changes how the numbers are kept, never what a reader sees, so it may
    // happen on a read.
    mutable BlokVector<qint32, 12, true> rijen_;
    mutable NummerSchuif schuif_;
};

} // namespace ab
