// MODE and REDUCE, which change a scale memory in place, and the warning about a mode pattern
// that matched more than one mode.
#include <string>

#include "construct/make_scale.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/files/scale_callbacks_pitch_lists.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Callbacks {

void Warn_More_Mode_Matches(int32_t Matches, bool Own_Unit) {
    // No match and a single match both leave nothing to warn about.
    if (Matches <= 1) return;
    // The mode that was used is not counted: 2 matches give "1 more mode", 3 matches give 2 more.
    const std::string line = Matches == 2 ? std::string("Warning: 1 more mode matches this name pattern")
                                          : "Warning:" + Int_Utilities::Image(Matches - 1) +
                                                " more modes match this name pattern";
    // A caller that has already opened its output passes false, so that the line joins that output
    // and does not begin and end one of its own.
    if (Own_Unit) Scale_Win_Interface::Begin_Output(false);
    Put_Text_Line(line);
    if (Own_Unit) Scale_Win_Interface::End_Output();
}

void Do_Mode(std::string_view Pattern, bool Complement) {
    if (Scale_Desktop::Current_Length() == 0) throw Scale_Empty_Error(Raise_Point("scale_callbacks", 3290));
    // The mode is applied to the current scale before the warning, so an ambiguous pattern still
    // takes effect.
    const int32_t matches = Make_Scale::Mark_Mode_Degrees(Scale_Desktop::Current_Scale(), Pattern, Complement);
    Warn_More_Mode_Matches(matches, true);
}

// Both texts are read before the memory is touched, so a malformed period or memory number leaves
// the scale unchanged. Upper is passed on as it stands.
void Do_Reduce(std::string_view Period, std::string_view Memory, bool Upper) {
    const Pitches::Pitch period = Scale_Desktop::Pitch_Parameter(Text_View(Period));
    const int32_t memory = Scale_Desktop::Scale_Number(Text_View(Memory));
    Scale_Utilities::Reduce_Degrees(Scale_Desktop::Slot(memory), period, Upper);
}

}  // namespace Scale_Callbacks
