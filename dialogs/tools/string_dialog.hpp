// The "Show String Lengths" dialog (Tools > Calculate stri_ng lengths...): the front of SHOW
// STRINGLEN, which lists for each degree of the current scale where to place its fret. The five
// dimensions (scale length, fret height, nut height, bridge height, length increment, all in one
// unit) start from the default string parameter file (setting String_File, "string.par"), as
// numbers with 3 decimals. Apply (and OK, which closes) writes them as typed to "tmpstr.par"
// in the writable home and sends
//   "show stringlen "<full name of tmpstr.par>""
// or, with the monochord option, "show/monochord stringlen <scale length>" and writes nothing.
// A failed write shows "Error writing file <name>" and sends nothing, since the command would
// read a stale file. "Save as _Default" writes the default file.
//
// Parameter files: a comment line, then the five values one a line; a value that begins with "!"
// is written "!!", which the readers take as data without its first "!".
//
// Window registry: "String_Dialog_Pkg", no arguments. GUI thread only.
#pragma once

#include <gtkmm/checkbutton.h>
#include <gtkmm/entry.h>

#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialog_base.hpp"

namespace String_Dialog_Pkg {

class String_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Entry* Scale_Length_Entry = nullptr;
    Gtk::Entry* Fret_Height_Entry = nullptr;
    Gtk::Entry* Nut_Height_Entry = nullptr;
    Gtk::Entry* Bridge_Height_Entry = nullptr;
    Gtk::Entry* Length_Increment_Entry = nullptr;
    Gtk::CheckButton* Monochord_Check = nullptr;
    Gtk::Button* Save_Default_Button = nullptr;
};

// The parameter file that Apply writes, in the writable home.
inline constexpr std::string_view Temporary_File = "tmpstr.par";

// The open dialog, or nullptr.
String_Dialog_Record* String_Dialog();
void Show_Dialog();
void Install();

namespace Callbacks {
// Writes the comment line and the five texts to the file (in the home directory unless the name
// is absolute; "tmpstr.par" in the writable home); True when written, else the error box.
bool Write_Parameter_File(std::string_view name);
// The number of values of a parameter file.
inline constexpr std::size_t Parameter_Count = 5;
// Appends the values of the parameter file Name to Images as the entries show them (3 decimals;
// a value missing at the file's end reads as an empty text does). False when the file cannot be
// opened, or at the first value that is not a number (or a read that fails), after the images
// before it.
bool Read_Parameters(const std::string& name, std::vector<std::string>& images);
// Fills the five entries from the default parameter file (Read_Parameters); the error box when it
// is missing or a value is not a number (the entries filled so far keep their texts).
void Load_Parameters();
void Apply();
void On_Monochord_Toggled();
}  // namespace Callbacks

}  // namespace String_Dialog_Pkg
