// Benchmark of the Command History window: 100,000 command lines appended to the open window, as
// a long command file or ITERATE run appends them, then the main loop run until the window has
// laid them out and scrolled to the end (target: under 0.5 s, shown beside the same lines appended
// to a text buffer that no view shows). The appends go into the list together and scroll at most
// once per turn of the main loop, so the lines cost one change of the list and one scroll, not one each. Needs an X server
// (tools/bench.sh starts one with xvfb-run when there is no display); without one the case is
// skipped.
#include <benchmark/benchmark.h>

#include <gtk/gtk.h>

#include <string>

#include "bench/gui_toolkit.hpp"
#include "bench/orvel_bench.hpp"
#include "gui/commands_window.hpp"
#include "gui/main_loop.hpp"

namespace {

const std::string Lines[] = {"equaltemp 12", "  show scale", "  iterate \"show scale\" *.orv", "    set frequency 440"};

// The baseline: the lines appended to a text buffer of their own, shown nowhere.
void BM_Commands_Buffer_Append_100000_Lines(benchmark::State& state) {
    if (!Orvel_Bench::Toolkit_Started()) {
        state.SkipWithError("no X display");
        return;
    }
    for (auto _ : state) {
        GtkTextBuffer* buffer = gtk_text_buffer_new(nullptr);
        GtkTextIter end;
        for (int i = 0; i < 100000; ++i) {
            gtk_text_buffer_get_end_iter(buffer, &end);
            const std::string line = Lines[i % 4] + "\n";
            gtk_text_buffer_insert(buffer, &end, line.data(), static_cast<int>(line.size()));
        }
        benchmark::DoNotOptimize(gtk_text_buffer_get_line_count(buffer));
        g_object_unref(buffer);
    }
}
BENCHMARK(BM_Commands_Buffer_Append_100000_Lines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_Commands_Window_Append_100000_Lines(benchmark::State& state) {
    if (!Orvel_Bench::Toolkit_Started()) {
        state.SkipWithError("no X display");
        return;
    }
    Commands_Window_Pkg::Create_Record();
    Commands_Window_Pkg::Show_Window();
    Main_Loop::Process_Pending_Events();
    for (auto _ : state) {
        Commands_Window_Pkg::Clear();
        for (int i = 0; i < 100000; ++i) Commands_Window_Pkg::Append_Command(Lines[i % 4]);
        // The lines go into the list when the main loop turns, at most a quarter of a second after
        // they came; here at once, then the window lays them out and scrolls.
        Commands_Window_Pkg::Put_Appended_Lines();
        Main_Loop::Process_Pending_Events();
        benchmark::DoNotOptimize(Commands_Window_Pkg::Line_Count());
    }
    Commands_Window_Pkg::Destroy_Record();
    Main_Loop::Process_Pending_Events();
}
BENCHMARK(BM_Commands_Window_Append_100000_Lines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
ORVEL_BENCH_COMPARE_WITHIN("BM_Commands_Window_Append_100000_Lines", "BM_Commands_Buffer_Append_100000_Lines", 0.5);

}  // namespace
