// SET DESCRIPTION: a new description for a scale memory, or for a scale file. A file keeps every
// other byte: only its description line is replaced, through the writer that renames a complete
// temporary file over the old one.
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "foundation/os_command.hpp"
#include "foundation/text_characters.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/safe_file.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "handlers/general/scale_callbacks_set_commands.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_file.hpp"
#include "settings/scale_home.hpp"

namespace Scale_Callbacks {

namespace {

constexpr std::size_t Description_Length = 200;

std::optional<int32_t> Memory_Named(std::string_view text) {
    try {
        return Scale_Desktop::Scale_Number(Text_View(text));
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        return std::nullopt;
    }
}

std::string Ask_Description() {
    Scale_Win_Interface::Begin_Output(false);
    Scale_Win_Interface::Put_Line("Give description");
    Scale_Win_Interface::End_Output();
    return Ask(": ", Description_Length);
}

// The file that Load_Scale_Argument read for Name: the name completed with "orv" in the working
// directory, else in the home directory.
std::string Loaded_File(const std::string& name) {
    const std::string here = Scale_Bounded::Psc::Full_File_Name(Text_View(name), "orv");
    std::error_code error;
    if (std::filesystem::is_regular_file(here, error)) return here;
    return Scale_Bounded::Psc::Full_File_Name(
        Text_View(File_Name_Utilities::Compose(Scale_Home::Home_Directory(), Text_View(name))), "orv");
}

}  // namespace

void Do_Set_Description(std::string_view Target) {
    if (const std::optional<int32_t> slot = Memory_Named(Target)) {
        const std::string description = Ask_Description();
        Scale_Desktop::Set_Description(*slot, Text_View(description));
        return;
    }
    const std::string name = Scale_File_Name(Target, false);
    // An empty name ("") names no scale file.
    if (String_Utilities::Strip_Quotes(Text_View(name)).Chars().empty()) {
        Report_Error("Scale file not found: ", "");
        return;
    }
    Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(name, work, true, Empty_Memory::Copied);
    Scale_Win_Interface::Put_Line(Scale_Desktop::Description_Of(-1));
    Scale_Win_Interface::End_Output();
    const std::string file = Loaded_File(std::string(String_Utilities::Strip_Quotes(Text_View(name)).Chars()));
    const std::string description = Ask_Description();
    std::ifstream in(Os_Command::Host_Path(file), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    if (!in) {
        Report_Error("Scale file not found: ", file);
        return;
    }
    try {
        // The file is written in UTF-8 throughout, its older Latin-1 lines too.
        Safe_File::Replace(file, Text_Characters::Lines_To_UTF8(With_Description(content.str(), description)));
    } catch (const Safe_File::Open_Error&) {
        Report_Error("Cannot write scale file: ", file);
    } catch (const Safe_File::Write_Error&) {
        Report_Error("Cannot write scale file: ", file);
    }
}

}  // namespace Scale_Callbacks
