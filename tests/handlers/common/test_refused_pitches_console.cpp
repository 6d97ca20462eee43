// Pitches that no command can use, typed or read from a scale file, run by orvel-console: a ratio
// of 0 is refused as a negative one is, with one "Illegal parameter" line (a scale file holding
// one is no scale file), and a unison where a command divides an interval or stretches to a period
// with "Invalid argument for operation". The scale stays as it was, no row of stars is shown, and
// the values that may be 0 (an offset, the calculator's operands) are still taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "support/last_unit_cases.hpp"

namespace {

using Last_Unit_Cases::Case;
using Last_Unit_Cases::Lines;

const Lines Twelve = {" 1/1 100.0000 200.0000 300.0000 400.0000 500.0000 600.0000 700.0000 800.0000 ",
                      " 900.0000 1000.0000 1100.0000 2/1"};
const Lines Just = {" 1/1 9/8 5/4 2/1"};
const std::string Make_Just = "append/line \"9/8 5/4 2/1\"\n";

std::string Bad_Scale(const std::string& name) { return ORVEL_TEST_DATA_DIR "/scales/bad/" + name; }

}  // namespace

TEST(RefusedPitchesConsole, ARatioOfZeroIsNoPitch) {
    const Case cases[] = {
        // Searches that never ended, and listings that printed nothing.
        {"ratio 0\n", {}, {"Illegal parameter"}, true},
        {"ratio f0\n", {}, {"Illegal parameter"}, true},
        {"ratio/farey 0 10\n", {}, {"Illegal parameter"}, true},
        {"ratio/children 0\n", {}, {"Illegal parameter"}, true},
        // As a negative ratio always was.
        {"ratio -3/2\n", {}, {"Illegal parameter"}, true},
        // Scales that became 0/1 or rows of stars, and then broke SHOW DATA.
        {"equaltemp 12\nstretch 0\nshow/line scale\n", Twelve, {"Illegal parameter"}, true},
        {"equaltemp 12\nequaltemp 12 0\nshow/line scale\n", Twelve, {"Illegal parameter"}, true},
        {Make_Just + "append 0\nshow/line scale\n", Just, {"Illegal parameter"}, true},
        {Make_Just + "multiply 0\nshow/line scale\n", Just, {"Illegal parameter"}, true},
        // The number of notes of an empty scale is the pitch N: 0 there.
        {"append N\nshow/line scale\n", {" 1/1"}, {"Illegal parameter"}, true},
        // A scale file with such a line is refused whole, the line named; the current scale
        // stays.
        {Make_Just + "load \"" + Bad_Scale("zero_ratio.orv") + "\"\nshow/line scale\n", Just,
         {"Error in file format of " + Bad_Scale("zero_ratio.orv") + ", line 7"}, true},
        {Make_Just + "load \"" + Bad_Scale("zero_fraction.orv") + "\"\nshow/line scale\n", Just,
         {"Error in file format of " + Bad_Scale("zero_fraction.orv") + ", line 7"}, true},
        // An offset of 0 is taken with its warning, a calculation with 0 as before.
        {"set offset 0\n", {"Warning: offset = 0/1"}, {}, true},
        {"calculate 0\n", {"difference frequency is 0.0000000 Hertz, 0.000000 cycles/min."}, {}, true},
    };
    for (const Case& c : cases) Last_Unit_Cases::Check(c);
}

TEST(RefusedPitchesConsole, AUnisonIsNoIntervalToDivideOrStretchTo) {
    const Case cases[] = {
        {"equaltemp 12\nequaltemp 12 1/1\nshow/line scale\n", Twelve, {"Invalid argument for operation"}, true},
        {"equaltemp 12\nequaltemp/scale 12 1/1 0\nshow/line scale\n", Twelve, {"Invalid argument for operation"}, true},
        {"equaltemp 12\nmultiply/absolute 1/1\nshow/line scale\n", Twelve, {"Invalid argument for operation"}, true},
        // The questions never came: the step of 1/1 had no size (an internal error before).
        {"equaltemp 12\nequaltemp/differentia 12 1/1\nshow/line scale\n", Twelve, {"Invalid argument for operation"},
         true},
        {"equaltemp 12\nequaltemp/frequency 12 1/1\nshow/line scale\n", Twelve, {"Invalid argument for operation"},
         true},
        {"equaltemp/shortdata 12 1/1\n", {}, {"Invalid argument for operation"}, true},
        {"equaltemp/val 12 1/1\n", {}, {"Invalid argument for operation"}, true},
        // As LINEARTEMP, NORMALIZE and STRETCH/ABSOLUTE refused it already.
        {"equaltemp 12\nstretch/absolute 1/1\nshow/line scale\n", Twelve, {"Invalid argument for operation"}, true},
    };
    for (const Case& c : cases) Last_Unit_Cases::Check(c);
}

// A scale file may still end on 1/1: its average step is 0, and SHOW DATA leaves out the ratios to
// it instead of a row of stars; the report goes on to its end (no gravity centre on a period of
// 1/1), without an error.
TEST(RefusedPitchesConsole, ShowDataOfAFormalOctaveOfUnisonHasNoRatiosToItsAverageStep) {
    const Console_Process::Result r = Last_Unit_Cases::Run_Script("append/line \"9/8 5/4 1/1\"\nshow data\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(Last_Unit_Cases::Said(r), Lines{}) << r.errors;
    const Lines unit = Last_Unit_Cases::Last_Unit(r.output);
    const Lines head = {"Number of notes                     : 3 (only 2 unique)",
                        "-- Interval properties --",
                        "Smallest interval                   : 1/1, 0.0000 cents, class 3",
                        "Smallest one step interval          : 10/9, 182.4037 cents",
                        "Average step (divided formal octave): 0.0000 cents",
                        "Largest one step interval           : 9/8, 203.9100 cents",
                        "Median interval of one step         : 10/9, 182.4037 cents, amount: 1",
                        "Least squares average step          : 69.75267 cents, oct.:  209.25802 cents",
                        "Scale is not monotonic ascending"};
    ASSERT_GE(unit.size(), head.size()) << r.output;
    EXPECT_EQ(Lines(unit.begin(), unit.begin() + static_cast<std::ptrdiff_t>(head.size())), head) << r.output;
    const auto rational = std::find(unit.begin(), unit.end(), "-- Rational properties --");
    ASSERT_NE(rational, unit.end()) << r.output;
    EXPECT_NE(std::find(rational, unit.end(), "Prime limit                         : 5"), unit.end()) << r.output;
}

// A value beyond the 32-bit terms of a continued fraction: the error line alone.
TEST(RefusedPitchesConsole, ConvergentsOfAValueBeyondTheirRangeShowOnlyTheError) {
    for (const char* line : {"convergents 1e308\n", "convergents 2147483647\n"})
        Last_Unit_Cases::Check({line, {}, {"Expression overflow"}, true});
    Last_Unit_Cases::Check({"convergents 2147483646\n",
                            {" 2147483646.0000000000000000", "=  1:  2147483646/1  [2147483646;]     0.0000000000E+00"},
                            {},
                            true});
}
