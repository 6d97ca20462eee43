// Pieces that the LINEARTEMP handlers share: the pitch-calculator answers and the names of the
// fifths that the per-fifth questions show.
#pragma once

#include <string>

#include "model/pitches.hpp"

namespace Scale_Callbacks {

// Default_Pitch for the empty answer, else the answer evaluated as a pitch-calculator expression
// (PITCH_CALCULATOR.SYNTAX_ERROR, MATH_EXCEPTIONS.ARGUMENT_ERROR or COMPUTE_ERROR when it does not
// evaluate).
Pitches::Pitch Expression_Or(const std::string& answer, const Pitches::Pitch& default_pitch);

// The fifths, commas and variations of the chains are intervals: one of ratio 0 (the
// calculator's "0", the ratio "0/1") is SCALE_DESKTOP.PARAMETER_ERROR, never a chain of zeros.
const Pitches::Pitch& Positive_Interval(const Pitches::Pitch& p);

// "C-G": the note names of Lower and Upper in the current notation system (with the offset pitch
// and tolerance of the scale memories), joined by "-"; a pitch without a name gives an empty side.
std::string Fifth_Name(const Pitches::Pitch& lower, const Pitches::Pitch& upper);

// The next tone of a chain named by Fifth_Name: Tone times Fifth, brought into the period of
// the current notation system so that long chains stay small.
Pitches::Pitch Next_Named_Tone(const Pitches::Pitch& tone, const Pitches::Pitch& fifth);

}  // namespace Scale_Callbacks
