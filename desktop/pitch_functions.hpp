// The attribute of one pitch: a number for sorting, colouring and statistics, and a text for
// listings, for the first 60 attribute keywords (BP .. WILSON); the keywords that depend on a
// whole scale are the scale-level attribute routine's (Scale_Functions::Attribute_Of).
//
// Every attribute is computed in two stages: stage 1 from the real ratio of any pitch, stage 2
// only for an exact pitch, replacing what stage 1 gave for the keywords with an exact definition.
// A keyword that exists only for exact ratios gives a real pitch the undefined value and an
// empty text; so does every value that is not finite (1/(R - 1) of 1/1).
//
// Beside it the pitch codes of the ECHO text: "%cents(3/2)" and its 20 companions replaced by
// the value of the pitch expression in the parentheses.
#pragma once

#include <cstdint>

#include "foundation/text.hpp"
#include "model/pitches.hpp"
#include "model/scale_attribute.hpp"

namespace Pitch_Functions {

struct Attribute_Result {
    int32_t Int_Value = 0;  // the integer form; 0 when the attribute has none
    double Value = 0.0;     // the value for sorting, colouring and statistics
    int Last = 0;           // the index in the caller's text of the last character written; 0: none
};

// The undefined value: the largest single-precision real, held in a double.
inline constexpr double Undefined = 3.4028234663852886e38;

// The attribute Kind (BP .. WILSON) of P. Text is filled with blanks and the attribute's text
// written from its first index. Log_Unit: the formal octave of CONVERGENTS and LOG_FRACT (0.0 or
// 1.0: 2/1), the factor of OCTAVE and DUODECIMAL; Linear_Factor: the multiplier of FACTOR,
// RECIPROCAL, FM_CAR and FM_MOD; Step_Unit: the step in octaves of ET_STEP and STEP_DIFF. Reads
// the base frequency and the pitch-bend resolution of the scale desktop. CONSTRAINT_ERROR for a
// keyword beyond WILSON.
Attribute_Result Attribute_Of(const Pitches::Pitch& p, Scale_Attribute::Attribute kind, double log_unit,
                              double linear_factor, double step_unit, Text& text);

// Attribute_Of for CENTS of a pitch whose size in octaves the caller has already computed: the
// same value, text and failures, without taking the logarithm again.
Attribute_Result Cents_Attribute_Of(double octaves, Text& text);

// ---- Pitch codes of the ECHO text --------------------------------------------------------------

// Text is the rest of an ECHO line from the "%" of a code on: the code up to the first "(", its
// arguments up to the closing parenthesis, separated by the first ",", then the tail. Returns the
// value text of the code followed by the tail (the text after the closing parenthesis, or for
// the codes of one argument the text after the ","). The first argument is a pitch expression
// (for "%noteval" a note name); Frequency is the frequency of 1/1 in Hz. A text without "(" or
// closing parenthesis, an unknown code, and every failure give Text unchanged. The codes, named
// without regard to case: %image %cents %hertz %bpm %factor %den %midi %num %octcps %units (the
// units in an octave after the ",") %reci (a factor after the ",") %log_fract %primes
// %sep_primes %name %noteoct %note2 %note %ellis %noteval (the note codes take a notation code
// after the ",", else the current notation) %attrib (an attribute keyword BP .. WILSON after the
// ",").
std::string Substitute_Pitch_Code(Text_View text, double frequency);
// The closing parenthesis of a code whose text begins at "(": the first ")", or for "%noteval"
// (a note name may hold ")") without "," the last ")" before the first white space after it, and
// with a "," at or after that ")" the first ")" after the ","; 0 when there is none.
int Closing_Parenthesis(Text_View text, bool is_noteval);

}  // namespace Pitch_Functions
