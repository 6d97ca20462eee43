// The windows and services of the dialogs' layer, registered with the GUI layer at start-up.
#include "dialogs/about_dialog.hpp"
#include "dialogs/command_dialog.hpp"
#include "dialogs/controller_dialog.hpp"
#include "dialogs/help_dialog.hpp"
#include "dialogs/open2_dialog.hpp"
#include "dialogs/relay_dialog.hpp"
#include "dialogs/sound_dialog.hpp"
#include "dialogs/tip_dialog.hpp"
#include "gui/callback_support_synth.hpp"
#include "gui/window_registry.hpp"

namespace Window_Registry {

void Register_All_Windows() {
    Open2_Dialog_Pkg::Install();
    Command_Dialog_Pkg::Install();
    Help_Dialog_Pkg::Install();
    Tip_Dialog_Pkg::Install();
    About_Dialog_Pkg::Install();
    Callback_Support::Install_Synth_Tuning();
    Sound_Dialog_Pkg::Install();
    Controller_Dialog_Pkg::Install();
    Relay_Dialog_Pkg::Install();
}

}  // namespace Window_Registry
