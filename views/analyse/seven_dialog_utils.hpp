// The clavier's reading and showing of its key-to-degree file (the map itself is Keymap): the
// file's name relative to the home directory ("Clav_Key_File"), whether the map is in use, its
// (re)reading with the error boxes of a missing or malformed file, and the texts of the label and
// tooltip that show it. GUI thread only.
#pragma once

#include <functional>
#include <string>

#include "views/analyse/seven_dialog_keymap.hpp"

namespace Seven_Dialog_Pkg::Callbacks {

// The steps added to the degrees of the letter keys, and their offset (set to 0 by a new map).
inline int Letter_Shift = 0;
inline int Letter_Offset = 0;

}  // namespace Seven_Dialog_Pkg::Callbacks

namespace Seven_Dialog_Pkg::Callbacks::Utils {

inline std::string Key_File_Name;  // at most 512 characters; empty: no file
inline bool Key_Map_Active = false;

bool Key_Is_Mapped(Keymap::Key_Code Code);
// Reads the file that Key_File_Name names. A file that cannot be opened shows "Error opening key
// to degree mapping " and its path, a line that cannot be read the format box with the line and
// the format's help; both switch the map off and forget the name.
void Read_Key_Map();
// The map's label (the file's simple name underlined, Pango markup) and the tooltip of its box
// ("Left-click to edit" and the path, the hint, and the file's text).
std::string Map_Label_Markup();
std::string Map_Tooltip();
// Hands the label and tooltip to the open clavier (through Show_Map); nothing while the map is
// off or the clavier is closed.
void Show_Map_Name();
// Switches the map off: not active, no name, the label and tooltip emptied.
void Disable_Key_Map();
// Where the open clavier shows the map's label and tooltip (installed by its window).
inline std::function<void(const std::string& markup, const std::string& tooltip)> Show_Map;

// The texts of the format error box: its message for the file's path, and its help.
std::string Format_Error_Text(const std::string& Display);
std::string Format_Help_Text();

}  // namespace Seven_Dialog_Pkg::Callbacks::Utils
