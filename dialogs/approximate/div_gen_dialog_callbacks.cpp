// The handlers of the "Find Linear Temperament Approximation" dialog.
#include <cmath>
#include <optional>
#include <utility>
#include <string>

#include "analysis/generator_steps.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/approximate/div_gen_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/window_registry.hpp"
#include "model/pitches.hpp"
#include "model/scale_math.hpp"

namespace Div_Gen_Dialog_Pkg::Callbacks {

namespace {

// Turns the texts of the dialog into base 2 logarithms and makes from them the result line, a new
// step count, an exact generator or a command. Input is read in two ways. Read_Inputs serves the
// live result and the try buttons: its errors reach the caller, which ignores those that
// Is_Input_Failure recognises and throws the rest again. Generator_And_Period serves the horogram
// and convergents buttons and reports bad text in an error box. A handler that changes the count
// or the generator only sets the widget; the widget's change signal then brings Show_Result.
std::string Text_Of(Gtk::Entry& entry) { return Callback_Support::To_Program_Text(entry.get_text().raw()); }

// The failures of typing: an input that does not read, periods that are no 32-bit integer.
bool Is_Input_Failure(const Orvel_Error& error) {
    // The comparison uses full names, so one test covers errors that come from several units. An
    // error that is not listed here is thrown again by Move, Show_Result and On_Set_Exact, and a
    // new kind of typing failure has to be added to the list to be ignored.
    const std::string& name = error.Full_Name();
    return name == "PITCH_CALCULATOR.SYNTAX_ERROR" || name == "MATH_EXCEPTIONS.COMPUTE_ERROR" ||
           name == "MATH_EXCEPTIONS.ARGUMENT_ERROR" || name == "SCALE_DESKTOP.PITCH_NO_ERROR" ||
           name == "SCALE_DESKTOP.PARAMETER_ERROR" || name == "CONSTRAINT_ERROR";
}

// The inputs of a result, read from the entries (the errors of the readers pass).
struct Inputs {
    // Target, generator and period are base 2 logarithms: 2/1 is 1.0 and 3/2 is about 0.585.
    // Generator steps and periods can therefore be added and multiplied as plain numbers.
    double target = 0.0;
    int32_t steps = 0;
    double generator = 0.0;
    double period = 0.0;
};

Inputs Read_Inputs() {
    Div_Gen_Dialog_Record& dialog = *Div_Gen_Dialog();
    Inputs inputs;
    inputs.target = Pitches::Log2_Of(Scale_Desktop::Pitch_Parameter(Text_View(Text_Of(*dialog.Pitch_Entry))));
    // The spin gives a double. Rounding before the cast keeps a value such as 6.9999999 from being
    // cut to 6.
    inputs.steps = static_cast<int32_t>(std::round(dialog.Steps_Spin->get_value()));
    inputs.generator = Pitches::Log2_Of(Callback_Support::Evaluate_Pitch_Expression(Text_Of(*dialog.Generator_Entry)));
    inputs.period = Pitches::Log2_Of(Callback_Support::Evaluate_Pitch_Expression(Text_Of(*dialog.Octave_Entry)));
    return inputs;
}

// The generator and the formal octave as the action buttons read them (an error box for a text
// that does not read); nothing then.
std::optional<std::pair<double, double>> Generator_And_Period() {
    Div_Gen_Dialog_Record& dialog = *Div_Gen_Dialog();
    try {
        // The dialog is passed along for the error box. When the generator does not read, the
        // octave is not tried, so one click brings at most one box.
        const double generator = Pitches::Log2_Of(Callback_Support::Get_Pitch_Expression(Text_Of(*dialog.Generator_Entry), &dialog));
        const double period = Pitches::Log2_Of(Callback_Support::Get_Pitch_Expression(Text_Of(*dialog.Octave_Entry), &dialog));
        return std::pair{generator, period};
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
    } catch (const Scale_Desktop::PITCH_NO_ERROR&) {
    }
    return std::nullopt;
}

// A blank takes the place of the sign, so the numbers keep their width when the sign changes: 4
// gives " 4" and -4 gives "-4".
std::string Integer_Image(int32_t n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

void Move(int direction) {
    Div_Gen_Dialog_Record& dialog = *Div_Gen_Dialog();
    // Declared outside the try block so that only the reading is guarded; an error from the search
    // itself is passed on.
    Inputs inputs;
    try {
        inputs = Read_Inputs();
    } catch (const Orvel_Error& error) {
        if (!Is_Input_Failure(error)) throw;
        return;  // the try box is greyed then
    }
    // Setting the spin is enough, because its change signal renews the result line. When the
    // search returns the count it was given, nothing changes.
    dialog.Steps_Spin->set_value(Generator_Steps::Search(inputs.target, inputs.steps, inputs.generator, inputs.period,
                                                         Scale_Desktop::Max_Diff, direction));
}

}  // namespace

void On_Calculate() {
    Div_Gen_Dialog_Record& dialog = *Div_Gen_Dialog();
    const std::string pitch = Text_Of(*dialog.Pitch_Entry);
    const std::string octave = Text_Of(*dialog.Octave_Entry);
    const std::string generator = Text_Of(*dialog.Generator_Entry);
    // Stored before the test for an empty pitch, so the choice is kept even when no command is
    // sent.
    First_Only = dialog.First_Check->get_active();
    if (pitch.empty()) return;
    const std::string verb = First_Only ? "divide/first_gen " : "divide/generator ";
    // The texts go out as typed, without being evaluated here. Pitch 5/4, generator 3/2 and octave
    // 2/1 with the box unticked give "divide/generator 5/4 3/2 2/1".
    if (Dialog_Base::Submit(verb + pitch + " " + generator + " " + octave))
        Hist_Combo_Pkg::Remember_Entry(*dialog.Pitch_Combo, Pitch_History);
}

void Show_Result() {
    Div_Gen_Dialog_Record& dialog = *Div_Gen_Dialog();
    try {
        const Inputs inputs = Read_Inputs();
        const Generator_Steps::Result result =
            Generator_Steps::Compute(inputs.target, inputs.steps, inputs.generator, inputs.period);
        dialog.Result_Label->set_text("[" + Integer_Image(result.Periods) + " " + Integer_Image(inputs.steps) + "] " +
                                      Scale_Math::Cents_Image(result.Approximation, 4, true) +
                                      Orvel_Intl::Translate(", diff. ") + Scale_Math::Cents_Image(result.Difference, 4, true));
        dialog.Try_Box->set_sensitive(true);
        // On_Set_Exact divides by the step count, so its button stays greyed at zero even though
        // the box around it is sensitive.
        dialog.Exact_Button->set_sensitive(inputs.steps != 0);
    } catch (const Orvel_Error& error) {
        if (!Is_Input_Failure(error)) throw;
        // The old text is removed so that it cannot be taken for the result of the present inputs.
        dialog.Result_Label->set_text("");
        dialog.Try_Box->set_sensitive(false);
    }
}

void On_Generator_Selected() {
    Div_Gen_Dialog_Record& dialog = *Div_Gen_Dialog();
    const std::string period = Fifth_Entry_Pkg::Selected_Value(*dialog.Generator_Combo);
    // A typed generator ("<>") and a row without a period ("$0", the empty row) leave the formal
    // octave as it is.
    if (!period.empty() && period != "<>") dialog.Octave_Entry->set_text(period);
}

void On_Previous() { Move(-1); }
void On_Next() { Move(+1); }
void On_Set_Zero() { Div_Gen_Dialog()->Steps_Spin->set_value(0); }

void On_Set_Exact() {
    Div_Gen_Dialog_Record& dialog = *Div_Gen_Dialog();
    try {
        const Inputs inputs = Read_Inputs();
        // The division below needs a count other than zero, whatever the state of the button.
        if (inputs.steps == 0) return;
        const Generator_Steps::Result result =
            Generator_Steps::Compute(inputs.target, inputs.steps, inputs.generator, inputs.period);
        // The period count found with the present generator is kept and the generator is solved
        // from target = steps * generator + periods * period. For 5/4 with 4 steps, -2 periods and
        // octave 2/1 this is (0.321928 + 2) / 4 = 0.580482, or 696.578428 cents.
        const double exact = (inputs.target - result.Periods * inputs.period) / inputs.steps;
        // Six decimals leave an error of at most 0.0000005 cent per step. The new text sets off
        // the entry's change signal, which shows the remaining difference.
        dialog.Generator_Entry->set_text(Globals::Trim_Leading_Blanks(Scale_Math::Cents_Image(exact, 6, false)));
    } catch (const Orvel_Error& error) {
        if (!Is_Input_Failure(error)) throw;
    }
}

void On_Near_Generator() {
    Div_Gen_Dialog_Record& dialog = *Div_Gen_Dialog();
    try {
        // Called only for its check and its error box; the value is dropped, since the command
        // receives the text as typed.
        Callback_Support::Get_Pitch_Expression(Text_Of(*dialog.Generator_Entry), &dialog);
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        return;
    } catch (const Scale_Desktop::PITCH_NO_ERROR&) {
        return;
    }
    Callback_Support::Execute_Command("lineartemp/nearest " + Text_Of(*dialog.Generator_Entry) + " " +
                                      Text_Of(*dialog.Octave_Entry));
}

void On_Horogram() {
    Div_Gen_Dialog_Record& dialog = *Div_Gen_Dialog();
    const int steps = dialog.Steps_Spin->get_value_as_int();
    const auto sizes = Generator_And_Period();
    if (!sizes) return;
    Window_Registry::Show("Hora_Dialog_Pkg.Show_Horogram",
                          {Scale_Math::Float_Image(sizes->first, 16), Scale_Math::Float_Image(sizes->second, 16),
                           std::to_string(steps < 0 ? steps : 0)});
}

void On_Show_Convergents() {
    const auto sizes = Generator_And_Period();
    // A formal octave of 1/1 has the logarithm 0 and cannot be the divisor below.
    if (!sizes || sizes->second == 0.0) return;
    // The quotient is the generator as a fraction of the period, without its sign: 3/2 gives about
    // 0.585 with a period of 2/1 and about 0.292 with 4/1.
    Callback_Support::Execute_Command("convergents/semi" + Scale_Math::Float_Image(std::fabs(sizes->first / sizes->second), 16) +
                                      " 2/1 1.0E-10");
}

void Update() {
    Div_Gen_Dialog_Record* dialog = Div_Gen_Dialog();
    if (dialog == nullptr) return;
    // Zero stands for no maximum, so it gets its own wording instead of being shown as 0 cents.
    dialog->Max_Diff_Label->set_text(Scale_Desktop::Max_Diff == 0.0
                                         ? Orvel_Intl::Translate("Maximum difference: none")
                                         : Orvel_Intl::Translate("Maximum difference: ") +
                                               Scale_Math::Cents_Image(Scale_Desktop::Max_Diff, 4, true));
}

}  // namespace Div_Gen_Dialog_Pkg::Callbacks
