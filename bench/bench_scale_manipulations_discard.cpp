// Benchmarks of the discarding searches: DELETE/EGALIZE on a 53-note scale (53 unevenness
// evaluations over all interval classes; target: under 1 s a call), against the literal visit of
// the same intervals (every size of every class of every candidate scale measured, no class
// table) as the baseline; and the two searches that a stop request must end within 0.1 s, the
// pattern search of BISTEP/PERMUTATION and the combination search of DISCARD/TEMPER, each with
// the time between two of its full cancellation checks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "bench/check_counter.hpp"
#include "construct/scale_manipulations.hpp"

namespace {

using Bench::Check_Counter;
using Scale_Bounded::Scale;

// The scale of the sizes given in cents, degrees 1 .. n.
Scale Cents_Scale(const std::vector<double>& cents) {
    Scale_Bounded::Pitch_Array list(1, static_cast<int32_t>(cents.size()));
    for (size_t k = 0; k < cents.size(); ++k) list(static_cast<int32_t>(k + 1)) = Pitches::From_Octaves(cents[k] / 1200.0);
    Scale s(1200);
    Scale_Bounded::Set_From_Array(list, s);
    return s;
}

// 53 notes: the Pythagorean chain of 53 fifths, reduced to the octave and sorted (two step sizes
// 3.6 and 23.5 cents apart), with every seventh degree moved 5 cents up so that no deletion ties.
Scale Fifty_Three() {
    std::vector<double> cents;
    for (int32_t k = 1; k <= 52; ++k) {
        double c = std::fmod(k * 701.955000865, 1200.0);
        if (k % 7 == 0) c += 5.0;
        cents.push_back(c);
    }
    std::sort(cents.begin(), cents.end());
    cents.push_back(1200.0);
    return Cents_Scale(cents);
}

void BM_Egalize_Baseline_Literal_Intervals_53(benchmark::State& state) {
    const Scale s = Fifty_Three();
    const int32_t n = s.Count();
    std::vector<double> size(static_cast<size_t>(2 * n + 1));
    for (int32_t d = 0; d <= 2 * n; ++d) size[static_cast<size_t>(d)] = Scale_Bounded::Octaves_Of(s, d);
    for (auto _ : state) {
        double total = 0.0;
        for (int32_t without = 1; without < n; ++without)
            for (int32_t k = 1; k < n - 1; ++k)
                for (int32_t d = 0; d < n - 1; ++d)
                    total += std::abs(size[static_cast<size_t>(d + k)] - size[static_cast<size_t>(d)] - k / 52.0);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_Egalize_Baseline_Literal_Intervals_53)->Unit(benchmark::kMillisecond);

void BM_Delete_Egalize_53(benchmark::State& state) {
    const Scale s = Fifty_Three();
    for (auto _ : state) benchmark::DoNotOptimize(Scale_Manipulations::Best_Deletion_For_Egalize(s));
}
BENCHMARK(BM_Delete_Egalize_53)->Unit(benchmark::kMillisecond);

// 20 steps of which 6 of the fitted size: 38760 patterns.
void BM_Best_Two_Interval_Permutation_20_6(benchmark::State& state) {
    std::vector<double> cents;
    for (int32_t k = 1; k <= 20; ++k) cents.push_back(k * 60.0 + (k % 3) * 7.0);
    const Scale reference = Cents_Scale(cents);
    Scale t(1200);
    Check_Counter counter;
    for (auto _ : state) {
        Scale_Manipulations::Best_Two_Interval_Permutation(t, reference, 6, false);
        benchmark::DoNotOptimize(t.Count());
    }
    counter.Report(state);
}
BENCHMARK(BM_Best_Two_Interval_Permutation_20_6)->Unit(benchmark::kMillisecond);

// Steps of 100 and 111 cents and a kept interval of 99998.5 cents that no sum of them reaches:
// the search runs through all of its about 900 thousand combinations.
void BM_Discard_Temper_Combination_Search(benchmark::State& state) {
    Harmonicity::Initialize();
    std::vector<double> cents;
    double c = 0.0;
    for (int32_t k = 1; k <= 12; ++k) cents.push_back(c += (k % 2 == 1 ? 100.0 : 111.0));
    const Scale base = Cents_Scale(cents);
    const Scale kept = Cents_Scale({99998.5});
    Check_Counter counter;
    for (auto _ : state) {
        Scale s = base;
        try {
            Scale_Manipulations::Discard_Temper(s, kept);
        } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        }
        benchmark::DoNotOptimize(s.Count());
    }
    counter.Report(state);
}
BENCHMARK(BM_Discard_Temper_Combination_Search)->Unit(benchmark::kMillisecond);

}  // namespace
