// The "Insert Rational Approximations" dialog (Approximate > Pitch by rational _values...): OK and
// Apply insert into the current scale the rational approximations of a pitch within a prime
// limit,
//   "approximate/insert <pitch> <limit>"      both as typed; an empty pitch sends nothing
// and Apply then shows the scale ("show scale", only after a line that reported no error). OK
// closes the window before it submits.
//
// "_Best to Ratio Vector" runs the nearest-ratio search of its own (Nearest_Ratio, armed: the
// window's Stop button ends it, and a stopped search hands nothing) over the primes up to the
// limit with the exponent limits and the maximum difference of the approximation settings, and
// hands the result to the Ratio Vector Calculator through the window registry: it opens
// "Vector_Dialog_Pkg", then "Vector_Dialog_Pkg.Set_Pitch" with the ratio's text and "true" (when
// that service is registered and a ratio was accepted). A text that is no pitch gets the pitch
// error box; a limit that is not a whole number of at least 2, or a pitch whose ratio is not
// above 0, gets an error box; nothing is searched then and the pitch entry takes the focus.
//
// The status line shows the maximum difference in cents, red while it is 0 (none); a click on it
// and "Chan_ge Approximation Settings" open the options window at that setting.
//
// Window registry: "Approx_Ins_Dialog_Pkg", no arguments. Refresh: the notation group. Nothing is
// kept between windows. GUI thread only.
#pragma once

#include <gtkmm/label.h>

#include "dialogs/dialog_base.hpp"

namespace Approx_Ins_Dialog_Pkg {

class Approx_Ins_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Entry* Pitch_Entry = nullptr;
    Gtk::Entry* Limit_Entry = nullptr;
    Gtk::Label* Max_Diff_Label = nullptr;
    Gtk::Button* Change_Settings_Button = nullptr;
    Gtk::Button* Best_Button = nullptr;
    Gtk::Button* Clear_Button = nullptr;
    Gtk::Button* Window_Stop_Button = nullptr;
};

// The open dialog, or nullptr.
Approx_Ins_Dialog_Record* Approx_Ins_Dialog();

void Show_Dialog();
// Registers the dialog with the window registry and its refresh routine.
void Install();

namespace Callbacks {
// Close: OK (the window goes before the line is submitted).
void Apply(bool close);
void Update();
void On_Best_To_Ratio_Vector();
}  // namespace Callbacks

}  // namespace Approx_Ins_Dialog_Pkg
