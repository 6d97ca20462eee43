// Benchmark of the "User Options" window's Apply with 100 primes (Prime_Count 100: 101 SET
// HARMCONST and 100 SET EXPLIMIT lines besides the others) while the scale editor is open on a
// 100-degree scale, with the Scale window and the scale memory browser open too, each line
// refreshing the open windows (target: under 1 s). Needs an X server
// (tools/bench.sh starts one when there is no display); without one the case is skipped.
#include <benchmark/benchmark.h>

#include <gtk/gtk.h>

#include "analysis/harmonicity.hpp"
#include "bench/gui_toolkit.hpp"
#include "bench/orvel_bench.hpp"
#include "dialogs/edit/browser_dialog.hpp"
#include "dialogs/edit/edit2_dialog.hpp"
#include "dialogs/edit/option_dialog.hpp"
#include "dialogs/view/scale_window.hpp"
#include "gui/main_loop.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_parameters.hpp"

namespace {

// The prime table of that many primes, as a start with the setting Prime_Count makes it.
void Use_Prime_Count(int count) {
    Orvel_Ini::Set_Integer("Prime_Count", count);
    Scale_Parameters::Initialize();
    Harmonicity::Initialize();
}

void Options_Apply_100_Primes(benchmark::State& state) {
    if (!Orvel_Bench::Toolkit_Started()) {
        state.SkipWithError("no X display");
        return;
    }
    Orvel_Bench::Session& session = Orvel_Bench::Session::Get();
    const int saved = Harmonicity::Prime_Count();
    Use_Prime_Count(100);
    if (Harmonicity::Prime_Count() != 100) {
        state.SkipWithError("the prime table was not made with 100 primes");
        Use_Prime_Count(saved);
        return;
    }
    for (const std::string& line : Orvel_Bench::Unequal_Scale_Lines(100)) session.Run(line);
    Edit2_Dialog_Pkg::Install();
    Option_Dialog_Pkg::Install();
    Scale_Window_Pkg::Install();
    Browser_Dialog_Pkg::Install();
    Edit2_Dialog_Pkg::Show_Dialog(false);
    Scale_Window_Pkg::Initialize();
    Scale_Window_Pkg::Show_Scale_Memory();
    Browser_Dialog_Pkg::Show_Dialog();
    Option_Dialog_Pkg::Show(0);
    Option_Dialog_Pkg::Build_All_Pages();
    Main_Loop::Process_Pending_Events();
    Option_Dialog_Pkg::Option_Dialog_Record* window = Option_Dialog_Pkg::Option_Dialog();
    if (window == nullptr || window->Coefficient_Combos.size() != 101u) {
        state.SkipWithError("the options window was not built with 101 coefficient rows");
    } else if (Scale_Window_Pkg::Window() == nullptr || Browser_Dialog_Pkg::Browser_Dialog() == nullptr) {
        state.SkipWithError("the Scale window or the browser did not open");
    } else {
        for (auto _ : state) {
            Option_Dialog_Pkg::Evaluate::Apply_Options();
            benchmark::DoNotOptimize(Edit2_Dialog_Pkg::Edit2_Dialog());
        }
    }
    if (Option_Dialog_Pkg::Option_Dialog_Record* open = Option_Dialog_Pkg::Option_Dialog()) open->Destroy();
    if (Edit2_Dialog_Pkg::Edit2_Dialog_Record* editor = Edit2_Dialog_Pkg::Edit2_Dialog()) editor->Destroy();
    Scale_Window_Pkg::Close();
    if (Browser_Dialog_Pkg::Browser_Dialog_Record* browser = Browser_Dialog_Pkg::Browser_Dialog()) browser->Destroy();
    Main_Loop::Process_Pending_Events();
    Use_Prime_Count(saved);
}
BENCHMARK(Options_Apply_100_Primes)->UseRealTime()->Unit(benchmark::kMillisecond);
ORVEL_BENCH_COMPARE_WITHIN("Options_Apply_100_Primes", "Options_Apply_100_Primes", 1.0);

}  // namespace
