// The APPEND, INSERT and INPUT families and the REPLACE forms that share their handlers,
// registered with the dispatch table.
#include "handlers/edit/scale_callbacks_additions.hpp"
#include "interpreter/command_registry.hpp"

namespace Scale_Callbacks {

// Ties each handler of these families to the text key under which the dispatch table holds it. Key
// and function pointer are separate arguments, so the compiler does not notice a key paired with
// the wrong handler or left behind by a renaming. Variants of a command share one entry and are
// told apart by the handler's flag or code parameters.
void Register_Addition_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Append", &Do_Append);
    Register_Routine("Scale_Callbacks.Do_Append_Expression", &Do_Append_Expression);
    Register_Routine("Scale_Callbacks.Do_Append_Frequency", &Do_Append_Frequency);
    Register_Routine("Scale_Callbacks.Do_Append_Scale", &Do_Append_Scale);
    Register_Routine("Scale_Callbacks.Do_Append_Line", &Do_Append_Line);
    Register_Routine("Scale_Callbacks.Do_Append_Notation", &Do_Append_Notation);
    Register_Routine("Scale_Callbacks.Do_Append_Line_Notation", &Do_Append_Line_Notation);
    Register_Routine("Scale_Callbacks.Do_Append_Givenbeats", &Do_Append_Givenbeats);

    Register_Routine("Scale_Callbacks.Do_Insert", &Do_Insert);
    Register_Routine("Scale_Callbacks.Do_Insert_Frequency", &Do_Insert_Frequency);
    Register_Routine("Scale_Callbacks.Do_Insert_Nearest", &Do_Insert_Nearest);
    Register_Routine("Scale_Callbacks.Do_Insert_Largest", &Do_Insert_Largest);
    Register_Routine("Scale_Callbacks.Do_Insert_Split", &Do_Insert_Split);
    Register_Routine("Scale_Callbacks.Do_Insert_Ranking", &Do_Insert_Ranking);
    Register_Routine("Scale_Callbacks.Do_Insert_Golden", &Do_Insert_Golden);
    Register_Routine("Scale_Callbacks.Do_Insert_Rate_Equal", &Do_Insert_Rate_Equal);

    // Takes the slot first and then a Command_Code, which selects between the line and degree
    // forms.
    Register_Routine("Scale_Callbacks.Do_Input", &Do_Input);
    // Here the order is reversed: the code comes first, and it is text naming a notation system,
    // not a Command_Code.
    Register_Routine("Scale_Callbacks.Do_Input_Notation", &Do_Input_Notation);
}

}  // namespace Scale_Callbacks
