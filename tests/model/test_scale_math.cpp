/*
 * Pins down the numeric text images, the number readers and the integer, ratio, logarithm and
 * rounding functions of Scale_Math, mostly as tables of inputs with exact expected results. Image
 * tests compare whole strings, so the leading blank or sign counts as part of the result. The
 * cents images are also checked against an independent decimal reference over a large set of
 * sizes. Refused input is checked either by exception type alone or, through Point, by type and
 * message together. The tests share no mutable state, so they may run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "foundation/long_float_utilities.hpp"
#include "model/scale_math.hpp"
#include "support/decimal_image_reference.hpp"
#include "support/error_matchers.hpp"
#include "support/rational_print.hpp"

using namespace Scale_Math;
using Rational_Math_Lib::Make;

namespace {

// Builds the message that an error is expected to carry, so Point(240) is "scale_math:240". A
// change to a message in the library has to be repeated in the numbers here.
std::string Point(int n) { return "scale_math:" + std::to_string(n); }
const double Inf = std::numeric_limits<double>::infinity();

}  // namespace

TEST(ScaleMathImages, FloatImage) {
    struct Case { double x; int aft; const char* image; };
    // Ties round away from zero: 2.5 gives 3, -2.5 gives -3, and 0.125 at two decimals gives 0.13.
    // The sign follows the value and not the rounded digits, so -0.4 keeps its minus as "-0",
    // while -0.0 is not below zero and gets the blank.
    const Case cases[] = {
        {2.0, 0, " 2"},          {2.96, 0, " 3"},        {2.94, 0, " 3"},         {2.5, 0, " 3"},
        {-2.5, 0, "-3"},         {2.4, 0, " 2"},         {-0.4, 0, "-0"},         {1.0 / 3.0, 5, " 0.33333"},
        {-1.5, 2, "-1.50"},      {3.14159, 2, " 3.14"},  {0.0, 2, " 0.00"},       {-0.04, 1, "-0.0"},
        {-0.0, 1, " 0.0"},       {0.125, 2, " 0.13"},    {-0.125, 2, "-0.13"},    {701.955000865, 3, " 701.955"},
        {1200.0, 1, " 1200.0"},  {99.95, 1, " 100.0"},   {1.0e27, 1, " 1000000000000000013287555072.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Float_Image(c.x, c.aft), c.image) << c.x << " " << c.aft;
}

TEST(ScaleMathImages, FloatImageFallsBackForValuesThatDoNotFit) {
    // The fallback is compared with the library call first and then with literal text, so a change
    // in Image_In_Base shows up here too.
    EXPECT_EQ(Float_Image(1.0e40, 2), Long_Float_Utilities::Image_In_Base(1.0e40, 10));
    EXPECT_EQ(Float_Image(1.0e40, 2), "+********");
    EXPECT_EQ(Float_Image(-1.0e40, 0), "-********");
    EXPECT_EQ(Float_Image(1.0e28, 1), " 9999999999999999583119736832.0");  // 30 characters
    EXPECT_EQ(Float_Image(1.0e30, 1), "+********");                        // 31 digits
    EXPECT_EQ(Float_Image(Inf, 3), "+********");
    EXPECT_EQ(Float_Image(-Inf, 3), "-********");
    // Many decimals never fit the field of 30 characters.
    EXPECT_EQ(Float_Image(0.5, 255), Long_Float_Utilities::Image_In_Base(0.5, 10));
    // The limit of 30 characters leaves out the blank: "0." and 28 decimals make exactly 30. One
    // decimal more makes 31, and the next line gets the fallback form instead.
    EXPECT_EQ(Float_Image(0.5, 28), " 0.5000000000000000000000000000");  // 30 characters and the blank
    EXPECT_EQ(Float_Image(0.5, 29), " 0.500000000000000");
    // A count of decimals that is negative or above 255 is an error and not a reason to fall back;
    // 255 itself was accepted above.
    EXPECT_THROW(Float_Image(1.0, 256), CONSTRAINT_ERROR);
    EXPECT_THROW(Float_Image(1.0, -1), CONSTRAINT_ERROR);
}

TEST(ScaleMathImages, CentsImage) {
    struct Case { double octaves; int aft; bool unit; const char* image; };
    // Sizes are given in octaves and shown in cents, 1200 to the octave: 0.5 gives 600, and
    // log2(3/2), about 0.58496, gives 701.955. The unit is appended even to the overflow form, as
    // the last row shows.
    const Case cases[] = {
        {0.5, 3, true, " 600.000 cents"},
        {-1.0 / 12.0, 0, false, "-100"},
        {0.5849625007211562, 3, false, " 701.955"},
        {0.5849625007211562, 0, true, " 702 cents"},
        {std::log2(5.0 / 4.0), 2, true, " 386.31 cents"},
        {std::log2(81.0 / 80.0), 4, false, " 21.5063"},
        {0.0, 1, true, " 0.0 cents"},
        {1.0, 0, false, " 1200"},
        {1.0e40, 2, true, "+******** cents"},
    };
    for (const Case& c : cases) EXPECT_EQ(Cents_Image(c.octaves, c.aft, c.unit), c.image) << c.image;
}

// Cents_Image_Into gives the exact image of the size in cents (rounded half away from zero)
// behind a blank when not negative, " cents" after it on request, and the index of its point
// (its length when it has none): for every count of decimals the listings use and some beyond,
// on and beside ties, where rounding lengthens the integer, at four digits and past them, near
// zero with either sign (-0.0 has no sign), and over random sizes.
TEST(ScaleMathImages, CentsImageIntoIsTheExactImage) {
    std::vector<double> sizes;
    for (const double cents : {0.0, 0.5, 0.0078125, 9.9995, 99.95, 999.5, 9999.5, 9999.9999999, 10000.5, 1199.9990234375,
                               701.955, 0.0004999, 1e-12, 4294.967295, 123456.789})
        for (const double sign : {1.0, -1.0}) {
            double octaves = sign * cents / 1200.0;
            // Three steps toward zero put the start just inside the wanted size, so the seven
            // values pushed next run from three doubles below it to three beyond. At 0 cents the
            // steps stay at zero, and the seven values are zero and the six smallest numbers of
            // that sign.
            for (int k = 0; k < 3; ++k) octaves = std::nextafter(octaves, 0.0);
            for (int k = 0; k < 7; ++k, octaves = std::nextafter(octaves, sign * 1e300)) sizes.push_back(octaves);
        }
    // Negative zero needs its own entry: nextafter from -0.0 toward 0.0 returns +0.0, so the loop
    // above never pushes it.
    sizes.push_back(-0.0);
    std::mt19937_64 random(2612);
    std::uniform_real_distribution<double> octaves(-9.0, 9.0);
    // Every third size is rounded to a multiple of 1/4096 octave, which is 0.29296875 cents. Such
    // sizes have short, exact decimal expansions and so hit true ties, for example at seven
    // decimals for that value, which plain random sizes would hardly ever do. The fixed seed makes
    // a failure repeatable.
    for (int n = 0; n < 20000; ++n) sizes.push_back(n % 3 == 0 ? std::ldexp(std::round(std::ldexp(octaves(random), 12)), -12)
                                                               : octaves(random));
    // One buffer serves all the calls, so text or a point index left by a longer image must not
    // show in a shorter one.
    Image_Buffer buffer;
    for (const double x : sizes)
        for (int aft = 0; aft <= 10; ++aft)
            for (const bool unit : {false, true}) {
                // The reference gets the same double product 1200.0 * x, so both sides round the
                // same number and any difference lies in the decimal conversion.
                std::string expected = Decimal_Image_Reference::Fixed(1200.0 * x, aft);
                if (expected[0] != '-') expected.insert(0, " ");
                // Must be computed before the unit is appended. Without a point, find returns npos
                // and the minimum picks the final length, where 6 is the length of " cents": "
                // 702" has 4 characters and gives 10.
                const size_t point = std::min(expected.find('.'), expected.size() + (unit ? 6 : 0));
                if (unit) expected += " cents";
                ASSERT_EQ(Cents_Image_Into(x, aft, unit, buffer), expected) << std::hexfloat << x << " aft " << aft;
                ASSERT_EQ(buffer.point, point) << expected;
            }
}

TEST(ScaleMathImages, WidthImage) {
    struct Case { double x; int width; const char* image; };
    // The cases fit rounding to width - 2 decimals and then cutting to the width. At width 8,
    // 0.9999996 rounds to 1.000000 and is cut to " 1.00000", while 0.999996 stays below 1 and is
    // cut to " 0.99999". The cut also takes integer digits: 123456789 loses its 9.
    const Case cases[] = {
        {0.5, 9, " 0.500000"},            {-0.5, 9, "-0.500000"},        {3.14159265, 9, " 3.141592"},
        {-3.14159265, 9, "-3.141592"},    {123456789.0, 9, " 12345678"}, {0.5, 2, " 1"},
        {-0.5, 2, "-1"},                  {2.0, 4, " 2.0"},              {0.9999996, 8, " 1.00000"}, {0.999996, 8, " 0.99999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Width_Image(c.x, c.width), c.image) << c.x << " " << c.width;
        EXPECT_EQ(static_cast<int>(Width_Image(c.x, c.width).size()), c.width);
    }
    EXPECT_EQ(Width_Image(1.0e60, 9), "+********");
    // Widths 1 and 258 would leave -1 and 256 decimals, the two counts that Float_Image refuses as
    // well.
    EXPECT_THROW(Width_Image(1.0, 1), CONSTRAINT_ERROR);
    EXPECT_THROW(Width_Image(1.0, 258), CONSTRAINT_ERROR);
}

TEST(ScaleMathImages, TrimmedFloatImage) {
    struct Case { double x; int decimals; const char* image; };
    // The value is rounded to the given decimals first, and only then do trailing zeros and a bare
    // point go. Zeros of the integer part stay, so 100.0 without decimals is still " 100", and a
    // tiny negative value that rounds to nothing keeps its sign as "-0".
    const Case cases[] = {
        {0.1564128700, 9, " 0.15641287"}, {-0.0195500086, 9, "-0.019550009"}, {0.136862861, 9, " 0.136862861"},
        {-2.0, 9, "-2"},                  {12.0, 4, " 12"},                   {0.0, 9, " 0"},
        {100.5, 1, " 100.5"},             {100.0, 0, " 100"},                 {0.00000000049, 9, " 0"},
        {-0.0000000004, 9, "-0"},          {1.25, 1, " 1.3"},                  {-1.25, 1, "-1.3"},
        {0.5, 9, " 0.5"},                 {0.01653747, 9, " 0.01653747"},      {1.0e40, 2, "+********"},
    };
    for (const Case& c : cases) EXPECT_EQ(Trimmed_Float_Image(c.x, c.decimals), c.image) << c.x << " " << c.decimals;
    // A value too large for a fixed-point image keeps the other form whole.
    EXPECT_EQ(Trimmed_Float_Image(1.0e60, 2), Float_Image(1.0e60, 2));
    EXPECT_THROW(Trimmed_Float_Image(1.0, -1), CONSTRAINT_ERROR);
}

TEST(ScaleMathImages, DuodecimalImage) {
    struct Case { double x; int digits; const char* image; };
    // Digits are in base 12, with T for ten and E for eleven: 12.5 is one dozen and 6/12, so
    // "10.60", and 131 = 10 * 12 + 11 is "TE". Rounding carries into the integer, as 0.99999 at
    // two digits shows. For 1.5 the stars begin where the scaled fraction leaves the 32-bit range:
    // 0.5 * 12^8 is 214990848, but 0.5 * 12^9 is 2579890176. A zero fraction still has an image at
    // 20 digits.
    const Case cases[] = {
        {0.0, 6, " 0.000000"}, {144.0, 2, " 100.00"}, {12.5, 2, " 10.60"}, {11.0, 1, " E.0"},
        {-1.25, 2, "-1.30"},   {1.05, 2, " 1.07"},    {5.7, 0, " 5."},     {10.0 + 11.0 / 12.0, 1, " T.E"}, {131.0, 1, " TE.0"},
        {0.99999, 2, " 1.00"}, {1.0, 20, " 1.00000000000000000000"}, {1.0, 23, "*********"},
        {1.5, 9, "*********"},  {-1.5, 9, "-********"}, {1.5, 8, " 1.60000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(Duodecimal_Image(c.x, c.digits), c.image) << c.x << " " << c.digits;
    // An integer part beyond 32 bits, or a NaN, fails with the same error and point that Floor
    // gives for such values.
    EXPECT_ORVEL_ERROR(Duodecimal_Image(3.0e9, 6), Math_Exceptions::COMPUTE_ERROR, Point(240));
    EXPECT_ORVEL_ERROR(Duodecimal_Image(std::nan(""), 6), Math_Exceptions::COMPUTE_ERROR, Point(240));
}

TEST(ScaleMathImages, RationalImage) {
    EXPECT_EQ(Rational_Image(Make(3, 2)), " 3/2");
    EXPECT_EQ(Rational_Image(Make(2, 1)), " 2/1");
    EXPECT_EQ(Rational_Image(Make(-1, 2)), "-1/2");
    EXPECT_EQ(Rational_Image(Make(0, 1)), " 0/1");
    EXPECT_EQ(Rational_Image(Make(7, 1)), " 7/1");
    EXPECT_EQ(Rational_Image(Make(-5, 4)), "-5/4");
    // The same text as the library's image of the ratio with "/1" after an integer, also at the
    // ends of the 32-bit range, and written in place by Rational_Image_Into.
    const Rational cases[] = {{3, 2},          {2, 1},          {1, 1},          {0, 1},
                              {-1, 2},         {-7, 1},         {9, 10},         {99, 100},
                              {INT32_MAX, 1},  {INT32_MIN, 1},  {INT32_MIN, 3},  {1, INT32_MAX},
                              {INT32_MAX, INT32_MAX - 1},       {-1000000000, 999999999},
                              {10, 9},         {-99, 10},       {100, 99},       {1, 100}};
    for (const Rational& r : cases) {
        const std::string library = Rational_Math_Lib::Image(r, false) + (r.Denominator == 1 ? "/1" : "");
        EXPECT_EQ(Rational_Image(r), library);
        char buffer[Rational_Image_Capacity];
        EXPECT_EQ(std::string(buffer, Rational_Image_Into(r, buffer)), library);
        // The place of the "/", known before the image is written, is where the image has it.
        EXPECT_EQ(Rational_Image_Slash(r), library.find('/')) << library;
    }
    // Numerators on both sides of a power of ten are where a wrong digit count would show. The
    // slash stands after one character for the sign or blank and the digits, at index 2 for 9/7
    // and at 3 for 10/7.
    for (int32_t n : {9, 10, 11, 99, 100, 999, 1000, 99999, 100000, 999999999, 1000000000})
        for (const int32_t sign : {1, -1}) {
            const Rational r{sign * n, 7};
            EXPECT_EQ(Rational_Image_Slash(r), Rational_Image(r).find('/')) << Rational_Image(r);
        }
}

// The "/" that Rational_Image_Into reports is the text's first one, for every sign and length.
TEST(ScaleMathImages, RationalImageIntoGivesItsSlash) {
    // The last case has the longest text that 32-bit terms can give, "-2147483648/2147483647" with
    // 22 characters, so it also tests that Rational_Image_Capacity is large enough.
    const Rational cases[] = {{3, 2},         {2, 1},        {0, 1},          {-1, 2},        {-7, 1},
                              {99, 100},      {100, 99},     {INT32_MAX, 1},  {INT32_MIN, 1}, {1, INT32_MAX},
                              {-1000000000, 999999999},      {INT32_MIN, INT32_MAX}};
    for (const Rational& r : cases) {
        char buffer[Rational_Image_Capacity];
        size_t slash = 0;
        const std::string image(buffer, Rational_Image_Into(r, buffer, slash));
        EXPECT_EQ(image, Rational_Image(r));
        EXPECT_EQ(slash, image.find('/')) << image;
    }
}

TEST(ScaleMathReaders, FloatValue) {
    struct Case { const char* text; double value; };
    // The longest leading number counts and the rest is ignored: "3/2" gives 3, and "5e" gives 5
    // because the exponent has no digits. A comma is a decimal point, never a thousands separator,
    // so "1,000.5" reads as 1.000 and stops at the second point.
    const Case cases[] = {
        {"12", 12.0},        {"12 cents", 12.0}, {"1,5", 1.5},     {"3.", 3.0},       {"3/2", 3.0},
        {"1,000.5", 1.0},    {" -2.5e1", -25.0}, {"7,25", 7.25},   {"12x", 12.0},     {".5", 0.5},
        {"+4", 4.0},         {"1_000.25", 1000.25}, {"1e3", 1000.0}, {"2.5E-1", 0.25}, {"5e", 5.0},
        {"701.955 cents", 701.955}, {"-0", 0.0}, {"\t3.5", 3.5},
    };
    // This comparison treats -0.0 and 0.0 as equal, so the "-0" row does not fix the sign of the
    // zero.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Float_Value(c.text), c.value) << '"' << c.text << '"';
    // A blank text, or one without a digit, is not a number.
    for (const char* text : {"", "   ", ".", "-", "x12", "abc", "-.", "e5", "1e999"})
        EXPECT_ORVEL_ERROR(Float_Value(text), Math_Exceptions::LEXICAL_ERROR, Point(333));
}

TEST(ScaleMathReaders, RatioValue) {
    EXPECT_DOUBLE_EQ(Ratio_Value("3/2"), 1.5);
    EXPECT_DOUBLE_EQ(Ratio_Value("5/4"), 1.25);
    EXPECT_DOUBLE_EQ(Ratio_Value("2"), 2.0);
    EXPECT_DOUBLE_EQ(Ratio_Value("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(Ratio_Value("1.25"), 1.25);
    EXPECT_DOUBLE_EQ(Ratio_Value("440,5"), 440.5);
    EXPECT_DOUBLE_EQ(Ratio_Value(" 3/4 cents"), 0.75);
    // A zero denominator is reported by the rational library, with its own message, while text
    // without a number fails with the error of Float_Value.
    EXPECT_ORVEL_ERROR(Ratio_Value("1/0"), Math_Exceptions::ARGUMENT_ERROR, "rational_math_lib:43");
    EXPECT_ORVEL_ERROR(Ratio_Value("x"), Math_Exceptions::LEXICAL_ERROR, Point(333));
    EXPECT_ORVEL_ERROR(Ratio_Value(""), Math_Exceptions::LEXICAL_ERROR, Point(333));
}

TEST(ScaleMath, IntegerOperations) {
    EXPECT_EQ(Gcd(12, 18), 6);
    EXPECT_THROW(Gcd(0, 5), CONSTRAINT_ERROR);
    EXPECT_EQ(Lcm(4, 6), 12);
    // The two numbers have no common factor, so the result would be their product 4295032832,
    // which does not fit 32 bits.
    EXPECT_ORVEL_ERROR(Lcm(65536, 65537), Math_Exceptions::COMPUTE_ERROR, Point(54));
    // The variants differ in what they accept: Gcd_Of_Array takes negative entries by their size,
    // while Gcd_Of_Naturals allows 0 but refuses negatives. Plain Gcd refuses 0.
    EXPECT_EQ(Gcd_Of_Array(std::vector<int32_t>{12, -18}), 6);
    EXPECT_EQ(Gcd_Of_Naturals(std::vector<int32_t>{0, 18, 27}), 9);
    EXPECT_THROW(Gcd_Of_Naturals(std::vector<int32_t>{4, -2}), CONSTRAINT_ERROR);
    EXPECT_EQ(Lcm_Of_Array(std::vector<int32_t>{4, 5, 6}), 60);

    struct Sqrt_Case { int32_t n, root; bool exact; };
    // The last row is the greatest square in the 32-bit range, 46340 * 46340; the square of 46341
    // no longer fits.
    const Sqrt_Case roots[] = {{0, 0, true}, {1, 1, true}, {2, 2, false}, {3, 3, false}, {4, 2, true},
                               {8, 3, false}, {49, 7, true}, {2147395600, 46340, true}};
    for (const Sqrt_Case& c : roots) {
        Integer_Sqrt_Result r = Integer_Sqrt(c.n);
        EXPECT_EQ(r.Exact, c.exact) << c.n;
        // For a number that is not a square only the flag is compared, except for 8, whose root
        // 2.83 has to come back as 3.
        if (c.exact || c.n == 8) {
            EXPECT_EQ(r.Root, c.root) << c.n;
        }
    }
    EXPECT_FALSE(Integer_Sqrt(50).Exact);
    for (int32_t n = 0; n < 5000; ++n) {
        // In this range the double root of a square is exact, so the cast cannot fall one short
        // and r * r == n holds for squares only.
        int32_t r = static_cast<int32_t>(std::sqrt(n));
        ASSERT_EQ(Integer_Sqrt(n).Exact, r * r == n) << n;
    }
    EXPECT_THROW(Integer_Sqrt(-1), CONSTRAINT_ERROR);

    EXPECT_TRUE(Is_Power_Of_Two(1));
    EXPECT_TRUE(Is_Power_Of_Two(1073741824));
    EXPECT_FALSE(Is_Power_Of_Two(0));
    EXPECT_FALSE(Is_Power_Of_Two(12));
    EXPECT_FALSE(Is_Power_Of_Two(-4));
    EXPECT_EQ(Totient(12), 4);
    EXPECT_EQ(Totient(13), 12);
    EXPECT_EQ(Totient(0), 0);
}

TEST(ScaleMath, RatioRoot) {
    struct Case { int32_t n, d, power; Rational root; };
    // The power is the greatest one possible: 1/1024 is (1/2)^10 and not (1/4)^5. Since 1/1 equals
    // all its own powers, it is given power 1, the same as a ratio that is no perfect power, such
    // as 6/5.
    const Case cases[] = {{1, 1, 1, Make(1, 1)}, {27, 8, 3, Make(3, 2)}, {9, 4, 2, Make(3, 2)},
                          {8, 1, 3, Make(2, 1)}, {6, 5, 1, Make(6, 5)},  {1, 1024, 10, Make(1, 2)},
                          {2147483647, 1, 1, Make(2147483647, 1)}, {36, 1, 2, Make(6, 1)}};
    for (const Case& c : cases) {
        Ratio_Root_Result r = Ratio_Root(c.n, c.d);
        EXPECT_EQ(r.Power, c.power) << c.n << "/" << c.d;
        EXPECT_EQ(r.Root, c.root) << c.n << "/" << c.d;
    }
}

TEST(ScaleMath, GeneratorSteps) {
    // The result is the number of generators that reach the degree modulo the size: 2 * 7 = 14
    // leaves 2 in 12. With the last argument true the count goes downward, here 2 - 12 = -10, and
    // -10 * 7 = -70 also leaves 2.
    EXPECT_EQ(Generator_Steps_To(12, 7, 2, false), 2);
    EXPECT_EQ(Generator_Steps_To(12, 7, 2, true), -10);
    EXPECT_EQ(Generator_Steps_To(12, 7, 0, false), 0);
    EXPECT_EQ(Generator_Steps_To(12, 7, 5, false), 11);
    EXPECT_EQ(Generator_Steps_To(12, 7, 5, true), -1);
    // The generator must be smaller than the size and share no factor with it, or some degrees
    // could not be reached. The degree must lie below the size, so 12 is refused for size 12.
    EXPECT_ORVEL_ERROR(Generator_Steps_To(12, 6, 1, false), Math_Exceptions::ARGUMENT_ERROR, Point(460));
    EXPECT_ORVEL_ERROR(Generator_Steps_To(12, 13, 1, false), Math_Exceptions::ARGUMENT_ERROR, Point(460));
    EXPECT_ORVEL_ERROR(Generator_Steps_To(12, 7, 12, false), Math_Exceptions::ARGUMENT_ERROR, Point(460));
    EXPECT_ORVEL_ERROR(Generator_Steps_To(1, 1, 0, false), Math_Exceptions::ARGUMENT_ERROR, Point(460));
    EXPECT_THROW(Generator_Steps_To(12, 0, 1, false), CONSTRAINT_ERROR);
    EXPECT_THROW(Generator_Steps_To(12, 7, -1, false), CONSTRAINT_ERROR);

    EXPECT_EQ(Generator_Distance(7, 2, 12), 2);
    EXPECT_EQ(Generator_Distance(7, 6, 12), 6);
    EXPECT_EQ(Generator_Distance(2, 4, 12), 4);
    // The target is taken modulo the size: -1 stands for 11, and 5 * 7 = 35 leaves 11.
    EXPECT_EQ(Generator_Distance(7, -1, 12), 5);
    // No multiple of 2 leaves 3 modulo 12, and an unreachable target gives the size itself instead
    // of an error.
    EXPECT_EQ(Generator_Distance(2, 3, 12), 12);
    EXPECT_EQ(Generator_Distance(7, 2, -12), -12);
    EXPECT_THROW(Generator_Distance(7, 2, 0), CONSTRAINT_ERROR);
}

TEST(ScaleMath, ReciprocalChord) {
    const std::vector<int32_t> chord = {4, 5, 6};
    std::vector<int32_t> b(3, 0);
    Reciprocal_Chord(chord, b);
    // Each term is the common multiple 60 divided by a term of the chord, taken from the last to
    // the first so that the result rises: 60/6, 60/5, 60/4.
    EXPECT_EQ(b, (std::vector<int32_t>{10, 12, 15}));
    std::vector<int32_t> untouched = {7};
    // An empty chord writes nothing, so an output that is longer than the chord keeps its content.
    Reciprocal_Chord(std::vector<int32_t>{}, untouched);
    EXPECT_EQ(untouched, std::vector<int32_t>{7});
    std::vector<int32_t> short_b(2);
    EXPECT_ORVEL_ERROR(Reciprocal_Chord(chord, short_b), Math_Exceptions::ARGUMENT_ERROR, Point(1050));
}

TEST(ScaleMath, RootsLogarithmsAndPowers) {
    EXPECT_EQ(Sqrt(0.0), 0.0);
    // The tolerance is relative, four times the spacing of doubles at 1, so the root need not be
    // correctly rounded. The next two lines allow about 1e-15 of the result at very large and very
    // small arguments.
    EXPECT_NEAR(Sqrt(2.0), std::sqrt(2.0), std::sqrt(2.0) * 8.881784197001252e-16);
    EXPECT_NEAR(Sqrt(1.0e300), 1.0e150, 1.0e135);
    EXPECT_NEAR(Sqrt(1.0e-300), 1.0e-150, 1.0e-165);
    EXPECT_ORVEL_ERROR(Sqrt(-1.0), Math_Exceptions::ARGUMENT_ERROR, Point(122));

    EXPECT_EQ(Log2(8.0), 3.0);
    EXPECT_EQ(Log10(1000.0), 3.0);
    EXPECT_DOUBLE_EQ(Ln(std::exp(2.0)), 2.0);
    // Zero and negative arguments fail differently: zero raises CONSTRAINT_ERROR, a negative
    // number ARGUMENT_ERROR with a point of its own for each function.
    EXPECT_THROW(Log2(0.0), CONSTRAINT_ERROR);
    EXPECT_THROW(Log10(0.0), CONSTRAINT_ERROR);
    EXPECT_THROW(Ln(0.0), CONSTRAINT_ERROR);
    EXPECT_ORVEL_ERROR(Log2(-1.0), Math_Exceptions::ARGUMENT_ERROR, Point(166));
    EXPECT_ORVEL_ERROR(Log10(-1.0), Math_Exceptions::ARGUMENT_ERROR, Point(174));
    EXPECT_ORVEL_ERROR(Ln(-1.0), Math_Exceptions::ARGUMENT_ERROR, Point(182));

    EXPECT_DOUBLE_EQ(Exp2(1.0), 2.0);
    EXPECT_DOUBLE_EQ(Exp2(0.5849625007211562), 1.5);
    EXPECT_EQ(Exp(0.0), 1.0);
    EXPECT_ORVEL_ERROR(Exp2(2000.0), Math_Exceptions::COMPUTE_ERROR, Point(190));
    EXPECT_ORVEL_ERROR(Exp(1000.0), Math_Exceptions::COMPUTE_ERROR, Point(198));

    EXPECT_DOUBLE_EQ(Power(2.0, 0.5), std::sqrt(2.0));
    EXPECT_EQ(Power(0.0, 2.0), 0.0);
    // A negative power of zero is treated like an overflow. A negative base with a fractional
    // exponent, and 0 to the power 0, raise the ARGUMENT_ERROR of Numerics instead, which a
    // handler must name separately.
    EXPECT_ORVEL_ERROR(Power(0.0, -1.0), Math_Exceptions::COMPUTE_ERROR, Point(206));
    EXPECT_ORVEL_ERROR(Power(10.0, 400.0), Math_Exceptions::COMPUTE_ERROR, Point(206));
    EXPECT_THROW(Power(-2.0, 0.5), Numerics::ARGUMENT_ERROR);
    EXPECT_THROW(Power(0.0, 0.0), Numerics::ARGUMENT_ERROR);

    EXPECT_DOUBLE_EQ(Normal_Distribution(0.0), 0.5);
    // Far from the middle the result is exactly 1 or 0, although the true tails are small but not
    // zero. Nearer in, it is checked only to 1e-6.
    EXPECT_EQ(Normal_Distribution(5.0), 1.0);
    EXPECT_EQ(Normal_Distribution(-6.0), 0.0);
    EXPECT_NEAR(Normal_Distribution(1.0), 0.8413447, 1e-6);
    EXPECT_NEAR(Normal_Distribution(-1.96), 0.0249979, 1e-6);
}

TEST(ScaleMath, RealToInteger) {
    EXPECT_EQ(Floor(-0.5), -1);
    EXPECT_EQ(Ceiling(-0.5), 0);
    EXPECT_EQ(Truncate(-1.9), -1);
    // The range applies to the rounded result and not to the argument, so a value slightly past a
    // 32-bit limit is accepted when its fraction is dropped toward the range.
    EXPECT_EQ(Floor(2147483647.9), 2147483647);
    EXPECT_EQ(Truncate(-2147483648.9), -2147483647 - 1);
    EXPECT_ORVEL_ERROR(Floor(3.0e9), Math_Exceptions::COMPUTE_ERROR, Point(240));
    EXPECT_ORVEL_ERROR(Floor(std::nan("")), Math_Exceptions::COMPUTE_ERROR, Point(240));
    EXPECT_ORVEL_ERROR(Ceiling(-3.0e9), Math_Exceptions::COMPUTE_ERROR, Point(248));
    EXPECT_ORVEL_ERROR(Truncate(2147483648.0), Math_Exceptions::COMPUTE_ERROR, Point(256));

    // The result takes the sign of the divisor: -1 becomes 11 for 12, and 13 becomes 13 - 24 = -11
    // for -12.
    EXPECT_EQ(Float_Mod(-1.0, 12.0), 11.0);
    EXPECT_EQ(Float_Mod(13.0, -12.0), -11.0);
    EXPECT_ORVEL_ERROR(Float_Mod(5.0, 0.0), Math_Exceptions::COMPUTE_ERROR, Point(265));

    EXPECT_EQ(Rounded_Quotient(2.5, 1.0), 3);
    EXPECT_EQ(Rounded_Quotient(-2.5, 1.0), -3);
    EXPECT_ORVEL_ERROR(Rounded_Quotient(1.0, 0.0), Math_Exceptions::COMPUTE_ERROR, Point(555));
    EXPECT_EQ(Nearest_Multiple(7.2, 2.0), 8.0);
    EXPECT_ORVEL_ERROR(Nearest_Multiple(1.0, 0.0), Math_Exceptions::COMPUTE_ERROR, Point(555));
    // 7 / 2 is 3.5, whose nearest integer is 4, so 3 comes second; 7.4 lies nearest to 7, and then
    // to 8. An exact quotient such as 8 / 2 is returned itself.
    EXPECT_EQ(Second_Nearest_Quotient(7.0, 2.0), 3);
    EXPECT_EQ(Second_Nearest_Quotient(8.0, 2.0), 4);
    EXPECT_EQ(Second_Nearest_Quotient(7.4, 1.0), 8);
    // The nearest integer is still the smallest 32-bit one, but the second nearest, -2147483649,
    // is out of range.
    EXPECT_ORVEL_ERROR(Second_Nearest_Quotient(-2147483648.3, 1.0), Math_Exceptions::COMPUTE_ERROR, Point(577));

    EXPECT_EQ(Rounded_Reciprocal(0.25), 4);
    EXPECT_EQ(Rounded_Reciprocal(0.3), 3);
    // The result does not drop to 0: the reciprocal 0.5 gives 1, and a NaN gives 1 as well instead
    // of an error. Zero and arguments whose reciprocal passes the 32-bit range are refused.
    EXPECT_EQ(Rounded_Reciprocal(2.0), 1);
    EXPECT_EQ(Rounded_Reciprocal(std::nan("")), 1);
    EXPECT_THROW(Rounded_Reciprocal(0.0), CONSTRAINT_ERROR);
    EXPECT_THROW(Rounded_Reciprocal(1.0e-12), CONSTRAINT_ERROR);
}

TEST(ScaleMath, SplitSemitones) {
    struct Case { double cents, resolution; int32_t semitones, remainder; };
    // The resolution is the number of remainder units in a semitone. A remainder that rounds up to
    // half a semitone moves to the next one: 149.6 cents would be 1 and 50, but becomes 2 and -50,
    // while 149.04 stays 1 and 49. A resolution of 0 leaves no remainder, and at 4096 units 12.5
    // semitones become 13 and -2048.
    const Case cases[] = {
        {101.04, 100.0, 1, 1},  {149.04, 100.0, 1, 49}, {150.0, 100.0, 2, -50}, {149.6, 100.0, 2, -50},
        {0.0, 100.0, 0, 0},     {-149.6, 100.0, -1, -50}, {701.955, 100.0, 7, 2}, {701.955, 0.0, 7, 0},
        {1250.0, 4096.0, 13, -2048},
    };
    for (const Case& c : cases) {
        Semitone_Split s = Split_Semitones(c.cents / 1200.0, c.resolution);
        EXPECT_EQ(s.Semitones, c.semitones) << c.cents << " " << c.resolution;
        EXPECT_EQ(s.Remainder, c.remainder) << c.cents << " " << c.resolution;
    }
    // The argument is in octaves, so this asks for 12000000000 semitones, more than 32 bits hold.
    EXPECT_ORVEL_ERROR(Split_Semitones(1.0e9, 100.0), Math_Exceptions::COMPUTE_ERROR, Point(659));
}

TEST(ScaleMath, NearestIndex) {
    const std::vector<double> v = {1.0, 2.0, 3.0};
    EXPECT_EQ(Nearest_Index(v, 2.5), 1);  // the first of two equal distances
    EXPECT_EQ(Nearest_Index(v, -7.0), 0);
    EXPECT_EQ(Nearest_Index(v, 2.9), 2);
    EXPECT_ORVEL_ERROR(Nearest_Index(std::vector<double>{}, 1.0), Math_Exceptions::ARGUMENT_ERROR, Point(604));
}

TEST(ScaleMath, FactorizeRatios) {
    int32_t primes[5] = {}, exponents[5] = {};
    // Entries are ordered by prime, with negative exponents for the denominator: 45/32 is 2^-5 *
    // 3^2 * 5. The return value counts the entries used, and it is 0 for 1/1.
    EXPECT_EQ(Factorize_Ratio(45, 32, primes, exponents), 3);
    EXPECT_EQ(std::vector<int32_t>(primes, primes + 3), (std::vector<int32_t>{2, 3, 5}));
    EXPECT_EQ(std::vector<int32_t>(exponents, exponents + 3), (std::vector<int32_t>{-5, 2, 1}));
    EXPECT_EQ(Factorize_Ratio(1, 1, primes, exponents), 0);
    // Not reduced: the denominator's entry comes first.
    EXPECT_EQ(Factorize_Ratio(6, 4, primes, exponents), 3);
    EXPECT_EQ(std::vector<int32_t>(primes, primes + 3), (std::vector<int32_t>{2, 2, 3}));
    EXPECT_EQ(std::vector<int32_t>(exponents, exponents + 3), (std::vector<int32_t>{-2, 1, 1}));
    int32_t two[2], two_exponents[2];
    // Both ratios need more than two entries, four for 15/14 and three for 30/1, but the errors
    // differ in type.
    EXPECT_THROW(Factorize_Ratio(15, 14, two, two_exponents), CONSTRAINT_ERROR);
    EXPECT_THROW(Factorize_Ratio(30, 1, two, two_exponents), Math_Exceptions::COMPUTE_ERROR);
    EXPECT_THROW(Factorize_Ratio(-3, 1, primes, exponents), Math_Exceptions::ARGUMENT_ERROR);

    const int32_t over[] = {2, 3, 5};
    int32_t powers[3];
    Ratio_Rest rest = Factorize_Over(12, 1, over, powers);
    EXPECT_EQ(std::vector<int32_t>(powers, powers + 3), (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(rest.Numerator, 1);
    EXPECT_EQ(rest.Denominator, 1);
    // What the given factors cannot express is returned as the rest: over 2 and 3 alone, 45/32
    // leaves 5/1.
    rest = Factorize_Over(45, 32, std::span<const int32_t>(over, 2), powers);
    EXPECT_EQ(std::vector<int32_t>(powers, powers + 2), (std::vector<int32_t>{-5, 2}));
    EXPECT_EQ(rest.Numerator, 5);
    EXPECT_EQ(rest.Denominator, 1);
    const int32_t one[] = {1}, zero[] = {0};
    // Dividing by 1 never makes a number smaller, and 0 can be divided without end, so neither
    // case has a finite power to report.
    EXPECT_ORVEL_ERROR(Factorize_Over(3, 2, one, powers), Math_Exceptions::COMPUTE_ERROR, Point(546));
    EXPECT_ORVEL_ERROR(Factorize_Over(0, 2, over, powers), Math_Exceptions::COMPUTE_ERROR, Point(546));
    EXPECT_THROW(Factorize_Over(3, 2, zero, powers), CONSTRAINT_ERROR);
    EXPECT_THROW(Factorize_Over(-3, 2, over, powers), CONSTRAINT_ERROR);
    EXPECT_THROW(Factorize_Over(3, 2, over, std::span<int32_t>(powers, 2)), CONSTRAINT_ERROR);
}

TEST(ScaleMath, EqualStepsOfRatio) {
    // The size of the ratio in octaves is divided by the step and rounded: 3/2 is 7.02 twelfths
    // and gives 7. The comma 81/80 is 0.22 of a twelfth and vanishes, but it is 0.95 of a step of
    // 1/53 and gives 1.
    EXPECT_EQ(Equal_Steps_Of_Ratio(3, 2, 1.0 / 12.0), 7);
    EXPECT_EQ(Equal_Steps_Of_Ratio(5, 4, 1.0 / 12.0), 4);
    EXPECT_EQ(Equal_Steps_Of_Ratio(81, 80, 1.0 / 12.0), 0);
    EXPECT_EQ(Equal_Steps_Of_Ratio(81, 80, 1.0 / 53.0), 1);
    EXPECT_EQ(Equal_Steps_Of_Ratio(1, 1, 1.0 / 12.0), 0);
    EXPECT_ORVEL_ERROR(Equal_Steps_Of_Ratio(3, 2, 0.0), Math_Exceptions::COMPUTE_ERROR, Point(594));
    // About 31 octaves divided by 1e-9 is 3.1e10 steps, beyond 32 bits; it fails with the same
    // error as the zero step above.
    EXPECT_ORVEL_ERROR(Equal_Steps_Of_Ratio(2147483647, 1, 1.0e-9), Math_Exceptions::COMPUTE_ERROR, Point(594));
}
