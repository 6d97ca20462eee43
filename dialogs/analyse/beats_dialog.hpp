// The "Show Beats" dialog (Analyse > Show _beats...): SHOW BEATS for typed just intervals or for
// the pitches of a scale memory, in one of six forms, and on request SHOW TEMPERINGS too:
//   intervals typed                   "show<Q> beats <intervals>"       "show temperings <intervals>"
//   "From _scale nr.:" on             "show<Q>/scale beats <N>"         "show/scale temperings  <N>"
// Q is "", "/relative", "/pbp", "/mapping", "/metronome" or "/test" by the option button. Both
// lines run whatever the outcome; OK without intervals (and the scale off) sends nothing.
//
// While the user types, it computes the pitches that lie the intervals above and below one degree
// of the current scale and beat with it at the given rate (Beating_Pitches), shown as two lines of
// cents. The upper line doubles as the status label: red ("red_text") for what does not read,
// an italic prompt for what is missing. Its values can be copied ("Co_py", the line without its
// units), appended to the current scale ("gtk-add": "append/line <values>", the values alone, not
// the degree's cents before the ":"), or handed to Show Shifts in its beat mode with both texts.
//
// History: the intervals join the list at OK or Apply before the command runs; the beat frequency
// too unless the upper line shows an error; the beat frequency also after a change of the
// degree and after Copy and Add. Both lists are shared: Show Temperings shows and adds to the
// intervals list, Show Shifts to the beat-frequency list.
//
// Refresh: "Beats_Dialog_Pkg.Callbacks.Update_Beat_Unit" (frequency group) recomputes the lines;
// "Beats_Dialog_Pkg.Callbacks.Update" (scale group) refreshes the scale number's size label and,
// with "From _scale nr.:" on, the intervals from that memory.
//
// Window registry: "Beats_Dialog_Pkg", optionally one argument: an interval list (the chord
// player's current chord) that becomes the intervals entry's text, in the open window or a new
// one. Kept for the run: the two histories and the options at the last Apply. GUI thread only.
#pragma once

#include <gtkmm/buttonbox.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>

#include <cstdint>
#include <string>

#include "dialogs/dialog_base.hpp"
#include "handlers/analyse/beating_pitches.hpp"

namespace Beats_Dialog_Pkg {

class Beats_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Box* Intervals_Box = nullptr;
    Gtk::Entry* Intervals_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Intervals_Combo = nullptr;
    // "Show absolute _frequencies" is the form when none of the five below is active.
    Gtk::RadioButton* Absolute_Radio = nullptr;
    Gtk::RadioButton* Relative_Radio = nullptr;
    Gtk::RadioButton* Percent_Radio = nullptr;
    Gtk::RadioButton* Mapping_Radio = nullptr;
    Gtk::RadioButton* Metronome_Radio = nullptr;
    Gtk::RadioButton* Tests_Radio = nullptr;
    Gtk::CheckButton* From_Scale_Check = nullptr;
    // The scale-number chooser (Scale_Spin_Pkg).
    Gtk::Box* Scale_Spin = nullptr;
    Gtk::CheckButton* Temperings_Check = nullptr;
    Gtk::SpinButton* Degree_Spin = nullptr;
    Gtk::Entry* Beat_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Beat_Combo = nullptr;
    Gtk::Label* Unit_Label = nullptr;
    Gtk::Label* Upper_Label = nullptr;
    Gtk::Label* Lower_Label = nullptr;
    // Copy, Add and Show Shifts.
    Gtk::ButtonBox* Result_Buttons = nullptr;
    Gtk::Button* Copy_Button = nullptr;
    Gtk::Button* Add_Button = nullptr;
    Gtk::Button* Show_Shifts_Button = nullptr;
    // What the lines show (Copy and Add take it).
    Beating_Pitches::Result Shown;
};

// The open dialog, or nullptr.
Beats_Dialog_Record* Beats_Dialog();
// The intervals history, shared with Show Temperings.
inline Hist_Combo_Pkg::History Intervals_History;
// The beat-frequency history, shared with Show Shifts.
inline Hist_Combo_Pkg::History Beat_History;
// The option buttons at the last Apply; they set the buttons of a new window.
inline bool Show_Relative = false;
inline bool Show_Percent = false;
inline bool Show_Mapping = false;
inline bool Show_Metronome = false;
inline bool Show_Tests = false;
inline bool Show_Temperings = false;

// The pitches of degrees 1 .. n of scale memory Memory (0: the current scale) as one line, a
// ratio as its ratio, any other pitch in cents with 1 decimal, single blanks between: what
// "From _scale nr.:" puts into the intervals entry here and in Show Temperings. Never cut.
std::string Scale_Intervals_Text(int32_t memory);

// Builds the dialog, or brings the open one to the front unchanged.
void Show_Dialog();
// Show_Dialog, then the first argument, when given, becomes the intervals entry's text.
void Show_With_Intervals(const Window_Registry::Arguments& arguments);
// Registers the dialog and its refresh routines.
void Install();

namespace Callbacks {
void Apply();
// The scale number's size label; with "From _scale nr.:" on, that memory's pitches as the
// intervals (nothing while the window is closed).
void Update();
// The beat computation: unit, hover text, the two lines and the result buttons follow the
// entries, the degree, the option buttons, the current scale and the base frequency.
void Update_Beat_Unit();
void On_Scale_Toggled();
void On_Scale_Number_Changed();
// Update_Beat_Unit, then the beat frequency joins its history.
void On_Degree_Changed();
void On_Copy();
void On_Add();
void On_Show_Shifts();
}  // namespace Callbacks

}  // namespace Beats_Dialog_Pkg
