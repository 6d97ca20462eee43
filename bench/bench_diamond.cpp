// The tonality diamond drawn whole with its ratio labels into a picture of the window's first
// size, 850 x 700, as each change of the scale, the tilt or the mirror makes it: the harmonics 65
// to 127 over 64, whose 32 x 32 identities fill the grid (target: under 20 ms; counter draw_ms
// against it), upright and tilted.
#include <benchmark/benchmark.h>
#include <pangomm/init.h>

#include <chrono>

#include "bench/orvel_bench.hpp"
#include "desktop/scale_desktop.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "views/analyse/diamond_dialog.hpp"

namespace {

namespace Diamond = Diamond_Dialog_Pkg::Callbacks;

void Draw(benchmark::State& state, bool tilted) {
    static const bool pango_ready = (Pango::init(), true);  // the C++ wrappers of the text layouts
    (void)pango_ready;
    Orvel_Bench::Session::Get();
    Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
    Scale_Bounded::Clear(s);
    for (int n = 65; n <= 128; ++n) Scale_Bounded::Append(s, Pitches::From_Fraction(n, 64));
    Diamond::Reset_State();
    if (tilted) Diamond::On_Tilt_Clicked();
    Diamond::Compute_Diamond();
    const Pango::FontDescription ratio_font("Courier New 10");
    const Pango::FontDescription small_font("Courier New 8");
    const Cairo::RefPtr<Cairo::ImageSurface> picture = Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, 850, 700);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const Cairo::RefPtr<Cairo::Context> cr = Cairo::Context::create(picture);
        cr->set_source_rgb(1, 1, 1);
        cr->paint();
        Diamond::Draw_Diamond(cr, 850, 700, ratio_font, small_font, ratio_font, nullptr);
        picture->flush();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["draw_ms"] = seconds * 1000.0;
    state.counters["identities"] = Diamond::Current_Diamond().K();
    Diamond::Reset_State();
}

void Diamond_Draw_32_Identities(benchmark::State& state) { Draw(state, false); }
void Diamond_Draw_32_Identities_Tilted(benchmark::State& state) { Draw(state, true); }

void Diamond_Draw_Target_20_ms(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
    state.counters["draw_ms"] = 20.0;
}

}  // namespace

BENCHMARK(Diamond_Draw_32_Identities)->Unit(benchmark::kMillisecond);
BENCHMARK(Diamond_Draw_32_Identities_Tilted)->Unit(benchmark::kMillisecond);
BENCHMARK(Diamond_Draw_Target_20_ms);
ORVEL_BENCH_COMPARE_COUNTER("Diamond_Draw_32_Identities", "Diamond_Draw_Target_20_ms", "draw_ms", 1.0);
ORVEL_BENCH_COMPARE_COUNTER("Diamond_Draw_32_Identities_Tilted", "Diamond_Draw_Target_20_ms", "draw_ms", 1.0);
