// The GUI's start as the user waits for it: orvel started on the X server with the command EXIT
// (the toolkit, the program's modules, the theme, the main window built and shown, the start-up
// procedure, and the window torn down at EXIT), against the least window of the main window's
// kind, which tells what of the start is orvel's own (target: within 1.15 times its time), and
// beside a bare gtkmm program that starts the toolkit and shows and destroys a window (no target:
// the least window of the kind itself takes well over 1.5 times the bare one).
// And a command file as the window program runs it: 100,000 lines given as the program's
// argument, against the same file run by orvel-console (target: within 5 times its time). The
// lines run as typed ones do, each shown in the Command History window that the start opens.
// Needs an X server (tools/bench.sh starts one when there is no display); without one the cases
// are skipped.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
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
ORVEL_BENCH_COMPARE("Gui_Start_Floor_Window", "Gui_Start_Bare_Gtkmm_Window", 0);

void Gui_Start_And_Exit(benchmark::State& state) { Run_Gui_Program(state, ORVEL_BENCH_GUI, {"--exit"}); }
BENCHMARK(Gui_Start_And_Exit)->UseRealTime()->Unit(benchmark::kMillisecond);
ORVEL_BENCH_COMPARE("Gui_Start_And_Exit", "Gui_Start_Bare_Gtkmm_Window", 0);
ORVEL_BENCH_COMPARE("Gui_Start_And_Exit", "Gui_Start_Floor_Window", 1.15);

// A command file of 100,000 lines that print nothing: SET FREQUENCY and EQUALTEMP in turn.
const std::string& Command_File_100000() {
    static const std::string name = [] {
        const std::filesystem::path path = Orvel_Bench::Scratch() / "lines_100000.cmd";
        std::ofstream file(path);
        for (int i = 0; i < 50000; ++i) file << "set frequency 440\nequaltemp 12\n";
        return path.string();
    }();
    return name;
}

void Command_File_100000_Lines_Console(benchmark::State& state) {
    const std::string& file = Command_File_100000();
    const auto home = Orvel_Bench::Home();
    Orvel_Bench::Run_Program(Orvel_Bench::Console_Program(), {file, "--exit"}, "", home);
    for (auto _ : state)
        if (!Orvel_Bench::Run_Or_Skip(state, Orvel_Bench::Run_Program(Orvel_Bench::Console_Program(), {file, "--exit"}, "", home)))
            break;
}
BENCHMARK(Command_File_100000_Lines_Console)->UseRealTime()->Unit(benchmark::kMillisecond);

void Command_File_100000_Lines_Gui(benchmark::State& state) { Run_Gui_Program(state, ORVEL_BENCH_GUI, {Command_File_100000(), "--exit"}); }
BENCHMARK(Command_File_100000_Lines_Gui)->UseRealTime()->Unit(benchmark::kMillisecond);
ORVEL_BENCH_COMPARE("Command_File_100000_Lines_Gui", "Command_File_100000_Lines_Console", 5.0);

}  // namespace
