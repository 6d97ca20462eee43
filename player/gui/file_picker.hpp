// The window "File Picker": the folders and MIDI files of one folder at a time, each file with its
// size, the title from the file itself and its date; above the list the volumes (the mounted ones,
// "/" and the home folder) and a toolbar (up, small icons, list, details, delete). Activating a
// volume or a folder enters it, activating a file plays it; Backspace goes up, Delete deletes a
// file after the question "Delete File?". Going up from "/" shows the volumes. The folder shown is
// the setting "curdir", written when the window goes.
//
// The listing rules, the size and date texts and the title search are picker_rules.hpp. Each item
// keeps the entry's real name beside its display name, and paths are composed from the real name.
// GUI thread only.
#pragma once

#include <gtkmm/window.h>

#include <string>
#include <vector>

namespace Tembrix {

struct Picker_Row {
    std::string name;   // as shown
    std::string size;   // files only
    std::string title;  // files: the MIDI title; folders: their type name; volumes: "Drive"
    std::string date;   // files only
};

// The folder the picker starts in: the stored "curdir", else Current; either made a folder
// (Picker_As_Folder). A stored folder longer than Path_Limit is not used.
std::string Picker_Start_Folder(const std::string& current);
// Owned by Owner (none: nullptr); starts in Picker_Start_Folder of the current directory.
void Picker_Create_Window(Gtk::Window* owner);
Gtk::Window* Picker_Window();
// Writes the folder as "curdir".
void Picker_Save_Folder();
void Picker_Destroy();

void Picker_Set_Folder(const std::string& folder);
// "." stays, ".." goes up, another name is entered (when its path is not too long).
void Picker_Enter_Folder(const std::string& name);
// The folder shown ("" for the volumes).
std::string Picker_Folder();
std::vector<Picker_Row> Picker_Rows();
// Selects the row of the real name (or the volume's path); false when there is none.
bool Picker_Select(const std::string& name);
// Activating the selected row, as Enter or a double click does.
void Picker_Activate_Selected();
// Asks "Delete File?" of the selected file (nothing for a folder or a volume).
void Picker_Delete_File();
// The question while it is open (nullptr when none); answering it with Gtk::RESPONSE_YES deletes.
Gtk::Window* Picker_Delete_Question();
void Picker_Answer_Delete(bool yes);
// A key pressed on the list: true when it was Backspace or Delete.
bool Picker_Key(unsigned int keyval);
// The view: 1004 details, 1005 list, 1006 small icons.
void Picker_Set_View_Style(int command);

}  // namespace Tembrix
