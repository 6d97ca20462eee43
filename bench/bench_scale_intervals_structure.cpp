// Benchmarks of the structural predicates: the constant-structure test of 1,200 notes, whose
// every interval size is looked up among those of the other classes.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "analysis/scale_intervals_structure.hpp"

namespace {

Scale_Bounded::Scale Scale_Of(int32_t n, bool equal) {
    Scale_Bounded::Pitch_Array degrees(1, n);
    for (int32_t k = 1; k <= n; ++k) {
        // Unequal: sizes that make nearly every interval of the scale a size of its own.
        const double x = equal || k == n ? static_cast<double>(k) / n : (k + 0.37 * ((k * 7919) % 1000) / 1000.0) / n;
        degrees(k) = Pitches::From_Octaves(x);
    }
    Scale_Bounded::Scale s(n);
    Scale_Bounded::Set_From_Array(degrees, s);
    return s;
}

// The baseline: forming the n (n - 1) intervals of the classes 1 .. n - 1 alone.
void BM_Constant_Structure_Baseline_Intervals_1200(benchmark::State& state) {
    const Scale_Bounded::Scale s = Scale_Of(1200, false);
    for (auto _ : state) {
        double sum = 0.0;
        for (int32_t k = 1; k < 1200; ++k)
            for (int32_t d = 0; d < 1200; ++d) sum += Scale_Bounded::Interval(s, d, d + k).Ratio();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Constant_Structure_Baseline_Intervals_1200)->Unit(benchmark::kMillisecond);

void BM_Constant_Structure_Equal_1200(benchmark::State& state) {
    const Scale_Bounded::Scale s = Scale_Of(1200, true);
    for (auto _ : state) benchmark::DoNotOptimize(Scale_Intervals::Is_Constant_Structure(s));
}
BENCHMARK(BM_Constant_Structure_Equal_1200)->Unit(benchmark::kMillisecond);

void BM_Constant_Structure_Distinct_1200(benchmark::State& state) {
    const Scale_Bounded::Scale s = Scale_Of(1200, false);
    bool result = false;
    for (auto _ : state) benchmark::DoNotOptimize(result = Scale_Intervals::Is_Constant_Structure(s));
    state.counters["constant_structure"] = result;
}
BENCHMARK(BM_Constant_Structure_Distinct_1200)->Unit(benchmark::kMillisecond);

}  // namespace
