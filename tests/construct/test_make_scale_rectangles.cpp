// Rectangles, polynomials, polynomial series and powers, polychords, lattice pictures and the
// modulation of the intervals along a chain.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "construct/make_scale.hpp"
#include "model/factors.hpp"
#include "orvel_build_paths.h"
#include "support/scale_text.hpp"

using namespace Make_Scale;
using Factors::Factor;
using Pitches::From_Fraction;
using Scale_Text::Show;

namespace {

// The first argument is the index of the first coefficient, which for Polynomial is the power of x
// it belongs to: -1 with {1, 1} stands for 1/x + 1.
Indexed_Vector<Factor> Factors_Of(int32_t first, std::initializer_list<int32_t> values) {
    std::vector<Factor> list;
    for (const int32_t v : values) list.push_back(Factors::From_Integer(v));
    return Indexed_Vector<Factor>(first, list);
}

// Adjacent literals are joined at compile time, so the directory macro has to expand to a string
// literal.
std::string Lattice(const std::string& name) { return ORVEL_TEST_DATA_DIR "/lattices/" + name; }

}  // namespace

// Equal ratios are kept once, so 2/4 adds nothing beside 1/2, and the leading 1/1 is degree 0.
// Taken as sets, add turns a ratio r into 1 + r (1/4 becomes 5/4) and subtract into its distance
// from 1: 1/4 gives 3/4, 2/1 gives 1/1, which is a degree of its own there, and 1/1 gives 0, which
// is left out.
TEST(MakeScaleRectangles, RectanglesAreTheRatiosOfTwoRanges) {
    const struct {
        bool add, subtract, triangle;
        const char* result;
    } cases[] = {
        {false, false, false, "1/1 1/4 1/3 1/2 2/3 3/4 4/3 3/2 2/1 3/1 4/1"},
        {false, false, true, "1/1 1/4 1/3 1/2 2/3 3/4"},
        {true, false, false, "1/1 5/4 4/3 3/2 5/3 7/4 2/1 7/3 5/2 3/1 4/1 5/1"},
        {false, true, false, "1/1 1/4 1/3 1/2 2/3 3/4 1/1 2/1 3/1"},
    };
    for (const auto& c : cases) {
        Scale s(100);
        Rectangle(s, 1, 4, 1.0, 1, 4, 1.0, c.add, c.subtract, c.triangle);
        EXPECT_EQ(Show(s), c.result) << c.add << c.subtract << c.triangle;
    }
    // Real steps advance by the floor of the running value: numerators 2, 3 (3.5), 5.
    Scale s(100);
    // The running value keeps its fraction: going on from the floored 3 would give 4.5 and with it
    // a degree 4/1.
    Rectangle(s, 2, 5, 1.5, 1, 1, 1.0, false, false, false);
    EXPECT_EQ(Show(s), "1/1 2/1 3/1 5/1");
}

TEST(MakeScaleRectangles, RectangleStepsMustAdvance) {
    Scale s = Scale_Text::Make("9/8 2/1");
    // NaN is false in every ordered comparison, so a test of the form step <= 0 would let it
    // through; the last pair requires it to be refused like 0 and -1.
    for (const auto& [num_step, den_step] : {std::pair{0.0, 1.0}, {1.0, 0.0}, {-1.0, 1.0}, {1.0, NAN}}) {
        EXPECT_THROW(Rectangle(s, 1, 4, num_step, 1, 4, den_step, false, false, false), ARGUMENT_ERROR);
    }
    // A bound of 0 raises CONSTRAINT_ERROR, not the ARGUMENT_ERROR of a bad step.
    EXPECT_THROW(Rectangle(s, 0, 4, 1.0, 1, 4, 1.0, false, false, false), CONSTRAINT_ERROR);
    // The first advance goes from 1 to 10000000001, beyond the 32-bit range, and has to raise an
    // error instead of yielding a wrapped numerator.
    EXPECT_THROW(Rectangle(s, 1, 2147483647, 1.0e10, 1, 1, 1.0, false, false, false), Math_Exceptions::COMPUTE_ERROR);
    Scale small(3);
    // Ten ratios besides 1/1 do not fit in three places.
    EXPECT_THROW(Rectangle(small, 1, 4, 1.0, 1, 4, 1.0, false, false, false), Scale_Bounded::OVERFLOW);
    EXPECT_EQ(Show(s), "1/1 9/8 2/1");
}

TEST(MakeScaleRectangles, PolynomialValuesAreExactOrSizes) {
    Scale s(100);
    // The number after the scale is how many values to make, and the next one is added to the
    // index to give x. Here x is 1, 2, 3 and 1 + x gives 2, 3, 4; with 2 and 2 below, x is 3 and
    // 4, so the values are 9 - 3 + 1 = 7 and 16 - 4 + 1 = 13.
    Polynomial(s, 3, 0, Factors_Of(0, {1, 1}), false);
    EXPECT_EQ(Show(s), "1/1 2/1 3/1 4/1");
    // x ** 2 - x + 1 from x = 3, and a negative power: 1 + 1/x.
    Polynomial(s, 2, 2, Factors_Of(0, {1, -1, 1}), false);
    EXPECT_EQ(Show(s), "1/1 7/1 13/1");
    Polynomial(s, 3, 0, Factors_Of(-1, {1, 1}), false);
    EXPECT_EQ(Show(s), "1/1 2/1 3/2 4/3");
    // Logarithmic: the value is a size in octaves.
    Indexed_Vector<Factor> twelfth(0, {Factors::Zero, Factors::From_Ratio({1, 12})});
    // x / 12 octave for x = 1, 2, 3. The zero constant is spelled out so that the vector starts at
    // index 0; the one starting at 1 below is refused.
    Polynomial(s, 3, 0, twelfth, true);
    EXPECT_EQ(Show(s), "1/1 100.000 200.000 300.000");

    EXPECT_THROW(Polynomial(s, 3, 0, Factors_Of(1, {1, 1}), false), CONSTRAINT_ERROR);
    EXPECT_THROW(Polynomial(s, 101, 0, Factors_Of(0, {1, 1}), false), Scale_Bounded::OVERFLOW);
    EXPECT_EQ(Show(s), "1/1 100.000 200.000 300.000");
}

TEST(MakeScaleRectangles, SeriesRunUntilLimitPlusOnePitches) {
    Scale s(100);
    // Each term is the sum of the last two, 1 1 2 3 5 8 13: a limit of 6 makes seven pitches after
    // degree 0.
    Polynomial_Series(s, 6, Factors_Of(1, {1, 1}), Factors_Of(1, {1, 1}), false);
    EXPECT_EQ(Show(s), "1/1 1/1 1/1 2/1 3/1 5/1 8/1 13/1");
    // Zero initial values are not appended; negative values give 1/1.
    Polynomial_Series(s, 3, Factors_Of(1, {1, 1}), Factors_Of(1, {0, 2}), false);
    // The skipped 0 still feeds the recurrence, 0 + 2 = 2, but does not count towards the four
    // pitches.
    EXPECT_EQ(Show(s), "1/1 2/1 2/1 4/1 6/1");
    // The terms are 2, -2, 2, -2. The 1/1 stands in for -2 in the scale alone: had the recurrence
    // gone on from 1, the third pitch would not be 2/1.
    Polynomial_Series(s, 3, Factors_Of(1, {-1}), Factors_Of(1, {2}), false);
    EXPECT_EQ(Show(s), "1/1 2/1 1/1 2/1 1/1");

    const std::string before = Show(s);
    // Refused in turn: initial values all zero, coefficients all zero, vectors of unequal length,
    // and empty vectors.
    EXPECT_THROW(Polynomial_Series(s, 6, Factors_Of(1, {1, 1}), Factors_Of(1, {0, 0}), false), ARGUMENT_ERROR);
    EXPECT_THROW(Polynomial_Series(s, 6, Factors_Of(1, {0, 0}), Factors_Of(1, {1, 0}), false), ARGUMENT_ERROR);
    EXPECT_THROW(Polynomial_Series(s, 6, Factors_Of(1, {1}), Factors_Of(1, {1, 1}), false), ARGUMENT_ERROR);
    EXPECT_THROW(Polynomial_Series(s, 6, {}, {}, false), ARGUMENT_ERROR);
    Scale small(4);
    EXPECT_THROW(Polynomial_Series(small, 6, Factors_Of(1, {1, 1}), Factors_Of(1, {1, 1}), false),
                 Scale_Bounded::OVERFLOW);
    EXPECT_EQ(small.Count(), 0);
    EXPECT_EQ(Show(s), before);
}

TEST(MakeScaleRectangles, PowerSumsAreRealValues) {
    Scale s(100);
    // The square roots of 4, 5 and 6, less 1.
    Polynomial_Power(s, 3, 3, Indexed_Vector<double>(0, {-1.0, 1.0}), Indexed_Vector<double>(1, {0.5}), false);
    // x starts at 3 + 1 = 4. Index 0 is the constant and has no exponent, so the exponents start
    // at index 1. The first value is 2 - 1 = 1, hence the unison.
    ASSERT_EQ(s.Count(), 3);
    EXPECT_TRUE(Pitches::Is_Unison(Scale_Bounded::Pitch_Of(s, 1)));
    EXPECT_NEAR(Scale_Bounded::Linear_Of(s, 2), std::sqrt(5.0) - 1.0, 1.0e-12);
    EXPECT_NEAR(Scale_Bounded::Linear_Of(s, 3), std::sqrt(6.0) - 1.0, 1.0e-12);
    // Values at or below 0 give 1/1; logarithmic values are sizes.
    Polynomial_Power(s, 2, 0, Indexed_Vector<double>(0, {-2.0, 1.0}), Indexed_Vector<double>(1, {1.0}), false);
    EXPECT_EQ(Show(s), "1/1 1/1 1/1");
    // Coefficients may start at index 1 here, meaning no constant: x / 4 octave gives 300 and 600
    // cents.
    Polynomial_Power(s, 2, 0, Indexed_Vector<double>(1, {0.25}), Indexed_Vector<double>(1, {1.0}), true);
    EXPECT_EQ(Show(s), "1/1 300.000 600.000");

    const std::string before = Show(s);
    // x would start at -2, which has no real square root.
    EXPECT_THROW(Polynomial_Power(s, 3, -3, Indexed_Vector<double>(0, {0.0, 1.0}), Indexed_Vector<double>(1, {0.5}),
                                  false),
                 ARGUMENT_ERROR);
    // Two exponents for the single coefficient above the constant.
    EXPECT_THROW(Polynomial_Power(s, 3, 0, Indexed_Vector<double>(0, {0.0, 1.0}), Indexed_Vector<double>(1, {1.0, 2.0}),
                                  false),
                 ARGUMENT_ERROR);
    // At x = 2 the power 2 ** 2000 is past the largest double, just under 2 ** 1024, and must not
    // enter the scale as an infinity.
    EXPECT_THROW(Polynomial_Power(s, 3, 0, Indexed_Vector<double>(0, {0.0, 1.0}), Indexed_Vector<double>(1, {2000.0}),
                                  false),
                 Math_Exceptions::COMPUTE_ERROR);
    EXPECT_EQ(Show(s), before);
}

TEST(MakeScaleRectangles, PolychordsStackTheChordOnItsSpan) {
    const Scale triad = Scale_Text::Make("5/4 3/2");
    // Each copy starts on the last pitch of the one before: 3/2 * 5/4 = 15/8 and 3/2 * 3/2 = 9/4.
    // Disjunct drops that closing 9/4. With the octave, pitches are reduced into it and sorted, so
    // 9/4 becomes 9/8. Two copies below run 4/9 5/9 2/3 5/6 1/1, and the first four reduce to 16/9
    // 10/9 4/3 5/3.
    const struct {
        int32_t multiplicity, down;
        bool has_octave, disjunct;
        const char* result;
    } cases[] = {
        {2, 0, false, false, "1/1 5/4 3/2 15/8 9/4"},
        {2, 0, false, true, "1/1 5/4 3/2 15/8"},
        {3, 0, false, false, "1/1 5/4 3/2 15/8 9/4 45/16 27/8"},
        // The copy below ends on the unison, which is a degree of the result.
        {2, 1, false, false, "1/1 2/3 5/6 1/1 5/4 3/2"},
        {2, 0, true, false, "1/1 9/8 5/4 3/2 15/8 2/1"},
        // All copies below: the result starts on the chord's span.
        {2, 2, true, false, "1/1 10/9 4/3 5/3 16/9 2/1"},
    };
    for (const auto& c : cases) {
        Scale s(100);
        Polychord(s, triad, Pitches::Octave, c.multiplicity, c.down, c.has_octave, c.disjunct);
        EXPECT_EQ(Show(s), c.result) << c.multiplicity << " " << c.down << " " << c.has_octave << c.disjunct;
    }
    Scale s = Scale_Text::Make("9/8 2/1");
    // The copies below are part of the multiplicity, so two below out of one in all is impossible.
    EXPECT_THROW(Polychord(s, triad, Pitches::Octave, 1, 2, false, false), ARGUMENT_ERROR);
    EXPECT_THROW(Polychord(s, triad, Pitches::Octave, 2, -1, false, false), ARGUMENT_ERROR);
    EXPECT_EQ(Show(s), "1/1 9/8 2/1");
    // An empty chord is no error: the old degrees give way to an empty scale.
    Polychord(s, Scale(10), Pitches::Octave, 2, 0, false, false);
    EXPECT_EQ(s.Count(), 0);
}

TEST(MakeScaleRectangles, LatticePicturesPlaceTonesAroundTheOrigin) {
    const struct {
        const char* file;
        const char* result;
    } cases[] = {
        {"fifths.txt", "1/1 2/3 3/2"},
        {"thirds_and_fifths.txt", "1/1 5/4 3/2"},  // CR LF line ends
        {"plane.txt", "1/1 6/5 3/2 9/4 27/8 225/64"},
    };
    for (const auto& c : cases) {
        Scale s(100);
        Lattice_Picture(s, Lattice(c.file), From_Fraction(3, 2), From_Fraction(5, 4));
        EXPECT_EQ(Show(s), c.result) << c.file;
    }
    Scale s = Scale_Text::Make("9/8 2/1");
    EXPECT_THROW(Lattice_Picture(s, Lattice("missing.txt"), From_Fraction(3, 2), From_Fraction(5, 4)),
                 Persist_Exceptions::OPEN_ERROR);
    EXPECT_THROW(Lattice_Picture(s, "", From_Fraction(3, 2), From_Fraction(5, 4)), Persist_Exceptions::OPEN_ERROR);
    // A line of 513 tones is read whole, its columns counted on: character 513 is column 257,
    // (3/2)^256 (in cents once beyond the exact range).
    Scale wide(1200);
    Lattice_Picture(wide, Lattice("bad/long_line.txt"), From_Fraction(3, 2), From_Fraction(5, 4));
    EXPECT_EQ(wide.Count(), 513);
    // The text after the last space is the last degree: 256 fifths of 701.955 cents make
    // 179700.48.
    const std::string wide_text = Show(wide);
    EXPECT_EQ(wide_text.substr(wide_text.rfind(' ') + 1), "179700.480");
    Scale small(4);
    // This picture yields five degrees after 1/1, one more than the store holds.
    EXPECT_THROW(Lattice_Picture(small, Lattice("plane.txt"), From_Fraction(3, 2), From_Fraction(5, 4)),
                 Scale_Bounded::OVERFLOW);
    EXPECT_EQ(Show(s), "1/1 9/8 2/1");
    EXPECT_EQ(small.Count(), 0);
    // A text without a tone is no picture: refused, the scale kept (not made the unison).
    for (const char* file : {"bad/no_tones.txt", "bad/empty.txt"}) {
        EXPECT_THROW(Lattice_Picture(s, Lattice(file), From_Fraction(3, 2), From_Fraction(5, 4)),
                     Persist_Exceptions::INVALID_FILE_DATA)
            << file;
        EXPECT_EQ(Show(s), "1/1 9/8 2/1") << file;
    }
}

TEST(MakeScaleRectangles, ModulationMultipliesTheIntervalsAlongTheChain) {
    // Amplitude 1/1 changes nothing, exact pitches included.
    Scale s = Scale_Text::Pythagorean_Chromatic();
    const std::string pythagorean = Show(s);
    // A detour through floating point could pass a tolerance test, so the printed fractions are
    // compared and the scale must stay rational.
    Modulate_Intervals(s, 7, 1, 3, Pitches::Unison, 1.0, 30.0);
    EXPECT_EQ(Show(s), pythagorean);
    EXPECT_TRUE(Scale_Bounded::Is_Rational(s));

    // 12 equal steps, each step widened by 2 ** (sin (90 + 30 p) / 12): degree 1 follows the
    // downward link at 90 degrees (100 + 100 cents), degree 2 adds 100 (1 + sin 120) cents.
    Scale e = Scale_Text::Equal_Division(12);
    Modulate_Intervals(e, 1, 1, 0, Pitches::From_Octaves(1.0 / 12.0), 1.0, 90.0);
    EXPECT_NEAR(1200.0 * Scale_Bounded::Octaves_Of(e, 1), 200.0, 1.0e-9);
    // Degree 2 lies at 200 + 100 + 86.6 = 386.6 cents, since sin 120 is half the square root of 3.
    EXPECT_NEAR(1200.0 * Scale_Bounded::Octaves_Of(e, 2), 300.0 + 100.0 * std::sqrt(3.0) / 2.0, 1.0e-9);

    // Multiples of 2 reach six of the twelve degrees, so neither step nor span may be 2. A chain
    // through twelve degrees has 11 links, so 12 cannot lie below. The other rows are zero,
    // negative or larger than the scale.
    const struct {
        int32_t step, span, down;
    } bad[] = {{2, 1, 0}, {1, 2, 0}, {1, 1, 12}, {1, 1, -1}, {0, 1, 0}, {1, 0, 0}, {1, 13, 0}};
    for (const auto& c : bad) {
        Scale t = Scale_Text::Equal_Division(12);
        EXPECT_THROW(Modulate_Intervals(t, c.step, c.span, c.down, From_Fraction(3, 2), 1.0, 0.0), ARGUMENT_ERROR)
            << c.step << " " << c.span << " " << c.down;
    }
    Scale empty(10);
    EXPECT_THROW(Modulate_Intervals(empty, 1, 1, 0, From_Fraction(3, 2), 1.0, 0.0), ARGUMENT_ERROR);
}

// The lower triangle skips the denominators up to each numerator instead of walking them: its
// result is the full rectangle's ratios below 1/1, with whole and with real steps, and with the
// first denominator above, at or below the numerators; a triangle without any pair is empty.
TEST(MakeScaleRectangles, TheLowerTriangleIsTheRectangleBelowTheUnison) {
    // In the fourth row each denominator exceeds each numerator, so no pair is dropped. In the
    // fifth the denominator step 0.7 repeats floors: 1, 1.7 and 2.4 give 1, 1, 2. In the last the
    // numerators reach the sole denominator 9, and 9/9 must stay out.
    const struct {
        int32_t first_num, last_num;
        double num_step;
        int32_t first_den, last_den;
        double den_step;
    } cases[] = {{1, 30, 1.0, 1, 30, 1.0}, {3, 40, 2.0, 2, 41, 3.0}, {5, 60, 1.5, 7, 50, 2.5},
                 {1, 20, 1.0, 25, 40, 4.0}, {10, 30, 7.0, 1, 33, 0.7}, {2, 9, 1.0, 9, 9, 1.0}};
    for (const auto& c : cases) {
        Scale full(100000), triangle(100000);
        Rectangle(full, c.first_num, c.last_num, c.num_step, c.first_den, c.last_den, c.den_step, false, false, false);
        Rectangle(triangle, c.first_num, c.last_num, c.num_step, c.first_den, c.last_den, c.den_step, false, false, true);
        Scale below(100000);
        // Starting at 1 passes over the unison of degree 0. Appending in the order of the full
        // scale lets the printed texts be compared directly.
        for (int32_t i = 1; i <= Scale_Bounded::Length(full); ++i)
            if (Scale_Bounded::Pitch_Of(full, i).Ratio() < 1.0) Scale_Bounded::Append(below, Scale_Bounded::Pitch_Of(full, i));
        EXPECT_EQ(Show(triangle), Show(below)) << c.first_num << " " << c.first_den << " " << c.den_step;
    }
    Scale s = Scale_Text::Make("9/8 2/1");
    // Every numerator is above every denominator, so no pair qualifies. Walking them all would
    // mean about 2 * 10 ** 11 pairs, too many for a unit test. The empty result replaces the old
    // degrees and is not an error.
    Rectangle(s, 500000, 1000000, 1.0, 1, 400000, 1.0, false, false, true);
    EXPECT_EQ(Show(s), "1/1");
}
