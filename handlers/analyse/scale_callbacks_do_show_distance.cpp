// SHOW DISTANCE, SHOW ET_DIFF and SHOW TEMPERINGS: the handlers read their parameters before an
// output unit opens (so a bad text writes nothing) and run their reports on the current scale.
#include <string>

#include "desktop/scale_desktop.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/analyse/scale_callbacks_distance.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "handlers/analyse/scale_functions_distance.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Scale_Callbacks {

namespace {

constexpr int32_t Max_Intervals = 19;

bool Is_Note_Count(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t");
    const size_t end = text.find_last_not_of(" \t");
    return start != std::string_view::npos && start == end && (text[start] == 'n' || text[start] == 'N');
}

bool Is_Blank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

void Do_Show_Distance(std::string_view P1, std::string_view P2) {
    const Pitches::Pitch x = Scale_Desktop::Pitch_Parameter(Text_View(P1));
    const int32_t k = Is_Blank(P2) ? 0 : Scale_Desktop::Degree_Number(Text_View(P2));
    if (Scale_Desktop::Current_Length() == 0) throw Scale_Empty_Error();
    Scale_Win_Interface::Begin_Output(true);
    try {
        Scale_Functions::Show_Distance(Put_Output_Line, Scale_Desktop::Current_Scale(), x, k, Scale_Desktop::Base_Frequency);
    } catch (const Scale_Functions::ARGUMENT_ERROR&) {
        throw Scale_Empty_Error();
    } catch (const CONSTRAINT_ERROR&) {
        // A degree so far out that its interval leaves the integer range: the lines already
        // written stay, and the user reads why the rest is missing.
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_callbacks", 5301));
    }
    Scale_Win_Interface::End_Output();
}

void Do_Show_Et_Diff(std::string_view P1, std::string_view P2, bool Consistent) {
    const double steps = Is_Note_Count(P1) ? static_cast<double>(Scale_Desktop::Current_Length())
                                           : Scale_Desktop::Ratio_Parameter(Text_View(P1));
    const Pitches::Pitch period = Is_Blank(P2) ? Pitches::Octave : Scale_Desktop::Pitch_Parameter(Text_View(P2));
    // A refused division writes nothing but its error, not even the unit's separator.
    if (Scale_Desktop::Current_Length() > 0 && (!(Pitches::Log2_Of(period) > 0.0) || !(steps >= 1.0)))
        throw Scale_Functions::ARGUMENT_ERROR("Invalid argument for operation");
    Scale_Win_Interface::Begin_Output(true);
    Scale_Functions::Show_Et_Diff(Put_Output_Line, Scale_Desktop::Current_Scale(), steps, period, Consistent, Show_Index);
    Scale_Win_Interface::End_Output();
}

void Do_Show_Temperings(std::string_view P1, bool Scale, bool Units, bool Total, bool Commaparts) {
    Scale_Bounded::Scale intervals(Scale_Desktop::Max_Scale_Size());
    if (Scale)
        Load_Scale_Argument(P1, intervals, false);
    else
        Scale_Desktop::Scale_From_Text(intervals, Text_View(P1), false);
    if (Scale_Bounded::Length(intervals) == 0) throw Scale_Empty_Error();
    // A report of more columns than the line holds would hide intervals: refuse the set whole.
    if (Scale_Bounded::Length(intervals) > Max_Intervals) {
        Report_Error("Too many intervals given");
        return;
    }
    Scale_Functions::Tempering_Listing listing;
    listing.Index = Show_Index;
    listing.First = Scale_Desktop::Show_First;
    listing.Units = Units;
    listing.Total = Total;
    listing.Comma_Parts = Commaparts;
    Scale_Win_Interface::Begin_Output(true);
    Scale_Functions::Show_Tempering(Put_Output_Line, Scale_Desktop::Current_Scale(), intervals, listing);
    Scale_Win_Interface::End_Output();
}

void Register_Distance_Show_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Show_Distance", &Do_Show_Distance);
    // The dispatch table knows the equal-division report by its report routine.
    Register_Routine("Scale_Functions.Show_Et_Diff", &Do_Show_Et_Diff);
    Register_Routine("Scale_Callbacks.Do_Show_Temperings", &Do_Show_Temperings);
}

}  // namespace Scale_Callbacks
