// The Command History window: a companion of the main window that lists every command line the
// interpreter ran since the start, one a line, lines of command files indented by two blanks per
// nesting level. A click on a line runs it again; its popup menu copies, clears, runs, inserts
// into the command entry or saves a selection as a command file; files dropped on it are listed
// ("type"), entered ("cd") or opened by their kind. GUI thread only.
//
// The record (its list view, widget name "com_history", and the list of lines it shows) exists
// from the creation of the main window, so commands are collected before the window is first
// shown. The view is a list of rows of one fixed height, so that it lays out and draws only the
// lines on the screen however long the history grows; a selection of rows stands for the
// selected lines. The top-level
// window is built by the first Show_Window and afterwards only shown and hidden (its close box
// unchecks View > Command history). The history grows without limit until it is cleared or the
// program ends; it is written to no file except by "Save selection to...". Appends scroll the
// view to the end at most once per turn of the main loop. Nothing here raises.
#pragma once

#include <gtkmm/cellrenderertext.h>
#include <gtkmm/label.h>
#include <gtkmm/liststore.h>
#include <gtkmm/menu.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Commands_Window_Pkg {

class Commands_Window_Record : public Gtk::Window {
public:
    Commands_Window_Record();
    // The columns of a row: its line's text, and "high": whether it is the line under the pointer
    // (shown on a light grey background).
    struct Columns : Gtk::TreeModelColumnRecord {
        Columns() {
            add(Text);
            add(High);
        }
        Gtk::TreeModelColumn<Glib::ustring> Text;
        Gtk::TreeModelColumn<bool> High;
    };
    Columns Row;
    Gtk::ScrolledWindow Scrolled;
    Gtk::TreeView List_View;
    Glib::RefPtr<Gtk::ListStore> Lines;    // one row a history line, in UTF-8
    // Lines appended and not yet in Lines: they go in when the main loop next turns, and in a
    // run of many lines (a command file) at most every quarter of a second (Put_Appended_Lines).
    std::vector<std::string> Appended;
    sigc::connection Appended_Put;
    gint64 Last_Put = 0;                   // when appended lines last went in (monotonic, us)
    Gtk::TreeViewColumn Column;
    Gtk::CellRendererText Cell;
    std::size_t Widest = 0;                // the characters of the longest line
    Gtk::Label Wait_Label;                 // "Please wait..   " in bold
    std::unique_ptr<Gtk::Menu> Popup;      // the last popup menu, replaced by the next
    bool Popup_Shown = false;              // while it is open the highlight stays
    bool Built = false;
    bool Scroll_Pending = false;
    // The last button-1 press on the list: its row and whether Shift or Control was held, so
    // that its release tells a click on a line from a selection of lines.
    int Pressed_Row = -1;
    bool Pressed_Plain = false;
};

// The record; nullptr before the main window made it.
Commands_Window_Record* Commands_Window();
// Makes the record (its view and buffer), replacing an earlier one.
void Create_Record();
// Forgets the record (the main window's end).
void Destroy_Record();

// Builds the window on its first call (title, size and position from Commands_Window_Size and
// Commands_Window_Pos, at 18, 34 while the stored x is negative); then removes the highlight,
// shows the window without its wait label and scrolls to the end.
void Show_Window();
// Hides the window (the history stays).
void Hide_Window();
// Whether the Command History window is shown.
bool Is_Open();
// Appends a command line (UTF-8): each line feed in it becomes a blank, and a line feed ends it.
// The line goes into the list when the main loop next turns: at once after a quiet moment, and
// while lines keep coming (a command file's) with the others of the last quarter of a second, so
// that the view follows one change of many rows instead of each row. Everything here that reads
// the history puts the waiting lines in first. Once the window is built, the view then scrolls to
// the end.
void Append_Command(std::string_view text);
// Puts the lines appended and still waiting into the list now.
void Put_Appended_Lines();
// The vertical scroll position at its upper bound less the page size.
void Scroll_To_End();
// Once the window is built: stores Commands_Window_Size and Commands_Window_Pos.
void Save_Geometry();
// Once the window is built: shows or hides the wait label.
void Show_Wait_Label();
void Hide_Wait_Label();

// The history's whole text: each line followed by a line feed.
std::string Text();
// The number of history lines.
int Line_Count();
// Empties the history.
void Clear();

// The height of the list's rows in pixels (0 while it has none or is not laid out).
int Row_Height();
// The line under Y pixels from the top of the list's row area (-1 for none: see
// Globals::Line_At_Y with the rows' height), the scroll position counted in.
int Line_At_Pointer(int y);
// The selected lines, from 0, in order.
std::vector<int> Selected_Lines();
// Selects the lines First up to but not including After_Last (none selected before).
void Select_Lines(int first, int after_last);
// The text of line N (from 0) in the program's encoding, without its line feed; empty for a
// negative N.
std::string Line_Text(int line);
// The highlighted line, or -1.
int Highlighted_Line();

// The signal handlers, for the window's own connections and for tests.
namespace Callbacks {
bool On_Motion(int y);
void On_Leave();
// Button 1 or 3 released at Y: see the window's behaviour above. Click tells a click (pressed and
// let go on the line without Shift or Control) from the end of a selection. True when handled.
bool On_Button_Release(unsigned button, int y, bool click = true);
// A key of the view: a printable key without Control or Alt gives "Type commands here" in the
// status line and raises the main window; it is consumed. Other keys pass.
bool On_Key_Press(unsigned keyval, unsigned state);
// The dropped "text/uri-list" text: each "file:" address is listed with "type" (orv and txt
// files), entered with "cd" (folders) or opened by its kind; the names quoted.
void Process_Dropped_Uris(std::string_view text);
// Shows the popup menu (button 3, the menu key).
void Popup_Menu(unsigned button, guint32 time);
// The popup's items by their code letter.
void On_Menu_Item(char code);
// Execute (Insert false) or Insert the selected lines, or the highlighted one.
void Use_Lines(bool insert);
// The frame's close box: unchecks View > Command history; the window only hides.
bool On_Delete();
}  // namespace Callbacks

}  // namespace Commands_Window_Pkg
