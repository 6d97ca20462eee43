// The division search listing: the lines of every division, the shortened runs of improvements,
// the tolerances, the octave divisions of a period that divides the octave, and its errors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/pitch_functions_divisions.hpp"

namespace {

using Lines = std::vector<std::string>;

// The lines of a listing, the output stopped after Limit of them.
Lines Listing(const Pitches::Pitch& interval, double period, double tolerance, bool all, bool relative,
              size_t limit = 1000) {
    Lines lines;
    Pitch_Functions::Show_Divisions(
        [&](std::string_view line) {
            lines.emplace_back(line);
            return lines.size() < limit;
        },
        interval, period, tolerance, all, relative);
    return lines;
}

bool Starts(const std::string& line, const std::string& start) { return line.rfind(start, 0) == 0; }

}  // namespace

TEST(ShowDivisions, AllDivisionsWithTheirSmallerDivision) {
    const Lines lines = Listing(Pitches::From_Fraction(3, 2), 2.0, 0.0, true, false, 26);
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[2], " 1 : 1, 1200.0000 cents, diff.  0.415037499 steps,  498.0450c.");
    EXPECT_EQ(lines[5], " 4 : 2, 600.0000 cents, diff. -0.339850003 steps, -101.9550c. = 2");
    EXPECT_EQ(lines[25], " 24 : 14, 700.0000 cents, diff. -0.039100017 steps, -1.9550c. = 12");
}

TEST(ShowDivisions, PeriodThatDividesTheOctave) {
    // A third of an octave: each line begins with the division of the octave.
    const Lines lines = Listing(Pitches::From_Fraction(3, 2), std::exp2(1.0 / 3.0), 0.0, true, false, 14);
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_TRUE(Starts(lines[2], "(3) 1 : 2, 800.0000 cents,")) << lines[2];
    EXPECT_TRUE(Starts(lines[13], "(36) 12 : 21, 700.0000 cents,")) << lines[13];
}

TEST(ShowDivisions, RunsOfImprovementsWithTheSameSteps) {
    // A syntonic comma: one step of ever finer divisions, improving from 38 (the first within half
    // the interval) to 56 divisions.
    const Lines lines = Listing(Pitches::From_Fraction(81, 80), 2.0, 0.0, false, false);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_TRUE(Starts(lines[2], " 38 : 1,")) << lines[2];
    EXPECT_EQ(lines[3], "...");
    EXPECT_TRUE(Starts(lines[4], " 56 : 1,")) << lines[4];
    int runs = 0;
    for (const std::string& line : lines) runs += line == "...";
    EXPECT_GE(runs, 1);
    // Every run is closed by its newest line.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] == "...") {
            EXPECT_NE(lines[i + 1], "...");
        }
    }
    EXPECT_NE(lines.back(), "...");
}

TEST(ShowDivisions, Tolerances) {
    // With a maximum error every division within it is listed, not only the improvements.
    const Lines within = Listing(Pitches::From_Fraction(3, 2), 2.0, 2.0 / 1200.0, false, false, 6);
    ASSERT_EQ(within.size(), 6u);
    EXPECT_TRUE(Starts(within[2], " 12 : 7,")) << within[2];
    EXPECT_TRUE(Starts(within[3], " 24 : 14,")) << within[3];
    EXPECT_TRUE(Starts(within[4], " 29 : 17,")) << within[4];
    // Relative: an error of at most a tenth of each division's step.
    const Lines relative = Listing(Pitches::From_Fraction(3, 2), 2.0, 10.0, false, true, 5);
    ASSERT_EQ(relative.size(), 5u);
    EXPECT_TRUE(Starts(relative[2], " 5 : 3,")) << relative[2];  // 18.045 cents of 240
    EXPECT_TRUE(Starts(relative[3], " 7 : 4,")) << relative[3];  // 16.241 cents of 171.429
    EXPECT_TRUE(Starts(relative[4], " 12 : 7,")) << relative[4];
}

TEST(ShowDivisions, UnisonDescendingAndErrors) {
    EXPECT_EQ(Listing(Pitches::Unison, 2.0, 0.0, false, false),
              Lines{" any : 0, 0.0000 cents, diff. 0.0000 steps, 0.0000 cents"});
    const Lines down = Listing(Pitches::From_Fraction(2, 3), 2.0, 0.0, false, false, 3);
    ASSERT_EQ(down.size(), 3u);
    EXPECT_EQ(down[0], "Exact are multiples of-1.709511 steps");
    EXPECT_TRUE(Starts(down[2], " 2 :-1,-600.0000 cents, diff.  0.169925001 steps,  101.9550c.")) << down[2];
    EXPECT_THROW(Listing(Pitches::From_Fraction(3, 2), 1.0, 0.0, false, false), Math_Exceptions::ARGUMENT_ERROR);
}
