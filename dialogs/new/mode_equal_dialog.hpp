// The "New ET Mode" window: the mode catalogue "modenam.par" as a tree grouped by division (the
// first mode of each run of equal divisions a top-level row, the following modes of that
// division its children), a search entry that takes a typed step list ("2 2 1 2 2 2 1") or a
// name pattern ("mixo*"), and the note names of the mode on show (the selected row, else the
// typed text) in its division's notation system and in the current one. OK (which closes the
// window first) and Apply run "mode/equal" with the steps, then "multiply/absolute" with a formal
// octave other than 2/1, "set notation" when asked and "show scale"; Merge merges the mode with
// the current scale; Play plays it up or down. A popup menu (right button, Shift+F10, the Menu
// button) holds the rarer actions: copies of the steps, synth tuning, morphs, "mode/solve",
// "Get from scale", the notation, the columns and the HTML pages of the catalogues.
//
// Checks that differ from a plain reading of the actions:
// - a line that changes a scale after "mode/equal" ("multiply/absolute", "merge", the morphs'
//   "morph/mode" and "copy 0 1") runs only when "mode/equal" (and a multiply before it)
//   reported no error; "set notation", "show scale" and the morphs' "pop" run in any case;
// - the refresh runs "set lt_pars" only when the linear-temperament notation does not already
//   have those values, and a refresh that a command of the refresh itself causes does nothing,
//   so it never calls itself without end;
// - a steps text that is no step list (a name pattern) copies nothing into the interval-pattern
//   window; a leading "[S]" start token is left out of the copy;
// - "Copy to scale _1" of a text that names no mode shows the failure as one error line;
// - the HTML item writes "modi.html" only when "modusnam.par" exists.
//
// Settings: Mode_Equal_Dialog_Size (820 600, the size), Mode_Equal_Show_Size and
// Mode_Equal_Show_Props (true), Mode_Equal_Set_Sys (false), written when the window goes;
// Mode_Steps_Font, Mode_Equal_Undo_Button and ET_Notation_Prefix, read. Kept for the run: the
// search history, the words of the names (for completion), whether the groups are expanded,
// the division's notation system and the index where the search goes on.
//
// Window registry: "Mode_Equal_Dialog_Pkg", no arguments. GUI thread only.
#pragma once

#include <gtkmm/buttonbox.h>
#include <gtkmm/cellrenderertext.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/menu.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/treestore.h>
#include <gtkmm/treeview.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dialogs/dialog_base.hpp"
#include "model/scale_bounded.hpp"
#include "notation/pitch_notations.hpp"

namespace Mode_Equal_Dialog_Pkg {

// The columns of the mode list.
struct Mode_Columns : Gtk::TreeModelColumnRecord {
    Gtk::TreeModelColumn<int> division;         // 0: the sum of the steps
    Gtk::TreeModelColumn<Glib::ustring> steps;  // 1: Modes::Mode_Steps_Image
    Gtk::TreeModelColumn<Glib::ustring> name;   // 2: Modes::Mode_Name
    Gtk::TreeModelColumn<int> index;            // 3: the catalogue index, 1 .. Modes::Count
    Gtk::TreeModelColumn<float> alignment;      // 4: 0.98, the alignment of column 0's text
    Gtk::TreeModelColumn<int> size;             // 5: the number of steps
    Gtk::TreeModelColumn<Glib::ustring> properties;  // 6: Modes::Mode_Properties
    Mode_Columns() {
        add(division);
        add(steps);
        add(name);
        add(index);
        add(alignment);
        add(size);
        add(properties);
    }
};
const Mode_Columns& Columns();

class Mode_Equal_Dialog_Record : public Dialog_Base::Top_Level_Window {
public:
    // Ok_Button and Apply_Button are the frame's.
    Gtk::Button* Merge_Button = nullptr;
    Gtk::Button* Undo_Button = nullptr;  // only with Mode_Equal_Undo_Button
    Gtk::ScrolledWindow* Mode_Scroller = nullptr;
    Glib::RefPtr<Gtk::TreeStore> Mode_Store;
    Gtk::TreeView* Mode_View = nullptr;
    Gtk::TreeViewColumn* Division_Column = nullptr;
    Gtk::TreeViewColumn* Steps_Column = nullptr;
    Gtk::TreeViewColumn* Size_Column = nullptr;
    Gtk::TreeViewColumn* Properties_Column = nullptr;
    Glib::RefPtr<Gtk::TreeSelection> Mode_Selection;
    Gtk::Box* Search_Row = nullptr;
    Gtk::Label* Division_Header = nullptr;
    Gtk::EventBox* Instrument_Label = nullptr;
    Gtk::Button* Expand_Button = nullptr;
    Gtk::Button* Collapse_Button = nullptr;
    Gtk::Button* Play_Up_Button = nullptr;
    Gtk::Button* Play_Down_Button = nullptr;
    Gtk::Button* Menu_Button = nullptr;
    Gtk::Entry* Octave_Entry = nullptr;
    Gtk::Label* Et_Names_Label = nullptr;
    Gtk::Label* Current_Names_Label = nullptr;
    Gtk::Label* Search_Label = nullptr;
    Gtk::Entry* Search_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Search_Combo = nullptr;
    Gtk::ButtonBox* Search_Buttons = nullptr;
    Gtk::Button* Previous_Button = nullptr;
    Gtk::Button* Next_Button = nullptr;
    // The popup menu built last (replaced by the next).
    std::unique_ptr<Gtk::Menu> Popup_Menu;
};

// Kept for the run.
inline Hist_Combo_Pkg::History Name_Words;      // the words of the names, sorted, for completion
inline Hist_Combo_Pkg::History Search_History;  // the search combo's history
inline bool Expanded = false;                   // every group expanded when the window is built
// The "Names" column and its renderer while the window is open (null when closed).
inline Gtk::TreeViewColumn* Names_Column = nullptr;
inline Gtk::CellRendererText* Names_Renderer = nullptr;

// The open window, or nullptr.
Mode_Equal_Dialog_Record* Mode_Equal_Dialog();
// Presents the open window, or builds it.
void Show_Dialog();
void Install();
// The mode list of the catalogue into the store (no rows are cleared): a group per run of equal
// divisions. An empty catalogue gives the one row "(modenam.par not found)".
void Fill_List(const Glib::RefPtr<Gtk::TreeStore>& store);

namespace Callbacks {

// Kept for the run; the three Booleans loaded from the settings when the window is built and
// written when it goes.
inline bool Show_Size = true;
inline bool Show_Props = true;
inline bool Set_Notation_On_Apply = false;
inline Pitch_Notations::Notation_Code Et_Notation = Pitch_Notations::Notation_Code::E12;
inline int32_t Last_Index = 0;
inline int32_t Scale_Division = 0;

// The selected row's steps (trimmed) while the catalogue has entries, else the search text as
// typed (in the program's encoding).
std::string Get_Steps_Text();
// The step code of a steps text for the interval-pattern window: each step's absolute value as
// one character, 0 .. 9 as digits and 10 .. 200 from "A" on, separated by blanks ("3 10 11" gives
// "3 A B"); a leading "[S]" start token is left out. Nothing when a token is no integer or a
// value exceeds 200.
std::optional<std::string> Steps_Code_Of(std::string_view text);
std::optional<std::string> Steps_Code();
// The step counts of the scale's degrees in the division (the nearest step of each degree, halves
// away from zero, less the one before), separated by blanks; empty for an empty scale. A text of
// at most 256 characters: a count that no longer fits fills the rest with "*".
std::string Steps_In_Division(const Scale_Bounded::Scale& scale, int32_t division);

// The refresh of the note names, the buttons and the notation system of the mode on show.
void Show_Note_Names();
// The refresh after a change of the notation (while the window is open).
void Update();
// The refresh after a change of the MIDI program.
void Update_Instrument();
void On_Selection_Changed();
void On_Octave_Changed();
void On_Search_Changed();
// The next (previous with Backward) catalogue mode whose name resembles the search text, or
// matches it as a pattern with wildcards, after Last_Index, wrapping round.
void Search_Mode(bool backward);
void On_Previous_Clicked();
void On_Next_Clicked();
void On_Search_Icon_Pressed();

// OK (Close true: the window is destroyed before the command runs) and Apply; Show lists the
// scale afterwards. True when "mode/equal" and the multiply after it reported no error.
bool Apply(bool show, bool close);
void On_Row_Activated();
void On_Merge_Clicked();
void Play_Mode(bool ascending);
void On_Expand_Clicked();
void On_Collapse_Clicked();
// The window goes: the three Booleans are written.
void On_Remove();

// The popup menu: built afresh, each item's sensitivity from the window's state, and popped up.
void Create_Menu();
// The action of a menu item's code ("t", "b", "y" ...).
void On_Menu_Item(char code);
bool On_Button_Press(const GdkEventButton* event);
bool On_Button_Release(const GdkEventButton* event);
bool On_Popup_Menu();
void On_Menu_Button_Clicked();
// "Get from scale": the current scale's steps in Scale_Division into the search entry, "%n" into
// the octave entry.
void Get_From_Scale();

}  // namespace Callbacks

}  // namespace Mode_Equal_Dialog_Pkg
