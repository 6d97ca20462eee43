/*
 * Does exact arithmetic on 32-bit fractions by cancelling common factors before it multiplies,
 * which keeps the products small and leaves results in lowest terms without a final reduction. The
 * checked integer steps raise CONSTRAINT_ERROR, which Converted turns into a COMPUTE_ERROR
 * numbered for the operation; tests for a zero divisor stand before it and raise ARGUMENT_ERROR.
 * Comparisons, remainders and the mediant work in 64 bits instead. The approximation searches walk
 * the denominators from the largest down, and Image and Value translate to and from text. The
 * functions share no state, but rely on arguments that are reduced and have a positive
 * denominator.
 */
#include "foundation/rational_math_lib.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "foundation/checked.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/integer_math.hpp"
#include "foundation/integer_utilities.hpp"
#include "foundation/string_utilities.hpp"

namespace Rational_Math_Lib {

namespace {

using Checked::Add;
using Checked::Div;
using Checked::Mul;
using Checked::Sub;
using Integer_Math::Gcd;

// The number tells apart two failures of the same type, so it is part of what callers can see. 353
// is shared: Reciprocal and the integer powers use it for a zero base.
std::string Point(int number) { return Raise_Point("rational_math_lib", number); }
// Marked noreturn so that Converted can end in this call without a value, and Approximation can go
// on after its catch with i, p and k known to be set.
[[noreturn]] void Compute_Error(int number) { throw Math_Exceptions::COMPUTE_ERROR(Point(number)); }
[[noreturn]] void Argument_Error(int number) { throw Math_Exceptions::ARGUMENT_ERROR(Point(number)); }

// Runs Compute, turning a CONSTRAINT_ERROR inside it (an overflow or a zero divisor) into
// COMPUTE_ERROR with the given message.
template <typename F>
Rational Converted(int number, F compute) {
    try {
        return compute();
    } catch (const CONSTRAINT_ERROR&) {
        Compute_Error(number);
    }
}

// N/D reduced, D not zero. CONSTRAINT_ERROR for a field -2147483648.
Rational Reduce(int32_t n, int32_t d) {
    // Zero has the single form 0/1, which equality by fields depends on.
    if (n == 0) return {0, 1};
    int32_t g = Gcd(n, d);
    n /= g;
    d /= g;
    // The sign moves to the numerator: 6/-4 is divided to 3/-2 and becomes -3/2.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return {n, d};
}

// Euclid's algorithm on the magnitudes, so that dividing by the result leaves signs as they were.
// 12 and 18 pass through (18, 12), (12, 6) and (6, 0) to give 6.
int64_t Gcd_64(int64_t a, int64_t b) {
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        int64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// N/D reduced in 64 bits, D > 0; CONSTRAINT_ERROR when the reduced fields do not fit 32 bits.
Rational Reduce_64(int64_t n, int64_t d) {
    if (n == 0) return {0, 1};
    int64_t g = Gcd_64(n, d);
    return {Checked::To_32(n / g), Checked::To_32(d / g)};
}

// B ** E for E >= 0 by repeated squaring, checked at every step.
int32_t Integer_Power(int32_t b, int32_t e) {
    int32_t result = 1;
    while (e > 0) {
        if (e & 1) result = Mul(result, b);
        e >>= 1;
        // Squares only while exponent bits remain: a last, unused square could overflow, as it
        // would for 65536 to the power 1. For 3 to the power 5 the result is 3, b becomes 9 and
        // then 81, and the result ends at 243.
        if (e > 0) b = Mul(b, b);
    }
    return result;
}

// The cross products a * d and c * b, exact.
struct Cross {
    int64_t left, right;
};
// Denominators are positive, so the products stand in the same order as the ratios: 1/3 and 2/5
// give 5 and 6.
Cross Cross_Products(Rational r1, Rational r2) {
    return {int64_t{r1.Numerator} * r2.Denominator, int64_t{r2.Numerator} * r1.Denominator};
}

// The approximation searches differ only in the numerator they try for a denominator n and in
// whether it is acceptable.
enum class Side { Nearest, Below, Above };

Rational Approximation(double x, int32_t max_denominator, Side side, int message) {
    // Thrown outside the try, so a bad bound stays CONSTRAINT_ERROR while an x out of range
    // becomes COMPUTE_ERROR.
    if (max_denominator < 1) throw CONSTRAINT_ERROR();
    int32_t i, p, k;
    try {
        i = Checked::Round(x);
        double f = x - i;
        // x was rounded, not floored, so f can be negative: 3.7 gives i = 4 and f = -0.3,
        // corrected to i = 3 and f = 0.7.
        if (f < 0.0) {
            f += 1.0;
            i = Sub(i, 1);
        }
        double best = 1.0;
        k = 0;
        p = 0;
        for (int32_t n = max_denominator; n >= 1; --n) {
            double scaled = f * n;
            int32_t q;
            switch (side) {
                case Side::Nearest: q = Checked::Round(scaled); break;
                case Side::Below: q = Checked::Round(std::floor(scaled)); break;
                case Side::Above: q = Checked::Round(std::ceil(scaled)); break;
            }
            double e = side == Side::Above ? q / static_cast<double>(n) - f : f - q / static_cast<double>(n);
            if (side == Side::Nearest) e = std::fabs(e);
            // Floating-point rounding of f * n can carry it across an integer, so a one-sided
            // candidate is tested here again for its side. The strict comparison keeps the larger
            // denominator, met first, when errors are equal.
            if (e >= 0.0 && e < best) {
                k = n;
                p = q;
                if (e < 1.0e-61) break;
                best = e;
            }
        }
    } catch (const CONSTRAINT_ERROR&) {
        Compute_Error(message);
    }
    // p may equal k, a fraction of 1 that the sum carries into the whole part. An overflow of this
    // sum is reported with Add's number 144, not with message.
    return Rational_Math_Lib::Add(Reduce(p, k), To_Rational(i));
}

}  // namespace

Rational Make(int32_t n, int32_t d) {
    // Tested first, so a zero denominator is ARGUMENT_ERROR whatever n is. The next test refuses
    // the one value that Reduce could not negate.
    if (d == 0) Argument_Error(43);
    if (n == INT32_MIN || d == INT32_MIN) throw CONSTRAINT_ERROR();
    return Reduce(n, d);
}

Rational To_Rational(int32_t i) { return {i, 1}; }

int32_t To_Integer(Rational r) {
    if (r.Denominator != 1) Argument_Error(65);
    return r.Numerator;
}

double To_Long_Float(Rational r) { return static_cast<double>(r.Numerator) / static_cast<double>(r.Denominator); }

// Each field is rounded to float before the division, so large terms lose digits that
// To_Long_Float keeps: 16777217 becomes 16777216.
float To_Float(Rational r) { return static_cast<float>(r.Numerator) / static_cast<float>(r.Denominator); }

// The comparison is signed, so a negative ratio gives its denominator here and its numerator in
// Min_Term.
int32_t Max_Term(Rational r) { return r.Numerator > r.Denominator ? r.Numerator : r.Denominator; }

int32_t Min_Term(Rational r) { return r.Numerator < r.Denominator ? r.Numerator : r.Denominator; }

int32_t Sign(Rational r) { return r.Numerator > 0 ? 1 : r.Numerator < 0 ? -1 : 0; }

// Works on the reduced terms: 6/4 is held as 3/2, so it matches k = 1 and not k = 2.
bool Is_Superparticular(Rational r, int32_t k) { return r.Numerator == Checked::Add(r.Denominator, k); }

namespace {

// a/b + c/d or a/b - c/d (Sign_Of_C = -1), with the gcd of the denominators divided out first
// so that the products stay small.
Rational Add_Or_Subtract(Rational r1, Rational r2, bool subtract) {
    auto combine = [subtract](int32_t x, int32_t y) { return subtract ? Sub(x, y) : Checked::Add(x, y); };
    const int32_t a = r1.Numerator, b = r1.Denominator, c = r2.Numerator, d = r2.Denominator;
    int32_t g1 = Gcd(b, d);
    // Coprime denominators leave nothing to cancel, so the plain cross sum is already in lowest
    // terms.
    if (g1 == 1) return {combine(Mul(a, d), Mul(c, b)), Mul(b, d)};
    // 5/6 + 1/10 has g1 = 2, so t = 5 * 5 + 1 * 3 = 28, g2 = 2 and the result is 14/(3 * 5) =
    // 14/15. Only factors of g1 can still divide both t and the denominator, so a gcd with g1 is
    // enough. The intermediate t is checked too: 2147483647/2 added to itself overflows here.
    int32_t t = combine(Mul(a, d / g1), Mul(c, b / g1));
    if (t == 0) return {0, 1};
    int32_t g2 = Gcd(t, g1);
    return {t / g2, Mul(b / g1, d / g2)};
}

}  // namespace

Rational Add(Rational r1, Rational r2) {
    return Converted(144, [&] { return Add_Or_Subtract(r1, r2, false); });
}

Rational Subtract(Rational r1, Rational r2) {
    return Converted(171, [&] { return Add_Or_Subtract(r1, r2, true); });
}

Rational Negate(Rational r) { return {Checked::Neg(r.Numerator), r.Denominator}; }

Rational Absolute(Rational r) { return {Checked::Abs(r.Numerator), r.Denominator}; }

Rational Multiply(Rational r1, Rational r2) {
    return Converted(197, [&]() -> Rational {
        // Cancels each numerator against the other denominator: 4/9 * 3/8 has g1 = 4 and g2 = 3
        // and gives 1/6. With a zero factor, Gcd (0, d) has to be d for the result to be 0/1.
        int32_t g1 = Gcd(r1.Numerator, r2.Denominator);
        int32_t g2 = Gcd(r1.Denominator, r2.Numerator);
        return {Mul(r1.Numerator / g1, r2.Numerator / g2), Mul(r1.Denominator / g2, r2.Denominator / g1)};
    });
}

Rational Multiply_Integer(int32_t i, Rational r) {
    return Converted(211, [&]() -> Rational {
        if (i == 0) return {0, 1};
        // r is reduced, so only i and the denominator can share a factor: 6 * 5/9 has g = 3 and
        // gives 10/3.
        int32_t g = Gcd(i, r.Denominator);
        return {Mul(i / g, r.Numerator), r.Denominator / g};
    });
}

Rational Multiply_By_Integer(Rational r, int32_t i) { return Multiply_Integer(i, r); }

Rational Divide(Rational r1, Rational r2) {
    if (r2.Numerator == 0) Argument_Error(224);
    return Converted(237, [&]() -> Rational {
        if (r1.Numerator == 0) return {0, 1};
        // Numerator cancels against numerator and denominator against denominator, since r2 is
        // inverted. 3/4 by -9/2 has g1 = 3 and g2 = 2, so a = 1 and c = -3; the sign moves to a,
        // and the result is -1/6.
        int32_t g1 = Gcd(r1.Numerator, r2.Numerator);
        int32_t g2 = Gcd(r2.Denominator, r1.Denominator);
        int32_t a = r1.Numerator / g1, c = r2.Numerator / g1;
        if (c < 0) {
            a = Checked::Neg(a);
            c = -c;
        }
        return {Mul(a, r2.Denominator / g2), Mul(r1.Denominator / g2, c)};
    });
}

Rational Divide_Integer_By(int32_t i, Rational r) {
    if (r.Numerator == 0) Argument_Error(245);
    return Converted(254, [&]() -> Rational {
        if (i == 0) return {0, 1};
        // 6 divided by -4/5 has g = 2, so n = 3 and c = -2; after the sign moves to n the result
        // is -15/2.
        int32_t g = Gcd(i, r.Numerator);
        int32_t n = i / g, c = r.Numerator / g;
        if (c < 0) {
            n = Checked::Neg(n);
            c = -c;
        }
        return {Mul(n, r.Denominator), c};
    });
}

Rational Divide_By_Integer(Rational r, int32_t i) {
    if (i == 0) Argument_Error(262);
    return Converted(272, [&]() -> Rational {
        if (r.Numerator == 0) return {0, 1};
        // 4/3 divided by 6 has g = 2, so a = 2 and j = 3, and the result is 2/9.
        int32_t g = Gcd(r.Numerator, i);
        int32_t a = r.Numerator / g, j = i / g;
        if (j < 0) {
            a = Checked::Neg(a);
            j = -j;
        }
        return {a, Mul(r.Denominator, j)};
    });
}

Rational Reciprocal(Rational r) {
    if (r.Numerator == 0) Argument_Error(353);
    // c is about to become the denominator, so both signs flip: -3/4 gives -4/3. A denominator is
    // at least 1, so its own negation needs no check.
    if (r.Numerator < 0) return {-r.Denominator, Checked::Neg(r.Numerator)};
    return {r.Denominator, r.Numerator};
}

Rational Reciprocal_Of_Integer(int32_t i) {
    if (i == 0) Argument_Error(366);
    if (i < 0) return {-1, Checked::Neg(i)};
    return {1, i};
}

Rational Power(Rational r, int32_t e) {
    // Stands before Converted, so a zero base with a negative exponent is reported as a bad
    // argument and not as an overflow.
    if (e < 0 && r.Numerator == 0) Argument_Error(353);
    return Converted(314, [&]() -> Rational {
        Rational base = r;
        int32_t exponent = e;
        if (e < 0) {
            base = Reciprocal(r);
            exponent = Checked::Neg(e);
        }
        // Powers of coprime terms are coprime, so nothing is reduced: 2/3 to the power -2 becomes
        // 3/2 squared, 9/4. An exponent of 0 gives 1/1.
        return {Integer_Power(base.Numerator, exponent), Integer_Power(base.Denominator, exponent)};
    });
}

namespace {

// Integer_Power's steps, each checked without raising; false where one of them would raise.
bool Try_Integer_Power(int32_t b, int32_t e, int32_t& result) {
    result = 1;
    while (e > 0) {
        // The builtin stores the wrapped product even when it reports overflow, so result means
        // nothing after a false return.
        if ((e & 1) && __builtin_mul_overflow(result, b, &result)) return false;
        e >>= 1;
        if (e > 0 && __builtin_mul_overflow(b, b, &b)) return false;
    }
    return true;
}

}  // namespace

std::optional<Rational> Try_Power(Rational r, int32_t e) {
    if (e < 0 && r.Numerator == 0) Argument_Error(353);
    Rational base = r;
    int32_t exponent = e;
    if (e < 0) {
        // Reciprocal and Checked::Neg, whose overflows Power turns into COMPUTE_ERROR.
        if (e == INT32_MIN || r.Numerator == INT32_MIN) return std::nullopt;
        // The test above has excluded -2147483648, so the plain negations here and of e stay in
        // range.
        base = r.Numerator < 0 ? Rational{-r.Denominator, -r.Numerator} : Rational{r.Denominator, r.Numerator};
        exponent = -e;
    }
    Rational result;
    if (!Try_Integer_Power(base.Numerator, exponent, result.Numerator) ||
        !Try_Integer_Power(base.Denominator, exponent, result.Denominator))
        return std::nullopt;
    return result;
}

Rational Power_Of_Integer(int32_t b, int32_t e) {
    if (e < 0 && b == 0) Argument_Error(353);
    return Converted(329, [&]() -> Rational {
        if (e >= 0) return {Integer_Power(b, e), 1};
        // p cannot be 0, because a zero base was refused above. -2 to the power -3 gives p = -8,
        // and the sign moves up to make -1/8.
        int32_t p = Integer_Power(b, Checked::Neg(e));
        return p < 0 ? Rational{-1, Checked::Neg(p)} : Rational{1, p};
    });
}

Rational Rational_Power(Rational r, int32_t p, int32_t q) {
    if (q < 1) Compute_Error(346);
    try {
        // Taking the root before the power keeps the numbers small: 8/27 to the power 2/3 goes
        // through 2/3 to 4/9.
        Rational root = {Integer_Math::Integer_Root(r.Numerator, q), Integer_Math::Integer_Root(r.Denominator, q)};
        return Power(root, p);
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        // Also covers the ARGUMENT_ERROR that Power raises for a zero root with a negative p, so
        // 344 replaces its 353.
        Argument_Error(344);
    }
}

Rational Mediant(Rational r1, Rational r2) {
    // The sums of two 32-bit fields always fit in 64 bits; only the reduced result must fit.
    return Converted(438, [&] {
        // Both denominators are positive, so their sum meets Reduce_64's precondition. 1/2 and 3/4
        // give 4/6, then 2/3.
        return Reduce_64(int64_t{r1.Numerator} + r2.Numerator, int64_t{r1.Denominator} + r2.Denominator);
    });
}

int32_t Truncate(Rational r) { return r.Numerator / r.Denominator; }

int32_t Floor(Rational r) {
    int32_t t = r.Numerator / r.Denominator;
    // Division truncates toward zero, so a negative non-integer lands one too high: -7/2 gives t =
    // -3 and floor -4. In lowest terms a denominator above 1 means a non-integer.
    return r.Numerator < 0 && r.Denominator > 1 ? t - 1 : t;
}

int32_t Ceiling(Rational r) {
    if (r.Denominator == 1) return r.Numerator;
    int32_t t = r.Numerator / r.Denominator;
    // Truncation already rounds a negative ratio up: -7/2 gives -3, while 7/2 needs 3 + 1 = 4.
    return r.Numerator < 0 ? t : t + 1;
}

int32_t Round(Rational r) {
    // Held in 64 bits so that 2 * m cannot overflow. 7/3 has m = 1, and 2 < 3 takes the floor, 2;
    // -1/2 has m = 1, and 2 < 2 fails, so it takes the ceiling, 0.
    int64_t m = Checked::Mod(r.Numerator, r.Denominator);
    return 2 * m < r.Denominator ? Floor(r) : Ceiling(r);
}

bool Less(Rational r1, Rational r2) {
    Cross c = Cross_Products(r1, r2);
    return c.left < c.right;
}

bool Less_Or_Equal(Rational r1, Rational r2) {
    Cross c = Cross_Products(r1, r2);
    return c.left <= c.right;
}

bool Greater(Rational r1, Rational r2) {
    Cross c = Cross_Products(r1, r2);
    return c.left > c.right;
}

bool Greater_Or_Equal(Rational r1, Rational r2) {
    Cross c = Cross_Products(r1, r2);
    return c.left >= c.right;
}

Rational Maximum(Rational r1, Rational r2) { return Less(r2, r1) ? r1 : r2; }

Rational Minimum(Rational r1, Rational r2) { return Less(r1, r2) ? r1 : r2; }

namespace {

// R1 rem R2 (Floored false) or R1 mod R2 (Floored true), exactly: with a/b and c/d over the
// common denominator b * d the numerators are a * d and c * b, which fit in 64 bits.
Rational Remainder_Or_Modulo(Rational r1, Rational r2, bool floored) {
    if (r2.Numerator == 0) Compute_Error(284);
    Cross c = Cross_Products(r1, r2);
    int64_t rest = c.left % c.right;
    // The remainder has the sign of r1; adding the divisor once gives it that of r2. For -7/2 and
    // 2/3 the products are -21 and 4, so rest is -1, or -1/6; floored it becomes 3, or 3/6 = 1/2.
    if (floored && rest != 0 && ((rest < 0) != (c.right < 0))) rest += c.right;
    return Converted(284, [&] { return Reduce_64(rest, int64_t{r1.Denominator} * r2.Denominator); });
}

}  // namespace

Rational Remainder(Rational r1, Rational r2) { return Remainder_Or_Modulo(r1, r2, false); }

Rational Modulo(Rational r1, Rational r2) { return Remainder_Or_Modulo(r1, r2, true); }

Rational Fraction_Part(Rational r) {
    // N mod D over D: already in lowest terms, since gcd (N mod D, D) = gcd (N, D) = 1.
    int32_t m = Checked::Mod(r.Numerator, r.Denominator);
    return m == 0 ? Rational{0, 1} : Rational{m, r.Denominator};
}

Rational Fraction_Minus_Half(Rational r) {
    // Without this an integer would give -1/2; other values lie strictly between -1/2 and 1/2.
    if (r.Denominator == 1) return {0, 1};
    return Subtract(Fraction_Part(r), Rational{1, 2});
}

Rational Continued_Fraction_Step(Rational r, int32_t c, int32_t e) {
    return Converted(452, [&] {
        // Multiplying through by the denominator of r gives c * d / (n + d * e): r = 1/2 with c =
        // 1 and e = 2 gives 2/5. The zero denominator is thrown as CONSTRAINT_ERROR so that
        // Converted reports it like an overflow.
        int32_t denominator = Checked::Add(r.Numerator, Mul(r.Denominator, e));
        if (denominator == 0) throw CONSTRAINT_ERROR();
        return Reduce(Mul(c, r.Denominator), denominator);
    });
}

Rational Nearest_Approximation(double x, int32_t max_denominator) {
    return Approximation(x, max_denominator, Side::Nearest, 595);
}

Rational Approximation_Below(double x, int32_t max_denominator) {
    return Approximation(x, max_denominator, Side::Below, 537);
}

Rational Approximation_Above(double x, int32_t max_denominator) {
    return Approximation(x, max_denominator, Side::Above, 566);
}

Rational Log_Approximation(double x, int32_t max_denominator) {
    if (max_denominator < 1) throw CONSTRAINT_ERROR();
    if (x < 0.0) Argument_Error(606);
    // Written as a negation so that a NaN, which fails both comparisons, is refused along with
    // zero.
    if (!(x > 0.0)) Compute_Error(624);
    return Converted(624, [&] {
        const double l = std::log(x);
        double best = 1.0e6;
        Rational result;
        for (int32_t n = max_denominator; n >= 1; --n) {
            // The largest denominator comes first, so x * max_denominator has to round into 32
            // bits even if smaller denominators would do.
            int32_t u = Checked::Round(x * n);
            // A small x can round to 0, whose logarithm is not finite; 1 is the least usable
            // numerator.
            if (u == 0) u = 1;
            double e = std::fabs(l - std::log(static_cast<double>(u) / n));
            if (e < best) {
                best = e;
                result = Reduce(u, n);
            }
        }
        return result;
    });
}

std::string Image(Rational r, bool mixed) {
    // Through 64 bits, so that the numerator -2147483648 has an image too.
    auto image = [](int64_t i) { return Integer_Utilities::Image(i, 10); };
    const int64_t n = r.Numerator, d = r.Denominator;
    if (d == 1) return image(n);
    const int64_t t = n / d;
    if (!mixed || t == 0) {
        // The common form, written in one buffer: the sign or a blank, the numerator's digits,
        // "/" and the denominator's digits (without its sign, as the mixed form below).
        char text[48];
        char* p = text;
        *p++ = n < 0 ? '-' : ' ';
        // At most 20 digits each, so both fit whatever the conversions return.
        p = std::to_chars(p, text + 22, n < 0 ? -n : n).ptr;
        *p++ = '/';
        p = std::to_chars(p, text + sizeof text, d < 0 ? -d : d).ptr;
        return std::string(text, p);
    }
    // Image puts a blank before a non-negative number; it is dropped here but kept in the
    // fraction's numerator, where it separates the two parts. -7/4 has t = -1 and a rest of -3,
    // printed without its sign: "-1 3/4".
    const std::string denominator = image(d).substr(1);
    if (mixed && t != 0) return image(t) + image(n - t * d < 0 ? t * d - n : n - t * d) + "/" + denominator;
    return image(n) + "/" + denominator;
}

Rational Value(Text_View text, bool mixed) {
    const int first = String_Utilities::Skip_Char(' ', text) + 1;
    const int slash = String_Utilities::Index_Char('/', text);
    try {
        auto integer = [&text](int from, int to) { return Int_Utilities::Value(text.Slice(from, to)); };
        // Without a slash the whole text is one integer, with or without mixed.
        if (slash == 0) return To_Rational(Int_Utilities::Value(text));
        if (first >= slash) throw Math_Exceptions::LEXICAL_ERROR(Point(727));
        // Searched only between the first non-blank character and the slash, so leading blanks do
        // not make a mixed form. The result is used below as an index into text itself.
        const int blank = mixed ? String_Utilities::Index_Char(' ', text.Slice(first, slash - 1)) : 0;
        if (blank != 0) {
            const int32_t whole = integer(first, blank - 1);
            const int32_t numerator = integer(blank + 1, slash - 1);
            const int32_t denominator = integer(slash + 1, text.Last());
            // Handled apart because Sign (0) would multiply the fraction away.
            if (whole == 0) return Make(numerator, denominator);
            // The fraction takes the sign of the whole part: "-1 3/4" is -1 + -3/4 = -7/4, not
            // -1/4.
            Rational fraction = Make(Int_Utilities::Sign(whole) * numerator, denominator);
            return Add(To_Rational(whole), fraction);
        }
        return Make(integer(first, slash - 1), integer(slash + 1, text.Last()));
    } catch (const Int_Utilities::LEXICAL_ERROR&) {
        throw Math_Exceptions::LEXICAL_ERROR(Point(753));
    }
}

std::optional<Rational> Try_Value(Text_View text) {
    // The fields and failures of Value, read by the integer reader that does not raise.
    const int first = String_Utilities::Skip_Char(' ', text) + 1;
    const int slash = String_Utilities::Index_Char('/', text);
    if (slash == 0) {
        const std::optional<int32_t> i = Int_Utilities::Try_Value(text);
        if (!i) return std::nullopt;
        return To_Rational(*i);
    }
    if (first >= slash) return std::nullopt;
    const std::optional<int32_t> n = Int_Utilities::Try_Value(text.Slice(first, slash - 1));
    if (!n) return std::nullopt;
    const std::optional<int32_t> d = Int_Utilities::Try_Value(text.Slice(slash + 1, text.Last()));
    // Tested here because Make would raise ARGUMENT_ERROR for it.
    if (!d || *d == 0) return std::nullopt;
    return Make(*n, *d);
}

}  // namespace Rational_Math_Lib
