// The "Show Distance" dialog (Analyse > Show _distance...): a pitch or interval and a start
// degree for SHOW DISTANCE, which lists the scale pitches nearest to it from that degree:
//   "show distance <pitch> <degree>"     the degree as the spin button shows it, typed or not
//   "show temperings <pitch>"            with "Show _temperings too", whatever the first line did
// An empty pitch sends nothing. Beside the degree, the note of the current scale at it.
//
// History: the pitch joins the list when SHOW DISTANCE ran without error or warning.
//
// Refresh: "Distance_Dialog_Pkg.Callbacks.Update" (scale-or-notation group): the note label
// follows changes of the scale and of the notation system.
//
// Window registry: "Distance_Dialog_Pkg", no arguments. Kept for the run: the pitch history. GUI
// thread only.
#pragma once

#include <gtkmm/checkbutton.h>
#include <gtkmm/spinbutton.h>

#include "dialogs/dialog_base.hpp"

namespace Distance_Dialog_Pkg {

class Distance_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Entry* Pitch_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Pitch_Combo = nullptr;
    Gtk::SpinButton* Degree_Spin = nullptr;
    Gtk::Label* Degree_Note = nullptr;
    Gtk::CheckButton* Temperings_Check = nullptr;
};

// The open dialog, or nullptr.
Distance_Dialog_Record* Distance_Dialog();
// The pitch entry's history: its defaults, then the pitches applied, newest first.
inline Hist_Combo_Pkg::History Pitch_History;

// Builds the dialog, or brings the open one to the front unchanged.
void Show_Dialog();
// Registers the dialog and its refresh routine.
void Install();

namespace Callbacks {
void Apply();
// The note label shows the note at the spin button's degree.
void On_Degree_Changed();
void Update();
}  // namespace Callbacks

}  // namespace Distance_Dialog_Pkg
