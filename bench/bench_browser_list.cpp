// Benchmark of the scale memory browser's list: 40 memories (30 scale memories and 10 undo
// slots) of 1,000 ratio degrees each, listed with the Limit column shown, so that every row's
// prime limit is computed (target: under 200 ms). Needs an X server (tools/bench.sh starts one
// when there is no display); without one the case is skipped.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/gui_toolkit.hpp"
#include "bench/orvel_bench.hpp"
#include "analysis/harmonicity.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/edit/browser_dialog.hpp"
#include "gui/main_loop.hpp"
#include "settings/orvel_ini.hpp"

namespace {

// The current scale: the ratios (1000 + k) / 1000 for k = 1 .. 1000, in lines of 50; then copied
// into every memory and undo slot.
void Prepare() {
    static const bool prepared = [] {
        Orvel_Bench::Session& session = Orvel_Bench::Session::Get();
        session.Set_Capacity(1200);
        session.Run("clear");
        for (int first = 1; first <= 1000; first += 50) {
            std::string line = "append/line";
            for (int k = first; k < first + 50; ++k) line += " " + std::to_string(1000 + k) + "/1000";
            session.Run(line);
        }
        for (int32_t slot = 1; slot <= Scale_Desktop::Last_Slot(); ++slot) Scale_Desktop::Copy_Slot(0, slot);
        return true;
    }();
    (void)prepared;
}

void Browser_Fill_List(benchmark::State& state) {
    if (!Orvel_Bench::Toolkit_Started()) {
        state.SkipWithError("no X display");
        return;
    }
    Prepare();
    if (Scale_Desktop::Length_Of(Scale_Desktop::Last_Slot()) != 1000 || Scale_Desktop::Last_Slot() != 40) {
        state.SkipWithError("the memories were not made");
        return;
    }
    Orvel_Ini::Set_Boolean("Browser_Show_Limit", true);
    Browser_Dialog_Pkg::Show_Dialog();
    Main_Loop::Process_Pending_Events();
    for (auto _ : state) {
        Browser_Dialog_Pkg::Callbacks::Fill_List();
        benchmark::DoNotOptimize(Browser_Dialog_Pkg::Browser_Dialog()->Model->children().size());
    }
    state.counters["rows"] = static_cast<double>(Browser_Dialog_Pkg::Browser_Dialog()->Model->children().size());
    Browser_Dialog_Pkg::Browser_Dialog()->Destroy();
    Main_Loop::Process_Pending_Events();
}
BENCHMARK(Browser_Fill_List)->UseRealTime()->Unit(benchmark::kMillisecond);

// The baseline: the 41 prime limits alone, without the window.
void Browser_Limits_Only(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        int32_t highest = 0;
        for (int32_t slot = 0; slot <= Scale_Desktop::Last_Slot(); ++slot)
            highest = std::max(highest, Harmonicity::Pitches_Prime_Limit(Scale_Bounded::To_Array(Scale_Desktop::Slot(slot))));
        benchmark::DoNotOptimize(highest);
    }
}
BENCHMARK(Browser_Limits_Only)->UseRealTime()->Unit(benchmark::kMillisecond);
ORVEL_BENCH_COMPARE_WITHIN("Browser_Fill_List", "Browser_Limits_Only", 0.2);

}  // namespace
