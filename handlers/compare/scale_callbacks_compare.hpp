// Plain COMPARE and its forms /MEMORY_ONLY, /SAVE_LIST and /SUPERSET: the current scale against
// the scale memories, the modes of the mode catalogue and the scale files of a mask. The
// comparisons are Scale_Compare's (handlers/compare/scale_compare_scales.hpp).
#pragma once

#include <string_view>

namespace Scale_Callbacks {

// P1 the mask of the scale files; P2 the note count of the scales compared (empty: P1's when
// P1 is a degree number, then with every scale file as the mask; otherwise any count). Files
// False: the memories only. Save_List: "comp.lst". Super: also the stored scales that lie within
// the current one. "Scale is empty" for an empty current scale; "Illegal parameter" for a
// negative count; "Error reading file" when a file or the list file cannot be read, or
// "comp.lst" cannot be written.
void Sc_Compare(std::string_view P1, std::string_view P2, bool Files, bool Save_List, bool Super);

// Registers the handler above with the dispatch table.
void Register_Compare_Handlers();

}  // namespace Scale_Callbacks
