// The List of Chords' work for one change of "_Division:" while "_Approximate by ET" is on: the
// chord approximated in the division (nearest and consistent), and the "unique:" and "limit:"
// figures beside the check buttons, at the largest division whose figures are computed
// (100,000) and above it up to the largest the spin takes. Target for each: under 0.1 s, so that
// the window answers at once.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/orvel_bench.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "views/view/chord_play_tones.hpp"

namespace {

namespace Tones = Chord_Play_Dialog_Pkg::Tones;

void Chord_Division_Change(benchmark::State& state) {
    const double division = static_cast<double>(state.range(0));
    Scale_Bounded::Scale triad(20);
    for (const char* tone : {"5/4", "3/2"}) Scale_Bounded::Append(triad, Pitches::Value(tone));
    std::string figures;
    for (auto _ : state) {
        for (bool consistent : {false, true}) {
            Scale_Bounded::Scale chord = triad;
            benchmark::DoNotOptimize(Tones::Approximate(chord, division, consistent));
        }
        figures = Tones::Unique_Text(division) + " " + Tones::Limit_Text(division);
        benchmark::DoNotOptimize(figures);
    }
    state.SetLabel(figures);
}

}  // namespace

BENCHMARK(Chord_Division_Change)
    ->Arg(12)
    ->Arg(Tones::Largest_Figured_Division)
    ->Arg(10000000)
    ->Arg(100000000)
    ->Arg(2147483647)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
ORVEL_BENCH_COMPARE_WITHIN("Chord_Division_Change/100000", "Chord_Division_Change/12", 0.1);
ORVEL_BENCH_COMPARE_WITHIN("Chord_Division_Change/10000000", "Chord_Division_Change/12", 0.1);
ORVEL_BENCH_COMPARE_WITHIN("Chord_Division_Change/100000000", "Chord_Division_Change/12", 0.1);
ORVEL_BENCH_COMPARE_WITHIN("Chord_Division_Change/2147483647", "Chord_Division_Change/12", 0.1);
