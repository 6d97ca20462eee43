// The handlers of the "Quantize" dialog.
#include <string>

#include "desktop/scale_desktop.hpp"
#include "dialogs/modify/quantize_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/window_registry.hpp"

namespace Quantize_Dialog_Pkg::Callbacks {

namespace {

using Dialog_Base::Success_Test;

// The qualifiers of the resolution and the method, in this order.
std::string Qualifiers(const Quantize_Dialog_Record& dialog) {
    std::string qualifiers;
    if (dialog.Step_Size_Radio->get_active()) {
        qualifiers = "/pitch";
    } else if (dialog.Linear_Radio->get_active()) {
        qualifiers = "/linear";
    }
    if (dialog.Floor_Radio->get_active()) {
        qualifiers += "/truncate";
    } else if (dialog.Best_Radio->get_active()) {
        qualifiers += "/best";
    } else if (dialog.Ceiling_Radio->get_active()) {
        qualifiers += "/ceiling";
    } else if (dialog.Consistent_Radio->get_active()) {
        qualifiers += "/consistent";
    }
    return qualifiers;
}

}  // namespace

void Apply() {
    Quantize_Dialog_Record& dialog = *Quantize_Dialog();
    const std::string resolution = Callback_Support::To_Program_Text(dialog.Resolution_Entry->get_text().raw());
    if (resolution.empty()) return;
    const bool intervals = dialog.Intervals_Radio->get_active();
    std::string line = "quantize" + Qualifiers(dialog) + " " + resolution;
    if (dialog.Current_Scale_Radio->get_active()) {
        line += " %n";
        // After the collapse the scale whose octave counts is the second undo slot's.
        if (intervals) line += "%" + std::to_string(Scale_Desktop::Scale_Count() + 2);
    }
    // A collapse that failed left the pitches as they were: quantizing and erecting them would
    // turn them into another scale.
    if (intervals && !Dialog_Base::Submit("collapse", Success_Test::Command_Failed)) return;
    bool passed = Dialog_Base::Submit(line);
    // The erection puts the scale back together, whatever the quantization did.
    if (intervals) passed = Dialog_Base::Submit("collapse/erect") && passed;
    if (passed) Hist_Combo_Pkg::Remember_Entry(*dialog.Resolution_Combo, Resolution_History);
}

void Adjust_To_Mode() {
    Quantize_Dialog_Record& dialog = *Quantize_Dialog();
    const char* label = "Resol_ution:";
    const char* tooltip = "Enter number of logarithmic steps per octave";
    if (dialog.Step_Size_Radio->get_active()) {
        label = "_Step:";
        tooltip = "Enter logarithmic quantization step";
    } else if (dialog.Linear_Radio->get_active()) {
        label = "Linear _step:";
        tooltip = "Enter quantization step for relative frequency";
    }
    dialog.Resolution_Label->set_text_with_mnemonic(Orvel_Intl::Translate(label));
    Orvel_Tooltips::Set_Tooltip(*dialog.Resolution_Entry, tooltip);
}

void On_Step_Size_Toggled() { Adjust_To_Mode(); }

void On_Linear_Toggled() {
    Quantize_Dialog_Record& dialog = *Quantize_Dialog();
    const bool linear = dialog.Linear_Radio->get_active();
    if (linear && (dialog.Best_Radio->get_active() || dialog.Consistent_Radio->get_active()))
        dialog.Nearest_Radio->set_active(true);
    dialog.Best_Radio->set_sensitive(!linear);
    dialog.Consistent_Radio->set_sensitive(!linear);
    Adjust_To_Mode();
}

void On_Fit_To_Mode() {
    // Read first: the window may go while the listing runs.
    Quantize_Dialog_Record& dialog = *Quantize_Dialog();
    const std::string resolution = Callback_Support::To_Program_Text(dialog.Resolution_Entry->get_text().raw());
    const bool steps = !dialog.Step_Size_Radio->get_active() && !dialog.Linear_Radio->get_active();
    Callback_Support::Execute_Command("fit/mode");
    if (!resolution.empty() && steps) Callback_Support::Execute_Command("fit/mode " + resolution);
}

bool On_Project_Hint_Pressed(GdkEventButton*) {
    Window_Registry::Show("Project_Dialog_Pkg.Show_Val");
    return false;
}

}  // namespace Quantize_Dialog_Pkg::Callbacks
