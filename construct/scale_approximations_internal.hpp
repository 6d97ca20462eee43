// What the ratio searches of Scale_Approximations share between their files: the exponent box of
// a prime limit, the arithmetic by which every search weighs a vector (the exponent of 2 that
// brings it nearest a degree, and its error), the tables of the box's numerators and
// denominators, and the rule that chooses among weighted candidates in any order of looking.
// Private to construct/ (and its tests).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "construct/scale_approximations.hpp"
#include "foundation/indexed_array.hpp"
#include "model/pitches.hpp"
#include "model/scale_attribute.hpp"

namespace Scale_Approximations::Internal {

using Scale_Attribute::Attribute;

// A numerator or denominator whose odd part reaches 2**Guard is never formed.
inline constexpr double Guard = 31.0;
// The start of every best cost, error and value: a candidate must cost less to be taken.
inline constexpr double Nothing_Yet = 1.0e9;
// Weighted, costs less than this much of their size (at least 1) apart are equal: the walk's sums
// and the attributes round to within some 1.0e-13 of the cost (a few dozen roundings of numbers
// below 32), which decides nothing a user means (1.0e-11 octave is some 1.0e-8 cent); without it,
// where many vectors cost the same (CENTS at weight 1: every ratio at or below a degree costs its
// target) that rounding alone would pick the ratio.
inline constexpr double Tie_Tolerance = 1.0e-11;

// The attribute of P by the installed reader; ARGUMENT_ERROR when none is installed.
double Attribute_Value(const Pitches::Pitch& p, Attribute a);
// Whether the installed reader gives the attributes of the listings (so that their shapes and
// bounds hold).
bool Reader_Of_Listings();

// The exponent box of the primes 2 .. P(N), indexed 1 .. N.
struct Box {
    int32_t N = 0;
    std::vector<int32_t> Prime;  // P(i); index 0 unused
    std::vector<double> Size;    // log2 P(i)
    std::vector<int32_t> Lower, Upper;

    Box(int32_t limit, bool limited);
    // The size in octaves of the exponents E (1 .. N), summed as the walk sums them: the odd
    // primes' positive and negative parts apart, from the largest prime down, then the sum of the
    // two, then the power of 2. So an exact pitch of the box has the very size of its vector.
    double Size_Of(const Indexed_Vector<int32_t>& e) const;
    // The target size of P: for an exact pitch that the primes of the box factor, the size of
    // its exponent vector; otherwise log2 of its ratio.
    double Target(const Pitches::Pitch& p) const;
};

// The exponent of 2 that brings a vector of odd size S nearest to T (halves away from zero, as
// std::round), if it lies within Upper (at most 31). Worked out in integers for the walk's
// leaves, without a call of the library's rounding: the truncation toward zero is exact, and so
// is the fraction left, the difference of two numbers of one sign within a factor of two.
[[gnu::always_inline]] inline std::optional<int32_t> Two_Exponent(double t, double s, int32_t upper) {
    const double x = t - s;
    if (!(std::fabs(x) < 1073741824.0)) return std::nullopt;  // beyond every bound (and not a number)
    int32_t r = static_cast<int32_t>(x);
    const double fraction = x - r;
    // Without branches: which way a fraction falls is as good as random from one leaf to the next.
    r += static_cast<int32_t>(fraction >= 0.5) - static_cast<int32_t>(fraction <= -0.5);
    if (r > upper || r < -upper) return std::nullopt;
    return r;
}

inline Pitches::Pitch Pitch_Of(const Ratio_Parts& r) { return Pitches::From_Rational({r.Numerator, r.Denominator}); }

// What one degree's search looks for: the target size T and the step of 12-ET or the like that
// a consistent ratio must map to, and the choices of the call.
struct Degree_Search {
    const Box& Box_Of;
    const std::vector<int64_t>* Val;  // the patent val with Consistent, else null
    double T;
    int64_t Steps;
    double Max_Diff;
    bool Limit_Error;
    bool Weighted;
    double Factor;
    Attribute Attribute_Of;
};

// How a vector of odd sums Pos and Neg meets the degree: the exponent of 2 that brings it
// nearest and its error, unless the exponent lies beyond its bound or the error beyond the
// largest difference. The walk and the table searches weigh every vector by this one arithmetic.
struct Fit {
    int32_t E1;
    double Err;
};
[[gnu::always_inline]] inline std::optional<Fit> Fit_Of(const Degree_Search& d, double pos, double neg) {
    const double size = pos + neg;
    const std::optional<int32_t> e1 = Two_Exponent(d.T, size, d.Box_Of.Upper[1]);
    if (!e1) return std::nullopt;
    const double err = std::fabs((size + *e1) - d.T);
    if (d.Limit_Error && err > d.Max_Diff) return std::nullopt;
    return Fit{*e1, err};
}

// The weighted cost of the vector E (E (1) set) of ratio Ratio and error Err: Factor times the
// attribute's value plus the error, for HARMON the inverse of the vector's harmonicity in place of
// the value. Every weighted search weighs its candidates by this one arithmetic. The errors of
// the attribute pass (CONSTRAINT_ERROR, COMPUTE_ERROR: the candidate is passed by).
double Weighted_Cost(const Degree_Search& d, const Indexed_Vector<int32_t>& e, const Ratio_Parts& ratio, double err);

// Whether the vector A comes before B in the walk: the exponent of the largest prime slowest,
// each from its lower bound up.
bool Walks_Before(const Indexed_Vector<int32_t>& a, const Indexed_Vector<int32_t>& b);

// The choice among the weighted candidates of one degree, the same whatever the order in which
// they are looked at: the least cost C; among the candidates that cost at most C plus the tie
// tolerance of C, the least error; among equal errors the first in the walk's order. A candidate
// must cost less than Nothing_Yet (a cost that is not a number never qualifies). Only the
// candidates that can still be chosen are kept: those that no other costs less than (or as
// much as) and beats.
class Choice {
public:
    struct Entry {
        double Cost, Err;
        Indexed_Vector<int32_t> E;
        Ratio_Parts Ratio;
    };
    static double Tolerance(double cost) { return Tie_Tolerance * std::max(1.0, std::fabs(cost)); }
    // The most that a candidate can cost and still be chosen or move the choice.
    double Threshold() const { return least_ < Nothing_Yet ? least_ + Tolerance(least_) : Nothing_Yet; }
    // Whether a candidate that costs at least Cost can still be chosen or move the choice.
    bool Open_To(double cost) const { return cost < Nothing_Yet && !(cost > Threshold()); }
    bool Empty() const { return kept_.empty(); }
    void Offer(double cost, double err, const Indexed_Vector<int32_t>& e, const Ratio_Parts& ratio);
    // The candidate chosen so far, null when none qualified.
    const Entry* Chosen() const;

private:
    double least_ = Nothing_Yet;
    std::vector<Entry> kept_;
};

// ---- The tables of numerators and denominators ----
//
// Every odd vector of the box is a numerator and a denominator without a common prime: the
// vector's exponents >= 0 and minus those < 0. The walk's sums take them apart (its positive sum
// is the numerator's size summed from the largest prime down, its negative sum minus the
// denominator's), and its guard bounds each of them alone, so the box holds exactly the pairs of
// one table of numerators and one of denominators, each made once per prime set. The numerators
// are sorted by their sizes modulo 1: for each denominator the numerators that bring a vector
// near the target, modulo the octave that e(1) adds, lie either side of one place in the table,
// found through an index of the fractions. A pair with a common prime is skipped, the same ratio
// coming from the pair without it. A table of the ten primes 2 .. 29 holds some 50,000 vectors
// against the walk's 10**8.

// One side of the odd vectors: every vector of exponents >= 0 of the primes P(2) .. P(N)
// within Bound whose size, summed as the walk sums it, stays below Guard octaves.
struct Half_Table {
    int32_t Width = 0;               // N - 1 exponents a vector
    std::vector<double> Fraction;    // the sizes modulo 1, ascending
    std::vector<double> Size;        // log2 of the vector's product
    std::vector<uint32_t> Primes;    // bit j - 2 set where the exponent of P(j) is not 0
    std::vector<uint8_t> Exponents;  // Width a vector: the exponent of P(j) at j - 2
    // The first vector whose fraction reaches k / Buckets, k = 0 .. Buckets: where a fraction
    // falls in the table without a binary search.
    std::vector<uint32_t> Bucket;
    double Buckets = 0.0;

    uint32_t Count() const { return static_cast<uint32_t>(Fraction.size()); }
    // The first vector whose fraction reaches F (0 .. 1).
    uint32_t First_From(double f) const {
        const size_t k = static_cast<size_t>(std::min(f * Buckets, Buckets));
        uint32_t at = Bucket[k];
        while (at < Count() && Fraction[at] < f) ++at;
        while (at > 0 && Fraction[at - 1] >= f) --at;
        return at;
    }
    int32_t Exponent(uint32_t at, int32_t j) const {
        return Exponents[static_cast<size_t>(at) * static_cast<size_t>(Width) + static_cast<size_t>(j - 2)];
    }
};

// The numerators and denominators of one box, kept for the next calls with the same primes and
// bounds.
struct Half_Tables {
    std::vector<int32_t> Key;  // N, then P(j), Upper (j) and Lower (j) for j = 2 .. N
    uint64_t Serial = 0;       // different for every pair of tables made in a run
    Half_Table Numerators;
    std::optional<Half_Table> Own_Denominators;  // when the bounds are not symmetric
    const Half_Table& Denominators() const { return Own_Denominators ? *Own_Denominators : Numerators; }
};

// The tables of Box, or null where the walk must serve: a box of the prime 2 alone, more odd
// primes than a bit set holds, an exponent bound that leaves out 0, or a table beyond its limit.
const Half_Tables* Tables_For(const Box& box);

// The weighted search of one degree from the tables: the ratio that the literal walk of the box
// chooses (none: no candidate qualified), found through the bounds of the attribute's cost;
// nothing at all where the attribute has no bound that the search can use (the walk serves).
std::optional<std::optional<Ratio_Parts>> Weighted_Table_Search(const Half_Tables& tables, const Degree_Search& d);

// For tests of the bounds: the values that the weighted search's bound of a complexity allows
// the candidate E (E (1) its exponent of 2) of Box near the target T: from the candidate itself
// (Exact_Lo .. Exact_Hi) and from the keys of its numerator and denominator and the sizes within
// Reach of T (Keys_Lo .. Keys_Hi). Nothing where the attribute's bound is not a complexity bound.
struct Complexity_Bounds {
    double Exact_Lo, Exact_Hi, Keys_Lo, Keys_Hi;
};
std::optional<Complexity_Bounds> Complexity_Bounds_Of(const Box& box, Attribute a, const Indexed_Vector<int32_t>& e,
                                                      double t, double reach);
// For tests of the bounds: the least that Factor times the attribute can be for a candidate of
// size L near the target T by the size bound, and over the sizes X .. Y; nothing where the
// attribute's bound is not a size bound.
struct Size_Bounds {
    double At, Over;
};
std::optional<Size_Bounds> Size_Bounds_Of(Attribute a, double factor, double t, double l, double x, double y);

}  // namespace Scale_Approximations::Internal
