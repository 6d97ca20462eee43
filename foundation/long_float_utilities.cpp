#include "foundation/long_float_utilities.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/character_utilities.hpp"
#include "foundation/checked.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/integer_utilities.hpp"

namespace Long_Float_Utilities {

namespace {

// The error of the integer fields that the real reader reads; turned into LEXICAL_ERROR.
ORVEL_ERROR(FIELD_ERROR, "LONG_FLOAT_UTILITIES.LEXICAL_ERROR");

// Significant digits by base: 15 * log 10 / log base, rounded.
constexpr int Digits_Of_Base[17] = {0, 0, 50, 32, 25, 22, 20, 18, 17, 16, 15, 15, 14, 14, 14, 13, 13};

// A field of Text read as a 64-bit integer in Base.
int64_t Field(Text_View text, int base) {
    return Integer_Utilities::Value<int64_t, FIELD_ERROR>(text, base, "floating_point_utilities");
}

}  // namespace

int Significant_Digits(int base) { return Digits_Of_Base[base]; }

int32_t Round(double x) { return Checked::Round(x); }

int32_t Floor(double x) {
    int32_t r = Round(x);
    return r > x ? Checked::Sub(r, 1) : r;
}

int32_t Ceiling(double x) {
    int32_t r = Round(x);
    return r < x ? Checked::Add(r, 1) : r;
}

int32_t Truncate(double x) { return x < 0.0 ? Ceiling(x) : Floor(x); }

double Fraction(double x) { return x - Floor(x); }

double Abs_Fraction(double x) { return std::fabs(x - Truncate(x)); }

bool Is_Integral(double x) {
    if (std::fabs(x) > 2147483647.0) return false;
    return std::fabs(Round(x) - x) < Tolerance;
}

double Minimum(std::span<const double> v) {
    if (v.empty()) throw CONSTRAINT_ERROR();
    return *std::min_element(v.begin(), v.end());
}

double Maximum(std::span<const double> v) {
    if (v.empty()) throw CONSTRAINT_ERROR();
    return *std::max_element(v.begin(), v.end());
}

std::string Image_In_Base(double x, int base) {
    const int h = Significant_Digits(base);
    // A relative nudge of 2**-51 away from zero, so that truncated digits do not end in a run of
    // nines for values that are exact in decimal.
    const double y = x + x * std::ldexp(1.0, -50) * 0.5;
    int32_t t;
    try {
        t = Truncate(y);
    } catch (const CONSTRAINT_ERROR&) {
        return std::string(x < 0.0 ? "-" : "+") + "********";
    }
    std::string image = Int_Utilities::Image(t, base);
    if (x < 0.0) image[0] = '-';
    const int fraction_digits = h - static_cast<int>(image.size()) + 2;
    image += '.';
    double f = std::fabs(y - t);
    for (int k = 0; k < fraction_digits; ++k) {
        int32_t digit = Truncate(f * base);
        image += Character_Utilities::Hex_Digit(digit);
        f = std::fabs(f * base - digit);
    }
    return image;
}

double Value_In_Base(Text_View text, int base) {
    int h = Significant_Digits(base);
    const int first = text.First(), last = text.Last();
    int p = first;
    while (p <= last && text.At(p) == ' ') ++p;
    if (p > last) throw CONSTRAINT_ERROR();

    // The point, and the run of hexadecimal digits after it: the fraction field Q + 1 .. E.
    int q = p;
    while (q <= last && text.At(q) != '.') ++q;
    int e = q;
    while (e + 1 <= last && Character_Utilities::Is_Hex_Digit(text.At(e + 1))) ++e;

    const bool negative = text.At(p) == '-';
    if (negative) ++h;  // the sign counts as a character
    const int n = q - p;
    try {
        if (n > h) {
            // More integer digits than are significant: read the first H, scale the rest.
            return static_cast<double>(Field(text.Slice(p, p + h - 1), base)) * std::pow(static_cast<double>(base), n - h);
        }
        const double i = n == 0 ? 0.0 : static_cast<double>(Field(text.Slice(p, q - 1), base));
        int m = h - n + 2;
        if (m <= 0 || q >= last) return i;
        int z = 0;
        while (q + 1 + z <= e && text.At(q + 1 + z) == '0') ++z;
        const int s = e - q - z;
        if (s < 1) return i;
        m = std::min(m, s);
        double k = static_cast<double>(Field(text.Slice(q + 1 + z, q + z + m), base));
        for (int step = 0; step < m + z; ++step) k /= base;
        return negative ? i - k : i + k;
    } catch (const FIELD_ERROR&) {
        throw LEXICAL_ERROR(Raise_Point("floating_point_utilities", 268, "long_float_utilities", 3));
    }
}

}  // namespace Long_Float_Utilities
