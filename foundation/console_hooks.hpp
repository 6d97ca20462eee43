// What the layers below the interpreter ask of the console: a routine of a data-file reader or a
// notation module reports a problem as one red line of the output view, inside the output of the
// command that runs. The console (Scale_Win_Interface) installs its routine when a front end is
// installed; until then a red line is discarded.
#pragma once

#include <functional>
#include <string_view>

namespace Console_Hooks {

// Writes Text as one red line of the output view (Scale_Win_Interface.Put); returns false when
// the user cancelled the output, true otherwise. May raise Control_C::Control_C.
using Red_Line_Routine = std::function<bool(std::string_view Text)>;
void Set_Red_Line(Red_Line_Routine routine);
// The installed routine's answer for Text; true when none is installed.
bool Put_Red_Line(std::string_view Text);

}  // namespace Console_Hooks
