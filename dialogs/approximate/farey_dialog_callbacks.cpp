// The handlers of the "Farey" dialog.
#include <string>

#include "dialogs/approximate/farey_dialog.hpp"
#include "foundation/errors.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/long_float_utilities.hpp"
#include "gui/callback_support.hpp"
#include "model/integer_literal.hpp"

namespace Farey_Dialog_Pkg::Callbacks {

namespace {

// The prime limit typed; 1 (no limit) for a text that is no integer.
int32_t Prime_Limit(const std::string& text) {
    // Only CONSTRAINT_ERROR is taken as unreadable text; another error passes on to Apply.
    try {
        return Integer_Literal::Value(text);
    } catch (const CONSTRAINT_ERROR&) {
        return 1;
    }
}

}  // namespace

void Apply(bool close) {
    Farey_Dialog_Record& dialog = *Farey_Dialog();
    dialog.Order_Spin->update();  // a typed order counts
    Last_Order = dialog.Order_Spin->get_value();
    std::string line = "farey";
    // The buttons form one group, so at most one of these five qualifiers is added. Minimal
    // difference adds none and leaves the plain "farey".
    if (dialog.Beats_Radio->get_active()) line += "/beats";
    if (dialog.Least_Squares_Radio->get_active()) line += "/leastsquare";
    if (dialog.Minimax_Radio->get_active()) line += "/minimax";
    if (dialog.Logarithmic_Radio->get_active()) line += "/logarithmic";
    if (dialog.Find_Key_Radio->get_active()) line += "/find_key";
    // No test of the method is needed, because On_Mode_Toggled has cleared this check for the
    // methods that do not take it.
    if (dialog.Floats_Check->get_active()) line += "/floats_only";
    // The order's image keeps its leading blank: it separates the order from the qualifiers.
    line += Int_Utilities::Image(Long_Float_Utilities::Round(Last_Order));
    if (dialog.Logarithmic_Radio->get_active()) {
        line += " " + Callback_Support::To_Program_Text(dialog.Base_Entry->get_text().raw());
    } else if (dialog.Difference_Radio->get_active() || dialog.Beats_Radio->get_active()) {
        const int32_t limit = Prime_Limit(Callback_Support::To_Program_Text(dialog.Prime_Entry->get_text().raw()));
        // Beats with the floats check, order 48 and limit 7 gives "farey/beats/floats_only 48 7".
        if (limit != 1) line += " " + std::to_string(limit);
    }
    // The widgets have all been read by now. After this step only the finished line is used, so
    // new code that reads the dialog belongs above it.
    if (close) dialog.Destroy();  // hidden now, gone when this routine returns
    Callback_Support::Execute_Command(line);
}

void On_Mode_Toggled() {
    Farey_Dialog_Record& dialog = *Farey_Dialog();
    const bool common = dialog.Least_Squares_Radio->get_active() || dialog.Minimax_Radio->get_active() ||
                        dialog.Logarithmic_Radio->get_active() || dialog.Find_Key_Radio->get_active();
    // Greying alone would not do: Apply reads the tick whether or not the check is sensitive.
    if (common) dialog.Floats_Check->set_active(false);
    dialog.Floats_Check->set_sensitive(!common);
    dialog.Prime_Label->set_sensitive(!common);
    dialog.Prime_Combo->set_sensitive(!common);
    const bool logarithmic = dialog.Logarithmic_Radio->get_active();
    dialog.Base_Label->set_sensitive(logarithmic);
    dialog.Base_Combo->set_sensitive(logarithmic);
}

void On_Get_From_Scale() {
    Farey_Dialog_Record& dialog = *Farey_Dialog();
    // For a scale of 5/4, 3/2 and 2/1 the order becomes 4. Without a value the spin keeps its
    // order, and it receives the focus in either case.
    if (const std::optional<int32_t> order = Dialog_Base::Largest_Scale_Denominator()) dialog.Order_Spin->set_value(*order);
    dialog.Order_Spin->grab_focus();
}

}  // namespace Farey_Dialog_Pkg::Callbacks
