// PLAY/SCALE, PLAY/MODE and PLAY in-process on a virtual MIDI device with a clock that runs at
// once: the sequence text of a scale, what the device receives from the compiled clip, and the
// refusal while a window holds the shared output.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "construct/make_scale.hpp"
#include "handlers/midi/scale_callbacks_play.hpp"
#include "support/midi_file_bytes.hpp"
#include "sound/midi_file_play.hpp"
#include "sound/midi_io.hpp"
#include "sound/midi_virtual_device.hpp"
#include "sound/scale_sound.hpp"
#include "support/command_session.hpp"

namespace {

// Sleep moves the time on by the seconds asked for and returns at once, so playback that waits
// through this clock costs no real time. Now stands still until someone sleeps: code that polled
// it without calling Sleep would see no time pass.
class Instant_Clock final : public Midi_File_Play::Clock {
public:
    double Now() override { return now_.load(); }
    void Sleep(double seconds) override { now_.store(now_.load() + seconds); }

private:
    std::atomic<double> now_{0.0};
};

class Play_Commands : public Command_Session {
protected:
    // The order matters: the output port is added before the device becomes the back end, and
    // Scale_Sound starts only then, so start-up runs with the virtual port already in place.
    void SetUp() override {
        Command_Session::SetUp();
        device_ = std::make_shared<Midi_Virtual_Device::Virtual_Device>();
        device_->Add_Output_Port({"Synth A:Port 1"});
        Midi_IO::Install_Back_End(device_);
        Scale_Sound::Start_Up();
        Midi_File_Play::Set_Clock(std::make_shared<Instant_Clock>());
    }
    // Playing is stopped first, while its clock and device are still installed. The second
    // Start_Up comes after the back end is set back to null, so that the next test doesn't inherit
    // sound state set up on this fixture's device.
    void TearDown() override {
        Midi_File_Play::Stop();
        Midi_File_Play::Set_Clock(nullptr);
        Scale_Sound::Finalize();
        Midi_IO::Install_Back_End(nullptr);
        Scale_Sound::Start_Up();
        Command_Session::TearDown();
    }
    // The limit of ten seconds is real time from steady_clock, not the test clock, so a clip that
    // hangs fails instead of blocking the run. A failed ASSERT here leaves only this helper; the
    // calling test goes on.
    void Wait_For_End() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Midi_File_Play::Is_Playing() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_FALSE(Midi_File_Play::Is_Playing());
    }
    std::shared_ptr<Midi_Virtual_Device::Virtual_Device> device_;
};

TEST_F(Play_Commands, ModeSequenceGoesUpAndDown) {
    Scale_Bounded::Scale s(100);
    Make_Scale::Mode_Scale(s, "2 2 1 2 2 2 1");
    const std::string text = Scale_Callbacks::Play_Scale_Sequence(s, 1, 261.6255653005986);
    // The steps add up in units of 100 cents: 2, 4, 5, 7, 9, 11 give 200.000 to 1100.000, and the
    // last step reaches 12, written as 2/1. The top note is written twice, ending the way up and
    // starting the way down. Excluding channels 8 to 16 leaves 1 to 7.
    EXPECT_EQ(text,
              "0 exclude 8\n0 exclude 9\n0 exclude 10\n0 exclude 11\n0 exclude 12\n0 exclude 13\n0 exclude 14\n"
              "0 exclude 15\n0 exclude 16\n0 tempo 95 pm\n0 program 1\n0 velocity 100\n0 frequency 261.625565\n"
              "0 relative\n"
              "0 note (1/1) 100\n0 note (200.000) 100\n0 note (400.000) 100\n0 note (500.000) 100\n"
              "0 note (700.000) 100\n0 note (900.000) 100\n0 note (1100.000) 100\n0 note (2/1) 200\n"
              "50 note (2/1) 100\n0 note (1100.000) 100\n0 note (900.000) 100\n0 note (700.000) 100\n"
              "0 note (500.000) 100\n0 note (400.000) 100\n0 note (200.000) 100\n0 note (1/1) 260\n");
    // A scale without notes still yields its 1/1, once and with no way down. The tempos fit 60
    // plus 5 for each note: 95 for seven notes, 60 for none.
    Scale_Bounded::Scale empty(10);
    const std::string alone = Scale_Callbacks::Play_Scale_Sequence(empty, 7, 440);
    EXPECT_NE(alone.find("0 tempo 60 pm\n0 program 7\n0 velocity 100\n0 frequency 440.000000\n0 relative\n0 note (1/1) 200\n"),
              std::string::npos) << alone;
    // The search starts one character past the first "note", so finding nothing proves there is
    // exactly one.
    EXPECT_EQ(alone.find("note", alone.find("note") + 1), std::string::npos) << alone;
}

TEST_F(Play_Commands, ModeReachesTheDeviceOnTheFirstSevenChannels) {
    EXPECT_EQ(Run("play/mode \"2 2 1 2 2 2 1\""), (std::vector<std::string>{}));
    Wait_For_End();
    int note_ons = 0;
    std::vector<int> programs;
    for (const Midi_Virtual_Device::Sent_Message& m : device_->Sent()) {
        // The low four bits hold the channel counted from 0, so channels 1 to 7 arrive as 0 to 6.
        // System messages, from 0xF0 up, carry no channel there and are left out of the check.
        const int kind = m.bytes[0] & 0xF0, channel = m.bytes[0] & 0x0F;
        if (kind < 0xF0) {
            EXPECT_LT(channel, 7) << int(m.bytes[0]);
        }
        // A note-on with velocity 0 means note-off in MIDI, so it isn't counted.
        if (kind == 0x90 && m.bytes[2] > 0) ++note_ons;
        if (kind == 0xC0) programs.push_back(m.bytes[1]);
    }
    // Eight notes up and eight down, the octave sounding in both.
    EXPECT_EQ(note_ons, 16);
    ASSERT_FALSE(programs.empty());
    for (int p : programs) EXPECT_EQ(p, 0);  // program 1
    EXPECT_EQ(device_->Open_Outputs(), 0);
    // A further clip replaces the one before; the program changes it sends, as the device has them
    // (program 5 is sent as 4).
    auto programs_of = [this](const char* line) {
        device_->Clear_Sent();
        EXPECT_EQ(Run(line), (std::vector<std::string>{})) << line;
        Wait_For_End();
        // A set, because the same program may be sent more than once in a clip; only the distinct
        // values matter.
        std::set<int> sent;
        for (const Midi_Virtual_Device::Sent_Message& m : device_->Sent())
            if ((m.bytes[0] & 0xF0) == 0xC0) sent.insert(m.bytes[1]);
        return sent;
    };
    EXPECT_EQ(programs_of("play/scale 0 5"), std::set<int>{4});
    // The mode's program is its second parameter.
    EXPECT_EQ(programs_of("play/mode \"2 2 1 2 2 2 1\" 12"), std::set<int>{11});
}

TEST_F(Play_Commands, BusyOutputIsRefused) {
    midi_bytes::Write_File("x.mid", midi_bytes::File_Bytes(96, {midi_bytes::Track{{0, {0x90, 60, 100}}}}));
    // This stands in for a window that holds the shared output. Both ways of playing must be
    // refused while the count of users is 1, and nothing may have started.
    Scale_Sound::Open_Output();
    ASSERT_EQ(Scale_Sound::Output_Users(), 1);
    device_->Clear_Sent();
    for (const char* line : {"play x", "play/mode \"2 2 1 2 2 2 1\""})
        EXPECT_EQ(Run(line), (std::vector<std::string>{"MIDI out is busy, close sound dialog(s) first"})) << line;
    EXPECT_FALSE(Midi_File_Play::Is_Playing());
    // Once the output is released the same line is accepted, so the refusal leaves nothing behind.
    Scale_Sound::Close_Output();
    EXPECT_EQ(Run("play x"), (std::vector<std::string>{}));
    Wait_For_End();
}

}  // namespace
