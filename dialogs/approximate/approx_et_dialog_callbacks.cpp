// The handlers of the "Approximate by Equal Temperament" dialog.
#include <string>

#include "construct/scale_compare.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/approximate/approx_et_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/orvel_tooltips.hpp"
#include "model/pitches.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_parameters.hpp"

namespace Approx_Et_Dialog_Pkg::Callbacks {

namespace {

using Pitch_Notations::Notation_Code;

std::string Name_Of(Notation_Code code) { return std::string(Pitch_Notations::Code_Text(code)); }

// Takes the text shown, not the spin button's value: a number just typed may not have been taken
// over as the value yet. Update_Labels works from the value instead.
std::string Division_Text() {
    return Callback_Support::To_Program_Text(Approx_Et_Dialog()->Division_Spin->get_text().raw());
}

}  // namespace

// The octave is passed on unevaluated, so the default gives "19 %n" and the interpreter resolves
// "%n".
std::string Division_And_Octave() {
    return Division_Text() + " " + Callback_Support::To_Program_Text(Approx_Et_Dialog()->Octave_Entry->get_text().raw());
}

void Update() {
    Approx_Et_Dialog_Record* dialog = Approx_Et_Dialog();
    if (dialog == nullptr) return;
    dialog->Get_Button->set_sensitive(Scale_Desktop::Current_Length() != 0);
}

// Also stores the three notation systems that On_Show_Scale and the notation button use later, so
// it must have run before either is clicked.
void Update_Labels() {
    Approx_Et_Dialog_Record& dialog = *Approx_Et_Dialog();
    const int division = dialog.Division_Spin->get_value_as_int();
    const std::string octave = Callback_Support::To_Program_Text(dialog.Octave_Entry->get_text().raw());
    const std::string et_name = " " + std::to_string(division) + "-tET";
    E_Notation = Pitch_Notations::Notation_Of_Text("E", division);
    SA_Notation = Pitch_Notations::Notation_Of_Text("SA", division);
    if (division == 13) {
        // Starts from the ordinary systems for 13 and replaces them only if the octave equals 3/1.
        // This runs at every change of the text, so an octave that is half typed or no pitch is
        // passed over silently and the ordinary systems stay.
        try {
            if (Pitches::Equal(Scale_Desktop::Pitch_Parameter(Text_View(octave)), Pitches::From_Integer(3))) {
                E_Notation = Notation_Code::BP;
                SA_Notation = Notation_Code::KL;
            }
        } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        } catch (const Scale_Desktop::PITCH_NO_ERROR&) {
        }
    }
    dialog.Generators_Button->set_sensitive(division > 1);
    dialog.Best_Button->set_sensitive(division > 1);
    // Only the fixed part of a label is translated; the division or system name is appended
    // afterwards, so one translation serves every division.
    auto label = [](std::string_view text) { return Orvel_Intl::Translate(text); };
    dialog.Fit_Mode_Button->Set_Label(label("Fit to _Mode of") + et_name);
    dialog.Fit_Keys_Button->Set_Label(label("Fit All _Keys to Mode of") + et_name);
    dialog.Fit_All_Button->Set_Label(label("Fit to _All Modes until") + et_name);
    dialog.Modes_Button->Set_Label(label("S_how Modes of") + et_name);
    // The setting is read at each call, so a changed prefix shows at the next change of division
    // or octave.
    Chosen_Notation = Orvel_Ini::Get_String("ET_Notation_Prefix", "E") == "E" ? E_Notation : SA_Notation;
    dialog.Notation_Button->Set_Label(label("Set N_otation to ") + Name_Of(Chosen_Notation));
    dialog.Difference_Button->Set_Label(label("Sho_w Difference with") + et_name);
    dialog.Show_E_Button->Set_Label(label("_Show Scale in ") + Name_Of(E_Notation));
    dialog.Show_SA_Button->Set_Label(label("_Show Scale in ") + Name_Of(SA_Notation));
    Orvel_Tooltips::Set_Tooltip(*dialog.Show_E_Button, label("Show the current scale with ") + Pitch_Notations::Title_Of(E_Notation));
    Orvel_Tooltips::Set_Tooltip(*dialog.Show_SA_Button, label("Show the current scale with ") + Pitch_Notations::Title_Of(SA_Notation));
}

void Submit_Division(std::string_view command) { Callback_Support::Execute_Command(std::string(command) + Division_Text()); }

// Takes both commands whole because the qualifier sits inside the text. With the check on,
// "show/consistent generators " becomes "show/consistent generators 19 %n".
void Submit_Consistent(std::string_view plain, std::string_view consistent) {
    const bool on = Approx_Et_Dialog()->Consistent_Check->get_active();
    Callback_Support::Execute_Command(std::string(on ? consistent : plain) + Division_And_Octave());
}

void On_Fit_All_Keys() {
    // Read before the command, which may change the spin button. The dialog is then fetched again,
    // since it may no longer be there.
    const double division = Approx_Et_Dialog()->Division_Spin->get_value();
    Callback_Support::Execute_Command("iterate/inv_key \"fit/mode " + Division_Text() + "\"");
    if (Approx_Et_Dialog_Record* dialog = Approx_Et_Dialog()) dialog->Division_Spin->set_value(division);
}

void On_Show_Scale(bool sa) {
    // The name is copied first, so all four commands work with one system even if the labels are
    // updated in between. The push must come before "set notation" and the pop after "show scale",
    // or the user's own notation would not come back.
    const std::string name = Name_Of(sa ? SA_Notation : E_Notation);
    Callback_Support::Execute_Command("push/attribute");
    Callback_Support::Execute_Command("set notation " + name);
    Callback_Support::Execute_Command("show scale");
    Callback_Support::Execute_Command("pop/attribute");
}

void On_Get_From_Scale() {
    const Scale_Compare::Equal_Division found =
        Scale_Compare::Equal_Division_Of(Scale_Desktop::Current_Scale(), Scale_Parameters::Max_ET_Mode());
    // Without a fit the division stays as it is.
    if (found.Found) Approx_Et_Dialog()->Division_Spin->set_value(found.N);
}

}  // namespace Approx_Et_Dialog_Pkg::Callbacks
