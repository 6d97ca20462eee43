// The ALSA sequencer as a back end of Midi_IO, through RtMidi (opened on first use). Every port the
// program opens belongs to a sequencer client named "Orvel"; those ports are never listed, so that
// the relay's input can never be wired to the program's own output. A device's name is RtMidi's
// port name ("client:port 20:0") without the client and port numbers at its end, which change
// between runs, so that a stored name finds the device again. The system's through client "Midi
// Through" is marked as the through port. Input delivers short messages and the real-time messages
// on RtMidi's input thread; system-exclusive input is ignored.
//
// Every failure that RtMidi reports, warnings included, is MIDI_IO.NO_SUCCESS.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sound/midi_io.hpp"

namespace Midi_Alsa_Back_End {

// The name of the program's sequencer clients.
constexpr std::string_view Client_Name = "Orvel";

// Loads RtMidi and every function the back end calls; raises SHARED_LIBRARY.LOAD_ERROR when it
// cannot (Open calls it first).
void Load_Library();

// The back end, or null when the sequencer cannot be opened (no /dev/snd/seq, RtMidi missing or
// without ALSA).
std::shared_ptr<Midi_IO::Back_End> Open();

// The device name of an RtMidi port name: without its final " client:port" numbers; nothing for
// a port of the program's own clients.
std::optional<std::string> Device_Name(std::string_view port_name);
// True for a device name of the system's through client.
bool Is_Through_Port(std::string_view device_name);

}  // namespace Midi_Alsa_Back_End
