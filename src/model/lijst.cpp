#include "model/lijst.h"

#include "platform/geheugen.h"

#include <type_traits>

namespace ab {

namespace {

// Calls f on every extra array, with the column code it belongs to.
template <typename D, typename F>
void elkeExtraKolom(D &doc, F f)
{
    for (int k = 0; k < 3; ++k) {
        f(kExtraBedrag1 + k, doc.rekExtraBedrag[size_t(k)]);
        f(kExtraLijst1 + k, doc.rekExtraLijst[size_t(k)]);
        f(kExtraTekst1 + k, doc.rekExtraTekst[size_t(k)]);
    }
}

// Resizes v to n (growing takes the room n needs and no more).
template <typename V>
void maakLengte(V &v, qsizetype n)
{
    v.resize(n);
}

// Writes the first free place at v's end once (a value made and taken away
// again), so that its memory is at hand for the next append. Only where v
// has room: a full array is left alone.
template <typename V>
void raakEindAan(V &v)
{
    if (v.isEmpty() || v.size() >= v.capacity())
        return;
    v.resize(v.size() + 1);
    v.resize(v.size() - 1);
}

} // namespace

void LijstDocument::maakRuimteKlaar()
{
    raakEindAan(rekeningen.velden());
    raakEindAan(rekeningen.categorieen());
    elkeExtraKolom(*this, [](int, auto &v) { raakEindAan(v); });
}

namespace {

// The bytes of text t (an empty text has none).
void haalTekst(const Tekst &t)
{
    if (!t.isEmpty())
        HaalGeheugenVoor(t.constData());
}

} // namespace

// Measured by turns with and without (interactie_bench, "deleting the
// selected entry" on a million phrases: 1.26-1.54 without, 0.88-1.15 with;
// no clear change on the realistic list): the entry pane reads this entry right
// after a delete, and on a long list it is out of the cache.
void LijstDocument::haalVooruit(qint32 e, bool teksten) const
{
    if (e < 0 || e >= aantalRekeningen())
        return;
    const RekeningVelden &r = rekeningen[e];
    // An entry may lie across two cache lines.
    HaalGeheugenVoor(&r);
    HaalGeheugenVoor(reinterpret_cast<const char *>(&r) + sizeof(RekeningVelden) - 1);
    HaalGeheugenVoor(&rekeningen.categorieen()[e]);
    elkeExtraKolom(*this, [&](int, const auto &v) {
        if (e < v.size())
            HaalGeheugenVoor(&v[e]);
    });
    if (!teksten)
        return;
    haalTekst(r.rekSubcategorie);
    haalTekst(r.rekOmschrijving);
    elkeExtraKolom(*this, [&](int, const auto &v) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, TekstKolom>) {
            if (e < v.size())
                haalTekst(v[e]);
        }
    });
}

qint32 LijstDocument::voegRekeningToe(Rekening r)
{
    const qint32 e = aantalRekeningen();
    rekeningen.append(std::move(r));
    elkeExtraKolom(*this, [&](int code, auto &v) {
        if (kolommen.kolomBestaat[size_t(code)]) {
            if (v.size() < e)
                v.resize(e);
            v.emplace_back();
        }
    });
    return e;
}

void LijstDocument::verwijderRekening(qint32 e)
{
    if (e < 0 || e >= aantalRekeningen())
        return;
    // The entry's texts are let go after the arrays have moved.
    const RekeningVelden weg = std::move(rekeningen[e]);
    std::array<Tekst, 6> wegTeksten; // the extra list and text values
    auto volgende = wegTeksten.begin();
    elkeExtraKolom(*this, [&](int, auto &v) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, TekstKolom>) {
            if (e < v.size())
                *volgende = std::move(v[e]);
            ++volgende;
        }
    });
    rekeningen.remove(e);
    elkeExtraKolom(*this, [&](int, auto &v) {
        if (e < v.size())
            v.remove(e);
    });
}

void LijstDocument::wisRekeningen()
{
    rekeningen.clear();
    elkeExtraKolom(*this, [](int, auto &v) { v.clear(); });
}

void LijstDocument::zetAantalRekeningen(qint32 n)
{
    n = std::max(n, 0);
    maakLengte(rekeningen, n);
    elkeExtraKolom(*this, [&](int code, auto &v) {
        if (kolommen.kolomBestaat[size_t(code)] || v.size() > n)
            maakLengte(v, n);
    });
}

void LijstDocument::zetKolomBestaat(int code, bool bestaat)
{
    if (code < 0 || code >= aantalKolomCodes)
        return;
    const bool was = kolommen.kolomBestaat[size_t(code)];
    kolommen.kolomBestaat[size_t(code)] = bestaat;
    elkeExtraKolom(*this, [&](int c, auto &v) {
        if (c != code)
            return;
        if (!bestaat || !was)
            v = {}; // a new column starts empty
        if (bestaat)
            maakLengte(v, rekeningen.size());
    });
}

} // namespace ab
