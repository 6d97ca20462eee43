// The handlers of the "Farey Approximation" dialog.
#include <string>

#include "dialogs/approximate/pitch_farey_dialog.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/long_float_utilities.hpp"
#include "gui/callback_support.hpp"

namespace Pitch_Farey_Dialog_Pkg::Callbacks {

// Turns the dialog's fields into one command line, and keeps the option and the order field in
// step with the user's clicks. On_Calculate returns on an empty pitch before it touches
// Last_Order, and it remembers the pitch only after Submit reports success. The handlers
// dereference the open dialog without a null test, so they need a window to be open.
void On_Calculate() {
    Pitch_Farey_Dialog_Record& dialog = *Pitch_Farey_Dialog();
    dialog.Pitch_Entry->grab_focus();
    const std::string pitch = Callback_Support::To_Program_Text(dialog.Pitch_Entry->get_text().raw());
    const std::string limit = Callback_Support::To_Program_Text(dialog.Prime_Entry->get_text().raw());
    if (pitch.empty()) return;
    dialog.Order_Spin->update();  // a typed order counts
    Last_Order = dialog.Order_Spin->get_value();
    // The order's image keeps its leading blank: it separates the order from the pitch.
    const std::string order = Int_Utilities::Image(Long_Float_Utilities::Round(Last_Order));
    // Pitch "3/2", order 48 and limit "7" give "ratio/farey 3/2 48 7", or "ratio/farey/logarithmic
    // 3/2 48" when checked, where the limit is dropped even if typed.
    const std::string line = dialog.Logarithmic_Check->get_active() ? "ratio/farey/logarithmic " + pitch + order
                                                                    : "ratio/farey " + pitch + order + " " + limit;
    if (Dialog_Base::Submit(line)) Hist_Combo_Pkg::Remember_Entry(*dialog.Pitch_Combo, Pitch_History);
}

void On_Logarithmic_Toggled() {
    Pitch_Farey_Dialog_Record& dialog = *Pitch_Farey_Dialog();
    const bool sensitive = !dialog.Logarithmic_Check->get_active();
    dialog.Prime_Entry->set_sensitive(sensitive);
    dialog.Prime_Label->set_sensitive(sensitive);
}

void On_Get_From_Scale() {
    Pitch_Farey_Dialog_Record& dialog = *Pitch_Farey_Dialog();
    if (const std::optional<int32_t> order = Dialog_Base::Largest_Scale_Denominator()) {
        // The spin clamps to its range, so a larger denominator ends at the upper bound.
        dialog.Order_Spin->set_value(*order);
        dialog.Order_Spin->grab_focus();
    }
}

}  // namespace Pitch_Farey_Dialog_Pkg::Callbacks
