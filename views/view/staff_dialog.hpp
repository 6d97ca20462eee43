// The "Notation Example" window (View > Staff): one degree of the current scale as a note on a
// treble staff in the current notation system: the head at its nominal's place, the accidental
// glyphs before it, ledger lines, and a second, enharmonic note when the system gives two names.
// Below the staff: the degree, the notation system (field and selector), the notation offset,
// Remove (the shown degree), naming within the tolerance, and Play. The window changes the scale
// and the settings only through commands ("delete 3", "set notation ...", "set offset ...") and
// draws again from the refresh after each. One window at a time; GUI thread only.
//
// Registered as "Staff_Dialog_Pkg" with one argument, the degree to show ("-2147483648": none).
// Settings: "Staff_Dialog_Size" (650 500) and "Staff_Dialog_Tolerance" (true), read when the
// window is built and written when it closes; "Graph_Font_Small" ("Courier New 9") for the
// accidental glyphs. The clef is the picture "keyg.png" of the home directory's "xpm" folder.
//
// The right mouse button plays the shown degree while it is held; it takes the shared MIDI
// output for as long as it is held (without it the note could not sound), unless Play already
// holds it.
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/entry.h>
#include <gtkmm/entrycompletion.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/label.h>
#include <gtkmm/spinbutton.h>
#include <gtkmm/togglebutton.h>
#include <gtkmm/window.h>
#include <pangomm/fontdescription.h>

#include <climits>
#include <string>
#include <vector>

#include "gui/not_entry.hpp"
#include "views/view_area.hpp"

namespace Staff_Dialog_Pkg {

class Staff_Dialog_Record : public Gtk::Window {
public:
    Staff_Dialog_Record() = default;
    View_Area_Pkg::View_Area_Record* Drawing = nullptr;   // widget name "staff"
    Gtk::Button* Remove_Button = nullptr;
    Not_Entry_Pkg::Not_Entry_Record* Notation_Combo = nullptr;
    Gtk::EventBox* Sagittal_Box = nullptr;
    Gtk::Label* Sagittal_Label = nullptr;
    Gtk::Label* Pitch_Label = nullptr;
    Gtk::Label* Name_Label = nullptr;
    Gtk::CheckButton* Tolerance_Check = nullptr;
    Gtk::SpinButton* Degree_Spin = nullptr;
    Pango::FontDescription Small_Font;
    Gtk::Entry* Offset_Entry = nullptr;
    Glib::RefPtr<Gtk::EntryCompletion> Offset_Completion;
    Gtk::EventBox* Instrument_Label = nullptr;
    // The other controls the handlers connect.
    Gtk::Button* Selector_Button = nullptr;
    Gtk::Button* Apply_Button = nullptr;
    Gtk::ToggleButton* Play_Button = nullptr;
    Gtk::Button* Close_Button = nullptr;
    Gtk::Button* Help_Button = nullptr;
};

inline constexpr int No_Degree = INT_MIN;

// The window, or nullptr while it is closed.
Staff_Dialog_Record* Instance();
// Presents the open window (showing Degree when one is given) or builds it showing degree 0.
void Show_Dialog(int degree = No_Degree);
// Closes the open window (its closing work done first); nothing when none is open.
void Destroy_Window();
// The start-up state: no window, naming within the tolerance, the window registered.
void Initialize_Module();
// After a program change: the instrument label.
void Update_Instrument();

namespace Callbacks {

// After every command that changed the scale or the notation: the staff drawn again and a held
// note moved to the degree's new pitch. Nothing while the window is closed.
void Update();

// What the last full drawing put on the staff, for the window's tests.
struct Drawn_Note {
    std::string Text;      // the note text, its deviation number taken off
    int X = 0;             // where its accidentals begin
    int Head_X = 0;        // the head's left edge
    int Note_Y = 0;        // the head's top edge
    int Ledgers_Below = 0;
    int Ledgers_Above = 0;
};
struct Drawing_Record {
    int Staff_Top = 0;
    std::vector<Drawn_Note> Notes;
    std::vector<std::string> Texts;   // every text shown, in drawing order
};
const Drawing_Record& Last_Drawing();

// The module state the handlers keep.
bool Use_Tolerance();
bool Playing();
bool Play_Active();
int Note_Y();

}  // namespace Callbacks

}  // namespace Staff_Dialog_Pkg
