// The tetrachord without its window: the value labels of the default and of chosen divisions,
// the genus thresholds, the orders that Per_mute runs through, inversion, the copied texts and
// lines, the triangle's geometry and the clamped speed steps.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "views/analyse/tetrachord_model.hpp"

namespace {

using namespace Tetrachord_Dialog_Pkg::Callbacks;
using namespace std::chrono_literals;

// Sizes are in octaves, so this one is 1200 * 0.41504 = 498.045 cents, while the 5/12 used
// elsewhere is exactly 500.
const double Fourth_4_3 = std::log2(4.0 / 3.0);

// The shares run from the bottom step c to the top step a. Only b and a are stored and
// Low_Fraction() supplies the bottom one, so the three must add up to 1; otherwise the tetrachord
// differs from the c that was passed.
Tetrachord Shares(double c, double b, double a, double p = 5.0 / 12.0) {
    Tetrachord t;
    t.Fourth_Size = p;
    t.Top_Fraction = a;
    t.Middle_Fraction = b;
    (void)c;
    return t;
}

TEST(Tetrachord_Labels, TheDefaultDivisionOfFiveHundredCents) {
    const Tetrachord t;
    // Three steps of 500 / 3 cents; the brackets hold their running sums, and 333.3 is two of the
    // equal steps together.
    EXPECT_EQ(Cents_Text(t), " 166.7 + 166.7 + 166.7  (0.0 166.7 333.3 500.0)  pyknon 333.3");
    EXPECT_EQ(Parts_Text(t), " 10.0 + 10.0 + 10.0");
    EXPECT_EQ(Genus_Text(t), "diatonic");
    EXPECT_EQ(Quotients_Text(t), " CI/min: 1.000  CI/mid: 1.000  mid/min: 1.000");
}

TEST(Tetrachord_Labels, PartsAndGenusOnlyForAFourthOf498To500Cents) {
    Tetrachord t;
    t.Fourth_Size = Fourth_4_3;
    EXPECT_EQ(Parts_Text(t), " 10.0 + 10.0 + 10.0");
    EXPECT_EQ(Genus_Text(t), "diatonic");
    // A fifth, 702 cents, lies outside the range, and both labels turn empty instead of showing a
    // scaled value.
    t.Fourth_Size = std::log2(1.5);
    EXPECT_EQ(Parts_Text(t), "");
    EXPECT_EQ(Genus_Text(t), "");
    // A descending fourth shows negative cents.
    t.Fourth_Size = -Fourth_4_3;
    // -498.045 / 3 is -166.015; the minus sign takes the place of the leading space that positive
    // values have.
    EXPECT_EQ(Cents_Text(t).substr(0, 6), "-166.0");
}

// The bounds 0.5 and 0.75 belong to the genus with the larger share: 0.5 is already chromatic and
// 0.75 already enharmonic. Above the hyperenharmonic range, as at 0.95, there is no name.
TEST(Tetrachord_Labels, GenusByTheLargestShare) {
    const struct {
        double m;
        const char* genus;
    } cases[] = {{0.95, ""},          {0.908, "hyperenharmonic"}, {0.9, "hyperenharmonic"}, {0.85, "enharmonic"},
                 {0.75, "enharmonic"}, {0.74, "chromatic"},       {0.5, "chromatic"},       {0.49, "diatonic"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Genus_Of(c.m), c.genus) << c.m;
        // The remainder is halved so that m stays the largest share: even 0.49 leaves just 0.255
        // for each of the others.
        const double rest = (1.0 - c.m) / 2.0;
        EXPECT_EQ(Genus_Text(Shares(rest, rest, c.m)), c.genus) << c.m;
    }
}

TEST(Tetrachord_Labels, QuotientsOnACornerAndOnAnEdge) {
    // On a corner two shares are zero, so each quotient would divide by zero and none is shown. On
    // an edge only the smallest is zero, which leaves CI/mid, 0.75 / 0.25 = 3.
    EXPECT_EQ(Quotients_Text(Shares(0, 0, 1)), "");
    EXPECT_EQ(Quotients_Text(Shares(0, 1, 0)), "");
    EXPECT_EQ(Quotients_Text(Shares(0, 0.25, 0.75)), "  CI/mid: 3.000");
    EXPECT_EQ(Quotients_Text(Shares(0.5, 0.3, 0.2)), " CI/min: 2.500  CI/mid: 1.667  mid/min: 1.500");
}

TEST(Tetrachord_Labels, ResolutionOfThePlot) {
    // The cents are spread over the triangle's height, not its side: 741 * sqrt(3) / 2 = 641.7
    // pixels, and 500 / 641.7 = 0.7792.
    EXPECT_EQ(Resolution_Text(5.0 / 12.0, 741, "/pixel"), " 0.7792 cents/pixel");
    EXPECT_EQ(Resolution_Text(5.0 / 12.0, 1, "/pixel"), "");
}

struct Order {
    double c, b, a;
};
void Expect_Order(const Tetrachord& t, Order o, int press) {
    EXPECT_NEAR(t.Low_Fraction(), o.c, 1e-12) << "press " << press;
    EXPECT_NEAR(t.Middle_Fraction, o.b, 1e-12) << "press " << press;
    EXPECT_NEAR(t.Top_Fraction, o.a, 1e-12) << "press " << press;
}

TEST(Tetrachord_Orders, SixPermutationsReturnThroughEveryOrder) {
    // The presses exchange in turn the upper two steps, the outer two and the lower two, then the
    // same again, which visits all six orders and ends at the starting one.
    const Order orders[] = {{0.5, 0.2, 0.3}, {0.3, 0.2, 0.5}, {0.2, 0.3, 0.5},
                            {0.2, 0.5, 0.3}, {0.3, 0.5, 0.2}, {0.5, 0.3, 0.2}};
    Tetrachord t = Shares(0.5, 0.3, 0.2);
    for (int press = 0; press < 6; ++press) {
        Permute(t);
        Expect_Order(t, orders[press], press + 1);
    }
}

TEST(Tetrachord_Orders, TwoEqualStepsCanStay) {
    // Exchanging the outer steps, as the second press above does with 0.5 0.2 0.3, changes nothing
    // when they are equal.
    Tetrachord t = Shares(0.4, 0.2, 0.4);
    Permute(t);
    Expect_Order(t, {0.4, 0.2, 0.4}, 1);
}

TEST(Tetrachord_Orders, InversionExchangesTheOuterSteps) {
    Tetrachord t = Shares(0.5, 0.3, 0.2);
    Invert(t);
    Expect_Order(t, {0.2, 0.3, 0.5}, 1);
    // Tones are running sums from the bottom in octaves, so the third is (0.2 + 0.3) * 5/12.
    const std::array<double, 4> tones = t.Tones();
    EXPECT_DOUBLE_EQ(tones[0], 0.0);
    EXPECT_NEAR(tones[1], 0.2 * 5.0 / 12.0, 1e-12);
    EXPECT_NEAR(tones[2], 0.5 * 5.0 / 12.0, 1e-12);
    EXPECT_DOUBLE_EQ(tones[3], 5.0 / 12.0);
}

TEST(Tetrachord_Copies, TextAndAppendLines) {
    Tetrachord t;
    EXPECT_EQ(Tetrachord_Text(t, "4/3"), "166.6667 333.3333 4/3");
    // The whole fourth goes in first, then the lower two steps from the bottom up. The top step
    // gets no line, being what remains: for 250 and 150 of 500 cents, 100.
    const std::vector<std::string> lines = Append_Lines(t, "4/3");
    const std::vector<std::string> expected{"append/interval 4/3", "insert/interval n-1 166.667",
                                            "insert/interval n-1 166.667"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(Append_Lines(Shares(0.5, 0.3, 0.2), "500.000")[1], "insert/interval n-1 250.000");
    EXPECT_EQ(Append_Lines(Shares(0.5, 0.3, 0.2), "500.000")[2], "insert/interval n-1 150.000");
}

TEST(Tetrachord_Plot, GeometryOfAnAreaSixHundredFiftyHigh) {
    // The height allows 650 - 8 = 642 pixels and so a side of 642 * 2 / sqrt(3) = 741. Width 751
    // is the narrowest that still fits it, since 10 pixels are kept free across.
    for (int width : {751, 800, 1200}) {
        const Plot_Geometry g = Compute_Geometry(width, 650);
        EXPECT_EQ(g.Plot_Side, 741) << width;
        EXPECT_EQ(g.Plot_Height, 642) << width;
        EXPECT_EQ(g.Plot_Margin, 4) << width;
        EXPECT_EQ(g.Plot_Left, (width - 741) / 2) << width;
    }
    // A narrow area: the width limits the side.
    EXPECT_EQ(Compute_Geometry(300, 650).Plot_Side, 290);
    // Here 8 - 10 would be negative, so the side has a lower limit.
    EXPECT_EQ(Compute_Geometry(8, 650).Plot_Side, 8);
}

TEST(Tetrachord_Plot, CornersCentreAndPointerOutside) {
    const Plot_Geometry g = Compute_Geometry(800, 650);
    const auto [cx, cy] = Point_Of(g, 1.0 / 3.0, 1.0 / 3.0);
    // The centroid: a third of the height above the base, half way across.
    EXPECT_NEAR(cx, g.Plot_Left + g.Side / 2.0, 1e-9);
    EXPECT_NEAR(cy, (g.H - g.Plot_Margin) - g.Side * std::sqrt(3.0) / 6.0, 1e-9);
    // With a and b both zero the bottom step takes the whole fourth, which is the lower left
    // corner. Window y grows downward, so the base has the largest y.
    const auto [lx, ly] = Point_Of(g, 0, 0);
    EXPECT_DOUBLE_EQ(lx, g.Plot_Left);
    EXPECT_DOUBLE_EQ(ly, g.H - g.Plot_Margin);
    // Every point maps back to its shares.
    for (const auto& [a, b] : {std::pair{0.2, 0.3}, {1.0 / 3.0, 1.0 / 3.0}, {0.0, 1.0}, {1.0, 0.0}}) {
        const auto [x, y] = Point_Of(g, a, b);
        const auto [a2, b2] = Fractions_At(g, x, y);
        EXPECT_NEAR(a2, a, 1e-9);
        EXPECT_NEAR(b2, b, 1e-9);
    }
    // Left of the left side: on it (b = 0) at the clicked height.
    const auto [ya_x, ya_y] = Point_Of(g, 0.5, 0.0);
    // Unclamped, a point 40 pixels further left would give a negative b.
    const auto [a_left, b_left] = Fractions_At(g, ya_x - 40, ya_y);
    EXPECT_NEAR(a_left, 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(b_left, 0.0);
    // Above the apex: the apex.
    const auto [apex_x, apex_y] = Point_Of(g, 1.0, 0.0);
    const auto [a_top, b_top] = Fractions_At(g, apex_x, apex_y - 50);
    EXPECT_DOUBLE_EQ(a_top, 1.0);
    EXPECT_DOUBLE_EQ(b_top, 0.0);
    // Right of the right side: a + b = 1.
    const auto [a_right, b_right] = Fractions_At(g, g.Plot_Left + g.Side + 30, g.H - g.Plot_Margin - 100);
    // The sum reaching 1 means a bottom step of zero; how the excess is divided between a and b is
    // left open here.
    EXPECT_NEAR(a_right + b_right, 1.0, 1e-12);
}

TEST(Tetrachord_Plot, LinesStayInsideTheTriangle) {
    const Plot_Geometry g = Compute_Geometry(800, 650);
    const std::vector<Segment> lines = Plot_Lines(g);
    EXPECT_EQ(lines.size(), 3u + 3u + 6u + 24u);
    for (const Segment& s : lines)
        for (const auto& [x, y] : {std::pair{s.x1, s.y1}, {s.x2, s.y2}}) {
            EXPECT_GE(x, g.Plot_Left - 1e-9);
            EXPECT_LE(x, g.Plot_Left + g.Side + 1e-9);
            // A whole pixel of slack, because Plot_Height is the rounded 642 while a side of 741
            // is only 641.7 high.
            EXPECT_GE(y, g.H - g.Plot_Margin - g.Plot_Height - 1.0);
            EXPECT_LE(y, g.H - g.Plot_Margin + 1e-9);
        }
}

TEST(Tetrachord_Speed, FasterSlowerAndTheirLimits) {
    EXPECT_EQ(Scaled(Initial_Step, 5, 6), 250ms);
    EXPECT_EQ(Scaled(Initial_Step, 6, 5), 360ms);
    // 300 ms * 0.667 is 200.1 ms, so a step must keep fractions of a millisecond.
    EXPECT_EQ(Scaled(Initial_Step, 667, 1000), 200100us);
    Duration d = Initial_Step;
    for (int i = 0; i < 200; ++i) d = Scaled(d, 5, 6);
    EXPECT_EQ(d, Shortest_Step);
    // Starts from the shortest step, so this also shows that a clamped duration can grow again.
    for (int i = 0; i < 500; ++i) d = Scaled(d, 6, 5);
    EXPECT_EQ(d, Longest_Step);
}

}  // namespace
