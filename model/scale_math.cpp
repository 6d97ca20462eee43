/*
 * Implements the model's arithmetic in three groups: integer and real operations, prime
 * factorisation of ratios, and the writing and reading of numbers as text. Failures go through a
 * few small helpers that turn a failed range or domain test into an exception carrying a numbered
 * point, so most functions test first and compute afterwards. Images are built in a caller's
 * buffer by one fixed-point writer, with a general real image as the fallback when the value is
 * not finite or too long. Reading is layered: scanners find where a number ends, the whole-text
 * readers demand that this is the end of the text, and then they hand the accepted part to the
 * lenient real reader or the exact ratio reader.
 */
#include "model/scale_math.hpp"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <optional>

#include "foundation/checked.hpp"
#include "foundation/decimal_image.hpp"
#include "foundation/integer_math.hpp"
#include "foundation/long_float_utilities.hpp"

namespace Scale_Math {

namespace {

std::string Point(int number) { return Raise_Point("scale_math", number); }
[[noreturn]] void Compute_Error(int number) { throw Math_Exceptions::COMPUTE_ERROR(Point(number)); }
[[noreturn]] void Argument_Error(int number) { throw Math_Exceptions::ARGUMENT_ERROR(Point(number)); }

// X rounded to an integer, or COMPUTE_ERROR with the given message.
int32_t Round_Or(int number, double x) {
    // The test comes before the rounding so that the caller's own error number is reported instead
    // of the CONSTRAINT_ERROR of the rounding.
    if (!Checked::Fits_Integer(x)) Compute_Error(number);
    return Checked::Round(x);
}

// A real that is a whole number, as a 32-bit integer, or COMPUTE_ERROR.
int32_t Whole_Or(int number, double whole) {
    // Written as a negated range so that a NaN, for which both comparisons are false, is refused
    // too; converting it to an integer would be undefined.
    if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) Compute_Error(number);
    return static_cast<int32_t>(whole);
}

void Require_Natural(int32_t n) {
    if (n < 0) throw CONSTRAINT_ERROR();
}

void Require_Positive(int32_t n) {
    if (n < 1) throw CONSTRAINT_ERROR();
}

}  // namespace

// ---- Integer operations -------------------------------------------------------------------------

int32_t Gcd(int32_t a, int32_t b) {
    Require_Positive(a);
    Require_Positive(b);
    // Euclid's remainders; the order of the arguments does not matter, since a smaller A is
    // swapped by the first step. For 4 and 6 the pairs are (6, 4), (4, 2), (2, 0), which gives 2.
    while (b != 0) {
        int32_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

int32_t Lcm(int32_t a, int32_t b) {
    // Gcd also refuses arguments below 1. Dividing before multiplying and working in 64 bits keeps
    // the product exact, so the limit can be tested afterwards.
    int64_t l = int64_t{b} * (a / Gcd(a, b));
    if (l > 2147483647) Compute_Error(54);
    return static_cast<int32_t>(l);
}

int32_t Gcd_Of_Array(std::span<const int32_t> v) { return Integer_Math::Gcd_Of_Array(v); }

int32_t Gcd_Of_Naturals(std::span<const int32_t> v) {
    for (int32_t n : v) Require_Natural(n);
    return Integer_Math::Gcd_Of_Array(v);
}

int32_t Lcm_Of_Array(std::span<const int32_t> v) { return Integer_Math::Lcm_Of_Array(v); }

Integer_Sqrt_Result Integer_Sqrt(int32_t n) {
    Require_Natural(n);
    if (n < 2) return {n, true};
    // For 2 and 3 the argument itself is returned as the root, marked as not exact.
    if (n < 4) return {n, false};
    int32_t r = n;
    // Newton's iteration in integers, down from N: R moves half way towards N / R until the two
    // are equal or R is at most one larger. For 9, R runs 9, 5, 3 and 3 * 3 = 9 is exact. For 6 it
    // runs 6, 4, 3 and stops with 3 against a quotient of 2, so an inexact root can lie above the
    // true one.
    for (;;) {
        int32_t q = n / r;
        if (q == r) return {r, n % r == 0};
        if (q - r >= -1) return {r, false};
        r += (q - r) / 2;
    }
}

bool Is_Power_Of_Two(int32_t n) {
    // Zero has to leave here: it is divisible by 2 for ever, and the halving loop would not end.
    if (n <= 0) return false;
    while (n % 2 == 0) n /= 2;
    return n == 1;
}

int32_t Totient(int32_t n) {
    Require_Natural(n);
    return Integer_Math::Totient(n);
}

Ratio_Root_Result Ratio_Root(int32_t n, int32_t d) {
    Require_Positive(n);
    Require_Positive(d);
    // 1/1 has no prime factors, so the common divisor of the exponents would stay 0 and give no
    // usable power.
    if (n == 1 && d == 1) return {1, Rational_Math_Lib::Make(1, 1)};
    Integer_Math::Factor_List top(25), bottom(25);
    Integer_Math::Factorize(n, top);
    Integer_Math::Factorize(d, bottom);
    int32_t power = 0;
    // N/D is a K-th power exactly when K divides the exponents of both sides, so the largest K is
    // their common divisor. For 9/4 the exponents are 2 and 2, giving 2 and the root 3/2; for 8/9
    // they are 3 and 2, giving 1.
    for (const Integer_Math::Factor_List* list : {&top, &bottom})
        for (int32_t k = 0; k < list->Count; ++k) power = Integer_Math::Gcd(power, list->Exponent[k]);
    // The root of each side: the product of p ** (e / Power); it divides the side, so it fits.
    auto root = [power](const Integer_Math::Factor_List& list) {
        int32_t r = 1;
        for (int32_t k = 0; k < list.Count; ++k)
            for (int32_t e = 0; e < list.Exponent[k] / power; ++e) r *= list.Prime[k];
        return r;
    };
    return {power, Rational_Math_Lib::Make(root(top), root(bottom))};
}

int32_t Generator_Steps_To(int32_t n, int32_t g, int32_t r, bool downward) {
    if (r < 0) throw CONSTRAINT_ERROR();
    // Comes before the other tests because Gcd raises CONSTRAINT_ERROR for N or G below 1, so the
    // divisions by N below never meet a zero.
    int32_t common = Gcd(g, n);
    if (g >= n || r >= n || n == 1 || common != 1) Argument_Error(460);
    if (r == 0) return 0;
    const int64_t step = downward ? -int64_t{g} : int64_t{g};
    // Ends before K reaches N, because a G coprime to N visits every residue in one cycle. With N
    // = 12, G = 7 and R = 2, upward gives 2 (14 mod 12), and downward gives -10 (-70 is -10, then
    // 2 after adding 12).
    for (int64_t k = 1;; ++k) {
        int64_t residue = (k * step) % n;
        // The % operator keeps the sign of its left operand, so downward residues come out as 0 or
        // negative and are lifted into 0 .. N - 1 before the comparison.
        if (residue < 0) residue += n;
        if (residue == r) return static_cast<int32_t>(downward ? -k : k);
    }
}

int32_t Generator_Distance(int32_t g, int32_t r, int32_t n) {
    if (n == 0) throw CONSTRAINT_ERROR();
    if (n < 0) return n;
    const int32_t residue = Checked::Mod(r, n);
    // The product is taken in 64 bits because K * G can pass 32 bits. With G = 7, R = 2 and N = 12
    // the first match is K = 2. When N is even and coprime to G, both ends of the range reach the
    // same residue, and both give N / 2.
    for (int64_t k = -(n / 2); k <= n / 2; ++k) {
        int64_t m = (k * g) % n;
        if (m < 0) m += n;
        if (m == residue) return static_cast<int32_t>(k < 0 ? -k : k);
    }
    return n;
}

void Reciprocal_Chord(std::span<const int32_t> a, std::span<int32_t> b) {
    if (a.empty()) return;
    if (a.size() != b.size()) Argument_Error(1050);
    const int32_t lcm = Integer_Math::Lcm_Of_Array(a);
    // Reads A from its end while it fills B from its front, so the two must not share storage:
    // B[0] is written before A[0] is read. For 4, 5, 6 the lcm is 60, and 60/6, 60/5, 60/4 give
    // 10, 12, 15.
    for (size_t j = 0; j < a.size(); ++j) b[j] = lcm / a[a.size() - 1 - j];
}

// ---- Real operations ----------------------------------------------------------------------------

double Sqrt(double x) {
    if (x < 0.0) Argument_Error(122);
    // Zero is answered here because the first quotient X / Y would be 0 / 0.
    if (x == 0.0) return 0.0;
    double y = x;
    double d = x / y - y;
    // Y + D / 2 is the mean of Y and X / Y, the Newton step. The bound is relative to Y, so small
    // and large arguments are resolved equally well. A NaN makes the comparison false and is
    // returned as it is.
    while (std::fabs(d) > y * 8.881784197001252e-16) {
        y += d / 2.0;
        d = x / y - y;
    }
    return y;
}

namespace {

// A logarithm with the domain errors of the scale model.
template <typename F>
double Logarithm(double x, int negative_point, F log) {
    // The point number tells which logarithm was called. A NaN passes both tests and comes back
    // from the logarithm as a NaN.
    if (x < 0.0) Argument_Error(negative_point);
    if (x == 0.0) throw CONSTRAINT_ERROR();
    return log(x);
}

double Finite_Or(int number, double x) {
    if (!std::isfinite(x)) Compute_Error(number);
    return x;
}

}  // namespace

double Log2(double x) { return Logarithm(x, 166, [](double v) { return std::log2(v); }); }

double Log10(double x) { return Logarithm(x, 174, [](double v) { return std::log10(v); }); }

double Ln(double x) { return Logarithm(x, 182, [](double v) { return std::log(v); }); }

double Exp2(double x) { return Finite_Or(190, std::exp(x * 0.6931471805599453)); }

double Exp(double x) { return x == 0.0 ? 1.0 : Finite_Or(198, std::exp(x)); }

double Power(double x, double y) {
    // Tested before the domain errors, so that 0 to a negative power is a COMPUTE_ERROR and not an
    // infinity; 0 ** 0 and negative bases fall to the next line.
    if (x == 0.0 && y < 0.0) Compute_Error(206);
    if (x < 0.0 || (x == 0.0 && y == 0.0)) throw Numerics::ARGUMENT_ERROR();
    return Finite_Or(206, std::pow(x, y));
}

double Normal_Distribution(double x) {
    if (x >= 5.0) return 1.0;
    if (x <= -5.0) return 0.0;
    const double z = std::fabs(x);
    // Computes the upper tail for abs X as 0.5 divided by the sixteenth power of the polynomial,
    // the power being taken by squaring four times. The sign of X then picks the side by symmetry:
    // X = 0 gives T = 1, a tail of 0.5 and the result 0.5.
    double t = 1.0 + z * (0.04986735 +
                          z * (0.02114101 + z * (0.00327763 + z * (0.0000380036 + z * (0.0000488906 + z * 0.000005383)))));
    for (int i = 0; i < 4; ++i) t *= t;
    const double q = 0.5 / t;
    return x >= 0.0 ? 1.0 - q : q;
}

int32_t Floor(double x) { return Whole_Or(240, std::floor(x)); }

int32_t Ceiling(double x) { return Whole_Or(248, std::ceil(x)); }

int32_t Truncate(double x) {
    // The bounds lie one outside the integer range and are strict, because the fraction is dropped
    // afterwards: 2147483647.9 is accepted and gives 2147483647. A NaN fails the negated test.
    if (!(x > -2147483649.0 && x < 2147483648.0)) Compute_Error(256);
    return static_cast<int32_t>(std::trunc(x));
}

double Float_Mod(double x, double y) {
    if (y == 0.0) Compute_Error(265);
    return x - y * std::floor(x / y);
}

// A zero Y gives an infinity or a NaN, which Round_Or refuses. The same point 555 also appears
// from Nearest_Multiple and Second_Nearest_Quotient, which both start here.
int32_t Rounded_Quotient(double x, double y) { return Round_Or(555, x / y); }

double Nearest_Multiple(double x, double y) { return Rounded_Quotient(x, y) * y; }

int32_t Second_Nearest_Quotient(double x, double y) {
    const int32_t n = Rounded_Quotient(x, y);
    const double m = n * y;
    if (std::fabs(m - x) < 1.0e-6 * x) return n;
    // The neighbour is taken on the side of N * Y where X lies: for X = 7.2 and Y = 2, N is 4, the
    // multiple 8 is above X, and the result is 3. It is formed in 64 bits so that a step past
    // either end of the 32-bit range can be seen.
    const int64_t other = m < x ? int64_t{n} + 1 : int64_t{n} - 1;
    if (other > 2147483647 || other < -2147483647 - 1) Compute_Error(577);
    return static_cast<int32_t>(other);
}

int32_t Rounded_Reciprocal(double x) {
    // The order matters: a NaN must be caught before the sign test, which it would pass, and
    // before the division. Below 1 the reciprocal is rounded, so 0.4 gives 2.5 and then 3.
    if (std::isnan(x) || x >= 1.0) return 1;
    if (x <= 0.0) throw CONSTRAINT_ERROR();
    return Checked::Round(1.0 / x);
}

Semitone_Split Split_Semitones(double x, double resolution) {
    try {
        // T is the size in units of 1 / Resolution semitone. With X = 0.58 and Resolution 100, T
        // is 696, S is 7 and M is -4: seven semitones less four cents.
        const double t = x * (resolution * 12.0);
        const int32_t s = Checked::Round(t / resolution);
        const int32_t m = Checked::Round(t - s * resolution);
        const int32_t h = Checked::Round(resolution * 0.5);
        // The remainder is rounded on its own and can reach a full half, which is moved to the
        // next semitone: T = 649.6 gives S = 6 and M = 50, returned as 7 and -50. At Resolution
        // 100 the remainder thus stays in -50 .. 49.
        if (m >= h) return {Checked::Add(s, 1), Checked::Round(m - resolution)};
        if (m < -h) return {Checked::Sub(s, 1), Checked::Round(m + resolution)};
        return {s, m};
    } catch (const CONSTRAINT_ERROR&) {
        return {Round_Or(659, x * 12.0), 0};
    }
}

int Nearest_Index(std::span<const double> values, double x) {
    if (values.empty()) Argument_Error(604);
    double best = 2.5711008708143833e61;
    int index = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        double distance = std::fabs(values[i] - x);
        // The strict comparison keeps the first of equally near elements. A distance that is a NaN
        // is never chosen, and when no element beats the starting bound the result is position 0.
        if (distance < best) {
            best = distance;
            index = static_cast<int>(i);
        }
    }
    return index;
}

// ---- Factorisation of ratios --------------------------------------------------------------------

int32_t Factorize_Ratio(int32_t n, int32_t d, std::span<int32_t> primes, std::span<int32_t> exponents) {
    const auto places = static_cast<int32_t>(primes.size());
    // Each side may hold as many primes as the output has places, but both together may need more,
    // so each entry is checked again as it is written. Entries written before such an error stay
    // in the arrays.
    Integer_Math::Factor_List top(places), bottom(places);
    Integer_Math::Factorize(n, top);
    Integer_Math::Factorize(d, bottom);
    int32_t written = 0;
    auto put = [&](int32_t prime, int32_t exponent) {
        if (written >= places || written >= static_cast<int32_t>(exponents.size())) throw CONSTRAINT_ERROR();
        primes[static_cast<size_t>(written)] = prime;
        exponents[static_cast<size_t>(written)] = exponent;
        ++written;
    };
    int32_t i = 0, j = 0;
    while (i < top.Count || j < bottom.Count) {
        // Merges the two lists, both in ascending order of primes; the <= puts the denominator's
        // entry first for a shared prime, and the two are not cancelled. For 10/6 the entries are
        // (2, -1), (2, 1), (3, -1), (5, 1).
        if (j < bottom.Count && (i >= top.Count || bottom.Prime[j] <= top.Prime[i])) {
            put(bottom.Prime[j], -bottom.Exponent[j]);
            ++j;
        } else {
            put(top.Prime[i], top.Exponent[i]);
            ++i;
        }
    }
    return written;
}

Ratio_Rest Factorize_Over(int32_t n, int32_t d, std::span<const int32_t> primes, std::span<int32_t> exponents) {
    Require_Natural(n);
    Require_Natural(d);
    for (size_t k = 0; k < primes.size(); ++k) {
        const int32_t p = primes[k];
        if (p == 0) throw CONSTRAINT_ERROR();
        // These values would keep the division loops running for ever: everything is divisible by
        // 1 and -1, and 0 by every prime. The test sits inside the loop, so with no primes given a
        // zero N or D is returned unchanged.
        if (p == 1 || p == -1 || n == 0 || d == 0) Compute_Error(546);
        if (k >= exponents.size()) throw CONSTRAINT_ERROR();
        int32_t exponent = 0;
        // One counter serves both sides, up for the numerator and down for the denominator, so
        // shared factors cancel. 45/32 over the primes 2 and 3 gives the exponents -5 and 2 and
        // leaves 5/1.
        for (; n % p == 0; ++exponent) n /= p;
        for (; d % p == 0; --exponent) d /= p;
        exponents[k] = exponent;
    }
    return {n, d};
}

int32_t Equal_Steps_Of_Ratio(int32_t n, int32_t d, double step) {
    int32_t primes[15], exponents[15];
    // Stands outside the try block, so the errors of the factorisation reach the caller unchanged;
    // only failures of rounding and summing become COMPUTE_ERROR.
    const int32_t count = Factorize_Ratio(n, d, primes, exponents);
    try {
        // Each prime is rounded to steps before it is multiplied by its exponent, so the steps of
        // a product are the sum of the steps of its factors. For 5/4 with a step of 1/12 octave, 5
        // maps to 28 and 2 to 12, giving 28 - 2 * 12 = 4.
        int32_t steps = 0;
        for (int32_t k = 0; k < count; ++k)
            steps = Checked::Add(steps, Checked::Mul(exponents[k], Checked::Round(std::log2(primes[k]) / step)));
        return steps;
    } catch (const CONSTRAINT_ERROR&) {
        Compute_Error(594);
    }
}

// ---- Number images and readers ------------------------------------------------------------------

namespace {

// The length is counted without the leading blank but with a "-". A digit, the point and 28
// decimals just fill it, so from 29 decimals on Float_Image takes its other form for every value.
constexpr int Image_Field = 30;

// Room for an image of up to 255 decimals behind its blank.
constexpr int Signed_Capacity = 1 + Decimal_Image::Fixed_Capacity(255);

// The fixed-point image of X with Aft (at most 255) decimals, behind the blank that a value that
// is not negative carries, written into Buffer (Signed_Capacity characters); empty when X is not
// finite or the image without the blank does not fit Field characters.
std::string_view Signed_Fixed(double x, int aft, int field, char* buffer) {
    if (!std::isfinite(x)) return {};
    // The digits start one place in, so the blank can be set in front of them without moving
    // anything; a negative image starts at its own "-" and leaves the first character out. The
    // field is tested only after writing, so the buffer needs its full capacity even for an image
    // that is then refused.
    char* const digits = buffer + 1;
    const char* const end = Decimal_Image::Write_Fixed(x, aft, digits);
    if (end - digits > field) return {};
    buffer[0] = ' ';
    const char* const first = *digits == '-' ? digits : buffer;
    return std::string_view(first, static_cast<size_t>(end - first));
}

}  // namespace

std::string Float_Image(double x, int aft) {
    if (aft < 0 || aft > 255) throw CONSTRAINT_ERROR();
    // The field is judged as for an image with at least one decimal, whose point and digit an
    // image without decimals leaves out.
    char buffer[Signed_Capacity];
    const std::string_view image = Signed_Fixed(x, aft, aft == 0 ? Image_Field - 2 : Image_Field, buffer);
    if (image.empty()) return Long_Float_Utilities::Image_In_Base(x, 10);
    return std::string(image);
}

std::string Trimmed_Float_Image(double x, int decimals) {
    std::string image = Float_Image(x, decimals);
    const size_t point = image.find('.');
    // Only a fixed-point image ends in decimals; another form is not touched.
    if (point == std::string::npos || image.find_first_not_of(" -0123456789.") != std::string::npos) return image;
    // There is a point here, so zeros of the integer part are never reached: "-2.000" stops at the
    // point and becomes "-2", while " 10" without decimals has already been returned whole.
    const size_t last = image.find_last_not_of('0');
    image.resize(last == point ? point : last + 1);
    return image;
}

std::string_view Long_Cents_Image_Into(double cents, int aft, bool unit, Image_Buffer& buffer) {
    static_assert(sizeof buffer.chars >= Signed_Capacity + 6, "room for the image and its unit");
    if (aft < 0 || aft > 255) throw CONSTRAINT_ERROR();
    const std::string_view image = Signed_Fixed(cents, aft, aft == 0 ? Image_Field - 2 : Image_Field, buffer.chars);
    if (image.empty()) {
        // The returned view refers to Buffer.spill here and to Buffer.chars otherwise, so it lasts
        // only until the buffer is used again. The minimum turns "not found" into the length of
        // the text.
        buffer.spill = Long_Float_Utilities::Image_In_Base(cents, 10);
        if (unit) buffer.spill += " cents";
        buffer.point = std::min(buffer.spill.find('.'), buffer.spill.size());
        return buffer.spill;
    }
    // A fixed-point image has its point before its Aft decimals, and none without decimals.
    buffer.point = aft == 0 ? image.size() + (unit ? 6 : 0) : image.size() - static_cast<size_t>(aft) - 1;
    if (!unit) return image;
    // The image starts at the buffer's first or second character and is at most Field + 1 long.
    char* const end = buffer.chars + (image.data() - buffer.chars) + image.size();
    std::copy_n(" cents", 6, end);
    return std::string_view(image.data(), image.size() + 6);
}

std::string Cents_Image(double x, int aft, bool unit) {
    Image_Buffer buffer;
    return std::string(Cents_Image_Into(x, aft, unit, buffer));
}

std::string Width_Image(double x, int width) {
    if (width < 2 || width > 257) throw CONSTRAINT_ERROR();
    char buffer[Signed_Capacity];
    // The field grows with Width, so the decimals asked for do not by themselves push the image
    // into its other form. For pi with Width 9 the image has 7 decimals, " 3.1415927", and cutting
    // it to 9 characters leaves " 3.141592".
    const std::string_view image = Signed_Fixed(x, width - 2, width + Image_Field, buffer);
    if (image.empty()) return Long_Float_Utilities::Image_In_Base(x, 10);
    return std::string(image.substr(0, static_cast<size_t>(width)));
}

std::string Duodecimal_Image(double x, int digits) {
    Require_Natural(digits);
    // The digits come from the magnitude, because the floor of a negative value would move away
    // from zero; the sign is put back from X at the end.
    const double magnitude = std::fabs(x);
    int32_t whole = Floor(magnitude);
    const char* stars = x < 0.0 ? "-********" : "*********";
    std::string fraction;
    if (digits > 0) {
        double scaled = (magnitude - std::floor(magnitude)) * std::pow(12.0, digits);
        // The fraction is handled as one 32-bit integer, so many places can also end in stars,
        // depending on the fraction.
        if (!Checked::Fits_Integer(scaled)) return stars;
        int32_t f = Checked::Round(scaled);
        // A fraction that rounds up to a whole unit carries into the integer part.
        if (f >= std::pow(12.0, digits)) {
            // For example 0.99 with one place scales to 11.88 and rounds to 12, which is no single
            // digit; the result is " 1.0".
            f = 0;
            whole = Checked::Add(whole, 1);
        }
        // Takes the lowest digit first and inserts in front, which also keeps the leading zeros.
        // For 12.5 with two places, 0.5 * 144 = 72 gives "0", then "6", hence "60".
        for (int k = 0; k < digits; ++k, f /= 12) fraction.insert(fraction.begin(), "0123456789TE"[f % 12]);
    }
    std::string integer;
    do {
        integer.insert(integer.begin(), "0123456789TE"[whole % 12]);
        whole /= 12;
    } while (whole != 0);
    std::string text = integer + "." + fraction;
    if (text.size() > 24) return stars;
    return (x < 0.0 ? "-" : " ") + text;
}

char* Ratio_Digits::Put_Long_Natural(uint64_t v, char* out) { return std::to_chars(out, out + 11, v).ptr; }

char* Rational_Image_Into(Rational r, char* out) {
    size_t slash;
    return Rational_Image_Into(r, out, slash);
}

std::string Rational_Image(Rational r) {
    char image[Rational_Image_Capacity];
    return std::string(image, Rational_Image_Into(r, image));
}

namespace {

// The decimal point of user texts; also used before the ratio reader, so that "440,5" is a real.
std::string Comma_As_Point(Text_View text) {
    std::string s(text.Chars());
    for (char& c : s)
        if (c == ',') c = '.';
    return s;
}

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// The real at the start of S: blanks, an optional sign, digits with single "_" between them and an
// optional fraction (or a point and digits alone), an optional exponent. At least one digit of the
// mantissa must lie before position Synthetic, where the characters this reader appended begin.
// Nothing where the text holds no such real, or its value is not finite.
std::optional<double> Leading_Real(const std::string& s, size_t synthetic) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
    std::string numeral;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) numeral += s[i++];
    bool typed_digit = false;
    // Digits with single "_" between them; false when there is no digit at I.
    auto digits = [&]() {
        if (i >= s.size() || !Is_Digit(s[i])) return false;
        for (;;) {
            // Digits that Try_Float_Value appended do not count as typed, so a text such as "." or
            // "-" is refused instead of being read as zero.
            typed_digit = typed_digit || i < synthetic;
            numeral += s[i++];
            // An underscore is skipped only when a digit follows it, so "1_000" collects 1000 and
            // "1_" ends after the 1.
            if (i + 1 < s.size() && s[i] == '_' && Is_Digit(s[i + 1])) ++i;
            if (i >= s.size() || !Is_Digit(s[i])) return true;
        }
    };
    const bool integer_part = digits();
    if (i + 1 < s.size() && s[i] == '.' && Is_Digit(s[i + 1])) {
        numeral += s[i++];
        digits();
    } else if (!integer_part) {
        return std::nullopt;
    }
    if (!typed_digit) return std::nullopt;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        // The "e" belongs to the number only when a digit follows, after a sign if there is one;
        // otherwise it is ignored text, and "2em" is 2.
        if (j < s.size() && Is_Digit(s[j])) {
            numeral += 'e';
            numeral.append(s, i + 1, j - i - 1);
            i = j;
            bool ignored = typed_digit;
            digits();
            typed_digit = ignored;
        }
    }
    // The library's correctly rounded reader; the C one for what it leaves (values beyond the
    // range of doubles, which the C reader rounds to infinity or zero).
    const char* first = numeral.data() + (numeral[0] == '+' ? 1 : 0);
    const char* last = numeral.data() + numeral.size();
    double value = 0.0;
    const std::from_chars_result read = std::from_chars(first, last, value);
    if (read.ec != std::errc() || read.ptr != last) {
        // The "C" locale keeps "." as the decimal point whatever locale the process has set. It is
        // created at the first need and kept for later calls.
        static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
        value = strtod_l(numeral.c_str(), nullptr, c_locale);
    }
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

double Float_Value(Text_View text) {
    if (const std::optional<double> x = Try_Float_Value(text)) return *x;
    throw Math_Exceptions::LEXICAL_ERROR(Point(333));
}

std::optional<double> Try_Float_Value(Text_View text) {
    std::string s = Comma_As_Point(text);
    size_t synthetic = s.size();
    const size_t point = s.find('.');
    if (point == std::string::npos) {
        // Appended at the end of the whole text, not behind the number: "12" becomes "12.0", while
        // in "12 cents.0" the reader stops at the blank.
        s += ".0";
    } else {
        size_t end = point + 1;
        auto in_run = [](char c) {
            return c == '+' || c == '-' || Is_Digit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
        };
        while (end < s.size() && in_run(s[end])) ++end;
        // Cuts the text after the run of digits, signs and letters A to F behind the first point.
        // The run keeps an exponent such as "1.5e3", and a bare "3." is given a zero so that the
        // reader finds a digit after the point.
        s.resize(end);
        synthetic = end;
        if (end == point + 1) s += '0';
    }
    return Leading_Real(s, synthetic);
}

double Ratio_Value(Text_View text) {
    try {
        // Only a LEXICAL_ERROR leads on to the real reader; a zero denominator is an error of its
        // own and passes through. Text such as "440,5" is refused as a ratio and then read as
        // 440.5.
        return Rational_Math_Lib::To_Long_Float(Rational_Math_Lib::Value(Comma_As_Point(text), false));
    } catch (const Math_Exceptions::LEXICAL_ERROR&) {
        return Float_Value(text);
    }
}

namespace {

bool Is_Blank_Char(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool Is_Hex(char c) { return Is_Digit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// The end of the digits at P (of the kind Digit takes), single "_" allowed between them when
// Underscores; P itself when no digit is there.
template <class Digit>
size_t Digits_End(std::string_view s, size_t p, bool underscores, Digit digit) {
    if (p >= s.size() || !digit(s[p])) return p;
    ++p;
    for (;;) {
        if (p < s.size() && digit(s[p])) {
            ++p;
        } else if (underscores && p + 1 < s.size() && s[p] == '_' && digit(s[p + 1])) {
            p += 2;
        } else {
            return p;
        }
    }
}

// The text without its blanks before and after, as positions into it.
std::pair<size_t, size_t> Trimmed(std::string_view s) {
    size_t first = 0, last = s.size();
    while (first < last && Is_Blank_Char(s[first])) ++first;
    while (last > first && Is_Blank_Char(s[last - 1])) --last;
    return {first, last};
}

}  // namespace

std::optional<Number_Extent> Scan_Number(std::string_view s, size_t p) {
    Number_Extent n;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) ++p;
    const size_t whole = p;
    p = Digits_End(s, p, true, Is_Digit);
    const bool integer_part = p > whole;
    if (integer_part && p < s.size() && s[p] == '#') {
        // The based form: the base's digits are decimal digits without "_" in the readers.
        if (std::string_view(s.data() + whole, p - whole).find('_') != std::string_view::npos) return std::nullopt;
        const size_t digits = Digits_End(s, p + 1, true, Is_Hex);
        if (digits == p + 1 || digits >= s.size() || s[digits] != '#') return std::nullopt;
        n.End = digits + 1;
        n.Based = true;
        return n;
    }
    bool fraction = false;
    if (p < s.size() && s[p] == '.') {
        // The readers take no "_" after the point.
        const size_t after = Digits_End(s, p + 1, false, Is_Digit);
        fraction = after > p + 1;
        if (!integer_part && !fraction) return std::nullopt;
        n.Point = true;
        p = after;
    } else if (!integer_part) {
        return std::nullopt;
    }
    // An exponent is not taken after a point without digits, so "3.e5" ends behind the point. As
    // with an "e" without digits, the scan still succeeds with an earlier end, and readers of
    // whole texts refuse the text by comparing that end.
    if (p < s.size() && (s[p] == 'e' || s[p] == 'E') && (fraction || !n.Point)) {
        size_t q = p + 1;
        if (q < s.size() && (s[q] == '+' || s[q] == '-')) ++q;
        const size_t digits = Digits_End(s, q, false, Is_Digit);
        if (digits > q) {
            n.Exponent = true;
            p = digits;
        }
    }
    n.End = p;
    return n;
}

std::optional<Ratio_Extent> Scan_Ratio(std::string_view s, size_t p) {
    Ratio_Extent r;
    r.First = p;
    const std::optional<Number_Extent> a = Scan_Number(s, p);
    if (!a) return std::nullopt;
    r.Numerator = *a;
    r.End = a->End;
    // Blanks are skipped with a separate position, so that without a "/" the end stays directly
    // behind the first number.
    size_t q = a->End;
    while (q < s.size() && Is_Blank_Char(s[q])) ++q;
    if (q >= s.size() || s[q] != '/') return r;
    ++q;
    while (q < s.size() && Is_Blank_Char(s[q])) ++q;
    const std::optional<Number_Extent> b = Scan_Number(s, q);
    if (!b) return std::nullopt;
    const auto real = [](const Number_Extent& n) { return n.Point || n.Exponent; };
    if ((a->Based && real(*b)) || (b->Based && real(*a))) return std::nullopt;
    r.Denominator = *b;
    r.End = b->End;
    return r;
}

// Judges the form without computing a value, so "5/0" is accepted here although Whole_Ratio_Value
// raises an error for it.
bool Is_Whole_Ratio(Text_View text) {
    const std::string_view s = text.Chars();
    const auto [first, last] = Trimmed(s);
    if (first == last) return false;
    const std::optional<Ratio_Extent> r = Scan_Ratio(s, first);
    return r && r->End == last;
}

double Whole_Float_Value(Text_View text) {
    const std::string_view s = text.Chars();
    const auto [first, last] = Trimmed(s);
    const std::optional<Number_Extent> n = Scan_Number(s, first);
    // These tests are needed because Float_Value ignores what follows a number: it would read
    // "3/2" as 3 and "16#FF#" as 16, and it would take the comma in "2,5" as a point.
    if (first == last || !n || n->End != last || n->Based) throw Math_Exceptions::LEXICAL_ERROR(Point(336));
    return Float_Value(Text_View(s.substr(first, last - first)));
}

double Whole_Ratio_Value(Text_View text) {
    const std::string_view s = text.Chars();
    const auto [first, last] = Trimmed(s);
    const std::optional<Ratio_Extent> r = first == last ? std::nullopt : Scan_Ratio(s, first);
    if (!r || r->End != last) throw Math_Exceptions::LEXICAL_ERROR(Point(337));
    const auto real_of = [&](size_t from, size_t to) {
        const std::optional<double> x = Try_Float_Value(Text_View(s.substr(from, to - from)));
        // Reports this reader's own point for a term that is not finite, such as "1e400", instead
        // of the point of Float_Value.
        if (!x) throw Math_Exceptions::LEXICAL_ERROR(Point(337));
        return *x;
    };
    const auto integer = [](const Number_Extent& n) { return !n.Point && !n.Exponent; };
    if (!r->Denominator) {
        // The real reader does not know the based form, so such a number must go through the exact
        // one. A single decimal integer is read as a real and is therefore not bound to 32 bits.
        if (r->Numerator.Based) {
            const std::optional<Rational> exact = Rational_Math_Lib::Try_Value(Text_View(s.substr(first, last - first)));
            if (!exact) throw Math_Exceptions::LEXICAL_ERROR(Point(337));
            return Rational_Math_Lib::To_Long_Float(*exact);
        }
        return real_of(first, r->Numerator.End);
    }
    if (integer(r->Numerator) && integer(*r->Denominator)) {
        try {
            return Rational_Math_Lib::To_Long_Float(Rational_Math_Lib::Value(Text_View(s.substr(first, last - first)), false));
        } catch (const Math_Exceptions::LEXICAL_ERROR&) {
            // Beyond 32 bits: the quotient of the reals, as below (a based term cannot be one).
            if (r->Numerator.Based || r->Denominator->Based) throw Math_Exceptions::LEXICAL_ERROR(Point(337));
        }
    }
    // Finds the "/" that Scan_Ratio accepted, then skips blanks; the skipping stays inside the
    // text because the scan found a number behind them.
    const size_t slash = s.find('/', r->Numerator.End);
    size_t second = slash + 1;
    while (Is_Blank_Char(s[second])) ++second;
    const double x = real_of(first, r->Numerator.End) / real_of(second, r->End);
    // Catches a zero real denominator as well: "1.5/0.0" gives an infinity and "0.0/0.0" a NaN,
    // and both are refused as text that is no ratio.
    if (!std::isfinite(x)) throw Math_Exceptions::LEXICAL_ERROR(Point(337));
    return x;
}

}  // namespace Scale_Math
