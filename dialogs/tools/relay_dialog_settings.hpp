// The relay window's copy of its controls into the relay state and the settings, and the rules
// that keep its option controls consistent, free of widgets: the window reads its controls into
// Relay_Controls and applies the Method_Widgets it is given.
#pragma once

#include <optional>
#include <string>

namespace Relay_Dialog_Pkg::Callbacks {

// The controls' values as the window shows them.
struct Relay_Controls {
    bool Multi_Mapping = false;
    bool Accept_Prog_Change = true;
    bool Accept_Bends = true;
    bool Accept_Controllers = true;
    bool Accept_Scale_Change = true;
    bool Accept_Map_Change = true;
    bool Excluded_Thru = true;
    bool Normal = true, Light = false, Heavy = false;  // the touch radios (none: fixed velocity)
    bool Auto_Mapping = false;
    bool Preempt = false;             // "No note overlapping"
    bool Poly_After_To_Bend = false;
    bool Local_Control = false;
    double Channel = 1.0;             // the channel spin's value, 1 .. 16
    int Device = -1;                  // the active entry of the device list, -1 for none
};

// Copies the controls into the relay state (under the sound lock; Omni, No_Swapping, Mts_Tuning
// and Thru_All are set by their own handlers) and stores the settings; MIDI_In_Channel is "0"
// with Omni, MIDI_In_Port the chosen device's name (kept when none is chosen). The velocity
// curve is not stored.
void Read_Settings(const Relay_Controls& controls);

// What Update_Method_Widgets makes of the options.
struct Method_Widgets {
    bool Set_Omni_Active = false;        // multichannel mapping: Omni ticked,
    bool Clear_Follow_Checks = false;    // the mapping-following and auto-mapping checks unticked
    bool Omni_Sensitive = true;
    bool Mapping_Sensitive = true;
    bool Auto_Mapping_Sensitive = true;
    bool Mapping_File_Sensitive = false;
    bool Multi_Octave_Sensitive = false;
    bool No_Overlap_Sensitive = false;
    bool Swapping_Sensitive = true;
    bool Clear_No_Overlap = false;       // MTS: "No note overlapping" unticked
    // MTS on an output that cannot retune that way: the warning box's message; the window then
    // selects pitch bends.
    std::optional<std::string> Mts_Warning;
};
Method_Widgets Method_Widgets_For(bool multi_mapping, bool no_swapping, bool mts_tuning, const std::string& output_name);

}  // namespace Relay_Dialog_Pkg::Callbacks
