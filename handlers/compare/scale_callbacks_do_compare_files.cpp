// COMPARE/LIMITED, COMPARE/RANGE, COMPARE/PITCH and COMPARE/SIZE_PITCH: their parameters, the
// questions of COMPARE/RANGE and the output unit around the searches.
#include <cstdint>
#include <string>
#include <utility>

#include "desktop/scale_desktop.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/compare/scale_callbacks_compare_files.hpp"
#include "handlers/compare/scale_compare_files.hpp"
#include "handlers/directory/scale_dir.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/pitches.hpp"

namespace Scale_Callbacks {

namespace {

constexpr size_t Answer_Capacity = 80;

// Unquoted returns a string of its own, so the result can outlive the view handed in by the
// command.
std::string Unquoted(std::string_view text) { return String_Utilities::Strip_Quotes(Text_View(text)).Str(); }

// Runs a search in one output unit; a list file that cannot be read or written is reported.
template <class Search>
void In_Output_Unit(const std::string& mask, Search search) {
    Scale_Win_Interface::Begin_Output(true);
    try {
        // The search runs to its end before this function returns, so callers can give it a lambda
        // that holds their locals by reference.
        search();
    } catch (const Scale_Dir::Result_List_Error& e) {
        // Result_List raises this error with its own file name, so the message is about the list
        // being written, not about the mask.
        Report_Error("List file not found: ", e.Message());
    } catch (const Scale_Dir::LIST_ERROR&) {
        // Here the name is worked out from the mask, which is the only use this function makes of
        // that argument.
        Report_Error("List file not found: ", Scale_Dir::List_File_Name(Text_View(mask)));
    }
    // Both reports above come before this line, so an error text still falls inside the output
    // unit.
    Scale_Win_Interface::End_Output();
}


}  // namespace

// The number itself is thrown away: only whether Degree_Number accepts the text matters.
// PARAMETER_ERROR means no, and other exceptions pass through to the caller.
bool Is_Degree_Number(const std::string& text) {
    try {
        Scale_Desktop::Degree_Number(Text_View(text));
        return true;
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        return false;
    }
}

void Li_Compare(std::string_view P1, std::string_view P2, bool Save_List) {
    // The limit becomes a number of octaves, the form in which Compare_Limited sets it against the
    // total deviation: 2/1 gives 1.0.
    const double limit = Pitches::Log2_Of(Scale_Desktop::Pitch_Parameter(Text_View(std::string(P1))));
    const std::string mask = Unquoted(P2);
    In_Output_Unit(mask, [&] { Scale_Compare::Compare_Limited(Scale_Desktop::Current_Scale(), limit, mask, Save_List); });
}

void Ra_Compare(std::string_view P1, std::string_view P2, bool Save_List) {
    const std::string p1 = Unquoted(P1), p2 = Unquoted(P2);
    Scale_Compare::Range_Search search;
    std::string mask = p1;
    if (!p2.empty()) {
        // A given P2 settles the count and leaves P1 as the mask, even when P1 would read as a
        // number.
        search.Count = Scale_Desktop::Degree_Number(Text_View(p2));
    } else if (Is_Degree_Number(p1)) {
        // "compare/range 7" searches the scale files of 7 notes, as "directory 7" lists them.
        search.Count = Scale_Desktop::Degree_Number(Text_View(p1));
        mask = "*.orv";
    }
    // The questions come before the output unit is opened, and each interval is converted before
    // the next question is put.
    const std::string lower = Scale_Win_Interface::Get_Line("Enter lower interval:", false, Answer_Capacity);
    search.Lower = Scale_Desktop::Pitch_Parameter(Text_View(lower));
    const std::string higher = Scale_Win_Interface::Get_Line("Enter higher interval:", false, Answer_Capacity);
    search.Higher = Scale_Desktop::Pitch_Parameter(Text_View(higher));
    const std::string wanted =
        Unquoted(Scale_Win_Interface::Get_Line("Enter number of tones in range [-1 = any]:", false, Answer_Capacity));
    // A blank answer becomes -1, the same as typing -1, and Compare_Range then takes files with at
    // least one pitch in the range. An answer of 0 asks for files with none.
    search.Wanted = wanted.find_first_not_of(" \t") == std::string::npos ? -1
                                                                          : Scale_Desktop::Integer_Parameter(Text_View(wanted));
    // With reversed bounds, such as 3/2 to 5/4, no pitch can satisfy both tests. Looking for tones
    // would find nothing, hence the warning, while for 0 tones every file compared would match,
    // hence the exchange of the bounds.
    if (!Pitches::Less_Equal(search.Lower, search.Higher)) {
        if (search.Wanted != 0) {
            Report_Warning("Lower interval is greater than higher interval");
            return;
        }
        // Files without a pitch in the range are the same whichever bound is named first.
        std::swap(search.Lower, search.Higher);
    }
    const std::string name = Scale_File_Name(mask, false);
    if (search.Count < 0) {
        Report_Error("Illegal parameter");
        return;
    }
    In_Output_Unit(name, [&] { Scale_Compare::Compare_Range(search, name, Save_List); });
}

void Pi_Compare(std::string_view P1, std::string_view P2, std::string_view P3, bool Save_List, bool Rational,
                bool Size) {
    Scale_Compare::Pitch_Search search;
    search.P = Scale_Desktop::Pitch_Parameter(Text_View(std::string(P1)));
    search.Rational = Rational;
    const std::string p3 = Unquoted(P3);
    // The third parameter has two meanings. With Size it is a note count, and empty gives 0 for
    // any count. Otherwise it is a degree, where empty gives -1 for any degree and 0 stands for
    // the period.
    const int32_t number = p3.empty() ? (Size ? 0 : -1) : Scale_Desktop::Degree_Number(Text_View(p3));
    if (Size) {
        if (number < 0) {
            Report_Error("Illegal parameter");
            return;
        }
        search.Count = number;
    } else {
        search.Position = number;
    }
    const std::string mask = Unquoted(P2);
    In_Output_Unit(mask, [&] { Scale_Compare::Search_Pitch(search, mask, Save_List); });
}

void Register_Compare_File_Handlers() {
    using Command_Registry::Register_Routine;
    // The handlers are registered under these texts, which the language does not tie to the
    // function names, so renaming a function leaves its text as it was.
    Register_Routine("Scale_Callbacks.Li_Compare", &Li_Compare);
    Register_Routine("Scale_Callbacks.Ra_Compare", &Ra_Compare);
    Register_Routine("Scale_Callbacks.Pi_Compare", &Pi_Compare);
}

}  // namespace Scale_Callbacks
