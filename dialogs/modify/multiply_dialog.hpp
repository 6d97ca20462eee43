// The "Multiply" dialog (Modify > Multipl_y..., and the Temper dialog's "M_ultiply"): multiplies
// the cents of every pitch of the current scale by one factor, and composes one line for it:
//   Give multiplication factor        "multiply T"
//   Give new octave                   "multiply/absolute T"
//   Least-squares match other scale   "multiply/match <scale> T"     T: the maximum difference
//   Minimax match other scale         "multiply/minimax <scale> T"
// (the scale number after its one leading blank). An empty T sends nothing in the first two
// modes; a match mode sends its line all the same, ending in the blank after the scale number.
//
// History: T joins the list of its mode (the factor list for the first two, the difference list
// for the matches) when the line reported no error; a warning or a cancellation does not keep it
// out (Success_Test::Command_Failed). A match mode shows the difference list in the drop-down,
// the other modes the factor list; the typed text stays as the list changes.
//
// Kept for the run: the two lists and New_Octave, whether "Give new octa_ve" was active at the
// last change of mode (true at the start). The window opens in that mode or in "Give
// multi_plication factor"; a match mode chosen last leaves it false.
//
// Refresh: "Multiply_Dialog_Pkg.Callbacks.Update" (scale group) refreshes the scale number's size
// label.
// Window registry: "Multiply_Dialog_Pkg", no arguments. GUI thread only.
#pragma once

#include <gtkmm/radiobutton.h>

#include "dialogs/dialog_base.hpp"

namespace Multiply_Dialog_Pkg {

class Multiply_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Label* Factor_Label = nullptr;
    Gtk::Entry* Factor_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Factor_Combo = nullptr;
    // "Give multi_plication factor" is the mode when none of the three below is active.
    Gtk::RadioButton* Factor_Radio = nullptr;
    Gtk::RadioButton* New_Octave_Radio = nullptr;
    Gtk::RadioButton* Least_Squares_Radio = nullptr;
    Gtk::RadioButton* Minimax_Match_Radio = nullptr;
    // The scale-number chooser (Scale_Spin_Pkg).
    Gtk::Box* Scale_Number_Spin = nullptr;
};

// The open dialog, or nullptr.
Multiply_Dialog_Record* Multiply_Dialog();
inline bool New_Octave = true;
// The factors and new octaves: the defaults, then the texts remembered, newest first.
inline Hist_Combo_Pkg::History Factor_History;
// The maximum differences of the match modes, the same way.
inline Hist_Combo_Pkg::History Difference_History;

void Show_Dialog();
// Registers the dialog and its refresh routine.
void Install();

namespace Callbacks {
void Apply();
// Label, entry tooltip, the drop-down's list, the focus and the scale number's sensitivity follow
// the mode.
void Adjust_To_Mode();
// Stores New_Octave, then Adjust_To_Mode.
void On_Mode_Toggled();
void On_Scale_Number_Changed();
void Update();
}  // namespace Callbacks

}  // namespace Multiply_Dialog_Pkg
