// The dialog "MIDI Device Configuration": the MIDI output and input devices (from the device
// layer's lists), whether the input is connected to the output, the reset type, drum remapping,
// and the lead-in and lead-out times, edited on the player's Device_Config (device_config.hpp).
// The settle delay has no field and keeps its value.
//
// OK stores the fields in the configuration in memory (the settings store writes it at quit);
// during a playback a warning then says that the settings take effect from the next file. Cancel
// changes nothing. The dialog is modal over its owner and does not block its caller: what follows
// it runs when it ends.
#pragma once

#include <gtkmm/window.h>

#include <functional>

namespace Tembrix {

enum Config_Control : int {
    Config_In_Device = 1014,
    Config_Out_Device = 1015,
    Config_Reset_First = 1017,  // 1017 to 1022: "None" to "Custom (not yet)"
    Config_In_Enable = 1023,
    Config_Drum_Remap = 1025,
    Config_Lead_Out = 1026,
    Config_Lead_In = 1027,
};

inline constexpr const char* Config_Warning_Text = "These settings will only take effect from the next MIDI file onwards";

// Opens the dialog over Owner (none: nullptr); Then runs after it ended (either button).
void Config_Run_Dialog(Gtk::Window* owner, std::function<void()> then = {});
Gtk::Window* Config_Dialog();
// The buttons: 1 OK, 0 Cancel.
void Config_End(int result);
// The dialog and its warning destroyed at once (at quit), without running what follows it.
void Config_Destroy();
// The dialog's control of an id (nullptr when none).
Gtk::Widget* Config_Control_Widget(int id);
// The warning box while it is open, and how many were shown.
Gtk::Window* Config_Warning();
int Config_Warnings_Shown();
// The number of an unsigned field: digits alone (around spaces), else 0.
int32_t Config_Field_Number(const std::string& text);

}  // namespace Tembrix
