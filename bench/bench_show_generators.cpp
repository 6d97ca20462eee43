// SHOW GENERATORS 311 on the 311-note equal scale, as typed: 155 candidate generators, each
// placing 311 degrees on its chain and fitting one generator by linear programming; target:
// under 5 s. Beside it SHOW GENERATORS 12 on the 12-note equal scale, the command's fixed part.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/orvel_bench.hpp"

namespace {

void Run_Generators(benchmark::State& state, int division) {
    Orvel_Bench::Session& session = Orvel_Bench::Session::Get();
    session.Set_Capacity(1200);
    session.Run("clear");
    session.Run("equaltemp " + std::to_string(division));
    const std::string line = "show generators " + std::to_string(division);
    for (auto _ : state) session.Run(line);
}

void Show_Generators_311(benchmark::State& state) { Run_Generators(state, 311); }
BENCHMARK(Show_Generators_311)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void Show_Generators_12(benchmark::State& state) { Run_Generators(state, 12); }
BENCHMARK(Show_Generators_12)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
