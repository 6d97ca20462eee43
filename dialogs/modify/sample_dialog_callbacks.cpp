// The handlers of the "Sample" dialog.
#include <string>

#include "dialogs/modify/sample_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/string_utilities.hpp"
#include "gui/callback_support.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Sample_Dialog_Pkg::Callbacks {

// The two random modes return early, before the pattern is read, so they work with an empty
// pattern and leave the history alone. Needs an open dialog.
void Apply() {
    Sample_Dialog_Record& dialog = *Sample_Dialog();
    if (dialog.Random_Count_Radio->get_active()) {
        Callback_Support::Execute_Command("sample/random " + dialog.Count_Spin->get_text().raw());
        return;
    }
    if (dialog.Random_Probability_Radio->get_active()) {
        // The spin shows the locale's decimal separator; the command reads a point.
        std::string probability = dialog.Probability_Spin->get_text().raw();
        // For example, "0,250000" in the spin is sent as "sieve/random 0.250000".
        String_Utilities::Replace_Char_In_Place(',', '.', probability);
        Callback_Support::Execute_Command("sieve/random " + probability);
        return;
    }
    const std::string pattern = Callback_Support::To_Program_Text(dialog.Pattern_Entry->get_text().raw());
    if (pattern.empty()) return;
    // With neither radio active the mode is "According to pattern", the random modes having
    // returned above. Each verb ends in a blank, so the text can follow directly: "2 2 1" with the
    // complement chosen gives "sample/complement 2 2 1".
    const char* verb = dialog.Spectrum_Radio->get_active()     ? "sample/sequence "
                       : dialog.Complement_Radio->get_active() ? "sample/complement "
                                                               : "sample ";
    if (Dialog_Base::Submit(verb + pattern)) Hist_Combo_Pkg::Remember_Entry(*dialog.Pattern_Combo, Pattern_History);
}

// Sets every mode-dependent property on each call instead of tracking the previous mode, so it can
// be run at any time while the dialog is open. Sensitivity is set before the focus moves, because
// GTK gives no focus to an insensitive widget.
void Adjust_To_Mode() {
    Sample_Dialog_Record& dialog = *Sample_Dialog();
    const bool random_count = dialog.Random_Count_Radio->get_active();
    const bool spectrum = dialog.Spectrum_Radio->get_active();
    const bool random_probability = dialog.Random_Probability_Radio->get_active();
    dialog.Parameter_Box->set_sensitive(!random_count && !random_probability);
    dialog.Count_Box->set_sensitive(random_count);
    dialog.Probability_Box->set_sensitive(random_probability);
    if (random_count)
        dialog.Count_Spin->grab_focus();
    else if (random_probability)
        dialog.Probability_Spin->grab_focus();
    else
        dialog.Pattern_Entry->grab_focus();
    // One entry serves both kinds of input, so its label and hover text must change together. The
    // random modes take the else branch and show the pattern texts on an insensitive row.
    if (spectrum) {
        dialog.Parameter_Label->set_text_with_mnemonic(Orvel_Intl::Translate("_Step and offset:"));
        Orvel_Tooltips::Set_Tooltip(*dialog.Pattern_Entry, "Enter the fractional step and offset (default 0) as ratio or floating number");
    } else {
        dialog.Parameter_Label->set_text_with_mnemonic(Orvel_Intl::Translate("_Step pattern:"));
        Orvel_Tooltips::Set_Tooltip(*dialog.Pattern_Entry, "This scale step pattern will be repeated as often as the scale size requires");
    }
}

void On_Mode_Toggled() { Adjust_To_Mode(); }

}  // namespace Sample_Dialog_Pkg::Callbacks
