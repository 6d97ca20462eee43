// The handlers of the "Collapse" dialog.
#include <string>

#include "dialogs/modify/collapse_dialog.hpp"
#include "gui/callback_support.hpp"

namespace Collapse_Dialog_Pkg::Callbacks {

// Must run while the dialog is open, as the instance is dereferenced unchecked. A spin showing 3
// gives "collapse 3"; with the check button set its text is not read.
void Apply() {
    Collapse_Dialog_Record& dialog = *Collapse_Dialog();
    if (dialog.All_Classes_Check->get_active())
        Callback_Support::Execute_Command("collapse/all");
    else
        Callback_Support::Execute_Command("collapse " + dialog.Class_Spin->get_text().raw());
}

// Needs the open dialog too.
void On_All_Classes_Toggled() {
    Collapse_Dialog_Record& dialog = *Collapse_Dialog();
    dialog.Class_Box->set_sensitive(!dialog.All_Classes_Check->get_active());
}

}  // namespace Collapse_Dialog_Pkg::Callbacks
