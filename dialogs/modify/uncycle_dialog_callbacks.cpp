// The handlers of the "Uncycle" dialog.
#include <algorithm>
#include <cmath>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "dialogs/modify/uncycle_dialog.hpp"
#include "model/scale_bounded.hpp"

namespace Uncycle_Dialog_Pkg::Callbacks {

void Apply() {
    Uncycle_Dialog_Record& dialog = *Uncycle_Dialog();
    Callback_Support::Execute_Command("uncycle " + dialog.Degree_Spin->get_text().raw() + " " + dialog.Down_Spin->get_text().raw());
}

void Update() {
    Uncycle_Dialog_Record* open = Uncycle_Dialog();
    if (open == nullptr) return;
    Uncycle_Dialog_Record& dialog = *open;
    const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
    const int n = Scale_Bounded::Length(scale);
    // Never below the degree's lower bound, 1, so that a scale of at most one note leaves a
    // range to choose in. A value above the new bound comes down to it (the degree's change runs
    // this routine again).
    const int upper = std::max(1, n - 1);
    dialog.Down_Spin->set_range(0, upper);
    dialog.Degree_Spin->set_range(1, upper);
    const int d = static_cast<int>(std::lround(dialog.Degree_Spin->get_value()));
    const bool generator = Is_Generator(d, n);
    dialog.Ok_Button->set_sensitive(generator);
    dialog.Apply_Button->set_sensitive(generator);
    if (generator) {
        dialog.Generator_Label->set_text(Dialog_Base::Pitch_Text(Scale_Bounded::Pitch_Of(scale, d), true, 3));
        dialog.Generator_Label->set_name("");
    } else {
        Dialog_Base::Show_Status(*dialog.Generator_Label, n > 0 ? "(not a generator)" : "(scale is empty)", n > 0);
    }
}

}  // namespace Uncycle_Dialog_Pkg::Callbacks
