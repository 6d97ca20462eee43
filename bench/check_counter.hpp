// Counts the full cancellation checks of the code a benchmark runs (a full check every 101
// candidates) and reports them: the candidates per iteration and the time between two full
// checks, which bounds how long a stop request waits.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "foundation/control_c.hpp"

namespace Bench {

class Check_Counter {
public:
    Check_Counter() {
        Control_C::Set_Event_Pump([this] { ++checks_; });
    }
    ~Check_Counter() { Control_C::Set_Event_Pump(nullptr); }
    Check_Counter(const Check_Counter&) = delete;
    Check_Counter& operator=(const Check_Counter&) = delete;

    void Report(benchmark::State& state) const {
        const double per_call = static_cast<double>(checks_) / static_cast<double>(state.iterations());
        state.counters["candidates"] = per_call * 101.0;
        state.counters["checks"] = per_call;
        // The time between two full checks, in seconds (the counter is divided by the time).
        state.counters["s_per_check"] =
            benchmark::Counter(std::max(per_call, 1.0), benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
    }

private:
    int64_t checks_ = 0;
};

}  // namespace Bench
