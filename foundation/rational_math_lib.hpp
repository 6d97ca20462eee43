// Exact rational numbers: ratios of two 32-bit signed integers, always in lowest terms with a
// positive denominator (zero is 0/1). Every operation that leaves the 32-bit range raises a
// named error; nothing wraps around. Arithmetic overflow is Math_Exceptions::COMPUTE_ERROR with
// a message of its own per operation ("rational_math_lib:144"), which the pitch and factor
// arithmetic catch to fall back to reals; a zero denominator or divisor is
// Math_Exceptions::ARGUMENT_ERROR. Pure functions of their arguments.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/errors.hpp"
#include "foundation/text.hpp"

namespace Rational_Math_Lib {

// Invariant of every value an operation returns: gcd (|Numerator|, Denominator) = 1 and
// Denominator >= 1, so equality is the comparison of the fields. An arithmetic result may have
// the numerator -2147483648; negating it, its absolute value and its reciprocal then raise
// CONSTRAINT_ERROR.
struct Rational {
    int32_t Numerator = 0;
    int32_t Denominator = 1;

    friend bool operator==(const Rational&, const Rational&) = default;
};

// Construction, conversion, access.
// N/D reduced, the sign moved to the numerator. ARGUMENT_ERROR for D = 0; CONSTRAINT_ERROR when
// N or D is -2147483648.
Rational Make(int32_t n, int32_t d);
Rational To_Rational(int32_t i);
// The numerator of an integer; ARGUMENT_ERROR when the denominator is not 1.
int32_t To_Integer(Rational r);
double To_Long_Float(Rational r);
float To_Float(Rational r);
int32_t Max_Term(Rational r);
int32_t Min_Term(Rational r);
int32_t Sign(Rational r);

// Predicates.
inline bool Is_Zero(Rational r) { return r.Numerator == 0; }
inline bool Is_Positive(Rational r) { return r.Numerator > 0; }
inline bool Is_Non_Negative(Rational r) { return r.Numerator >= 0; }
inline bool Is_Negative(Rational r) { return r.Numerator < 0; }
inline bool Is_Integer(Rational r) { return r.Denominator == 1; }
// Numerator = Denominator + K (K = 1: the superparticular ratios such as 4/3); CONSTRAINT_ERROR
// when Denominator + K leaves the 32-bit range.
bool Is_Superparticular(Rational r, int32_t k);

// Arithmetic. Results are reduced; overflow is COMPUTE_ERROR with the operation's message.
Rational Add(Rational r1, Rational r2);
Rational Subtract(Rational r1, Rational r2);
Rational Negate(Rational r);    // CONSTRAINT_ERROR for the numerator -2147483648
Rational Absolute(Rational r);  // CONSTRAINT_ERROR for the numerator -2147483648
Rational Multiply(Rational r1, Rational r2);
Rational Multiply_Integer(int32_t i, Rational r);
Rational Multiply_By_Integer(Rational r, int32_t i);
Rational Divide(Rational r1, Rational r2);
Rational Divide_Integer_By(int32_t i, Rational r);
Rational Divide_By_Integer(Rational r, int32_t i);
Rational Reciprocal(Rational r);
Rational Reciprocal_Of_Integer(int32_t i);
// R to the integer power E; 0 to the power 0 is 1. ARGUMENT_ERROR for 0 to a negative power.
Rational Power(Rational r, int32_t e);
// Power without raising for the 32-bit range: nothing where Power raises COMPUTE_ERROR (a field
// of the power, or the magnitude of a negative exponent or numerator, beyond 32 bits), Power's
// value elsewhere; 0 to a negative power still raises ARGUMENT_ERROR.
std::optional<Rational> Try_Power(Rational r, int32_t e);
Rational Power_Of_Integer(int32_t b, int32_t e);
// R to the power P/Q, exactly: ARGUMENT_ERROR when the Q-th root is not exact (or R < 0).
Rational Rational_Power(Rational r, int32_t p, int32_t q);
// (a + c)/(b + d) reduced, through 64-bit sums when the 32-bit ones overflow.
Rational Mediant(Rational r1, Rational r2);

// Rounding to an integer.
int32_t Floor(Rational r);
int32_t Ceiling(Rational r);
// Nearest integer; an exact half rounds toward positive infinity (-1/2 gives 0).
int32_t Round(Rational r);
int32_t Truncate(Rational r);

// Comparisons, exact (the cross products are formed in 64 bits); they never fail.
bool Less(Rational r1, Rational r2);
bool Less_Or_Equal(Rational r1, Rational r2);
bool Greater(Rational r1, Rational r2);
bool Greater_Or_Equal(Rational r1, Rational r2);
Rational Maximum(Rational r1, Rational r2);
Rational Minimum(Rational r1, Rational r2);

// R1 - T * R2 with T the quotient R1 / R2 truncated: the sign of R1. COMPUTE_ERROR for R2 = 0
// or when the result does not fit.
Rational Remainder(Rational r1, Rational r2);
// As Remainder, with the sign of R2.
Rational Modulo(Rational r1, Rational r2);
// R - Floor (R), in [0, 1).
Rational Fraction_Part(Rational r);
// 0 for an integer, else Fraction_Part (R) - 1/2.
Rational Fraction_Minus_Half(Rational r);
// C / (E + R), reduced; COMPUTE_ERROR when E + R is zero or a value overflows.
Rational Continued_Fraction_Step(Rational r, int32_t c, int32_t e);

// Approximation of a real by a rational with denominator at most Max_Denominator (at least 1;
// a smaller bound is CONSTRAINT_ERROR). X must round to a 32-bit integer, else COMPUTE_ERROR.
// The nearest such rational; among equal errors the larger denominator.
Rational Nearest_Approximation(double x, int32_t max_denominator);
// The nearest such rational that is not above X.
Rational Approximation_Below(double x, int32_t max_denominator);
// The nearest such rational that is not below X.
Rational Approximation_Above(double x, int32_t max_denominator);
// The candidate u/n (u the rounded X * n, at least 1) whose logarithm is nearest to that of X.
// ARGUMENT_ERROR for X < 0; COMPUTE_ERROR for X = 0 or out of range.
Rational Log_Approximation(double x, int32_t max_denominator);

// " 5", " 3/4", "-3/4"; with Mixed, 7/4 is " 1 3/4" and -7/4 "-1 3/4". Indexed from 1.
std::string Image(Rational r, bool mixed = false);
// Reads an integer, N/D, or with Mixed also "I N/D" (the fraction takes the sign of I, and an
// integer part 0 gives the fraction alone). Each field is read by Int_Utilities::Value, so
// "3/4 cents" is 3/4. LEXICAL_ERROR for a bad text (a field beyond 32 bits included),
// ARGUMENT_ERROR for a zero denominator, COMPUTE_ERROR for a mixed form whose sum leaves 32 bits
// ("2147483647 1/2").
Rational Value(Text_View text, bool mixed = false);
// Value without Mixed, and without raising: nothing where it raises LEXICAL_ERROR or
// ARGUMENT_ERROR.
std::optional<Rational> Try_Value(Text_View text);

// Operators for the arithmetic and the comparisons.
inline Rational operator+(Rational a, Rational b) { return Add(a, b); }
inline Rational operator-(Rational a, Rational b) { return Subtract(a, b); }
inline Rational operator*(Rational a, Rational b) { return Multiply(a, b); }
inline Rational operator/(Rational a, Rational b) { return Divide(a, b); }
inline Rational operator-(Rational a) { return Negate(a); }
inline bool operator<(Rational a, Rational b) { return Less(a, b); }
inline bool operator<=(Rational a, Rational b) { return Less_Or_Equal(a, b); }
inline bool operator>(Rational a, Rational b) { return Greater(a, b); }
inline bool operator>=(Rational a, Rational b) { return Greater_Or_Equal(a, b); }

}  // namespace Rational_Math_Lib
