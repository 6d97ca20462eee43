// The plots of View > Plots as the user waits for them. The 3D transposition plots: the data file
// that Orvel writes for the plot and gnuplot drawing it with the plot's own script, on the PNG output type
// (gnuplot's window terminals draw the same lines, the window opening first), for 1200-tone equal
// temperament (the plot that wrote 43.6 MB of text); target: under 1 s, shown beside the same plot
// of 12-ET. gnuplot is given at most 20 s: a plot not drawn by then is reported as such (counter
// drawn 0), not waited for. Without gnuplot the cases are skipped; the window cases also without
// an X display.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/orvel_bench.hpp"
#include "desktop/scale_desktop.hpp"
#include "gui/scale_plot_data.hpp"
#include "handlers/general/scale_callbacks_attributes.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
constexpr const char* Gnuplot = "/usr/bin/gnuplot";
constexpr double Gnuplot_Limit_Seconds = 20.0;

// Runs gnuplot on the scripts in Directory; whether it ended (with status 0) within the limit.
bool Run_Gnuplot(const fs::path& directory, const std::vector<std::string>& scripts) {
    std::vector<std::string> arguments{Gnuplot};
    arguments.insert(arguments.end(), scripts.begin(), scripts.end());
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    const fs::path here = fs::current_path();
    fs::current_path(directory);
    pid_t pid = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // A group of its own: a window terminal's "persist" leaves a process that keeps the window,
    // which goes with the group once the plot is there.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    const int started = posix_spawn(&pid, Gnuplot, &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    fs::current_path(here);
    if (started != 0) return false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(Gnuplot_Limit_Seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(-pid, SIGKILL);
            waitpid(pid, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    kill(-pid, SIGKILL);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The current scale: Division-ET, or with Unequal a scale of that many notes of unequal steps.
void Make_Scale(int division, bool unequal) {
    Orvel_Bench::Session& session = Orvel_Bench::Session::Get();
    session.Set_Capacity(2000);
    if (unequal) {
        for (const std::string& line : Orvel_Bench::Unequal_Scale_Lines(division)) session.Run(line);
    } else {
        session.Run("clear");
        session.Run("equaltemp " + std::to_string(division));
    }
}

// Writes the plot's data file and data.in as the window program does before it starts gnuplot.
void Write_Plot_Files(const std::string& kind, const std::string& description, const fs::path& data,
                      const fs::path& data_in) {
    Scale_Plot::Plot_Setup setup;
    setup.Scale = &Scale_Desktop::Current_Scale();
    setup.Attribute = Scale_Attribute::Attribute::CENTS;
    setup.Context = Scale_Callbacks::Current_Attribute_Context();
    std::ofstream rows(data, std::ios::binary | std::ios::trunc);
    rows << Scale_Plot::Data_Header(kind) << '\n';
    const Scale_Plot::Title title = Scale_Plot::Write_Rows(rows, kind, setup);
    std::ofstream settings(data_in, std::ios::binary | std::ios::trunc);
    Scale_Plot::Write_Data_In(settings, description, data.string(), title);
}

// The terminal file of the output type: "plotpng.in" (PNG) or "plotwindow.in" (the window).
void Run_Plot(benchmark::State& state, const std::string& kind, int division, const std::string& terminal = "plotpng.in",
              bool unequal = false) {
    if (!fs::exists(Gnuplot)) {
        state.SkipWithError("no gnuplot");
        return;
    }
    if (terminal == "plotwindow.in" && (std::getenv("DISPLAY") == nullptr || *std::getenv("DISPLAY") == '\0')) {
        state.SkipWithError("no X display");
        return;
    }
    Make_Scale(division, unequal);
    const fs::path home = Orvel_Bench::Home();
    const fs::path directory = Orvel_Bench::Scratch() / ("plot-" + kind + "-" + std::to_string(division));
    fs::create_directories(directory);
    const fs::path data = directory / (kind + ".dat");
    const fs::path data_in = directory / "data.in";
    bool drawn = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Write_Plot_Files(kind, std::to_string(division) + (unequal ? " notes" : "-ET"), data, data_in);
        drawn = Run_Gnuplot(directory, {(home / terminal).string(), data_in.string(), (home / (kind + ".plt")).string()});
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.counters["data_MB"] = static_cast<double>(fs::file_size(data)) / 1e6;
    }
    state.counters["drawn"] = drawn ? 1 : 0;
}

void Plot_Transposition_12(benchmark::State& state) { Run_Plot(state, "transp", 12); }
BENCHMARK(Plot_Transposition_12)->UseManualTime()->Unit(benchmark::kMillisecond);
void Plot_Transposition_1200(benchmark::State& state) { Run_Plot(state, "transp", 1200); }
BENCHMARK(Plot_Transposition_1200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
ORVEL_BENCH_COMPARE_WITHIN("Plot_Transposition_1200", "Plot_Transposition_12", 1.0);

void Plot_Transposition_Attribute_12(benchmark::State& state) { Run_Plot(state, "attribute3", 12); }
BENCHMARK(Plot_Transposition_Attribute_12)->UseManualTime()->Unit(benchmark::kMillisecond);
void Plot_Transposition_Attribute_1200(benchmark::State& state) { Run_Plot(state, "attribute3", 1200); }
BENCHMARK(Plot_Transposition_Attribute_1200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
ORVEL_BENCH_COMPARE_WITHIN("Plot_Transposition_Attribute_1200", "Plot_Transposition_Attribute_12", 1.0);

// The same plots in gnuplot's window (the output type WINDOWS, its terminal qt, wxt or x11), until
// gnuplot has handed the drawn plot to the window that stays.
void Plot_Transposition_Window_12(benchmark::State& state) { Run_Plot(state, "transp", 12, "plotwindow.in"); }
BENCHMARK(Plot_Transposition_Window_12)->UseManualTime()->Unit(benchmark::kMillisecond);
void Plot_Transposition_Window_1200(benchmark::State& state) { Run_Plot(state, "transp", 1200, "plotwindow.in"); }
BENCHMARK(Plot_Transposition_Window_1200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
ORVEL_BENCH_COMPARE_WITHIN("Plot_Transposition_Window_1200", "Plot_Transposition_Window_12", 1.0);

void Plot_Transposition_Attribute_Window_12(benchmark::State& state) { Run_Plot(state, "attribute3", 12, "plotwindow.in"); }
BENCHMARK(Plot_Transposition_Attribute_Window_12)->UseManualTime()->Unit(benchmark::kMillisecond);
void Plot_Transposition_Attribute_Window_1200(benchmark::State& state) {
    Run_Plot(state, "attribute3", 1200, "plotwindow.in");
}
BENCHMARK(Plot_Transposition_Attribute_Window_1200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
ORVEL_BENCH_COMPARE_WITHIN("Plot_Transposition_Attribute_Window_1200", "Plot_Transposition_Attribute_Window_12", 1.0);

// The interval range plot of a scale of 1,200 notes of unequal steps: Orvel's own part, the data
// file with each class's smallest and largest interval and data.in (target: within 20 ms, beside
// the same of 12 notes), and the whole plot in gnuplot's window.
void Plot_Range_Files(benchmark::State& state, int notes) {
    Make_Scale(notes, true);
    const fs::path directory = Orvel_Bench::Scratch() / ("plot-range-files-" + std::to_string(notes));
    fs::create_directories(directory);
    for (auto _ : state) Write_Plot_Files("range", std::to_string(notes) + " notes", directory / "range.dat", directory / "data.in");
}
void Plot_Range_Files_12(benchmark::State& state) { Plot_Range_Files(state, 12); }
BENCHMARK(Plot_Range_Files_12)->Unit(benchmark::kMillisecond);
void Plot_Range_Files_1200(benchmark::State& state) { Plot_Range_Files(state, 1200); }
BENCHMARK(Plot_Range_Files_1200)->Unit(benchmark::kMillisecond);
ORVEL_BENCH_COMPARE_WITHIN("Plot_Range_Files_1200", "Plot_Range_Files_12", 0.02);

void Plot_Range_Window_1200(benchmark::State& state) { Run_Plot(state, "range", 1200, "plotwindow.in", true); }
BENCHMARK(Plot_Range_Window_1200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The scale attribute + degree plot in gnuplot's window, of 1,200 notes of unequal steps against
// the same plot of 12 (target: within 0.3 s): the plot script labels the degree axis as far as it
// has room, not with 1,200 labels.
void Plot_Attribute_Window_12(benchmark::State& state) { Run_Plot(state, "attribute", 12, "plotwindow.in", true); }
BENCHMARK(Plot_Attribute_Window_12)->UseManualTime()->Unit(benchmark::kMillisecond);
void Plot_Attribute_Window_1200(benchmark::State& state) { Run_Plot(state, "attribute", 1200, "plotwindow.in", true); }
BENCHMARK(Plot_Attribute_Window_1200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
ORVEL_BENCH_COMPARE_WITHIN("Plot_Attribute_Window_1200", "Plot_Attribute_Window_12", 0.3);

}  // namespace
