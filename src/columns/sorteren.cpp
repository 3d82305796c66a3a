#include "columns/sorteren.h"

#include "model/datumsleutel.h"
#include "columns/filter.h"

#include <algorithm>
#include <limits>

namespace ab {

namespace {

constexpr qint64 rangGewicht = 4160000; // above every date key

// The value of entry e in column kolom: a list column (2, 13..15) or a text
// column (3, 16..18).
const Tekst &rangWaarde(const LijstDocument &doc, qint32 e, int kolom)
{
    switch (kolom) {
    case kExtraLijst1: case kExtraLijst2: case kExtraLijst3: return doc.extraLijst(kolom - kExtraLijst1, e);
    default: return doc.rekeningen[e].rekSubcategorie;
    }
}

const Tekst &tekstWaarde(const LijstDocument &doc, qint32 e, int kolom)
{
    switch (kolom) {
    case kExtraTekst1: case kExtraTekst2: case kExtraTekst3: return doc.extraTekst(kolom - kExtraTekst1, e);
    default: return doc.rekeningen[e].rekOmschrijving;
    }
}

// 41,600 x amount + 100 x date key, in ten-thousandths.
SorteerSleutel bedragSleutel(SorteerSleutel bedrag, qint32 dk)
{
    return bedrag * 41600 + SorteerSleutel(dk) * 100;
}

// The VAT ratio x 41,600 at full precision plus date key / 100, to the
// nearest ten-thousandth (a half to even). Beyond the amount range the key
// is the nearest end of it.
SorteerSleutel verhoudingSleutel(Bedrag incl, Bedrag excl, qint32 dk)
{
    if (excl == 0)
        return SorteerSleutel(dk) * 100;
    const __int128 product = (__int128(incl) - __int128(excl)) * 41600;
    const double teller = double(product) / 10000.0;
    const double noemer = double(excl) / 10000.0;
    const double som = teller / noemer + double(dk) / 100.0;
    if (const auto b = bedragUitDouble(som))
        return *b;
    return som > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

SorteerSleutel sleutelVan(const LijstDocument &doc, const Rekening &r, int item, qint32 index, qint32 dk, qint32 rang)
{
    switch (item) {
    case 1: case 10: case 11: case 12: return SorteerSleutel(rang) * rangGewicht + dk;
    case 3: return bedragSleutel(r.rekBedrag, dk);
    case 4: return bedragSleutel(r.rekBedragExcl, dk);
    case 5: return bedragSleutel(SorteerSleutel(r.rekBedrag) - r.rekBedragExcl, dk);
    case 6: return verhoudingSleutel(r.rekBedrag, r.rekBedragExcl, dk);
    case 7: case 8: case 9: return bedragSleutel(doc.extraBedrag(item - 7, index), dk);
    case sorteerOpInvoer: return index;
    default: return dk;
    }
}

// Collation classes of texts: equal texts, and texts the collation calls
// equal, share a class; classes ascend in text order. klasse[i] is the class
// of teksten[i].
std::vector<qint32> tekstKlassen(const QVector<Tekst> &teksten, const TekstVergelijker &vergelijker)
{
    // Distinct texts first: the collation sees each value once.
    QHash<Tekst, qint32> id;
    id.reserve(teksten.size());
    QVector<QString> uniek;
    std::vector<qint32> idVan(size_t(teksten.size()));
    for (qsizetype i = 0; i < teksten.size(); ++i) {
        auto it = id.constFind(teksten[i]);
        if (it == id.constEnd()) {
            it = id.insert(teksten[i], qint32(uniek.size()));
            uniek.append(teksten[i].tekst());
        }
        idVan[size_t(i)] = *it;
    }
    const std::vector<qint32> volgorde = vergelijker.Volgorde(uniek);
    std::vector<qint32> klasseVanId(size_t(uniek.size()));
    qint32 klasse = 0;
    for (size_t p = 0; p < volgorde.size(); ++p) {
        if (p > 0 && vergelijker.Vergelijk(uniek[volgorde[p - 1]], uniek[volgorde[p]]) != 0)
            ++klasse;
        klasseVanId[size_t(volgorde[p])] = klasse;
    }
    std::vector<qint32> uit(size_t(teksten.size()));
    for (size_t i = 0; i < uit.size(); ++i)
        uit[i] = klasseVanId[size_t(idVan[i])];
    return uit;
}

// Sorts the pairs by key, then by the second member.
template <typename K>
void sorteerParen(std::vector<std::pair<K, qint32>> &paren)
{
    std::sort(paren.begin(), paren.end());
}

// The entries in kandidaten (ascending indexes) in rows 1 .. of uit, in
// ascending order of their keys (equal keys in entry order), or the reverse.
template <typename K>
void ordenOpSleutel(const std::vector<SorteerSleutel> &sleutels, const std::vector<qint32> &kandidaten,
                    std::vector<std::pair<K, qint32>> &paren, bool oplopend, RijKaart &uit)
{
    paren.resize(kandidaten.size());
    for (size_t i = 0; i < kandidaten.size(); ++i)
        paren[i] = {K(sleutels[i]), kandidaten[i]};
    sorteerParen(paren);
    const qsizetype n = qsizetype(paren.size());
    if (oplopend)
        uit.vul(1, n, [&paren](qsizetype k) { return paren[size_t(k)].second; });
    else
        uit.vul(1, n, [&paren, n](qsizetype k) { return paren[size_t(n - 1 - k)].second; });
}

void voegTekstIn(SorteerWerk &werk, const LijstDocument &doc, int kolom, qint32 rekening)
{
    werk.opTekst = true;
    SorteerWerk::Plaats p;
    p.rekening = rekening;
    if (rekening >= 0 && rekening < doc.aantalRekeningen()) {
        const Rekening &r = doc.rekeningen[rekening];
        p.tekst = tekstWaarde(doc, rekening, kolom);
        p.datumSleutel = snelleDatumSleutel(r.rekDatum);
    }
    werk.plaatsen.push_back(std::move(p));
    ++werk.sortAantal;
}

} // namespace

int sorteerKolom(int item)
{
    static constexpr int kolommen[aantalSorteerItems] = {0, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, -1};
    return (item >= 0 && item < aantalSorteerItems) ? kolommen[item] : -1;
}

bool isRangItem(int item) { return item == 1 || (item >= 10 && item <= 12); }
bool isTekstItem(int item) { return item == 2 || (item >= 13 && item <= 15); }

void MaakWaardenLijst(SorteerWerk &werk, const LijstDocument &doc, int kolom, const TekstVergelijker &vergelijker)
{
    // Distinct values in order of first appearance; the stable sort then puts
    // a value that the collation calls equal to an earlier one after it.
    QVector<Tekst> uniek;
    QHash<Tekst, qint32> gezien;
    for (qint32 e = 0; e < doc.aantalRekeningen(); ++e) {
        const Tekst &v = rangWaarde(doc, e, kolom);
        if (!gezien.contains(v)) {
            gezien.insert(v, qint32(uniek.size()));
            uniek.append(v);
        }
    }
    if (uniek.isEmpty())
        uniek.append(Tekst());
    QVector<QString> teksten;
    teksten.reserve(uniek.size());
    for (const Tekst &t : uniek)
        teksten.append(t.tekst());
    const std::vector<qint32> volgorde = vergelijker.Volgorde(teksten);
    werk.waardenLijst.resize(uniek.size());
    werk.waardenRang.clear();
    werk.waardenRang.reserve(uniek.size());
    for (size_t p = 0; p < volgorde.size(); ++p) {
        werk.waardenLijst[qsizetype(p)] = teksten[volgorde[p]];
        werk.waardenRang.insert(uniek[volgorde[p]], qint32(p));
    }
    werk.waardenAantal = qint32(werk.waardenLijst.size()) - 1;
}

qint32 WaardeRang(const SorteerWerk &werk, const Tekst &tekst)
{
    return werk.waardenRang.value(tekst, 0);
}

void InitSorteer(SorteerWerk &werk, qint32 aantal)
{
    werk.plaatsen.clear();
    werk.plaatsen.reserve(size_t(std::max(aantal, 0)));
    werk.opTekst = false;
    werk.sortAantal = 0;
}

void WisSorteer(SorteerWerk &werk)
{
    werk.plaatsen.clear();
    werk.plaatsen.shrink_to_fit();
}

void VoegGesorteerdIn(SorteerWerk &werk, qint32 rekening, SorteerSleutel sleutel)
{
    SorteerWerk::Plaats p;
    p.sleutel = sleutel;
    p.rekening = rekening;
    werk.plaatsen.push_back(std::move(p));
    ++werk.sortAantal;
}

void VoegGesorteerdInOmschrijving(SorteerWerk &werk, const LijstDocument &doc, qint32 rekening)
{
    voegTekstIn(werk, doc, kOmschrijving, rekening);
}
void VoegGesorteerdInExtraTekst1(SorteerWerk &werk, const LijstDocument &doc, qint32 rekening)
{
    voegTekstIn(werk, doc, kExtraTekst1, rekening);
}
void VoegGesorteerdInExtraTekst2(SorteerWerk &werk, const LijstDocument &doc, qint32 rekening)
{
    voegTekstIn(werk, doc, kExtraTekst2, rekening);
}
void VoegGesorteerdInExtraTekst3(SorteerWerk &werk, const LijstDocument &doc, qint32 rekening)
{
    voegTekstIn(werk, doc, kExtraTekst3, rekening);
}

QVector<qint32> GesorteerdeRekeningen(SorteerWerk &werk, const TekstVergelijker &vergelijker)
{
    std::vector<SorteerWerk::Plaats> &pl = werk.plaatsen;
    if (werk.opTekst) {
        QVector<Tekst> teksten;
        teksten.reserve(qsizetype(pl.size()));
        for (const auto &p : pl)
            teksten.append(p.tekst);
        const std::vector<qint32> klasse = tekstKlassen(teksten, vergelijker);
        for (size_t i = 0; i < pl.size(); ++i)
            pl[i].sleutel = SorteerSleutel(klasse[i]) * rangGewicht + pl[i].datumSleutel;
        std::stable_sort(pl.begin(), pl.end(), [](const auto &a, const auto &b) {
            return a.sleutel != b.sleutel ? a.sleutel < b.sleutel : a.rekening < b.rekening;
        });
    } else {
        std::stable_sort(pl.begin(), pl.end(), [](const auto &a, const auto &b) { return a.sleutel < b.sleutel; });
    }
    QVector<qint32> uit;
    uit.reserve(qsizetype(pl.size()));
    for (const auto &p : pl)
        uit.append(p.rekening);
    return uit;
}

SorteerSleutel SorteerSleutelVan(const LijstDocument &doc, const SorteerWerk &werk, int item, qint32 rekening)
{
    if (rekening < 0 || rekening >= doc.aantalRekeningen())
        return 0;
    const Rekening &r = doc.rekeningen[rekening];
    const qint32 dk = snelleDatumSleutel(r.rekDatum);
    const qint32 rang = isRangItem(item) ? WaardeRang(werk, rangWaarde(doc, rekening, sorteerKolom(item))) : 0;
    return sleutelVan(doc, r, item, rekening, dk, rang);
}

void SorteerLijst(LijstDocument &doc, SorteerWerk &werk, const TekstVergelijker &vergelijker)
{
    const qint32 n = doc.aantalRekeningen();
    auto rekeningen = doc.rekeningen.loper(); // the candidates come in ascending order
    SorteerToestand &st = doc.sorteer;

    int item = st.sorteerItem;
    if (item < 0 || item >= aantalSorteerItems)
        item = 0;
    const int kolom = sorteerKolom(item);
    // A column the list lacks is never read: the date order applies.
    if (kolom >= 0 && !doc.kolommen.kolomBestaat[size_t(kolom)])
        item = 0;


    // Candidates, in ascending index order.
    std::vector<qint32> &kandidaten = werk.kandidaten;
    kandidaten.clear();
    kandidaten.reserve(size_t(n));
    if (IsFilterActief(doc)) {
        for (qint32 e = 0; e < n; ++e)
            if (VoldoetAanFilter(doc, e))
                kandidaten.push_back(e);
    } else {
        for (qint32 e = 0; e < n; ++e)
            kandidaten.push_back(e);
    }

    std::vector<SorteerSleutel> &sleutels = werk.sleutels;
    sleutels.resize(kandidaten.size()); // every key is written below
    if (isTekstItem(item)) {
        QVector<Tekst> teksten;
        teksten.reserve(qsizetype(kandidaten.size()));
        for (qint32 e : kandidaten)
            teksten.append(tekstWaarde(doc, e, kolom));
        const std::vector<qint32> klasse = tekstKlassen(teksten, vergelijker);
        for (size_t i = 0; i < kandidaten.size(); ++i)
            sleutels[i] = SorteerSleutel(klasse[i]) * rangGewicht
                          + snelleDatumSleutel(rekeningen[kandidaten[i]].rekDatum);
    } else {
        if (isRangItem(item))
            MaakWaardenLijst(werk, doc, kolom, vergelijker);
        for (size_t i = 0; i < kandidaten.size(); ++i) {
            const qint32 e = kandidaten[i];
            const Rekening &r = rekeningen[e];
            const qint32 dk = snelleDatumSleutel(r.rekDatum);
            const qint32 rang = isRangItem(item) ? WaardeRang(werk, rangWaarde(doc, e, kolom)) : 0;
            sleutels[i] = sleutelVan(doc, r, item, e, dk, rang);
        }
    }

    st.rijNaarRekening.maak(qsizetype(n) + 2);
    const bool past64 = std::all_of(sleutels.begin(), sleutels.end(), [](SorteerSleutel s) {
        return s >= std::numeric_limits<qint64>::min() && s <= std::numeric_limits<qint64>::max();
    });
    if (past64) {
        ordenOpSleutel<qint64>(sleutels, kandidaten, werk.paren, st.oplopend, st.rijNaarRekening);
    } else {
        std::vector<std::pair<SorteerSleutel, qint32>> paren; // keys beyond 64 bits: rare
        ordenOpSleutel<SorteerSleutel>(sleutels, kandidaten, paren, st.oplopend, st.rijNaarRekening);
    }
    st.sortAantal = qint32(kandidaten.size());
    werk.sortAantal = st.sortAantal;
}

} // namespace ab
