// The horogram apart from its window: the rings that the walk along the continued fraction
// gives (convergents and intermediate sizes), skipping and the maximally even choice, the
// reduction of the generator into the period, the ring colours, spokes and step sizes, the band
// of a ring that its spokes cover whole, the arrows, the cents labels, the layout and the
// classification against the list of temperaments and the equal temperaments.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <vector>

#include "analysis/lintemps.hpp"
#include "settings/scale_home.hpp"
#include "support/temporary_directory.hpp"
#include "views/analyse/horogram_geometry.hpp"

namespace {

namespace H = Horogram_Geometry;
using H::Ring;

const double Fifth = 702.0 / 1200.0;

std::vector<int> Sizes(const std::vector<Ring>& rings) {
    std::vector<int> sizes;
    for (const Ring& ring : rings) sizes.push_back(ring.Size);
    return sizes;
}

TEST(Horogram_Rings, AFifthOverAnOctaveGivesTheKnownSizesWithTheConvergentsGreen) {
    const std::vector<Ring> rings = H::Drawn_Rings(H::Fraction_Of(Fifth, 1.0), 1, false, 8);
    EXPECT_EQ(Sizes(rings), (std::vector<int>{2, 3, 5, 7, 12, 17, 29, 41}));
    for (const Ring& ring : rings) {
        const bool green = H::Colour_Of(ring.Size, Fifth, ring.Convergent) != H::Ring_Colour::Black;
        const bool convergent = ring.Size == 2 || ring.Size == 5 || ring.Size == 12 || ring.Size == 41;
        EXPECT_EQ(green, convergent) << ring.Size;
        EXPECT_EQ(ring.Convergent, convergent) << ring.Size;
    }
}

TEST(Horogram_Rings, OnlyMaximallyEvenAndSkipFirstLeaveNoGap) {
    EXPECT_EQ(Sizes(H::Drawn_Rings(Fifth, 1, true, 4)), (std::vector<int>{2, 5, 12, 41}));
    EXPECT_EQ(Sizes(H::Drawn_Rings(Fifth, 5, false, 3)), (std::vector<int>{7, 12, 17}));
    // The ring of size 1 is never drawn: the skip is at least 1.
    EXPECT_EQ(H::Drawn_Rings(Fifth, 1, false, 1).front().Size, 2);
}

TEST(Horogram_Rings, TheWalkOfASmallFractionEndsQuietlyAndTheComplementWalksAlike) {
    EXPECT_EQ(Sizes(H::Drawn_Rings(7.0 / 12.0, 1, false, 100)), (std::vector<int>{2, 3, 5, 7, 12}));
    EXPECT_EQ(Sizes(H::Drawn_Rings(1.0 - Fifth, 1, false, 8)), Sizes(H::Drawn_Rings(Fifth, 1, false, 8)));
    EXPECT_TRUE(H::Drawn_Rings(0.0, 1, false, 10).empty());
    EXPECT_TRUE(H::Drawn_Rings(1.0, 1, false, 10).empty());
    // An irrational generator walks until the partial quotients or the sizes give out.
    EXPECT_FALSE(H::Drawn_Rings(std::sqrt(0.5), 1, false, 1000000).empty());
}

TEST(Horogram_Rings, TheGeneratorIsTakenIntoThePeriod) {
    EXPECT_NEAR(H::Fraction_Of(1.3, 1.0), 0.3, 1e-12);
    EXPECT_NEAR(H::Fraction_Of(-1.3, 1.0), 0.3, 1e-12);
    EXPECT_NEAR(H::Fraction_Of(0.25, -0.5), 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(H::Fraction_Of(1.0, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(H::Fraction_Of(1.0, 1.0), 1.0);
}

TEST(Horogram_Rings, SpokesGoStepsDownAndUpAndStopAboveAThousand) {
    const std::vector<double> up = H::Spoke_Angles(5, Fifth, 0);
    ASSERT_EQ(up.size(), 5u);
    EXPECT_DOUBLE_EQ(up.front(), 0.0);
    EXPECT_DOUBLE_EQ(up.back(), 4 * Fifth);
    const std::vector<double> down = H::Spoke_Angles(5, Fifth, 99);
    EXPECT_DOUBLE_EQ(down.front(), -4 * Fifth);
    EXPECT_DOUBLE_EQ(down.back(), 0.0);
    EXPECT_EQ(H::Spoke_Angles(1000, Fifth, 1).size(), 1000u);
    EXPECT_TRUE(H::Spoke_Angles(1001, Fifth, 1).empty());
}

TEST(Horogram_Rings, TheStepsOfTwelveFifthsAreTheLimmaAndTheApotome) {
    const H::Steps_Of_Ring steps = H::Step_Sizes(12, Fifth);
    // Twelve fifths of 702 cents: 7 steps of 114 cents and 5 of 90 cents.
    EXPECT_NEAR(1200 * steps.Clockwise, 114.0, 1e-6);
    EXPECT_NEAR(1200 * steps.Counter_Clockwise, 90.0, 1e-6);
    // Its step ratio 1.27 lies below the golden ratio; that of 5 tones (204 / 294 = 1 : 1.44) too;
    // 41 tones of a nearly equal fifth: 1 : 1.5 at most. 2 tones (498 / 702) is light green too.
    EXPECT_EQ(H::Colour_Of(12, Fifth, true), H::Ring_Colour::Light_Green);
    EXPECT_EQ(H::Colour_Of(12, Fifth, false), H::Ring_Colour::Black);
    EXPECT_EQ(H::Colour_Of(7, 0.1, true), H::Ring_Colour::Green);  // steps 0.1 and 0.4
}

TEST(Horogram_Arrows, AnOctavePeriodLeavesOutTheArrowOfTwoAndInversesAreDrawnToo) {
    const std::vector<H::Arrow> octave = H::Prime_Arrows(1.0);
    EXPECT_EQ(octave.front().Prime, 3);
    EXPECT_EQ(octave.size(), 12u);  // six primes and their inverses
    EXPECT_NEAR(octave[0].Angle, std::log2(3.0), 1e-12);
    EXPECT_NEAR(octave[1].Angle, -std::log2(3.0), 1e-12);
    const std::vector<H::Arrow> tritave = H::Prime_Arrows(std::log2(3.0));
    EXPECT_EQ(tritave.front().Prime, 2);
    EXPECT_EQ(tritave[2].Prime, 3);  // a whole turn: no inverse
    EXPECT_EQ(tritave[3].Prime, 5);
    // Degree marks: the first seven degrees, unisons left out.
    const std::vector<double> degrees{0.25, 0.0, 0.5};
    const std::vector<H::Arrow> marks = H::Degree_Arrows(degrees, 1.0);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[1].Degree, 3);
    EXPECT_DOUBLE_EQ(marks[1].Angle, 0.5);
}

TEST(Horogram_Labels, TheLabelAtOneOneShowsThePeriodAndNegativeDigitsCountAsNone) {
    const std::vector<H::Cents_Label> labels = H::Cents_Labels(12, 1, Fifth, 1.0, 1);
    ASSERT_EQ(labels.size(), 12u);
    EXPECT_EQ(labels[0].Step, -1);
    EXPECT_EQ(labels[0].Text, "498.0");
    EXPECT_EQ(labels[1].Text, "1200.0");
    EXPECT_EQ(labels[2].Text, "702.0");
    EXPECT_EQ(labels[3].Text, "204.0");
    EXPECT_EQ(H::Cents_Labels(2, 0, Fifth, 1.0, -3)[0].Text, "1200");
}

TEST(Horogram_Layout, MarginsRingsAndTheSmallestRingDistance) {
    const H::Layout with_cents = H::Compute_Layout(600, 600, true, 29.0, 1.0);
    EXPECT_EQ(with_cents.Top_Margin, 40);
    EXPECT_EQ(with_cents.Side_Margin, 70);
    EXPECT_EQ(with_cents.Size, 530);
    EXPECT_EQ(with_cents.Rings, 530 / 58);
    const H::Layout plain = H::Compute_Layout(600, 600, false, 29.0, 1.0);
    EXPECT_EQ(plain.Size, 584);
    EXPECT_GE(plain.Rings, with_cents.Rings);
    // A tiny window still has one ring of a side of 18; a ring distance of nearly 0 does not
    // divide by 0.
    const H::Layout tiny = H::Compute_Layout(5, 5, true, 29.0, 1.0);
    EXPECT_EQ(tiny.Size, 18);
    EXPECT_EQ(tiny.Rings, 1);
    EXPECT_EQ(H::Compute_Layout(600, 600, false, 0.1, 0.58).Rings, 584 / 2);
    const H::Frame frame = H::Frame_Of(plain, 600, 600);
    EXPECT_EQ(frame.Radius, 292);
    EXPECT_DOUBLE_EQ(frame.Centre_X, 8 + 292);
    EXPECT_EQ(frame.Spacing, 292 / plain.Rings);
}

// A spoke's direction from the centre at an angle in turns, clockwise from the top.
struct Direction {
    double X, Y;
};
Direction Direction_Of(double a) { return {std::sin(2 * std::numbers::pi * a), -std::cos(2 * std::numbers::pi * a)}; }

TEST(Horogram_Spokes, ABandFilledWholeAndThePiecesBesideItCoverWhatTheWholeSpokesCover) {
    struct Case {
        int32_t Size;
        double R;
        int Steps;
        double Inner, Outer, Width;
        bool Banded;
    };
    const Case cases[] = {
        {1000, 0.333, 0, 0, 30, 2, true},          // the ring of 1,000 from the centre: a disc
        {1000, 0.333, 3, 300, 400, 2, true},       // solid up to about 318 pixels only
        {987, 0.618034, 0, 180, 210, 2, true},     // an outer ring
        {610, 0.618034, 5, 150, 180, 2, true},     // solid over its inner half
        {1000, 0.333, 0, 0, 60, 0.5, true},        // thin spokes
        {200, 0.585, 0, 0, 360, 3, true},          // a long ring of fewer spokes
        {17, 0.1234567, 2, 0, 30, 2, false},       // few spokes: stroked as they are
        {12, 0.585, 0, 100, 130, 2, false},        // far apart
        {1000, 0.333, 0, 0, 30, 0, false},         // no width
        {2, 0.585, 0, 0, 30, 40, false},           // two spokes, wider than the ring
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Size << " spokes from " << c.Inner << " to " << c.Outer << ", width "
                                        << c.Width);
        const std::vector<double> angles = H::Spoke_Angles(c.Size, c.R, c.Steps);
        std::vector<Direction> directions;
        for (double a : angles) directions.push_back(Direction_Of(a));
        const H::Spoke_Plan plan = H::Plan_Spokes(angles, c.Inner, c.Outer, c.Width);
        EXPECT_EQ(plan.Banded, c.Banded);
        if (!plan.Banded) {
            ASSERT_EQ(plan.Pieces.size(), 1u);
            EXPECT_EQ(plan.Pieces[0].From, c.Inner);
            EXPECT_EQ(plan.Pieces[0].To, c.Outer);
            continue;
        }
        EXPECT_LE(plan.Pieces.size(), 2u);
        // Points all over the ring, and many near the band's edges; the arcs drawn as polygons
        // may stand a tenth of a pixel off the band either way.
        uint32_t seed = 12345;
        auto uniform = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) / 16777216.0;
        };
        int in_band = 0, beside = 0;
        for (int i = 0; i < 9000; ++i) {
            double rho = 0.0;
            switch (i % 3) {
                case 0: rho = c.Inner - c.Width + uniform() * (c.Outer - c.Inner + 2 * c.Width); break;
                case 1: rho = plan.Band_Outer + (uniform() - 0.5) * 3; break;
                case 2: rho = (plan.Band_Inner > 0 ? plan.Band_Inner : c.Outer) + (uniform() - 0.5) * 3; break;
            }
            if (rho < 0) continue;
            const double theta = 2 * std::numbers::pi * uniform();
            const double x = rho * std::sin(theta), y = -rho * std::cos(theta);
            // On a spoke stroked from From to To with butt ends: within half the width of its
            // centre line, and between From and To along it.
            bool covered = false, on_piece = false;
            for (const Direction d : directions) {
                const double along = x * d.X + y * d.Y;
                if (std::fabs(y * d.X - x * d.Y) > c.Width / 2) continue;
                covered = covered || (along >= c.Inner && along <= c.Outer);
                for (const H::Spoke_Plan::Piece& piece : plan.Pieces)
                    on_piece = on_piece || (along >= piece.From && along <= piece.To);
            }
            // A disc has no inner edge.
            const double slack = plan.Band_Inner > 0 ? 0.1 : 0.0;
            const bool near_band = rho >= plan.Band_Inner - slack && rho <= plan.Band_Outer + 0.1;
            const bool inside_band = rho >= plan.Band_Inner + slack && rho <= plan.Band_Outer - 0.1;
            if (near_band) {
                ++in_band;
                ASSERT_TRUE(covered) << "band point not on a spoke at radius " << rho;
            }
            if (covered && !inside_band) {
                ++beside;
                ASSERT_TRUE(on_piece) << "spoke point missed at radius " << rho;
            }
            if (on_piece) {
                ASSERT_TRUE(covered) << "piece beyond the spokes at radius " << rho;
            }
        }
        EXPECT_GT(in_band, 500);
        EXPECT_GT(beside, 100);
    }
}

class Horogram_Classify : public ::testing::Test {
protected:
    Temporary_Directory home;
    void TearDown() override {
        unsetenv("ORVEL_HOME");
        Scale_Home::Initialize();
        Lintemps::Reset();
    }
    void Use_List(const char* text) {
        std::ofstream(home.Path() / "lintemp.par") << text;
        setenv("ORVEL_HOME", home.Path().c_str(), 1);
        Scale_Home::Initialize();
        Lintemps::Reset();
    }
};

TEST_F(Horogram_Classify, SevenTwelfthsOfAnOctaveIsTwelveToneUnlessTheListNamesItFirst) {
    Use_List("! none of it\n");
    H::Classification c = H::Classify(7.0 / 12.0, 1.0, 2400);
    EXPECT_FALSE(c.Lt_Found);
    EXPECT_TRUE(c.Et_Found);
    EXPECT_EQ(c.Et_Size, 12);
    EXPECT_EQ(H::Name_Of(c), "12-tone ET");
    EXPECT_EQ(H::Title_Of(c), "Horogram 12-tone ET");
    Use_List("700.0 2/1 (Twelve fifths)\n");
    c = H::Classify(7.0 / 12.0, 1.0, 2400);
    EXPECT_TRUE(c.Lt_Found);
    EXPECT_FALSE(c.Et_Found);
    EXPECT_EQ(H::Title_Of(c), "Horogram Twelve fifths");
    // Neither: the plain title.
    Use_List("");
    c = H::Classify(std::sqrt(0.3), 1.0, 2400);
    EXPECT_FALSE(c.Lt_Found || c.Et_Found);
    EXPECT_EQ(H::Title_Of(c), "Horogram");
    EXPECT_EQ(H::Name_Of(c), "");
}

}  // namespace
