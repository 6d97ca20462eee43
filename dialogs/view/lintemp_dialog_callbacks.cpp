// The handlers of the "List of Regular Temperaments" window.
#include <optional>
#include <string>

#include "dialogs/view/lintemp_dialog.hpp"
#include "gui/callback_support.hpp"
#include "gui/main_window.hpp"
#include "settings/scale_home.hpp"

namespace Lintemp_Dialog_Pkg::Callbacks {

namespace {

Lintemp_Dialog_Record& Dialog() { return *Lintemp_Dialog(); }

// The home directory's "rankntemp.par" as a command line takes it: in double quotes (the path
// holds slashes, and may hold blanks).
std::optional<std::string> Rank_N_File() { return Callback_Support::Quoted_File_Name(Scale_Home::Home_File("rankntemp.par")); }

// Runs the command with the entry's text when it is not empty; the text then joins the
// history (with a combo), whatever the command's outcome.
bool Search(std::string_view command, Gtk::Entry& entry, Hist_Combo_Pkg::Hist_Combo_Record* combo,
            Hist_Combo_Pkg::History* history) {
    const std::string text = entry.get_text().raw();
    if (text.empty()) return false;
    Callback_Support::Execute_Command(std::string(command) + " " + Callback_Support::To_Program_Text(text));
    if (combo != nullptr && Lintemp_Dialog() != nullptr) Hist_Combo_Pkg::Add_To_History(text, *combo, *history);
    return true;
}

}  // namespace

void On_Rank_N_Clicked() {
    const std::optional<std::string> file = Rank_N_File();
    if (!file) return;
    Callback_Support::Execute_Command("type " + *file);
    if (Main_Window_Pkg::Main_Window != nullptr) Callback_Support::Present_Window(*Main_Window_Pkg::Main_Window);
}

void On_Name_Search() {
    Lintemp_Dialog_Record& dialog = Dialog();
    const std::string text = Callback_Support::To_Program_Text(dialog.Name_Entry->get_text().raw());
    if (!Search("lineartemp/all_show", *dialog.Name_Entry, dialog.Name_Combo, &Name_History)) return;
    if (const std::optional<std::string> file = Rank_N_File())
        Callback_Support::Execute_Command("directory/find " + text + " " + *file);
}

void On_Generator_Search() {
    Lintemp_Dialog_Record& dialog = Dialog();
    if (Search("lineartemp/nearest", *dialog.Generator_Entry, dialog.Generator_Combo, &Generator_History) && Lintemp_Dialog())
        Hist_Combo_Pkg::Set_History(*dialog.Po_Generator_Combo, Generator_History);
}

void On_Period_Search() {
    Lintemp_Dialog_Record& dialog = Dialog();
    Search("lineartemp/period_show", *dialog.Period_Entry, nullptr, nullptr);
}

void On_Evenness_Search() {
    Lintemp_Dialog_Record& dialog = Dialog();
    Search("lineartemp/me_show", *dialog.Evenness_Entry, dialog.Evenness_Combo, &Evenness_History);
}

void On_Steps_Search() {
    Lintemp_Dialog_Record& dialog = Dialog();
    if (Callback_Support::Count_Items(dialog.Steps_Entry->get_text().raw()) != 2) return;
    Search("lineartemp/steps_show", *dialog.Steps_Entry, dialog.Steps_Combo, &Steps_History);
}

void On_Po_Generator_Search() {
    Lintemp_Dialog_Record& dialog = Dialog();
    // Row 1 shares the history: its drop-down shows the new text too.
    if (Search("lineartemp/po_nearest", *dialog.Po_Generator_Entry, dialog.Po_Generator_Combo, &Generator_History) &&
        Lintemp_Dialog())
        Hist_Combo_Pkg::Set_History(*dialog.Generator_Combo, Generator_History);
}

}  // namespace Lintemp_Dialog_Pkg::Callbacks
