// Helpers of the interval-structure tests: the class table of classes 1 .. n - 1 cut to its
// entries, and a stop request that the next cancellation check of the code under test meets.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "analysis/scale_intervals.hpp"
#include "foundation/control_c.hpp"

namespace Interval_Test {

inline std::vector<Scale_Intervals::Interval_Class> Class_Table(const Scale_Bounded::Scale& s) {
    std::vector<Scale_Intervals::Interval_Class> table(static_cast<size_t>(s.Count()) * static_cast<size_t>(s.Count()));
    table.resize(static_cast<size_t>(Scale_Intervals::Make_Interval_Classes(s, -1, table)));
    return table;
}

// Leaves the cancellation counter one call short of a full check, with a stop pending.
inline void Stop_At_The_Next_Check() {
    Control_C::Check_Break();
    for (int i = 0; i < 100; ++i) Control_C::Check_Break_Sometimes();
    Control_C::Enable();
    Control_C::Request_Break();
}

// Disarms cancellation after each test.
class Stop_Test : public ::testing::Test {
protected:
    void TearDown() override {
        while (Control_C::Enable_Count() > 0) Control_C::Disable();
    }
};

}  // namespace Interval_Test
