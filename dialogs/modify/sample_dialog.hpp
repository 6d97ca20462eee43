// The "Sample" dialog (Modify > _Sample...): keeps a subset of the current scale's pitches. It
// composes one line and submits it:
//   According to pattern      "sample <pattern>"             the step pattern repeated over the scale
//   Complement of pattern     "sample/complement <pattern>"
//   Random (count)            "sample/random <count>"        that many pitches, each equally likely
//   Random (probability)      "sieve/random <probability>"   each pitch kept with that probability
//   Spectrum sequence         "sample/sequence <step> [<offset>]"
// An empty pattern in a pattern or spectrum mode sends nothing; the two random modes ignore the
// pattern (its row is insensitive). The probability goes with a decimal point whatever the
// locale shows (a decimal comma becomes a point). The pattern joins the history only after a
// command that reported nothing (no error, warning or cancellation).
//
// The count spin runs from 1 to the note count of the current scale when the window is built (at
// least 1, so that an empty scale gives a range of 1 to 1) and starts at half of it, rounded up;
// nothing refreshes it while the window stays open.
//
// Window registry: "Sample_Dialog_Pkg", no arguments. Kept for the run: the pattern history. GUI
// thread only.
#pragma once

#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>

#include "dialogs/dialog_base.hpp"

namespace Sample_Dialog_Pkg {

class Sample_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Label* Parameter_Label = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Pattern_Combo = nullptr;
    Gtk::Entry* Pattern_Entry = nullptr;
    // "Accor_ding to pattern" is the mode when none of the four below is active.
    Gtk::RadioButton* According_Radio = nullptr;
    Gtk::RadioButton* Complement_Radio = nullptr;
    Gtk::RadioButton* Random_Count_Radio = nullptr;
    Gtk::RadioButton* Spectrum_Radio = nullptr;
    Gtk::RadioButton* Random_Probability_Radio = nullptr;
    Gtk::Box* Parameter_Box = nullptr;
    Gtk::Box* Count_Box = nullptr;
    Gtk::Box* Probability_Box = nullptr;
    Gtk::SpinButton* Count_Spin = nullptr;
    Gtk::SpinButton* Probability_Spin = nullptr;
};

// The open dialog, or nullptr.
Sample_Dialog_Record* Sample_Dialog();
// The pattern entry's history: its defaults, then the patterns applied, newest first.
inline Hist_Combo_Pkg::History Pattern_History;

// Builds the dialog, or brings the open one to the front unchanged.
void Show_Dialog();
// Registers the dialog with the window registry.
void Install();

namespace Callbacks {
// Composes and submits the line of the chosen mode.
void Apply();
// Sensitivity, focus, the parameter label and the entry's hover text follow the mode.
void Adjust_To_Mode();
void On_Mode_Toggled();
}  // namespace Callbacks

}  // namespace Sample_Dialog_Pkg
