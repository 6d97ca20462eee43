// Benchmarks of the divisor sets of CPS/DUDON: the divisors of 2^30 (31 of them, from 30 prime
// factors that as sub-collections would number 2^30) and of 720720 (240 divisors of 7 distinct
// primes), each built into a scale of the default capacity. The enumeration walks the exponents
// of the distinct primes: about 10 microseconds for 2^30 and half a millisecond for 720720 (each
// new divisor is looked up among those already found).
#include <benchmark/benchmark.h>

#include "construct/make_scale.hpp"

namespace {

void Divisors_Of(benchmark::State& state, int32_t n) {
    for (auto _ : state) {
        Scale_Bounded::Scale s(1200);
        Make_Scale::Divisor_Scale(s, Pitches::From_Integer(n));
        benchmark::DoNotOptimize(s.Count());
    }
}

void BM_Divisor_Set_Power_Of_Two_30(benchmark::State& state) { Divisors_Of(state, 1073741824); }
void BM_Divisor_Set_720720(benchmark::State& state) { Divisors_Of(state, 720720); }

}  // namespace

BENCHMARK(BM_Divisor_Set_Power_Of_Two_30);
BENCHMARK(BM_Divisor_Set_720720);
