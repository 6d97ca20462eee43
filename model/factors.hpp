// Exact-or-real numbers for the scale generators: coefficients and terms of recurrences and
// series, shift amounts and multipliers. A factor stays an exact ratio while the 32-bit exact
// arithmetic fits and turns real when it overflows; unlike a pitch it may be negative, zero or
// any real. A real result within 2**-50 of 1 snaps to the exact 1. Values are copied freely.
#pragma once

#include <cstdint>

#include "foundation/errors.hpp"
#include "foundation/rational_math_lib.hpp"
#include "foundation/text.hpp"

namespace Factors {

struct Factor {
    bool Exact = true;
    double Value = 0.0;                  // always set; the quotient of Ratio for an exact factor
    Rational_Math_Lib::Rational Ratio{};  // meaningful only when Exact
};

// The one-snap tolerance: 2**-50.
constexpr double One_Tolerance = 8.881784197001252e-16;

inline constexpr Factor Zero{true, 0.0, {0, 1}};
inline constexpr Factor One{true, 1.0, {1, 1}};
inline constexpr Factor Two{true, 2.0, {2, 1}};

inline double To_Long_Float(Factor f) { return f.Value; }
// The ratio of an exact factor; ARGUMENT_ERROR for a real one.
Rational_Math_Lib::Rational To_Rational(Factor f);
// One when abs (X - 1) < 2**-50, else a real factor of value X.
Factor From_Long_Float(double x);
// The exact factor R (stored as given; callers pass reduced ratios).
Factor From_Ratio(Rational_Math_Lib::Rational r);
Factor From_Integer(int32_t n);

// Exact while both operands are exact and the exact result fits; otherwise the real operation,
// one-snapped. COMPUTE_ERROR for a CONSTRAINT_ERROR inside the exact step; Divide passes the
// ARGUMENT_ERROR of an exact zero divisor (a real division by 0.0 gives an infinite or NaN value).
Factor Multiply(Factor a, Factor b);
Factor Divide(Factor a, Factor b);
Factor Add(Factor a, Factor b);
Factor Subtract(Factor a, Factor b);
// CONSTRAINT_ERROR for an exact numerator of -2147483648; a real -1.0 gives the exact One.
Factor Negate(Factor a);

inline bool Is_Exact(Factor f) { return f.Exact; }
inline bool Is_Zero(Factor f) { return f.Value < One_Tolerance && f.Value > -One_Tolerance; }
bool Is_One(Factor f);
inline bool Is_Negative(Factor f) { return f.Value < 0.0; }

// An exact factor from a ratio text ("3/2", "2"), else a real factor (not snapped) from a real
// text ("1.5", "1,5", "1.0"). LEXICAL_ERROR when neither reads; ARGUMENT_ERROR for a zero
// denominator.
Factor Value(Text_View text);
// The real value of such a text, with the same errors.
double Value_To_Long_Float(Text_View text);
// Value of a text that is one number or ratio read whole (Scale_Math::Is_Whole_Ratio: no decimal
// comma, nothing after the number), for the values a user gives; LEXICAL_ERROR "factors:153" for
// any other text, else the errors of Value.
Factor Whole_Value(Text_View text);

inline Factor operator*(Factor a, Factor b) { return Multiply(a, b); }
inline Factor operator/(Factor a, Factor b) { return Divide(a, b); }
inline Factor operator+(Factor a, Factor b) { return Add(a, b); }
inline Factor operator-(Factor a, Factor b) { return Subtract(a, b); }
inline Factor operator-(Factor a) { return Negate(a); }

}  // namespace Factors
