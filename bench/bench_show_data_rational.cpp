// SHOW DATA on a just scale of 35 notes over 18 primes (2 to 61), the largest scale whose vals
// are searched in a box: the rational section with its val search must end within 5 s (the
// whole report is timed, so the target holds for the section with room to spare).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/orvel_bench.hpp"

namespace {

// The odd numbers 3 to 63 and 65, 69 and 75, each taken down into the octave above 1/1, and 2/1.
const char* const Scale_35 =
    "append/line 65/64 33/32 17/16 69/64 35/32 9/8 37/32 75/64 19/16 39/32 5/4 41/32 21/16 43/32 11/8 45/32 23/16 "
    "47/32 3/2 49/32 25/16 51/32 13/8 53/32 27/16 55/32 7/4 57/32 29/16 59/32 15/8 61/32 31/16 63/32 2/1";

void Show_Data_Rational_35_Notes_18_Primes(benchmark::State& state) {
    Orvel_Bench::Session& session = Orvel_Bench::Session::Get();
    session.Set_Capacity(2000);
    session.Run("clear");
    session.Run(Scale_35);
    for (auto _ : state) session.Run("show data");
}
BENCHMARK(Show_Data_Rational_35_Notes_18_Primes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
