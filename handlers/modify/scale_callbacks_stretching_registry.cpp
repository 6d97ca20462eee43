// The stretching, blending and varying commands registered with the dispatch table.
#include "handlers/modify/scale_callbacks_stretching.hpp"
#include "interpreter/command_registry.hpp"

namespace Scale_Callbacks {

// Enters the stretching, blending and varying handlers in the dispatch table, one call per
// function, keyed by "Scale_Callbacks." and the function name. Variants that differ by a flag or a
// mode number share one entry and are told apart by the arguments of the call. A handler added to
// the header needs its own line here as well, since declaring it registers nothing.
void Register_Stretching_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Bistep", &Do_Bistep);
    Register_Routine("Scale_Callbacks.Do_Bistep_Match", &Do_Bistep_Match);
    Register_Routine("Scale_Callbacks.Do_Bistep_Factor", &Do_Bistep_Factor);
    Register_Routine("Scale_Callbacks.Do_Bistep_Permutation", &Do_Bistep_Permutation);
    Register_Routine("Scale_Callbacks.Do_Polychord", &Do_Polychord);
    Register_Routine("Scale_Callbacks.Do_Product", &Do_Product);
    // The three MODULATE handlers have the prefixes Sd_, Sf_ and Sg_ instead of Do_, and their
    // texts repeat them letter for letter.
    Register_Routine("Scale_Callbacks.Sd_Modulate", &Sd_Modulate);
    Register_Routine("Scale_Callbacks.Sf_Modulate_Gen", &Sf_Modulate_Gen);
    Register_Routine("Scale_Callbacks.Sg_Modulate_Int", &Sg_Modulate_Int);
    Register_Routine("Scale_Callbacks.Do_Morph", &Do_Morph);
    Register_Routine("Scale_Callbacks.Do_Morph_Absolute", &Do_Morph_Absolute);
    Register_Routine("Scale_Callbacks.Do_Morph_Mode", &Do_Morph_Mode);
    Register_Routine("Scale_Callbacks.Do_Morph_Egalize", &Do_Morph_Egalize);
    Register_Routine("Scale_Callbacks.Do_Morph_Random", &Do_Morph_Random);
    Register_Routine("Scale_Callbacks.Do_Multiply", &Do_Multiply);
    Register_Routine("Scale_Callbacks.Do_Multiply_Absolute", &Do_Multiply_Absolute);
    // This handler and Do_Stretch_Match have the same parameter types, so exchanging their
    // addresses would still compile and would make each name run the other's command.
    Register_Routine("Scale_Callbacks.Do_Multiply_Match", &Do_Multiply_Match);
    Register_Routine("Scale_Callbacks.Do_Multiply_Relbeats", &Do_Multiply_Relbeats);
    Register_Routine("Scale_Callbacks.Do_Normalize", &Do_Normalize);
    Register_Routine("Scale_Callbacks.Do_Normalize_Egalize", &Do_Normalize_Egalize);
    Register_Routine("Scale_Callbacks.Do_Pause", &Do_Pause);
    Register_Routine("Scale_Callbacks.Do_Rectangle", &Do_Rectangle);
    // Lower is an int although it carries a yes or no, and that is part of the function's type:
    // changing it in the header also changes the pointer type passed here.
    Register_Routine("Scale_Callbacks.Do_Square", &Do_Square);
    Register_Routine("Scale_Callbacks.Do_Stretch", &Do_Stretch);
    Register_Routine("Scale_Callbacks.Do_Stretch_Absolute", &Do_Stretch_Absolute);
    Register_Routine("Scale_Callbacks.Do_Stretch_Match", &Do_Stretch_Match);
    Register_Routine("Scale_Callbacks.Do_Stretch_Relbeats", &Do_Stretch_Relbeats);
    Register_Routine("Scale_Callbacks.Do_Subtract", &Do_Subtract);
    Register_Routine("Scale_Callbacks.Do_Subtract_Difference", &Do_Subtract_Difference);
    Register_Routine("Scale_Callbacks.Do_Subtract_Golden", &Do_Subtract_Golden);
    Register_Routine("Scale_Callbacks.Do_Symmetrize_Arithmetic", &Do_Symmetrize_Arithmetic);
    Register_Routine("Scale_Callbacks.Do_Vary", &Do_Vary);
    Register_Routine("Scale_Callbacks.Do_Vary_Linear", &Do_Vary_Linear);
    Register_Routine("Scale_Callbacks.Do_Unrat", &Do_Unrat);
}

}  // namespace Scale_Callbacks
