#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/scale_utilities.hpp"
#include "support/error_matchers.hpp"
#include "support/pitch_print.hpp"
#include "support/scale_text.hpp"

using namespace Scale_Utilities;
using Pitches::From_Fraction;
using Scale_Text::Make;
using Scale_Text::Show;

namespace {

Pitch Q(int32_t n, int32_t d = 1) { return From_Fraction(n, d); }
std::string Point(int n) { return "scale_utilities:" + std::to_string(n); }

// The steps of a scale as images.
std::string Steps(const Scale& s) { return Show(Step_Sizes(s)); }

// Steps a, b, c, d, e as five distinct primes' ratios, so that rearrangements show.
Scale Five_Steps() { return Make("2/1 6/1 30/1 210/1 2310/1"); }  // steps 2 3 5 7 11

}  // namespace

TEST(ScaleUtilitiesSteps, StepsAndRebuilding) {
    EXPECT_EQ(Step_Sizes(Make("")).Length(), 0);
    EXPECT_EQ(Steps(Make("9/8 5/4 2/1")), "9/8 10/9 8/5");

    Scale s(10);
    Pitch_Array steps(1, 2);
    steps(1) = Q(3, 2);
    steps(2) = Q(4, 3);
    Set_From_Steps(steps, s);
    EXPECT_EQ(Show(s), "1/1 3/2 2/1");

    // Real steps whose product is a whole number give an exact period.
    steps(1) = Pitch::Make_Real(1.25);
    steps(2) = Pitch::Make_Real(1.6);
    Set_From_Steps(steps, s);
    EXPECT_TRUE(Scale_Bounded::Period(s).Is_Rational());
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Period(s)), "2/1");

    Set_From_Steps(Pitch_Array(1, 0), s);
    EXPECT_EQ(s.Count(), 0);

    Scale small(1);
    EXPECT_THROW(Set_From_Steps(Step_Sizes(Make("9/8 5/4 2/1")), small), Scale_Bounded::OVERFLOW);
}

TEST(ScaleUtilitiesSteps, PatternOperations) {
    Scale s = Five_Steps();
    Reverse_Step_Groups(s, 2);
    EXPECT_EQ(Steps(s), "3/1 2/1 7/1 5/1 11/1");

    Scale m = Make("2/1 6/1 30/1 210/1");  // steps 2 3 5 7
    Mirror_Steps(m, 0);
    EXPECT_EQ(Steps(m), "2/1 7/1 5/1 3/1");
    m = Make("2/1 6/1 30/1 210/1");
    Mirror_Steps(m, 1);
    EXPECT_EQ(Steps(m), "5/1 3/1 2/1 7/1");

    Scale inv = Five_Steps();
    Invert_Between(inv, 4, 1);
    EXPECT_EQ(Steps(inv), "2/1 7/1 5/1 3/1 11/1");
    Scale same = Five_Steps();
    Invert_Between(same, 2, 2);
    EXPECT_EQ(Show(same), Show(Five_Steps()));

    // The whole range turns the scale upside down, as Invert does.
    Scale a = Make("9/8 5/4 3/2 2/1");
    Scale b = a;
    Invert_Between(a, 0, 4);
    Invert(b);
    Scale_Bounded::Normalize(b);
    EXPECT_EQ(Show(a), "1/1 4/3 8/5 16/9 2/1");
    EXPECT_EQ(Show(b), Show(a));
}

TEST(ScaleUtilitiesSteps, ArgumentErrorsLeaveTheScaleAlone) {
    Scale one = Make("2/1");
    EXPECT_ORVEL_ERROR(Invert_Between(one, 0, 2), ARGUMENT_ERROR, Point(63));
    EXPECT_ORVEL_ERROR(Mirror_Steps(one, 2), ARGUMENT_ERROR, Point(80));
    EXPECT_ORVEL_ERROR(Reverse_Step_Groups(one, 2), ARGUMENT_ERROR, Point(99));
    EXPECT_EQ(Show(one), "1/1 2/1");
    Scale_Utilities::Selection keep{1, {true}};
    Scale two = Make("3/2 2/1");
    EXPECT_ORVEL_ERROR(Delete_Unselected(two, keep), ARGUMENT_ERROR, Point(234));
    EXPECT_EQ(Show(two), "1/1 3/2 2/1");
}

TEST(ScaleUtilitiesPeriod, ReduceAndSetPeriod) {
    Scale s = Make("5/4 3/2 2/1");
    Set_Period(s, Q(3));
    EXPECT_EQ(Show(s), "1/1 5/4 3/2 2/1 3/1");

    Scale empty(10);
    Set_Period(empty, Q(3, 2));
    EXPECT_EQ(Show(empty), "1/1 3/2");
    Scale stays(10);
    Set_Period(stays, Pitches::Unison);
    EXPECT_EQ(stays.Count(), 0);

    Scale wide = Make("9/4 3/1 5/1");
    Reduce_Degrees(wide, Q(2), true);
    EXPECT_EQ(Show(wide), "1/1 9/8 3/2 5/4");
}

TEST(ScaleUtilitiesPeriod, RemoveDuplicatesKeepsTheExactOne) {
    // 701.955 cents lies within 1e-6 of 3/2; the exact one stays whichever comes first.
    Scale later_exact = Make("701.95500086 3/2 2/1");
    Remove_Duplicates(later_exact, 1.0e-6);
    EXPECT_EQ(Show(later_exact), "1/1 3/2 2/1");
    Scale earlier_exact = Make("3/2 701.95500086 2/1");
    Remove_Duplicates(earlier_exact, 1.0e-6);
    EXPECT_EQ(Show(earlier_exact), "1/1 3/2 2/1");
    // Degree 1 goes rather than degree 0.
    Scale near_base = Make("0.0001 2/1");
    Remove_Duplicates(near_base, 1.0e-4);
    EXPECT_EQ(Show(near_base), "1/1 2/1");
}

TEST(ScaleUtilitiesPeriod, DeleteUnselected) {
    Scale s = Make("9/8 5/4 4/3 3/2 2/1");
    Delete_Unselected(s, Selection{1, {true, false, true, false, true}});
    EXPECT_EQ(Show(s), "1/1 9/8 4/3 2/1");
}

TEST(ScaleUtilitiesSubstitute, ReplacesWholePowersOfTheRatio) {
    Scale s = Make("9/8 3/2 9/4 2/3 3/1");
    Substitute_Ratio(s, Q(3, 2), Q(5, 4), false);
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 25/16 4/5 3/1");

    Scale appended = Make("3/2 2/1");
    Substitute_Ratio(appended, Q(3, 2), Q(5, 4), true);
    EXPECT_EQ(Show(appended), "1/1 3/2 2/1 5/4");

    Scale unchanged = Make("3/2 2/1");
    Substitute_Ratio(unchanged, Q(3, 2), Q(3, 2), false);
    Substitute_Ratio(unchanged, Pitches::Unison, Q(5, 4), false);
    EXPECT_EQ(Show(unchanged), "1/1 3/2 2/1");

    // A real ratio is refused before the scale is touched; real degrees are left alone.
    EXPECT_THROW(Substitute_Ratio(unchanged, Pitch::Make_Real(1.5), Q(5, 4), false), Math_Exceptions::ARGUMENT_ERROR);
    Scale mixed = Make("700.0 3/2 2/1");
    Substitute_Ratio(mixed, Q(3, 2), Q(7, 4), false);
    EXPECT_EQ(Show(mixed), "1/1 700.000 7/4 2/1");

    Scale full = Make("3/2 2/1", 2);
    EXPECT_THROW(Substitute_Ratio(full, Q(3, 2), Q(5, 4), true), Scale_Bounded::OVERFLOW);
}

TEST(ScaleUtilitiesSearch, AscendingAndLargest) {
    EXPECT_TRUE(Is_Ascending(Make("")));
    EXPECT_TRUE(Is_Ascending(Make("9/8 9/8 2/1")));
    EXPECT_FALSE(Is_Ascending(Make("5/4 9/8 2/1")));
    EXPECT_EQ(Scale_Text::Image(Largest_Pitch(Make(""))), "1/1");
    EXPECT_EQ(Scale_Text::Image(Largest_Pitch(Make("1/2 2/3"))), "1/1");
    EXPECT_EQ(Scale_Text::Image(Largest_Pitch(Make("5/2 2/1"))), "5/2");
}

TEST(ScaleUtilitiesSearch, StepIntervals) {
    Scale s = Make("9/8 5/4 3/2 2/1");
    EXPECT_EQ(Show(Step_Intervals(s, 2)), "5/4 4/3 8/5 3/2 5/4");
    const Pitch_Array down = Step_Intervals(s, -1);
    EXPECT_EQ(down.First(), 1);
    EXPECT_EQ(Show(down), "9/8 10/9 6/5 4/3");
}

TEST(ScaleUtilitiesSearch, NearestDegrees) {
    Scale twelve(20);
    Pitch_Array steps(1, 12);
    for (int k = 1; k <= 12; ++k) steps(k) = Pitches::From_Octaves(1.0 / 12.0);
    Set_From_Steps(steps, twelve);
    EXPECT_EQ(Nearest_Degree(twelve, Pitches::Unison), 1);
    EXPECT_EQ(Nearest_Degree(twelve, Q(3, 2)), 7);
    EXPECT_EQ(Nearest_Degree(Make("9/8 5/4 2/1"), Q(17, 16)), 1);  // a tie keeps the lower
    EXPECT_ORVEL_ERROR(Nearest_Degree(Make(""), Q(3, 2)), ARGUMENT_ERROR, Point(301));

    Scale s = Make("9/8 5/4 2/1");
    Nearest_Result r = Nearest_Degree_Any_Period(s, Q(9, 4));
    EXPECT_EQ(r.Degree, 4);
    EXPECT_NEAR(r.Deviation, 0.0, 1e-12);
    EXPECT_EQ(Nearest_Degree_Any_Period(s, Pitches::Unison).Degree, 0);
    EXPECT_EQ(Nearest_Degree_Any_Period(s, Q(1, 2)).Degree, -3);
    EXPECT_EQ(Scale_Text::Image(Nearest_Pitch(s, Q(7, 3))), "9/4");
    EXPECT_EQ(Nearest_Degree_Any_Period(Make(""), Q(3, 2)).Degree, 0);
    // A period of 1/1 cannot count periods: the search starts at degree 0.
    EXPECT_EQ(Nearest_Degree_Any_Period(Make("3/2 1/1"), Q(3, 2)).Degree, 1);
}

// The table of degree sizes answers the nearest degree as the scale itself does, one table read
// for many pitches below, inside and above its periods (the table grows both ways), and the
// table of degree pitches finds the degrees that Degree_Of finds.
TEST(ScaleUtilitiesSearch, TablesAnswerAsTheScaleDoes) {
    for (const char* text : {"9/8 5/4 2/1", "100.0 250.5 700.0 1200.0", "3/2 1/1", "7/4 3/2 2/1"}) {
        const Scale s = Make(text);
        Degree_Octaves sizes(s);
        const std::vector<Pitch> degrees = Degree_Of_Pitches(s);
        for (int32_t k = -40; k <= 60; k += 3) {
            const Pitch p = Pitches::From_Octaves(k / 17.0);
            const Nearest_Result plain = Nearest_Degree_Any_Period(s, p);
            const Nearest_Result table = Nearest_Degree_Any_Period(sizes, p);
            EXPECT_EQ(table.Degree, plain.Degree) << text << " " << k;
            EXPECT_EQ(table.Deviation, plain.Deviation) << text << " " << k;
        }
        for (int32_t d = 0; d <= 4 * s.Count() + 1; ++d) {
            const Pitch p = Scale_Bounded::Pitch_Of(s, d);
            EXPECT_EQ(Degree_Of(p, degrees), Degree_Of(p, s)) << text << " " << d;
        }
        EXPECT_EQ(Degree_Of(Q(17, 13), degrees), Degree_Of(Q(17, 13), s));
    }
}

TEST(ScaleUtilitiesSearch, EqualDegreesAndBisection) {
    Scale s = Make("9/8 5/4 3/2 2/1");
    EXPECT_EQ(Degree_Of(Q(2), s), 4);
    EXPECT_EQ(Degree_Of(Pitches::Unison, s), 0);
    EXPECT_EQ(Degree_Of(Q(9, 4), s), 5);
    EXPECT_EQ(Degree_Of(Q(64), s), -1);

    EXPECT_EQ(Position_Of_Asc(Q(5, 4), Pitch_Array(1, 0)), -1);
    Pitch_Array a(1, 3);
    a(1) = Pitches::Unison;
    a(2) = Q(5, 4);
    a(3) = Q(3, 2);
    EXPECT_EQ(Position_Of_Asc(Q(5, 4), a), 2);
    EXPECT_EQ(Position_Of_Asc(Q(3, 2), a), 3);
    EXPECT_EQ(Position_Of_Asc(Q(4, 3), a), -1);
    EXPECT_EQ(Position_Of_Asc(Q(1, 2), a), -1);
    EXPECT_EQ(Position_Of_Asc(Q(2), a), -1);
}

TEST(ScaleUtilitiesCompare, DeviationMeasures) {
    Scale a = Make("100.0 200.0 1200.0");
    Scale b = Make("110.0 180.0");
    const double d1 = -10.0 / 1200.0, d2 = 20.0 / 1200.0;
    EXPECT_NEAR(Mean_Deviation(a, b), (std::abs(d1) + std::abs(d2)) / 2, 1e-12);
    EXPECT_NEAR(Rms_Deviation(a, b), std::sqrt((d1 * d1 + d2 * d2) / 2), 1e-12);
    EXPECT_NEAR(Max_Deviation(a, b), std::abs(d2), 1e-12);
    EXPECT_NEAR(Total_Deviation(a, b), std::abs(d1) + std::abs(d2), 1e-12);
    EXPECT_NEAR(Cubic_Deviation(a, b), std::cbrt(std::pow(std::abs(d1), 3) + std::pow(d2, 3)), 1e-9);
    EXPECT_NEAR(Total_Relative_Deviation(a, b), 10.0 / 210.0 + 20.0 / 380.0, 1e-12);

    const Scale empty = Make("");
    EXPECT_ORVEL_ERROR(Mean_Deviation(a, empty), ARGUMENT_ERROR, Point(392));
    EXPECT_ORVEL_ERROR(Rms_Deviation(empty, a), ARGUMENT_ERROR, Point(404));
    EXPECT_EQ(Max_Deviation(a, empty), 0.0);
    EXPECT_EQ(Total_Relative_Deviation(Make("1/1"), Make("1/1")), 0.0);
    // 2/3 and 3/2 lie the same size either side of the unison; their logarithms need not add
    // up to exactly 0.
    EXPECT_NEAR(Total_Relative_Deviation(Make("2/3 2/1"), Make("3/2 2/1")), 0.0, 1e-12);
    EXPECT_NEAR(Total_Relative_Deviation(Make("-700.0 1200.0"), Make("700.0 1200.0")), 0.0, 1e-12);

    EXPECT_NEAR(Equal_Division_Rms(Make("400.0 800.0 1200.0")), 0.0, 1e-12);
    EXPECT_EQ(Equal_Division_Rms(Make("3/2")), 0.0);
    Scale just = Make("5/4 3/2 2/1");
    const double e1 = std::log2(1.25) - 1.0 / 3, e2 = std::log2(1.5) - 2.0 / 3;
    EXPECT_NEAR(Equal_Division_Mean(just), (std::abs(e1) + std::abs(e2)) / 3, 1e-12);
    EXPECT_NEAR(Equal_Division_Max(just), std::max(std::abs(e1), std::abs(e2)), 1e-12);
}

TEST(ScaleUtilitiesLattice, CommonPrimeList) {
    Pitch_Array list(1, 4);
    list(1) = Pitches::Unison;
    list(2) = Q(3, 2);
    list(3) = Q(5, 4);
    list(4) = Q(2);
    std::vector<Lattice_Row> table(4);
    Prime_List primes{};
    Lattice_Result r = Lattice_Table(list, table, primes);
    EXPECT_EQ(r.Prime_Count, 3);
    EXPECT_TRUE(r.All_Rational);
    EXPECT_EQ((std::vector<int32_t>(primes.begin(), primes.begin() + 4)), (std::vector<int32_t>{2, 3, 5, 0}));
    const std::vector<std::vector<int32_t>> rows = {{0, 0, 0, 0}, {-1, 1, 0, 0}, {-2, 0, 1, 0}, {1, 0, 0, 0}};
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(std::vector<int32_t>(table[i].begin(), table[i].begin() + 4), rows[i]) << i;

    // A prime below the known ones is inserted, and the earlier rows move with it.
    Pitch_Array later(1, 3);
    later(1) = Q(7, 5);
    later(2) = Pitch::Make_Real(1.3);
    later(3) = Q(9, 8);
    std::vector<Lattice_Row> t2(3);
    r = Lattice_Table(later, t2, primes);
    EXPECT_EQ(r.Prime_Count, 4);
    EXPECT_FALSE(r.All_Rational);
    EXPECT_EQ((std::vector<int32_t>(primes.begin(), primes.begin() + 5)), (std::vector<int32_t>{2, 3, 5, 7, 0}));
    EXPECT_EQ(std::vector<int32_t>(t2[0].begin(), t2[0].begin() + 4), (std::vector<int32_t>{0, 0, -1, 1}));
    EXPECT_EQ(std::vector<int32_t>(t2[1].begin(), t2[1].begin() + 4), (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(std::vector<int32_t>(t2[2].begin(), t2[2].begin() + 4), (std::vector<int32_t>{-3, 2, 0, 0}));

    std::vector<Lattice_Row> short_table(2);
    EXPECT_ORVEL_ERROR(Lattice_Table(later, short_table, primes), Scale_Bounded::OVERFLOW, Point(597));
}

TEST(ScaleUtilitiesLists, PitchListGrammar) {
    struct Case { const char* text; bool chord; const char* degrees; };
    const Case cases[] = {
        {"9/8 5/4 3/2 2/1", false, "1/1 9/8 5/4 3/2 2/1"},
        {"100.0 200.0", false, "1/1 100.000 200.000"},
        {"5/4, 9/8\t2/1", false, "1/1 5/4 9/8 2/1"},  // as typed: not sorted
        {"4:5:6", false, "1/1 5/4 3/2"},
        {"4 5 6", true, "1/1 5/4 3/2"},
        {"4:5.5:7", false, "1/1 11/8 7/4"},
        {"1:2", false, "1/1 2/1"},
        {"4:5:6:8", false, "1/1 5/4 3/2 2/1"},
        {"(4:5:6)", false, "1/1 6/5 3/2"},
        {"(9/8 5/4 2/1)", false, "1/1 8/5 16/9 2/1"},
        {"|-1 1> |1>", false, "1/1 3/2 2/1"},
        {"", false, "1/1"},
        {" , \t ", false, "1/1"},
    };
    for (const Case& c : cases) {
        Scale s(20);
        Scale_From_Text(c.text, s, c.chord);
        Scale_Bounded::Normalize(s);
        EXPECT_EQ(Show(s), c.degrees) << c.text;
    }
}

TEST(ScaleUtilitiesLists, BadListsKeepTheOldScale) {
    for (const char* text : {"(1/1 5/4", "5/4)", ") 5/4 (", "5/4 x/y", "(4 5) 6", ":", "4:x:6"}) {
        Scale s = Make("9/8 2/1", 20);
        EXPECT_ORVEL_ERROR(Scale_From_Text(text, s, false), Math_Exceptions::LEXICAL_ERROR, Point(736));
        EXPECT_EQ(Show(s), "1/1 9/8 2/1") << text;
    }
    Scale small = Make("9/8 2/1", 2);
    EXPECT_THROW(Scale_From_Text("9/8 5/4 2/1", small, false), Scale_Bounded::OVERFLOW);
    EXPECT_EQ(Show(small), "1/1 9/8 2/1");
}

TEST(ScaleUtilitiesLists, IntegerLists) {
    EXPECT_EQ(Integer_List_From_Text("3  -1 12"), (std::vector<int32_t>{3, -1, 12}));
    EXPECT_EQ(Integer_List_From_Text(" 1_0 16#FF# 2E3 "), (std::vector<int32_t>{10, 255, 2000}));
    EXPECT_TRUE(Integer_List_From_Text("   ").empty());
    EXPECT_TRUE(Integer_List_From_Text("").empty());
    EXPECT_ORVEL_ERROR(Integer_List_From_Text("1,2"), ARGUMENT_ERROR, Point(755));
    EXPECT_ORVEL_ERROR(Integer_List_From_Text("1\t2"), ARGUMENT_ERROR, Point(755));
    EXPECT_ORVEL_ERROR(Integer_List_From_Text("1 99999999999"), ARGUMENT_ERROR, Point(755));
}
