// The Scale window's listing of a 10,000-degree slot (the description, the degree lines of the
// SHOW SCALE plain listing and the note-names line) against SHOW SCALE's own listing of the same
// slot into an output procedure that keeps the lines. Target: the window's listing within 1.5
// times SHOW SCALE's, since it is rebuilt after every command while the window is open.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/orvel_bench.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/view/scale_window_listing.hpp"
#include "handlers/common/scale_functions.hpp"
#include "handlers/general/scale_callbacks_attributes.hpp"
#include "model/scale_bounded.hpp"

namespace {

constexpr int32_t Notes = 10000;
constexpr int32_t Slot = 1;

void Fill_Slot() {
    Scale_Bounded::Pitch_Array degrees(1, Notes);
    for (int32_t d = 1; d <= Notes; ++d) degrees(d) = Pitches::From_Fraction(Notes + d, Notes);
    Scale_Bounded::Scale s(Notes);
    Scale_Bounded::Set_From_Array(degrees, s);
    Scale_Desktop::Slot(Slot) = s;
}

void Scale_Window_Listing_Of_10000_Degrees(benchmark::State& state) {
    Fill_Slot();
    size_t lines = 0;
    for (auto _ : state) lines = Scale_Window_Listing::Lines(Slot, false).size();
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(Scale_Window_Listing_Of_10000_Degrees)->Unit(benchmark::kMillisecond);

void Show_Scale_Of_10000_Degrees(benchmark::State& state) {
    Fill_Slot();
    std::vector<std::string> kept;
    const Scale_Functions::Output_Procedure keep = [&](std::string_view line) {
        kept.emplace_back(line);
        return true;
    };
    for (auto _ : state) {
        kept.clear();
        Scale_Functions::Scale_Listing listing = Scale_Callbacks::Current_Scale_Listing(false, false, false);
        Scale_Functions::Show_Scale(keep, Scale_Desktop::Slot(Slot), listing);
    }
    state.counters["lines"] = static_cast<double>(kept.size());
}
BENCHMARK(Show_Scale_Of_10000_Degrees)->Unit(benchmark::kMillisecond);
ORVEL_BENCH_COMPARE("Scale_Window_Listing_Of_10000_Degrees", "Show_Scale_Of_10000_Degrees", 1.5);

}  // namespace
