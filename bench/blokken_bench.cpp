// The arrays of a list alone: removing an entry (48 bytes) and its values in
// three extra columns (8 bytes each) from 1,000,000 entries against the same
// from 10,000, at random places and a third down every time, with the
// arrays in full blocks (BlokVector) and in blocks that need not be full
// (DeelBlokVector, as the list keeps them). And reading values at random
// places afterwards, which finds each value's block.
#include "platform/blokvector.h"
#include "platform/deelblokvector.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>

using namespace ab;

namespace {

struct Waarde48 {
    std::array<qint64, 6> v{};
};

template <template <typename, int> class E, int KE, template <typename, int> class W, int KW>
struct Arrays {
    E<Waarde48, KE> rekeningen;
    std::array<W<qint64, KW>, 3> kolommen;

    explicit Arrays(qsizetype n)
    {
        rekeningen.reserve(n);
        for (auto &k : kolommen)
            k.reserve(n);
        for (qsizetype i = 0; i < n; ++i) {
            Waarde48 w;
            w.v[0] = i;
            rekeningen.append(w);
            for (auto &k : kolommen)
                k.append(i);
        }
    }
    void verwijder(qsizetype i)
    {
        rekeningen.remove(i);
        for (auto &k : kolommen)
            k.remove(i);
    }
    qint64 lees(qsizetype i) const { return rekeningen[i].v[0] + kolommen[0][i] + kolommen[1][i] + kolommen[2][i]; }
};

template <typename T, int K>
using Vol = BlokVector<T, K>;
template <typename T, int K>
using VolVerspreid = BlokVector<T, K, true>;

// The list's arrays before: entries in full blocks of 4,096 side by side,
// values in full blocks of 4,096 each followed by a cache line.
using Oud = Arrays<Vol, 12, VolVerspreid, 12>;
// Blocks that need not be full, of the given sizes (the list's: 256 entries,
// 1,024 values).
template <int KE, int KW>
using Deel = Arrays<DeelBlokVector, KE, DeelBlokVector, KW>;

template <typename A>
void BM_Verwijder(benchmark::State &state)
{
    const qsizetype n = state.range(0);
    const bool willekeurig = state.range(1) != 0;
    A a(n);
    std::mt19937_64 kans(7);
    qsizetype rest = n;
    for (auto _ : state) {
        const qsizetype i = willekeurig ? qsizetype(kans() % quint64(rest)) : rest / 3;
        a.verwijder(i);
        --rest;
    }
    benchmark::DoNotOptimize(a.lees(0));
}

// Random reads after 2,000 removals at random places.
template <typename A>
void BM_LeesNaVerwijderen(benchmark::State &state)
{
    const qsizetype n = state.range(0);
    A a(n);
    std::mt19937_64 kans(7);
    for (int k = 0; k < 2000; ++k)
        a.verwijder(qsizetype(kans() % quint64(n - k)));
    const qsizetype rest = n - 2000;
    std::vector<qsizetype> plaatsen(4096);
    for (auto &p : plaatsen)
        p = qsizetype(kans() % quint64(rest));
    size_t k = 0;
    qint64 som = 0;
    for (auto _ : state) {
        som += a.lees(plaatsen[k++ & 4095]);
    }
    benchmark::DoNotOptimize(som);
}

void groottes(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"entries", "random"});
    for (int willekeurig : {1, 0})
        for (int n : {10000, 1000000})
            b->Args({n, willekeurig});
    b->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(5)->ReportAggregatesOnly(true);
}

void leesGroottes(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"entries"});
    for (int n : {10000, 1000000})
        b->Args({n});
    b->Unit(benchmark::kNanosecond);
}

BENCHMARK_TEMPLATE(BM_Verwijder, Oud)->Apply(groottes);
BENCHMARK_TEMPLATE(BM_Verwijder, Deel<8, 10>)->Apply(groottes);
BENCHMARK_TEMPLATE(BM_LeesNaVerwijderen, Oud)->Apply(leesGroottes);
BENCHMARK_TEMPLATE(BM_LeesNaVerwijderen, Deel<8, 10>)->Apply(leesGroottes);

} // namespace

BENCHMARK_MAIN();
