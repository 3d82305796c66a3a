#include "reports/printtekst.h"

#include <cmath>
#include <exception>

namespace ab {

namespace {

const QString puntjes = QStringLiteral("...");

template <typename Kandidaat>
QString pasIn(const QString &tekst, qint16 breedte, PrintDoel &doel, Kandidaat kandidaat)
{
    if (!TekstTeBreed(tekst, breedte, doel))
        return tekst;
    for (qsizetype k = tekst.size() - 1; k >= 0; --k) {
        const QString t = kandidaat(k);
        if (!TekstTeBreed(t, breedte, doel))
            return t;
    }
    return {};
}

} // namespace

bool TekstTeBreed(const QString &tekst, qint16 breedte, PrintDoel &doel)
{
    try {
        const double b = doel.TextWidth(tekst);
        return !std::isfinite(b) || b > breedte;
    } catch (const std::exception &) {
        return true;
    }
}

QString PasTekstIn(const QString &tekst, qint16 breedte, PrintDoel &doel)
{
    return pasIn(tekst, breedte, doel, [&](qsizetype k) { return tekst.left(k) + puntjes; });
}

QString PasTekstInLinks(const QString &tekst, qint16 breedte, PrintDoel &doel)
{
    return pasIn(tekst, breedte, doel, [&](qsizetype k) { return puntjes + tekst.right(k); });
}

} // namespace ab
