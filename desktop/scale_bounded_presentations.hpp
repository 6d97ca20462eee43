// Presentations of a scale: the chord image of an exact scale (" 4:5:6"), the degree that carries
// a given note name, and the line width of the scale listings.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/errors.hpp"
#include "foundation/text.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "notation/pitch_notations.hpp"

namespace Scale_Bounded::Presentations {

ORVEL_ERROR(NOT_FOUND, "SCALE_BOUNDED.PRESENTATIONS.NOT_FOUND");

// Copies the setting Max_Line_Length as the line width; start-up runs it once.
void Initialize();
// The line width of the scale listings.
int32_t Line_Length();

// The degrees 0 .. Count as the smallest integers in their ratio, joined by ":" after one blank
// (" 4:5:6:8" for 1/1 5/4 3/2 2/1; " 1" for the empty scale); the empty text when the scale holds
// a real pitch or a value overflows.
std::string Chord_Image(const Scale& s);

// The first degree whose note name in System (pitch times Offset, with Tolerance) is Name,
// letter case ignored: first the exact names of degrees 0 .. Count (any of the words of a name
// with several), then the names of degrees -Count .. 2 * Count by Pitch_Notations::Pitch_Name.
// NOT_FOUND "scale_bounded-presentations:494" when no degree carries it.
int32_t Degree_Of_Name(Text_View name, const Scale& s, const Pitch& offset, double tolerance,
                       Pitch_Notations::Notation_Code system);

}  // namespace Scale_Bounded::Presentations
