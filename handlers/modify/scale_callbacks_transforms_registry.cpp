// The transforming commands registered with the dispatch table.
#include "handlers/modify/scale_callbacks_transforms.hpp"
#include "interpreter/command_registry.hpp"

namespace Scale_Callbacks {

// Enters the handlers of the in-place transformations in the dispatch table, each under
// "Scale_Callbacks." and its function name. The functions have many different parameter lists, and
// the address passed carries that list in its type. Each name must stay free of overloads, because
// a bare address such as &Do_Invert has to identify one function.
void Register_Transform_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Double", &Do_Double);
    Register_Routine("Scale_Callbacks.Do_Collapse", &Do_Collapse);
    // Do_Collapse_All and Do_Collapse_Commas both take a single text, so the compiler would accept
    // either address under either name; compare text and address when editing these lines.
    Register_Routine("Scale_Callbacks.Do_Collapse_All", &Do_Collapse_All);
    Register_Routine("Scale_Callbacks.Do_Collapse_Commas", &Do_Collapse_Commas);
    Register_Routine("Scale_Callbacks.Do_Collapse_Erect", &Do_Collapse_Erect);
    Register_Routine("Scale_Callbacks.Do_Discard", &Do_Discard);
    Register_Routine("Scale_Callbacks.Do_Discard_Nonsuper", &Do_Discard_Nonsuper);
    Register_Routine("Scale_Callbacks.Do_Discard_Ranking", &Do_Discard_Ranking);
    Register_Routine("Scale_Callbacks.Do_Discard_Smallest", &Do_Discard_Smallest);
    Register_Routine("Scale_Callbacks.Do_Discard_Temper", &Do_Discard_Temper);
    Register_Routine("Scale_Callbacks.Do_Egalize", &Do_Egalize);
    Register_Routine("Scale_Callbacks.Do_Egalize_Schroter", &Do_Egalize_Schroter);
    Register_Routine("Scale_Callbacks.Do_Invert", &Do_Invert);
    Register_Routine("Scale_Callbacks.Do_Invert_Repeat", &Do_Invert_Repeat);
    Register_Routine("Scale_Callbacks.Do_Invert_Merge", &Do_Invert_Merge);
    // Covers INVERT/HARMONIC too: Harmonic is true for that form and false for INVERT/ARITHMETIC.
    Register_Routine("Scale_Callbacks.Do_Invert_Arithmetic", &Do_Invert_Arithmetic);
    Register_Routine("Scale_Callbacks.Do_Flip", &Do_Flip);
    Register_Routine("Scale_Callbacks.Do_Extend", &Do_Extend);
    Register_Routine("Scale_Callbacks.Do_Extend_Chord", &Do_Extend_Chord);
    Register_Routine("Scale_Callbacks.Do_Extend_Children", &Do_Extend_Children);
    Register_Routine("Scale_Callbacks.Do_Extend_Parents", &Do_Extend_Parents);
    Register_Routine("Scale_Callbacks.Do_Extend_Children_Parents", &Do_Extend_Children_Parents);
    Register_Routine("Scale_Callbacks.Do_Exchange_Pos", &Do_Exchange_Pos);
    Register_Routine("Scale_Callbacks.Do_Exchange_Equal", &Do_Exchange_Equal);
    Register_Routine("Scale_Callbacks.Do_Exponentiate", &Do_Exponentiate);
    Register_Routine("Scale_Callbacks.Do_Limit", &Do_Limit);
    Register_Routine("Scale_Callbacks.Do_Limit_Attribute", &Do_Limit_Attribute);
    // The commands typed as MOVE are registered as Do_Shift and its variants. The text follows the
    // C++ function, not the command word, so a search for MOVE finds nothing in these lines.
    Register_Routine("Scale_Callbacks.Do_Shift", &Do_Shift);
    // Two bools let this entry cover four forms: frequency or length, each as an amount or, with
    // Absolute, as a target.
    Register_Routine("Scale_Callbacks.Do_Shift_Freq", &Do_Shift_Freq);
    Register_Routine("Scale_Callbacks.Do_Shift_Key", &Do_Shift_Key);
    Register_Routine("Scale_Callbacks.Do_Shift_Match", &Do_Shift_Match);
    Register_Routine("Scale_Callbacks.Do_Sample", &Do_Sample);
    Register_Routine("Scale_Callbacks.Do_Sample_Random", &Do_Sample_Random);
    Register_Routine("Scale_Callbacks.Do_Sample_Sequence", &Do_Sample_Sequence);
    Register_Routine("Scale_Callbacks.Do_Sieve", &Do_Sieve);
    Register_Routine("Scale_Callbacks.Do_Sieve_Random", &Do_Sieve_Random);
    Register_Routine("Scale_Callbacks.Do_Sort", &Do_Sort);
    Register_Routine("Scale_Callbacks.Do_Sort_Attribute", &Do_Sort_Attribute);
    Register_Routine("Scale_Callbacks.Do_Unique", &Do_Unique);
    Register_Routine("Scale_Callbacks.Do_Unique_Mapping", &Do_Unique_Mapping);
    Register_Routine("Scale_Callbacks.Do_Uncycle", &Do_Uncycle);
    Register_Routine("Scale_Callbacks.Do_Uncycle_Nearest", &Do_Uncycle_Nearest);
}

}  // namespace Scale_Callbacks
