// The interval-class table of every class of a large scale: 1,200 distinct real pitches give
// about 1.44 million intervals, nearly all of different sizes. Target: under 2 s. The baseline
// sorts the same interval sizes as plain numbers, the least that ordering them can cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "analysis/scale_intervals.hpp"
#include "foundation/random_numbers.hpp"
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

void Interval_Classes_Of_All_Classes(benchmark::State& state) {
    const Scale_Bounded::Scale s = Random_Scale();
    std::vector<Scale_Intervals::Interval_Class> table(static_cast<size_t>(Notes) * (Notes - 1));
    for (auto _ : state) benchmark::DoNotOptimize(Scale_Intervals::Make_Interval_Classes(s, -1, table));
    state.counters["entries"] = static_cast<double>(Scale_Intervals::Make_Interval_Classes(s, -1, table));
}
BENCHMARK(Interval_Classes_Of_All_Classes)->Unit(benchmark::kMillisecond);

void Baseline_Sort_Of_The_Interval_Sizes(benchmark::State& state) {
    const Scale_Bounded::Scale s = Random_Scale();
    std::vector<double> o(2 * Notes);
    for (int32_t d = 0; d < 2 * Notes; ++d) o[static_cast<size_t>(d)] = Scale_Bounded::Linear_Of(s, d);
    std::vector<double> sizes;
    for (auto _ : state) {
        sizes.clear();
        for (int32_t k = 1; k < Notes; ++k)
            for (int32_t d = 0; d < Notes; ++d) sizes.push_back(o[static_cast<size_t>(d + k)] / o[static_cast<size_t>(d)]);
        std::sort(sizes.begin(), sizes.end());
        benchmark::DoNotOptimize(sizes.data());
    }
}
BENCHMARK(Baseline_Sort_Of_The_Interval_Sizes)->Unit(benchmark::kMillisecond);

}  // namespace
