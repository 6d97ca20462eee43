// Rewriting the current scale through note names: renaming its degrees from one notation system
// into another, replacing the degrees named in the linear-temperament notation by powers of two
// generators, and building a scale from a list of note names. The operations change degrees one
// at a time, so a degree that fails leaves the degrees already changed in place.
#pragma once

#include <cstdint>

#include "foundation/errors.hpp"
#include "foundation/text.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "notation/pitch_notations.hpp"

namespace Scale_Changes {

using Pitches::Pitch;
using Scale_Bounded::Scale;

// Renames every degree 1 .. Count that has an exact name in From (its equal base system) by the
// pitch of that name in To (its equal base system), kept in the period nearest to the old pitch;
// returns the number of degrees changed. A degree whose name does not read in To keeps its pitch.
int32_t Renotate(Scale& s, Pitch_Notations::Notation_Code from, Pitch_Notations::Notation_Code to, double tolerance);

// Replaces every degree 1 .. Count that has a name in the LT notation ("a.b": a generators and b
// periods) by G1 ** a * G2 ** b; returns the number of degrees changed. A degree whose
// replacement cannot be computed keeps its pitch; a name part that is no integer ends the
// operation with CONSTRAINT_ERROR.
int32_t Replace_Lt_Generators(Scale& s, const Pitch& g1, const Pitch& g2, double tolerance);

// S := the scale whose base is the first note of Text and whose degrees are the following notes
// (separated by blanks, commas or tabs), each read in System; the last is the period. OVERFLOW
// "scale_changes:112" for more notes than S can hold; ARGUMENT_ERROR "scale_changes:121" for a
// text that is no note name. S is unchanged on failure.
void From_Note_Names(Scale& s, Pitch_Notations::Notation_Code system, Text_View text);

}  // namespace Scale_Changes
