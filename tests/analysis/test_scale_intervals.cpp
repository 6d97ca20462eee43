#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "analysis/scale_intervals.hpp"
#include "model/scale_utilities.hpp"
#include "support/scale_text.hpp"

using namespace Scale_Intervals;
using Scale_Text::Image;
using Scale_Text::Make;

namespace {

Scale Equal(int n) {
    Scale_Bounded::Pitch_Array steps(1, n);
    for (int k = 1; k <= n; ++k) steps(k) = Pitches::From_Octaves(1.0 / n);
    Scale s(1200);
    Scale_Utilities::Set_From_Steps(steps, s);
    return s;
}

const char* Pythagorean = "9/8 81/64 4/3 3/2 27/16 243/128 2/1";

// The table as "size*count@class" items.
std::string Show_Table(const Scale& s, int32_t k) {
    std::vector<Interval_Class> table(64);
    const int32_t used = Make_Interval_Classes(s, k, table);
    std::string text;
    for (int32_t e = 0; e < used; ++e) {
        if (!text.empty()) text += ' ';
        text += Image(table[e].Size) + "*" + std::to_string(table[e].Count) + "@" + std::to_string(table[e].Class);
    }
    return text;
}

}  // namespace

TEST(Harmonicity, DenominatorsLcm) {
    EXPECT_EQ(Harmonicity::Denominators_Lcm(Scale_Bounded::To_Array(Make("5/4 3/2 2/1"))), 4);
    EXPECT_EQ(Harmonicity::Denominators_Lcm(Scale_Bounded::Pitch_Array(1, 0)), 1);
    EXPECT_THROW(Harmonicity::Denominators_Lcm(Scale_Bounded::To_Array(Make("700.0 2/1"))), Harmonicity::ARGUMENT_ERROR);
    EXPECT_THROW(Harmonicity::Denominators_Lcm(Scale_Bounded::To_Array(Make("1/65521 1/65519 1/65497"))),
                 Math_Exceptions::COMPUTE_ERROR);
}

TEST(ScaleIntervals, IntervalClassTables) {
    EXPECT_EQ(Show_Table(Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1"), 2), "32/27*1@2 6/5*3@2 5/4*3@2");
    EXPECT_EQ(Show_Table(Make("9/8 4/3 3/2 2/1"), -1), "9/8*2@1 32/27*1@1 4/3*3@0 3/2*3@0 27/16*1@3 16/9*2@3");
    EXPECT_EQ(Show_Table(Make("9/8 4/3 3/2 2/1"), 4), "2/1*4@4");
    std::vector<Interval_Class> table(40);
    EXPECT_EQ(Make_Interval_Classes(Equal(12), -1, table), 11);
    EXPECT_EQ(Make_Interval_Classes(Equal(12), -2, table), 12);
    EXPECT_EQ(table[11].Count, 12);
    EXPECT_EQ(table[11].Class, 12);
    EXPECT_EQ(Make_Interval_Classes(Make("9/8 5/4 2/1"), 1, table, true), 3);
    EXPECT_EQ(table[0].Count + table[1].Count + table[2].Count, 3);
    EXPECT_EQ(Make_Interval_Classes(Make("2/1"), 1, table), 0);
    std::vector<Interval_Class> tiny(1);
    EXPECT_THROW(Make_Interval_Classes(Make("9/8 5/4 2/1"), 1, tiny), CONSTRAINT_ERROR);
}

TEST(ScaleIntervals, SmallestAndLargest) {
    const Smallest_Result r = Smallest_Interval(Make("3/2 4/3 2/1"));
    EXPECT_EQ(r.Low, 1);
    EXPECT_EQ(r.High, 2);
    EXPECT_EQ(Image(r.Interval), "8/9");
    EXPECT_EQ(r.Span, 1);
    EXPECT_EQ(Image(Smallest_Interval_Pitch(Make(""))), "1/1");
    EXPECT_EQ(Image(Largest_Step(Make("9/8 5/4 2/1"))), "8/5");
    EXPECT_EQ(Image(Largest_Step(Make("1/2 1/4"))), "1/1");
}

TEST(ScaleIntervals, MyhillProperty) {
    const Scale pyth = Make(Pythagorean);
    EXPECT_TRUE(Has_Myhill_Property(pyth).Myhill);
    EXPECT_FALSE(Has_Myhill_Property(pyth).Equal);
    EXPECT_EQ(Image(Myhill_Generator(pyth)), "4/3");
    EXPECT_EQ(Image(Myhill_Chroma(pyth)), "2187/2048");

    const Scale et = Equal(12);
    EXPECT_FALSE(Has_Myhill_Property(et).Myhill);
    EXPECT_TRUE(Has_Myhill_Property(et).Equal);
    EXPECT_EQ(Image(Myhill_Generator(et)), "100.000");
    EXPECT_EQ(Image(Myhill_Chroma(et)), "1/1");

    const Scale just = Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    EXPECT_FALSE(Has_Myhill_Property(just).Myhill);
    EXPECT_EQ(Image(Myhill_Generator(just)), "1/1");
    EXPECT_TRUE(Has_Myhill_Property(Make("")).Equal);
}
