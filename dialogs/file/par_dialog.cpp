// Building the dialog that asks for the parameters of a command file.
#include "dialogs/file/par_dialog.hpp"

#include <gtkmm/buttonbox.h>

#include <exception>
#include <string>

#include "dialogs/own_button_row.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/main_window.hpp"
#include "gui/orvel_tooltips.hpp"
#include "handlers/directory/scale_dir_kinds.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Par_Dialog_Pkg {

namespace {

// The one instance that Show_Dialog, the button handlers and the registry's closer share. Handlers
// look the window up here at the time of the click.
Dialog_Base::Instance<Par_Dialog_Record> The_Dialog;

// The name without the double quotes of its command-line form.
std::string Unquoted(const std::string& name) {
    // The length test matters for a lone double quote, which is both first and last character: it
    // is returned unchanged. Only one outer pair is removed.
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') return name.substr(1, name.size() - 2);
    return name;
}

// The text after "echo" of the file's first command, or empty (also for a file that cannot be
// read: the command itself will say so).
std::string Description_Of(const std::string& file) {
    try {
        return Scale_Dir::Command_File_Description(file);
    } catch (const std::exception&) {
        return {};
    }
}

// Undoes the prompt mode that Show_Dialog sets. It is passed as on_remove, so it belongs to the
// window going away and not to one particular button.
void Remove() { Callback_Support::Set_Main_Window_Sensitive(true); }

}  // namespace

Par_Dialog_Record* Par_Dialog() { return The_Dialog.get(); }

void Show_Dialog(const std::string& name, int count) {
    // Each request has a window of its own: an open one goes (and gives the main window back),
    // and this one takes prompt mode again.
    The_Dialog.Close();
    // Has to come after Close: the Remove of the old window makes the main window sensitive again
    // and would otherwise undo this.
    Callback_Support::Set_Main_Window_Sensitive(false);
    Command_File_Name = name;
    Parameter_Count = count;
    // The unquoted form is for reading the file and for the title; commands use the name as it was
    // given.
    const std::string file = Unquoted(name);
    const std::string description = Description_Of(file);
    const Text_View unquoted(file);
    const std::string simple(File_Name_Utilities::Simple_Name(unquoted).Chars());

    // The dialog's built-in buttons are turned off because a row of its own is added below.
    The_Dialog.Open({.buttons = Dialog_Base::Button_Row::None,
                     .default_button = Dialog_Base::Default_Button::None,
                     .apply_closing = Callbacks::On_Ok,
                     .on_remove = Remove});
    Par_Dialog_Record& dialog = *The_Dialog;
    dialog.set_title(Orvel_Intl::Translate("Enter Parameters of Command File ") + Scale_Win_Interface::To_Display_Text(simple));
    // Without a main window the dialog still opens, only not transient for one.
    if (Main_Window_Pkg::Main_Window != nullptr) dialog.set_transient_for(*Main_Window_Pkg::Main_Window);
    dialog.set_position(Gtk::WIN_POS_CENTER_ON_PARENT);

    // OK, Cancel, Show, Help.
    dialog.Ok_Button = Globals::Stock_Button("gtk-ok");
    dialog.Cancel_Button = Globals::Stock_Button("gtk-cancel");
    dialog.Show_Button = Calc_Button_Pkg::Gtk_New("_Show", "watch.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Show_Button, "Show command file in main window");
    dialog.Help_Button = Globals::New_Help_Button("@");
    Own_Button_Row::Add(dialog, {dialog.Ok_Button, dialog.Cancel_Button, dialog.Show_Button, dialog.Help_Button});
    // The lambdas capture nothing and go through The_Dialog, so they hold no pointer to a window
    // that has been replaced.
    dialog.Ok_Button->signal_clicked().connect(The_Dialog.While_Open([] { The_Dialog->On_Ok(); }));
    dialog.Cancel_Button->signal_clicked().connect(The_Dialog.While_Open([] { The_Dialog->On_Cancel(); }));
    // The text is put together now, with the quotes kept, as in type "my file.cmd". A later change
    // of Command_File_Name does not alter it.
    Callback_Support::Connect_Button_Command(*dialog.Show_Button, "type " + Command_File_Name);

    if (!description.empty()) {
        dialog.Description_Label = Gtk::make_managed<Gtk::Label>(Scale_Win_Interface::To_Display_Text(description));
        dialog.Content().pack_start(*dialog.Description_Label, false, false, 6);
    }
    // Managed widgets are owned by the container they are packed into, so nothing here deletes
    // them, and the pointers in the record must not be used after the window is gone.
    auto* row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    // One parameter has a fixed text of its own. Otherwise nothing is put between "Enter" and the
    // number, so a blank there has to come from Image or the translation.
    dialog.Count_Label = count == 1 ? Globals::New_Label("Enter 1 parameter:")
                                    : Gtk::make_managed<Gtk::Label>(Orvel_Intl::Translate("Enter") + Int_Utilities::Image(count) +
                                                                    Orvel_Intl::Translate(" parameters:"));
    row->pack_start(*dialog.Count_Label, false, false, 0);
    // The history lives outside the window, so texts given in an earlier dialog are offered again
    // in this one.
    dialog.Parameter_Combo = Dialog_Base::New_History_Combo(
        Parameter_History, {},
        "Will replace the 'p1' etc. tokens in the command file. Surround parameters by \"\" if they contain spaces");
    dialog.Parameter_Entry = &dialog.Parameter_Combo->Entry();
    dialog.Parameter_Entry->set_width_chars(40);
    row->pack_start(*dialog.Parameter_Combo, true, true, 2);
    dialog.Folder_Button = Gtk::make_managed<Gtk::Button>();
    dialog.Folder_Button->set_image(*Globals::Image_From_File("folder-d.png"));
    Orvel_Tooltips::Set_Tooltip(*dialog.Folder_Button, "Click to append filename to parameters");
    dialog.Folder_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Folder_Clicked(); }));
    row->pack_start(*dialog.Folder_Button, false, false, 1);
    // Quotes round the whole text suit a single parameter only: with two, a b would become "a b"
    // and count as one.
    if (count == 1) {
        dialog.Enclose_Button =
            Gtk::make_managed<Gtk::Button>(Orvel_Intl::Translate("E_nclose in") + " \" \"", true);
        dialog.Enclose_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Enclose_Clicked(); }));
        row->pack_start(*dialog.Enclose_Button, false, false, 3);
    }
    dialog.Content().pack_start(*row, false, true, 1);

    dialog.Main_Entry = dialog.Parameter_Entry;
    dialog.Show();
}

// Makes the dialog reachable by its registry name, and lets the registry close it.
void Install() {
    Window_Registry::Register("Par_Dialog_Pkg", [](const Window_Registry::Arguments& arguments) {
        if (arguments.empty()) return;
        int count = 1;
        if (arguments.size() > 1) {
            try {
                // std::stoi reads a leading number, so "3x" gives 3. Text without a number, or one
                // out of range, raises and falls back to 1.
                count = std::stoi(arguments[1]);
            } catch (const std::exception&) {
                count = 1;
            }
        }
        // A count of 0 or less becomes 1, so the dialog always asks for at least one parameter.
        Show_Dialog(arguments[0], count < 1 ? 1 : count);
    });
    Window_Registry::Register_Closer([] { The_Dialog.Close(); });
}

}  // namespace Par_Dialog_Pkg
