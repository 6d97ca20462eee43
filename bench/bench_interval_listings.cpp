// SHOW/TOTAL INTERVALS of a large scale: 1,200 distinct real pitches give about 1.44 million
// interval sizes, each written as one line of the table. Target: under 2 s. The lines go to an
// output procedure that only counts them. The baseline writes the same number of lines of the
// same length into the same kind of procedure, the least that producing the report can cost.
// Measured on an 8-core machine: about 0.29 s for the report (1.19 million lines, the sizes
// within the pitch tolerance of each other merged), 3.5 ms for the baseline.
#include <benchmark/benchmark.h>

#include <string>

#include "foundation/random_numbers.hpp"
#include "handlers/show/scale_functions_interval_lists.hpp"
#include "model/scale_bounded.hpp"

namespace {

constexpr int32_t Notes = 1200;

Scale_Bounded::Scale Random_Scale() {
    Random_Numbers::Generator random;
    random.Reset_With_Seed(1200);
    Scale_Bounded::Pitch_Array degrees(1, Notes);
    for (int32_t d = 1; d < Notes; ++d) degrees(d) = Pitches::From_Octaves(random.Uniform());
    degrees(Notes) = Pitches::Octave;
    Scale_Bounded::Sort_Pitches(degrees);
    Scale_Bounded::Scale s(Notes);
    Scale_Bounded::Set_From_Array(degrees, s);
    return s;
}

void Show_Total_Intervals_Of_1200_Notes(benchmark::State& state) {
    const Scale_Bounded::Scale s = Random_Scale();
    size_t lines = 0;
    const Scale_Functions::Output_Procedure count = [&](std::string_view line) {
        lines += line.empty() ? 0 : 1;
        return true;
    };
    for (auto _ : state) {
        lines = 0;
        Scale_Functions::Show_Interval_Total(count, s, false, true);
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(Show_Total_Intervals_Of_1200_Notes)->Unit(benchmark::kMillisecond);

void Baseline_Lines_Of_The_Same_Count(benchmark::State& state) {
    size_t characters = 0;
    const Scale_Functions::Output_Procedure count = [&](std::string_view line) {
        characters += line.size();
        return true;
    };
    const size_t total = static_cast<size_t>(Notes) * (Notes - 1);
    for (auto _ : state) {
        characters = 0;
        std::string line(30, ' ');
        for (size_t i = 0; i < total; ++i) {
            line[i % 30] = static_cast<char>('0' + i % 10);
            count(line);
        }
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(Baseline_Lines_Of_The_Same_Count)->Unit(benchmark::kMillisecond);

}  // namespace
