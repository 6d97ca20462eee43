// The SHOW command handlers: each loads its scale argument into a work scale of its own, opens
// one output unit, runs its report through the output procedure and closes the unit. A scale
// argument with "*", "%" or "?" runs the command once for each matching scale file (ITERATE).
#pragma once

#include <string_view>

namespace Scale_Callbacks {

// SHOW SCALE and SHOW/CENTS, /ATTRIBUTE and /ET_DIFF SCALE: one line per degree.
void Do_Show_Scale(std::string_view P1, bool Cents, bool Attr, bool Et_Diff);
// SHOW/LINE SCALE and its /CENTS, /INTERVAL and /NOTATION forms: the scale on wrapped lines.
void Do_Show_Scale_Line(std::string_view P1, bool Cents, bool Interval, bool Notation);

// Registers the handlers above with the dispatch table.
void Register_Show_Handlers();

}  // namespace Scale_Callbacks
