// The chromatic clavier's keyboard, laid out and drawn whole into a picture of its size, as each
// change of the scale, the notation, the size or the octaves makes it: 31-tone equal temperament
// in E31 over 10 octaves at 1600 x 350 pixels (target: under 20 ms) and a scale of 1,200 degrees
// in E12 over one octave (target: under 200 ms); counter layout_ms against the targets.
#include <benchmark/benchmark.h>
#include <pangomm/init.h>

#include <chrono>
#include <string>

#include "bench/orvel_bench.hpp"
#include "notation/pitch_notations.hpp"
#include "views/analyse/seven_dialog_callbacks.hpp"

namespace {

namespace Clav = Seven_Dialog_Pkg::Callbacks;

void Lay_Out(benchmark::State& state, const std::string& scale, const char* notation, int octaves, int width) {
    static const bool pango_ready = (Pango::init(), true);  // the C++ wrappers of the text layouts
    (void)pango_ready;
    Orvel_Bench::Session& session = Orvel_Bench::Session::Get();
    session.Set_Capacity(1200);
    session.Run(scale);
    session.Run(std::string("set notation ") + notation);
    Clav::Octaves = octaves;
    Clav::Oct_Shift = 0;
    constexpr int Height = 350;
    const Cairo::RefPtr<Cairo::ImageSurface> picture = Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, width, Height);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const Cairo::RefPtr<Cairo::Context> cr = Cairo::Context::create(picture);
        Clav::Build_Keyboard(cr, width, Height);
        picture->flush();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(Clav::Column_Count);
    }
    state.counters["layout_ms"] = seconds * 1000.0;
    state.counters["white_keys"] = Clav::Column_Count;
    state.counters["degrees"] = static_cast<double>(Clav::Degree_Kind.size());
    state.counters["black_rows"] = Clav::Max_Black;
    Clav::Octaves = 1;
}

void Clavier_Layout_31_Tones_10_Octaves(benchmark::State& state) { Lay_Out(state, "equaltemp 31", "E31", 10, 1600); }
void Clavier_Layout_1200_Tones(benchmark::State& state) { Lay_Out(state, "equaltemp 1200", "E12", 1, 1600); }

void Clavier_Layout_Target_20_ms(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
    state.counters["layout_ms"] = 20.0;
}
void Clavier_Layout_Target_200_ms(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
    state.counters["layout_ms"] = 200.0;
}

}  // namespace

BENCHMARK(Clavier_Layout_31_Tones_10_Octaves)->Unit(benchmark::kMillisecond);
BENCHMARK(Clavier_Layout_1200_Tones)->Unit(benchmark::kMillisecond);
BENCHMARK(Clavier_Layout_Target_20_ms);
BENCHMARK(Clavier_Layout_Target_200_ms);
ORVEL_BENCH_COMPARE_COUNTER("Clavier_Layout_31_Tones_10_Octaves", "Clavier_Layout_Target_20_ms", "layout_ms", 1.0);
ORVEL_BENCH_COMPARE_COUNTER("Clavier_Layout_1200_Tones", "Clavier_Layout_Target_200_ms", "layout_ms", 1.0);
