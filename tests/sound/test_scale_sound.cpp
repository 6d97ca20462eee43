// Scale sound on the virtual device: the shared output and its boxes, the settings, channels,
// the base frequency, octave doubling, controllers and the relay's notes.
#include <gtest/gtest.h>

#include <future>

#include "settings/orvel_ini.hpp"
#include "sound/sound_fixture.hpp"

namespace {

namespace Boxes = Message_Box_Hooks;
using Strings = std::vector<std::string>;
using sound_test::Hex;

// Pitches are given in octaves, so a cent is 1/1200 and a semitone, the step between two MIDI
// keys, is 1/12.
constexpr double Cent = 1.0 / 1200.0;
// Pitch 0.0 with the default base frequency is this note, MIDI key 60 (hex 3C in the expected
// messages).
constexpr double Middle_C_Hz = 261.6255653005986;

class Scale_Sound_Test : public sound_test::Sound_Test {};

TEST_F(Scale_Sound_Test, WithoutAnOutputTheWindowsPlaySilently) {
    for (const char* setting : {"MIDI_Out_Port (No MIDI output)\n", ""}) {
        if (*setting == '\0') Use_Device({});  // a machine without MIDI outputs
        Start_Sound_With(setting);
        Scale_Sound::Open_Output();
        EXPECT_EQ(Scale_Sound::Output_Device(), Scale_Sound::No_Output) << setting;
        EXPECT_EQ(Scale_Sound::Output_Users(), 0);
        EXPECT_EQ(Scale_Sound::Enabled_Channel_Count(), 0);
        // Notes and controllers are accepted without an open output and simply send nothing, so
        // callers need not ask first whether the open worked.
        Scale_Sound::Play_Pitch(0, 0.0);
        Scale_Sound::Relay_Note_On_Fixed(0, 60, 0.0, 100, false, false);
        Scale_Sound::Set_Controller(7, 80);
        // A close after an open that gained no user must be harmless, since windows close what
        // they tried to open.
        Scale_Sound::Close_Output();
        EXPECT_EQ(device_->Open_Outputs(), 0);
        EXPECT_TRUE(device_->Sent().empty());
        EXPECT_TRUE(shown_.empty());
    }
}

// What the notice hook is told, once a run, when the first open leaves the output closed.
std::vector<std::string> Notices;

TEST_F(Scale_Sound_Test, AnOpenThatLeavesTheOutputClosedSaysWhyOnceARun) {
    Scale_Sound::Set_Notice_Hook([](std::string_view text) { Notices.emplace_back(text); });
    const struct {
        const char* setting;
        bool no_ports, fail_opens;
        const char* reason;  // what the notice says after "No MIDI output: "
        size_t boxes;
    } cases[] = {
        {"", true, false, "no MIDI sequencer or device was found", 0},
        {"MIDI_Out_Port (No MIDI output)\n", false, false, "none is chosen in the sound settings", 0},
        {"", false, true, "the MIDI output device could not be opened", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // The ports go before the start, so that the new run finds none when it looks for its
        // output.
        if (c.no_ports) Use_Device({});
        Start_Sound_With(c.setting);
        device_->fail_opens = c.fail_opens;
        Notices.clear();
        shown_.clear();
        // Two opens within one run: the notice must come at the first alone, whereas the error box
        // is repeated.
        for (int open = 0; open < 2; ++open) {
            Scale_Sound::Open_Output();
            EXPECT_EQ(Scale_Sound::Output_Users(), 0);
            // No open succeeded, so the count must not drop below zero here; the next round would
            // then find -1 users instead of 0.
            Scale_Sound::Close_Output();
        }
        ASSERT_EQ(Notices.size(), 1u) << "said once";
        // rfind with position 0 can match at the start alone, so this tests that the notice begins
        // with the given text.
        EXPECT_EQ(Notices[0].rfind(std::string("No MIDI output: ") + c.reason, 0), 0u) << Notices[0];
        const bool names_synthesizer = Notices[0].find("timidity -iA or FluidSynth") != std::string::npos;
        // The hint about a synthesizer belongs to a missing or failing device. A user who chose to
        // have no output does not get it.
        EXPECT_EQ(names_synthesizer, std::string(c.reason) != "none is chosen in the sound settings") << Notices[0];
        // The box of a failing open comes at every open, as before.
        EXPECT_EQ(shown_.size(), 2 * c.boxes);
        device_->fail_opens = false;
        // Puts a port back after the first case took them away; otherwise the next case would
        // report a missing device instead of its own reason.
        Use_Device({{"Synth A:Port 1"}});
    }
    // An output that opens says nothing.
    Start_Sound_With("");
    Notices.clear();
    Scale_Sound::Open_Output();
    EXPECT_EQ(Scale_Sound::Output_Users(), 1);
    Scale_Sound::Close_Output();
    EXPECT_TRUE(Notices.empty());
    Scale_Sound::Set_Notice_Hook(nullptr);
}

TEST_F(Scale_Sound_Test, TheFirstOpenSendsTheProgramToEveryChannelAndNoController) {
    Scale_Sound::Open_Output();
    EXPECT_EQ(Scale_Sound::Output_Users(), 1);
    EXPECT_EQ(Scale_Sound::Enabled_Channel_Count(), 16);
    // One program change per channel, C0 47 to CF 47, where hex 47 is the default program 71. No
    // controller follows, because they all still have their default values.
    EXPECT_EQ(Take(), Per_Channel(0xC0, {71}));
    EXPECT_EQ(device_->Open_Outputs(), 1);
    Scale_Sound::Close_Output();
    // With no note sounding and no controller changed, the last close has nothing to undo and
    // sends nothing.
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(device_->Open_Outputs(), 0);

    Start_Sound_With("MIDI_Program 5\n");
    Scale_Sound::Open_Output();
    EXPECT_EQ(Take(), Per_Channel(0xC0, {5}));
    Scale_Sound::Close_Output();
    // 200 is beyond the highest MIDI program 127, so the setting is ignored and the default 71
    // stays.
    Start_Sound_With("MIDI_Program 200\n");
    EXPECT_EQ(Scale_Sound::Current_Program(), 71);
}

TEST_F(Scale_Sound_Test, ControllersAreSentWhenTheyChangeAndRestoredByTheLastClose) {
    Open_And_Clear();
    Scale_Sound::Set_Controller(7, 80);
    EXPECT_EQ(Take(), Per_Channel(0xB0, {7, 80}));
    // The value is already 80, so the 16 messages are not sent a second time.
    Scale_Sound::Set_Controller(7, 80);
    EXPECT_TRUE(Take().empty());
    Scale_Sound::Set_Controller_Pair(0, 0, 32, 2);  // sent changed or not
    // Two controllers on 16 channels make 32 messages, even though controller 0 already had the
    // value 0.
    EXPECT_EQ(Take().size(), 32u);
    Scale_Sound::Close_Output();
    // The close restores what differs from the defaults, controller by controller in rising order:
    // 7 goes back to 100 and 32 to 0. Controller 0 was sent but never left its default, so it is
    // missing here.
    Strings restored = Per_Channel(0xB0, {7, 100});
    const Strings bank = Per_Channel(0xB0, {32, 0});
    restored.insert(restored.end(), bank.begin(), bank.end());
    EXPECT_EQ(Take(), restored);
    EXPECT_EQ(Scale_Sound::Controller_Value(7), 100);

    // Kept controllers survive the close and are sent again by the next open.
    Scale_Sound::Set_Keep_Controllers(true);
    Scale_Sound::Set_Controller(11, 90);  // stored while closed
    EXPECT_TRUE(Take().empty());
    Scale_Sound::Open_Output();
    // The programs go out first, then the kept controller 11. Controller 7 went back to its
    // default at the close before, so it is not sent.
    Strings opened = Per_Channel(0xC0, {71});
    const Strings expression = Per_Channel(0xB0, {11, 90});
    opened.insert(opened.end(), expression.begin(), expression.end());
    EXPECT_EQ(Take(), opened);
    Scale_Sound::Close_Output();
    EXPECT_TRUE(Take().empty());
    Scale_Sound::Open_Output();
    device_->Clear_Sent();
    // Resets to the defaults even while controllers are kept: 11 goes from 90 to 127, and the ones
    // already at their default send nothing.
    Scale_Sound::Reset_Controllers();
    EXPECT_EQ(Take(), Per_Channel(0xB0, {11, 127}));
    // Controller 96 lies outside the accepted numbers, and 128 is one above the largest MIDI data
    // byte. Both raise the error instead of being clipped.
    EXPECT_THROW(Scale_Sound::Set_Controller(96, 0), CONSTRAINT_ERROR);
    EXPECT_THROW(Scale_Sound::Set_Controller(7, 128), CONSTRAINT_ERROR);
}

TEST_F(Scale_Sound_Test, ASecondUserIsWarnedAndSharesTheDevice) {
    Open_And_Clear();
    Scale_Sound::Open_Output();
    // The warning does not refuse the second user: it is counted whatever the answer.
    EXPECT_EQ(Scale_Sound::Output_Users(), 2);
    ASSERT_EQ(shown_.size(), 1u);
    const Boxes::Message_Box& box = shown_[0];
    EXPECT_EQ(box.kind, Boxes::Box_Kind::Warning);
    EXPECT_EQ(box.title, "MIDI out warning");
    EXPECT_EQ(box.message,
              "There is another dialog which also uses MIDI output.\n"
              "The MIDI messages might interfere with each other\n"
              "because the amount of channels is limited to 16");
    ASSERT_EQ(box.buttons.size(), 2u);
    EXPECT_EQ(box.buttons[0].response, Boxes::Response::OK);
    EXPECT_EQ(box.buttons[1].response, Boxes::Response::Accept);
    EXPECT_EQ(box.buttons[1].label, "_Don't warn anymore");
    EXPECT_EQ(box.default_response, Boxes::Response::OK);
    EXPECT_TRUE(Take().empty());  // no second open of the device
    EXPECT_EQ(device_->Open_Outputs(), 1);

    // Leaves a note sounding, so that the close below would show up as a note off if it did more
    // than count down.
    Scale_Sound::Play_Pitch(0, 0.0);
    device_->Clear_Sent();
    Scale_Sound::Close_Output();  // only counts down
    EXPECT_EQ(Scale_Sound::Output_Users(), 1);
    EXPECT_TRUE(Take().empty());

    // The first warning was answered with the default OK, which keeps warnings on, so this open
    // warns again. Accept then switches them off for the run and in the settings.
    answers_.push_back(Boxes::Response::Accept);
    Scale_Sound::Open_Output();
    EXPECT_FALSE(Scale_Sound::Use_Warning());
    // The fallback is true, so a setting that had not been written would fail here.
    EXPECT_FALSE(Orvel_Ini::Get_Boolean("MIDI_Use_Warning", true));
    EXPECT_EQ(Orvel_Ini::Get_String("MIDI_Use_Warning", ""), "0");
    Scale_Sound::Open_Output();
    EXPECT_EQ(shown_.size(), 2u);
    // One user was left after the close and two opens followed. The last of them showed no box but
    // still counts.
    EXPECT_EQ(Scale_Sound::Output_Users(), 3);
}

TEST_F(Scale_Sound_Test, TheWarningCountsTheEnabledChannelsAndCanBeSwitchedOffInTheSettings) {
    // Channel numbers in the list count from 1 and may be parted by commas, semicolons or spaces.
    // Three excluded channels leave 16 - 3 = 13 for the text of the warning.
    Scale_Desktop::Set_Exclude("1,2;3");
    Scale_Sound::Open_Output();
    Scale_Sound::Open_Output();
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_TRUE(shown_[0].message.ends_with("limited to 13")) << shown_[0].message;
    Scale_Sound::Finalize();

    Start_Sound_With("MIDI_Use_Warning 0\n");
    Scale_Sound::Open_Output();
    Scale_Sound::Open_Output();
    // Still the one box from the first half: shown_ is not cleared, and with the setting at 0 the
    // second user comes in unannounced.
    EXPECT_EQ(shown_.size(), 1u);
    EXPECT_EQ(Scale_Sound::Output_Users(), 2);
}

TEST_F(Scale_Sound_Test, AFailingOpenShowsTheErrorBoxAndStaysClosed) {
    device_->fail_opens = true;
    Scale_Sound::Open_Output();
    EXPECT_EQ(Scale_Sound::Output_Users(), 0);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].kind, Boxes::Box_Kind::Error);
    EXPECT_EQ(shown_[0].message, "Error opening MIDI output device");
    // The box itself has no title; the "Error" that the user sees is derived from the kind when it
    // is shown.
    EXPECT_EQ(shown_[0].title, "");
    EXPECT_EQ(Boxes::Shown_Title(shown_[0]), "Error");
    EXPECT_EQ(shown_[0].help_text,
              "Check if the device you chose is not in use. If you play(ed) a MIDI file with this device, do "
              "PLAY/STOP or click the Stop button");
    ASSERT_EQ(shown_[0].buttons.size(), 2u);
    EXPECT_EQ(shown_[0].buttons[1].response, Boxes::Response::Help);
    Scale_Sound::Play_Pitch(0, 0.0);
    EXPECT_TRUE(device_->Sent().empty());

    // A send that fails while the first user opens: the device is closed again.
    device_->fail_opens = false;
    // An open sends 16 program changes, so the failure strikes in the middle of them, after the
    // device was opened. The user must not be counted and the device must not stay open.
    device_->sends_before_failure = 3;
    Scale_Sound::Open_Output();
    EXPECT_EQ(Scale_Sound::Output_Users(), 0);
    EXPECT_EQ(device_->Open_Outputs(), 0);
    EXPECT_EQ(shown_.size(), 2u);
    device_->sends_before_failure = -1;
    // A normal open afterwards proves that the half-finished one left nothing behind that blocks
    // the device.
    Scale_Sound::Open_Output();
    EXPECT_EQ(Scale_Sound::Output_Users(), 1);
}

TEST_F(Scale_Sound_Test, NoBoxIsShownWhileTheSoundLockIsHeld) {
    // The box routine asks another thread to take the lock: it gets it while a box is shown.
    std::vector<bool> lock_free;
    Boxes::Set_Box_Routine([&](const Boxes::Message_Box& box) {
        shown_.push_back(box);
        // A separate thread is needed, since a try_lock by the thread that may already hold the
        // lock would prove nothing. get() waits for the answer, so the test is made while the box
        // is up.
        lock_free.push_back(std::async(std::launch::async, [] {
                                if (!Midi_IO::Sound_Lock().try_lock()) return false;
                                // The thread that took the lock must also give it back, before the
                                // box routine returns.
                                Midi_IO::Sound_Lock().unlock();
                                return true;
                            }).get());
        return box.default_response;
    });
    // The second open brings the warning, and the open after Finalize brings the error, so both
    // kinds of box pass through the routine: hence two entries of true.
    Scale_Sound::Open_Output();
    Scale_Sound::Open_Output();
    device_->fail_opens = true;
    Scale_Sound::Finalize();
    Scale_Sound::Open_Output();
    EXPECT_EQ(lock_free, (std::vector<bool>{true, true}));
    EXPECT_EQ(shown_.size(), 2u);

    // A caller that holds the lock gets the default answers and no box.
    device_->fail_opens = false;
    {
        // With the lock held here, the second open would normally warn. It goes on as if the
        // default OK had been given, and both users are counted.
        Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
        Scale_Sound::Open_Output();
        Scale_Sound::Open_Output();
    }
    EXPECT_EQ(shown_.size(), 2u);
    EXPECT_EQ(Scale_Sound::Output_Users(), 2);
}

TEST_F(Scale_Sound_Test, FreeChannelsAreChosenRoundRobin) {
    Open_And_Clear();
    for (int32_t k = 0; k < 16; ++k) {
        // The call chooses a channel but does not occupy it; the note played on it does that.
        // Without Play_Pitch the sixteen channels would not fill up.
        const int32_t c = Scale_Sound::Next_Free_Channel(true);
        EXPECT_EQ(c, k);
        Scale_Sound::Play_Pitch(c, 0.0);
    }
    // Having no channel left is reported by an exception, not by a special channel number.
    // Relay_Note_On_Next differs in this.
    EXPECT_THROW(Scale_Sound::Next_Free_Channel(true), Scale_Sound::NO_MORE_CHANNELS);
    Scale_Sound::Note_Off_Channel(3);
    EXPECT_EQ(Scale_Sound::Next_Free_Channel(true), 3);
    EXPECT_EQ(Scale_Sound::Next_Free_Channel(false), 3);
    // A reserved channel is never free, whether it sounds or not.
    Scale_Sound::Reserve_Channel(3, true);
    EXPECT_THROW(Scale_Sound::Next_Free_Channel(false), Scale_Sound::NO_MORE_CHANNELS);
    // A reserved channel is stored with a Note_Count of -1, but this function reports it as 0
    // notes, so callers do not meet the marker.
    EXPECT_EQ(Scale_Sound::Channel_Note_Count(3), 0);
    EXPECT_EQ(Scale_Sound::Channel_Note_Count(4), 1);
    EXPECT_THROW(Scale_Sound::Play_Pitch(16, 0.0), CONSTRAINT_ERROR);
}

TEST_F(Scale_Sound_Test, ExcludedChannelsAreSkipped) {
    Scale_Desktop::Set_Exclude("1 2");
    Scale_Sound::Open_Output();
    // Exclusion counts from 1 and the messages from 0: excluding 1 and 2 leaves channels 2 to 15,
    // which are 14.
    EXPECT_EQ(Take(), Per_Channel(0xC0, {71}, 2, 15));
    EXPECT_EQ(Scale_Sound::Enabled_Channel_Count(), 14);
    EXPECT_EQ(Scale_Sound::Next_Free_Channel(true), 2);
    Scale_Sound::Play_Pitch(2, 0.0);
    Scale_Sound::Play_Pitch(4, 0.0);
    // The search goes on after the channel last chosen, 2, and finds 3 free before it comes to the
    // busy 4.
    EXPECT_EQ(Scale_Sound::Next_Free_Channel(true), 3);
    device_->Clear_Sent();
    // Excluding a sounding channel releases its note first.
    Scale_Sound::Set_Excluded_Channels("5, 1;2");
    // Number 5 in the list is channel 4, whose key 60 is released while the channel can still
    // send. Channel 2 also sounds but is not in the list, so it is left alone.
    EXPECT_EQ(Take(), (Strings{"84 3C 00"}));
    EXPECT_FALSE(Tuned_Midi_Output::Channel_Enabled(4));
    EXPECT_TRUE(Tuned_Midi_Output::Channel_Enabled(2));
    EXPECT_EQ(Scale_Sound::Enabled_Channel_Count(), 14);  // counted at the first open only
    Scale_Sound::Play_Pitch(3, 0.0);
    // After 3 the search comes to 4, which no longer sounds but is excluded now, and so goes on to
    // 5.
    EXPECT_EQ(Scale_Sound::Next_Free_Channel(true), 5);
}

TEST_F(Scale_Sound_Test, RelativePitchesTakeTheBaseFrequencyAndFollowItsChanges) {
    Scale_Desktop::Base_Frequency = 440.0;
    Open_And_Clear();
    // log2(440/261.63) is 0.75 octave, or 9 semitones.
    EXPECT_NEAR(Scale_Sound::Base_Offset(), 0.75, 1e-12);
    Scale_Sound::Play_Pitch(0, 0.0);
    Scale_Sound::Note_On(1, 0.0, 90, true);
    // The relative note is shifted by those 9 semitones from key 60 to 69 (hex 45). The absolute
    // one, marked by the last argument, stays on key 60 (3C) with its own velocity 90 (5A).
    EXPECT_EQ(Take(), (Strings{"E0 00 40", "90 45 64", "E1 00 40", "91 3C 5A"}));
    // An octave above middle C: the relative note moves, the absolute one restarts as relative.
    Scale_Desktop::Base_Frequency = 2 * Middle_C_Hz;
    Scale_Sound::Retune_Sounding_Notes();
    // The new offset is exactly one octave, so both notes land on key 72 (hex 48). The restarted
    // absolute note takes the default velocity 100 (64) in place of its 90. Both bends are centred
    // already, so none is sent.
    EXPECT_EQ(Take(), (Strings{"80 45 00", "90 48 64", "81 3C 00", "91 48 64"}));
    EXPECT_FALSE(Scale_Sound::Channel(1).Absolute);
    EXPECT_EQ(Scale_Sound::Channel_Note_Count(0), 1);
    // The release is given the same relative pitch 0.0 as the start, and finds the note on key 72
    // where the retuning put it.
    Scale_Sound::Note_Off_Pitch(0, 0.0);
    EXPECT_EQ(Take(), (Strings{"80 48 00"}));
}

TEST_F(Scale_Sound_Test, OctaveDoublingSoundsAndReleasesTheDoubleWithOneBend) {
    Start_Sound_With("MIDI_Oct_Double 1\n");
    Open_And_Clear();
    EXPECT_TRUE(Scale_Sound::Octave_Doubling());
    Scale_Sound::Play_Pitch(0, 0.0);
    // The double is 12 keys up, 3C + 0C = 48 hex. A bend acts on the whole channel, so one is
    // enough for both keys.
    EXPECT_EQ(Take(), (Strings{"E0 00 40", "90 3C 64", "90 48 64"}));
    Scale_Sound::Note_Off_Channel(0);
    EXPECT_EQ(Take(), (Strings{"80 3C 00", "80 48 00"}));
    Scale_Sound::Play_Pitch(1, 50 * Cent);
    Take();
    // Taking doubling away while a note sounds releases just the upper key, 61 + 12 = 73 (hex 49).
    // The second call finds nothing changed; a second note off would be one too many.
    Scale_Sound::Set_Octave_Doubling(false);
    Scale_Sound::Set_Octave_Doubling(false);
    EXPECT_EQ(Take(), (Strings{"81 49 00"}));
    // The double comes back under the sounding note without a new bend, because the channel still
    // has the right one.
    Scale_Sound::Set_Octave_Doubling(true);
    EXPECT_EQ(Take(), (Strings{"91 49 64"}));
}

TEST_F(Scale_Sound_Test, TheMidiSettingsAreReadOncePerRun) {
    struct Case {
        const char* settings;
        int32_t device;
    };
    const Case cases[] = {
        {"", -1},
        {"MIDI_Out_Port Synth B:Port 1\n", 2},
        {"MIDI_Out_Port Synth A:Port 1\n", 1},  // -1 has that name too: the last wins
        {"MIDI_Out_Port Gone:Port 1\nMIDI_Out_Device 2\n", 2},
        {"MIDI_Out_Device 7\n", 0},
        {"MIDI_Out_Device -3\n", 0},
    };
    // A port name that exists decides the device. If the name is gone, as in the fourth case, the
    // stored number 2 is used instead, and a number outside the list (7 or -3) gives 0.
    for (const Case& c : cases) {
        Start_Sound_With(c.settings);
        Scale_Sound::Load_Settings();
        EXPECT_EQ(Scale_Sound::Output_Device(), c.device) << c.settings;
    }
    Start_Sound_With(
        "MIDI_Velocity 200\nMIDI_Play_Mode 1\nMIDI_Pb_Block 1\nMIDI_Pb_Always 1\nMIDI_Pc_Apply 1\n");
    // A start does not read the settings by itself; the first load does, and later ones in the
    // same run return what was read.
    EXPECT_FALSE(Scale_Sound::Settings_Loaded());
    Scale_Sound::Load_Settings();
    EXPECT_TRUE(Scale_Sound::Settings_Loaded());
    // 200 is no valid MIDI velocity, so the default 100 takes its place.
    EXPECT_EQ(Scale_Sound::Default_Velocity(), 100);
    EXPECT_TRUE(Scale_Sound::Play_Legato());
    EXPECT_FALSE(Scale_Sound::Play_Move_Over());
    EXPECT_TRUE(Scale_Sound::Pitch_Bend_Blocked());
    EXPECT_TRUE(Scale_Sound::Pitch_Bend_Always());
    EXPECT_TRUE(Scale_Sound::Pc_Apply());
    EXPECT_EQ(Scale_Sound::Controller_Value(10), 64);
    // Written after the load, so it has no effect on this run: the second load does not read the
    // settings again. A new start is needed, as below.
    Orvel_Ini::Set_Integer("MIDI_Velocity", 50);
    Scale_Sound::Load_Settings();
    EXPECT_EQ(Scale_Sound::Default_Velocity(), 100);
    Start_Sound_With("MIDI_Velocity 50\nMIDI_Play_Mode 2\n");
    Scale_Sound::Load_Settings();
    EXPECT_EQ(Scale_Sound::Default_Velocity(), 50);
    EXPECT_TRUE(Scale_Sound::Play_Move_Over());
}

TEST_F(Scale_Sound_Test, StopAllNotesAndTheLastCloseSilenceTheSoundingChannels) {
    Open_And_Clear();
    Scale_Sound::Play_Pitch(0, 0.0);
    Scale_Sound::Play_Pitch(2, 50 * Cent);
    Scale_Sound::Reserve_Channel(5, true);
    Take();
    Scale_Sound::Stop_All_Notes();
    // For a sounding channel first the note off, then controller 120 (hex 78), All Sound Off,
    // which also cuts what is still ringing. Silent channels and the reserved channel 5 get
    // nothing.
    EXPECT_EQ(Take(), (Strings{"80 3C 00", "B0 78 00", "82 3D 00", "B2 78 00"}));
    // Stopping the notes does not lift a reservation, which is the -1 here; it lasts past the
    // close until the next open clears it.
    EXPECT_EQ(Scale_Sound::Channel(5).Note_Count, -1);
    Scale_Sound::Play_Pitch(1, 0.0);
    Take();
    Scale_Sound::Close_Output();
    EXPECT_EQ(Take(), (Strings{"81 3C 00", "B1 78 00"}));
    EXPECT_EQ(device_->Open_Outputs(), 0);
    EXPECT_EQ(Scale_Sound::Channel(5).Note_Count, -1);  // until the next open
    Scale_Sound::Open_Output();
    EXPECT_EQ(Scale_Sound::Channel(5).Note_Count, 0);
}

TEST_F(Scale_Sound_Test, ANoteBeyondTheKeysCountsSoThatItsReleaseBalancesIt) {
    Open_And_Clear();
    // Six octaves above key 60 would be key 132, beyond 127, so nothing can be sent. The note is
    // still counted, since its release will come and would otherwise take the count below zero.
    Scale_Sound::Play_Pitch(0, 6.0);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Scale_Sound::Channel_Note_Count(0), 1);
    Scale_Sound::Note_Off_Channel(0);
    EXPECT_EQ(Scale_Sound::Channel_Note_Count(0), 0);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Scale_Sound_Test, ProgramChangesReachTheChannelsWhoseProgramDiffersAndMayRestartNotes) {
    Open_And_Clear();
    Scale_Sound::Play_Pitch(0, 0.0);
    Take();
    // The channels already have the current program, so there is nothing to send.
    Scale_Sound::Set_Channels_And_Program(false);
    EXPECT_TRUE(Take().empty());
    Scale_Sound::Set_Current_Program(5);
    // With true the sounding note is released and started again after the program changes, because
    // a program change applies to notes that start later. The restart sends the bend again
    // although it is the same.
    Scale_Sound::Set_Channels_And_Program(true);
    Strings expected = Per_Channel(0xC0, {5});
    for (const char* text : {"80 3C 00", "E0 00 40", "90 3C 64"}) expected.push_back(text);
    EXPECT_EQ(Take(), expected);
}

TEST_F(Scale_Sound_Test, BendOptionsWorkOpenOrClosed) {
    Scale_Sound::Set_Pitch_Bend_Block(true);  // closed: only the flag
    EXPECT_TRUE(Scale_Sound::Pitch_Bend_Blocked());
    EXPECT_TRUE(device_->Sent().empty());
    Scale_Sound::Set_Pitch_Bend_Block(false);
    Open_And_Clear();
    Scale_Sound::Play_Pitch(0, 50 * Cent);
    Scale_Sound::Set_External_Bend(100);  // channel 0 sounds: it follows at once
    // 50 cents up rounds to key 61, bent 50 cents down. With 4096 steps to a semitone that is 8192
    // - 2048 = 6144, sent as 00 30. The outer bend adds 100, hex 64, in the low byte.
    EXPECT_EQ(Take(), (Strings{"E0 00 30", "90 3D 64", "E0 64 30"}));
    // Blocking drops the bend that tunes the note but keeps the outer one, and tells every channel
    // at once, including those that are silent.
    Scale_Sound::Set_Pitch_Bend_Block(true);
    Strings centred = Per_Channel(0xE0, {0x64, 0x40});  // 8192 + 100
    EXPECT_EQ(Take(), centred);
}

// ---- The relay's notes --------------------------------------------------------------------------

TEST_F(Scale_Sound_Test, RelayNextChannelTakesOverTheLastChoiceWhenAllAreBusy) {
    Open_And_Clear();
    for (int32_t k = 0; k < 16; ++k) {
        // Unlike Next_Free_Channel, this both chooses the channel and starts the note, so each
        // round leaves one more channel busy.
        const Scale_Sound::Relay_Choice choice = Scale_Sound::Relay_Note_On_Next(0.0, 100, false);
        EXPECT_EQ(choice.channel, k);
        EXPECT_FALSE(choice.taken_over);
    }
    device_->Clear_Sent();
    const Scale_Sound::Relay_Choice taken = Scale_Sound::Relay_Note_On_Next(50 * Cent, 100, false);
    EXPECT_EQ(taken.channel, 15);
    EXPECT_TRUE(taken.taken_over);
    // The old note on channel 15 is released before the bend changes; the other way round it would
    // be heard sliding to the new tuning. The new note then starts on key 61, bent 50 cents down.
    EXPECT_EQ(Take(), (Strings{"8F 3C 00", "EF 00 30", "9F 3D 64"}));
    EXPECT_EQ(Scale_Sound::Channel_Note_Count(15), 1);
}

TEST_F(Scale_Sound_Test, RelayNextChannelWithEveryChannelExcludedSoundsNothing) {
    // Never opened: every channel is disabled.
    EXPECT_EQ(Scale_Sound::Relay_Note_On_Next(0.0, 100, false).channel, -1);
    Scale_Desktop::Set_Exclude("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16");
    Scale_Sound::Open_Output();
    EXPECT_EQ(Scale_Sound::Enabled_Channel_Count(), 0);
    device_->Clear_Sent();
    const Scale_Sound::Relay_Choice choice = Scale_Sound::Relay_Note_On_Next(0.0, 100, false);
    EXPECT_EQ(choice.channel, -1);
    EXPECT_FALSE(choice.taken_over);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Scale_Sound_Test, RelayFixedChannelMovesToTheAlternativeKeyWhenANeighbourHoldsTheNearest) {
    Open_And_Clear();
    Scale_Sound::Relay_Note_On_Fixed(0, 60, 0.0, 100, false, false);
    Scale_Sound::Relay_Note_On_Fixed(0, 61, 10 * Cent, 100, false, false);
    // Key 60 is nearest to 10 cents but is taken by the first note, so the second goes to key 61
    // and is bent 90 cents down. That gives 4506 = 35 * 128 + 26, sent low byte first as 1A 23.
    EXPECT_EQ(Take(), (Strings{"E0 00 40", "90 3C 64", "E0 1A 23", "90 3D 64"}));  // 8192 + 410 - 4096
    // The table is indexed by the key that came in and holds the key that was sent, which is how
    // the later release finds the right note.
    EXPECT_EQ(Scale_Sound::Channel(0).Key_Table[60], 60);
    EXPECT_EQ(Scale_Sound::Channel(0).Key_Table[61], 61);
    EXPECT_EQ(Scale_Sound::Channel_Note_Count(0), 2);
    Scale_Sound::Relay_Note_Off(0, 61);
    Scale_Sound::Relay_Note_Off(0, 61);  // no entry: nothing
    EXPECT_EQ(Take(), (Strings{"80 3D 00"}));

    // Neighbours hold both keys: the note shares the nearest one.
    Scale_Sound::Relay_Note_On_Fixed(1, 60, 0.0, 100, false, false);
    Scale_Sound::Relay_Note_On_Fixed(1, 62, 1.0 / 12.0, 100, false, false);
    // Incoming key 62 sounds on 61, so both keys that could carry 10 cents are held, 60 and 61.
    // The note shares 60, and that key now stands for two incoming keys.
    Scale_Sound::Relay_Note_On_Fixed(1, 61, 10 * Cent, 100, false, false);
    EXPECT_EQ(Scale_Sound::Channel(1).Key_Table[61], 60);
    // Preempt releases the channel's notes first and never moves the note.
    Take();
    Scale_Sound::Relay_Note_On_Fixed(1, 64, 0.0, 90, true, false);
    // Releases follow the incoming keys 60, 61 and 62, whose sent keys are 60, 60 and 61. The
    // shared key 60 is therefore released twice, once for each note started on it.
    EXPECT_EQ(Take(), (Strings{"81 3C 00", "81 3C 00", "81 3D 00", "E1 00 40", "91 3C 5A"}));
    EXPECT_EQ(Scale_Sound::Channel_Note_Count(1), 1);
    EXPECT_THROW(Scale_Sound::Relay_Note_On_Fixed(1, 128, 0.0, 90, false, false), CONSTRAINT_ERROR);
}

TEST_F(Scale_Sound_Test, RelayFixedChannelDoublesOnTheKeyAnOctaveAboveWithoutASecondBend) {
    Start_Sound_With("MIDI_Oct_Double 1\n");
    Open_And_Clear();
    Scale_Sound::Relay_Note_On_Fixed(0, 60, 10 * Cent, 100, false, false);
    Scale_Sound::Relay_Note_On_Fixed(0, 61, 20 * Cent, 100, false, false);  // alternative key 61
    // 10 cents is 8192 + 410 = 8602, sent as 1A 43. 20 cents on key 61 is 8192 + 819 - 4096 =
    // 4915, sent as 33 26. One bend goes before each pair of keys.
    EXPECT_EQ(Take(), (Strings{"E0 1A 43", "90 3C 64", "90 48 64", "E0 33 26", "90 3D 64", "90 49 64"}));
    Scale_Sound::Relay_Note_Off(0, 61);
    Scale_Sound::Relay_Note_Off(0, 60);
    // Each release finds its own pair through the key table, even though the notes are let go in
    // the reverse order.
    EXPECT_EQ(Take(), (Strings{"80 3D 00", "80 49 00", "80 3C 00", "80 48 00"}));
    // A note on the top keys sounds no double beyond key 127.
    Scale_Sound::Relay_Note_On_Fixed(0, 127, 67.0 / 12.0, 100, false, false);
    EXPECT_EQ(Take(), (Strings{"E0 00 40", "90 7F 64"}));
}

TEST_F(Scale_Sound_Test, RelayFixedChannelSharesTheNearestKeyWhenThereIsNoAlternative) {
    Open_And_Clear();
    const double top = 67.0 / 12.0;  // key 127
    // 67 semitones above key 60 is key 127, the last one there is.
    Scale_Sound::Relay_Note_On_Fixed(0, 100, top, 100, false, false);
    Scale_Sound::Relay_Note_On_Fixed(0, 101, top + 10 * Cent, 100, false, false);
    EXPECT_EQ(Scale_Sound::Channel(0).Key_Table[101], 127);
    // Moving up from 127 would need key 128, so the second note starts key 127 again. Its bend of
    // +10 cents (1A 43) then applies to both notes, as they share the channel.
    EXPECT_EQ(Take(), (Strings{"E0 00 40", "90 7F 64", "E0 1A 43", "90 7F 64"}));
}

}  // namespace

// Every start begins from the fresh state, whatever the run before it changed.
TEST_F(Scale_Sound_Test, EachStartBeginsFromTheFreshState) {
    // Read before anything is changed, so that later checks compare with the fresh state and not
    // with a number written here.
    const int velocity = Scale_Sound::Default_Velocity();
    const int volume = Scale_Sound::Controller_Value(7);
    EXPECT_EQ(Scale_Sound::Default_Controller_Value(7), 100);
    EXPECT_EQ(Scale_Sound::Default_Controller_Value(10), 64);
    // Two rounds, so that a reset that works once but takes over the changed values for the next
    // start would be noticed.
    for (int run = 0; run < 2; ++run) {
        // Picks a value that differs from the fresh one; if the two were equal, the test would
        // pass even without a reset.
        Scale_Sound::Set_Default_Velocity(velocity == 50 ? 51 : 50);
        Scale_Sound::Set_Controller(7, volume == 12 ? 13 : 12);
        Reset_Sound();
        EXPECT_EQ(Scale_Sound::Default_Velocity(), velocity) << run;
        EXPECT_EQ(Scale_Sound::Controller_Value(7), volume) << run;
        // The table of defaults is apart from the current values: setting controller 7 to another
        // value must not change what a reset goes back to.
        EXPECT_EQ(Scale_Sound::Default_Controller_Value(7), 100) << run;
        EXPECT_EQ(Scale_Sound::Default_Controller_Value(43), 127) << run;
    }
}
