// The pitch readers of command parameters (scale_desktop.hpp) in forms that give nothing where
// they would raise PARAMETER_ERROR for a text that is no reference: a word or a value that does
// not read. For readers that drop or report such a text themselves, as the scale input window
// does with every token of a pasted text: a raised error costs far more than the reading. A
// reference ("$3", "%5", "N" ...) and a blank text raise what the raising forms raise, and so
// does every other failure of the value readers.
#pragma once

#include <optional>

#include "foundation/text.hpp"
#include "model/pitches.hpp"

namespace Scale_Desktop {

// Pitch_Or_Zero_Parameter (Text, Exact) without that PARAMETER_ERROR.
std::optional<Pitches::Pitch> Try_Pitch_Or_Zero_Parameter(Text_View text, bool exact);
// Pitch_Parameter_Alt (Text, Exact) without that PARAMETER_ERROR: nothing also for a value of
// the ratio 0 or below.
std::optional<Pitches::Pitch> Try_Pitch_Parameter_Alt(Text_View text, bool exact);

}  // namespace Scale_Desktop
