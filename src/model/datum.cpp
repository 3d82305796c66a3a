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
    if (jaar < 100 || jaar > 9999 || maand < 1 || maand > 12 || dag < 1)
        return std::nullopt;
    static constexpr int lengte[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schrikkel = (jaar % 4 == 0 && jaar % 100 != 0) || jaar % 400 == 0;
    if (dag > lengte[maand - 1] + (maand == 2 && schrikkel ? 1 : 0))
        return std::nullopt;
    // The day number in the Gregorian calendar counted back from 1 March of
    // the year (so that a leap day ends its year): whole 400-year cycles,
    // years, then days; without a calendar object, as an import converts a
    // million dates.
    const int j = maand <= 2 ? jaar - 1 : jaar; // from 99 on
    const int cyclus = j / 400;
    const int inCyclus = j - cyclus * 400;
    const int inJaar = (153 * (maand > 2 ? maand - 3 : maand + 9) + 2) / 5 + dag - 1;
    const qint64 inDeCyclus = qint64(inCyclus) * 365 + inCyclus / 4 - inCyclus / 100 + inJaar;
    const qint64 vanaf1970 = qint64(cyclus) * 146097 + inDeCyclus - 719468;
    return static_cast<Datum>(vanaf1970 + 25569); // 1899-12-30 is day 0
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
