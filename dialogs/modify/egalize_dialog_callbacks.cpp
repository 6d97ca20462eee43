// The handlers of the "Egalize" dialog.
#include <string>

#include "dialogs/modify/egalize_dialog.hpp"
#include "foundation/string_utilities.hpp"
#include "gui/callback_support.hpp"

namespace Egalize_Dialog_Pkg::Callbacks {

void Apply() {
    // Reads the text instead of get_value, so the digits go out as displayed. The comma is
    // replaced afterwards because GTK formats the number by locale.
    std::string factor = Callback_Support::To_Program_Text(Egalize_Dialog()->Factor_Spin->get_text().raw());
    String_Utilities::Replace_Char_In_Place(',', '.', factor);
    Callback_Support::Execute_Command("egalize " + factor);
}

}  // namespace Egalize_Dialog_Pkg::Callbacks
