/*
 * Lowers the program's change flags together once the windows have caught up.
 */
#include "interpreter/globals.hpp"

namespace Globals {

void Clear_Change_Flags() noexcept {
    Scale_Changed = Mapping_Changed = Frequency_Changed = false;
    Channels_Changed = Directory_Changed = Notation_Changed = false;
}

}  // namespace Globals
