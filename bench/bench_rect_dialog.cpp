// The tone counts of the rectangular scale window, which it recomputes on every change of a spin
// button: the widest ranges (numerators and denominators 1 to 1,000,000) in each of the four
// kinds, normalized, and the lower triangle that holds no pair (numerators 500,000 to 1,000,000
// over denominators 1 to 400,000, 2 * 10**11 pairs of which none counts). Target: under 20 ms a
// count (counter count_ms, the median of the case's own repetitions against 20).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/orvel_bench.hpp"
#include "dialogs/new/rect_dialog.hpp"
#include "model/scale_bounded.hpp"

namespace {

using Rect_Dialog_Pkg::Rectangle_Values;

void Count(benchmark::State& state, const Rectangle_Values& values) {
    double seconds = 0;
    int32_t count = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        try {
            count = Rect_Dialog_Pkg::Tone_Count(values);
        } catch (const Scale_Bounded::OVERFLOW&) {
            count = -1;  // what the window shows as "Overflow in scale size"
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(count);
    }
    state.counters["count_ms"] = seconds * 1000.0;
    state.counters["tones"] = count;
}

Rectangle_Values Widest(bool add, bool subtract, bool triangle) {
    return {.first_num = 1, .last_num = 1000000, .num_step = 1, .first_den = 1, .last_den = 1000000, .den_step = 1,
            .add = add, .subtract = subtract, .triangle = triangle, .normalize = true};
}

void Rectangle_Count_Widest_Rectangle(benchmark::State& state) { Count(state, Widest(false, false, false)); }
void Rectangle_Count_Widest_Triangle(benchmark::State& state) { Count(state, Widest(false, false, true)); }
void Rectangle_Count_Widest_Add(benchmark::State& state) { Count(state, Widest(true, false, false)); }
void Rectangle_Count_Widest_Subtract(benchmark::State& state) { Count(state, Widest(false, true, false)); }
void Rectangle_Count_Empty_Triangle(benchmark::State& state) {
    Count(state, {.first_num = 500000, .last_num = 1000000, .num_step = 1, .first_den = 1, .last_den = 400000, .den_step = 1,
                  .add = false, .subtract = false, .triangle = true, .normalize = true});
}

void Rectangle_Count_Target(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
    state.counters["count_ms"] = 20.0;
}

}  // namespace

BENCHMARK(Rectangle_Count_Widest_Rectangle)->Unit(benchmark::kMillisecond);
BENCHMARK(Rectangle_Count_Widest_Triangle)->Unit(benchmark::kMillisecond);
BENCHMARK(Rectangle_Count_Widest_Add)->Unit(benchmark::kMillisecond);
BENCHMARK(Rectangle_Count_Widest_Subtract)->Unit(benchmark::kMillisecond);
BENCHMARK(Rectangle_Count_Empty_Triangle)->Unit(benchmark::kMillisecond);
BENCHMARK(Rectangle_Count_Target);
ORVEL_BENCH_COMPARE_COUNTER("Rectangle_Count_Widest_Rectangle", "Rectangle_Count_Target", "count_ms", 1.0);
ORVEL_BENCH_COMPARE_COUNTER("Rectangle_Count_Widest_Triangle", "Rectangle_Count_Target", "count_ms", 1.0);
ORVEL_BENCH_COMPARE_COUNTER("Rectangle_Count_Widest_Add", "Rectangle_Count_Target", "count_ms", 1.0);
ORVEL_BENCH_COMPARE_COUNTER("Rectangle_Count_Widest_Subtract", "Rectangle_Count_Target", "count_ms", 1.0);
ORVEL_BENCH_COMPARE_COUNTER("Rectangle_Count_Empty_Triangle", "Rectangle_Count_Target", "count_ms", 1.0);
