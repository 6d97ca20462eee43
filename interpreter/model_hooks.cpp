/*
 * Holds two replaceable routines in function-local statics, built on first use, and forwards calls
 * to them; a slot that holds no routine falls back to the default.
 */
#include "interpreter/model_hooks.hpp"

namespace Model_Hooks {

namespace {
Save_For_Undo_Routine& Undo_Routine() {
    static Save_For_Undo_Routine routine;
    return routine;
}
Default_File_Name_Routine& File_Name_Routine() {
    static Default_File_Name_Routine routine;
    return routine;
}
}  // namespace

void Set_Save_For_Undo(Save_For_Undo_Routine routine) { Undo_Routine() = std::move(routine); }

void Save_For_Undo(bool Force) {
    if (Undo_Routine()) Undo_Routine()(Force);
}

void Set_Default_File_Name(Default_File_Name_Routine routine) { File_Name_Routine() = std::move(routine); }

std::string Default_File_Name(std::string_view Suffix) {
    if (File_Name_Routine()) return File_Name_Routine()(Suffix);
    // With_Extension asks with "." and gets "." back, so its pop_back has a character to remove.
    return Suffix.empty() ? std::string("orvel-temp") : std::string(Suffix);
}

}  // namespace Model_Hooks
