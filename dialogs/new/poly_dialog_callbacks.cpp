// The handlers of the "New Polychordal Scale" dialog.
#include <cmath>

#include "dialogs/new/poly_dialog.hpp"
#include "gui/callback_support.hpp"

namespace Poly_Dialog_Pkg::Callbacks {

void Apply() {
    Poly_Dialog_Record& dialog = *Poly_Dialog();
    const std::string intervals = dialog.Intervals_Entry->get_text().raw();
    const bool disjunct = dialog.Disjunct_Radio->get_active();
    Last_Multiplicity = static_cast<int>(std::lround(dialog.Multiplicity_Spin->get_value()));
    if (intervals.empty()) return;
    Hist_Combo_Pkg::Remember_Entry(*dialog.Intervals_Combo, Intervals_History);
    // In the order POLYCHORD asks: the chord, the formal octave (empty: none), the
    // multiplicity, the chords downwards; as the fields show them.
    Callback_Support::Queue_Answer(intervals);
    Callback_Support::Queue_Answer(dialog.Octave_Entry->get_text().raw());
    Callback_Support::Queue_Answer(dialog.Multiplicity_Spin->get_text().raw());
    Callback_Support::Queue_Answer(dialog.Chords_Down_Spin->get_text().raw());
    Callback_Support::Execute_Command(disjunct ? "polychord/disjunct" : "polychord");
    Callback_Support::Show_Scale();
}

void On_Get_Scale() {
    Poly_Dialog_Record& dialog = *Poly_Dialog();
    Dialog_Base::Get_Scale_Pitches(*dialog.Intervals_Entry, &dialog);
}

void On_Multiplicity_Changed() {
    Poly_Dialog_Record& dialog = *Poly_Dialog();
    const double multiplicity = dialog.Multiplicity_Spin->get_value();
    const double down = dialog.Chords_Down_Spin->get_value();
    dialog.Chords_Down_Spin->set_range(0, multiplicity);
    if (down > multiplicity) dialog.Chords_Down_Spin->set_value(multiplicity);
}

}  // namespace Poly_Dialog_Pkg::Callbacks
