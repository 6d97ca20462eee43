// What every command handler shares beyond the dispatcher: the output procedure through which
// report routines write their lines (with the break check and the one way of ending on
// cancellation), and the reader of a typed line of pitches.
#pragma once

#include <functional>
#include <string_view>

#include "model/scale_bounded.hpp"

namespace Scale_Callbacks {

// The output procedure of the report routines: takes one finished line and answers whether the
// report may go on.
using Output_Procedure = std::function<bool(std::string_view line)>;

// Writes Text as one line of the output view: Scale_Win_Interface::Put_Line, with the empty
// text as an empty line.
void Put_Text_Line(std::string_view text);

// Writes Line (Put_Text_Line: split at line feeds, paged) and runs the break
// check; True. A cancellation (the stop key, "q" at the pager) is reported as "Cancelled" and
// gives False; a stop of the program (Scale_Win_Interface::Stopped) runs LEAVE and gives False.
bool Put_Output_Line(std::string_view line);
// The same without ending the line (Scale_Win_Interface::Put).
bool Put_Output_Text(std::string_view text);

// Reads a line of pitches into S. Separators are blank, ":", ",", "(", ")", HT, LF and CR, runs
// of them separating like one; a token beginning with "|" runs to the next ">". A ":" anywhere
// makes the first token the base, which every pitch is then divided by ("4:5:6:8" gives 1/1 5/4
// 3/2 2/1). With "(" the pitches are read between the first "(" and the last ")" and the result
// is turned upside down (order reversed, pitches inverted). The number of pitches is counted over
// the whole text. Tokens are read with Scale_Desktop::Pitch_Parameter, in the order written. An
// empty text gives an empty scale. LEXICAL_ERROR for unbalanced parentheses, PARAMETER_ERROR for
// a token that is no pitch (or a missing one), OVERFLOW for more pitches than S holds; S keeps
// its old scale on every failure.
void Parse_Pitch_List(Scale_Bounded::Scale& s, std::string_view text);

}  // namespace Scale_Callbacks
