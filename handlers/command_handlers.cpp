// The one place where the program's command handlers are registered with the dispatch table.
// Each subsystem registers its own routines in a function of its own; add its call to
// Register_All_Handlers. A command whose routine is registered nowhere answers
// "Command not available".
#include "handlers/midi/relay_services.hpp"
#include "handlers/edit/scale_callbacks_additions.hpp"
#include "handlers/approximate/scale_callbacks_approximation.hpp"
#include "handlers/general/scale_callbacks_attributes.hpp"
#include "handlers/analyse/scale_callbacks_beats.hpp"
#include "handlers/general/scale_callbacks_calculate.hpp"
#include "handlers/show/scale_callbacks_combinations.hpp"
#include "handlers/compare/scale_callbacks_compare.hpp"
#include "handlers/compare/scale_callbacks_compare_files.hpp"
#include "handlers/show/scale_callbacks_cycles.hpp"
#include "handlers/show/scale_callbacks_differences.hpp"
#include "handlers/directory/scale_callbacks_directory.hpp"
#include "handlers/analyse/scale_callbacks_distance.hpp"
#include "handlers/edit/scale_callbacks_editing.hpp"
#include "handlers/equaltemp/scale_callbacks_equaltemp.hpp"
#include "handlers/midi/scale_callbacks_example.hpp"
#include "handlers/files/scale_callbacks_files.hpp"
#include "handlers/search/scale_callbacks_fits_chords.hpp"
#include "handlers/show/scale_callbacks_interval_listings.hpp"
#include "handlers/general/scale_callbacks_iterate.hpp"
#include "handlers/create/scale_callbacks_just_intonation.hpp"
#include "handlers/lineartemp/scale_callbacks_lineartemp.hpp"
#include "handlers/analyse/scale_callbacks_locations.hpp"
#include "handlers/show/scale_callbacks_lookups.hpp"
#include "handlers/lineartemp/scale_callbacks_lineartemp_lists.hpp"
#include "handlers/modify/scale_callbacks_key_permute.hpp"
#include "handlers/general/scale_callbacks_memory.hpp"
#include "handlers/create/scale_callbacks_patterns.hpp"
#include "handlers/files/scale_callbacks_pitch_lists.hpp"
#include "handlers/midi/scale_callbacks_play.hpp"
#include "handlers/approximate/scale_callbacks_ratios.hpp"
#include "handlers/edit/scale_callbacks_replacements.hpp"
#include "handlers/search/scale_callbacks_searches.hpp"
#include "handlers/midi/scale_callbacks_sending.hpp"
#include "handlers/general/scale_callbacks_set_commands.hpp"
#include "handlers/show/scale_callbacks_show.hpp"
#include "handlers/show_data/scale_callbacks_show_data.hpp"
#include "handlers/show_data/scale_callbacks_show_statistics.hpp"
#include "handlers/modify/scale_callbacks_stretching.hpp"
#include "handlers/analyse/scale_callbacks_structure.hpp"
#include "handlers/modify/scale_callbacks_transforms.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_callbacks_command_file.hpp"
#include "interpreter/scale_user_command.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Scale_Callbacks {

namespace {

// The commands of the interpreter and the console themselves.
void Register_Interpreter_Handlers() {
    using Command_Registry::Register_Routine;
    // The text is the key under which the dispatch table holds the routine, so it must agree with
    // the name used there. Renaming the C++ function alone does not change the key, and the
    // compiler cannot notice a misspelt one.
    Register_Routine("Scale_Callbacks.Do_Cmd_File", &Do_Cmd_File);
    Register_Routine("Scale_Callbacks.Do_Iterate", &Do_Iterate);
    Register_Routine("Scale_Callbacks.Do_Leave", &Do_Leave);
    Register_Routine("Scale_Callbacks.Do_Set_Onerror", &Do_Set_Onerror);
    // From here on the keys carry the namespace of another module, and that module's own function
    // is registered directly, without a wrapper in Scale_Callbacks. A change to the parameters of
    // such a function is therefore also a change to a command's handler.
    Register_Routine("Scale_User_Command.Clear_Commands", &Scale_User_Command::Clear_Commands);
    Register_Routine("Scale_Win_Interface.Clear_Output", &Scale_Win_Interface::Clear_Output);
    Register_Routine("Scale_Win_Interface.Close_Output_File", &Scale_Win_Interface::Close_Output_File);
    Register_Routine("Scale_Win_Interface.Flush_Output", &Scale_Win_Interface::Flush_Output);
    Register_Routine("Scale_Win_Interface.Set_Separator", &Scale_Win_Interface::Set_Separator);
    // SET PAUSE: paging of the output view, read as "on" or "off" by Scale_Desktop.On_Off_Parameter.
    Command_Registry::Register_Setting(Command_Code::SET_PAUSE, [](const Command_Registry::Setting_Value& on) {
        // std::get throws std::bad_variant_access when the value holds another type, so this
        // setting depends on its parameter having been read as on or off. Unlike the routines
        // above, it is keyed by its command code and not by a name.
        Scale_Win_Interface::Set_Paging(std::get<bool>(on));
    });
}

}  // namespace

// This has to run before the first command is dispatched. Leaving out a call produces no compile
// or link error; it shows when one of the commands concerned is used. The explicit calls also give
// the linker a reference to each subsystem's registration function, which self-registering static
// objects in a library would not have.
void Register_All_Handlers() {
    // This function is local to the file, in the unnamed namespace above; the others are declared
    // by the handler headers.
    Register_Interpreter_Handlers();
    Register_Memory_Handlers();
    Register_File_Handlers();
    Register_Directory_Handlers();
    // Not the same as Register_Compare_Handlers near the end of the list. Both calls are needed.
    Register_Compare_File_Handlers();
    Register_Equaltemp_Handlers();
    Register_Example_Handlers();
    Register_Show_Handlers();
    Register_Just_Intonation_Handlers();
    Register_Attribute_Handlers();
    Register_Pitch_List_Handlers();
    Register_Search_Handlers();
    // One entry can serve several commands: the seven RATIO codes that Do_Ratio distinguishes
    // share the key "Scale_Callbacks.Do_Ratio", and the code passed to it selects the form. A
    // further form of that kind needs a case in Do_Ratio, not another registration here.
    Register_Ratio_Handlers();
    Register_Pattern_Handlers();
    Register_Addition_Handlers();
    Register_Structure_Handlers();
    Register_Transform_Handlers();
    Register_Lineartemp_Handlers();
    Register_Approximation_Handlers();
    Register_Editing_Handlers();
    Register_Replacement_Handlers();
    Register_Stretching_Handlers();
    // Registered apart from Register_Lineartemp_Handlers above; neither call stands in for the
    // other.
    Register_Lineartemp_List_Handlers();
    Register_Key_Permute_Handlers();
    Register_Beat_Show_Handlers();
    Register_Fit_Chord_Handlers();
    Register_Interval_Listing_Handlers();
    Register_Cycle_Show_Handlers();
    Register_Combination_Show_Handlers();
    Register_Distance_Show_Handlers();
    Register_Location_Handlers();
    Register_Difference_Show_Handlers();
    // The show commands are spread over several registrations: this one, the statistics on the
    // next line, and the beat, interval, cycle, combination, distance and difference calls above,
    // besides Register_Show_Handlers itself. A new show routine belongs in the function of its own
    // subsystem.
    Register_Show_Data_Handlers();
    Register_Show_Statistics_Handlers();
    Register_Set_Command_Handlers();
    Register_Calculate_System_Handlers();
    Register_Relay_Handlers();
    Register_Play_Handlers();
    Register_Send_Handlers();
    Register_Compare_Handlers();
    Register_Lookup_Handlers();
}

}  // namespace Scale_Callbacks
