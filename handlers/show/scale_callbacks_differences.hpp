// The handlers of SHOW DIFFERENCE with its /INTERVAL, /FREQUENCY, /FREQUENCY/LARGEST, /NEAREST
// and /LARGEST forms (the current scale against another scale, P1 a scale memory or file) and
// of SHOW TRANSPOSE with /SORTED and /DIFFERENCE (a scale against its own modes).
//
// The second parameter of SHOW DIFFERENCE is read before anything is written: a pitch limit for
// the plain, /NEAREST and /LARGEST forms, a number of degrees for /INTERVAL (INT_STEPS when
// empty), a non-negative limit in Hertz for /FREQUENCY ("Illegal parameter" when negative). A
// file mask in P1 runs the command once per matching file. An empty other scale in the nearest
// forms is "Other scale is empty".
#pragma once

#include <string_view>

namespace Scale_Callbacks {

void Do_Show_Difference(std::string_view P1, std::string_view P2, bool Freq, bool Nearest, bool Largest,
                        bool Interval);
void Do_Show_Transpose(std::string_view P1, bool Sorted, bool Difference);

// Registers the handlers above with the dispatch table.
void Register_Difference_Show_Handlers();

}  // namespace Scale_Callbacks
