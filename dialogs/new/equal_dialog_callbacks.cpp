// The handlers of the "New Equal Temperament" dialog.
#include <algorithm>
#include <string>

#include "dialogs/new/equal_dialog.hpp"
#include "foundation/errors.hpp"
#include "foundation/int_utilities.hpp"
#include "gui/callback_support.hpp"
#include "gui/orvel_tooltips.hpp"
#include "model/scale_math.hpp"
#include "settings/orvel_ini.hpp"

namespace Equal_Dialog_Pkg::Callbacks {

namespace {

// The nearest whole number of a division (a half goes up).
int Nearest(double value) { return Scale_Math::Rounded_Quotient(value, 1.0); }

// The division as typed, a decimal comma sent as a point.
std::string Division_Text(const Equal_Dialog_Record& dialog) {
    // The text is taken, not the value, so the command gets the digits the field shows. In a
    // locale with a decimal comma a field showing 12,5 gives "12.5".
    std::string text = dialog.Division_Spin->get_text().raw();
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

}  // namespace

// LT is returned whatever the division is, because its parameters are set separately by Apply. The
// other kinds build a code from the prefix and the rounded division, so 12.5 looks for number 13.
// Unset takes the default branch and counts as En.
Pitch_Notations::Notation_Code Notation_For_Division() {
    const int n = Nearest(Equal_Dialog()->Division_Spin->get_value());
    switch (Notation_Kind) {
        case Notation_Kind_Type::LT: return Pitch_Notations::Notation_Code::LT;
        case Notation_Kind_Type::SA: return Pitch_Notations::Notation_Of_Text("SA", n);
        default: return Pitch_Notations::Notation_Of_Text("E", n);
    }
}

// Both the code and its title are fetched before any widget is touched, so a failure in either
// goes straight to the greyed state and never leaves a half-updated label.
void Update_Notation_Label() {
    Equal_Dialog_Record& dialog = *Equal_Dialog();
    try {
        const Pitch_Notations::Notation_Code code = Notation_For_Division();
        const std::string title = Pitch_Notations::Title_Of(code);
        dialog.Set_Notation_Check->set_sensitive(true);
        dialog.Notation_Label->set_text(std::string(Pitch_Notations::Code_Text(code)));
        dialog.Notation_Event_Box->set_tooltip_text(title);
    } catch (const Orvel_Error&) {
        // No system names this division: nothing can be set.
        dialog.Set_Notation_Check->set_sensitive(false);
        dialog.Notation_Label->set_text("");
    }
}

// The octave, division and tones are read into locals before the first command runs, and the later
// "set lt_pars" line uses the same octave and division as "equaltemp".
void Apply() {
    Equal_Dialog_Record& dialog = *Equal_Dialog();
    const std::string octave = dialog.Octave_Entry->get_text().raw();
    const double division = dialog.Division_Spin->get_value();
    const std::string division_text = Division_Text(dialog);
    const double tones = dialog.Tones_Spin->get_value();
    const std::string tones_text = dialog.Tones_Spin->get_text().raw();
    std::string line = "equaltemp " + division_text + " " + octave;
    // Values are compared, not texts. Division 12 with 12 tones sends "equaltemp 12 2/1", with 19
    // tones "equaltemp 12 2/1 19". A division of 12.5, which presets 13 tones, also sends its tone
    // count.
    if (division != tones) line += " " + tones_text;
    Callback_Support::Execute_Command(line);
    Set_Notation = dialog.Set_Notation_Check->get_active();
    Orvel_Ini::Set_Boolean("Eq_Set_Notation", Set_Notation);
    // A greyed check can still be active, so both conditions are needed. The stored setting above
    // keeps the user's choice even when this division has no system.
    if (Set_Notation && dialog.Set_Notation_Check->is_sensitive()) {
        Callback_Support::Execute_Command("set notation " + std::string(Pitch_Notations::Code_Text(Notation_For_Division())));
        // The current code is read back after the command, so the parameters are sent only when LT
        // really is in force.
        if (Pitch_Notations::Current_Code() == "LT")
            Callback_Support::Execute_Command("set lt_pars 1" + Int_Utilities::Image(Nearest(division)) + " 0 " + octave);
    }
    Callback_Support::Show_Scale();
}

// Each change of the division overwrites the tones, so a different number of tones has to be
// entered after the division.
void On_Division_Value_Changed() {
    Equal_Dialog_Record& dialog = *Equal_Dialog();
    // The tones' adjustment keeps them within 0 .. Max_Scale_Size.
    dialog.Tones_Spin->set_value(Nearest(dialog.Division_Spin->get_value()));
    Update_Notation_Label();
}

// Fractional input switches the notation check off, since a notation is found from a whole number.
// Going back to whole numbers does not switch it on again.
void On_Fractional_Toggled() {
    Equal_Dialog_Record& dialog = *Equal_Dialog();
    if (dialog.Fractional_Check->get_active()) {
        dialog.Division_Spin->set_digits(5);
        dialog.Set_Notation_Check->set_active(false);
    } else {
        dialog.Division_Spin->set_digits(0);
    }
}

// Only the sensitivity of the radio box changes here. Set_Notation itself waits for Apply, so
// closing the dialog without applying leaves the setting alone.
void On_Set_Notation_Toggled() {
    Equal_Dialog_Record& dialog = *Equal_Dialog();
    dialog.Notation_Box->set_sensitive(dialog.Set_Notation_Check->get_active());
}

// Going from LT to SA calls this with the LT button first, which sets LT again, and then with the
// SA button, which sets SA. The label is refreshed both times and ends up right.
void On_Notation_Toggled(Gtk::RadioButton& radio) {
    Equal_Dialog_Record& dialog = *Equal_Dialog();
    // Runs for the button switched off, then for the one switched on: the last call wins.
    if (&radio == dialog.LT_Radio)
        Notation_Kind = Notation_Kind_Type::LT;
    else if (&radio == dialog.SA_Radio)
        Notation_Kind = Notation_Kind_Type::SA;
    else
        Notation_Kind = Notation_Kind_Type::En;
    Update_Notation_Label();
}

void On_Data_Clicked() {
    Equal_Dialog_Record& dialog = *Equal_Dialog();
    Callback_Support::Execute_Command("equaltemp/data " + Division_Text(dialog) + " " + dialog.Octave_Entry->get_text().raw());
}

}  // namespace Equal_Dialog_Pkg::Callbacks
