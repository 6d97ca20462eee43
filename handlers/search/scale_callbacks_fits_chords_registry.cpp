// The catalogue-chord, equal-memory, random-copy and step-fit commands registered with the
// dispatch table.
#include "handlers/search/scale_callbacks_fits_chords.hpp"
#include "handlers/search/scale_functions_step_fits.hpp"
#include "interpreter/command_registry.hpp"

namespace Scale_Callbacks {

// Enters nine handlers in the command registry, each as a quoted routine name paired with a
// function address. The name is plain text that the compiler does not compare with the function,
// so renaming a handler leaves its key as it was.
void Register_Fit_Chord_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Chords_Match", &Do_Chords_Match);
    Register_Routine("Scale_Callbacks.Do_Chords_Show", &Do_Chords_Show);
    Register_Routine("Scale_Callbacks.Do_Compare_Equal", &Do_Compare_Equal);
    Register_Routine("Scale_Callbacks.Do_Copy_Random", &Do_Copy_Random);
    Register_Routine("Scale_Callbacks.Do_Copy_Notation", &Do_Copy_Notation);
    Register_Routine("Scale_Callbacks.Do_Copy_Pitch_Random", &Do_Copy_Pitch_Random);
    // These three live in Scale_Functions, so key and address both carry that namespace instead of
    // the one used above.
    Register_Routine("Scale_Functions.Show_Fit_Approximations", &Scale_Functions::Show_Fit_Approximations);
    Register_Routine("Scale_Functions.Show_Series_Approximations", &Scale_Functions::Show_Series_Approximations);
    Register_Routine("Scale_Functions.Show_Fit_Lin_Approximations", &Scale_Functions::Show_Fit_Lin_Approximations);
}

}  // namespace Scale_Callbacks
