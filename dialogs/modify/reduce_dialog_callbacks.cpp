// The handlers of the "Reduce Pitches" dialog.
#include <string>

#include "dialogs/modify/reduce_dialog.hpp"
#include "gui/callback_support.hpp"

namespace Reduce_Dialog_Pkg::Callbacks {

// Stores the check box before testing for an empty value, then sends one line: 3/2 gives
// "normalize 3/2" with the box checked, "reduce 3/2" without.
void Apply() {
    Reduce_Dialog_Record& dialog = *Reduce_Dialog();
    const std::string value = Callback_Support::To_Program_Text(dialog.Value_Entry->get_text().raw());
    Also_Normalize = dialog.Normalize_Check->get_active();
    if (!value.empty()) Callback_Support::Execute_Command((Also_Normalize ? "normalize " : "reduce ") + value);
}

}  // namespace Reduce_Dialog_Pkg::Callbacks
