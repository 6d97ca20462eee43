// The in-process MIDI device: a back end of Midi_IO without hardware. Its output ports record
// every message they are sent, in order, with the port and a monotonic time stamp; its input
// ports hand the messages that a thread injects to the open inputs of that port, on the
// injecting thread. Midi_IO falls back to one without ports where the ALSA sequencer cannot be
// opened; the tests install one with the ports they need.
//
// All of it may be used from any thread. An injected message reaches an input that is open when
// Inject runs; once the input's Close has returned it reaches it no more.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "sound/midi_io.hpp"

namespace Midi_Virtual_Device {

struct Sent_Message {
    std::chrono::steady_clock::time_point time;
    std::size_t port;  // position of the output port
    std::vector<uint8_t> bytes;
    bool long_message = false;  // sent by Send_Long
};

struct Device_State;

class Virtual_Device : public Midi_IO::Back_End {
public:
    Virtual_Device();
    ~Virtual_Device() override;

    void Add_Output_Port(Midi_IO::Port port);
    void Add_Input_Port(std::string name);

    // Every message sent so far, in the order sent.
    std::vector<Sent_Message> Sent() const;
    void Clear_Sent();
    // The number of output and input devices open now.
    int Open_Outputs() const;
    int Open_Inputs() const;

    // Hands one message (its bytes, status first) to every open input of the input port at that
    // position, on the calling thread.
    void Inject(std::size_t input_port, std::span<const uint8_t> bytes);

    // ---- Back_End ----
    std::vector<Midi_IO::Port> Output_Ports() override;
    std::vector<Midi_IO::Port> Input_Ports() override;
    std::unique_ptr<Midi_IO::Output_Port> Open_Output(std::size_t index) override;
    std::unique_ptr<Midi_IO::Input_Port> Open_Input(std::size_t index, Midi_IO::Input_Sink& sink) override;

private:
    std::shared_ptr<Device_State> state_;
};

}  // namespace Midi_Virtual_Device
