// Sums, deviations, means, the exponent-vector test and the sorts of the listings.
#include "handlers/common/scale_callbacks_computations.hpp"

#include <cmath>
#include <cstdlib>

#include "foundation/errors.hpp"

namespace Scale_Callbacks {

// Degree numbers start at 1 while the span starts at 0, so reference[0] is held against degree 1
// and degree 0 takes no part.
Deviations Compare_Deviations(std::span<const double> reference, const Scale_Bounded::Scale& s) {
    Deviations result;
    // Leaves the three zeros in place and keeps the divisions by m below from dividing by zero.
    if (reference.empty()) return result;
    double sum = 0.0, squares = 0.0;
    for (size_t i = 1; i <= reference.size(); ++i) {
        const double d = std::fabs(reference[i - 1] - Scale_Bounded::Octaves_Of(s, static_cast<int32_t>(i)));
        if (d > result.Largest) result.Largest = d;
        sum += d;
        squares += d * d;
    }
    const double m = static_cast<double>(reference.size());
    result.Mean = sum / m;
    // Squaring gives large deviations more weight: 0.01 and 0.03 have the mean 0.02 but the root
    // mean square sqrt(0.0005), about 0.0224.
    result.Root_Mean_Square = std::sqrt(squares / m);
    return result;
}

Means Mean_Values(const Scale_Bounded::Scale& s, int32_t first, int32_t last, const Pitches::Pitch& reference) {
    if (first > last) throw CONSTRAINT_ERROR();
    // Counted in 64 bits, because last - first + 1 can exceed the 32-bit range when first is
    // negative.
    const int64_t count = int64_t{last} - first + 1;
    if (count > INT32_MAX) throw CONSTRAINT_ERROR();
    const int32_t n = static_cast<int32_t>(count);
    Means result;
    Pitches::Pitch sum = Pitches::From_Integer(0);
    for (int32_t i = first; i <= last; ++i) sum = Pitches::Add(sum, Scale_Bounded::Pitch_Of(s, i));
    // Stands before the try block because both ways of computing Ratio divide by it; a
    // COMPUTE_ERROR raised by the sum goes to the caller.
    result.Arithmetic = Pitches::Divide_Integer(sum, n);
    try {
        Pitches::Pitch product = Pitches::Unison;
        for (int32_t i = first; i <= last; ++i) product = Pitches::Multiply(product, Scale_Bounded::Pitch_Of(s, i));
        result.Geometric = Pitches::Power_Pitch(product, Pitches::From_Fraction(1, n));
        Pitches::Pitch square = Pitches::Multiply(result.Geometric, result.Geometric);
        // A root squared again may only come near the exact value. For 1/1 and 2/1 with reference
        // 2/1, the square becomes exactly 2/1 and Ratio is 2/1 divided by 3/2, or 4/3.
        if (Pitches::Equal(square, reference)) square = reference;
        result.Ratio = Pitches::Divide(square, result.Arithmetic);
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        // The product of many large ratios: the means of the sizes in octaves instead.
        double octaves = 0.0;
        for (int32_t i = first; i <= last; ++i) octaves += Pitches::Log2_Of(Scale_Bounded::Pitch_Of(s, i));
        result.Geometric = Pitches::From_Octaves(octaves / n);
        // Doubling the mean size in octaves is the same as squaring the geometric mean; the
        // reference is not consulted here.
        result.Ratio = Pitches::Divide(Pitches::From_Octaves(2.0 * octaves / n), result.Arithmetic);
    }
    return result;
}

bool Top_Prime_Once(std::span<const int32_t> exponents) {
    if (exponents.empty() || exponents.size() > 15) throw CONSTRAINT_ERROR();
    size_t top = 0;  // the index of the highest prime used, 0-based
    // The test comes before the decrement, so the unsigned index stops at 0 without wrapping.
    for (size_t i = exponents.size(); i-- > 0;)
        if (exponents[i] != 0) {
            top = i;
            break;
        }
    // top is 0 both for an all-zero vector and for one that uses the first prime alone; neither
    // has a lower prime. The widening lets abs take the smallest 32-bit value.
    if (top == 0 || std::abs(int64_t{exponents[top]}) != 1) return false;
    for (size_t i = 0; i < top; ++i)
        if (exponents[i] != 0) return true;
    return false;
}

// Works in place. Both comparisons must use the same key, one strict and one admitting equality.
void Sort_By_Absolute_Rate(std::span<Beat_Entry> entries) {
    Quick_Sort(
        entries.begin(), entries.end(),
        [](const Beat_Entry& a, const Beat_Entry& b) { return std::fabs(a.Rate) < std::fabs(b.Rate); },
        [](const Beat_Entry& a, const Beat_Entry& b) { return std::fabs(a.Rate) <= std::fabs(b.Rate); });
}

}  // namespace Scale_Callbacks
