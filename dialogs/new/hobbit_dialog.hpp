// The "New JI Hobbit Scale" dialog: a just-intonation hobbit scale of a size within a formal
// octave, from a val up to a prime limit (the fields of Val_Fields: the dialog works out the
// patent val and the second-best elements, which it also offers in the val's history). OK and
// Apply queue the limit and each element of the val and run "hobbit" (or "hobbit/full" with
// "F_ull norm") with the size and the octave; OK closes the window first. After a command that
// reported nothing the val goes into the history; "sort" follows (when chosen) only after a
// command without an error, so a failure never sorts the scale the user had; then "show scale".
// A change of the octave or the limit empties the history, since its vals no longer fit.
//
// Window registry: "Hobbit_Dialog_Pkg", no arguments. Kept for the run: the val history and the
// sort choice. GUI thread only.
#pragma once

#include <gtkmm/checkbutton.h>
#include <gtkmm/radiobutton.h>

#include "dialogs/dialog_base.hpp"
#include "dialogs/new/val_fields.hpp"

namespace Hobbit_Dialog_Pkg {

class Hobbit_Dialog_Record : public Dialog_Base::Dialog_Window, public Val_Fields::Widgets {
public:
    Gtk::RadioButton* Full_Norm_Radio = nullptr;
    Gtk::CheckButton* Sort_Check = nullptr;
};

inline Hist_Combo_Pkg::History Val_History;
inline bool Sort_Afterwards = false;

// The open dialog, or nullptr.
Hobbit_Dialog_Record* Hobbit_Dialog();
void Show_Dialog();
void Install();

namespace Callbacks {
void Apply(bool close);
void Compute_Val();
void On_Parameter_Changed();
void On_Val_Changed();
}  // namespace Callbacks

}  // namespace Hobbit_Dialog_Pkg
