// SHOW/SUBSET COMBINATION on the 40-note equal scale, the largest it takes: 2^20 sums of the
// first half's steps sorted once, then one bisection for each of the 2^20 sets of the second
// half, most of which meet a sum (720 cents is 24 of the 40 steps); target: under 2 s. Beside
// it the same search on 12 notes, the command's fixed part.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/orvel_bench.hpp"

namespace {

void Run_Subsets(benchmark::State& state, int division, const std::string& target) {
    Orvel_Bench::Session& session = Orvel_Bench::Session::Get();
    session.Set_Capacity(1200);
    session.Run("clear");
    session.Run("equaltemp " + std::to_string(division));
    const std::string line = "show/subset combination " + target;
    for (auto _ : state) session.Run(line);
}

void Show_Subset_Combination_40(benchmark::State& state) { Run_Subsets(state, 40, "720.0"); }
BENCHMARK(Show_Subset_Combination_40)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void Show_Subset_Combination_12(benchmark::State& state) { Run_Subsets(state, 12, "3/2"); }
BENCHMARK(Show_Subset_Combination_12)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
