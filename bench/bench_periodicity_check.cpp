// Benchmark of the periodicity block dialog's live check: a block of 2,500 tones (unison
// intervals 3^10, 5^10, 7^5 and 11^5, the octave ignored), checked as the dialog checks it at
// every key press (target: under 100 ms), against building the same block alone as the baseline.
#include <benchmark/benchmark.h>

#include <string>

#include "construct/make_scale.hpp"
#include "desktop/scale_desktop.hpp"
#include "handlers/create/periodicity_check.hpp"
#include "bench/orvel_bench.hpp"

namespace {

constexpr const char* Unison = "59049/32768 9765625/8388608 16807/16384 161051/131072";

void BM_Periodicity_Check_Baseline_Block(benchmark::State& state) {
    Scale_Bounded::Pitch_Array vectors(1, 4);
    int32_t k = 1;
    for (const char* v : {"59049/32768", "9765625/8388608", "16807/16384", "161051/131072"}) vectors(k++) = Pitches::Value(v);
    for (auto _ : state) {
        Scale_Bounded::Scale block(Periodicity_Check::Block_Capacity);
        benchmark::DoNotOptimize(Make_Scale::Periodicity_Block(block, vectors, {}, 2, false, false, false).N);
    }
}
BENCHMARK(BM_Periodicity_Check_Baseline_Block)->Unit(benchmark::kMillisecond);

void BM_Periodicity_Check_2500_Tones(benchmark::State& state) {
    std::string status;
    for (auto _ : state) {
        const Periodicity_Check::Block_Check check = Periodicity_Check::Check_Block(Unison, "2", false, false);
        status = check.Status.Plain + check.Status.Red;
        benchmark::DoNotOptimize(status.data());
    }
    state.SetLabel(status);
}
BENCHMARK(BM_Periodicity_Check_2500_Tones)->Unit(benchmark::kMillisecond);

// The target is a time: at most 0.1 s a check, shown beside the block built alone.
ORVEL_BENCH_COMPARE_WITHIN("BM_Periodicity_Check_2500_Tones", "BM_Periodicity_Check_Baseline_Block", 0.1);

}  // namespace
