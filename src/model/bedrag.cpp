#include "model/bedrag.h"

#include <cmath>
#include <limits>

namespace ab {

std::optional<Bedrag> bedragUitDouble(double waarde)
{
    if (!std::isfinite(waarde))
        return std::nullopt;
    const double geschaald = waarde * double(bedragEenheid);
    // nearbyint rounds halves to even in the default rounding mode.
    const double afgerond = std::nearbyint(geschaald);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (afgerond >= 9223372036854775808.0 || afgerond < -9223372036854775808.0)
        return std::nullopt;
    return static_cast<Bedrag>(afgerond);
}

std::optional<Bedrag> bedragUitDecimaal(const QString &tekst)
{
    const QChar *t = tekst.constData();
    return leesDecimaal(tekst.size(), [t](qsizetype i) { return int(t[i].unicode()); });
}

std::optional<Bedrag> bedragPlus(Bedrag a, Bedrag b)
{
    Bedrag r;
    if (__builtin_add_overflow(a, b, &r))
        return std::nullopt;
    return r;
}

std::optional<Bedrag> bedragMin(Bedrag a, Bedrag b)
{
    Bedrag r;
    if (__builtin_sub_overflow(a, b, &r))
        return std::nullopt;
    return r;
}

} // namespace ab
