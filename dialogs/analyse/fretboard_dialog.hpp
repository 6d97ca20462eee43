// The "Show Chord on Fretboard" dialog (Analyse > Show _fretboard...): where a list of
// intervals, a catalogue chord, a mode of the current scale or the intervals of a scale memory lie
// on the strings of an instrument fretted in the current scale. One FRETBOARD line by the kind, T
// the parameter entry's text as typed, Q "/notation " with "Show not_e names instead of index
// numbers", else one blank, N the scale number with its leading blank:
//   "List of inter_vals"              "fretboard" Q T          ("fretboard 4:5:6")
//   "Cho_rd name"                     "fretboard/chord" Q T
//   "_Mode of current scale"          "fretboard/mode" Q T
//   "Intervals from _scale nr.:"      "fretboard/scale" Q N    ("fretboard/scale  3")
// An empty entry sends nothing (in the scale-number kind it shows the memory's pitches). Before
// the line, the answers to the command's two questions are queued: the tonic's text, then the
// string tuning up to its first "(" (a comment in parentheses is not sent). Answers the command
// does not take (it refuses an empty scale before asking) are dropped when it ends.
//
// History: the parameter text joins the interval list (kinds 1 and 2, which Show Locations also
// feeds) or Show Locations' mode list (kind 3) when the line passed (no error, warning or
// cancellation); the tuning joins its list whenever a line was sent. The tuning list starts with
// the tunings of the home directory's "fretstr.par" (every line not empty and not beginning with
// "!", in pieces of at most 128 characters, in file order), read each time the dialog is built;
// without the file, "E A D G B E (standard guitar)" alone.
//
// The status line tells the tolerance and the largest pitch difference it allows, as Show
// Locations does (a click opens the options window at its tolerance field); red with "(scale is
// empty)"; red "Current notation system JI not usable" for a notation system of division 1,
// which makes OK and Apply insensitive. A refresh with a usable system and a scale resets the
// tonic to "0" and its list to "0" and each degree's note name once.
//
// Refresh: "Fretboard_Dialog_Pkg.Callbacks.Update" (scale-or-notation group).
//
// Window registry: "Fretboard_Dialog_Pkg", no arguments; the services
// "Fretboard_Dialog_Pkg.Set_Mode" (Text) and "Fretboard_Dialog_Pkg.Set_Chord" (Name) are
// Set_Mode and Set_Chord; while "Cho_rd name" is chosen, a row chosen in the List of Chords is
// handed to Set_Chord (Chord_Play_Hooks). Kept for the run: the three histories,
// the kind of the last line sent and the note-names check at the last Apply. GUI thread only.
#pragma once

#include <gtkmm/checkbutton.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>

#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialog_base.hpp"

namespace Fretboard_Dialog_Pkg {

class Fretboard_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Label* Entry_Label = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Parameter_Combo = nullptr;
    Gtk::Entry* Parameter_Entry = nullptr;
    Gtk::RadioButton* Intervals_Radio = nullptr;
    Gtk::RadioButton* Chord_Radio = nullptr;
    Gtk::RadioButton* Mode_Radio = nullptr;
    Gtk::RadioButton* Scale_Radio = nullptr;
    // The scale-number chooser (Scale_Spin_Pkg).
    Gtk::Box* Scale_Spin = nullptr;
    // "_List...": the List of Chords.
    Gtk::Button* List_Button = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Tonic_Combo = nullptr;
    Gtk::Entry* Tonic_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Tuning_Combo = nullptr;
    Gtk::Entry* Tuning_Entry = nullptr;
    // The current notation system's code; a click chooses another.
    Gtk::EventBox* Notation_Label = nullptr;
    Gtk::CheckButton* Names_Check = nullptr;
    Gtk::Label* Status_Label = nullptr;
    Gtk::EventBox* Status_Box = nullptr;
};

// The open dialog, or nullptr.
Fretboard_Dialog_Record* Fretboard_Dialog();

// The parameter entry's list for the kinds 1 and 2 (Show Locations adds to it too), the tonics
// and the tunings.
inline Hist_Combo_Pkg::History Interval_History;
inline Hist_Combo_Pkg::History Tonic_History;
inline Hist_Combo_Pkg::History Tuning_History;
// The kind (1 to 4) of the last line sent, the active kind of a new dialog.
inline int Last_Kind = 1;
// "Show not_e names instead of index numbers" at the last Apply.
inline bool Show_Note_Names = false;

// The built-in tuning, offered when "fretstr.par" cannot be read.
inline constexpr const char* Standard_Tuning = "E A D G B E (standard guitar)";
// The tunings of the string tunings file Path, in file order (see the header comment), each once
// and at most Hist_Combo_Pkg::Max_File_Items of them (Hist_Combo_Pkg::Read_List_File); nothing
// when it cannot be read.
std::vector<std::string> Read_Tunings(const std::string& path);
// The answer a tuning text gives the command's question: the text before its first "(".
std::string Tuning_Answer(const std::string& tuning);

// Builds the dialog, or brings the open one to the front unchanged.
void Show_Dialog();
// Selects "_Mode of current scale", makes Text the parameter entry's text and gives that entry
// the focus (the Modes window hands its mode so). Nothing while the dialog is closed.
void Set_Mode(std::string_view text);
// The same for "Cho_rd name" with a catalogue chord's name (the List of Chords hands its
// selected chord so).
void Set_Chord(std::string_view text);
// Registers the dialog, its services and its refresh routine.
void Install();

namespace Callbacks {
void Apply();
// The notation label, the status line, OK and Apply, the tonic (nothing while closed), then
// Adjust_To_Kind.
void Update();
// Label, list, sensitivity and focus follow the kind.
void Adjust_To_Kind();
void On_Kind_Toggled();
// The size label, and the chosen memory's pitches in the parameter entry.
void On_Scale_Number_Changed();
// With the first mouse button: the notation selector. Never handles the event.
bool On_Notation_Press(GdkEventButton* event);
}  // namespace Callbacks

}  // namespace Fretboard_Dialog_Pkg
