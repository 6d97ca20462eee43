// The handlers of the "Discard or Split" dialog.
#include <string>
#include <string_view>

#include "analysis/scale_intervals.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/modify/discard_dialog.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/scale_spin.hpp"
#include "model/pitches.hpp"

namespace Discard_Dialog_Pkg::Callbacks {

namespace {

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// The options that show the smallest step in the (greyed) entry.
bool Shows_Smallest(const Discard_Dialog_Record& dialog) {
    // Adjust_To_Mode uses this to grey the entry and Update to decide whether to overwrite it. The
    // two must agree, or typed text would be replaced.
    return dialog.Smallest_Radio->get_active() || dialog.Temper_Radio->get_active();
}

}  // namespace

// The three options that take no interval are handled first and return, so whatever the greyed
// entry shows, such as the smallest step, never gets into a command.
void Apply() {
    Discard_Dialog_Record& dialog = *Discard_Dialog();
    if (dialog.Smallest_Radio->get_active()) {
        Callback_Support::Execute_Command("discard/smallest");
        return;
    }
    if (dialog.Temper_Radio->get_active()) {
        // The number after its image's own leading blank.
        Callback_Support::Execute_Command("discard/temper" +
                                          Int_Utilities::Image(Scale_Spin_Pkg::Get_Scale_Number(*dialog.Scale_Number_Spin)));
        return;
    }
    if (dialog.Nonsuper_Radio->get_active()) {
        Callback_Support::Execute_Command("discard/nonsuper");
        return;
    }
    const std::string text = Callback_Support::To_Program_Text(dialog.Interval_Entry->get_text().raw());
    // Reached only by options that need a value, an interval or a rank. With none typed, no
    // command runs and the history stays as it is.
    if (text.empty()) return;
    // Smaller_Radio is never tested: this initial value stands for it. Each verb ends in a blank,
    // so "insert/split " and "81/80" join to "insert/split 81/80".
    std::string_view verb = "discard ";
    if (dialog.Equal_Radio->get_active())
        verb = "discard/equal ";
    else if (dialog.Rank_Radio->get_active())
        verb = "discard/ranking ";
    else if (dialog.Upwards_Radio->get_active())
        verb = "insert/split ";
    else if (dialog.Downwards_Radio->get_active())
        verb = "insert/inv_split ";
    else if (dialog.Mediant_Radio->get_active())
        verb = "insert/mediant ";
    else if (dialog.Golden_Radio->get_active())
        verb = "insert/golden ";
    Callback_Support::Execute_Command(std::string(verb) + text);
    // A rank is no interval for the list.
    if (!dialog.Rank_Radio->get_active() && Dialog_Base::Succeeded())
        Hist_Combo_Pkg::Remember_Entry(*dialog.Interval_Combo, Interval_History);
}

// Works out everything from the buttons' present state, not from what changed, so calling it twice
// for one switch gives the same result.
void Adjust_To_Mode() {
    Discard_Dialog_Record& dialog = *Discard_Dialog();
    dialog.Interval_Entry->set_sensitive(!Shows_Smallest(dialog) && !dialog.Nonsuper_Radio->get_active());
    dialog.Scale_Number_Spin->set_sensitive(dialog.Temper_Radio->get_active());
    // set_text drops the mnemonic along with the old text. The other branch needs
    // set_text_with_mnemonic to bring the underlined letter back when the rank option is left.
    if (dialog.Rank_Radio->get_active())
        dialog.Interval_Label->set_text(T("Rank:"));
    else
        dialog.Interval_Label->set_text_with_mnemonic(T("_Interval:"));
    std::string_view tooltip = "Maximum distance for deleting one of two successive notes";
    std::string_view subject = "DISCARD";
    if (dialog.Equal_Radio->get_active()) {
        tooltip = "Distance for deleting one of two successive notes";
        subject = "DISCARD/EQUAL";
    } else if (dialog.Smallest_Radio->get_active()) {
        // Clears the initial text, which speaks of a distance the user cannot enter in this
        // option.
        tooltip = {};
        subject = "DISCARD/SMALLEST";
    } else if (dialog.Rank_Radio->get_active()) {
        tooltip = "Rank of the interval to be used as maximum distance";
        subject = "DISCARD/RANKING";
    } else if (dialog.Nonsuper_Radio->get_active()) {
        tooltip = {};
        subject = "DISCARD/NONSUPER";
    } else if (dialog.Temper_Radio->get_active()) {
        tooltip = {};
        subject = "DISCARD/TEMPER";
    } else if (dialog.Upwards_Radio->get_active()) {
        tooltip = "Interval to be inserted";
        subject = "INSERT/SPLIT";
    } else if (dialog.Downwards_Radio->get_active()) {
        tooltip = "Interval to be inserted";
        subject = "INSERT/INV_SPLIT";
    } else if (dialog.Mediant_Radio->get_active()) {
        tooltip = "Minimal interval size to be split";
        subject = "INSERT/MEDIANT";
    } else if (dialog.Golden_Radio->get_active()) {
        tooltip = "Minimal interval size to be split";
        subject = "INSERT/GOLDEN";
    }
    Orvel_Tooltips::Set_Tooltip(*dialog.Interval_Entry, tooltip);
    dialog.Set_Help_Subject(subject);
    // Comes after the entry has been greyed. Update does not call back into this function, so
    // there is no recursion.
    if (Shows_Smallest(dialog)) Update();
}

// Switching options emits the signal for the button being left as well as the one being entered,
// so this can run twice for one click.
void On_Mode_Toggled(Gtk::RadioButton& option) {
    Discard_Dialog_Record& dialog = *Discard_Dialog();
    // An inactive button here means it is the one being left. Going from Smallest_Radio to
    // Temper_Radio empties the entry, and Adjust_To_Mode then fills it again because Temper_Radio
    // is active.
    const bool left_smallest = (&option == dialog.Smallest_Radio || &option == dialog.Temper_Radio) && !option.get_active();
    // Nonsuper_Radio empties the entry in both directions. Between the other options typed text
    // survives: "81/80" stays when going from Equal_Radio to Upwards_Radio.
    if (left_smallest || &option == dialog.Nonsuper_Radio) dialog.Interval_Entry->set_text("");
    Adjust_To_Mode();
}

void On_Scale_Number_Changed() { Update(); }

void Update() {
    Discard_Dialog_Record* dialog = Discard_Dialog();
    // The registered refresh can arrive while no window is open.
    if (dialog == nullptr) return;
    Scale_Spin_Pkg::On_Value_Changed(*dialog->Scale_Number_Spin);
    if (Shows_Smallest(*dialog)) {
        // The step is taken from the current scale, also for Temper_Radio. The scale number chosen
        // in the spin does not affect it.
        const Pitches::Pitch step = Scale_Intervals::Smallest_Interval_Pitch(Scale_Desktop::Current_Scale());
        dialog->Interval_Entry->set_text(Globals::Trim_Leading_Blanks(Pitches::Image(step, false, 3)));
    }
}

}  // namespace Discard_Dialog_Pkg::Callbacks
