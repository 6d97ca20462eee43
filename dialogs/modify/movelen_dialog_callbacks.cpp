// The handlers of the "Shift Linear" dialog.
#include <string>

#include "dialogs/modify/movelen_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"

namespace Movelen_Dialog_Pkg::Callbacks {

// Composes the Shift Linear command by looking up the two radio choices in Lines, and keeps the
// label, sensitivity and Help subject in step with them. Part "0.1" at position 3, relative and by
// frequency, gives "move/frequency 0.1 3"; as a new octave, "2/1" gives "move/frequency/absolute
// 2/1".
void Apply() {
    Movelen_Dialog_Record& dialog = *Movelen_Dialog();
    const std::string part = Callback_Support::To_Program_Text(dialog.Part_Entry->get_text().raw());
    const std::string position = dialog.Position_Spin->get_text().raw();
    if (part.empty()) return;
    const bool reciprocal = dialog.Reciprocal_Radio->get_active();
    const bool new_octave = dialog.New_Octave_Radio->get_active();
    // Lines holds each combination of the two flags once, so exactly one row matches.
    for (const Line& line : Lines)
        if (line.reciprocal == reciprocal && line.new_octave == new_octave) {
            Callback_Support::Execute_Command(std::string(line.command) + " " + part + (line.with_position ? " " + position : ""));
            return;
        }
}

void On_Relative_Toggled() {
    Movelen_Dialog_Record& dialog = *Movelen_Dialog();
    const bool relative = dialog.Relative_Radio->get_active();
    dialog.Part_Label->set_text_with_mnemonic(relative ? Orvel_Intl::Translate("_Part:") : Orvel_Intl::Translate("_New octave") + ":");
    // The position is greyed exactly where the rows of Lines leave it out.
    dialog.Position_Label->set_sensitive(relative);
    dialog.Position_Spin->set_sensitive(relative);
    dialog.Part_Entry->grab_focus();
}

void On_Frequency_Toggled() {
    Movelen_Dialog_Record& dialog = *Movelen_Dialog();
    dialog.Set_Help_Subject(dialog.Frequency_Radio->get_active() ? "MOVE/FREQUENCY" : "MOVE/LENGTH");
}

}  // namespace Movelen_Dialog_Pkg::Callbacks
