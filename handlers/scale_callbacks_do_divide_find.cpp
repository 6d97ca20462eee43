// DIVIDE/FIND and DIVIDE/ALL_FIND: the equal divisions of a period that approximate an interval.
#include <algorithm>

#include "analysis/pitch_functions_divisions.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/scale_callbacks_frame.hpp"
#include "handlers/scale_callbacks_searches.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Scale_Callbacks {

void Sc_Divide_Find(std::string_view P1, std::string_view P2, std::string_view P3, bool All, bool Consistent,
                    bool Limit_Cons) {
    // The consistent forms are withheld by the registration and never reach this routine.
    (void)Consistent;
    (void)Limit_Cons;
    const Pitches::Pitch period = P2.empty() ? Pitches::Octave : Scale_Desktop::Pitch_Parameter(P2);
    double tolerance = 0.0;
    if (!P3.empty() && !All) tolerance = std::max(0.0, Pitches::Log2_Of(Scale_Desktop::Pitch_Parameter(P3)));
    const std::string interval_text(String_Utilities::Strip_Quotes(Text_View(P1)).Chars());
    const Pitches::Pitch interval = Scale_Desktop::Pitch_Parameter(interval_text);
    Scale_Win_Interface::Begin_Output(true);
    Pitch_Functions::Show_Divisions(Put_Output_Line, interval, Pitches::Ratio_Of(period), tolerance, All, false);
    Scale_Win_Interface::End_Output();
}

}  // namespace Scale_Callbacks
