// The triad player's chords on the virtual MIDI device, apart from its window: what the corner
// points play in each mode, the period shifts of Alt and Control, the root a period up, a slow
// drag inside one snapped cell, legato, a change of mode silencing the chord, a chord for which
// no channel is left, and the information lines.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "sound/midi_io.hpp"
#include "sound/midi_virtual_device.hpp"
#include "sound/scale_sound.hpp"
#include "support/settings_fixture.hpp"
#include "support/sounding_notes.hpp"
#include "views/analyse/triad_plane.hpp"
#include "views/analyse/triad_player.hpp"

namespace {

namespace Triad = Triad_Dialog_Pkg::Callbacks;

class Triad_Player : public settings_test::Settings_Test {
protected:
    void SetUp() override {
        Settings_Test::SetUp();
        device_->Add_Output_Port({"Synth A:Port 1"});
        Midi_IO::Install_Back_End(device_);
        Scale_Desktop::Base_Frequency = 261.6255653005986;
        Scale_Sound::Start_Up();
        Scale_Sound::Read_Program_Setting();
        Scale_Desktop::Initialize();
        Use_Equal(12);
        Triad::Reset_State();
        Use_Plane(601, 601);
        Scale_Sound::Open_Output();
        ASSERT_EQ(Scale_Sound::Output_Users(), 1);
        device_->Clear_Sent();
    }
    void TearDown() override {
        Triad::Release_Chord();
        Triad::Reset_State();
        Scale_Sound::Close_Output();
        Scale_Sound::Finalize();
        Midi_IO::Install_Back_End(nullptr);
        Settings_Test::TearDown();
    }
    static void Use_Equal(int n) {
        Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
        Scale_Bounded::Clear(s);
        for (int k = 1; k <= n; ++k) Scale_Bounded::Append(s, Pitches::From_Octaves(static_cast<double>(k) / n));
    }
    static void Use_Plane(int width, int height) {
        const Triad_Plane::Plane plane = Triad_Plane::Map(width, height, 1.0);
        Triad::Triad_State.Width = width;
        Triad::Triad_State.Height = height;
        Triad::Triad_State.X_Scale = plane.X_Scale;
        Triad::Triad_State.Y_Scale = plane.Y_Scale;
    }
    // The keys started since the last call, and how many notes sound now.
    using Sent = Sounding_Notes::Sent;
    Sent Take_Notes() { return notes_.Take(); }
    // The pixel row of the plane's bottom and top.
    static constexpr int Bottom = 600;
    static constexpr int Top = 0;

    std::shared_ptr<Midi_Virtual_Device::Virtual_Device> device_ = std::make_shared<Midi_Virtual_Device::Virtual_Device>();
    Sounding_Notes notes_{device_};
};

TEST_F(Triad_Player, TheBottomLeftCornerPlaysOneOneThreeTimesInModeZero) {
    Triad::Press(0, Bottom, 0);
    const Sent sent = Take_Notes();
    ASSERT_EQ(sent.started.size(), 3u);
    EXPECT_EQ(sent.started[0], sent.started[1]);
    EXPECT_EQ(sent.started[1], sent.started[2]);
    EXPECT_TRUE(Triad::Triad_State.Playing);
    Triad::Release(false);
    EXPECT_EQ(Take_Notes().sounding, 0);
    EXPECT_FALSE(Triad::Triad_State.Playing);
}

TEST_F(Triad_Player, AltPlaysAPeriodHigherAndControlAPeriodLower) {
    Triad::Press(0, Bottom, 0);
    const int unison = Take_Notes().started.at(0);
    Triad::Release(false);
    struct Case {
        bool alt, control;
        int keys;
    };
    for (const Case& c : {Case{true, false, 12}, Case{false, true, -12}, Case{true, true, 0}}) {
        Take_Notes();
        Triad::Press(0, Bottom, Triad::Period_Shift(c.alt, c.control));
        const Sent sent = Take_Notes();
        ASSERT_EQ(sent.started.size(), 3u);
        for (int key : sent.started) EXPECT_EQ(key, unison + c.keys) << c.alt << c.control;
        Triad::Release(false);
    }
}

TEST_F(Triad_Player, ModesOneAndSixSoundTheRootAPeriodUpAndModeFourOnlyX) {
    Triad::Press(0, Bottom, 0);
    const int unison = Take_Notes().started.at(0);
    Triad::Release(false);
    struct Case {
        int mode;
        std::vector<int> keys;  // above 1/1, at the bottom left corner
    };
    for (const Case& c : {Case{1, {12, 0, 0}}, Case{6, {12, 0, 0}}, Case{4, {0}}, Case{2, {0, 0}}, Case{7, {0, 0}}}) {
        Triad::Set_Mode(c.mode);
        Take_Notes();
        Triad::Press(0, Bottom, 0);
        std::vector<int> keys;
        for (int key : Take_Notes().started) keys.push_back(key - unison);
        EXPECT_EQ(keys, c.keys) << "mode " << c.mode;
        Triad::Release(false);
    }
    // An Alt click in mode 1: the root two periods up.
    Triad::Set_Mode(1);
    Take_Notes();
    Triad::Press(0, Bottom, 1);
    EXPECT_EQ(Take_Notes().started.at(0), unison + 24);
    EXPECT_EQ(Triad::Y_Line(0).substr(0, 3), "Y: ");
    Triad::Set_Mode(4);
    EXPECT_EQ(Triad::Y_Line(0), "");
}

TEST_F(Triad_Player, ASlowDragInsideOneSnappedCellPlaysOnce) {
    Triad::Triad_State.Snap = true;
    Triad::Press(300, 300, 0);
    Take_Notes();
    for (int x = 301; x < 310; ++x) Triad::Motion(x, 300, false, true, 0);
    EXPECT_TRUE(Take_Notes().started.empty());
    Triad::Motion(360, 300, false, true, 0);  // the next degree
    EXPECT_EQ(Take_Notes().started.size(), 3u);
    // Without snapping every pixel is a new point.
    Triad::Triad_State.Snap = false;
    for (int x = 361; x < 364; ++x) Triad::Motion(x, 300, false, true, 0);
    EXPECT_EQ(Take_Notes().started.size(), 9u);
    // Without a button nothing plays.
    Triad::Motion(200, 200, false, false, 0);
    EXPECT_TRUE(Take_Notes().started.empty());
}

TEST_F(Triad_Player, LegatoAndShiftKeepTheChordAfterTheReleaseAndAModeChangeSilencesIt) {
    Scale_Sound::Set_Play_Legato(true);
    Triad::Press(100, 100, 0);
    Triad::Release(false);
    EXPECT_EQ(Take_Notes().sounding, 3);
    Scale_Sound::Set_Play_Legato(false);
    Triad::Set_Mode(3);
    EXPECT_EQ(Take_Notes().sounding, 0);
    EXPECT_FALSE(Triad::Triad_State.Playing);
    Triad::Press(100, 100, 0);
    Triad::Release(true);  // Shift held
    EXPECT_EQ(Take_Notes().sounding, 2);
    Triad::Press(200, 100, 0);  // the next press stops it and plays anew
    EXPECT_EQ(Take_Notes().sounding, 2);
}

TEST_F(Triad_Player, WithNoFreeChannelPartWayNoNoteHangs) {
    for (int channel = 2; channel < 16; ++channel) Scale_Sound::Reserve_Channel(channel, true);
    Triad::Press(100, 100, 0);
    const Sent sent = Take_Notes();
    EXPECT_EQ(sent.started.size(), 2u);
    EXPECT_EQ(sent.sounding, 0);
    EXPECT_FALSE(Triad::Triad_State.Playing);
    // A dyad still fits.
    Triad::Set_Mode(2);
    Triad::Press(100, 100, 0);
    EXPECT_EQ(Take_Notes().sounding, 2);
    EXPECT_TRUE(Triad::Triad_State.Playing);
    for (int channel = 2; channel < 16; ++channel) Scale_Sound::Reserve_Channel(channel, false);
}

TEST_F(Triad_Player, TheInformationLinesShowCentsNameRatioAndFrequency) {
    Triad::Press(0, Bottom, 1);
    const std::string line = Triad::X_Line(0);
    EXPECT_EQ(line.substr(0, 3), "X: ");
    EXPECT_NE(line.find("1200.0000 cents"), std::string::npos) << line;
    EXPECT_NE(line.find("2.00000"), std::string::npos) << line;
    EXPECT_NE(line.find("523.251 Hertz"), std::string::npos) << line;
    EXPECT_LE(Triad::Pitch_Info(0.5).size(), 70u);
    EXPECT_EQ(Triad::Pitch_Info(0.0).substr(36, 1), " ");  // the frequency from column 37
}

}  // namespace
