/*
 * Collects entry numbers into named groups, keeps an income and an expense sum for each, and sorts
 * the rows inside the groups. A group is emptied by Init, filled by voegRijToe and then sorted,
 * usually through SorteerGroepen. That function either computes one key table that the groups
 * share or lets each group sort itself with the common work area. Sorting reorders rijen_ and
 * leaves the sums alone.
 */
#include "reports/rapportgroep.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace ab {

namespace {

// Ascending positions by key; equal keys by position, that is in the
// group's current order.
template <typename K>
void ordenParen(const std::vector<SorteerSleutel> &sleutels, QVector<qint32> &rijen)
{
    // Pairing each key with its position makes std::sort keep equal keys in order: keys 5, 3, 5
    // give positions 1, 0, 2.
    std::vector<std::pair<K, qint32>> paren(sleutels.size());
    for (size_t p = 0; p < sleutels.size(); ++p)
        paren[p] = {K(sleutels[p]), qint32(p)};
    std::sort(paren.begin(), paren.end());
    // The rows are read from a copy, since writing in place would overwrite rows that are still to
    // be moved.
    const QVector<qint32> oud = rijen;
    for (size_t p = 0; p < paren.size(); ++p)
        rijen[qsizetype(p)] = oud[paren[p].second];
}

} // namespace

int SorteerItemVanKolom(int kolom)
{
    if (kolom == kolomInvoerVolgorde)
        return sorteerOpInvoer;
    for (int item = 0; item < sorteerOpInvoer; ++item)
        if (sorteerKolom(item) == kolom)
            return item;
    // A column without a sort item falls back to item 0.
    return 0;
}

void clsGroep::Init(const QString &naam, qint32 index)
{
    naam_ = naam;
    index_ = index;
    rijen_.clear();
    inkomsten_ = 0;
    uitgaven_ = 0;
}

void clsGroep::voegRijToe(const LijstDocument &doc, qint32 rekening, Bedrag bedrag)
{
    rijen_.append(rekening);
    // The range test comes first so that categorie is not asked about a number outside the list;
    // such an entry is added to the expenses.
    const bool inkomst = rekening >= 0 && rekening < doc.aantalRekeningen()
                         && doc.rekeningen.categorie(rekening) == 0;
    Bedrag &som = inkomst ? inkomsten_ : uitgaven_;
    // When bedragPlus gives no result the sum stays as it was, while the entry remains in the
    // group.
    if (const auto nieuw = bedragPlus(som, bedrag))
        som = *nieuw;
}

Bedrag clsGroep::getTotaal(bool absoluut) const
{
    // 128 bits hold the difference and its sign change without overflow; only the final value is
    // clamped to what Bedrag can hold. Income 300 and expenses 500 give -200, or 200 with
    // absoluut.
    __int128 totaal = __int128(inkomsten_) - uitgaven_;
    if (absoluut && totaal < 0)
        totaal = -totaal;
    const __int128 hoogst = std::numeric_limits<Bedrag>::max();
    const __int128 laagst = std::numeric_limits<Bedrag>::min();
    return Bedrag(std::clamp(totaal, laagst, hoogst));
}

QString clsGroep::getNaamExtended(bool absoluut, bool metTotaal, const Opmaak &opmaak) const
{
    if (!metTotaal)
        return naam_;
    return naam_ + QStringLiteral(" (") + FormatBedrag(getTotaal(absoluut), false, opmaak) + QLatin1Char(')');
}

void clsGroep::SorteerRekeningen(const LijstDocument &doc, SorteerWerk &werk, const TekstVergelijker &vergelijker,
                                 int kolom, bool omkeren)
{
    const qint32 aantal = getGrootte();
    using Invoeg = void (*)(SorteerWerk &, const LijstDocument &, qint32);
    // Stays null for columns that are not text, which selects the numeric keys below.
    Invoeg tekst = nullptr;
    switch (kolom) {
    case kOmschrijving: tekst = VoegGesorteerdInOmschrijving; break;
    case kExtraTekst1: tekst = VoegGesorteerdInExtraTekst1; break;
    case kExtraTekst2: tekst = VoegGesorteerdInExtraTekst2; break;
    case kExtraTekst3: tekst = VoegGesorteerdInExtraTekst3; break;
    default: break;
    }
    if (tekst) {
        // Text order: the toolkit's collation classes, then date, then entry.
        InitSorteer(werk, aantal);
        for (qint32 e : rijen_)
            tekst(werk, doc, e);
        const QVector<qint32> geordend = GesorteerdeRekeningen(werk, vergelijker);
        WisSorteer(werk);
        // Rows are only replaced as far as the result reaches, so a shorter result leaves the rest
        // in place.
        for (qint32 k = 0; k < aantal && k < geordend.size(); ++k)
            rijen_[k] = geordend[k];
    } else {
        // The toolkit's keys, ordered as its work area orders them (equal
        // keys in insertion order), in 64 bits whenever they fit.
        const int item = SorteerItemVanKolom(kolom);
        std::vector<SorteerSleutel> sleutels(size_t(std::max(aantal, 0)));
        // One key outside 64 bits switches the whole group to the wide type, because all pairs in
        // a sort need the same key type.
        bool past64 = true;
        for (qint32 p = 0; p < aantal; ++p) {
            const SorteerSleutel s = SorteerSleutelVan(doc, werk, item, rijen_[p]);
            sleutels[size_t(p)] = s;
            past64 = past64 && s >= std::numeric_limits<qint64>::min() && s <= std::numeric_limits<qint64>::max();
        }
        if (past64)
            ordenParen<qint64>(sleutels, rijen_);
        else
            ordenParen<SorteerSleutel>(sleutels, rijen_);
    }
    // Reversing after the sort also turns equal keys around: rows a, b, c with keys 5, 3, 5 become
    // b, a, c and then c, a, b.
    if (omkeren)
        std::reverse(rijen_.begin(), rijen_.end());
}

void clsGroep::SorteerOpSleutels(const std::vector<qint64> &sleutels, bool omkeren)
{
    std::vector<std::pair<qint64, qint32>> paren(size_t(rijen_.size()));
    for (qint32 p = 0; p < rijen_.size(); ++p) {
        const qint32 e = rijen_[p];
        // sleutels is indexed by entry number, not by position in the group; an entry outside the
        // table gets key 0.
        paren[size_t(p)] = {(e >= 0 && size_t(e) < sleutels.size()) ? sleutels[size_t(e)] : 0, p};
    }
    std::sort(paren.begin(), paren.end());
    const QVector<qint32> oud = rijen_;
    for (size_t p = 0; p < paren.size(); ++p)
        rijen_[qsizetype(p)] = oud[paren[p].second];
    if (omkeren)
        std::reverse(rijen_.begin(), rijen_.end());
}

void SorteerGroepen(const std::vector<clsGroep *> &groepen, const LijstDocument &doc, SorteerWerk &werk,
                    const TekstVergelijker &vergelijker, int kolom, bool omkeren)
{
    const bool tekst = kolom == kOmschrijving || (kolom >= kExtraTekst1 && kolom <= kExtraTekst3);
    qint64 samen = 0;
    for (const clsGroep *g : groepen)
        samen += g->getGrootte();
    const qint32 n = doc.aantalRekeningen();
    // The shared table costs a key for every entry in the list, so it is built only when the
    // groups together hold at least a quarter of it: with 1000 entries, 250 rows qualify and 249
    // do not.
    if (!tekst && samen * 4 >= qint64(n)) {
        // One pass in list order: each entry's record is read where the
        // memory prefetches it, not scattered group by group.
        const int item = SorteerItemVanKolom(kolom);
        std::vector<qint64> sleutels(static_cast<size_t>(n));
        bool past64 = true;
        for (qint32 e = 0; e < n && past64; ++e) {
            const SorteerSleutel s = SorteerSleutelVan(doc, werk, item, e);
            past64 = s >= std::numeric_limits<qint64>::min() && s <= std::numeric_limits<qint64>::max();
            // A key that does not fit is cut here, but past64 is then false and the table goes
            // unused.
            sleutels[size_t(e)] = qint64(s);
        }
        if (past64) {
            for (clsGroep *g : groepen)
                g->SorteerOpSleutels(sleutels, omkeren);
            return;
        }
    }
    // Reached for text columns, for few rows, or when a key needed more than 64 bits, which
    // SorteerRekeningen can handle.
    for (clsGroep *g : groepen)
        g->SorteerRekeningen(doc, werk, vergelijker, kolom, omkeren);
}

} // namespace ab
