// The "Append" dialog (Edit > _Append pitch...): adds pitches at the top of the current scale,
// typed as text or taken from a scale memory, so that a scale can be built pitch by pitch. One
// line a mode, the text exactly as typed:
//   Pitch           "append/line <text>"            caption "Pitch(es):"    help "APPEND/LINE"
//   Interval        "append/line/interval <text>"   "Interval(s):"          "APPEND/INTERVAL"
//   Frequency       "append/line/frequency <text>"  "Frequency(s):"         "APPEND/FREQUENCY"
//   Linear factor   "append/line/factor <text>"     "Pitch(es):"            "APPEND/FACTOR"
//   Note name in    "append/line/notation <text>"   "Names:"                "APPEND/NOTATION"
//   Scale nr.       "append/scale <n>"              "Pitch(es):"            "APPEND/SCALE"
// An empty text in a text mode sends nothing. After a line that reported no error, warning or
// cancellation the text joins the history and, except in the interval mode (ready to append the
// same steps again), the entry is emptied; then, with "_Sort scale afterwards", "sort" runs. A
// failed append is followed by nothing: sorting then would change the scale the user had.
//
// The Undo button sends "undo" once for each change of the current scale that the last Apply
// made (two for an append and its sort), and once when the scale changed otherwise since, or
// after an Undo: never more than the last Apply changed, so that an older change is not undone.
//
// A left click on the notation label lets the user choose a notation system ("set notation")
// and then selects "_Note name in". Refresh: "Append_Dialog_Pkg.Callbacks.Update" (scale or
// notation) keeps the notation label and the scale number's size label current. The width is
// stored under Append_Dialog_Size (0: the natural width). Kept for the run: the history and the
// state of the sort check at the last Apply.
//
// Window registry: "Append_Dialog_Pkg", no arguments. GUI thread only.
#pragma once

#include <gtkmm/checkbutton.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/radiobutton.h>

#include "dialogs/dialog_base.hpp"

namespace Append_Dialog_Pkg {

class Append_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Label* Entry_Label = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Pitch_Combo = nullptr;
    Gtk::Entry* Pitch_Entry = nullptr;
    Gtk::RadioButton* Pitch_Radio = nullptr;
    Gtk::RadioButton* Interval_Radio = nullptr;
    Gtk::RadioButton* Factor_Radio = nullptr;
    Gtk::RadioButton* Frequency_Radio = nullptr;
    Gtk::RadioButton* Notation_Radio = nullptr;
    Gtk::RadioButton* Scale_Radio = nullptr;
    Gtk::EventBox* Notation_Display = nullptr;
    // The scale-number chooser (Scale_Spin_Pkg).
    Gtk::Box* Scale_Spin = nullptr;
    Gtk::CheckButton* Sort_Check = nullptr;
    Gtk::Button* Clear_Button = nullptr;
    Gtk::Button* Paste_Button = nullptr;
    Gtk::Button* Undo_Button = nullptr;
    // How many "undo" the Undo button sends; the changes of the current scale that the Apply
    // running now has made (the refresh counts them).
    int Undo_Count = 1;
    int Apply_Changes = 0;
    bool Applying = false;
};

// The open dialog, or nullptr.
Append_Dialog_Record* Append_Dialog();
// The entry's history: the current scale's pitches, "$1" and "$0" when first built, then the
// texts appended, newest first.
inline Hist_Combo_Pkg::History Pitch_History;
// The sort check at the last Apply; a new window starts with it.
inline bool Sort_Afterwards = false;

void Show_Dialog();
// Registers the dialog and its refresh routine.
void Install();

namespace Callbacks {
void Apply();
void Update();
// The caption, the help subject and the sensitivities follow the mode.
void On_Mode_Changed();
void On_Undo();
void On_Clear();
void On_Paste();
// True when the click was handled (never: the label's own handling goes on).
bool On_Notation_Clicked(GdkEventButton* event);
}  // namespace Callbacks

}  // namespace Append_Dialog_Pkg
