// The "Farey" dialog (Approximate > _Farey approximation...): replaces the pitches of the current
// scale by Farey fractions of an order (the largest denominator allowed), by one of six methods:
//   Minimal difference                   "farey <order> [<prime limit>]"
//   Minimal beat frequency               "farey/beats <order> [<prime limit>]"
//   Least squares interval difference    "farey/leastsquare <order>"
//   Minimax interval difference          "farey/minimax <order>"
//   Logarithmic                          "farey/logarithmic <order> <base>"   (an empty base leaves a trailing blank)
//   Find key with most Farey ratios      "farey/find_key <order>"
// "_Floats only" (the first two methods) adds "/floats_only" after the method's qualifier. The
// order is the spin's value rounded, halves away from zero. A prime limit that is no integer (the
// empty text among them) or is 1 means none and is left out; the four other methods grey it,
// clear "_Floats only" and grey it too; only "_Logarithmic" makes the base sensitive. The line is
// sent whole whatever its length. OK closes the window before the line runs; Apply keeps it.
// "_Get From Scale" sets the order to the largest denominator of the current scale's pitches (a
// scale with a pitch that is no exact ratio leaves it). Undo and "Show Difference With
// Pre_vious" sit below the options. No history, no success test, no refresh routine.
//
// Window registry: "Farey_Dialog_Pkg", optionally with the arguments (by position) the label of
// the method to choose ("Minimal _difference"), the order and the prime limit's text, applied to
// the window whether it was open or is new (the New Differentially Coherent Scale window opens it
// so). Kept for the run: the order of the last OK or Apply. GUI thread only.
#pragma once

#include <gtkmm/checkbutton.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>

#include "dialogs/dialog_base.hpp"

namespace Farey_Dialog_Pkg {

class Farey_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Label* Prime_Label = nullptr;
    Gtk::SpinButton* Order_Spin = nullptr;
    Gtk::ComboBox* Prime_Combo = nullptr;
    Gtk::Entry* Prime_Entry = nullptr;
    Gtk::Label* Base_Label = nullptr;
    Gtk::ComboBox* Base_Combo = nullptr;
    Gtk::Entry* Base_Entry = nullptr;
    Gtk::RadioButton* Difference_Radio = nullptr;
    Gtk::RadioButton* Beats_Radio = nullptr;
    Gtk::RadioButton* Least_Squares_Radio = nullptr;
    Gtk::RadioButton* Minimax_Radio = nullptr;
    Gtk::RadioButton* Logarithmic_Radio = nullptr;
    Gtk::RadioButton* Find_Key_Radio = nullptr;
    Gtk::CheckButton* Floats_Check = nullptr;
    Gtk::Button* Get_From_Scale_Button = nullptr;
};

// The open dialog, or nullptr.
Farey_Dialog_Record* Farey_Dialog();
// The order spin's value at the last OK or Apply; the order of the next window.
inline double Last_Order = 48.0;

// Presents the open window or builds one; then the arguments, when given (see above).
void Show_Dialog(const Window_Registry::Arguments& arguments = {});
// Registers the dialog with the window registry.
void Install();

namespace Callbacks {
// Composes the line; with Close the window goes before the line is submitted.
void Apply(bool close);
// The sensitivities of the prime limit, "_Floats only" and the base follow the method.
void On_Mode_Toggled();
void On_Get_From_Scale();
}  // namespace Callbacks

}  // namespace Farey_Dialog_Pkg
