// The REPLACE family, REVERSE, ADD, AVERAGE and ASSUME, registered with the dispatch table.
#include "handlers/edit/scale_callbacks_replacements.hpp"
#include "interpreter/command_registry.hpp"

namespace Scale_Callbacks {

// Files the replacing and combining commands by text name and function address, in one pass
// without branches or state. The handlers differ in their parameter lists, some ending in a bool
// or an int, and each is passed with its own function type, so a changed signature reaches the
// registry through these calls.
void Register_Replacement_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Replace", &Do_Replace);
    Register_Routine("Scale_Callbacks.Do_Replace_Frequency", &Do_Replace_Frequency);
    Register_Routine("Scale_Callbacks.Do_Replace_Nearest", &Do_Replace_Nearest);
    Register_Routine("Scale_Callbacks.Do_Replace_Repeat", &Do_Replace_Repeat);
    Register_Routine("Scale_Callbacks.Do_Replace_Largest", &Do_Replace_Largest);
    Register_Routine("Scale_Callbacks.Do_Replace_Smallest", &Do_Replace_Smallest);
    Register_Routine("Scale_Callbacks.Do_Replace_Equal", &Do_Replace_Equal);
    Register_Routine("Scale_Callbacks.Do_Replace_Model", &Do_Replace_Model);
    Register_Routine("Scale_Callbacks.Do_Replace_Notation", &Do_Replace_Notation);
    Register_Routine("Scale_Callbacks.Do_Replace_Lt_Gens", &Do_Replace_Lt_Gens);
    Register_Routine("Scale_Callbacks.Do_Revert", &Do_Revert);

    // One entry serves ADD and its five variants, because the handler's Mode argument tells them
    // apart.
    Register_Routine("Scale_Callbacks.Do_Add", &Do_Add);
    Register_Routine("Scale_Callbacks.Do_Add_Summation", &Do_Add_Summation);
    Register_Routine("Scale_Callbacks.Do_Average", &Do_Average);
    Register_Routine("Scale_Callbacks.Do_Assume", &Do_Assume);
}

}  // namespace Scale_Callbacks
