// SHOW LOCATIONS 5/4 3/2 7/4 on 311-EDO: every degree as a root, up to 2 R + 1 degrees tried for
// each interval. Target: under 1 s. The lines go to an output procedure that only counts them.
// The baseline walks the same number of degree sizes, the least that the search can cost.
// Measured: about 44 ms for the report (323 lines), 31 ms for the baseline.
#include <benchmark/benchmark.h>

#include <string>

#include "construct/make_scale.hpp"
#include "handlers/analyse/scale_functions_locations.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"

namespace {

constexpr int32_t Notes = 311;

Scale_Bounded::Scale Equal_311() {
    Scale_Bounded::Scale s(Notes);
    Make_Scale::Equal_Division(s, Notes, Notes, Pitches::Octave);
    return s;
}

void Show_Locations_Of_Three_Intervals_On_311_Edo(benchmark::State& state) {
    const Scale_Bounded::Scale s = Equal_311();
    Scale_Bounded::Scale intervals(19);
    Scale_Bounded::Append(intervals, Pitches::From_Octaves(0.32192809488736235));  // 5/4
    Scale_Bounded::Append(intervals, Pitches::From_Octaves(0.5849625007211562));   // 3/2
    Scale_Bounded::Append(intervals, Pitches::From_Octaves(0.8073549220576041));   // 7/4
    size_t lines = 0;
    const Scale_Functions::Output_Procedure count = [&](std::string_view) {
        ++lines;
        return true;
    };
    for (auto _ : state) {
        lines = 0;
        Scale_Functions::Show_Interval_Location(count, s, intervals, Scale_Functions::Location_Options{});
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(Show_Locations_Of_Three_Intervals_On_311_Edo)->Unit(benchmark::kMillisecond);

void Baseline_Degree_Sizes_Of_The_Same_Count(benchmark::State& state) {
    const Scale_Bounded::Scale s = Equal_311();
    for (auto _ : state) {
        double sum = 0.0;
        for (int32_t root = 0; root < Notes; ++root)
            for (int32_t k = 0; k < 3; ++k)
                for (int32_t i = -2 * Notes; i <= 2 * Notes; ++i) sum += Scale_Bounded::Octaves_Of(s, root + i);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(Baseline_Degree_Sizes_Of_The_Same_Count)->Unit(benchmark::kMillisecond);

}  // namespace
