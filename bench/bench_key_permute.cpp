// The PERMUTE/MATCH command as typed, over ten distinct steps (3 628 800 orders; target: under
// 2 s a search, the command's parsing and the slot's rebuilding included), and the time from a
// press of the stop key during that search to the end of the command (target: under 0.1 s, the
// slot unchanged). The baseline walks the same orders of ten integers with the standard library.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/orvel_bench.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"

namespace {

// Ten distinct steps, the superparticular ratios 11/10 .. 20/19 in ascending order.
const char* const Ten_Steps = "11/10 6/5 13/10 7/5 3/2 8/5 17/10 9/5 19/10 2/1";
// A reference in memory 1 that no order meets exactly, so that the search sees every order.
const char* const Reference = "105.0 320.0 480.0 590.0 690.0 810.0 930.0 1010.0 1110.0 2/1";

// The degrees of the current scale as text.
std::string Current_Image() {
    const Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
    std::string image;
    for (int32_t d = 1; d <= Scale_Bounded::Length(s); ++d) image += Pitches::Image(Scale_Bounded::Pitch_Of(s, d), false, 6);
    return image;
}

// The current scale and memory 1 as each run of the command starts from them; their text.
std::string Prepare(Orvel_Bench::Session& session) {
    session.Run("clear");
    session.Run(std::string("append/line ") + Reference);
    session.Run("push");
    session.Run("clear");
    session.Run(std::string("append/line ") + Ten_Steps);
    return Current_Image();
}

void Permute_Match_Command_Ten_Steps(benchmark::State& state) {
    Orvel_Bench::Session& session = Orvel_Bench::Session::Get();
    session.Set_Capacity(1200);
    for (auto _ : state) {
        state.PauseTiming();
        Prepare(session);
        state.ResumeTiming();
        session.Run("permute/match 1");
    }
}
BENCHMARK(Permute_Match_Command_Ten_Steps)->Unit(benchmark::kMillisecond)->Iterations(1);
ORVEL_BENCH_COMPARE("Permute_Match_Command_Ten_Steps", "BM_Step_Orders_Baseline_Next_Permutation_10", 0.0);

// From the stop key, pressed 10 ms into the search, to the end of the command.
void Permute_Match_Command_Stopped(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Orvel_Bench::Session& session = Orvel_Bench::Session::Get();
    session.Set_Capacity(1200);
    for (auto _ : state) {
        const std::string before = Prepare(session);
        const Clock::time_point start = Clock::now();
        Clock::time_point pressed{};
        Control_C::Set_Event_Pump([&] {
            if (pressed == Clock::time_point{} && Clock::now() - start > std::chrono::milliseconds(10)) {
                pressed = Clock::now();
                Control_C::Request_Break();
            }
        });
        session.Run("permute/match 1");
        const Clock::time_point end = Clock::now();
        Control_C::Set_Event_Pump(nullptr);
        if (pressed == Clock::time_point{}) {
            state.SkipWithError("the search ended before the stop key");
            break;
        }
        if (Current_Image() != before) {
            state.SkipWithError("the stopped search changed the scale");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - pressed).count());
    }
}
BENCHMARK(Permute_Match_Command_Stopped)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
