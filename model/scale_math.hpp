// The numeric toolbox of the scale model: gcd and lcm, square roots, logarithms and
// exponentials with named errors, rounding of reals to integers, the split of a size into
// semitones, the factorisation of ratios into prime exponents, and the number images that every
// listing shows (sizes in cents, plain and fixed-width reals, duodecimal reals, ratios) with the
// readers of real numbers as users type them. Sizes are in octaves; cents are octaves * 1200.
// Continued fractions and rational approximation are in scale_math_fractions.hpp.
//
// Errors raised here are Math_Exceptions errors with the message "scale_math:N"; CONSTRAINT_ERROR
// and Numerics::ARGUMENT_ERROR pass through where stated. Arrays are spans; an index that a result
// reports is a position in the span (0 for its first element). Pure functions.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/decimal_image.hpp"
#include "foundation/errors.hpp"
#include "foundation/rational_math_lib.hpp"
#include "foundation/text.hpp"

namespace Scale_Math {

using Rational_Math_Lib::Rational;

// ---- Integer operations -------------------------------------------------------------------------

// Greatest common divisor of two positive integers; CONSTRAINT_ERROR for an argument below 1.
int32_t Gcd(int32_t a, int32_t b);
// B * (A / Gcd (A, B)); COMPUTE_ERROR when above 2147483647.
int32_t Lcm(int32_t a, int32_t b);
// Integer_Math's gcd and lcm of an array.
int32_t Gcd_Of_Array(std::span<const int32_t> v);
// The same gcd for naturals; CONSTRAINT_ERROR for a negative element.
int32_t Gcd_Of_Naturals(std::span<const int32_t> v);
int32_t Lcm_Of_Array(std::span<const int32_t> v);

struct Integer_Sqrt_Result {
    int32_t Root;
    bool Exact;  // N is a perfect square and Root its square root
};
// CONSTRAINT_ERROR for N < 0. For a non-square N, Root is where the iteration stopped.
Integer_Sqrt_Result Integer_Sqrt(int32_t n);
// True for 1, 2, 4 ... 2**30; false for 0 and negative N.
bool Is_Power_Of_Two(int32_t n);
// Euler's totient; 0 gives 0. CONSTRAINT_ERROR for N < 0.
int32_t Totient(int32_t n);

struct Ratio_Root_Result {
    int32_t Power;  // the largest K for which N/D is a K-th power of a ratio
    Rational Root;  // that ratio
};
// 9/4 gives (2, 3/2), 6/5 gives (1, 6/5). CONSTRAINT_ERROR for N or D below 1.
Ratio_Root_Result Ratio_Root(int32_t n, int32_t d);
// Signed number of steps of generator G from 0 to residue R in a cycle of N: the smallest k >= 1
// with k * G = R (mod N) upward, -k with -k * G = R (mod N) downward; 0 for R = 0.
// ARGUMENT_ERROR when G >= N, R >= N, N = 1 or gcd (G, N) /= 1; CONSTRAINT_ERROR for G = 0 or
// R < 0.
int32_t Generator_Steps_To(int32_t n, int32_t g, int32_t r, bool downward);
// The number of generator steps, up or down, from 0 to residue R in a cycle of N: the first k
// from -(N / 2) to N / 2 with k * G = R (mod N) gives abs k; N when there is none (and for a
// negative N). CONSTRAINT_ERROR for N = 0.
int32_t Generator_Distance(int32_t g, int32_t r, int32_t n);
// B (j) := lcm (A) / A at the mirrored place: 4, 5, 6 gives 10, 12, 15. An empty A leaves B
// untouched; ARGUMENT_ERROR when the lengths differ.
void Reciprocal_Chord(std::span<const int32_t> a, std::span<int32_t> b);

// ---- Real operations ----------------------------------------------------------------------------

// Square root by Newton's iteration; ARGUMENT_ERROR for X < 0.
double Sqrt(double x);
// Logarithms: ARGUMENT_ERROR for X < 0, CONSTRAINT_ERROR for X = 0.
double Log2(double x);
double Log10(double x);
double Ln(double x);
// 2 ** X (octaves to a ratio), as e ** (X * ln 2); COMPUTE_ERROR when not finite.
double Exp2(double x);
// e ** X, exactly 1.0 for X = 0; COMPUTE_ERROR when not finite.
double Exp(double x);
// X ** Y. COMPUTE_ERROR for 0 to a negative power or a result that is not finite;
// Numerics::ARGUMENT_ERROR for X < 0 and for 0 ** 0.
double Power(double x, double y);
// The cumulative standard normal distribution, by a polynomial approximation.
double Normal_Distribution(double x);
// Rounding to integers; COMPUTE_ERROR when the result does not fit 32 bits or X is a NaN.
int32_t Floor(double x);
int32_t Ceiling(double x);
int32_t Truncate(double x);
// X - Y * floor (X / Y), with the sign of Y; COMPUTE_ERROR for Y = 0.
double Float_Mod(double x, double y);
// X / Y rounded (halves away from zero); COMPUTE_ERROR when it cannot be rounded (Y = 0 too).
int32_t Rounded_Quotient(double x, double y);
// The multiple of Y nearest to X; errors as Rounded_Quotient.
double Nearest_Multiple(double x, double y);
// The other integer neighbour of X / Y (N = X / Y rounded itself when X is within 1.0e-6 * X of
// N * Y); COMPUTE_ERROR as Rounded_Quotient, or when the neighbour leaves the 32-bit range.
int32_t Second_Nearest_Quotient(double x, double y);
// 1 / min (X, 1.0) rounded: 1 for X >= 1 and for a NaN. CONSTRAINT_ERROR for X <= 0 or when
// 1 / X cannot be rounded.
int32_t Rounded_Reciprocal(double x);

struct Semitone_Split {
    int32_t Semitones;
    int32_t Remainder;  // in units of 1 / Resolution semitone, within half a semitone
};
// A size in octaves as whole semitones and a remainder (Resolution 100: cents). When a rounding
// fails (Resolution 0 included) the result is (X * 12 rounded, 0); COMPUTE_ERROR when that fails.
Semitone_Split Split_Semitones(double x, double resolution);
// The position in Values of the first element nearest to X; ARGUMENT_ERROR for an empty array.
int Nearest_Index(std::span<const double> values, double x);

// ---- Factorisation of ratios --------------------------------------------------------------------

// The prime factorisation of N/D written from the first element of Primes and Exponents, by
// ascending prime, the exponents of D negative (D's entry first when N and D share a prime);
// returns the number of entries. Errors of Integer_Math::Factorize for too many primes in N or D
// or a negative N or D; CONSTRAINT_ERROR when the entries do not fit the arrays.
int32_t Factorize_Ratio(int32_t n, int32_t d, std::span<int32_t> primes, std::span<int32_t> exponents);

struct Ratio_Rest {
    int32_t Numerator;
    int32_t Denominator;
};
// Divides every given prime out of N/D: Exponents (K) receives the power of Primes (K); the
// result is what remains. CONSTRAINT_ERROR for a negative N or D, a prime 0, or Exponents
// shorter than Primes; COMPUTE_ERROR for a prime 1 (or -1) or an N or D of 0.
Ratio_Rest Factorize_Over(int32_t n, int32_t d, std::span<const int32_t> primes, std::span<int32_t> exponents);
// N/D mapped prime by prime into an equal division of Step octaves: the sum of exponent *
// (Log2 (prime) / Step rounded). COMPUTE_ERROR when a rounding fails or the sum overflows.
int32_t Equal_Steps_Of_Ratio(int32_t n, int32_t d, double step);

// ---- Number images and readers ------------------------------------------------------------------

// X with Aft decimals (0 .. 255), rounded half away from zero: one leading blank when not
// negative (" 3.14", " 3" for 2.5 with Aft 0), a "-" when negative ("-0.0" for -0.04 with one
// decimal). Values too large for 30 characters (and infinities and NaNs) give
// Long_Float_Utilities::Image_In_Base (X, 10). CONSTRAINT_ERROR for Aft outside 0 .. 255.
std::string Float_Image(double x, int aft);
// Float_Image (X, Decimals) without the zeros that end its decimals, and without the point when
// no decimal is left: " 0.15641287" for 0.156412870 with 9 decimals, "-2" for -2.0. Images
// in another form (too large a value) are kept as they are. CONSTRAINT_ERROR as Float_Image.
std::string Trimmed_Float_Image(double x, int decimals);
// Float_Image (X * 1200.0, Aft), with " cents" appended when Unit is true.
std::string Cents_Image(double x, int aft, bool unit);
// Where Cents_Image_Into writes: room for a fixed-point image of up to 255 decimals behind its
// blank and the unit, and a string for an image in another form (too large a value).
struct Image_Buffer {
    char chars[600];
    std::string spill;
    size_t point = 0;  // the index of the first "." in the last image; its length when none
};
// Cents_Image_Into of the size of Cents cents for the images that are not short (also for Aft
// beyond 8, and the error for Aft outside 0 .. 255).
std::string_view Long_Cents_Image_Into(double cents, int aft, bool unit, Image_Buffer& buffer);
// The short image of Cents_Image_Into from Scaled, the magnitude of Cents * 10**Aft rounded half
// away from zero, for Aft from 0 to 8: the sign or blank and the digits written in words into
// Buffer, and Buffer.point set. An empty text (Buffer untouched) when the integer part is from
// 10**4 on, where the image is not short.
[[gnu::always_inline]] inline std::string_view Short_Cents_Image_Into(double cents, uint64_t scaled, int aft, bool unit,
                                                                      Image_Buffer& buffer) {
    namespace Short = Decimal_Image::Short;
    const uint64_t ten_power = Short::Powers_Of_Ten[aft];
    const uint64_t whole = scaled / ten_power;
    if (whole >= 10000) return {};
    char* const chars = buffer.chars;
    chars[0] = Short::Signed(cents) ? '-' : ' ';
    char* const end =
        Short::Write_Short(static_cast<uint32_t>(whole), static_cast<uint32_t>(scaled - whole * ten_power), aft, chars + 1);
    size_t length = static_cast<size_t>(end - chars);
    buffer.point = aft == 0 ? length + (unit ? 6 : 0) : length - static_cast<size_t>(aft) - 1;
    if (unit) {
        std::memcpy(end, " cents", 6);
        length += 6;
    }
    return std::string_view(chars, length);
}
// The text of Cents_Image (X, Aft, Unit), written into Buffer instead of a new string, for the
// listings that copy each image into a line; valid while Buffer lives. Sets Buffer.point.
// CONSTRAINT_ERROR as Float_Image. In line where the listings call it: the short images, an
// integer part below 10**4 once rounded and at most 8 decimals, by Short_Cents_Image_Into.
inline std::string_view Cents_Image_Into(double x, int aft, bool unit, Image_Buffer& buffer) {
    namespace Short = Decimal_Image::Short;
    const double cents = x * 1200.0;
    uint64_t scaled;
    if (!Short::Words || static_cast<unsigned>(aft) > 8 || !Short::Scaled_Magnitude(cents, aft, scaled))
        return Long_Cents_Image_Into(cents, aft, unit, buffer);
    const std::string_view image = Short_Cents_Image_Into(cents, scaled, aft, unit, buffer);
    return image.empty() ? Long_Cents_Image_Into(cents, aft, unit, buffer) : image;
}
// X in exactly Width characters (2 .. 257): the image with Width - 2 decimals, cut after Width
// characters without rounding: " 3.141592" for pi with Width 9. Too large a value gives
// Long_Float_Utilities::Image_In_Base (X, 10) uncut. CONSTRAINT_ERROR for another Width.
std::string Width_Image(double x, int width);
// X in base 12 with Digits places, ten and eleven written T and E: " 10.60" for 12.5 with two
// places. Stars ("*********", "-********") when the text would pass 24 characters.
// COMPUTE_ERROR when abs X does not fit 32 bits (or is a NaN).
std::string Duodecimal_Image(double x, int digits);
// The plain image of R, "/1" added for an integer: " 3/2", " 2/1", "-1/2", " 0/1".
std::string Rational_Image(Rational r);
// The room that Rational_Image_Into needs.
constexpr int Rational_Image_Capacity = 24;
// Writes Rational_Image (R) at Out, which has room for Rational_Image_Capacity characters;
// returns the end of the text.
char* Rational_Image_Into(Rational r, char* out);
namespace Ratio_Digits {
// The digits of V (below 10**11) at Out; the end. The terms of most ratios have one or two,
// written in line; the longer ones by Put_Long_Natural.
char* Put_Long_Natural(uint64_t v, char* out);
[[gnu::always_inline]] inline char* Put_Natural(uint64_t v, char* out) {
    if (v >= 100) return Put_Long_Natural(v, out);
    if (v < 10) {
        *out = static_cast<char>('0' + v);
        return out + 1;
    }
    std::memcpy(out, Decimal_Image::Short::Pairs + 2 * v, 2);
    return out + 2;
}
}  // namespace Ratio_Digits
// The same, and Slash set to the index of the "/" in the text.
inline char* Rational_Image_Into(Rational r, char* out, size_t& slash) {
    // Through 64 bits, as Rational_Math_Lib::Image writes them: the sign or a blank, the digits
    // of the numerator, "/" and the digits of the denominator ("/1" for an integer).
    const int64_t n = r.Numerator, d = r.Denominator;
    char* const first = out;
    *out++ = n < 0 ? '-' : ' ';
    out = Ratio_Digits::Put_Natural(static_cast<uint64_t>(n < 0 ? -n : n), out);
    const auto at = static_cast<size_t>(out - first);
    *out = '/';
    slash = at;
    return Ratio_Digits::Put_Natural(static_cast<uint64_t>(d < 0 ? -d : d), out + 1);
}
// The index of the "/" in Rational_Image (R): one more than the numerator's digits.
inline size_t Rational_Image_Slash(Rational r) {
    const int64_t n = r.Numerator;
    size_t slash = 2;
    for (uint64_t v = static_cast<uint64_t>(n < 0 ? -n : n); v >= 10; v /= 10) ++slash;
    return slash;
}
// A real as users type it: "," serves as the decimal point, whatever follows the number is
// ignored ("12 cents" is 12.0, "3/2" is 3.0, "1,5" is 1.5), and an exponent may follow
// (" -2.5e1"). LEXICAL_ERROR for a text that does not begin with a number (a blank text too) or
// whose value is not finite.
double Float_Value(Text_View text);
// Float_Value without its error: nothing where it raises LEXICAL_ERROR. For readers that try a
// text as a real and go on to another form when it is none.
std::optional<double> Try_Float_Value(Text_View text);
// A ratio ("5/4", "2") as its quotient, or else a real read by Float_Value ("1.5", "440,5").
// LEXICAL_ERROR when neither reads; ARGUMENT_ERROR for a zero denominator.
double Ratio_Value(Text_View text);

// ---- Numbers read whole -------------------------------------------------------------------------
//
// The readers above take the number at the front of a text and ignore what follows it. A value
// that a user gives (a command parameter, an answer to a question) is read whole instead: the text
// is one number, or it is refused. A number here is written as these readers read it to its end:
// an optional sign "+" or "-", then decimal digits with single "_" between them, optionally a
// point "." and more digits (".5" and "3." too), optionally an exponent "e" or "E", a sign and
// digits (not after a point without digits); or an integer in the based form B#digits# (B from 2
// to 16). The decimal comma is no part of a number read whole: "2,5" is no number (the windows
// give the point, whatever the user's locale).

// Where the number that begins at Position of Text ends, and what it holds.
struct Number_Extent {
    size_t End = 0;         // the position after it
    bool Point = false;     // a decimal point
    bool Exponent = false;  // an exponent
    bool Based = false;     // the based form
};
// The number at Position (no blank before it), or nothing when none begins there.
std::optional<Number_Extent> Scan_Number(std::string_view text, size_t position);

// A number, or two numbers joined by "/" with blanks allowed around the "/", from Position on.
struct Ratio_Extent {
    size_t First = 0;                 // where the first number begins
    size_t End = 0;                   // the position after the last number
    Number_Extent Numerator;
    std::optional<Number_Extent> Denominator;  // after the "/", when there is one
};
// The ratio at Position (no blank before it), or nothing when no number begins there or a "/"
// after it is not followed by a number. A based number joined to one with a point or an exponent
// is no ratio here (the real reader does not read the based form).
std::optional<Ratio_Extent> Scan_Ratio(std::string_view text, size_t position);

// Whether Text, with blanks before and after, is one number or ratio read whole.
bool Is_Whole_Ratio(Text_View text);

// Float_Value of a text that is one number (blanks around it allowed, no ratio, no based form),
// read whole: LEXICAL_ERROR "scale_math:336" for any other text, and as Float_Value for a value
// that is not finite.
double Whole_Float_Value(Text_View text);
// Ratio_Value of a text that is one number or ratio read whole (blanks around it allowed): two
// integers give their exact quotient, any other two numbers the quotient of their reals.
// LEXICAL_ERROR "scale_math:337" for any other text or a quotient that is not finite;
// ARGUMENT_ERROR for a zero denominator of two integers.
double Whole_Ratio_Value(Text_View text);

}  // namespace Scale_Math
