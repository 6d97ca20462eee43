// The search commands as typed: DIVIDE/FIND 3/2 (200000 divisions of the octave; target: under
// 0.5 s), DIVIDE/CONSISTENT of five 13-limit intervals (200000 divisions, each with its patent
// val, its consistency and its TOP errors; target: under 0.5 s), DIVIDE/RANGE 6/5 5/4 (200000
// divisions) and CHORDS/ODD_LIMIT 45 on the twelve-note just scale (2024 roots on each of 12 start
// degrees; target: under 2 s), FIT and FIT/MINIMAX on the just major scale (target: under 1 s)
// and FIT/ARITHMETIC on 16/15 9/8; DIVIDE 3/2 6 and DIVIDE/SUPER_LIMIT 3/2 6, the 1,455,329 ways of
// 3/2 as six superparticular steps (target: under 1 s each), beside their output alone: the same
// lines written through the same output routine. Their output goes to a front end that shows
// nothing; the counter is the number of bytes written.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "bench/null_front_end.hpp"
#include "bench/orvel_bench.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "desktop/scale_desktop.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace {

// Runs Line as typed on the scale Degrees (empty: the current scale as it is).
void Run_As_Typed(benchmark::State& state, const std::string& degrees, const std::string& line) {
    Bench::Null_Front_End front_end;
    Scale_Win_Interface::Install_Front_End(&front_end);
    Scale_Desktop::Initialize();
    Harmonicity::Initialize();
    Scale_Callbacks::Register_All_Handlers();
    if (!degrees.empty()) Scale_Desktop::Scale_From_Text(Scale_Desktop::Current_Scale(), degrees, false);
    for (auto _ : state) {
        front_end.bytes = 0;
        Scale_Callbacks::Execute_Command_String(line);
    }
    state.counters["bytes"] = static_cast<double>(front_end.bytes);
    Scale_Win_Interface::Install_Front_End(nullptr);
}

void Divide_3_2_6_As_Typed(benchmark::State& state) { Run_As_Typed(state, "", "divide 3/2 6"); }
BENCHMARK(Divide_3_2_6_As_Typed)->Unit(benchmark::kMillisecond)->UseRealTime();

void Divide_Super_Limit_3_2_6_As_Typed(benchmark::State& state) { Run_As_Typed(state, "", "divide/super_limit 3/2 6"); }
BENCHMARK(Divide_Super_Limit_3_2_6_As_Typed)->Unit(benchmark::kMillisecond)->UseRealTime();

// The lines of DIVIDE 3/2 6, taken once from the command.
const std::string& Divide_3_2_6_Text() {
    static const std::string text = [] {
        std::string kept;
        Bench::Null_Front_End front_end;
        front_end.kept = &kept;
        Scale_Win_Interface::Install_Front_End(&front_end);
        Scale_Desktop::Initialize();
        Harmonicity::Initialize();
        Scale_Callbacks::Register_All_Handlers();
        Scale_Callbacks::Execute_Command_String("divide 3/2 6");
        Scale_Win_Interface::Install_Front_End(nullptr);
        return kept;
    }();
    return text;
}

void Divide_3_2_6_Lines_Only(benchmark::State& state) {
    const std::string& text = Divide_3_2_6_Text();
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
    Bench::Null_Front_End front_end;
    Scale_Win_Interface::Install_Front_End(&front_end);
    for (auto _ : state) {
        front_end.bytes = 0;
        Scale_Win_Interface::Begin_Output(true);
        for (const std::string_view line : lines)
            if (!Scale_Callbacks::Put_Output_Line(line)) break;
        Scale_Win_Interface::End_Output();
    }
    state.counters["bytes"] = static_cast<double>(front_end.bytes);
    Scale_Win_Interface::Install_Front_End(nullptr);
}
BENCHMARK(Divide_3_2_6_Lines_Only)->Unit(benchmark::kMillisecond)->UseRealTime();
ORVEL_BENCH_COMPARE_WITHIN("Divide_3_2_6_As_Typed", "Divide_3_2_6_Lines_Only", 1.0);
ORVEL_BENCH_COMPARE_WITHIN("Divide_Super_Limit_3_2_6_As_Typed", "Divide_3_2_6_Lines_Only", 1.0);

void Divide_Find_3_2_As_Typed(benchmark::State& state) { Run_As_Typed(state, "", "divide/find 3/2"); }
BENCHMARK(Divide_Find_3_2_As_Typed)->Unit(benchmark::kMillisecond);

void Divide_Consistent_Five_Intervals_As_Typed(benchmark::State& state) {
    Run_As_Typed(state, "", "divide/consistent \"3/2 5/4 7/4 11/8 13/8\"");
}
BENCHMARK(Divide_Consistent_Five_Intervals_As_Typed)->Unit(benchmark::kMillisecond);

void Divide_Range_As_Typed(benchmark::State& state) { Run_As_Typed(state, "", "divide/range 6/5 5/4"); }
BENCHMARK(Divide_Range_As_Typed)->Unit(benchmark::kMillisecond);

void Chords_Odd_Limit_45_Just_Twelve_As_Typed(benchmark::State& state) {
    Run_As_Typed(state, "16/15 9/8 6/5 5/4 4/3 45/32 3/2 8/5 5/3 9/5 15/8 2/1", "chords/odd_limit 45");
}
BENCHMARK(Chords_Odd_Limit_45_Just_Twelve_As_Typed)->Unit(benchmark::kMillisecond);

const char* const Just_Major = "9/8 5/4 4/3 3/2 5/3 15/8 2/1";

void Fit_Just_Major_As_Typed(benchmark::State& state) { Run_As_Typed(state, Just_Major, "fit"); }
BENCHMARK(Fit_Just_Major_As_Typed)->Unit(benchmark::kMillisecond);

void Fit_Minimax_Just_Major_As_Typed(benchmark::State& state) { Run_As_Typed(state, Just_Major, "fit/minimax"); }
BENCHMARK(Fit_Minimax_Just_Major_As_Typed)->Unit(benchmark::kMillisecond);

void Fit_Arithmetic_Two_Steps_As_Typed(benchmark::State& state) { Run_As_Typed(state, "16/15 9/8", "fit/arithmetic"); }
BENCHMARK(Fit_Arithmetic_Two_Steps_As_Typed)->Unit(benchmark::kMillisecond);

}  // namespace
