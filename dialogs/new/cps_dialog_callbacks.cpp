// The handlers of the "New Combination Product Set" window.
#include <algorithm>
#include <string>

#include "dialogs/new/cps_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"

namespace Cps_Dialog_Pkg::Callbacks {

namespace {

int Count(Gtk::SpinButton& spin) { return spin.get_value_as_int(); }

std::string Verb(const Cps_Dialog_Record& dialog) {
    std::string verb = "cps";
    if (dialog.Corner_Radio->get_active()) verb += "/corner";
    if (dialog.Expanded_Radio->get_active()) verb += "/expanded";
    if (dialog.Stellated_Radio->get_active()) verb += "/stellated";
    if (dialog.Superstellated_Radio->get_active()) verb += "/superstellated";
    if (dialog.Linear_Radio->get_active()) verb += "/factor";
    return verb;
}

// A spin button's range that keeps its lower bound and takes the upper one, when it can hold a
// value at all (no factors: the widgets stay as they were). The value becomes the user's Wanted
// one as far as the range holds it: fewer factors lower it for a while, more bring it back.
void Set_Upper(Gtk::SpinButton& spin, int upper, int wanted) {
    double lower = 0, old_upper = 0;
    spin.get_range(lower, old_upper);
    if (upper < lower) return;
    spin.set_range(lower, upper);
    spin.set_value(std::clamp<double>(wanted, lower, upper));
}

}  // namespace

void Apply() {
    Cps_Dialog_Record& dialog = *Cps_Dialog();
    const std::string text = dialog.Factors_Entry->get_text().raw();
    const std::vector<std::string> factors = Callback_Support::Split_Items(text);
    const bool expanded = dialog.Expanded_Radio->get_active();
    Cps_Delete_Unison = dialog.Delete_Unison_Check->get_active();
    Cps_Normalize = dialog.Normalize_Check->get_active();
    if (factors.empty()) return;  // OK and Apply are insensitive then
    const std::string verb = Verb(dialog);
    // As CPS asks: the number of factors, the count (for an expanded set the first and the last),
    // then each factor.
    Callback_Support::Queue_Number(static_cast<int>(factors.size()));
    Callback_Support::Queue_Number(Count(*dialog.Combination_Spin));
    if (expanded) Callback_Support::Queue_Number(Count(*dialog.Last_Combination_Spin));
    for (const std::string& factor : factors) Callback_Support::Queue_Answer(factor);
    if (!Dialog_Base::Submit(verb)) return;
    Hist_Combo_Pkg::Remember_Entry(*dialog.Factors_Combo, Factors_History);
    if (Cps_Delete_Unison) Callback_Support::Execute_Command("delete 0");
    if (Cps_Normalize) Callback_Support::Execute_Command("normalize");
    Callback_Support::Show_Scale();
}

void Check_Factors() {
    Cps_Dialog_Record& dialog = *Cps_Dialog();
    const int factors = Callback_Support::Count_Items(dialog.Factors_Entry->get_text().raw());
    dialog.Adapting_Counts = true;
    struct Adapted {
        Cps_Dialog_Record& dialog;
        ~Adapted() { dialog.Adapting_Counts = false; }
    } adapted{dialog};
    // The first count first: its change moves the lower bound of the last count.
    Set_Upper(*dialog.Combination_Spin, factors, dialog.Wanted_Count);
    if (dialog.Expanded_Radio->get_active()) Set_Upper(*dialog.Last_Combination_Spin, factors, dialog.Wanted_Last_Count);
    dialog.Ok_Button->set_sensitive(factors > 0);
    dialog.Apply_Button->set_sensitive(factors > 0);
}

void On_Combination_Changed() {
    Cps_Dialog_Record& dialog = *Cps_Dialog();
    const int count = Count(*dialog.Combination_Spin);
    if (!dialog.Adapting_Counts) dialog.Wanted_Count = count;
    double lower = 0, upper = 0;
    dialog.Last_Combination_Spin->get_range(lower, upper);
    dialog.Last_Combination_Spin->set_range(count, std::max<double>(upper, count));
    if (Count(*dialog.Last_Combination_Spin) < count) dialog.Last_Combination_Spin->set_value(count);
}

void On_Last_Combination_Changed() {
    Cps_Dialog_Record& dialog = *Cps_Dialog();
    if (!dialog.Adapting_Counts) dialog.Wanted_Last_Count = Count(*dialog.Last_Combination_Spin);
}

void On_Expanded_Toggled() {
    Check_Factors();
    Cps_Dialog_Record& dialog = *Cps_Dialog();
    const bool expanded = dialog.Expanded_Radio->get_active();
    if (expanded) {
        dialog.Combination_Label->set_text_with_mnemonic(Orvel_Intl::Translate("First com_bination count:"));
        dialog.Last_Combination_Spin->set_value(Callback_Support::Count_Items(dialog.Factors_Entry->get_text().raw()));
    } else {
        dialog.Combination_Label->set_text_with_mnemonic(Orvel_Intl::Translate("Com_bination count:"));
    }
    dialog.Last_Combination_Label->set_sensitive(expanded);
    dialog.Last_Combination_Spin->set_sensitive(expanded);
}

void On_Get_Scale() {
    Cps_Dialog_Record& dialog = *Cps_Dialog();
    if (Dialog_Base::Get_Scale_Pitches(*dialog.Factors_Entry, &dialog)) dialog.Cents_Radio->set_active(true);
}

}  // namespace Cps_Dialog_Pkg::Callbacks
