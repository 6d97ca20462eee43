// Benchmarks of the "User Options" window: its Apply with 100 primes (Prime_Count 100: 101
// harmonicity coefficients and 100 exponent limits besides the other values) while the scale
// editor is open on a 100-degree scale, with the Scale window and the scale memory browser open
// too (target: under 1 s; on the window as it opened nothing differs from the program's values
// and nothing is sent), and its OK below. Needs an X server (tools/bench.sh starts one when there
// is no display); without one the cases are skipped.
#include <benchmark/benchmark.h>

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "bench/gui_toolkit.hpp"
#include "bench/orvel_bench.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/edit/browser_dialog.hpp"
#include "dialogs/edit/edit2_dialog.hpp"
#include "dialogs/edit/option_dialog.hpp"
#include "dialogs/edit/option_dialog_plan.hpp"
#include "dialogs/view/scale_window.hpp"
#include "gui/callback_support.hpp"
#include "gui/edit_grid.hpp"
#include "gui/main_loop.hpp"
#include "gui/window_registry.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"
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

// The options window's OK as a user presses it, with the windows of Options_Apply_100_Primes
// open and, beside them, windows that follow every change of the notation or the scale (the
// tone circle, the tonality diamond, the lattice, the staff, the triad player, the clavier):
// on a window as it opened (nothing to send), and with one value changed (the frequency, one
// line). The baseline is what OK did before it sent only what differs: every line of the
// Output and Approximation pages (211 with 100 primes), each followed by the refresh of the open
// windows, with the scale editor closed before them and opened again after.
const char* const Following_Windows[] = {"Circle_Dialog_Pkg", "Diamond_Dialog_Pkg", "Lattice_Dialog_Pkg",
                                         "Staff_Dialog_Pkg",  "Triad_Dialog_Pkg",   "Seven_Dialog_Pkg"};

// The windows open, the options window among them; false (and the case skipped) when one is
// missing.
bool Open_The_Windows(benchmark::State& state) {
    if (!Orvel_Bench::Toolkit_Started()) {
        state.SkipWithError("no X display");
        return false;
    }
    Orvel_Bench::Session& session = Orvel_Bench::Session::Get();
    Use_Prime_Count(100);
    if (Harmonicity::Prime_Count() != 100) {
        state.SkipWithError("the prime table was not made with 100 primes");
        return false;
    }
    for (const std::string& line : Orvel_Bench::Unequal_Scale_Lines(100)) session.Run(line);
    Window_Registry::Register_All_Windows();
    Window_Registry::Register_All_Views();
    Edit2_Dialog_Pkg::Show_Dialog(false);
    Scale_Window_Pkg::Initialize();
    Scale_Window_Pkg::Show_Scale_Memory();
    Browser_Dialog_Pkg::Show_Dialog();
    for (const char* name : Following_Windows) Window_Registry::Show(name);
    Main_Loop::Process_Pending_Events();
    if (Scale_Window_Pkg::Window() == nullptr || Browser_Dialog_Pkg::Browser_Dialog() == nullptr ||
        Edit2_Dialog_Pkg::Edit2_Dialog() == nullptr) {
        state.SkipWithError("the editor, the Scale window or the browser did not open");
        return false;
    }
    return true;
}

void Close_The_Windows(int saved_primes) {
    if (Option_Dialog_Pkg::Option_Dialog_Record* open = Option_Dialog_Pkg::Option_Dialog()) open->Destroy();
    Window_Registry::Close_All();
    Scale_Window_Pkg::Close();
    Main_Loop::Process_Pending_Events();
    Use_Prime_Count(saved_primes);
}

// The options window opened (not timed) and its OK pressed; Frequency, when given, typed into
// its base-frequency field first.
void Options_Ok(benchmark::State& state, const std::vector<std::string>& frequencies) {
    const int saved = Harmonicity::Prime_Count();
    if (Open_The_Windows(state)) {
        std::size_t turn = 0;
        for (auto _ : state) {
            state.PauseTiming();
            Option_Dialog_Pkg::Show(0);
            Option_Dialog_Pkg::Build_All_Pages();
            Option_Dialog_Pkg::Option_Dialog_Record* window = Option_Dialog_Pkg::Option_Dialog();
            if (!frequencies.empty()) window->Frequency_Entry->set_text(frequencies[turn++ % frequencies.size()]);
            Main_Loop::Process_Pending_Events();
            state.ResumeTiming();
            window->Ok_Button->clicked();
            Main_Loop::Process_Pending_Events();
            benchmark::DoNotOptimize(Option_Dialog_Pkg::Option_Dialog());
        }
        if (Option_Dialog_Pkg::Option_Dialog() != nullptr) state.SkipWithError("OK left the options window open");
    }
    Close_The_Windows(saved);
}

void Options_Ok_As_Opened(benchmark::State& state) { Options_Ok(state, {}); }
void Options_Ok_One_Value_Changed(benchmark::State& state) { Options_Ok(state, {"440", "441"}); }

// Every line of the two pages as the options window showed the program's values.
std::vector<std::string> Every_Line() {
    namespace E = Option_Dialog_Pkg::Evaluate;
    std::vector<std::string> lines = {"set frequency " + E::Six_Decimals(Scale_Desktop::Base_Frequency),
                                      "set notation " + Pitch_Notations::Current_Code(),
                                      "set attribute " + Scale_Attribute::Attrib_Util::Image(Scale_Desktop::Current_Attribute, 2) + " ",
                                      "set tolerance" + Scale_Math::Float_Image(Scale_Desktop::Tolerance, 4),
                                      "set offset C.0",
                                      "set maxdiff 0.0000",
                                      "set weighting 1.0000"};
    const int n = Harmonicity::Prime_Count();
    for (int k = 0; k <= n; ++k)
        lines.push_back("set harmconst" + E::Integer_Image(Harmonicity::Nth_Prime(k)) + " " +
                        E::Six_Decimals(Harmonicity::Harmonicity_Coefficient(k)));
    for (int i = 1; i <= n; ++i)
        lines.push_back("set explimit" + E::Integer_Image(Harmonicity::Nth_Prime(i)) +
                        E::Integer_Image(Harmonicity::Upper_Exponent_Limit(i)) + " " + E::Integer_Image(Harmonicity::Lower_Exponent_Limit(i)));
    return lines;
}

void Options_Ok_Every_Line(benchmark::State& state) {
    const int saved = Harmonicity::Prime_Count();
    if (Open_The_Windows(state)) {
        const std::vector<std::string> lines = Every_Line();
        state.counters["lines"] = static_cast<double>(lines.size());
        for (auto _ : state) {
            Window_Registry::Show("Edit2_Dialog_Pkg.Close");
            for (const std::string& line : lines) Callback_Support::Execute_Command(line);
            Edit2_Dialog_Pkg::Callbacks::Keep_Edits = true;
            Window_Registry::Show("Edit2_Dialog_Pkg", {"true"});
            Edit2_Dialog_Pkg::Callbacks::Keep_Edits = false;
            Main_Loop::Process_Pending_Events();
            benchmark::DoNotOptimize(Edit2_Dialog_Pkg::Edit2_Dialog());
        }
    }
    Close_The_Windows(saved);
}

BENCHMARK(Options_Ok_As_Opened)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Options_Ok_One_Value_Changed)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Options_Ok_Every_Line)->UseRealTime()->Unit(benchmark::kMillisecond);
// A user waits for OK: well under a second, and a fifth of what every line cost at most. What
// is left of an OK that sends nothing is the toolkit's destruction of the window (its 100 rows
// of coefficients and exponent limits).
ORVEL_BENCH_COMPARE("Options_Ok_As_Opened", "Options_Ok_Every_Line", 0.2);
ORVEL_BENCH_COMPARE("Options_Ok_One_Value_Changed", "Options_Ok_Every_Line", 0.2);
ORVEL_BENCH_COMPARE_WITHIN("Options_Ok_As_Opened", "Options_Ok_Every_Line", 0.25);
ORVEL_BENCH_COMPARE_WITHIN("Options_Ok_One_Value_Changed", "Options_Ok_Every_Line", 0.25);

}  // namespace
