// The handlers of the "Moment Of Symmetry" dialog.
#include <cmath>
#include <numeric>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "dialogs/tools/mos_dialog.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Mos_Dialog_Pkg::Callbacks {

namespace {

enum class Operation { One_Generator, One_Size, One_Even_Size, Random, All, All_Even };

// All_Radio is not asked: All is what remains when no other button is active, so a result comes
// back whatever state the group is in.
Operation Chosen(const Mos_Dialog_Record& dialog) {
    if (dialog.One_Generator_Radio->get_active()) return Operation::One_Generator;
    if (dialog.One_Size_Radio->get_active()) return Operation::One_Size;
    if (dialog.One_Even_Size_Radio->get_active()) return Operation::One_Even_Size;
    if (dialog.Random_Radio->get_active()) return Operation::Random;
    if (dialog.All_Even_Radio->get_active()) return Operation::All_Even;
    return Operation::All;
}

// A spin button's value to the nearest integer, halves away from zero.
long Value_Of(const Gtk::SpinButton& spin) { return std::lround(spin.get_value()); }

// The labels, tooltip and help subject of each operation.
struct Texts {
    const char* value_label;
    const char* value_tooltip;
    const char* hint;
    const char* help_subject;
};

constexpr const char* Generator_Tooltip = "Scale degree to be generator, cannot have common factor with parent size";
constexpr const char* Size_Tooltip = "Number of notes in MOS's to be shown or in result scale";

Texts Texts_Of(Operation operation) {
    switch (operation) {
        case Operation::One_Generator: return {"Genera_tor:", Generator_Tooltip, "", "MOS/SHOW\nMOS"};
        case Operation::One_Size: return {"Number of _tones:", Size_Tooltip, "", "MOS/ALL_SHOW\nMOS/SIZE"};
        case Operation::One_Even_Size: return {"Number of _tones:", Size_Tooltip, "", "MOS/FULL_SHOW"};
        case Operation::Random:
            return {"Minimum scale si_ze:", "Minimum size of random MOS of current scale, 1,2 = any size", "1 = any", "MOS/RANDOM"};
        // All and All_Even take no second value, so the generator texts here only fill a label and
        // a spin button that Update has made insensitive.
        case Operation::All: return {"Genera_tor:", Generator_Tooltip, "", "MOS/ALL_SHOW"};
        case Operation::All_Even: return {"Genera_tor:", Generator_Tooltip, "", "MOS/FULL_SHOW"};
    }
    return {"", "", "", ""};
}

// True while Update sets a spin button: the "value_changed" it causes updates nothing of its own.
bool Updating = false;

}  // namespace

// The steps depend on their order: bounds first, then the link between the two values, then the
// sensitivities, which must see the values that the first two steps left.
void Update(bool adjust) {
    Mos_Dialog_Record* open = Mos_Dialog();
    if (open == nullptr || Updating) return;
    Mos_Dialog_Record& dialog = *open;
    const Operation operation = Chosen(dialog);
    const long size = Scale_Desktop::Current_Length();
    const bool with_value = operation == Operation::One_Generator || operation == Operation::One_Size ||
                            operation == Operation::One_Even_Size || operation == Operation::Random;
    dialog.Value_Spin->set_sensitive(with_value);
    dialog.Value_Label->set_sensitive(with_value);
    dialog.Parent_Spin->set_sensitive(operation != Operation::Random);

    // set_range and set_value emit "value_changed" when they alter the value, and an Update called
    // from there returns at the test above instead of judging half-set values.
    Updating = true;
    try {
        double lower = 1;
        if (operation == Operation::One_Size || operation == Operation::One_Even_Size) lower = 2;
        double old_lower = 0, upper = 0;
        dialog.Value_Spin->get_range(old_lower, upper);
        dialog.Value_Spin->set_range(lower, upper);  // raises a value below the bound
        // Choosing Random starts its minimum at 1, which its hint calls any size; a refresh
        // without adjust keeps the number entered.
        if (operation == Operation::Random && adjust) dialog.Value_Spin->set_value(1);
        if (operation == Operation::One_Generator || operation == Operation::One_Size || operation == Operation::One_Even_Size) {
            const long parent = Value_Of(*dialog.Parent_Spin);
            const long value = Value_Of(*dialog.Value_Spin);
            // The second value stays below the parent size.
            if (parent <= value) {
                // With 12 in both, adjust turns the second value into 11, while a call without it
                // turns the parent into 13.
                if (adjust)
                    dialog.Value_Spin->set_value(static_cast<double>(parent - 1));
                else
                    dialog.Parent_Spin->set_value(static_cast<double>(value + 1));
            }
        }
    } catch (...) {
        // Without this reset each later Update would return at its first test and the dialog would
        // stop following its values.
        Updating = false;
        throw;
    }
    Updating = false;

    // The buttons follow the values as the spin buttons now show them.
    const long parent = Value_Of(*dialog.Parent_Spin);
    const long value = Value_Of(*dialog.Value_Spin);
    bool show = true, apply = false;
    switch (operation) {
        case Operation::One_Generator:
            // A generator that shares a factor with the parent returns too early: in 12, steps of
            // 8 reach just 0, 8 and 4, while steps of 7 reach all twelve degrees.
            show = std::gcd(parent, value) == 1;
            // Apply works on the current scale, not on the parent, hence the test against size:
            // with parent 31 and a scale of 12 notes, generator 11 passes both tests, but 10 can
            // be shown and not applied.
            apply = value < size && std::gcd(size, value) == 1;
            break;
        case Operation::One_Size:
            apply = value < size;
            break;
        case Operation::One_Even_Size:
            show = std::gcd(parent, value) == 1;
            break;
        case Operation::Random:
            show = false;
            apply = size > 2;
            break;
        case Operation::All:
        case Operation::All_Even:
            break;
    }
    dialog.Show_Button->set_sensitive(show);
    dialog.Apply_Button->set_sensitive(apply);

    if (!adjust) return;
    const Texts texts = Texts_Of(operation);
    dialog.Value_Label->set_text_with_mnemonic(Orvel_Intl::Translate(texts.value_label));
    Orvel_Tooltips::Set_Tooltip(*dialog.Value_Spin, texts.value_tooltip);
    dialog.Hint_Label->set_text(Orvel_Intl::Translate(texts.hint));
    dialog.Set_Help_Subject(texts.help_subject);
}

void Run(bool show) {
    Mos_Dialog_Record& dialog = *Mos_Dialog();
    const Operation operation = Chosen(dialog);
    // The parent goes out as the text in its entry, the second value as a number whose image
    // brings its own blank: with 31 and 12 the line is "mos/show 31 12".
    const std::string parent = Callback_Support::To_Program_Text(dialog.Parent_Spin->get_text().raw());
    const std::string value = Int_Utilities::Image(dialog.Value_Spin->get_value_as_int());
    if (show) {
        switch (operation) {
            case Operation::One_Generator: Callback_Support::Execute_Command("mos/show " + parent + value); break;
            case Operation::One_Size: Callback_Support::Execute_Command("mos/all_show " + parent + value); break;
            case Operation::One_Even_Size: Callback_Support::Execute_Command("mos/full_show " + parent + value); break;
            case Operation::All_Even: Callback_Support::Execute_Command("mos/full_show " + parent); break;
            case Operation::All:
            case Operation::Random: Callback_Support::Execute_Command("mos/all_show " + parent); break;
        }
        return;
    }
    // The last branch serves One_Generator; Update keeps Apply insensitive for the three
    // operations that only list.
    if (operation == Operation::One_Size)
        Callback_Support::Execute_Command("mos/size" + value + " 1");
    else if (operation == Operation::Random)
        Callback_Support::Execute_Command("mos/random" + value);
    else
        Callback_Support::Execute_Command("mos" + value);
    // The dialog is looked up afresh, not through the reference above, because the command may
    // have closed it.
    if (Mos_Dialog_Record* still = Mos_Dialog()) {
        still->Parent_Spin->set_value(Scale_Desktop::Current_Length());
        // set_value emits nothing when the parent already equals the new count, so this explicit
        // call is what refreshes the buttons in that case.
        Update(true);
    }
}

// Needs the dialog to be open; a count outside the spin button's range is clamped to the nearest
// bound.
void On_Get_From_Scale() { Mos_Dialog()->Parent_Spin->set_value(Scale_Desktop::Current_Length()); }

}  // namespace Mos_Dialog_Pkg::Callbacks
