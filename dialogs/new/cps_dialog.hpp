// The "New Combination Product Set" window: the products of every combination of a count of
// factors from a list, as a normal, corner, expanded, stellated or superstellated set. OK and
// Apply queue the answers of CPS (the number of factors, the combination count, for an expanded
// set the last count, then each factor) and submit "cps" with the kind's qualifier and "/factor"
// when numbers with a dot are linear values. After a command that reported nothing: the factors
// go into the history, then "delete 0" (the 1/1 is no member of a CPS) and "normalize" as
// chosen, and "show scale"; after a failure none of them. OK and Apply stay insensitive
// while the entry holds no factor; the spin buttons keep the counts within the factors, and a
// count that fewer factors lowered for a while comes back to the user's value once the factors
// allow it again (typing "1 3 5 7" keeps a count of 2).
//
// Window registry: "Cps_Dialog_Pkg", no arguments. Kept for the run: the factors history, which
// the square tonality diamond dialog shares, and the two check buttons as last applied. GUI
// thread only.
#pragma once

#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>

#include "dialogs/dialog_base.hpp"

namespace Cps_Dialog_Pkg {

class Cps_Dialog_Record : public Dialog_Base::Top_Level_Window {
public:
    Hist_Combo_Pkg::Hist_Combo_Record* Factors_Combo = nullptr;
    Gtk::Entry* Factors_Entry = nullptr;
    Gtk::Label* Combination_Label = nullptr;
    Gtk::SpinButton* Combination_Spin = nullptr;
    Gtk::Label* Last_Combination_Label = nullptr;
    Gtk::SpinButton* Last_Combination_Spin = nullptr;
    Gtk::RadioButton* Cents_Radio = nullptr;
    Gtk::RadioButton* Linear_Radio = nullptr;
    Gtk::RadioButton* Corner_Radio = nullptr;
    Gtk::RadioButton* Expanded_Radio = nullptr;
    Gtk::RadioButton* Stellated_Radio = nullptr;
    Gtk::RadioButton* Superstellated_Radio = nullptr;
    Gtk::CheckButton* Delete_Unison_Check = nullptr;
    Gtk::CheckButton* Normalize_Check = nullptr;
    Gtk::Button* Get_Scale_Button = nullptr;
    // The counts as the user last chose them, which the spin buttons take again when the number
    // of factors allows; Adapting_Counts is set while Check_Factors narrows or widens the ranges.
    int Wanted_Count = 2;
    int Wanted_Last_Count = 1;
    bool Adapting_Counts = false;
};

// The open window, or nullptr.
Cps_Dialog_Record* Cps_Dialog();
// The factors history of this window and the square tonality diamond dialog.
inline Hist_Combo_Pkg::History Factors_History;
inline bool Cps_Normalize = true;
inline bool Cps_Delete_Unison = true;

// Gives Factors_History the ten default factor lists, "1 3 5 7 9 11 13 15 17" down to "1 3 5",
// each at its front unless it holds it: a fresh list pops down from "1 3 5".
void Add_Default_Factors();
void Show_Dialog();
void Install();

namespace Callbacks {
void Apply();
void Check_Factors();
void On_Combination_Changed();
void On_Last_Combination_Changed();
void On_Expanded_Toggled();
void On_Get_Scale();
}  // namespace Callbacks

}  // namespace Cps_Dialog_Pkg
