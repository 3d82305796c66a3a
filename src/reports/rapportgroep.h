#pragma once
// One group of the grouped list: the entries that fall into it (as indexes
// into the list's entries, in the group's current order), the sums of the
// amounts given for its income and its expense entries, its text and the
// order value that places a new group among the others. The group keeps
// what it is given and knows nothing of periods, filters or grouping kinds.
//
// Its entries are ordered by a column with the list's ordering toolkit
// (columns/sorteren.h): the same keys as the main list's order, compared as
// wide integers, so that any number of distinct values and any amount order
// correctly.
#include "columns/sorteren.h"
#include "model/bedrag.h"
#include "model/lijst.h"
#include "model/waarden.h"
#include "platform/vergelijker.h"

#include <QString>
#include <QVector>
#include <vector>

namespace ab {

// The column code that orders the entries of a group by order of entry.
inline constexpr int kolomInvoerVolgorde = -350;

// The sort item of the main list's toolkit that orders by column code kolom:
// the column's own item, 16 (order of entry) for kolomInvoerVolgorde, and the
// date item 0 for every code without an order of its own.
int SorteerItemVanKolom(int kolom);

class clsGroep {
public:
    // Name and order value (-1: placed by its name); empty and zero sums.
    void Init(const QString &naam, qint32 index);

    // Appends entry rekening with the amount the report counts for it, to the
    // income sum when the entry is income (category 0), otherwise to the
    // expense sum. The entry always joins the group; an amount that would
    // take its sum out of the amount range adds nothing to it.
    void voegRijToe(const LijstDocument &doc, qint32 rekening, Bedrag bedrag);

    qint32 getGrootte() const { return qint32(rijen_.size()); }
    // The entry at position i (0 .. getGrootte() - 1); -1 for any other i.
    qint32 getRij(qint32 i) const { return (i >= 0 && i < rijen_.size()) ? rijen_[i] : -1; }
    const QVector<qint32> &rijen() const { return rijen_; }
    const QString &getNaam() const { return naam_; }
    // The name, followed by " (", the total in the money format and ")"
    // when metTotaal (the grouped list's option to show group totals).
    QString getNaamExtended(bool absoluut, bool metTotaal, const Opmaak &opmaak) const;
    qint32 getIndex() const { return index_; }
    // Income minus expenses (its absolute value when absoluut), kept within
    // the amount range.
    Bedrag getTotaal(bool absoluut) const;
    Bedrag getInkomsten() const { return inkomsten_; }
    Bedrag getUitgaven() const { return uitgaven_; }

    // Orders the group's entries by column code kolom (a column code, or
    // kolomInvoerVolgorde), equal keys in the group's current order; reversed
    // as a whole when omkeren. For the list columns (2, 13..15) werk must
    // hold the value list of that column (MaakWaardenLijst); a value missing
    // from it has rank 0. werk's work area is used and released.
    void SorteerRekeningen(const LijstDocument &doc, SorteerWerk &werk, const TekstVergelijker &vergelijker,
                           int kolom, bool omkeren);

    // The same with the keys of every entry of the list made beforehand
    // (sleutels[e] for entry e), for a key column (not a text column).
    void SorteerOpSleutels(const std::vector<qint64> &sleutels, bool omkeren);

private:
    QVector<qint32> rijen_;
    Bedrag inkomsten_ = 0;
    Bedrag uitgaven_ = 0;
    QString naam_;
    qint32 index_ = 0;
};

// Orders the entries of every group as SorteerRekeningen does. When the
// groups together hold a large part of the list, the keys of a key column
// are made in one pass over the list instead of group by group.
void SorteerGroepen(const std::vector<clsGroep *> &groepen, const LijstDocument &doc, SorteerWerk &werk,
                    const TekstVergelijker &vergelijker, int kolom, bool omkeren);

} // namespace ab
