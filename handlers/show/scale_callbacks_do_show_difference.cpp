// SHOW DIFFERENCE in its forms and SHOW TRANSPOSE.
#include <cmath>
#include <limits>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/show/scale_callbacks_differences.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/general/scale_callbacks_iterate.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "handlers/show/scale_functions_differences.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Callbacks {

namespace {

// Empty text and text of nothing but spaces and tabs both count as blank, since the search finds
// no other character in either. Do_Show_Difference treats such a second parameter as not given.
bool Is_Blank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

// The tests run in the same precedence as the report choice in Do_Show_Difference: Freq first,
// then Nearest before Largest, then Interval. Keep the two in step, or a run over several files
// would give a different report than a single file.
const char* Typed_Form(bool Freq, bool Nearest, bool Largest, bool Interval) {
    if (Freq && Largest) return "show/frequency/largest difference";
    if (Freq) return "show/frequency difference";
    if (Nearest) return "show/nearest difference";
    if (Largest) return "show/largest difference";
    if (Interval) return "show/interval difference";
    return "show difference";
}

}  // namespace

// Compares the current scale with the one named by P1. The flags decide both how P2 is read and
// which report is called; with a wildcard in P1 the work is handed to Do_Iterate instead.
void Do_Show_Difference(std::string_view P1, std::string_view P2, bool Freq, bool Nearest, bool Largest,
                        bool Interval) {
    if (File_Name_Utilities::Has_Wildcards(Text_View(P1))) {
        // Each run names the file's memory and then the second parameter, as typed.
        const std::string memory = Int_Utilities::Image(Scale_Desktop::Scale_Count());
        std::string command = std::string(Typed_Form(Freq, Nearest, Largest, Interval)) + memory;
        // P2 is passed on unparsed here, so each iterated command reads it for itself.
        if (!Is_Blank(P2)) command += " " + std::string(P2);
        Do_Iterate(command, P1, memory, Command_Codes::Command_Code::ITERATE);
        return;
    }
    // The second parameter is read before anything is written: a bad one loses nothing.
    int32_t steps = Scale_Desktop::Int_Steps;
    // These values stand when P2 is blank; otherwise the form replaces just one of steps, limit
    // and hertz.
    Pitches::Pitch limit = Pitches::Unison;
    double hertz = 0.0;
    if (!Is_Blank(P2)) {
        if (Freq) {
            hertz = Scale_Desktop::Ratio_Parameter(Text_View(P2));
            // The negated comparison also rejects NaN, for which hertz >= 0.0 is false, and the
            // second test rejects infinity. So 0 passes, while -1 throws.
            if (!(hertz >= 0.0) || hertz > std::numeric_limits<double>::max())
                throw Scale_Desktop::PARAMETER_ERROR();
        } else if (Interval && !Nearest && !Largest) {
            // Interval alone takes a degree number. Combined with Nearest or Largest it takes a
            // pitch limit, because those flags win when the report is chosen below.
            steps = Scale_Desktop::Degree_Number(Text_View(P2));
        } else {
            limit = Scale_Desktop::Pitch_Parameter(Text_View(P2));
        }
    }
    // The other scale goes into a local work scale, so the current scale stays as it was for the
    // comparison.
    Scale_Bounded::Scale other(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(P1, other, true);
    const Scale_Bounded::Scale& current = Scale_Desktop::Current_Scale();
    // An ARGUMENT_ERROR from whichever report runs is answered with the one message about an empty
    // other scale; other exceptions pass on to the caller.
    try {
        if (Freq)
            Scale_Functions::Show_Difference_Freq(Put_Output_Line, current, other, Largest, Scale_Desktop::Base_Frequency,
                                                  hertz);
        else if (Nearest || Largest)
            Scale_Functions::Show_Difference_Nearest(Put_Output_Line, current, other, limit,
                                                     Scale_Desktop::Base_Frequency, Largest && !Nearest);
        else if (Interval)
            Scale_Functions::Show_Difference_Interval(Put_Output_Line, current, other, steps);
        else
            Scale_Functions::Show_Difference(Put_Output_Line, current, other, limit);
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        Report_Error("Other scale is empty");
        return;
    }
    Scale_Win_Interface::End_Output();
}

void Do_Show_Transpose(std::string_view P1, bool Sorted, bool Difference) {
    Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(P1, work, true);
    // The current attribute matters here only as a yes or no: whether it is NOTATION.
    Scale_Functions::Show_Transpositions(Put_Output_Line, work, Sorted, Difference, Scale_Desktop::Tolerance,
                                         Scale_Desktop::Current_Attribute == Scale_Attribute::Attribute::NOTATION,
                                         Pitch_Notations::Current_Notation, Scale_Desktop::Offset_Pitch);
    Scale_Win_Interface::End_Output();
}

void Register_Difference_Show_Handlers() {
    using Command_Registry::Register_Routine;
    // The string is the registry key and is independent of the C++ name, so renaming the function
    // must not alter it.
    Register_Routine("Scale_Callbacks.Do_Show_Difference", &Do_Show_Difference);
    Register_Routine("Scale_Callbacks.Do_Show_Transpose", &Do_Show_Transpose);
}

}  // namespace Scale_Callbacks
