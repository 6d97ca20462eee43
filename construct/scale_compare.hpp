// How two scales relate, and whether a scale lies in an equal division of its period.
//
// Sizes are octaves (log2 of the ratio). Two thresholds serve: the equality tolerance
// Equal_Tolerance (1/6000 octave, 0.2 cent), below which two degrees are the same, and the
// comparison threshold Comp_Diff (the setting COMPDIFF, octaves, at least 0; 0.0 matches only
// exactly), read at each call, up to which two degrees still count as matching. The comparison
// functions read their scales and change nothing; the only state is Comp_Diff. They raise nothing
// of their own: the errors of the scale reading and of Scale_Math pass to the caller.
#pragma once

#include <cstdint>

#include "model/scale_bounded.hpp"

namespace Scale_Compare {

// The largest difference in size (octaves) at which two degrees still count as equal in a
// comparison; SET COMPDIFF sets it, 0.0 at start.
inline double Comp_Diff = 0.0;

// Below this difference (octaves) two degrees are the same.
inline constexpr double Equal_Tolerance = 1.0 / 6000.0;

// ---- Comparisons ------------------------------------------------------------------------------

// The result of a degree or subset test.
struct Match_Result {
    bool Equal = false;     // the deviation is below (at most, for the subsets) Equal_Tolerance
    bool Within = false;    // the deviation is at most Comp_Diff
    double Distance = 0.0;  // the deviation, octaves
};

// The result of Compare.
struct Comparison {
    bool Equal = false;          // the same scale, in some rotation or upside down
    bool Inversion = false;      // the match is of the inversion (see Compare)
    bool Subset_Equal = false;   // the second scale lies in the first
    int32_t Rotation = 0;        // the rotation of the first that matches
    bool Within = false;         // some rotation matches within Comp_Diff
    bool Subset_Within = false;  // the second lies in the first within Comp_Diff
    double Distance = 0.0;       // octaves
};

// The largest difference between equal degrees over the smaller count: Equal when below
// Equal_Tolerance, Within when at most Comp_Diff.
Match_Result Degree_Deviation(const Scale_Bounded::Scale& s1, const Scale_Bounded::Scale& s2);

// Whether every degree 1 .. n of S1 lies in S2: the distance of each to the nearest degree
// 1 .. n of S2 (1.0e9 when S2 is empty), Distance the largest of them (0.0 for an empty S1),
// Equal when each is at most Equal_Tolerance, Within when Distance is at most Comp_Diff.
Match_Result Contained_In(const Scale_Bounded::Scale& s1, const Scale_Bounded::Scale& s2);

// Contained_In when 0 < count (S1) < count (S2); otherwise nothing matches and Distance is 0.
Match_Result Proper_Subset(const Scale_Bounded::Scale& s1, const Scale_Bounded::Scale& s2);

// Compares two scales. Of equal counts: Equal when S1, rotated by Rotation degrees, or turned
// upside down (Inversion) and rotated the other way, matches S2 degree by degree within
// Equal_Tolerance; otherwise Within and Rotation name the closest rotation within Comp_Diff, with
// its Distance. When no rotation matches within Comp_Diff, or the counts differ, the result is
// the subset test of S2 in S1 (Subset_Equal, Subset_Within, and Distance when either holds).
// Inversion is also set when scales of equal counts do not match exactly at all.
Comparison Compare(const Scale_Bounded::Scale& s1, const Scale_Bounded::Scale& s2);

// Whether the pitches that S shares with Y lie between X and the two scales: they are not
// none, and fewer than, and all among, both the pitches S shares with X and those Y shares
// with X (the shared pitches taken by Scale_Manipulations::Keep_Common).
bool Is_Between(const Scale_Bounded::Scale& s, const Scale_Bounded::Scale& x, const Scale_Bounded::Scale& y);

// ---- Equal divisions --------------------------------------------------------------------------

struct Equal_Division {
    bool Found = false;
    int32_t N = 1;  // the number of divisions, when Found
};

// The smallest N of 1 .. Limit (Limit >= 1; the callers pass the setting Max_ET_Mode) for which
// every degree 1 .. n - 1 lies on a step of the N equal divisions of the period, up to twice the
// period, within 5.0e-6 octave (0.05 / Limit octave for a Limit of 10000 or more). A scale of one
// degree lies in one division. Not found for an empty scale, for a period smaller than 0.02
// octave, and when no N up to Limit serves. COMPUTE_ERROR of Scale_Math when a degree divided by
// the step cannot be rounded to a 32-bit integer.
Equal_Division Equal_Division_Of(const Scale_Bounded::Scale& s, int32_t limit);

}  // namespace Scale_Compare
