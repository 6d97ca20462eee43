// The "New Dwarf Scale" dialog: the DWARF scale of an equal division (its size and an integer
// period) and a val up to a prime limit (the fields of Val_Fields: the dialog works out the
// patent val and the second-best elements). OK and Apply queue the limit and each element of
// the val and run "dwarf" with the size and the period; OK closes the window first. After a
// command that reported nothing the val goes into the history; "show scale" follows (it lists
// only after a command without an error). "_Copy Val to Project Dialog" hands a val of at least
// 3 characters to the Project window.
//
// Window registry: "Dwarf_Dialog_Pkg", no arguments. It opens "Project_Dialog_Pkg.Show_Val"
// with one argument, the val as typed (the Project window shows itself with "Proj_ect the val"
// active and the val in its entry); until that window exists the call answers "Window not
// available". Kept for the run: the val history. GUI thread only.
#pragma once

#include "dialogs/dialog_base.hpp"
#include "dialogs/new/val_fields.hpp"

namespace Dwarf_Dialog_Pkg {

class Dwarf_Dialog_Record : public Dialog_Base::Dialog_Window, public Val_Fields::Widgets {
public:
    Gtk::Button* Copy_Val_Button = nullptr;
};

inline Hist_Combo_Pkg::History Val_History;

// The open dialog, or nullptr.
Dwarf_Dialog_Record* Dwarf_Dialog();
void Show_Dialog();
void Install();

namespace Callbacks {
void Apply(bool close);
void Compute_Val();
void On_Val_Changed();
void On_Copy_Val_Clicked();
}  // namespace Callbacks

}  // namespace Dwarf_Dialog_Pkg
