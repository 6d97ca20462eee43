// The handlers of the "Temper" dialog.
#include <string>

#include "dialogs/modify/temper_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/window_registry.hpp"

namespace Temper_Dialog_Pkg::Callbacks {

// Turns the state of the "Temper" window into one command line and keeps the second row's label,
// tooltip and list in step with the method. The method lives in Flags, which is filled from two
// places: On_Method_Toggled writes the two optimal-val flags, Apply the others. Qualifier returns
// the text of the first flag set, a view of a string literal that outlives the call, so Apply must
// settle the flags before calling it. Apply, On_Method_Toggled and the two clear handlers
// dereference Temper_Dialog() at once and need an open window.
std::string_view Qualifier(const Method_Flags& flags) {
    const std::pair<bool, std::string_view> methods[] = {
        {flags.Logarithmic, "/logarithmic"}, {flags.Minimax, "/minimax"},       {flags.Msr, "/msr"},
        {flags.Frobenius, "/frobenius"},     {flags.Rms_Top, "/rms_top"},       {flags.Top, "/top"},
        {flags.Opt_Et_Rms, "/opt_et_rms"},   {flags.Opt_Et_Top, "/opt_et_top"}, {flags.Weighted, "/weighted"},
    };
    for (const auto& [set, qualifier] : methods)
        if (set) return qualifier;
    return {};
}

void Apply() {
    Temper_Dialog_Record& dialog = *Temper_Dialog();
    const std::string commas = Callback_Support::To_Program_Text(dialog.Comma_Entry->get_text().raw());
    const std::string untempered = Callback_Support::To_Program_Text(dialog.Untempered_Entry->get_text().raw());
    // The two optimal-val flags follow their buttons already (On_Method_Toggled).
    Flags.Logarithmic = dialog.Logarithmic_Radio->get_active();
    // A flag from an earlier Apply may still be set here: after a run with Minimax and a switch to
    // Msr, Minimax stays true until this line clears it, and Qualifier would otherwise find
    // "/minimax" before "/msr".
    Flags.Minimax = dialog.Minimax_Radio->get_active();
    Flags.Msr = dialog.Msr_Radio->get_active();
    Flags.Frobenius = dialog.Frobenius_Radio->get_active();
    Flags.Rms_Top = dialog.Rms_Top_Radio->get_active();
    Flags.Top = dialog.Top_Radio->get_active();
    Flags.Weighted = dialog.Weighted_Radio->get_active();
    // Tested after the flags, so that the method is kept even when nothing is sent, and before
    // Queue_Answer, so that no answer is left waiting without its command.
    if (commas.empty()) return;
    // The answer to the command's prompt for the untempered ratio or the formal octave; an empty
    // one leaves the command's default.
    Callback_Support::Queue_Answer(untempered);
    // With the commas "81/80" and Minimax the line reads "project/temper/minimax 81/80"; with no
    // flag set it is "project/temper 81/80".
    if (Dialog_Base::Submit("project/temper" + std::string(Qualifier(Flags)) + " " + commas, Dialog_Base::Success_Test::Command_Failed))
        Hist_Combo_Pkg::Remember_Entry(*dialog.Comma_Combo, Comma_History);
}

// GTK emits "toggled" for the button that goes off as well as for the one that comes on, so one
// change of method may bring several runs. Each run reads the buttons afresh, and the last one
// leaves the final state.
void On_Method_Toggled() {
    Temper_Dialog_Record& dialog = *Temper_Dialog();
    Flags.Opt_Et_Rms = dialog.Opt_Et_Rms_Radio->get_active();
    Flags.Opt_Et_Top = dialog.Opt_Et_Top_Radio->get_active();
    const bool formal_octave = Flags.Opt_Et_Rms || Flags.Opt_Et_Top;
    dialog.Untempered_Label->set_text_with_mnemonic(Orvel_Intl::Translate(formal_octave ? "_Formal octave:" : "_Don't temper:"));
    Orvel_Tooltips::Set_Tooltip(*dialog.Untempered_Entry,
                                formal_octave ? std::string_view{}
                                              : "Enter formal octave or other ratio to keep untempered, only one. Warning: this "
                                                "will invalidate the TOP types of tempering");
    if (formal_octave)
        dialog.Untempered_Combo->Fill(false, false, false);
    else
        dialog.Untempered_Combo->Fill(true, false, true);
}

// Clears the typed text only; Comma_History keeps its entries.
void On_Clear_Commas_Clicked() {
    Temper_Dialog_Record& dialog = *Temper_Dialog();
    dialog.Comma_Entry->set_text("");
    dialog.Comma_Entry->grab_focus();
}

void On_Clear_Untempered_Clicked() {
    Temper_Dialog_Record& dialog = *Temper_Dialog();
    dialog.Untempered_Entry->set_text("");
    dialog.Untempered_Entry->grab_focus();
}

void On_Coefficients_Clicked() { Window_Registry::Show("Option_Dialog_Pkg", {"13"}); }

void On_Multiply_Clicked() { Window_Registry::Show("Multiply_Dialog_Pkg"); }

}  // namespace Temper_Dialog_Pkg::Callbacks
