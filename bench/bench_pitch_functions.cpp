// Benchmarks of the pitch functions' searches: the simplest ratio that 12 equal steps map to 0
// steps within the 13-limit (target: under 20 ms a call), against the literal visit of the
// same exponent box (every vector looked at, the guard tested, nothing else) as the baseline;
// and the most even division of an interval into superparticular steps. Each case counts its
// candidates through the cancellation checks it makes (a full check every 101 candidates) and
// reports the time between two full checks, which bounds how long a stop request waits.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "analysis/pitch_functions_searches.hpp"
#include "bench/check_counter.hpp"
#include "bench/literal_box.hpp"
#include "foundation/control_c.hpp"

namespace {

using Bench::Check_Counter;

// The baseline: every vector of the 13-limit box of 12 equal steps, odometer order, the guard of
// 31 octaves on each side tested for each one.
void BM_Mapped_Ratio_Baseline_Literal_Box_13_Limit(benchmark::State& state) {
    const std::vector<double> sizes = Bench::Odd_Primes_13_Limit();
    int64_t visited = 0;
    for (auto _ : state) {
        const Bench::Box_Visit visit = Bench::Visit_Literal_Box(sizes);
        benchmark::DoNotOptimize(visit.Inside);
        visited += visit.Visited;
    }
    state.counters["candidates"] = static_cast<double>(visited) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Mapped_Ratio_Baseline_Literal_Box_13_Limit)->Unit(benchmark::kMillisecond);

// One case per search: 26/25 for 12 steps, 0 steps, the 13-limit.
void BM_Simplest_Mapped_Ratio_12_Steps_13_Limit(benchmark::State& state) {
    Harmonicity::Initialize();
    Check_Counter counter;
    for (auto _ : state) benchmark::DoNotOptimize(Pitch_Functions::Simplest_Mapped_Ratio(12.0, 13, 2.0, 0));
    counter.Report(state);
}
BENCHMARK(BM_Simplest_Mapped_Ratio_12_Steps_13_Limit)->Unit(benchmark::kMillisecond);

// 7/2 into six superparticular steps: 4/3 5/4 5/4 6/5 6/5 7/6.
void BM_Superparticular_Division_7_2_Into_6(benchmark::State& state) {
    Check_Counter counter;
    Scale_Bounded::Pitch_Array r(1, 6);
    for (auto _ : state)
        benchmark::DoNotOptimize(Pitch_Functions::Superparticular_Division(Pitches::From_Fraction(7, 2), 6, r));
    counter.Report(state);
}
BENCHMARK(BM_Superparticular_Division_7_2_Into_6)->Unit(benchmark::kMillisecond);

}  // namespace
