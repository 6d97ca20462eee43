// Benchmark of "_Next" of the Find Linear Temperament Approximation window when no step count
// qualifies: 5/4 with the generator 600 cents (half the period 2/1) and a maximum difference of
// 5 cents, from the lowest count of the spin button, so that the search walks the whole range
// of -1,000,000 to 1,000,000 and keeps the count (target: under 100 ms). Beside it, the baseline:
// the same two million approximations summed in a plain loop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "analysis/generator_steps.hpp"
#include "bench/orvel_bench.hpp"

namespace {

const double Target = std::log2(1.25);
constexpr double Generator = 0.5;
constexpr double Max_Diff = 5.0 / 1200.0;

void Generator_Steps_Next_None_In_Range(benchmark::State& state) {
    int32_t found = 0;
    for (auto _ : state) {
        found = Generator_Steps::Search(Target, Generator_Steps::Lowest_Steps, Generator, 1.0, Max_Diff, +1);
        benchmark::DoNotOptimize(found);
    }
    if (found != Generator_Steps::Lowest_Steps) state.SkipWithError("a count was found");
}
BENCHMARK(Generator_Steps_Next_None_In_Range)->Unit(benchmark::kMillisecond)->UseRealTime();

void Generator_Steps_Baseline_Sum(benchmark::State& state) {
    for (auto _ : state) {
        double total = 0.0;
        for (int32_t n = Generator_Steps::Lowest_Steps + 1; n <= Generator_Steps::Highest_Steps; ++n) {
            const double reach = n * Generator;
            total += std::round(Target - reach) + reach;
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(Generator_Steps_Baseline_Sum)->Unit(benchmark::kMillisecond)->UseRealTime();

ORVEL_BENCH_COMPARE_WITHIN("Generator_Steps_Next_None_In_Range", "Generator_Steps_Baseline_Sum", 0.1);

}  // namespace
