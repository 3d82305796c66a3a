#include "platform/vergelijker.h"

#include <algorithm>
#include <numeric>

namespace ab {

std::vector<qint32> TekstVergelijker::Volgorde(const QVector<QString> &teksten) const
{
    std::vector<qint32> volgorde(size_t(teksten.size()));
    std::iota(volgorde.begin(), volgorde.end(), 0);
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [&](qint32 a, qint32 b) { return Vergelijk(teksten[a], teksten[b]) < 0; });
    return volgorde;
}

CollatorVergelijker::CollatorVergelijker() : CollatorVergelijker(QLocale::system()) {}

CollatorVergelijker::CollatorVergelijker(const QLocale &locale) : collator_(locale)
{
    collator_.setCaseSensitivity(Qt::CaseSensitive);
    collator_.setIgnorePunctuation(false);
    collator_.setNumericMode(false);
}

int CollatorVergelijker::Vergelijk(const QString &a, const QString &b) const
{
    return collator_.compare(a, b);
}

std::vector<qint32> CollatorVergelijker::Volgorde(const QVector<QString> &teksten) const
{
    std::vector<QCollatorSortKey> sleutels;
    sleutels.reserve(size_t(teksten.size()));
    for (const QString &t : teksten)
        sleutels.push_back(collator_.sortKey(t));
    std::vector<qint32> volgorde(size_t(teksten.size()));
    std::iota(volgorde.begin(), volgorde.end(), 0);
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [&](qint32 a, qint32 b) { return sleutels[size_t(a)].compare(sleutels[size_t(b)]) < 0; });
    return volgorde;
}

} // namespace ab
