// The scale-editing commands registered with the dispatch table.
#include "handlers/edit/scale_callbacks_editing.hpp"
#include "interpreter/command_registry.hpp"

namespace Scale_Callbacks {

// Binds the scale-editing handlers to the text names under which the command registry files them.
// Control passes once down a flat list: each call hands over one name and the address of one
// function, so no handler is run by this code itself. It keeps no state of its own.
void Register_Editing_Handlers() {
    using Command_Registry::Register_Routine;
    // The name is plain text that the compiler does not compare with the function beside it, so
    // renaming a handler leaves its string as it was.
    Register_Routine("Scale_Callbacks.Do_Delete", &Do_Delete);
    Register_Routine("Scale_Callbacks.Do_Delete_Equal", &Do_Delete_Equal);
    Register_Routine("Scale_Callbacks.Do_Delete_Factor", &Do_Delete_Factor);
    Register_Routine("Scale_Callbacks.Do_Delete_Egalize", &Do_Delete_Egalize);
    Register_Routine("Scale_Callbacks.Do_Delete_Floats", &Do_Delete_Floats);
    Register_Routine("Scale_Callbacks.Do_Delete_Interval", &Do_Delete_Interval);
    Register_Routine("Scale_Callbacks.Do_Delete_Model", &Do_Delete_Model);
    Register_Routine("Scale_Callbacks.Do_Delete_Nearest", &Do_Delete_Nearest);
    Register_Routine("Scale_Callbacks.Do_Delete_Random", &Do_Delete_Random);
    Register_Routine("Scale_Callbacks.Do_Delete_Over", &Do_Delete_Over);
    Register_Routine("Scale_Callbacks.Do_Difference", &Do_Difference);
    Register_Routine("Scale_Callbacks.Do_Cps_Dudon", &Do_Cps_Dudon);
    Register_Routine("Scale_Callbacks.Sc_Select", &Sc_Select);
    Register_Routine("Scale_Callbacks.Do_Select_Convergents", &Do_Select_Convergents);
    Register_Routine("Scale_Callbacks.Do_Select_Mapping", &Do_Select_Mapping);
    Register_Routine("Scale_Callbacks.Do_Quantize_Model", &Do_Quantize_Model);
    Register_Routine("Scale_Callbacks.Do_Select_Range", &Do_Select_Range);
}

}  // namespace Scale_Callbacks
