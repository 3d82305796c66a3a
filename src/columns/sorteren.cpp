#include "columns/sorteren.h"

#include "model/datumsleutel.h"
#include "columns/filter.h"
#include "model/ansi.h"
#include "platform/samenwerk.h"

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

SorteerSleutel sleutelVan(const LijstDocument &doc, const RekeningVelden &r, int item, qint32 index, qint32 dk, qint32 rang)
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

// A text's characters in buf (whose room is reused).
void zetTekst(const Tekst &t, QString &buf)
{
    if (t.isAnsi())
        ansiNaarTekst(t.ansi().data(), t.ansi().size(), buf);
    else
        buf = t.tekst();
}

// The distinct storages of n texts (tekstVan(i) the i-th): texts that share
// their characters (as equal texts read together do) share a storage. A few
// threads each find those whose storage falls in their share of a hash.
struct Opslagen {
    std::vector<qint32> van;   // the number of each text's storage
    std::vector<qint32> tekst; // a text of each storage
};

template <class Van>
Opslagen verschillendeOpslagen(qint32 n, Van tekstVan)
{
    Opslagen uit;
    uit.van.resize(size_t(std::max(n, 0)));
    const auto spreiding = [&tekstVan](qint32 i) {
        const Tekst &t = tekstVan(i);
        return quint64((quintptr(t.constData()) ^ (quint64(t.size()) << 48)) * 0x9E3779B97F4A7C15ull);
    };
    // Each text's share, made by pieces, so that a share's thread reads these
    // and only its own texts.
    const int delen = std::clamp(n / 65536, 1, aantalDraden());
    std::vector<quint8> deel(size_t(std::max(n, 0)));
    samen(int((qint64(n) + 65535) / 65536), [&](int s) {
        for (qint32 i = s * 65536, tot = std::min(n, i + 65536); i < tot; ++i)
            deel[size_t(i)] = quint8((quint64(quint32(spreiding(i))) * quint64(delen)) >> 32);
    });
    std::vector<std::vector<qint32>> eerste(static_cast<size_t>(delen)); // of each share, a text of each storage
    samen(delen, [&](int d) {
        // Open addressing, grown as the storages come (a column of a few
        // hundred values keeps a small table).
        struct Vak {
            const void *adres = nullptr;
            qint32 lengte = 0;
            qint32 nummer = -1;
        };
        int bits = 10;
        std::vector<Vak> tabel(size_t(1) << bits);
        std::vector<qint32> &eigen = eerste[size_t(d)];
        const auto plaats = [&](const Vak &zoek, quint64 h) -> Vak & {
            for (size_t plek = size_t(h >> (64 - bits));; plek = (plek + 1) & (tabel.size() - 1))
                if (tabel[plek].nummer < 0 || (tabel[plek].adres == zoek.adres && tabel[plek].lengte == zoek.lengte))
                    return tabel[plek];
        };
        for (qint32 i = 0; i < n; ++i) {
            if (deel[size_t(i)] != d)
                continue;
            const Tekst &t = tekstVan(i);
            const Vak zoek{t.constData(), qint32(t.size()), qint32(eigen.size())};
            Vak &v = plaats(zoek, spreiding(i));
            uit.van[size_t(i)] = v.nummer >= 0 ? v.nummer : zoek.nummer;
            if (v.nummer < 0) {
                v = zoek;
                eigen.push_back(i);
                if (2 * eigen.size() > tabel.size()) { // half full: twice the size
                    std::vector<Vak> oud(size_t(1) << ++bits);
                    oud.swap(tabel);
                    for (const Vak &w : oud)
                        if (w.nummer >= 0)
                            plaats(w, spreiding(eigen[size_t(w.nummer)])) = w;
                }
            }
        }
    });
    // The shares' numbers one after another.
    std::vector<qint32> begin(size_t(delen), 0);
    for (int d = 0; d < delen; ++d) {
        begin[size_t(d)] = qint32(uit.tekst.size());
        uit.tekst.insert(uit.tekst.end(), eerste[size_t(d)].begin(), eerste[size_t(d)].end());
    }
    for (size_t i = 0; i < uit.van.size(); ++i)
        uit.van[i] += begin[deel[i]];
    return uit;
}

// Collation classes of n texts (tekstVan(i) the i-th): equal texts, and texts
// the collation calls equal, share a class; classes ascend in text order.
// The collation sees the texts of a storage once.
template <class Van>
std::vector<qint32> tekstKlassen(qint32 n, Van tekstVan, const TekstVergelijker &vergelijker)
{
    Opslagen opslagen = verschillendeOpslagen(n, tekstVan);
    const std::vector<qint32> klasseVan =
        vergelijker.Klassen(qint32(opslagen.tekst.size()), [&](qint32 u, QString &buf) {
            zetTekst(tekstVan(opslagen.tekst[size_t(u)]), buf);
        });
    for (qint32 &k : opslagen.van)
        k = klasseVan[size_t(k)];
    return std::move(opslagen.van);
}

// The entries in kandidaten (ascending) in rows 1 .. of uit, in ascending
// order of their classes (klasse[i] that of kandidaten[i], 0 and up), within
// a class by datum(entry), then entry; or the reverse. The classes count the
// entries into place: most are one entry's, and only a class of several is
// sorted.
template <class Datum>
void ordenOpKlasse(const std::vector<qint32> &kandidaten, const std::vector<qint32> &klasse, Datum datum,
                   bool oplopend, RijKaart &uit)
{
    const qint32 aantalKlassen = klasse.empty() ? 0 : *std::max_element(klasse.begin(), klasse.end()) + 1;
    std::vector<qint32> eind(size_t(aantalKlassen) + 1, 0); // first: where each class begins
    for (const qint32 k : klasse)
        ++eind[size_t(k) + 1];
    for (size_t k = 1; k < eind.size(); ++k)
        eind[k] += eind[k - 1];
    // (date, entry), the dates read in the entries' order.
    std::vector<std::pair<qint32, qint32>> volgorde(kandidaten.size());
    for (size_t i = 0; i < kandidaten.size(); ++i)
        volgorde[size_t(eind[size_t(klasse[i])]++)] = {datum(kandidaten[i]), kandidaten[i]};
    qint32 begin = 0;
    for (qint32 k = 0; k < aantalKlassen; begin = eind[size_t(k++)]) {
        const auto van = volgorde.begin() + begin, tot = volgorde.begin() + eind[size_t(k)];
        if (tot - van > 1 && !std::is_sorted(van, tot))
            std::sort(van, tot);
    }
    const qsizetype n = qsizetype(volgorde.size());
    if (oplopend)
        uit.vul(1, n, [&volgorde](qsizetype k) { return volgorde[size_t(k)].second; });
    else
        uit.vul(1, n, [&volgorde, n](qsizetype k) { return volgorde[size_t(n - 1 - k)].second; });
}

// The entries in kandidaten in rows 1 .. of uit, in ascending order of their
// keys (sleutel(i) that of kandidaten[i]; equal keys in entry order), or the
// reverse.
template <class Sleutel>
void ordenOpSleutel(const std::vector<qint32> &kandidaten, Sleutel sleutel, bool oplopend, RijKaart &uit)
{
    const auto vul = [&](auto &paren, auto rekening) {
        std::sort(paren.begin(), paren.end());
        const qsizetype n = qsizetype(paren.size());
        if (oplopend)
            uit.vul(1, n, [&](qsizetype k) { return rekening(paren[size_t(k)]); });
        else
            uit.vul(1, n, [&](qsizetype k) { return rekening(paren[size_t(n - 1 - k)]); });
    };
    // Keys of 31 bits (the dates) go with their entries into one number:
    // half the memory of a pair, and a faster sort.
    std::vector<quint64> klein(kandidaten.size());
    size_t i = 0;
    for (; i < kandidaten.size(); ++i) {
        const SorteerSleutel s = sleutel(i);
        if (s < 0 || s > std::numeric_limits<qint32>::max())
            break;
        klein[i] = (quint64(s) << 32) | quint32(kandidaten[i]);
    }
    if (i == kandidaten.size()) {
        vul(klein, [](quint64 k) { return qint32(quint32(k)); });
        return;
    }
    klein = {};
    // Keys beyond 64 bits are rare: the pairs are as large only then.
    std::vector<std::pair<qint64, qint32>> paren(kandidaten.size());
    for (i = 0; i < kandidaten.size(); ++i) {
        const SorteerSleutel s = sleutel(i);
        if (s < std::numeric_limits<qint64>::min() || s > std::numeric_limits<qint64>::max()) {
            paren = {};
            std::vector<std::pair<SorteerSleutel, qint32>> groot(kandidaten.size());
            for (size_t j = 0; j < kandidaten.size(); ++j)
                groot[j] = {sleutel(j), kandidaten[j]};
            vul(groot, [](const auto &p) { return p.second; });
            return;
        }
        paren[i] = {qint64(s), kandidaten[i]};
    }
    vul(paren, [](const auto &p) { return p.second; });
}

void voegTekstIn(SorteerWerk &werk, const LijstDocument &doc, int kolom, qint32 rekening)
{
    werk.opTekst = true;
    SorteerWerk::Plaats p;
    p.rekening = rekening;
    if (rekening >= 0 && rekening < doc.aantalRekeningen()) {
        const RekeningVelden &r = doc.rekeningen[rekening];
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

namespace {

// The value list of column kolom from the distinct storages of its values
// over every entry: in order of first appearance (the stable sort then puts a
// value that the collation calls equal to an earlier one after it), each
// value once.
void maakWaardenLijst(SorteerWerk &werk, const LijstDocument &doc, int kolom, const TekstVergelijker &vergelijker,
                      const Opslagen &opslagen)
{
    std::vector<qint32> eersten = opslagen.tekst;
    std::sort(eersten.begin(), eersten.end());
    QVector<Tekst> uniek;
    QHash<Tekst, qint32> gezien;
    for (const qint32 e : eersten) {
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

Opslagen waardenOpslagen(const LijstDocument &doc, int kolom)
{
    return verschillendeOpslagen(doc.aantalRekeningen(),
                                 [&](qint32 e) -> const Tekst & { return rangWaarde(doc, e, kolom); });
}

} // namespace

void MaakWaardenLijst(SorteerWerk &werk, const LijstDocument &doc, int kolom, const TekstVergelijker &vergelijker)
{
    maakWaardenLijst(werk, doc, kolom, vergelijker, waardenOpslagen(doc, kolom));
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
        const std::vector<qint32> klasse = tekstKlassen(
            qint32(pl.size()), [&pl](qint32 i) -> const Tekst & { return pl[size_t(i)].tekst; }, vergelijker);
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
    const RekeningVelden &r = doc.rekeningen[rekening];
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
    std::vector<qint32> kandidaten;
    kandidaten.reserve(size_t(n));
    if (IsFilterActief(doc)) {
        for (qint32 e = 0; e < n; ++e)
            if (VoldoetAanFilter(doc, e))
                kandidaten.push_back(e);
    } else {
        for (qint32 e = 0; e < n; ++e)
            kandidaten.push_back(e);
    }

    st.rijNaarRekening.maak(qsizetype(n) + 2);
    if (isTekstItem(item)) {
        const std::vector<qint32> klasse = tekstKlassen(
            qint32(kandidaten.size()),
            [&](qint32 i) -> const Tekst & { return tekstWaarde(doc, kandidaten[size_t(i)], kolom); }, vergelijker);
        ordenOpKlasse(kandidaten, klasse, [&](qint32 e) { return snelleDatumSleutel(rekeningen[e].rekDatum); },
                      st.oplopend, st.rijNaarRekening);
    } else if (isRangItem(item)) {
        // The rank of each distinct storage of the candidates' values, looked
        // up once; without a filter the candidates are every entry, whose
        // storages the value list was made from.
        Opslagen opslagen = waardenOpslagen(doc, kolom);
        maakWaardenLijst(werk, doc, kolom, vergelijker, opslagen);
        if (kandidaten.size() != size_t(n))
            opslagen = verschillendeOpslagen(
                qint32(kandidaten.size()),
                [&](qint32 i) -> const Tekst & { return rangWaarde(doc, kandidaten[size_t(i)], kolom); });
        std::vector<qint32> rang(opslagen.tekst.size());
        for (size_t u = 0; u < rang.size(); ++u)
            rang[u] = WaardeRang(werk, rangWaarde(doc, kandidaten[size_t(opslagen.tekst[u])], kolom));
        for (qint32 &k : opslagen.van)
            k = rang[size_t(k)];
        ordenOpKlasse(kandidaten, opslagen.van, [&](qint32 e) { return snelleDatumSleutel(rekeningen[e].rekDatum); },
                      st.oplopend, st.rijNaarRekening);
    } else {
        ordenOpSleutel(
            kandidaten,
            [&](size_t i) {
                const qint32 e = kandidaten[i];
                const RekeningVelden &r = rekeningen[e];
                return sleutelVan(doc, r, item, e, snelleDatumSleutel(r.rekDatum), 0);
            },
            st.oplopend, st.rijNaarRekening);
    }
    st.sortAantal = qint32(kandidaten.size());
    werk.sortAantal = st.sortAantal;
}

} // namespace ab
