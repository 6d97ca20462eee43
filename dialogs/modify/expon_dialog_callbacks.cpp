// The handlers of the "Exponentiate" dialog.
#include <string>

#include "dialogs/modify/expon_dialog.hpp"
#include "gui/callback_support.hpp"

namespace Expon_Dialog_Pkg::Callbacks {

void Apply() {
    Expon_Dialog_Record& dialog = *Expon_Dialog();
    const std::string power = Callback_Support::To_Program_Text(dialog.Power_Entry->get_text().raw());
    const std::string base = Callback_Support::To_Program_Text(dialog.Base_Entry->get_text().raw());
    // Only the power decides whether a line is sent; an empty base is not held back. Power "0.5"
    // and base "2/1" give "exponentiate 0.5 2/1".
    if (!power.empty()) Callback_Support::Execute_Command("exponentiate " + power + " " + base);
}

}  // namespace Expon_Dialog_Pkg::Callbacks
