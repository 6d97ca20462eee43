// The window "Show or Search Directory": the front end of the DIRECTORY family. Its option (one
// of eighteen), the save-list check and the mask, size and pattern texts make one command line
// (dir_dialog_line.hpp), run by "_Show" and by the pattern's find icon; the texts used go to
// their history lists, which live for the run. The folder button runs "cd" with a folder of the
// file chooser; the directory frame follows the current directory.
//
// Registered as "Dir_Dialog_Pkg" with an optional argument, a mask for the mask entry (the file
// chooser's menu passes its folder and "*.orv"); its refresh routine is
// "Dir_Dialog_Pkg.Callbacks.Update". Close stores the window's position under Dir_Dialog_Pos
// (-1 -1: the window manager places it), the window manager's close does not. The list of sizes
// is shared with Find Pitch in Scale Files. GUI thread only.
#pragma once

#include <gtkmm/checkbutton.h>
#include <gtkmm/entry.h>
#include <gtkmm/frame.h>
#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>

#include <array>

#include "dialogs/dialog_base.hpp"
#include "dialogs/file/dir_dialog_line.hpp"
#include "gui/hist_combo.hpp"
#include "gui/window_registry.hpp"

namespace Dir_Dialog_Pkg {

class Dir_Dialog_Record : public Dialog_Base::Top_Level_Window {
public:
    Hist_Combo_Pkg::Hist_Combo_Record* Mask_Combo = nullptr;
    Gtk::Entry* Mask_Entry = nullptr;
    Gtk::Label* Size_Label = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Size_Combo = nullptr;
    Gtk::Entry* Size_Entry = nullptr;
    Gtk::Button* Get_From_Scale_Button = nullptr;
    Gtk::Label* Any_Label = nullptr;
    Gtk::Label* Pattern_Label = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Pattern_Combo = nullptr;
    Gtk::Entry* Pattern_Entry = nullptr;
    // The option buttons in the order of Option.
    std::array<Gtk::RadioButton*, Option_Count> Option_Radios{};
    Gtk::CheckButton* Save_List_Check = nullptr;
    Gtk::Frame* Directory_Frame = nullptr;
    Gtk::Button* Folder_Button = nullptr;
    Gtk::Button* Show_Button = nullptr;
};

// The program's history lists of the window; they outlive it.
inline Hist_Combo_Pkg::History Mask_History;
inline Hist_Combo_Pkg::History Size_History;
inline Hist_Combo_Pkg::History Steps_History;
inline Hist_Combo_Pkg::History Pattern_History;
// Gives Size_History its default sizes, each once (also for the other windows that offer it).
void Add_Size_Defaults();

// The open window, or nullptr.
Dir_Dialog_Record* Dir_Dialog();
// Opens the window or brings it to the front; a non-empty Mask goes into the mask entry.
void Show_Dialog(const Window_Registry::Arguments& arguments);
void Install();

namespace Callbacks {
// The selected option.
Option Selected_Option();
// Composes the DIRECTORY line of the window, remembers the texts used and runs it.
void Apply_Directory();
// The size row's caption, tooltip, list and sensitivity, the pattern row and the save-list check
// for the selected option.
void Update_Options();
// The directory frame shows the current directory (nothing while closed).
void Update();
}  // namespace Callbacks

}  // namespace Dir_Dialog_Pkg
