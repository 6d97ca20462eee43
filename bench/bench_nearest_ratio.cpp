// Benchmark of the staged nearest-ratio search of "_Best to Ratio Vector": 7/4 at the prime limit
// 11 with the exponent limits of start-up (-31 .. 31, clipped to 31 bits per prime; target: under
// 0.5 s). It ends in stage 4, at the exact hit. Beside it, the baseline: the sizes of every
// exponent vector of stage 4 (3, 5 and 7 over their full ranges) summed in a plain loop, which
// any walk through that stage has to match.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <optional>

#include "analysis/harmonicity.hpp"
#include "analysis/nearest_ratio.hpp"
#include "bench/orvel_bench.hpp"

namespace {

void Nearest_Ratio_7_4_Limit_11(benchmark::State& state) {
    Harmonicity::Initialize();
    std::optional<Rational_Math_Lib::Rational> found;
    for (auto _ : state) {
        found = Nearest_Ratio::Search_Within_Limit(1.75, 11, 0.0);
        benchmark::DoNotOptimize(found);
    }
    if (!found || found->Numerator != 7 || found->Denominator != 4) state.SkipWithError("7/4 was not found");
}
BENCHMARK(Nearest_Ratio_7_4_Limit_11)->Unit(benchmark::kMillisecond)->UseRealTime();

void Nearest_Ratio_Baseline_Stage_4_Sizes(benchmark::State& state) {
    const int32_t primes[] = {3, 5, 7};
    double logs[3];
    int32_t most[3];
    for (int k = 0; k < 3; ++k) {
        logs[k] = std::log2(static_cast<double>(primes[k]));
        most[k] = static_cast<int32_t>(std::floor(31.0 / logs[k]));
    }
    for (auto _ : state) {
        double total = 0.0;
        for (int32_t c = -most[2]; c <= most[2]; ++c)
            for (int32_t b = -most[1]; b <= most[1]; ++b)
                for (int32_t a = -most[0]; a <= most[0]; ++a) total += a * logs[0] + b * logs[1] + c * logs[2];
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(Nearest_Ratio_Baseline_Stage_4_Sizes)->Unit(benchmark::kMillisecond)->UseRealTime();

ORVEL_BENCH_COMPARE_WITHIN("Nearest_Ratio_7_4_Limit_11", "Nearest_Ratio_Baseline_Stage_4_Sizes", 0.5);

}  // namespace
