// The triad player's plane apart from its window: the scales of the mapping, the odd-limit
// pairs and their diagonals, the checkerboard and its edges, the grid, the line width and the
// climbing note names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "views/analyse/triad_plane.hpp"

namespace {

using Triad_Plane::Pair;

// The sizes o(0) .. o(n) of an equal division of the octave into N.
std::vector<double> Equal(int n) {
    // Dividing k by n, not adding up steps of 1/n, makes the last size exactly 1.0, which the
    // exact checks on border and period lines below rely on.
    std::vector<double> sizes;
    for (int k = 0; k <= n; ++k) sizes.push_back(static_cast<double>(k) / n);
    return sizes;
}

bool Has(const std::vector<Pair>& pairs, Pair p) { return std::find(pairs.begin(), pairs.end(), p) != pairs.end(); }

// The scale is the period over the pixels less one, because the first and the last pixel both
// belong to the plane: 1200 / 599 = 2.0033 cents.
TEST(Triad_Plane_Map, SixHundredPixelsOverAnOctaveGiveAbout2Point0033CentsPerPixel) {
    const Triad_Plane::Plane plane = Triad_Plane::Map(800, 600, 1.0);
    EXPECT_DOUBLE_EQ(plane.Y_Scale, 1.0 / 599);
    EXPECT_DOUBLE_EQ(plane.X_Scale, 1.0 / 799);
    EXPECT_NE(Triad_Plane::Scale_Text(plane.Y_Scale).find("2.0033 cents/pixel"), std::string::npos)
        << Triad_Plane::Scale_Text(plane.Y_Scale);
}

// With one pixel the divisor, pixels less one, would be zero.
TEST(Triad_Plane_Map, APlaneUnderTwoPixelsOrOfAZeroPeriodIsNotDrawnAndSaysWhy) {
    EXPECT_EQ(Triad_Plane::Skip_Reason(400, 400, 1.0), "");
    EXPECT_NE(Triad_Plane::Skip_Reason(1, 400, 1.0), "");
    EXPECT_NE(Triad_Plane::Skip_Reason(400, 1, 1.0), "");
    EXPECT_NE(Triad_Plane::Skip_Reason(400, 400, 0.0), "");
}

TEST(Triad_Plane_Map, TheLineWidthFollowsTheRowsPerDegree) {
    struct Case {
        int height, degrees;
        double width;
    };
    // The width depends on height over degrees: one row gives 0.5, two to 3.5 rows (42/12) give
    // 1.0, and 43/12 = 3.58 already gives 2.0, which 50 rows do not exceed.
    for (const Case& c : {Case{24, 12, 1.0}, Case{12, 12, 0.5}, Case{36, 12, 1.0}, Case{42, 12, 1.0},
                          Case{43, 12, 2.0}, Case{600, 12, 2.0}})
        EXPECT_DOUBLE_EQ(Triad_Plane::Line_Width(c.height, c.degrees), c.width) << c.height << "/" << c.degrees;
}

// The limit is rounded first and then lowered to an odd number: 6.6 becomes 7, 6 becomes 5.
// Anything below 1 counts as none before rounding, so 0.9 gives -1 and not 1.
TEST(Triad_Plane_Limits, TheUsedLimitIsTheOddOneAtOrBelowTheNearestInteger) {
    EXPECT_EQ(Triad_Plane::Used_Limit(-1), -1);
    EXPECT_EQ(Triad_Plane::Used_Limit(0.9), -1);
    EXPECT_EQ(Triad_Plane::Used_Limit(1), 1);
    EXPECT_EQ(Triad_Plane::Used_Limit(6), 5);
    EXPECT_EQ(Triad_Plane::Used_Limit(6.6), 7);
    EXPECT_EQ(Triad_Plane::Used_Limit(9), 9);
}

TEST(Triad_Plane_Limits, AtNineTheSevensAndNinesPairOnlyWithFiveOrLess) {
    const std::vector<Pair> pairs = Triad_Plane::Diagonal_Pairs(9);
    // 7 and 9 are coprime, yet both exceed 5, so they are left out in either order.
    EXPECT_FALSE(Has(pairs, {7, 9}));
    EXPECT_FALSE(Has(pairs, {9, 7}));
    EXPECT_FALSE(Has(pairs, {3, 9}));  // not coprime
    for (Pair p : {Pair{9, 5}, Pair{5, 9}, Pair{7, 5}, Pair{7, 3}, Pair{9, 1}, Pair{1, 1}})
        EXPECT_TRUE(Has(pairs, p)) << p.A << "/" << p.B;
}

TEST(Triad_Plane_Limits, LimitSixDrawsTheLinesOfLimitFiveAndBelowOneNone) {
    const Triad_Plane::Plane plane = Triad_Plane::Map(400, 400, 1.0);
    EXPECT_EQ(Triad_Plane::Diagonal_Lines(6, plane).Lines, Triad_Plane::Diagonal_Lines(5, plane).Lines);
    EXPECT_TRUE(Triad_Plane::Diagonal_Lines(0.5, plane).Lines.empty());
    EXPECT_TRUE(Triad_Plane::Diagonal_Lines(-1, plane).Lines.empty());
    // The comparison fixes the order too: A ascending, then B. Of the equal pairs only 1/1 stays,
    // as 3/3 and 5/5 are not coprime.
    EXPECT_EQ(Triad_Plane::Diagonal_Pairs(5),
              (std::vector<Pair>{{1, 1}, {1, 3}, {1, 5}, {3, 1}, {3, 5}, {5, 1}, {5, 3}}));
}

TEST(Triad_Plane_Limits, LimitOneDrawsTheMainDiagonalAndTheOctaveLines) {
    const Triad_Plane::Plane plane = Triad_Plane::Map(401, 401, 2.0);  // two octaves: 200 pixels each
    const std::vector<Triad_Plane::Line> lines = Triad_Plane::Diagonal_Lines(1, plane).Lines;
    ASSERT_EQ(lines.size(), 5u);
    // Rows count downward, so a line starts on the bottom or left edge and rises to the right. The
    // main diagonal comes first, then for each octave the line below it and the line above it.
    EXPECT_EQ(lines[0], (Triad_Plane::Line{0, 401, 401, 0}));
    EXPECT_EQ(lines[1], (Triad_Plane::Line{200, 401, 401, 200}));  // Y = X - 1 octave
    EXPECT_EQ(lines[2], (Triad_Plane::Line{0, 201, 201, 0}));      // Y = X + 1 octave
    EXPECT_EQ(lines[3], (Triad_Plane::Line{400, 401, 401, 400}));  // two octaves
    // Two octaves are 400 pixels, so the line starts at row 401 - 400 = 1 and only cuts the
    // corner.
    EXPECT_EQ(lines[4], (Triad_Plane::Line{0, 1, 1, 0}));
}

TEST(Triad_Plane_Limits, AFifthOverAnOctaveLiesAtItsSizeAndAHugePeriodSkipsWhatLeaves32Bits) {
    const Triad_Plane::Plane plane = Triad_Plane::Map(1001, 1001, 1.0);
    const std::vector<Triad_Plane::Line> lines = Triad_Plane::Diagonal_Lines(3, plane).Lines;
    // The octave spans 1000 pixels here, so 3/2 starts 584.96 pixels along.
    const double d = std::log2(1.5) * 1000;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [d](const auto& l) { return std::fabs(l.X0 - d) < 1e-9; }));
    EXPECT_FALSE(Triad_Plane::Diagonal_Lines(3, plane).Skipped);
    // Over 40 octaves the ratios outgrow 32 bits, since 2 to the 31st is already too large for a
    // signed integer. Those lines are dropped and Skipped is set, while the nearer ones remain.
    const Triad_Plane::Diagonals far = Triad_Plane::Diagonal_Lines(9, Triad_Plane::Map(400, 400, 40.0));
    EXPECT_TRUE(far.Skipped);
    EXPECT_FALSE(far.Lines.empty());
}

// 12 degrees need 4 x 12 = 48 rows, which just fits; 13 would need 52.
TEST(Triad_Plane_Checkerboard, ScalesOfMoreThanAQuarterOfTheHeightInDegreesHaveNone) {
    EXPECT_TRUE(Triad_Plane::Checkerboard_Shown(true, 12, 48));
    EXPECT_FALSE(Triad_Plane::Checkerboard_Shown(true, 13, 48));
    EXPECT_FALSE(Triad_Plane::Checkerboard_Shown(false, 12, 600));
}

TEST(Triad_Plane_Checkerboard, TheCellsBorderHalfwayBetweenDegreesAndAlternate) {
    const std::vector<double> sizes = Equal(2);  // 0, 0.5, 1
    const Triad_Plane::Plane plane = Triad_Plane::Map(401, 401, 1.0);
    const std::vector<Triad_Plane::Cell> cells = Triad_Plane::Checker_Cells(sizes, plane);
    ASSERT_EQ(cells.size(), 4u);  // of the 3 x 3 cells, those with i + j odd
    // Column 0, row 1: from column 0 to the midpoint of degrees 0 and 1 (a quarter octave).
    EXPECT_DOUBLE_EQ(cells[0].X, 0.0);
    // The outer cells are cut off at the plane's edge: degree 0 reaches only to 0.25 x 400 = 100,
    // half the width of an inner cell.
    EXPECT_DOUBLE_EQ(cells[0].Width, 100.0);
    // Y is the cell's upper edge, the midpoint of degrees 1 and 2: 0.75 x 400 = 300 rows up.
    EXPECT_DOUBLE_EQ(cells[0].Y, 401 - 300.0);
    EXPECT_DOUBLE_EQ(cells[0].Height, 200.0);
}

TEST(Triad_Plane_Grid, LinesOnlyStrictlyInsideThePlaneAndThePeriodAtTheLastColumn) {
    const Triad_Plane::Plane plane = Triad_Plane::Map(13, 13, 1.0);
    const std::vector<Triad_Plane::Line> lines = Triad_Plane::Grid_Lines(Equal(12), plane);
    // Degrees 1 to 12 give two lines each and degree 0 none; index 22 is therefore the first line
    // of degree 12.
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_DOUBLE_EQ(lines[22].X0, 12.0);
    const std::vector<double> with_unison{0.0, 0.0, 1.0};
    EXPECT_EQ(Triad_Plane::Grid_Lines(with_unison, plane).size(), 2u);  // degree 1 at 0 draws nothing
}

TEST(Triad_Plane_Names, CrowdedNamesClimbFifteenPixelsEach) {
    const Triad_Plane::Plane plane = Triad_Plane::Map(120, 100, 1.0);
    const std::vector<double> sizes{0.0, 0.01, 0.02, 0.4, 1.0};
    // The callback returns the column where a name ends. At 20 pixels each, the names of the first
    // three degrees overlap, while the one at 0.4 x 119 = 47.6 is clear of them.
    const std::vector<Triad_Plane::Label> labels = Triad_Plane::Bottom_Labels(sizes, plane, [](int, int left, int) { return left + 20; });
    // Degrees 0 to 3 are named; the period is not.
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[0].Top, 85);
    // A name starts five pixels left of its line, so the first one begins outside the plane.
    EXPECT_EQ(labels[0].Left, -5);
    EXPECT_EQ(labels[1].Top, 70);
    EXPECT_EQ(labels[2].Top, 55);
    EXPECT_EQ(labels[3].Top, 85);  // far enough: back at the bottom
    const std::vector<Triad_Plane::Label> left = Triad_Plane::Left_Labels(sizes, plane);
    ASSERT_EQ(left.size(), 3u);  // degrees 1 .. n - 1
    EXPECT_EQ(left[0].Degree, 1);
    EXPECT_EQ(left[2].Top, 100 - 40 - 15);  // 0.4 x 99 = 39.6 rows up
}

}  // namespace
