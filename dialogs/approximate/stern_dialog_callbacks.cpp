// The handlers of the Stern-Brocot and superparticular approximation dialog.
#include <string>

#include "desktop/scale_desktop.hpp"
#include "dialogs/approximate/stern_dialog.hpp"
#include "gui/callback_support.hpp"

namespace Stern_Dialog_Pkg::Callbacks {

void On_Calculate() {
    Stern_Dialog_Record& dialog = *Stern_Dialog();
    dialog.Pitch_Entry->grab_focus();
    const std::string pitch = Callback_Support::To_Program_Text(dialog.Pitch_Entry->get_text().raw());
    if (pitch.empty()) return;
    Pitches::Pitch value;
    try {
        value = Scale_Desktop::Pitch_Parameter(pitch);
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        return;
    } catch (const Scale_Desktop::PITCH_NO_ERROR&) {
        return;  // a pitch memory that does not exist is a mistyped pitch too
    }
    // The parents and children exist only for an exact ratio.
    if (!value.Is_Rational()) dialog.Parents_Check->set_active(false);
    Show_Parents = dialog.Parents_Check->get_active();
    const bool limited = dialog.Limit_Check != nullptr && dialog.Limit_Check->get_active();
    const std::string verb = Stern_Mode ? "ratio/stern " : limited ? "ratio/super/limited " : "ratio/super ";
    Callback_Support::Execute_Command(verb + pitch);
    if (Show_Parents) Callback_Support::Execute_Command("ratio/parents/children " + pitch);
}

void On_Convergents() {
    const std::string pitch = Stern_Dialog()->Pitch_Entry->get_text().raw();
    // A pitch with a point is in cents: the convergents window takes it so.
    static const std::string Cents_Kind = "Li_near value as cents";
    Window_Registry::Arguments arguments;
    if (!pitch.empty()) arguments = {pitch};
    if (pitch.find('.') != std::string::npos) arguments.push_back(Cents_Kind);
    Window_Registry::Show("Conv_Dialog_Pkg", arguments);
}

}  // namespace Stern_Dialog_Pkg::Callbacks
