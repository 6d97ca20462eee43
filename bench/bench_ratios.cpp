// Benchmarks of RATIO, the best ratio per prime limit near a pitch (target: RATIO 700.0 at the
// default 29-limit under 0.2 s). The command case runs the whole command in-process; the search
// cases run the 29-limit search alone and report the candidates it looks at ("visited"), against
// the exponent vectors that a literal odometer over the same box would turn through ("odometer",
// computed, not visited: some 2.7e11). RATIO/LIMITED/FAREY 700.0 100000 7, the best 7-limit
// fractions near 700 cents with denominators up to 100,000 (target: under 0.5 s), beside the
// literal scan of the same denominators: each one's nearest numerator and both tested for the
// prime limit by trial division, once.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "analysis/prime_limit_ratios.hpp"
#include "bench/orvel_bench.hpp"
#include "foundation/integer_math.hpp"

namespace {

std::vector<Prime_Limit_Ratios::Exponent_Range> Odd_Primes_29_Limit() {
    std::vector<Prime_Limit_Ratios::Exponent_Range> primes;
    for (int32_t p : {3, 5, 7, 11, 13, 17, 19, 23, 29}) primes.push_back({p, -31, 31});
    return primes;
}

// The vectors of the odometer: every exponent from -E to E, E = floor (31 / log2 p).
double Odometer_Vectors(const std::vector<Prime_Limit_Ratios::Exponent_Range>& primes) {
    double n = 1.0;
    for (const auto& p : primes) n *= 2.0 * std::floor(31.0 / std::log2(static_cast<double>(p.Prime))) + 1.0;
    return n;
}

void BM_Ratio_Command_700_Cents(benchmark::State& state) {
    Orvel_Bench::Session& session = Orvel_Bench::Session::Get();
    for (auto _ : state) session.Run("ratio 700.0");
}
BENCHMARK(BM_Ratio_Command_700_Cents)->Unit(benchmark::kMillisecond);

void Ratio_Limited_Farey_700_Cents_100000_7(benchmark::State& state) {
    Orvel_Bench::Session& session = Orvel_Bench::Session::Get();
    for (auto _ : state) session.Run("ratio/limited/farey 700.0 100000 7");
}
BENCHMARK(Ratio_Limited_Farey_700_Cents_100000_7)->Unit(benchmark::kMillisecond)->UseRealTime();

void Ratio_Farey_Baseline_Scan_100000_7(benchmark::State& state) {
    const double x = std::exp2(700.0 / 1200.0);
    for (auto _ : state) {
        double best = 1.0;
        int32_t best_i = 1;
        for (int32_t i = 1; i <= 100000; ++i) {
            if (!Integer_Math::Is_Within_Prime_Limit(i, 7)) continue;
            const auto l = static_cast<int32_t>(std::round(x * i));
            if (!Integer_Math::Is_Within_Prime_Limit(l, 7)) continue;
            const double d = std::fabs(x - static_cast<double>(l) / i);
            if (d <= best) {
                best = d;
                best_i = i;
            }
        }
        benchmark::DoNotOptimize(best_i);
    }
}
BENCHMARK(Ratio_Farey_Baseline_Scan_100000_7)->Unit(benchmark::kMillisecond)->UseRealTime();
ORVEL_BENCH_COMPARE_WITHIN("Ratio_Limited_Farey_700_Cents_100000_7", "Ratio_Farey_Baseline_Scan_100000_7", 0.5);

void Search_Case(benchmark::State& state, double t) {
    const auto primes = Odd_Primes_29_Limit();
    int64_t visited = 0;
    for (auto _ : state) {
        const Prime_Limit_Ratios::Best_Ratio best = Prime_Limit_Ratios::Search(t, std::exp2(t), primes, 31);
        benchmark::DoNotOptimize(best.Numerator);
        visited = best.Visited;
    }
    state.counters["visited"] = static_cast<double>(visited);
    state.counters["odometer"] = Odometer_Vectors(primes);
}

void BM_Ratio_Search_29_Limit_700_Cents(benchmark::State& state) { Search_Case(state, 700.0 / 1200.0); }
BENCHMARK(BM_Ratio_Search_29_Limit_700_Cents)->Unit(benchmark::kMillisecond);

void BM_Ratio_Search_29_Limit_Below_Unison(benchmark::State& state) { Search_Case(state, -0.4137); }
BENCHMARK(BM_Ratio_Search_29_Limit_Below_Unison)->Unit(benchmark::kMillisecond);

}  // namespace
