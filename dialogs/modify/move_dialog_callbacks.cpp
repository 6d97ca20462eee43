// The handlers of the "Move" dialog.
#include <algorithm>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "dialogs/modify/move_dialog.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/scale_spin.hpp"
#include "model/scale_bounded.hpp"

namespace Move_Dialog_Pkg::Callbacks {

namespace {

// Turns the mode, entry and degree of the open Move dialog into one command line, and keeps its
// widgets in step with the mode and the current scale. The handlers for the degree, the octave
// choice and the mode all end in Adjust_To_Mode, which reads the radios afresh instead of being
// told what changed. The flag Adjusting is shared by its nested calls. Apply and Adjust_To_Mode
// use Move_Dialog() without a null test, so they need an open window.
std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// Adjust_To_Mode sets the degree, whose change calls it again: the outer call does it all.
bool Adjusting = false;

// The reciprocal of the current scale's pitch at the degree; empty when the degree lies so many
// periods away that no pitch holds it (MOVE/KEY then reports that).
std::string Reciprocal_Text(int32_t degree) {
    // Only Orvel_Error becomes an empty preview; other exceptions pass on to the caller.
    try {
        return Dialog_Base::Pitch_Text(Pitches::Reciprocal(Scale_Bounded::Pitch_Of(Scale_Desktop::Current_Scale(), degree)), false, 3);
    } catch (const Orvel_Error&) {
        return {};
    }
}

}  // namespace

void Apply() {
    Move_Dialog_Record& dialog = *Move_Dialog();
    // The command line takes this converted text, while the history keeps the entry's raw text.
    const std::string interval = Callback_Support::To_Program_Text(dialog.Interval_Entry->get_text().raw());
    const std::string degree = dialog.Degree_Spin->get_text().raw();
    const int32_t scale = Scale_Spin_Pkg::Get_Scale_Number(*dialog.Scale_Spin);
    // The entry's text counts only in the last branch, so the scale-pitch preview is not sent as
    // an interval. Scale 3 and degree 2 with least squares give "move/match 3 2", where Image
    // supplies the blank before the 3.
    if (dialog.Least_Squares_Radio->get_active()) {
        Callback_Support::Execute_Command("move/match" + Int_Utilities::Image(scale) + " " + degree);
    } else if (dialog.Minimax_Radio->get_active()) {
        Callback_Support::Execute_Command("move/minimax" + Int_Utilities::Image(scale) + " " + degree);
    } else if (dialog.Scale_Pitch_Radio->get_active()) {
        Callback_Support::Execute_Command("move/key " + degree);
    } else if (!interval.empty()) {
        const bool octave = dialog.Octave_Radio->get_active();
        Callback_Support::Execute_Command((octave ? "move/absolute " : "move ") + interval + " " + degree);
        // Whatever the outcome; the open drop-down stays as it is.
        Hist_Combo_Pkg::Add_If_Absent(dialog.Interval_Entry->get_text().raw(), Interval_History, false);
    }
}

void Adjust_To_Mode() {
    if (Adjusting) return;
    Adjusting = true;
    // Clears the flag on every way out, exceptions included; if it stayed set, each later call
    // would return at once and the dialog would stop following its mode.
    struct Done {
        ~Done() { Adjusting = false; }
    } done;
    Move_Dialog_Record& dialog = *Move_Dialog();
    const bool octave = dialog.Octave_Radio->get_active();
    const bool scale_pitch = dialog.Scale_Pitch_Radio->get_active();
    const bool match = dialog.Least_Squares_Radio->get_active() || dialog.Minimax_Radio->get_active();
    const Glib::RefPtr<Gtk::Adjustment> degree = dialog.Degree_Spin->get_adjustment();
    const int32_t d = dialog.Degree_Spin->get_value_as_int();

    dialog.Interval_Label->set_text_with_mnemonic(octave ? T("_New octave") + ":" : T("Int_erval:"));
    dialog.Interval_Entry->set_sensitive(!match && !scale_pitch);
    if (scale_pitch) {
        dialog.Interval_Entry->set_text(Reciprocal_Text(d));
        dialog.Degree_Label->set_text_with_mnemonic(T("To _degree") + ":");
        degree->set_lower(-100000);
        degree->set_upper(100000);
        Orvel_Tooltips::Set_Tooltip(*dialog.Degree_Spin, "Shift the current scale so this degree becomes 1/1");
        dialog.Degree_Spin->grab_focus();
    } else {
        dialog.Degree_Label->set_text_with_mnemonic(T("First _degree:"));
        // A negative degree can only come from scale-pitch mode; it restarts at 1 before the lower
        // bound rises to 0.
        if (degree->get_value() < 0) degree->set_value(1);
        // At least 1, so that the match modes, whose lower bound is 1, keep a valid range for an
        // empty scale.
        const double upper = std::max(1, Scale_Desktop::Current_Length());
        degree->set_lower(0);
        degree->set_upper(upper);
        // After a change from 12 notes to 7, degree 10 becomes 7.
        if (degree->get_value() > upper) degree->set_value(upper);
        Orvel_Tooltips::Set_Tooltip(*dialog.Degree_Spin, "Only operate on this scale degree and higher ones");
        dialog.Interval_Entry->grab_focus();
    }
    // Sensitivity comes before the focus, since an insensitive widget cannot take it.
    dialog.Scale_Spin->set_sensitive(match);
    if (match) {
        Scale_Spin_Pkg::Grab_Focus(*dialog.Scale_Spin);
        if (degree->get_value() < 1) degree->set_value(1);
        degree->set_lower(1);
    }
    degree->changed();
}

void Update() {
    Adjust_To_Mode();
    Refresh_Size_Label();
}

void On_Degree_Changed() { Adjust_To_Mode(); }

void On_Octave_Toggled() { Adjust_To_Mode(); }

void On_Mode_Toggled() {
    // Emptied first: the call below may write the scale-pitch preview, and a preview left behind
    // would otherwise pass for a typed interval.
    Move_Dialog()->Interval_Entry->set_text("");
    Adjust_To_Mode();
}

void On_Scale_Number_Changed() { Refresh_Size_Label(); }

void Refresh_Size_Label() { Scale_Spin_Pkg::On_Value_Changed(*Move_Dialog()->Scale_Spin); }

}  // namespace Move_Dialog_Pkg::Callbacks
