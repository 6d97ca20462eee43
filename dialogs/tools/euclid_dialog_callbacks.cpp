// The handlers of the "Show Euclidean Approximation" dialog.
#include <string>

#include "desktop/scale_desktop.hpp"
#include "dialogs/tools/euclid_dialog.hpp"
#include "gui/callback_support.hpp"

namespace Euclid_Dialog_Pkg::Callbacks {

// Turns the dialog's fields into a euclid command and fits its controls to the current scale.
// On_Calculate dereferences the dialog untested, so it may run only while one is open; Update
// returns when there is none.
void On_Calculate() {
    Euclid_Dialog_Record& dialog = *Euclid_Dialog();
    const std::string iterations = Callback_Support::To_Program_Text(dialog.Iterations_Spin->get_text().raw());
    const std::string rank = Callback_Support::To_Program_Text(dialog.Rank_Spin->get_text().raw());
    dialog.Iterations_Spin->grab_focus();
    Callback_Support::Execute_Command("euclid " + iterations + " " + rank);
}

void Update() {
    Euclid_Dialog_Record* open = Euclid_Dialog();
    if (open == nullptr) return;
    const int32_t size = Scale_Desktop::Current_Length();
    open->Calculate_Button->set_sensitive(size >= 2);
    open->Apply_Box->set_sensitive(size >= 2);
    // A 7-note scale allows ranks 1 to 6; GTK pulls a higher rank down to the new limit.
    open->Rank_Spin->set_range(1, size >= 2 ? size - 1 : 1);
}

}  // namespace Euclid_Dialog_Pkg::Callbacks
