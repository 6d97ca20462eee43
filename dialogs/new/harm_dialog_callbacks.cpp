// The handlers of the "New Harmonic Scale" window.
#include <string>

#include "dialogs/new/harm_dialog.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/orvel_tooltips.hpp"
#include "model/scale_bounded.hpp"
#include "model/scale_math.hpp"

namespace Harm_Dialog_Pkg::Callbacks {

namespace {

// The step text of the mode, as the command line writes it.
std::string Step_Text(Harm_Dialog_Record& dialog) {
    // The flags must be up to date here, which Set_Kind sees to before it counts. The three
    // branches take the same source and format as the three command lines in Apply, so the count
    // and the command agree.
    if (Harm_Arithmetic) return dialog.Step_Entry->get_text().raw();
    if (Harm_Surd) return dialog.Step_Spin->get_text().raw();
    return Scale_Math::Float_Image(dialog.Step_Spin->get_value(), 5);
}

}  // namespace

// The flags are written first because set_range below can move the spin button's value and so
// start Update_Count, which reads them. For example, a constant term of 0.5 becomes 1 when the
// user goes back to the skip kind.
void Set_Kind() {
    Harm_Dialog_Record& dialog = *Harm_Dialog();
    Harm_Arithmetic = dialog.Arithmetic_Radio->get_active();
    Harm_Surd = dialog.Surd_Radio->get_active();
    double lower = 0, upper = 0;
    // The range is read only to keep the upper bound, since set_range takes both ends.
    dialog.Step_Spin->get_range(lower, upper);
    if (Harm_Surd) {
        dialog.Step_Label->set_text_with_mnemonic(Orvel_Intl::Translate("Constant _term:"));
        Orvel_Tooltips::Set_Tooltip(*dialog.Step_Spin, "This will be added to the square root of the harmonic numbers");
        dialog.Step_Spin->set_range(0, upper);
    } else {
        dialog.Step_Label->set_text_with_mnemonic(Orvel_Intl::Translate("_Step:"));
        Orvel_Tooltips::Set_Tooltip(*dialog.Step_Spin, "A value higher than 1 means harmonics will be skipped");
        dialog.Step_Spin->set_range(1, upper);
    }
    // The label's mnemonic has to lead to the widget that is visible for this kind.
    if (Harm_Arithmetic) {
        dialog.Step_Label->set_mnemonic_widget(*dialog.Step_Entry);
    } else {
        dialog.Step_Label->set_mnemonic_widget(*dialog.Step_Spin);
    }
    Update_Count();
}

void Show_Step_Widget() {
    Harm_Dialog_Record& dialog = *Harm_Dialog();
    dialog.Step_Spin->set_visible(!Harm_Arithmetic);
    dialog.Step_Combo->set_visible(Harm_Arithmetic);
}

void On_Kind_Toggled() {
    Set_Kind();
    Show_Step_Widget();
}

// The first value is saved before it is overwritten. With 2 and 16 the fields pass through 16 and
// 16 to 16 and 2, and the count is refreshed after each change.
void On_Swap() {
    Harm_Dialog_Record& dialog = *Harm_Dialog();
    const double first = dialog.First_Spin->get_value();
    dialog.First_Spin->set_value(dialog.Last_Spin->get_value());
    dialog.Last_Spin->set_value(first);
}

// The normalize choice is stored here too, so it is kept even without an Apply. The overflow
// handler stands before the general one so that it gives its own message; other reader or
// generator errors are reported as a wrong step size.
void Update_Count() {
    Harm_Dialog_Record& dialog = *Harm_Dialog();
    const double first = dialog.First_Spin->get_value();
    const double last = dialog.Last_Spin->get_value();
    Harm_Normalize = dialog.Normalize_Check->get_active();
    try {
        const int32_t count = Tone_Count(first, last, Step_Text(dialog), Harm_Arithmetic, Harm_Surd, Harm_Normalize);
        std::string text = Orvel_Intl::Translate("Number of tones:") + Int_Utilities::Image(count);
        // From 2 to 16 is named an overtone series, from 16 to 2 an undertone series. An empty
        // result gets no name.
        if (count != 0) text += Orvel_Intl::Translate(last > first ? " (overtone series)" : " (undertone series)");
        // The widget name selects the red style, so it has to be cleared or the colour of an
        // earlier error would stay.
        dialog.Count_Label->set_name("");
        dialog.Count_Label->set_text(text);
    } catch (const Scale_Bounded::OVERFLOW&) {
        dialog.Count_Label->set_name("red_text");
        dialog.Count_Label->set_text(Orvel_Intl::Translate("Overflow in scale size"));
    } catch (const Orvel_Error&) {
        dialog.Count_Label->set_name("red_text");
        dialog.Count_Label->set_text(Orvel_Intl::Translate("Error in step size"));
    }
}

void Apply() {
    Harm_Dialog_Record& dialog = *Harm_Dialog();
    const std::string entry = dialog.Step_Entry->get_text().raw();
    Harm_Normalize = dialog.Normalize_Check->get_active();
    Harm_First = dialog.First_Spin->get_value();
    Harm_Last = dialog.Last_Spin->get_value();
    // No separators are added because each image brings its own leading blank, the one stripped
    // below before a step goes into the history.
    const std::string bounds = Scale_Math::Float_Image(Harm_First, 5) + Scale_Math::Float_Image(Harm_Last, 5);
    const double step = dialog.Step_Spin->get_value();
    std::string line;
    if (Harm_Arithmetic) {
        if (entry.empty()) return;  // no common difference: nothing to make
        line = "harmonic/arithmetic" + bounds + " " + entry;
    } else if (Harm_Surd) {
        line = "harmonic/surd" + bounds + " " + dialog.Step_Spin->get_text().raw();
    } else {
        line = "harmonic" + bounds + Scale_Math::Float_Image(step, 5);
    }
    // A failed command ends here, so neither the history nor "normalize" nor the display follows,
    // and the scale that was current is not normalized by mistake.
    if (!Dialog_Base::Submit(line, Dialog_Base::Success_Test::Command_Failed)) return;
    if (Harm_Arithmetic) {
        Hist_Combo_Pkg::Remember_Entry(*dialog.Step_Combo, Harm_Step_History);
    } else if (!Harm_Surd && step != 1.0) {
        // A skip step of 2.5 is remembered as "2.50000". Without the erase it would enter the
        // history with a blank in front.
        std::string image = Scale_Math::Float_Image(step, 5);
        image.erase(0, image.find_first_not_of(' '));
        Hist_Combo_Pkg::Add_To_History(image, *dialog.Step_Combo, Harm_Step_History);
    }
    if (Harm_Normalize) Callback_Support::Execute_Command("normalize");
    Callback_Support::Show_Scale();
}

void On_Open_Play() {
    Apply();
    Window_Registry::Show("Diamond_Dialog_Pkg");
}

}  // namespace Harm_Dialog_Pkg::Callbacks
