// The parameters of a command file being opened: a command file that uses the tokens 'p1' to
// 'p9' is not run at once when the user opens it (Callback_Support::Open_File, which also puts
// the main window in prompt mode); this dialog asks for the parameter text and then runs
//   "@<name> <parameters>"
// the name in command-line form as Open_File gave it (quoted where needed), the parameters as
// typed, converted to the program's encoding, no quoting added. The name is kept whole, however
// long: a name cut short would run another file.
//
// OK remembers the text in the history, leaves prompt mode, closes the window and then submits
// the line. Cancel, the title bar's close box and every other way the window goes run nothing;
// each gives the main window back (its menus and tool buttons sensitive again). "_Show" runs
// "type <name>" with the window kept open; the folder button appends a chosen file name (quoted
// where needed, a blank after it when the file takes two or more parameters); with one
// parameter, "E_nclose in \" \"" puts double quotes round the text unless it has them already.
//
// Window registry: "Par_Dialog_Pkg", arguments: the name in command-line form and the highest
// parameter number (1 .. 9). Each request builds the window anew (an open one is replaced). The
// history is kept for the run, never stored. GUI thread only.
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/entry.h>

#include <string>

#include "dialogs/dialog_base.hpp"
#include "gui/hist_combo.hpp"

namespace Par_Dialog_Pkg {

class Par_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Hist_Combo_Pkg::Hist_Combo_Record* Parameter_Combo = nullptr;
    Gtk::Entry* Parameter_Entry = nullptr;
    Gtk::Label* Description_Label = nullptr;  // nullptr when the file has no description
    Gtk::Label* Count_Label = nullptr;
    Gtk::Button* Folder_Button = nullptr;
    Gtk::Button* Enclose_Button = nullptr;    // nullptr unless the file takes one parameter
    Gtk::Button* Show_Button = nullptr;
};

// The name of the command file last asked for, in command-line form.
inline std::string Command_File_Name;
// Its highest parameter number.
inline int Parameter_Count = 1;
// The texts given so far in this run, newest first.
inline Hist_Combo_Pkg::History Parameter_History;

// The open dialog, or nullptr.
Par_Dialog_Record* Par_Dialog();
// Builds the dialog for the command file (name in command-line form) taking Count parameters,
// replacing an open one, shows it transient for the main window and keeps the main window in
// prompt mode.
void Show_Dialog(const std::string& name, int count);
void Install();

namespace Callbacks {
// OK: remember, leave prompt mode, close, then submit.
void On_Ok(bool close);
void On_Folder_Clicked();
void On_Enclose_Clicked();
// The text of the parameter entry with double quotes round it, unless it begins and ends with
// one already (a single double quote counts).
std::string Enclosed(const std::string& text);
}  // namespace Callbacks

}  // namespace Par_Dialog_Pkg
