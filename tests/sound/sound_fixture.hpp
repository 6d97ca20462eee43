// The sound tests' fixture: a fresh settings table, a virtual MIDI device installed as the back
// end (with a through port and two synthesizers, or the ports a test gives), message boxes
// recorded and answered from a script, and the sound modules at their start-up state. The sent
// messages read as hexadecimal byte texts ("90 3C 64"), in the order sent.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "foundation/message_box_hooks.hpp"
#include "sound/midi_io.hpp"
#include "sound/midi_virtual_device.hpp"
#include "sound/scale_sound.hpp"
#include "sound/tuned_midi_output.hpp"
#include "support/settings_fixture.hpp"
#include "tuning/tuning_standards.hpp"

namespace sound_test {

namespace Boxes = Message_Box_Hooks;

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

class Sound_Test : public settings_test::Settings_Test {
protected:
    void SetUp() override {
        Settings_Test::SetUp();
        Use_Device({{"Midi Through:Midi Through Port-0", true}, {"Synth A:Port 1"}, {"Synth B:Port 1"}});
        Boxes::Set_Box_Routine([this](const Boxes::Message_Box& box) {
            shown_.push_back(box);
            if (answers_.empty()) return box.default_response;
            const Boxes::Response answer = answers_.front();
            answers_.pop_front();
            return answer;
        });
        Reset_Sound();
    }

    void TearDown() override {
        Scale_Sound::Finalize();
        Midi_IO::Install_Back_End(nullptr);
        Boxes::Set_Box_Routine({});
        Reset_Sound();
        Settings_Test::TearDown();
    }

    // A fresh virtual device with these output ports (and one input port) as the back end.
    void Use_Device(const std::vector<Midi_IO::Port>& outputs) {
        device_ = std::make_shared<Faulty_Device>();
        for (const Midi_IO::Port& port : outputs) device_->Add_Output_Port(port);
        device_->Add_Input_Port("Keyboard:Port 1");
        Midi_IO::Install_Back_End(device_);
    }

    // The sound modules as at start-up, after the settings have been read anew from Ini_Text.
    void Start_Sound_With(const std::string& ini_text) {
        Start_With(ini_text);
        Reset_Sound();
    }

    static void Reset_Sound() {
        Scale_Desktop::Set_Exclude("");
        Scale_Desktop::Base_Frequency = 261.6255653005986;
        Tuning_Standards::Device_Id = 127;
        Tuning_Standards::Preset = 0;
        Scale_Sound::Start_Up();
        Scale_Sound::Read_Program_Setting();
    }

    // Opens the shared output and forgets what the open sent.
    void Open_And_Clear() {
        Scale_Sound::Open_Output();
        ASSERT_EQ(Scale_Sound::Output_Users(), 1);
        device_->Clear_Sent();
    }

    // The messages sent since the last Take, as hexadecimal texts; forgets them.
    std::vector<std::string> Take() {
        std::vector<std::string> texts;
        for (const Midi_Virtual_Device::Sent_Message& m : device_->Sent()) texts.push_back(Hex(m.bytes));
        device_->Clear_Sent();
        return texts;
    }

    // The same message for each channel: Kind + channel followed by Data, for channels From .. To.
    static std::vector<std::string> Per_Channel(int kind, const std::vector<uint8_t>& data, int from = 0, int to = 15) {
        std::vector<std::string> texts;
        for (int c = from; c <= to; ++c) {
            std::vector<uint8_t> bytes{static_cast<uint8_t>(kind + c)};
            bytes.insert(bytes.end(), data.begin(), data.end());
            texts.push_back(Hex(bytes));
        }
        return texts;
    }

    std::shared_ptr<Faulty_Device> device_;
    std::vector<Boxes::Message_Box> shown_;
    std::deque<Boxes::Response> answers_;
};

}  // namespace sound_test
