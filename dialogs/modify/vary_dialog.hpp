// The "Vary Randomly" dialog (Modify > V_ary...): adds random deviations to the pitches, the
// intervals or the frequencies of the current scale with one VARY line:
//   "vary" | "vary/interval" | "vary/linear"   by the target (pitches, intervals, frequencies)
//   then "/constrained" (pitches only), then "/exponential" or "/gaussian" (none: uniform),
//   then one blank and the deviation text: "vary/constrained/exponential 2.0".
// An empty deviation sends nothing. With "_Vary formal octave too" the line is bracketed by
// "append 1" and "delete n", so that the formal octave varies as a pitch: the vary line and
// "delete n" run only when "append 1" reported no error (on a full scale it fails, and "delete n"
// would then remove the formal octave); "delete n" runs after the vary line whatever its outcome,
// so that the appended pitch goes again.
//
// History: the deviation joins the list when the vary line (and, with the octave, "delete n")
// reported no error (Success_Test::Command_Failed). The list keeps its defaults "10.0", "2.0",
// "1.0", "0.0" and every remembered text for the run.
//
// Kept for the run: the distribution and both check buttons (Option_Flags). Each opening starts
// with "_Pitches" and the deviation "0.0". No update routine.
//
// Window registry: "Vary_Dialog_Pkg", no arguments. GUI thread only.
#pragma once

#include <gtkmm/radiobutton.h>

#include "dialogs/dialog_base.hpp"

namespace Vary_Dialog_Pkg {

class Vary_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Label* Deviation_Label = nullptr;
    Gtk::Entry* Deviation_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Deviation_Combo = nullptr;
    Gtk::Label* Unit_Label = nullptr;
    Gtk::RadioButton* Pitches_Radio = nullptr;
    Gtk::RadioButton* Intervals_Radio = nullptr;
    Gtk::RadioButton* Frequencies_Radio = nullptr;
    Gtk::RadioButton* Uniform_Radio = nullptr;
    Gtk::RadioButton* Exponential_Radio = nullptr;
    Gtk::RadioButton* Gaussian_Radio = nullptr;
    Gtk::CheckButton* Constrain_Check = nullptr;
    Gtk::CheckButton* Vary_Octave_Check = nullptr;
};

// The open dialog, or nullptr.
Vary_Dialog_Record* Vary_Dialog();
// The deviation entry's history: its defaults, then the values remembered, newest first.
inline Hist_Combo_Pkg::History Deviation_History;

void Show_Dialog();
void Install();

namespace Callbacks {

// The options remembered between openings; all clear at start.
struct Option_Flags {
    bool Gaussian = false;
    bool Exponential = false;
    bool Vary_Octave = false;
    bool Constrained = false;
};
inline Option_Flags Flags;

void Apply();
// The unit and the constraint follow the target: "Hertz" for frequencies, else "cents"; the
// constraint is sensitive for pitches only, and unticked for the two others.
void On_Target_Toggled();
// The deviation's label and tooltip follow the distribution.
void On_Distribution_Toggled();

}  // namespace Callbacks

}  // namespace Vary_Dialog_Pkg
