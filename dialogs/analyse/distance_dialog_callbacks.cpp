// The handlers of the "Show Distance" dialog.
#include <string>

#include "dialogs/analyse/distance_dialog.hpp"
#include "gui/callback_support.hpp"
#include "gui/small_labels.hpp"

namespace Distance_Dialog_Pkg::Callbacks {

void Apply() {
    Distance_Dialog_Record& dialog = *Distance_Dialog();
    const std::string pitch = Callback_Support::To_Program_Text(dialog.Pitch_Entry->get_text().raw());
    // The degree as the spin button shows it: a number typed and not yet confirmed goes too.
    const std::string degree = Callback_Support::To_Program_Text(dialog.Degree_Spin->get_text().raw());
    const bool temperings = dialog.Temperings_Check->get_active();
    if (pitch.empty()) return;
    if (Dialog_Base::Submit("show distance " + pitch + " " + degree))
        Hist_Combo_Pkg::Remember_Entry(*dialog.Pitch_Combo, Pitch_History);
    // SHOW TEMPERINGS changes nothing: it runs for the pitch whatever SHOW DISTANCE made of it.
    if (temperings) Callback_Support::Execute_Command("show temperings " + pitch);
}

void On_Degree_Changed() {
    Distance_Dialog_Record& dialog = *Distance_Dialog();
    Note_Label_Pkg::Update(*dialog.Degree_Note, dialog.Degree_Spin->get_value_as_int());
}

void Update() { On_Degree_Changed(); }

}  // namespace Distance_Dialog_Pkg::Callbacks
