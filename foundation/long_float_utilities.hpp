// Double-precision reals: rounding to 32-bit integers (halves away from zero), tolerance
// predicates, and the real image and reader in any base from 2 to 16.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "foundation/errors.hpp"
#include "foundation/text.hpp"

namespace Long_Float_Utilities {

ORVEL_ERROR(LEXICAL_ERROR, "LONG_FLOAT_UTILITIES.LEXICAL_ERROR");

// The tolerance of the predicates: 2**-205.
constexpr double Tolerance = 1.9446922743316068e-62;

// The number of significant digits of a real in Base: 15 in base 10, 50 in base 2, 13 in base 16.
int Significant_Digits(int base);

// Conversions to 32-bit integers. Each raises CONSTRAINT_ERROR for X not strictly between
// -2147483648.5 and 2147483647.5 (or a NaN).
int32_t Round(double x);     // nearest, halves away from zero
int32_t Floor(double x);
int32_t Ceiling(double x);
int32_t Truncate(double x);  // toward zero
double Fraction(double x);   // X - Floor (X), in [0, 1)
double Abs_Fraction(double x);  // abs (X - Truncate (X))

inline bool Is_Zero(double x) { return x < Tolerance && x > -Tolerance; }
inline bool Is_Positive(double x) { return x > 0.0; }
inline bool Is_Negative(double x) { return x < 0.0; }
inline bool Is_Non_Negative(double x) { return x > 0.0 || Is_Zero(x); }
inline int32_t Sign(double x) { return x > 0.0 ? 1 : Is_Zero(x) ? 0 : -1; }
inline bool Equal(double x, double y) { return Is_Zero(x - y); }
// False beyond abs X > 2147483647.0; otherwise whether X is within the tolerance of an integer.
bool Is_Integral(double x);
// Smallest and largest element; CONSTRAINT_ERROR for an empty array.
double Minimum(std::span<const double> v);
double Maximum(std::span<const double> v);

// X in Base with Significant_Digits (Base) + 1 digits, the fraction digits truncated:
// " 3.250000000000001" for 3.25, "-0.500000000000000" for -0.5. A value whose integer part
// does not fit 32 bits gives "+********" or "-********". Indexed from 1.
std::string Image_In_Base(double x, int base = 10);

// The real read from Text in Base, the reverse of Image_In_Base: an optional "-", integer digits
// and a fraction after "." ("-3.5", ".5", "1A.8" in base 16); the fraction ends at the first
// character that is not a hexadecimal digit. LEXICAL_ERROR for a bad text; CONSTRAINT_ERROR for
// an empty or all-blank text.
double Value_In_Base(Text_View text, int base = 10);

}  // namespace Long_Float_Utilities
