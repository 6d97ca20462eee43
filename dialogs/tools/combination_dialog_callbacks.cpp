// The handlers of the "Find Interval Combinations" dialog.
#include <string>

#include "desktop/scale_desktop.hpp"
#include "dialogs/tools/combination_dialog.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"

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

}  // namespace

void On_Calculate_Clicked() {
    Combination_Dialog_Record& dialog = *Combination_Dialog();
    dialog.Interval_Entry->grab_focus();
    const std::string interval = dialog.Interval_Entry->get_text().raw();
    const std::string file_text = Callback_Support::To_Program_Text(dialog.File_Entry->get_text().raw());
    const std::string file = file_text.empty() ? std::string() : Scale_Desktop::Quoted_If_Needed(file_text);
    const bool floats = dialog.Floats_Choice->get_active();
    if (floats || dialog.All_Pitches_Choice->get_active()) {
        std::string prefix = "iterate/scale ";
        if (floats)
            prefix = "iterate/floats_only ";
        else if (dialog.Bridge_Choice->get_active() || dialog.Simpler_Choice->get_active())
            prefix = "iterate/rational ";
        Callback_Support::Execute_Command(prefix + "\"" + Combination_Line(dialog, "$1", file) + "\"");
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
