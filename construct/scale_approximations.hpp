// Replacing the pitches of a scale by nearby exact ratios, and moving them so that the scale's
// intervals come close to a set of consonant intervals.
//
// The ratio searches walk a box of prime-exponent vectors (2 = P(1), 3, 5, ... of the prime
// table): for every vector of the odd primes the exponent of 2 is the one that brings the ratio
// nearest the target. A numerator or denominator whose odd part reaches 2**31 (31 octaves) is
// never formed: the walk skips every vector whose positive or negative exponent sum reaches 31
// octaves, and whole sub-boxes whose outer exponents already do, keeping the odometer order (the
// exponent of 3 fastest, each from its lower bound up), so ties keep the first vector found. The
// exponent bounds are Floor (31 / log2 p), within the exponent limits of SET EXPLIMIT where an
// operation says so. The comma search of Mould walks the 3**m products of the pitch with its
// commas; Best_Interval_Permutation walks the orders of the steps. Each search checks for a stop
// once per vector or order (Control_C::Check_Break_Sometimes); the stop passes to the caller and
// leaves the degrees done so far replaced. Approximate finds what the literal walk finds, ratio
// for ratio, from two tables of the box's numerators and denominators (made once per prime set and
// the last few kept), and walks the box itself only where the tables do not serve (exponent
// limits that leave out 0, an attribute without a bound). Weighted, the search looks only at the
// candidates that a bound of the attribute leaves able to be chosen: a bound of the complexity by
// keys of the numerator and the denominator (GRADUS, MAX, HARMON, TENNEY, ...: tiers of
// numerators, a largest error for each tier and denominator), or of the size (CENTS, SEMITONE,
// FACTOR, EPIDEN, ...: the intervals of sizes where the cost can be low enough). EXPRESSION, any
// function of the pitch, has none: its search walks the whole box ("Please wait", Stop); DEPTH,
// DOREMI and ENTROPY have only bounds that do not depend on the ratio, and their searches look
// at every candidate within an error of the target that the cost leaves.
//
// The fits keep 1/1 and the period, move degrees 1 .. Count - 1 by least squares (normal
// equations solved by LU decomposition) or minimax (a linear program), and finish by removing
// near-duplicates and giving back exact ratios to pitches that now equal a consonant interval or
// a product or quotient of two (Scale_Manipulations::Assume_Ratios).
//
// Sizes are octaves (log2 of the ratio); Max_Diff and the threshold T are octaves too.
// Errors: SCALE_UTILITIES.ARGUMENT_ERROR for a bad argument (a non-numeric attribute, a prime
// limit below 2, an empty comma or consonance scale, a minimax program too large to build);
// LP.NO_SOLUTION when a fit has nothing to fit or its system is singular or infeasible;
// SCALE_BOUNDED.OVERFLOW when a result list is full; CONTROL_C.CONTROL_C for a stop. GUI thread
// only; no state survives a call except the attribute reader installed at start-up and the
// tables of the last few boxes that Approximate searched.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/indexed_array.hpp"
#include "model/pitches.hpp"
#include "model/scale_attribute.hpp"
#include "model/scale_bounded.hpp"

namespace Scale_Approximations {

using Pitches::Pitch;
using Scale_Bounded::Scale;

// ---- The attribute of a pitch ---------------------------------------------------------------

// The numeric value of an attribute of one pitch (the attribute routine of the scale desktop,
// called with the factors 1.0). The desktop installs it when it is initialised; until then a
// search that needs an attribute value raises SCALE_UTILITIES.ARGUMENT_ERROR. Of_Listings says
// that the reader gives the attributes as the listings define them: the weighted search then
// skips the ratios that their bounds show unable to win (every attribute but EXPRESSION; HARMON
// is the search's own whatever the reader).
using Attribute_Reader = std::function<double(const Pitch& p, Scale_Attribute::Attribute a)>;
void Set_Attribute_Reader(Attribute_Reader reader, bool of_listings = false);

// ---- Ratios ---------------------------------------------------------------------------------

struct Ratio_Parts {
    int32_t Numerator;
    int32_t Denominator;
};
// The ratio of prime exponents E (index i: the exponent of the i-th prime, 2 first): the
// product of the positive powers over the product of the negative ones. CONSTRAINT_ERROR when
// either product overflows 32 bits; the errors of Harmonicity::Nth_Prime for an index beyond
// the prime table.
Ratio_Parts Ratio_Of_Exponents(const Indexed_Vector<int32_t>& e);

// Replaces degrees 1 .. Count of S (the period included; S is normalised first) by exact ratios
// of the primes up to the smallest prime >= Limit (all primes of the table when it lies beyond
// it, and for Limit 2147483647). For each degree the ratio of least cost is taken; cost is the
// error, plus with Weighted Weight / 1200 times the attribute's value (for HARMON the inverse of
// the vector's harmonicity). Of equal costs the ratio of the smaller error is taken, and of equal
// errors the first in the walk's order; weighted, costs at most 1.0e-11 of the least cost (at
// least 1) above it are equal (the rounding of the sums and attributes does not decide), so that
// where every ratio at or below a degree costs the same (CENTS at weight 1) the nearest of them
// is taken. Unweighted, a ratio with error 0 ends its degree's search. Floats_Only leaves exact degrees alone; Limited takes
// the exponent limits of SET EXPLIMIT and with Max_Diff /= 0 refuses ratios farther than
// Max_Diff (a degree without one keeps its pitch); Consistent takes only ratios that the patent
// val of Resolution equal divisions of the octave maps to the degree's nearest step.
// ARGUMENT_ERROR for a non-numeric attribute or a Limit below 2.
void Approximate(Scale& s, double max_diff, double weight, int32_t limit, Scale_Attribute::Attribute attribute,
                 bool floats_only, bool limited, bool weighted, bool consistent, double resolution);

// The same as Approximate by the literal walk of the whole box for every degree, skipping
// nothing (weighted, every candidate weighed): the reference that Approximate's table searches
// and bounded walk are held to, byte for byte.
void Approximate_By_Walk(Scale& s, double max_diff, double weight, int32_t limit, Scale_Attribute::Attribute attribute,
                         bool floats_only, bool limited, bool weighted, bool consistent, double resolution);

// Appends to R every ratio of the limited box (the exponent limits of SET EXPLIMIT) whose size
// lies within Max_Diff of P's: for P at or above 1/1 only ratios above 1/1, for P below 1/1 only
// ratios at or below it; then sorts R. ARGUMENT_ERROR for a Limit below 2; OVERFLOW when R is
// full (R is sorted first).
void Rational_Approximations(const Pitch& p, Scale& r, double max_diff, int32_t limit);

// Replaces each degree 1 .. Count of S by the best of the 3**m products of the pitch with the
// commas (degrees 1 .. m of Commas), each comma taken once up, once down or not at all: the
// least attribute value (for HARMON its inverse; with Weighted Weight / 1200 times that plus the
// error), ties (values within 1.0e-10) going weighted to the smaller error, and between exact
// candidates of equal errors (unweighted: of any errors) to the more expressible one. Candidates farther
// than Max_Diff are skipped unless Max_Diff is 0. ARGUMENT_ERROR for a non-numeric attribute or
// an empty comma scale.
void Mould(Scale& s, const Scale& commas, double max_diff, double weight, Scale_Attribute::Attribute attribute,
           bool weighted);

// Replaces each step of S by the nearest superparticular ratio (m + 1) / m, measured from the
// pitch that the previous step reached, a descending step by m / (m + 1). The errors of
// Pitch_Functions::First_Coprime_From pass: Math_Exceptions::ARGUMENT_ERROR for a unison step.
void Superparticular_Steps(Scale& s);

// ---- Fits to consonant intervals ------------------------------------------------------------
//
// A degree i (1 .. Count - 1) matches consonant interval j (degrees 1 .. m of C) when their sizes
// differ by at most T; so does a pair of degrees a < b whose interval differs from it by at most
// T. Every matching consonant interval counts.

// Minimises the sum of squared deviations of the matches. ARGUMENT_ERROR for an empty C;
// NO_SOLUTION when nothing matches or the system is singular (a pair that only matches itself
// can shift as a whole). A scale of fewer than two degrees is left alone.
void Fit_Least_Squares(Scale& s, const Scale& c, double t);

// Minimises the largest deviation of the matches by a linear program (two rows per match, one
// equation per degree that matches nothing; the positions stay at or above 1/1). ARGUMENT_ERROR
// for an empty C and, before anything is allocated, for a program of more than
// Minimax_Entry_Limit coefficients; NO_SOLUTION when nothing matches or from the solver.
void Fit_Minimax(Scale& s, const Scale& c, double t);
inline constexpr int64_t Minimax_Entry_Limit = 10'000'000;

// Pulls every interval of 1 to Count - 1 steps from each degree of one period to its nearest
// consonant interval (reduced into the period) when within T + 1.0e-6, by least squares, and
// counts in Counts (j) the intervals pulled to j; Counts holds 1 .. m, set to 0 by the caller.
// NO_SOLUTION for a singular system; Math_Exceptions::COMPUTE_ERROR for a range failure.
void Fit_Nearest_Intervals(Scale& s, const Scale& c, double t, Indexed_Vector<int32_t>& counts);

// Reorders the steps of S (the smallest first, the others in every order) for the most
// intervals within T of a consonant interval, then the least sum of squared deviations; the
// first order in which every interval matches without deviation ends the search. A scale of fewer than three degrees is left
// alone; ARGUMENT_ERROR for an empty C.
void Best_Interval_Permutation(Scale& s, const Scale& c, double t);

}  // namespace Scale_Approximations
