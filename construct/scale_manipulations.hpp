// Manipulations of whole scales: reordering the steps, restoring exact ratios, combining two
// scales pitch by pitch and as sets of pitches.
//
// The operations change the scale they are given and nothing else. Each one works on a copy and
// commits at the end, so a scale that raises an error is left as it was. Pitch equality is
// Pitches::Equal (exact for two exact ratios, a relative 1.0e-7 otherwise); nearness of degrees
// is Scale_Utilities::Nearest_Degree (logarithmic, ties to the lower degree). Argument checks
// raise Scale_Utilities::ARGUMENT_ERROR with the message "scale_manipulations:NNN" given with
// each operation; a result beyond the capacity of its scale is SCALE_BOUNDED.OVERFLOW; integer
// overflow is CONSTRAINT_ERROR.
#pragma once

#include <cstdint>

#include "foundation/errors.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"

namespace Scale_Manipulations {

// The permutations of the steps ran out.
ORVEL_ERROR(NO_MORE_PERMUTATIONS, "SCALE_MANIPULATIONS.NO_MORE_PERMUTATIONS");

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

}  // namespace Scale_Manipulations
