// The IEEE 754 binary64 image of a double, computed from the value rather than read from memory,
// so that a writer of binary files can produce the standard image on any machine. The image is
// held most significant byte first: byte 0 holds the sign bit and the top 7 exponent bits, byte 1
// the low 4 exponent bits and the top 4 mantissa bits, bytes 2 to 7 the rest of the mantissa.
//
// Image_Of never fails: zero of either sign gives eight zero bytes, values too small even for a
// subnormal give zero, infinities and not-a-number give their usual images. Value_Of raises
// NOT_A_NUMBER_ERROR for an image whose exponent field is all ones; the overflow errors are
// declared for a result beyond the double range, which binary64 images cannot produce on a
// binary64 machine.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/errors.hpp"

namespace IEEE_754 {

ORVEL_ERROR(NOT_A_NUMBER_ERROR, "IEEE_754.NOT_A_NUMBER_ERROR");
ORVEL_ERROR(POSITIVE_OVERFLOW_ERROR, "IEEE_754.POSITIVE_OVERFLOW_ERROR");
ORVEL_ERROR(NEGATIVE_OVERFLOW_ERROR, "IEEE_754.NEGATIVE_OVERFLOW_ERROR");

namespace Long_Floats {

// Eight bytes, most significant first.
using Image = std::array<uint8_t, 8>;

Image Image_Of(double value);
double Value_Of(const Image& image);

// The sign bit is set.
bool Is_Negative(const Image& image);
// The exponent field is not all ones.
bool Is_Finite(const Image& image);
// The exponent field is all ones and the mantissa is not zero.
bool Is_NaN(const Image& image);

}  // namespace Long_Floats

}  // namespace IEEE_754
