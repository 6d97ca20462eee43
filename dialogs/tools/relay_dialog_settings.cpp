#include "dialogs/tools/relay_dialog_settings.hpp"

#include <cmath>

#include "settings/orvel_ini.hpp"
#include "sound/midi_io.hpp"
#include "sound/relay_engine.hpp"

namespace Relay_Dialog_Pkg::Callbacks {

void Read_Settings(const Relay_Controls& c) {
    const std::string old_port = Orvel_Ini::Get_String("MIDI_In_Port", "");
    {
        Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
        Relay_State_Record& s = Relay_State();
        s.Multi_Mapping = c.Multi_Mapping;
        s.Accept_Prog_Change = c.Accept_Prog_Change;
        s.Accept_Bends = c.Accept_Bends;
        s.Accept_Controllers = c.Accept_Controllers;
        s.Accept_Scale_Change = c.Accept_Scale_Change;
        s.Accept_Map_Change = c.Accept_Map_Change;
        s.Excluded_Thru = c.Excluded_Thru;
        s.Velocity_Curve = c.Normal ? Normal : c.Light ? Light : c.Heavy ? Heavy : Fixed;
        s.Auto_Mapping = c.Auto_Mapping;
        s.Preempt = c.Preempt;
        s.Poly_After_To_Bend = c.Poly_After_To_Bend;
        s.Local_Control = c.Local_Control;
        const long channel = std::lround(c.Channel) - 1;  // halves away from zero
        s.In_Channel = channel < 0 ? 0 : channel > 15 ? 15 : static_cast<int32_t>(channel);
        s.In_Device = c.Device;
    }
    Save_Relay_Settings();
    if (c.Device < 0) Orvel_Ini::Set_String("MIDI_In_Port", old_port);
}

Method_Widgets Method_Widgets_For(bool multi, bool no_swapping, bool mts, const std::string& output_name) {
    Method_Widgets w;
    w.Set_Omni_Active = multi;
    w.Clear_Follow_Checks = multi;
    w.Omni_Sensitive = w.Mapping_Sensitive = w.Auto_Mapping_Sensitive = !multi;
    w.Mapping_File_Sensitive = w.Multi_Octave_Sensitive = multi;
    w.No_Overlap_Sensitive = no_swapping;
    w.Swapping_Sensitive = !mts;
    w.Clear_No_Overlap = mts;
    if (mts && output_name.find("Microsoft GS Wavetable") != std::string::npos)
        w.Mts_Warning = output_name + " cannot be used with MTS tuning";
    return w;
}

}  // namespace Relay_Dialog_Pkg::Callbacks
