// The "Stretch" dialog (Modify > _Stretch...): moves every pitch of the current scale by an amount
// proportional to its degree, and composes one line for it:
//   Give addition to octave           "stretch <interval>"
//   Give new octave                   "stretch/absolute <octave>"
//   Least-squares match other scale   "stretch/match <scale>"      the entry is ignored
//   Minimax match other scale         "stretch/minimax <scale>"    the entry is ignored
// An empty interval in the first two modes sends nothing.
//
// History: the interval or octave of the first two modes joins the list when its line reported
// no error (a warning does not count, Success_Test::Command_Failed); the match modes never touch
// it. The list keeps its defaults and every remembered text for the run.
//
// Refresh: "Stretch_Dialog_Pkg.Callbacks.Update" (scale group) keeps the labels, the
// sensitivities and the scale number's size label current.
//
// Window registry: "Stretch_Dialog_Pkg", no arguments. GUI thread only.
#pragma once

#include <gtkmm/radiobutton.h>

#include "dialogs/dialog_base.hpp"

namespace Stretch_Dialog_Pkg {

class Stretch_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Label* Interval_Label = nullptr;
    Gtk::Entry* Interval_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Interval_Combo = nullptr;
    Gtk::RadioButton* Addition_Radio = nullptr;
    Gtk::RadioButton* New_Octave_Radio = nullptr;
    Gtk::RadioButton* Least_Squares_Radio = nullptr;
    Gtk::RadioButton* Minimax_Match_Radio = nullptr;
    // The scale-number chooser (Scale_Spin_Pkg).
    Gtk::Box* Scale_Number_Spin = nullptr;
};

// The open dialog, or nullptr.
Stretch_Dialog_Record* Stretch_Dialog();
// The interval entry's history: its defaults, then the intervals remembered, newest first.
inline Hist_Combo_Pkg::History Interval_History;

void Show_Dialog();
// Registers the dialog and its refresh routine.
void Install();

namespace Callbacks {
void Apply();
// The label and the sensitivity of entry and spin follow the mode.
void On_Option_Toggled();
void On_Scale_Number_Changed();
void Refresh_Size_Label();
void Update();
}  // namespace Callbacks

}  // namespace Stretch_Dialog_Pkg
