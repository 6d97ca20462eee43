// SHOW DATA as typed on large scales: a 311-note scale of unequal steps (target: under 0.5 s) and
// a 1200-note one (under 0.4 s), each beside the equal scale of as many notes.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/orvel_bench.hpp"

namespace {

void Run_Show_Data(benchmark::State& state, int n, bool equal) {
    Orvel_Bench::Session& session = Orvel_Bench::Session::Get();
    session.Set_Capacity(2000);
    if (equal) {
        session.Run("clear");
        session.Run("equaltemp " + std::to_string(n));
    } else {
        for (const std::string& line : Orvel_Bench::Unequal_Scale_Lines(n)) session.Run(line);
    }
    for (auto _ : state) session.Run("show data");
}

void Show_Data_311_Equal(benchmark::State& state) { Run_Show_Data(state, 311, true); }
BENCHMARK(Show_Data_311_Equal)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void Show_Data_311_Unequal(benchmark::State& state) { Run_Show_Data(state, 311, false); }
BENCHMARK(Show_Data_311_Unequal)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void Show_Data_1200_Equal(benchmark::State& state) { Run_Show_Data(state, 1200, true); }
BENCHMARK(Show_Data_1200_Equal)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void Show_Data_1200_Unequal(benchmark::State& state) { Run_Show_Data(state, 1200, false); }
BENCHMARK(Show_Data_1200_Unequal)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

ORVEL_BENCH_COMPARE_WITHIN("Show_Data_311_Unequal", "Show_Data_311_Equal", 0.5);
ORVEL_BENCH_COMPARE_WITHIN("Show_Data_1200_Unequal", "Show_Data_1200_Equal", 0.4);

}  // namespace
