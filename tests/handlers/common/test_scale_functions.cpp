// The helpers of the reports: percentages, scales as text, attribute values of degrees, and
// the deletions and statistics built on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "construct/make_scale.hpp"
#include "construct/scale_manipulations.hpp"
#include "desktop/scale_desktop.hpp"
#include "handlers/common/scale_functions.hpp"
#include "support/decimal_image_reference.hpp"
#include "support/scale_text.hpp"

namespace {

using namespace Scale_Functions;
using Scale_Text::Make;
using Scale_Text::Show;

std::string Text_Of(const Scale& s, bool cents, int decimals, int capacity = 80) {
    Text text(std::string(static_cast<size_t>(capacity), ' '));
    const int last = Scale_Pitches_Text(s, text, cents, decimals);
    return text.chars.substr(0, static_cast<size_t>(last));
}

Attribute_Value Value_Of(const Scale& s, int32_t degree, Attribute a, int32_t multiple = 0, std::string* text = nullptr) {
    Attribute_Context context;
    context.Common_Multiple = multiple;
    Text buffer(std::string(80, ' '));
    const Attribute_Value v = Attribute_Of(s, Scale_Bounded::Pitch_Of(s, degree), degree, a, buffer, context);
    if (text != nullptr) *text = buffer.chars.substr(0, static_cast<size_t>(v.Last));
    return v;
}

}  // namespace

TEST(ScaleFunctions, CountPercentImage) {
    EXPECT_EQ(Count_Percent_Image(5, 15), " 5 = 33.33 %");
    EXPECT_EQ(Count_Percent_Image(-1, 4), "-1 =-25.00 %");
    EXPECT_THROW(Count_Percent_Image(21474837, 1), CONSTRAINT_ERROR);
}

TEST(ScaleFunctions, ScalePitchesText) {
    const Scale s = Make("9/8 5/4 3/2 2/1");
    EXPECT_EQ(Text_Of(s, false, 3), " 9/8 5/4 3/2 2/1");
    EXPECT_EQ(Text_Of(s, true, 3), " 203.910 386.314 701.955 1200.000");
    EXPECT_EQ(Text_Of(s, false, 3, 6), " 9/8 5") << "cut at the end of the buffer";
    EXPECT_EQ(Text_Of(Make(""), false, 3), "");
}

TEST(ScaleFunctions, DiffEtOfAnEqualTemperamentIsZero) {
    Scale s(40);
    Make_Scale::Equal_Division(s, 19, 19, Pitches::Octave);
    for (int32_t b : {0, 3, 19}) {
        Attribute_Context context;
        context.Base_Degree = b;
        Text buffer(std::string(80, ' '));
        for (int32_t d = 0; d <= 19; ++d)
            EXPECT_EQ(Attribute_Of(s, Scale_Bounded::Pitch_Of(s, d), d, Attribute::DIFF_ET, buffer, context).Real_Value, 0.0);
    }
}

TEST(ScaleFunctions, MultiplesOfAHarmonicScale) {
    const Scale s = Make("9/8 5/4 3/2");
    EXPECT_EQ(Common_Multiple(s, Attribute::MULTIPLE), 8);
    std::string text;
    EXPECT_EQ(Value_Of(s, 0, Attribute::MULTIPLE, 8, &text).Int_Value, 8);
    EXPECT_EQ(text, " 8");
    EXPECT_EQ(Value_Of(s, 1, Attribute::MULTIPLE, 8).Int_Value, 9);
    EXPECT_EQ(Value_Of(s, 3, Attribute::MULTIPLE, 8).Int_Value, 12);
    const Scale real = Make("700.0");
    EXPECT_EQ(Value_Of(real, 1, Attribute::SUBMULTIPLE, 8, &text).Last, 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(Common_Multiple(real, Attribute::SUBMULTIPLE), 0);
    EXPECT_THROW(Value_Of(s, 1, Attribute::NOTATION), ARGUMENT_ERROR);
}

TEST(ScaleFunctions, PitchAttributes) {
    Scale_Desktop::Initialize();
    const Scale s = Make("3/2 700.0");
    std::string text;
    EXPECT_NEAR(Value_Of(s, 1, Attribute::CENTS, 0, &text).Real_Value, 701.9550008653874, 1e-9);
    EXPECT_EQ(text, "  701.955001");
    EXPECT_EQ(Value_Of(s, 1, Attribute::DENOMINATOR, 0, &text).Int_Value, 2);
    EXPECT_EQ(text, " 2");
    EXPECT_EQ(Value_Of(s, 1, Attribute::MAX).Int_Value, 3);
    EXPECT_EQ(Value_Of(s, 1, Attribute::MIN, 0, &text).Real_Value, 0.5);
    EXPECT_EQ(text, " 0.500000");
    EXPECT_EQ(Value_Of(s, 1, Attribute::PITCH_BEND, 0, &text).Int_Value, 80);
    EXPECT_EQ(text, " 7. 80");
    EXPECT_EQ(Value_Of(s, 2, Attribute::DENOMINATOR, 0, &text).Real_Value, 3.4028234663852886e38) << "exact only";
    EXPECT_EQ(text, "");
    EXPECT_EQ(Value_Of(s, 1, Attribute::NONE, 0, &text).Last, 0);
    EXPECT_EQ(Value_Of(Make("1/1"), 1, Attribute::FM_MOD).Real_Value, 0.0);
}

TEST(ScaleFunctions, DeleteByAttributeKeepsValuesWithinAMillionth) {
    Scale_Desktop::Initialize();
    Scale s = Make("9/8 5/4 3/2 2/1");
    Delete_By_Attribute(s, Attribute::CENTS, 701.955, Relation::Keep_At_Most, {});
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 3/2") << "701.9550009 exceeds 701.955 by less than a millionth of it";
    Delete_By_Attribute(s, Attribute::MAX, 5, Relation::Keep_Unequal, {});
    EXPECT_EQ(Show(s), "1/1 9/8 3/2");
    EXPECT_THROW(Delete_By_Attribute(s, Attribute::PRIMES, 1, Relation::Keep_Equal, {}), ARGUMENT_ERROR);
}

TEST(ScaleFunctions, AttributeStatistics) {
    Scale_Desktop::Initialize();
    const Scale s = Make("9/8 5/4 2/1");
    EXPECT_EQ(Attribute_Statistic(s, Attribute::MAX, Statistic::Maximum, {}), 9.0);
    EXPECT_EQ(Attribute_Statistic(s, Attribute::MAX, Statistic::Minimum, {}), 2.0);
    EXPECT_EQ(Attribute_Statistic(s, Attribute::MAX, Statistic::Sum, {}), 16.0);
    EXPECT_EQ(Attribute_Statistic(Make(""), Attribute::CENTS, Statistic::Sum, {}), 3.4028234663852886e38);
}

// The statistic as the KEY commands hand it to the rotation search: of the modes of the just
// major scale the one on C has the least sum of denominators (29; the one on G 31, on E 36),
// wherever the search starts.
TEST(ScaleFunctions, AttributeStatisticChoosesTheKey) {
    Scale_Desktop::Initialize();
    const Scale_Manipulations::Scale_Statistic denominators = [](const Scale& t) {
        return Attribute_Statistic(t, Attribute::DENOMINATOR, Statistic::Sum, {});
    };
    Scale s = Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    Scale_Manipulations::Key_Attribute(s, denominators);
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    Scale_Bounded::Rotate(s, 4);
    EXPECT_EQ(denominators(s), 31.0);
    Scale_Manipulations::Key_Attribute(s, denominators);
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    EXPECT_EQ(s.Shift(), 0);
}

// DISSONANCE: the partials from the ratios of one scale times the base frequency, their
// amplitudes from the sizes in cents of the other.
TEST(ScaleFunctions, DissonanceOfATimbre) {
    const Scale partials = Make("1/1 2/1 3/1"), amplitudes = Make("1.0 1.0 1.0");
    Attribute_Context context;
    context.Partials = &partials;
    context.Amplitudes = &amplitudes;
    const Scale s = Make("16/15 3/2");
    Text buffer(std::string(80, ' '));
    Attribute_Value v = Attribute_Of(s, Scale_Bounded::Pitch_Of(s, 2), 2, Attribute::DISSONANCE, buffer, context);
    EXPECT_NEAR(v.Real_Value, 0.133962, 5e-7);
    EXPECT_EQ(buffer.chars.substr(0, static_cast<size_t>(v.Last)), " 0.133961");
    v = Attribute_Of(s, Scale_Bounded::Pitch_Of(s, 1), 1, Attribute::DISSONANCE, buffer, context);
    EXPECT_NEAR(v.Real_Value, 2.542959, 5e-7);
    // Without partials there is no dissonance.
    context.Partials = nullptr;
    EXPECT_EQ(Attribute_Of(s, Scale_Bounded::Pitch_Of(s, 1), 1, Attribute::DISSONANCE, buffer, context).Real_Value, 0.0);
}

// The CENTS text written straight into a listing line gives the line and the value that the
// attribute routine's text gives when copied there, wherever it is taken; where it is not taken
// (values too large or not finite, lines too short) the line stays as it was.
TEST(ScaleFunctions, CentsAttributeWrittenInPlaceAsTheCopiedText) {
    using namespace Scale_Functions;
    const double tie = 0.0000005 / 1200.0;  // near half a unit of the sixth decimal
    const double values[] = {0.0,         -0.0,         1.0,           0.5,         -0.5,
                             1.0 / 12.0,  7.0 / 12.0,   0.584962500721156,         -0.3219280948873623,
                             tie,         -tie,         2.5e-7,        -2.5e-7,     1e-12,
                             8.3333333333e-4,           10.0,          999.0,       -999.0,
                             833333333.3, 8.333e11,     -8.333e11,     8.3e11 + 0.5, 1e300,
                             -1e300,      std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), std::nan("")};
    for (const double octaves : values)
        for (const int length : {40, 57, 58, 80, 200})
            for (const int column : {1, 29, 30}) {
                SCOPED_TRACE(std::to_string(octaves) + " length " + std::to_string(length) + " column " +
                             std::to_string(column));
                Text expected(std::string(static_cast<size_t>(length), '.'));
                Text value(std::string(80, ' '));
                const Attribute_Value general = Cents_Attribute_Of(octaves, value);
                if (column <= expected.Last() && general.Last >= 1) {
                    const size_t n = std::min<size_t>(static_cast<size_t>(general.Last),
                                                      static_cast<size_t>(expected.Last() - column + 1));
                    expected.chars.replace(static_cast<size_t>(column - 1), n, value.chars.substr(0, n));
                }
                Text line(std::string(static_cast<size_t>(length), '.'));
                Attribute_Value direct{7, 7.0, 7};
                const bool taken = Put_Cents_Attribute(octaves, line, column, direct);
                if (!taken) {
                    EXPECT_EQ(line.chars, std::string(static_cast<size_t>(length), '.'));
                    EXPECT_EQ(direct.Last, 7);
                    // Not taken only where the text could leave the line or the value is not small.
                    EXPECT_TRUE(length - column < 29 || !(std::fabs(1200.0 * octaves) < 1e15));
                    continue;
                }
                EXPECT_EQ(line.chars, expected.chars);
                EXPECT_EQ(direct.Real_Value, general.Real_Value);
                EXPECT_EQ(direct.Int_Value, general.Int_Value);
                EXPECT_EQ(direct.Last, column - 1 + general.Last);
            }
}

// The CENTS text written in place is the exact image of the value with 6 decimals (rounded half
// away from zero), behind a blank when not negative, its point in the sixth column, and the value
// is the size in cents: for sizes on and beside the ties of the sixth decimal, at the carries
// that lengthen the integer (9.9999995 to 10.000000, and 9999.9999995 past four digits), near
// zero with either sign, and over many random sizes.
TEST(ScaleFunctions, CentsAttributeInPlaceIsTheExactImage) {
    const auto expect_exact = [](double octaves) {
        const double cents = 1200.0 * octaves;
        std::string image = Decimal_Image_Reference::Fixed(cents, 6);
        if (image[0] != '-') image.insert(0, " ");
        image.insert(0, std::string(static_cast<size_t>(std::max(12 - static_cast<int>(image.size()), 0)), ' '));
        for (const int column : {1, 29}) {
            Text line(std::string(60, '.'));
            Attribute_Value value;
            ASSERT_TRUE(Put_Cents_Attribute(octaves, line, column, value)) << octaves;
            std::string expected(60, '.');
            expected.replace(static_cast<size_t>(column - 1), image.size(), image);
            ASSERT_EQ(line.chars, expected) << std::hexfloat << octaves;
            ASSERT_EQ(value.Last, column - 1 + static_cast<int>(image.size()));
            ASSERT_EQ(value.Real_Value, cents);
        }
    };
    std::vector<double> sizes;
    // Sizes whose cents are exact ties (odd multiples of 2**-7) or carries, and their neighbours.
    for (const double cents : {0.0078125, 0.9921875, 1199.9921875, 701.9609375, 9999.9921875, 9.9999995,
                               99.9999995, 999.9999995, 9999.9999995, 10000.0000005, 0.0000005, 0.0000004999,
                               4294.967295, 1e-9, 1e-300, 0.0})
        for (const double sign : {1.0, -1.0}) {
            double octaves = sign * cents / 1200.0;
            for (int k = 0; k < 4; ++k) octaves = std::nextafter(octaves, 0.0);
            for (int k = 0; k < 9; ++k, octaves = std::nextafter(octaves, sign * 1e300)) sizes.push_back(octaves);
        }
    sizes.push_back(-0.0);
    sizes.push_back(std::numeric_limits<double>::denorm_min());
    std::mt19937_64 random(1216);
    std::uniform_real_distribution<double> octaves(-10.0, 10.0);
    for (int n = 0; n < 100000; ++n) {
        double x = octaves(random);
        // Every fourth cut so that its cents have few binary places: many lie on a tie.
        if (n % 4 == 0) x = std::ldexp(std::round(std::ldexp(1200.0 * x, 7)), -7) / 1200.0;
        sizes.push_back(x);
    }
    for (const double x : sizes) expect_exact(x);
}
