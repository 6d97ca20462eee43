// The handlers of the "Vary Randomly" dialog.
#include <string>

#include "dialogs/modify/vary_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Vary_Dialog_Pkg::Callbacks {

namespace {

using Dialog_Base::Success_Test;

}  // namespace

// Sends the commands of the "Vary Randomly" window and keeps its unit, constraint, label and
// tooltip in step with the radio buttons. Apply copies the options into Flags, then builds the
// line from them and from the target, which it reads afresh and does not keep. It adds
// "/constrained" without looking at the target, relying on On_Target_Toggled to have unticked that
// box for intervals and frequencies. The three handlers dereference Vary_Dialog() at once and need
// an open window.
void Apply() {
    Vary_Dialog_Record& dialog = *Vary_Dialog();
    const std::string deviation = Callback_Support::To_Program_Text(dialog.Deviation_Entry->get_text().raw());
    const bool intervals = dialog.Intervals_Radio->get_active();
    const bool frequencies = dialog.Frequencies_Radio->get_active();
    Flags.Constrained = dialog.Constrain_Check->get_active();
    Flags.Vary_Octave = dialog.Vary_Octave_Check->get_active();
    Flags.Exponential = dialog.Exponential_Radio->get_active();
    Flags.Gaussian = dialog.Gaussian_Radio->get_active();
    // Comes after the flags, so that the options are kept even when nothing is sent, and before
    // "append 1", so that an empty deviation leaves the scale untouched.
    if (deviation.empty()) return;

    // The formal octave varies as an appended pitch. A scale that has no room for it keeps
    // everything: without the appended pitch "delete n" would remove the formal octave.
    if (Flags.Vary_Octave && !Dialog_Base::Submit("append 1", Success_Test::Command_Failed)) return;
    std::string line = intervals ? "vary/interval" : frequencies ? "vary/linear" : "vary";
    if (Flags.Constrained) line += "/constrained";
    if (Flags.Exponential)
        line += "/exponential";
    else if (Flags.Gaussian)
        line += "/gaussian";
    // Intervals, Gaussian and "2.0" give "vary/interval/gaussian 2.0". A failure is only noted,
    // not returned on, and "delete n" stands to the left of && below: the other way round,
    // short-circuiting would skip it after a failed vary line and leave the appended pitch in the
    // scale.
    bool varied = Dialog_Base::Submit(line + " " + deviation, Success_Test::Command_Failed);
    // The appended pitch goes again whatever the vary line did.
    if (Flags.Vary_Octave) varied = Dialog_Base::Submit("delete n", Success_Test::Command_Failed) && varied;
    if (varied) Hist_Combo_Pkg::Remember_Entry(*dialog.Deviation_Combo, Deviation_History);
}

void On_Target_Toggled() {
    Vary_Dialog_Record& dialog = *Vary_Dialog();
    const bool frequencies = dialog.Frequencies_Radio->get_active();
    dialog.Unit_Label->set_text(Orvel_Intl::Translate(frequencies ? "Hertz" : "cents"));
    // Greying alone would not do, as an insensitive check button keeps its tick and Apply reads
    // the tick. Going back to pitches makes the box usable again but does not restore the tick.
    if (frequencies || dialog.Intervals_Radio->get_active()) dialog.Constrain_Check->set_active(false);
    dialog.Constrain_Check->set_sensitive(dialog.Pitches_Radio->get_active());
}

void On_Distribution_Toggled() {
    Vary_Dialog_Record& dialog = *Vary_Dialog();
    // These two texts are those of the uniform distribution, which therefore needs no branch of
    // its own below.
    std::string_view label = "Maximum _deviation:";
    std::string_view tooltip = "The random value is distributed between minus and plus this value";
    if (dialog.Gaussian_Radio->get_active()) {
        label = "Standard _deviation:";
        tooltip = "The random value has a normal distribution with this sigma, 68.27% within -s..s";
    } else if (dialog.Exponential_Radio->get_active()) {
        label = "Mean _deviation:";
        tooltip = "The random value has an exponential distribution with this mean and sigma of twice the mean";
    }
    dialog.Deviation_Label->set_text_with_mnemonic(Orvel_Intl::Translate(label));
    Orvel_Tooltips::Set_Tooltip(*dialog.Deviation_Entry, tooltip);
}

}  // namespace Vary_Dialog_Pkg::Callbacks
