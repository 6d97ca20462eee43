// EQUALTEMP/SHORTDATA 15000 as typed: the short report on 15000 divisions of the octave, the
// largest division for which it still searches the unique limits; target: under 1 s. Beside it
// the short report on 12 divisions, whose searches are all small, as the measure of the report's
// fixed part (its 243 val candidates with three fits each among it). EQUALTEMP/DATA 311 (target:
// under 0.5 s) and 1200 (target: under 2 s), the full report with its generator search, Myhill
// count and distributions. EQUALTEMP/SHORTDATA 32137, a division consistent up to the 36th
// harmonic, whose diameter line walks the lattices of every odd limit up to 35 (target: under 1 s).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/orvel_bench.hpp"

namespace {

void Run_Report(benchmark::State& state, const std::string& line) {
    Orvel_Bench::Session& session = Orvel_Bench::Session::Get();
    session.Set_Capacity(1200);
    session.Run(line);
    for (auto _ : state) session.Run(line);
}

void Equaltemp_Shortdata_15000(benchmark::State& state) { Run_Report(state, "equaltemp/shortdata 15000"); }
BENCHMARK(Equaltemp_Shortdata_15000)->Unit(benchmark::kMillisecond)->UseRealTime();

void Equaltemp_Shortdata_12(benchmark::State& state) { Run_Report(state, "equaltemp/shortdata 12"); }
BENCHMARK(Equaltemp_Shortdata_12)->Unit(benchmark::kMillisecond)->UseRealTime();

void Equaltemp_Shortdata_32137(benchmark::State& state) { Run_Report(state, "equaltemp/shortdata 32137"); }
BENCHMARK(Equaltemp_Shortdata_32137)->Unit(benchmark::kMillisecond)->UseRealTime();
ORVEL_BENCH_COMPARE_WITHIN("Equaltemp_Shortdata_32137", "Equaltemp_Shortdata_12", 1.0);

void Equaltemp_Data_311(benchmark::State& state) { Run_Report(state, "equaltemp/data 311"); }
BENCHMARK(Equaltemp_Data_311)->Unit(benchmark::kMillisecond)->UseRealTime();

void Equaltemp_Data_1200(benchmark::State& state) { Run_Report(state, "equaltemp/data 1200"); }
BENCHMARK(Equaltemp_Data_1200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
