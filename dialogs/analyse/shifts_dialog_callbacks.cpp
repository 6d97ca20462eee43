// The handlers of the "Show Shifts" dialog.
#include <string>

#include "dialogs/analyse/beats_dialog.hpp"
#include "dialogs/analyse/shifts_dialog.hpp"
#include "dialogs/max_diff_box.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"

namespace Shifts_Dialog_Pkg::Callbacks {

// Reads all widgets first, then sends at most one line for the mode and, if wanted, one for the
// temperings. It needs an open dialog, since the pointer is not tested.
void Apply() {
    Shifts_Dialog_Record& dialog = *Shifts_Dialog();
    const std::string intervals = Callback_Support::To_Program_Text(dialog.Intervals_Entry->get_text().raw());
    const std::string beat = Callback_Support::To_Program_Text(dialog.Beat_Entry->get_text().raw());
    const bool reduced = dialog.Reduce_Check->get_active();
    const bool beats = dialog.Beat_Radio->get_active();
    // Stored before the test for empty intervals, so an Apply that sends nothing still keeps the
    // choice for the next window.
    Show_Temperings = dialog.Temperings_Check->get_active();
    if (intervals.empty()) {
        // The beat mode without intervals: the scale pitches themselves (the interval 1).
        if (beats && Dialog_Base::Submit("show/beats shifts " + beat + " 1"))
            Hist_Combo_Pkg::Remember_Entry(*dialog.Beat_Combo, Beats_Dialog_Pkg::Beat_History);
        return;
    }
    // Stays empty when the beat mode has no frequency; the first command is then skipped, but SHOW
    // TEMPERINGS can still run. Otherwise it ends in a blank, ready for the intervals: nearest
    // mode with reduction and "3/2" gives "show/reduced nearest 3/2".
    std::string line;
    if (dialog.Close_Radio->get_active())
        line = reduced ? "show/present/reduced shifts " : "show/present shifts ";
    else if (dialog.Nearest_Radio->get_active())
        line = reduced ? "show/reduced nearest " : "show nearest ";
    else if (beats)
        line = beat.empty() ? "" : (reduced ? "show/beats/reduced shifts " : "show/beats shifts ") + beat + " ";
    else
        line = reduced ? "show/reduced shifts " : "show shifts ";
    // Submit's result decides about the histories, so intervals that led to an error or a warning
    // are not offered again.
    if (!line.empty() && Dialog_Base::Submit(line + intervals)) {
        Hist_Combo_Pkg::Remember_Entry(*dialog.Intervals_Combo, Intervals_History);
        if (beats) Hist_Combo_Pkg::Remember_Entry(*dialog.Beat_Combo, Beats_Dialog_Pkg::Beat_History);
    }
    // SHOW TEMPERINGS changes nothing: it runs for the intervals whatever the first line did.
    if (Show_Temperings) Callback_Support::Execute_Command("show temperings " + intervals);
}

// A radio button signals a toggle both when it is chosen and when it is left, so this one handler
// also sets the subject back to "SHOW SHIFTS".
void On_Nearest_Toggled() {
    Shifts_Dialog_Record& dialog = *Shifts_Dialog();
    dialog.Set_Help_Subject(dialog.Nearest_Radio->get_active() ? "SHOW NEAREST" : "SHOW SHIFTS");
}

void On_Beat_Toggled() {
    Shifts_Dialog_Record& dialog = *Shifts_Dialog();
    const bool beats = dialog.Beat_Radio->get_active();
    // Must come before the focus call, since GTK gives no focus to an insensitive widget.
    dialog.Beat_Combo->set_sensitive(beats);
    if (beats) dialog.Beat_Entry->grab_focus();
}

void Update() {
    // Tested because a refresh can arrive while the window is closed.
    if (Shifts_Dialog_Record* dialog = Shifts_Dialog())
        dialog->Max_Diff_Label->set_text(Orvel_Intl::Translate("with maximum difference:") + " " + Max_Diff_Box::Max_Diff_Image());
}

}  // namespace Shifts_Dialog_Pkg::Callbacks
