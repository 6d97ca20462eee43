// Benchmark of two views' pictures, drawn again on an 800 x 800 area: the triad player's pitch
// plane of a 72-note scale with the diagonals of odd limit 15 (target: under 20 ms), and the
// horogram with a ring of 1,000 spokes (target: under 30 ms). Each case opens its window on the
// X server (tools/bench.sh starts one when there is no display; without one the cases are
// skipped) and times the area's Redraw, which paints the whole picture on its surface.
#include <benchmark/benchmark.h>

#include <string>

#include <glib.h>

#include "bench/gui_toolkit.hpp"
#include "bench/orvel_bench.hpp"
#include "gui/main_loop.hpp"
#include "views/analyse/hora_dialog.hpp"
#include "views/analyse/triad_dialog.hpp"

namespace {

// The area asked for 800 x 800 pixels and the window shown until the area has that size.
template <typename Window>
bool Sized_800(Window& window) {
    window.Area->set_size_request(800, 800);
    window.show_all();
    // A busy X server answers late: up to 5 s.
    for (int i = 0; i < 500 && window.Area->Picture_Width() < 800; ++i) {
        Main_Loop::Process_Pending_Events();
        g_usleep(10000);
    }
    window.Area->Redraw();
    Main_Loop::Process_Pending_Events();
    return window.Area->get_allocated_width() >= 800 && window.Area->get_allocated_height() >= 800;
}

void Triad_Plane_72_Limit_15(benchmark::State& state) {
    if (!Orvel_Bench::Toolkit_Started()) {
        state.SkipWithError("no X display");
        return;
    }
    Orvel_Bench::Session::Get().Run("equaltemp 72");
    Triad_Dialog_Pkg::Show_Dialog();
    Triad_Dialog_Pkg::Triad_Dialog_Record* window = Triad_Dialog_Pkg::Instance();
    if (window == nullptr) {
        state.SkipWithError("the triad player did not open");
        return;
    }
    window->Limit_Spin->set_value(15);
    Main_Loop::Process_Pending_Events();
    if (!Sized_800(*window) || !window->Skip_Note.empty()) {
        state.SkipWithError("the plane is not drawn on 800 x 800");
        Triad_Dialog_Pkg::Destroy_Window();
        return;
    }
    for (auto _ : state) window->Area->Redraw();
    Triad_Dialog_Pkg::Destroy_Window();
    Main_Loop::Process_Pending_Events();
}
BENCHMARK(Triad_Plane_72_Limit_15)->UseRealTime()->Unit(benchmark::kMillisecond);
ORVEL_BENCH_COMPARE_WITHIN("Triad_Plane_72_Limit_15", "Triad_Plane_72_Limit_15", 0.020);

void Horogram_1000_Spokes(benchmark::State& state) {
    if (!Orvel_Bench::Toolkit_Started()) {
        state.SkipWithError("no X display");
        return;
    }
    // A generator of 333/1000 of the octave: its walk of sizes ends at the ring of 1000, the only
    // one drawn above the skipped sizes.
    Hora_Dialog_Pkg::Show_Horogram(0.333, 1.0, 0);
    Hora_Dialog_Pkg::Hora_Dialog_Record* window = Hora_Dialog_Pkg::Instance();
    if (window == nullptr) {
        state.SkipWithError("the horogram did not open");
        return;
    }
    window->Skip_Spin->set_value(999);
    Main_Loop::Process_Pending_Events();
    const bool sized = Sized_800(*window);
    const auto& drawn = Hora_Dialog_Pkg::Horogram_State.Drawn;
    if (!sized || drawn.empty() || drawn.front() != 1000) {
        const std::string first = drawn.empty() ? "none" : std::to_string(drawn.front());
        state.SkipWithError(("the ring of 1000 is not drawn on 800 x 800 (sized " + std::to_string(sized) +
                             ", first ring " + first + ")")
                                .c_str());
        Hora_Dialog_Pkg::Destroy_Window();
        return;
    }
    for (auto _ : state) window->Area->Redraw();
    Hora_Dialog_Pkg::Destroy_Window();
    Main_Loop::Process_Pending_Events();
}
BENCHMARK(Horogram_1000_Spokes)->UseRealTime()->Unit(benchmark::kMillisecond);
ORVEL_BENCH_COMPARE_WITHIN("Horogram_1000_Spokes", "Horogram_1000_Spokes", 0.030);

}  // namespace
