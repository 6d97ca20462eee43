// The windows and services of the dialogs' layer, registered with the GUI layer at start-up.
#include "dialogs/combine/morph_dialog.hpp"
#include "dialogs/combine/scaleno_dialog.hpp"
#include "dialogs/analyse/show_diff_dialog.hpp"
#include "dialogs/view/scale_window.hpp"
#include "dialogs/edit/append_dialog.hpp"
#include "dialogs/analyse/beats_dialog.hpp"
#include "dialogs/analyse/chord_dialog.hpp"
#include "dialogs/analyse/compare_dialog.hpp"
#include "dialogs/analyse/lattice_dialog.hpp"
#include "dialogs/analyse/distance_dialog.hpp"
#include "dialogs/analyse/shifts_dialog.hpp"
#include "dialogs/analyse/tempering_dialog.hpp"
#include "dialogs/help/about_dialog.hpp"
#include "dialogs/approximate/div_find_dialog.hpp"
#include "dialogs/approximate/farey_dialog.hpp"
#include "dialogs/approximate/pitch_farey_dialog.hpp"
#include "dialogs/approximate/stern_dialog.hpp"
#include "dialogs/help/acci_dialog.hpp"
#include "dialogs/help/command_dialog.hpp"
#include "dialogs/edit/controller_dialog.hpp"
#include "dialogs/edit/extend_dialog.hpp"
#include "dialogs/edit/freq_dialog.hpp"
#include "dialogs/edit/option_dialog.hpp"
#include "dialogs/help/help_dialog.hpp"
#include "dialogs/modify/collapse_dialog.hpp"
#include "dialogs/modify/densify_dialog.hpp"
#include "dialogs/modify/egalize_dialog.hpp"
#include "dialogs/modify/limit_dialog.hpp"
#include "dialogs/modify/expon_dialog.hpp"
#include "dialogs/modify/movelen_dialog.hpp"
#include "dialogs/modify/move_dialog.hpp"
#include "dialogs/modify/multiply_dialog.hpp"
#include "dialogs/modify/project_dialog.hpp"
#include "dialogs/modify/quantize_dialog.hpp"
#include "dialogs/file/open2_dialog.hpp"
#include "dialogs/edit/mapping_dialog.hpp"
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
#include "dialogs/tools/calc_dialog.hpp"
#include "dialogs/tools/euclid_dialog.hpp"
#include "dialogs/tools/mos_dialog.hpp"
#include "dialogs/modify/reduce_dialog.hpp"
#include "dialogs/modify/replace_dialog.hpp"
#include "dialogs/modify/stretch_dialog.hpp"
#include "dialogs/modify/temper_dialog.hpp"
#include "dialogs/modify/uncycle_dialog.hpp"
#include "dialogs/modify/vary_dialog.hpp"
#include "dialogs/tools/relay_dialog.hpp"
#include "dialogs/modify/sample_dialog.hpp"
#include "dialogs/edit/sel_not_dialog.hpp"
#include "dialogs/edit/sound_dialog.hpp"
#include "dialogs/help/tip_dialog.hpp"
// The New Linear Temperament window and the list of regular temperaments.
#include "dialogs/new/pyth_dialog.hpp"
#include "dialogs/view/lintemp_dialog.hpp"
// The New Temperament window.
#include "dialogs/new/make_temp_dialog.hpp"
// The finders of pitches and interval combinations, and the string lengths.
#include "dialogs/tools/combination_dialog.hpp"
#include "dialogs/tools/find_pitch_dialog.hpp"
#include "dialogs/tools/string_dialog.hpp"
#include "dialogs/tools/conv_dialog.hpp"
#include "dialogs/tools/solve_beat_dialog.hpp"
#include "gui/callback_support_synth.hpp"
#include "gui/window_registry.hpp"
// The rational approximation of the scale and the insertion of a pitch's approximations.
#include "dialogs/approximate/approx_dialog.hpp"
#include "dialogs/approximate/insert_approx_dialog.hpp"
// The linear temperament, interval and equal temperament approximation windows.
#include "dialogs/approximate/approx_et_dialog.hpp"
#include "dialogs/approximate/approx_ls_dialog.hpp"
#include "dialogs/approximate/div_gen_dialog.hpp"
// The Change Key and Discard or Split dialogs.
#include "dialogs/modify/discard_dialog.hpp"
#include "dialogs/modify/key_dialog.hpp"
// The Extend Chord, Permute Scale Intervals and Find Superparticular Divisions windows.
#include "dialogs/modify/extend_chord_dialog.hpp"
#include "dialogs/modify/permute_dialog.hpp"
#include "dialogs/tools/divide_dialog.hpp"
// The Temperament by Sliders window.
#include "dialogs/new/pyth2_dialog.hpp"
// The Show Locations window and the Show Chord on Fretboard dialog.
#include "dialogs/analyse/fretboard_dialog.hpp"
#include "dialogs/analyse/location_dialog.hpp"
// The Ratio Vector Calculator.
#include "dialogs/tools/vector_dialog.hpp"
// The New ET Mode window.
#include "dialogs/new/mode_equal_dialog.hpp"
// The scale editor.
#include "dialogs/edit/edit2_dialog.hpp"
// The retune dialog, the Key To Mapping dialog and the parameters of a command file.
#include "dialogs/edit/key_mapping_dialog.hpp"
#include "dialogs/file/par_dialog.hpp"
#include "dialogs/tools/retune_dialog.hpp"
// The scale input window and the directory window.
#include "dialogs/file/dir_dialog.hpp"
#include "dialogs/edit/input_dialog.hpp"
// The scale memory browser and the copy-or-swap dialog.
#include "dialogs/edit/browser_dialog.hpp"
#include "dialogs/edit/copy_dialog.hpp"

namespace Window_Registry {

void Register_All_Windows() {
    Collapse_Dialog_Pkg::Install();
    Densify_Dialog_Pkg::Install();
    Egalize_Dialog_Pkg::Install();
    Expon_Dialog_Pkg::Install();
    Move_Dialog_Pkg::Install();
    Movelen_Dialog_Pkg::Install();
    Multiply_Dialog_Pkg::Install();
    Project_Dialog_Pkg::Install();
    Quantize_Dialog_Pkg::Install();
    Open2_Dialog_Pkg::Install();
    Mapping_Dialog_Pkg::Install();
    Command_Dialog_Pkg::Install();
    Extend_Dialog_Pkg::Install();
    Freq_Dialog_Pkg::Install();
    Help_Dialog_Pkg::Install();
    Tip_Dialog_Pkg::Install();
    About_Dialog_Pkg::Install();
    Acci_Dialog_Pkg::Install();
    Callback_Support::Install_Synth_Tuning();
    Sample_Dialog_Pkg::Install();
    Sound_Dialog_Pkg::Install();
    Stretch_Dialog_Pkg::Install();
    Temper_Dialog_Pkg::Install();
    Uncycle_Dialog_Pkg::Install();
    Vary_Dialog_Pkg::Install();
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
    Limit_Dialog_Pkg::Install();
    Append_Dialog_Pkg::Install();
    Morph_Dialog_Pkg::Install();
    // The Scale window, the scale-number question and the show-difference dialog.
    Scale_Window_Pkg::Install();
    Scaleno_Dialog_Pkg::Install();
    Show_Diff_Dialog_Pkg::Install();
    Calc_Dialog_Pkg::Install();
    Mos_Dialog_Pkg::Install();
    Euclid_Dialog_Pkg::Install();
    Distance_Dialog_Pkg::Install();
    Shifts_Dialog_Pkg::Install();
    Beats_Dialog_Pkg::Install();
    Tempering_Dialog_Pkg::Install();
    Stern_Dialog_Pkg::Install();
    Pitch_Farey_Dialog_Pkg::Install();
    Farey_Dialog_Pkg::Install();
    Div_Find_Dialog_Pkg::Install();
    // The New Linear Temperament window and the list of regular temperaments.
    Pyth_Dialog_Pkg::Install();
    Lintemp_Dialog_Pkg::Install();
    // The rational approximation of the scale and the insertion of a pitch's approximations.
    Approx_Dialog_Pkg::Install();
    Approx_Ins_Dialog_Pkg::Install();
    // The linear temperament, interval and equal temperament approximation windows.
    Div_Gen_Dialog_Pkg::Install();
    Approx_Ls_Dialog_Pkg::Install();
    Approx_Et_Dialog_Pkg::Install();
    // The New Temperament window.
    Make_Temp_Dialog_Pkg::Install();
    // The finders of pitches and interval combinations, and the string lengths.
    Find_Pitch_Dialog_Pkg::Install();
    Combination_Dialog_Pkg::Install();
    String_Dialog_Pkg::Install();
    // The Change Key and Discard or Split dialogs.
    Key_Dialog_Pkg::Install();
    Discard_Dialog_Pkg::Install();
    // The Extend Chord, Permute Scale Intervals and Find Superparticular Divisions windows.
    Extend_Chord_Dialog_Pkg::Install();
    Permute_Dialog_Pkg::Install();
    Divide_Dialog_Pkg::Install();
    // The Temperament by Sliders window.
    Pyth2_Dialog_Pkg::Install();
    // The Show Locations window and the Show Chord on Fretboard dialog.
    Location_Dialog_Pkg::Install();
    Fretboard_Dialog_Pkg::Install();
    // The Show Lattice, Compare Scale with Files and Show Chord Presence windows.
    Lattice_Dialog_Pkg::Install();
    Compare_Dialog_Pkg::Install();
    Chord_Dialog_Pkg::Install();
    // The Ratio Vector Calculator.
    Vector_Dialog_Pkg::Install();
    // The convergents navigator and the equal-beating temperament solver.
    Conv_Dialog_Pkg::Install();
    Solve_Beat_Dialog_Pkg::Install();
    // The New ET Mode window.
    Mode_Equal_Dialog_Pkg::Install();
    // The scale editor.
    Edit2_Dialog_Pkg::Install();
    // The retune dialog, the Key To Mapping dialog and the parameters of a command file.
    Retune_Dialog_Pkg::Install();
    Key_Mapping_Dialog_Pkg::Install();
    Par_Dialog_Pkg::Install();
    // The scale input window and the directory window.
    Input_Dialog_Pkg::Install();
    Dir_Dialog_Pkg::Install();
    // The User Options window.
    Option_Dialog_Pkg::Install();
    // The scale memory browser and the copy-or-swap dialog.
    Browser_Dialog_Pkg::Install();
    Copy_Dialog_Pkg::Install();
}

}  // namespace Window_Registry
