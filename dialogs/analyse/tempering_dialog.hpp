// The "Show Temperings" dialog (Analyse > Show te_mperings...): SHOW TEMPERINGS compares the
// intervals of the current scale with just intervals, typed or those of a scale memory:
//   intervals typed                   "show<Q> temperings <intervals>"
//   "From _scale nr.:" on             "show<Q>/scale temperings <N>"     the entry only shows them
// Q is "/total" with "Show sum of _deviations per scale degree", then "/units" for Temperament
// Units or "/commaparts" for comma fractions (nothing for cents). Typed intervals left empty
// send nothing.
//
// History: typed intervals join Show Beats' intervals list (Beats_Dialog_Pkg) when the line ran
// without error or warning; a scale number is never remembered.
//
// Refresh: "Tempering_Dialog_Pkg.Callbacks.Update" (scale group): with "From _scale nr.:" on, the
// chosen memory's pitches fill the entry anew.
//
// Window registry: "Tempering_Dialog_Pkg", no arguments. Kept for the run: the sums option at
// the last Apply. GUI thread only.
#pragma once

#include <gtkmm/checkbutton.h>
#include <gtkmm/radiobutton.h>

#include "dialogs/dialog_base.hpp"

namespace Tempering_Dialog_Pkg {

class Tempering_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Box* Intervals_Box = nullptr;
    Gtk::Entry* Intervals_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Intervals_Combo = nullptr;
    Gtk::Button* Clear_Button = nullptr;
    Gtk::CheckButton* From_Scale_Check = nullptr;
    // The scale-number chooser (Scale_Spin_Pkg).
    Gtk::Box* Scale_Spin = nullptr;
    // "Show in c_ents" is the unit when neither of these is active.
    Gtk::RadioButton* Cents_Radio = nullptr;
    Gtk::RadioButton* Units_Radio = nullptr;
    Gtk::RadioButton* Comma_Radio = nullptr;
    Gtk::CheckButton* Sums_Check = nullptr;
};

// The open dialog, or nullptr.
Tempering_Dialog_Record* Tempering_Dialog();
// "Show sum of _deviations per scale degree" at the last Apply.
inline bool Show_Sums = false;

// Builds the dialog, or brings the open one to the front unchanged.
void Show_Dialog();
// Registers the dialog and its refresh routine.
void Install();

namespace Callbacks {
void Apply();
// The scale number's size label, and that memory's pitches in the intervals entry.
void Use_Scale_Intervals();
// Use_Scale_Intervals while "From _scale nr.:" is on (nothing while the window is closed).
void Update();
void On_Scale_Toggled();
void On_Scale_Number_Changed();
// Empties the intervals entry (not the history) and gives it the focus.
void On_Clear();
}  // namespace Callbacks

}  // namespace Tempering_Dialog_Pkg
