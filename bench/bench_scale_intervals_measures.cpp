// Benchmarks of the recognition efficiency of a scale, which weighs every order in which the
// intervals from each degree can be heard: the 12-note just chromatic scale (target: under 1 s,
// and a stop request honoured within 0.1 s, which the time between two full cancellation checks
// bounds), and 12 equal steps, where no order ever tells the degree. The baseline is the interval
// matrix of the same scale, which every measure of the interval structure starts from.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "analysis/scale_intervals.hpp"
#include "analysis/scale_intervals_measures.hpp"
#include "bench/check_counter.hpp"
#include "foundation/indexed_array.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"

namespace {

Scale_Bounded::Scale Just_Chromatic() {
    static const int32_t ratios[12][2] = {{16, 15}, {9, 8}, {6, 5}, {5, 4}, {4, 3}, {45, 32},
                                          {3, 2},   {8, 5}, {5, 3}, {9, 5}, {15, 8}, {2, 1}};
    Scale_Bounded::Pitch_Array degrees(1, 12);
    for (int32_t k = 0; k < 12; ++k)
        degrees(k + 1) = Pitches::Pitch::Make_Exact(Rational_Math_Lib::Rational{ratios[k][0], ratios[k][1]});
    Scale_Bounded::Scale s(12);
    Scale_Bounded::Set_From_Array(degrees, s);
    return s;
}

Scale_Bounded::Scale Equal_12() {
    Scale_Bounded::Pitch_Array degrees(1, 12);
    for (int32_t k = 1; k < 12; ++k) degrees(k) = Pitches::From_Octaves(k / 12.0);
    degrees(12) = Pitches::Octave;
    Scale_Bounded::Scale s(12);
    Scale_Bounded::Set_From_Array(degrees, s);
    return s;
}

void BM_Position_Efficiency_Baseline_Interval_Matrix_12(benchmark::State& state) {
    const Scale_Bounded::Scale s = Just_Chromatic();
    Indexed_Matrix<double> m(0, 11, 1, 11);
    for (auto _ : state) {
        Scale_Intervals::Interval_Matrix(s, m);
        benchmark::DoNotOptimize(m(11, 11));
    }
}
BENCHMARK(BM_Position_Efficiency_Baseline_Interval_Matrix_12)->Unit(benchmark::kMicrosecond);

void BM_Position_Efficiency_Just_Chromatic_12(benchmark::State& state) {
    const Scale_Bounded::Scale s = Just_Chromatic();
    Bench::Check_Counter checks;
    double e = 0.0;
    for (auto _ : state) benchmark::DoNotOptimize(e = Scale_Intervals::Position_Efficiency(s, 12));
    checks.Report(state);
    state.counters["efficiency"] = e;
}
BENCHMARK(BM_Position_Efficiency_Just_Chromatic_12)->Unit(benchmark::kMicrosecond);

void BM_Position_Efficiency_Equal_12(benchmark::State& state) {
    const Scale_Bounded::Scale s = Equal_12();
    Bench::Check_Counter checks;
    for (auto _ : state) benchmark::DoNotOptimize(Scale_Intervals::Position_Efficiency(s, 12));
    checks.Report(state);
}
BENCHMARK(BM_Position_Efficiency_Equal_12)->Unit(benchmark::kMicrosecond);

}  // namespace
