// Pieces shared by the RATIO handlers.
#pragma once

#include <string>
#include <string_view>

#include "model/pitches.hpp"

namespace Scale_Callbacks {

// The target of a RATIO form: a pitch parameter, or after a leading F or f a pitch in the syntax
// where a decimal number is an exact ratio (F1.25 is 5/4).
Pitches::Pitch Read_Ratio_Target(std::string_view text);
// The prime factorisation of an exact ratio without its leading blank ("2^-1.3" for 3/2), at
// most 79 characters; empty for a real pitch.
std::string Ratio_Factors_Text(const Pitches::Pitch& p);

}  // namespace Scale_Callbacks
