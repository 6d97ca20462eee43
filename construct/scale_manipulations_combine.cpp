/*
 * Combines two scales into a third, or a scale with itself, by applying one pitch operation to
 * pairs of degrees. Sums and differences go degree by degree, the product crosses the degrees of
 * one scale with those of the other, and the pair functions cross a scale with its own spans. Each
 * route fills a local scale with the capacity of R and copies it to R last, so R may be one of the
 * operands and keeps its old content when the arithmetic throws.
 */
#include <cmath>

#include "construct/scale_manipulations.hpp"
#include "foundation/checked.hpp"
#include "model/pitch_functions_means.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Manipulations {

namespace {

using Pitches::Pitch;
using Scale_Bounded::Pitch_Of;
using Scale_Bounded::Scale;

// The tolerance on ratios below which two combined pitches are one.
constexpr double Duplicate_Tolerance = 1.0e-10;

// Runs Work, turning an ARGUMENT_ERROR of the arithmetic into the operation's own error.
template <class Work>
void Translating_Arguments(int point, Work work) {
    // Other exception types pass through unchanged; the point number tells the caller which
    // operation failed.
    try {
        work();
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_manipulations", point));
    }
}

// Degree by degree, over the larger count; OP (degree of A, degree of B).
template <class Operation>
void Degree_By_Degree(const Scale& a, const Scale& b, Scale& r, int point, Operation op) {
    Scale result(r.Max());
    Translating_Arguments(point, [&] {
        // With 5 and 7 degrees the result has 7, so degrees 6 and 7 of the shorter scale are read
        // past its count.
        const int32_t n = std::max(a.Count(), b.Count());
        Scale_Bounded::Set_Length(result, n);
        for (int32_t m = 1; m <= n; ++m) Scale_Bounded::Set_Pitch(result, m, op(Pitch_Of(a, m), Pitch_Of(b, m)));
    });
    Scale_Bounded::Copy(result, r);
}

// R := the pairwise values F (upper, lower) of the degrees of A without duplicates, every start
// with every span up to one period; ERROR_POINT for an A without degrees.
template <class Function>
void Pairs(const Scale& a, Scale& r, int error_point, Function f) {
    Scale t = a;
    // Done on a copy, so A stays as it was; a repeated degree would otherwise enlarge the k * k
    // table below.
    Scale_Utilities::Remove_Duplicates(t, Duplicate_Tolerance);
    const int32_t k = t.Count();
    if (k == 0) throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_manipulations", error_point));
    Scale result(r.Max());
    // There are k spans times k starts, filled from the top down. For k = 3, span 1 from degree 0
    // lands in degree 9, and span 3 from degree 2, which reads degree 5, lands in degree 1.
    int32_t degree = Checked::Mul(k, k);
    Scale_Bounded::Set_Length(result, degree);
    for (int32_t span = 1; span <= k; ++span) {
        for (int32_t i = 0; i < k; ++i) {
            Scale_Bounded::Set_Pitch(result, degree, f(Pitch_Of(t, i + span), Pitch_Of(t, i)));
            --degree;
        }
    }
    // Different starts can give the same value, so the count may end below k * k.
    Scale_Utilities::Remove_Duplicates(result, Duplicate_Tolerance);
    Scale_Bounded::Copy(result, r);
}

}  // namespace

Pitch Combine_Pitches(const Pitch& a, const Pitch& b, Add_Kind kind) {
    switch (kind) {
        case Add_Kind::Add: return Pitches::Add(a, b);
        case Add_Kind::Golden: return Pitch_Functions::Golden_Mediant(a, b);
        case Add_Kind::Mean_Square:
            // The mean of the squares, with no root taken: 1 and 3 give 5.
            return Pitches::Divide_Integer(Pitches::Add(Pitches::Multiply(a, a), Pitches::Multiply(b, b)), 2);
        case Add_Kind::Mediant: return Pitches::Mediant(a, b);
        case Add_Kind::Multiply: return Pitches::Multiply(a, b);
        case Add_Kind::Power: return Pitches::Power_Pitch(a, b);
    }
    // Reached when KIND matches no case, so the function can't end without a value.
    throw CONSTRAINT_ERROR();
}

Pitch Uncombine_Pitches(const Pitch& a, const Pitch& b, Subtract_Kind kind) {
    switch (kind) {
        case Subtract_Kind::Golden: {
            const Rational_Math_Lib::Rational x = Pitches::Rational_Value(a), y = Pitches::Rational_Value(b);
            const double phi = Pitch_Functions::Phi;
            // The absolute value is needed because numerator and denominator can differ in sign
            // after the subtraction.
            return Pitches::From_Float(
                std::abs((x.Numerator - y.Numerator * phi) / (x.Denominator - y.Denominator * phi)));
        }
        case Subtract_Kind::Mean_Square:
            // B is the mean of the squares and A one of its two parts: A = 1, B = 5 gives the root
            // of 10 - 1, which is 3.
            return Pitches::Sqrt(Pitches::Absolute_Difference(Pitches::Multiply_Integer(2, b), Pitches::Multiply(a, a)));
        case Subtract_Kind::Mediant: {
            const Rational_Math_Lib::Rational x = Pitches::Rational_Value(a), y = Pitches::Rational_Value(b);
            // Undoes a mediant term by term: 7/5 less 4/3 gives 3/2.
            const int32_t numerator = Checked::Abs(Checked::Sub(x.Numerator, y.Numerator));
            const int32_t denominator = Checked::Abs(Checked::Sub(x.Denominator, y.Denominator));
            // Equal numerators or equal denominators leave no usable fraction, as with 3/2 and
            // 5/2, so the unison stands in.
            if (numerator == 0 || denominator == 0) return Pitches::Unison;
            return Pitches::From_Fraction(numerator, denominator);
        }
        // Raising to 1 / B undoes the exponent B.
        case Subtract_Kind::Power: return Pitches::Power_Pitch(a, Pitches::Reciprocal(b));
        case Subtract_Kind::Subtract: return Pitches::Absolute_Difference(a, b);
    }
    throw CONSTRAINT_ERROR();
}

void Add_Scales(const Scale& a, const Scale& b, Scale& r, Add_Kind kind) {
    Degree_By_Degree(a, b, r, 356, [kind](const Pitch& x, const Pitch& y) { return Combine_Pitches(x, y, kind); });
}

void Subtract_Scales(const Scale& a, const Scale& b, Scale& r, Subtract_Kind kind) {
    Degree_By_Degree(a, b, r, 423, [kind](const Pitch& x, const Pitch& y) { return Uncombine_Pitches(x, y, kind); });
}

void Product_Scales(const Scale& a, const Scale& b, Scale& r, Add_Kind kind) {
    Scale result(r.Max());
    Translating_Arguments(447, [&] {
        // Degree 0 of both scales takes part, except for the pair (0, 0): 2 and 3 degrees give 3 *
        // 4 - 1 = 11. The count must match the pairs the loops below store.
        const int32_t count =
            Checked::Sub(Checked::Mul(Checked::Add(a.Count(), 1), Checked::Add(b.Count(), 1)), 1);
        Scale_Bounded::Set_Length(result, count);
        int32_t degree = 0;
        for (int32_t i = 0; i <= a.Count(); ++i) {
            for (int32_t j = 0; j <= b.Count(); ++j) {
                if (i == 0 && j == 0) continue;
                Scale_Bounded::Set_Pitch(result, ++degree, Combine_Pitches(Pitch_Of(a, i), Pitch_Of(b, j), kind));
            }
        }
    });
    Scale_Utilities::Remove_Duplicates(result, Duplicate_Tolerance);
    Scale_Bounded::Copy(result, r);
}

void Pair_Sums(const Scale& a, Scale& r) { Pairs(a, r, 269, Pitches::Add); }

void Pair_Differences(const Scale& a, Scale& r) { Pairs(a, r, 294, Pitches::Absolute_Difference); }

}  // namespace Scale_Manipulations
