// The arrays of a list alone: removing an entry (48 bytes) and its values in
// three extra columns (8 bytes each) from 1,000,000 entries against the same
// from 10,000, at random places and a third down every time, with the
// arrays in blocks that need not be full (DeelBlokVector, as the list keeps
// them) against plain std::vectors, the repetitions of both shuffled
// together. And reading values at random places afterwards, which finds each
// value's block, and the first append after a list is filled.
#include "platform/deelblokvector.h"
#include "support/verhouding.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <optional>
#include <cstdint>
#include <random>
#include <vector>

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

// The baseline: a plain array (a removal moves every value after it).
template <typename T, int>
struct Vector : std::vector<T> {
    void append(const T &w) { this->push_back(w); }
    void remove(qsizetype i) { this->erase(this->begin() + i); }
};
using Gewoon = Arrays<Vector, 0, Vector, 0>;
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

// One append to each array of a list just filled (room reserved for a
// quarter more, its end readied as the list does after an open), with the
// cache emptied before it by reading other memory: the first new entry.
template <typename A>
void BM_EersteToevoeging(benchmark::State &state)
{
    const qsizetype n = state.range(0);
    std::vector<char> anders(64 << 20, 1);
    std::optional<A> a;
    for (auto _ : state) {
        a.reset();
        a.emplace(0);
        a->rekeningen.reserve(n + n / 4);
        for (auto &k : a->kolommen)
            k.reserve(n + n / 4);
        for (qsizetype i = 0; i < n; ++i) {
            a->rekeningen.append(Waarde48{});
            for (auto &k : a->kolommen)
                k.append(i);
        }
        a->rekeningen.resize(n + 1);
        a->rekeningen.resize(n);
        for (auto &k : a->kolommen) {
            k.resize(n + 1);
            k.resize(n);
        }
        qint64 som = 0;
        for (size_t i = 0; i < anders.size(); i += 64)
            som += anders[i];
        benchmark::DoNotOptimize(som);
        const auto begin = std::chrono::steady_clock::now();
        a->rekeningen.append(Waarde48{});
        for (auto &k : a->kolommen)
            k.append(1);
        benchmark::DoNotOptimize(a->rekeningen.size());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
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

BENCHMARK_TEMPLATE(BM_Verwijder, Gewoon)->Apply(groottes);
BENCHMARK_TEMPLATE(BM_Verwijder, Deel<8, 10>)->Apply(groottes);
BENCHMARK_TEMPLATE(BM_EersteToevoeging, Gewoon)->Apply(leesGroottes)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(20)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_EersteToevoeging, Deel<8, 10>)->Apply(leesGroottes)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(20)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_TEMPLATE(BM_LeesNaVerwijderen, Gewoon)->Apply(leesGroottes);
BENCHMARK_TEMPLATE(BM_LeesNaVerwijderen, Deel<8, 10>)->Apply(leesGroottes);

} // namespace

int main(int argc, char **argv)
{
    meetVerhoudingen(argc, argv, [](const VerhoudingReporter &r) {
        std::printf("\nBlocks that need not be full / a plain std::vector:\n");
        for (const char *plaats : {"1", "0"}) {
            for (const char *n : {"10000", "1000000"}) {
                const std::string args = std::string("/entries:") + n + "/random:" + plaats;
                const std::string naam = std::string("removal, ") + n + (plaats[0] == '1' ? ", random" : ", a third down");
                r.drukRij(naam.c_str(), "BM_Verwijder<Deel<8, 10>>" + args, "BM_Verwijder<Gewoon>" + args, 34);
            }
        }
        for (const char *n : {"10000", "1000000"}) {
            const std::string naam = std::string("reading after removals, ") + n;
            r.drukRij(naam.c_str(), std::string("BM_LeesNaVerwijderen<Deel<8, 10>>/entries:") + n,
                      std::string("BM_LeesNaVerwijderen<Gewoon>/entries:") + n, 34);
        }
    });
    return 0;
}
