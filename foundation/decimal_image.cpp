#include "foundation/decimal_image.hpp"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Decimal_Image {

namespace {

using namespace Short;

// True when X with Aft decimals lies exactly half-way between two images. |X| = M * 2**E with M
// odd; then X * 10**Aft = M * 5**Aft * 2**(E + Aft), whose fraction is exactly one half when
// E + Aft = -1 and zero or no half otherwise.
// |X| = M * 2**E exactly, M below 2**53; and the sign bit (set for -0.0 too).
struct Binary {
    uint64_t m;
    int e;
    bool sign;
};

Binary Binary_Of(double x) {
    const uint64_t bits = std::bit_cast<uint64_t>(x);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    Binary b{bits & ((uint64_t{1} << 52) - 1), -1074, (bits >> 63) != 0};
    if (biased != 0) {
        b.m |= uint64_t{1} << 52;
        b.e = biased - 1075;
    }
    return b;
}

bool Is_Tie(double x, int aft) {
    const Binary b = Binary_Of(x);
    if (b.m == 0) return false;
    return b.e + std::countr_zero(b.m) == -(aft + 1);
}

// Adds one unit in the last place of the digits of Image (behind an optional "-", across a
// point), carrying to the left.
void Increment(char* first, char*& last) {
    char* digits = *first == '-' ? first + 1 : first;
    for (char* p = last; p-- > digits;) {
        if (*p == '.') continue;
        if (*p != '9') {
            ++*p;
            return;
        }
        *p = '0';
    }
    std::memmove(digits + 1, digits, static_cast<size_t>(last - digits));
    *digits = '1';
    ++last;
}

// Writes the Count lowest decimal digits of V (with leading zeros) so that they end just before
// End, two at a time from the right.
[[gnu::always_inline]] inline void Put_Digits_64(uint64_t v, char* end, int count) {
    for (; count >= 2; count -= 2, v /= 100) {
        end -= 2;
        std::memcpy(end, Pairs + 2 * (v % 100), 2);
    }
    if (count == 1) *--end = static_cast<char>('0' + v % 10);
}

// The same for V below 2**32, four digits a step: the two pairs of a group below 10000 come
// from one multiplication (R * 5243 >> 19 is R / 100 there).
[[gnu::always_inline]] inline void Put_Digits_32(uint32_t v, char* end, int count) {
    for (; count >= 4; count -= 4) {
        const uint32_t rest = v / 10000;
        const uint32_t group = v - rest * 10000;
        const uint32_t high = (group * 5243) >> 19;
        end -= 4;
        std::memcpy(end, Pairs + 2 * high, 2);
        std::memcpy(end + 2, Pairs + 2 * (group - high * 100), 2);
        v = rest;
    }
    if (count >= 2) {
        end -= 2;
        std::memcpy(end, Pairs + 2 * (v % 100), 2);
        v /= 100;
        count -= 2;
    }
    if (count == 1) *--end = static_cast<char>('0' + v % 10);
}

inline void Put_Digits(uint64_t v, char* end, int count) {
    if (v <= UINT32_MAX)
        Put_Digits_32(static_cast<uint32_t>(v), end, count);
    else
        Put_Digits_64(v, end, count);
}

// The image of the common case in integer arithmetic: Aft up to 19 and |X| * 10**Aft below
// 2**64. With |X| = M * 2**E, |X| * 10**Aft = M * 10**Aft * 2**E is computed exactly in 128 bits
// and rounded half away from zero. Writes into First (room for 42 characters) and returns the
// end of the text, or nullptr for a value that this path does not take.
[[gnu::always_inline]] inline char* Write_Small(double x, int aft, char* first) {
    if (aft > 19) return nullptr;
    using Wide = unsigned __int128;
    const Binary b = Binary_Of(x);
    const int e = b.e;
    const Wide product = Wide{b.m} * Powers_Of_Ten[aft];  // below 2**117
    uint64_t v;  // |X| * 10**Aft, rounded
    if (e >= 0) {
        if (e > 10) return nullptr;
        const Wide scaled = product << e;
        if (scaled >> 64 != 0) return nullptr;
        v = static_cast<uint64_t>(scaled);
    } else if (-e >= 118) {
        v = 0;  // below a quarter of a unit
    } else {
        // Twice the magnitude, cut to an integer T; then (T + 1) / 2 cut is the magnitude plus
        // one half, cut: halves round away from zero (of the magnitude).
        const Wide twice = product >> (-e - 1);
        if (twice >> 64 != 0) return nullptr;
        const auto t = static_cast<uint64_t>(twice);
        v = (t >> 1) + (t & 1);
    }

    const uint64_t unit = Powers_Of_Ten[aft];
    const uint64_t whole = v / unit;
    char* out = first;
    // Negative zero has no sign; a negative value that rounds to zero keeps it.
    if (b.sign && x != 0.0) *out++ = '-';
    if (std::endian::native == std::endian::little && aft <= 8 && whole < 10000)
        return Write_Short(static_cast<uint32_t>(whole), static_cast<uint32_t>(v - whole * unit), aft, out);
    // The whole part has at most 20 digits ("0" when below one); then the point and the Aft
    // decimals with their leading zeros. Both are written from the right, the decimals first.
    int whole_digits = 1;
    if (whole <= UINT32_MAX)
        for (const auto w = static_cast<uint32_t>(whole); whole_digits < 10 && w >= Powers_Of_Ten[whole_digits];)
            ++whole_digits;
    else
        while (whole_digits < 20 && whole >= Powers_Of_Ten[whole_digits]) ++whole_digits;
    char* const point = out + whole_digits;
    if (aft == 0) {
        Put_Digits(whole, point, whole_digits);
        return point;
    }
    if (v <= UINT32_MAX && aft < 16) {
        // All digits at once, then the decimals moved one place to the right behind the point
        // (the room of Fixed_Capacity lies far beyond the 16 characters moved).
        Put_Digits_32(static_cast<uint32_t>(v), point + aft, whole_digits + aft);
        std::memmove(point + 1, point, 16);
    } else {
        Put_Digits(v - whole * unit, point + 1 + aft, aft);
        Put_Digits(whole, point, whole_digits);
    }
    *point = '.';
    return point + 1 + aft;
}

// The images that the integer path does not take, kept out of line so that the common path
// pays nothing for the frame of the library's conversion.
[[gnu::noinline]] char* Write_Exact(double x, int aft, char* first, char* limit) {
    // The C++ conversion is exact and rounds exact ties to even; ties are written with the one
    // decimal that makes them exact and then rounded away from zero here.
    const bool tie = Is_Tie(x, aft);
    const std::to_chars_result written =
        std::to_chars(first, limit - 1, x, std::chars_format::fixed, tie ? aft + 1 : aft);
    char* last = written.ptr;
    if (tie) {
        --last;  // the 5
        if (aft == 0) --last;  // and the point before it
        Increment(first, last);
    }
    // Negative zero has no sign; a negative value that rounds to zero keeps it.
    if (x == 0.0 && *first == '-') {
        std::memmove(first, first + 1, static_cast<size_t>(last - first - 1));
        --last;
    }
    return last;
}

}  // namespace

// Fixed_Capacity leaves Write_Exact the room of one digit more than the image has.
char* Write_Fixed(double x, int aft, char* out) {
    if (char* last = Write_Small(x, aft, out)) return last;
    return Write_Exact(x, aft, out, out + Fixed_Capacity(aft));
}

std::string Fixed(double x, int aft) {
    char buffer[Fixed_Capacity(64)];
    if (aft <= 64) return std::string(buffer, Write_Fixed(x, aft, buffer));
    std::vector<char> large(static_cast<size_t>(Fixed_Capacity(aft)));
    return std::string(large.data(), Write_Fixed(x, aft, large.data()));
}

}  // namespace Decimal_Image
