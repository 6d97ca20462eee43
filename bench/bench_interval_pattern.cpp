// Benchmarks of the interval-pattern analysis that the pattern window runs at every keystroke:
// a pattern of 1,200 steps (the default scale capacity) of 31 symbols, and one of two sizes, a
// Christoffel word of 493 large and 707 small steps, which has Myhill's property, so that every
// one of its 1,199 interval classes is looked at. Target: under 30 ms an analysis; the counter
// analysis_ms of each case is compared with that of the target case.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "analysis/interval_pattern.hpp"
#include "bench/orvel_bench.hpp"

namespace {

constexpr int Steps = 1200;

// 31 symbols in an order that repeats nowhere: a linear congruential walk over "A" .. "^".
std::string Many_Symbols() {
    std::string pattern;
    uint32_t x = 12345;
    for (int i = 0; i < Steps; ++i) {
        x = x * 1103515245u + 12345u;
        pattern += static_cast<char>('A' + (x >> 16) % 31);
    }
    for (int i = 0; i < 31; ++i) pattern[static_cast<std::size_t>(i)] = static_cast<char>('A' + i);
    return pattern;
}

// The Christoffel word of slope 493 / 1200: step k is large when floor((k + 1) 493 / 1200) grows.
std::string Two_Sizes() {
    std::string pattern;
    for (int k = 0; k < Steps; ++k) pattern += ((k + 1) * 493 / Steps > k * 493 / Steps) ? 'L' : 's';
    return pattern;
}

void Run(benchmark::State& state, const std::string& pattern, int symbols) {
    double milliseconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const Interval_Pattern::Shape shape = Interval_Pattern::Analyse(pattern);
        milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (shape.Symbol_Count() != symbols || shape.Steps() != Steps) {
            state.SkipWithError("the analysis went wrong");
            break;
        }
        benchmark::DoNotOptimize(shape);
    }
    state.counters["analysis_ms"] = milliseconds;
}

void Interval_Pattern_Analyse_31_Symbols(benchmark::State& state) { Run(state, Many_Symbols(), 31); }

void Interval_Pattern_Analyse_Two_Sizes(benchmark::State& state) {
    const std::string pattern = Two_Sizes();
    if (Interval_Pattern::Analyse(pattern).Block != Interval_Pattern::Blocks::Myhill) state.SkipWithError("no Myhill pattern");
    Run(state, pattern, 2);
}

void Interval_Pattern_Target(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
    state.counters["analysis_ms"] = 30.0;
}

}  // namespace

BENCHMARK(Interval_Pattern_Analyse_31_Symbols)->Unit(benchmark::kMillisecond);
BENCHMARK(Interval_Pattern_Analyse_Two_Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(Interval_Pattern_Target);
ORVEL_BENCH_COMPARE_COUNTER("Interval_Pattern_Analyse_31_Symbols", "Interval_Pattern_Target", "analysis_ms", 1.0);
ORVEL_BENCH_COMPARE_COUNTER("Interval_Pattern_Analyse_Two_Sizes", "Interval_Pattern_Target", "analysis_ms", 1.0);
