// The "Farey Approximation" dialog (Approximate > _Pitch by Farey...): approximates one pitch by
// the fractions of a Farey sequence, the order being the largest denominator allowed:
//   "ratio/farey <pitch> <order> <prime limit>"     an empty prime limit leaves a trailing blank
//   "ratio/farey/logarithmic <pitch> <order>"       "Lo_garithmic": the prime limit is greyed
// The pitch and the prime limit go as typed (the interpreter judges them); the order is the
// spin's value rounded, halves away from zero. An empty pitch sends nothing and keeps the last
// order. "_Get From Scale" sets the order to the largest denominator of the current scale's
// pitches; a scale with a pitch that is no exact ratio leaves it, and nothing is said.
//
// History: the pitch joins the list when its line reported no error, warning or cancellation.
// No refresh routine.
//
// Window registry: "Pitch_Farey_Dialog_Pkg", no arguments. Kept for the run: the pitch history and
// the order of the last Calculate that had a pitch. GUI thread only.
#pragma once

#include <gtkmm/checkbutton.h>
#include <gtkmm/spinbutton.h>

#include "dialogs/dialog_base.hpp"

namespace Pitch_Farey_Dialog_Pkg {

class Pitch_Farey_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Hist_Combo_Pkg::Hist_Combo_Record* Pitch_Combo = nullptr;
    Gtk::Entry* Pitch_Entry = nullptr;
    Gtk::SpinButton* Order_Spin = nullptr;
    Gtk::Label* Prime_Label = nullptr;
    Gtk::Entry* Prime_Entry = nullptr;
    Gtk::CheckButton* Logarithmic_Check = nullptr;
    Gtk::Button* Get_From_Scale_Button = nullptr;
};

// The open dialog, or nullptr.
Pitch_Farey_Dialog_Record* Pitch_Farey_Dialog();
// The pitch entry's history: its defaults, then the pitches remembered, newest first.
inline Hist_Combo_Pkg::History Pitch_History;
// The order spin's value at the last Calculate that had a pitch; the order of the next window.
inline double Last_Order = 48.0;

void Show_Dialog();
// Registers the dialog with the window registry.
void Install();

namespace Callbacks {
void On_Calculate();
// The prime limit and its label are sensitive exactly while "Lo_garithmic" is not checked.
void On_Logarithmic_Toggled();
void On_Get_From_Scale();
}  // namespace Callbacks

}  // namespace Pitch_Farey_Dialog_Pkg
