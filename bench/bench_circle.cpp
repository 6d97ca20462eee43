// The tone circle's drawing and its hit test: Draw_Circle of 72-tone equal temperament with both
// intervals chosen (target: under 15 ms) and of a scale of 1,200 points with note names and
// cents (target: under 150 ms), each a whole picture of the open window at 700 x 600; and
// Nearest_Hit over a hit list of 4,800 entries (target: under 50 microseconds). The drawings need
// an X server (tools/bench.sh starts one when there is no display; without one they are skipped).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/gui_toolkit.hpp"
#include "bench/orvel_bench.hpp"
#include "gui/main_loop.hpp"
#include "views/analyse/circle_dialog.hpp"
#include "views/analyse/circle_dialog_callbacks.hpp"
#include "views/analyse/circle_geometry.hpp"

namespace {

namespace Cb = Circle_Dialog_Pkg::Callbacks;

// The open window on the scale of the line, with the interval lists' rows chosen (0: none).
Circle_Dialog_Pkg::Circle_Dialog_Record* Open(const std::string& scale, int first, int second) {
    Orvel_Bench::Session& session = Orvel_Bench::Session::Get();
    session.Set_Capacity(1200);
    session.Run(scale);
    Circle_Dialog_Pkg::Destroy_Window();
    Circle_Dialog_Pkg::Show_Dialog();
    Main_Loop::Process_Pending_Events();
    Circle_Dialog_Pkg::Circle_Dialog_Record* window = Circle_Dialog_Pkg::Instance();
    if (window == nullptr) return nullptr;
    window->Interval_1_Combo->set_active(first);
    window->Interval_2_Combo->set_active(second);
    Main_Loop::Process_Pending_Events();
    return window;
}

void Draw(benchmark::State& state, const std::string& scale, int first, int second) {
    if (!Orvel_Bench::Toolkit_Started()) {
        state.SkipWithError("no X display");
        return;
    }
    Circle_Dialog_Pkg::Circle_Dialog_Record* window = Open(scale, first, second);
    if (window == nullptr) {
        state.SkipWithError("the tone circle did not open");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Cb::Draw_Circle();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(Cb::Hits.Entries.size());
    }
    state.counters["draw_ms"] = seconds * 1000.0;
    state.counters["entries"] = static_cast<double>(Cb::Hits.Entries.size());
    Circle_Dialog_Pkg::Destroy_Window();
    Main_Loop::Process_Pending_Events();
}

// Interval 1 the fifth (42 steps, row 42) and interval 2 the major third (23 steps).
void Circle_Draw_72_Tones_Two_Intervals(benchmark::State& state) { Draw(state, "equaltemp 72", 42, 23); }
void Circle_Draw_1200_Points_Names_Cents(benchmark::State& state) { Draw(state, "equaltemp 1200", 0, 0); }

void Circle_Draw_Target_15_ms(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
    state.counters["draw_ms"] = 15.0;
}
void Circle_Draw_Target_150_ms(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
    state.counters["draw_ms"] = 150.0;
}

// 4,800 entries of every kind spread over a circle of radius 300.
void Circle_Nearest_Hit_4800(benchmark::State& state) {
    Cb::Hit_List list;
    list.Capacity = 4800;
    const Cb::Frame f{350, 300, 280, false};
    for (int i = 0; i < 4800; ++i) {
        const double a = i / 4800.0;
        const auto kind = static_cast<Cb::Hit_Kind>(i % 5);
        list.Entries.push_back({kind, i % 1200, (i + 7) % 1200, (i + 11) % 1200, Cb::Polar_To_Point(f, a, 270, 270),
                                Cb::Polar_To_Point(f, a + 0.3, 288, 288), Cb::Polar_To_Point(f, a + 0.5, 280, 280)});
    }
    int x = 0;
    for (auto _ : state) {
        x = (x + 37) % 700;
        benchmark::DoNotOptimize(Cb::Nearest_Hit(list, x, 211, false, false));
    }
}

void Circle_Nearest_Hit_Target_50_us(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
}

}  // namespace

BENCHMARK(Circle_Draw_72_Tones_Two_Intervals)->Unit(benchmark::kMillisecond);
BENCHMARK(Circle_Draw_1200_Points_Names_Cents)->Unit(benchmark::kMillisecond);
BENCHMARK(Circle_Draw_Target_15_ms);
BENCHMARK(Circle_Draw_Target_150_ms);
BENCHMARK(Circle_Nearest_Hit_4800)->Unit(benchmark::kMicrosecond);
BENCHMARK(Circle_Nearest_Hit_Target_50_us);
ORVEL_BENCH_COMPARE_COUNTER("Circle_Draw_72_Tones_Two_Intervals", "Circle_Draw_Target_15_ms", "draw_ms", 1.0);
ORVEL_BENCH_COMPARE_COUNTER("Circle_Draw_1200_Points_Names_Cents", "Circle_Draw_Target_150_ms", "draw_ms", 1.0);
ORVEL_BENCH_COMPARE_WITHIN("Circle_Nearest_Hit_4800", "Circle_Nearest_Hit_Target_50_us", 50e-6);
