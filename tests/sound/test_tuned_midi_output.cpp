// Tuned MIDI output on the virtual device: the bytes of retuned and MTS notes, the bend cache,
// clamping, blocking, program changes, excluded channels and the pitch-bend resolution.
#include <gtest/gtest.h>

#include "sound/sound_fixture.hpp"

namespace {

namespace TMO = Tuned_Midi_Output;
using Strings = std::vector<std::string>;

// Pitches in these tests are in octaves above middle C, and an octave has 1200 cents, so 50 * Cent
// is half a semitone.
constexpr double Cent = 1.0 / 1200.0;

// Holds one tuned output open for each test. The tables behind it (last bends, external bends,
// used MTS keys, enabled channels) are reached without the handle, so they belong to the namespace
// and not to the object.
class Tuned_Output_Test : public sound_test::Sound_Test {
protected:
    void SetUp() override {
        Sound_Test::SetUp();
        out_ = TMO::Open(1);
    }
    void TearDown() override {
        // The resolution test closes its handle itself, hence the question before closing. The
        // output goes first and the base fixture after it, the reverse of SetUp.
        if (out_.Is_Open()) TMO::Close(out_);
        Sound_Test::TearDown();
    }
    // A fresh open: every cache void.
    void Reopen() {
        // Needs out_ to be open. Without the reopening, a case whose bend equals the previous one
        // would send only its note-on, and the expected bytes would depend on the order of the
        // cases.
        TMO::Close(out_);
        out_ = TMO::Open(1);
        device_->Clear_Sent();
    }
    Midi_IO::Output_Handle out_;
};

// The key is 60 + 12 * pitch rounded, and the remainder becomes a bend at 4096 steps a semitone
// around the centre 8192, sent low seven bits first. For 5/4: 3.863 semitones give key 64,
// remainder -0.137, bend 8192 - 561 = 7631 = 59 * 128 + 79, so 4F 3B. At 49.99 cents the remainder
// rounds to 2048, which is carried to the next key as -2048.
TEST_F(Tuned_Output_Test, PitchesBecomeTheNearestKeyWithItsBend) {
    struct Case {
        const char* what;
        double pitch;
        // -1 stands for a pitch without a key from 0 to 127; such a note must send neither bend
        // nor note-on.
        int32_t key;
        Strings sent;
    };
    const Case cases[] = {
        {"middle C", 0.0, 60, {"E0 00 40", "90 3C 64"}},
        {"50 cents: 0.5 semitone rounds up", 50 * Cent, 61, {"E0 00 30", "90 3D 64"}},
        {"49.99 cents: the remainder carries", 49.99 * Cent, 61, {"E0 00 30", "90 3D 64"}},
        {"49.9 cents", 49.9 * Cent, 60, {"E0 7C 4F", "90 3C 64"}},
        {"-50 cents: carries to key 60", -50 * Cent, 60, {"E0 00 30", "90 3C 64"}},
        {"5/4", std::log2(1.25), 64, {"E0 4F 3B", "90 40 64"}},
        {"one octave down", -1.0, 48, {"E0 00 40", "90 30 64"}},
        {"6 octaves up: key 132", 6.0, -1, {}},
        {"6 octaves down: key -12", -6.0, -1, {}},
        {"far beyond the keys", 1.0e12, -1, {}},
        {"not a number", std::nan(""), -1, {}},
    };
    for (const Case& c : cases) {
        Reopen();
        EXPECT_EQ(TMO::Note_On_Pitch(out_, 0, c.pitch, 100), c.key) << c.what;
        EXPECT_EQ(Take(), c.sent) << c.what;
    }
}

TEST_F(Tuned_Output_Test, AnUnchangedBendIsNotSentAgainUnlessEveryBendIsToBeSent) {
    device_->Clear_Sent();
    TMO::Note_On_Pitch(out_, 0, 0.0, 100);
    TMO::Note_On_Pitch(out_, 0, 0.0, 90);
    TMO::Note_On_Pitch(out_, 1, 0.0, 80);  // another channel has its own cache
    EXPECT_EQ(Take(), (Strings{"E0 00 40", "90 3C 64", "90 3C 5A", "E1 00 40", "91 3C 50"}));
    TMO::Set_Always_Send_Bend(true);
    TMO::Note_On_Pitch(out_, 0, 0.0, 100);
    EXPECT_EQ(Take(), (Strings{"E0 00 40", "90 3C 64"}));
    // A program change voids the cache: the next note-on sends its bend.
    TMO::Set_Always_Send_Bend(false);
    TMO::Program_Change_Channel(out_, 0, 5);
    // The same program a second time sends nothing, so the expected bytes hold a single C0 05.
    TMO::Program_Change_Channel(out_, 0, 5);
    TMO::Note_On_Pitch(out_, 0, 0.0, 100);
    TMO::Program_Change_Channel(out_, 0, 6);
    EXPECT_EQ(Take(), (Strings{"C0 05", "E0 00 40", "90 3C 64", "C0 06"}));
    // So does a channel reset.
    TMO::Reset_Channel(out_, 0);
    TMO::Note_On_Pitch(out_, 0, 0.0, 100);
    EXPECT_EQ(Take(), (Strings{"B0 78 00", "E0 00 40", "90 3C 64"}));
}

TEST_F(Tuned_Output_Test, TheExternalBendAddsToTheRetuningAndTheSumIsClamped) {
    device_->Clear_Sent();
    // 8192 + 9000 + 2047 would be 19239, so the bend stops at 16383, sent as 7F 7F. On channel 1
    // the sum 8192 - 9000 - 2048 is negative and stops at 0.
    TMO::Set_Channel_Bend(out_, 0, 9000, false);  // not sounding: only stored
    EXPECT_EQ(TMO::Note_On_Pitch(out_, 0, 2047.0 / (4096 * 12), 100), 60);
    EXPECT_EQ(Take(), (Strings{"E0 7F 7F", "90 3C 64"}));
    TMO::Set_Channel_Bend(out_, 1, -9000, false);
    TMO::Note_On_Pitch(out_, 1, -2048.0 / (4096 * 12), 100);
    EXPECT_EQ(Take(), (Strings{"E1 00 00", "91 3C 64"}));
    // A sounding channel follows a new external bend at once: retuning 2047 + 100.
    TMO::Set_Channel_Bend(out_, 0, 100, true);
    EXPECT_EQ(Take(), (Strings{"E0 63 50"}));  // 8192 + 2047 + 100 = 10339
    EXPECT_EQ(TMO::Tables().External_Bend[0], 100);
}

TEST_F(Tuned_Output_Test, TheNearKeyIsTheNeighbourOnTheOtherSideOfThePitch) {
    device_->Clear_Sent();
    // A pitch exactly on key 60 takes the key above as its neighbour, a full semitone of 4096
    // steps too high, which the bend pulls down.
    EXPECT_EQ(TMO::Note_On_Pitch_Near_Key(out_, 0, 0.0, 100), 61);
    EXPECT_EQ(Take(), (Strings{"E0 00 20", "90 3D 64"}));  // 8192 - 4096
    EXPECT_EQ(TMO::Note_On_Pitch_Near_Key(out_, 1, -10 * Cent, 100), 59);
    EXPECT_EQ(Take(), (Strings{"E1 66 5C", "91 3B 64"}));  // 8192 - 410 + 4096 = 11878
    // Key 127 lies 67 semitones above middle C. Ten cents above it the neighbour would be key 128,
    // which does not exist, so the alternative is -1 and the near-key note-on sends nothing.
    const TMO::Key_Choice top = TMO::Nearest_Key(67.0 / 12.0 + 10 * Cent);  // key 127, 10 cents up
    EXPECT_EQ(top.key, 127);
    EXPECT_EQ(top.alternative_key, -1);
    EXPECT_EQ(TMO::Note_On_Pitch_Near_Key(out_, 0, 67.0 / 12.0 + 10 * Cent, 100), -1);
    EXPECT_TRUE(Take().empty());
    const TMO::Key_Choice below = TMO::Nearest_Key(-10 * Cent);
    EXPECT_EQ(below.key, 60);
    // Ten cents are 409.6 steps, rounded to -410 from key 60. From key 59 the same pitch is 4096 -
    // 410 = 3686 steps up.
    EXPECT_EQ(below.bend, -410);
    EXPECT_EQ(below.alternative_key, 59);
    EXPECT_EQ(below.alternative_bend, 3686);
}

TEST_F(Tuned_Output_Test, BlockingCentresEveryEnabledChannelOnceAndNoteOnsThenCarryNoRetuning) {
    TMO::Note_On_Pitch(out_, 0, 50 * Cent, 100);
    TMO::Note_On_Pitch(out_, 1, 49.9 * Cent, 100);
    // An external bend is no retuning, so blocking keeps it: channel 2 is set to 8292 while the
    // others go to 8192.
    TMO::Set_Channel_Bend(out_, 2, 100, false);
    device_->Clear_Sent();
    TMO::Block_Bend_Retuning(out_, true);
    Strings expected = Per_Channel(0xE0, {0x00, 0x40});
    expected[2] = "E2 64 40";  // 8192 + 100
    EXPECT_EQ(Take(), expected);
    EXPECT_FALSE(TMO::Retune_Active());
    // Blocking drops the bend but not the choice of key: 50 cents still goes to key 61, now
    // sounding at that key's own pitch.
    TMO::Note_On_Pitch(out_, 0, 50 * Cent, 100);
    TMO::Block_Bend_Retuning(out_, true);  // every channel is centred already
    EXPECT_EQ(Take(), (Strings{"90 3D 64"}));
    // Retuning again sends nothing at once; the next note-on sends its bend.
    TMO::Block_Bend_Retuning(out_, false);
    EXPECT_TRUE(Take().empty());
    TMO::Note_On_Pitch(out_, 0, 50 * Cent, 100);
    EXPECT_EQ(Take(), (Strings{"E0 00 30", "90 3D 64"}));
}

// Each MTS note takes a key as a mere slot and sends a tuning message for that key before its
// note-on, so that the key already has its pitch when it sounds. The slots are shared by all
// channels: the note on channel 3 gets key 2 because channel 0 holds 0 and 1.
TEST_F(Tuned_Output_Test, MtsNotesRetuneTheLowestFreeKey) {
    device_->Clear_Sent();
    EXPECT_EQ(TMO::Mts_Note_On(out_, 0, 0.0, 100), 0);
    EXPECT_EQ(TMO::Mts_Note_On(out_, 0, 1.0 / 12.0, 100), 1);
    // One cent is 0.01 * 16384 = 163.84, rounded to 164 = 1 * 128 + 36, hence semitone 3C with
    // fraction 01 24.
    EXPECT_EQ(TMO::Mts_Note_On(out_, 3, Cent, 90), 2);  // v = 983204
    EXPECT_EQ(Take(), (Strings{"F0 7F 7F 08 02 00 01 00 3C 00 00 F7", "90 00 64",
                               "F0 7F 7F 08 02 00 01 01 3D 00 00 F7", "90 01 64",
                               "F0 7F 7F 08 02 00 01 02 3C 01 24 F7", "93 02 5A"}));
    EXPECT_TRUE(TMO::Tables().Last_Bend[0] == TMO::Void);  // no bend
    TMO::Mts_Note_Off(out_, 0, 1, 0);
    EXPECT_EQ(TMO::Mts_Note_On(out_, 0, -5.0, 100), 1);  // the freed key, lowest first
    EXPECT_EQ(Take(), (Strings{"80 01 00", "F0 7F 7F 08 02 00 01 01 00 00 00 F7", "90 01 64"}));
    // Outside the encodable range nothing is sent.
    EXPECT_EQ(TMO::Mts_Note_On(out_, 0, -5.1, 100), -1);
    EXPECT_EQ(TMO::Mts_Note_On(out_, 0, 5.67, 100), -1);
    EXPECT_TRUE(Take().empty());
    // Clearing frees the keys still held without sending note-offs, so the next note starts again
    // at key 0.
    TMO::Clear_Mts_Keys();
    EXPECT_EQ(TMO::Mts_Note_On(out_, 0, 0.0, 100), 0);
}

TEST_F(Tuned_Output_Test, The129thHeldMtsNoteSoundsNothing) {
    // The pitch is the same each time, yet each note gets its own key: keys are handed out by use,
    // not by pitch.
    for (int k = 0; k < 128; ++k) ASSERT_EQ(TMO::Mts_Note_On(out_, 0, 0.0, 100), k);
    device_->Clear_Sent();
    EXPECT_EQ(TMO::Mts_Note_On(out_, 0, 0.0, 100), -1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Tuned_Output_Test, MtsMessagesCarryTheDeviceIdAndTheTuningProgram) {
    Tuning_Standards::Device_Id = 5;
    Tuning_Standards::Preset = 3;
    device_->Clear_Sent();
    TMO::Mts_Note_On(out_, 0, 0.0, 100);
    EXPECT_EQ(Take().front(), "F0 7F 05 08 02 03 01 00 3C 00 00 F7");
}

TEST_F(Tuned_Output_Test, AFailedSendKeepsNothingThatWasNotSent) {
    device_->Clear_Sent();
    // The counter is the number of sends that still succeed; 0 fails the very next one and -1 lets
    // everything through.
    device_->sends_before_failure = 0;
    EXPECT_THROW(TMO::Note_On_Pitch(out_, 0, 0.0, 100), Midi_IO::NO_SUCCESS);
    // Had the bend been recorded before its send succeeded, the note-on at the end would leave it
    // out and sound out of tune.
    EXPECT_EQ(TMO::Tables().Last_Bend[0], TMO::Void);
    device_->sends_before_failure = 1;  // the tuning message goes, the note-on fails
    EXPECT_THROW(TMO::Mts_Note_On(out_, 0, 0.0, 100), Midi_IO::NO_SUCCESS);
    // The key must be free again after the failed note-on, or each failure would use up one of the
    // 128 keys.
    EXPECT_FALSE(TMO::Tables().Mts_Key_Used[0]);
    device_->sends_before_failure = -1;
    device_->Clear_Sent();
    TMO::Note_On_Pitch(out_, 0, 0.0, 100);
    EXPECT_EQ(Take(), (Strings{"E0 00 40", "90 3C 64"}));
}

TEST_F(Tuned_Output_Test, FrequenciesAreTakenFromMiddleC) {
    device_->Clear_Sent();
    // 440 Hz lies 9 semitones above middle C, which gives key 69. The next argument shifts the
    // pitch in octaves, so 1.0 gives key 81; the bend is unchanged and is not sent again.
    EXPECT_EQ(TMO::Note_On_Frequency(out_, 0, 440.0, 0.0, 100), 69);
    EXPECT_EQ(TMO::Note_On_Frequency(out_, 0, 440.0, 1.0, 100), 81);
    EXPECT_EQ(Take(), (Strings{"E0 00 40", "90 45 64", "90 51 64"}));
    EXPECT_THROW(TMO::Note_On_Frequency(out_, 0, 0.0, 0.0, 100), Math_Exceptions::ARGUMENT_ERROR);
    EXPECT_THROW(TMO::Note_On_Frequency(out_, 0, -440.0, 0.0, 100), Math_Exceptions::ARGUMENT_ERROR);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Tuned_Output_Test, NoteOffsNameTheNearestKeyAndNothingOutsideTheKeys) {
    device_->Clear_Sent();
    // The off must name the key that the same pitch would start: 50 cents rounds to 61 (3D), as
    // for a note-on.
    TMO::Note_Off_Pitch(out_, 2, 50 * Cent, 0);
    TMO::Note_Off_Pitch(out_, 2, 6.0, 0);
    TMO::Note_Off_Key(out_, 2, 128, 0);
    TMO::Note_Off_Key(out_, 2, -1, 0);
    TMO::Note_On_Key(out_, 2, 72, 100);
    TMO::Note_On_Key(out_, 2, 140, 100);
    EXPECT_EQ(Take(), (Strings{"82 3D 00", "92 48 64"}));
    // A key outside 0 to 127 is skipped quietly, but a channel outside 0 to 15 raises.
    EXPECT_THROW(TMO::Note_On_Pitch(out_, 16, 0.0, 100), CONSTRAINT_ERROR);
    EXPECT_THROW(TMO::Note_Off_Key(out_, -1, 60, 0), CONSTRAINT_ERROR);
}

TEST_F(Tuned_Output_Test, ExcludedChannelsGetNoChannelWideMessages) {
    // The list counts channels from 1 and the code from 0, so 1, 3 and 16 exclude channels 0, 2
    // and 15. The word and the numbers outside 1 to 16 are passed over, and -2 does not exclude
    // channel 2.
    TMO::Set_Excluded_List("1, 3;16 x 17 0 -2");
    TMO::Set_Excluded_Channels();
    for (int c = 0; c < 16; ++c) EXPECT_EQ(TMO::Channel_Enabled(c), c != 0 && c != 2 && c != 15) << c;
    device_->Clear_Sent();
    TMO::All_Sound_Off(out_);
    TMO::Program_Change_All(out_, 71);
    Strings expected;
    for (int kind : {0xB0, 0xC0}) {
        for (int c = 0; c < 16; ++c) {
            if (c == 0 || c == 2 || c == 15) continue;
            expected.push_back(sound_test::Hex(kind == 0xB0 ? std::vector<uint8_t>{uint8_t(kind + c), 0x78, 0x00}
                                                            : std::vector<uint8_t>{uint8_t(kind + c), 0x47}));
        }
    }
    EXPECT_EQ(Take(), expected);
    TMO::Send_Controller_Pair(out_, 0, 0, 32, 2);
    // Two controller messages for each of the 13 enabled channels.
    EXPECT_EQ(Take().size(), 26u);
    // An open enables every channel again (the list is applied by Set_Excluded_Channels).
    Reopen();
    EXPECT_TRUE(TMO::Channel_Enabled(0));
}

TEST_F(Tuned_Output_Test, BeforeTheFirstOpenEveryChannelIsDisabled) {
    TMO::Close(out_);
    // Start_Up resets the channel table, so it runs with the output closed; the open afterwards is
    // what enables the channels.
    TMO::Start_Up();
    for (int c = 0; c < 16; ++c) EXPECT_FALSE(TMO::Channel_Enabled(c));
    out_ = TMO::Open(1);
    for (int c = 0; c < 16; ++c) EXPECT_TRUE(TMO::Channel_Enabled(c));
}

TEST_F(Tuned_Output_Test, TheResolutionComesFromTheSettingAndZeroReadsAsTheDefault) {
    TMO::Close(out_);
    struct Case {
        const char* setting;
        double resolution;
        Strings sent;  // of 50 cents
    };
    const Case cases[] = {
        {"MIDI_Pb_Resolution 8192\n", 8192.0, {"E0 00 20", "90 3D 64"}},  // 8192 - 4096
        {"MIDI_Pb_Resolution 0\n", 4096.0, {"E0 00 30", "90 3D 64"}},
        {"MIDI_Pb_Resolution -5\n", 4096.0, {"E0 00 30", "90 3D 64"}},
        {"", 4096.0, {"E0 00 30", "90 3D 64"}},
    };
    for (const Case& c : cases) {
        Start_With(c.setting);
        // The setting is read at start-up, so Start_Up has to come after Start_With and before the
        // open whose notes are checked.
        TMO::Start_Up();
        EXPECT_EQ(TMO::Resolution(), c.resolution) << c.setting;
        out_ = TMO::Open(1);
        device_->Clear_Sent();
        TMO::Note_On_Pitch(out_, 0, 50 * Cent, 100);
        EXPECT_EQ(Take(), c.sent) << c.setting;
        TMO::Close(out_);
    }
}

}  // namespace
