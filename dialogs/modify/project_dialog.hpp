// The "Project" dialog (Modify > _Project...): rewrites the rational pitches of the current scale
// factor by factor. The option chooses the line sent with the typed text T (its items counted as
// Callback_Support::Count_Items counts them):
//   Project the factors             "project T"            at least two items
//   Add the projected factors       "project/add T"        at least two items
//   Project the val                 "project/val T"        T begins with "<" and holds a "|"
//   Delete pitches containing ...   "delete/factor T"      exactly one item
//   Flip the prime factors          "flip T"               exactly two items
//   Least-squares match             "project/match T <scale>"    exactly one item
//   Minimax match                   "project/minimax T <scale>"  exactly one item
// (the scale number after its one leading blank). An empty text sends nothing. A wrong count for
// the match options or for deleting, and a val of another form, show an error box (with its help)
// and send nothing; a wrong count for the other three sends nothing without a box.
//
// After a line that reported nothing (no error, warning or cancellation) T joins the history.
// "_Normalize result by 2/1" sends "normalize" after a line that reported no error (a warning
// does not count); after a failed line, or none, it would change the scale the user had.
//
// The option sets the entry's label and tooltip and the help subject ("PROJECT", "PROJECT/ADD",
// "PROJECT/VAL", "DELETE/FACTOR", "FLIP", "PROJECT/MATCH", "PROJECT/MINIMAX"); the scale number
// is sensitive only in the two match options. Each opening starts in "_Project the factors" with
// the normalize check off; the history lives for the run.
//
// Refresh: "Project_Dialog_Pkg.Callbacks.Update" (scale group) refreshes the scale number's size
// label.
// Window registry: "Project_Dialog_Pkg", no arguments; "Project_Dialog_Pkg.Show_Val" (the Quantize
// window's hint, the New Dwarf Scale dialog's "_Copy Val to Project Dialog"), one optional
// argument, a val: the window opens or comes to the front with "Proj_ect the val" active and the
// val, when given, in its entry (without one the entry keeps its text). GUI thread only.
#pragma once

#include <gtkmm/radiobutton.h>

#include <string_view>

#include "dialogs/dialog_base.hpp"

namespace Project_Dialog_Pkg {

class Project_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Label* Factor_Label = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Factor_Combo = nullptr;
    Gtk::Entry* Factor_Entry = nullptr;
    // "_Project the factors" is the option when none of the six below is active.
    Gtk::RadioButton* Project_Radio = nullptr;
    Gtk::RadioButton* Add_Radio = nullptr;
    Gtk::RadioButton* Val_Radio = nullptr;
    Gtk::RadioButton* Delete_Radio = nullptr;
    Gtk::RadioButton* Flip_Radio = nullptr;
    Gtk::RadioButton* Least_Squares_Radio = nullptr;
    Gtk::RadioButton* Minimax_Match_Radio = nullptr;
    Gtk::CheckButton* Normalize_Check = nullptr;
    // The scale-number chooser (Scale_Spin_Pkg).
    Gtk::Box* Scale_Number_Spin = nullptr;
};

// The open dialog, or nullptr.
Project_Dialog_Record* Project_Dialog();
// The entry's history: the texts remembered, newest first (no defaults).
inline Hist_Combo_Pkg::History Factor_History;

void Show_Dialog();
// Show_Dialog, then "Proj_ect the val" active and the val (when not empty) in the entry.
void Show_Val(std::string_view val);
// Registers the dialog, its val service and its refresh routine.
void Install();

namespace Callbacks {
void Apply();
// Label, entry tooltip, help subject and the scale number's sensitivity follow the option.
void Adjust_To_Mode();
void On_Mode_Toggled();
void On_Scale_Number_Changed();
void Update();
}  // namespace Callbacks

}  // namespace Project_Dialog_Pkg
