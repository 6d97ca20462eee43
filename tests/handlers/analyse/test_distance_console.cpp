// SHOW DISTANCE, SHOW ET_DIFF (plain and /CONSISTENT) and SHOW TEMPERINGS (plain, /UNITS,
// /COMMAPARTS, /TOTAL, /SCALE) as typed into orvel-console: the lines and columns of the
// reports, the lines left out, and the messages of refused parameters.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "orvel_build_paths.h"
#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"
#include "support/unit_cases.hpp"

namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;


using Unit_Cases::Case;
using Unit_Cases::Cell;

// A twelve-note quarter-comma meantone from E flat to G sharp: eleven fifths a quarter of a
// syntonic comma narrow and the wolf from G sharp to E flat.
std::string Meantone_File() {
    const double fifth = 1200.0 * std::log2(1.5) - 1200.0 * std::log2(81.0 / 80.0) / 4.0;
    std::vector<double> cents;
    for (int k = -3; k <= 8; ++k) {
        const double c = std::fmod(k * fifth + 2400.0, 1200.0);
        if (c > 1.0e-9) cents.push_back(c);
    }
    std::sort(cents.begin(), cents.end());
    cents.push_back(1200.0);
    std::string text = "! meantone.orv\n!\nQuarter-comma meantone\n 12\n!\n";
    for (double c : cents) {
        char line[40];
        std::snprintf(line, sizeof line, " %.10f\n", c);
        text += line;
    }
    return text;
}

Console_Process::Result Run_Console(const std::string& script) {
    const Temporary_Directory work;
    fs::copy_file(ORVEL_TEST_DATA_DIR "/scales/just_major.orv", work.File("just_major.orv"));
    fs::copy_file(ORVEL_TEST_DATA_DIR "/scales/just_twelve.orv", work.File("just_twelve.orv"));
    work.Write("meantone.orv", Meantone_File());
    work.Write("fifth.orv", "! fifth.orv\n!\nOne fifth\n 1\n!\n 3/2\n");
    // 4/3 is a step (3/2 to 2/1) and a span of two steps (1/1 to 4/3).
    work.Write("fourths.orv", "! fourths.orv\n!\nTwo fourths\n 4\n!\n 9/8\n 4/3\n 3/2\n 2/1\n");
    return Console_Process::Run({}, "set onerror cont\n" + script, std::nullopt, work.Path().string());
}

void Check(const Case& c) { Unit_Cases::Check(c, Run_Console(c.script), true); }

// The sum (or the root mean square) of the deviations of the fifth 3/2 and the third 5/4 from
// 700 and 400 cents, as a cents text with 5 decimals: the same on every degree of 12-EDO.
std::string Edo_Tempering_Cents(bool rms) {
    const double fifth = 700.0 - 1200.0 * std::log2(1.5), third = 400.0 - 1200.0 * std::log2(1.25);
    const double value = rms ? std::sqrt((fifth * fifth + third * third) / 2.0) : std::abs(fifth) + std::abs(third);
    char text[40];
    std::snprintf(text, sizeof text, " %.5f cents", value);
    return text;
}

const std::string Edo = "equaltemp 12\n";
const std::string Major = "load just_major\n";
const std::string Twelve = "load just_twelve\n";
const std::string Meantone = "load meantone\n";

}  // namespace

TEST(DistanceConsole, PitchAmongDegrees) {
    for (const Case& c : std::vector<Case>{
             // A just fifth on 12-EDO: both neighbours, the frequency lines with the beat of the
             // fifth's partials (the degrees are real: no beat line of their own), the nearest
             // intervals and the count per period.
             {Edo + "show distance 3/2\n",
              {{0, 1, "Distance to  3/2, 701.9550 cents"},
               {1, 1, "Nearest lower degree  : 7 of  700.0000 cents, diff. -1.9550 cents -60 TU -320 MTU"},
               {2, 1, "Nearest higher degree : 8 of  800.0000 cents, diff.  98.0450 cents  3009 TU  16064 MTU"},
               {3, 1, "Difference frequency to lower degree  :  0.4429 Hertz,  26.5747 cycles/min."},
               {4, 1, "Beat of partials 2 and 3 : 0.8858 Hertz,  53.1494 beats/min."},
               {5, 1, "Difference frequency to higher degree :  22.8663 Hertz,"},
               {6, 1, "Beat of partials 2 and 3 : 45.7327 Hertz,"},
               {7, 1, "Nearest lower int. : 7 of  700.0000 cents, diff. -1.9550 cents -60 TU -320 MTU, incid.: 12"},
               {8, 1, "Nearest higher int.: 8 of  800.0000 cents, diff.  98.0450 cents  3009 TU  16064 MTU, incid.: 12"},
               {9, 1, " 1.709511 of them in one formal octave of 1200.0000 cents"}},
              "", 10},
             // A pitch of the scale: the same degree on both sides, no difference; beats of the
             // pitch and of the degree on each side.
             {Major + "show distance 3/2\n",
              {{1, 1, "Nearest lower degree  : 4 of  3/2, diff.  0.0000 cents  0 TU  0 MTU"},
               {2, 1, "Nearest higher degree : 4 of  3/2, diff.  0.0000 cents  0 TU  0 MTU"},
               {3, 1, "Difference frequency to lower degree  :  0.0000 Hertz"},
               {5, 1, "Beat of partials 2 and 3 : 0.0000 Hertz"},
               {9, 1, "Nearest lower int. : 4 of  3/2, diff.  0.0000 cents  0 TU  0 MTU, incid.: 5"}},
              "", 12},
             // From degree 2 (5/4): 5/3 above it reaches 25/12, between degrees 7 and 8; the
             // degree intervals are ratios and get beat lines of their own.
             {Major + "show distance 5/3 2\n",
              {{1, 1, "Nearest lower degree  : 7 of  8/5, diff. -70.6724 cents"},
               {2, 1, "Nearest higher degree : 8 of  9/5, diff.  133.2376 cents"},
               {3, 1, "Difference frequency to lower degree  :  21.8021 Hertz"},
               {4, 1, "Beat of partials 3 and 5 : 65.4064 Hertz"},
               {5, 1, "Beat of partials 5 and 8 : 109.0107 Hertz"},
               {9, 1, "Nearest lower int. : 5 of  5/3, diff.  0.0000 cents"}},
              "", 12},
             // A real pitch gives no beat line of its own; the 12-EDO degrees give none either.
             {Edo + "show distance 650.0\n",
              {{0, 1, "Distance to  650.0000 cents"}, {1, 1, "Nearest lower degree  : 6 of  600.0000 cents, diff. -50.0000 cents"}},
              "", 8, {"Beat of partials"}},
             // Two periods below the unison: no degree is searched and the count line needs a
             // pitch above the unison.
             {Major + "show distance 1/4\n",
              {{0, 1, "Distance to  1/4,-2400.0000 cents"}, {1, 1, "Nearest higher int.:-13 of  4/15, diff.  111.7313 cents"}},
              "", 2, {"degree", "formal octave"}},
             // A scale of one note has no interval lines.
             {"load fifth\nshow distance 5/4\n",
              {{1, 1, "Nearest lower degree  : 0 of  1/1"}, {2, 1, "Nearest higher degree : 1 of  3/2"}}, "", -1, {"int."}},
             // Without a class of its own an interval carries no step number.
             {"load fourths\nshow distance 4/3\n",
              {{-3, 1, "Nearest lower int. : 4/3, diff.  0.0000 cents  0 TU  0 MTU, incid.: 3"}}, "", -1},
         })
        Check(c);
}

TEST(DistanceConsole, Refusals) {
    for (const Case& c : std::vector<Case>{
             {"show distance 3/2\n", {}, "Scale is empty", -1, {"Distance to"}},
             {Edo + "show distance fifth\n", {}, "Illegal parameter", -1, {"Distance to"}},
             {Edo + "show distance 3/2 x\n", {}, "Illegal parameter", -1, {"Distance to"}},
             // A degree whose intervals leave the integer range is a computation error, not a
             // failure of the program.
             {Edo + "show distance 3/2 2147483647\n", {}, "Computation error", -1, {"Unexpected"}},
             {Edo + "show distance 3/2 1000000000\n", {}, "Computation error", -1, {"Unexpected"}},
         })
        Check(c);
}

TEST(DistanceConsole, EqualDivisionDifferences) {
    for (const Case& c : std::vector<Case>{
             // Degree 7 of the twelve-note just scale, with its step number and difference.
             {Twelve + "show et_diff 12\n",
              {{0, 1, "Step size is 100.00000 cents"},
               {7, 1, "  7:  701.955:      7:  700.0000 cents   diff. -0.019550 steps, -1.95500 cents"},
               {10, 1, " 10:  1017.596:    10: 1000.0000 cents   diff. -0.175962 steps, -17.59629 cents"},
               {12, 1, " 12:  1200.000:    12: 1200.0000 cents   diff.  0.000000 steps,  0.00000 cents"}},
              "", 17},
             // The summary of the just major scale.
             {Major + "show et_diff 12\n",
              {{8, 1, "Total absolute difference  :  0.488788 steps,  48.87886 cents"},
               {9, 1, "Average absolute difference:  0.069826 steps,  6.98269 cents"},
               {10, 1, "Root mean square difference:  0.092003 steps,  9.20031 cents"},
               {11, 1, "Highest absolute difference:  0.156412 steps,  15.64129 cents"}},
              "", 12},
             // "n" divides the period into as many steps as the scale has notes.
             {Major + "show et_diff n\n", {{0, 1, "Step size is 171.42857 cents"}, {7, 1, "  7:  1200.000:     7:  1200.0000 cents"}}, "", 12},
             {Major + "show et_diff N\n", {{0, 1, "Step size is 171.42857 cents"}}, "", 12},
             // A fractional number of steps and another period.
             {Major + "show et_diff 12.5\n", {{0, 1, "Step size is 96.00000 cents"}, {7, 1, "  7:  1200.000:    13: 1248.0000 cents"}}, "", 12},
             {Major + "show et_diff 13 3/1\n", {{0, 1, "Step size is 146.30423 cents"}}, "", 12},
             // Without degree labels the size opens the line; the columns stay.
             {Major + "set index off\nshow et_diff 12\n",
              {{4, 1, " 701.955:           7:  700.0000 cents   diff. -0.019550 steps"}}, "", 12},
             // Prime by prime: 9/8 in 9 steps is 2 x 14 - 3 x 9 = 1 step, where the nearest
             // step is 2; the exact ratios are labelled as ratios.
             {Major + "show/consistent et_diff 9\n",
              {{1, 1, "  1: 9/8:           1:  133.3333 cents   diff. -0.529325 steps, -70.57667 cents"},
               {4, 1, "  4: 3/2:           5:  666.6667 cents"}},
              "", 12},
             {Major + "show et_diff 9\n", {{1, 1, "  1:  203.910:      2:  266.6667 cents   diff.  0.470675 steps,  62.75666 cents"}}, "", 12},
             // A real degree keeps its cents label under /CONSISTENT.
             {Edo + "show/consistent et_diff 12\n", {{7, 1, "  7:  700.000:      7:  700.0000 cents   diff.  0.000000 steps"}}, "", 17},
             // An empty scale writes nothing and is no error.
             {"show et_diff 12\n", {}, "", 0},
         })
        Check(c);
}

TEST(DistanceConsole, EqualDivisionRefusals) {
    for (const Case& c : std::vector<Case>{
             {Major + "show et_diff 1/2\n", {}, "Invalid argument for operation", -1, {"Step size"}},
             {Major + "show et_diff 12 1/1\n", {}, "Invalid argument for operation", -1, {"Step size"}},
             {Major + "show et_diff 12 1/2\n", {}, "Invalid argument for operation", -1, {"Step size"}},
             {Major + "show et_diff twelve\n", {}, "Illegal parameter", -1, {"Step size"}},
         })
        Check(c);
}

TEST(DistanceConsole, Temperings) {
    for (const Case& c : std::vector<Case>{
             // 12-EDO tempers the fifth and the third alike on every degree.
             {Edo + "show temperings 3/2 5/4\n",
              {{0, 1, "Temperings of       3/2          5/4"},
               {1, 1, "  0:  0.000:       -1.95500      13.68629"},
               {13, 1, " 12:  1200.000:    -1.95500      13.68629"},
               {14, 1, "Total abs. diff.   : 23.46001     164.23543"},
               {15, 1, "Average abs. diff. : 1.95500      13.68629"},
               {16, 1, "Highest abs. diff. : 1.95500      13.68629"}},
              "", 17},
             // Whole tuning units, a column every 9.
             {Edo + "show/units temperings 3/2 5/4\n",
              {{0, 20, " 3/2      5/4"}, {1, 20, "-60       420"}, {14, 21, " 720      5040"}}, "", 17},
             // A quarter-comma fifth in comma parts; the wolf has no fraction and stays in cents.
             {Meantone + "show/commaparts temperings 3/2\n",
              {{1, 20, "-1/4"}, {8, 20, "-1/4"}, {9, 20, " 35.6823"}, {16, 1, "Range of abs. diff.:+1/4 .. 35.6823"}}, "", 19},
             // One interval: eight decimals, the range and the narrow and wide fifths against
             // the 700-cent fifth of twelve equal steps.
             {Meantone + "show temperings 3/2\n",
              {{1, 20, "-5.37657240"},
               {9, 20, " 35.68228601"},
               {14, 1, "Total abs. diff.   : 94.82458240"},
               {16, 1, "Range of abs. diff.: 5.37657 .. 35.68229"},
               {17, 1, "Sum of narrow dev. : 37.63728687"},
               {18, 1, "Avg. narrow dev.   : 5.37657, avg. wide dev.: 35.68229, diff.: 30.30571"}},
              "", 19},
             // Only narrow fifths: no average line.
             {Edo + "show temperings 3/2\n", {{16, 1, "Range of abs. diff.: 1.95500 .. 1.95500"}, {17, 1, "Sum of narrow dev. : 0.00000000"}},
              "", 18, {"Avg. narrow"}},
             // Per degree: sum, average and RMS; the wolf degree is the highest.
             {Meantone + "show/total temperings 3/2 5/4\n",
              {{0, 1, "Deviations per degree for  3/2 5/4"},
               {1, 21, "abs. sum     abs. avg     RMS"},
               {10, 1, "  8:  772.627:      76.74114     38.37057     38.46463"},
               {15, 1, "Average:            21.58833     10.79417     13.06014"},
               {16, 1, "Lowest  abs. diff. is"},
               {17, 1, "Highest abs. diff. is 8: 76.74114 cents"},
               {18, 1, "Lowest  RMS  diff. is"},
               {19, 1, "Highest RMS  diff. is 8: 38.46463 cents"}},
              "", 20},
             // Equal sums on every degree: only the lowest lines, which name the first degree.
             {Edo + "show/total temperings 3/2 5/4\n",
              {{15, 1, "Average:            15.64129     7.82064      9.77590"},
               {16, 1, "Lowest  abs. diff. is 0:" + Edo_Tempering_Cents(false)},
               {17, 1, "Lowest  RMS  diff. is 0:" + Edo_Tempering_Cents(true)}},
              "", 18, {"Highest"}},
             {Edo + "show/total/units temperings 3/2 5/4 6/5\n", {{1, 21, "abs. sum abs. avg RMS"}, {2, 20, " 960      320      370"}}, "", 18},
             // A negative first degree lists degrees below 0 and writes no summary.
             {Edo + "set first -2\nshow temperings 3/2 5/4\n", {{1, 1, " -2: -200.000:     -1.95500      13.68629"}}, "", 16,
              {"abs. diff."}},
             // The intervals of a scale file.
             {Edo + "show/scale temperings just_major\n", {{0, 1, "Temperings of       9/8          5/4"}, {14, 99, " 0.00000"}}, "", 17},
             // An empty current scale writes nothing.
             {"show temperings 3/2\n", {}, "", 0},
         })
        Check(c);
}

TEST(DistanceConsole, TemperingRefusals) {
    for (const Case& c : std::vector<Case>{
             // Twenty intervals end the command before a line is written.
             {Edo + "show temperings 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n", {}, "Too many intervals given", -1,
              {"Temperings of"}},
             {Edo + "show temperings\n", {}, "Scale is empty", -1, {"Temperings of"}},
             {Edo + "show temperings 3/2 x\n", {}, "Illegal parameter", -1, {"Temperings of"}},
         })
        Check(c);
}
