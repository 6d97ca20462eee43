/*
 * Loads the scale argument into a local work scale, runs the report on it with the current line
 * width and base frequency, and then closes the output.
 */
#include "desktop/scale_desktop.hpp"
#include "handlers/general/scale_callbacks_attributes.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/show_data/scale_callbacks_show_data.hpp"
#include "handlers/show_data/scale_functions_show_data.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Scale_Callbacks {

void Do_Show_Data(std::string_view P1) {
    // A true result means the call is finished here, before a work scale is made or anything is
    // loaded.
    if (Iterated_Over_Files(P1, "show data")) return;
    Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(P1, work, true);
    const int width = Scale_Win_Interface::Line_Width();
    Scale_Functions::Show_Data(Put_Output_Line, work, width, Scale_Desktop::Base_Frequency);
    // Also reached when the output procedure refuses a line, because Show_Data catches that stop
    // itself and returns normally.
    Scale_Win_Interface::End_Output();
}

void Register_Show_Data_Handlers() {
    Command_Registry::Register_Routine("Scale_Callbacks.Do_Show_Data", &Do_Show_Data);
}

}  // namespace Scale_Callbacks
