// The pitch value: the frequency ratio of a tone against the reference 1/1, held either exactly
// (a ratio of two 32-bit integers, with its real value kept beside it) or as a real ratio.
// Arithmetic stays exact while both operands are exact and the exact result fits; when the exact
// integers overflow, the same operation is done on the real ratios. A real result within 2**-48
// of 1 becomes the exact unison, so rounding noise never leaves an almost-unison real pitch.
// Comparisons that involve a real pitch use a relative tolerance of 1.0e-7.
//
// Every operation is a pure function of its arguments. Errors carry the messages "pitches:NNN"
// of their raising points; the text forms (the scale-file line syntax) are declared at the end.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "foundation/errors.hpp"
#include "foundation/rational_math_lib.hpp"
#include "foundation/text.hpp"

namespace Pitches {

using Rational_Math_Lib::Rational;

// A pitch record: the kind, the linear ratio (0.0 .. largest double, never negative, infinite or
// NaN) and, for an exact pitch, the normalised ratio whose quotient Ratio is. A default pitch is
// the unset record: a real pitch of ratio 0.0.
class Pitch {
public:
    constexpr Pitch() noexcept = default;

    constexpr bool Is_Rational() const noexcept { return is_rational_; }
    constexpr double Ratio() const noexcept { return ratio_; }
    // The exact value; meaningful only for an exact pitch (see Rational_Value for the checked form).
    constexpr Rational Exact() const noexcept { return value_; }

    // An exact pitch of a non-negative normalised R (unchecked; From_Rational checks).
    static constexpr Pitch Make_Exact(Rational r) noexcept {
        return Pitch(true, static_cast<double>(r.Numerator) / static_cast<double>(r.Denominator), r);
    }
    // A real pitch of ratio X as it is: no unison snap, no range check.
    static constexpr Pitch Make_Real(double x) noexcept { return Pitch(false, x, Rational{}); }

private:
    constexpr Pitch(bool is_rational, double ratio, Rational value) noexcept
        : is_rational_(is_rational), ratio_(ratio), value_(value) {}

    bool is_rational_ = false;
    double ratio_ = 0.0;
    Rational value_{};
};

// The exact unison 1/1 and the exact octave 2/1.
inline constexpr Pitch Unison = Pitch::Make_Exact(Rational{1, 1});
inline constexpr Pitch Octave = Pitch::Make_Exact(Rational{2, 1});

// ---- Construction and access ------------------------------------------------------------------

// True when X may be the ratio of a pitch: 0 .. largest double, not NaN.
constexpr bool Is_Ratio_Of_Pitch(double x) noexcept { return x >= 0.0 && x <= std::numeric_limits<double>::max(); }
// The distance from 1 within which a real result becomes the exact unison: 2**-48, inclusive.
inline constexpr double Snap_Distance = 3.552713678800501e-15;
// Unison when abs (X - 1) <= 2**-48, else a real pitch of ratio X; the caller keeps X in
// 0 .. largest double.
inline Pitch From_Float(double x) {
    if (std::fabs(x - 1.0) <= Snap_Distance) return Unison;
    return Pitch::Make_Real(x);
}
// The exact pitch R; ARGUMENT_ERROR "pitches:57" for a negative R.
Pitch From_Rational(Rational r);
// The exact pitch N/1; CONSTRAINT_ERROR for a negative N.
Pitch From_Integer(int32_t n);
// The exact pitch of N/D (ARGUMENT_ERROR of Rational_Math_Lib::Make for D = 0; "pitches:57" for
// a negative quotient).
Pitch From_Fraction(int32_t n, int32_t d);
// A real pitch with the ratio of P, without the unison snap.
Pitch To_Float_Pitch(const Pitch& p);
// The exact value; ARGUMENT_ERROR "pitches:37" for a real pitch.
Rational Rational_Value(const Pitch& p);
inline double Ratio_Of(const Pitch& p) { return p.Ratio(); }
inline bool Is_Rational(const Pitch& p) { return p.Is_Rational(); }
// Whole-record equality: same kind, same ratio, and for exact pitches the same fraction. A real
// pitch of ratio 1.0 is not identical to Unison.
bool Identical(const Pitch& p, const Pitch& q);
// True for the exact 1/1 and for any pitch whose ratio lies within 2**-50 of 1.
bool Is_Unison(const Pitch& p);
// The size in octaves; -3.4028234663852886e38 for a ratio of 0.
inline double Log2_Of(const Pitch& p) { return p.Ratio() > 0.0 ? std::log2(p.Ratio()) : -3.4028234663852886e38; }
// The pitch of a size in octaves: Unison when abs (X) < 3.0e-26, else the real 2**X (no snap).
// COMPUTE_ERROR "scale_math:190" on overflow, "pitches:316" for a NaN.
Pitch From_Octaves(double x);

// ---- Arithmetic (COMPUTE_ERROR with the message given, unless said otherwise) -----------------

Pitch Multiply(const Pitch& p, const Pitch& q);               // "pitches:87"
Pitch Multiply_Integer(int32_t n, const Pitch& p);            // "pitches:102"; N >= 0
Pitch Divide(const Pitch& p, const Pitch& q);                 // "pitches:116"
Pitch Divide_Integer(const Pitch& p, int32_t n);              // "pitches:131"
Pitch Power(const Pitch& p, int32_t n);                       // "pitches:149"
Pitch Power_Pitch(const Pitch& p, const Pitch& q);            // "pitches:173" (Power keeps 149)
Pitch Power_Float(const Pitch& p, double e);                  // "pitches:190" (Power keeps 149)
Pitch Add(const Pitch& p, const Pitch& q);                    // "pitches:202"
Pitch Absolute_Difference(const Pitch& p, const Pitch& q);    // "pitches:216"
Pitch Reciprocal(const Pitch& p);                             // "pitches:294" for a zero pitch
// P when its ratio is at least 1.0, else its reciprocal: the interval taken upward.
Pitch Ascending(const Pitch& p);
// Exact when the numerator and denominator are both perfect squares.
Pitch Sqrt(const Pitch& p);
Pitch Arithmetic_Mean(const Pitch& p, const Pitch& q);        // "pitches:345"
Pitch Geometric_Mean(const Pitch& p, const Pitch& q);         // "pitches:87" from the product
// "pitches:366"; two exact zeros: the ARGUMENT_ERROR of the exact division.
Pitch Harmonic_Mean(const Pitch& p, const Pitch& q);
// P itself when P = Q; else the root of the mean of the squares.
Pitch Quadratic_Mean(const Pitch& p, const Pitch& q);
// (a + c) / (b + d) of two exact pitches; ARGUMENT_ERROR "pitches:385" when either is real.
Pitch Mediant(const Pitch& p, const Pitch& q);
// The larger (smaller) by "<"; on a tie the second operand.
Pitch Max(const Pitch& p, const Pitch& q);
Pitch Min(const Pitch& p, const Pitch& q);
// P divided by the period until it lies at or below the period (a period above unison) or at or
// above it (a period below unison); only the side away from unison is reduced. ARGUMENT_ERROR
// "pitches:235" for a zero P or a period that is unison within the tolerance.
Pitch Reduce(const Pitch& p, const Pitch& period);
// P brought into the period from either side; COMPUTE_ERROR "pitches:258" for what Reduce
// refuses.
Pitch Reduce_Either_Side(const Pitch& p, const Pitch& period);
// Q ** N with N the rounded (truncated) quotient of the sizes of P and Q. ARGUMENT_ERROR
// "pitches:265" ("pitches:277") when Q is identical to Unison.
Pitch Round_To_Multiple(const Pitch& p, const Pitch& q);
Pitch Truncate_To_Multiple(const Pitch& p, const Pitch& q);

// ---- Comparisons: exact for two exact pitches, else on the ratios with a relative 1.0e-7 ------

bool Equal(const Pitch& p, const Pitch& q);
bool Less(const Pitch& p, const Pitch& q);
bool Less_Equal(const Pitch& p, const Pitch& q);
bool Greater(const Pitch& p, const Pitch& q);
bool Greater_Equal(const Pitch& p, const Pitch& q);

inline Pitch operator*(const Pitch& p, const Pitch& q) { return Multiply(p, q); }
inline Pitch operator*(int32_t n, const Pitch& p) { return Multiply_Integer(n, p); }
inline Pitch operator/(const Pitch& p, const Pitch& q) { return Divide(p, q); }
inline Pitch operator/(const Pitch& p, int32_t n) { return Divide_Integer(p, n); }
inline Pitch operator+(const Pitch& p, const Pitch& q) { return Add(p, q); }
inline bool operator<(const Pitch& p, const Pitch& q) { return Less(p, q); }
inline bool operator<=(const Pitch& p, const Pitch& q) { return Less_Equal(p, q); }
inline bool operator>(const Pitch& p, const Pitch& q) { return Greater(p, q); }
inline bool operator>=(const Pitch& p, const Pitch& q) { return Greater_Equal(p, q); }

// ---- Text forms: the scale-file line syntax ---------------------------------------------------

// An exact pitch as ' 3/2' (the denominator 1 written too); a real pitch as its size in cents
// with Aft decimals, with " cents" when Unit is set. Never fails: "********* cents" at worst.
std::string Image(const Pitch& p, bool unit, int aft);
// One pitch from a scale-file pitch line: the text from the first "!" on is a comment; a "."
// before any "/" makes a size in cents; "|...>" a vector of prime exponents; else an exact ratio;
// a text that the ratio reader refuses is read once more as a real ratio. The value is read
// whole, as Scale_Math reads a number whole (blanks may stand around the "/" of a ratio), and
// only blanks may come before it; after it and a blank the rest of the line is a comment too
// ("5/4 major third"). A value that runs on into other characters (" 701,955", "12abc", "1.5e",
// a size in cents followed by "/") is refused with "pitches:538", where the readers of its form
// would have read a part of it. LEXICAL_ERROR when no form accepts the text, and "pitches:486"
// for a real ratio that is not positive and finite ("|-2147483648 1>", "0/2.5"): such a pitch
// could not be written back. COMPUTE_ERROR of a size that no real can hold passes.
Pitch Value(Text_View text);
// As Value without the comment cut, but a number with a point is an exact linear ratio (up to 7
// significant decimals; more give a real ratio). The text is the value alone, read whole (blanks
// around it allowed). LEXICAL_ERROR "pitches:600".
Pitch Value_Exact_Decimal(Text_View text);
// Value and Value_Exact_Decimal without their LEXICAL_ERROR: nothing where they raise it; what
// else they raise passes. For readers that turn a refusal into an error of their own (a raised
// error costs far more than the reading).
std::optional<Pitch> Try_Value(Text_View text);
std::optional<Pitch> Try_Value_Exact_Decimal(Text_View text);
// Try_Value of a text that holds the value alone, as a command parameter does: after the value
// only blanks (and a comment from "!" on) may follow.
std::optional<Pitch> Try_Value_Whole(Text_View text);
// True only when Value (Exact: Value_Exact_Decimal) surely refuses Text with LEXICAL_ERROR: no
// "|" (a vector) and a letter before any digit, or (not Exact) no letter or digit at all. Every
// reader wants a digit as the first letter or digit of its text. Callers that would catch the
// error use it to refuse words at once; False says nothing.
bool Is_Surely_No_Value(std::string_view text, bool exact);
// The exponents of the primes 2, 3, 5 ... separated by blanks, "," "[" or "]", each an integer
// or a number or ratio read whole. LEXICAL_ERROR "pitches:494" for no token, "pitches:515" for a
// token that is no number (a ratio with a zero denominator included); COMPUTE_ERROR of a size
// that no real can hold passes.
Pitch Value_Monzo(Text_View text);
// One real, or two reals joined by "/", as a real pitch (never exact, never snapped).
// LEXICAL_ERROR "pitches:522" (empty), "pitches:527" ("/" first or last), "pitches:534" (a value
// outside 0 .. largest double), "scale_math:333" (an operand that is no number).
Pitch Value_Float_Ratio(Text_View text);

}  // namespace Pitches
