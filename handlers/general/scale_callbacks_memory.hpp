// The command handlers of the scale memories: the memory commands, PUSH and POP with their
// variants, UNDO, the SET commands of the scale model, and CLEAR/MAPPING, COPY/FREQ_MAP and
// COPY/MAP_FREQ (the mapping and the base frequency of the memories), registered with the
// dispatch table.
#pragma once

#include <string_view>

namespace Scale_Callbacks {

// UNDO: the number of undo steps (empty: 1); -1 records the current scale, even an empty one,
// and 0 reports "Nothing to undo". A number outside -1 .. Undo_Slots is "Illegal parameter".
void Do_Undo(std::string_view P1);

// Registers the handlers above and the routines of Scale_Desktop, and installs the scale
// memories' undo snapshot and default file name in the dispatcher's hooks.
void Register_Memory_Handlers();

}  // namespace Scale_Callbacks
