// The player's MIDI device layer: opening the configured output (and, when enabled, an input
// connected straight to it), short and system-exclusive messages, the reset sent at the start of
// every playback and when one is stopped, and the device lists of the configuration dialog.
//
// Below it stands one installed back end: the ALSA sequencer (midi_alsa.hpp) by default, or the
// recording back end of the tests (midi_recording.hpp). The message encodings and the resets are
// this layer's; a back end only opens, sends and lists. Every failure is one line of the debug
// list and a false result; nothing stops the caller.
//
// The output is used by one thread at a time: the thread that starts a playback (the reset before
// the first tick), then the playback thread alone until it closes the device. Listing the devices
// may happen on another thread meanwhile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace Tembrix {

class Midi_Back_End {
public:
    virtual ~Midi_Back_End() = default;
    // Opens output device Index (-1: the first); false when there is none such or it fails.
    virtual bool Open_Output(int32_t index) = 0;
    // Connects input device Index straight to the open output; false when it cannot.
    virtual bool Open_Thru(int32_t index) = 0;
    virtual void Close_Thru() = 0;
    virtual bool Close_Output() = 0;
    // A channel message of two data bytes (one for program and channel pressure, the second 0).
    virtual bool Send_Short(uint8_t status, uint8_t data1, uint8_t data2) = 0;
    // A system-exclusive message, or with an F7 event the bytes as they are; returns when the
    // device has taken them.
    virtual bool Send_Long(const uint8_t* bytes, size_t length) = 0;
    virtual int32_t Output_Count() = 0;
    virtual int32_t Input_Count() = 0;
    virtual std::optional<std::string> Output_Name(int32_t index) = 0;
    virtual std::optional<std::string> Input_Name(int32_t index) = 0;
};

// Installs Back_End (nullptr: the ALSA sequencer). Install it while the device is closed; it must
// outlive its use.
void MidiDev_Install_Back_End(Midi_Back_End* back_end);

// Opens the configured output; then, when the input is enabled, connects the configured input to
// it (a failure there is not reported and playback goes on without input). True whenever the
// output opened.
bool MidiDev_Open();
bool MidiDev_Close();
bool MidiDev_Is_Open();

// status | channel, data 1, data 2; false when the device is not open or the send fails.
bool MidiDev_Send_Short(uint8_t status, uint8_t data1, uint8_t data2);
bool MidiDev_Note_Off(int channel, uint8_t note, uint8_t velocity);
bool MidiDev_Note_On(int channel, uint8_t note, uint8_t velocity);
bool MidiDev_Poly_Pressure(int channel, uint8_t note, uint8_t pressure);
bool MidiDev_Controller(int channel, uint8_t controller, uint8_t value);
bool MidiDev_Program(int channel, uint8_t program);
bool MidiDev_Channel_Pressure(int channel, uint8_t pressure);
bool MidiDev_Pitch_Bend(int channel, uint8_t low, uint8_t high);

// A complete system-exclusive message (or the raw bytes of an F7 event); "SysEx failed: Can't
// Send" when the device refuses it.
bool MidiDev_Send_SysEx(const uint8_t* bytes, size_t length);

// The configured reset: None and Custom send nothing; Windows the controllers 120, 121 and 123 on
// all 16 channels; GM, GS and XG their message, after which the caller's thread sleeps the settle
// delay on the player's clock. A failed send is reported as "MIDI Out device reset failed".
bool MidiDev_Reset();

int32_t MidiDev_Out_Count();
int32_t MidiDev_In_Count();
std::optional<std::string> MidiDev_Out_Name(int32_t index);
std::optional<std::string> MidiDev_In_Name(int32_t index);

}  // namespace Tembrix
