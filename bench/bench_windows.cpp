// Every window of the program opened as a user opens it, from its menu item or tool button, one
// after another in a fresh program (orvel_bench_windows, orvel itself clicking its own menus and
// buttons with the pointer through the X server), with the time from the click to the window's
// first frame that the server shows painted; the baseline is GTK's own file chooser, opened the
// same way from an item of the File menu in the same program before each window: what a user
// compares a window with. The program runs five times (each window's time is its first opening
// in a fresh program), and each window is taken by its median over the runs, the file chooser by
// the median of all its openings. Target: no window's median first frame takes more than 1.5
// times the file chooser's (the scale editor, from its menu item and its tool button, and the
// Tone circle open on a scale of 1,200 notes), and the Tone circle of 1,200 notes no more than
// 1.25 times. Counters: the file chooser's median and the slowest window's median (ms), the
// medians of the User Options window, the scale editor from its menu item and from its tool
// button, the scale memory browser, the List of Chords and the Tone circle, and how many windows
// miss the target; at the end of the program the ten slowest windows are printed with their medians,
// then every window's, and the windows that miss the target with their ratios. Needs an X
// server (tools/bench.sh starts one when there is no display); without one the case is skipped.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/orvel_bench.hpp"

namespace {

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// The largest ratio of a window's first frame to the file chooser's, and the Tone circle's of
// 1,200 notes.
constexpr double Target_Ratio = 1.5;
constexpr double Tone_Circle_Target_Ratio = 1.25;

// The times of every run of the program: the file chooser's and each window's, by name.
struct Window_Times {
    std::vector<double> chooser;
    std::map<std::string, std::vector<double>> windows;
};

Window_Times& All_Runs() {
    static Window_Times times;
    return times;
}

// The ten slowest windows by their medians, with their ratio to the file chooser's median.
void Print_Slowest() {
    const Window_Times& t = All_Runs();
    if (t.windows.empty()) return;
    const double chooser = Median(t.chooser);
    std::vector<std::pair<double, std::string>> slowest;
    for (const auto& [name, seconds] : t.windows) slowest.emplace_back(Median(seconds), name);
    std::sort(slowest.rbegin(), slowest.rend());
    std::printf("\nThe ten slowest windows, click to first frame (medians; GTK's file chooser %.1f ms)\n", chooser * 1e3);
    for (std::size_t i = 0; i < std::min<std::size_t>(10, slowest.size()); ++i) {
        const auto& [seconds, name] = slowest[i];
        if (seconds < 0.0)
            std::printf("  %-50s  not shown\n", name.c_str());
        else
            std::printf("  %-50s %9.1f ms  ratio %5.2f\n", name.c_str(), seconds * 1e3, chooser > 0.0 ? seconds / chooser : 0.0);
    }
    std::printf("\nEvery window, click to first frame (medians)\n");
    for (const auto& [seconds, name] : slowest) {
        if (seconds < 0.0)
            std::printf("  %-50s  not shown\n", name.c_str());
        else
            std::printf("  %-50s %9.1f ms  ratio %5.2f\n", name.c_str(), seconds * 1e3, chooser > 0.0 ? seconds / chooser : 0.0);
    }
    std::printf("\nWindows over %.2f times the file chooser's first frame (medians)\n", Target_Ratio);
    for (const auto& [seconds, name] : slowest)
        if (chooser > 0.0 && (seconds < 0.0 || seconds > Target_Ratio * chooser))
            std::printf("  %-50s %9.1f ms  ratio %5.2f  (%+.1f ms over)\n", name.c_str(), seconds * 1e3, seconds / chooser,
                        (seconds - Target_Ratio * chooser) * 1e3);
    std::fflush(stdout);
}

// Adds one run's lines to the times: "chooser<TAB>seconds" and "window<TAB>name<TAB>seconds".
void Read_Run(const std::string& output, Window_Times& run) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        if (fields.size() == 2 && fields[0] == "chooser") run.chooser.push_back(std::atof(fields[1].c_str()));
        if (fields.size() == 3 && fields[0] == "window") run.windows[fields[1]].push_back(std::atof(fields[2].c_str()));
    }
}

// The fresh programs whose windows' times make each window's median: one sample of a window is
// its first opening in a program, as a user meets it, and one sample alone varies by half its
// time from run to run.
constexpr int Program_Runs = 5;

void Windows_First_Frame(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        state.SkipWithError("no X display");
        return;
    }
    // The times are made before the printing is registered, so that they outlive it at exit.
    static const bool printing = [] {
        (void)All_Runs();
        return std::atexit(Print_Slowest) == 0;
    }();
    (void)printing;
    const auto home = Orvel_Bench::Home();
    for (auto _ : state) {
        Window_Times times;
        double seconds = 0.0;
        for (int n = 0; n < Program_Runs; ++n) {
            std::string output;
            const Orvel_Bench::Program_Run run = Orvel_Bench::Run_Program(ORVEL_BENCH_WINDOWS, {}, "", home, {}, &output);
            if (!Orvel_Bench::Run_Or_Skip(state, run)) return;
            // Read_Run adds the run's lines to those of the runs before; each window's line
            // follows a chooser's, so a run that measured nothing adds no chooser.
            const std::size_t choosers = times.chooser.size();
            Read_Run(output, times);
            if (times.chooser.size() == choosers || times.windows.empty()) {
                state.SkipWithError("the program measured no window");
                return;
            }
            seconds += run.seconds;
        }
        // A window not shown in some run counts as missing; a chooser that did not show is no
        // baseline.
        std::erase_if(times.chooser, [](double s) { return s < 0.0; });
        All_Runs() = times;
        state.SetIterationTime(seconds / Program_Runs);
        const double chooser = Median(times.chooser);
        double slowest = 0.0;
        int over = 0, missing = 0;
        for (const auto& [name, samples] : times.windows) {
            missing += static_cast<int>(std::count_if(samples.begin(), samples.end(), [](double s) { return s < 0.0; }));
            const double m = Median(samples);
            if (m < 0.0 || m > Target_Ratio * chooser) ++over;
            slowest = std::max(slowest, m);
        }
        state.counters["file_chooser_ms"] = chooser * 1e3;
        state.counters["over_target"] = over;
        state.counters["slowest_ms"] = slowest * 1e3;
        state.counters["windows"] = static_cast<double>(times.windows.size());
        state.counters["not_shown"] = missing;
        auto window_ms = [&](const char* name) {
            const auto found = times.windows.find(name);
            return found == times.windows.end() ? -1.0 : Median(found->second) * 1e3;
        };
        state.counters["user_options_ms"] = window_ms("Edit > gtk-preferences");
        state.counters["scale_editor_1200_ms"] = window_ms("Edit > _Edit scale");
        state.counters["browser_ms"] = window_ms("Edit > _Browse scales");
        state.counters["chord_list_ms"] = window_ms("View > List of c_hords");
        state.counters["scale_editor_button_1200_ms"] = window_ms("toolbar Edit");
        state.counters["tone_circle_1200_ms"] = window_ms("Analyse > _Tone circle");
    }
}
// One repetition of five program runs: the medians are taken over the runs above.
BENCHMARK(Windows_First_Frame)->UseManualTime()->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);
ORVEL_BENCH_COMPARE_COUNTERS("Windows_First_Frame", "slowest_ms", "file_chooser_ms", Target_Ratio);
ORVEL_BENCH_COMPARE_COUNTERS("Windows_First_Frame", "user_options_ms", "file_chooser_ms", Target_Ratio);
ORVEL_BENCH_COMPARE_COUNTERS("Windows_First_Frame", "scale_editor_1200_ms", "file_chooser_ms", Target_Ratio);
ORVEL_BENCH_COMPARE_COUNTERS("Windows_First_Frame", "scale_editor_button_1200_ms", "file_chooser_ms", Target_Ratio);
ORVEL_BENCH_COMPARE_COUNTERS("Windows_First_Frame", "chord_list_ms", "file_chooser_ms", Target_Ratio);
ORVEL_BENCH_COMPARE_COUNTERS("Windows_First_Frame", "tone_circle_1200_ms", "file_chooser_ms", Tone_Circle_Target_Ratio);

}  // namespace
