/*
 * Computes various means of two pitches, compares pitches by their prime factors, and looks up
 * tabulated numbers. Most of the means return the first pitch at once when both are equal, which
 * avoids needless rounding. Some formulas stay in Pitches arithmetic, while others work on
 * floating-point ratios or logarithms and turn the result back into a pitch at the end.
 */
#include "model/pitch_functions_means.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

#include "foundation/checked.hpp"
#include "foundation/integer_math.hpp"
#include "model/scale_math.hpp"

namespace Pitch_Functions {

namespace {

using Pitches::Unison;

Pitch Square(const Pitch& p) { return Pitches::Multiply(p, p); }

// 1 / abs (X - 1), formed exactly where possible.
Pitch Inverse_Distance(const Pitch& x) { return Pitches::Reciprocal(Pitches::Absolute_Difference(x, Unison)); }

// abs (X - 1) / (X + 1).
Pitch Bimodular(const Pitch& x) {
    return Pitches::Divide(Pitches::Absolute_Difference(x, Unison), Pitches::Add(x, Unison));
}

// ---- The tables ---------------------------------------------------------------------------------

#define ORVEL_SUPERPARTICULAR(g, ...) constexpr int32_t Table_##g[] = {__VA_ARGS__};
#include "model/pitch_functions_superparticular.def"
#undef ORVEL_SUPERPARTICULAR

struct Prime_Table {
    int32_t Prime;
    std::span<const int32_t> Entries;
};

// The same list is included twice with a different macro: first to define one array per number,
// then to pair each number with its array. A row added to the list thus reaches both, and the span
// takes its length from the array.
constexpr Prime_Table Tables[] = {
#define ORVEL_SUPERPARTICULAR(g, ...) {g, Table_##g},
#include "model/pitch_functions_superparticular.def"
#undef ORVEL_SUPERPARTICULAR
};

}  // namespace

// The negated test refuses NaN as well as negative and infinite values.
Pitch Real_Pitch(double x) {
    if (!(x >= 0.0 && x <= std::numeric_limits<double>::max())) throw CONSTRAINT_ERROR();
    return Pitches::From_Float(x);
}

// The root of 2 p^2 q^2 / (p^2 + q^2), with the octave serving as the factor 2. Pitches 1 and 7
// give the root of 98 / 50 = 1.96, which is 1.4.
Pitch Root_Harmonic_Square_Mean(const Pitch& p, const Pitch& q) {
    if (Pitches::Equal(p, q)) return p;
    const Pitch p2 = Square(p), q2 = Square(q);
    return Pitches::Sqrt(
        Pitches::Divide(Pitches::Multiply(Pitches::Octave, Pitches::Multiply(p2, q2)), Pitches::Add(p2, q2)));
}

// For 1 and 2 this is (1 + 4) / (1 + 2) = 5/3.
Pitch Contraharmonic_Mean(const Pitch& p, const Pitch& q) {
    if (Pitches::Equal(p, q)) return p;
    return Pitches::Divide(Pitches::Add(Square(p), Square(q)), Pitches::Add(p, q));
}

// The positive root x of x^2 + d x = a^2. For p = 2 and q = 5, d is -3 and the result (5 + 3) / 2
// = 4. The order of the arguments matters.
Pitch Quadratic_Mean_First(const Pitch& p, const Pitch& q) {
    if (Pitches::Equal(p, q)) return p;
    const double a = p.Ratio(), d = a - q.Ratio();
    return Real_Pitch((std::sqrt(4.0 * a * a + d * d) - d) / 2.0);
}

// Equals Quadratic_Mean_First with the arguments swapped, so p = 5 and q = 2 give 4.
Pitch Quadratic_Mean_Second(const Pitch& p, const Pitch& q) {
    if (Pitches::Equal(p, q)) return p;
    const double b = q.Ratio(), d = p.Ratio() - b;
    return Real_Pitch((std::sqrt(4.0 * b * b + d * d) + d) / 2.0);
}

// Each logarithm is weighted by the other pitch's ratio, which pulls the mean towards the lower
// pitch: 1 and 2 give 1/3 octave, where Weighted_Log_Mean gives 2/3.
Pitch Cross_Weighted_Log_Mean(const Pitch& p, const Pitch& q) {
    if (Pitches::Equal(p, q)) return p;
    const double a = p.Ratio(), b = q.Ratio();
    return Pitches::From_Octaves((Pitches::Log2_Of(q) * a + Pitches::Log2_Of(p) * b) / (b + a));
}

Pitch Weighted_Log_Mean(const Pitch& p, const Pitch& q) {
    if (Pitches::Equal(p, q)) return p;
    const double a = p.Ratio(), b = q.Ratio();
    return Pitches::From_Octaves((Pitches::Log2_Of(q) * b + Pitches::Log2_Of(p) * a) / (a + b));
}

// Works on numerators and denominators, so both pitches need a rational value. Only the terms of q
// are multiplied by Phi, so swapping the arguments changes the result.
Pitch Golden_Mediant(const Pitch& p, const Pitch& q) {
    const Rational_Math_Lib::Rational r = Pitches::Rational_Value(p), s = Pitches::Rational_Value(q);
    if (r == s) return p;
    return Real_Pitch((s.Numerator * Phi + r.Numerator) / (s.Denominator * Phi + r.Denominator));
}

// Averages 1 / abs (x - 1) and converts back: 3/2 and 5/4 give 2 and 4, mean 3, result 1 + 1/3 =
// 4/3. A unison has no such inverse, so the other pitch's value plus 1 is used instead: 1 and 3/2
// give 2 + 1 = 3, again 4/3.
Pitch Harmonic_Distance_Mean(const Pitch& p, const Pitch& q) {
    if (Pitches::Equal(p, q)) return p;
    const bool p_unison = Pitches::Is_Unison(p), q_unison = Pitches::Is_Unison(q);
    if (p_unison && q_unison) return Unison;
    Pitch m;
    if (!p_unison && !q_unison)
        m = Pitches::Divide_Integer(Pitches::Add(Inverse_Distance(p), Inverse_Distance(q)), 2);
    else
        m = Pitches::Add(Inverse_Distance(q_unison ? p : q), Unison);
    return Pitches::Add(Unison, Pitches::Reciprocal(m));
}

// A unison q would make the divisor 0. For 3/2 and 2 the parts are 1/5 and 1/3, the quotient 3/5.
Pitch Bimodular_Quotient(const Pitch& p, const Pitch& q) {
    if (Pitches::Is_Unison(q)) throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("pitch_functions", 1355));
    return Pitches::Divide(Bimodular(p), Bimodular(q));
}

// The angle in radians between the prime exponent vectors, leaving out the prime Skip. For 3/2 and
// 5/4 with no prime skipped, the dot product is 2 and the squares sum to 2 and 5, so the cosine is
// 2 / sqrt (10), about 0.632.
double Vector_Angle(const Pitch& p, const Pitch& q, int32_t skip) {
    constexpr size_t Most = 15;
    std::array<int32_t, Most> p_primes{}, p_exponents{}, q_primes{}, q_exponents{};
    const Rational_Math_Lib::Rational r = Pitches::Rational_Value(p), s = Pitches::Rational_Value(q);
    const int32_t p_count = Scale_Math::Factorize_Ratio(r.Numerator, r.Denominator, p_primes, p_exponents);
    const int32_t q_count = Scale_Math::Factorize_Ratio(s.Numerator, s.Denominator, q_primes, q_exponents);
    const auto squares = [skip](const auto& primes, const auto& exponents, int32_t count) {
        int32_t sum = 0;
        for (int32_t k = 0; k < count; ++k)
            if (primes[k] != skip) sum = Checked::Add(sum, Checked::Mul(exponents[k], exponents[k]));
        return sum;
    };
    const int32_t s1 = squares(p_primes, p_exponents, p_count), s2 = squares(q_primes, q_exponents, q_count);
    // A unison, or a ratio built from the skipped prime alone, has no direction, and the cosine
    // would divide by 0.
    if (s1 == 0 || s2 == 0) throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("pitch_functions", 1385));
    int32_t dot = 0;
    // A merge walk that relies on both prime lists being in ascending order; only shared primes
    // add to the product.
    for (int32_t i = 0, j = 0; i < p_count && j < q_count;) {
        if (p_primes[i] < q_primes[j]) {
            ++i;
        } else if (q_primes[j] < p_primes[i]) {
            ++j;
        } else {
            if (p_primes[i] != skip) dot = Checked::Add(dot, Checked::Mul(p_exponents[i], q_exponents[j]));
            ++i;
            ++j;
        }
    }
    const double cosine = dot / std::sqrt(static_cast<double>(s1) * static_cast<double>(s2));
    // Rounding can push the cosine slightly past 1, where acos would return NaN.
    return std::acos(std::clamp(cosine, -1.0, 1.0));
}

int32_t First_Coprime_From(const Pitch& p, int32_t n) {
    constexpr double Largest = 2147483647.0;
    const double x = p.Ratio();
    // For positive n this refuses ratios up to 1 and those so close above it that n / (x - 1)
    // would exceed Largest - n.
    if (x < Largest / (Largest - n)) throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("pitch_functions", 1414));
    // From here on n / (x - 1) is at most 1, and 1 is coprime to every number.
    if (x >= static_cast<double>(n) + 1.0) return 1;
    const double start = std::round(n / (x - 1.0));  // halves away from zero
    if (!(start >= 1.0 && start <= Largest)) throw CONSTRAINT_ERROR();
    // For x = 1.5 and n = 4 the start is 8, which shares a factor with 4, so the result is 9.
    for (int32_t i = static_cast<int32_t>(start);; i = Checked::Add(i, 1))
        if (Integer_Math::Gcd(i, n) == 1) return i;
}

// The index i counts from 1. The returned count lets a caller step through the rest of the table
// after one call.
Superparticular_Entry Superparticular_Of_Prime(int32_t g, int32_t i) {
    if (g < 1) throw CONSTRAINT_ERROR();
    for (const Prime_Table& table : Tables) {
        if (table.Prime != g) continue;
        const int32_t count = static_cast<int32_t>(table.Entries.size());
        if (i < 1 || i > count) throw CONSTRAINT_ERROR();
        return {table.Entries[static_cast<size_t>(i - 1)], count};
    }
    // A number without a table gives count 0 whatever i is, rather than an error.
    return {1, 0};
}

}  // namespace Pitch_Functions
