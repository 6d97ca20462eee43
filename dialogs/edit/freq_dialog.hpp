// The "Base Frequency" window (Edit > Base _frequency (internal only), Ctrl+F, and the toolbar's
// "Freq"): the base frequency of scale degree 0 as a frequency in Hz, as the nearest MIDI key of
// 12-tone equal temperament (A = 440 Hz) with a cents offset, and as an information line (offset
// to the current base frequency, pitch bend, absolute MTS units, octave number with cents, ratio;
// the arithmetic is in freq_dialog_conversions.hpp). The three fields follow each other: a typed
// frequency sets note and cents, a changed note or cents sets the frequency. An interval raises or
// lowers the frequency; two test tones (the frequency, and the current scale's pitch named A above
// it) sound on the shared MIDI output and are retuned while the frequency changes.
//
// It changes the program only through these lines (F6: the shown frequency with 6 decimals):
//   OK, Apply            "set frequency <F6 trimmed>"  (the open options window's base-frequency
//                        entry takes the number first: "Option_Dialog_Pkg.Set_Frequency_Text")
//   gtk-add, gtk-copy    "append/frequency F6", "push/frequency"
//   Revert, Map          "pop/frequency", "set map_freq F6"
//   "Show H_z"           "show/hertz scale"
//   "Apply imm_ediate"   switched on away from the base frequency: "set frequency F6"
// except that with "Apply imm_ediate" on every shown frequency is written straight into the base
// frequency (and the open windows refreshed, not the options window's field), and that Save makes
// "set frequency F6" the last line of "startup.cmd" (Option_Dialog_Pkg::Evaluate).
//
// A handler that sets a field itself holds Updating, so that the fields it makes change do not
// compute the frequency back; Update_Display holds it too while it writes note and cents (a typed
// frequency whose key changed would otherwise be computed again from the old key and new cents).
//
// Test tones: each holds one reserved channel and one user of the shared output while it sounds,
// with the program of the setting "Freq_Dialog_Program" (1 .. 128; else the current program),
// only while the frequency lies strictly inside 7 .. 13300 Hz. Releasing a tone (its toggle, the
// window closing, a failed retune, no free channel) gives back the channel, the program and the
// output user, and releases its toggle.
//
// Kept for the run: "Apply imm_ediate" and the interval history. Stored: the width under
// "Freq_Dialog_Size". The window opens centred.
//
// Window registry: "Freq_Dialog_Pkg" opens it (no arguments); "Freq_Dialog_Pkg.Retune_Test_Tones"
// retunes the sounding tones (the sound settings window, after a program change). Refresh:
// "Freq_Dialog_Pkg.Callbacks.Update_Instrument". It has no routine in the refresh after a command:
// its frequency field follows the base frequency (Shown_State) while the user has not set another
// here, so that a SET FREQUENCY typed elsewhere shows, with its note and cents, and OK keeps it.
// GUI thread only.
#pragma once

#include <gtkmm/adjustment.h>
#include <gtkmm/entry.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/label.h>
#include <gtkmm/scale.h>
#include <gtkmm/spinbutton.h>
#include <gtkmm/toggletoolbutton.h>
#include <gtkmm/toolbutton.h>

#include <cstdint>
#include <string>

#include "dialogs/dialog_base.hpp"
#include "gui/calc_button.hpp"
#include "gui/hist_combo.hpp"
#include "gui/play_button.hpp"
#include "model/pitches.hpp"

namespace Freq_Dialog_Pkg {

class Freq_Dialog_Record : public Dialog_Base::Top_Level_Window {
public:
    Gtk::SpinButton* Frequency_Spin = nullptr;
    Gtk::Scale* Cents_Slider = nullptr;
    Gtk::SpinButton* Cents_Spin = nullptr;
    Gtk::Scale* Note_Slider = nullptr;
    Gtk::SpinButton* Note_Spin = nullptr;
    Gtk::Entry* Interval_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Interval_Combo = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Increase_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Decrease_Button = nullptr;
    Gtk::Label* Key_Label = nullptr;
    Gtk::Label* Info_Label = nullptr;
    Gtk::EventBox* Instrument_Label = nullptr;

    // The toolbar and the buttons of the table.
    Gtk::ToolButton* Add_Tool = nullptr;
    Gtk::ToolButton* Copy_Tool = nullptr;
    Gtk::ToolButton* Revert_Tool = nullptr;
    Gtk::ToolButton* Map_Tool = nullptr;
    Gtk::ToolButton* Refresh_Tool = nullptr;
    Gtk::ToolButton* Save_Tool = nullptr;
    Gtk::ToggleToolButton* Play_Tool = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Show_Hz_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Zero_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Middle_C_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Set_A_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Memory_Button = nullptr;
    Play_Button_Pkg::Play_Button_Record* Play_A_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Get_A_Button = nullptr;
    Gtk::CheckButton* Apply_Immediately_Check = nullptr;

    Glib::RefPtr<Gtk::Adjustment> Note_Adjustment;
    Glib::RefPtr<Gtk::Adjustment> Cents_Adjustment;
};

// The open window, or nullptr.
Freq_Dialog_Record* Freq_Dialog();
// Opens the window, or brings the open one to the front.
void Show_Dialog();
// Registers the window and its services (Window_Registry::Register_All_Windows).
void Install();

// Program-wide state: it outlives the window (the tone state is reset when a window is built).
inline Glib::RefPtr<Gtk::Adjustment> Frequency_Adjustment;
inline sigc::connection Frequency_Handler;
inline bool Updating = false;
inline bool Apply_Immediately = false;
inline int32_t Test_Program = 0;
inline double Standard_A = 440.0;
inline bool Base_Tone_On = false;
inline bool A_Tone_On = false;
inline int32_t Base_Tone_Channel = 0;
inline int32_t A_Tone_Channel = 0;
inline int32_t Base_Tone_Key = -1;
inline int32_t A_Tone_Key = -1;
inline Pitches::Pitch A_Pitch = Pitches::Pitch::Make_Real(1.0);
inline Hist_Combo_Pkg::History Interval_History;

namespace Callbacks {

// Reads the tones' settings: both tones off, Test_Program, Standard_A (440 when unreadable).
void Load_Test_Settings();
// "set frequency <F6 trimmed>", the open options window's entry first.
void Apply_Frequency();
// Note, cents and the information line from the shown frequency; with "Apply imm_ediate" the base
// frequency too.
void Update_Display();
// The frequency from the note and cents fields, when it differs by 1.0E-6 Hz or more.
void Frequency_From_Note();
// The sounding test tones restarted at the shown frequency; nothing while the window is closed.
void Retune_Test_Tones();
// The instrument label shows the current program.
void Update_Instrument();
// The frequency field set by the window itself (Updating held).
void Set_Frequency(double frequency);

void On_Frequency_Changed();
void On_Note_Changed();
void On_Cents_Changed();
void On_Add();
void On_Push();
void On_Revert();
void On_Map();
void On_Refresh();
void On_Save();
void On_Play_Toggled();
void On_Play_A_Toggled();
void On_Zero();
void On_Middle_C();
void On_Set_A();
void On_Get_From_Memory();
void On_Get_A();
void On_Interval_Changed();
void On_Change_By_Interval(bool increase);
void On_Apply_Immediately();
// The window goes: the tones stop.
void On_Remove();

}  // namespace Callbacks

}  // namespace Freq_Dialog_Pkg
