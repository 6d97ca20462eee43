// The handlers of the "New Rectangular Scale" window.
#include <string>

#include "dialogs/new/rect_dialog.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "model/scale_bounded.hpp"

namespace Rect_Dialog_Pkg::Callbacks {

// Sends the window's values as answers to the "rectangle" command, and shows the tone count those
// values would give. Apply and the two extra buttons share Apply_Succeeded, which queues the six
// answers in prompt order before it submits and runs the follow-up commands only on success.
// Update_Count submits nothing: it fills a Rectangle_Values and leaves the counting to Tone_Count.
bool Apply_Succeeded() {
    Rect_Dialog_Record& dialog = *Rect_Dialog();
    // As RECTANGLE asks: first, last and step of the numerators, then of the denominators.
    for (Gtk::SpinButton* spin : {dialog.First_Num_Spin, dialog.Last_Num_Spin, dialog.Num_Step_Spin, dialog.First_Den_Spin,
                                  dialog.Last_Den_Spin, dialog.Den_Step_Spin})
        Callback_Support::Queue_Answer(spin->get_text().raw());
    const char* line = dialog.Triangle_Radio->get_active()   ? "rectangle/triangle"
                       : dialog.Add_Radio->get_active()      ? "rectangle/add"
                       : dialog.Subtract_Radio->get_active() ? "rectangle/subtract"
                                                             : "rectangle";
    // Stored before the command runs, so the choice is kept even if it fails, and the code after
    // Submit needs no widget.
    Rect_Normalize = dialog.Normalize_Check->get_active();
    if (!Dialog_Base::Submit(line, Dialog_Base::Success_Test::Command_Failed)) return false;
    // Comes before Show_Scale, so that the normalized scale is the one shown.
    if (Rect_Normalize) Callback_Support::Execute_Command("normalize");
    Callback_Support::Show_Scale();
    return true;
}

void Apply() { Apply_Succeeded(); }

void Update_Count() {
    Rect_Dialog_Record& dialog = *Rect_Dialog();
    Rectangle_Values values;
    // First and last values are read as whole numbers, the steps with their decimals.
    values.first_num = dialog.First_Num_Spin->get_value_as_int();
    values.last_num = dialog.Last_Num_Spin->get_value_as_int();
    values.num_step = dialog.Num_Step_Spin->get_value();
    values.first_den = dialog.First_Den_Spin->get_value_as_int();
    values.last_den = dialog.Last_Den_Spin->get_value_as_int();
    values.den_step = dialog.Den_Step_Spin->get_value();
    values.add = dialog.Add_Radio->get_active();
    values.subtract = dialog.Subtract_Radio->get_active();
    values.triangle = dialog.Triangle_Radio->get_active();
    values.normalize = dialog.Normalize_Check->get_active();
    try {
        const int32_t count = Tone_Count(values);
        // Undoes the name set by an earlier overflow; otherwise a valid count would still appear
        // in red.
        dialog.Count_Label->set_name("");
        dialog.Count_Label->set_text(Orvel_Intl::Translate("Number of tones:") + Int_Utilities::Image(count));
    } catch (const Scale_Bounded::OVERFLOW&) {
        dialog.Count_Label->set_name("red_text");
        dialog.Count_Label->set_text(Orvel_Intl::Translate("Overflow in scale size"));
    }
}

void On_Show_Diagram() {
    // The diagram is drawn from the current scale, so after a failed command it would show an
    // older one.
    if (Apply_Succeeded()) Callback_Support::Execute_Command("lattice/diamond");
}

void On_Open_Play() {
    Apply_Succeeded();
    Window_Registry::Show("Diamond_Dialog_Pkg");
}

}  // namespace Rect_Dialog_Pkg::Callbacks
