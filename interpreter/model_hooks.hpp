// Services of the scale memories that the interpreter calls before the scale-memory module
// exists in the program: the module installs its routines here when it registers its command
// handlers. Until then the interpreter behaves as with empty scale memories.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Model_Hooks {

// Scale_Desktop.Save_For_Undo: copies the current scale into the first undo slot before a
// command changes it (with Force false an empty scale is not saved). Default: nothing.
using Save_For_Undo_Routine = std::function<void(bool Force)>;
void Set_Save_For_Undo(Save_For_Undo_Routine routine);
void Save_For_Undo(bool Force);

// Scale_Desktop.Default_File_Name: the simple name of the last loaded or saved scale file with
// its extension (from its last ".") replaced by Suffix when Suffix is not empty and the name has
// a "."; the whole name followed by Suffix otherwise; "orvel-temp" when no name is remembered
// and Suffix is empty. Default: as when no file has been loaded or saved.
using Default_File_Name_Routine = std::function<std::string(std::string_view Suffix)>;
void Set_Default_File_Name(Default_File_Name_Routine routine);
std::string Default_File_Name(std::string_view Suffix);

}  // namespace Model_Hooks
