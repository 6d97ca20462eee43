// The tetrachord player thread on the virtual MIDI device, its delays on a virtual clock: the
// patterns of the play modes, a change of mode while playing, the Random change II rule, the
// delay it waits, and stopping: at once, with the note released, never a note-on after a Stop,
// and the thread ended while it plays.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "sound/midi_io.hpp"
#include "sound/midi_virtual_device.hpp"
#include "sound/scale_sound.hpp"
#include "support/gui_session.hpp"
#include "views/analyse/tetrachord_player.hpp"

namespace {

using namespace Tetrachord_Dialog_Pkg::Callbacks;
using namespace std::chrono_literals;

class Tetrachord_Playing : public Gui_Session {
protected:
    void SetUp() override {
        Gui_Session::SetUp();
        device_ = std::make_shared<Midi_Virtual_Device::Virtual_Device>();
        device_->Add_Output_Port({"Synth A:Port 1"});
        Midi_IO::Install_Back_End(device_);
        Scale_Sound::Start_Up();
        Scale_Sound::Read_Program_Setting();
        Scale_Sound::Open_Output();
        channel_ = Scale_Sound::Next_Free_Channel(true);
        Scale_Sound::Reserve_Channel(channel_, true);
        clock_ = std::make_shared<Virtual_Clock>();
        player_ = std::make_unique<Tetrachord_Player>(clock_);
        // Tones an octave apart, so that each note's key tells its tone.
        player_->Set_Tones({0.0, 1.0, 2.0, 3.0});
    }
    void TearDown() override {
        player_.reset();
        Scale_Sound::Reserve_Channel(channel_, false);
        Scale_Sound::Close_Output();
        Scale_Sound::Finalize();
        Midi_IO::Install_Back_End(nullptr);
        Gui_Session::TearDown();
    }

    struct Counts {
        std::vector<int> keys;  // of the note-ons, in order
        int offs = 0;
    };
    Counts Notes() const {
        Counts counts;
        for (const Midi_Virtual_Device::Sent_Message& m : device_->Sent()) {
            if (m.bytes.size() != 3) continue;
            const int kind = m.bytes[0] & 0xF0;
            if (kind == 0x90 && m.bytes[2] > 0)
                counts.keys.push_back(m.bytes[1]);
            else if (kind == 0x80 || kind == 0x90)
                ++counts.offs;
        }
        return counts;
    }
    // The tones played, by their keys: the first note is tone First.
    std::vector<int> Played(int first = 0) const {
        const std::vector<int> keys = Notes().keys;
        std::vector<int> tones;
        for (int key : keys) tones.push_back(first + static_cast<int>(std::lround((key - keys.front()) / 12.0)));
        return tones;
    }
    // Waits (a few seconds at most) until the player has started N notes.
    void Wait_For_Notes(std::size_t n) const {
        for (int i = 0; i < 5000 && Notes().keys.size() < n; ++i) std::this_thread::sleep_for(1ms);
        ASSERT_GE(Notes().keys.size(), n);
    }
    void Wait_For_Waits(int n) const {
        for (int i = 0; i < 5000 && clock_->Waits() < n; ++i) std::this_thread::sleep_for(1ms);
        ASSERT_GE(clock_->Waits(), n);
    }
    // Starts and lets N tones begin, the delay of each ending before the next.
    void Play(std::size_t n) {
        if (!player_->Playing()) {
            player_->Start(channel_);
            Wait_For_Notes(1);
        }
        const std::size_t before = Notes().keys.size();
        for (std::size_t i = 0; i < n; ++i) Advance_To(before + i + 1);
    }
    void Advance_To(std::size_t notes) {
        Wait_For_Waits(static_cast<int>(notes) - 1);
        clock_->Advance();
        Wait_For_Notes(notes);
    }

    std::shared_ptr<Midi_Virtual_Device::Virtual_Device> device_;
    std::shared_ptr<Virtual_Clock> clock_;
    std::unique_ptr<Tetrachord_Player> player_;
    int32_t channel_ = 0;
};

TEST_F(Tetrachord_Playing, PatternsOfTheModes) {
    const struct {
        int32_t mode;
        std::vector<int> tones;
    } cases[] = {{Ascending, {0, 1, 2, 3, 0, 1}},
                 {Descending, {0, 3, 2, 1, 0, 3}},
                 {Ascending_Descending, {0, 1, 2, 3, 2, 1, 0, 1}},
                 {Plain_Course, {0, 1, 2, 3, 1, 0, 3, 2, 1, 3}}};
    for (const auto& c : cases) {
        player_.reset();
        device_->Clear_Sent();
        clock_ = std::make_shared<Virtual_Clock>();
        player_ = std::make_unique<Tetrachord_Player>(clock_);
        player_->Set_Tones({0.0, 1.0, 2.0, 3.0});
        player_->Set_Mode(c.mode);
        Play(c.tones.size() - 1);
        EXPECT_EQ(Played(), c.tones) << "mode " << c.mode;
        player_->Stop();
    }
}

TEST_F(Tetrachord_Playing, DescendingChosenWhilePlayingContinuesDownward) {
    Play(2);
    EXPECT_EQ(Played(), (std::vector<int>{0, 1, 2}));
    player_->Set_Mode(Descending);
    Play(3);
    EXPECT_EQ(Played(), (std::vector<int>{0, 1, 2, 1, 0, 3}));
    EXPECT_TRUE(player_->Playing());
    // A later Start begins with the tone at which the Stop happened.
    player_->Stop();
    EXPECT_EQ(player_->Current_Index(), 3);
    player_->Start(channel_);
    Wait_For_Notes(7);
    EXPECT_EQ(Played().back(), 3);
}

TEST_F(Tetrachord_Playing, RandomChangeTwoNeverRepeatsEitherOfTheLastTwoTones) {
    player_->Set_Mode(Random_Change_II);
    Play(60);
    const std::vector<int> keys = Notes().keys;
    ASSERT_EQ(keys.size(), 61u);
    for (std::size_t i = 1; i < keys.size(); ++i) {
        EXPECT_NE(keys[i], keys[i - 1]) << i;
        if (i >= 2) {
            EXPECT_NE(keys[i], keys[i - 2]) << i;
        }
    }
}

TEST_F(Tetrachord_Playing, EachToneWaitsTheDelaySetLast) {
    player_->Set_Delay(250ms);
    Play(1);
    Wait_For_Waits(2);
    EXPECT_EQ(clock_->Last_Delay(), 250ms);
    player_->Set_Delay(360ms);
    Play(1);
    Wait_For_Waits(3);
    EXPECT_EQ(clock_->Last_Delay(), 360ms);
}

TEST_F(Tetrachord_Playing, StopDuringATonesDelayReleasesItAtOnceAndFreesTheChannel) {
    Play(2);
    Wait_For_Waits(3);
    // The clock does not move: the Stop interrupts the wait.
    player_->Stop();
    EXPECT_FALSE(player_->Playing());
    const Counts counts = Notes();
    EXPECT_EQ(counts.keys.size(), 3u);
    EXPECT_EQ(counts.offs, 3);
    Scale_Sound::Reserve_Channel(channel_, false);
    EXPECT_EQ(Scale_Sound::Channel(channel_).Note_Count, 0);
    // Nothing more is sent once stopped.
    clock_->Advance();
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(Notes().keys.size(), 3u);
}

TEST_F(Tetrachord_Playing, EndingThePlayerWhilePlayingReleasesTheNote) {
    Play(1);
    player_.reset();
    const Counts counts = Notes();
    EXPECT_EQ(counts.keys.size(), 2u);
    EXPECT_EQ(counts.offs, 2);
}

// On the real clock, with the shortest step: a Stop at any moment leaves no note sounding and
// lets no note-on through afterwards.
TEST_F(Tetrachord_Playing, AStopNeverLetsANewNoteOnThrough) {
    player_ = std::make_unique<Tetrachord_Player>();
    player_->Set_Tones({0.0, 1.0, 2.0, 3.0});
    player_->Set_Delay(Shortest_Step);
    for (int round = 0; round < 15; ++round) {
        player_->Start(channel_);
        std::this_thread::sleep_for(std::chrono::microseconds(1500 * round));
        player_->Stop();
        const Counts stopped = Notes();
        EXPECT_EQ(static_cast<int>(stopped.keys.size()), stopped.offs) << round;
        std::this_thread::sleep_for(15ms);
        EXPECT_EQ(Notes().keys.size(), stopped.keys.size()) << round;
    }
}

}  // namespace
