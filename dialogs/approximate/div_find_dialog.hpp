// The "Find Equal Temperament Approximation" dialog (Approximate > Pitch with e_qual division...):
// searches the equal divisions of a formal octave that approximate a pitch, an interval range or
// a list of intervals. Seven modes, one line each (P the pitch text, O the formal octave, D the
// difference entry, all as typed; empty texts are not left out, so an empty D leaves its blank):
//   Better       "divide/find P O D"          help "DIVIDE/FIND"
//   Relative     "divide/rel_find P D O"      help "DIVIDE/REL_FIND"
//   Nearest      "divide/all_find P O"        help "DIVIDE/ALL_FIND"
//   Consistent   "divide/consistent P O D"    help "DIVIDE/CONSISTENT"
//   Limit        "divide/limit_cons P O D"    help "DIVIDE/LIMIT_CONS"
//   Vanish       "divide/consistent P O D"    help "DIVIDE/CONSISTENT"   D shows "0", greyed
//   Range        "divide/range P O"           help "DIVIDE/RANGE"        P holds two pitches
// Consistent, Limit and Vanish take a list of pitches, sent in double quotes when there are
// several ("81/80 128/125"); their first pitch must be an exact ratio. Each mode relabels the
// pitch and difference inputs, sets the hint and the Help subject, and empties the difference
// entry (Vanish puts "0").
//
// Errors, each an error box that sends nothing and remembers nothing: "Only one pitch allowed
// with this option" (several pitches in Better, Relative, Nearest), "Enter two pitches with this
// option, a lower and higher interval bound" (Range without exactly two), "Pitch must be a
// rational value" (a list mode whose first pitch is in cents); a first pitch that does not read
// gives the pitch reader's box. An empty pitch does nothing.
//
// History: the pitch text joins the list after its line ran, whatever the outcome, and when it
// is handed to the convergents window. The list starts with the primes of the prime table.
//
// "_Get From Scale" fills the pitch entry from the current scale: the list modes all its pitches,
// Range degrees 1 and 2, the others degree 1. "Conver_gents..." opens the Show Convergents window
// through the window registry: "Conv_Dialog_Pkg" with the arguments (see stern_dialog.hpp) the
// first item of the pitch text (empty when there is none), the factor kind "C_ents" for an item
// with a "." and "Exponen_tial value (pitch)" otherwise (empty without an item), the formal
// octave as the base (as typed, or as its ratio with 8 decimals when it holds ".", "$" or "%"),
// and "true" to press its "C_alculate". A formal octave that does not read gives the pitch
// reader's box, and the window opens with the factor only.
//
// Window registry: "Div_Find_Dialog_Pkg", no arguments. No refresh routine. Kept for the run: the
// pitch history. GUI thread only.
#pragma once

#include <gtkmm/radiobutton.h>

#include "dialogs/dialog_base.hpp"

namespace Div_Find_Dialog_Pkg {

class Div_Find_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Entry* Pitch_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Pitch_Combo = nullptr;
    Gtk::Entry* Octave_Entry = nullptr;
    Gtk::Entry* Difference_Entry = nullptr;
    Gtk::Label* Pitch_Label = nullptr;
    Gtk::Label* Hint_Label = nullptr;
    Gtk::Label* Difference_Label = nullptr;
    Gtk::RadioButton* Better_Radio = nullptr;
    Gtk::RadioButton* Nearest_Radio = nullptr;
    Gtk::RadioButton* Consistent_Radio = nullptr;
    Gtk::RadioButton* Vanish_Radio = nullptr;
    Gtk::RadioButton* Limit_Radio = nullptr;
    Gtk::RadioButton* Range_Radio = nullptr;
    Gtk::RadioButton* Relative_Radio = nullptr;
    Gtk::Button* Get_From_Scale_Button = nullptr;
    Gtk::Button* Convergents_Button = nullptr;
};

// The open dialog, or nullptr.
Div_Find_Dialog_Record* Div_Find_Dialog();
// The pitch entry's history: the primes, then the pitch texts remembered, newest first.
inline Hist_Combo_Pkg::History Pitch_History;

void Show_Dialog();
// Registers the dialog with the window registry.
void Install();

namespace Callbacks {
enum class Mode { Better, Relative, Nearest, Consistent, Limit, Vanish, Range };
// The mode of the active radio button.
Mode Active_Mode();
void On_Calculate();
// Applies the active mode to the labels, the hint, the difference entry and the Help subject.
void Set_Mode();
void On_Get_From_Scale();
void On_Convergents();
}  // namespace Callbacks

}  // namespace Div_Find_Dialog_Pkg
