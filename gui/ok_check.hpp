// The apply-immediately switch of the dialogs: the picture "ok.png" and a check button
// "Apply imm_ediate", side by side in a box. While it is ticked the window applies every change
// at once.
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/checkbutton.h>

namespace Ok_Check_Pkg {

struct Ok_Check {
    Gtk::Box* box = nullptr;            // managed; the caller packs it
    Gtk::CheckButton* check = nullptr;  // in the box, not ticked
};

Ok_Check Gtk_New();

}  // namespace Ok_Check_Pkg
