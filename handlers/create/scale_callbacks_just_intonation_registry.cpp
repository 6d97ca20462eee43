// The just-intonation generator commands registered with the dispatch table.
#include "handlers/create/scale_callbacks_just_intonation.hpp"
#include "interpreter/command_registry.hpp"

namespace Scale_Callbacks {

// Binds the just-intonation generators to the dispatch table, pairing a routine's text name with
// its function pointer. Names are plain strings, so a renamed function still compiles under its
// old name; change both together. Call it before commands are dispatched, because lookup by name
// depends on these entries.
void Register_Just_Intonation_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Cps", &Do_Cps);
    Register_Routine("Scale_Callbacks.Do_Euler_Fokker", &Do_Euler_Fokker);
    Register_Routine("Scale_Callbacks.Do_Dwarf", &Do_Dwarf);
    Register_Routine("Scale_Callbacks.Do_Harmonic", &Do_Harmonic);
    Register_Routine("Scale_Callbacks.Do_Harmonic_Differential", &Do_Harmonic_Differential);
    Register_Routine("Scale_Callbacks.Do_Harmonic_Over_Under", &Do_Harmonic_Over_Under);
    Register_Routine("Scale_Callbacks.Do_Harmonic_Rms", &Do_Harmonic_Rms);
    Register_Routine("Scale_Callbacks.Do_Harmonic_Room_Modes", &Do_Harmonic_Room_Modes);
    Register_Routine("Scale_Callbacks.Do_Pipedum", &Do_Pipedum);
}

}  // namespace Scale_Callbacks
