// The loads of pitch lists, chords and mappings, MODE, REDUCE and CATALOGUE registered with the
// dispatch table.
#include "handlers/files/scale_callbacks_pitch_lists.hpp"
#include "interpreter/command_registry.hpp"

namespace Scale_Callbacks {

void Register_Pitch_List_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Load_Pitch", &Do_Load_Pitch);
    Register_Routine("Scale_Callbacks.Do_Load_Cents", &Do_Load_Cents);
    Register_Routine("Scale_Callbacks.Do_Load_Unform", &Do_Load_Unform);
    Register_Routine("Scale_Callbacks.Do_Load_Chord", &Do_Load_Chord);
    Register_Routine("Scale_Callbacks.Do_Load_Mapping", &Do_Load_Mapping);
    Register_Routine("Scale_Callbacks.Do_Mode", &Do_Mode);
    Register_Routine("Scale_Callbacks.Do_Reduce", &Do_Reduce);
    Register_Routine("Scale_Callbacks.Do_Catalogue", &Do_Catalogue);
}

}  // namespace Scale_Callbacks
