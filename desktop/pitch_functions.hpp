// The attribute of one pitch: a number for sorting, colouring and statistics, and a text for
// listings, for the first 60 attribute keywords (BP .. WILSON); the keywords that depend on a
// whole scale are the scale-level attribute routine's (Scale_Functions::Attribute_Of).
//
// Every attribute is computed in two stages: stage 1 from the real ratio of any pitch, stage 2
// only for an exact pitch, replacing what stage 1 gave for the keywords with an exact definition.
// A keyword that exists only for exact ratios gives a real pitch the undefined value and an
// empty text.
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

}  // namespace Pitch_Functions
