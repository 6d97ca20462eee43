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
#include "support/faulty_midi_device.hpp"
#include "support/settings_fixture.hpp"
#include "tuning/tuning_standards.hpp"

namespace sound_test {

namespace Boxes = Message_Box_Hooks;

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
