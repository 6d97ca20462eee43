// The shared file chooser of the program's windows: a modal dialog around the toolkit's file
// chooser widget, chosen by a three-letter file kind (open2_dialog_kinds.hpp: title, filter,
// proposed name, editable description, start folder) and an open or save mode. Under the chooser
// a description entry, the preview of the selected file (its kind line and its size with a unit)
// and a "Menu" button with the actions on the selected file (show, show data, type, edit, delete,
// list the folder, open the directory window, help); beside OK and Cancel a "_Show" button (not
// for folders) that shows the file's contents in the main window without opening it.
//
// Select_File runs a nested main loop until the dialog goes, however it goes; only acceptance
// (OK, a double click or Enter on a file) gives a result. Geometry lives in Open_Dialog_Size and
// Open_Dialog_Pos; the folders of scale, command, MIDI (and sequence) and mapping files in
// Open_Dialog_Orv_Path, Open_Dialog_Cmd_Path, Open_Dialog_Mid_Path and Open_Dialog_Kbm_Path, each
// taking the chooser's folder when a file of its extension is accepted. A chosen path longer than
// Name_Capacity characters is refused with a one-line error (the dialog stays open). When saving, a
// name without an extension gets the kind's. GUI thread only.
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/dialog.h>
#include <gtkmm/entry.h>
#include <gtkmm/filechooserwidget.h>
#include <gtkmm/filefilter.h>
#include <gtkmm/label.h>
#include <gtkmm/menu.h>
#include <gtkmm/window.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "dialogs/file/open2_dialog_kinds.hpp"

namespace Open2_Dialog_Pkg {

// The longest name a caller takes.
inline constexpr std::size_t Name_Capacity = 512;

class Open_Dialog_Record : public Gtk::Dialog {
public:
    Gtk::FileChooserWidget* Chooser = nullptr;
    std::array<Glib::RefPtr<Gtk::FileFilter>, Filter_Count> Filters;
    Gtk::Entry* Description_Entry = nullptr;
    Gtk::Label* Size_Caption = nullptr;
    Gtk::Label* Information_Label = nullptr;
    Gtk::Label* Size_Label = nullptr;
    Gtk::Button* Ok_Button = nullptr;
    Gtk::Button* Cancel_Button = nullptr;
    Gtk::Button* Show_Button = nullptr;  // none for the folder kind
    Gtk::Button* Menu_Button = nullptr;
    std::unique_ptr<Gtk::Menu> Action_Menu;  // none until first opened
    Kind_Settings Settings;
    Rational_Scale_Filter Rational_Filter;
};

// The open chooser (none while closed) and the state its handlers share.
inline Open_Dialog_Record* Current_Dialog = nullptr;
inline bool Accepted = false;
inline std::string Chosen_Name;
// The description typed in the editable entry at the last acceptance with one; kept between calls.
inline std::string Description;
inline std::string Orv_Folder, Cmd_Folder, Mid_Folder, Kbm_Folder;

// Runs the chooser for the kind, to open or to save, with the title (empty: the kind's), transient
// for the parent (required: CONSTRAINT_ERROR without one). Name proposes a file on entry (a path
// selects it; a simple name fills the name field when saving; empty: the kind's proposed name) and
// receives the chosen path: True when a name was accepted, False otherwise (Name unchanged). With a
// description (not nullptr), the entry shows it and is editable, and it receives the typed text on
// acceptance (as Description does whenever the entry is editable).
bool Select_File(std::string_view kind, bool save, std::string_view title, std::string& name, Gtk::Window* parent,
                 std::string* description = nullptr);

// The chosen name with the kind's extension added when saving and the simple name has no ".".
std::string With_Default_Extension(std::string name, std::string_view kind, bool save);

// The handlers (the dialog's signals and the tests that drive it).
namespace Callbacks {
void Preview(const std::string& name);
void Accept();
void Show_File();
void Popup_Action_Menu();
void On_Menu_Item(char code);
void On_Cancel();
bool On_Key_Press(GdkEventKey* event);
// Destroys the chooser: stores its size and the four folders and ends the nested loop.
void Destroy();
}  // namespace Callbacks

// Makes this chooser the one the GUI layer's windows use (File_Chooser).
void Install();

}  // namespace Open2_Dialog_Pkg
