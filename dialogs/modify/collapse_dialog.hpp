// The "Collapse" dialog (Modify > _Collapse...): replaces the current scale by all its intervals
// of one class, "collapse <class>" with the class as the spin shows it, or of every class,
// "collapse/all" with "_All interval classes" (the class is greyed then). Two buttons run their
// line at once and leave the window open: "_Erect" ("collapse/erect", the reverse) and "_Get
// Tempering Commas" ("collapse/commas"). Nothing is kept between openings.
//
// Window registry: "Collapse_Dialog_Pkg", no arguments. GUI thread only.
#pragma once

#include <gtkmm/spinbutton.h>

#include "dialogs/dialog_base.hpp"

namespace Collapse_Dialog_Pkg {

class Collapse_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::SpinButton* Class_Spin = nullptr;
    Gtk::CheckButton* All_Classes_Check = nullptr;
    Gtk::Box* Class_Box = nullptr;
    Gtk::Button* Erect_Button = nullptr;
    Gtk::Button* Commas_Button = nullptr;
};

// The open dialog, or nullptr.
Collapse_Dialog_Record* Collapse_Dialog();

void Show_Dialog();
void Install();

namespace Callbacks {
void Apply();
// The class is sensitive exactly while "_All interval classes" is clear.
void On_All_Classes_Toggled();
}  // namespace Callbacks

}  // namespace Collapse_Dialog_Pkg
