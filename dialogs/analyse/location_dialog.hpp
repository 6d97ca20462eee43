// The "Show Locations" window (Analyse > Show _locations...): where a chord, a mode, a range of
// intervals, the intervals of a scale memory or difference tones occur in the current scale. It
// computes nothing: by its kind (the six radio buttons) it submits, each line whatever the line
// before did, T the entry's text as typed and N the scale number with its leading blank:
//   "_List of intervals"                       "show locations T" or "show/subset locations T"
//       with "Also show mapped ..." after it   "show/mapping locations T", "show/subset/mapping locations T"
//       with "Show _temperings too" last       "show temperings T"
//   "Intervals from _scale nr.:"               "show/scale locations N", "show/subset/scale locations N"
//       mapped                                 "show/mapping/scale locations N", "show/mapping/subset/scale locations N"
//       temperings                             "show/scale temperings N"
//   "_Mode of current scale"                   "show/mode locations T"
//   "Mode of _equal temperament"               "show/equalmode locations T"
//   "_Range of intervals"                      "show/range locations T"
//   "Interval classes for _difference tones"   "show/difference locations T"
// An empty entry sends nothing (in the scale-number kind the entry shows the memory's pitches,
// so an empty memory sends nothing). The check buttons serve only the first two kinds. A change
// of kind empties the entry, except for the scale-number kind, which fills it from the memory.
//
// History: when the last line passed (no error, warning or cancellation) the text joins the
// list of its kind: intervals (list and range kinds; also Show Chord on Fretboard's interval list,
// Fretboard_Dialog_Pkg), the modes (shared with Show Chord on Fretboard) or the interval
// classes; a scale number never. The mapped and temperings checks are kept at every Apply.
//
// The status line tells the current tolerance and the largest pitch difference it allows; a
// click on it opens the options window at its tolerance field ("Option_Dialog_Pkg", "10"). The
// kind "Mode of _equal temperament" is sensitive only when the current scale lies in an equal
// division of its period of at most Max_ET_Mode steps, whose number the label beside it shows.
//
// Refresh: "Location_Dialog_Pkg.Callbacks.Update" (scale-or-notation group).
//
// Window registry: "Location_Dialog_Pkg", no arguments. The service
// "Location_Dialog_Pkg.Set_Intervals" (Text, Append "true" or "false") selects the list kind and
// makes Text the entry's text, or with Append puts it behind the entry's text; it does nothing
// while the window is closed (its callers open it first). The service
// "Location_Dialog_Pkg.Set_Mode" (Text) does the same for "_Mode of current scale" (Set_Mode). Kept for the run: the three histories
// and the two checks. GUI thread only.
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>

#include <string>
#include <string_view>

#include "dialogs/dialog_base.hpp"

namespace Location_Dialog_Pkg {

class Location_Dialog_Record : public Dialog_Base::Top_Level_Window {
public:
    Gtk::Label* Entry_Label = nullptr;
    Gtk::Entry* Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Combo = nullptr;
    Gtk::RadioButton* Mode_Radio = nullptr;
    Gtk::RadioButton* Equal_Mode_Radio = nullptr;
    Gtk::RadioButton* Range_Radio = nullptr;
    Gtk::RadioButton* Scale_Radio = nullptr;
    Gtk::RadioButton* List_Radio = nullptr;
    Gtk::RadioButton* Difference_Radio = nullptr;
    // Beside "Mode of _equal temperament": " 12 tones".
    Gtk::Label* Equal_Label = nullptr;
    Gtk::Label* Status_Label = nullptr;
    // The event box around the status label (a click opens the options window).
    Gtk::EventBox* Status_Box = nullptr;
    // The scale-number chooser (Scale_Spin_Pkg).
    Gtk::Box* Scale_Spin = nullptr;
    // The box of the three check buttons.
    Gtk::Box* Actions_Box = nullptr;
    Gtk::CheckButton* Subsets_Check = nullptr;
    Gtk::CheckButton* Mapped_Check = nullptr;
    Gtk::CheckButton* Temperings_Check = nullptr;
};

// The open window, or nullptr.
Location_Dialog_Record* Location_Dialog();

// The histories of the entry: intervals (list, range and scale-number kinds), modes (both mode
// kinds, and Show Chord on Fretboard's mode kind) and interval classes (difference tones).
inline Hist_Combo_Pkg::History Interval_History;
inline Hist_Combo_Pkg::History Mode_History;
inline Hist_Combo_Pkg::History Class_History;
// The mapped and temperings checks at the last Apply.
inline bool Show_Mapped = false;
inline bool Show_Temperings = false;

// The tolerance line of the status labels here and in Show Chord on Fretboard: "Current
// tolerance: 0.33333, max. difference = 16.667 cents" (the tolerance of note-name matching and
// the largest pitch difference it allows in the current scale, half a mean step times the
// tolerance), or "Current tolerance: 0.33333 (scale is empty)". Translated, UTF-8.
std::string Tolerance_Status();

// Builds the window, or brings the open one to the front unchanged.
void Show_Dialog();
// Selects "_List of intervals" and puts Text into the entry: as its text, or (Append) behind
// its text with the cursor at the end. Nothing while the window is closed.
void Set_Intervals(std::string_view text, bool append);
// Selects "_Mode of current scale", makes Text the entry's text and gives the entry the focus
// (the Modes window hands its mode so). Nothing while the window is closed.
void Set_Mode(std::string_view text);
// Registers the window, its services and its refresh routine.
void Install();

namespace Callbacks {
void Apply();
// The equal-temperament label and tooltip, the sensitivity of that kind, the status line, and
// in the scale-number kind the entry (nothing while the window is closed).
void Update();
void On_Kind_Toggled();
// The pitches of the chosen scale memory in the entry, the cursor at its start.
void Fill_From_Scale();
void On_Scale_Number_Changed();
// With the first mouse button: the options window at its tolerance field. Never handles the event.
bool On_Status_Button_Press(GdkEventButton* event);
}  // namespace Callbacks

}  // namespace Location_Dialog_Pkg
