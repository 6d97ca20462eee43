// The handlers of the "Extend Chord" dialog.
#include <string>

#include "dialogs/modify/extend_chord_dialog.hpp"
#include "gui/callback_support.hpp"

namespace Extend_Chord_Dialog_Pkg::Callbacks {

void Apply() {
    Extend_Chord_Dialog_Record& dialog = *Extend_Chord_Dialog();
    // Both texts as they stand: an empty chord goes in empty, and the command reports it.
    const std::string minimum = dialog.Present_Spin->get_text().raw();
    const std::string chord = Callback_Support::To_Program_Text(dialog.Chord_Entry->get_text().raw());
    Normalize = dialog.Normalize_Check->get_active();
    if (!Dialog_Base::Submit("extend/chord " + minimum + " " + chord)) return;
    if (Extend_Chord_Dialog_Record* open = Extend_Chord_Dialog()) Hist_Combo_Pkg::Remember_Entry(*open->Chord_Combo, Chord_History);
    if (Normalize) Callback_Support::Execute_Command("normalize");
    Callback_Support::Show_Scale();
}

}  // namespace Extend_Chord_Dialog_Pkg::Callbacks
