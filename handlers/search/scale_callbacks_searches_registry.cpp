// The search commands registered with the dispatch table.
#include "handlers/search/scale_callbacks_searches.hpp"
#include "interpreter/command_registry.hpp"

namespace Scale_Callbacks {

// Enters ten search handlers in the command registry, each under a text key that the compiler
// cannot check against the function beside it. List_Consistent_Divisions and
// Show_Superparticular_Divisions from the same header get no key: they take pitches already read,
// not the text parameters of a command.
void Register_Search_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Chords", &Do_Chords);
    Register_Routine("Scale_Callbacks.Do_Chords_Odd_Limit", &Do_Chords_Odd_Limit);
    Register_Routine("Scale_Callbacks.Do_Fit_Mode", &Do_Fit_Mode);
    Register_Routine("Scale_Callbacks.Sc_Fit_Harmonic", &Sc_Fit_Harmonic);
    Register_Routine("Scale_Callbacks.Sc_Divide_Find", &Sc_Divide_Find);
    Register_Routine("Scale_Callbacks.Do_Divide_Rel_Find", &Do_Divide_Rel_Find);
    Register_Routine("Scale_Callbacks.Do_Divide_Range", &Do_Divide_Range);
    Register_Routine("Scale_Callbacks.Do_Divide_Gen", &Do_Divide_Gen);
    Register_Routine("Scale_Callbacks.Do_Divide", &Do_Divide);
    Register_Routine("Scale_Callbacks.Do_Divide_Egalize", &Do_Divide_Egalize);
}

}  // namespace Scale_Callbacks
