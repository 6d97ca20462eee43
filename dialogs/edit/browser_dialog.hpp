// The scale memory browser ("Scale Memory Browser (0 .. 40)"): one row for a copy of the current
// scale (row 0, taken at every fill) and one for every non-empty memory, with the undo slots when
// "Browser_Include_Undo" is on: number, size, prime limit (only while the Limit column shows) and
// description (the pitches when it has none). Selecting a row copies that memory into the current
// scale at once; row 0 and Close put the copy back, Close & Keep and activating a row keep the
// selection. Loads (Open, Load, the menu, drops of files and folders), clear, push and pop are
// command lines; before running one with a memory row selected the copy is put back, so that the
// refill takes its new copy from the scale the user had.
//
// Registered as "Browser_Dialog_Pkg" (no arguments); its refresh routine is
// "Browser_Dialog_Pkg.Callbacks.Update" and the copy-or-swap dialog calls
// "Browser_Dialog_Pkg.Fill_List". Settings: Browser_Dialog_Size (700 550), Browser_Dialog_Pos,
// Browser_List_Font, Browser_Search_Column, Browser_Start_Load, Browser_Include_Undo,
// Browser_Show_Index, Browser_Show_Limit and the three Browser_Auto_ checks. GUI thread.
#pragma once

#include <gtkmm/accelgroup.h>
#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/label.h>
#include <gtkmm/liststore.h>
#include <gtkmm/menu.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/treeview.h>

#include <string>
#include <string_view>

#include "dialogs/dialog_base.hpp"
#include "model/scale_bounded.hpp"

namespace Browser_Dialog_Pkg {

class Columns : public Gtk::TreeModel::ColumnRecord {
public:
    Columns() {
        add(Icon);
        add(Number);
        add(Size);
        add(Limit);
        add(Description);
        add(Alignment);
    }
    Gtk::TreeModelColumn<Glib::ustring> Icon;
    Gtk::TreeModelColumn<int> Number;
    Gtk::TreeModelColumn<int> Size;
    Gtk::TreeModelColumn<int> Limit;
    Gtk::TreeModelColumn<Glib::ustring> Description;
    Gtk::TreeModelColumn<float> Alignment;
};

class Browser_Dialog_Record : public Dialog_Base::Top_Level_Window {
public:
    Gtk::Button* Open_Button = nullptr;
    Gtk::Button* Refresh_Button = nullptr;
    Gtk::Button* Keep_Button = nullptr;
    Gtk::Button* Menu_Button = nullptr;
    Gtk::ToolButton* Load_Tool = nullptr;
    Gtk::ToolButton* Edit_Tool = nullptr;
    Gtk::ToolButton* Copy_Tool = nullptr;
    Gtk::ToolButton* Clavier_Tool = nullptr;
    Gtk::ScrolledWindow* Scroller = nullptr;
    Columns Model_Columns;
    Glib::RefPtr<Gtk::ListStore> Model;
    Gtk::TreeView* View = nullptr;
    Gtk::TreeViewColumn* Number_Column = nullptr;
    Gtk::TreeViewColumn* Limit_Column = nullptr;
    Gtk::Label* Status_Label = nullptr;
    Gtk::CheckButton* Auto_Show_Check = nullptr;
    Gtk::CheckButton* Auto_Play_Check = nullptr;
    Gtk::CheckButton* Auto_Interval_Check = nullptr;
    Gtk::Menu* Popup_Menu = nullptr;
    // The keys of the context menu's items (Home, End, Ctrl+E ...): the browser's own group, so
    // that they act in this window and take no key from the main window's command line.
    Glib::RefPtr<Gtk::AccelGroup> Menu_Keys;
};

// Program-wide browser state, kept while the window is closed.
inline int32_t Last_Memory = 0;
inline int32_t Start_Load = 1;
inline bool Include_Undo = true;
inline bool Show_Index = true;
inline bool Show_Limit = true;
inline bool Limits_Computed = false;
// The number of fills since start (tests count the refills).
inline int Fill_Count = 0;

Browser_Dialog_Record* Browser_Dialog();
void Show_Dialog();
void Install();

namespace Callbacks {
// An integer image with its leading blank for numbers of 0 or more (" 5").
std::string Number_Image(int32_t n);
// Puts the copy back into the current scale when a memory row is selected, so that a command
// and the refill after it start from the scale the user had.
void Restore_Copy();
// Restore_Copy, the line, then Fill_List.
void Run_And_Refill(const std::string& line);
// The current scale and its description become the copy of row 0 (Set_Copy_Row).
void Take_Copy();
void Fill_List();
void Update();
void Load_File(const std::string& name);
void Select_And_Load(std::string_view kind);
void Load_Directory(bool same_size);
void Set_Copy_Row();
// Selects the row of the memory (0: the copy row); False when it is not listed.
bool Select_Memory(int32_t number);
// The memory number of the selected row; 0 for none or the copy row.
int32_t Selected_Memory();
// Builds the context menu anew and pops it up (Popup False: built only, for tests).
void Create_Menu(bool popup = true);
void On_Menu_Action(char code);
// A drop of "text/uri-list" data.
void Drop_Uri_List(std::string_view data);
// The window manager's close: True when the window stays (the question answered Cancel).
bool On_Delete();
void On_Close();
void On_Close_Keep();
// The text that "Find desc_ription" searches for, from a description.
std::string Find_Description_Line(std::string_view description);
}  // namespace Callbacks

}  // namespace Browser_Dialog_Pkg
