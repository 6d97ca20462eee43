// Benchmarks of the optimal equal division search: every division 1 .. 200000 of the octave
// tested against twenty commas of the 11-limit (target: under 0.2 s a search), against the patent
// vals of the five primes 2 .. 11 of the same divisions, rounded and nothing more, as the
// baseline; and the search for the syntonic comma alone, which reports 28 divisions.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "construct/scale_manipulations.hpp"
#include "foundation/checked.hpp"

namespace {

Scale_Bounded::Pitch_Array Pitches_Of(const std::vector<std::string>& texts) {
    Scale_Bounded::Pitch_Array list(1, static_cast<int32_t>(texts.size()));
    for (size_t k = 0; k < texts.size(); ++k) list(static_cast<int32_t>(k + 1)) = Pitches::Value(texts[k]);
    return list;
}

Scale_Bounded::Pitch_Array Twenty_Commas() {
    return Pitches_Of({"81/80", "126/125", "225/224", "385/384", "441/440", "243/242", "99/98", "100/99",
                       "121/120", "176/175", "896/891", "540/539", "3025/3024", "4375/4374", "2401/2400",
                       "5120/5103", "1029/1024", "128/125", "50/49", "36/35"});
}

// The baseline: the patent val of every division over the primes 2, 3, 5, 7 and 11.
void BM_Divisions_Baseline_Patent_Vals_11_Limit(benchmark::State& state) {
    const double sizes[] = {1.0, std::log2(3.0), std::log2(5.0), std::log2(7.0), std::log2(11.0)};
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t n = 1; n <= Scale_Manipulations::Max_Divisions; ++n)
            for (double size : sizes) sum += Checked::Round(n * size);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Divisions_Baseline_Patent_Vals_11_Limit)->Unit(benchmark::kMillisecond);

void Run_Search(benchmark::State& state, const Scale_Bounded::Pitch_Array& commas) {
    int64_t lines = 0;
    for (auto _ : state) {
        lines = 0;
        Scale_Manipulations::Find_Divisions(commas, 1.0, [&lines](const std::string&) {
            ++lines;
            return true;
        });
    }
    state.counters["lines"] = static_cast<double>(lines);
}

void BM_Divisions_Twenty_Commas_11_Limit(benchmark::State& state) { Run_Search(state, Twenty_Commas()); }
BENCHMARK(BM_Divisions_Twenty_Commas_11_Limit)->Unit(benchmark::kMillisecond);

void BM_Divisions_Syntonic_Comma(benchmark::State& state) { Run_Search(state, Pitches_Of({"81/80"})); }
BENCHMARK(BM_Divisions_Syntonic_Comma)->Unit(benchmark::kMillisecond);

}  // namespace
