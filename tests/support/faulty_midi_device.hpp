// Test helpers for MIDI output: a virtual device that can be told to fail, and the bytes of a
// message as a hexadecimal text ("90 3C 64").
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "sound/midi_io.hpp"
#include "sound/midi_virtual_device.hpp"

namespace sound_test {

// A virtual device that can be told to fail: its opens, the sends after a number of good ones,
// and the stop of its inputs (answering "still playing" a number of times, or failing).
class Faulty_Device final : public Midi_Virtual_Device::Virtual_Device {
public:
    bool fail_opens = false;
    int sends_before_failure = -1;  // -1: never fail
    int busy_stops = 0;             // -1: always busy
    bool stop_fails = false;
    int stop_calls = 0;

    std::unique_ptr<Midi_IO::Output_Port> Open_Output(std::size_t index) override {
        if (fail_opens) throw Midi_IO::NO_SUCCESS("test");
        return std::make_unique<Faulty_Output>(*this, Virtual_Device::Open_Output(index));
    }
    std::unique_ptr<Midi_IO::Input_Port> Open_Input(std::size_t index, Midi_IO::Input_Sink& sink) override {
        return std::make_unique<Faulty_Input>(*this, Virtual_Device::Open_Input(index, sink));
    }

private:
    struct Faulty_Output final : Midi_IO::Output_Port {
        Faulty_Output(Faulty_Device& device, std::unique_ptr<Midi_IO::Output_Port> port)
            : device(device), port(std::move(port)) {}
        void Count() {
            if (device.sends_before_failure == 0) throw Midi_IO::NO_SUCCESS("test");
            if (device.sends_before_failure > 0) --device.sends_before_failure;
        }
        void Send_Short(uint32_t message) override {
            Count();
            port->Send_Short(message);
        }
        void Send_Long(std::span<const uint8_t> bytes) override {
            Count();
            port->Send_Long(bytes);
        }
        void Close() override { port->Close(); }
        Faulty_Device& device;
        std::unique_ptr<Midi_IO::Output_Port> port;
    };
    struct Faulty_Input final : Midi_IO::Input_Port {
        Faulty_Input(Faulty_Device& device, std::unique_ptr<Midi_IO::Input_Port> port)
            : device(device), port(std::move(port)) {}
        void Start() override { port->Start(); }
        Stop_Answer Stop() override {
            ++device.stop_calls;
            if (device.stop_fails) return Stop_Answer::Failed;
            if (device.busy_stops != 0) {
                if (device.busy_stops > 0) --device.busy_stops;
                return Stop_Answer::Still_Playing;
            }
            return port->Stop();
        }
        void Reset() override { port->Reset(); }
        void Close() override { port->Close(); }
        Faulty_Device& device;
        std::unique_ptr<Midi_IO::Input_Port> port;
    };
};

// The bytes of a message as upper-case hexadecimal pairs between blanks.
inline std::string Hex(const std::vector<uint8_t>& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (uint8_t b : bytes) {
        if (!text.empty()) text += ' ';
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

}  // namespace sound_test
