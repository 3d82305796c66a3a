/*
 * Collects the entries of one group as indexes into the list and keeps running sums of their
 * amounts. Init empties the group for a new use, voegRijToe adds entries, and the totals are read
 * from the sums without going through the entries again.
 */
#pragma once
// TEMPORARY stand-in for the report group until it lands from its own branch.
#include "model/lijst.h"
#include "model/waarden.h"
#include "model/datumsleutel.h"

#include <QString>
#include <QVector>
#include <algorithm>

namespace ab {

class clsGroep {
public:
    void Init(const QString &naam, qint32 index)
    {
        naam_ = naam;
        index_ = index;
        rijen_.clear();
        inkomsten_ = uitgaven_ = 0;
    }
    void voegRijToe(const LijstDocument &doc, qint32 rekening, Bedrag bedrag)
    {
        rijen_.append(rekening);
        // Category 0 counts as income, any other as expenses. The caller chooses bedrag, so the
        // sums need not match rekBedrag.
        if (doc.rekeningen[rekening].rekCategorie == 0)
            inkomsten_ += bedrag;
        else
            uitgaven_ += bedrag;
    }
    qint32 getGrootte() const { return qint32(rijen_.size()); }
    qint32 getRij(qint32 i) const { return rijen_[i]; }
    const QString &getNaam() const { return naam_; }
    qint32 getIndex() const { return index_; }
    Bedrag getTotaal(bool absoluut) const
    {
        // Income of 100 and expenses of 150 give -50, or 50 when absoluut is set.
        const Bedrag t = inkomsten_ - uitgaven_;
        return absoluut && t < 0 ? -t : t;
    }
    Bedrag getInkomsten() const { return inkomsten_; }
    Bedrag getUitgaven() const { return uitgaven_; }
    QString getNaamExtended(bool absoluut, bool metTotaal, const Opmaak &opmaak) const
    {
        if (!metTotaal)
            return naam_;
        return naam_ + QStringLiteral(" (") + FormatBedrag(getTotaal(absoluut), false, opmaak) + QLatin1Char(')');
    }
    void SorteerRekeningen(const LijstDocument &doc, int kolom, bool omkeren)
    {
        auto sleutel = [&](qint32 e) -> qint64 {
            if (kolom == -350)
                return e;
            if (kolom == 4)
                return doc.rekeningen[e].rekBedrag;
            // Any other column sorts by date; a date that is not valid has key 0 and comes first.
            return snelleDatumSleutel(doc.rekeningen[e].rekDatum);
        };
        std::stable_sort(rijen_.begin(), rijen_.end(), [&](qint32 a, qint32 b) { return sleutel(a) < sleutel(b); });
        // Reversing after the stable sort also turns round the order of entries with equal keys.
        if (omkeren)
            std::reverse(rijen_.begin(), rijen_.end());
    }

private:
    QString naam_;
    qint32 index_ = 0;
    QVector<qint32> rijen_;
    Bedrag inkomsten_ = 0, uitgaven_ = 0;
};

} // namespace ab
