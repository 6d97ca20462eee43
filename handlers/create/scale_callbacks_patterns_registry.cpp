// The MOS, MODE and POLYNOMIAL handlers registered with the dispatch table.
#include "handlers/create/scale_callbacks_patterns.hpp"
#include "interpreter/command_registry.hpp"

namespace Scale_Callbacks {

// Makes the MOS, MODE and POLYNOMIAL handlers reachable by name from the dispatch table. Related
// command forms share one routine and differ in the flags passed, as Sd_Mos_Show does with All and
// Full, so a changed parameter list affects several commands. Resolve_Mode, Solve_Mode_Steps and
// Report_Polynomial_Root get no entry here: they are parts the handlers use, not commands.
void Register_Pattern_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Mos", &Do_Mos);
    Register_Routine("Scale_Callbacks.Do_Mos_Size", &Do_Mos_Size);
    Register_Routine("Scale_Callbacks.Do_Mos_Random", &Do_Mos_Random);
    Register_Routine("Scale_Callbacks.Sb_Mos_Create", &Sb_Mos_Create);
    Register_Routine("Scale_Callbacks.Sd_Mos_Show", &Sd_Mos_Show);
    Register_Routine("Scale_Callbacks.Do_Mode_Create", &Do_Mode_Create);
    Register_Routine("Scale_Callbacks.Do_Mode_Equal", &Do_Mode_Equal);
    Register_Routine("Scale_Callbacks.Do_Mode_Factor", &Do_Mode_Factor);
    Register_Routine("Scale_Callbacks.Do_Mode_Sequence", &Do_Mode_Sequence);
    Register_Routine("Scale_Callbacks.Do_Mode_Key", &Do_Mode_Key);
    Register_Routine("Scale_Callbacks.Do_Mode_Notation", &Do_Mode_Notation);
    Register_Routine("Scale_Callbacks.Sb_Mode_Show", &Sb_Mode_Show);
    Register_Routine("Scale_Callbacks.Do_Mode_Steps_Show", &Do_Mode_Steps_Show);
    Register_Routine("Scale_Callbacks.Do_Polynomial", &Do_Polynomial);
}

}  // namespace Scale_Callbacks
