// Benchmarks of the harmonicity module: the wedgie of twelve commas over the thirteen primes 2 .. 41
// (target: under 10 ms), against the factorisation of the same commas alone as the baseline.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "model/pitches.hpp"

namespace {

Scale_Bounded::Pitch_Array Twelve_Commas() {
    const std::vector<std::string> commas = {"81/80",   "50/49",   "121/120", "169/168",   "289/288",   "361/360",
                                             "529/528", "841/840", "961/960", "1369/1368", "1681/1680", "126/125"};
    Scale_Bounded::Pitch_Array list(1, static_cast<int32_t>(commas.size()));
    for (size_t k = 0; k < commas.size(); ++k) list(static_cast<int32_t>(k + 1)) = Pitches::Value(commas[k]);
    return list;
}

// The baseline: factorising the twelve commas over the first 20 primes.
void BM_Wedgie_Baseline_Factorise_Commas(benchmark::State& state) {
    const Scale_Bounded::Pitch_Array commas = Twelve_Commas();
    Indexed_Vector<int32_t> exponents(1, Harmonicity::Wedgie_Primes);
    for (auto _ : state) {
        for (int32_t k = commas.First(); k <= commas.Last(); ++k)
            benchmark::DoNotOptimize(Harmonicity::Factorize_Over_Table(
                commas(k).Exact().Numerator, commas(k).Exact().Denominator, exponents, 1, Harmonicity::Wedgie_Primes));
    }
}
BENCHMARK(BM_Wedgie_Baseline_Factorise_Commas)->Unit(benchmark::kMicrosecond);

// One case per search: the minors of the thirteen combinations of twelve columns.
void BM_Wedgie_Twelve_Commas_Thirteen_Primes(benchmark::State& state) {
    const Scale_Bounded::Pitch_Array commas = Twelve_Commas();
    Indexed_Vector<int32_t> entries(1, Harmonicity::Max_Wedgie_Entries);
    int32_t candidates = 0;
    for (auto _ : state) {
        candidates = Harmonicity::Wedgie_Entries(commas, entries, true);
        benchmark::DoNotOptimize(entries(1));
    }
    state.counters["candidates"] = candidates;
}
BENCHMARK(BM_Wedgie_Twelve_Commas_Thirteen_Primes)->Unit(benchmark::kMicrosecond);

}  // namespace
