// The structure commands registered with the dispatch table.
#include "handlers/analyse/scale_callbacks_fretboard.hpp"
#include "handlers/analyse/scale_callbacks_structure.hpp"
#include "interpreter/command_registry.hpp"

namespace Scale_Callbacks {

// Ties the lattice, Euclid and fretboard handlers to the string keys of the dispatch table. The
// diamond chart is keyed by its report routine, though the address stored is that of
// Do_Lattice_Diamond.
void Register_Structure_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Lattice", &Do_Lattice);
    Register_Routine("Scale_Callbacks.Do_Euclid", &Do_Euclid);
    Register_Routine("Scale_Functions.Show_Diamond_Lattice", &Do_Lattice_Diamond);
    Register_Routine("Scale_Callbacks.Do_Fretboard", &Do_Fretboard);
}

}  // namespace Scale_Callbacks
