// EQUALTEMP/VANISH 1200 17 (the ratios that 1200 equal steps map to 0 steps within the 17-limit,
// 519 of them), as typed; target: under 0.1 s. Beside it the search alone, which visits only the
// vectors within the 31-octave bounds, and as the baseline the literal walk through every vector
// of the same box (1.05e8) with the same test of each; both count what they visit and find.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "analysis/harmonicity.hpp"
#include "analysis/mapped_ratios.hpp"
#include "bench/null_front_end.hpp"
#include "desktop/scale_desktop.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace {

constexpr double Step_1200 = 1.0 / 1200.0;

void Equaltemp_Vanish_1200_17_As_Typed(benchmark::State& state) {
    Bench::Null_Front_End front_end;
    Scale_Win_Interface::Install_Front_End(&front_end);
    Scale_Desktop::Initialize();
    Harmonicity::Initialize();
    Scale_Callbacks::Register_All_Handlers();
    for (auto _ : state) Scale_Callbacks::Execute_Command_String("equaltemp/vanish 1200 17");
    state.counters["found"] = Scale_Desktop::Current_Length();
    Scale_Win_Interface::Install_Front_End(nullptr);
}
BENCHMARK(Equaltemp_Vanish_1200_17_As_Typed)->Unit(benchmark::kMillisecond);

// Runs Search (box, count) on the box of 1200 steps and the 17-limit; Count (found) takes each
// ratio found; Search gives the number of vectors that it looked at.
template <class Search>
void Run_Search(benchmark::State& state, Search search) {
    Harmonicity::Initialize();
    int64_t vectors = 0, found = 0;
    for (auto _ : state) {
        Mapped_Ratios::Box box(Step_1200, Mapped_Ratios::Prime_Count_For(17), 0, Step_1200);
        found = 0;
        vectors = search(box, found);
        benchmark::DoNotOptimize(found);
    }
    state.counters["vectors"] = static_cast<double>(vectors);
    state.counters["found"] = static_cast<double>(found);
}

// The search alone; its vectors are those handed to the test of each vector.
void Vanish_Search_1200_17_Pruned_Walk(benchmark::State& state) {
    Run_Search(state, [](Mapped_Ratios::Box& box, int64_t& found) {
        int64_t vectors = 0;
        box.Walk([&](double pos, double neg, int64_t mapping, int64_t) {
            ++vectors;
            const auto e1 = box.Two_Exponent(pos + neg);
            if (e1 && box.Maps_To_Target(mapping, *e1) && box.Primitive(*e1) && box.Ratio(*e1)) ++found;
        });
        return vectors;
    });
}
BENCHMARK(Vanish_Search_1200_17_Pruned_Walk)->Unit(benchmark::kMillisecond);

void Vanish_Baseline_Literal_Walk_1200_17(benchmark::State& state) {
    Run_Search(state, [](Mapped_Ratios::Box& box, int64_t& found) {
        return Mapped_Ratios::For_Each_Ratio_Literally(box, [&](Mapped_Ratios::Rational) { ++found; });
    });
}
BENCHMARK(Vanish_Baseline_Literal_Walk_1200_17)->Unit(benchmark::kMillisecond);

}  // namespace
