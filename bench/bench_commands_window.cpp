// Benchmark of the Command History window: 100,000 command lines appended to the open window, as
// a long command file or ITERATE run appends them, then the main loop run until the window has
// laid them out and scrolled to the end (target: under 2 s). The appends scroll at most once per
// turn of the main loop, so the lines cost one scroll, not one each. Needs an X server
// (tools/bench.sh starts one with xvfb-run when there is no display); without one the case is
// skipped.
#include <benchmark/benchmark.h>

#include <gtk/gtk.h>

#include <string>

#include "gui/commands_window.hpp"
#include "gui/main_loop.hpp"
#include "bench/gui_toolkit.hpp"

namespace {

void BM_Commands_Window_Append_100000_Lines(benchmark::State& state) {
    if (!Orvel_Bench::Toolkit_Started()) {
        state.SkipWithError("no X display");
        return;
    }
    Commands_Window_Pkg::Create_Record();
    Commands_Window_Pkg::Show_Window();
    Main_Loop::Process_Pending_Events();
    const std::string lines[] = {"equaltemp 12", "  show scale", "  iterate \"show scale\" *.orv", "    set frequency 440"};
    for (auto _ : state) {
        Commands_Window_Pkg::Clear();
        for (int i = 0; i < 100000; ++i) Commands_Window_Pkg::Append_Command(lines[i % 4]);
        Main_Loop::Process_Pending_Events();
        benchmark::DoNotOptimize(Commands_Window_Pkg::Commands_Window()->Buffer->get_line_count());
    }
    Commands_Window_Pkg::Destroy_Record();
    Main_Loop::Process_Pending_Events();
}
BENCHMARK(BM_Commands_Window_Append_100000_Lines)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
