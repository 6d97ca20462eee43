// One dialog for two Approximate menu items that approximate a single pitch by ratios, in one of
// two modes:
//   Stern-Brocot     "Stern-Brocot Approximation"          help "RATIO/STERN"   "ratio/stern <pitch>"
//   superparticular  "Superparticular Pitch Approximation"  help "RATIO/SUPER"   "ratio/super <pitch>",
//                    with "Show _by prime limit"                                "ratio/super/limited <pitch>"
// "C_alculate" sends the mode's line and then, when "Show _Farey parent and child ratios" is
// checked, "ratio/parents/children <pitch>" whatever the first line's outcome. The pitch is sent
// as typed. An empty pitch, a text that is no pitch parameter and a pitch memory that does not
// exist ("$99") send nothing and show nothing. A pitch that is no exact ratio (cents) clears the
// parents check first, so only the first line goes. The dialog computes nothing and has no
// refresh routine.
//
// "Conver_gents..." (Stern-Brocot mode) opens the Show Convergents window through the window
// registry: "Conv_Dialog_Pkg" with the arguments (each optional, by position) the factor text
// (empty: left as it is), the label of the factor kind to choose ("Li_near value as cents";
// empty: left as it is), the base text (written when given) and "true" to press its
// "C_alculate". This dialog hands the typed pitch, and the kind "Li_near value as cents" when the
// pitch holds a "."; an empty pitch only opens the window.
//
// Window registry: "Stern_Dialog_Pkg" with one argument, "true" for the Stern-Brocot mode and
// "false" (or none) for the superparticular one. Opening it in the other mode than the open
// window's closes that window (its pitch is lost) and builds one for the new mode. Kept for the
// run: the mode and the parents check of the last Calculate that read its pitch. GUI thread only.
#pragma once

#include <gtkmm/checkbutton.h>

#include "dialogs/dialog_base.hpp"

namespace Stern_Dialog_Pkg {

class Stern_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Entry* Pitch_Entry = nullptr;
    // Superparticular mode only (nullptr in Stern-Brocot mode).
    Gtk::CheckButton* Limit_Check = nullptr;
    Gtk::CheckButton* Parents_Check = nullptr;
    // Stern-Brocot mode only.
    Gtk::Button* Convergents_Button = nullptr;
};

// The open dialog, or nullptr.
Stern_Dialog_Record* Stern_Dialog();

// The mode of the window that is open or was built last: True for Stern-Brocot.
inline bool Stern_Mode = false;
// The parents check at the last Calculate whose pitch was read; the check's state at each build.
inline bool Show_Parents = false;

// Presents the open window when it is in that mode; else builds one for the mode.
void Show_Dialog(bool stern);
// Registers the dialog with the window registry.
void Install();

namespace Callbacks {
void On_Calculate();
void On_Convergents();
}  // namespace Callbacks

}  // namespace Stern_Dialog_Pkg
