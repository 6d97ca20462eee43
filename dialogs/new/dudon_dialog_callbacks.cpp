// The handlers of the "New Dudon Scale" dialog.
#include "dialogs/new/dudon_dialog.hpp"
#include "gui/callback_support.hpp"

namespace Dudon_Dialog_Pkg::Callbacks {

void Apply() {
    Dudon_Dialog_Record& dialog = *Dudon_Dialog();
    const std::string commas = dialog.Comma_Entry->get_text().raw();
    if (commas.empty()) return;
    const bool normalize = dialog.Normalize_Check->get_active();
    // A field of blanks leaves the line without its commas: the command asks for them, and the
    // question waits for the user's answer (Submit is then false: a follow-up line would be
    // taken for it).
    const bool made = Dialog_Base::Submit("cps/dudon " + commas);
    Dudon_Normalize = normalize;
    // After a failure, or while the command waits for its commas, the follow-ups would change
    // the scale the user had.
    if (!made) return;
    Hist_Combo_Pkg::Remember_Entry(*dialog.Comma_Combo, Dudon_Comma_History);
    if (normalize) Callback_Support::Execute_Command("normalize");
    if (Dudon_Discard) Callback_Support::Execute_Command("discard/smallest");
    Callback_Support::Show_Scale();
}

void On_Discard_Toggled() {
    Dudon_Dialog_Record& dialog = *Dudon_Dialog();
    Dudon_Discard = dialog.Discard_Check->get_active();
    if (Dudon_Discard) dialog.Normalize_Check->set_active(true);
}

}  // namespace Dudon_Dialog_Pkg::Callbacks
