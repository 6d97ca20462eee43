// Measures of an equal temperament and of the modes drawn from it, as the equal-temperament
// analysis prints them: propriety of a mode, the generator range of a chain, consistency of the
// harmonics, uniqueness of the ratios' steps, the worst approximation and the consistency level,
// the best-approximated ratios of a fixed list, the diameter of the harmonic lattice, the number
// of Myhill subsets, the most compact generators for given steps, and fret positions on a real
// string.
//
// A step size X is in octaves (1/12 for 12 equal steps); the steps of a size s are s / X rounded,
// halves away from zero (COMPUTE_ERROR beyond the 32-bit range). Nothing keeps state; the long
// searches call Control_C::Check_Break_Sometimes and so can be cancelled.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/indexed_array.hpp"
#include "foundation/rational_math_lib.hpp"

namespace Tuning_Math {

struct Propriety {
    bool Proper;
    bool Strictly_Proper;  // meaningful only when Proper
};

struct Size_Range {
    double Low;   // octaves
    double High;  // octaves
};

struct Approximation_Summary {
    double Worst_Error = 0.0;      // octaves, signed: steps * X minus the true size
    double Max_Error_Ratio = 0.0;  // the largest error relative to the error of the second-nearest steps
    int32_t Worst_Steps = 0;
    Rational_Math_Lib::Rational Worst_Ratio{1, 1};
};

struct String_Point {
    double Distance;         // from the nut to the stopping point
    double Sounding_Length;  // from the stopping point to the bridge
};

// The step numbers of the degrees 1 .. n of a mode of an equal temperament; element n is the
// period. Indexed from 1.
using Degree_List = Indexed_Vector<int32_t>;

// Proper: no interval of k degrees is larger than one of k + 1 degrees; strictly proper: every
// one is smaller. One or two degrees are strictly proper. CONSTRAINT_ERROR for an empty list or
// one not indexed from 1.
Propriety Step_Propriety(const Degree_List& degrees);

// The sizes between which a generator of B steps out of A steps of the period P keeps the chain
// in the same pattern: B/A's neighbours in the Farey sequence, times P. ARGUMENT_ERROR
// "tuning_math:83" when P <= 0, A = 1, B >= A or gcd (B, A) /= 1.
Size_Range Generator_Range(int32_t a, double p, int32_t b);

// True when N/A is reached with the same steps through every harmonic M between A and N.
bool Consistent_Harmonics(int32_t n, int32_t a, double x);
// True when Consistent_Harmonics (N, A, X) holds for every A = 1 .. N - 2.
bool Is_Consistent(int32_t n, double x);
// The highest harmonic up to which every harmonic from Start on is consistent (10 for 12 steps
// to the octave).
int32_t Consistency_Limit(int32_t start, double x);
// The step size between Lo and Hi, found by bisection, where the consistency limit changes from
// A_Limit to B_Limit. CONSTRAINT_ERROR when min (A_Limit, B_Limit) < 1.
double Consistency_Boundary(int32_t a_limit, int32_t b_limit, double lo, double hi);

// The highest harmonic N such that all coprime ratios up to N get distinct steps (A steps to the
// period); With_Complements tests the complements in the period too.
int32_t Unique_Limit(double x, int32_t a, bool with_complements);

// The ratio up to the integer limit N approximated worst, and the largest error relative to the
// second-nearest approximation.
Approximation_Summary Worst_Approximation(double x, int32_t n);
// floor (abs (0.5 * X / E)); COMPUTE_ERROR when that does not fit (E = 0).
int32_t Half_Steps(double x, double e);
// Half_Steps of the worst error up to N.
int32_t Consistency_Level(double x, int32_t n);
// Consistency_Level with a leading blank, or " inf." when it cannot be computed.
std::string Consistency_Level_Image(double x, int32_t n);

// The K best-approximated ratios of the fixed list of 25 ratios of the 15-odd limit (the first 8,
// the integers, with Integers_Only) followed by ", error:" and the error of the K-th in cents.
std::string Best_Subgroup_Image(double x, int32_t k, bool integers_only);

// The number of steps of the odd harmonics 3 .. M needed to reach every interval of the
// temperament of N steps to the octave; 0 when the harmonics do not generate it.
// CONSTRAINT_ERROR when a harmonic maps to 0 steps.
int32_t Diameter(int32_t n, double x, int32_t m);

// The number of subsets of N equal steps made by a chain of one generator whose interval
// classes all have exactly two sizes (14 for 12).
int32_t Myhill_Subset_Count(int32_t n);

// For each K in D's index range (first index at least 1): the generator of N steps whose chain
// reaches the unison and the degrees D (first .. K) in the fewest generator steps, and that
// number of steps. Generators and Spans must have D's index range.
void Minimal_Generator_Spans(int32_t n, const Indexed_Vector<int32_t>& d, Indexed_Vector<int32_t>& generators,
                             Indexed_Vector<int32_t>& spans);

// Where a string of length L must be stopped to sound the ratio R above the open string, with
// C - B and E - B the heights of the nut and bridge ends above the stopping surface and K the
// stiffness term. ARGUMENT_ERROR "tuning_math:2437" when the iteration diverges; COMPUTE_ERROR
// "tuning_math:2443" on a range error inside it.
String_Point Fret_Position(double l, double b, double c, double e, double k, double r);

}  // namespace Tuning_Math
