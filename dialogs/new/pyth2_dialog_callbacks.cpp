// The handlers of the "New Temperament by Sliders" window.
#include "desktop/scale_desktop.hpp"
#include "desktop/slider_temperament.hpp"
#include "dialogs/new/pyth2_dialog.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/orvel_tooltips.hpp"
#include "model/scale_math.hpp"

namespace Pyth2_Dialog_Pkg::Callbacks {

namespace {

Pyth2_Dialog_Record& Dialog() { return *Pyth2_Dialog(); }

// The generator slider's handler (none while no slider has it).
sigc::connection Generator_Handler;

sigc::connection Connect_Slider(int i) {
    return Dialog().Adjustments[static_cast<std::size_t>(i - 1)]->signal_value_changed().connect(
        Callback_Support::Guarded([i] {
            if (Pyth2_Dialog() != nullptr) On_Slider_Value_Changed(i);
        }));
}

bool Has_Text(Gtk::Entry& entry) { return !entry.get_text().empty(); }

}  // namespace

void Connect_Generator_Handler(int i) {
    Generator_Handler.disconnect();
    Generator_Handler = Connect_Slider(i);
}

void On_Remove() {
    Generator_Handler.disconnect();
    Generator_Degree = 1;
    // The slider table goes with the window, and a window opens undrawn, in the generator mode:
    // a no-generator mode kept from the last window would leave Enter in the generator entry
    // adjusting sliders that no longer exist instead of drawing them.
    No_Generator = false;
}

void Set_Sensitivity(bool drawn) {
    Pyth2_Dialog_Record& dialog = Dialog();
    for (Gtk::Widget* widget : {static_cast<Gtk::Widget*>(dialog.Ok_Button), static_cast<Gtk::Widget*>(dialog.Apply_Button),
                                static_cast<Gtk::Widget*>(dialog.Horogram_Button), static_cast<Gtk::Widget*>(dialog.Down_Spin),
                                static_cast<Gtk::Widget*>(dialog.Down_Label), static_cast<Gtk::Widget*>(dialog.Up_Label)})
        widget->set_sensitive(drawn);
    dialog.Draw_Button->set_sensitive(!drawn);
}

void Show_Number_Up(int up) { Dialog().Up_Label->set_text(Slider_Temperament::Number_Up_Text(up)); }

void On_Draw_Sliders_Clicked() {
    try {
        Evaluate::Draw_Sliders();
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        return;  // the pitch's box said why
    }
    Set_Sensitivity(true);
    if (Apply_Immediately) Evaluate::Apply();
}

void On_Horogram_Clicked() {
    Window_Registry::Show("Hora_Dialog_Pkg.Show_Horogram", {Scale_Math::Float_Image(Evaluate::Horogram_Generator_Octaves, 16),
                                                            Scale_Math::Float_Image(Evaluate::Horogram_Period_Octaves, 16),
                                                            Int_Utilities::Image(Dialog().Down_Spin->get_value_as_int())});
}

void On_Get_Scale_Clicked() {
    const bool before = Apply_Immediately;
    Apply_Immediately = false;
    try {
        Evaluate::Get_Scale();
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
    }
    Apply_Immediately = before;
}

void On_Apply_Immediately_Toggled() {
    Apply_Immediately = Dialog().Apply_Immediately_Check->get_active();
    if (Apply_Immediately) Evaluate::Apply();
}

void On_Slider_Value_Changed(int i) {
    Pyth2_Dialog_Record& dialog = Dialog();
    if (i < 1 || i > static_cast<int>(dialog.Adjustments.size())) return;
    const Glib::RefPtr<Gtk::Adjustment>& adjustment = dialog.Adjustments[static_cast<std::size_t>(i - 1)];
    if (!No_Generator) {
        // A slider the user moves gives the generator; one the evaluation moved to show the
        // generator leaves the entry's text, its source, as it is.
        if (Evaluate::Sliders_Stable || !Evaluate::Slider_Shows_Generator(adjustment)) Evaluate::Show_Slider_Value(adjustment);
        if (Evaluate::Sliders_Stable) Evaluate::Show_Results(false);
        return;
    }
    if (Evaluate::Sliders_Stable && Scale_Size > 1) {
        Generator_Degree = i;
        Evaluate::Slider_Moved(adjustment, i);
    }
}

void On_Generator_Button_Toggled(Gtk::RadioButton* button) {
    Pyth2_Dialog_Record& dialog = Dialog();
    const bool active = button->get_active();
    Generator_Handler.disconnect();
    for (int i = 1; i < Scale_Size && i <= static_cast<int>(dialog.Sliders.size()); ++i) {
        const std::size_t at = static_cast<std::size_t>(i - 1);
        if (active && button == dialog.Generator_Buttons[at]) {
            Generator_Degree = i;
            Evaluate::Check_Deviation_Range();
            // The degree chosen becomes the generator as the window holds it: an exact ratio
            // stays a ratio, so the chain is rebuilt of ratios.
            Evaluate::Show_Degree_As_Generator(i);
            Evaluate::Show_Results(true);
            dialog.Sliders[at]->set_sensitive(true);
            dialog.Sliders[at]->grab_focus();
            Connect_Generator_Handler(i);
        } else if (!No_Generator) {
            dialog.Sliders[at]->set_sensitive(false);
        }
    }
    if (Scale_Size == dialog.Size_Spin->get_value_as_int()) dialog.Apply_Button->grab_default();
}

void On_No_Generator_Toggled() {
    Pyth2_Dialog_Record& dialog = Dialog();
    No_Generator = dialog.No_Generator_Button->get_active();
    if (No_Generator) {
        for (Gtk::Label* label : {dialog.Et_Pair_Label, dialog.Step_Label, dialog.Degree_Label}) label->set_text("");
        dialog.Generator_Entry->set_text("");
        dialog.Tones_Label->set_text(Orvel_Intl::Translate("tones"));
        dialog.Generator_Label->set_text_with_mnemonic(Orvel_Intl::Translate("_Last adjusted pitch:"));
        Orvel_Tooltips::Set_Tooltip(*dialog.Generator_Entry,
                                    Orvel_Intl::Translate("Press Enter to adjust last used slider with entered value.") + "\n" +
                                        Orvel_Intl::Translate("Slider cents step size in orvel.ini: Lineartemp_Slider_Step_Size 0.05"));
        for (int i = 1; i <= static_cast<int>(dialog.Sliders.size()); ++i) {
            const std::size_t at = static_cast<std::size_t>(i - 1);
            dialog.Slider_Handlers[at].disconnect();
            dialog.Slider_Handlers[at] = Connect_Slider(i);
            dialog.Sliders[at]->set_sensitive(true);
        }
        return;
    }
    dialog.Generator_Label->set_text_with_mnemonic(Orvel_Intl::Translate("Formal _fifth (generator):"));
    Orvel_Tooltips::Set_Tooltip(*dialog.Generator_Entry, Generator_Tooltip);
    for (std::size_t at = 0; at < dialog.Sliders.size(); ++at) {
        dialog.Slider_Handlers[at].disconnect();
        dialog.Sliders[at]->set_sensitive(false);
    }
}

void On_Deviation_Toggled() {
    Pyth2_Dialog_Record& dialog = Dialog();
    const std::string typed = dialog.Generator_Entry->get_text().raw();
    Deviation_Mode = dialog.Deviation_Button->get_active();
    Evaluate::Set_Ranges();
    if (No_Generator) {
        Evaluate::Set_Sliders();
        return;
    }
    dialog.Generator_Entry->set_text(typed);
    Evaluate::Show_Results(true);
}

void On_Size_Value_Changed() {
    Pyth2_Dialog_Record& dialog = Dialog();
    const int size = dialog.Size_Spin->get_value_as_int();
    const int most = size - 1;
    const bool was_drawn_size = dialog.Ok_Button->get_sensitive();
    const bool drawn_size = size == Scale_Size && Evaluate::Sliders_Drawn();
    // OK and Apply follow the size first: a down count lowered for a size that is not drawn is no
    // evaluation of the drawn chain (the count of a size 5 would build the 12 sliders' chain).
    Set_Sensitivity(drawn_size);
    int down = dialog.Down_Spin->get_value_as_int();
    const Glib::RefPtr<Gtk::Adjustment> adjustment = dialog.Down_Spin->get_adjustment();
    adjustment->set_upper(most);
    if (size == 2) {
        dialog.Down_Spin->set_value(0);
        down = 0;
    } else if (most < down) {
        dialog.Down_Spin->set_value(most);
        down = most;
    }
    Show_Number_Up(most - down);
    adjustment->changed();
    // Back at the drawn size, the down count may have been lowered on the way (12, 5, 2, 12 shows
    // down 0): the chain is built again from what the window shows, so that OK writes that.
    if (drawn_size && !was_drawn_size && !No_Generator) Evaluate::Show_Results(true);
    dialog.Draw_Button->grab_default();
}

void On_Down_Value_Changed() {
    Pyth2_Dialog_Record& dialog = Dialog();
    if (!dialog.Ok_Button->get_sensitive()) return;
    const int down = dialog.Down_Spin->get_value_as_int();
    Show_Number_Up(dialog.Size_Spin->get_value_as_int() - down - 1);
    if (Window_Registry::Is_Registered("Hora_Dialog_Pkg.Set_Steps_Down"))
        Window_Registry::Show("Hora_Dialog_Pkg.Set_Steps_Down", {Int_Utilities::Image(down)});
    if (!No_Generator) Evaluate::Show_Results(true);
}

void On_Generator_Entry_Activate() {
    Pyth2_Dialog_Record& dialog = Dialog();
    const std::string typed = Callback_Support::To_Program_Text(dialog.Generator_Entry->get_text().raw());
    try {
        if (!typed.empty()) Callback_Support::Get_Pitch(typed, &dialog);
        if (No_Generator) {
            if (!typed.empty()) Evaluate::Adjust_Slider(Generator_Degree);
            return;
        }
        if (Evaluate::Sliders_Drawn()) {
            Evaluate_Generator();
            return;
        }
        Evaluate::Draw_Sliders();
        Set_Sensitivity(true);
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
    }
}

void Generator_Entered() { On_Generator_Entry_Activate(); }

void Evaluate_Generator() {
    if (!No_Generator && Has_Text(*Dialog().Generator_Entry)) Evaluate::Show_Results(true);
}

bool On_Generator_Entry_Focus_Out() {
    Evaluate_Generator();
    return false;
}

void On_Generator_Combo_Changed() {
    Pyth2_Dialog_Record& dialog = Dialog();
    const std::string period = Fifth_Entry_Pkg::Selected_Value(*dialog.Generator_Combo);
    if (period.empty() || period == "<>") return;
    dialog.Period_Entry->set_text(period);
    Evaluate::Generator_Changed();
}

void On_Period_Combo_Changed() { Evaluate::Generator_Changed(); }

}  // namespace Pyth2_Dialog_Pkg::Callbacks
