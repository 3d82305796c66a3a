/*
 * Forces out-of-range date parts to the nearest allowed value instead of rejecting them.
 */
#include "entry/kalenderdatum.h"

#include <algorithm>

namespace ab {

QDate KalenderDatum(int jaar, int maand, int dag)
{
    const int j = std::clamp(jaar, kalenderEersteJaar, kalenderLaatsteJaar);
    const int m = std::clamp(maand, 1, 12);
    // Needs the limited j and m: an invalid date has 0 days, below clamp's lower bound.
    const int d = std::clamp(dag, 1, QDate(j, m, 1).daysInMonth());
    return QDate(j, m, d);
}

} // namespace ab
