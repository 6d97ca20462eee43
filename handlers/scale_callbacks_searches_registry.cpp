// The search commands registered with the dispatch table.
#include "handlers/scale_callbacks_searches.hpp"
#include "interpreter/command_registry.hpp"

namespace Scale_Callbacks {

void Register_Search_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Chords", &Do_Chords);
    Register_Routine("Scale_Callbacks.Do_Chords_Odd_Limit", &Do_Chords_Odd_Limit);
    Register_Routine("Scale_Callbacks.Do_Fit_Mode", &Do_Fit_Mode);
    Register_Routine("Scale_Callbacks.Sc_Fit_Harmonic", &Sc_Fit_Harmonic);
    Register_Routine("Scale_Callbacks.Sc_Divide_Find", &Sc_Divide_Find);
    // The consistent-division searches of the same routine are not built yet.
    Command_Registry::Withhold(Command_Codes::Command_Code::DIVIDE_CONSISTENT);
    Command_Registry::Withhold(Command_Codes::Command_Code::DIVIDE_LIMIT_CONS);
}

}  // namespace Scale_Callbacks
