// Benchmarks of the approximation searches: a 12-degree real scale approximated by 13-limit
// ratios (target: under 0.5 s), against the literal visit of the same box for each degree (every
// vector looked at, the guard of 31 octaves tested, nothing else) as the baseline; one degree with
// all ten primes of the default table; the 3**12 products of a degree with twelve commas; and the
// 9! step orders of a ten-step scale; APPROXIMATE of 12-ET with the ten primes 2 .. 29 (target:
// under 0.5 s, beside a meet-in-the-middle search of the same box written here) and of the just
// major scale, whose degrees are ratios of the box (target: under 0.05 s). Each case reports the time between two full cancellation
// checks (target: under 0.1 s), which bounds how long a stop request waits.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>

#include <cmath>
#include <cstdint>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "bench/check_counter.hpp"
#include "bench/literal_box.hpp"
#include "bench/orvel_bench.hpp"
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

// The search's tables are kept for the last four boxes: calls with four small ones beforehand
// make each iteration build those of the ten primes again, as a new orvel-console does.
void Forget_Tables() {
    for (const int32_t limit : {3, 5, 7, 11}) {
        Scale s = Real_Scale(1);
        Approximate(s, limit);
    }
}

// 12-ET: degrees 1 .. 11 real, the period 2/1.
Scale Equal_12() {
    Scale_Bounded::Pitch_Array list(1, 12);
    for (int32_t k = 1; k <= 11; ++k) list(k) = Pitches::From_Octaves(k / 12.0);
    list(12) = Pitches::From_Fraction(2, 1);
    Scale s(1200);
    Scale_Bounded::Set_From_Array(list, s);
    return s;
}

// The baseline: a meet-in-the-middle search of the box of the ten primes for the 11 real degrees
// of 12-ET. The odd numbers of the primes 3 .. 29 below 2**31, sorted by log2 modulo 1; for each
// of them as denominator the numerator nearest each degree modulo the octave, on either side of
// where a binary search puts it; the least error kept, its ratio reduced at the end (a pair with
// a common factor stands for the ratio of the pair without it).
void BM_Approximate_Baseline_Meet_In_The_Middle_12_ET(benchmark::State& state) {
    const int64_t odd_primes[] = {3, 5, 7, 11, 13, 17, 19, 23, 29};
    int64_t checksum = 0;
    for (auto _ : state) {
        std::vector<int64_t> odd{1};
        for (const int64_t p : odd_primes) {
            const size_t before = odd.size();
            for (size_t i = 0; i < before; ++i)
                for (int64_t x = odd[i] * p; x < (int64_t{1} << 31); x *= p) odd.push_back(x);
        }
        std::vector<std::pair<double, int64_t>> table;
        for (const int64_t x : odd) {
            const double size = std::log2(static_cast<double>(x));
            table.push_back({size - std::floor(size), x});
        }
        std::sort(table.begin(), table.end());
        for (int32_t k = 1; k <= 11; ++k) {
            const double t = k / 12.0;
            double best = 1.0;
            int64_t best_n = 1, best_d = 1;
            for (const auto& [fraction, d] : table) {
                double w = t + fraction;
                w -= std::floor(w);
                const auto at = std::lower_bound(table.begin(), table.end(), std::pair{w, int64_t{0}});
                for (const auto& n : {at == table.end() ? table.front() : *at, at == table.begin() ? table.back() : at[-1]}) {
                    double err = std::fabs(n.first - w);
                    err = std::min(err, 1.0 - err);
                    if (err < best) best = err, best_n = n.second, best_d = d;
                }
            }
            const int64_t common = std::gcd(best_n, best_d);
            checksum += best_n / common + best_d / common;
        }
    }
    benchmark::DoNotOptimize(checksum);
}
BENCHMARK(BM_Approximate_Baseline_Meet_In_The_Middle_12_ET)->Unit(benchmark::kMillisecond);

void BM_Approximate_12_ET_All_10_Primes(benchmark::State& state) {
    Harmonicity::Initialize();
    Check_Counter counter;
    for (auto _ : state) {
        state.PauseTiming();
        Forget_Tables();
        Scale s = Equal_12();
        state.ResumeTiming();
        Approximate(s, 2147483647);
        benchmark::DoNotOptimize(s);
    }
    counter.Report(state);
}
BENCHMARK(BM_Approximate_12_ET_All_10_Primes)->Unit(benchmark::kMillisecond);
ORVEL_BENCH_COMPARE_WITHIN("BM_Approximate_12_ET_All_10_Primes", "BM_Approximate_Baseline_Meet_In_The_Middle_12_ET",
                           0.5);

// The just major scale: every degree is a ratio of the box.
void BM_Approximate_Just_Major_All_10_Primes(benchmark::State& state) {
    Harmonicity::Initialize();
    Check_Counter counter;
    const int32_t degrees[7][2] = {{9, 8}, {5, 4}, {4, 3}, {3, 2}, {5, 3}, {15, 8}, {2, 1}};
    for (auto _ : state) {
        state.PauseTiming();
        Forget_Tables();
        Scale s(1200);
        for (const auto& d : degrees) Scale_Bounded::Append(s, Pitches::From_Fraction(d[0], d[1]));
        state.ResumeTiming();
        Approximate(s, 2147483647);
        benchmark::DoNotOptimize(s);
    }
    counter.Report(state);
}
BENCHMARK(BM_Approximate_Just_Major_All_10_Primes)->Unit(benchmark::kMillisecond);
ORVEL_BENCH_COMPARE_WITHIN("BM_Approximate_Just_Major_All_10_Primes",
                           "BM_Approximate_Baseline_Meet_In_The_Middle_12_ET", 0.05);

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
