// The handlers of the "Morph" window.
#include <cmath>
#include <string>

#include "construct/scale_manipulations.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/combine/morph_dialog.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/chord_play_hooks.hpp"
#include "gui/window_registry.hpp"
#include "settings/orvel_ini.hpp"

namespace Morph_Dialog_Pkg::Callbacks {

namespace {

// The combo reports -1 while no row is chosen, which counts here as row 0, the geometric mean. A
// row beyond the table would make at() throw, so the combo's rows must match Methods in order and
// number.
const Method& Active_Method(const Morph_Dialog_Record& dialog) {
    const int index = dialog.Method_Combo->get_active_row_number();
    return Methods.at(index < 0 ? 0 : static_cast<std::size_t>(index));
}

int32_t Memory(const Morph_Dialog_Record& dialog) { return static_cast<int32_t>(std::lround(dialog.With_Spin->get_value())); }

}  // namespace

// Needs an open window. The line takes the text of the spin buttons, not their values, so it
// carries the digits shown: memory 3 and factor 0,5 send "morph/rms 3 0.5" for the RMS row and
// "morph/egalize 3" for the egalize row.
void Apply() {
    Morph_Dialog_Record& dialog = *Morph_Dialog();
    const std::string memory = Callback_Support::To_Program_Text(dialog.With_Spin->get_text().raw());
    std::string factor = Callback_Support::To_Program_Text(dialog.Factor_Spin->get_text().raw());
    for (char& c : factor)
        if (c == ',') c = '.';
    const Method& method = Active_Method(dialog);
    std::string line = std::string(method.verb) + " " + memory;
    if (method.with_factor) line += " " + factor;
    Callback_Support::Execute_Command(line);
    // Kept as a number, and also after a method whose line has no factor.
    Last_Factor = dialog.Factor_Spin->get_value();
}

void Update() {
    Morph_Dialog_Record* dialog = Morph_Dialog();
    // A refresh may come while no window is open.
    if (dialog == nullptr) return;
    const int32_t with = Scale_Desktop::Length_Of(Memory(*dialog));
    const int32_t current = Scale_Desktop::Current_Length();
    Dialog_Base::Show_Status(*dialog->Size_Label,
                             Orvel_Intl::Translate("size:") + Int_Utilities::Image(with) +
                                 Orvel_Intl::Translate(" tones, current scale:") + Int_Utilities::Image(current),
                             with == 0 && current == 0);
    Update_Preview();
}

void Update_Preview() {
    Morph_Dialog_Record* dialog = Morph_Dialog();
    if (dialog == nullptr || !dialog->Slider_Check->get_active() || dialog->Slider_Held) return;
    // Morph_Scales works on this local copy. If it throws, the copy is dropped before Set_Chord,
    // so neither the desktop's scale nor the player gets a half-averaged chord.
    Scale_Bounded::Scale chord = Scale_Desktop::Current_Scale();
    try {
        Scale_Manipulations::Morph_Scales(chord, Scale_Desktop::Slot(Memory(*dialog)), Factor_Adjustment->get_value(),
                                          Active_Method(*dialog).mean);
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        return;  // a degree that cannot be averaged at this factor: the player keeps its chord
    }
    Chord_Play_Hooks::Set_Chord(chord);
}

void On_Method_Changed() {
    Morph_Dialog_Record& dialog = *Morph_Dialog();
    dialog.Factor_Spin->set_sensitive(Active_Method(dialog).with_factor);
    Update_Preview();
}

void On_Slider_Toggled() {
    Morph_Dialog_Record& dialog = *Morph_Dialog();
    const double upper = Orvel_Ini::Get_Float("Morph_Dialog_Upper", 2.0);
    const double lower = Orvel_Ini::Get_Float("Morph_Dialog_Lower", -1.0);
    const bool on = dialog.Slider_Check->get_active();
    dialog.Slider->set_sensitive(on);
    if (!on) {
        Factor_Adjustment->set_upper(Highest_Factor);
        Factor_Adjustment->set_lower(Lowest_Factor);
        Chord_Play_Hooks::Refresh_From_Spins();
        return;
    }
    // Moving a limit of the adjustment leaves its value alone, so the value is brought inside by
    // hand. With limits -1.0 and 2.0 a factor of 5.0 becomes 2.0, and 0.5 stays.
    Factor_Adjustment->set_upper(upper);
    if (Factor_Adjustment->get_value() > upper) Factor_Adjustment->set_value(upper);
    Factor_Adjustment->set_lower(lower);
    if (lower > Factor_Adjustment->get_value()) Factor_Adjustment->set_value(lower);
    Window_Registry::Show("Chord_Play_Dialog_Pkg", {"1"});
    // Opening the player lets events run: the window may have gone meanwhile.
    Morph_Dialog_Record* open = Morph_Dialog();
    if (open == nullptr) return;
    // A change of row emits the combo's changed signal, and On_Method_Changed ends in the preview.
    // When the row stays, the preview has to be called here.
    if (!Active_Method(*open).with_factor)
        open->Method_Combo->set_active(0);
    else
        Update_Preview();
    open->Slider->grab_focus();
    Callback_Support::Present_Window(*open);
}

}  // namespace Morph_Dialog_Pkg::Callbacks
