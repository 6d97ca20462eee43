// Manipulations of whole scales: reordering the steps, restoring exact ratios, combining two
// scales pitch by pitch and as sets of pitches, rounding the pitches to an equal division, and
// tempering, that is re-tuning the primes of the exact pitches (by a val, by the minimax,
// equal-error and least-squares projections that make a list of commas vanish, and by the equal
// division that tempers the commas out best).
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

#include "foundation/errors.hpp"
#include "foundation/indexed_array.hpp"
#include "foundation/text.hpp"
#include "model/pitches.hpp"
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

}  // namespace Scale_Manipulations
