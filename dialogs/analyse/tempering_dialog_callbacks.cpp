// The handlers of the "Show Temperings" dialog.
#include <string>

#include "dialogs/analyse/beats_dialog.hpp"
#include "dialogs/analyse/tempering_dialog.hpp"
#include "gui/callback_support.hpp"
#include "gui/scale_spin.hpp"

namespace Tempering_Dialog_Pkg::Callbacks {

// Chooses between two sources: a scale number, where the text in the entry is ignored, or the
// typed intervals.
void Apply() {
    Tempering_Dialog_Record& dialog = *Tempering_Dialog();
    const bool from_scale = dialog.From_Scale_Check->get_active();
    const std::string intervals = Callback_Support::To_Program_Text(dialog.Intervals_Entry->get_text().raw());
    // Leaves before Show_Sums is stored, so an Apply without input does not change the remembered
    // option.
    if (!from_scale && intervals.empty()) return;
    Show_Sums = dialog.Sums_Check->get_active();
    // Qualifiers are collected in a fixed order, sums before unit. Sums in Temperament Units for
    // "4:5" give "show/total/units temperings 4:5"; with scale 3 instead the line is
    // "show/total/units/scale temperings 3".
    std::string form = Show_Sums ? "/total" : "";
    if (dialog.Units_Radio->get_active())
        form += "/units";
    else if (dialog.Comma_Radio->get_active())
        form += "/commaparts";
    if (from_scale) {
        // Executed without looking at a result, because there is no typed text to remember.
        Callback_Support::Execute_Command("show" + form + "/scale temperings " +
                                          std::to_string(Scale_Spin_Pkg::Get_Scale_Number(*dialog.Scale_Spin)));
    } else if (Dialog_Base::Submit("show" + form + " temperings " + intervals)) {
        Hist_Combo_Pkg::Remember_Entry(*dialog.Intervals_Combo, Beats_Dialog_Pkg::Intervals_History);
    }
}

void Use_Scale_Intervals() {
    Tempering_Dialog_Record& dialog = *Tempering_Dialog();
    Scale_Spin_Pkg::On_Value_Changed(*dialog.Scale_Spin);
    dialog.Intervals_Entry->set_text(
        Beats_Dialog_Pkg::Scale_Intervals_Text(Scale_Spin_Pkg::Get_Scale_Number(*dialog.Scale_Spin)));
    // With the cursor at the start, a text longer than the field shows its first intervals.
    dialog.Intervals_Entry->set_position(0);
}

void Update() {
    Tempering_Dialog_Record* dialog = Tempering_Dialog();
    if (dialog != nullptr && dialog->From_Scale_Check->get_active()) Use_Scale_Intervals();
}

// Exactly one of the two inputs is enabled, and the focus moves to it. Both states are set first
// because an insensitive widget cannot take the focus. On switching off, the text taken from the
// scale stays in the entry, where it can be edited and applied as typed intervals.
void On_Scale_Toggled() {
    Tempering_Dialog_Record& dialog = *Tempering_Dialog();
    const bool from_scale = dialog.From_Scale_Check->get_active();
    dialog.Scale_Spin->set_sensitive(from_scale);
    dialog.Intervals_Box->set_sensitive(!from_scale);
    if (from_scale) {
        Use_Scale_Intervals();
        Scale_Spin_Pkg::Grab_Focus(*dialog.Scale_Spin);
    } else {
        dialog.Intervals_Entry->grab_focus();
    }
}

void On_Scale_Number_Changed() {
    // The test keeps a change of number from overwriting typed intervals while the scale option is
    // off.
    if (Tempering_Dialog()->From_Scale_Check->get_active()) Use_Scale_Intervals();
}

void On_Clear() {
    Tempering_Dialog_Record& dialog = *Tempering_Dialog();
    dialog.Intervals_Entry->set_text("");
    dialog.Intervals_Entry->grab_focus();
}

}  // namespace Tempering_Dialog_Pkg::Callbacks
