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
#include <string>

#include "model/modes.hpp"
#include "notation/pitch_notations.hpp"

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
    // The handlers that Handlers_Blocked refers to.
    sigc::connection Changed_Handler;
    sigc::connection Activated_Handler;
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

// The window, or nullptr while it is closed.
Mode_Dialog_Record* Instance();
// Opens the window on the current scale (see the header comment), or raises the open one.
void Show_Dialog();
// Builds the widgets of a new window and reads its settings; the window is not shown.
void Initialize(Mode_Dialog_Record& window);
// The width at which the Names column wraps its words: 7/10 of the stored window width, less 40
// with the Size column and less 85 with the Properties column.
int Names_Wrap_Width(int window_width, bool show_size, bool show_props);
// Destroys the open window after its closing work; nothing when none is open.
void Destroy_Window();
// The same from a handler of the window's own widgets: the window is closed at once, its widgets
// go after the running signal.
void Close_Window();
// The start-up state: no window, the flags false, the list state reset, the window registered
// ("Mode_Dialog_Pkg", no arguments).
void Initialize_Module();

// The handlers of the window and the state that other windows read. While the window is closed
// Step_Count and First_Degree are 0 and Complement_Active is false, so the clavier has no mode
// of this window; every change of the selection, the complement or the first degree is handed to
// the open clavier through its Update, which reads this state again.
namespace Callbacks {

// The selected mode: its steps in scale degrees (Mode_Steps (1 .. Step_Count); Step_Count 0:
// none selected), the degree it starts on, and its own first degree reduced into the scale.
inline int First_Degree = 0;
inline Modes::Step_Array Mode_Steps;
inline int Step_Count = 0;
inline int Reduced_First = 0;
// The scale size the list was filled for, the number of listed modes, the row after which the
// search goes on (-1: before the first).
inline int List_Size = 0;
inline int Row_Count = 0;
inline int Last_Row = -1;
// The degree list, then the note names of the selected mode (at most 256 characters).
inline std::string Note_Text;
// The notation system that the menu's "Set _notation to " offers (worked out as it is built).
inline Pitch_Notations::Notation_Code Et_Notation = Pitch_Notations::Notation_Code::E12;
// Copy one octave of the selected mode to the clavier's chord; present the clavier as the
// selection changes (both from the settings when the window is built); the Size and Properties
// columns shown (from the settings at every refill of the list).
inline bool Copy_Clavier = false;
inline bool Focus_Clavier = false;
inline bool Show_Size = false;
inline bool Show_Props = false;
// The selection's "changed" and the view's "row_activated" handlers are blocked (while the list
// holds only the row telling that no mode fits).
inline bool Handlers_Blocked = false;

// The text of the italic row shown when no mode of size N is in the catalogue.
std::string No_Modes_Text(int n);
// Refills the list for the current scale's size, or, at the same size, shows the selection again
// (a notation change renews the note names). Nothing while the window is closed.
void Update();
// The state of "C_omplement of mode"; false while the window is closed.
bool Complement_Active();
// Shows the selected mode's degrees and note names; with Reset it takes the mode's steps and its
// own first degree anew, otherwise the first degree of the spin button.
void Show_Selection(bool Reset);
// Runs MODE (or MODE/COMPLEMENT) on the selected mode; with Close the window goes first.
void Apply_Selected_Mode(bool Close);
// Selects the next listed mode after Last_Row whose name matches the search text (as a pattern
// with "*", "%" or "?", or by similarity), wrapping at the end; no match changes nothing.
void Search_Mode();
// Connects the window's signals to the handlers (the builder calls it).
void Connect_Handlers(Mode_Dialog_Record& window);
// The window's closing work, run before it goes: the size and the four flags stored, no mode
// selected any more.
void Close_Down(Mode_Dialog_Record& window);
// Builds the window's menu afresh and pops it up.
void Show_Popup_Menu();
// Runs the menu item whose action is the first character of Action.
void Menu_Action(const std::string& Action);

}  // namespace Callbacks

}  // namespace Mode_Dialog_Pkg
