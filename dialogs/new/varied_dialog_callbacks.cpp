// The handlers of the "New Varied Interval Scale" window.
#include <string>

#include "dialogs/new/varied_dialog.hpp"
#include "foundation/int_utilities.hpp"
#include "gui/callback_support.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Varied_Dialog_Pkg::Callbacks {

// GTK emits "toggled" for the button that goes off as well as for the one that comes on, so one
// change of kind runs this twice. The kind is read afresh from the buttons each time, which makes
// the repeated call harmless.
void On_Kind_Toggled() {
    Varied_Dialog_Record& dialog = *Varied_Dialog();
    // The frequency button is not tested: 0 is what remains when none of the other four is active.
    Varied_Kind = dialog.Logarithm_Radio->get_active()    ? 1
                  : dialog.Length_Radio->get_active()     ? 2
                  : dialog.Over_Under_Radio->get_active() ? 3
                  : dialog.Most_Equal_Radio->get_active() ? 4
                                                          : 0;
    // Must follow the assignment, since Update_Range takes the kind from Varied_Kind and not from
    // the buttons.
    Update_Range();
}

void Update_Range() {
    Varied_Dialog_Record& dialog = *Varied_Dialog();
    const int n = dialog.Division_Spin->get_value_as_int();
    // Relies on the three series kinds having the lowest numbers, 0 to 2. Only they use a first
    // interval; only kind 3 uses the two steps.
    const bool series = Varied_Kind <= 2;
    dialog.First_Label->set_sensitive(series);
    dialog.First_Entry->set_sensitive(series);
    dialog.Steps_Box->set_sensitive(Varied_Kind == 3);
    if (!series) {
        dialog.Range_Label->set_text("");
        Orvel_Tooltips::Set_Tooltip(*dialog.Octave_Entry, "Last tone, must be rational and preferably superparticular");
        // Kind 3 runs a command of its own and so has its own help; kind 4 shares the subjects of
        // the three series.
        dialog.Set_Help_Subject(Varied_Kind == 3 ? "HARMONIC/OVER_UNDER" : Equaltemp_Subjects);
        return;
    }
    // The octave's "changed" signal comes with every edit, so a half-typed pitch is an ordinary
    // case here and must not raise a message.
    try {
        dialog.Range_Label->set_text(Monotonic_Range(Varied_Kind, n, dialog.Octave_Entry->get_text().raw()));
    } catch (const Orvel_Error&) {
        dialog.Range_Label->set_text("");  // no pitch, or out of range: no hint
        return;
    }
    Orvel_Tooltips::Set_Tooltip(*dialog.Octave_Entry, "Last tone, can be any value");
    dialog.Set_Help_Subject(Equaltemp_Subjects);
}

void Apply() {
    Varied_Dialog_Record& dialog = *Varied_Dialog();
    const std::string octave = dialog.Octave_Entry->get_text().raw();
    const std::string n = Int_Utilities::Image(dialog.Division_Spin->get_value_as_int());
    const std::string first = dialog.First_Entry->get_text().raw();
    // Stored before the command runs, so the choice is kept even when the command fails.
    Varied_Normalize = dialog.Normalize_Check->get_active();
    const std::string parameters = n + " " + octave + " " + first;
    std::string line;
    switch (Varied_Kind) {
        case 1:
            line = "equaltemp/logarithmic" + parameters;
            break;
        case 2:
            line = "equaltemp/length" + parameters;
            break;
        case 3:
            // The answers to the prompts for the size, the formal octave and the two steps.
            Callback_Support::Queue_Answer(n);
            // Prompts take the queued answers in order, so size, octave, numerator step and
            // denominator step must stay in this sequence and be queued before Submit.
            Callback_Support::Queue_Answer(octave);
            Callback_Support::Queue_Answer(dialog.Num_Step_Spin->get_text().raw());
            Callback_Support::Queue_Answer(dialog.Den_Step_Spin->get_text().raw());
            line = "harmonic/over_under";
            break;
        case 4:
            // This kind has no first interval, so that field's text is left out.
            line = "equaltemp/fractional" + n + " " + octave;
            break;
        default:
            line = "equaltemp/frequency" + parameters;
            break;
    }
    if (!Dialog_Base::Submit(line, Dialog_Base::Success_Test::Command_Failed)) return;
    // Normalizing comes before the listing, so that the scale shown is the normalized one.
    if (Varied_Normalize) Callback_Support::Execute_Command("normalize");
    Callback_Support::Show_Scale();
}

}  // namespace Varied_Dialog_Pkg::Callbacks
