// The handlers of the "Find Interval Combinations" dialog.
#include <string>

#include "desktop/scale_desktop.hpp"
#include "dialogs/tools/combination_dialog.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "model/scale_bounded.hpp"

namespace Combination_Dialog_Pkg::Callbacks {

namespace {

bool Is_Blank(std::string_view text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos; }

// The command of the method for the interval (or "$1"), the scale file after it when given.
std::string Combination_Line(const Combination_Dialog_Record& dialog, const std::string& interval, const std::string& file) {
    if (dialog.Sums_Choice->get_active()) return "show/interval combination " + interval;
    if (dialog.Bridge_Choice->get_active()) return "show/bridge combination " + interval;
    if (dialog.Simpler_Choice->get_active()) return "show/smaller combination " + interval;
    if (dialog.Subsets_Choice->get_active()) return "show/subset combination " + interval;
    return "show combination " + interval + (file.empty() ? "" : " " + file);
}

// The line once for each pitch of the current scale (only its floats when asked), as ITERATE/SCALE
// and ITERATE/FLOATS_ONLY would run it: pitch memory 1 ("$1") and the counter ("%I") set to each
// degree in turn, the runs ended by a failure (while errors stop) or a cancellation. ITERATE
// takes its line in double quotes and the language has no quote inside quotes, so a line holding
// a quoted file name is run this way.
void Run_For_Each_Pitch(const std::string& line, bool floats_only) {
    const Scale_Bounded::Scale& current = Scale_Desktop::Current_Scale();
    Scale_Bounded::Scale pitches(current.Max());
    Scale_Bounded::Copy(current, pitches);
    for (int32_t k = 1; k <= pitches.Count(); ++k) {
        const Pitches::Pitch p = Scale_Bounded::Pitch_Of(pitches, k);
        if (floats_only && p.Is_Rational()) continue;
        Scale_Desktop::Iteration_Counter = k;
        Scale_Desktop::Pitch_Memory(1) = p;
        Callback_Support::Execute_Command(line);
        if ((Scale_Callbacks::Command_Failed && Scale_Callbacks::Stop_On_Error) || Scale_Callbacks::Command_Cancelled) break;
    }
    Scale_Desktop::Iteration_Counter = 0;
}

}  // namespace

void On_Calculate_Clicked() {
    Combination_Dialog_Record& dialog = *Combination_Dialog();
    dialog.Interval_Entry->grab_focus();
    const std::string interval = dialog.Interval_Entry->get_text().raw();
    const std::string file_text = Callback_Support::To_Program_Text(dialog.File_Entry->get_text().raw());
    const std::string file = file_text.empty() ? std::string() : Scale_Desktop::Quoted_If_Needed(file_text);
    const bool floats = dialog.Floats_Choice->get_active();
    if (floats || dialog.All_Pitches_Choice->get_active()) {
        const std::string line = Combination_Line(dialog, "$1", file);
        if (line.find('"') != std::string::npos) {
            Run_For_Each_Pitch(line, floats);
            return;
        }
        std::string prefix = "iterate/scale ";
        if (floats)
            prefix = "iterate/floats_only ";
        else if (dialog.Bridge_Choice->get_active() || dialog.Simpler_Choice->get_active())
            prefix = "iterate/rational ";
        Callback_Support::Execute_Command(prefix + "\"" + line + "\"");
        return;
    }
    if (Is_Blank(interval)) return;
    if (Dialog_Base::Submit(Combination_Line(dialog, interval, file)) && Combination_Dialog() == &dialog)
        Hist_Combo_Pkg::Remember_Entry(*dialog.Interval_Combo, Interval_History);
}

void On_Method_Toggled(Gtk::RadioButton& button) {
    Combination_Dialog_Record& dialog = *Combination_Dialog();
    const bool off = !button.get_active();
    dialog.File_Entry->set_sensitive(off);
    dialog.File_Label->set_sensitive(off);
    const bool rational = dialog.Bridge_Choice->get_active() || dialog.Simpler_Choice->get_active();
    const char* tooltip = "Enter an interval to show combinations of";
    if (dialog.Sums_Choice->get_active())
        tooltip = "Enter an interval to show sums of";
    else if (rational)
        tooltip = "Enter a rational interval to show combinations of";
    Orvel_Tooltips::Set_Tooltip(*dialog.Interval_Entry, tooltip);
    if (rational) {
        if (dialog.Floats_Choice->get_active()) dialog.Given_Interval_Choice->set_active(true);
        dialog.Floats_Choice->set_sensitive(false);
        dialog.Interval_Entry->set_icon_from_icon_name(Globals::Stock_Icon_Name("gtk-ratio"), Gtk::ENTRY_ICON_SECONDARY);
    } else {
        dialog.Floats_Choice->set_sensitive(true);
        dialog.Interval_Entry->set_icon_from_icon_name("", Gtk::ENTRY_ICON_SECONDARY);
    }
}

void On_Scope_Toggled() {
    Combination_Dialog_Record& dialog = *Combination_Dialog();
    const bool given = !dialog.All_Pitches_Choice->get_active() && !dialog.Floats_Choice->get_active();
    dialog.Interval_Combo->set_sensitive(given);
    dialog.Interval_Label->set_sensitive(given);
}

}  // namespace Combination_Dialog_Pkg::Callbacks
