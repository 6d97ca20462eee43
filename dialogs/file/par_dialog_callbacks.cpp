// The handlers of the dialog that asks for the parameters of a command file.
#include <string>

#include "dialogs/file/par_dialog.hpp"
#include "gui/callback_support.hpp"
#include "gui/file_chooser.hpp"
#include "desktop/scale_desktop.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Par_Dialog_Pkg::Callbacks {

namespace {

// The entry takes the focus with the cursor at its end.
void Focus_At_End(Gtk::Entry& entry) {
    entry.grab_focus();
    entry.set_position(-1);
}

}  // namespace

void On_Ok(bool close) {
    Par_Dialog_Record* dialog = Par_Dialog();
    if (dialog == nullptr) return;
    const std::string parameters = Callback_Support::To_Program_Text(dialog->Parameter_Entry->get_text().raw());
    Hist_Combo_Pkg::Remember_Entry(*dialog->Parameter_Combo, Parameter_History);
    // The whole name, however long, and the text as typed.
    const std::string line = "@" + Command_File_Name + " " + parameters;
    if (close) {
        Callback_Support::Set_Main_Window_Sensitive(true);
        dialog->Destroy();
    }
    Callback_Support::Execute_Command(line);
}

void On_Folder_Clicked() {
    Par_Dialog_Record* dialog = Par_Dialog();
    if (dialog == nullptr) return;
    File_Chooser::Request request;
    request.parent = dialog;
    const std::optional<std::string> chosen = File_Chooser::Select_File(request);
    if (!chosen || Par_Dialog() != dialog) return;
    std::string text = Scale_Win_Interface::To_Display_Text(Scale_Desktop::Quoted_If_Needed(Text_View(*chosen)));
    if (Parameter_Count >= 2) text += " ";
    dialog->Parameter_Entry->set_text(dialog->Parameter_Entry->get_text() + text);
    Focus_At_End(*dialog->Parameter_Entry);
}

std::string Enclosed(const std::string& text) {
    if (!text.empty() && text.front() == '"' && text.back() == '"') return text;
    return "\"" + text + "\"";
}

void On_Enclose_Clicked() {
    Par_Dialog_Record* dialog = Par_Dialog();
    if (dialog == nullptr) return;
    dialog->Parameter_Entry->set_text(Enclosed(dialog->Parameter_Entry->get_text().raw()));
    Focus_At_End(*dialog->Parameter_Entry);
}

}  // namespace Par_Dialog_Pkg::Callbacks
