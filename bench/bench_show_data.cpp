// SHOW DATA as typed on large scales: the 311-note equal scale and a 311-note scale of unequal
// steps (targets: under 2 s each), and a 1200-note scale of unequal steps (under 15 s).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/orvel_bench.hpp"
#include "model/scale_math.hpp"

namespace {

// Appends N degrees in cents, each i * 1200 / N with every third one raised by a tenth of a
// cent, so that the steps come in several sizes; the last degree is 2/1.
void Make_Unequal(Orvel_Bench::Session& session, int n) {
    session.Run("clear");
    std::string line;
    for (int i = 1; i < n; ++i) {
        const double cents = 1200.0 * i / n + (i % 3 == 0 ? 0.1 : 0.0);
        line += Scale_Math::Float_Image(cents, 4);
        if (i % 40 == 0) {
            session.Run("append/line" + line);
            line.clear();
        }
    }
    session.Run("append/line" + line + " 2/1");
}

void Run_Show_Data(benchmark::State& state, int n, bool equal) {
    Orvel_Bench::Session& session = Orvel_Bench::Session::Get();
    session.Set_Capacity(2000);
    if (equal) {
        session.Run("clear");
        session.Run("equaltemp " + std::to_string(n));
    } else {
        Make_Unequal(session, n);
    }
    for (auto _ : state) session.Run("show data");
}

void Show_Data_311_Equal(benchmark::State& state) { Run_Show_Data(state, 311, true); }
BENCHMARK(Show_Data_311_Equal)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void Show_Data_311_Unequal(benchmark::State& state) { Run_Show_Data(state, 311, false); }
BENCHMARK(Show_Data_311_Unequal)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void Show_Data_1200_Unequal(benchmark::State& state) { Run_Show_Data(state, 1200, false); }
BENCHMARK(Show_Data_1200_Unequal)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
