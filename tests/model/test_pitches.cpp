#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "model/factor_pitch.hpp"
#include "model/factors.hpp"
#include "model/pitch_lines.hpp"
#include "model/pitches.hpp"
#include "model/scale_math.hpp"
#include "support/error_matchers.hpp"
#include "support/pitch_print.hpp"

using namespace Pitches;
using Math_Exceptions::ARGUMENT_ERROR;
using Math_Exceptions::COMPUTE_ERROR;
using Math_Exceptions::LEXICAL_ERROR;

namespace {

// Count random decimal digits.
std::string Random_Digits(std::mt19937& random, int count) {
    std::uniform_int_distribution<int> digit(0, 9);
    std::string text;
    for (int k = 0; k < count; ++k) text += static_cast<char>('0' + digit(random));
    return text;
}

std::string Point(int n) { return "pitches:" + std::to_string(n); }

Pitch Q(int32_t n, int32_t d = 1) { return From_Fraction(n, d); }
Pitch R(double x) { return Pitch::Make_Real(x); }

// An expected pitch: exact N/D, or real with a ratio to compare within a relative 1e-15.
struct Expect {
    bool exact;
    int32_t n, d;
    double ratio;
};
Expect Exact(int32_t n, int32_t d = 1) { return {true, n, d, 0.0}; }
Expect Real(double ratio) { return {false, 0, 0, ratio}; }

::testing::AssertionResult Is(const Pitch& p, const Expect& e) {
    if (e.exact) {
        if (p.Is_Rational() && p.Exact() == Rational{e.n, e.d} &&
            p.Ratio() == static_cast<double>(e.n) / static_cast<double>(e.d))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << ::testing::PrintToString(p) << " is not exact " << e.n << "/" << e.d;
    }
    if (!p.Is_Rational() && std::fabs(p.Ratio() - e.ratio) <= 1e-15 * std::fabs(e.ratio))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(p) << " is not real " << e.ratio;
}

}  // namespace

TEST(Pitches, ConstantsAndConstruction) {
    EXPECT_TRUE(Is(Unison, Exact(1)));
    EXPECT_TRUE(Is(Octave, Exact(2)));
    EXPECT_TRUE(Is(From_Float(1.0 + std::ldexp(1.0, -48)), Exact(1)));
    EXPECT_TRUE(Is(From_Float(1.0 - std::ldexp(1.0, -48)), Exact(1)));
    EXPECT_TRUE(Is(From_Float(1.0 + std::ldexp(1.0, -47)), Real(1.0 + std::ldexp(1.0, -47))));
    EXPECT_TRUE(Is(From_Integer(7), Exact(7)));
    EXPECT_TRUE(Is(From_Fraction(6, 4), Exact(3, 2)));
    EXPECT_ORVEL_ERROR(From_Fraction(3, -2), ARGUMENT_ERROR, Point(57));
    EXPECT_TRUE(Is(To_Float_Pitch(Unison), Real(1.0)));
    EXPECT_THROW(From_Integer(-1), CONSTRAINT_ERROR);
    EXPECT_THROW(From_Fraction(1, 0), ARGUMENT_ERROR);
    EXPECT_ORVEL_ERROR(From_Fraction(-3, 2), ARGUMENT_ERROR, Point(57));
    EXPECT_ORVEL_ERROR(Rational_Value(R(1.5)), ARGUMENT_ERROR, Point(37));
    EXPECT_EQ(Rational_Value(Q(5, 4)), (Rational{5, 4}));
}

TEST(Pitches, UnisonIdentityAndOctaves) {
    const Pitch tiny = From_Octaves(1.0e-20);
    EXPECT_TRUE(Is(From_Octaves(0.0), Exact(1)));
    EXPECT_TRUE(Is(From_Octaves(-2.9e-26), Exact(1)));
    EXPECT_TRUE(Is(tiny, Real(1.0)));
    EXPECT_TRUE(Is_Unison(tiny));
    EXPECT_TRUE(Equal(tiny, Unison));
    EXPECT_FALSE(Identical(tiny, Unison));
    EXPECT_TRUE(Identical(Q(6, 4), Q(3, 2)));
    EXPECT_FALSE(Identical(R(1.5), Q(3, 2)));
    EXPECT_TRUE(Is_Unison(R(1.0 + std::ldexp(1.0, -51))));
    EXPECT_FALSE(Is_Unison(R(1.0 + std::ldexp(1.0, -49))));
    EXPECT_TRUE(Is(From_Octaves(1.0), Real(2.0)));
    EXPECT_EQ(Log2_Of(Q(0)), -3.4028234663852886e38);
    EXPECT_EQ(Log2_Of(R(0.0)), -3.4028234663852886e38);
    EXPECT_EQ(Log2_Of(Octave), 1.0);
    EXPECT_DOUBLE_EQ(Log2_Of(Q(3, 2)), std::log2(1.5));
    EXPECT_ORVEL_ERROR(From_Octaves(std::nan("")), COMPUTE_ERROR, Point(316));
    EXPECT_ORVEL_ERROR(From_Octaves(2000.0), COMPUTE_ERROR, "scale_math:190");
}

TEST(Pitches, ArithmeticResults) {
    struct Case {
        const char* what;
        std::function<Pitch()> op;
        Expect result;
    };
    const Case cases[] = {
        {"3/2 * 4/3", [] { return Multiply(Q(3, 2), Q(4, 3)); }, Exact(2)},
        {"65536 * 65536 overflows", [] { return Multiply(Q(65536), Q(65536)); }, Real(4294967296.0)},
        {"exact * real", [] { return Multiply(Q(3, 2), R(2.0)); }, Real(3.0)},
        {"real product snaps", [] { return Multiply(R(2.0), R(0.5)); }, Exact(1)},
        {"3 * 5/4", [] { return Multiply_Integer(3, Q(5, 4)); }, Exact(15, 4)},
        {"3 * real", [] { return Multiply_Integer(3, R(0.5)); }, Real(1.5)},
        {"3/2 / 9/8", [] { return Divide(Q(3, 2), Q(9, 8)); }, Exact(4, 3)},
        {"quotient overflows", [] { return Divide(Q(2147483647), Q(1, 3)); }, Real(6442450941.0)},
        {"3/2 / 1/1", [] { return Divide(Q(3, 2), Unison); }, Exact(3, 2)},
        {"0 / 1/1", [] { return Divide(Q(0), Unison); }, Exact(0)},
        {"real / 1/1", [] { return Divide(R(1.5), Unison); }, Real(1.5)},
        {"real / 1/1 snaps", [] { return Divide(R(1.0 + std::ldexp(1.0, -50)), Unison); }, Exact(1)},
        {"real / real 1.0", [] { return Divide(Q(3, 2), R(1.0)); }, Real(1.5)},
        {"5/4 / 5", [] { return Divide_Integer(Q(5, 4), 5); }, Exact(1, 4)},
        {"3/2 ** -2", [] { return Power(Q(3, 2), -2); }, Exact(4, 9)},
        {"3/2 ** 0", [] { return Power(Q(3, 2), 0); }, Exact(1)},
        {"2 ** 40 overflows", [] { return Power(Q(2), 40); }, Real(1099511627776.0)},
        {"real ** -3", [] { return Power(R(2.0), -3); }, Real(0.125)},
        {"9/4 ** 1/2", [] { return Power_Pitch(Q(9, 4), Q(1, 2)); }, Exact(3, 2)},
        {"2 ** 1/2", [] { return Power_Pitch(Q(2), Q(1, 2)); }, Real(1.4142135623730951)},
        {"3/2 ** 2.0", [] { return Power_Pitch(Q(3, 2), R(2.0)); }, Exact(9, 4)},
        {"x ** 0", [] { return Power_Pitch(R(3.0), Q(0)); }, Exact(1)},
        {"3/2 ** real 2.0", [] { return Power_Float(Q(3, 2), 2.0); }, Exact(9, 4)},
        {"4 ** 0.5", [] { return Power_Float(Q(4), 0.5); }, Real(2.0)},
        {"x ** 1e-20", [] { return Power_Float(Q(5), 1e-20); }, Exact(1)},
        {"3/2 + 5/4", [] { return Add(Q(3, 2), Q(5, 4)); }, Exact(11, 4)},
        {"sum overflows", [] { return Add(Q(2147483647), Q(1)); }, Real(2147483648.0)},
        {"|5/4 - 3/2|", [] { return Absolute_Difference(Q(5, 4), Q(3, 2)); }, Exact(1, 4)},
        {"1 / 3/2", [] { return Reciprocal(Q(3, 2)); }, Exact(2, 3)},
        {"1 / real", [] { return Reciprocal(R(4.0)); }, Real(0.25)},
        {"ascending 2/3", [] { return Ascending(Q(2, 3)); }, Exact(3, 2)},
        {"ascending 1/1", [] { return Ascending(Unison); }, Exact(1)},
        {"sqrt 9/4", [] { return Sqrt(Q(9, 4)); }, Exact(3, 2)},
        {"sqrt 0", [] { return Sqrt(Q(0)); }, Exact(0)},
        {"sqrt 2", [] { return Sqrt(Q(2)); }, Real(1.4142135623730951)},
        {"arithmetic mean", [] { return Arithmetic_Mean(Q(1), Q(2)); }, Exact(3, 2)},
        {"geometric mean", [] { return Geometric_Mean(Q(1), Q(4)); }, Exact(2)},
        {"harmonic mean", [] { return Harmonic_Mean(Q(1), Q(2)); }, Exact(4, 3)},
        {"harmonic mean, real", [] { return Harmonic_Mean(R(1.0), R(2.0)); }, Real(4.0 / 3.0)},
        {"quadratic mean", [] { return Quadratic_Mean(Q(1), Q(7)); }, Exact(5)},
        {"mediant 3/2 5/4", [] { return Mediant(Q(3, 2), Q(5, 4)); }, Exact(4, 3)},
        {"mediant overflow", [] { return Mediant(Q(2147483647, 2), Q(2147483647, 3)); }, Real(4294967294.0 / 5.0)},
    };
    for (const Case& c : cases) EXPECT_TRUE(Is(c.op(), c.result)) << c.what;
}

TEST(Pitches, ArithmeticErrors) {
    EXPECT_ORVEL_ERROR(Divide(Q(3, 2), Q(0)), COMPUTE_ERROR, Point(116));
    EXPECT_ORVEL_ERROR(Divide(R(1.5), R(0.0)), COMPUTE_ERROR, Point(116));
    EXPECT_ORVEL_ERROR(Divide_Integer(Q(3, 2), 0), COMPUTE_ERROR, Point(131));
    EXPECT_ORVEL_ERROR(Divide_Integer(Q(3, 2), -2), COMPUTE_ERROR, Point(131));
    EXPECT_ORVEL_ERROR(Divide_Integer(R(1.5), -2), COMPUTE_ERROR, Point(131));
    EXPECT_THROW(Multiply_Integer(-1, Q(3, 2)), CONSTRAINT_ERROR);
    EXPECT_ORVEL_ERROR(Multiply(R(1e200), R(1e200)), COMPUTE_ERROR, Point(87));
    EXPECT_ORVEL_ERROR(Multiply_Integer(10, R(1e308)), COMPUTE_ERROR, Point(102));
    EXPECT_ORVEL_ERROR(Add(R(1.7e308), R(1.7e308)), COMPUTE_ERROR, Point(202));
    EXPECT_ORVEL_ERROR(Power(Q(0), -1), COMPUTE_ERROR, Point(149));
    EXPECT_ORVEL_ERROR(Power(R(0.0), -1), COMPUTE_ERROR, Point(149));
    EXPECT_ORVEL_ERROR(Power(Q(2), 1100), COMPUTE_ERROR, Point(149));
    EXPECT_ORVEL_ERROR(Power_Pitch(Q(2), Q(1100)), COMPUTE_ERROR, Point(149));
    EXPECT_ORVEL_ERROR(Power_Pitch(R(1e300), R(2.5)), COMPUTE_ERROR, Point(173));
    EXPECT_ORVEL_ERROR(Power_Float(R(1e300), 2.5), COMPUTE_ERROR, Point(190));
    EXPECT_ORVEL_ERROR(Power_Float(Q(0), -0.5), COMPUTE_ERROR, Point(190));
    EXPECT_ORVEL_ERROR(Reciprocal(Q(0)), COMPUTE_ERROR, Point(294));
    EXPECT_ORVEL_ERROR(Reciprocal(R(0.0)), COMPUTE_ERROR, Point(294));
    EXPECT_ORVEL_ERROR(Reciprocal(R(1e-320)), COMPUTE_ERROR, Point(294));
    EXPECT_ORVEL_ERROR(Mediant(Q(3, 2), R(1.25)), ARGUMENT_ERROR, Point(385));
    EXPECT_THROW(Harmonic_Mean(Q(0), Q(0)), ARGUMENT_ERROR);
    EXPECT_ORVEL_ERROR(Harmonic_Mean(R(0.0), R(0.0)), COMPUTE_ERROR, Point(366));
    EXPECT_ORVEL_ERROR(Arithmetic_Mean(R(1.7e308), R(1.7e308)), COMPUTE_ERROR, Point(345));
}

TEST(Pitches, QuadraticMeanOfEqualPitchesIsTheFirstOperand) {
    const Pitch real = R(1.5);
    EXPECT_TRUE(Identical(Quadratic_Mean(real, R(1.50000001)), real));
    EXPECT_TRUE(Identical(Quadratic_Mean(Q(3, 2), Q(3, 2)), Q(3, 2)));
}

TEST(Pitches, ToleranceOfComparisons) {
    // For real pitches "=" measures against the second operand; "<" and ">" against the larger.
    const Pitch a = R(1.0000001), one = R(1.0);
    EXPECT_FALSE(Equal(a, one));
    EXPECT_TRUE(Equal(one, a));
    const Pitch b = R(1.000000100000001);
    EXPECT_FALSE(Less(b, one));
    EXPECT_FALSE(Equal(b, one));
    EXPECT_FALSE(Greater(b, one));
    EXPECT_FALSE(Less_Equal(b, one));
    EXPECT_TRUE(Greater_Equal(b, one));
    EXPECT_TRUE(Less(one, R(1.0000002)));
    EXPECT_TRUE(Greater(R(1.0000002), one));

    // A real zero equals nothing, itself included; the exact zero equals the exact zero.
    EXPECT_FALSE(Equal(R(0.0), R(0.0)));
    EXPECT_TRUE(Equal(Q(0), Q(0)));
    // Exact pairs compare exactly.
    EXPECT_TRUE(Less(Q(2147483646, 2147483647), Q(1)));
    EXPECT_FALSE(Equal(Q(2147483646, 2147483647), Q(1)));
    EXPECT_TRUE(Equal(Q(2147483646, 2147483647), R(1.0)));
    EXPECT_TRUE(Less_Equal(Q(3, 2), Q(3, 2)));
    EXPECT_FALSE(Greater(Q(3, 2), Q(3, 2)));
    EXPECT_TRUE(Greater_Equal(Q(3, 2), Q(3, 2)));

    // Max and Min of a tie return the second operand.
    EXPECT_TRUE(Identical(Max(one, a), a));
    EXPECT_TRUE(Identical(Min(one, a), a));
    EXPECT_TRUE(Identical(Max(Q(5, 4), Q(3, 2)), Q(3, 2)));
    EXPECT_TRUE(Identical(Min(Q(5, 4), Q(3, 2)), Q(5, 4)));
}

TEST(Pitches, Reduce) {
    struct Case { Pitch p, period; Expect one_side, either_side; };
    const Case cases[] = {
        {Q(9, 4), Q(2), Exact(9, 8), Exact(9, 8)},
        {Q(4), Q(2), Exact(2), Exact(2)},
        {Q(2), Q(2), Exact(2), Exact(2)},
        {Q(1, 3), Q(2), Exact(1, 3), Exact(4, 3)},
        {Q(1, 2), Q(2), Exact(1, 2), Exact(1)},
        {Q(1, 8), Q(1, 2), Exact(1, 2), Exact(1, 2)},
        {Q(9, 8), Q(1, 2), Exact(9, 8), Exact(9, 16)},
        {Q(27), Q(3, 2), Exact(256, 243), Exact(256, 243)},
        {R(9.0), Q(2), Real(1.125), Real(1.125)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Is(Reduce(c.p, c.period), c.one_side)) << ::testing::PrintToString(c.p);
        EXPECT_TRUE(Is(Reduce_Either_Side(c.p, c.period), c.either_side)) << ::testing::PrintToString(c.p);
    }
    EXPECT_ORVEL_ERROR(Reduce(Q(3, 2), Unison), ARGUMENT_ERROR, Point(235));
    EXPECT_ORVEL_ERROR(Reduce(Q(0), Q(2)), ARGUMENT_ERROR, Point(235));
    EXPECT_ORVEL_ERROR(Reduce(Q(3, 2), R(1.00000001)), ARGUMENT_ERROR, Point(235));
    EXPECT_ORVEL_ERROR(Reduce_Either_Side(Q(3, 2), Unison), COMPUTE_ERROR, Point(258));
    EXPECT_ORVEL_ERROR(Reduce_Either_Side(Q(1, 3), Unison), COMPUTE_ERROR, Point(258));
}

// Far from its period a pitch is reduced in a few steps, not one division per period.
TEST(Pitches, ReduceFarFromThePeriodIsQuick) {
    const auto start = std::chrono::steady_clock::now();
    struct Case { Pitch p, period; };
    const Case cases[] = {
        {R(1e300), R(1.0000002)},
        {R(1e-300), R(0.9999998)},
        {Q(2147483647), Q(2147483647, 2147483646)},
        {R(1.7e308), Q(3, 2)},
    };
    for (const Case& c : cases) {
        const Pitch r = Reduce(c.p, c.period);
        const bool above = Less(Unison, c.period);
        if (above) {
            EXPECT_TRUE(Less_Equal(r, c.period)) << ::testing::PrintToString(r);
            EXPECT_GT(r.Ratio(), 1.0);
        } else {
            EXPECT_TRUE(Greater_Equal(r, c.period)) << ::testing::PrintToString(r);
            EXPECT_LT(r.Ratio(), 1.0);
        }
        // The result is P divided by a whole number of periods.
        const double periods = (Log2_Of(c.p) - Log2_Of(r)) / Log2_Of(c.period);
        EXPECT_NEAR(periods, std::round(periods), 1e-3);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(Pitches, MultiplesOfAPeriod) {
    EXPECT_TRUE(Is(Round_To_Multiple(Q(3), Q(2)), Exact(4)));
    EXPECT_TRUE(Is(Truncate_To_Multiple(Q(3), Q(2)), Exact(2)));
    EXPECT_TRUE(Is(Truncate_To_Multiple(Q(1, 3), Q(2)), Exact(1, 2)));
    EXPECT_TRUE(Is(Round_To_Multiple(Q(1, 3), Q(2)), Exact(1, 4)));
    EXPECT_TRUE(Is(Round_To_Multiple(R(2.9), Q(3, 2)), Exact(27, 8)));
    EXPECT_ORVEL_ERROR(Round_To_Multiple(Q(3), Unison), ARGUMENT_ERROR, Point(265));
    EXPECT_ORVEL_ERROR(Truncate_To_Multiple(Q(3), Unison), ARGUMENT_ERROR, Point(277));
    EXPECT_ORVEL_ERROR(Round_To_Multiple(Q(3), R(1.0)), COMPUTE_ERROR, Point(270));
    EXPECT_ORVEL_ERROR(Truncate_To_Multiple(Q(3), R(1.0)), COMPUTE_ERROR, "scale_math:256");
}

TEST(PitchText, Image) {
    struct Case { Pitch p; bool unit; int aft; const char* image; };
    const Case cases[] = {
        {Q(3, 2), true, 5, " 3/2"},
        {Q(2), false, 5, " 2/1"},
        {Q(0), false, 5, " 0/1"},
        {Q(12, 11), false, 0, " 12/11"},
        {From_Octaves(700.0 / 1200.0), false, 5, " 700.00000"},
        {From_Octaves(700.0 / 1200.0), true, 5, " 700.00000 cents"},
        {From_Octaves(-100.0 / 1200.0), false, 3, "-100.000"},
        {R(1.5), false, 2, " 701.96"},
        {R(0.0), false, 5, "-********"},
        {R(0.0), true, 5, "-******** cents"},
    };
    for (const Case& c : cases) EXPECT_EQ(Image(c.p, c.unit, c.aft), c.image) << c.image;
}

TEST(PitchText, ValueOfEverySyntax) {
    struct Case { const char* text; Expect pitch; };
    const Case cases[] = {
        {"3/2", Exact(3, 2)},
        {"5", Exact(5)},
        {" 5/4 ! major third", Exact(5, 4)},
        {"4/3 perfect fourth", Exact(4, 3)},
        {"3 / 2 fifth", Exact(3, 2)},
        {"7 maj. seventh", Exact(7)},
        {"2/2", Exact(1)},
        {"0", Exact(0)},
        {"700.0", Real(1.4983070768766815)},
        {"0.0", Exact(1)},
        {"-100.0", Real(0.9438743126816935)},
        {"1.5 cents", Real(std::exp2(1.5 / 1200.0))},
        {"3/2.5", Real(1.2)},
        {"|-1 1>", Exact(3, 2)},
        {"|0, 0, 1>", Exact(5)},
        {"|[0 0 0]>", Exact(1)},
        {"|-2, 0, 1> ! with a comment", Exact(5, 4)},
        {"|1/2>", Real(1.4142135623730951)},
        {"|2#11# 0 0 -1>", Exact(8, 7)},
        {"|1E1>", Exact(1024)},
        {"|-40>", Real(std::ldexp(1.0, -40))},
        {"5000000000", Real(5.0e9)},
        {"3/1.5", Real(2.0)},
    };
    for (const Case& c : cases) EXPECT_TRUE(Is(Value(c.text), c.pitch)) << c.text;
}

TEST(PitchText, ValueErrors) {
    struct Case { const char* text; const char* message; };
    const Case cases[] = {
        {"", "pitches:522"},
        {"! nothing", "pitches:522"},
        {" ! comment", "scale_math:333"},
        {"3/0", "pitches:534"},
        {"-3/2", "pitches:534"},
        {"|>", "scale_math:333"},
        {"|1 x>", "scale_math:333"},
        {"abc", "scale_math:333"},
        {"/2", "pitches:527"},
        // A value that runs on into other characters, where the reader of its form would stop
        // before them: not read in part.
        {"701,955", "pitches:538"},
        {" 1200,0", "pitches:538"},
        {"701,955.5", "pitches:538"},
        {"1.5/2", "pitches:538"},
        {"1.5 / 2", "pitches:538"},
        {"12abc", "pitches:538"},
        {"1.5e", "pitches:538"},
        {"1.5e3x", "pitches:538"},
        {"1.e3", "pitches:538"},
        {"3/2x", "pitches:538"},
        {"\"7\"", "pitches:538"},
        {"x|1 0>", "pitches:538"},
        {"|1 0>x", "pitches:538"},
        {"3>|2", "pitches:538"},
        {"1__0", "pitches:538"},
        {"|1 1.5e>", "scale_math:333"},
        // Real ratios that are not positive and finite have no image to be saved with.
        {"|-2147483648 1>", "pitches:486"},
        {"|-2000>", "pitches:486"},
        {"0/2.5", "pitches:486"},
    };
    for (const Case& c : cases) EXPECT_ORVEL_ERROR(Value(c.text), LEXICAL_ERROR, c.message);
    // The smallest positive reals are still pitches that can be written.
    EXPECT_EQ(Image(Value("|-1000>"), false, 5).find('*'), std::string::npos);
    // A cents size or a vector too large for a real reaches the caller as it is.
    EXPECT_THROW(Value("1.0e10 cents"), COMPUTE_ERROR);
    EXPECT_THROW(Value("|2000>"), COMPUTE_ERROR);
}

// A text that Is_Surely_No_Value refuses is one that the reader refuses with LEXICAL_ERROR; the
// texts it lets pass include every one that a reader takes (a lone point is 0 to the exact one).
TEST(PitchText, SurelyNoValueOnlyForTextsTheReadersRefuse) {
    struct Case { const char* text; bool plain_refused; bool exact_refused; };
    const Case cases[] = {
        {"abc", true, true},         {"Major", true, true},       {"! 3/2", false, false},
        {"x3/2", true, true},        {"e3/2*2", true, true},      {"f1.5", true, true},
        {"(a/3", true, true},        {"-e", true, true},          {"a.5", true, true},
        {".e5", true, true},         {"e.", true, true},          {"c#3", true, true},
        {"!", true, false},          {".", true, false},          {"-", true, false},
        {"( )", true, false},        {"x|1 0>", false, false},    {"|1>", false, false},
        {"3/2", false, false},       {"701.9", false, false},     {"12x", false, false},
        {"(3/2", false, false},      {" 5/4 ", false, false},     {"1e3", false, false},
        {"2#101#", false, false},    {",5", false, false},        {"3/2 ! fifth", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Is_Surely_No_Value(c.text, false), c.plain_refused) << c.text;
        EXPECT_EQ(Is_Surely_No_Value(c.text, true), c.exact_refused) << c.text;
        if (c.plain_refused) {
            EXPECT_THROW(Value(c.text), LEXICAL_ERROR) << c.text;
        }
        if (c.exact_refused) {
            EXPECT_THROW(Value_Exact_Decimal(c.text), LEXICAL_ERROR) << c.text;
        }
    }
    // What passes may read: these do.
    EXPECT_NO_THROW(Value("|1 0> x"));
    EXPECT_NO_THROW(Value("12 x"));
    EXPECT_NO_THROW(Value_Exact_Decimal("."));
}

// A text that the exact ratio reader refuses (or reads as a ratio below 0) goes to the real ratio
// reader, in both general readers; exact texts stay exact.
TEST(Pitches, TextsBeyondTheExactReader) {
    struct Case { const char* text; bool exact; double ratio; };
    const Case reads[] = {
        {"1e3", false, 1000.0}, {"3/2", true, 1.5}, {" 6/4 ", true, 1.5}, {"6 / 4", true, 1.5},
        {"16#F#", true, 15.0},  {"1_000/3", true, 1000.0 / 3}, {"5000000000/2", false, 2.5e9}, {"1E3/2", false, 500.0},
    };
    for (const Case& c : reads) {
        for (const Pitch& p : {Value(c.text), Value_Exact_Decimal(c.text)}) {
            EXPECT_EQ(p.Is_Rational(), c.exact) << c.text;
            EXPECT_DOUBLE_EQ(p.Ratio(), c.ratio) << c.text;
        }
    }
    // The pitch line takes a comment after a blank; the exact reader reads the value alone. A
    // value that runs on is read by neither, not even in part.
    EXPECT_TRUE(Identical(Value("6/4 cents"), From_Fraction(3, 2)));
    EXPECT_ORVEL_ERROR(Value_Exact_Decimal("6/4 cents"), LEXICAL_ERROR, "pitches:600");
    for (const char* text : {"12x", "3/2x", "2,5", "12,0", "12abc", "1.5e", "\"7\"", "1.5/2", "1.5e3"}) {
        EXPECT_THROW(Value_Exact_Decimal(text), LEXICAL_ERROR) << text;
        if (std::string(text) != "1.5e3") {
            EXPECT_THROW(Value(text), LEXICAL_ERROR) << text;
        }
    }
    // Decimals are exact for the exact reader only; a ratio with a decimal operand is real.
    EXPECT_TRUE(Value_Exact_Decimal("1.25").Is_Rational());
    EXPECT_DOUBLE_EQ(Value_Exact_Decimal("3/2.5").Ratio(), 1.2);
    EXPECT_FALSE(Value_Exact_Decimal("3/2.5").Is_Rational());
    // Below 0, a zero denominator, or no number for either reader.
    for (const char* text : {"-3/4", "3/0", "/4", "x3", "3/"}) {
        EXPECT_THROW(Value(text), LEXICAL_ERROR) << text;
        EXPECT_THROW(Value_Exact_Decimal(text), LEXICAL_ERROR) << text;
    }
}

// The plain ratios and cents that fill scale files are read as the general readers read them:
// ratios exactly by Rational_Math_Lib, cents by Scale_Math::Float_Value: long and short numbers,
// leading zeros, a zero numerator, blanks around, more digits than a double holds.
TEST(PitchText, PlainRatiosAndCentsReadAsTheGeneralReaders) {
    auto general = [](const std::string& text) {
        const Text_View view(text);
        if (text.find('.') != std::string::npos) return From_Octaves(Scale_Math::Float_Value(view) / 1200.0);
        return From_Rational(Rational_Math_Lib::Value(view));
    };
    std::vector<std::string> texts = {" 3/2",      "3/2",         "  81/80  ", " 0/5",        " 2/1",
                                      " 1200.0",   " 0.0",        "000.500",   " 701.955001", "123456789/987654321",
                                      " 99999999.99999999999999", " 1.0000000000000000000000001",
                                      // around 2**53 and 19 digits, the bounds of the exact division
                                      " 9007199254.740992", " 9007199254.740993", " 900719925474099.3",
                                      "9007199254740992.0", "1234567890.123456789", "1234567890.1234567891",
                                      "0.0000000000000000001", "0.00000000000000000000001", "00000000000000000001.5",
                                      // ratios reduced in place: zero, equal terms, large coprime terms
                                      "0/1", "000000000/000000009", "5/5", "12/8", "999999999/999999998",
                                      "999999999/3", "536870912/1073741824", "1/999999999"};
    std::mt19937 random(11);
    std::uniform_int_distribution<int> digits(1, 12), kind(0, 1), blanks(0, 2);
    for (int n = 0; n < 20000; ++n) {
        auto number = [&](int count) { return Random_Digits(random, count); };
        std::string text = std::string(static_cast<size_t>(blanks(random)), ' ');
        if (kind(random) == 0) {
            std::string d = number(std::min(digits(random), 9));
            if (d.find_first_not_of('0') == std::string::npos) d += "7";  // no zero denominator here
            text += number(std::min(digits(random), 9)) + "/" + d;
        } else {
            text += number(digits(random)) + "." + number(digits(random));
        }
        texts.push_back(text + std::string(static_cast<size_t>(blanks(random)), ' '));
    }
    // The pitch read, or the error that reading raised (sizes beyond the range of doubles).
    auto outcome = [](auto read) -> std::string {
        try {
            const Pitch p = read();
            return (p.Is_Rational() ? "exact " : "real ") + Image(p, false, 20) + " " + std::to_string(p.Ratio());
        } catch (const Orvel_Error& e) {
            return e.Full_Name() + " " + e.Message();
        }
    };
    for (const std::string& text : texts) {
        const std::string read = outcome([&] { return Value(Text_View(text)); });
        ASSERT_EQ(read, outcome([&] { return general(text); })) << "'" << text << "'";
        if (read.rfind("real", 0) == 0) {
            ASSERT_EQ(Value(Text_View(text)).Ratio(), general(text).Ratio()) << text;
        }
    }
}

// Plain ratios are reduced as the general reader reduces them, for every pair of small terms
// (the denominators below and above the ones whose divisor is looked up, every remainder of the
// numerator) and for large numerators over small denominators; read alone and where they lie.
TEST(PitchText, PlainRatiosInLowestTermsAsTheGeneralReaderMakesThem) {
    std::vector<std::string> texts;
    for (int n = 1; n <= 140; ++n)
        for (int d = 1; d <= 70; ++d) texts.push_back(std::to_string(n) + "/" + std::to_string(d));
    for (const int d : {1, 2, 3, 7, 12, 32, 48, 60, 62, 63, 64, 65, 99, 128})
        for (const long long n : {999999999LL, 999999937LL, 536870912LL, 735134400LL, 123456789LL, 1000000000LL - 64})
            texts.push_back(std::to_string(n) + "/" + std::to_string(d));
    const Pitch unset = Pitch::Make_Real(0.25);
    for (const std::string& text : texts) {
        const Pitch general = From_Rational(Rational_Math_Lib::Value(Text_View(text)));
        const Pitch plain = Value(Text_View(text));
        ASSERT_TRUE(Identical(plain, general)) << text << ": " << ::testing::PrintToString(plain);
        ASSERT_EQ(plain.Exact().Numerator, general.Exact().Numerator) << text;
        ASSERT_EQ(plain.Exact().Denominator, general.Exact().Denominator) << text;
        Pitch in_place = unset;
        ASSERT_EQ(Plain_Line_Value(" " + text + "\n", 256, in_place), text.size() + 2) << text;
        ASSERT_TRUE(Identical(in_place, general)) << text;
    }
    // The ratio 0 is left to the general way, where the scale-file reader refuses it.
    for (int d = 1; d <= 70; ++d) {
        Pitch in_place = unset;
        ASSERT_EQ(Plain_Line_Value(" 0/" + std::to_string(d) + "\n", 256, in_place), 0u) << d;
        ASSERT_TRUE(Identical(in_place, unset)) << d;
    }
}

// A plain line read where it lies gives the pitch that Value gives the line's text (after its
// line end went), with the line's length; any other line is left alone, whatever follows it in
// the buffer (the scan that relies on a final LF, and the one that tests for the end).
TEST(PitchText, PlainLinesReadWhereTheyLieAsValueReadsTheirText) {
    struct Case {
        std::string line;  // with its line end, if any
        bool taken;
    };
    std::vector<Case> cases = {
        {" 3/2\n", true}, {"3/2\r\n", true}, {"  81/80  \n", true}, {" 81/80 \r\n", true}, {" 0/5\n", false},
        {"000000000/000000009\n", false}, {"000000001/000000009\n", true}, {"999999999/999999998\n", true},
        {" 2/1\n", true}, {" 0.0\n", true},
        {" 701.955001\n", true}, {"000.500\n", true}, {" 1200.00000  \r\n", true},
        // the largest size in cents taken, the bounds of the exact division
        {" 1000000.0\n", true}, {" 999999.999999999\n", true}, {" 999999.9999999999\n", false}, {" 1000000.0000000001\n", false},
        {" 2000000.0\n", false}, {"0.9007199254740992\n", true}, {"0.9007199254740993\n", false},
        {"0.000000000000000001\n", true}, {"0.0000000000000000001\n", false},
        // six digits before the point and fifteen in all, and one more of either
        {" 999999.999999999\n", true}, {" 123456.123456789\n", true}, {" 123456.1234567891\n", true},
        {" 999999.9999999999\n", false}, {" 1000000.00000000\n", true}, {" 1000000.000000001\n", false},
        {" 999999.99999999999\n", false}, {"000000999999.5\n", true}, {"0000001000000.5\n", false},
        // runs of digits of odd and even lengths, taken two at a time when the held text ends in LF
        {"12/34\n", true}, {"123456789/98765432\n", true}, {"98765432/123456789\n", true}, {" 12.34\n", true},
        {" 1234.5678\n", true}, {"123.4\n", true}, {"7.12345678\n", true}, {"1234567.891\n", false},
        // ratios beyond nine digits, a zero denominator
        {"1234567890/3\n", false}, {"3/1234567890\n", false}, {" 3/0\n", false},
        // no whole line, other line ends
        {"3/2", false}, {"3/2\r", false}, {"3/2\r\r\n", false}, {"3/2\r \n", false}, {"3/2 \r", false},
        // other forms and characters
        {"!3/2\n", false}, {" 3/2 ! fifth\n", false}, {"\t3/2\n", false}, {"3/2\t\n", false}, {"3 /2\n", false},
        {"3/ 2\n", false}, {"+3/2\n", false}, {"-3/2\n", false}, {"3.\n", false}, {".5\n", false}, {"3/2/1\n", false},
        {"3.2.1\n", false}, {" |-1 1>\n", false}, {"\n", false}, {"   \n", false}, {"1.5e3\n", false},
        {"3,5\n", false}, {"3/2x\n", false},
        // at most 256 characters before the line end
        {" 3/2" + std::string(252, ' ') + "\n", true}, {" 3/2" + std::string(252, ' ') + "\r\n", true},
        {" 3/2" + std::string(253, ' ') + "\n", false}, {" 1." + std::string(254, '0') + "\n", false},
    };
    const size_t fixed = cases.size();  // the cases above say whether the line is taken
    std::mt19937 random(5);
    std::uniform_int_distribution<int> digits(1, 11), kind(0, 1), blanks(0, 2), end(0, 1);
    for (int n = 0; n < 3000; ++n) {
        auto number = [&](int count) { return Random_Digits(random, count); };
        std::string line = std::string(static_cast<size_t>(blanks(random)), ' ');
        line += kind(random) == 0 ? number(digits(random)) + "/" + number(digits(random))
                                  : number(digits(random)) + "." + number(digits(random));
        line += std::string(static_cast<size_t>(blanks(random)), ' ') + (end(random) == 0 ? "\n" : "\r\n");
        cases.push_back({line, false});  // taken or not: either way as Value reads it
    }
    const Pitch unset = Pitch::Make_Real(0.25);
    for (size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        std::string text = c.line;
        if (!text.empty() && text.back() == '\n') text.pop_back();
        if (!text.empty() && text.back() == '\r') text.pop_back();
        for (const std::string& after : {std::string(), std::string("! 5/4"), std::string("!\n")}) {
            SCOPED_TRACE("'" + c.line + "' then '" + after + "'");
            const std::string held = c.line + after;
            Pitch p = unset;
            const size_t length = Plain_Line_Value(held, 256, p);
            if (k < fixed) {
                ASSERT_EQ(length != 0, c.taken);
            }
            if (length == 0) {
                ASSERT_TRUE(Identical(p, unset));
                continue;
            }
            ASSERT_EQ(length, c.line.size());
            const Pitch general = Value(Text_View(text));
            ASSERT_TRUE(Identical(p, general)) << ::testing::PrintToString(p) << " " << ::testing::PrintToString(general);
        }
    }
    Pitch p = unset;
    EXPECT_EQ(Plain_Line_Value("", 256, p), 0u);
    EXPECT_EQ(Plain_Line_Value(" 3/2\n", 3, p), 0u);  // the bound counts the blanks
    EXPECT_EQ(Plain_Line_Value(" 3/2\n", 4, p), 5u);
    // A size of 0 cents is the unison.
    EXPECT_EQ(Plain_Line_Value(" 0.000\n", 256, p), 7u);
    EXPECT_TRUE(Is_Unison(p));
    // The bound of a line whose LF follows the number, and of one with blanks or a CR between.
    struct Bound {
        const char* line;
        size_t max_length, length;
    };
    for (const Bound& b : {Bound{" 12.34\n", 5, 0}, Bound{" 12.34\n", 6, 7}, Bound{" 12.34\r\n", 6, 8},
                           Bound{" 12.34\r\n", 5, 0}, Bound{" 12.34 \n", 6, 0}, Bound{" 12.34 \n", 7, 8},
                           Bound{"3/2 \r\n", 4, 6}, Bound{"3/2 \r\n", 3, 0}}) {
        EXPECT_EQ(Plain_Line_Value(b.line, b.max_length, p), b.length) << "'" << b.line << "' within " << b.max_length;
    }
}

// A run of plain lines read in one call gives each line's length and pitch as Plain_Line_Value
// gives them line by line: the run ends at the first line that is not plain, at the number of
// lines asked for, or at the end of the bytes (with or without a final line end).
TEST(PitchText, RunsOfPlainLinesReadAsEachLineAlone) {
    std::mt19937 random(17);
    std::uniform_int_distribution<int> digits(1, 10), kind(0, 9), blanks(0, 2), room(1, 9), cut(0, 1);
    const std::string others[] = {"!\n", "! 3/2\n", "\n", " 3/2 x\n", "1e3\n", " 3/0\n", "  \r\n", "1234567890/3\n"};
    for (int round = 0; round < 200; ++round) {
        std::string held;
        for (int n = 0; n < 60; ++n) {
            const int k = kind(random);
            if (k == 0) {
                held += others[static_cast<size_t>(blanks(random) * 3 + cut(random)) % std::size(others)];
                continue;
            }
            held += std::string(static_cast<size_t>(blanks(random)), ' ') + Random_Digits(random, digits(random)) +
                    (k < 5 ? "/" : ".") + Random_Digits(random, digits(random)) +
                    std::string(static_cast<size_t>(blanks(random)), ' ') + (cut(random) == 0 ? "\n" : "\r\n");
        }
        if (cut(random) == 0) held.pop_back();  // a last line without its LF, or a lone CR
        size_t at = 0;
        while (at < held.size()) {
            const std::string_view rest = std::string_view(held).substr(at);
            const size_t asked = static_cast<size_t>(room(random));
            std::vector<Pitch> pitches(asked, Pitch::Make_Real(0.25));
            size_t lines = 99;
            const size_t length = Plain_Lines_Values(rest, 256, pitches.data(), asked, lines);
            ASSERT_LE(lines, asked);
            // Line by line, the same lengths and pitches, then a line that is not plain unless
            // the run was full or reached the end.
            size_t offset = 0;
            for (size_t k = 0; k < lines; ++k) {
                Pitch alone = Pitch::Make_Real(0.5);
                const size_t one = Plain_Line_Value(rest.substr(offset), 256, alone);
                ASSERT_NE(one, 0u);
                ASSERT_TRUE(Identical(alone, pitches[k])) << rest.substr(offset, one);
                offset += one;
            }
            ASSERT_EQ(length, offset);
            Pitch next = Pitch::Make_Real(0.5);
            if (lines < asked && offset < rest.size()) {
                ASSERT_EQ(Plain_Line_Value(rest.substr(offset), 256, next), 0u) << rest.substr(offset, 20);
            }
            for (size_t k = lines; k < asked; ++k) ASSERT_TRUE(Identical(pitches[k], Pitch::Make_Real(0.25)));
            if (length != 0) {
                at += length;
            } else {
                const size_t lf = held.find('\n', at);
                at = lf == std::string::npos ? held.size() : lf + 1;
            }
        }
    }
    size_t lines = 99;
    Pitch p;
    EXPECT_EQ(Plain_Lines_Values("", 256, &p, 1, lines), 0u);
    EXPECT_EQ(lines, 0u);
    EXPECT_EQ(Plain_Lines_Values(" 3/2\n 5/4\n", 256, &p, 0, lines), 0u);
    EXPECT_EQ(lines, 0u);
}

// Plain sizes in cents become the pitch From_Octaves gives them, bit for bit: a million random
// sizes from 0 to a million cents with 1 to 9 decimals (their decimal value is the integer of the
// digits divided by the power of ten, both exact doubles), and the bounds.
TEST(PitchText, PlainCentsAreThePitchesOfFromOctaves) {
    std::mt19937_64 random(23);
    std::uniform_int_distribution<int> decimals(1, 9);
    constexpr double Tens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    std::string held;
    std::vector<double> sizes;
    auto check = [&] {
        std::vector<Pitch> pitches(sizes.size());
        size_t lines = 0;
        ASSERT_EQ(Plain_Lines_Values(held, 256, pitches.data(), pitches.size(), lines), held.size());
        ASSERT_EQ(lines, sizes.size());
        for (size_t k = 0; k < lines; ++k) {
            const Pitch expected = From_Octaves(sizes[k] / 1200.0);
            ASSERT_TRUE(Identical(pitches[k], expected)) << sizes[k] << " " << ::testing::PrintToString(pitches[k]);
        }
        held.clear();
        sizes.clear();
    };
    auto add = [&](uint64_t whole, uint64_t part, int after) {
        std::string digits = std::to_string(part);
        held += " " + std::to_string(whole) + "." + std::string(static_cast<size_t>(after) - digits.size(), '0') + digits + "\n";
        sizes.push_back(static_cast<double>(whole * static_cast<uint64_t>(Tens[after]) + part) / Tens[after]);
    };
    // The bounds: no size, the smallest, around a cent and an octave, the largest taken.
    const struct {
        uint64_t whole, part;
        int after;
    } bounds[] = {{0, 0, 1},        {0, 1, 9},    {0, 999999999, 9},      {1, 0, 1},      {1199, 999999999, 9},
                  {1200, 0, 5},     {1200, 1, 9}, {999999, 999999999, 9}, {1000000, 0, 1}};
    for (const auto& b : bounds) add(b.whole, b.part, b.after);
    check();
    for (int n = 0; n < 1000000; ++n) {
        const int after = decimals(random);
        const uint64_t ten = static_cast<uint64_t>(Tens[after]);
        add(random() % 1000000, random() % ten, after);
        if (sizes.size() == 1000) check();
    }
    check();
}

TEST(PitchText, TheOtherReaders) {
    EXPECT_ORVEL_ERROR(Value_Monzo(""), LEXICAL_ERROR, Point(494));
    EXPECT_ORVEL_ERROR(Value_Monzo(" , "), LEXICAL_ERROR, Point(494));
    EXPECT_ORVEL_ERROR(Value_Monzo("1 x"), LEXICAL_ERROR, Point(515));
    // The errors of its tokens are its own: a ratio with a zero denominator, a size beyond reals.
    EXPECT_ORVEL_ERROR(Value_Monzo("1 1/0"), LEXICAL_ERROR, Point(515));
    EXPECT_THROW(Value_Monzo("2000"), COMPUTE_ERROR);
    EXPECT_TRUE(Is(Value_Monzo("0 1"), Exact(3)));

    EXPECT_TRUE(Is(Value_Float_Ratio("2/2"), Real(1.0)));
    EXPECT_FALSE(Identical(Value_Float_Ratio("2/2"), Unison));
    EXPECT_TRUE(Is(Value_Float_Ratio("1,5"), Real(1.5)));
    EXPECT_ORVEL_ERROR(Value_Float_Ratio(""), LEXICAL_ERROR, Point(522));
    EXPECT_ORVEL_ERROR(Value_Float_Ratio("/2"), LEXICAL_ERROR, Point(527));
    EXPECT_ORVEL_ERROR(Value_Float_Ratio("2/"), LEXICAL_ERROR, Point(527));
    EXPECT_ORVEL_ERROR(Value_Float_Ratio("-2"), LEXICAL_ERROR, Point(534));
    EXPECT_ORVEL_ERROR(Value_Float_Ratio("1/0"), LEXICAL_ERROR, Point(534));
    EXPECT_ORVEL_ERROR(Value_Float_Ratio("x/2"), LEXICAL_ERROR, "scale_math:333");
}

TEST(PitchText, ExactDecimals) {
    struct Case { const char* text; Expect pitch; };
    const Case cases[] = {
        {"1.25", Exact(5, 4)},      {"1.2500", Exact(5, 4)},  {"3.", Exact(3)},
        {".5", Exact(1, 2)},        {".0", Exact(0)},         {"0.1234567", Exact(1234567, 10000000)},
        {"1.12345678", Real(1.12345678)},                     {"3/2", Exact(3, 2)},
        {"|1 1>", Exact(6)},        {"3/4.5", Real(2.0 / 3.0)},
        {"3/2.5", Real(1.2)},
    };
    for (const Case& c : cases) EXPECT_TRUE(Is(Value_Exact_Decimal(c.text), c.pitch)) << c.text;
    EXPECT_ORVEL_ERROR(Value_Exact_Decimal("1.5/2"), LEXICAL_ERROR, Point(600));
    EXPECT_ORVEL_ERROR(Value_Exact_Decimal("1.5e3"), LEXICAL_ERROR, Point(600));
    EXPECT_ORVEL_ERROR(Value_Exact_Decimal("-1.5"), LEXICAL_ERROR, Point(534));
    EXPECT_ORVEL_ERROR(Value_Exact_Decimal("|2000>"), LEXICAL_ERROR, Point(600));
}

// Try_Value and Try_Value_Exact_Decimal give what Value and Value_Exact_Decimal give, nothing
// where those raise LEXICAL_ERROR (at each of its raise points), and pass their other errors.
TEST(PitchText, TheReadersWithoutErrorsAgreeWithTheRaisingOnes) {
    const char* const texts[] = {
        "3/2", " 5/4 ! third", "700.0", "-100.0", "701,955.5", "1.5/2", "3/2.5", "|-1 1>", "|1/2>", "|1 x>",
        "|>", "|-2000>", "|2000>", "|-2147483648 1>", "0/2.5", "5000000000", "12x", "1e3", "abc", "",
        "! nothing", " ! comment", "/2", "2/", "3/0", "-3/2", "x/2", "2/x", "1.25", "1.2500", "3.", ".5",
        ".", ".0", "0.1234567", "1.12345678", "1.5e3", "3.x", "-1.5", "1e10 cents.0", "4294967296.5",
        "2147483647.5", "1,5", "0", "1/1.5/2", "2#101#", "3>|2",
    };
    // What a reader makes of a text: its pitch, "!" and the message of its LEXICAL_ERROR, or
    // "compute" for a COMPUTE_ERROR.
    struct Outcome {
        std::optional<Pitch> pitch;
        std::string error;
    };
    const auto outcome = [](const std::function<Pitch()>& read) {
        try {
            return Outcome{read(), ""};
        } catch (const LEXICAL_ERROR& e) {
            return Outcome{std::nullopt, "!" + e.Message()};
        } catch (const COMPUTE_ERROR&) {
            return Outcome{std::nullopt, "compute"};
        }
    };
    const auto agree = [&](const Outcome& raising, const std::function<std::optional<Pitch>()>& quiet, const char* text) {
        if (raising.error == "compute") {
            EXPECT_THROW(quiet(), COMPUTE_ERROR) << text;
            return;
        }
        const std::optional<Pitch> p = quiet();
        ASSERT_EQ(p.has_value(), raising.pitch.has_value()) << text << " " << raising.error;
        if (p) {
            EXPECT_TRUE(Identical(*p, *raising.pitch)) << text;
        }
    };
    std::set<std::string> refusals;
    for (const char* text : texts) {
        const Outcome plain = outcome([&] { return Value(text); });
        agree(plain, [&] { return Try_Value(text); }, text);
        const Outcome exact = outcome([&] { return Value_Exact_Decimal(text); });
        agree(exact, [&] { return Try_Value_Exact_Decimal(text); }, text);
        refusals.insert(plain.error);
        refusals.insert(exact.error);
    }
    // Every way of refusing is among the texts.
    for (const char* message : {"!pitches:486", "!pitches:522", "!pitches:527", "!pitches:534", "!pitches:600",
                                "!scale_math:333", "compute"})
        EXPECT_EQ(refusals.count(message), 1u) << message;
}

TEST(PitchText, ImageReadsBack) {
    const Pitch pitches[] = {Q(3, 2), Q(2), Q(1), Q(2147483647, 2147483646), R(1.5), R(0.75)};
    for (const Pitch& p : pitches) {
        const Pitch back = Value(Image(p, false, 5));
        EXPECT_EQ(back.Is_Rational(), p.Is_Rational());
        EXPECT_NEAR(Log2_Of(back) * 1200.0, Log2_Of(p) * 1200.0, 0.5e-5);
    }
}

TEST(FactorPitch, Conversions) {
    EXPECT_TRUE(Is(Factor_Pitch::To_Pitch(Factors::From_Ratio({3, 2})), Exact(3, 2)));
    EXPECT_TRUE(Is(Factor_Pitch::To_Pitch(Factors::From_Long_Float(1.0 + std::ldexp(1.0, -49))), Exact(1)));
    EXPECT_TRUE(Is(Factor_Pitch::To_Pitch(Factors::From_Long_Float(2.5)), Real(2.5)));
    EXPECT_THROW(Factor_Pitch::To_Pitch(Factors::From_Long_Float(-2.0)), CONSTRAINT_ERROR);
    EXPECT_ORVEL_ERROR(Factor_Pitch::To_Pitch(Factors::From_Ratio({-3, 2})), ARGUMENT_ERROR, Point(57));

    const Factors::Factor real = Factor_Pitch::To_Factor(R(1.5));
    EXPECT_FALSE(real.Exact);
    EXPECT_EQ(real.Value, 1.5);
    const Factors::Factor exact = Factor_Pitch::To_Factor(Q(5, 4));
    EXPECT_TRUE(exact.Exact);
    EXPECT_EQ(exact.Ratio, (Rational{5, 4}));
    EXPECT_TRUE(Factor_Pitch::To_Factor(R(1.0)).Exact);
}
