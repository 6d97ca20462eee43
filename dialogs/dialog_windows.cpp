// The windows and services of the dialogs' layer, registered with the GUI layer at start-up.
#include "dialogs/help/about_dialog.hpp"
#include "dialogs/help/acci_dialog.hpp"
#include "dialogs/help/command_dialog.hpp"
#include "dialogs/edit/controller_dialog.hpp"
#include "dialogs/edit/extend_dialog.hpp"
#include "dialogs/help/help_dialog.hpp"
#include "dialogs/modify/collapse_dialog.hpp"
#include "dialogs/modify/densify_dialog.hpp"
#include "dialogs/modify/egalize_dialog.hpp"
#include "dialogs/modify/expon_dialog.hpp"
#include "dialogs/modify/movelen_dialog.hpp"
#include "dialogs/modify/move_dialog.hpp"
#include "dialogs/file/open2_dialog.hpp"
#include "dialogs/new/cps_dialog.hpp"
#include "dialogs/new/diff_coh_dialog.hpp"
#include "dialogs/new/dudon_dialog.hpp"
#include "dialogs/new/pattern_dialog.hpp"
#include "dialogs/new/efg_dialog.hpp"
#include "dialogs/new/pb_dialog.hpp"
#include "dialogs/new/harm_dialog.hpp"
#include "dialogs/new/dwarf_dialog.hpp"
#include "dialogs/new/equal_dialog.hpp"
#include "dialogs/new/hobbit_dialog.hpp"
#include "dialogs/new/poly_dialog.hpp"
#include "dialogs/new/rect_dialog.hpp"
#include "dialogs/new/series_dialog.hpp"
#include "dialogs/new/square_dialog.hpp"
#include "dialogs/new/varied_dialog.hpp"
#include "dialogs/tools/equal_data_dialog.hpp"
#include "dialogs/modify/reduce_dialog.hpp"
#include "dialogs/modify/replace_dialog.hpp"
#include "dialogs/modify/stretch_dialog.hpp"
#include "dialogs/tools/relay_dialog.hpp"
#include "dialogs/modify/sample_dialog.hpp"
#include "dialogs/edit/sel_not_dialog.hpp"
#include "dialogs/edit/sound_dialog.hpp"
#include "dialogs/help/tip_dialog.hpp"
#include "gui/callback_support_synth.hpp"
#include "gui/window_registry.hpp"

namespace Window_Registry {

void Register_All_Windows() {
    Collapse_Dialog_Pkg::Install();
    Densify_Dialog_Pkg::Install();
    Egalize_Dialog_Pkg::Install();
    Expon_Dialog_Pkg::Install();
    Move_Dialog_Pkg::Install();
    Movelen_Dialog_Pkg::Install();
    Open2_Dialog_Pkg::Install();
    Command_Dialog_Pkg::Install();
    Extend_Dialog_Pkg::Install();
    Help_Dialog_Pkg::Install();
    Tip_Dialog_Pkg::Install();
    About_Dialog_Pkg::Install();
    Acci_Dialog_Pkg::Install();
    Callback_Support::Install_Synth_Tuning();
    Sample_Dialog_Pkg::Install();
    Sound_Dialog_Pkg::Install();
    Stretch_Dialog_Pkg::Install();
    Controller_Dialog_Pkg::Install();
    Reduce_Dialog_Pkg::Install();
    Relay_Dialog_Pkg::Install();
    Replace_Dialog_Pkg::Install();
    Poly_Dialog_Pkg::Install();
    Square_Dialog_Pkg::Install();
    Cps_Dialog_Pkg::Install();
    Dudon_Dialog_Pkg::Install();
    Sel_Not_Dialog_Pkg::Install();
    Pattern_Dialog_Pkg::Install();
    Efg_Dialog_Pkg::Install();
    Pb_Dialog_Pkg::Install();
    Diff_Coh_Dialog_Pkg::Install();
    Harm_Dialog_Pkg::Install();
    Rect_Dialog_Pkg::Install();
    Series_Dialog_Pkg::Install();
    Varied_Dialog_Pkg::Install();
    Dwarf_Dialog_Pkg::Install();
    Equal_Data_Dialog_Pkg::Install();
    Equal_Dialog_Pkg::Install();
    Hobbit_Dialog_Pkg::Install();
}

}  // namespace Window_Registry
