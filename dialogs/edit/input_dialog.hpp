// The scale input window ("Input Current Scale", "Input Scale nr. 3"): a scale typed, pasted,
// loaded or dropped as text, read under the chosen representation (input_dialog_text.hpp) and
// stored with the description straight into scale memory N (no command line, with undo for the
// current scale); note names instead go through "input/notation <code> N" with the names queued
// as the answer to its prompt. Get Scale writes memory N back as text. Save As saves the text as
// plain text, or applies it first and runs "save/keep_text" for memory N; Compare applies it and
// runs "compare *.orv n".
//
// Registered as "Input_Dialog_Pkg" with the arguments (scale number, "true" to load that
// scale's values at once); opened again while open, it keeps its text and changes only the
// number and the title. Its refresh routine is "Input_Dialog_Pkg.Callbacks.Update". It keeps its
// size under Input_Dialog_Size (default -1 650) and the single-value check under
// Input_Dialog_Line; without the "Co_mpare" button when Input_Comp_Button is false. GUI thread.
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/entry.h>
#include <gtkmm/frame.h>
#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/textbuffer.h>
#include <gtkmm/textview.h>

#include <cstddef>
#include <optional>
#include <string>

#include "dialogs/dialog_base.hpp"
#include "dialogs/edit/input_dialog_text.hpp"
#include "gui/not_entry.hpp"
#include "gui/window_registry.hpp"

namespace Input_Dialog_Pkg {

class Input_Dialog_Record : public Dialog_Base::Top_Level_Window {
public:
    Gtk::Entry* Description_Entry = nullptr;
    Gtk::Frame* Text_Frame = nullptr;
    Gtk::TextView* Text_View = nullptr;
    Glib::RefPtr<Gtk::TextBuffer> Text_Buffer;
    Gtk::Label* Dot_Label = nullptr;
    Gtk::Label* Lines_Label = nullptr;
    Gtk::RadioButton* Cents_Radio = nullptr;
    Gtk::RadioButton* Linear_Radio = nullptr;
    Gtk::RadioButton* Inverse_Radio = nullptr;
    Gtk::RadioButton* Pitches_Radio = nullptr;
    Gtk::RadioButton* Intervals_Radio = nullptr;
    Gtk::RadioButton* Note_Names_Radio = nullptr;
    Gtk::RadioButton* ET_Offsets_Radio = nullptr;
    Gtk::Box* Line_Box = nullptr;
    Gtk::CheckButton* Single_Value_Check = nullptr;
    Gtk::Button* Delete_Column_Button = nullptr;
    Gtk::Button* Filter_Button = nullptr;
    Gtk::Button* Remove_Hyphens_Button = nullptr;
    Gtk::Box* Scale_Spin = nullptr;
    Gtk::Label* Notation_Label = nullptr;
    Not_Entry_Pkg::Not_Entry_Record* Notation_Combo = nullptr;
    Gtk::Entry* Notation_Entry = nullptr;
    Gtk::Button* Notation_Selector_Button = nullptr;
    Gtk::Button* Get_Scale_Button = nullptr;
    // The column beside the text area.
    Gtk::ButtonBox* Tool_Box = nullptr;
    Gtk::Button* Open_Button = nullptr;
    Gtk::Button* Save_Button = nullptr;
    Gtk::Button* Compare_Button = nullptr;  // nullptr without Input_Comp_Button
    Gtk::Button* Clear_Button = nullptr;
    Gtk::Button* Paste_Button = nullptr;
};

// How the text was last read, for the next window; False at start, kept for the run.
inline bool Linear_Values = false;
inline bool Inverse_Values = false;
inline bool Interval_Values = false;
inline bool Note_Name_Values = false;
inline bool ET_Offset_Values = false;

// The open window, or nullptr.
Input_Dialog_Record* Input_Dialog();
// Opens the window or brings it to the front, for the scale number; with Get_Values the values
// of that scale are loaded as cents and pitches.
void Show_Dialog(int32_t scale_number, bool get_values);
// The registry's form: the arguments (number, "true"), both optional.
void Show_Dialog_With(const Window_Registry::Arguments& arguments);
void Install();

namespace Callbacks {
// Reads the text into scale memory N (or runs "input/notation"); False after an error box.
bool Apply_Text();
// Writes memory N into the text area and its description into the description entry.
void Get_Scale();
// Title, the size label of the scale number, the notation tooltip, the sensitivity of OK, Apply
// and "_Get Scale" (nothing while closed).
void Update();
// The frame label and the widgets' sensitivity for the chosen representation, then Update.
void Set_Representation();
// The file's text into the text area: a scale file's pitch lines (its description into the
// description entry, Read_Scale_File_Text), any other file whole.
void Load_Into_Text_Area(const std::string& name);
// What the text area takes of a scale file (.orv): the first data line (not empty, no comment
// "!") as the description, the data lines from the third on as the text, each ended by a line
// feed and cut at Longest_Scale_Line characters. Error holds what the area shows instead (nothing
// else is taken): "Error reading file" for a file that cannot be opened or read, the line reader's
// report of a line beyond its bound, "Error in file format of" the name for pitch lines of more
// than Longest_Scale_Text characters together (no scale the program holds has so many).
struct Scale_File_Text {
    std::string description;
    std::string text;
    std::optional<std::string> error;
};
inline constexpr std::size_t Longest_Scale_Line = 2048;
inline constexpr std::size_t Longest_Scale_Text = std::size_t{16} << 20;
Scale_File_Text Read_Scale_File_Text(const std::string& name);
// Offers to make F the base frequency ("push/frequency", "set frequency F").
void Ask_Base_Frequency(double frequency);
// The drop's "text/uri-list" data: the first "file:" item is loaded; False when none.
bool Drop_Uri_List(std::string_view data);
}  // namespace Callbacks

}  // namespace Input_Dialog_Pkg
