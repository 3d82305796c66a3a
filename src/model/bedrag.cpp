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
    int i = 0;
    const int n = int(tekst.size());
    bool negatief = false;
    if (i < n && tekst[i] == u'-') {
        negatief = true;
        ++i;
    }
    // Magnitude kept as unsigned in ten-thousandths; one more than INT64_MAX is
    // allowed for a negative value.
    const quint64 grens = negatief ? quint64(std::numeric_limits<qint64>::max()) + 1
                                   : quint64(std::numeric_limits<qint64>::max());
    quint64 heel = 0;       // integer part
    bool teGroot = false;
    for (; i < n && tekst[i] != u'.'; ++i) {
        const QChar c = tekst[i];
        if (c < u'0' || c > u'9')
            return std::nullopt;
        if (!teGroot) {
            heel = heel * 10 + quint64(c.unicode() - u'0');
            if (heel > grens / quint64(bedragEenheid))
                teGroot = true;
        }
    }
    quint64 fractie = 0;    // first four decimals
    int decimalen = 0;
    int rondCijfer = -1;    // fifth decimal
    bool restNietNul = false; // any non-zero digit after the fifth
    if (i < n) {
        ++i; // the point
        for (; i < n; ++i) {
            const QChar c = tekst[i];
            if (c < u'0' || c > u'9')
                return std::nullopt;
            const int d = c.unicode() - u'0';
            if (decimalen < 4) {
                fractie = fractie * 10 + quint64(d);
                ++decimalen;
            } else if (rondCijfer < 0) {
                rondCijfer = d;
            } else if (d != 0) {
                restNietNul = true;
            }
        }
    }
    if (teGroot)
        return std::nullopt;
    for (; decimalen < 4; ++decimalen)
        fractie *= 10;
    quint64 waarde = heel * quint64(bedragEenheid) + fractie;
    if (rondCijfer > 5 || (rondCijfer == 5 && (restNietNul || (waarde & 1))))
        ++waarde;
    if (waarde > grens)
        return std::nullopt;
    if (negatief)
        return waarde == quint64(std::numeric_limits<qint64>::max()) + 1
                   ? std::numeric_limits<qint64>::min()
                   : -static_cast<qint64>(waarde);
    return static_cast<qint64>(waarde);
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
