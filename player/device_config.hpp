// The player's MIDI device configuration: which output (and thru input) to open, which reset to
// send at the start of a playback, the settle delay after a reset message, drum remapping and the
// lead-in and lead-out times. One record for the program, with its defaults until the settings
// store loads the saved one; it is stored as 32 little-endian bytes (Config_To_Bytes).
//
// The record is read and changed by whole copies under a lock (the configuration dialog on the
// GUI thread, the device layer on the worker and the playback thread); a playback takes the
// drum-remap switch and the lead-out when it starts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace Tembrix {

enum class Reset_Type : uint16_t {
    None = 0,     // nothing is sent
    Windows = 1,  // controllers 120 (all sound off), 121 (reset controllers), 123 (all notes off) on all 16 channels
    GM = 2,       // General MIDI System On
    GS = 3,       // GS Reset
    XG = 4,       // XG System On
    Custom = 5,   // nothing yet
};

struct Device_Config {
    int32_t out_device = 0;   // output device index; -1 is the first
    uint16_t reset_type = uint16_t(Reset_Type::Windows);
    int32_t settle_ms = 50;   // wait after a GM, GS or XG reset message
    int32_t in_device = 0;    // input device index
    int32_t in_enable = 0;    // 1: the input is connected straight to the output during playback
    int32_t drum_remap = 0;   // 1: notes of drum channels other than 10 are played on channel 10
    int32_t lead_in_ms = 250;    // silence before the first tick
    int32_t lead_out_ms = 3000;  // time that playback goes on after the last event

    bool operator==(const Device_Config&) const = default;
};

inline constexpr size_t Device_Config_Size = 32;

// The stored form: out_device, reset_type, 2 bytes 0, settle_ms, in_device, in_enable,
// drum_remap, lead_in_ms, lead_out_ms, each little-endian.
std::array<uint8_t, Device_Config_Size> Config_To_Bytes(const Device_Config& config);
std::optional<Device_Config> Config_From_Bytes(const uint8_t* bytes, size_t size);

Device_Config Config_Get();
void Config_Set(const Device_Config& config);

}  // namespace Tembrix
