// The tone circle's geometry without a window: pixels of angles (1/1 at the top or the bottom),
// tick ends, generator steps to a pitch, the cycle of a generator, margins, transposition ticks,
// the line pass with its hit list in the three line modes, the nearest entry, the radar's points
// and its generator.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "views/analyse/circle_geometry.hpp"

namespace {

using namespace Circle_Dialog_Pkg::Callbacks;

Scale_Bounded::Scale Equal(int n) {
    Scale_Bounded::Scale s(1200);
    for (int k = 1; k <= n; ++k) Scale_Bounded::Append(s, Pitches::From_Octaves(static_cast<double>(k) / n));
    return s;
}

Pitches::Pitch Cents(double c) { return Pitches::From_Octaves(c / 1200.0); }

// The points of a cycle with their ticks, as a drawing makes them.
std::vector<Point_Record> Points(const Scale_Bounded::Scale& s, const Frame& f, const Cycle& c, bool radar = false) {
    std::vector<Point_Record> points;
    for (int32_t j = 0; j < c.Points; ++j) {
        Point_Record p{Angle_Of(s, c, j * c.Generator), j * c.Generator, c.Points, c.Notes, {}, {}, 0};
        Tick_Endpoints(f, radar, false, p);
        points.push_back(p);
    }
    return points;
}

int Count(const Hit_List& list, Hit_Kind kind) {
    int n = 0;
    for (const Hit_Entry& e : list.Entries) n += e.Kind == kind;
    return n;
}

const Frame Top{100, 100, 50, false};
const Frame Below{100, 100, 50, true};

TEST(Circle_Geometry, PolarToPointPutsAngleZeroAtTheTopOrTheBottomAndGrowsClockwise) {
    struct Case {
        Frame f;
        double angle, rx, ry;
        Pixel expected;
    };
    const Case cases[] = {
        {Top, 0.0, 50, 50, {100, 50}},     {Top, 0.25, 50, 50, {150, 100}},   {Top, 0.5, 50, 50, {100, 150}},
        {Top, 0.75, 50, 50, {50, 100}},    {Below, 0.0, 50, 50, {100, 150}},  {Below, 0.25, 50, 50, {50, 100}},
        {Below, 0.75, 50, 50, {150, 100}}, {Top, 0.25, 2.5, 2.5, {103, 100}}, {Below, 0.25, 2.5, 2.5, {97, 100}},
        {Top, 0.25, 40, 18, {140, 100}},   {Top, 0.0, 40, 18, {100, 82}},     {Top, 1.25, 50, 50, {150, 100}},
    };
    for (const Case& c : cases) EXPECT_EQ(Polar_To_Point(c.f, c.angle, c.rx, c.ry), c.expected) << c.angle << " " << c.rx;
}

TEST(Circle_Geometry, TickEndsDependOnTheModeTheSpacingAndLongTicks) {
    struct Case {
        bool radar, long_ticks;
        int points;
        Pixel inner, outer;
    };
    // R = 50 at angle 0: q = 50 div (M + 1) is 4 for M = 11 and 25 for M = 1.
    const Case cases[] = {
        {true, false, 12, {100, 100}, {100, 50}},  {false, false, 1, {100, 55}, {100, 41}},  // 44.5 -> 45, 58.5 -> 59
        {false, true, 1, {100, 96}, {100, 41}},    {false, false, 11, {100, 53}, {100, 44}},  // 46.5, 55.5
        {false, true, 11, {100, 98}, {100, 44}},
    };
    for (const Case& c : cases) {
        Point_Record p{0.0, 19, c.points, 12, {}, {}, 0};
        Tick_Endpoints(Top, c.radar, c.long_ticks, p);
        EXPECT_EQ(p.Inner, c.inner) << c.radar << c.long_ticks << c.points;
        EXPECT_EQ(p.Outer, c.outer) << c.radar << c.long_ticks << c.points;
        EXPECT_EQ(p.Period_Degree, 7);
    }
}

TEST(Circle_Geometry, GeneratorStepsCountFromTheDegreeWithinThePeriodAbove) {
    const Scale_Bounded::Scale s = Equal(12);
    struct Case {
        double target_cents;
        int32_t degree, generator;
        Steps_Found expected;
    };
    const Case cases[] = {
        {700, 0, 7, {1, true}},   {200, 0, 7, {2, true}},    {1100, 0, 7, {5, true}},
        {1400, 7, 7, {1, true}},  {701.955, 0, 7, {0, false}}, {0, 0, 7, {0, false}},  // d = 0 is never tried
        {1900, 12, 7, {1, true}}, {100, 0, 2, {0, false}},   {400, 0, 2, {2, true}},
    };
    for (const Case& c : cases) {
        const Steps_Found found = Find_Generator_Steps(s, Cents(c.target_cents), c.degree, 12, c.generator);
        EXPECT_EQ(found.Found, c.expected.Found) << c.target_cents;
        EXPECT_EQ(found.Steps, c.expected.Steps) << c.target_cents;
    }
    EXPECT_FALSE(Find_Generator_Steps(Equal(1), Pitches::Octave, 0, 1, 1).Found);
}

TEST(Circle_Geometry, TheCycleOfAGeneratorAndItsAngles) {
    const Scale_Bounded::Scale s = Equal(12);
    struct Case {
        double generator, transpose;
        int32_t g, d, m, t;
        double span;
    };
    const Case cases[] = {
        {7, 0, 7, 1, 12, 0, 7.0}, {2, 0, 2, 2, 6, 0, 1.0},  {6.6, 14, 7, 1, 12, 2, 7.0},
        {0, -1, 1, 1, 12, 11, 1.0}, {9, 0, 9, 3, 4, 0, 3.0},
    };
    for (const Case& k : cases) {
        const Cycle c = Cycle_Of(s, k.generator, k.transpose);
        EXPECT_EQ(c.Generator, k.g);
        EXPECT_EQ(c.Divisor, k.d);
        EXPECT_EQ(c.Points, k.m);
        EXPECT_EQ(c.Transpose, k.t);
        EXPECT_DOUBLE_EQ(c.Span, k.span);
    }
    // Generator 7: the circle of fifths, each point a twelfth of a turn after the one before.
    const Cycle fifths = Cycle_Of(s, 7, 0);
    for (int32_t j = 0; j < 12; ++j) EXPECT_NEAR(Angle_Of(s, fifths, j * 7), j / 12.0, 1e-12);
    const Scale_Bounded::Scale empty(10);
    EXPECT_EQ(Cycle_Of(empty, 1, 0).Span, 0.0);
}

TEST(Circle_Geometry, MarginsMakeRoomForNamesCentsAndTranspositions) {
    EXPECT_EQ(Margin(false, false, 0), 12);
    EXPECT_EQ(Margin(false, false, 3), 45);
    EXPECT_EQ(Margin(true, false, 0), 69);
    EXPECT_EQ(Margin(false, true, 3), 69);
}

TEST(Circle_Geometry, TranspositionTicksOnlyForAMultipleOfTheCyclesDivisor) {
    const Scale_Bounded::Scale s = Equal(12);
    EXPECT_TRUE(Transposition_Ticks(s, Top, Cycle_Of(s, 2, 1), false).empty());
    EXPECT_TRUE(Transposition_Ticks(s, Top, Cycle_Of(s, 2, 0), false).empty());
    const std::vector<Transposition_Tick> whole = Transposition_Ticks(s, Top, Cycle_Of(s, 2, 2), false);
    ASSERT_EQ(whole.size(), 6u);
    EXPECT_TRUE(whole[0].Unison);
    EXPECT_FALSE(whole[1].Unison);
    // 1/1 moved up a whole tone stands where degree 2 stands: a sixth of the turn on.
    EXPECT_EQ(whole[0].Outer, Polar_To_Point(Top, 1.0 / 6, 50 + 22.5, 50 + 22.5));
    EXPECT_EQ(Transposition_Ticks(s, Top, Cycle_Of(s, 7, 5), true).size(), 12u);
}

TEST(Circle_Geometry, IntervalOneOfTheFifthJoinsNeighboursOfTheCircleOfFifths) {
    const Scale_Bounded::Scale s = Equal(12);
    const Cycle c = Cycle_Of(s, 7, 0);
    const std::vector<Point_Record> points = Points(s, Top, c);
    Hit_List list;
    list.Capacity = 4 * 1200;
    std::vector<Stroke> strokes;
    Line_Pass(s, Top, c, points, false, {Cents(700), Pitches::Unison, false, false}, list, strokes);
    EXPECT_EQ(Count(list, Hit_Kind::Tick), 12);
    ASSERT_EQ(Count(list, Hit_Kind::Interval_1_Line), 12);
    EXPECT_EQ(strokes.size(), 12u);
    for (std::size_t i = 0; i < list.Entries.size(); i += 2) {
        const Hit_Entry& tick = list.Entries[i];
        const Hit_Entry& line = list.Entries[i + 1];
        const int32_t j = static_cast<int32_t>(i / 2);
        EXPECT_EQ(tick.First_Degree, j * 7 % 12);
        EXPECT_EQ(line.First_Degree, j * 7 % 12);
        EXPECT_EQ(line.Second_Degree, (j + 1) * 7 % 12);
        EXPECT_EQ(line.P1, Polar_To_Point(Top, j / 12.0, 50, 50));
        EXPECT_EQ(line.P2, Polar_To_Point(Top, (j + 1) / 12.0, 50, 50));
    }
    // Radar mode: ticks alone.
    Line_Pass(s, Top, c, Points(s, Top, c, true), true, {Cents(700), Pitches::Unison, false, false}, list, strokes);
    EXPECT_EQ(list.Entries.size(), 12u);
    // A full list ends the pass.
    list.Capacity = 5;
    Line_Pass(s, Top, c, points, false, {Cents(700), Pitches::Unison, false, false}, list, strokes);
    EXPECT_EQ(list.Entries.size(), 5u);
}

TEST(Circle_Geometry, BothEitherAndRangeModesOnTheWholeToneCycle) {
    // Generator 2 on 12 tones: the six even degrees; odd degrees are never reached.
    const Scale_Bounded::Scale s = Equal(12);
    const Cycle c = Cycle_Of(s, 2, 0);
    const std::vector<Point_Record> points = Points(s, Top, c);
    struct Case {
        double i1, i2;
        bool either, range;
        int interval_1, interval_2, triads, ranges;
    };
    const Case cases[] = {
        {200, 0, false, false, 6, 0, 0, 0},    // interval 1 alone, reached
        {200, 100, false, false, 0, 0, 0, 0},  // both: interval 2 is never reached
        {200, 100, true, false, 6, 0, 0, 0},   // either: interval 1 where it is
        {100, 200, true, false, 0, 6, 0, 0},   // either: interval 2 alone where 1 is missing
        {200, 400, false, false, 0, 0, 6, 0},  // both reached: triads
        {200, 400, true, false, 0, 0, 6, 0},
        {100, 300, false, true, 0, 0, 0, 6},   // range 100 .. 300: only 200 is a point
        {300, 500, false, true, 0, 0, 0, 6},   // range 300 .. 500: only 400 is a point
        {200, 200, false, true, 0, 0, 6, 0},   // an empty range: both intervals from each point
        {200, 0, false, true, 0, 0, 0, 6},     // a range from 1/1 up to interval 1: 100 .. 200
    };
    for (const Case& k : cases) {
        Hit_List list;
        list.Capacity = 4800;
        std::vector<Stroke> strokes;
        const Pitches::Pitch second = k.i2 == 0 ? Pitches::Unison : Cents(k.i2);
        Line_Pass(s, Top, c, points, false, {Cents(k.i1), second, k.either, k.range}, list, strokes);
        EXPECT_EQ(Count(list, Hit_Kind::Tick), 6) << k.i1 << " " << k.i2;
        EXPECT_EQ(Count(list, Hit_Kind::Interval_1_Line), k.interval_1) << k.i1 << " " << k.i2 << k.either << k.range;
        EXPECT_EQ(Count(list, Hit_Kind::Interval_2_Line), k.interval_2) << k.i1 << " " << k.i2 << k.either;
        EXPECT_EQ(Count(list, Hit_Kind::Triad), k.triads) << k.i1 << " " << k.i2 << k.either;
        EXPECT_EQ(Count(list, Hit_Kind::Range_Line), k.ranges) << k.i1 << " " << k.i2;
    }
    // A triad's third end is raised by N when it lies below the first.
    Hit_List list;
    list.Capacity = 4800;
    std::vector<Stroke> strokes;
    Line_Pass(s, Top, c, points, false, {Cents(200), Cents(400), false, false}, list, strokes);
    const Hit_Entry& last = list.Entries.back();
    EXPECT_EQ(last.Kind, Hit_Kind::Triad);
    EXPECT_EQ(last.First_Degree, 10);
    EXPECT_EQ(last.Second_Degree, 0);
    EXPECT_EQ(last.Third_Degree, 14);
    EXPECT_EQ(strokes.size(), 12u);
}

TEST(Circle_Geometry, RangeLinesOnTheCircleOfFifthsReachEveryLocatedPoint) {
    const Scale_Bounded::Scale s = Equal(12);
    const Cycle c = Cycle_Of(s, 7, 0);
    Hit_List list;
    list.Capacity = 4800;
    std::vector<Stroke> strokes;
    // 300 .. 500 cents from each point: degrees 3, 4 and 5 above it.
    Line_Pass(s, Top, c, Points(s, Top, c), false, {Cents(300), Cents(500), false, true}, list, strokes);
    EXPECT_EQ(Count(list, Hit_Kind::Range_Line), 36);
    EXPECT_EQ(list.Entries[1].First_Degree, 0);
    EXPECT_EQ(list.Entries[1].Second_Degree, 3);
}

TEST(Circle_Geometry, NearestHitTakesTheFirstOfTheNearestByItsKindsDistance) {
    Hit_List list;
    EXPECT_EQ(Nearest_Hit(list, 0, 0, false, false), 0);
    list.Entries = {
        {Hit_Kind::Tick, 0, 0, 0, {0, 0}, {0, 10}, {}},
        {Hit_Kind::Interval_1_Line, 0, 1, 0, {100, 0}, {100, 100}, {}},
        {Hit_Kind::Interval_2_Line, 0, 1, 0, {200, 0}, {200, 100}, {}},
        {Hit_Kind::Tick, 1, 1, 0, {0, 0}, {0, 10}, {}},  // the same as the first: never chosen
        {Hit_Kind::Triad, 0, 1, 2, {300, 0}, {300, 100}, {300, 50}},
        {Hit_Kind::Range_Line, 0, 1, 0, {400, 0}, {400, 0}, {}},
    };
    struct Case {
        int x, y;
        bool radar, either;
        int expected;
    };
    const Case cases[] = {
        {1, 11, false, false, 1},    // near the tick's outer end
        {101, 49, false, false, 2},  // near the middle of the line
        {101, 5, false, false, 2},   // its quarter point
        {205, 5, false, false, 3},   // an interval-2 line: the whole straight line
        {150, -30, false, false, 3},
        {150, -30, false, true, 2},  // ... but its three points while either is chosen: a tie, the first
        {302, 95, false, false, 5},  // a triad: the straight line
        {402, 1, false, false, 6},   // a line of one pixel
        {200, 100, true, false, 3},  // radar: the outer ends alone
        {0, 12, true, false, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(Nearest_Hit(list, c.x, c.y, c.radar, c.either), c.expected) << c.x << "," << c.y;
}

TEST(Circle_Geometry, TheRadarsGeneratorIsTheFifthInAverageStepsPrimeToTheSize) {
    struct Case {
        int32_t notes;
        double period;
        int32_t expected;
    };
    const Case cases[] = {
        {12, 1.0, 7},  {10, 1.0, 6},  // 6 and the second-nearest 5 share factors with 10
        {24, 1.0, 14}, {31, 1.0, 18}, {7, 1.0, 4},  {2, 1.0, 1}, {1, 1.0, 1},  // 0.58 rounds to 1
        {1, 2.0, 1},   // the fifth is below one step
        {0, 1.0, 0},   {5, 0.0, 0},  // no step to count in
        {13, 1.5845, 5},  // Bohlen-Pierce's tritave: 0.585 / 0.1219 = 4.8
    };
    for (const Case& c : cases) EXPECT_EQ(Radar_Generator(c.notes, c.period), c.expected) << c.notes << " " << c.period;
}

TEST(Circle_Geometry, TheRadarShowsTheTemperingOfThirdsFifthsAndSevenths) {
    EXPECT_DOUBLE_EQ(Third_Radius(-0.01, 100), 0.01 * 20.458562 * 100);
    EXPECT_DOUBLE_EQ(Fifth_Radius(0.002, 50), 0.002 * 76.726303 * 50);
    const Scale_Bounded::Scale s = Equal(12);
    const Cycle c = Cycle_Of(s, 7, 0);
    const std::vector<Radar_Record> radar = Radar_Points(s, Top, c, 100);
    ASSERT_EQ(radar.size(), 12u);
    // 12-tone equal: every fifth 1.955 cents narrow, the thirds 13.7 and 15.6 cents off, the
    // seventh 31 cents off (beyond the mark), and the fifth always a major and a minor third.
    const double fifth = Fifth_Radius(std::log2(1.5) - 7.0 / 12, 100);
    const double major = Third_Radius(4.0 / 12 - std::log2(1.25), 100);
    for (int j = 0; j < 12; ++j) {
        const Radar_Record& r = radar[static_cast<std::size_t>(j)];
        const double a = Angle_Of(s, c, 7 * j);
        EXPECT_NEAR(a, j / 12.0, 1e-12);
        EXPECT_EQ(r.Fifth, Polar_To_Point(Top, a, fifth, fifth)) << j;
        EXPECT_EQ(r.Major, Polar_To_Point(Top, a, major, major)) << j;
        EXPECT_FALSE(r.Fifth_Differs);
        EXPECT_FALSE(r.Seventh);
    }
    // 31-tone equal: the harmonic seventh within 1.1 cents is marked.
    const Scale_Bounded::Scale meantone = Equal(31);
    const std::vector<Radar_Record> fine = Radar_Points(meantone, Top, Cycle_Of(meantone, 18, 0), 100);
    EXPECT_TRUE(fine.front().Seventh);
}

TEST(Circle_Geometry, WhereTheThirdsDoNotAddUpToTheFifthTheRadarShowsTheOtherFifth) {
    // 11-tone equal: the best major third (4 steps) and the minor third above it (7 steps) miss
    // the best fifth (6 steps) on every point.
    const Scale_Bounded::Scale s = Equal(11);
    const std::vector<Radar_Record> radar = Radar_Points(s, Top, Cycle_Of(s, 6, 0), 100);
    ASSERT_EQ(radar.size(), 11u);
    for (const Radar_Record& r : radar) {
        EXPECT_TRUE(r.Fifth_Differs);
        EXPECT_NEAR(r.Wolf_Fifth, Fifth_Radius(7.0 / 11 - std::log2(1.5), 100), 1e-9);
    }
    const Scale_Bounded::Scale twelve = Equal(12);
    for (const Radar_Record& r : Radar_Points(twelve, Top, Cycle_Of(twelve, 7, 0), 100)) EXPECT_FALSE(r.Fifth_Differs);
}

}  // namespace
