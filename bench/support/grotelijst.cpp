/*
 * Fills lists from one seeded generator and times how long they take to order, by the program's
 * own code and by two plain baselines. maakGroteLijst draws every value from the same generator,
 * so adding, dropping or moving a draw changes everything generated after it. The program's
 * ordering runs on a copy of a list. One baseline sorts number keys that gewoneSleutels made
 * before the clock starts, while the other makes its collation keys inside the timed loop. The
 * text orderings here share one fixed locale, so their times can be compared.
 */
#include "support/grotelijst.h"

#include "columns/filter.h"
#include "columns/kolommen.h"
#include "columns/sorteren.h"
#include "model/datumsleutel.h"
#include "platform/vergelijker.h"

#include <QCollator>
#include <QHash>
#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <random>

namespace ab {

namespace {

// The capitals, accent, hyphen and apostrophe give the collation more to do than plain lower case
// would. The texts are picked by index, so reordering or adding words changes the lists that a
// given seed yields.
const char *const woorden[] = {
    "huur", "boodschappen", "Albert", "markt", "benzine", "trein", "verzekering", "energie", "water", "internet",
    "telefoon", "kapper", "bakker", "slager", "apotheek", "tandarts", "school", "sport", "boeken", "kleding",
    "cadeau", "vakantie", "hotel", "restaurant", "koffie", "lunch", "parkeren", "garage", "belasting", "rente",
    "salaris", "bonus", "toeslag", "terugbetaling", "verkoop", "klant", "factuur", "kantoor", "papier", "printer",
    "licentie", "hosting", "reclame", "porto", "abonnement", "contributie", "gift", "Ça", "co-op", "d'Arc",
};
constexpr int aantalWoorden = int(sizeof(woorden) / sizeof(woorden[0]));

// A description as a bank statement gives it: a kind of payment, a payee,
// a reference and often a date, 20 to 40 characters; nearly every one differs.
QString bankOmschrijving(int volgnummer, const std::function<int(int)> &kies)
{
    static const char *const soorten[] = {"SEPA", "PIN", "iDEAL", "Incasso", "Overboeking", "Betaalverzoek"};
    QString t = QString::fromUtf8(soorten[kies(int(std::size(soorten)))]) + u' ' +
                QString::fromUtf8(woorden[kies(aantalWoorden)]);
    if (kies(2) == 0)
        t += u' ' + QString::fromUtf8(woorden[kies(aantalWoorden)]);
    // 7919 shares no factor with 100000000, so the numbers differ for the first hundred million
    // entries: entry 3 gives 23757 + 1000, written 00024757. The LL keeps the product from
    // overflowing an int in long lists.
    t += QStringLiteral(" ref %1").arg(volgnummer * 7919LL % 100000000LL + 1000, 8, 10, QLatin1Char('0'));
    // Days stop at 28, so the day exists in whichever month is drawn.
    if (kies(2) == 0)
        t += QStringLiteral(" %1-%2").arg(kies(28) + 1, 2, 10, QLatin1Char('0')).arg(kies(12) + 1, 2, 10, QLatin1Char('0'));
    // Only the shortest choice needs filling: "PIN Ça ref 00001000" has 19 characters and gets one
    // digit.
    while (t.size() < 20)
        t += QString::number(kies(10));
    // The cut can take the date and even the reference: "Betaalverzoek terugbetaling
    // terugbetaling" is already 41 characters, so such descriptions may recur.
    if (t.size() > 40)
        t.truncate(40);
    return t;
}

} // namespace

LijstDocument maakGroteLijst(int n, bool zakelijk, int extraKolommen, int aantalSubcategorieen, unsigned seed,
                             BenchTeksten teksten)
{
    std::mt19937_64 gen(seed);
    // Gives 0 to tot - 1, and 0 when tot is 0 or less, though that still uses up a draw. The
    // remainder is taken directly because the engine's numbers are fixed by the C++ standard,
    // while those of its distributions differ between libraries.
    auto kies = [&](int tot) { return int(gen() % unsigned(std::max(tot, 1))); };

    LijstDocument doc;
    doc.eigenschappen.zakelijk = zakelijk;
    doc.eigenschappen.valuta = QStringLiteral("EUR");
    doc.eigenschappen.lijstBeschrijving = QStringLiteral("Grote lijst");
    doc.systeemNamen = {"Inkomsten", "inkomsten", "Uitgaven", "uitgaven", "BTW", "btw",
                        "inclusief BTW", "exclusief BTW", "incl.", "excl."};
    const Taaltabel taal;
    StandaardKolommen(doc, taal);
    ResetFilter(doc.filter);
    KolomModel &k = doc.kolommen;
    // A tenth column would get i / 3 = 3 and so the code already given to i = 1.
    extraKolommen = std::clamp(extraKolommen, 0, 9);
    for (int i = 0; i < extraKolommen; ++i) {
        // Steps through the three kinds first, then through the numbers within a kind: i = 0, 1,
        // 2, 3 give offsets 0, 3, 6, 1. This relies on the nine codes following each other in
        // threes.
        const int code = kExtraBedrag1 + (i % 3) * 3 + i / 3;
        doc.zetKolomBestaat(code, true);
        k.kolomPositie[size_t(code)] = k.aantalKolommen++;
        k.kolomTitel[size_t(code)] = QStringLiteral("Extra %1").arg(i + 1);
        k.kolomBreedte[size_t(code)] = 1200;
    }

    QStringList subcategorieen;
    // Past the 50 words the names go round again with a number, which keeps them distinct: 9 is
    // "internet" and 59 is "Internet 1", its capital coming from 59 % 7 = 3.
    for (int i = 0; i < std::max(aantalSubcategorieen, 1); ++i) {
        QString s = QString::fromUtf8(woorden[i % aantalWoorden]);
        if (i >= aantalWoorden)
            s += QStringLiteral(" %1").arg(i / aantalWoorden);
        if (i % 7 == 3)
            s[0] = s[0].toUpper();
        subcategorieen.append(s);
    }
    QStringList zinnen;
    for (int i = 0; i < 4000; ++i) {
        QString z = QString::fromUtf8(woorden[kies(aantalWoorden)]) + u' ' + QString::fromUtf8(woorden[kies(aantalWoorden)]);
        if (i % 3 == 0)
            z += QStringLiteral(" %1").arg(kies(1000));
        zinnen.append(z);
    }
    const QStringList lijstWaarden = {"contant", "pin", "creditcard", "overschrijving", "incasso", "iDEAL"};
    // 21 stands here three times so that it is drawn three times in seven.
    static constexpr int tarieven[] = {0, 6, 9, 19, 21, 21, 21};

    const bool realistisch = teksten == BenchTeksten::Realistisch;
    const std::function<int(int)> kiesF = kies;
    // Also used for the extra text columns with the same i, so an entry's description and extra
    // text can carry the same reference number. Recurring texts come from the first 200 phrases
    // only.
    const auto omschrijving = [&](int i) {
        // Realistic: one in seven recurs (rent, salary, subscriptions), the rest are distinct.
        if (realistisch)
            return kies(7) == 0 ? zinnen[kies(200)] : bankOmschrijving(i, kiesF);
        return zinnen[kies(int(zinnen.size()))];
    };

    const Datum begin = *datumUitJMD(2004, 1, 1);
    doc.zetAantalRekeningen(n);
    for (int i = 0; i < n; ++i) {
        RekeningVelden &r = doc.rekeningen[i];
        // Realistic: entered roughly in date order, a few days out of step.
        const int dag = realistisch ? int(qint64(i) * 7305 / std::max(n, 1)) + kies(4) : kies(7305);
        // One entry in four gets a time, a whole minute as a fraction of the day: minute 720 adds
        // 0.5.
        r.rekDatum = begin + dag + (kies(4) == 0 ? kies(1440) / 1440.0 : 0.0);
        doc.rekeningen.zetCategorie(i, quint8(kies(5) == 0 ? 0 : 1));
        r.rekSubcategorie = subcategorieen[kies(int(subcategorieen.size()))];
        r.rekOmschrijving = omschrijving(i);
        // An amount counts ten-thousandths, so the factor 100 keeps it to whole cents: 12345
        // becomes 1234500, which is 123.45.
        r.rekBedrag = Bedrag(kies(2000000)) * 100; // up to 20,000.00
        // The draw happens only for a business list, so a private list from the same seed has
        // different entries.
        if (zakelijk && kies(10) != 0) {
            const int t = tarieven[kies(int(std::size(tarieven)))];
            // Takes the VAT out of an amount that includes it: 121.00 at 21 gives 100.00.
            r.rekBedragExcl = r.rekBedrag * 100 / (100 + t);
        }
        for (int x = 0; x < 3; ++x) {
            if (k.kolomBestaat[size_t(kExtraBedrag1 + x)])
                doc.rekExtraBedrag[size_t(x)][i] = Bedrag(kies(100000)) * 100;
            if (k.kolomBestaat[size_t(kExtraLijst1 + x)])
                doc.rekExtraLijst[size_t(x)][i] = lijstWaarden[kies(int(lijstWaarden.size()))];
            if (k.kolomBestaat[size_t(kExtraTekst1 + x)])
                doc.rekExtraTekst[size_t(x)][i] = omschrijving(i);
        }
    }
    doc.sorteer.sorteerItem = 0;
    doc.sorteer.oplopend = true;
    return doc;
}

// The reference stays good for the rest of the run, since a std::map does not move its elements
// when others are added.
const LijstDocument &gedeeldeGroteLijst(int n, BenchTeksten teksten)
{
    static std::map<std::pair<int, BenchTeksten>, LijstDocument> lijsten;
    const auto sleutel = std::make_pair(n, teksten);
    auto it = lijsten.find(sleutel);
    // Looked up first because emplace would have the whole list generated even when it is already
    // there.
    if (it == lijsten.end())
        it = lijsten.emplace(sleutel, maakGroteLijst(n, true, 3, 200, 20240601, teksten)).first;
    return it->second;
}

const char *naamVan(BenchTeksten teksten)
{
    return teksten == BenchTeksten::Realistisch ? "realistic" : "phrases";
}

const QLocale &benchLocale()
{
    static const QLocale l(QLocale::Dutch, QLocale::Netherlands);
    return l;
}

void meetSorteerLijst(benchmark::State &state, const LijstDocument &doc, int sorteerItem)
{
    // The copy is made before timing and leaves the shared list as it was. It and werk outlive the
    // iterations, so each later one starts from what the one before left.
    LijstDocument kopie = doc;
    kopie.sorteer.sorteerItem = sorteerItem;
    SorteerWerk werk;
    const CollatorVergelijker vergelijker(benchLocale());
    for (auto _ : state) {
        SorteerLijst(kopie, werk, vergelijker);
        benchmark::DoNotOptimize(kopie.sorteer.rijNaarRekening);
    }
}

std::vector<std::pair<qint64, qint32>> gewoneSleutels(const LijstDocument &doc, int sorteerItem)
{
    const qint32 n = doc.aantalRekeningen();
    std::vector<std::pair<qint64, qint32>> sleutels(size_t(n), {0, 0});
    // Turns comparing texts into comparing numbers: the distinct texts are collected with a
    // provisional 0, sorted once by collation, then numbered by place. The texts b, a, b thus get
    // ranks 1, 0, 1.
    QHash<QString, qint64> rang;
    if (sorteerItem == 1 || sorteerItem == 2) {
        const auto tekst = [&](qint32 e) -> QString {
            const RekeningVelden &r = doc.rekeningen[e];
            return sorteerItem == 1 ? r.rekSubcategorie : r.rekOmschrijving;
        };
        for (qint32 e = 0; e < n; ++e)
            rang.insert(tekst(e), 0);
        QList<QString> uniek = rang.keys();
        QCollator collator(benchLocale());
        collator.setCaseSensitivity(Qt::CaseSensitive);
        std::sort(uniek.begin(), uniek.end(), collator);
        for (qsizetype p = 0; p < uniek.size(); ++p)
            rang[uniek[p]] = p;
        for (qint32 e = 0; e < n; ++e)
            sleutels[size_t(e)].first = rang.value(tekst(e)) * 4160000;
    }
    for (qint32 e = 0; e < n; ++e) {
        const RekeningVelden &r = doc.rekeningen[e];
        const qint64 datum = snelleDatumSleutel(r.rekDatum);
        // Added to what is there: the text's part for items 1 and 2, otherwise 0.
        sleutels[size_t(e)].first += sorteerItem == 3 ? r.rekBedrag * 41600 + datum * 100 : datum;
        // As the second half of the pair the entry number settles equal keys, so the sorted order
        // is fully determined.
        sleutels[size_t(e)].second = e;
    }
    return sleutels;
}

// Needs at least one sort item, as the turn is taken modulo their number. With two items, even
// iterations take the first and odd ones the second.
void meetGewoneSortering(benchmark::State &state, const LijstDocument &doc, std::initializer_list<int> sorteerItems)
{
    std::vector<std::vector<std::pair<qint64, qint32>>> sleutels;
    for (int item : sorteerItems)
        sleutels.push_back(gewoneSleutels(doc, item));
    size_t keer = 0;
    for (auto _ : state) {
        // Sorting works in place, so without a fresh copy later iterations would time sorting what
        // is already sorted. The copying is part of the measured time.
        auto werk = sleutels[keer++ % sleutels.size()];
        std::sort(werk.begin(), werk.end());
        benchmark::DoNotOptimize(werk.data());
    }
}

void meetCollatieSortering(benchmark::State &state, const LijstDocument &doc, std::initializer_list<int> sorteerItems)
{
    struct Plaats {
        QString tekst;
        qint32 datum = 0;
        qint32 rekening = 0;
    };
    std::vector<std::vector<Plaats>> lijsten;
    for (const int item : sorteerItems) {
        std::vector<Plaats> &l = lijsten.emplace_back();
        for (qint32 e = 0; e < doc.aantalRekeningen(); ++e) {
            const RekeningVelden &r = doc.rekeningen[e];
            // Every item other than 1 is taken as the description.
            l.push_back({item == 1 ? r.rekSubcategorie.tekst() : r.rekOmschrijving.tekst(), snelleDatumSleutel(r.rekDatum), e});
        }
    }
    QCollator collator(benchLocale());
    collator.setCaseSensitivity(Qt::CaseSensitive);
    size_t keer = 0;
    for (auto _ : state) {
        const std::vector<Plaats> &l = lijsten[keer++ % lijsten.size()];
        // Made anew in each iteration because making the keys is part of the cost being measured.
        std::vector<QCollatorSortKey> sleutels;
        sleutels.reserve(l.size());
        for (const Plaats &p : l)
            sleutels.push_back(collator.sortKey(p.tekst));
        std::vector<qint32> volgorde(l.size());
        std::iota(volgorde.begin(), volgorde.end(), 0);
        // Sorts entry numbers and leaves the keys where they are. Date and then entry number
        // settle equal texts.
        std::sort(volgorde.begin(), volgorde.end(), [&](qint32 a, qint32 b) {
            if (const int c = sleutels[size_t(a)].compare(sleutels[size_t(b)]))
                return c < 0;
            return l[size_t(a)].datum != l[size_t(b)].datum ? l[size_t(a)].datum < l[size_t(b)].datum : a < b;
        });
        benchmark::DoNotOptimize(volgorde.data());
        // Destroying the many keys one by one is kept out of the time; volgorde is still freed
        // with the clock running.
        state.PauseTiming();
        sleutels = {};
        state.ResumeTiming();
    }
}

} // namespace ab
