// The complexity and harmonicity measures of one exact ratio.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "analysis/harmonicity.hpp"
#include "analysis/harmonicity_internal.hpp"
#include "foundation/checked.hpp"
#include "foundation/integer_math.hpp"
#include "model/scale_math.hpp"

namespace Harmonicity {

namespace {

using Internal::Argument_Error;
using Internal::Ratio_Factors;

constexpr const char* Unit = "harmonicity-measures";

// m without its factors 2 and 3; CONSTRAINT_ERROR for m <= 0.
int32_t Without_Two_Three(int32_t m) { return Three_Free_Part(Odd_Part(m)); }

// The weighted exponent sum of m >= 1 over P(1 .. N); PRIME_ERROR when a factor beyond P(N)
// remains.
double Weighted_Sum(int32_t m, int point) {
    double sum = 0.0;
    const int32_t count = Prime_Count();
    for (int32_t i = 1; m > 1; ++i) {
        if (i > count) Internal::Prime_Error(Unit, point);
        // Divide_Out takes the prime out of m and returns its exponent, so m shrinks to 1 and ends
        // the loop; m = 1 gives 0.0 at once.
        const int32_t e = Integer_Math::Divide_Out(m, Nth_Prime(i));
        if (e != 0) sum += e * Harmonicity_Coefficient(i);
    }
    return sum;
}

// Perry's complexity of a positive integer.
int32_t Perry_Value(int32_t m) {
    Integer_Math::Factor_List list(12);
    Integer_Math::Factorize(m, list);
    int32_t c = 0;
    for (int32_t k = 0; k < list.Count; ++k) {
        const int32_t p = list.Prime[static_cast<size_t>(k)];
        // A prime above 3 costs one more than the number before it, so 5 costs 1 + Perry_Value(4)
        // = 3 and 7 costs 1 + Perry_Value(6) = 4. The recursion ends because p - 1 has only
        // smaller primes. The fixed costs of 2 and 3 are what the same rule would give.
        const int32_t g = p == 2 ? 1 : p == 3 ? 2 : Checked::Add(1, Perry_Value(p - 1));
        c = Checked::Add(c, Checked::Mul(list.Exponent[static_cast<size_t>(k)], g));
    }
    return c;
}

}  // namespace

double Weighted_Harmonicity(int32_t n, int32_t d) {
    if (n < 1 || d < 1) Argument_Error(Unit, 52);
    const double sa = Weighted_Sum(n, 53);
    const double sd = Weighted_Sum(d, 54);
    const double f = Harmonicity_Coefficient(0) + sa + sd;
    if (f == 0.0) return Largest_Real;
    // The sign tells which term weighs more: negative when the denominator does, positive on a
    // tie. Callers that need only the size take the absolute value.
    return sd <= sa ? 1.0 / f : -1.0 / f;
}

// One plus (p - 1) for each prime factor, whichever side of the ratio it is on: 5/4 gives 1 + 2 *
// 1 + 4 = 7.
int32_t Gradus(int32_t n, int32_t d) {
    const Ratio_Factors f = Internal::Factorize(n, d);
    int32_t g = 1;
    for (int32_t k = 0; k < f.Count; ++k)
        g = Checked::Add(g, Checked::Mul(Checked::Abs(f.Exponent[k]), f.Prime[k] - 1));
    return g;
}

double Doremi(int32_t n, int32_t d) {
    // Equal terms would put a difference of 0 under the logarithm below.
    if (n == d) Argument_Error(Unit, 71);
    const Ratio_Factors f = Internal::Factorize(n, d);
    double r = 1.0;
    // Each distinct prime enters once, whatever its exponent: for 9/8, r = 2 * 3 = 6 and the
    // result is log2(9) / log2(6 * 1), about 1.23.
    for (int32_t k = 0; k < f.Count; ++k) r *= f.Prime[k];
    return Scale_Math::Log2(n) / Scale_Math::Log2(r * std::fabs(static_cast<double>(n) - d));
}

double Epimericity(int32_t n, int32_t d) {
    // log2(1) = 0 would be the divisor. For other ratios a difference of 1 gives 0, as in 9/8.
    if (d == 1) return Undefined_Value;
    return Scale_Math::Log2(std::fabs(static_cast<double>(n) - d)) / Scale_Math::Log2(d);
}

int32_t Fusc(int32_t m) {
    if (m < 0) throw CONSTRAINT_ERROR();
    int32_t a = 1, b = 0;
    // Each turn keeps a * Fusc(m) + b * Fusc(m + 1) equal to the result, so b holds it once m is
    // 0. For m = 5 the pair (a, b) goes (1, 0), (1, 1), (2, 1), (2, 3), which gives 3.
    while (m > 0) {
        if (m % 2 == 0) {
            a = Checked::Add(a, b);
            m /= 2;
        } else {
            b = Checked::Add(a, b);
            m = (m - 1) / 2;
        }
    }
    return b;
}

int32_t Fusc_Sum(int32_t n, int32_t d) { return Checked::Sub(Checked::Add(Fusc(n), Fusc(d)), 1); }

double Harmonic_Mean(int32_t n, int32_t d) {
    // The conversion to double comes before the product and the sum, which could overflow 32 bits.
    return 2.0 * static_cast<double>(n) * d / (static_cast<double>(n) + d);
}

double Mann_Distance(int32_t n, int32_t d) { return (static_cast<double>(n) + d) / 2.0; }

double Geometric_Mean(int32_t n, int32_t d) { return Scale_Math::Sqrt(static_cast<double>(n) * d); }

int32_t Perry(int32_t n, int32_t d) {
    if (n < 0 || d < 0) throw CONSTRAINT_ERROR();
    return Checked::Add(Perry_Value(n), Perry_Value(d));
}

double Odd_Product(int32_t n, int32_t d) { return static_cast<double>(Odd_Part(n)) * Odd_Part(d); }

double Bp_Complexity(int32_t n, int32_t d) {
    return static_cast<double>(Without_Two_Three(n)) * Without_Two_Three(d);
}

// Factors of 2 drop out, so 3/2, 3/1 and 4/3 all give log10(3).
double Expressibility(int32_t n, int32_t d) { return Scale_Math::Log10(std::max(Odd_Part(n), Odd_Part(d))); }

double Rhsm(int32_t n, int32_t d) {
    try {
        const double n2 = static_cast<double>(n) * n;
        const double d2 = static_cast<double>(d) * d;
        return Scale_Math::Sqrt(2.0 * n2 * d2 / (n2 + d2));
    } catch (const Orvel_Error&) {
        Argument_Error(Unit, 121);
    }
}

double Sullivan(int32_t n, int32_t d) {
    const int32_t lo = std::min(n, d);
    const int32_t hi = std::max(n, d);
    if (n == 0 || lo <= 0) Argument_Error(Unit, 128);
    const double r = static_cast<double>(lo) / hi;
    const double s = 1.0 / lo + 1.0 / hi + 2.0;
    // The two branches meet at r = 15/16, where 15 - 15 r is also 0.9375, so the measure has no
    // jump there. Above it the deduction falls to 0 at r = 1: 1/1 gives 4 / 2 = 2, while 3/2 gives
    // (2.8333 - 0.6667) / 2, about 1.083.
    const double value = r <= 0.9375 ? s - r : s - 15.0 + 15.0 * r;
    return value / 2.0;
}

double Tenney_Distance(int32_t n, int32_t d) {
    try {
        return Scale_Math::Log10(n) + Scale_Math::Log10(d);
    } catch (const Orvel_Error&) {
        Argument_Error(Unit, 139);
    }
}

double Tenney_Norm(int32_t n, int32_t d, int order) {
    if (order < 1) throw CONSTRAINT_ERROR();
    const Ratio_Factors f = Internal::Factorize(n, d);
    double sum = 0.0;
    for (int32_t k = 0; k < f.Count; ++k) {
        const double term = Scale_Math::Log2(f.Prime[k]) * std::abs(f.Exponent[k]);
        // Order 1 adds the terms as they are, so a ratio in lowest terms gives log2(n * d); 3/2
        // gives about 2.585, and order 2 gives about 1.874.
        sum += order == 1 ? term : std::pow(term, order);
    }
    if (order == 1 || sum == 0.0) return sum;
    return std::pow(sum, 1.0 / order);
}

double Triangular_Log(int32_t n, int32_t d) {
    const Ratio_Factors f = Internal::Factorize(n, d);
    // The primes ascend, so a last prime of 2 means that there is no odd one.
    if (f.Count == 0 || f.Prime[f.Count - 1] == 2) return 0.0;
    int32_t k = f.Count - 1;
    int32_t e = f.Exponent[k];
    double result = Scale_Math::Log2(f.Prime[k]) * std::abs(e);
    for (int32_t j = k - 1; j >= 0 && f.Prime[j] != 2; --j) {
        const int32_t m = f.Exponent[j];
        int32_t cost = std::abs(m);
        // A step against the running exponent sum is free as far as it cancels that sum. For 5/3
        // the 3 costs nothing and the result is log2(5); for 15/8 the signs agree and log2(3) is
        // added.
        if ((m < 0) != (e < 0)) cost -= std::min(std::abs(m), std::abs(e));
        result += Scale_Math::Log2(f.Prime[j]) * cost;
        e = Checked::Add(e, m);
    }
    return result;
}

double Vector_Length(int32_t n, int32_t d, bool with_two) {
    const Ratio_Factors f = Internal::Factorize(n, d);
    double sum = 0.0;
    for (int32_t k = 0; k < f.Count; ++k)
        if (with_two || f.Prime[k] != 2) sum += static_cast<double>(f.Exponent[k]) * f.Exponent[k];
    return Scale_Math::Sqrt(sum);
}

int32_t Vogel_Value(int32_t m) {
    if (m < 0) throw CONSTRAINT_ERROR();
    Integer_Math::Factor_List list(12);
    Integer_Math::Factorize(m, list);
    int32_t v = 0;
    for (int32_t k = 0; k < list.Count; ++k) {
        const int32_t p = list.Prime[static_cast<size_t>(k)];
        const int32_t e = list.Exponent[static_cast<size_t>(k)];
        // A factor 2 costs 1 rather than 2: 12 = 2^2 * 3 gives 2 + 3 = 5.
        v = Checked::Add(v, p == 2 ? e : Checked::Mul(p, e));
    }
    return v;
}

int32_t Vogel(int32_t n, int32_t d) { return Checked::Add(Vogel_Value(n), Vogel_Value(d)); }

double Weil_Height(int32_t n, int32_t d) { return Scale_Math::Log10(std::max(n, d)); }

int32_t Wilson(int32_t n, int32_t d) {
    // Stays outside the try, so that a negative term keeps its CONSTRAINT_ERROR; only an overflow
    // of the sum becomes an ARGUMENT_ERROR.
    const Ratio_Factors f = Internal::Factorize(n, d);
    try {
        int32_t sum = 0;
        for (int32_t k = 0; k < f.Count; ++k)
            if (f.Prime[k] != 2) sum = Checked::Add(sum, Checked::Mul(f.Prime[k], Checked::Abs(f.Exponent[k])));
        return sum;
    } catch (const CONSTRAINT_ERROR&) {
        Argument_Error(Unit, 201);
    }
}

int32_t Rectangular(int32_t n, int32_t d) {
    const Ratio_Factors f = Internal::Factorize(n, d);
    int32_t sum = 0;
    for (int32_t k = 0; k < f.Count; ++k)
        if (f.Prime[k] != 2) sum = Checked::Add(sum, Checked::Abs(f.Exponent[k]));
    return sum;
}

int32_t Factor_Count(int32_t n, int32_t d) {
    const Ratio_Factors f = Internal::Factorize(n, d);
    int32_t sum = 0;
    for (int32_t k = 0; k < f.Count; ++k) sum = Checked::Add(sum, Checked::Abs(f.Exponent[k]));
    return sum;
}

// Odd exponents above and below the line are summed apart and the larger sum counts: 9/5 gives
// max(2, 1) = 2, where Rectangular gives 3.
int32_t Triangular(int32_t n, int32_t d) {
    const Ratio_Factors f = Internal::Factorize(n, d);
    int32_t up = 0, down = 0;
    for (int32_t k = 0; k < f.Count; ++k) {
        if (f.Prime[k] == 2) continue;
        if (f.Exponent[k] > 0) up = Checked::Add(up, f.Exponent[k]);
        else down = Checked::Add(down, Checked::Abs(f.Exponent[k]));
    }
    return std::max(up, down);
}

// The index of an element is the number of its prime, so the range must lie within 1 ..
// Prime_Count(). Signs are dropped, and the result does not tell which side weighs more, unlike
// Weighted_Harmonicity.
double Vector_Harmonicity(const Indexed_Vector<int32_t>& exponents) {
    if (exponents.First() < 1) throw CONSTRAINT_ERROR();
    if (exponents.Last() > Prime_Count()) Internal::Prime_Error(Unit, 235);
    double f = Harmonicity_Coefficient(0);
    for (int32_t i = exponents.First(); i <= exponents.Last(); ++i)
        f += std::abs(static_cast<double>(exponents(i))) * Harmonicity_Coefficient(i);
    return f == 0.0 ? Largest_Real : 1.0 / f;
}

double Indigestibility(int32_t m) {
    Integer_Math::Factor_List list(12);
    Integer_Math::Factorize(m, list);
    double sum = 0.0;
    for (int32_t k = 0; k < list.Count; ++k)
        sum += list.Exponent[static_cast<size_t>(k)] * Indigestibility_Term(list.Prime[static_cast<size_t>(k)]);
    return sum;
}

}  // namespace Harmonicity
