// The shared file chooser of the program's windows, in its plain form: the toolkit's file chooser
// dialog, run modally. The file kind (three letters, "all" or empty for any) gives the filter
// pattern and, when saving, the extension added to a name that has none; "dir" chooses a folder.
// Scale, command, MIDI and mapping files start in the folders kept in the settings
// Open_Dialog_Orv_Path, Open_Dialog_Cmd_Path, Open_Dialog_Mid_Path and Open_Dialog_Kbm_Path.
#pragma once

#include <gtkmm/window.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace Open2_Dialog_Pkg {

// The longest name a caller takes.
inline constexpr std::size_t Name_Capacity = 512;

// Runs the chooser for the kind, to open or to save, with the title (empty: one made from the
// kind), transient for the parent. Name proposes a file on entry and receives the chosen path;
// True when the user confirmed, False when the user cancelled (Name is then unchanged). A chosen
// path longer than Name_Capacity is refused with a one-line error, as a cancel.
// With a description (not nullptr), an entry beside the chooser offers it for editing and
// receives the edited text when the user confirms.
bool Select_File(std::string_view kind, bool save, std::string_view title, std::string& name, Gtk::Window* parent,
                 std::string* description = nullptr);

// The filter pattern of a kind ("*.orv"; "*" for any file; empty for a folder).
std::string Pattern_Of(std::string_view kind);
// The chosen name with the kind's extension added when saving and the simple name has no ".".
std::string With_Default_Extension(std::string name, std::string_view kind, bool save);
// The chooser's own title for the kind.
std::string Title_Of(std::string_view kind, bool save);

// Makes this chooser the one the GUI layer's windows use (File_Chooser).
void Install();

}  // namespace Open2_Dialog_Pkg
