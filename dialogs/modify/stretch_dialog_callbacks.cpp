// The handlers of the "Stretch" dialog.
#include <string>

#include "dialogs/modify/stretch_dialog.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/scale_spin.hpp"

namespace Stretch_Dialog_Pkg::Callbacks {

// Entry and scale number are both read first, but a line uses just one of them. The match modes
// are tested before the interval, so an empty entry does not stop them.
void Apply() {
    Stretch_Dialog_Record& dialog = *Stretch_Dialog();
    const std::string interval = Callback_Support::To_Program_Text(dialog.Interval_Entry->get_text().raw());
    const std::string scale = Int_Utilities::Image(Scale_Spin_Pkg::Get_Scale_Number(*dialog.Scale_Number_Spin));
    if (dialog.Least_Squares_Radio->get_active()) {
        Callback_Support::Execute_Command("stretch/match" + scale);
    } else if (dialog.Minimax_Match_Radio->get_active()) {
        Callback_Support::Execute_Command("stretch/minimax" + scale);
    } else if (!interval.empty()) {
        // For example, "2/1" gives "stretch/absolute 2/1" with the new octave chosen and "stretch
        // 2/1" otherwise.
        const bool octave = dialog.New_Octave_Radio->get_active();
        if (Dialog_Base::Submit((octave ? "stretch/absolute " : "stretch ") + interval, Dialog_Base::Success_Test::Command_Failed))
            Hist_Combo_Pkg::Remember_Entry(*dialog.Interval_Combo, Interval_History);
    }
}

void On_Option_Toggled() {
    Stretch_Dialog_Record& dialog = *Stretch_Dialog();
    // The colon is added after translating "_New octave", while "_Interval:" is looked up with its
    // colon; the two keys must stay as they are for the translations to be found.
    dialog.Interval_Label->set_text_with_mnemonic(dialog.New_Octave_Radio->get_active()
                                                      ? Orvel_Intl::Translate("_New octave") + ":"
                                                      : Orvel_Intl::Translate("_Interval:"));
    // Entry and chooser are never sensitive together. The chooser is made sensitive before it is
    // given the focus, which GTK would otherwise refuse.
    const bool match = dialog.Least_Squares_Radio->get_active() || dialog.Minimax_Match_Radio->get_active();
    dialog.Interval_Entry->set_sensitive(!match);
    dialog.Scale_Number_Spin->set_sensitive(match);
    if (match) Scale_Spin_Pkg::Grab_Focus(*dialog.Scale_Number_Spin);
}

void On_Scale_Number_Changed() { Refresh_Size_Label(); }

// Does nothing when no dialog is open, unlike On_Option_Toggled, which needs one.
void Refresh_Size_Label() {
    if (Stretch_Dialog_Record* dialog = Stretch_Dialog()) Scale_Spin_Pkg::On_Value_Changed(*dialog->Scale_Number_Spin);
}

void Update() {
    On_Option_Toggled();
    Refresh_Size_Label();
}

}  // namespace Stretch_Dialog_Pkg::Callbacks
