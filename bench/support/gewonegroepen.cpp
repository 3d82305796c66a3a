/*
 * Gives a plain baseline for timing the grouping of entries. maakGewoneGroepInvoer runs first,
 * unmeasured: it copies the entries' fields into parallel arrays and ranks the distinct
 * subcategory names. meetGewoneGroepen then times, per iteration, one pass of hashed sums and one
 * sort of packed integer keys, so no text is compared while the clock runs.
 */
#include "support/gewonegroepen.h"

#include "support/grotelijst.h"

#include <QCollator>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace ab {

namespace {

// Year × 12 + month − 1 of a day number (day 0 = 30 December 1899): the
// proleptic Gregorian calendar from the days since 1 March of the year 0.
std::int64_t maandVan(double datum)
{
    // Day 0 gives z = 693899, era 4, year 299 of that era and day 304 of a year begun in March; mp
    // is 9, so December 1899, returned as 22799.
    const std::int64_t z = std::int64_t(datum) + 693899; // days since 1 March of the year 0
    const std::int64_t tijdperk = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dag = z - tijdperk * 146097;
    const std::int64_t jaarVan = (dag - dag / 1460 + dag / 36524 - dag / 146096) / 365;
    const std::int64_t dagVanJaar = dag - (365 * jaarVan + jaarVan / 4 - jaarVan / 100);
    // Counting months from March puts the leap day last, so 153 days per five months fits without
    // a leap-year case.
    const std::int64_t mp = (5 * dagVanJaar + 2) / 153;
    const std::int64_t maand = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t jaar = jaarVan + tijdperk * 400 + (maand <= 2 ? 1 : 0);
    return jaar * 12 + maand - 1;
}

struct Som {
    std::int64_t inkomsten = 0, uitgaven = 0;
    std::int32_t aantal = 0;
};

} // namespace

GewoneGroepInvoer maakGewoneGroepInvoer(const LijstDocument &doc)
{
    GewoneGroepInvoer in;
    const qint32 n = doc.aantalRekeningen();
    in.datum.reserve(size_t(n));
    in.categorie.reserve(size_t(n));
    in.bedrag.reserve(size_t(n));
    in.subcategorie.reserve(size_t(n));
    for (qint32 e = 0; e < n; ++e) {
        const RekeningVelden &r = doc.rekeningen[e];
        in.datum.push_back(r.rekDatum);
        in.categorie.push_back(doc.rekeningen.categorie(e));
        in.bedrag.push_back(r.rekBedrag);
        in.subcategorie.push_back(r.rekSubcategorie.tekst());
        // The 0 holds the place until all names are known; a repeated name keeps one entry.
        in.rang.insert(in.subcategorie.back(), 0);
    }
    QList<QString> namen = in.rang.keys();
    QCollator collator(benchLocale());
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // Hash keys come in no fixed order; after this sort a name's position is its rank.
    std::sort(namen.begin(), namen.end(), collator);
    for (qsizetype p = 0; p < namen.size(); ++p)
        in.rang[namen[p]] = int(p);
    return in;
}

void meetGewoneGroepen(benchmark::State &state, const GewoneGroepInvoer &in, GewonePer per)
{
    const size_t n = in.datum.size();
    size_t groepen = 0;
    for (auto _ : state) {
        std::unordered_map<std::int64_t, Som> sommen;
        std::vector<std::pair<std::int64_t, std::int32_t>> sleutels(n);
        for (size_t e = 0; e < n; ++e) {
            const std::int64_t groep =
                per == GewonePer::Maand ? maandVan(in.datum[e]) : in.rang.value(in.subcategorie[e], -1);
            Som &s = sommen[groep];
            (in.categorie[e] == 0 ? s.inkomsten : s.uitgaven) += in.bedrag[e];
            ++s.aantal;
            // Group in the high 32 bits, minutes in the low: day 45000.5 gives 64800720. Equal
            // keys fall back on the entry index.
            sleutels[e] = {(groep << 32) | std::int64_t(std::llround(in.datum[e] * 1440.0)), std::int32_t(e)};
        }
        std::sort(sleutels.begin(), sleutels.end());
        // Sorting made each group one contiguous run, so a group starts wherever the high half
        // changes.
        std::vector<size_t> begin;
        begin.reserve(sommen.size());
        for (size_t i = 0; i < n; ++i)
            if (i == 0 || (sleutels[i].first >> 32) != (sleutels[i - 1].first >> 32))
                begin.push_back(i);
        groepen = begin.size();
        benchmark::DoNotOptimize(begin.data());
        benchmark::DoNotOptimize(sleutels.data());
    }
    state.counters["groups"] = double(groepen);
}

} // namespace ab
