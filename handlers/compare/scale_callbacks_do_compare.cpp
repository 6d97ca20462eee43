// COMPARE: its parameters, the output unit and the errors of the file walk.
#include <cstdint>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/compare/scale_callbacks_compare.hpp"
#include "handlers/compare/scale_callbacks_compare_files.hpp"
#include "handlers/compare/scale_compare_scales.hpp"
#include "handlers/directory/scale_dir.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Scale_Callbacks {

namespace {

std::string Unquoted(std::string_view text) { return String_Utilities::Strip_Quotes(Text_View(text)).Str(); }

// A parameter that is nothing but a note count ("7", "N", "N-1", "%I"), not a mask.
bool Is_Count_Only(const std::string& text) {
    size_t i = 0;
    if (text == "%I" || text == "%i") return true;
    if (!text.empty() && (text[0] == 'N' || text[0] == 'n')) {
        if (text.size() == 1) return true;
        if (text[1] != '+' && text[1] != '-') return false;
        i = 2;
    }
    return i < text.size() && text.find_first_not_of("0123456789", i) == std::string::npos;
}

// The output unit closes however the comparison ends.
struct Output_Unit {
    Output_Unit() { Scale_Win_Interface::Begin_Output(true); }
    ~Output_Unit() { Scale_Win_Interface::End_Output(); }
    Output_Unit(const Output_Unit&) = delete;
    Output_Unit& operator=(const Output_Unit&) = delete;
};

}  // namespace

void Sc_Compare(std::string_view P1, std::string_view P2, bool Files, bool Save_List, bool Super) {
    const Scale_Desktop::Scale& current = Scale_Desktop::Current_Scale();
    if (current.Count() == 0) throw Scale_Empty_Error();
    const std::string p1 = Unquoted(P1), p2 = Unquoted(P2);
    std::string mask = p1;
    int32_t count = 0;
    if (!p2.empty()) {
        count = Scale_Desktop::Degree_Number(Text_View(p2));
    } else if (Is_Degree_Number(p1)) {
        count = Scale_Desktop::Degree_Number(Text_View(p1));
        // "compare 7" compares the scales of 7 notes, of the files those of every scale file; a
        // mask that reads as a count ("near*" counts as "N") stays the mask.
        if (Is_Count_Only(p1)) mask = "*.orv";
    }
    if (count < 0) {
        Report_Error("Illegal parameter");
        return;
    }
    Output_Unit unit;
    if (!Scale_Compare::Compare_Memories(current, count, Super) || !Files) return;
    if (!Scale_Compare::Compare_Modes(current, count, Super)) return;
    const std::string name = Scale_File_Name(mask, false);
    try {
        Scale_Compare::Compare_Files(current, name, count, Save_List, Super);
    } catch (const Scale_Dir::LIST_ERROR&) {
        Report_Error("Error reading file");
    } catch (const Scale_Dir::FILE_ERROR&) {
        Report_Error("Error reading file");
    }
}

void Register_Compare_Handlers() {
    Command_Registry::Register_Routine("Scale_Callbacks.Sc_Compare", &Sc_Compare);
}

}  // namespace Scale_Callbacks
