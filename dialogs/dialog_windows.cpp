// The windows and services of the dialogs' layer, registered with the GUI layer at start-up.
#include "dialogs/about_dialog.hpp"
#include "dialogs/command_dialog.hpp"
#include "dialogs/help_dialog.hpp"
#include "dialogs/open2_dialog.hpp"
#include "gui/callback_support_synth.hpp"
#include "gui/window_registry.hpp"

namespace Window_Registry {

void Register_All_Windows() {
    Open2_Dialog_Pkg::Install();
    Command_Dialog_Pkg::Install();
    Help_Dialog_Pkg::Install();
    About_Dialog_Pkg::Install();
    Callback_Support::Install_Synth_Tuning();
}

}  // namespace Window_Registry
