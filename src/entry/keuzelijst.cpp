#include "entry/keuzelijst.h"

#include <QStringView>
#include <algorithm>

namespace ab {

int KeuzeLijst::plaatsVoor(const QString &tekst) const
{
    const auto it = std::upper_bound(items_.cbegin(), items_.cend(), tekst,
                                     [](const QString &a, const QString &b) { return vergelijk(a, b) < 0; });
    return int(it - items_.cbegin());
}

int KeuzeLijst::voegToe(const QString &tekst)
{
    const int i = plaatsVoor(tekst);
    items_.insert(i, tekst);
    ++exact_[tekst];
    return i;
}

void KeuzeLijst::zetItems(const QStringList &items)
{
    items_ = items;
    std::stable_sort(items_.begin(), items_.end(),
                     [](const QString &a, const QString &b) { return vergelijk(a, b) < 0; });
    exact_.clear();
    exact_.reserve(items_.size());
    for (const QString &t : std::as_const(items_))
        ++exact_[t];
}

void KeuzeLijst::leeg()
{
    items_.clear();
    exact_.clear();
}

int KeuzeLijst::eersteMetBegin(const QString &tekst) const
{
    // Items that begin with tekst (case aside) sort from tekst on, together:
    // the first of them is the first item not before tekst.
    const auto it = std::lower_bound(items_.cbegin(), items_.cend(), tekst,
                                     [](const QString &a, const QString &b) { return vergelijk(a, b) < 0; });
    if (it == items_.cend() || it->size() < tekst.size())
        return -1;
    if (QStringView(*it).left(tekst.size()).compare(tekst, Qt::CaseInsensitive) != 0)
        return -1;
    return int(it - items_.cbegin());
}

} // namespace ab
