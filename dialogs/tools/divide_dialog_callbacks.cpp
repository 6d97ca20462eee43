// The handlers of the "Find Superparticular Divisions" window.
#include <string>

#include "dialogs/tools/divide_dialog.hpp"
#include "gui/callback_support.hpp"

namespace Divide_Dialog_Pkg::Callbacks {

// The window must be open, as the pointer is dereferenced untested. All fields are copied before a
// command runs and nothing after it touches the dialog. With ratio 3/2, count 3 and prime limit 7
// the line is "divide/super_limit 3/2 3 7"; with both restrictions empty it is "divide 3/2 3".
void Apply() {
    Divide_Dialog_Record& dialog = *Divide_Dialog();
    using Callback_Support::To_Program_Text;
    const std::string ratio = To_Program_Text(dialog.Ratio_Entry->get_text().raw());
    const std::string count = dialog.Count_Spin->get_text().raw();
    const std::string minimum = To_Program_Text(dialog.Minimum_Entry->get_text().raw());
    const std::string prime_limit = To_Program_Text(dialog.Prime_Limit_Entry->get_text().raw());
    if (ratio.empty()) return;
    const std::string parameters = ratio + " " + count;
    Most_Even = dialog.Even_Radio->get_active();
    const double count_value = dialog.Count_Spin->get_value();
    if (Most_Even)
        Callback_Support::Execute_Command("divide/egalize " + parameters);
    else if (!prime_limit.empty())
        Callback_Support::Execute_Command("divide/super_limit " + parameters + " " + prime_limit);
    else
        Callback_Support::Execute_Command("divide " + parameters + (minimum.empty() ? "" : " " + minimum));
    Last_Count = count_value;
}

// Runs when the even option is switched on and when it is switched off. The greyed entries keep
// their texts, which Apply passes over because it tests Most_Even first.
void On_Even_Toggled() {
    Divide_Dialog_Record& dialog = *Divide_Dialog();
    const bool restricted = !dialog.Even_Radio->get_active();
    dialog.Minimum_Entry->set_sensitive(restricted);
    dialog.Prime_Limit_Entry->set_sensitive(restricted);
}

}  // namespace Divide_Dialog_Pkg::Callbacks
