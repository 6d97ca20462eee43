// The rational-approximation commands registered with the dispatch table.
#include "handlers/approximate/scale_callbacks_ratios.hpp"
#include "interpreter/command_registry.hpp"

namespace Scale_Callbacks {

// Ties the routine names to their functions, so that the dispatch table can find them. The parents
// and children forms share one routine and are told apart by its flags.
void Register_Ratio_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Ratio", &Do_Ratio);
    Register_Routine("Scale_Callbacks.Do_Ratio_Farey", &Do_Ratio_Farey);
    Register_Routine("Scale_Callbacks.Do_Ratio_Stern", &Do_Ratio_Stern);
    Register_Routine("Scale_Callbacks.Do_Ratio_Children", &Do_Ratio_Children);
    Register_Routine("Scale_Callbacks.Do_Convergents", &Do_Convergents);
}

}  // namespace Scale_Callbacks
