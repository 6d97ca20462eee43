// The fixed-point decimal image of a real, computed from the exact binary value and rounded half
// away from zero: the formatter behind every real image of Orvel (the C library's printf rounds
// exact ties to even, which the images must not do).
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

namespace Decimal_Image {

// "-" for X < 0, the integer digits without leading zeros (at least one), and for Aft > 0 a
// "." and Aft decimals: Fixed (2.5, 0) is "3", Fixed (0.125, 2) is "0.13", Fixed (-0.04, 1) is
// "-0.0". X must be finite and Aft at least 0.
std::string Fixed(double x, int aft);

// The room that Write_Fixed needs for Aft decimals.
constexpr int Fixed_Capacity(int aft) { return aft + 330; }
// Writes Fixed (X, Aft) into Out, which has room for Fixed_Capacity (Aft) characters; returns the
// end of the text.
char* Write_Fixed(double x, int aft, char* out);

// ---- The short images, inline for the listings that write them straight into their lines ----
// Values whose rounded image has an integer below 10**4 and at most 8 decimals, written as
// words of four and eight digits (on a little-endian machine, where a store of a word puts its
// lowest byte first; Short::Words tells whether these routines may be used).
namespace Short {

constexpr bool Words = std::endian::native == std::endian::little;

inline constexpr uint64_t Powers_Of_Ten[20] = {1,
                                               10,
                                               100,
                                               1000,
                                               10000,
                                               100000,
                                               1000000,
                                               10000000,
                                               100000000,
                                               1000000000,
                                               10000000000,
                                               100000000000,
                                               1000000000000,
                                               10000000000000,
                                               100000000000000,
                                               1000000000000000,
                                               10000000000000000,
                                               100000000000000000,
                                               1000000000000000000,
                                               10000000000000000000u};

inline constexpr char Pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Twice |X| * 10**Aft, cut to an integer, into Twice, for Aft from 0 to 19: true when |X| is
// below 2**52 and the result below 2**64, false (Twice untouched) otherwise (infinities and NaNs
// too). With |X| = M * 2**E, E < 0, 2 * |X| * 10**Aft = M * 10**Aft * 2**(E + 1) is exact in 128
// bits. Its half, cut, is |X| * 10**Aft cut; that plus its lowest bit is the rounded magnitude.
// Zero, subnormals and other values below 2**-64 are shifted out entirely and give 0.
[[gnu::always_inline]] inline bool Twice_Scaled_Magnitude(double x, int aft, uint64_t& twice) {
    using Wide = unsigned __int128;
    const uint64_t bits = std::bit_cast<uint64_t>(x);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased >= 1075) return false;
    // The implicit bit is wrong for subnormals, which the shift of at least 1074 clears anyway.
    const uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    const int shift = 1074 - biased;
    const Wide product = Wide{m} * Powers_Of_Ten[aft];  // below 2**117
    if (shift < 64) {
        // |X| from 2**-12 on: one shift of the two halves, the upper one then zero when taken.
        if (static_cast<uint64_t>(product >> 64) >> (shift & 63) != 0) return false;
        twice = static_cast<uint64_t>(product >> (shift & 63));
    } else {
        twice = shift < 128 ? static_cast<uint64_t>(product >> shift) : 0;
    }
    return true;
}

// |X| * 10**Aft rounded half away from zero, into Scaled, for Aft from 0 to 19: true when |X| is
// below 2**52 and |X| * 10**Aft below 2**63, false (Scaled untouched) otherwise (infinities and
// NaNs too): Twice_Scaled_Magnitude's half, cut, plus its lowest bit.
[[gnu::always_inline]] inline bool Scaled_Magnitude(double x, int aft, uint64_t& scaled) {
    uint64_t t;
    if (!Twice_Scaled_Magnitude(x, aft, t)) return false;
    scaled = (t >> 1) + (t & 1);
    return true;
}

// |X| * 10**Fewer rounded half away from zero, for Fewer from Aft - 18 to Aft, from Twice, the
// result of Twice_Scaled_Magnitude (X, Aft), below 2**63: one exact scaling serves the images of
// a value with Aft decimals and with fewer. With U = 10**(Aft - Fewer) and Twice = 2 * |X| *
// 10**Aft - R (0 <= R < 1), the rounded value is (Twice + R + U) / (2 * U) cut, and R cannot
// carry the integer Twice + U across a multiple of 2 * U: it is (Twice + U) / (2 * U) cut.
[[gnu::always_inline]] inline uint64_t Rounded_From_Twice(uint64_t twice, int aft, int fewer) {
    const uint64_t unit = Powers_Of_Ten[aft - fewer];
    return (twice + unit) / (2 * unit);
}

// The four decimal digits of V below 10**4 (leading zeros included) as four characters in one
// word, the first digit in its lowest byte (the order in which a little-endian store writes
// them): two pairs of the table, V / 100 taken as V * 5243 >> 19.
[[gnu::always_inline]] inline uint32_t Four_Digits(uint32_t v) {
    const uint32_t high = (v * 5243) >> 19;
    uint16_t first, second;
    std::memcpy(&first, Pairs + 2 * high, 2);
    std::memcpy(&second, Pairs + 2 * (v - high * 100), 2);
    return first | (uint32_t{second} << 16);
}

// True for a value below zero, including one that rounds to zero but not -0.0 (whose bits are
// the lowest of the negative values): the images write a "-" for these.
[[gnu::always_inline]] inline bool Signed(double x) { return std::bit_cast<uint64_t>(x) > (uint64_t{1} << 63); }

// The number of leading zeros of a word of Four_Digits, at most 3 (a value of 0 keeps its last
// digit): the zero bytes at its low end once the digits are taken to 0 .. 9.
[[gnu::always_inline]] inline int Leading_Zeros(uint32_t four_digits) {
    return std::countr_zero((four_digits ^ 0x30303030u) | 0x01000000u) >> 3;
}

// The same for V below 10**8 in eight characters: the digits are split in lanes, V into two of
// four digits (bytes 0 and 4), each of those into two of two digits, each of those into two
// single digits; one multiplication and shift divides all lanes of a step at once
// (X * 10486 >> 20 is X / 100 below 10**4, X * 103 >> 10 is X / 10 below 100), and the
// products of a lane stay clear of the next lane's bits.
[[gnu::always_inline]] inline uint64_t Eight_Digits(uint32_t v) {
    const uint64_t high4 = v / 10000;
    const uint64_t fours = high4 | (uint64_t{v - static_cast<uint32_t>(high4) * 10000} << 32);
    const uint64_t high2 = ((fours * 10486) >> 20) & 0x0000007F0000007Fu;
    const uint64_t twos = high2 | ((fours - 100 * high2) << 16);
    const uint64_t high1 = ((twos * 103) >> 10) & 0x000F000F000F000Fu;
    const uint64_t ones = high1 | ((twos - 10 * high1) << 8);
    return ones + 0x3030303030303030u;
}

// The image of a value below 10**4 (once rounded) with at most 8 decimals, the listings' cents
// and ratios: the integer Whole in one word of four digits, of which those after its leading
// zeros are kept, and the decimals in one word of four or eight, of which the last Aft are kept. The
// characters stored beyond them are overwritten by the point and the decimals, or lie behind
// the end of the text: Out, where the digits begin, has room for 13 characters.
[[gnu::always_inline]] inline char* Write_Short(uint32_t whole, uint32_t decimals, int aft, char* out) {
    const uint32_t digits = Four_Digits(whole);
    const int zeros = Leading_Zeros(digits);
    const uint32_t whole_word = digits >> (8 * zeros);
    std::memcpy(out, &whole_word, 4);
    char* const point = out + 4 - zeros;
    if (aft == 0) return point;
    *point = '.';
    if (aft <= 4) {
        const uint32_t word = Four_Digits(decimals) >> (8 * (4 - aft));
        std::memcpy(point + 1, &word, 4);
    } else {
        const uint64_t word = Eight_Digits(decimals) >> (8 * (8 - aft));
        std::memcpy(point + 1, &word, 8);
    }
    return point + 1 + aft;
}

}  // namespace Short

}  // namespace Decimal_Image
