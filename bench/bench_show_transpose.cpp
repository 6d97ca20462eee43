// SHOW TRANSPOSE of a large scale: 1,200 distinct real pitches give 1,199 modes of 1,199 compared
// degrees each, about 1.44 million comparisons, every mode pitch also looked up among the
// degrees of the scale. Target: under 10 s. The lines go to an output procedure that only counts
// them. The baseline reads the same number of degree pairs of the scale and compares them, the
// least that the comparisons can cost without the lookup. Measured: about 0.12 s for the report
// (1,202 lines), 30 ms for the baseline.
#include <benchmark/benchmark.h>

#include <string>

#include "foundation/random_numbers.hpp"
#include "handlers/show/scale_functions_differences.hpp"
#include "model/scale_bounded.hpp"

namespace {

constexpr int32_t Notes = 1200;

Scale_Bounded::Scale Random_Scale() {
    Random_Numbers::Generator random;
    random.Reset_With_Seed(1201);
    Scale_Bounded::Pitch_Array degrees(1, Notes);
    for (int32_t d = 1; d < Notes; ++d) degrees(d) = Pitches::From_Octaves(random.Uniform());
    degrees(Notes) = Pitches::Octave;
    Scale_Bounded::Sort_Pitches(degrees);
    Scale_Bounded::Scale s(Notes);
    Scale_Bounded::Set_From_Array(degrees, s);
    return s;
}

void Show_Transpose_Of_1200_Notes(benchmark::State& state) {
    const Scale_Bounded::Scale s = Random_Scale();
    size_t lines = 0;
    const Scale_Functions::Output_Procedure count = [&](std::string_view line) {
        lines += line.empty() ? 0 : 1;
        return true;
    };
    for (auto _ : state) {
        lines = 0;
        Scale_Functions::Show_Transpositions(count, s, false, false, 1.0 / 3.0, false,
                                             Pitch_Notations::Notation_Code::E12, Pitches::Unison);
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(Show_Transpose_Of_1200_Notes)->Unit(benchmark::kMillisecond);

void Baseline_Degree_Pairs_Of_The_Same_Count(benchmark::State& state) {
    const Scale_Bounded::Scale s = Random_Scale();
    for (auto _ : state) {
        int64_t differ = 0;
        for (int32_t t = 1; t < Notes; ++t)
            for (int32_t i = 1; i < Notes; ++i)
                differ += Pitches::Equal(Scale_Bounded::Pitch_Of(s, i), Scale_Bounded::Pitch_Of(s, t + i)) ? 0 : 1;
        benchmark::DoNotOptimize(differ);
    }
}
BENCHMARK(Baseline_Degree_Pairs_Of_The_Same_Count)->Unit(benchmark::kMillisecond);

}  // namespace
