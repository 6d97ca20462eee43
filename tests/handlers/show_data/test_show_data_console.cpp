// SHOW DATA run by orvel-console on the scales a user studies first: the lines each must show,
// the lines it must not, and the whole report against its golden file in tests/data/show_data.
// With ORVEL_UPDATE_GOLDEN set, the golden files are written from the output instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "orvel_build_paths.h"
#include "support/console_process.hpp"
#include "support/show_data_reports.hpp"

namespace {

using Lines = std::vector<std::string>;

struct Case {
    std::string golden;  // file name under tests/data/show_data
    std::string script;  // after CLEAR
    Lines present;       // lines of the report, in this order
    Lines absent;        // texts that no line may contain
};

using Show_Data_Reports::Report_Of;

void Check(const Case& c) {
    const Lines report = Report_Of(c.script);
    Show_Data_Reports::Check_Lines(c.golden, report, c.present, c.absent);
    Show_Data_Reports::Check_Golden(c.golden, Show_Data_Reports::Joined(report));
}

const std::string Major_12 = "append/line 200.0 400.0 500.0 700.0 900.0 1100.0 2/1";

}  // namespace

TEST(ShowDataConsole, EqualAndEqualDivisionScales) {
    const std::vector<Case> cases = {
        {"edo12.txt",
         "equaltemp 12",
         {"Number of notes                     : 12", "-- Interval properties --", "Scale is strictly proper",
          "Scale is equal tempered", "Scale is maximally even for L / S <= 2", "Scale is distributional even",
          "-- Rational properties --"},
         {"3-distributional", "Myhill", "Scale is a mode of", "interrupted"}},
        {"major12.txt",
         Major_12,
         {"Number of notes                     : 7", "Scale is proper", "Scale has Myhill's property",
          // The generator is 7 steps of the division: the pair is that of the divisions that join in it.
          "Scale is maximally even in 12-tone equal temperament", "ET pair of linear temperament       : 5&7",
          "Scale is maximally even for L / S <= 2", "Scale is distributional even",
          "Scale is a mode of a 12-tone equal temperament with octave  2/1", "  degrees: 2 4 5 7 9 11 12",
          "  generators: 5 and 7", "Number of contiguous 1-step segments: 2", "Scale is a Winograd/Gamer deep scale",
          "Scale is an Agmon diatonic system", "Scale has Balzano's property"},
         {"strictly proper", "equal tempered", "Least number of segments"}},
        {"pentatonic12.txt",
         "append/line 200.0 400.0 700.0 900.0 2/1",
         {"Scale is strictly proper", "Scale has Myhill's property", "ET pair of linear temperament       : 5&7",
          "  generators: 5 and 7"},
         {"deep scale", "Agmon", "Balzano"}},
        // Eleven steps of 100 cents and one of 200, the period 1300 cents.
        {"minus_one13.txt",
         "append/line 100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 900.0 1000.0 1100.0 1300.0",
         {"Number of notes                     : 12", "Scale is equal temperament minus one tone"},
         {"equal tempered", "repeating blocks"}},
        // The same in the octave: 12-tone equal temperament without its last degree but one.
        {"minus_one12.txt",
         "append/line 100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 900.0 1000.0 2/1",
         {"Number of notes                     : 11", "Scale is maximally even in 12-tone equal temperament",
          "Scale is equal temperament minus one tone", "Scale is a mode of a 12-tone equal temperament with octave  2/1"},
         {"equal tempered", "repeating blocks"}},
        // A Myhill scale of five notes in the odd division 9: deep (5 = 9 / 2 + 1), but no
        // diatonic system (9 is not divisible by 4) and no Balzano property (2 * 3 /= 9).
        {"deep9.txt",
         "append/line 266.66666666667 533.33333333333 666.66666666667 933.33333333333 2/1",
         {"Scale has Myhill's property", "ET pair of linear temperament       : 4&5",
          "Scale is a mode of a 9-tone equal temperament with octave  2/1",
          "  degrees: 2 4 5 7 9", "  generators: 2 and 7", "Scale is a Winograd/Gamer deep scale"},
         {"Agmon", "Balzano"}},
        // Harmonic minor has no Myhill's property: its place in 12 is told by the generator
        // circle segments instead.
        {"harmonic_minor12.txt",
         "append/line 200.0 300.0 500.0 700.0 800.0 1100.0 2/1",
         {"Scale is proper", "Scale is 3-distributional even", "  degrees: 2 3 5 7 8 11 12",
          "Least number of segments generator  : 7 of 700.000 cents and inv.",
          "  number of contiguous generator circle segments: 3",
          "Shortest superset generator         : 7 of 700.000 cents and inv.",
          "  generated superset size: 10 = 3 more = 142.857%", "Number of contiguous 1-step segments: 3"},
         {"Myhill", "generators:", "deep scale", "maximally even"}},
    };
    for (const Case& c : cases) Check(c);
}

TEST(ShowDataConsole, JustRepeatedAndDescendingScales) {
    const std::vector<Case> cases = {
        {"just_major.txt",
         "append/line 9/8 5/4 4/3 3/2 5/3 15/8 2/1",
         {"Number of notes                     : 7", "Scale is strictly proper", "-- Rational properties --"},
         {"Myhill", "equal temper", "Scale is a mode of"}},
        {"duplicates.txt",
         "append/line 1/1 9/8 9/8 2/1",
         {"Number of notes                     : 4 (only 2 unique)"},
         {}},
        {"blocks.txt",
         "append/line 9/8 2/1 9/4 4/1",
         {"Scale has 2 repeating blocks of 2 notes"},
         {}},
        {"descending.txt",
         "append/line 3/2 5/4 9/8",
         {"Scale is not monotonic ascending", "Highest pitch                       : 3/2, 701.9550 cents"},
         {"maximally even", "distributional even"}},
        // Not ascending, but the formal octave is still the highest pitch.
        {"descending_to_octave.txt",
         "append/line 5/4 9/8 2/1",
         {"Smallest one step interval          : 10/9, 182.4037 cents", "Scale is not monotonic ascending"},
         {"Highest pitch", "maximally even", "distributional even"}},
        {"empty.txt", "", {"Number of notes                     : 0", "-- Rational properties --"}, {"-- Interval properties --", "Scale is"}},
    };
    for (const Case& c : cases) Check(c);
}

TEST(ShowDataConsole, AScaleFileOrAMaskOfThemLeavesTheCurrentScaleAlone) {
    const std::string scales = ORVEL_TEST_DATA_DIR "/scales/";
    const Console_Process::Result r = Console_Process::Run(
        {}, "clear\nequaltemp 12\nshow data \"" + scales + "just_major.orv\"\nshow data \"" + scales + "just_*.orv\"\nshow data\n",
        std::nullopt, std::nullopt);
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> units = Console_Process::Sections(r.output);
    // The file's report opens with its description; the mask names each file before its unit.
    ASSERT_GE(units.size(), 5u) << r.output;
    EXPECT_EQ(units[0].at(0), "Just major scale") << r.output;
    EXPECT_EQ(units[0].at(1), "Number of notes                     : 7");
    EXPECT_NE(r.output.find(scales + "just_major.orv\nJust major scale\n|\nNumber of notes                     : 7\n"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find(scales + "just_twelve.orv\n"), std::string::npos) << r.output;
    EXPECT_EQ(units.back().at(0), "Number of notes                     : 12");
    EXPECT_NE(std::find(units.back().begin(), units.back().end(), "Scale is equal tempered"), units.back().end());
}

// A scale whose period is the unison has no circle of its period to balance its notes on: the
// report leaves out the gravity centre and goes on to its end (it ended there with "Invalid
// argument for operation", losing the propriety and the rational lines).
TEST(ShowDataConsole, APeriodOfTheUnisonStillGetsTheWholeReport) {
    const Console_Process::Result r =
        Console_Process::Run({}, "clear\nappend/line 9/8 1/1\nshow data\n", std::nullopt, std::nullopt);
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors.find("Invalid"), std::string::npos) << r.errors;
    // The least-squares step through the origin of the sizes 9/8 and 1/1 at degrees 1 and 2:
    // (1 x log2 9/8 + 2 x 0) / (1 + 4); the fundamental 1/8 of the denominators 8 and 1.
    const double slope = 1200.0 * std::log2(9.0 / 8.0) / 5.0;
    char least_squares[120], fundamental[120];
    std::snprintf(least_squares, sizeof least_squares, "Least squares average step          : %.5f cents, oct.:  %.5f cents",
                  slope, 2.0 * slope);
    std::snprintf(fundamental, sizeof fundamental, "Fundamental                         : 1/8, -3.0000 octaves, %.4f Hz.",
                  261.6255653005986 / 8.0);
    Show_Data_Reports::Check_Lines("period 1/1", Console_Process::Last_Section(r.output),
                                   {"Number of notes                     : 2 (only 1 unique)", least_squares,
                                    "Scale is not monotonic ascending", "-- Rational properties --",
                                    "Prime limit                         : 3", fundamental},
                                   {"Gravity centre"});
}
