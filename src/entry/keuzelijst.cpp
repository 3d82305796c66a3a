#include "entry/keuzelijst.h"

#include <QStringView>
#include <algorithm>
#include <vector>

namespace ab {

int KeuzeLijst::vergelijk(const QString &a, const QString &b)
{
    // Characters of ASCII are compared here, A to Z as a to z (as the case
    // folding of the full comparison has them): sorting a million imported
    // texts, most of them alike in their first characters, spent most of its
    // time folding those. From the first character outside ASCII on, the
    // full comparison decides.
    const qsizetype n = std::min(a.size(), b.size());
    const QChar *x = a.constData(), *y = b.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t p = x[i].unicode(), q = y[i].unicode();
        if (p == q)
            continue;
        if ((p | q) >= 0x80)
            return QString::compare(a, b, Qt::CaseInsensitive);
        const int fp = p >= u'A' && p <= u'Z' ? p + 32 : p;
        const int fq = q >= u'A' && q <= u'Z' ? q + 32 : q;
        if (fp != fq)
            return fp - fq;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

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

namespace {

// The first 16 characters of a text as vergelijk orders them, when they are
// all of ASCII (a shorter text filled up with zeros): two such keys that
// differ order their texts as vergelijk does. Sorting by them, a million
// texts are compared where they lie side by side, not each where its own
// string lies.
struct Sleutel {
    quint64 hoog = 0, laag = 0;
    qint32 item = 0;
    bool heel = true; // false: a character outside ASCII among the 16; only vergelijk decides
};

Sleutel sleutelVan(const QString &t, qint32 item)
{
    Sleutel s;
    s.item = item;
    const QChar *c = t.constData();
    const qsizetype n = std::min<qsizetype>(t.size(), 16);
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = c[i].unicode();
        if (x >= 0x80) {
            s.heel = false;
            return s;
        }
        const quint64 f = x >= u'A' && x <= u'Z' ? x + 32 : x;
        if (i < 8)
            s.hoog |= f << (8 * (7 - i));
        else
            s.laag |= f << (8 * (15 - i));
    }
    return s;
}

} // namespace

void KeuzeLijst::zetItems(const QStringList &items)
{
    std::vector<Sleutel> sleutels;
    sleutels.reserve(size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i)
        sleutels.push_back(sleutelVan(items[i], qint32(i)));
    std::stable_sort(sleutels.begin(), sleutels.end(), [&items](const Sleutel &a, const Sleutel &b) {
        if (a.heel && b.heel && (a.hoog != b.hoog || a.laag != b.laag))
            return a.hoog != b.hoog ? a.hoog < b.hoog : a.laag < b.laag;
        return vergelijk(items[a.item], items[b.item]) < 0;
    });
    items_.clear();
    items_.reserve(items.size());
    for (const Sleutel &s : sleutels)
        items_.append(items[s.item]);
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
