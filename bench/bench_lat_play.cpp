// The 2D lattice player's full redraw of a lattice of 1,200 cells (40 columns by 30 rows: the
// Pythagorean scale of ten fifths on generators 3 and 5 with 29 extra rows and columns), each
// cell filled, outlined and labelled with its note name and cents, into a picture of
// 1600 x 1000 pixels (target: under 20 ms); counter redraw_ms against the target.
#include <benchmark/benchmark.h>
#include <gtkmm/drawingarea.h>

#include <chrono>

#include "bench/gui_toolkit.hpp"
#include "bench/orvel_bench.hpp"
#include "desktop/scale_desktop.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "views/analyse/lat_play_drawing.hpp"
#include "views/analyse/lat_play_geometry.hpp"

namespace {

namespace C = Lat_Play_Dialog_Pkg::Callbacks;

void Lattice_Redraw_1200_Cells(benchmark::State& state) {
    if (!Orvel_Bench::Toolkit_Started()) {
        state.SkipWithError("no display");
        return;
    }
    Orvel_Bench::Session& session = Orvel_Bench::Session::Get();
    session.Set_Capacity(1200);
    session.Run("equaltemp 12");
    Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
    Scale_Bounded::Clear(s);
    int32_t n = 1, d = 1;
    for (int k = 1; k <= 10; ++k) {
        n *= 3;
        while (n > 2 * d) d *= 2;
        Scale_Bounded::Append(s, Pitches::From_Fraction(n, d));
    }
    Scale_Bounded::Append(s, Pitches::From_Integer(2));
    C::Reset_State(1200);
    C::Lattice_State.Horizontal_Generator = Pitches::From_Integer(3);
    C::Lattice_State.Vertical_Generator = Pitches::From_Integer(5);
    C::Lattice_State.Add_Extra = 29;
    C::Compute_Positions();
    C::Read_Drawing_Settings();
    Gtk::DrawingArea widget;
    constexpr int Width = 1600, Height = 1000;
    const Cairo::RefPtr<Cairo::ImageSurface> picture = Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, Width, Height);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        C::Draw_Lattice(widget, Cairo::Context::create(picture), Width, Height);
        picture->flush();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const C::Layout_Record& l = C::Lattice_State.Lattice_Layout;
    state.counters["redraw_ms"] = seconds * 1000.0;
    state.counters["cells"] = (l.Col_Max - l.Col_Min + 1) * (l.Row_Max - l.Row_Min + 1);
}

void Lattice_Redraw_Target_20_ms(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
    state.counters["redraw_ms"] = 20.0;
}

}  // namespace

BENCHMARK(Lattice_Redraw_1200_Cells)->Unit(benchmark::kMillisecond);
BENCHMARK(Lattice_Redraw_Target_20_ms);
ORVEL_BENCH_COMPARE_COUNTER("Lattice_Redraw_1200_Cells", "Lattice_Redraw_Target_20_ms", "redraw_ms", 1.0);
