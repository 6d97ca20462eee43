// The binary64 image computed from a value: checked against the machine's own doubles (this
// machine stores them as little-endian binary64) and against images known by heart.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "foundation/ieee_754.hpp"
#include "foundation/random_numbers.hpp"

namespace {

using IEEE_754::Long_Floats::Image;

// Gives the bytes of the double with the most significant first, as an Image holds them, by
// reversing the little-endian order in memory. For 1.0, bytes[7] = 0x3F becomes image[0] and
// bytes[6] = 0xF0 becomes image[1].
Image Memory_Image(double value) {
    unsigned char bytes[8];
    std::memcpy(bytes, &value, 8);
    Image image{};
    for (int i = 0; i < 8; ++i) image[static_cast<size_t>(i)] = bytes[7 - i];
    return image;
}

}  // namespace

TEST(Ieee754, ImagesKnownByHeart) {
    const struct {
        double value;
        Image image;
    } cases[] = {
        {1.0, {0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
        {-2.0, {0xC0, 0, 0, 0, 0, 0, 0, 0}},
        {0.9, {0x3F, 0xEC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCD}},
        {0.0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {-0.0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {std::numeric_limits<double>::denorm_min(), {0, 0, 0, 0, 0, 0, 0, 1}},
        {DBL_MIN, {0x00, 0x10, 0, 0, 0, 0, 0, 0}},
        {DBL_MAX, {0x7F, 0xEF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IEEE_754::Long_Floats::Image_Of(c.value), c.image) << c.value;
        // For the -0.0 row this passes although the image has lost the sign, since 0.0 == -0.0.
        EXPECT_EQ(IEEE_754::Long_Floats::Value_Of(c.image), c.value) << c.value;
    }
}

TEST(Ieee754, AgreesWithTheMachineOverManyValues) {
    Random_Numbers::Generator random;
    random.Reset_With_Seed(20240611);
    for (int i = 0; i < 2000; ++i) {
        // Normal and subnormal values across the whole exponent range, both signs.
        const double mantissa = random.Uniform() * 2.0 - 1.0;
        // For draws from 0 up to but not including 1, this spans -1074 to 1023; a draw of 0.5
        // gives 1049 - 1074 = -25. The mantissa is at most 1 in size, so ldexp cannot overflow.
        const int exponent = static_cast<int>(random.Uniform() * 2098.0) - 1074;
        const double value = std::ldexp(mantissa, exponent);
        const Image image = IEEE_754::Long_Floats::Image_Of(value);
        // Near the lowest exponent ldexp can round to zero, and a negative mantissa then leaves
        // -0.0. Its memory image has the sign bit set while Image_Of gives all zeros, so zeros
        // must not reach the comparison with memory.
        if (value == 0.0) {
            EXPECT_EQ(image, Image{});
            continue;
        }
        ASSERT_EQ(image, Memory_Image(value)) << value;
        ASSERT_EQ(IEEE_754::Long_Floats::Value_Of(image), value) << value;
    }
}

TEST(Ieee754, PredicatesAndTheImagesWithoutAValue) {
    using namespace IEEE_754::Long_Floats;
    // Infinity has an image with a sign, but Value_Of refuses to turn it back, with the same
    // exception as for a NaN.
    const Image infinity = Image_Of(-HUGE_VAL);
    EXPECT_TRUE(Is_Negative(infinity));
    EXPECT_FALSE(Is_Finite(infinity));
    EXPECT_FALSE(Is_NaN(infinity));
    const Image nan = Image_Of(std::nan(""));
    EXPECT_TRUE(Is_NaN(nan));
    EXPECT_THROW(Value_Of(nan), IEEE_754::NOT_A_NUMBER_ERROR);
    EXPECT_THROW(Value_Of(infinity), IEEE_754::NOT_A_NUMBER_ERROR);
    EXPECT_TRUE(Is_Finite(Image_Of(DBL_MAX)));
    EXPECT_FALSE(Is_Negative(Image_Of(3.0)));
    // Negative zero reads back as plain zero.
    const double zero = Value_Of(Image{0x80, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(zero, 0.0);
    // The comparison with 0.0 would also accept -0.0; the sign bit tells them apart.
    EXPECT_FALSE(std::signbit(zero));
}
