/*
 * Keeps a number for each row in rijen_, and collects removals in schuif_ instead of renumbering
 * the rows each time. vouw works the collected shifts into the stored numbers and then empties
 * schuif_. Assigning or maak discards pending shifts, since they belong to the old numbers.
 */
#include "model/rijkaart.h"

#include <algorithm>

namespace ab {

RijKaart::RijKaart(std::initializer_list<qint32> waarden)
{
    *this = waarden;
}

RijKaart &RijKaart::operator=(std::initializer_list<qint32> waarden)
{
    schuif_.wis();
    rijen_.clear();
    for (const qint32 e : waarden)
        rijen_.push_back(e);
    return *this;
}

void RijKaart::maak(qsizetype rijen)
{
    schuif_.wis();
    rijen = std::max<qsizetype>(rijen, 0);
    // Cuts first, so that the fill below touches only rows that remain.
    rijen_.resize(std::min(rijen_.size(), rijen));
    rijen_.voorStukken(0, rijen_.size(), [](qint32 *p, qsizetype n) { std::fill(p, p + n, 0); });
    rijen_.resize(rijen);
}

void RijKaart::voegVooraanIn(qint32 e)
{
    if (rijen_.empty())
        rijen_.push_back(0);
    // Row 0 keeps its place and the new number goes right after it. bewaar takes the pending
    // shifts into account, because a later vouw also converts this number.
    rijen_.insert(1, schuif_.bewaar(e));
}

void RijKaart::verwijderRekening(qint32 e)
{
    if (e < 0)
        return;
    schuif_.verwijderd(e);
    if (schuif_.moetVouwen(rijen_.size()))
        vouw();
}

void RijKaart::vouw() const
{
    if (schuif_.leeg())
        return;
    const NummerSchuif::Vouwer nieuw = schuif_.vouwer();
    rijen_.voorStukken(0, rijen_.size(), [&nieuw](qint32 *p, qsizetype n) {
        for (qsizetype i = 0; i < n; ++i)
            p[i] = nieuw(p[i]);
    });
    // Must come last: shifts left standing would be applied again at the next fold.
    schuif_.wis();
}

qsizetype RijKaart::zoek(qint32 e, qsizetype van, qsizetype tot) const
{
    qsizetype gevonden = -1;
    voorStukken(van, tot, [&](qsizetype eerste, const qint32 *p, qsizetype n) {
        // The callback cannot end the walk, so later pieces are skipped once the first match is
        // known.
        if (gevonden >= 0)
            return;
        const qint32 *hier = std::find(p, p + n, e);
        if (hier != p + n)
            gevonden = eerste + (hier - p);
    });
    return gevonden;
}

QVector<qint32> RijKaart::mid(qsizetype pos, qsizetype len) const
{
    pos = std::clamp<qsizetype>(pos, 0, size());
    // A negative len means up to the end. With 10 rows, pos 8 and len 5, tot is 10 and two numbers
    // are returned.
    const qsizetype tot = len < 0 ? size() : std::min(size(), pos + len);
    QVector<qint32> uit;
    uit.reserve(tot - pos);
    for (qsizetype r = pos; r < tot; ++r)
        uit.append((*this)[r]);
    return uit;
}

} // namespace ab
