// The "New Varied Interval Scale" window: a scale of N steps within a formal octave whose
// successive intervals vary regularly. Five kinds: the frequency ratios, the logarithmic sizes
// or the string lengths of the intervals form an arithmetic series fixed by the first interval
// (EQUALTEMP/FREQUENCY, /LOGARITHMIC, /LENGTH, one line), numerators and denominators vary
// together by given steps (HARMONIC/OVER_UNDER, its four answers queued), or the over/undertone
// series nearest to the equal division (EQUALTEMP/FRACTIONAL). For the three series kinds a hint
// shows the range of first intervals that keeps the scale ascending: from 1/1 to O**(2/N) for the
// logarithms, 1 + 2(O - 1)/N for the frequencies and 1 / (1 + 2(1/O - 1)/N) for the lengths (O
// itself for N = 2), exact while O is a ratio. "normalize" (when chosen) and "show scale" follow
// only a command that reported no error.
//
// Window registry: "Varied_Dialog_Pkg", no arguments. Kept for the run: the kind (changed by
// every toggle, Cancel or not) and the normalize check as last applied. GUI thread only.
#pragma once

#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>

#include <string>
#include <string_view>

#include "dialogs/dialog_base.hpp"

namespace Varied_Dialog_Pkg {

class Varied_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::SpinButton* Division_Spin = nullptr;
    Gtk::Entry* Octave_Entry = nullptr;
    Gtk::Entry* First_Entry = nullptr;
    Gtk::Label* Range_Label = nullptr;
    Gtk::Label* First_Label = nullptr;
    Gtk::RadioButton* Frequency_Radio = nullptr;
    Gtk::RadioButton* Logarithm_Radio = nullptr;
    Gtk::RadioButton* Length_Radio = nullptr;
    Gtk::RadioButton* Over_Under_Radio = nullptr;
    Gtk::RadioButton* Most_Equal_Radio = nullptr;
    Gtk::Box* Steps_Box = nullptr;
    Gtk::SpinButton* Num_Step_Spin = nullptr;
    Gtk::SpinButton* Den_Step_Spin = nullptr;
    Gtk::CheckButton* Normalize_Check = nullptr;
};

// The open window, or nullptr.
Varied_Dialog_Record* Varied_Dialog();
// 0 frequency series, 1 logarithm series, 2 string length series, 3 varied over/undertone
// series, 4 most equal over/undertone series.
inline int Varied_Kind = 0;
inline bool Varied_Normalize = false;
// The help subjects of the kinds but the varied over/undertone series.
inline constexpr std::string_view Equaltemp_Subjects =
    "EQUALTEMP/FREQUENCY\nEQUALTEMP/LOGARITHMIC\nEQUALTEMP/LENGTH\nEQUALTEMP/FRACTIONAL";

// The hint of the first intervals for a kind of 0 to 2, N steps and the formal octave's text:
// "Monotonic range: " and the two bounds ("1/1 .. 7/6"); the errors of the pitch reader and of
// the arithmetic pass.
std::string Monotonic_Range(int kind, int n, const std::string& octave);

void Show_Dialog();
void Install();

namespace Callbacks {
void Apply();
void On_Kind_Toggled();
void Update_Range();
}  // namespace Callbacks

}  // namespace Varied_Dialog_Pkg
