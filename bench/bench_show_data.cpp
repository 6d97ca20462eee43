// SHOW DATA as typed on large scales: a 311-note scale of unequal steps (target: under 0.5 s) and
// a 1200-note one (under 0.4 s), each beside the equal scale of as many notes. SHOW DATA of just
// scales whose JI-epimorphism search has a large box, searched whole (target: under 0.5 s): 20
// notes over 12 primes (a box of 8,910,000 vals) and 35 notes over 18 primes (2.6e13 vals), beside
// SHOW DATA of 20 equal steps; and the search of the 20 notes' box alone, the pruned walk against
// the walk that tests every val (target: under a twentieth of its time).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/orvel_bench.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/show_data/ji_epimorphism_search.hpp"
#include "model/scale_bounded.hpp"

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

// Twelve primes in twenty notes, with one weakly and one JI-epimorphic val.
const std::string Epimorphic_20 =
    "323/312 224/209 232/209 224/195 44/37 85/69 217/170 343/260 377/276 147/104 363/248 341/225 91/58 13/8 "
    "37/22 195/112 119/66 209/112 85/44 2/1";
// The odd primes up to 61 taken into the octave, and products of two of them: no val is accepted.
const std::string Products_35 =
    "1037/1024 59/58 41/40 2173/2048 17/16 1024/901 37/32 2048/1739 19/16 5/4 41/32 512/391 1357/1024 43/32 "
    "2809/2048 11/8 1024/731 23/16 47/32 3/2 51/32 13/8 31/19 4096/2501 53/32 106/61 7/4 4096/2279 29/16 "
    "59/32 4096/2173 61/32 31/16 80/41 2/1";

void Run_Show_Data_Of(benchmark::State& state, const std::string& ratios) {
    Orvel_Bench::Session& session = Orvel_Bench::Session::Get();
    session.Set_Capacity(2000);
    session.Run("clear");
    session.Run("append/line " + ratios);
    for (auto _ : state) session.Run("show data");
}

void Show_Data_20_Equal(benchmark::State& state) { Run_Show_Data(state, 20, true); }
BENCHMARK(Show_Data_20_Equal)->Unit(benchmark::kMillisecond)->UseRealTime();

void Show_Data_20_Epimorphic(benchmark::State& state) { Run_Show_Data_Of(state, Epimorphic_20); }
BENCHMARK(Show_Data_20_Epimorphic)->Unit(benchmark::kMillisecond)->UseRealTime();

void Show_Data_35_Products(benchmark::State& state) { Run_Show_Data_Of(state, Products_35); }
BENCHMARK(Show_Data_35_Products)->Unit(benchmark::kMillisecond)->UseRealTime();

// The search of the box alone, Pruned or testing every val; counter vals: the vals found.
void Run_Search(benchmark::State& state, bool pruned) {
    Scale_Bounded::Scale s(100);
    Scale_Callbacks::Parse_Pitch_List(s, Epimorphic_20);
    namespace J = Scale_Functions::Ji_Epimorphisms;
    J::Box box;
    J::Make_Box(Scale_Bounded::To_Array(s), s.Count(), box);
    int64_t found = 0;
    for (auto _ : state) {
        found = 0;
        (pruned ? J::Walk_Pruned : J::Walk_Every_Val)(box, [&](const std::vector<int64_t>&, bool) { ++found; });
    }
    state.counters["vals"] = static_cast<double>(found);
}

void Ji_Epimorphisms_20_Every_Val(benchmark::State& state) { Run_Search(state, false); }
BENCHMARK(Ji_Epimorphisms_20_Every_Val)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void Ji_Epimorphisms_20_Pruned(benchmark::State& state) { Run_Search(state, true); }
BENCHMARK(Ji_Epimorphisms_20_Pruned)->Unit(benchmark::kMillisecond)->UseRealTime();

ORVEL_BENCH_COMPARE_WITHIN("Show_Data_311_Unequal", "Show_Data_311_Equal", 0.5);
ORVEL_BENCH_COMPARE_WITHIN("Show_Data_20_Epimorphic", "Show_Data_20_Equal", 0.5);
ORVEL_BENCH_COMPARE_WITHIN("Show_Data_35_Products", "Show_Data_20_Equal", 0.5);
ORVEL_BENCH_COMPARE("Ji_Epimorphisms_20_Pruned", "Ji_Epimorphisms_20_Every_Val", 0.05);
ORVEL_BENCH_COMPARE_WITHIN("Show_Data_1200_Unequal", "Show_Data_1200_Equal", 0.4);

}  // namespace
