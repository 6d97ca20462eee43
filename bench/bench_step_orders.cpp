// Benchmarks of the exhaustive searches over the orders of a scale's steps: PERMUTE/MATCH over
// ten distinct steps (3 628 800 orders; target: under 0.5 s a search), its absolute form, the
// attribute search over eight, and the time from a break request to the end of a search
// (target: under 0.1 s). The baseline walks the same orders of ten integers with the standard
// library and does nothing else.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "construct/scale_manipulations.hpp"
#include "foundation/control_c.hpp"

namespace {

// Ten distinct steps: the superparticular ratios 11/10 .. 20/19, then the period.
Scale_Bounded::Scale Ten_Steps() {
    Scale_Bounded::Scale s(100);
    Pitches::Pitch p = Pitches::Unison;
    for (int32_t k = 10; k <= 19; ++k) {
        p = p * Pitches::From_Fraction(k + 1, k);
        Scale_Bounded::Append(s, p);
    }
    return s;
}

// A reference no order meets exactly, so that the search sees every order.
Scale_Bounded::Scale Reference() {
    Scale_Bounded::Scale r(100);
    for (int32_t k = 1; k <= 10; ++k) Scale_Bounded::Append(r, Pitches::From_Octaves(k / 10.0 + 0.013));
    return r;
}

void BM_Step_Orders_Baseline_Next_Permutation_10(benchmark::State& state) {
    std::vector<int32_t> a(10);
    for (auto _ : state) {
        std::iota(a.begin(), a.end(), 0);
        int64_t count = 0;
        do ++count;
        while (std::next_permutation(a.begin(), a.end()));
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_Step_Orders_Baseline_Next_Permutation_10)->Unit(benchmark::kMillisecond);

void BM_Permute_Match_Ten_Distinct_Steps(benchmark::State& state) {
    const Scale_Bounded::Scale start = Ten_Steps();
    const Scale_Bounded::Scale reference = Reference();
    for (auto _ : state) {
        Scale_Bounded::Scale s = start;
        Scale_Manipulations::Permute_Match(s, reference, state.range(0) != 0);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_Permute_Match_Ten_Distinct_Steps)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Permute_Attribute_Eight_Distinct_Steps(benchmark::State& state) {
    Scale_Bounded::Scale start(100);
    Pitches::Pitch p = Pitches::Unison;
    for (int32_t k = 10; k <= 17; ++k) {
        p = p * Pitches::From_Fraction(k + 1, k);
        Scale_Bounded::Append(start, p);
    }
    for (auto _ : state) {
        Scale_Bounded::Scale s = start;
        Scale_Manipulations::Permute_Attribute(s, [](const Pitches::Pitch& q) { return Pitches::Log2_Of(q); });
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_Permute_Attribute_Eight_Distinct_Steps)->Unit(benchmark::kMillisecond);

// From the break request to the cancellation of a search that would take seconds.
void BM_Permute_Match_Cancelled(benchmark::State& state) {
    const Scale_Bounded::Scale start = Ten_Steps();
    const Scale_Bounded::Scale reference = Reference();
    Control_C::Enable();
    for (auto _ : state) {
        Scale_Bounded::Scale s = start;
        Control_C::Request_Break();
        try {
            Scale_Manipulations::Permute_Match(s, reference, false);
        } catch (const Control_C::Control_C&) {
        }
    }
    Control_C::Disable();
}
BENCHMARK(BM_Permute_Match_Cancelled)->Unit(benchmark::kMicrosecond);

}  // namespace
