// The frame of the benchmark program orvel_bench (tools/bench.sh builds it in Release and runs
// it). Every bench/bench_<module>.cpp joins it by itself; its cases are plain Google Benchmark
// cases (BENCHMARK). What the frame adds:
//
// - Comparisons. A target that is a ratio to a baseline measured in the same run is declared
//   beside the two cases:
//
//     BENCHMARK(Listing_Orvel)->UseRealTime();
//     BENCHMARK(Listing_Plain_Read)->UseRealTime();
//     ORVEL_BENCH_COMPARE("Listing_Orvel", "Listing_Plain_Read", 3.0);
//
//   After the cases, the program prints each comparison: the case's time, the baseline's, their
//   ratio and the limit (a limit of 0 is none). With a counter name, the counter's values are
//   compared instead of the times (ORVEL_BENCH_COMPARE_COUNTER), or two counters of one case
//   that measures its own baseline (ORVEL_BENCH_COMPARE_COUNTERS). A target that is a time, not a
//   ratio, is declared with the baseline beside which it is shown,
//   ORVEL_BENCH_COMPARE_WITHIN("Divide_3_2_6", "Divide_3_2_6_Lines_Only", 1.0): the limit is then
//   on the case's time in seconds. A case is named as
//   Google Benchmark names it, without its "/real_time" or "/manual_time": "Startup",
//   "Memory/100000". Repeated cases (--benchmark_repetitions) are compared by their medians.
//
// - Programs: Run_Program starts a program with an input text and takes its whole output from
//   a pipe, for the time, the peak memory and the size of the output of a run of orvel-console.
//
// - A home directory of its own (the repository's data files and a settings file written for
//   the run), for orvel-console runs and for the in-process Session, which runs command lines
//   through the same interpreter and terminal back end as orvel-console, its output to
//   /dev/null.
//
// Temporary files live in one directory made for the run and removed at its end.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Orvel_Bench {

// ---- Comparisons ------------------------------------------------------------------------------

// Declares a comparison of Case with Baseline (of their times, or of the counter Counter when it
// is not empty); Limit is the largest ratio the target allows, 0 for none. Returns 0, so that
// it can initialise a static.
int Compare(std::string case_name, std::string baseline_name, double limit, std::string counter = "");
// Declares a case whose target is a time: at most Seconds, shown beside Baseline.
int Compare_Within(std::string case_name, std::string baseline_name, double seconds);
// Declares a comparison of two counters of one case, for a case that measures its baseline
// itself (Counter at most Limit times Baseline_Counter).
int Compare_Counters(std::string case_name, std::string counter, std::string baseline_counter, double limit);

#define ORVEL_BENCH_JOIN2(a, b) a##b
#define ORVEL_BENCH_JOIN(a, b) ORVEL_BENCH_JOIN2(a, b)
#define ORVEL_BENCH_COMPARE(case_name, baseline_name, limit) \
    static const int ORVEL_BENCH_JOIN(orvel_bench_compare_, __LINE__) = ::Orvel_Bench::Compare(case_name, baseline_name, limit)
#define ORVEL_BENCH_COMPARE_WITHIN(case_name, baseline_name, seconds) \
    static const int ORVEL_BENCH_JOIN(orvel_bench_compare_, __LINE__) = \
        ::Orvel_Bench::Compare_Within(case_name, baseline_name, seconds)
#define ORVEL_BENCH_COMPARE_COUNTERS(case_name, counter, baseline_counter, limit) \
    static const int ORVEL_BENCH_JOIN(orvel_bench_compare_, __LINE__) =         \
        ::Orvel_Bench::Compare_Counters(case_name, counter, baseline_counter, limit)
#define ORVEL_BENCH_COMPARE_COUNTER(case_name, baseline_name, counter, limit)         \
    static const int ORVEL_BENCH_JOIN(orvel_bench_compare_, __LINE__) = \
        ::Orvel_Bench::Compare(case_name, baseline_name, limit, counter)

// ---- Files and programs -----------------------------------------------------------------------

// A directory of the run's own, made on first use and removed with everything in it at the end.
const std::filesystem::path& Scratch();

// A home directory (ORVEL_HOME) in the scratch directory with copies of the repository's data
// files and a settings file "orvel.ini" of the given lines after "[Configuration]" (for example
// "Max_Scale_Size 100000"). The same lines give the same directory within a run.
std::filesystem::path Home(const std::vector<std::string>& settings = {});

// The program orvel-console of the build, or the one that the environment variable
// ORVEL_BENCH_CONSOLE names (to measure another build with the same cases).
std::string Console_Program();

// The command lines that make a scale of N notes of unequal steps: CLEAR, then APPEND/LINE of the
// degrees i * 1200 / N cents, every third raised by a tenth of a cent, so that the steps come in
// several sizes; the last degree 2/1.
std::vector<std::string> Unequal_Scale_Lines(int n);

struct Program_Run {
    int status = -1;           // the exit status, -1 when the program did not end normally
    double seconds = 0.0;      // from the start to the end of the program
    int64_t max_rss_kib = 0;   // its peak resident memory (Run_Measuring_Memory only)
    int64_t output_bytes = 0;  // what it wrote to standard output
};

// Runs Program with Arguments, Input on its standard input (and then the end of input), its
// standard output into a pipe that is read to the end, its error stream to /dev/null; in the
// working directory Directory (empty: this one), with ORVEL_HOME set to Home (empty: unset); the
// output is kept in Output_Text where it is given.
Program_Run Run_Program(const std::string& program, const std::vector<std::string>& arguments,
                        const std::string& input, const std::filesystem::path& home = {},
                        const std::filesystem::path& directory = {}, std::string* output_text = nullptr);

// Run_Program, with the program's peak resident memory: it runs under a small process of its own
// (the probe), since a child of the benchmark counts the benchmark's memory until it execs.
Program_Run Run_Measuring_Memory(const std::string& program, const std::vector<std::string>& arguments,
                                 const std::string& input, const std::filesystem::path& home = {});

// Runs a program in a case's loop; a run that fails ends the case with an error.
bool Run_Or_Skip(benchmark::State& state, const Program_Run& run);

struct Stopped_Run {
    bool stopped = false;     // the command was still running when the stop came
    double seconds = 0.0;     // from the stop to the next line's output (the prompt)
    int status = -1;          // the exit status, -1 when the program did not end normally
};

// Runs orvel-console on pipes: the Setup lines, then, once they have run, Command; Delay
// seconds after Command was given it gets SIGINT (the break key of a script), and the time is
// taken until the output of a line after Command has arrived, that is until the console took its
// next line. A Command that ended before the stop gives Stopped false. With Answer, the time is
// taken until Answer has arrived after the stop (the line a report writes when a stop ends the
// part it computes), else, and when no Answer comes (a stop while lines are written ends the
// whole report), until the next line's output. The output is read all along, so the console
// never waits on a full pipe.
Stopped_Run Run_And_Stop(const std::vector<std::string>& setup, const std::string& command, double delay,
                         const std::filesystem::path& home = {}, const std::string& answer = {});

// ---- The interpreter in-process ---------------------------------------------------------------

// The program's modules started once, as orvel-console starts them, on Home (), with the
// terminal back end writing its output to /dev/null.
class Session {
public:
    // The session of the run, started on first use; its terminal is installed again at every
    // call, since other cases install front ends of their own.
    static Session& Get();
    // Makes the scale memories afresh with capacity Max_Scale_Size (what a start with that
    // setting makes). Cases that use the session set the capacity they need first.
    void Set_Capacity(int max_scale_size);
    // Executes one command line.
    void Run(const std::string& line);

private:
    Session();
};

}  // namespace Orvel_Bench
