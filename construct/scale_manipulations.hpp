// Manipulations of whole scales: multiplying, stretching and exponentiating the sizes, shifting,
// random variation, prime limits, morphing and quantising; reordering the steps, restoring exact ratios, combining two
// scales pitch by pitch and as sets of pitches, rounding the pitches to an equal division, and
// tempering, that is re-tuning the primes of the exact pitches (by a val, by the minimax,
// equal-error and least-squares projections that make a list of commas vanish, and by the equal
// division that tempers the commas out best). Also sorting and regularising, random and sieved
// selections of degrees, the choice of key by rotation, and means of a scale's own pitches.
//
// The operations change the scale they are given and nothing else. Each one works on a copy and
// commits at the end, so a scale that raises an error is left as it was. Pitch equality is
// Pitches::Equal (exact for two exact ratios, a relative 1.0e-7 otherwise); nearness of degrees
// is Scale_Utilities::Nearest_Degree (logarithmic, ties to the lower degree). Sizes are in
// octaves. Argument checks raise Scale_Utilities::ARGUMENT_ERROR with the message
// "scale_manipulations:NNN" given with each operation; a result beyond the capacity of its scale
// is SCALE_BOUNDED.OVERFLOW; integer overflow is CONSTRAINT_ERROR; arithmetic failures are
// MATH_EXCEPTIONS.COMPUTE_ERROR. The operations that translate every failure into one error of
// their own let the cancellation Control_C::Control_C through untranslated.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/errors.hpp"
#include "foundation/indexed_array.hpp"
#include "foundation/rational_math_lib.hpp"
#include "foundation/text.hpp"
#include "model/factors.hpp"
#include "model/pitches.hpp"
#include "model/scale_attribute.hpp"
#include "model/scale_bounded.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Manipulations {

using Pitches::Pitch;
using Scale_Bounded::Pitch_Array;
using Scale_Bounded::Scale;

// The permutations of the steps ran out.
ORVEL_ERROR(NO_MORE_PERMUTATIONS, "SCALE_MANIPULATIONS.NO_MORE_PERMUTATIONS");
// A tempering or search has no solution (contradictory conditions, no division found).
ORVEL_ERROR(NO_SOLUTION, "SCALE_MANIPULATIONS.NO_SOLUTION");
// The linear program of a tempering is unbounded.
ORVEL_ERROR(UNBOUNDED_SIMPLEX, "SCALE_MANIPULATIONS.UNBOUNDED_SIMPLEX");
// MODULATE/GENERATOR finds no generator interval class that occurs exactly once.
ORVEL_ERROR(NO_GOOD_INTERVAL, "SCALE_MANIPULATIONS.NO_GOOD_INTERVAL");

// Replaces the steps of S by the arrangement K places further in the lexicographic order of
// step sizes (K < 0: back), and rebuilds S from them; K = 0 does nothing. When the arrangements
// run out on the way, NO_MORE_PERMUTATIONS "scale_manipulations:3105" and S is unchanged.
void Permute_Scale(Scale_Bounded::Scale& s, int32_t k);

// ---- Exact ratios -----------------------------------------------------------------------------

// Gives the real degrees 1 .. n of S their exact ratios back: a real pitch equal to a power
// 2/1 .. 4096/1 of the octave, or to an exact pitch among degrees 1 .. count of Reference,
// becomes that exact ratio; with Combination also one equal to the product or the quotient of
// two exact reference pitches. Exact degrees, the count and the base stay; real reference
// pitches are never taken. An empty reference leaves only the octave powers to find.
void Assume_Ratios(Scale_Bounded::Scale& s, const Scale_Bounded::Scale& reference, bool combination);

// ---- Pitch-by-pitch combination ---------------------------------------------------------------

// The operation of ADD and PRODUCT on a pitch A of the first scale and B of the second.
enum class Add_Kind : int32_t {
    Add = 0,          // the sum of the frequency ratios
    Golden = 1,       // Pitch_Functions::Golden_Mediant (A, B)
    Mean_Square = 2,  // (A * A + B * B) / 2, exact for exact operands (no root is taken)
    Mediant = 3,      // Pitches::Mediant
    Multiply = 4,     // A * B: the intervals added
    Power = 5,        // A raised to the frequency ratio of B
};

// The operation of SUBTRACT on A and B (A = p/q and B = r/s where the ratio's terms are used).
enum class Subtract_Kind : int32_t {
    Golden = 0,       // the real pitch |(p - r Phi) / (q - s Phi)|
    Mean_Square = 1,  // Pitches::Sqrt (|2 B - A * A|)
    Mediant = 2,      // |p - r| / |q - s|; 1/1 when either difference is 0
    Power = 3,        // A raised to the frequency ratio of 1/B
    Subtract = 4,     // the absolute difference of the frequency ratios
};

// The two operations on single pitches. The errors of the pitch arithmetic pass (a mediant or a
// golden mediant of a real pitch is the ARGUMENT_ERROR of Pitches).
Pitches::Pitch Combine_Pitches(const Pitches::Pitch& a, const Pitches::Pitch& b, Add_Kind kind);
Pitches::Pitch Uncombine_Pitches(const Pitches::Pitch& a, const Pitches::Pitch& b, Subtract_Kind kind);

// R := the scale of n degrees, n the larger count of A and B, whose degree m combines degree m
// of A with degree m of B (a shorter scale continues in its further periods). R may be A or B.
// An ARGUMENT_ERROR of the arithmetic is Scale_Utilities::ARGUMENT_ERROR
// "scale_manipulations:356" (Add_Scales) or "scale_manipulations:423" (Subtract_Scales).
void Add_Scales(const Scale_Bounded::Scale& a, const Scale_Bounded::Scale& b, Scale_Bounded::Scale& r, Add_Kind kind);
void Subtract_Scales(const Scale_Bounded::Scale& a, const Scale_Bounded::Scale& b, Scale_Bounded::Scale& r,
                     Subtract_Kind kind);

// R := every degree 0 .. count of A combined with every degree 0 .. count of B, except the
// two bases together, sorted and without duplicates. R may be A or B. An ARGUMENT_ERROR of the
// arithmetic is Scale_Utilities::ARGUMENT_ERROR "scale_manipulations:447".
void Product_Scales(const Scale_Bounded::Scale& a, const Scale_Bounded::Scale& b, Scale_Bounded::Scale& r,
                    Add_Kind kind);

// R := the sums (Pair_Sums) or absolute differences (Pair_Differences) of the frequency ratios of
// every two degrees of A (without its duplicates) up to one period apart, sorted and without
// duplicates. ARGUMENT_ERROR "scale_manipulations:269" ("scale_manipulations:294") when A has no
// degree; OVERFLOW when the k * k pairs of its k degrees exceed the capacity of R.
void Pair_Sums(const Scale_Bounded::Scale& a, Scale_Bounded::Scale& r);
void Pair_Differences(const Scale_Bounded::Scale& a, Scale_Bounded::Scale& r);

// ---- Scales as sets of pitches ----------------------------------------------------------------

// S := S united with B, sorted and without duplicates: the largest pitch is the period.
void Merge_Scales(Scale_Bounded::Scale& s, const Scale_Bounded::Scale& b);
// Deletes from S every degree 1 .. count that B contains (Remove_Common) or does not contain
// (Keep_Common); a deleted period makes the highest remaining degree the period, and a scale
// left with one note becomes empty.
void Remove_Common(Scale_Bounded::Scale& s, const Scale_Bounded::Scale& b);
void Keep_Common(Scale_Bounded::Scale& s, const Scale_Bounded::Scale& b);
// S gets N degrees: below its count the first N stay; above it the degrees continue in the
// further periods, degree N becoming the period.
void Extend_Scale(Scale_Bounded::Scale& s, int32_t n);

// S := for every degree 1 .. k of M the degree of S nearest to it (a degree of M halfway between
// two of S, or within a quarter cent below halfway, takes the upper one). ARGUMENT_ERROR
// "scale_manipulations:1098" for an empty M, "scale_utilities:301" for an empty S.
void Select_Nearest(Scale_Bounded::Scale& s, const Scale_Bounded::Scale& m);
// The degree of S nearest to each degree of M that is itself the nearest model degree of some
// degree of S takes the model pitch nearest to it (once for a run of model degrees that lead to
// the same degree). ARGUMENT_ERROR "scale_utilities:301"
// for an empty M.
void Replace_By_Model(Scale_Bounded::Scale& s, const Scale_Bounded::Scale& m);
// Deletes from S the degree nearest to each degree of M; the period always stays.
// ARGUMENT_ERROR "scale_utilities:301" for an empty S and a non-empty M.
void Delete_By_Model(Scale_Bounded::Scale& s, const Scale_Bounded::Scale& m);

// ---- Rounding to an equal division --------------------------------------------------------------
//
// The rules move pitches onto the grid of Steps equal steps to the octave 2/1 (Steps need not be
// whole) and make them real pitches; degree 0 never changes. A step count that does not fit 32
// bits is a range error (COMPUTE_ERROR or CONSTRAINT_ERROR) and the scale is left unchanged.

struct Rounding_Context {
    double Steps = 12.0;         // grid steps to the octave
    double Step_Size = 1.0 / 12; // octaves per step (the consistent rule only)
    bool Keep_Octaves = false;   // exact powers of 2/1 stay (round, truncate, ceiling, best)
    bool Consistent = true;      // cleared by the consistent rule when a pitch left its nearest step
    int32_t Count = 0;           // the degrees 1 .. Count (the best rule only)
};

// Degrees 1 .. Count (the period included) of the normalised scale to the nearest step (halves
// away from zero), to the step toward 1/1, and to the step away from 1/1 (so the ceiling of a
// size below 1/1 lies further below).
void Round_To_Division(Scale& s, const Rounding_Context& c);
void Truncate_To_Division(Scale& s, const Rounding_Context& c);
void Ceiling_To_Division(Scale& s, const Rounding_Context& c);
// Shifts the grid in six rounds of offsets for the least deviation, then sets degrees
// 1 .. C.Count - 1 to their steps of the last round (degree C.Count is kept). ARGUMENT_ERROR
// "scale_manipulations:2451" when degree C.Count lies more than 1.0e-6 step off the grid;
// CONSTRAINT_ERROR for C.Count < 1.
void Best_Fit_To_Division(Scale& s, const Rounding_Context& c);
// Degrees 1 .. Count of the normalised scale to their nearest step; an exact pitch goes to the
// step its patent val gives (the sum of its prime exponents times the primes' nearest step
// counts of Step_Size), and clears C.Consistent when that is not its nearest step. Exact powers
// of 2/1 always stay.
void Map_By_Patent_Val(Scale& s, Rounding_Context& c);

// The scales compared by the KEY family and their counts.
struct Key_Deviation_Context {
    const Scale& Reference;
    const Scale& Tested;
    int32_t Reference_Count;
    int32_t Tested_Count;
    bool Squared;  // root mean square (equal counts) or sum of squares, instead of absolute values
};
// Equal counts: the mean absolute (root-mean-square) difference of the degrees' sizes. Otherwise
// the sum over the tested degrees of the absolute (squared) deviation from the nearest degree of
// the reference in any period, neither divided nor rooted. ARGUMENT_ERROR of Scale_Utilities
// for equal counts of 0.
double Key_Deviation(const Key_Deviation_Context& c);

// ---- Tempering by prime sizes and vals ----------------------------------------------------------

// The most primes a tempering handles.
inline constexpr int32_t Max_Primes = 192;

// Gives every prime Primes (k) the size Sizes (k) (octaves) in each exact degree 1 .. Count:
// the degree is multiplied by 2 ** (sum of its exponents times the differences of the sizes from
// the just ones); a size 0.0 divides the prime out of the degree instead. Real degrees, degrees
// whose correction is the unison and factors outside the list are kept. A degree changed only
// by removed primes stays exact. CONSTRAINT_ERROR when the ranges differ or hold more than
// Max_Primes entries, or when a degree would fall below the smallest real (the ratio 0);
// COMPUTE_ERROR when one would exceed the largest; on any failure the scale is unchanged.
void Apply_Prime_Sizes(Scale& s, const Indexed_Vector<int32_t>& primes, const Indexed_Vector<double>& sizes);

// Tempers by the val typed as Val_Text ("12 19 28": entries of the primes 2, 3, 5 ..., each a
// ratio or decimal number) for the interval of equivalence Period: every entry is scaled so that
// the prime of Period (the prime 2 unless Period is a prime of the val) gets exactly the size of
// Period. No entry, or one entry with the period 2/1, changes nothing. ARGUMENT_ERROR
// "scale_manipulations:748" for more than Max_Primes entries, ":767" when the reference entry is
// 0, ":776" for an entry that is no number or a failure while scaling; the errors of
// Apply_Prime_Sizes (a size beyond the reals) leave the scale unchanged.
void Project_Val(Scale& s, Text_View val_text, const Pitch& period);

// ---- Projections that temper commas out ---------------------------------------------------------
//
// Commas are exact pitches (the first 20 of the handler's list); Kept is a ratio that keeps its
// just size, the unison for none. Each projection computes new sizes for the primes of the
// commas and applies them with Apply_Prime_Sizes.

// What the minimax projection makes as small as possible: the largest prime error relative to the
// prime's size (TOP), the largest plain prime error, or the largest error of the superparticular
// ratios 2/1, 3/2, 5/4, 7/6 ... of the primes (MSR).
enum class Top_Mode : int32_t { Top = 0, Minimax = 1, Msr = 2 };

// Every comma maps to 0 and Kept keeps its size, with the largest error of Mode as small as
// possible (a linear program). An empty list changes nothing. ARGUMENT_ERROR
// "scale_manipulations-project_top:94" for a real comma; NO_SOLUTION ":96" for contradictory
// conditions; UNBOUNDED_SIMPLEX ":98"; COMPUTE_ERROR ":100" for any other failure.
void Project_Top(Scale& s, const Pitch_Array& commas, const Pitch& kept, Top_Mode mode);

// Every comma maps to 0, Kept (101**2 when none is given, which touches no ordinary pitch) keeps
// its size, and the errors of the further primes equal that of a reference prime, or its negation
// where the commas give the two primes opposite signs. The errors are weighted by the SET
// HARMCONST weights (Weighted) or relative to the primes' sizes (Logarithmic). ARGUMENT_ERROR
// "scale_manipulations:860" for a real comma or Kept; NO_SOLUTION ":862" for a singular system;
// COMPUTE_ERROR ":864" for more ratios than primes or another failure.
void Project_Equal_Errors(Scale& s, const Pitch_Array& commas, const Pitch& kept, bool weighted, bool logarithmic);

// The commas map to 0 and the prime sizes are the nearest to the just ones in the plain sum of
// squares (the Frobenius tuning) or, Logarithmic, in the sum of squared relative errors (the
// Tenney-Euclidean tuning); Kept replaces the first equation that involves one of its primes. An
// empty list changes nothing. ARGUMENT_ERROR "scale_manipulations-project_pseudoinverse:87" for a
// real comma; NO_SOLUTION ":89" for a real Kept; COMPUTE_ERROR ":91" for more commas than
// primes, dependent commas or another failure.
void Project_Pseudoinverse(Scale& s, const Pitch_Array& commas, const Pitch& kept, bool logarithmic);

// ---- Projection of one prime towards a target scale ---------------------------------------------
//
// Prime is a prime p written p/1. Every exact degree 1 .. Count of S that contains p (to the
// power m /= 0) is compared with the degree of Target nearest to it; p gets one new size, and
// every such degree has p**m replaced by the new size to the power m. Nothing changes when no
// degree contains p or the size stays.

// The size that minimises the sum of squared differences. COMPUTE_ERROR "scale_manipulations:621"
// when Prime is no prime or another failure; ARGUMENT_ERROR "scale_manipulations:619" for a real
// Prime.
void Project_Match(Scale& s, const Scale& target, const Pitch& prime);
// The size that minimises the largest difference (a linear program). ARGUMENT_ERROR
// "scale_manipulations:644" when Prime is no prime; COMPUTE_ERROR "scale_manipulations:693" when
// the program has no solution; other errors (a real Prime) pass.
void Project_Minimax(Scale& s, const Scale& target, const Pitch& prime);

// ---- Equal divisions that temper commas out -----------------------------------------------------

// The divisions searched, 1 .. Max_Divisions steps to the formal octave.
inline constexpr int32_t Max_Divisions = 200000;

// Receives each report line; returns false to end the search.
using Division_Consumer = std::function<bool(const std::string& line)>;

// Walks the divisions 1 .. Max_Divisions of the formal octave of Lo octaves and reports each one
// whose patent val maps every interval to 0 steps: a consistency letter ("h" consistent up to
// the largest numerator or denominator of the intervals, "p" up to their largest prime), the
// division, the largest change of an interval in steps and cents, the val, and its TOP-RMS and
// TOP errors in cents per octave. Then "Optimal TOP-RMS patent val: N" and "Optimal TOP patent
// val: N" name the divisions of the smallest errors (the smallest N on ties), when any was
// found. Intervals without primes give only the line " any : 0, 0.0000 cents, diff. 0.0000
// steps, 0.0000 cents". Checks for a stop once per division and once per line (Control_C passes);
// every other failure is COMPUTE_ERROR "pitch_functions:668 instantiated at
// scale_manipulations:900".
void Find_Divisions(const Pitch_Array& intervals, double lo, const Division_Consumer& consumer);

struct Optimal_Division_Context {
    bool Want_Top = false;  // the TOP division, else the TOP-RMS division
    int32_t Result = 0;     // the division caught, 0 for none
};
// The consumer that catches the number of the summary line wanted and then ends the search.
bool Catch_Optimal_Division(const std::string& line, Optimal_Division_Context& context);

// Maps the scale by the patent val of the division of Formal_Octave that tempers the commas out
// with the smallest TOP (Want_Top) or TOP-RMS error. NO_SOLUTION "scale_manipulations:904" when
// no division up to Max_Divisions does (or no comma was given); the scale is then unchanged.
void Project_Optimal_Division(Scale& s, const Pitch_Array& commas, bool want_top, const Pitch& formal_octave);

// ---- Multiplying, stretching and exponentiating the sizes ----------------------------------------
//
// A degree takes part in a fit when its size lies within d + 1.0e-10 octaves of its target
// degree, d being the size of the tolerance D (every degree for the unison D). Each operation
// works on a copy and commits at the end.

// After normalising, degree i := degree i raised to the ratio of F (Pitches::Power_Pitch), i = 1 .. N.
void Power_All(Scale& s, const Pitch& f);
// After normalising, degree i := X ** (k / N) * degree i, k = First, First + 1, .. for i = 1 .. N.
void Stretch_All(Scale& s, const Pitch& x, int32_t first);
// Power_All unless F is the unison.
void Multiply_All(Scale& s, const Pitch& f);
// Multiplies the sizes so that the period becomes P, then sets degree N to P exactly.
// ARGUMENT_ERROR (Scale_Utilities) "scale_manipulations:192" for any failure.
void Multiply_To_Period(Scale& s, const Pitch& p);
// Stretch_All (S, X, 1) unless X is the unison.
void Stretch_Scale(Scale& s, const Pitch& x);
// Stretches by P / period, then sets degree N to P exactly.
void Stretch_To_Period(Scale& s, const Pitch& p);
// The least-squares multiplier of the sizes towards the nearest degrees of T.
// COMPUTE_ERROR "scale_manipulations:932" for any failure.
void Multiply_Match(Scale& s, const Scale& t, const Pitch& d);
// The least-squares stretch towards the degrees of T with the same numbers.
// COMPUTE_ERROR "scale_manipulations:1028" for any failure.
void Stretch_Match(Scale& s, const Scale& t, const Pitch& d);
// The multiplier (Stretch false) or stretch (Stretch true) whose largest deviation from the
// nearest degrees of T is smallest, by a linear program. COMPUTE_ERROR "scale_manipulations:1003"
// when the program has no solution or is unbounded.
void Fit_Minimax(Scale& s, const Scale& t, const Pitch& d, bool stretch);
// The multiplier that makes the exact intervals I1 and I2 (by their nearest degrees in any period)
// beat in the ratio R. NO_SOLUTION "scale_manipulations:231" when no root is found,
// ":237" for a new period not above 1/1; Scale_Utilities::ARGUMENT_ERROR ":242" for a real
// interval or another argument error.
void Multiply_Relbeats(Scale& s, const Pitch& i1, const Pitch& i2, double r);
// The stretch that does the same. NO_SOLUTION "scale_manipulations:1067" after 8 failed root
// searches; Scale_Utilities::ARGUMENT_ERROR ":1074" for an argument error.
void Stretch_Relbeats(Scale& s, const Pitch& i1, const Pitch& i2, double r);
// The sizes relative to P raised to the power A (sign kept; A = 0 sends every degree to P or
// 1/P). COMPUTE_ERROR "scale_manipulations:1260" when P is not above 1/1 or for any failure.
void Exponentiate(Scale& s, double a, const Pitch& p);
// Degrees First .. N of ratio r become the real ratio log base P of |r + C| (First = 0 also
// re-bases on log2 (1 + C) / log2 P). COMPUTE_ERROR "scale_manipulations:1287" when P is not
// above 1/1, for a negative new ratio or any failure.
void Exponentiate_Logarithmic(Scale& s, double c, const Pitch& p, int32_t first);

// ---- Shifting pitches ----------------------------------------------------------------------------
//
// Degrees K .. N are shifted (K >= 0); K = 1 moves the interval of equivalence too, K = 0 keeps
// 1/1 as the base and makes the old base a degree.

// Multiplies degrees K .. N by X.
void Shift_Pitches(Scale& s, const Pitch& x, int32_t k);
// Adds F to the frequency ratios (Shift_Frequencies) or to the string-length ratios
// (Shift_Lengths) of degrees K .. N; zero F changes nothing. COMPUTE_ERROR
// "scale_manipulations:1359" (":1335" for lengths) for F <= -1 or any failure, the scale unchanged.
void Shift_Frequencies(Scale& s, const Factors::Factor& f, int32_t k);
void Shift_Lengths(Scale& s, const Factors::Factor& f, int32_t k);
// Re-bases S on degree K: the unisons that result are deleted and the old base becomes degree 1.
void Shift_Key(Scale& s, int32_t k);
// Shifts degrees K .. N by the geometric mean (Shift_Match) or the geometric middle of the
// extremes (Shift_Minimax) of their deviations from the nearest pitches of T in any of its
// periods (its 1/1 and the periods below and above among them).
// Scale_Utilities::ARGUMENT_ERROR for an empty T.
void Shift_Match(Scale& s, const Scale& t, int32_t k);
void Shift_Minimax(Scale& s, const Scale& t, int32_t k);

// ---- Random variation and prime limits -----------------------------------------------------------

// The distribution of the random factors: V ** ((U - 0.5) * 2), V ** z (z standard normal), or
// V ** (-ln U) upward or downward with even odds.
enum class Vary_Kind : int32_t { Uniform = 0, Gaussian = 1, Exponential = 2 };

// Multiplies degrees 1 .. N - 1 by random factors; Constrained keeps every new step within V of
// the old one (up to 2000 draws a degree, the last one kept).
void Vary_Degrees(Scale& s, const Pitch& v, Vary_Kind kind, bool constrained);
// Multiplies every step 1 .. N by a random factor and rebuilds S (the period varies too).
void Vary_Steps(Scale& s, const Pitch& v, Vary_Kind kind);
// Adds random amounts of the linear width W to the ratios of degrees 1 .. N - 1; a result that is
// no finite positive number is CONSTRAINT_ERROR with the scale unchanged.
void Vary_Linear(Scale& s, double w, Vary_Kind kind);
// True when the exact P exceeds the limit A: with Divides when A divides its numerator or
// denominator, with Odd when its odd limit is above A, otherwise when A = 1 or it is not within
// the prime limit A. A real pitch never exceeds.
bool Exceeds_Limit(const Pitch& p, int32_t a, bool odd, bool divides);
// The exact degrees 1 .. N that exceed the limit become real pitches of the same size
// (Limit_Pitches) or are deleted (Delete_Beyond_Limit).
void Limit_Pitches(Scale& s, int32_t a, bool odd, bool divides);
void Delete_Beyond_Limit(Scale& s, int32_t a, bool odd, bool divides);
// Deletes the exact degrees n/d divisible by F = a/b (Harmonicity::Ratio_Divisible, -1 a
// wildcard), or with Denominator_Only those whose d is divisible by a (a = -1: every exact
// degree). CONSTRAINT_ERROR for a = 0, the scale unchanged.
void Delete_Factor(Scale& s, Rational_Math_Lib::Rational f, bool denominator_only);

// ---- Morphing between scales ---------------------------------------------------------------------

enum class Morph_Kind : int32_t { Logarithmic = 0, Arithmetic = 1, Contraharmonic = 2, Rms = 3, Rhsm = 4 };

// Moves every degree 1 .. N of S the fraction F of the way to degree i of T (F = 0 leaves S
// untouched, F = 1 gives T's pitches exactly, |F| < 1.0e-10 only normalises). COMPUTE_ERROR
// "scale_manipulations:2810" when a degree cannot be computed (an overflow, an undefined or zero
// ratio); the scale is then unchanged.
void Morph_Scales(Scale& s, const Scale& t, double f, Morph_Kind kind);
// The logarithmic morph with the fraction that brings S nearest to an equal division of its
// period (least squares). Fewer than two degrees, or two scales that deviate alike from their
// equal divisions, leave S unchanged.
void Morph_Egalize(Scale& s, const Scale& t);

// ---- Quantisation --------------------------------------------------------------------------------

enum class Quantize_Kind : int32_t { Ceiling = 0, Best = 1, Round = 2, Truncate = 3 };

// Rounds degrees 1 .. N onto the grid of X steps to the octave by the rule of Kind (Best on a
// scale of fewer than two degrees rounds); exact powers of 2/1 stay when X is whole.
void Quantize(Scale& s, double x, Quantize_Kind kind);
// The consistent rule (Map_By_Patent_Val) on X steps to the octave; false when some pitch was not
// mapped to its nearest step (the scale is quantised all the same).
bool Quantize_Consistent(Scale& s, double x);
// The same on the grid of the powers of P; an exact P leaves exact powers of P. CONSTRAINT_ERROR,
// before anything changes, for P at or below 1/1.
void Quantize_Pitch(Scale& s, const Pitch& p, Quantize_Kind kind);
bool Quantize_Pitch_Consistent(Scale& s, const Pitch& p);
// Degrees 1 .. N onto the whole multiples of P (Round, Truncate or Ceiling; CONSTRAINT_ERROR for
// Best); a degree whose multiple is 0 stays. CONSTRAINT_ERROR for a multiple beyond 32 bits, the
// scale unchanged.
void Quantize_Linear(Scale& s, const Pitch& p, Quantize_Kind kind);
// ---- Farey approximation, step orders, insertion and unfolding ----------------------------------
//
// These operations change S in place. The Farey and permutation routines work on a copy and
// commit at the end, so an error leaves S as it was; the insertions and extensions append one
// pitch after another, and OVERFLOW leaves the pitches added before it.

// NO_GOOD_INTERVAL (declared with the module's other errors above): a common-denominator fit or
// a generator search found no interval to work with.

// The fraction n/d nearest to X with d <= N, numerator and denominator within the prime limit L
// (1: none); ties keep the larger denominator. COMPUTE_ERROR "scale_manipulations:2755" on a
// range error or when no fraction passes the limit.
Rational_Math_Lib::Rational Farey_Nearest(double x, int32_t n, int32_t l);
// The same by the error of the numerator d X - n (beats), the candidates round (d X), + 1 and
// - 1; ties keep the smaller denominator. COMPUTE_ERROR "scale_manipulations:2811".
Rational_Math_Lib::Rational Farey_Beats_Nearest(double x, int32_t n, int32_t l);
// Every degree 1 .. Count of the normalised scale becomes its nearest fraction (plain or by
// beats); with Floats_Only the exact degrees stay.
void Farey_Scale(Scale& s, int32_t n, int32_t l, bool floats_only);
void Farey_Beats_Scale(Scale& s, int32_t n, int32_t l, bool floats_only);
// Every degree's size in units of U octaves becomes its nearest fraction of order N (real pitches).
void Farey_Logarithmic(Scale& s, int32_t n, double unit);
// One denominator d <= N for all degrees: the one of the least sum of squared errors over every
// degree and every interval between two degrees (ties keep the larger d), or of the least largest
// error (ties and near-ties keep the smaller d); each degree becomes round (d ratio) / d.
void Farey_Common_Leastsquare(Scale& s, int32_t n);
void Farey_Common_Minimax(Scale& s, int32_t n);

struct Farey_Key {
    int32_t Rotation = 0;         // the best rotation
    int32_t Denominator = 1;      // the largest denominator needed at it
    int32_t Count = 0;            // the degrees with a fraction of order N at it
    int32_t Count_Unrotated = 0;  // the same without rotation
};
// The rotation of S whose degrees have the most fractions of order N within 1.0e-10 (on equal
// counts the smaller largest denominator; the first of equals). S is not changed.
Farey_Key Farey_Find_Key(const Scale& s, int32_t n);

// Appends the Stern-Brocot children (parents; a parent 0 is left out) of every exact degree
// 1 .. Count, then sorts and removes duplicates (1.0e-10).
void Extend_Children(Scale& s);
void Extend_Parents(Scale& s);
// For every degree h of S with at least K of the chord's pitches c above it among the degrees,
// appends the missing ones; then sorts and removes duplicates. ARGUMENT_ERROR
// "scale_manipulations:3018" when K exceeds the chord's size.
void Extend_Chord(Scale& s, const Pitch_Array& chord, int32_t k);

// A random arrangement of the steps.
void Permute_Random(Scale& s);
// Step 1 stays; each further degree takes the step left that brings it nearest to the equal
// division of the normalised scale; the last step is the one left over. Fewer than 3 degrees:
// nothing.
void Permute_Egalize(Scale& s);
// The arrangement of the steps whose degrees 1 .. Count - 1 lie nearest (squared, or absolute
// with Absolute) to the degrees of Reference, searched in lexicographic order (the first of
// equal totals; a total 0 ends the search); the period stays. ARGUMENT_ERROR
// "scale_manipulations:4019" for an empty reference. Cancellable.
void Permute_Match(Scale& s, const Scale& reference, bool absolute);
// The attribute of a pitch; Undefined_Attribute when not defined for it.
inline constexpr double Undefined_Attribute = 3.4028234663852886e38;
using Attribute_Function = std::function<double(const Pitch&)>;
// The arrangement with the least sum of |attribute| over degrees 1 .. Count - 1; arrangements with
// an undefined value are not counted, and when none counts S stays. Cancellable.
void Permute_Attribute(Scale& s, const Attribute_Function& attribute);
// The chain of generators of span A keeps its positions and takes its intervals in rotated
// order from interval B. ARGUMENT_ERROR "scale_manipulations:3119" for Count <= 1 or
// gcd (A, Count) /= 1.
void Permute_Generator(Scale& s, int32_t a, int32_t b);
// Moves the one odd interval of the chain of span A T places along it. ARGUMENT_ERROR
// "scale_manipulations:3189" for Count < 2 or gcd (A, Count) /= 1; NO_GOOD_INTERVAL
// "scale_manipulations:3195" when no interval class occurs once.
void Modulate_Generator(Scale& s, int32_t a, int32_t t);
// Exchanges steps B and C and gives back the exact ratios of the old scale. POSITION_ERROR
// "scale_manipulations:55" for a position beyond Count; CONSTRAINT_ERROR below 1.
void Exchange_Steps(Scale& s, int32_t b, int32_t c);

// Inserts X above the lower end of every largest step. ARGUMENT_ERROR ":3280" for an empty S.
void Insert_Largest(Scale& s, const Pitch& x);
// Inserts the mediant (golden mediant) of its ends into every exact step of at least X.
void Insert_Mediants(Scale& s, const Pitch& x, bool golden);
// Inserts P before the first degree not below Q (at the end when none).
void Insert_Before(Scale& s, const Pitch& p, const Pitch& q);
// Splits every step larger than X at X above its lower end (Inverse: X below its upper end).
void Insert_Split(Scale& s, const Pitch& x, bool inverse);
// Insert_Split at the R-th largest step size but one (R >= 1); nothing when R >= the sizes.
void Insert_Ranking(Scale& s, int32_t r, bool inverse);
// Every step equal to X becomes Y. ARGUMENT_ERROR ":3364" for an empty S.
void Replace_Step(Scale& s, const Pitch& x, const Pitch& y);
// The largest (smallest) step becomes Y. ARGUMENT_ERROR ":3423" (":3435") for an empty S.
void Replace_Largest(Scale& s, const Pitch& y);
void Replace_Smallest(Scale& s, const Pitch& y);
// Steps equal to X become Y and those equal to Y become X. ARGUMENT_ERROR ":3404" for empty S.
void Exchange_Equal_Steps(Scale& s, const Pitch& x, const Pitch& y);
// S := the chain of generators of span A through S, in chain order, the tonic at degree C and
// the period last; degree 0 (the lowest chain tone) reads 1/1, the former 1/1 degree C, and the
// period is that of S. ARGUMENT_ERROR ":3453" for an empty S, gcd (A, Count) /= 1 or C >= Count.
void Uncycle(Scale& s, int32_t a, int32_t c);
// The same, the chain following the degree nearest to G above (below) the last. Empty S:
// nothing; ARGUMENT_ERROR ":3487" for C >= Count.
void Uncycle_Nearest(Scale& s, const Pitch& g, int32_t c);
// S := its intervals spanning K degrees, unsorted (K < 0: down to each degree 1 .. Count).
void Collapse(Scale& s, int32_t k);
// S := every distinct interval of S below its period, sorted, with the period last, built in a
// scale of the given capacity.
void Collapse_All(Scale& s, int32_t capacity);
// ---- Discarding and deleting pitches, two-step-size scales ------------------------------------
//
// Harmonicity here is |Harmonicity::Weighted_Harmonicity| of an exact ratio, 0 for a real pitch.
// Deleting degrees uses Scale_Bounded::Delete (a scale left with one note becomes empty); degree
// 0 is never deleted. The errors of Weighted_Harmonicity (a prime beyond the table) pass before
// any degree is deleted.

// Gives the smallest step size of S the size zero and re-tunes the other step sizes (a minimax
// linear program) as little as possible such that the degrees 1 .. count of Kept keep their
// exact sizes; new degrees equal to old exact ones become exact again. Fewer than two notes
// change nothing. ARGUMENT_ERROR "scale_manipulations-discard_temper:36" when a kept interval is
// no sum of the step sizes, ":31" for an equal-stepped scale (one step size: nothing to keep);
// NO_SOLUTION ":83", UNBOUNDED_SIMPLEX ":85"; COMPUTE_ERROR ":87" for any other failure. S is
// changed only on success; the search for the step combinations can be cancelled.
void Discard_Temper(Scale& s, const Scale& kept);

// Sorts S, then in each cluster of degrees that lie within X of its lowest member keeps only the
// most harmonic members (the lowest one of a cluster of real pitches).
void Discard_Pitches(Scale& s, const Pitch& x);
// Without duplicates and sorted, of two degrees exactly X apart deletes the less harmonic one
// (the upper one on a tie). The period is never the upper of the two.
void Discard_Equal(Scale& s, const Pitch& x);
// Discard_Pitches with the R-th smallest distinct step size. ARGUMENT_ERROR
// "scale_manipulations:3570" when S has fewer than R step sizes (or R < 1).
void Discard_Ranking(Scale& s, int32_t r);
// Discard_Pitches with the smallest interval of S.
void Discard_Smallest(Scale& s);
// Deletes the upper degree of every exact step that is not superparticular; real steps stay.
void Discard_Non_Superparticular(Scale& s);

// Delete every degree 1 .. count greater than, less than or equal to X (the period included).
void Delete_Greater(Scale& s, const Pitch& x);
void Delete_Smaller(Scale& s, const Pitch& x);
void Delete_Equal(Scale& s, const Pitch& x);
// Deletes every real degree 1 .. count.
void Delete_Floats(Scale& s);
// Deletes the exact degrees 1 .. count - 1 whose numerator has the larger (Over) or smaller
// largest prime factor than the denominator, or odd part with Odd. Equal values stay.
void Delete_By_Limit(Scale& s, bool odd, bool over);
// The degree 1 .. count - 1 whose deletion makes the scale most even (the least mean deviation of
// its interval classes from the equal division of the period), 0 when none makes it more even.
int32_t Best_Deletion_For_Egalize(const Scale& s);
// The degree above 1/1 that, made the interval of equivalence, gives the scale nearest to an
// equal division (Equal_Division_Rms times count per octave of the period); 0 when none.
int32_t Best_Period_For_Egalize(const Scale& s);

// Two step sizes: L, the size of step 1, and M, the other. S keeps its pattern of steps and its
// period; fewer than two notes change nothing. ARGUMENT_ERROR "scale_manipulations:3803" (":3889"
// for the factor form) for a unison step, ":3813" (":3899") for a third step size, ":3817"
// (":3903") when every step is L. S is changed only on success.
//
// Fits the one free size to the degrees of Reference nearest to those of S by least squares;
// with Unique a reference degree counts only for the degree of S nearest to it. A fitted degree
// within 1.0e-6 octave of its reference degree takes the reference pitch. ARGUMENT_ERROR
// ":3850" when no degree is usable; COMPUTE_ERROR ":3867" for a range error.
void Bistep_Fit(Scale& s, const Scale& reference, bool unique);
// The larger kind of step becomes Factor times the smaller kind; degrees 1 .. count - 1 become
// real pitches.
void Bistep_Factor(Scale& s, double factor);

// The end of the pattern enumeration inside Best_Two_Interval_Permutation; never leaves it.
namespace Best_Two_Interval_Permutation_Errors {
ORVEL_ERROR(NO_MORE_PERMUTATIONS, "SCALE_MANIPULATIONS.BEST_TWO_INTERVAL_PERMUTATION.BOOL_PERMUTE.NO_MORE_PERMUTATIONS");
}
// T := the scale with Reference's period and C steps of one size, the others of a second, that
// approximates Reference best (least squares, or least absolute error with Absolute), over every
// order of the two kinds; a degree within 1.0e-6 octave of Reference's takes its pitch.
// Reference of fewer than 3 notes is copied. ARGUMENT_ERROR "scale_manipulations:3941" for
// C >= count (or C < 1). Can be cancelled (T then unchanged).
void Best_Two_Interval_Permutation(Scale& t, const Scale& reference, int32_t c, bool absolute);

// ---- Reordering and regularising --------------------------------------------------------------
//
// Single passes that rebuild S from a rearranged or regularised description. Each works on a copy
// and commits at the end, so a failure leaves S as it was.

// Removes step B (1 .. N) and rebuilds S from the N - 1 steps left; removing step N makes degree
// N - 1 the period. POSITION_ERROR "scale_manipulations:69" for B beyond N, CONSTRAINT_ERROR
// below 1.
void Delete_Step(Scale& s, int32_t b);
// Exchanges the exponents of the primes A and B in every exact degree 1 .. N (real degrees stay).
// ARGUMENT_ERROR "scale_manipulations:477" when A or B is no prime; COMPUTE_ERROR when a new
// ratio does not fit 32 bits.
void Flip_Primes(Scale& s, int32_t a, int32_t b);
// Appends for every degree c = 1 .. N the sidebands c + i M, i = -Below .. Above without 0 (exact
// when c and M are; a real M is first read back as a decimal of 10 places, so 1.25 is 5/4;
// otherwise the real |c + i M|), skipping a sideband of ratio 0 or the unison, then sorts.
// Nothing when Below and Above are both below 1. OVERFLOW when the scale fills up.
void Add_Sidebands(Scale& s, const Pitch& m, int32_t below, int32_t above);
// Sorts the steps ascending and rebuilds S from them.
void Sort_Steps(Scale& s);
// Sorts degrees 1 .. N by the value that Value gives each pitch of the attribute Kind (a Shell
// sort, equal values keeping their order). The attributes that grow with the pitch (CENTS,
// DUODECIMAL, FACTOR, FRACTION, FREQUENCY, LOG_FRACT, OCTAVE, SEMITONE) sort S plainly without
// calling Value. ARGUMENT_ERROR "scale_manipulations:1509" for NONE, PRIMES, SEP_PRIMES and
// VECTOR (no order) and for a HARMONICITY.ARGUMENT_ERROR of Value; CONSTRAINT_ERROR for the
// attributes of whole scales (DIFF_ET .. SUBMULTIPLE).
void Sort_By_Attribute(Scale& s, Scale_Attribute::Attribute kind, const Attribute_Function& value);
// Reads degrees 1 .. N as the steps of the new scale (Add false), or as frequency increments over
// 1/1 (Add true: degree k becomes 1 + the sum of the old degrees 1 .. k).
void Erect(Scale& s, bool add);
// Moves degrees 1 .. N - 1 the fraction 1 - F of the way to the equal division of the period
// (F = 0: the equal division; F > 1 pushes them away from it). Nothing for N < 2 or F = 1.
void Egalize(Scale& s, double f);
// The exact scale whose frequency increments are proportional to 1/1 and the old degrees
// 1 .. N - 1, ending on 2/1: with L the common denominator and w (i) = L degree i, T = L + w (1)
// + ... + w (N - 1), degree j becomes (T + L + w (1) + ... + w (j - 1)) / T. ARGUMENT_ERROR
// "scale_manipulations:1695" for an arithmetic failure inside (a real degree, an overflowing
// common denominator), COMPUTE_ERROR "scale_manipulations:1697" for any other (sums beyond 32
// bits).
void Egalize_Proportional(Scale& s);
// Keeps (with Complement deletes) the degrees reached by walking Pattern cyclically from degree 0,
// and the period; the complement then starts on its first degree left, the old period appended
// above it. Nothing for N < 2. ARGUMENT_ERROR "scale_manipulations:1712" for an element 0 met on
// the walk and, before anything changes, for an empty pattern or one whose elements add up to 0
// or less (the walk would never end).
void Sample_Pattern(Scale& s, const std::vector<int32_t>& pattern, bool complement);

// ---- Random and sieved selection of degrees ---------------------------------------------------
//
// Degree 0 is never removed. The deterministic selections keep the period and delete the other
// degrees from the top down (Scale_Utilities::Delete_Unselected).

// Keeps K of the degrees 1 .. N chosen uniformly at random, sorted (the largest the period); all
// of them when K >= N, none (the empty scale) when K = 0. CONSTRAINT_ERROR for K < 0.
void Random_Subset(Scale& s, int32_t k);
// Deletes each degree N, N - 1, ..., 1 unless a uniform draw in [0, 1) is at most X: X >= 1 keeps
// every degree, X <= 0 empties the scale.
void Sieve_Random(Scale& s, double x);
// S := the degrees floor (k A + B), k = 1, 2, ... (further periods continued), up to the first
// at or beyond N, or until the scale is full; a negative value ends the list. Nothing for N < 1.
// COMPUTE_ERROR when a degree number does not fit 32 bits.
void Sample_Sequence(Scale& s, double a, double b);
// List holds pairs (modulus, offset), a last modulus alone taking the offset 0. Keeps (with
// Complement deletes) the degrees 1 .. N - 1 in the residue classes offset + k modulus, and the
// period; when the sieve keeps nothing but the period the scale becomes empty. Nothing for N <= 1
// or an empty list. ARGUMENT_ERROR "scale_manipulations:1825" for a modulus below 1, before
// anything changes.
void Sieve(Scale& s, const std::vector<int32_t>& list, bool complement);
// Keeps the degrees 1 .. N - 1 whose size in units of H (octaves when H is 1.0 or 0.0) has a
// continued-fraction convergent whose denominator, other than 1, is in Denominators; and the
// period. Nothing for N < 2. The errors of Scale_Math::Log2 for H < 0.
void Select_Convergents(Scale& s, double h, const std::vector<int32_t>& denominators);

// ---- Choice of key by rotation ----------------------------------------------------------------
//
// Each routine rotates S (Scale_Bounded::Rotate, a pending rotation) and changes nothing else. A
// scale of fewer than two degrees is left alone. The searches over the rotations compare the
// unrotated scale and its N - 1 rotations by one degree; the strictly smallest value wins (ties
// keep the earlier rotation). When a value cannot be computed the rotation is restored and the
// error passes.

// The rotation whose Key_Deviation from R is least (Squared: root mean square, or squares).
// ARGUMENT_ERROR "scale_manipulations:1894" for R of fewer than two degrees.
void Key_Match(Scale& s, const Scale& r, bool squared);
// A statistic of one rotation of a scale, such as the sum or the maximum of the absolute values
// of a pitch attribute over degrees 1 .. N (the KEY commands give Attribute_Statistic).
using Scale_Statistic = std::function<double(const Scale&)>;
// The rotation of the least statistic.
void Key_Attribute(Scale& s, const Scale_Statistic& statistic);
// A uniformly random rotation: N times a uniform draw, rounded (N means no change).
void Key_Random(Scale& s);
// The degree nearest (the sum of the absolute exponent differences, ties to the higher degree)
// to the mean of the prime-exponent vectors of degrees 1 .. N over the 192 primes from 2 without
// Excluded_Prime becomes the base. ARGUMENT_ERROR "scale_manipulations:1967" for a real degree.
void Key_Centre(Scale& s, int32_t excluded_prime);
// The middle of the scale's chain of generators becomes the base: the generator is degree k of
// the last span k = 1 .. N div 2 one of whose two interval sizes occurs N - 1 times. Nothing for
// N < 3. ARGUMENT_ERROR "scale_manipulations:2020" for a span of other than two interval sizes,
// ":2035" when no span qualifies.
void Key_Fifths_Centre(Scale& s);

// ---- Means, symmetrizing and division of steps ------------------------------------------------

// The means of two pitches by their command keywords; First, Second and Insert serve Symmetrize
// alone.
enum class Mean_Kind : int32_t {
    Geometric = 0,       // Pitches::Geometric_Mean
    Harmonic = 1,        // Pitches::Harmonic_Mean
    Arithmetic = 2,      // Pitches::Arithmetic_Mean
    Subc_Harmonic = 3,   // Pitch_Functions::Contraharmonic_Mean
    Rms = 4,             // Pitches::Quadratic_Mean
    Rhsm = 5,            // Pitch_Functions::Root_Harmonic_Square_Mean
    Counter_Log = 6,     // Pitch_Functions::Cross_Weighted_Log_Mean
    Epiden = 7,          // Pitch_Functions::Harmonic_Distance_Mean
    Golden = 8,          // Pitch_Functions::Golden_Mediant
    Logarithmic = 9,     // Pitch_Functions::Weighted_Log_Mean
    Mediant = 10,        // Pitches::Mediant
    Sub1_Geometric = 11, // Pitch_Functions::Quadratic_Mean_First
    Sub2_Geometric = 12, // Pitch_Functions::Quadratic_Mean_Second
    First = 13,          // the lower half from S, the upper from its mirror
    Second = 14,         // the lower half from the mirror, the upper from S
    Insert = 15,         // the mirror's pitches between those of S
};
// The mean of Kind of P and Q (Geometric .. Sub2_Geometric); CONSTRAINT_ERROR for the others.
Pitch Two_Pitch_Mean(Mean_Kind kind, const Pitch& p, const Pitch& q);
// Combines every degree k = 1 .. N - 1 with degree k of the mirror of S (degree k of the mirror
// is period / degree N - k of S), rotated by R: their mean, or by First, Second or Insert (which
// doubles the degrees). Nothing for an empty S. The errors of the means (a mediant of a real
// pitch is the ARGUMENT_ERROR of Pitches); OVERFLOW when Insert fills the scale.
void Symmetrize(Scale& s, int32_t r, Mean_Kind kind);
// Point I of B - 1 that divide the interval from Lo to Hi into B parts by the harmonic
// interpolation of their distances from 1/1: 1 + 1 / ((B - I) / (B |Lo - 1|) + I / (B |Hi - 1|)),
// 1/1 for two unisons, 1 + 1 / (1 / |P - 1| + B - I) when one of them is the unison and the other
// P. ARGUMENT_ERROR "scale_manipulations:2152" for any arithmetic failure.
Pitch Epimoric_Division(const Pitch& lo, const Pitch& hi, int32_t i, int32_t b);
// Divides the interval from every degree h = 0 .. N - 1 (Start 0) or from degree Start - 1 alone
// to degree h + Span into Parts by the mean of Kind, inserting the Parts - 1 new pitches after
// degree h. The kinds of exactly two pitches (Counter_Log, Golden, Logarithmic, Mediant,
// Sub1_Geometric, Sub2_Geometric) divide in 2 parts only. Nothing for an empty S.
// ARGUMENT_ERROR "scale_manipulations:2244" for another number of parts with such a kind,
// ":2247" for Start beyond N; CONSTRAINT_ERROR for Parts < 1, a negative Start or the kinds of
// Symmetrize; OVERFLOW when the scale fills up; the errors of the means.
void Double_Steps(Scale& s, int32_t span, Mean_Kind kind, int32_t parts, int32_t start);
// Mirrors degrees 1 .. N - 1 about the middle of 1/1 and the period P in linear frequency (degree
// i becomes |P + 1 - degree N - i|) or in reciprocal frequency (1 / |1/P + 1 - 1 / degree N - i|).
// Nothing for N < 2. COMPUTE_ERROR of Pitches for a reciprocal of 0.
void Invert_Arithmetic(Scale& s);
void Invert_Harmonic(Scale& s);
// Every degree j = 0 .. N - 1 becomes the mean of itself and the degrees j + D (1), j + D (1) +
// D (2), ... (further periods continued) of Kind (Geometric, Arithmetic, Rms, Subc_Harmonic, or
// Harmonic: the square of the geometric over the arithmetic value); the new degree 0 becomes the
// base, the period stays, and the exact ratios of the old degrees are given back
// (Assume_Ratios). Nothing for N < 2. CONSTRAINT_ERROR for another kind or degree numbers beyond
// 32 bits; the errors of the pitch arithmetic, S unchanged.
void Average_Scale(Scale& s, const std::vector<int32_t>& distances, Mean_Kind kind);

}  // namespace Scale_Manipulations
