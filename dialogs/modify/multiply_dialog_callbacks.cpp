// The handlers of the "Multiply" dialog.
#include <string>

#include "dialogs/modify/multiply_dialog.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/scale_spin.hpp"

namespace Multiply_Dialog_Pkg::Callbacks {

namespace {

// Composes and submits the Multiply line, and switches the shared entry between its meanings. A
// change of mode first stores New_Octave, then Adjust_To_Mode sets the label, tooltip, list and
// focus from that flag and the match radios. Apply relies on the same flag, so it must be current
// before either of them runs.
bool Match(const Multiply_Dialog_Record& dialog) {
    return dialog.Least_Squares_Radio->get_active() || dialog.Minimax_Match_Radio->get_active();
}

}  // namespace

void Apply() {
    Multiply_Dialog_Record& dialog = *Multiply_Dialog();
    const std::string factor = Callback_Support::To_Program_Text(dialog.Factor_Entry->get_text().raw());
    std::string line;
    // The list is settled along with the line, before the command runs, so the text goes to the
    // list of the mode that composed it.
    Hist_Combo_Pkg::History* history = &Factor_History;
    if (Match(dialog)) {
        // Scale 4 with "10.000" under least squares gives "multiply/match 4 10.000"; Image brings
        // the blank before the 4.
        line = (dialog.Least_Squares_Radio->get_active() ? "multiply/match" : "multiply/minimax") +
               Int_Utilities::Image(Scale_Spin_Pkg::Get_Scale_Number(*dialog.Scale_Number_Spin)) + " " + factor;
        history = &Difference_History;
    } else if (factor.empty()) {
        return;
    } else {
        // "2/1" becomes "multiply/absolute 2/1" as a new octave and "multiply 2/1" as a factor.
        line = (New_Octave ? "multiply/absolute " : "multiply ") + factor;
    }
    if (Dialog_Base::Submit(line, Dialog_Base::Success_Test::Command_Failed))
        Hist_Combo_Pkg::Remember_Entry(*dialog.Factor_Combo, *history);
}

void Adjust_To_Mode() {
    Multiply_Dialog_Record& dialog = *Multiply_Dialog();
    const bool match = Match(dialog);
    // The flag can be tested before the match modes because it mirrors a radio of the same group:
    // when it is true, no match radio is active.
    if (New_Octave) {
        dialog.Factor_Label->set_text_with_mnemonic(Orvel_Intl::Translate("_New octave") + ":");
        Orvel_Tooltips::Set_Tooltip(*dialog.Factor_Entry,
                                    "Multiply the cents value of pitches with a constant factor so this becomes the formal octave");
    } else if (match) {
        dialog.Factor_Label->set_text_with_mnemonic(Orvel_Intl::Translate("Maximum pitch di_fference:"));
        Orvel_Tooltips::Set_Tooltip(*dialog.Factor_Entry, "Calculate the multiplication factor only taking into account pitches "
                                                          "within this distance. Empty or 1/1 means no limit");
    } else {
        dialog.Factor_Label->set_text_with_mnemonic(Orvel_Intl::Translate("Octave multiplication _factor:"));
        Orvel_Tooltips::Set_Tooltip(*dialog.Factor_Entry, "Multiply the cents value of pitches with this factor");
    }
    dialog.Scale_Number_Spin->set_sensitive(match);
    Hist_Combo_Pkg::Set_History(*dialog.Factor_Combo, match ? Difference_History : Factor_History);
    if (match) {
        Scale_Spin_Pkg::Grab_Focus(*dialog.Scale_Number_Spin);
    } else {
        dialog.Factor_Entry->grab_focus();
    }
}

void On_Mode_Toggled() {
    // A change between two watched radios toggles both, so this can run twice; it only reads the
    // current state, and the repeat gives the same result.
    New_Octave = Multiply_Dialog()->New_Octave_Radio->get_active();
    Adjust_To_Mode();
}

void On_Scale_Number_Changed() { Update(); }

void Update() {
    // Without an open window this does nothing. The spin's own change handler is reused, since a
    // new scale can alter the size shown while the number stays the same.
    if (Multiply_Dialog_Record* dialog = Multiply_Dialog()) Scale_Spin_Pkg::On_Value_Changed(*dialog->Scale_Number_Spin);
}

}  // namespace Multiply_Dialog_Pkg::Callbacks
