#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "foundation/character_utilities.hpp"
#include "foundation/decimal_image.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/long_float_utilities.hpp"
#include "support/decimal_image_reference.hpp"
#include "support/error_matchers.hpp"

namespace {

constexpr int32_t Max_Int = 2147483647;
constexpr int32_t Min_Int = -2147483647 - 1;

std::string Int_Point(int n) { return "integer_utilities:" + std::to_string(n) + " instantiated at int_utilities:3"; }
const std::string Real_Point = "floating_point_utilities:268 instantiated at long_float_utilities:3";

}  // namespace

TEST(CharacterUtilities, DigitsAndLetters) {
    const char hex[] = "0123456789ABCDEF";
    for (int n = 0; n < 16; ++n) {
        EXPECT_EQ(Character_Utilities::Hex_Digit(n), hex[n]);
        EXPECT_EQ(Character_Utilities::Hex_Value(hex[n]), n);
    }
    EXPECT_EQ(Character_Utilities::Hex_Value('f'), 15);
    EXPECT_ORVEL_ERROR(Character_Utilities::Hex_Value('g'), Character_Utilities::LEXICAL_ERROR, "character_utilities:113");
    EXPECT_EQ(Character_Utilities::Letter_Number('z'), 26);
    EXPECT_EQ(Character_Utilities::Letter_Number('A'), 1);
    EXPECT_ORVEL_ERROR(Character_Utilities::Letter_Number('1'), Character_Utilities::LEXICAL_ERROR,
                       "character_utilities:129");
    EXPECT_EQ(Character_Utilities::Upper_Letter(1), 'A');
    EXPECT_EQ(Character_Utilities::Lower_Letter(26), 'z');
}

TEST(CharacterUtilities, ComparisonWithAndWithoutCase) {
    using namespace Character_Utilities;
    EXPECT_FALSE(Less_Char('a', 'B', true));
    EXPECT_TRUE(Less_Char('a', 'B', false));
    EXPECT_TRUE(Greater_Char('a', 'B', true));
    EXPECT_TRUE(Equal_Char('q', 'Q', false));
    EXPECT_FALSE(Equal_Char('q', 'Q', true));
    // Codes above 127 compare unsigned and have no case.
    EXPECT_TRUE(Greater_Char('\xE9', 'z', false));
    EXPECT_FALSE(Equal_Char('\xE9', '\xC9', false));
}

TEST(IntUtilities, ImageInBases) {
    struct Case { int32_t i; int base; const char* image; };
    const Case cases[] = {
        {255, 16, " FF"}, {-255, 16, "-FF"}, {0, 10, " 0"}, {5, 2, " 101"}, {-1, 2, "-1"},
        {Max_Int, 2, " 1111111111111111111111111111111"}, {Max_Int, 16, " 7FFFFFFF"}, {Max_Int, 10, " 2147483647"},
        {-Max_Int, 10, "-2147483647"}, {80, 3, " 2222"}, {35, 7, " 50"}, {143, 12, " BB"}, {-99, 15, "-69"},
    };
    for (const Case& c : cases) EXPECT_EQ(Int_Utilities::Image(c.i, c.base), c.image) << c.i << " base " << c.base;
    EXPECT_THROW(Int_Utilities::Image(Min_Int, 10), CONSTRAINT_ERROR);
}

TEST(IntUtilities, ImageAndValueRoundTripInEveryBase) {
    for (int base = 2; base <= 16; ++base)
        for (int32_t i : {0, 1, -1, base - 1, base, -base, 12345, -987654, Max_Int, -Max_Int})
            EXPECT_EQ(Int_Utilities::Value(Int_Utilities::Image(i, base), base), i) << i << " base " << base;
}

TEST(IntUtilities, ValueReadsLeniently) {
    struct Case { const char* text; int base; int32_t value; };
    const Case cases[] = {
        {"255", 10, 255},       {"ff", 16, 255},      {"FF", 16, 255},        {"1_000", 10, 1000},
        {"-12", 10, -12},       {" -5", 10, -5},      {"\t-5", 10, -5},       {"+5", 10, 5},
        {"12 cents", 10, 12},   {"1,000", 10, 1},     {"7-", 10, 7},          {"16#FF#", 10, 255},
        {"2#1010#", 16, 10},    {"16#ff#xyz", 2, 255}, {"-16#FF#", 10, -255}, {"2147483647", 10, Max_Int},
        {"(-5)", 10, 5},        {"=5", 10, 5},        {"1__2", 10, 1},        {"1_.5", 10, 1},
        {"101", 2, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Int_Utilities::Value(c.text, c.base), c.value) << '"' << c.text << '"';
        EXPECT_EQ(Int_Utilities::Try_Value(c.text, c.base), std::optional<int32_t>(c.value)) << '"' << c.text << '"';
    }
    // Positions of a slice play no part in the value.
    Text_View line("x = 42;");
    EXPECT_EQ(Int_Utilities::Value(line.Slice(5, 6)), 42);
}

TEST(IntUtilities, ValueFailuresByRule) {
    struct Case { const char* text; int base; int point; };
    const Case cases[] = {
        {"", 10, 168},          {"   ", 10, 168},       {"-", 10, 168},          {".5", 10, 155},
        {",5", 10, 155},        {"16#FF", 10, 109},     {"A", 10, 120},          {"1.5", 10, 125},
        {"1_", 10, 129},        {"19", 8, 135},         {"1G", 16, 142},         {"G1", 16, 142},
        {"2147483648", 10, 168}, {"-2147483648", 10, 168}, {"17#1#", 10, 168},   {"16#G#", 10, 168},
        {"16##", 10, 168},      {"16#F_#", 10, 168},    {"FFFFFFFFF", 16, 168},
    };
    for (const Case& c : cases) {
        EXPECT_ORVEL_ERROR(Int_Utilities::Value(c.text, c.base), Int_Utilities::LEXICAL_ERROR, Int_Point(c.point));
        // The reader that does not raise fails on the same texts.
        EXPECT_EQ(Int_Utilities::Try_Value(c.text, c.base), std::nullopt) << '"' << c.text << '"';
    }
}

TEST(IntUtilities, Predicates) {
    EXPECT_EQ(Int_Utilities::Sign(-7), -1);
    EXPECT_EQ(Int_Utilities::Sign(0), 0);
    EXPECT_TRUE(Int_Utilities::Same_Sign(3, 9));
    EXPECT_FALSE(Int_Utilities::Same_Sign(0, 9));
    EXPECT_TRUE(Int_Utilities::Is_Odd(-3));
    EXPECT_TRUE(Int_Utilities::Is_Even(Min_Int));
    const std::vector<int32_t> v = {4, -2, 9, 0};
    EXPECT_EQ(Int_Utilities::Minimum(v), -2);
    EXPECT_EQ(Int_Utilities::Maximum(v), 9);
    EXPECT_THROW(Int_Utilities::Minimum(std::vector<int32_t>{}), CONSTRAINT_ERROR);
}

TEST(LongFloatUtilities, RoundingHalvesAwayFromZero) {
    using namespace Long_Float_Utilities;
    struct Case { double x; int32_t round, floor, ceiling, truncate; };
    const Case cases[] = {
        {2.5, 3, 2, 3, 2},        {-2.5, -3, -3, -2, -2},  {0.49999999999999994, 0, 0, 1, 0},
        {-0.5, -1, -1, 0, 0},     {-1.7, -2, -2, -1, -1},  {3.0, 3, 3, 3, 3},
        {1.5, 2, 1, 2, 1},        {-0.0, 0, 0, 0, 0},      {2147483647.0, Max_Int, Max_Int, Max_Int, Max_Int},
        {-2147483648.0, Min_Int, Min_Int, Min_Int, Min_Int},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Round(c.x), c.round) << c.x;
        EXPECT_EQ(Floor(c.x), c.floor) << c.x;
        EXPECT_EQ(Ceiling(c.x), c.ceiling) << c.x;
        EXPECT_EQ(Truncate(c.x), c.truncate) << c.x;
    }
    EXPECT_DOUBLE_EQ(Fraction(-0.25), 0.75);
    EXPECT_DOUBLE_EQ(Abs_Fraction(-1.25), 0.25);
    for (double x : {3.0e9, -3.0e9, 2147483647.5, -2147483648.5, std::nan("")}) {
        EXPECT_THROW(Round(x), CONSTRAINT_ERROR) << x;
        EXPECT_THROW(Floor(x), CONSTRAINT_ERROR) << x;
        EXPECT_THROW(Ceiling(x), CONSTRAINT_ERROR) << x;
        EXPECT_THROW(Truncate(x), CONSTRAINT_ERROR) << x;
        EXPECT_THROW(Fraction(x), CONSTRAINT_ERROR) << x;
    }
    // The step past the rounded value leaves the range.
    EXPECT_THROW(Floor(-2147483648.25), CONSTRAINT_ERROR);
    EXPECT_THROW(Ceiling(2147483647.25), CONSTRAINT_ERROR);
    EXPECT_EQ(Floor(2147483647.25), Max_Int);
}

TEST(LongFloatUtilities, TolerancePredicates) {
    using namespace Long_Float_Utilities;
    EXPECT_EQ(Sign(1.0e-70), 1);
    EXPECT_EQ(Sign(-1.0e-70), 0);
    EXPECT_EQ(Sign(-1.0e-61), -1);
    EXPECT_TRUE(Is_Non_Negative(-1.0e-70));
    EXPECT_TRUE(Is_Negative(-1.0e-70));
    EXPECT_TRUE(Is_Zero(1.0e-62));
    EXPECT_FALSE(Is_Zero(1.0e-61));
    EXPECT_TRUE(Equal(1.0, 1.0));
    EXPECT_FALSE(Equal(1.0, 1.0 + 2.3e-16));
    EXPECT_TRUE(Is_Integral(3.0));
    EXPECT_FALSE(Is_Integral(3.0000000001));
    EXPECT_FALSE(Is_Integral(3.0e9));
    const std::vector<double> v = {1.5, -2.0, 7.25};
    EXPECT_EQ(Minimum(v), -2.0);
    EXPECT_EQ(Maximum(v), 7.25);
    EXPECT_THROW(Maximum(std::vector<double>{}), CONSTRAINT_ERROR);
}

TEST(LongFloatUtilities, SignificantDigitsPerBase) {
    const int digits[] = {50, 32, 25, 22, 20, 18, 17, 16, 15, 15, 14, 14, 14, 13, 13};
    for (int base = 2; base <= 16; ++base) {
        EXPECT_EQ(Long_Float_Utilities::Significant_Digits(base), digits[base - 2]) << base;
        // The same count from its rule: 15 * log 10 / log base + 0.5 - 2**-20 in single precision.
        float t = static_cast<float>(std::log(10.0) / std::log(static_cast<double>(base)));
        EXPECT_EQ(static_cast<int>(std::lround(15.0f * t + 0.5f - 1.0f / 1048576.0f)), digits[base - 2]);
    }
}

TEST(LongFloatUtilities, ImageInBase) {
    struct Case { double x; int base; const char* image; };
    const Case cases[] = {
        {3.25, 10, " 3.250000000000001"},
        {0.1, 10, " 0.100000000000000"},
        {-0.5, 10, "-0.500000000000000"},
        {100.0, 10, " 100.0000000000000"},
        {1.0e40, 10, "+********"},
        {-1.0e40, 10, "-********"},
        {255.5, 16, " FF.800000000020"},
        {-12.375, 2, "-1100.01100000000000000000000000000000000000000000000"},
        {0.0, 10, " 0.000000000000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(Long_Float_Utilities::Image_In_Base(c.x, c.base), c.image) << c.x;
    for (int base = 2; base <= 16; ++base) {
        std::string image = Long_Float_Utilities::Image_In_Base(-1234.5678, base);
        EXPECT_EQ(static_cast<int>(image.size()), Long_Float_Utilities::Significant_Digits(base) + 3) << base;
        EXPECT_EQ(image[0], '-');
    }
}

TEST(LongFloatUtilities, ValueInBase) {
    struct Case { const char* text; int base; double value; };
    const Case cases[] = {
        {"-3.5", 10, -3.5},  {".5", 10, 0.5},     {"-0.5", 10, -0.5},  {"1A.8", 16, 26.5},
        {"3.25 Hz", 10, 3.25}, {"12", 10, 12.0}, {"  7.", 10, 7.0},    {"0.001", 10, 0.001},
        {"-1100.011", 2, -12.375}, {"123456789012345678", 10, 123456789012345000.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Long_Float_Utilities::Value_In_Base(c.text, c.base), c.value) << c.text;
    EXPECT_EQ(Long_Float_Utilities::Value_In_Base(" 3.250000000000001", 10), 3.250000000000001);
    EXPECT_ORVEL_ERROR(Long_Float_Utilities::Value_In_Base("-.5", 10), Long_Float_Utilities::LEXICAL_ERROR, Real_Point);
    EXPECT_ORVEL_ERROR(Long_Float_Utilities::Value_In_Base("x", 10), Long_Float_Utilities::LEXICAL_ERROR, Real_Point);
    EXPECT_THROW(Long_Float_Utilities::Value_In_Base("   ", 10), CONSTRAINT_ERROR);
    EXPECT_THROW(Long_Float_Utilities::Value_In_Base("", 10), CONSTRAINT_ERROR);
}

TEST(LongFloatUtilities, ImageReadsBackInEveryBase) {
    for (int base = 2; base <= 16; ++base)
        for (double x : {0.75, -3.5, 1234.0625, 1.0 / 3.0, -2.0e-3}) {
            double back = Long_Float_Utilities::Value_In_Base(Long_Float_Utilities::Image_In_Base(x, base), base);
            EXPECT_NEAR(back, x, 1e-12 * std::max(1.0, std::fabs(x))) << x << " base " << base;
        }
}

TEST(DecimalImage, RoundsExactValuesHalfAwayFromZero) {
    struct Case { double x; int aft; const char* image; };
    const Case cases[] = {
        {2.5, 0, "3"},         {-2.5, 0, "-3"},        {0.125, 2, "0.13"},     {-0.125, 2, "-0.13"},
        {0.375, 2, "0.38"},    {2.675, 2, "2.67"},     {1.005, 2, "1.00"},     {-0.04, 1, "-0.0"},
        {0.0, 2, "0.00"},      {-0.0, 1, "0.0"},       {9.995, 2, "9.99"},     {9.9951, 2, "10.00"},
        {99.5, 0, "100"},      {1.0 / 3.0, 5, "0.33333"}, {1e22, 1, "10000000000000000000000.0"},
        {5e-324, 3, "0.000"},  {0.5, 0, "1"},          {1.5, 0, "2"},
        {1.0e-5, 20, "0.00001000000000000000"},
        {123456.789, 3, "123456.789"},
    };
    for (const Case& c : cases) EXPECT_EQ(Decimal_Image::Fixed(c.x, c.aft), c.image) << c.x << " " << c.aft;
}

// The C library's conversion is exact apart from ties, which it rounds to even: away from ties
// both must agree digit for digit.
TEST(DecimalImage, AgreesWithTheExactConversionAwayFromTies) {
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-40, 60), decimals(0, 25);
    std::vector<char> exact(1200);
    for (int n = 0; n < 20000; ++n) {
        const double x = std::ldexp(mantissa(random), exponent(random));
        const int aft = decimals(random);
        std::snprintf(exact.data(), exact.size(), "%.1100f", x);
        const std::string digits(exact.data());
        const std::string beyond = digits.substr(digits.find('.') + 1 + static_cast<size_t>(aft));
        if (beyond[0] == '5' && beyond.find_first_not_of('0', 1) == std::string::npos) continue;
        std::vector<char> expected(400);
        std::snprintf(expected.data(), expected.size(), "%.*f", aft, x);
        std::string want(expected.data());
        if (want.rfind("-", 0) == 0 && want.find_first_not_of("-0.") == std::string::npos && !(x < 0.0)) want.erase(0, 1);
        ASSERT_EQ(Decimal_Image::Fixed(x, aft), want) << x << " " << aft;
    }
}

// The fast image holds to the exact one digit for digit, wherever it could differ: on exact
// ties (written with one decimal more and rounded here), just beside them, at the carries of
// powers of ten, with large exponents and many decimals, for subnormals and negative zero.
namespace {

void Expect_As_Reference(double x, int aft) {
    ASSERT_EQ(Decimal_Image::Fixed(x, aft), Decimal_Image_Reference::Fixed(x, aft)) << std::hexfloat << x << " aft " << aft;
}

}  // namespace

TEST(DecimalImage, MatchesTheExactImageOnTies) {
    std::mt19937_64 random(77);
    std::uniform_int_distribution<uint64_t> odd(0, (uint64_t{1} << 52) - 1);
    std::uniform_int_distribution<int> bits(1, 53);
    for (int aft = 0; aft <= 40; ++aft) {
        for (int n = 0; n < 400; ++n) {
            // An odd mantissa of up to 53 bits times 2**-(aft + 1): exactly half-way at aft.
            const uint64_t m = ((odd(random) >> (53 - bits(random))) << 1) | 1;
            const double tie = std::ldexp(static_cast<double>(m), -(aft + 1));
            for (double x : {tie, -tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300),
                             -std::nextafter(tie, 0.0), -std::nextafter(tie, 1e300)})
                Expect_As_Reference(x, aft);
        }
    }
}

TEST(DecimalImage, MatchesTheExactImageAtCarriesAndPowersOfTen) {
    for (int k = -30; k <= 30; ++k) {
        const double p = std::pow(10.0, k);
        for (double x : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300), p * 0.5, p * 9.5, p * 0.95, p * 0.995,
                         p * 9.999999, p - 0.5, p + 0.5})
            for (int aft = 0; aft <= 35; ++aft) {
                Expect_As_Reference(x, aft);
                Expect_As_Reference(-x, aft);
            }
    }
    for (double x : {0.5, 1.5, 2.5, 9.5, 99.5, 999.5, 0.05, 0.95, 9.95, 0.125, 0.375, 0.999999, 19.999999})
        for (int aft = 0; aft <= 8; ++aft) {
            Expect_As_Reference(x, aft);
            Expect_As_Reference(-x, aft);
        }
}

TEST(DecimalImage, MatchesTheExactImageAtTheEndsOfTheRange) {
    const double lowest = std::numeric_limits<double>::denorm_min();
    const double largest = std::numeric_limits<double>::max();
    for (double x : {0.0, -0.0, lowest, -lowest, 3 * lowest, std::numeric_limits<double>::min(), largest, -largest,
                     1e300, 1e22, 1e23, 9007199254740993.0, 4503599627370495.5, 2251799813685247.75, 1e-300})
        for (int aft : {0, 1, 2, 5, 17, 30, 64, 65, 100, 255, 330}) Expect_As_Reference(x, aft);
    // The outermost ties of doubles: 2**-1074 at 1073 decimals and 2**52 - 0.5 at none.
    Expect_As_Reference(lowest, 1073);
    Expect_As_Reference(-4503599627370495.5, 0);
    EXPECT_EQ(Decimal_Image::Fixed(-0.0, 3), "0.000");
    EXPECT_EQ(Decimal_Image::Fixed(-1e-300, 3), "-0.000");
}

TEST(DecimalImage, MatchesTheExactImageOverManyValues) {
    std::mt19937_64 random(20250101);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-80, 110), decimals(0, 30);
    for (int n = 0; n < 200000; ++n) {
        const int aft = decimals(random);
        double x = std::ldexp(mantissa(random), exponent(random));
        // Every fourth value is cut to few bits, so that many lie on or near a tie.
        if (n % 4 == 0) x = std::ldexp(std::round(std::ldexp(x, aft + 3)), -(aft + 3));
        Expect_As_Reference(x, aft);
    }
}

// The listings' numbers: cents with 3 and 6 decimals (and the other counts the integer path
// takes) on and beside ties, and where the whole part or the decimals pass 32 bits.
TEST(DecimalImage, MatchesTheExactImageOfListingValues) {
    for (int aft = 0; aft <= 19; ++aft) {
        const double unit = std::pow(10.0, -aft);
        for (double x : {0.0, -0.0, 701.955, 1200.0, 1199.9999995, 27.7418900, 0.0000005, -0.0000005, 5e-7 * unit,
                         4294967295.0, 4294967295.5, 4294967296.0, 4294967296.5, 4294.967295, 4294.9672955,
                         42949.67296, 18446744073.709551, 9999999999.5, 99999.9999995})
            for (double y : {x, std::nextafter(x, 0.0), std::nextafter(x, 1e300), x + 0.5 * unit, x - 0.5 * unit}) {
                Expect_As_Reference(y, aft);
                Expect_As_Reference(-y, aft);
            }
    }
}

// The short images (integer below 10**4, up to 8 decimals) keep as many integer digits as the
// value has and every decimal with its leading zeros: the exact image at each change of the
// integer's length, where rounding carries into the next length or out of the short range,
// on the ties and beside them, with every count of decimals the short form takes.
TEST(DecimalImage, MatchesTheExactImageAtTheLengthsOfShortIntegers) {
    for (int aft = 0; aft <= 9; ++aft) {
        const double unit = std::pow(10.0, -aft);
        for (double x : {0.0, 0.5, 1.0, 9.0, 9.5, 10.0, 99.0, 99.5, 100.0, 999.0, 999.5, 1000.0, 9999.0, 9999.5,
                         10000.0, 0.000000015, 0.00009995, 0.0123456789, 5.55555555, 1234.56789012})
            for (double y : {x, std::nextafter(x, 0.0), std::nextafter(x, 1e300), x - 0.5 * unit, x + 0.5 * unit,
                             x - unit, x + 0.49 * unit}) {
                if (y < 0.0) continue;
                Expect_As_Reference(y, aft);
                Expect_As_Reference(-y, aft);
            }
    }
}

// The words of the short images: every value below 10**4 as its four digits with leading zeros,
// and the count of those zeros that leaves the value's own digits.
TEST(DecimalImage, ShortWordsOfEveryValueBelowTenThousand) {
    if (!Decimal_Image::Short::Words) GTEST_SKIP() << "the words are stored in little-endian order";
    for (uint32_t v = 0; v < 10000; ++v) {
        const uint32_t word = Decimal_Image::Short::Four_Digits(v);
        char chars[4];
        std::memcpy(chars, &word, 4);
        const std::string own = std::to_string(v);
        ASSERT_EQ(std::string(chars, 4), std::string(4 - own.size(), '0') + own);
        ASSERT_EQ(4 - Decimal_Image::Short::Leading_Zeros(word), static_cast<int>(own.size())) << v;
    }
}

// |X| * 10**Aft rounded half away from zero, read from the exact image's digits, is what the
// short route gives where it answers: wherever |X| lies below 2**52 and the result below 2**63
// (a result of 2**63 may come from just below it or not), and nowhere else: not from 2**52 on.
namespace {

void Expect_Scaled(double x, int aft, unsigned __int128 expected) {
    constexpr unsigned __int128 Limit = static_cast<unsigned __int128>(1) << 63;
    uint64_t scaled = 0;
    const bool taken = Decimal_Image::Short::Scaled_Magnitude(x, aft, scaled);
    if (expected != Limit) {
        ASSERT_EQ(taken, expected < Limit) << std::hexfloat << x << " aft " << aft;
    }
    if (taken) {
        ASSERT_EQ(scaled, static_cast<uint64_t>(expected)) << std::hexfloat << x << " aft " << aft;
    }
}

void Expect_Scaled_As_Reference(double x, int aft) {
    if (!(std::fabs(x) < 0x1p52)) {
        uint64_t scaled = 0;
        ASSERT_FALSE(Decimal_Image::Short::Scaled_Magnitude(x, aft, scaled)) << x;
        return;
    }
    const std::string image = Decimal_Image_Reference::Fixed(std::fabs(x), aft);
    unsigned __int128 n = 0;
    for (char c : image)
        if (c != '.') n = n * 10 + static_cast<unsigned>(c - '0');
    Expect_Scaled(x, aft, n);
}

}  // namespace

TEST(DecimalImage, ScaledMagnitudeMatchesTheExactImage) {
    const double lowest = std::numeric_limits<double>::denorm_min();
    for (int aft = 0; aft <= 19; ++aft) {
        const double unit = std::pow(10.0, -aft);
        std::vector<double> values = {0.0, lowest, 3 * lowest, std::numeric_limits<double>::min(), 0x1p-64, 0x1p-1,
                                      0.5 * unit, 1.5 * unit, 9.9995, 9.9994999, 99.9999995, 999.5, 9999.9999995,
                                      1199.9999995, 4294.967295, 4294.9672955, 0x1p52, 0x1p53, 1e300,
                                      std::numeric_limits<double>::infinity(), std::nan("")};
        // Where the result passes 2**64, where the product passes 2**53, and the largest doubles
        // below 2**52, with the ties of every length of fraction.
        values.push_back(0x1p64 * unit);
        values.push_back(0x1p53 * unit);
        values.push_back(0x1p52 - 0.5);
        values.push_back(0x1p52 - 1.0);
        for (int bits = 1; bits <= 53; bits += 4)
            values.push_back(std::ldexp(static_cast<double>((uint64_t{1} << (bits - 1)) | 1), -(aft + 1)));
        for (int k = -25; k <= 25; ++k) values.push_back(std::pow(10.0, k));
        for (const double x : values)
            for (const double y : {x, std::nextafter(x, 0.0), std::nextafter(x, 1e300)})
                for (const double z : {y, -y, y + 0.5 * unit, y - 0.5 * unit}) Expect_Scaled_As_Reference(z, aft);
    }
}

// One scaling serves fewer decimals: from Twice_Scaled_Magnitude (X, Aft), Rounded_From_Twice
// gives |X| * 10**Fewer rounded half away from zero, as the exact image's digits give it, for
// every Fewer from 0 to Aft: on the ties of Fewer decimals (a fraction ending in a 5 just after
// them) and beside them, on the carries that lengthen the integer, at zero with either sign and
// the smallest values, up to where the scaling declines (which Scaled_Magnitude declines too).
TEST(DecimalImage, RoundedFromTwiceIsTheRoundingOfFewerDecimals) {
    std::vector<double> values = {0.0, -0.0, std::numeric_limits<double>::denorm_min(), 0x1p-64, 0.5, 9.5, 99.5, 9999.5,
                                  9999.9999995, 1199.9921875, 701.955, 4294.967295, 1e9 + 0.5, 0x1p40 + 0.5, 0x1p52 - 1.0,
                                  0x1p52, 1e300, std::numeric_limits<double>::infinity(), std::nan("")};
    // The ties of every count of decimals from 0 to 6 (odd multiples of 2**-(Fewer + 1)) at
    // integers of one to four digits, and values one unit of each decimal below a carry.
    for (int fewer = 0; fewer <= 6; ++fewer)
        for (const double whole : {0.0, 7.0, 99.0, 1234.0, 9999.0}) {
            values.push_back(whole + std::ldexp(1.0, -(fewer + 1)));
            values.push_back(whole + 1.0 - std::ldexp(1.0, -(fewer + 1)));
            values.push_back(whole + 1.0 - 0.5 * std::pow(10.0, -fewer));
        }
    std::mt19937_64 random(1612);
    std::uniform_real_distribution<double> cents(0.0, 12000.0);
    for (int n = 0; n < 20000; ++n) values.push_back(n % 2 == 0 ? cents(random) : std::ldexp(std::round(std::ldexp(cents(random), 8)), -8));
    for (const int aft : {0, 3, 6, 9})
        for (const double x : values)
            for (const double y : {x, std::nextafter(x, 0.0), std::nextafter(x, 1e300)})
                for (const double z : {y, -y}) {
                    uint64_t twice = 0;
                    uint64_t scaled = 0;
                    const bool taken = Decimal_Image::Short::Twice_Scaled_Magnitude(z, aft, twice);
                    ASSERT_EQ(taken, Decimal_Image::Short::Scaled_Magnitude(z, aft, scaled)) << std::hexfloat << z;
                    if (!taken || twice >= uint64_t{1} << 63) continue;
                    for (int fewer = std::max(aft - 18, 0); fewer <= aft; ++fewer) {
                        const std::string image = Decimal_Image_Reference::Fixed(std::fabs(z), fewer);
                        uint64_t expected = 0;
                        for (char c : image)
                            if (c != '.') expected = expected * 10 + static_cast<unsigned>(c - '0');
                        ASSERT_EQ(Decimal_Image::Short::Rounded_From_Twice(twice, aft, fewer), expected)
                            << std::hexfloat << z << " aft " << aft << " fewer " << fewer;
                    }
                }
}

// Millions of values against the C library's exact conversion, which rounds ties to even: a tie
// (the exact value ends in a 5 just after the kept decimals) is taken away from zero instead.
TEST(DecimalImage, ScaledMagnitudeMatchesTheExactConversionOverManyValues) {
    std::mt19937_64 random(20261216);
    std::uniform_int_distribution<uint64_t> mantissa(uint64_t{1} << 52, (uint64_t{1} << 53) - 1);
    std::uniform_int_distribution<int> exponent(-78, -1), decimals(0, 19);
    char text[200];
    const auto digits_of = [&text](double x, int aft) {
        const char* const end = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, aft).ptr;
        unsigned __int128 n = 0;
        for (const char* p = text; p != end; ++p)
            if (*p != '.') n = n * 10 + static_cast<unsigned>(*p - '0');
        return n;
    };
    for (int n = 0; n < 1500000; ++n) {
        const int aft = decimals(random);
        // |X| from 2**-26 to below 2**52, every fourth cut to Aft + 1 binary places (half of those
        // are ties), every eighth negative.
        double x = std::ldexp(static_cast<double>(mantissa(random)), exponent(random));
        if (n % 4 == 0) x = std::ldexp(std::round(std::ldexp(x, aft + 1)), -(aft + 1));
        if (n % 8 == 1) x = -x;
        const double magnitude = std::fabs(x);
        unsigned __int128 expected = digits_of(magnitude, aft);
        const char* const end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed, aft + 1).ptr;
        if (end[-1] == '5') {
            // At most 78 binary places: 80 decimals show the exact value.
            const char* const exact_end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed, 80).ptr;
            const char* const beyond = exact_end - (80 - aft - 1);
            if (std::all_of(beyond, exact_end, [](char c) { return c == '0'; })) {
                expected = digits_of(magnitude, aft + 1) / 10 + 1;
            }
        }
        Expect_Scaled(x, aft, expected);
    }
}
