// The handlers of the "Densify" dialog.
#include <string>

#include "dialogs/modify/densify_dialog.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/string_utilities.hpp"
#include "gui/callback_support.hpp"

namespace Densify_Dialog_Pkg::Callbacks {

namespace {

// The method of the drop-down's active row, or nullptr.
const Method* Chosen(Densify_Dialog_Record& dialog) {
    // gtkmm gives -1 when no row is active. Otherwise the row number is used directly as an index,
    // so the drop-down's rows must stand in the same order as Methods.
    const int index = dialog.Method_Combo->get_active_row_number();
    // The sign is tested before the cast, because -1 as std::size_t would be a huge index.
    return index >= 0 && index < int(Methods.size()) ? &Methods[std::size_t(index)] : nullptr;
}

}  // namespace

void Apply() {
    Densify_Dialog_Record& dialog = *Densify_Dialog();
    const Method* method = Chosen(dialog);
    if (method == nullptr) return;
    std::string line(method->command);
    // No blank is added here because the image brings its own leading one: a factor of 3 ends the
    // line in " 3".
    if (method->with_factor) line += Int_Utilities::Image(dialog.Factor_Spin->get_value_as_int());
    Callback_Support::Execute_Command(line);
}

void On_Method_Changed() {
    Densify_Dialog_Record& dialog = *Densify_Dialog();
    const Method* method = Chosen(dialog);
    if (method == nullptr) return;
    dialog.Set_Help_Subject(method->help);
    // Set here because the spin is greyed just below, so the user cannot change the value. Apply
    // still reads it when with_factor is set.
    if (method->factor == Factor::Two_Disabled) dialog.Factor_Spin->set_value(2);
    const bool enabled = method->factor == Factor::Enabled;
    dialog.Factor_Label->set_sensitive(enabled);
    dialog.Factor_Spin->set_sensitive(enabled);
    // Translated first: the catalogue holds the formula as written.
    dialog.Method_Combo->set_tooltip_markup(
        String_Utilities::Replace_Pattern("^2", "<sup>2</sup>", Orvel_Intl::Translate(method->formula)));
}

}  // namespace Densify_Dialog_Pkg::Callbacks
