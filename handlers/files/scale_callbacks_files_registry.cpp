// The file commands registered with the dispatch table.
#include "handlers/files/scale_callbacks_files.hpp"
#include "interpreter/command_registry.hpp"

namespace Scale_Callbacks {

// Pairs each handler's address with the text key it is registered under; a key is plain text that
// the compiler does not check against the function beside it. Ask_File_Exists and
// Save_Scale_Checked get no key because they are called as ordinary functions.
void Register_File_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Load", &Do_Load);
    Register_Routine("Scale_Callbacks.Do_Type_File", &Do_Type_File);
    Register_Routine("Scale_Callbacks.Do_Save", &Do_Save);
    Register_Routine("Scale_Callbacks.Do_Save_Pitch", &Do_Save_Pitch);
    Register_Routine("Scale_Callbacks.Do_Remove", &Do_Remove);
    Register_Routine("Scale_Callbacks.Do_Rename", &Do_Rename);
    Register_Routine("Scale_Callbacks.Do_File", &Do_File);
    Register_Routine("Scale_Callbacks.Do_Help", &Do_Help);
    Register_Routine("Scale_Callbacks.Do_Import_Zip", &Do_Import_Zip);
}

}  // namespace Scale_Callbacks
