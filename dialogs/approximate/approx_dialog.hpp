// The "Approximate" dialog (Approximate > _Rational approximation...): the window of APPROXIMATE,
// which replaces the current scale's pitches by nearby ratios. Its options compose one line,
//   "approximate" + "/limited" + "/consistent" + "/floats_only" + "/mould" + "/weighted"
//   + " " D (Co_nsistent) or " " K (Simplify, without Co_nsistent) + " " N (Li_mited)
// D being the steps per 2/1 that the resolution makes of the formal octave, as Float_Image with 6
// decimals (its own leading blank stays: two blanks), K the comma scale's number, N the prime
// limit; "/weighted" only without "Co_nsistent", which weights by itself (the dialog then shows
// "_Weighted" active and greyed). A prime limit that is no whole number of 0 or more, and a formal
// octave of size 0 with "Co_nsistent" (the steps would be a division by zero), show "Illegal
// parameter" in the main window and send nothing; a formal octave that is no pitch gets the pitch
// error box. The option states are stored by every Apply, whatever follows.
//
// It shows three settings that APPROXIMATE uses and never changes them: the maximum difference
// (while "Li_mited" or "Simplify ratios _by commas in" is on), the current attribute (while an
// option needs it: red, OK and Apply greyed, when it is not one of the numeric attributes up to
// WILSON), and the weighting factor. "Simplify ratios _by commas in" clears and greys "Li_mited",
// "Co_nsistent" and "_Floats only"; OK and Apply stay greyed while its comma scale is 0. A click
// on the attribute line opens the options window at the attribute (code "20"), "Change
// Approximation S_ettings" at the maximum difference (code "23").
//
// Window registry: "Approx_Dialog_Pkg", no arguments. Refresh: the scale-or-notation group. Kept
// for the run: the option states and the prime limit of the last Apply. GUI thread only.
#pragma once

#include <gtkmm/checkbutton.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/label.h>
#include <gtkmm/spinbutton.h>

#include <cstdint>

#include "dialogs/dialog_base.hpp"

namespace Approx_Dialog_Pkg {

class Approx_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::ComboBox* Limit_Combo = nullptr;
    Gtk::Entry* Limit_Entry = nullptr;
    Gtk::CheckButton* Limited_Check = nullptr;
    Gtk::CheckButton* Consistent_Check = nullptr;
    Gtk::CheckButton* Weighted_Check = nullptr;
    Gtk::CheckButton* Simplify_Check = nullptr;
    Gtk::CheckButton* Floats_Only_Check = nullptr;
    Gtk::SpinButton* Resolution_Spin = nullptr;
    Gtk::Box* Comma_Scale = nullptr;
    Gtk::Entry* Octave_Entry = nullptr;
    Gtk::Box* Steps_Box = nullptr;
    Gtk::EventBox* Attribute_Box = nullptr;
    Gtk::Label* Max_Diff_Label = nullptr;
    Gtk::Label* Attribute_Label = nullptr;
    Gtk::Label* Weighting_Label = nullptr;
    Gtk::Button* Change_Settings_Button = nullptr;
    Gtk::Button* Window_Stop_Button = nullptr;
};

// The open dialog, or nullptr.
Approx_Dialog_Record* Approx_Dialog();

// The states of the last Apply, which the next window starts from; Prime_Limit 0: none.
inline int32_t Prime_Limit = 0;
inline bool Simplify = false;
inline bool Weighted = false;
inline bool Consistent = false;
inline bool Floats_Only = false;
inline bool Limited = false;

void Show_Dialog();
// Registers the dialog with the window registry and its refresh routine.
void Install();

namespace Callbacks {
void Apply();
void Set_Limit_Widgets(bool limited, bool simplify);
void Update();
void On_Limited_Toggled();
void On_Simplify_Toggled();
bool On_Attribute_Clicked(const GdkEventButton* event);
}  // namespace Callbacks

}  // namespace Approx_Dialog_Pkg
