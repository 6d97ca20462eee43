// A stop during long work, as a script's user gives it: orvel-console runs one long command,
// gets SIGINT (the break key) 0.5 s after its start, and the case measures the time from the
// signal until the console has run its next line, the time to the prompt (target: under 0.1 s
// for each command). The commands are the long searches and reports: DIVIDE and
// DIVIDE/SUPER_LIMIT of 3/2 into 7 steps, RATIO/LIMITED/FAREY of 700 cents up to the bound
// 2,000,000,000, SHOW DATA of an unequal 3,000-note scale (to the line that ends the block it
// computes: the report goes on with its next block), APPROXIMATE/WEIGHTED of the 7-note equal
// scale by EXPRESSION and EQUALTEMP/CONSISTENT, which lists until it is stopped. The baseline is the
// same measurement of a console that runs a short command (ECHO) when it is stopped: the cost
// of the signal, the pipes and the next line.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/orvel_bench.hpp"

namespace {

constexpr double Stop_After = 0.5;  // seconds

// Cancels: whether the stop ends the command as cancelled, a failed line of the script, after which
// the console ends with 1; a stop during SHOW DATA ends one block and the report goes on, so the
// console ends with 0.
void Run_Stopped(benchmark::State& state, const std::vector<std::string>& setup, const std::string& command,
                 bool must_run = true, const std::string& answer = {}, bool cancels = true) {
    const auto home = Orvel_Bench::Home({"Max_Scale_Size 5000"});
    double seconds = 0.0;
    for (auto _ : state) {
        const Orvel_Bench::Stopped_Run run = Orvel_Bench::Run_And_Stop(setup, command, Stop_After, home, answer);
        if (run.status != (run.stopped && cancels ? 1 : 0)) {
            state.SkipWithError("the console failed");
            break;
        }
        if (must_run && !run.stopped) {
            state.SkipWithError("the command ended before the stop");
            break;
        }
        seconds = run.seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["to_prompt_s"] = seconds;
}

void Stop_Baseline_Echo(benchmark::State& state) { Run_Stopped(state, {}, "echo waiting", false); }
BENCHMARK(Stop_Baseline_Echo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void Stop_Divide_3_2_7(benchmark::State& state) { Run_Stopped(state, {}, "divide 3/2 7"); }
BENCHMARK(Stop_Divide_3_2_7)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
ORVEL_BENCH_COMPARE_WITHIN("Stop_Divide_3_2_7", "Stop_Baseline_Echo", 0.1);

void Stop_Divide_Super_Limit_3_2_7(benchmark::State& state) { Run_Stopped(state, {}, "divide/super_limit 3/2 7"); }
BENCHMARK(Stop_Divide_Super_Limit_3_2_7)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
ORVEL_BENCH_COMPARE_WITHIN("Stop_Divide_Super_Limit_3_2_7", "Stop_Baseline_Echo", 0.1);

void Stop_Ratio_Limited_Farey(benchmark::State& state) {
    Run_Stopped(state, {}, "ratio/limited/farey 700.0 2000000000 7");
}
BENCHMARK(Stop_Ratio_Limited_Farey)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
ORVEL_BENCH_COMPARE_WITHIN("Stop_Ratio_Limited_Farey", "Stop_Baseline_Echo", 0.1);

// A stop while SHOW DATA computes ends the block it computes, with its line "* ... interrupted *",
// and the report goes on with the next block: the time is taken to that line.
void Stop_Show_Data_3000_Unequal(benchmark::State& state) {
    Run_Stopped(state, Orvel_Bench::Unequal_Scale_Lines(3000), "show data", true, " interrupted *", false);
}
BENCHMARK(Stop_Show_Data_3000_Unequal)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
ORVEL_BENCH_COMPARE_WITHIN("Stop_Show_Data_3000_Unequal", "Stop_Baseline_Echo", 0.1);

// Weighted by EXPRESSION, any function of the pitch, the search has no bound and walks the whole box.
void Stop_Approximate_Weighted_7(benchmark::State& state) {
    Run_Stopped(state, {"equaltemp 7", "set attribute expression"}, "approximate/weighted");
}
BENCHMARK(Stop_Approximate_Weighted_7)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
ORVEL_BENCH_COMPARE_WITHIN("Stop_Approximate_Weighted_7", "Stop_Baseline_Echo", 0.1);

void Stop_Equaltemp_Consistent_9(benchmark::State& state) { Run_Stopped(state, {}, "equaltemp/consistent 9"); }
BENCHMARK(Stop_Equaltemp_Consistent_9)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
ORVEL_BENCH_COMPARE_WITHIN("Stop_Equaltemp_Consistent_9", "Stop_Baseline_Echo", 0.1);

}  // namespace
