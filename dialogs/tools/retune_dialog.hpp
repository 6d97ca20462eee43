// The retune dialog: converts a file with the tuning of the current scale and keyboard mapping.
// It computes nothing itself: it checks the two file names, submits one line of the EXAMPLE
// family and then may play or render the result. One window serves three modes, chosen by the
// two flags of Show_Dialog (Tools menu, in this order; a ".seq" file dropped on the main window
// opens the second with the file as its input):
//
//   Retune (true, false)            "Retune MIDI File"                MIDI file -> retuned MIDI file
//       "example/midi/mts" (Third_Choice), "example/midi/noswap" (Second_Choice), else "example/midi"
//   Sequence to MIDI (false, false) "Transform Sequence to MIDI File" sequence text -> MIDI file
//       "example/mts" (Third_Choice), else "example"
//   MIDI to sequence (false, true)  "Transform MIDI to Sequence File" MIDI file -> sequence text
//       "example/create/notation", "/scale", "/pitch" (second, third, fourth choice), else
//       "example/create"
//
// each followed by the input and the output name, converted to the program's encoding and in
// double quotes when they hold "/", a blank or a tab. Apply (and OK, which closes the window
// before the command runs) refuses with an error box: an empty input ("Please provide an input
// file name"); an empty output in the Retune mode ("Please provide both file names"); the same
// name twice ("Input and output file name cannot be the same", compared byte for byte); a name
// holding a double quote, which no command line can carry. In the other modes an empty output
// is, after the question "Use the input file name for the output file?", the input without its
// extension with the default extension ("seq" or "mid") where no dot is left in the simple name.
//
// In the two modes that write a MIDI file: "P_lay output MIDI file" is stored (Retune_Play_Output);
// with "_Render or play output file with Timidity" (offered when the home directory holds
// "timidity.cmd") the line "@<timidity.cmd or timidityplay.cmd> <output>" runs after the
// conversion whatever its outcome; otherwise with Play the output opens by its kind
// (Callback_Support::Open_File: "play.cmd" for a MIDI file) only when the conversion did not fail.
// The pitch-bend warning stands at the foot when the resolution is nonstandard.
//
// The three histories are read from the settings (Retune_Input_Mid_, Retune_Input_Seq_,
// Retune_Output_Mid_) each time the window is built, saved by Apply and emptied when it closes.
// "MIDI _Preferences" opens "Option_Dialog_Pkg" at focus code "4", "Edit _Mapping"
// "Mapping_Dialog_Pkg", both through the window registry.
//
// Window registry: "Retune_Dialog_Pkg", arguments: Retune ("true"/"false"), To_Sequence, and
// optionally a file name written into the input (the focus then goes to the output). Refresh:
// "Retune_Dialog_Pkg.Callbacks.Update" (scale-or-notation group), which follows the notation and
// the scale's emptiness in the note-name label. GUI thread only.
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>

#include <string>

#include "dialogs/dialog_base.hpp"
#include "gui/hist_combo.hpp"

namespace Retune_Dialog_Pkg {

enum class Mode { Retune, Sequence_To_Midi, Midi_To_Sequence };

class Retune_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Hist_Combo_Pkg::Hist_Combo_Record* Input_Combo = nullptr;
    Gtk::Entry* Input_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Output_Combo = nullptr;
    Gtk::Entry* Output_Entry = nullptr;
    Gtk::RadioButton* First_Choice = nullptr;
    Gtk::RadioButton* Second_Choice = nullptr;  // nullptr in the sequence-to-MIDI mode
    Gtk::RadioButton* Third_Choice = nullptr;
    Gtk::RadioButton* Fourth_Choice = nullptr;  // only in the MIDI-to-sequence mode
    Gtk::Box* Play_Box = nullptr;
    Gtk::CheckButton* Play_Check = nullptr;
    Gtk::CheckButton* Timidity_Check = nullptr;  // nullptr without "timidity.cmd"
    Gtk::Label* Note_Name_Label = nullptr;
    Gtk::Button* Input_Folder_Button = nullptr;
    Gtk::Button* Output_Folder_Button = nullptr;
    Gtk::Box* Mapping_Row = nullptr;  // "MIDI _Preferences", "Edit _Mapping", "_Show Mapping"
    Gtk::Button* Preferences_Button = nullptr;
    Gtk::Button* Edit_Mapping_Button = nullptr;
    Gtk::Button* Show_Mapping_Button = nullptr;
    Gtk::Button* Edit_Button = nullptr;  // nullptr in the Retune mode
    Gtk::Button* Play_Button = nullptr;  // nullptr in the sequence-to-MIDI mode
    Gtk::Button* Stop_Button = nullptr;
    Gtk::Label* Warning_Label = nullptr;  // the pitch-bend warning, when shown
};

// The mode of the window that is open (or was last).
inline Mode Current_Mode = Mode::Retune;
// Whether the home directory held "timidity.cmd" when the window was last built.
inline bool Timidity_Available = false;
// Whether the last Apply rendered or played through Timidity; False in a new window.
inline bool Use_Timidity = false;
// The stored Retune_Play_Output.
inline bool Play_Output = false;
inline Hist_Combo_Pkg::History Midi_Input_History;
inline Hist_Combo_Pkg::History Sequence_History;
inline Hist_Combo_Pkg::History Midi_Output_History;

// The open dialog, or nullptr.
Retune_Dialog_Record* Retune_Dialog();
// Opens the window in the mode of the flags: the Retune mode only on a scale that is not empty
// (otherwise the empty-scale box and nothing else); the mode that is open comes to the front
// as it is; another mode's window is replaced.
void Show_Dialog(bool retune, bool to_sequence);
void Install();

namespace Callbacks {
// The checks, histories and lines of OK (Close true: the window goes before the command) and Apply.
void Apply(bool close);
// The note-name hover text and label; nothing while the window is closed.
void Update();
void On_Input_Folder_Clicked();
void On_Output_Folder_Clicked();
void On_Open_Input_Clicked();
void On_Open_Output_Clicked();
void On_Timidity_Toggled();
// The output name made from the input: the input before the simple name's last dot (the whole
// input without one), with the extension added when no dot is left in the simple name.
std::string Derived_Output(const std::string& input, const std::string& extension);
}  // namespace Callbacks

}  // namespace Retune_Dialog_Pkg
