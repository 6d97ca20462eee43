// Benchmark of the scale editor's grid: the rows of a 1,000-degree scale with 10 attribute
// columns (target: the whole grid under 300 ms). Edit_Grid_Rows computes every row's cells
// (the model of gui/edit_grid); Edit_Grid_Window fills the open editor window's store with them
// (Fill_Grid, which needs an X server: tools/bench.sh starts one when there is no display;
// without one that case is skipped).
#include <benchmark/benchmark.h>

#include <gtk/gtk.h>

#include <fstream>

#include "bench/orvel_bench.hpp"
#include "dialogs/edit/edit2_dialog.hpp"
#include "gui/edit_grid.hpp"
#include "gui/main_loop.hpp"
#include "bench/gui_toolkit.hpp"
#include "desktop/scale_desktop.hpp"
#include "model/scale_bounded.hpp"

namespace {

namespace E = Edit2_Dialog_Pkg::Callbacks;

// The session with the 1,000-degree scale and the ten columns read. The session is the other
// cases' too, and the repetitions of the cases run interleaved: a case run in between may have
// left another scale, so the scale is made again whenever it is not the 1,000-degree one.
void Prepare() {
    static const bool written = [] {
        std::ofstream(Orvel_Bench::Home() / "editattr.par")
            << "cents\nfrequency\nnotation E12\nmidi_note\net_step 12\nlimit\nharmon\ninterval 1\ntenney\nmultiple\n";
        return true;
    }();
    (void)written;
    if (Scale_Bounded::Length(Scale_Desktop::Current_Scale()) != 1000) {
        Orvel_Bench::Session& session = Orvel_Bench::Session::Get();
        session.Set_Capacity(1200);
        for (const std::string& line : Orvel_Bench::Unequal_Scale_Lines(1000)) session.Run(line);
    }
    E::Read_Columns();
    E::Load_From_Current();
    E::Set_Up_Columns();
}

void Edit_Grid_Rows(benchmark::State& state) {
    Prepare();
    if (E::Column_Count != 10 || Scale_Bounded::Length(E::Working_Scale()) != 1000) {
        state.SkipWithError("the scale or the columns were not made");
        return;
    }
    int64_t cells = 0;
    for (auto _ : state) {
        cells = 0;
        E::Prepare_Attribute_Columns();
        for (int32_t d = 0; d <= 1000; ++d) {
            const E::Grid_Row row = E::Fill_Row(d);
            for (const auto& cell : row.Cells) cells += cell.has_value();
        }
    }
    // The attribute cells computed in one filling (the current attribute is CENTS, whose column
    // is hidden): 10 per row when no row ended early.
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(Edit_Grid_Rows)->UseRealTime()->Unit(benchmark::kMillisecond);

void Edit_Grid_Window(benchmark::State& state) {
    if (!Orvel_Bench::Toolkit_Started()) {
        state.SkipWithError("no X display");
        return;
    }
    Prepare();
    Edit2_Dialog_Pkg::Show_Dialog(false);
    Main_Loop::Process_Pending_Events();
    for (auto _ : state) {
        E::Fill_Grid();
        benchmark::DoNotOptimize(Edit2_Dialog_Pkg::Edit2_Dialog()->Store->children().size());
    }
    if (Edit2_Dialog_Pkg::Edit2_Dialog() != nullptr) Edit2_Dialog_Pkg::Edit2_Dialog()->Destroy();
    Main_Loop::Process_Pending_Events();
}
BENCHMARK(Edit_Grid_Window)->UseRealTime()->Unit(benchmark::kMillisecond);
ORVEL_BENCH_COMPARE_WITHIN("Edit_Grid_Window", "Edit_Grid_Rows", 0.3);

}  // namespace
