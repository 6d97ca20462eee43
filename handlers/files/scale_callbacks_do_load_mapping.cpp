// LOAD/MAPPING and the check of a mapping's reference note that the mapping's SET and SHOW
// commands share.
#include <filesystem>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "foundation/failure_reason.hpp"
#include "foundation/file_access.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/line_reader.hpp"
#include "foundation/os_command.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/files/scale_callbacks_pitch_lists.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_math.hpp"

namespace Scale_Callbacks {

namespace {

// The absolute form of a file name (the name itself when the system cannot give one).
std::string Absolute_Name(const std::string& name) {
    if (name.empty()) return name;
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(name, ec);
    return ec ? name : full.lexically_normal().string();
}

// A name with wildcards stands for the first file that matches it; itself when none does.
std::string First_Match(const std::string& name) {
    std::string match = name;
    Os_Command::Search_Files(name, [&](const std::string& found) {
        if (Os_Command::Is_Directory(found)) return true;
        match = found;
        return false;
    });
    return match;
}

}  // namespace

void Check_Mapping_Reference(const Note_Map::Key_Map& Map) {
    const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
    const std::array<int32_t, 128> degrees = Note_Map::Key_Degrees(Map, Scale_Bounded::Length(scale));
    const int32_t reference_key = Note_Map::Reference_Key(Map);
    const int32_t middle_key = Note_Map::Middle_Key(Map);
    const bool mapped = degrees[static_cast<size_t>(reference_key)] != Note_Map::Unmapped;
    double frequency = Note_Map::Reference_Frequency(Map);
    bool with_scale = reference_key != middle_key;
    if (mapped) {
        if (with_scale) {
            // A middle key that plays nothing stands for the degree a linear mapping gives it.
            int32_t middle_degree = degrees[static_cast<size_t>(middle_key)];
            if (middle_degree == Note_Map::Unmapped) middle_degree = 0;
            frequency = frequency * Scale_Bounded::Linear_Of(scale, middle_degree) /
                        Scale_Bounded::Linear_Of(scale, degrees[static_cast<size_t>(reference_key)]);
        }
    } else {
        frequency = frequency / Scale_Bounded::Linear_Of(scale, reference_key - middle_key);
    }
    Put_Text_Line("Frequency for middle key" + Int_Utilities::Image(middle_key) + " is" +
                  Scale_Math::Float_Image(frequency, 4) + (with_scale ? " Hz. (with current scale)" : " Hz."));
    if (!mapped) Put_Text_Line("Warning: reference note is not mapped");
}

void Do_Load_Mapping(std::string_view Name) {
    const std::string stripped(String_Utilities::Strip_Quotes(Text_View(Name)).Chars());
    const bool wildcards = File_Name_Utilities::Has_Wildcards(Text_View(stripped));
    std::string name = File_Name_Utilities::Add_Default_Extension(Text_View(stripped), "kbm");
    if (wildcards) name = First_Match(name);
    const std::string full = Absolute_Name(name);
    try {
        Note_Map::Read(Scale_Desktop::Current_Map(), Text_View(full));
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
        Report_Not_Opened("Mapping file not found: ", full);
        Globals::Mapping_Changed = false;
        return;
    } catch (const Note_Map::Psc::WRONG_NAME&) {
        Report_Error("Mapping file not found: ", full);
        Globals::Mapping_Changed = false;
        return;
    } catch (const Line_Reader::Line_Too_Long& e) {
        Report_Error(e.Message());
        return;
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
        // Malformed, empty, binary or far too large: the file is named, the mapping kept.
        Report_Error("Error in file format of ", File_Access::Shown(full));
        Globals::Mapping_Changed = false;
        return;
    } catch (const END_ERROR&) {
        Report_Error("Error in file format of ", File_Access::Shown(full));
        Globals::Mapping_Changed = false;
        return;
    } catch (const Persist_Exceptions::DISK_ERROR& e) {
        // A folder of that name opens but cannot be read; any other failure of the reading says
        // its reason.
        if (File_Access::Unreadable(full))
            Report_Error("File cannot be read: ", File_Access::Shown(full));
        else
            Report_Error("Error reading ", File_Access::Shown(full) + Failure_Reason::Detail_Of(e));
        Globals::Mapping_Changed = false;
        return;
    }
    Scale_Win_Interface::Begin_Output(true);
    if (!Note_Map::Is_Not_Multichannel_Name(Text_View(full)))
        Put_Text_Line(full + " belongs to a set of multichannel mapping files");
    else if (wildcards)
        Put_Text_Line(full);
    Check_Mapping_Reference(Scale_Desktop::Current_Map());
    Scale_Win_Interface::End_Output();
}

}  // namespace Scale_Callbacks
