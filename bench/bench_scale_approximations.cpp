// Benchmarks of the approximation searches: a 12-degree real scale approximated by 13-limit
// ratios (target: under 0.5 s), against the literal visit of the same box for each degree (every
// vector looked at, the guard of 31 octaves tested, nothing else) as the baseline; one degree with
// all ten primes of the default table; the 3**12 products of a degree with twelve commas; and the
// 9! step orders of a ten-step scale. Each case reports the time between two full cancellation
// checks (target: under 0.1 s), which bounds how long a stop request waits.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "bench/check_counter.hpp"
#include "bench/literal_box.hpp"
#include "construct/scale_approximations.hpp"
#include "model/scale_bounded.hpp"

namespace {

using Bench::Check_Counter;
using Scale_Attribute::Attribute;
using Scale_Bounded::Scale;

// Degrees k * 100 + 3.7 cents, k = 1 .. Count (none of them near a simple ratio of the box).
Scale Real_Scale(int32_t count) {
    Scale_Bounded::Pitch_Array list(1, count);
    for (int32_t k = 1; k <= count; ++k) list(k) = Pitches::From_Octaves((k * 100.0 + 3.7) / 1200.0);
    Scale s(1200);
    Scale_Bounded::Set_From_Array(list, s);
    return s;
}

void Approximate(Scale& s, int32_t limit) {
    Scale_Approximations::Approximate(s, 0.0, 0.0, limit, Attribute::CENTS, false, false, false, false, 12.0);
}

// The baseline: every vector of the 13-limit box, odometer order, the guard tested, 12 times.
void BM_Approximate_Baseline_Literal_Box_13_Limit_12_Degrees(benchmark::State& state) {
    const std::vector<double> sizes = Bench::Odd_Primes_13_Limit();
    int64_t visited = 0;
    for (auto _ : state) {
        for (int degree = 0; degree < 12; ++degree) {
            const Bench::Box_Visit visit = Bench::Visit_Literal_Box(sizes);
            benchmark::DoNotOptimize(visit.Inside);
            visited += visit.Visited;
        }
    }
    state.counters["candidates"] = static_cast<double>(visited) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Approximate_Baseline_Literal_Box_13_Limit_12_Degrees)->Unit(benchmark::kMillisecond);

void BM_Approximate_12_Degrees_13_Limit(benchmark::State& state) {
    Harmonicity::Initialize();
    Check_Counter counter;
    for (auto _ : state) {
        state.PauseTiming();
        Scale s = Real_Scale(12);
        state.ResumeTiming();
        Approximate(s, 13);
        benchmark::DoNotOptimize(s);
    }
    counter.Report(state);
}
BENCHMARK(BM_Approximate_12_Degrees_13_Limit)->Unit(benchmark::kMillisecond);

// One degree with the ten primes 2 .. 29: about 8.5e7 vectors inside the guard of 2.7e11.
void BM_Approximate_1_Degree_All_10_Primes(benchmark::State& state) {
    Harmonicity::Initialize();
    Check_Counter counter;
    for (auto _ : state) {
        state.PauseTiming();
        Scale s = Real_Scale(1);
        state.ResumeTiming();
        Approximate(s, 2147483647);
        benchmark::DoNotOptimize(s);
    }
    counter.Report(state);
}
BENCHMARK(BM_Approximate_1_Degree_All_10_Primes)->Unit(benchmark::kMillisecond)->Iterations(1);

// 3**12 = 531441 products of one degree with twelve commas, weighed by the harmonicity.
void BM_Mould_1_Degree_12_Commas(benchmark::State& state) {
    Harmonicity::Initialize();
    Scale_Approximations::Set_Attribute_Reader([](const Pitches::Pitch& p, Attribute) {
        if (!p.Is_Rational()) return 0.0;
        const auto r = Pitches::Rational_Value(p);
        return Harmonicity::Weighted_Harmonicity(r.Numerator, r.Denominator);
    });
    const int32_t commas[12][2] = {{81, 80},   {128, 125}, {250, 243}, {225, 224}, {64, 63},     {126, 125},
                                   {245, 243}, {99, 98},   {100, 99},  {121, 120}, {2048, 2025}, {3125, 3072}};
    Scale c(20);
    for (const auto& k : commas) Scale_Bounded::Append(c, Pitches::From_Fraction(k[0], k[1]));
    Check_Counter counter;
    for (auto _ : state) {
        state.PauseTiming();
        Scale s(10);
        Scale_Bounded::Append(s, Pitches::From_Fraction(81, 64));
        state.ResumeTiming();
        Scale_Approximations::Mould(s, c, 0.0, 0.0, Attribute::HARMON, false);
        benchmark::DoNotOptimize(s);
    }
    counter.Report(state);
    Scale_Approximations::Set_Attribute_Reader(nullptr);
}
BENCHMARK(BM_Mould_1_Degree_12_Commas)->Unit(benchmark::kMillisecond);

// The 9! orders of ten unequal steps, none of them perfect.
void BM_Best_Interval_Permutation_10_Steps(benchmark::State& state) {
    Scale c(10);
    for (const auto& k : {std::pair{6, 5}, std::pair{5, 4}, std::pair{4, 3}, std::pair{3, 2}, std::pair{5, 3}})
        Scale_Bounded::Append(c, Pitches::From_Fraction(k.first, k.second));
    Check_Counter counter;
    for (auto _ : state) {
        state.PauseTiming();
        Scale_Bounded::Pitch_Array list(1, 10);
        double cents = 0.0;
        for (int32_t k = 1; k <= 10; ++k) list(k) = Pitches::From_Octaves((cents += 100.0 + 9.0 * k) / 1200.0);
        Scale s(20);
        Scale_Bounded::Set_From_Array(list, s);
        state.ResumeTiming();
        Scale_Approximations::Best_Interval_Permutation(s, c, 10.0 / 1200.0);
        benchmark::DoNotOptimize(s);
    }
    counter.Report(state);
}
BENCHMARK(BM_Best_Interval_Permutation_10_Steps)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
