// The GUI's start as the user waits for it: orvel started on the X server with the command EXIT
// (the toolkit, the program's modules, the theme, the main window built and shown, the start-up
// procedure, and the window torn down at EXIT), against a bare gtkmm program that starts the
// toolkit and shows and destroys a window (target: within 1.5 times its time), and against the
// least window of the main window's kind, which tells what of the difference is orvel's own
// (target: within 1.1 times its time).
// Needs an X server (tools/bench.sh starts one when there is no display); without one the cases
// are skipped.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/orvel_bench.hpp"

namespace {

bool Have_Display() {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}

void Run_Gui_Program(benchmark::State& state, const std::string& program, const std::vector<std::string>& arguments) {
    if (!Have_Display()) {
        state.SkipWithError("no X display");
        return;
    }
    const auto home = Orvel_Bench::Home();
    // Once before the measured runs: the fonts, icons and libraries are in the caches for both.
    Orvel_Bench::Run_Program(program, arguments, "", home);
    for (auto _ : state)
        if (!Orvel_Bench::Run_Or_Skip(state, Orvel_Bench::Run_Program(program, arguments, "", home))) break;
}

void Gui_Start_Bare_Gtkmm_Window(benchmark::State& state) { Run_Gui_Program(state, ORVEL_BENCH_BARE_WINDOW, {}); }
BENCHMARK(Gui_Start_Bare_Gtkmm_Window)->UseRealTime()->Unit(benchmark::kMillisecond);

// The least window of the main window's kind (menu bar, toolbar of themed icons with labels,
// text view, status line, entry), shown until its first frame: what any program with such a
// window pays over the bare window, measured against the same target.
void Gui_Start_Floor_Window(benchmark::State& state) { Run_Gui_Program(state, ORVEL_BENCH_FLOOR_WINDOW, {}); }
BENCHMARK(Gui_Start_Floor_Window)->UseRealTime()->Unit(benchmark::kMillisecond);
ORVEL_BENCH_COMPARE("Gui_Start_Floor_Window", "Gui_Start_Bare_Gtkmm_Window", 1.5);

void Gui_Start_And_Exit(benchmark::State& state) { Run_Gui_Program(state, ORVEL_BENCH_GUI, {"--exit"}); }
BENCHMARK(Gui_Start_And_Exit)->UseRealTime()->Unit(benchmark::kMillisecond);
ORVEL_BENCH_COMPARE("Gui_Start_And_Exit", "Gui_Start_Bare_Gtkmm_Window", 1.5);
ORVEL_BENCH_COMPARE("Gui_Start_And_Exit", "Gui_Start_Floor_Window", 1.1);

}  // namespace
