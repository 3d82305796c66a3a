#pragma once
// What the overview and the grouped list share when they build their groups:
// which entries take part, and the group of each entry, found again by its
// key without making the group's text anew. Each report keeps its own kind
// of group and says how a new one is made.
#include "platform/vergelijker.h"
#include "reports/groepsleutel.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace ab {

// Calls doe(e) for each entry e that takes part in a report, in the order of
// the main grid when alleenGetoond (its rows 1 .. rijen - 1), else in the
// order of the list. An entry takes part when its date lies within the
// period by whole days (a date that is not a number lies outside) and, for
// categorie 0 or 1, when it is of that category; a negative categorie takes
// no entry, 2 and higher take both.
template <class Doe>
void VoorRapportRekeningen(const LijstDocument &doc, const GetoondeRijen *alleenGetoond,
                           const std::pair<Datum, Datum> &periode, int categorie, Doe &&doe)
{
    const double van = std::trunc(periode.first), tot = std::trunc(periode.second);
    const qint32 n = doc.aantalRekeningen();
    const auto bekijk = [&](qint32 e) {
        const RekeningVelden &r = doc.rekeningen[e];
        const double d = std::trunc(r.rekDatum);
        if (!(d >= van && d <= tot))
            return;
        if (categorie < 2 && doc.rekeningen.categorie(e) != categorie)
            return;
        doe(e);
    };
    if (alleenGetoond) {
        const RijKaart &map = alleenGetoond->rijNaarRekening;
        const int rijen = int(std::min<qsizetype>(alleenGetoond->rijen, map.size()));
        map.voorRijen(1, rijen, [&](qsizetype, qint32 e) {
            if (e >= 0 && e < n)
                bekijk(e);
        });
    } else {
        for (qint32 e = 0; e < n; ++e)
            bekijk(e);
    }
}

// The groups of one build by key: text groups through a hash of the text
// (and, before that, the address of the text's storage), weekday, month and
// year groups by a dense index, other number groups through a hash of the
// number. maak(Groep &&) makes a new group and returns its index; it is
// called once per group, in the order the groups are first met.
template <class MaakGroep>
class GroepZoeker {
public:
    GroepZoeker(const GroepOmgeving &o, int per, MaakGroep maak)
        : o_(o), keuze_(GroepKeuzeVan(o.doc, per)), opTekst_(GroepOpTekst(keuze_.soort)), maak_(std::move(maak))
    {
    }

    // Whether the groups are ordered by their texts (else by their order values).
    bool opTekst() const { return opTekst_; }

    // The index of entry e's group, made when it is new; -1 when its group
    // cannot be computed.
    int groep(qint32 e)
    {
        if (opTekst_) {
            // Entries share the storage of equal texts, so the storage's
            // address finds most groups without hashing the text.
            const Tekst &tekst = GroepTekstVan(o_.doc, keuze_, e);
            const void *adres = tekst.constData();
            Vak &vak = vakken_[(quintptr(adres) >> 4) % vakken_.size()];
            if (vak.adres == adres && vak.lengte == tekst.size())
                return vak.groep;
            int index;
            if (const auto it = teksten_.constFind(tekst); it != teksten_.constEnd()) {
                index = *it;
            } else {
                index = maak_(Groep{tekst, -1});
                teksten_.insert(tekst, index);
            }
            vak = {adres, tekst.size(), index};
            return index;
        }
        const auto getal = GroepGetal(o_.doc, keuze_, e, o_.locale.eersteDag);
        if (!getal)
            return -1;
        const int dicht = DichteIndex(keuze_.soort, *getal);
        int *plek = nullptr;
        if (dicht >= 0 && dicht < aantalDichteGroepen) {
            if (dicht_.empty())
                dicht_.assign(aantalDichteGroepen, -1);
            plek = &dicht_[size_t(dicht)];
            if (*plek >= 0)
                return *plek;
        } else if (const auto it = getallen_.constFind(*getal); it != getallen_.constEnd()) {
            return *it;
        }
        const int index = maak_(GroepUitGetal(o_, keuze_, *getal));
        if (plek)
            *plek = index;
        else
            getallen_.insert(*getal, index);
        return index;
    }

private:
    const GroepOmgeving &o_;
    const GroepKeuze keuze_;
    const bool opTekst_;
    MaakGroep maak_;
    QHash<Tekst, int> teksten_;
    // The text groups last found, by the address of the text's storage. The
    // texts stay in the list while the build runs, so an address cannot be
    // reused by another text meanwhile.
    struct Vak {
        const void *adres = nullptr;
        qsizetype lengte = 0;
        int groep = -1;
    };
    std::array<Vak, 1024> vakken_{};
    QHash<qint64, int> getallen_;
    std::vector<int> dicht_; // weekday, month and year groups by index
};

// Puts the groups of a build in report order: text groups by vergelijker
// (texts it finds equal by their exact order), the others by their order
// value, equal values in the order the groups were made. naam(g) and
// volgorde(g) give a group's text and order value.
template <class Groepen, class Naam, class Volgorde>
void OrdenGroepen(Groepen &groepen, bool opTekst, const TekstVergelijker &vergelijker, Naam naam, Volgorde volgorde)
{
    if (opTekst) {
        std::sort(groepen.begin(), groepen.end(), [&](const auto &a, const auto &b) {
            const QString &x = naam(a), &y = naam(b);
            const int c = vergelijker.Vergelijk(x, y);
            return c != 0 ? c < 0 : x < y;
        });
    } else {
        std::stable_sort(groepen.begin(), groepen.end(),
                         [&](const auto &a, const auto &b) { return volgorde(a) < volgorde(b); });
    }
}

// A selection sort: position p takes the first of positions p .. n - 1 that
// no later one comes strictly before, and the two exchange places. So equal
// elements need not keep their order (5, 5, 9 becomes 9, the second 5, the
// first 5). A tree over the positions finds each pass's choice quickly.
template <typename V, typename Voor>
void SelectieSorteer(V &v, Voor voor)
{
    const int n = int(v.size());
    if (n < 2)
        return;
    int blad = 1;
    while (blad < n)
        blad *= 2;
    std::vector<int> boom(size_t(2 * blad), -1);
    // a lies before b: b wins only when it comes strictly before a.
    const auto beter = [&](int a, int b) {
        if (a < 0)
            return b;
        if (b < 0)
            return a;
        return voor(v[size_t(b)], v[size_t(a)]) ? b : a;
    };
    const auto zet = [&](int i) {
        int k = blad + i;
        boom[size_t(k)] = i;
        for (k /= 2; k >= 1; k /= 2)
            boom[size_t(k)] = beter(boom[size_t(2 * k)], boom[size_t(2 * k + 1)]);
    };
    for (int i = 0; i < n; ++i)
        zet(i);
    const auto eerste = [&](int van) {
        int l = van + blad, r = n + blad;
        int links = -1, rechts = -1;
        while (l < r) {
            if (l & 1)
                links = beter(links, boom[size_t(l++)]);
            if (r & 1)
                rechts = beter(boom[size_t(--r)], rechts);
            l /= 2;
            r /= 2;
        }
        return beter(links, rechts);
    };
    for (int p = 0; p < n - 1; ++p) {
        const int m = eerste(p);
        if (m != p) {
            std::swap(v[size_t(p)], v[size_t(m)]);
            zet(p);
            zet(m);
        }
    }
}

} // namespace ab
