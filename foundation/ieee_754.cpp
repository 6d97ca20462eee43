/*
 * Converts between a double and its eight bytes by integer arithmetic. Image_Of scales the value
 * to an integer mantissa and an exponent, and Pack writes the assembled bits out; Unpack gathers
 * them again for Value_Of and the exponent and mantissa tests.
 */
#include "foundation/ieee_754.hpp"

#include <cmath>

namespace IEEE_754::Long_Floats {

namespace {

constexpr uint64_t Mantissa_Mask = (uint64_t{1} << 52) - 1;

Image Pack(uint64_t bits) {
    Image image{};
    for (int i = 7; i >= 0; --i) {
        image[static_cast<size_t>(i)] = static_cast<uint8_t>(bits & 0xFF);
        bits >>= 8;
    }
    return image;
}

uint64_t Unpack(const Image& image) {
    uint64_t bits = 0;
    for (uint8_t b : image) bits = (bits << 8) | b;
    return bits;
}

uint32_t Exponent_Field(const Image& image) { return static_cast<uint32_t>((Unpack(image) >> 52) & 0x7FF); }

}  // namespace

Image Image_Of(double value) {
    const uint64_t sign = std::signbit(value) ? uint64_t{1} << 63 : 0;
    if (value == 0.0) return Pack(0);
    // The payload of a not-a-number is not kept, only its sign. This test and the next must
    // precede frexp, which leaves the exponent unspecified for such values.
    if (std::isnan(value)) return Pack(sign | (uint64_t{0x7FF} << 52) | (uint64_t{1} << 51));
    if (std::isinf(value)) return Pack(sign | (uint64_t{0x7FF} << 52));
    // |value| = fraction * 2^exponent with the fraction in [0.5, 1): a 53-bit integer mantissa
    // and the exponent of its lowest bit.
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    uint64_t mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
    // For 1.0, frexp gives 0.5 and exponent 1, so the mantissa is 2^52 and the biased exponent
    // 1023; the mask then drops the implied top bit.
    const int biased = exponent - 53 + 1075;
    // At -51 the shift below is 52 and can still leave the lowest bit, as for 2^-1074; anything
    // smaller would shift out all 53 bits.
    if (biased < -51) return Pack(0);
    if (biased >= 1) return Pack(sign | (static_cast<uint64_t>(biased) << 52) | (mantissa & Mantissa_Mask));
    mantissa >>= (1 - biased);
    return Pack(sign | mantissa);
}

double Value_Of(const Image& image) {
    const uint64_t bits = Unpack(image);
    const uint32_t exponent = Exponent_Field(image);
    const uint64_t mantissa = bits & Mantissa_Mask;
    if (exponent == 0x7FF) throw NOT_A_NUMBER_ERROR();
    if (exponent == 0 && mantissa == 0) return 0.0;
    double magnitude = 0.0;
    // A subnormal has no implied top bit and counts units of 2^-1074; a normal number gets its
    // 2^52 back first.
    if (exponent == 0)
        magnitude = std::ldexp(static_cast<double>(mantissa), -1074);
    else
        magnitude = std::ldexp(static_cast<double>(mantissa + (uint64_t{1} << 52)), static_cast<int>(exponent) - 1075);
    const bool negative = Is_Negative(image);
    if (std::isinf(magnitude)) {
        if (negative) throw NEGATIVE_OVERFLOW_ERROR();
        throw POSITIVE_OVERFLOW_ERROR();
    }
    return negative ? -magnitude : magnitude;
}

bool Is_Negative(const Image& image) { return (image[0] & 0x80) != 0; }

bool Is_Finite(const Image& image) { return Exponent_Field(image) != 0x7FF; }

bool Is_NaN(const Image& image) { return !Is_Finite(image) && (Unpack(image) & Mantissa_Mask) != 0; }

}  // namespace IEEE_754::Long_Floats
