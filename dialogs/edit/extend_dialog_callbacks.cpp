// The handlers of the "Change Size" dialog.
#include <cmath>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "dialogs/edit/extend_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "model/scale_bounded.hpp"

namespace Extend_Dialog_Pkg::Callbacks {

void Apply() {
    if (Extend_Dialog() == nullptr) return;
    Callback_Support::Execute_Command("extend " + Extend_Dialog()->Size_Spin->get_text().raw());
}

void Update() {
    Extend_Dialog_Record* dialog = Extend_Dialog();
    if (dialog == nullptr) return;
    const Scale_Bounded::Scale& current = Scale_Desktop::Current_Scale();
    dialog->Size_Spin->set_value(Scale_Bounded::Length(current));
    dialog->Extend_Button->set_sensitive(!Pitches::Is_Unison(Scale_Bounded::Period(current)));
    // The label and "_Double" follow the number also when setting it changed nothing.
    On_Size_Changed();
}

void Show_Period(int32_t n) {
    Extend_Dialog_Record* dialog = Extend_Dialog();
    if (dialog == nullptr) return;
    std::string text;
    if (n == 0) {
        text = Orvel_Intl::Translate(" 1/1 (clear scale)");
    } else {
        try {
            text = Dialog_Base::Pitch_Text(Scale_Bounded::Pitch_Of(Scale_Desktop::Current_Scale(), n), true, 3);
        } catch (const Orvel_Error&) {
            // So many periods that no pitch holds them: EXTEND reports it when applied.
        }
    }
    dialog->Period_Label->set_text(text);
}

void On_Size_Changed() {
    Extend_Dialog_Record* dialog = Extend_Dialog();
    if (dialog == nullptr) return;
    const int32_t n = static_cast<int32_t>(std::lround(dialog->Size_Spin->get_value()));
    Show_Period(n);
    dialog->Double_Button->set_sensitive(n < Scale_Desktop::Max_Scale_Size());
}

void On_Double() {
    Extend_Dialog_Record* dialog = Extend_Dialog();
    if (dialog == nullptr) return;
    dialog->Size_Spin->set_value(2 * dialog->Size_Spin->get_value());
}

void On_Half() {
    Extend_Dialog_Record* dialog = Extend_Dialog();
    if (dialog == nullptr) return;
    const int n = dialog->Size_Spin->get_value_as_int();
    if (n < 2) return;
    // A whole number: the spin shows no decimals, so a half would show one number and send another.
    dialog->Size_Spin->set_value((n + 1) / 2);
}

void On_Extend_Octave() {
    Extend_Dialog_Record* dialog = Extend_Dialog();
    if (dialog == nullptr) return;
    const std::string octave = Callback_Support::To_Program_Text(dialog->Octave_Entry->get_text().raw());
    if (!octave.empty()) Callback_Support::Execute_Command("extend/absolute " + octave);
}

}  // namespace Extend_Dialog_Pkg::Callbacks
