// The main window: menu bar, toolbar, the read-only output view in which every command writes,
// the status line, and the command entry at the foot. One instance lives from start-up to the end
// of the program (Main_Window); the main procedure makes it with Create before the start-up
// commands run. Its settings are read when it is made and written when the program quits.
//
// Prompt mode: while the interpreter waits for a typed parameter or answer, Set_Waiting (true)
// makes the menu bar, the notation combo and every tool button except Stop insensitive; the
// command entry and Stop stay usable, so the user can answer or cancel.
//
// Quit (Save_Settings_And_Quit): the close box, File > Quit and the command EXIT store the
// window's state in the settings, write "orvel.ini" and leave the main loop. A question that
// waits for its answer then is cancelled first.
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/checkmenuitem.h>
#include <gtkmm/entry.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/frame.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/menu.h>
#include <gtkmm/menubar.h>
#include <gtkmm/radiomenuitem.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/tearoffmenuitem.h>
#include <gtkmm/textview.h>
#include <gtkmm/toolbar.h>
#include <gtkmm/toolbutton.h>
#include <gtkmm/window.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "gui/not_entry.hpp"

namespace Main_Window_Pkg {

// The widgets of the main window. All are owned by the window (or its menus); empty until
// Initialize fills them, except those that their handlers fill later.
class Main_Window_Record : public Gtk::Window {
public:
    Main_Window_Record() = default;

    Gtk::Entry* Command_Entry = nullptr;  // "main_entry": the command line
    Gtk::MenuBar* Menu_Bar = nullptr;
    Gtk::Menu* File_Menu = nullptr;
    Gtk::Menu* New_Menu = nullptr;
    Gtk::Menu* Edit_Menu = nullptr;
    Gtk::Menu* Modify_Menu = nullptr;
    Gtk::Menu* Combine_Menu = nullptr;
    Gtk::Menu* Approximate_Menu = nullptr;
    Gtk::Menu* View_Menu = nullptr;
    Gtk::Menu* Analyse_Menu = nullptr;
    Gtk::Menu* Tools_Menu = nullptr;
    Gtk::Menu* Help_Menu = nullptr;
    Gtk::MenuItem* Command_File_Item = nullptr;  // re-runs the last command file; none yet
    Gtk::CheckMenuItem* History_Check_Item = nullptr;
    Gtk::CheckMenuItem* Scale_Window_Check_Item = nullptr;
    Gtk::CheckMenuItem* Toolbar_Check_Item = nullptr;
    Gtk::Toolbar* Toolbar = nullptr;  // "toolbar"
    Gtk::ToolButton* Tool_Open = nullptr;
    Gtk::ToolButton* Tool_Save = nullptr;
    Gtk::ToolButton* Tool_Input = nullptr;
    Gtk::ToolButton* Tool_Edit = nullptr;
    Gtk::ToolButton* Tool_Browse = nullptr;
    Gtk::ToolButton* Tool_Stop = nullptr;
    Gtk::ToolButton* Tool_Show = nullptr;
    Gtk::ToolButton* Tool_Play = nullptr;
    Gtk::ToolButton* Tool_Comp = nullptr;
    Gtk::ToolButton* Tool_Mapping = nullptr;
    Gtk::ToolButton* Tool_Relay = nullptr;
    Gtk::ToolButton* Tool_Send = nullptr;
    Gtk::ToolButton* Tool_Calculator = nullptr;
    Gtk::ToolButton* Tool_Freq = nullptr;
    Gtk::ToolButton* Tool_Options = nullptr;
    Gtk::ToolButton* Tool_Sound = nullptr;
    Gtk::ToolButton* Tool_Chord = nullptr;
    Gtk::ToolButton* Tool_Mode = nullptr;
    // On the toolbar: the notation field is made when it first shows (Notation_Field), in the
    // row of the toolbar's last item, before the find entry.
    Not_Entry_Pkg::Not_Entry_Record* Notation_Combo = nullptr;
    Gtk::Box* Toolbar_Extras_Row = nullptr;
    Gtk::Entry* Find_Entry = nullptr;
    Gtk::ScrolledWindow* Output_Scroller = nullptr;
    Gtk::TextView* Output_View = nullptr;  // "main_output"
    Glib::RefPtr<Gtk::TextBuffer> Output_Buffer;
    Gtk::EventBox* Status_Box = nullptr;  // "main_status_box": its background signals an error
    Gtk::Label* Status_Label = nullptr;   // "main_status"
    Gtk::Image* Status_Error_Image = nullptr;  // "error.png", shown only with an error
    Gtk::Menu* Entry_Popup_Menu = nullptr;
    Gtk::Menu* Output_Popup_Menu = nullptr;
    Gtk::Menu* Toolbar_Popup_Menu = nullptr;
    Gtk::RadioMenuItem* Toolbar_Style_Item = nullptr;
};

// ---- Module state (GUI thread; written back to the settings on quit) ----

inline Main_Window_Record* Main_Window = nullptr;
inline bool Toolbar_Shown = true;       // Main_Buttonbar /= 0; View > Toolbar
inline int Toolbar_Style = 2;           // 0 icons, 1 text, 2 icons and text
inline bool All_Toolbuttons = false;    // Toolbutton_All
inline bool Notation_Combo_Shown = false;  // Toolcombo_Notation
inline bool Find_Entry_Shown = false;   // Toolentry_Find
inline bool Detach_Menus = false;       // Main_Detach_Menu: menus begin with a tear-off item
inline bool Iconify_Dialogs = true;     // Iconify_Dialogs
inline int Font_Size = 0;               // point size of the main font; 0: the theme's
inline int Startup_Font_Size = 0;       // restored by View > Font size > Normal font size

// The ten tear-off items of File, Edit, Modify, Combine, Approximate, View, Analyse, Tools, Help
// and File > New, while the menus are detachable.
inline std::array<Gtk::TearoffMenuItem*, 10> Tearoff_Items{};

// ---- Construction ----

// Reads the window's settings, makes the accelerator group, the stock icons, the window and its
// widgets, the Command History record, and shows the window. Once, before the start-up commands.
void Create();
// Builds the widget tree of a new record (called by Create).
void Initialize(Main_Window_Record& window);
// Destroys the main window (tests between their windows).
void Destroy();
// The end of the program: the main window is hidden and what Destroy does besides freeing the
// widgets is done (the output's edit file removed); the widgets are left to the end of the
// process, since tearing down some thousands of them costs a sixth of the program's start.
void Leave();

// A menu item as the menu tables make it: the label translated, with a mnemonic; the picture of
// a stock identifier, a file of the "xpm" folder or a built-in picture.
Gtk::MenuItem* New_Menu_Item(std::string_view label, Gtk::Image* image);

// Every item of the main menu as built, for lookups: the menu's name ("File", "New", "Scale_By"
// ...), the item's label as stored (a stock item's stock identifier) and the item.
struct Menu_Entry {
    std::string menu;
    std::string label;
    Gtk::MenuItem* item = nullptr;
};
const std::vector<Menu_Entry>& Menu_Entries();
// The item of that menu and label; nullptr when there is none.
Gtk::MenuItem* Find_Menu_Item(std::string_view menu, std::string_view label);
// The menu of that name ("File", "New", "Scale_By", "Plots" ...); nullptr when there is none.
Gtk::Menu* Find_Menu(std::string_view menu);

// Inserts the ten tear-off items, each first in its menu; Remove_Tearoff_Items closes torn-off
// copies and destroys the items.
void Add_Tearoff_Items();
void Remove_Tearoff_Items();

// ---- Toolbar ----

// Shows every item with All_Toolbuttons; otherwise hides each keyed button whose setting
// (Toolbutton_Open ... Toolbutton_Mode) is false, and shows nothing.
void Show_Toolbuttons();
// Shows or hides the notation combo and the find entry by their switches.
void Show_Toolbar_Extras();
// The toolbar's notation field, made (hidden) if it is not there yet. Hidden by default, it is
// made only when first shown: the first drop-down field of a run costs milliseconds of the start.
Not_Entry_Pkg::Not_Entry_Record& Notation_Field(Main_Window_Record& window);
// Gives the toolbar the style Toolbar_Style.
void Set_Toolbar_Style();

// ---- Prompt mode, command line, quit ----

void Set_Waiting(bool waiting);
// Connect_Entry_Handlers connects the command entry's key and Enter handlers and the Stop
// button's handler; Disconnect_Entry_Handlers disconnects exactly those three.
void Connect_Entry_Handlers();
void Disconnect_Entry_Handlers();
// Focus to the command entry, its text replaced by Text (UTF-8), the cursor after the last
// character.
void Set_Command_Line(std::string_view text);
void Save_Settings_And_Quit();

}  // namespace Main_Window_Pkg
