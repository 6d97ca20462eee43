/*
 * Passes the player's MIDI output to one back end: the installed one or, without it, an ALSA one
 * made on first use. MidiDev_Open reads the devices from the configuration and records in two
 * flags what it opened. Channel messages meet in MidiDev_Send_Short, which like the SysEx call
 * sends only while an output is open. Device counts and names can be asked for at any time.
 */
#include "player/midi_dev.hpp"

#include <atomic>
#include <memory>

#include "player/device_config.hpp"
#include "player/midi_alsa.hpp"
#include "player/play_clock.hpp"
#include "player/player_hooks.hpp"

namespace Tembrix {

namespace {

std::atomic<Midi_Back_End*> Installed{nullptr};
bool Output_Open = false;
bool Thru_Open = false;

Midi_Back_End& Back_End() {
    if (Midi_Back_End* installed = Installed.load()) return *installed;
    static Midi_Alsa_Back_End alsa;
    return alsa;
}

constexpr uint8_t GM_System_On[] = {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
constexpr uint8_t GS_Reset[] = {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7};
constexpr uint8_t XG_System_On[] = {0xF0, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7};

// The mask keeps the channel out of the message kind: kind 0x90 and channel 9 give 0x99, and
// channel 16 wraps to 0.
bool Channel_Message(uint8_t kind, int channel, uint8_t data1, uint8_t data2) {
    return MidiDev_Send_Short(uint8_t(kind | (channel & 0x0F)), data1, data2);
}

}  // namespace

// The pointer is not owned, so the back end must outlive its use. The open flags are not touched:
// install while the output is closed, or the later close goes to the new back end.
void MidiDev_Install_Back_End(Midi_Back_End* back_end) { Installed.store(back_end); }

bool MidiDev_Open() {
    if (Output_Open) MidiDev_Close();
    const Device_Config config = Config_Get();
    Midi_Back_End& back_end = Back_End();
    if (!back_end.Open_Output(config.out_device)) return false;
    Output_Open = true;
    // Thru is optional: if it fails, the output stays open and the call still succeeds.
    if (config.in_enable == 1) Thru_Open = back_end.Open_Thru(config.in_device);
    return true;
}

bool MidiDev_Close() {
    if (!Output_Open) return false;
    Midi_Back_End& back_end = Back_End();
    // Thru goes first because it depends on the output. Both flags are cleared whatever the back
    // end then reports.
    if (Thru_Open) back_end.Close_Thru();
    Thru_Open = false;
    Output_Open = false;
    return back_end.Close_Output();
}

bool MidiDev_Is_Open() { return Output_Open; }

bool MidiDev_Send_Short(uint8_t status, uint8_t data1, uint8_t data2) {
    return Output_Open && Back_End().Send_Short(status, data1, data2);
}

bool MidiDev_Note_Off(int channel, uint8_t note, uint8_t velocity) { return Channel_Message(0x80, channel, note, velocity); }
bool MidiDev_Note_On(int channel, uint8_t note, uint8_t velocity) { return Channel_Message(0x90, channel, note, velocity); }
bool MidiDev_Poly_Pressure(int channel, uint8_t note, uint8_t pressure) {
    return Channel_Message(0xA0, channel, note, pressure);
}
bool MidiDev_Controller(int channel, uint8_t controller, uint8_t value) {
    return Channel_Message(0xB0, channel, controller, value);
}
// This message has a single data byte; the 0 only fills the third argument.
bool MidiDev_Program(int channel, uint8_t program) { return Channel_Message(0xC0, channel, program, 0); }
bool MidiDev_Channel_Pressure(int channel, uint8_t pressure) { return Channel_Message(0xD0, channel, pressure, 0); }
bool MidiDev_Pitch_Bend(int channel, uint8_t low, uint8_t high) { return Channel_Message(0xE0, channel, low, high); }

bool MidiDev_Send_SysEx(const uint8_t* bytes, size_t length) {
    if (Output_Open && Back_End().Send_Long(bytes, length)) return true;
    Debug_Log("SysEx failed: Can't Send");
    return false;
}

bool MidiDev_Reset() {
    const Device_Config config = Config_Get();
    const uint8_t* message = nullptr;
    size_t length = 0;
    switch (Reset_Type(config.reset_type)) {
        case Reset_Type::Windows: {
            bool sent = true;
            for (int channel = 0; channel < 16; ++channel)
                for (uint8_t controller : {120, 121, 123}) sent = MidiDev_Controller(channel, controller, 0) && sent;
            if (!sent) Debug_Log("MIDI Out device reset failed");
            return sent;
        }
        case Reset_Type::GM: message = GM_System_On, length = sizeof GM_System_On; break;
        case Reset_Type::GS: message = GS_Reset, length = sizeof GS_Reset; break;
        case Reset_Type::XG: message = XG_System_On, length = sizeof XG_System_On; break;
        // Any other reset type sends nothing and counts as success, without the pause below.
        default: return true;
    }
    const bool sent = MidiDev_Send_SysEx(message, length);
    // Waits even when sending failed. Widening before the multiplication keeps a long pause from
    // overflowing; 50 ms becomes 50000 us.
    Clock_Source().Sleep_For_Us(int64_t{config.settle_ms} * 1000);
    if (!sent) Debug_Log("MIDI Out device reset failed");
    return sent;
}

int32_t MidiDev_Out_Count() { return Back_End().Output_Count(); }
int32_t MidiDev_In_Count() { return Back_End().Input_Count(); }
std::optional<std::string> MidiDev_Out_Name(int32_t index) { return Back_End().Output_Name(index); }
std::optional<std::string> MidiDev_In_Name(int32_t index) { return Back_End().Input_Name(index); }

}  // namespace Tembrix
