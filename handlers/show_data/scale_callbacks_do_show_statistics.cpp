/*
 * Loads the scale argument into a local work scale, passes it to the statistics report with
 * Put_Output_Line as the line sink, and then closes the output.
 */
#include "desktop/scale_desktop.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/show_data/scale_callbacks_show_statistics.hpp"
#include "handlers/show_data/scale_functions_show_statistics.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Scale_Callbacks {

void Do_Show_Statistics(std::string_view P1) {
    Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(P1, work, true);
    Scale_Functions::Show_Statistics(Put_Output_Line, work);
    // Runs only after a normal return: an exception from the load or the report leaves the handler
    // before this call.
    Scale_Win_Interface::End_Output();
}

void Register_Show_Statistics_Handlers() {
    Command_Registry::Register_Routine("Scale_Callbacks.Do_Show_Statistics", &Do_Show_Statistics);
}

}  // namespace Scale_Callbacks
