// The main window's output view at lengths of output well past what it keeps: orvel runs a
// command file that lists a scale of 1,000 equal steps again and again ("show scale", 1,003 lines
// a time) and ends (--exit), 100 times (100,000 lines, the view's bound of lines) and 500 times
// (500,000 lines, five times the bound; the view drops its oldest lines four times over). The
// peak memory of the longer run stays within 1.25 times that of the shorter one (the view holds
// no more lines); the time per line stays the same (target: the five times longer output within
// 5.5 times the time). Beside them, orvel-console writes the same 500,000 lines to a pipe (no
// target: what of the time is the view's own).
// Needs an X server (tools/bench.sh starts one when there is no display); without one the cases
// are skipped.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/orvel_bench.hpp"

namespace {

bool Have_Display() {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}

// A command file that makes 1,000 equal steps and lists them Times times.
std::string Listing_File(int times) {
    const std::filesystem::path path = Orvel_Bench::Scratch() / ("listings_" + std::to_string(times) + ".cmd");
    if (!std::filesystem::exists(path)) {
        std::ofstream file(path);
        file << "equaltemp 1000\n";
        for (int i = 0; i < times; ++i) file << "show scale\n";
    }
    return path.string();
}

void Run_Listings(benchmark::State& state, const std::string& program, bool gui) {
    if (gui && !Have_Display()) {
        state.SkipWithError("no X display");
        return;
    }
    const std::string file = Listing_File(static_cast<int>(state.range(0)));
    const auto home = Orvel_Bench::Home();
    // Once before the measured runs: the fonts, icons and libraries are in the caches.
    Orvel_Bench::Run_Program(program, {file, "--exit"}, "", home);
    int64_t peak = 0;
    for (auto _ : state) {
        const Orvel_Bench::Program_Run run = Orvel_Bench::Run_Measuring_Memory(program, {file, "--exit"}, "", home);
        if (!Orvel_Bench::Run_Or_Skip(state, run)) break;
        peak = std::max(peak, run.max_rss_kib);
    }
    state.counters["max_rss_KiB"] = static_cast<double>(peak);
}

void Output_View_Listings_Gui(benchmark::State& state) { Run_Listings(state, ORVEL_BENCH_GUI, true); }
BENCHMARK(Output_View_Listings_Gui)->ArgName("listings")->Arg(100)->Arg(500)->UseRealTime()->Unit(benchmark::kMillisecond);
ORVEL_BENCH_COMPARE_COUNTER("Output_View_Listings_Gui/listings:500", "Output_View_Listings_Gui/listings:100", "max_rss_KiB", 1.25);
ORVEL_BENCH_COMPARE("Output_View_Listings_Gui/listings:500", "Output_View_Listings_Gui/listings:100", 5.5);

void Output_View_Listings_Console(benchmark::State& state) { Run_Listings(state, Orvel_Bench::Console_Program(), false); }
BENCHMARK(Output_View_Listings_Console)->ArgName("listings")->Arg(500)->UseRealTime()->Unit(benchmark::kMillisecond);
ORVEL_BENCH_COMPARE("Output_View_Listings_Gui/listings:500", "Output_View_Listings_Console/listings:500", 0);

}  // namespace
