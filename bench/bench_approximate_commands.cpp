// APPROXIMATE of 12-ET as typed, with the primes 2 .. 29 of the start: /CONSISTENT 12 29 and
// /WEIGHTED (target: under 0.5 s each), with the start's attribute CENTS and with HARMON, beside
// plain APPROXIMATE of the same scale in the same run. HOBBIT and HOBBIT/FULL with the patent val
// of the primes 2 .. 29, of 11, 13 and 1200 notes (target: within 10 times that plain APPROXIMATE).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "bench/orvel_bench.hpp"
#include "analysis/harmonicity.hpp"
#include "construct/make_scale.hpp"

namespace {

// The attribute is set once, ahead of the timed loop, so its cost is not measured.
void Run_Approximate(benchmark::State& state, const std::string& attribute, const std::string& command) {
    Orvel_Bench::Session& session = Orvel_Bench::Session::Get();
    session.Set_Capacity(2000);
    session.Run("set attribute " + attribute);
    for (auto _ : state) {
        // Each iteration needs a fresh 12-ET as its input, or the second would approximate the
        // result of the first. Pausing the clock keeps the rebuilding out of the measured time.
        state.PauseTiming();
        session.Run("equaltemp 12");
        state.ResumeTiming();
        session.Run(command);
    }
    // The other benchmarks use the session from the same Get, so the HARMON setting must not stay
    // behind for them.
    session.Run("set attribute cents");
}

void Approximate_12_ET_Plain(benchmark::State& state) { Run_Approximate(state, "cents", "approximate"); }
BENCHMARK(Approximate_12_ET_Plain)->Unit(benchmark::kMillisecond)->UseRealTime();

void Approximate_12_ET_Consistent_12_29_Cents(benchmark::State& state) {
    Run_Approximate(state, "cents", "approximate/consistent 12 29");
}
// Iterations (1) stops the library from repeating the command until its minimum time is filled;
// the figure is therefore a single sample of wall-clock time.
BENCHMARK(Approximate_12_ET_Consistent_12_29_Cents)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void Approximate_12_ET_Weighted_Cents(benchmark::State& state) {
    Run_Approximate(state, "cents", "approximate/weighted");
}
BENCHMARK(Approximate_12_ET_Weighted_Cents)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void Approximate_12_ET_Consistent_12_29_Harmon(benchmark::State& state) {
    Run_Approximate(state, "harmon", "approximate/consistent 12 29");
}
BENCHMARK(Approximate_12_ET_Consistent_12_29_Harmon)->Unit(benchmark::kMillisecond)->UseRealTime();

void Approximate_12_ET_Weighted_Harmon(benchmark::State& state) {
    Run_Approximate(state, "harmon", "approximate/weighted");
}
BENCHMARK(Approximate_12_ET_Weighted_Harmon)->Unit(benchmark::kMillisecond)->UseRealTime();

// Benchmarks are named by strings here, so a renamed function must be changed in these lines too.
ORVEL_BENCH_COMPARE_WITHIN("Approximate_12_ET_Consistent_12_29_Cents", "Approximate_12_ET_Plain", 0.5);
ORVEL_BENCH_COMPARE_WITHIN("Approximate_12_ET_Weighted_Cents", "Approximate_12_ET_Plain", 0.5);
ORVEL_BENCH_COMPARE_WITHIN("Approximate_12_ET_Consistent_12_29_Harmon", "Approximate_12_ET_Plain", 0.5);
ORVEL_BENCH_COMPARE_WITHIN("Approximate_12_ET_Weighted_Harmon", "Approximate_12_ET_Plain", 0.5);

void Run_Hobbit(benchmark::State& state, const std::string& command) {
    Orvel_Bench::Session& session = Orvel_Bench::Session::Get();
    // Leaves room for the largest scale asked for below, 1200 notes.
    session.Set_Capacity(2000);
    // The command carries the number of notes, the period and the highest prime, so no scale has
    // to be rebuilt between iterations.
    for (auto _ : state) session.Run(command);
}

void Hobbit_11_29_Limit(benchmark::State& state) { Run_Hobbit(state, "hobbit 11 2/1 29"); }
BENCHMARK(Hobbit_11_29_Limit)->Unit(benchmark::kMillisecond)->UseRealTime();
void Hobbit_13_29_Limit(benchmark::State& state) { Run_Hobbit(state, "hobbit 13 2/1 29"); }
BENCHMARK(Hobbit_13_29_Limit)->Unit(benchmark::kMillisecond)->UseRealTime();
void Hobbit_Full_13_29_Limit(benchmark::State& state) { Run_Hobbit(state, "hobbit/full 13 2/1 29"); }
BENCHMARK(Hobbit_Full_13_29_Limit)->Unit(benchmark::kMillisecond)->UseRealTime();
void Hobbit_1200_29_Limit(benchmark::State& state) { Run_Hobbit(state, "hobbit 1200 2/1 29"); }
BENCHMARK(Hobbit_1200_29_Limit)->Unit(benchmark::kMillisecond)->UseRealTime();
void Hobbit_Full_1200_29_Limit(benchmark::State& state) { Run_Hobbit(state, "hobbit/full 1200 2/1 29"); }
BENCHMARK(Hobbit_Full_1200_29_Limit)->Unit(benchmark::kMillisecond)->UseRealTime();

// The walk of the whole box that HOBBIT 11 took before, once (some 10 s).
void Hobbit_11_29_Limit_Whole_Box(benchmark::State& state) {
    Orvel_Bench::Session::Get();
    // One entry for each of the ten primes from 2 to 29, indexed from 1 to match Nth_Prime.
    Indexed_Vector<int32_t> val(1, 10, 0);
    for (int32_t i = 1; i <= 10; ++i)
        val(i) = static_cast<int32_t>(std::lround(std::log2(static_cast<double>(Harmonicity::Nth_Prime(i))) * 11.0));
    Scale_Bounded::Scale s(100);
    // Calls the construction directly, so unlike the benchmarks above the time holds no command
    // handling.
    for (auto _ : state) Make_Scale::Hobbit_Scale_By_Box(s, 11, Pitches::Octave, val, false);
}
BENCHMARK(Hobbit_11_29_Limit_Whole_Box)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

ORVEL_BENCH_COMPARE("Hobbit_11_29_Limit", "Approximate_12_ET_Plain", 10.0);
// Gets the much wider factor of 1000, as it walks the whole box; the other HOBBIT runs are held to
// 10 times the plain command.
ORVEL_BENCH_COMPARE("Hobbit_11_29_Limit_Whole_Box", "Approximate_12_ET_Plain", 1000.0);
ORVEL_BENCH_COMPARE("Hobbit_13_29_Limit", "Approximate_12_ET_Plain", 10.0);
ORVEL_BENCH_COMPARE("Hobbit_Full_13_29_Limit", "Approximate_12_ET_Plain", 10.0);
ORVEL_BENCH_COMPARE("Hobbit_1200_29_Limit", "Approximate_12_ET_Plain", 10.0);
ORVEL_BENCH_COMPARE("Hobbit_Full_1200_29_Limit", "Approximate_12_ET_Plain", 10.0);

}  // namespace
