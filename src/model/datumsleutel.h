#pragma once
// The date key year * 416 + month * 32 + day computed without QDate, for the
// loops over every entry (filter, ordering). Equal to datumSleutel(Datum):
// 0 for a day number outside 1 January 100 .. 31 December 9999.
#include "model/datum.h"

#include <cmath>

namespace ab {

inline qint32 snelleDatumSleutel(Datum d)
{
    if (!(d > -657435.0 && d < 2958466.0)) // also false for NaN
        return 0;
    // Whole day toward zero, then days since 1 March of year 0 (proleptic Gregorian).
    const qint64 dag = static_cast<qint64>(d); // truncation toward zero
    if (dag < -657434 || dag > 2958465)
        return 0;
    const qint64 z = dag + 693899; // days since 1 March of year 0
    const qint64 era = z / 146097;          // z >= 0 for the valid range
    const qint64 doe = z - era * 146097;
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    const qint64 dagVanMaand = doy - (153 * mp + 2) / 5 + 1;
    const qint64 maand = mp < 10 ? mp + 3 : mp - 9;
    const qint64 jaar = yoe + era * 400 + (maand <= 2 ? 1 : 0);
    return qint32(jaar * 416 + maand * 32 + dagVanMaand);
}

} // namespace ab
