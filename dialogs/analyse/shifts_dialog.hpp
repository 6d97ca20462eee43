// The "Show Shifts" dialog (Analyse > Show _shifts...): intervals added to every scale pitch, in
// one of four modes, each with or without "_Reduce results to range of one formal octave":
//   "_Show scale pitches shifted by intervals"   "show shifts <I>"          "show/reduced shifts <I>"
//   "Show only if clos_e to other scale pitch"   "show/present shifts <I>"  "show/present/reduced shifts <I>"
//   "Show _nearest scale pitches"                "show nearest <I>"         "show/reduced nearest <I>"
//   "Show pitches with given _beat"              "show/beats shifts <B> <I>" "show/beats/reduced shifts <B> <I>"
// I the intervals, B the beat frequency, as typed. Without intervals nothing is sent, except in
// the beat mode: "show/beats shifts <B> 1". The beat mode without a beat frequency sends no line
// of its own. With "Show _temperings too" (kept for the next window) "show temperings <I>"
// follows whatever the first line did, when intervals are typed. The Help subject is "SHOW
// NEAREST" in the nearest mode, else "SHOW SHIFTS".
//
// The label beside "Show only if clos_e..." shows the maximum difference of the approximation
// settings; a click opens the options window where it is changed (Max_Diff_Box).
//
// History: the intervals, and in the beat mode the beat frequency, join their lists when the line
// ran without error or warning. The beat-frequency list is Show Beats' (Beats_Dialog_Pkg).
//
// Refresh: "Shifts_Dialog_Pkg.Callbacks.Update" (notation group) writes the maximum difference
// anew.
//
// Window registry: "Shifts_Dialog_Pkg", no arguments; or two, the intervals and the beat
// frequency: the dialog (open or new) in the beat mode with these texts (Show Beats' "_Show
// Shifts"). Kept for the run: the intervals history and "Show _temperings too". GUI thread only.
#pragma once

#include <gtkmm/checkbutton.h>
#include <gtkmm/radiobutton.h>

#include "dialogs/dialog_base.hpp"

namespace Shifts_Dialog_Pkg {

class Shifts_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Entry* Intervals_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Intervals_Combo = nullptr;
    Gtk::RadioButton* Shifted_Radio = nullptr;
    Gtk::RadioButton* Nearest_Radio = nullptr;
    Gtk::RadioButton* Close_Radio = nullptr;
    Gtk::RadioButton* Beat_Radio = nullptr;
    Gtk::Entry* Beat_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Beat_Combo = nullptr;
    Gtk::CheckButton* Reduce_Check = nullptr;
    Gtk::CheckButton* Temperings_Check = nullptr;
    Gtk::Label* Max_Diff_Label = nullptr;
};

// The open dialog, or nullptr.
Shifts_Dialog_Record* Shifts_Dialog();
// The intervals entry's history: its defaults, then the intervals applied, newest first.
inline Hist_Combo_Pkg::History Intervals_History;
// "Show _temperings too" at the last Apply.
inline bool Show_Temperings = false;

// Builds the dialog, or brings the open one to the front unchanged.
void Show_Dialog();
// Show_Dialog; with two arguments, the beat mode with the intervals and the beat frequency.
void Show_In_Beat_Mode(const Window_Registry::Arguments& arguments);
// Registers the dialog and its refresh routine.
void Install();

namespace Callbacks {
void Apply();
void On_Nearest_Toggled();
void On_Beat_Toggled();
// The maximum difference (nothing while the window is closed).
void Update();
}  // namespace Callbacks

}  // namespace Shifts_Dialog_Pkg
