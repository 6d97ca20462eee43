// The listings of the mode catalogue: one mode with its catalogue name (MODE/SHOW), the
// catalogue or its modes of a division and size or of matching names (MODE/ALL_SHOW, MODE/FIND,
// SHOW ITEMS), and the two-size modes of given step counts (MODE/STEPS_SHOW).
#include <optional>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/create/scale_callbacks_patterns.hpp"
#include "handlers/files/scale_callbacks_pitch_lists.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "construct/make_scale.hpp"
#include "model/modes.hpp"
#include "settings/scale_home.hpp"

namespace Scale_Callbacks {

namespace {

struct Division_And_Size {
    int32_t Division = 0;
    int32_t Size = 0;  // 0: any
};

// "D" or "D Z" as integers; nothing when the text is not of that form.
std::optional<Division_And_Size> Read_Division(std::string_view text) {
    const size_t blank = text.find(' ');
    const std::string_view head = text.substr(0, blank);
    const std::string_view tail = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    Division_And_Size result;
    try {
        result.Division = Scale_Desktop::Integer_Parameter(Text_View(head));
        if (tail.find_first_not_of(" \t") != std::string_view::npos)
            result.Size = Scale_Desktop::Integer_Parameter(Text_View(tail));
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        return std::nullopt;
    }
    return result;
}

// Writes the line of every catalogue mode that Keep accepts; False when the output stopped.
template <class Keep>
bool List_Modes(Keep keep) {
    const int32_t count = Modes::Count();
    for (int32_t n = 1; n <= count; ++n)
        if (keep(n) && !Put_Output_Line(Modes::Mode_Line_Image(n, true))) return false;
    return true;
}

// The number of modes of the catalogue; 0 after the error that says what is wrong with modenam.par
// when it gives none (missing, unreadable, or damaged: a damaged file is emptied for the run, so
// that every later use says the same).
int32_t Mode_Catalogue_Count() {
    int32_t count = 0;
    try {
        count = Modes::Count();
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
        count = 0;
    }
    if (count == 0) Report_No_Entries(Scale_Home::Home_File("modenam.par"), "modenam.par was not found");
    return count;
}

}  // namespace

void Sb_Mode_Show(std::string_view Typed, bool All, bool Find) {
    const std::string unquoted = String_Utilities::Strip_Quotes(Text_View(Typed)).Str();
    const std::string_view Parameter = unquoted;
    if (Mode_Catalogue_Count() == 0) return;
    Scale_Win_Interface::Begin_Output(true);
    if (!All && !Find) {
        const Resolved_Mode mode = Resolve_Mode(Parameter);
        if (!Put_Output_Line(Modes::Steps_Image(mode.Steps, mode.Start, false) + " " + Modes::Find_Steps(mode.Steps)))
            return;
        Warn_More_Mode_Matches(mode.Matches, false);
    } else if (Parameter.find_first_not_of(" \t") == std::string_view::npos) {
        if (!List_Modes([](int32_t) { return true; })) return;
    } else if (const std::optional<Division_And_Size> wanted = Read_Division(Parameter)) {
        if (!List_Modes([&](int32_t n) {
                return (wanted->Division == 0 || Modes::Mode_Division(n) == wanted->Division) &&
                       (wanted->Size == 0 || Modes::Mode_Size(n) == wanted->Size);
            }))
            return;
    } else if (All) {
        Catalogue_Patterns::Name_Pattern pattern;
        try {
            pattern = Modes::Name_Pattern_To_Regexp(Parameter);
        } catch (const Modes::ILLEGAL_PATTERN&) {
            throw Make_Scale::ILLEGAL_PATTERN(Raise_Point("scale_callbacks", 3810));
        }
        if (!List_Modes([&](int32_t n) { return Modes::Name_Matches(n, pattern); })) return;
    } else {
        if (!List_Modes([&](int32_t n) { return Modes::Name_Contains(Parameter, n); })) return;
    }
    Scale_Win_Interface::End_Output();
}

void Do_Mode_Steps_Show(std::string_view Small, std::string_view Large) {
    const int32_t small = Scale_Desktop::Positive_Parameter(Small);
    const int32_t large = Scale_Desktop::Positive_Parameter(Large);
    if (Mode_Catalogue_Count() == 0) return;
    Scale_Win_Interface::Begin_Output(true);
    if (!List_Modes([&](int32_t n) { return Modes::Has_Step_Counts(small, large, n); })) return;
    Scale_Win_Interface::End_Output();
}

}  // namespace Scale_Callbacks
