// The pitch attributes by which scales are listed, sorted, coloured, plotted and exported: the 67
// attribute keywords, their lookup by keyword or unique prefix, the two classifications callers
// test, the description and parameter name of each, and the current-attribute text of SET
// ATTRIBUTE with its one-step memory. How each attribute is computed belongs to the analysis.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/errors.hpp"
#include "foundation/text.hpp"

namespace Scale_Attribute {

// Positions 0 to 66; the order is not alphabetical throughout (TE_NORM precedes T3_NORM, and the
// last seven follow the others).
enum class Attribute : uint8_t {
    BP, CENTS, CONVERGENTS, COPFR, DENOMINATOR, DEPTH, DOREMI, DUODECIMAL, ENTROPY, EPIDEN,
    EPIMERICITY, ET_STEP, EXPONENTS, EXPRESSION, FACTOR, FM_CAR, FM_MOD, FRACTION, FREQUENCY, FUSC,
    GRADUS, HARMON, HEIGHT, HMEAN, INV_HARMON, LENGTH, LIMIT, LIM_ODD, LOG_FRACT, MANN,
    MAX, MEAN, MIDI_NOTE, MIN, NONE, OCTAVE, ODD, PERRY, PITCH_BEND, PRIMES,
    PROOIJEN, RECIPROCAL, RECTANGULAR, REDUCED, RHSM, SEMITONE, SEP_PRIMES, STEP_DIFF, STERN, SULLIVAN,
    TENNEY, TE_NORM, T3_NORM, TRIANGLE, TR_LOG, TWELVE, VECTOR, VOGEL, WEIL, WILSON,
    DIFF_ET, DISSONANCE, INTERVAL, MULTIPLE, NOTATION, OTHER_SCALE, SUBMULTIPLE
};

constexpr int Attribute_Count = 67;

namespace Attrib_Util {

ORVEL_ERROR(LEXICAL_ERROR, "SCALE_ATTRIBUTE.ATTRIB_UTIL.LEXICAL_ERROR");
ORVEL_ERROR(MULTIPLE_MATCH, "SCALE_ATTRIBUTE.ATTRIB_UTIL.MULTIPLE_MATCH");

// The keyword of A: Mode 0 upper case as stored ("PITCH_BEND"), 1 capitalised ("Pitch_Bend"), 2
// lower case ("pitch_bend"); a Mode above 2 is CONSTRAINT_ERROR.
std::string Image(Attribute a, int mode);
// The attribute whose whole keyword is Text (case and surrounding blanks ignored);
// LEXICAL_ERROR for any other text.
Attribute Value(Text_View text);
// The attribute named by the first word of Text, by its keyword or a unique prefix; the rest of
// Text is ignored. LEXICAL_ERROR when nothing matches, MULTIPLE_MATCH when several keywords
// begin with the word, CONSTRAINT_ERROR for an empty or blank Text.
Attribute Value_Abbreviated(Text_View text);

}  // namespace Attrib_Util

// Whether listings, sorting and exports may treat the attribute's value as one number.
bool Is_Numeric(Attribute a);
// Whether statistics and plots may use the attribute: it yields a number from the pitch itself.
bool Has_Pitch_Value(Attribute a);

namespace Description {

// The one-line description of A, as the attribute entry shows it (before translation).
std::string Description_Of(Attribute a);
// The name of the parameter that A takes; empty when it takes none.
std::string Parameter_Name(Attribute a);

}  // namespace Description

// The current-attribute text (keyword and parameters as typed to SET ATTRIBUTE) and the one
// before it, both of capacity 1024 and empty at start.
// Previous := Current, then Current := Text; a Text over 1024 characters is LENGTH_ERROR after
// Previous has been set.
void Set_Current(Text_View text);
// Current := Previous; Previous stays.
void Restore_Previous();
// The current text, indexed from 1.
std::string Current();

}  // namespace Scale_Attribute
