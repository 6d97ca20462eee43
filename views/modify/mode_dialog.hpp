// The Modes window: the modes of the mode catalogue ("modenam.par") that fit the size of the
// current scale, in a list of their interval steps, names, sizes and properties, from which the
// user applies one to the current scale, starts it on another degree or takes its complement,
// and passes it to other windows. One window at a time, a top-level window that stays open
// beside the main window (Modify > Mode..., Ctrl+M, and the chromatic clavier). GUI thread only.
//
// This module builds the window and reads the settings it is built from:
//   "Mode_Steps_Font"            font of the "Interval steps" column (empty: the toolkit's);
//   "Mode_Dialog_Size" 780 600   the window's size;
//   "Mode_Dialog_Pos" -1 -1      its position; an x below 0 opens it at the mouse pointer;
//   "Mode_Dialog_Copy_Clavier", "Mode_Dialog_Focus_Clavier" (false): Copy_Clavier, Focus_Clavier.
// The handlers of Mode_Dialog_Pkg::Callbacks fill the list, apply the selected mode, build the
// context menu and store the geometry and the flags when the window goes away.
//
// Show_Dialog stops, with nothing built, on an empty current scale (the "Scale is empty" box)
// and on an empty mode catalogue (a missing or damaged "modenam.par": the "File not found" box
// naming it).
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/liststore.h>
#include <gtkmm/menu.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/spinbutton.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>

#include <memory>

namespace Mode_Dialog_Pkg {

// The list's columns: 0 the interval steps, 1 the names (Pango markup), 2 the size, 3 the
// catalogue entry's number (not shown), 4 the properties.
struct Mode_Columns : Gtk::TreeModelColumnRecord {
    Gtk::TreeModelColumn<Glib::ustring> Steps;
    Gtk::TreeModelColumn<Glib::ustring> Names;
    Gtk::TreeModelColumn<int> Size;
    Gtk::TreeModelColumn<int> Entry;
    Gtk::TreeModelColumn<Glib::ustring> Properties;
    Mode_Columns() {
        add(Steps);
        add(Names);
        add(Size);
        add(Entry);
        add(Properties);
    }
};

class Mode_Dialog_Record : public Gtk::Window {
public:
    Mode_Dialog_Record() = default;
    Gtk::Button* Ok_Button = nullptr;
    Gtk::Button* Apply_Button = nullptr;
    Gtk::Box* Complement_Box = nullptr;
    Gtk::CheckButton* Complement_Check = nullptr;
    Gtk::SpinButton* First_Degree_Spin = nullptr;
    Gtk::Box* Search_Box = nullptr;
    Gtk::Entry* Search_Entry = nullptr;
    Gtk::Label* Status_Label = nullptr;      // right-hand status, before the Menu button
    Gtk::ScrolledWindow* Scroller = nullptr;
    Mode_Columns Columns;
    Glib::RefPtr<Gtk::ListStore> Mode_Store;
    Gtk::TreeView* Mode_View = nullptr;
    Gtk::TreeViewColumn* Size_Column = nullptr;
    Gtk::TreeViewColumn* Props_Column = nullptr;
    Glib::RefPtr<Gtk::TreeSelection> Selection;
    Gtk::Label* Degrees_Label = nullptr;     // the steps label: the selected mode's degrees
    Gtk::Label* Names_Label = nullptr;       // the second status label: their note names
    // Built afresh by the handlers each time it pops up.
    std::unique_ptr<Gtk::Menu> Popup_Menu;
    // The other controls the handlers connect.
    Gtk::Button* Undo_Button = nullptr;
    Gtk::Button* Cancel_Button = nullptr;
    Gtk::Button* Help_Button = nullptr;
    Gtk::Button* Menu_Button = nullptr;
    Gtk::CellRendererText* Names_Renderer = nullptr;
};

// The legend of the "Properties" column's codes (its header's tooltip).
inline constexpr const char* Properties_Legend =
    "P = proper, SP = strictly proper, N = not proper, M = Myhill's property, B = block repeats, G = generated, "
    "ME = maximal even, DE = distributional even, D3 = 3-distributional even, T3 = trivalent, I = self-inverse, "
    "S = symmetrical";

// Copy one octave of the selected mode to the clavier's chord, present the clavier as the
// selection changes (both read from the settings when the window is built); the Size and
// Properties columns shown (read and applied by the list's refresh; false until then).
inline bool Copy_Clavier = false;
inline bool Focus_Clavier = false;
inline bool Show_Size = false;
inline bool Show_Props = false;

// What the handlers keep of the list: the scale size it was filled for, whether it has been
// filled, where the search goes on, and a counter. Initialize resets them, so that the next
// refresh fills the list anew.
struct List_State {
    int Filled_For = 0;
    bool Filled = false;
    int Search_Position = -1;
    int Counter = 0;
};
inline List_State List;

// The window, or nullptr while it is closed.
Mode_Dialog_Record* Instance();
// Opens the window on the current scale (see the header comment), or raises the open one.
void Show_Dialog();
// Builds the widgets of a new window and reads its settings; the window is not shown.
void Initialize(Mode_Dialog_Record& window);
// The width at which the Names column wraps its words: 7/10 of the stored window width, less 40
// with the Size column and less 85 with the Properties column.
int Names_Wrap_Width(int window_width, bool show_size, bool show_props);
// Destroys the open window; nothing when none is open.
void Destroy_Window();
// The start-up state: no window, the flags false, the list state reset.
void Initialize_Module();

}  // namespace Mode_Dialog_Pkg
