// The handlers of the "Show Chord Presence" dialog.
#include <cmath>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "dialogs/analyse/chord_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"
#include "model/scale_math.hpp"
#include "settings/orvel_ini.hpp"

namespace Chord_Dialog_Pkg::Callbacks {

namespace {

// A spin value as the CHORDS lines take it: rounded, one blank before a value of 0 or more.
std::string S(double value) {
    // Halves round away from zero, so 2.5 becomes 3 and -2.5 becomes -3. The leading blank also
    // separates values that are strung together, as in the last command of Apply.
    const long rounded = std::lround(value);
    return rounded < 0 ? std::to_string(rounded) : " " + std::to_string(rounded);
}

// Call this before set_value on the same spin: a GTK adjustment clamps a new value to the bounds
// it holds at that moment, so a negative size set while the lower bound is still 0 would end up as
// 0.
void Set_Bounds(Gtk::SpinButton& spin, double lower, double upper) {
    spin.get_adjustment()->set_lower(lower);
    spin.get_adjustment()->set_upper(upper);
}

}  // namespace

// Tests the odd limit first, then the pattern; with neither radio on, the harmonic range is sent.
// The pattern and harmonic branches store what is to be remembered before they run their command,
// so they do not touch the dialog afterwards.
void Apply() {
    Chord_Dialog_Record& dialog = *Chord_Dialog();
    const bool pattern_mode = dialog.Pattern_Radio->get_active();
    const bool odd_limit_mode = dialog.Odd_Limit_Radio->get_active();
    const bool constrained = dialog.Constrained_Check->get_active();
    const std::string pattern = Callback_Support::To_Program_Text(dialog.Pattern_Entry->get_text().raw());
    if (odd_limit_mode) {
        // The spin's text is sent, not its value, so a number typed but not yet taken over by the
        // spin still reaches the command. The constrained setting is neither sent nor stored in
        // this mode.
        Callback_Support::Execute_Command("chords/odd_limit " + dialog.First_Spin->get_text().raw());
        // The dialog is looked up again because it may have been closed while the command ran,
        // which would leave the reference above dangling. In that case the limit is not
        // remembered.
        if (Chord_Dialog_Record* open = Chord_Dialog()) Odd_Limit_Value = open->First_Spin->get_value();
        return;
    }
    if (pattern_mode) {
        const double size = dialog.Size_Spin->get_value();
        Pattern_Size_Value = size;
        Orvel_Ini::Set_Boolean("Chord_Dialog_Constrain", constrained);
        const std::string verb = constrained ? "chords/match/constrained" : "chords/match";
        // Chords written as intervals ("4:5:6", "5/4") are sent but not remembered.
        if (pattern.find_first_of(":/") == std::string::npos)
            Hist_Combo_Pkg::Remember_Entry(*dialog.Pattern_Combo, Pattern_History);
        // An empty pattern is sent as "*". Unconstrained, a size of -3 then gives "chords/match *
        // -3".
        if (pattern.empty())
            Callback_Support::Execute_Command(verb + " * " + S(size));
        else
            Callback_Support::Execute_Command(verb + " " + Scale_Desktop::Quoted_If_Needed(pattern) + " " + S(size));
        return;
    }
    First_Harmonic_Value = dialog.First_Spin->get_value();
    Last_Harmonic_Value = dialog.Last_Harmonic_Spin->get_value();
    Harmonic_Size_Value = dialog.Size_Spin->get_value();
    Orvel_Ini::Set_Boolean("Chord_Dialog_Constrain", constrained);
    // No blank is added after the verb because S supplies it: 4, 8 and 3 without the constraint
    // give "chords 4 8 3".
    Callback_Support::Execute_Command(std::string(constrained ? "chords/constrained" : "chords") + S(First_Harmonic_Value) +
                                      S(Last_Harmonic_Value) + S(Harmonic_Size_Value));
}

// The first and size spins are shared between modes, so a branch has to set their values, limits
// and labels anew. The values come from what Apply last stored; an edit that was not applied is
// lost when the mode changes.
void Set_Mode() {
    Chord_Dialog_Record& dialog = *Chord_Dialog();
    const bool pattern_mode = dialog.Pattern_Radio->get_active();
    const bool odd_limit_mode = dialog.Odd_Limit_Radio->get_active();
    Gtk::SpinButton& first = *dialog.First_Spin;
    Gtk::SpinButton& size = *dialog.Size_Spin;
    if (pattern_mode) {
        dialog.Mode_Label->set_text_with_mnemonic(Orvel_Intl::Translate("Position/Na_me pattern:"));
        dialog.Mode_Label->set_mnemonic_widget(*dialog.Pattern_Entry);
        dialog.Pattern_Combo->show();
        first.hide();
        dialog.Last_Harmonic_Box->hide();
        // Negative sizes have a meaning in this mode, so the range is opened below 0 before the
        // remembered size is put in.
        Set_Bounds(size, -Size_Bound, Size_Bound);
        size.set_value(Pattern_Size_Value);
        size.set_sensitive(true);
        Orvel_Tooltips::Set_Tooltip(size, "Number of chord tones. Negative means that positive number of tones or higher");
        dialog.Constrained_Check->set_sensitive(true);
        dialog.Get_From_Scale_Button->set_sensitive(true);
        dialog.List_Button->set_sensitive(true);
        dialog.Set_Help_Subject("CHORDS/MATCH");
        dialog.Pattern_Entry->grab_focus();
    } else if (odd_limit_mode) {
        dialog.Mode_Label->set_text_with_mnemonic(Orvel_Intl::Translate("Odd _limit:"));
        dialog.Mode_Label->set_mnemonic_widget(first);
        dialog.Pattern_Combo->hide();
        first.show();
        first.set_value(Odd_Limit_Value);
        // With a step of 2 the arrows go from one odd number to the next, such as 9 to 11. The
        // harmonic branch puts the step back to 1.
        first.get_adjustment()->set_step_increment(2);
        Orvel_Tooltips::Set_Tooltip(first, "Odd limit of chords to find");
        dialog.Last_Harmonic_Box->hide();
        size.set_value(0);
        size.get_adjustment()->set_lower(0);
        size.set_sensitive(false);
        dialog.Constrained_Check->set_active(true);
        dialog.Constrained_Check->set_sensitive(false);
        dialog.Get_From_Scale_Button->set_sensitive(false);
        dialog.List_Button->set_sensitive(false);
        dialog.Set_Help_Subject("CHORDS/ODD_LIMIT");
        first.grab_focus();
    } else {
        dialog.Mode_Label->set_text_with_mnemonic(Orvel_Intl::Translate("_First harmonic:"));
        dialog.Mode_Label->set_mnemonic_widget(first);
        dialog.Pattern_Combo->hide();
        first.show();
        first.set_value(First_Harmonic_Value);
        first.get_adjustment()->set_step_increment(1);
        Orvel_Tooltips::Set_Tooltip(first, "Lowest harmonic number of chords to find");
        dialog.Last_Harmonic_Box->show();
        Set_Bounds(size, 0, 1000000);
        // A remembered size below 0 is shown as 0, the lowest value this mode takes.
        size.set_value(Harmonic_Size_Value < 0 ? 0 : Harmonic_Size_Value);
        size.set_sensitive(true);
        Orvel_Tooltips::Set_Tooltip(size, "Number of chord tones, 1 not allowed");
        dialog.Constrained_Check->set_sensitive(true);
        dialog.Get_From_Scale_Button->set_sensitive(true);
        dialog.List_Button->set_sensitive(false);
        dialog.Set_Help_Subject("CHORDS");
        first.grab_focus();
    }
}

void On_Harmonic_Range_Changed() {
    Chord_Dialog_Record& dialog = *Chord_Dialog();
    if (dialog.Pattern_Radio->get_active() || dialog.Odd_Limit_Radio->get_active()) return;
    // The range counts both ends and may run either way: 4 to 8 and 8 to 4 both give 5. A size of
    // 7 is then lowered to 5, while a smaller size stays as it is.
    const double n = std::fabs(dialog.Last_Harmonic_Spin->get_value() - dialog.First_Spin->get_value()) + 1;
    if (dialog.Size_Spin->get_value() > n) dialog.Size_Spin->set_value(std::isnan(n) ? 0 : n);
}

void On_Get_From_Scale() {
    Chord_Dialog_Record& dialog = *Chord_Dialog();
    // A scale of 12 tones gives 13 in pattern mode and 12 in harmonic mode.
    dialog.Size_Spin->set_value(Scale_Desktop::Current_Length() + (dialog.Pattern_Radio->get_active() ? 1 : 0));
}

// The text is rebuilt whatever the argument says, so the figure is already current when the label
// becomes sensitive again; the argument governs just the sensitivity of the label and the button.
void Show_Max_Difference(bool sensitive) {
    Chord_Dialog_Record& dialog = *Chord_Dialog();
    dialog.Max_Difference_Label->set_text(Orvel_Intl::Translate("with maximum difference:") + " " +
                                          Globals::Trim_Leading_Blanks(Scale_Math::Cents_Image(Scale_Desktop::Max_Diff, 4, true)));
    dialog.Max_Difference_Label->set_sensitive(sensitive);
    dialog.Change_Button->set_sensitive(sensitive);
}

void Update() {
    Chord_Dialog_Record& dialog = *Chord_Dialog();
    Show_Max_Difference(dialog.Constrained_Check->get_active());
}

}  // namespace Chord_Dialog_Pkg::Callbacks
