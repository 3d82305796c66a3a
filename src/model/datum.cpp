#include "model/datum.h"

#include <cmath>

namespace ab {

namespace {
const QDate basis(1899, 12, 30);
}

qint64 datumDag(Datum d)
{
    return static_cast<qint64>(std::trunc(d));
}

bool datumGeldig(Datum d)
{
    if (!std::isfinite(d))
        return false;
    const double dag = std::trunc(d);
    return dag >= datumMin && dag <= datumMax;
}

std::optional<JMD> jmdUitDatum(Datum d)
{
    if (!datumGeldig(d))
        return std::nullopt;
    const QDate q = basis.addDays(datumDag(d));
    return JMD{q.year(), q.month(), q.day()};
}

std::optional<Datum> datumUitJMD(int jaar, int maand, int dag)
{
    if (jaar < 100 || jaar > 9999)
        return std::nullopt;
    const QDate q(jaar, maand, dag);
    if (!q.isValid())
        return std::nullopt;
    return uitQDate(q);
}

QDate naarQDate(Datum d)
{
    if (!datumGeldig(d))
        return {};
    return basis.addDays(datumDag(d));
}

Datum uitQDate(const QDate &datum)
{
    return static_cast<Datum>(basis.daysTo(datum));
}

Datum uitQDateTime(const QDateTime &moment)
{
    const Datum dag = uitQDate(moment.date());
    const double fractie = moment.time().msecsSinceStartOfDay() / 86400000.0;
    // A negative day keeps a positive time fraction: -1.25 is 29 December 1899, 06:00.
    return dag < 0 ? dag - fractie : dag + fractie;
}

qint32 datumSleutel(Datum d)
{
    const auto j = jmdUitDatum(d);
    return j ? datumSleutel(j->jaar, j->maand, j->dag) : 0;
}

} // namespace ab
