#include "model/btw.h"

#include <cmath>
#include <limits>

namespace ab {

std::optional<double> BtwPercentage(Bedrag incl, Bedrag excl)
{
    if (excl == 0)
        return std::nullopt;
    // In 128 bits the product never overflows; where 64 bits suffice the
    // value is the same.
    const __int128 product = (__int128(incl) - __int128(excl)) * 100;
    return double(product) / double(excl);
}

namespace {
// The percentage times ten, rounded half away from zero.
std::optional<double> tiendenAfgerond(Bedrag incl, Bedrag excl)
{
    const auto p = BtwPercentage(incl, excl);
    if (!p)
        return std::nullopt;
    return std::round(*p * 10.0);
}
} // namespace

std::optional<qint64> BtwPercentageTienden(Bedrag incl, Bedrag excl)
{
    const auto t = tiendenAfgerond(incl, excl);
    if (!t || !(std::fabs(*t) < 9.2e18))
        return std::nullopt;
    return qint64(*t);
}

std::optional<qint64> PercentageTienden(Bedrag percentage)
{
    // An entry of 100 excl. VAT with that percentage on top: the quotient in
    // double precision is the nearest double to the exact percentage, as it
    // is for every entry whose VAT is exactly that percentage.
    constexpr Bedrag honderd = 100 * bedragEenheid;
    if (percentage > std::numeric_limits<Bedrag>::max() - honderd)
        return std::nullopt;
    return BtwPercentageTienden(honderd + percentage, honderd);
}

QString BtwPercentageTekst(Bedrag incl, Bedrag excl, QChar decimaalTeken)
{
    const auto p = BtwPercentage(incl, excl);
    if (!p)
        return {};
    const double t = std::round(*p * 10.0);
    // The digits of the rounded tenths, with the point before the last one.
    QString cijfers = QString::number(std::fabs(t), 'f', 0);
    if (cijfers.size() < 2)
        cijfers.prepend(u'0');
    cijfers.insert(cijfers.size() - 1, decimaalTeken);
    if (*p < 0)
        cijfers.prepend(u'-');
    return cijfers + u'%';
}

} // namespace ab
