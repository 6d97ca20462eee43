// The List of Commands window: the command language as a tree read from "commands.txt" in the
// home directory, one top-level row per group (a verb) and its variants as child rows, each with
// its parameters (optional ones in brackets, shown upright in the italic parameter text). From it
// the user puts a command into the main window's command line (Insert), runs one whose
// parameters are all optional (Execute) or opens its help. One window at a time; GUI thread only.
//
// "commands.txt", read line by line in pieces of at most 132 characters: "!" begins a comment
// (skipped; it neither starts nor ends a group); an empty line ends the group and the next line
// that is no comment starts one, as does the first. A line is the command, then optionally a tab
// and the parameter words. A group line gives a top-level row of its verb (the text before the
// first "/" or blank, stopping at a tab) and, when it holds a "/" and does not begin with "@",
// a first child of the whole line; every further line of the group is a child. Nothing in the
// file is refused. A missing file shows the file-not-found box and opens no window.
//
// Mended: the parameter text is escaped for Pango markup before the bracket spans go in, so that
// "&" or "<" show literally; whether every parameter is optional is judged on the visible text,
// not on the markup (whose length would cut the last words off).
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/label.h>
#include <gtkmm/menu.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/treestore.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>

#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Command_Dialog_Pkg {

// The longest piece of a line of "commands.txt" handled as one line.
inline constexpr std::size_t Line_Piece = 132;

struct Columns : Gtk::TreeModelColumnRecord {
    Gtk::TreeModelColumn<Glib::ustring> Command;     // column 0
    Gtk::TreeModelColumn<Glib::ustring> Parameters;  // column 1: Pango markup
    Columns() {
        add(Command);
        add(Parameters);
    }
};

class Command_Dialog_Record : public Gtk::Window {
public:
    Command_Dialog_Record();
    Gtk::Button* Insert_Button = nullptr;
    Gtk::Button* Execute_Button = nullptr;
    Gtk::Button* Close_Button = nullptr;
    Gtk::Button* Help_Button = nullptr;
    Gtk::CheckButton* Close_Check = nullptr;
    Gtk::Button* Menu_Button = nullptr;
    Gtk::ScrolledWindow Scrolled;
    Columns Model_Columns;
    Glib::RefPtr<Gtk::TreeStore> Store;
    Gtk::TreeView Tree_View;
    Gtk::TreeViewColumn* Command_Column = nullptr;
    Gtk::TreeViewColumn* Parameters_Column = nullptr;
    Gtk::Label* Command_Header = nullptr;
    Gtk::Label* Parameters_Header = nullptr;
    Gtk::TreeIter Set_Group, Show_Group;
    bool Has_Set_Group = false, Has_Show_Group = false;
    std::unique_ptr<Gtk::Menu> Popup;
};

// Program-wide: Close_After (Command_Close_Dialog), Show_Headers (Command_Show_Headers), reloaded
// from the settings at each building; Help_Mode: true after Help, false after Insert or Execute.
inline bool Close_After = false;
inline bool Show_Headers = false;
inline bool Help_Mode = false;

// The window, or nullptr while it is closed.
Command_Dialog_Record* Instance();
// Opens the window: presents the open one (reading nothing again), or reads "commands.txt" of
// the home directory into a new one; a missing file shows the file-not-found box.
void Load_Commands();
// Builds the window (empty tree).
void Initialize();
// A row of the tree as the file gives it: its line (a piece of at most Line_Piece characters),
// where the row's command ends in it (Set_Row's cut), and, for a group, its children.
struct Command_Row {
    std::string line;
    std::size_t cut = 0;
    std::vector<Command_Row> children;
};
// The groups of the file, and which of them is the last "Set" group and the last "Show" group.
struct Command_Tree {
    std::vector<Command_Row> groups;
    std::optional<std::size_t> set_group, show_group;
};
// Reads the file's lines into Tree (see the header comment). Line_Reader::Line_Too_Long for an
// overlong line, Tree then holding the rows before it.
void Parse_Commands(std::istream& file, Command_Tree& tree);
// Reads the file's lines into the window's tree (Parse_Commands); on Line_Too_Long, the rows
// before the overlong line are in the tree.
void Read_Commands(Command_Dialog_Record& window, std::istream& file);
// A row's columns from Line: the command up to Cut, the parameters as below.
void Set_Row(std::size_t cut, const Gtk::TreeRow& row, std::string_view line);
// The Parameters column of a line: empty without a tab; else a blank and the text after the
// first tab without its tabs, escaped for markup, each bracket in a span of style "normal".
std::string Parameter_Markup(std::string_view line);
// The position before the first "/" or blank of the line, or its length.
std::size_t Word_End(std::string_view line);
// The selected row's command (UTF-8), empty when none is selected.
std::string Selected_Command();
// True when a row is selected and each blank-separated word of its visible parameters (at most
// 128 characters) holds "[" (also when it has none).
bool Parameters_Optional();
// Insert (false) or Execute the selected command (see the window's behaviour).
void Use_Command(bool execute);
// Destroys the window at once, storing Command_Dialog_Size, Command_Close_Dialog and
// Command_Show_Headers; the next Load_Commands reads the file again.
void Destroy_Window();
// A "_List..." button (managed) that opens or presents the List of Chords.
Gtk::Button* New_List_Button();
// Registers the window with the window registry ("Command_Dialog_Pkg").
void Install();

namespace Callbacks {
void On_Insert_Clicked();
void On_Execute_Clicked();
void On_Close_Clicked();
void On_Help_Clicked();
void On_Close_Toggled();
void On_Selection_Changed();
void On_Row_Activated();
void Popup_Menu();
void On_Menu_Item(char code);
}  // namespace Callbacks

}  // namespace Command_Dialog_Pkg
