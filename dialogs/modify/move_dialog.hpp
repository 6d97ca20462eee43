// The "Move" dialog (Modify > M_ove...): shifts the pitches of the current scale, from a first
// degree on, by one common interval, and composes one line for it:
//   Give interval                     "move <interval> <degree>"
//   Give new octave                   "move/absolute <octave> <degree>"   the formal octave becomes it
//   Move by scale pitch               "move/key <degree>"                 that degree becomes 1/1
//   Least-squares match other scale   "move/match <scale> <degree>"
//   Minimax match other scale         "move/minimax <scale> <degree>"
// The degree goes as the spin shows it. An empty interval in the first two modes sends nothing.
// In scale-pitch mode the entry (insensitive) shows the reciprocal of the pitch at the degree,
// which may lie below 0 or beyond the scale (whole periods added); in the other modes the degree
// runs from 0 (1 in the match modes) to the note count, at least 1. Leaving or entering the
// scale-pitch or a match mode empties the entry; switching between the first two keeps it.
//
// History: the interval or octave of the first two modes joins the list after its line ran,
// whatever the outcome, and the drop-down offers it from the next window on (the open one is not
// reloaded).
//
// Refresh: "Move_Dialog_Pkg.Callbacks.Update" (scale group) adjusts the degree's range and the
// scale-pitch preview to the new scale and the scale number's size label.
//
// Window registry: "Move_Dialog_Pkg", no arguments. Kept for the run: the interval history. GUI
// thread only.
#pragma once

#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>

#include "dialogs/dialog_base.hpp"

namespace Move_Dialog_Pkg {

class Move_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Label* Interval_Label = nullptr;
    Gtk::Label* Degree_Label = nullptr;
    Gtk::Entry* Interval_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Interval_Combo = nullptr;
    Gtk::SpinButton* Degree_Spin = nullptr;
    // "Give _interval" is the mode when none of the four below is active.
    Gtk::RadioButton* Interval_Radio = nullptr;
    Gtk::RadioButton* Octave_Radio = nullptr;
    Gtk::RadioButton* Scale_Pitch_Radio = nullptr;
    Gtk::RadioButton* Least_Squares_Radio = nullptr;
    Gtk::RadioButton* Minimax_Radio = nullptr;
    // The scale-number chooser (Scale_Spin_Pkg).
    Gtk::Box* Scale_Spin = nullptr;
};

// The open dialog, or nullptr.
Move_Dialog_Record* Move_Dialog();
// The interval entry's history: its defaults, then the intervals applied, newest first.
inline Hist_Combo_Pkg::History Interval_History;

// Builds the dialog, or brings the open one to the front unchanged.
void Show_Dialog();
// Registers the dialog and its refresh routine.
void Install();

namespace Callbacks {
// Composes and submits the line of the chosen mode.
void Apply();
// Labels, sensitivity, the degree's range and hover text, the focus and the scale-pitch preview
// follow the mode and the current scale.
void Adjust_To_Mode();
// The refresh after a command that changed the scale (nothing while the window is closed).
void Update();
void On_Degree_Changed();
void On_Octave_Toggled();
// Empties the interval entry, then Adjust_To_Mode.
void On_Mode_Toggled();
void On_Scale_Number_Changed();
void Refresh_Size_Label();
}  // namespace Callbacks

}  // namespace Move_Dialog_Pkg
