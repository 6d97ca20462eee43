/*
 * Checks the interval analysis of a scale (class tables, Myhill property, commas, step statistics,
 * searches, step patterns, segments) against values worked out by hand. Scales come from text
 * through Make or from Equal, and results are compared either as text or as numbers within a small
 * tolerance. The class tables are also checked in a chain: Walked_Table gives a slow reference for
 * Make_Interval_Classes, whose tables then serve as the reference for Interval_Class_Bounds and
 * Interval_Class_Ends. Each test builds its own scales; the break state switched on in the comma
 * test is global and is switched off again there.
 */
#include <gtest/gtest.h>

#include <charconv>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "analysis/scale_intervals.hpp"
#include "analysis/scale_intervals_patterns.hpp"
#include "analysis/scale_intervals_searches.hpp"
#include "foundation/control_c.hpp"
#include "foundation/random_numbers.hpp"
#include "model/modes.hpp"
#include "model/scale_utilities.hpp"
#include "support/catalogue_home.hpp"
#include "support/error_matchers.hpp"
#include "support/scale_text.hpp"

using namespace Scale_Intervals;
using Scale_Text::Image;
using Scale_Text::Make;

namespace {

// Builds the scale from n steps of 1/n octave, so Equal(12) has steps of 100 cents and its last
// degree is the octave. The step array is indexed from 1. The degrees are real pitches rather than
// ratios, which is why a generator of this scale prints as "100.000".
Scale Equal(int n) {
    Scale_Bounded::Pitch_Array steps(1, n);
    for (int k = 1; k <= n; ++k) steps(k) = Pitches::From_Octaves(1.0 / n);
    Scale s(1200);
    Scale_Utilities::Set_From_Steps(steps, s);
    return s;
}

// The steps are 9/8 9/8 256/243 9/8 9/8 9/8 256/243: only two sizes, which the Myhill, tetrachord
// and difference tests rely on.
const char* Pythagorean = "9/8 81/64 4/3 3/2 27/16 243/128 2/1";
// The steps are 9/8 10/9 16/15 9/8 10/9 9/8 16/15: three sizes, so this scale is the
// counterexample wherever two sizes are required.
const char* Just_Major = "9/8 5/4 4/3 3/2 5/3 15/8 2/1";

// The table as "size*count@class" items.
std::string Show_Table(const Scale& s, int32_t k) {
    // A fixed 64 entries is enough for the small scales shown here; a scale with more sizes would
    // make the call throw instead of cutting the table short. Only the first "used" entries are
    // meaningful.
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
    // The denominators are 4, 2 and 1, so the least common multiple is 4. An empty array gives 1,
    // the neutral value, and a pitch in cents has no denominator and is refused.
    EXPECT_EQ(Harmonicity::Denominators_Lcm(Scale_Bounded::To_Array(Make("5/4 3/2 2/1"))), 4);
    EXPECT_EQ(Harmonicity::Denominators_Lcm(Scale_Bounded::Pitch_Array(1, 0)), 1);
    EXPECT_THROW(Harmonicity::Denominators_Lcm(Scale_Bounded::To_Array(Make("700.0 2/1"))), Harmonicity::ARGUMENT_ERROR);
    // The three denominators are distinct primes, so their least common multiple is their product,
    // about 2.8e14, far beyond 32 bits.
    EXPECT_THROW(Harmonicity::Denominators_Lcm(Scale_Bounded::To_Array(Make("1/65521 1/65519 1/65497"))),
                 Math_Exceptions::COMPUTE_ERROR);
}

TEST(ScaleIntervals, IntervalClassTables) {
    // Class 2 holds seven intervals, one from each degree, so the counts 1 + 3 + 3 add up to 7.
    EXPECT_EQ(Show_Table(Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1"), 2), "32/27*1@2 6/5*3@2 5/4*3@2");
    // With -1 every class below the period goes into one table: 4 notes times 3 classes give 12
    // intervals. 4/3 is met in class 1 (3/2 to 2/1) and in class 2 (9/8 to 3/2), so its class
    // becomes 0, while 9/8 is only ever a single step and keeps 1.
    EXPECT_EQ(Show_Table(Make("9/8 4/3 3/2 2/1"), -1), "9/8*2@1 32/27*1@1 4/3*3@0 3/2*3@0 27/16*1@3 16/9*2@3");
    // Class 4 of a four-note scale is the whole period, the same size from every degree.
    EXPECT_EQ(Show_Table(Make("9/8 4/3 3/2 2/1"), 4), "2/1*4@4");
    std::vector<Interval_Class> table(40);
    // -1 stops below the period and finds 11 sizes; -2 includes it, and the octave then becomes
    // the last entry, met once from each of the 12 degrees.
    EXPECT_EQ(Make_Interval_Classes(Equal(12), -1, table), 11);
    EXPECT_EQ(Make_Interval_Classes(Equal(12), -2, table), 12);
    EXPECT_EQ(table[11].Count, 12);
    EXPECT_EQ(table[11].Class, 12);
    EXPECT_EQ(Make_Interval_Classes(Make("9/8 5/4 2/1"), 1, table, true), 3);
    EXPECT_EQ(table[0].Count + table[1].Count + table[2].Count, 3);
    EXPECT_EQ(Make_Interval_Classes(Make("2/1"), 1, table), 0);
    // The steps 9/8, 10/9 and 8/5 need three entries; a table that is too small must throw, not be
    // overrun.
    std::vector<Interval_Class> tiny(1);
    EXPECT_THROW(Make_Interval_Classes(Make("9/8 5/4 2/1"), 1, tiny), CONSTRAINT_ERROR);
}

TEST(ScaleIntervals, SmallestAndLargest) {
    // The steps are 3/2, 8/9 and 3/2. Degrees need not ascend, so the smallest interval can be a
    // falling one, here from degree 1 to degree 2.
    const Smallest_Result r = Smallest_Interval(Make("3/2 4/3 2/1"));
    EXPECT_EQ(r.Low, 1);
    EXPECT_EQ(r.High, 2);
    EXPECT_EQ(Image(r.Interval), "8/9");
    EXPECT_EQ(r.Span, 1);
    EXPECT_EQ(Image(Smallest_Interval_Pitch(Make(""))), "1/1");
    EXPECT_EQ(Image(Largest_Step(Make("9/8 5/4 2/1"))), "8/5");
    // Both steps fall by 1/2, and the result is still 1/1: the largest step is not reported below
    // the unison.
    EXPECT_EQ(Image(Largest_Step(Make("1/2 1/4"))), "1/1");
}

TEST(ScaleIntervals, MyhillProperty) {
    const Scale pyth = Make(Pythagorean);
    EXPECT_TRUE(Has_Myhill_Property(pyth).Myhill);
    EXPECT_FALSE(Has_Myhill_Property(pyth).Equal);
    // 4/3 is found six times in class 3, beside a single 729/512. The chroma is the difference of
    // the two sizes in a class, for the steps 9/8 against 256/243, which is 2187/2048.
    EXPECT_EQ(Image(Myhill_Generator(pyth)), "4/3");
    EXPECT_EQ(Image(Myhill_Chroma(pyth)), "2187/2048");

    const Scale et = Equal(12);
    // An equal scale has one size in each class, not two, so it is Equal but not Myhill; its
    // generator is then the step itself and its chroma the unison.
    EXPECT_FALSE(Has_Myhill_Property(et).Myhill);
    EXPECT_TRUE(Has_Myhill_Property(et).Equal);
    EXPECT_EQ(Image(Myhill_Generator(et)), "100.000");
    EXPECT_EQ(Image(Myhill_Chroma(et)), "1/1");

    const Scale just = Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    EXPECT_FALSE(Has_Myhill_Property(just).Myhill);
    // Three step sizes rule out both properties, and 1/1 stands for "no generator".
    EXPECT_EQ(Image(Myhill_Generator(just)), "1/1");
    EXPECT_TRUE(Has_Myhill_Property(Make("")).Equal);
}

TEST(ScaleIntervals, ClassTablesOfManyRealPitches) {
    // Intervals that differ by less than the pitch tolerance join the first one met; the table
    // stays in ascending order and keeps Class 0 for sizes met in several classes.
    const Scale close = Make("100.0 100.00001 300.0 1200.0");
    std::vector<Interval_Class> table(40);
    const int32_t used = Make_Interval_Classes(close, -1, table);
    for (int32_t e = 1; e < used; ++e) EXPECT_LT(table[e - 1].Size.Ratio(), table[e].Size.Ratio());
    EXPECT_EQ(Image(table[0].Size), "0.000");        // 100.0 to 100.00001 (and back across the period)
    EXPECT_EQ(table[0].Count, 1);
    int32_t total = 0;
    for (int32_t e = 0; e < used; ++e) total += table[e].Count;
    // Joining near sizes must not lose intervals: the counts still add up to one interval for each
    // of the 4 degrees in each of the 3 classes.
    EXPECT_EQ(total, 4 * 3);
    // A table one entry short of the sizes found.
    std::vector<Interval_Class> short_table(static_cast<size_t>(used - 1));
    EXPECT_THROW(Make_Interval_Classes(close, -1, short_table), CONSTRAINT_ERROR);
}

namespace {

// The table filled by entering every interval in the order met, walking the table from its
// start: the rules that Make_Interval_Classes keeps.
std::vector<Interval_Class> Walked_Table(const Scale& s, int32_t k) {
    const int32_t n = s.Count();
    std::vector<Interval_Class> table;
    // A k of -1 covers classes 1 to n - 1, -2 covers 1 to n, and a k of 0 or more covers just that
    // class.
    for (int32_t c = k < 0 ? 1 : k; c <= (k == -1 ? n - 1 : k == -2 ? n : k); ++c) {
        for (int32_t d = 0; d <= n - 1; ++d) {
            // d + c can pass n, so the upper degree may lie in a following period. With n = 7, d =
            // 6 and c = 2 it is degree 8, one period above degree 1.
            const Pitch v = Pitches::Divide(Scale_Bounded::Pitch_Of(s, d + c), Scale_Bounded::Pitch_Of(s, d));
            // The walk stops at the first entry that equals v within the tolerance or is larger.
            // Equality within a tolerance is not transitive, so which entry a size joins depends
            // on the order of the intervals; changing either loop would change the reference.
            auto e = table.begin();
            for (; e != table.end(); ++e)
                if (Pitches::Equal(e->Size, v) || e->Size.Ratio() > v.Ratio()) break;
            if (e != table.end() && Pitches::Equal(e->Size, v)) {
                ++e->Count;
                // Once set to 0 the class stays 0, because the classes entered from then on are 1
                // or more. With k = 0 there is only class 0 and nothing changes.
                if (e->Class != c) e->Class = 0;
            } else {
                // Inserting before the first larger entry keeps the table ascending; when there is
                // none, e is the end and the size is appended.
                table.insert(e, Interval_Class{1, v, c});
            }
        }
    }
    return table;
}

}  // namespace

TEST(ScaleIntervals, ClassTablesKeepTheWalkedOrder) {
    // Random real pitches, some of them within the pitch tolerance of exact ones.
    Random_Numbers::Generator random;
    // A fixed seed gives the same degrees on every run, so a failure can be repeated.
    random.Reset_With_Seed(20261215);
    std::string degrees;
    for (int k = 0; k < 60; ++k) {
        const double cents = 1200.0 * random.Uniform();
        // std::to_string writes six decimals, enough to keep the added 0.00001 cents apart. The
        // degrees are not sorted, so the scale has falling steps as well.
        degrees += std::to_string(cents) + " ";
        if (k % 7 == 0) degrees += std::to_string(cents + 1.0e-5) + " ";
    }
    const std::vector<Scale> scales{Make(degrees + "1200.0"), Make(Just_Major), Make(Pythagorean), Equal(19),
                                    Make("9/8 1.1250000001 5/4 1.25000001 4/3 2/1")};
    for (const Scale& s : scales) {
        for (int32_t k : {-2, -1, 1, 3}) {
            const std::vector<Interval_Class> expected = Walked_Table(s, k);
            // The spare entry lets one surplus size show up as a wrong count rather than as an
            // exception.
            std::vector<Interval_Class> table(expected.size() + 1);
            ASSERT_EQ(Make_Interval_Classes(s, k, table), static_cast<int32_t>(expected.size())) << s.Count();
            for (size_t e = 0; e < expected.size(); ++e) {
                EXPECT_EQ(table[e].Count, expected[e].Count);
                EXPECT_EQ(table[e].Class, expected[e].Class);
                // Identical, not Equal: the entry must hold the very pitch that was met first, not
                // just one within the tolerance of it.
                EXPECT_TRUE(Pitches::Identical(table[e].Size, expected[e].Size)) << Image(table[e].Size);
            }
        }
    }
}

// The bounds of one class are the first and the last entry of its table, for every class, in
// scales whose intervals fall into runs of sizes closer than the pitch tolerance: random pitches
// with neighbours within the tolerance, steps that grow by less than it (long chains of nearly
// equal intervals at both ends of a class), equal temperaments and just scales.
TEST(ScaleIntervals, ClassBoundsAreTheEndsOfTheClassTable) {
    Random_Numbers::Generator random;
    random.Reset_With_Seed(20261228);
    std::string degrees;
    for (int k = 0; k < 40; ++k) {
        const double cents = 1200.0 * random.Uniform();
        degrees += std::to_string(cents) + " ";
        if (k % 5 == 0) degrees += std::to_string(cents + 1.0e-5) + " ";
    }
    // Steps of 20 cents, each 0.00001 cents larger than the one before: every class's
    // intervals differ by about that much from their neighbours.
    std::string chain;
    double cents = 0.0;
    for (int k = 0; k < 50; ++k) {
        // The 50 steps add up to 1000 + 0.00001 * 1225 = 1000.01225 cents, so the chain stays
        // below the closing 1200.0.
        cents += 20.0 + 1.0e-5 * k;
        char text[40];
        // std::to_chars writes no terminating zero, so the text is appended from its start up to
        // the returned end pointer. Eight decimals keep the tiny growth of the steps.
        chain.append(text, std::to_chars(text, text + sizeof text, cents, std::chars_format::fixed, 8).ptr);
        chain += ' ';
    }
    const std::vector<Scale> scales{Make(degrees + "1200.0"), Make(chain + "1200.0"), Make(Just_Major), Make(Pythagorean),
                                    Equal(31), Make("9/8 1.1250000001 5/4 1.25000001 4/3 2/1"), Make("3/2 2/1")};
    for (const Scale& s : scales) {
        const int32_t n = s.Count();
        Interval_Class_Ends ends(s, n);
        // Class 0 (all unisons) and classes wider than the period are included, since the bounds
        // must hold there too.
        for (int32_t k = 0; k <= n + 2; ++k) {
            SCOPED_TRACE("scale of " + std::to_string(n) + " notes, class " + std::to_string(k));
            // One class has n intervals and so at most n sizes, which always fit into n + 2
            // entries.
            std::vector<Interval_Class> table(static_cast<size_t>(n) + 2);
            const int32_t used = Make_Interval_Classes(s, k, table);
            // Reading entry used - 1 needs a table that is not empty. The scales in the list have
            // two notes or more; a single note gives no entries for class 1.
            const Pitch first = table[0].Size, last = table[static_cast<size_t>(used - 1)].Size;
            Pitch smallest, largest;
            ASSERT_TRUE(Interval_Class_Bounds(s, k, smallest, largest));
            EXPECT_TRUE(Pitches::Identical(smallest, first)) << Image(smallest) << " " << Image(first);
            EXPECT_TRUE(Pitches::Identical(largest, last)) << Image(largest) << " " << Image(last);
            // One object for the scale's classes, in turn, gives the same.
            ASSERT_TRUE(ends.Of(k, smallest, largest));
            EXPECT_TRUE(Pitches::Identical(smallest, first) && Pitches::Identical(largest, last));
        }
    }
    Pitch unset;
    // A one-note scale has no bounds for class 1 and reports this with false, while a negative
    // class, which for the tables means several classes at once, is an error here.
    EXPECT_FALSE(Interval_Class_Bounds(Make("2/1"), 1, unset, unset));
    EXPECT_THROW(Interval_Class_Bounds(Make(Just_Major), -1, unset, unset), CONSTRAINT_ERROR);
}

TEST(ScaleIntervals, IntervalMatrix) {
    const Scale just = Make(Just_Major);
    // The row is the lower degree and the column the number of steps above it; entries are sizes
    // in octaves.
    Indexed_Matrix<double> m(0, 6, 1, 6);
    Interval_Matrix(just, m);
    for (int32_t i = 0; i <= 6; ++i)
        for (int32_t k = 1; k <= 6; ++k)
            EXPECT_NEAR(m(i, k), Scale_Bounded::Octaves_Of(just, i + k) - Scale_Bounded::Octaves_Of(just, i), 1e-15);
    EXPECT_NEAR(m(0, 2), std::log2(5.0 / 4.0), 1e-15);
    EXPECT_NEAR(m(6, 1), std::log2(16.0 / 15.0), 1e-15);  // across the period
    EXPECT_NEAR(m(5, 3), std::log2(27.0 / 20.0), 1e-15);  // the wolf fourth D-A, degree 8 being 9/4
    Indexed_Matrix<double> below(-1, -1, 2, 2);  // any ranges
    Interval_Matrix(just, below);
    // Row -1 is 15/8 taken a period down, 15/16; two steps up lies 9/8, so the entry is 6/5.
    EXPECT_NEAR(below(-1, 2), std::log2(9.0 / 8.0 * 16.0 / 15.0), 1e-15);
}

TEST(ScaleIntervals, IntervalDifferences) {
    Scale result(20);
    Interval_Differences(Make(Just_Major), result, 0);
    // In class 1 the sizes 16/15, 10/9 and 9/8 differ by 25/24 and 81/80. Only neighbouring sizes
    // are compared: 9/8 against 16/15 would give 135/128, which is absent here but present in the
    // comma list.
    EXPECT_EQ(Scale_Text::Show(result), "1/1 81/80 25/24");
    Interval_Differences(Make(Just_Major), result, 1);
    EXPECT_EQ(Scale_Text::Show(result), "1/1 81/80");
    // With room for one degree, 81/80, the smaller of the two differences, is what remains, and no
    // error is raised.
    Scale full(1);
    Interval_Differences(Make(Just_Major), full, 0);
    EXPECT_EQ(Scale_Text::Show(full), "1/1 81/80");
    Interval_Differences(Make(Pythagorean), result, 0);
    EXPECT_EQ(Scale_Text::Show(result), "1/1 2187/2048");  // the apotome, in classes 1 and 3
    Interval_Differences(Equal(12), result, 0);
    EXPECT_EQ(result.Count(), 0);
}

TEST(ScaleIntervals, CommaList) {
    Scale result(100);
    Comma_List(Make(Just_Major), result);
    EXPECT_EQ(Scale_Text::Show(result), "1/1 81/80 25/24 256/243 135/128");
    Scale two(2);
    Comma_List(Make(Just_Major), two);  // stops when full
    EXPECT_EQ(two.Count(), 2);
    // Two notes offer no three degrees to combine, so the result becomes empty and the commas of
    // the earlier call do not linger.
    Comma_List(Make("9/8 2/1"), result);
    EXPECT_EQ(result.Count(), 0);
    EXPECT_ORVEL_ERROR(Comma_List(Make("9/8 700.0 2/1"), result), Scale_Intervals::ARGUMENT_ERROR, "scale_intervals:402");

    // The search over every three degrees can be stopped: 220 combinations of 12 degrees.
    Control_C::Enable();
    // The break is requested before the call, so the search finds it pending and must leave by the
    // exception. Disable afterwards keeps the break handling from staying on for later tests in
    // the same process.
    Control_C::Request_Break();
    EXPECT_THROW(Comma_List(Make("16/15 9/8 6/5 5/4 4/3 45/32 3/2 8/5 5/3 9/5 15/8 2/1"), result), Control_C::Control_C);
    Control_C::Disable();
}

TEST(ScaleIntervals, StepStatistics) {
    const Statistics just = Step_Statistics(Make(Just_Major));
    // The deviation is in octaves, hence the factor 1200. The squares are averaged over all 7
    // steps: about 10534 / 7 = 1505, whose root is 38.79 cents.
    EXPECT_NEAR(just.Deviation * 1200.0, 38.7917, 5e-5);
    EXPECT_NEAR(just.Skewness, 0.7832369, 1e-6);
    EXPECT_NEAR(just.Kurtosis, -1.1850066, 1e-6);
    // Equal steps have no spread: no division by the zero deviation.
    for (const Scale& s : {Equal(12), Make("2/1"), Make("9/8 81/64")}) {
        const Statistics equal = Step_Statistics(s);
        EXPECT_EQ(equal.Deviation, 0.0);
        EXPECT_EQ(equal.Skewness, 0.0);
        // Kurtosis is given as excess over 3, so a scale without spread yields 0 - 3. An empty
        // scale has no steps at all and yields 0 instead.
        EXPECT_EQ(equal.Kurtosis, -3.0);
    }
    const Statistics empty = Step_Statistics(Make(""));
    EXPECT_EQ(empty.Deviation, 0.0);
    EXPECT_EQ(empty.Kurtosis, 0.0);
    EXPECT_EQ(Step_Statistics(Make("0/1 2/1")).Kurtosis, 0.0);  // a failure gives (0, 0, 0)
}

// ---- Interval searches ----------------------------------------------------------------------

TEST(IntervalSearches, FindIntervalFrom) {
    const Scale et = Equal(12);
    const Search_Result fifth = Find_Interval_From(et, Pitches::From_Fraction(3, 2), 0, 0.002);
    EXPECT_EQ(fifth.Steps, 7);
    // Degree minus target: 7/12 - log2(3/2) = 0.5833333 - 0.5849625.
    EXPECT_NEAR(fifth.Deviation, -0.0016292, 1e-7);
    const Search_Result unison = Find_Interval_From(et, Pitches::Unison, 0, 0.002);
    EXPECT_EQ(unison.Steps, 0);
    EXPECT_EQ(unison.Deviation, 0.0);
    const Search_Result down = Find_Interval_From(et, Pitches::From_Fraction(2, 3), 3, 0.002);
    EXPECT_EQ(down.Steps, 7);  // a positive count downwards
    // The sizes are compared without their direction, so a fifth down has the same negative
    // deviation as a fifth up.
    EXPECT_NEAR(down.Deviation, -0.0016292, 1e-7);
    const Search_Result octave = Find_Interval_From(et, Pitches::From_Fraction(4, 1), -5, 1e-9);
    EXPECT_EQ(octave.Steps, 24);
    EXPECT_EQ(octave.Deviation, 0.0);
    const Search_Result none = Find_Interval_From(et, Pitches::From_Fraction(3, 2), 0, 1e-5);
    // The miss of 0.0016 exceeds the tolerance 0.00001. This search then reports a deviation of 0,
    // unlike Steps_To_Nearest, which returns the best one met.
    EXPECT_EQ(none.Steps, No_Steps);
    EXPECT_EQ(none.Deviation, 0.0);
    // A period that does not rise ends the walk after the search span instead of never.
    EXPECT_EQ(Find_Interval_From(Make(""), Pitches::From_Fraction(3, 2), 0, 0.01).Steps, No_Steps);
    EXPECT_EQ(Find_Interval_From(Make("9/8 1/2"), Pitches::From_Fraction(3, 2), 0, 0.01).Steps, No_Steps);
}

TEST(IntervalSearches, IntervalLocations) {
    const Scale et = Equal(12);
    Indexed_Vector<int32_t> steps(1, 100);
    Indexed_Vector<double> deviations(1, 100);
    EXPECT_EQ(Interval_Locations(et, Pitches::Octave, 0, 1.0e-6, steps, deviations), 1);
    EXPECT_EQ(steps(1), 12);
    EXPECT_EQ(deviations(1), 0.0);
    // Just major: the major thirds up from degree 0 and from the degrees below it.
    const Scale just = Make(Just_Major);
    EXPECT_EQ(Interval_Locations(just, Pitches::From_Fraction(5, 4), 0, 1.0e-6, steps, deviations), 1);
    EXPECT_EQ(steps(1), 2);
    // Real degrees within the tolerance, both ways; the lists' length limits what is written.
    const Scale near = Make("100.0 1200.0");
    const int32_t found = Interval_Locations(near, Pitches::From_Octaves(1.0 / 12.0 + 1.0e-5), 0, 1.0e-4, steps, deviations);
    EXPECT_EQ(found, 1);
    // The target lies 1.0e-5 octave above degree 1, and the deviation is positive: target minus
    // degree.
    EXPECT_NEAR(deviations(1), 1.0e-5, 1e-12);
    Indexed_Vector<int32_t> one(1, 1);
    Indexed_Vector<double> one_deviation(1, 1);
    // A tolerance of 0.6 octave admits the unison and also the degrees 600 cents away, but the
    // lists have one place; the returned count is what was written.
    EXPECT_EQ(Interval_Locations(Make("600.0 1200.0"), Pitches::Unison, 0, 0.6, one, one_deviation), 1);
    Indexed_Vector<double> other(0, 0);
    // Both lists have one element, but their index ranges 1..1 and 0..0 differ, and that is
    // refused.
    EXPECT_THROW(Interval_Locations(et, Pitches::Octave, 0, 1e-6, one, other), CONSTRAINT_ERROR);
}

TEST(IntervalSearches, StepsToNearest) {
    const Scale et = Equal(12);
    const Search_Result fifth = Steps_To_Nearest(et, Pitches::From_Fraction(3, 2), 0, 0.01);
    EXPECT_EQ(fifth.Steps, 7);
    EXPECT_NEAR(fifth.Deviation, 0.0016292, 1e-7);  // target minus degree
    EXPECT_EQ(Steps_To_Nearest(et, Pitches::Octave, 0, 1e-9).Steps, 12);
    const Search_Result none = Steps_To_Nearest(et, Pitches::From_Fraction(3, 2), 0, 1e-5);
    EXPECT_EQ(none.Steps, No_Steps);
    EXPECT_NEAR(none.Deviation, 0.0016292, 1e-7);  // the best deviation met
    // Below the start degree when nothing above it is near enough.
    const Search_Result below = Steps_To_Nearest(et, Pitches::From_Fraction(2, 3), 0, 0.01);
    // The count is signed here, whereas Find_Interval_From gives 7 for the same interval
    // downwards.
    EXPECT_EQ(below.Steps, -7);
}

TEST(IntervalSearches, DegreesOfProducts) {
    const Scale just = Make(Just_Major);
    Scale_Bounded::Pitch_Array products(1, 4);
    products(1) = Pitches::From_Fraction(5, 4);
    products(2) = Pitches::From_Fraction(7, 4);
    products(3) = Pitches::From_Fraction(16, 1);  // four periods above 1/1
    products(4) = Pitches::From_Fraction(32, 1);  // beyond four periods
    // Results are matched to products by position, not by index: products(1) answers in out(0).
    // Only the lengths must agree, so the three-element vector further down is refused.
    Indexed_Vector<int32_t> out(0, 3);
    Degrees_Of_Products(just, 0, products, out);
    EXPECT_EQ(out(0), 2);
    EXPECT_EQ(out(1), No_Steps);
    // Four periods of seven degrees each.
    EXPECT_EQ(out(2), 28);
    EXPECT_EQ(out(3), No_Steps);
    Degrees_Of_Products(just, 1, products, out);  // from 9/8: 45/32 is no degree
    EXPECT_EQ(out(0), No_Steps);
    Indexed_Vector<int32_t> short_out(1, 3);
    EXPECT_ORVEL_ERROR(Degrees_Of_Products(just, 0, products, short_out), Scale_Intervals::ARGUMENT_ERROR,
                       "scale_intervals:1190");
}

// ---- Step patterns, segments and combinations -----------------------------------------------

TEST(StepPatterns, Letters) {
    // With false, letters are given in the order in which sizes first appear; with true they
    // follow size, and three sizes become L, M and S.
    EXPECT_EQ(Step_Pattern(Make(Just_Major), false), "ABCABAC");
    EXPECT_EQ(Step_Pattern(Make(Just_Major), true), "LMSLMLS");
    EXPECT_EQ(Step_Pattern(Make("9/8 1/1 4/3 2/1"), false), "AbCD");   // 8/9 descends
    // A unison step is written "@" and uses up no letter, so the next new size is B.
    EXPECT_EQ(Step_Pattern(Make("9/8 9/8 3/2 2/1"), false), "A@BB");   // a unison step
    EXPECT_EQ(Step_Pattern(Make("9/8 5/4 2/1"), true), "MSL");
    EXPECT_EQ(Step_Pattern(Make("9/8 81/64 2/1"), true), "SSL");       // two sizes
    EXPECT_EQ(Step_Pattern(Make("16/15 6/5 4/3 2/1"), true), "ACBD");  // four sizes: letters by size
    EXPECT_EQ(Step_Pattern(Make(""), true), "");

    // 26 sizes are lettered, 27 are too many.
    std::string degrees;
    double cents = 0.0;
    // The steps grow from 11 to 36 cents, so order of appearance and order of size agree and both
    // calls give the same alphabet. The 50-cent step added afterwards is a new size, the 27th.
    for (int k = 1; k <= 26; ++k) degrees += std::to_string(cents += 10.0 + k) + " ";
    EXPECT_EQ(Step_Pattern(Make(degrees), true), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(Step_Pattern(Make(degrees), false), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    degrees += std::to_string(cents += 50.0);
    EXPECT_ORVEL_ERROR(Step_Pattern(Make(degrees), true), Scale_Intervals::ARGUMENT_ERROR, "scale_intervals:1297");
    EXPECT_ORVEL_ERROR(Step_Pattern(Make(degrees), false), Scale_Intervals::ARGUMENT_ERROR, "scale_intervals:1297");
}

TEST(StepPatterns, ModeOfScale) {
    Catalogue_Home home({{"modenam.par", Catalogue_Home::Fixture("modes/rules.par")}});
    const Scale et = Equal(12);
    Scale major(20);
    Scale_Bounded::Copy(et, major);
    // Deleting from the highest degree down leaves the lower numbers unshifted; 2 4 5 7 9 11 12
    // remain.
    for (int32_t d : {10, 8, 6, 3, 1}) Scale_Bounded::Delete(major, d);
    EXPECT_EQ(Find_Mode_Of_Scale(major, et), 1);  // 2 2 1 2 2 2 1 Major, Ionian
    EXPECT_EQ(Find_Mode_Of_Scale(Make("300.0 1200.0"), et), 0);
    EXPECT_EQ(Find_Mode_Of_Scale(Make("5/4 2/1"), et), 0);  // 5/4 is no degree: the steps are 12
}

TEST(StepPatterns, Tetrachords) {
    const Tetrachords pythagorean = Identical_Tetrachords(Make(Pythagorean));
    EXPECT_TRUE(pythagorean.Found);
    // The steps 9/8 9/8 256/243 occur from degree 0 and again from degree 4, with a 9/8 between
    // them, so the two groups do not touch. Size counts notes, not steps.
    EXPECT_FALSE(pythagorean.Adjacent);
    EXPECT_EQ(pythagorean.Size, 4);
    // Dorian in Pythagorean tuning, rotated so that the second tetrachord follows the first.
    const Tetrachords adjacent = Identical_Tetrachords(Make("9/8 32/27 4/3 3/2 27/16 16/9 2/1"));
    EXPECT_TRUE(adjacent.Found);
    EXPECT_FALSE(Identical_Tetrachords(Make(Just_Major)).Found);  // 9/8 10/9 16/15 against 9/8 10/9 9/8
    EXPECT_FALSE(Identical_Tetrachords(Make("9/8 5/4 4/3 3/2 5/3 2/1")).Found);  // six notes
}

TEST(StepPatterns, Segments) {
    EXPECT_EQ(Contiguous_Segments(Equal(12), 12), 1);
    EXPECT_EQ(Contiguous_Segments(Make(Just_Major), 12), 2);      // 4 5 and 11 12
    EXPECT_EQ(Contiguous_Segments(Make("100.0 300.0 1100.0 1200.0"), 12), 1);  // 11 12 0 1 join
    EXPECT_EQ(Contiguous_Segments(Make(""), 12), 0);

    const Segment_Generators_Result major = Segment_Generators(Make(Just_Major), 12);
    // In 12 steps the scale is 0 2 4 5 7 9 11, which steps of 7 run through unbroken as 5 0 7 2 9
    // 4 11. The superset size of 7 therefore adds no notes.
    EXPECT_EQ(major.Fewest_Generator, 7);  // a chain of fifths
    EXPECT_EQ(major.Segments, 1);
    EXPECT_NEAR(major.Fewest_Size, 7.0 / 12.0, 1e-12);
    EXPECT_EQ(major.Superset_Generator, 7);
    EXPECT_EQ(major.Superset_Size, 7);
    const Segment_Generators_Result pentatonic = Segment_Generators(Make("9/8 81/64 3/2 27/16 2/1"), 12);
    EXPECT_EQ(pentatonic.Fewest_Generator, 7);
    EXPECT_EQ(pentatonic.Superset_Size, 5);
    EXPECT_EQ(Segment_Generators(Make("9/8 2/1"), 2).Fewest_Generator, 1);
    EXPECT_ORVEL_ERROR(Segment_Generators(Make(Just_Major), 1), Scale_Intervals::ARGUMENT_ERROR, "scale_intervals:1442");
}

TEST(StepPatterns, FindCombination) {
    const Scale just = Make(Just_Major);
    std::vector<Interval_Class> table(8);
    ASSERT_EQ(Make_Interval_Classes(just, 1, table), 3);  // 16/15 10/9 9/8
    // The table is cut to its used entries because the counts run parallel to it; counts of
    // another length are refused.
    table.resize(3);
    // Starting from -1 shows that each count is really written, zeros included.
    std::vector<int32_t> counts(3, -1);
    EXPECT_TRUE(Find_Combination(Pitches::From_Fraction(6, 5), just, table, counts));
    // One 16/15 and one 9/8 make 6/5; the counts follow the ascending order of the table.
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 0, 1}));
    EXPECT_TRUE(Find_Combination(Pitches::From_Fraction(5, 3), just, table, counts));  // degree 5: its steps
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 2, 2}));
    EXPECT_TRUE(Find_Combination(Pitches::From_Fraction(64, 45), just, table, counts));  // by search
    // 16/15 twice, 10/9 and 9/8 multiply to 256/225 * 5/4 = 64/45.
    EXPECT_EQ(counts, (std::vector<int32_t>{2, 1, 1}));
    // 7/4 contains the prime 7, which none of the three steps has, so no combination can reach it.
    EXPECT_FALSE(Find_Combination(Pitches::From_Fraction(7, 4), just, table, counts));
    // An empty table ends the search.
    EXPECT_FALSE(Find_Combination(Pitches::From_Fraction(7, 4), just, {}, {}));
    std::vector<int32_t> short_counts(2);
    EXPECT_THROW(Find_Combination(Pitches::From_Fraction(6, 5), just, table, short_counts), CONSTRAINT_ERROR);
}
