// The key and step-order commands registered with the dispatch table.
#include "handlers/modify/scale_callbacks_key_permute.hpp"
#include "interpreter/command_registry.hpp"

namespace Scale_Callbacks {

// Hands the dispatch table the address of each KEY and PERMUTE handler under the text
// "Scale_Callbacks." followed by the function's own name. Text and address are paired by hand, so
// the compiler catches a misspelt function but not a misspelt text. No handler runs here.
void Register_Key_Permute_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Key", &Do_Key);
    Register_Routine("Scale_Callbacks.Do_Key_All", &Do_Key_All);
    Register_Routine("Scale_Callbacks.Do_Key_Attribute", &Do_Key_Attribute);
    Register_Routine("Scale_Callbacks.Do_Key_Centre", &Do_Key_Centre);
    Register_Routine("Scale_Callbacks.Do_Key_Egalize", &Do_Key_Egalize);
    // One entry serves KEY/MATCH as well as KEY/LEASTSQUARE: the final bool selects the measure,
    // so there is no separate match handler to register.
    Register_Routine("Scale_Callbacks.Do_Key_Leastsquare", &Do_Key_Leastsquare);
    Register_Routine("Scale_Callbacks.Do_Key_Mapping", &Do_Key_Mapping);
    Register_Routine("Scale_Callbacks.Do_Key_Random", &Do_Key_Random);
    Register_Routine("Scale_Callbacks.Do_Key_Root", &Do_Key_Root);
    Register_Routine("Scale_Callbacks.Do_Permute", &Do_Permute);
    Register_Routine("Scale_Callbacks.Do_Permute_Attribute", &Do_Permute_Attribute);
    Register_Routine("Scale_Callbacks.Do_Permute_Egalize", &Do_Permute_Egalize);
    Register_Routine("Scale_Callbacks.Do_Permute_Generator", &Do_Permute_Generator);
    Register_Routine("Scale_Callbacks.Do_Permute_Intervals", &Do_Permute_Intervals);
    Register_Routine("Scale_Callbacks.Do_Permute_Match", &Do_Permute_Match);
    Register_Routine("Scale_Callbacks.Do_Permute_Random", &Do_Permute_Random);
}

}  // namespace Scale_Callbacks
