// The frame of orvel_bench: its main program, the report of the comparisons, the scratch and
// home directories, program runs and the in-process session.
#include "bench/orvel_bench.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>

#include "console/terminal_back_end.hpp"
#include "desktop/scale_desktop.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_callbacks_startup.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_math.hpp"
#include "orvel_build_paths.h"
#include "settings/orvel_ini.hpp"
#include "settings/scale_parameters.hpp"

// POSIX leaves this declaration to the program; Environment copies the list for the child
// processes.
extern char** environ;

namespace Orvel_Bench {

namespace fs = std::filesystem;

// ---- Comparisons ------------------------------------------------------------------------------

namespace {

// The Compare functions fill this by position, so a field added or moved here must be added or
// moved in their lists too. An empty counter means that times are compared, and a limit or seconds
// of 0 means that no such verdict is printed.
struct Comparison {
    std::string case_name;
    std::string baseline_name;
    double limit;
    std::string counter;
    double seconds = 0.0;  // a limit on the case's time, where the target is a time
    std::string baseline_counter;  // the baseline's counter, where it is not Counter
};

// Made on first use, because the case files register their comparisons at namespace scope, before
// main runs and in no fixed order between files.
std::vector<Comparison>& Comparisons() {
    static std::vector<Comparison> comparisons;
    return comparisons;
}

// What the runs of one case measured: seconds per iteration and counter values, one entry per
// run (repetition), or the medians that Google Benchmark computed when it reports only those.
struct Measured {
    std::vector<double> seconds;
    std::map<std::string, std::vector<double>> counters;
    std::optional<double> median_seconds;
    std::map<std::string, double> median_counters;
};

// Takes a copy so that it can sort. The list must not be empty, which Value checks before it
// calls. For 3, 1, 2, 10 the two middle values are 2 and 3, and the result is 2.5.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// The case's name as comparisons give it: function and arguments.
std::string Case_Name(const benchmark::BenchmarkReporter::Run& run) {
    // Settings such as a fixed iteration count or manual time are other parts of the run's name
    // and are left out here, so a comparison needs only "Function" or "Function/1000".
    return run.run_name.args.empty() ? run.run_name.function_name : run.run_name.function_name + "/" + run.run_name.args;
}

// The unit follows the size: 0.25 gives "250.000 ms" and 0.0000125 gives "12.500 us".
std::string Time_Image(double seconds) {
    char text[32];
    if (seconds >= 1.0)
        std::snprintf(text, sizeof text, "%.3f s", seconds);
    else if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
    else
        std::snprintf(text, sizeof text, "%.3f us", seconds * 1e6);
    return text;
}

std::string Value_Image(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

// The console report of Google Benchmark, followed by the comparisons.
class Comparing_Reporter final : public benchmark::ConsoleReporter {
public:
    // In colour on a terminal only.
    Comparing_Reporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    // Prints the runs as usual, then files their figures under the case's name for Finalize.
    // Repetitions of a case add to the same entry.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // A failed run leaves no entry, so Finalize passes over the comparisons of a case
            // whose runs all failed.
            if (run.error_occurred) continue;
            Measured& m = measured_[Case_Name(run)];
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name != "median") continue;
                // The adjusted time is per iteration in the run's own unit. Dividing by the unit's
                // multiplier gives seconds: 12.5 ms / 1000 = 0.0125.
                m.median_seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
                for (const auto& [name, counter] : run.counters) m.median_counters[name] = counter.value;
                continue;
            }
            // The accumulated time covers all iterations of the run, hence the division, which is
            // left out when the count is zero.
            m.seconds.push_back(run.iterations > 0 ? run.real_accumulated_time / static_cast<double>(run.iterations)
                                                   : run.real_accumulated_time);
            for (const auto& [name, counter] : run.counters) m.counters[name].push_back(counter.value);
        }
    }

    // Runs once all cases have reported, so a comparison may name cases from different files in
    // either order.
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::ostream& out = GetOutputStream();
        bool heading = false;
        for (const Comparison& c : Comparisons()) {
            const std::optional<double> a = Value(c.case_name, c.counter);
            const std::string& baseline_counter = c.baseline_counter.empty() ? c.counter : c.baseline_counter;
            const std::optional<double> b = Value(c.baseline_name, baseline_counter);
            if (!a || !b) continue;  // filtered out, or failed
            if (!heading) {
                out << "\nComparisons (medians; ratio = case / baseline)\n";
                heading = true;
            }
            // A baseline of zero gives a ratio of 0 instead of a division by zero.
            const double ratio = *b != 0.0 ? *a / *b : 0.0;
            auto image = [&](double v, const std::string& counter) {
                return counter.empty() ? Time_Image(v) : Value_Image(v) + " " + counter;
            };
            char line[512];
            std::snprintf(line, sizeof line, "%-34s %16s  vs %-30s %16s  ratio %6.2f", c.case_name.c_str(),
                          image(*a, c.counter).c_str(), c.baseline_name.c_str(), image(*b, baseline_counter).c_str(), ratio);
            out << line;
            // The limit itself still counts as met: 3 s against 2 s is a ratio of 1.5 and meets a
            // limit of 1.5.
            if (c.limit > 0.0) out << "  (at most " << Value_Image(c.limit) << ": " << (ratio <= c.limit ? "met" : "NOT MET") << ")";
            // This verdict tests the case's own time, not the ratio; the baseline is then printed
            // for comparison only.
            if (c.seconds > 0.0)
                out << "  (at most " << Time_Image(c.seconds) << ": " << (*a <= c.seconds ? "met" : "NOT MET") << ")";
            out << "\n";
        }
    }

private:
    // Prefers the library's median, since the lists of single runs are empty when only aggregates
    // are reported, and otherwise takes the median of the runs. The result is empty when the case
    // or the counter was not measured.
    std::optional<double> Value(const std::string& name, const std::string& counter) const {
        const auto found = measured_.find(name);
        if (found == measured_.end()) return std::nullopt;
        const Measured& m = found->second;
        if (counter.empty()) {
            if (m.median_seconds) return m.median_seconds;
            if (m.seconds.empty()) return std::nullopt;
            return Median(m.seconds);
        }
        if (const auto median = m.median_counters.find(counter); median != m.median_counters.end()) return median->second;
        const auto values = m.counters.find(counter);
        if (values == m.counters.end() || values->second.empty()) return std::nullopt;
        return Median(values->second);
    }

    std::map<std::string, Measured> measured_;
};

}  // namespace

// The int result lets a call stand as an initializer at namespace scope; its value means nothing.
// The same holds for the two functions below.
int Compare(std::string case_name, std::string baseline_name, double limit, std::string counter) {
    Comparisons().push_back({std::move(case_name), std::move(baseline_name), limit, std::move(counter), 0.0, ""});
    return 0;
}

// Compares two counters of one case, such as slowest_ms with file_chooser_ms. The name has to be
// copied to the baseline before case_name is moved from.
int Compare_Counters(std::string case_name, std::string counter, std::string baseline_counter, double limit) {
    std::string baseline_name = case_name;
    Comparisons().push_back({std::move(case_name), std::move(baseline_name), limit, std::move(counter), 0.0,
                             std::move(baseline_counter)});
    return 0;
}

// The limit of 0 turns off the verdict on the ratio, and the empty counter selects the times.
int Compare_Within(std::string case_name, std::string baseline_name, double seconds) {
    Comparisons().push_back({std::move(case_name), std::move(baseline_name), 0.0, "", seconds, ""});
    return 0;
}

// ---- Files and programs -----------------------------------------------------------------------

namespace {

// Owns the directory that holds the homes, the input file and the probe's result, and deletes it
// with all its contents when destroyed.
class Scratch_Directory {
public:
    Scratch_Directory() {
        std::string pattern = (fs::temp_directory_path() / "orvel-bench-XXXXXX").string();
        // mkdtemp replaces the six X's in place, so the pattern has to be a writable string, and
        // path_ takes the name only afterwards.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("orvel_bench: no temporary directory");
        path_ = pattern;
    }
    ~Scratch_Directory() {
        // With an error code remove_all reports a failure there instead of throwing out of the
        // destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace

// The directory is made on the first call and removed when statics are destroyed at normal exit,
// so paths below it must not be used later than that.
const fs::path& Scratch() {
    static Scratch_Directory scratch;
    return scratch.Path();
}

// One home is built for each distinct list of settings and then reused, as earlier programs left
// it. The key is the list as given, so the same lines in another order make another home. The
// number comes from the size of the map: home-0, home-1 and so on.
fs::path Home(const std::vector<std::string>& settings) {
    static std::map<std::vector<std::string>, fs::path> homes;
    if (const auto found = homes.find(settings); found != homes.end()) return found->second;
    const fs::path home = Scratch() / ("home-" + std::to_string(homes.size()));
    fs::create_directories(home);
    // The whole data folder, its folders too (the pictures of the menus, buttons and windows in
    // xpm/, the help pages, the command files), as an installed home holds it: without the
    // pictures every window would show and load the toolkit's missing-image icon instead.
    fs::copy(ORVEL_BUILD_TREE_DATA_DIR, home, fs::copy_options::recursive);
    // Opening for output truncates, so this file replaces an orvel.ini that came with the copied
    // folder.
    std::ofstream ini(home / "orvel.ini", std::ios::binary);
    ini << "[Configuration]\n";
    for (const std::string& line : settings) ini << line << "\n";
    // Entered only after the copy and the settings file, so an exception on the way leaves no
    // half-built home in the map.
    homes[settings] = home;
    return home;
}

std::string Console_Program() {
    // An empty variable counts as unset.
    const char* other = std::getenv("ORVEL_BENCH_CONSOLE");
    return other != nullptr && *other != '\0' ? std::string(other) : std::string(ORVEL_BINARY_DIR "/orvel-console");
}

// Gives the commands that enter n tones: n - 1 inner ones, at most 40 on a line, and 2/1 at the
// end. For n = 100 the lines after "clear" hold tones 1 to 40, 41 to 80, and 81 to 99 with 2/1.
// Each third tone is raised by 0.1, so the tones 12, 24, 36.1, 48 have steps of 12, 12.1 and 11.9.
std::vector<std::string> Unequal_Scale_Lines(int n) {
    std::vector<std::string> lines{"clear"};
    std::string line;
    for (int i = 1; i < n; ++i) {
        line += Scale_Math::Float_Image(1200.0 * i / n + (i % 3 == 0 ? 0.1 : 0.0), 4);
        if (i % 40 == 0) {
            lines.push_back("append/line" + line);
            line.clear();
        }
    }
    lines.push_back("append/line" + line + " 2/1");
    return lines;
}

namespace {

using Text_List = std::vector<std::string>;

// This process's environment with ORVEL_HOME set to Home (removed when Home is empty).
Text_List Environment(const fs::path& home) {
    Text_List environment;
    // An inherited ORVEL_HOME is dropped, so the child never gets two entries of that name.
    // Searching backwards from position 0 tests the start of the text only.
    for (char** e = environ; *e != nullptr; ++e)
        if (std::string_view(*e).rfind("ORVEL_HOME=", 0) != 0) environment.emplace_back(*e);
    if (!home.empty()) environment.push_back("ORVEL_HOME=" + home.string());
    return environment;
}

// The texts as the null-terminated list of pointers that exec takes (valid while Texts lives).
std::vector<char*> Pointers(Text_List& texts) {
    // The pointers lead into the strings themselves, so the list must not be changed or destroyed
    // while they are in use.
    std::vector<char*> pointers;
    for (std::string& t : texts) pointers.push_back(t.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

// Runs the program to its end, with its input from a file and its output through a pipe. The time
// spans from just before the spawn until the child is reaped. If the pipe or the spawn fails,
// seconds and status keep their defaults.
Program_Run Run_Program(const std::string& program, const std::vector<std::string>& arguments,
                        const std::string& input, const fs::path& home, const fs::path& directory,
                        std::string* output_text) {
    // The input goes through a file, so that no pipe can fill while the output is read.
    const fs::path input_file = Scratch() / "input.txt";
    // The temporary stream closes here, so the text is on file before the child opens it. Every
    // run writes the same file, so runs must follow one another.
    std::ofstream(input_file, std::ios::binary) << input;
    int output[2];
    if (pipe(output) != 0) return {};

    posix_spawn_file_actions_t files;
    // The child carries out these actions in the order they are added, so the pipe's end has to be
    // duplicated to descriptor 1 before the original is closed.
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, input_file.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files, output[1], 1);
    posix_spawn_file_actions_addclose(&files, output[0]);
    posix_spawn_file_actions_addclose(&files, output[1]);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    // The change of directory happens before the program is executed, so a relative program path
    // would be looked up from the new directory.
    if (!directory.empty()) posix_spawn_file_actions_addchdir_np(&files, directory.c_str());

    Text_List environment = Environment(home);
    Text_List texts{program};
    texts.insert(texts.end(), arguments.begin(), arguments.end());

    Program_Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // The temporary pointer lists live until the call returns, which is as long as posix_spawn
    // needs them.
    const int spawned = posix_spawn(&pid, program.c_str(), &files, nullptr, Pointers(texts).data(),
                                    Pointers(environment).data());
    posix_spawn_file_actions_destroy(&files);
    // The parent has to give up its write end: while any copy is open, read never reports the end
    // and the loop below would not finish.
    close(output[1]);
    if (spawned == 0) {
        char chunk[65536];
        ssize_t count;
        // The output is drained before waitpid, since a child blocked on a full pipe would never
        // exit. A read interrupted by a signal is tried again.
        while ((count = read(output[0], chunk, sizeof chunk)) > 0 || (count < 0 && errno == EINTR))
            if (count > 0) {
                run.output_bytes += count;
                if (output_text != nullptr) output_text->append(chunk, static_cast<size_t>(count));
            }
        int status = 0;
        if (waitpid(pid, &status, 0) == pid) {
            run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // A child ended by a signal has no exit code and gets -1, which Run_Or_Skip treats as
            // a failure.
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
    }
    close(output[0]);
    return run;
}

// Runs the program through the probe, which gets the result file, the program and its arguments,
// in that order. The time is therefore that of the probe process as a whole.
Program_Run Run_Measuring_Memory(const std::string& program, const std::vector<std::string>& arguments,
                                 const std::string& input, const fs::path& home) {
    const fs::path result = Scratch() / "peak.txt";
    std::vector<std::string> probe_arguments{result.string(), program};
    probe_arguments.insert(probe_arguments.end(), arguments.begin(), arguments.end());
    Program_Run run = Run_Program(ORVEL_BENCH_PROBE, probe_arguments, input, home);
    std::ifstream peak(result);
    // Without a readable number the run counts as failed, even if the exit code was 0.
    if (!(peak >> run.max_rss_kib)) run.status = -1;
    return run;
}

// Works in three stages: run the setup and wait for the ready marker, send the command and
// interrupt it after the delay, then read until the stop marker. The seconds run from the signal
// to the answer, or to the stop marker if no answer was seen. When the marker never comes, the
// status is -1.
Stopped_Run Run_And_Stop(const std::vector<std::string>& setup, const std::string& command, double delay,
                         const fs::path& home, const std::string& answer) {
    static constexpr std::string_view Marker = "orvel-bench-stop-marker";
    static constexpr std::string_view Ready = "orvel-bench-ready-marker";
    int input[2], output[2];
    if (pipe(input) != 0) return {};
    if (pipe(output) != 0) {
        close(input[0]);
        close(input[1]);
        return {};
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input[0], 0);
    posix_spawn_file_actions_adddup2(&files, output[1], 1);
    // The child must not keep its copy of input[1], or its own standard input would never reach
    // the end.
    for (const int fd : {input[0], input[1], output[0], output[1]}) posix_spawn_file_actions_addclose(&files, fd);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    Text_List environment = Environment(home);
    Text_List texts{Console_Program()};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, texts[0].c_str(), &files, nullptr, Pointers(texts).data(),
                                    Pointers(environment).data());
    posix_spawn_file_actions_destroy(&files);
    close(input[0]);
    close(output[1]);
    Stopped_Run run;
    if (spawned != 0) {
        close(input[1]);
        close(output[0]);
        return run;
    }
    // The Setup lines first, and the Command only once the console has run them, so that the
    // delay is the Command's own. The lines are short: the pipe takes them at once. The end of
    // input ends the console after the marker's line.
    auto put = [&](const std::string& lines) {
        return write(input[1], lines.data(), lines.size()) == static_cast<ssize_t>(lines.size());
    };
    std::string lines;
    for (const std::string& line : setup) lines += line + "\n";
    lines += "echo " + std::string(Ready) + "\n";
    bool written = put(lines);
    char chunk[65536];
    // A marker may be split between two reads, so the end of the earlier output is kept, at twice
    // the marker's length: 48 characters for 24. If the output ends early, written turns false and
    // the later stages are passed over.
    for (std::string seen; written && seen.find(Ready) == std::string::npos;) {
        const ssize_t count = read(output[0], chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) written = false;
        if (count > 0) seen.append(chunk, static_cast<size_t>(count));
        if (seen.size() > 2 * Ready.size()) seen.erase(0, seen.size() - 2 * Ready.size());
    }
    // The marker's echo is sent along with the command, so its output shows that the command has
    // returned.
    written = written && put(command + "\necho " + std::string(Marker) + "\n");
    close(input[1]);

    using Clock = std::chrono::steady_clock;
    // The delay counts from here, after the command has been handed over.
    const auto start = Clock::now();
    const auto stop_at = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delay));
    // Empty until the signal has been sent, so it also records whether there was a stop.
    std::optional<Clock::time_point> stopped_at;
    std::string tail, after;  // the last output, where the marker is looked for; the same after the stop
    const size_t kept = 2 * std::max(Marker.size(), answer.size());
    bool marked = false, answered = false;
    while (written && !marked) {
        const auto now = Clock::now();
        // If the command finishes before this moment, its marker ends the loop first, no signal is
        // sent, and stopped stays false.
        if (!stopped_at && now >= stop_at) {
            kill(pid, SIGINT);
            stopped_at = Clock::now();
        }
        int wait_ms = 50;
        // Waits just until the stop is due. The conversion rounds down, so 1 is added: with 12.7
        // ms left it waits 13 ms and does not wake too early.
        if (!stopped_at)
            wait_ms = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(stop_at - now).count()) + 1;
        pollfd ready{output[0], POLLIN, 0};
        // A timeout or an interrupted poll goes back to the top, where the stop time is tested
        // again.
        if (poll(&ready, 1, wait_ms) <= 0) continue;
        const ssize_t count = read(output[0], chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        tail.append(chunk, static_cast<size_t>(count));
        // The answer is looked for in the output that came after the stop.
        if (stopped_at && !answered && !answer.empty()) {
            after.append(chunk, static_cast<size_t>(count));
            if (after.find(answer) != std::string::npos) {
                answered = true;
                run.seconds = std::chrono::duration<double>(Clock::now() - *stopped_at).count();
            }
            if (after.size() > kept) after.erase(0, after.size() - kept);
        }
        if (tail.find(Marker) != std::string::npos) {
            marked = true;
            run.stopped = stopped_at.has_value();
            if (stopped_at && !answered) run.seconds = std::chrono::duration<double>(Clock::now() - *stopped_at).count();
        }
        // Trimmed only after the search, and to twice the longer of marker and answer, so a text
        // that spans two chunks is still found.
        if (tail.size() > kept) tail.erase(0, tail.size() - kept);
    }
    // Whatever is left, then the end.
    while (read(output[0], chunk, sizeof chunk) > 0) {
    }
    close(output[0]);
    int status = 0;
    // Reaps the child, so that repeated runs leave no zombies.
    if (waitpid(pid, &status, 0) == pid) run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Without the marker even an exit code of 0 does not count as success.
    if (!marked) run.status = -1;
    return run;
}

// On false the caller has to leave its benchmark loop at once, as the state is then marked as
// failed.
bool Run_Or_Skip(benchmark::State& state, const Program_Run& run) {
    if (run.status == 0) return true;
    state.SkipWithError("the program failed");
    return false;
}

// ---- The interpreter in-process ---------------------------------------------------------------

namespace {

// Opened once for the session's terminal; nothing here closes them before the process ends.
struct Null_Streams {
    std::FILE* output = std::fopen("/dev/null", "w");
    std::FILE* errors = std::fopen("/dev/null", "w");
    int input = open("/dev/null", O_RDONLY);
};

// The terminal of the session, writing to /dev/null.
Terminal_Back_End::Terminal& Session_Terminal() {
    // The streams are declared first, so they are built before the terminal that uses them and
    // destroyed after it.
    static Null_Streams streams;
    static Terminal_Back_End::Terminal terminal(streams.input, streams.output, streams.errors);
    return terminal;
}

}  // namespace

Session::Session() {
    // The 1 replaces an ORVEL_HOME the user may have set, so the session works on a scratch home.
    // Child processes are unaffected, since Environment drops this value and sets their own.
    setenv("ORVEL_HOME", Home().c_str(), 1);
    Scale_Win_Interface::Install_Front_End(&Session_Terminal());
    Scale_Callbacks::Initialize_Modules();
    Scale_Callbacks::Startup({}, false);
}

// The interpreter is started once, on the first call, and shared by all cases that ask for it, so
// what one case leaves in it is there for the next.
Session& Session::Get() {
    static Session session;
    // Other cases install front ends of their own.
    Scale_Win_Interface::Install_Front_End(&Session_Terminal());
    return session;
}

// The setting is stored before the two Initialize calls, so that they run with the new value in
// place. Nothing here restores the old one, so a case that depends on the capacity should set it
// itself.
void Session::Set_Capacity(int max_scale_size) {
    Orvel_Ini::Set_Integer("Max_Scale_Size", max_scale_size);
    Scale_Parameters::Initialize();
    Scale_Desktop::Initialize();
}

void Session::Run(const std::string& line) { Scale_Callbacks::Execute_Command_String(line); }

}  // namespace Orvel_Bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize takes out the flags it knows; anything left over is an error and ends the program
    // before a case runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Orvel_Bench::Comparing_Reporter reporter;
    // Passing the reporter puts it in place of the library's own display, and its Finalize prints
    // the comparisons. The exit code is 0 whatever their verdicts are.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
