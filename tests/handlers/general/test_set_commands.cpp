// The SET commands in-process: the settings they store, the flags their refusals raise, and the
// SHOW SETTINGS line that only a playing MIDI file adds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "construct/scale_compare.hpp"
#include "handlers/general/scale_callbacks_set_commands.hpp"
#include "model/note_map.hpp"
#include "support/command_session.hpp"
#include "tuning/tuning_standards.hpp"

namespace {

// The settings these tests change live in namespaces and outlast a test, so TearDown puts each
// back to a fixed value before the base class cleans up. A test that changes a further setting
// needs a line there as well.
class SetCommands : public Command_Session {
protected:
    void TearDown() override {
        Scale_Callbacks::Midi_File_Playing = &Midi_File_Play::Is_Playing;
        Scale_Desktop::Synth_Model = 0;
        Scale_Compare::Comp_Diff = 0.0;
        Scale_Callbacks::Multiplication_Factor = 1.0;
        Scale_Callbacks::Weighting_Factor = 1.0;
        Scale_Callbacks::Controller_Messages = Scale_Callbacks::Program_Messages =
            Scale_Callbacks::Pitch_Bend_Messages = true;
        Scale_Callbacks::Wave_Sample_Rate = 48000;
        Scale_Callbacks::Wave_Channels = 1;
        Scale_Callbacks::Wave_32_Bit = false;
        Harmonicity::Initialize();
        Command_Session::TearDown();
    }
};

// Stands in for Midi_File_Play::Is_Playing behind the function pointer, so that no MIDI file has
// to be played.
bool Playing() { return true; }

TEST_F(SetCommands, StoresTheValuesAsRead) {
    Run({"set compdiff 3/2", "set reciprocal 5/4", "set weighting 0.5", "set program off", "set wavefile 22050 6 32",
         "set map_freq 440 69"});
    // An interval is stored in octaves, so 3/2 becomes log2(1.5), about 0.585, while the
    // reciprocal factor below keeps 5/4 as the plain number 1.25.
    EXPECT_DOUBLE_EQ(Scale_Compare::Comp_Diff, std::log2(1.5));
    EXPECT_DOUBLE_EQ(Scale_Callbacks::Multiplication_Factor, 1.25);
    EXPECT_DOUBLE_EQ(Scale_Callbacks::Weighting_Factor, 0.5);
    EXPECT_FALSE(Scale_Callbacks::Program_Messages);
    EXPECT_EQ(Scale_Callbacks::Wave_Sample_Rate, 22050);
    EXPECT_EQ(Scale_Callbacks::Wave_Channels, 6);
    EXPECT_TRUE(Scale_Callbacks::Wave_32_Bit);
    EXPECT_EQ(Note_Map::Reference_Key(Scale_Desktop::Current_Map()), 69);
    EXPECT_DOUBLE_EQ(Note_Map::Reference_Frequency(Scale_Desktop::Current_Map()), 440.0);
}

TEST_F(SetCommands, AdjustmentCentresTheScale) {
    // 12 equal steps: the reference key becomes the middle key at the frequency of middle C.
    Run({"equaltemp 12", "set map_freq 300 70", "set adjustment"});
    EXPECT_EQ(Note_Map::Reference_Key(Scale_Desktop::Current_Map()), 60);
    // Key 60 lies nine equal steps below key 69 at 440 Hertz: 440 / 2^(9/12).
    EXPECT_DOUBLE_EQ(Note_Map::Reference_Frequency(Scale_Desktop::Current_Map()), 261.6255653005986);
    // An empty scale has no deviation to centre.
    Run({"clear", "set middle 72", "set adjustment"});
    EXPECT_EQ(Note_Map::Reference_Key(Scale_Desktop::Current_Map()), 72);
    // Key 72 is an octave above key 60, so its frequency is twice the one above.
    EXPECT_DOUBLE_EQ(Note_Map::Reference_Frequency(Scale_Desktop::Current_Map()), 523.2511306011972);
}

TEST_F(SetCommands, ScaleFilesNoticeWarnsWithoutFailing) {
    // Model 105 is stored first so that the refusals of 100 and 99 can be seen to keep it, which
    // the initial 0 would show less clearly. Model 100 only warns, 99 fails.
    Run("set synthesizer 105");
    Run("set synthesizer 100");
    EXPECT_TRUE(Scale_Callbacks::Command_Warned);
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(Scale_Desktop::Synth_Model, 105);
    Run("set synthesizer 99");
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(Scale_Desktop::Synth_Model, 105);
}

TEST_F(SetCommands, PlayingMidiFileAddsItsLine) {
    const std::string line = "  play command            : currently playing midi file";
    Run("show settings");
    EXPECT_EQ(Output().find(line), std::string::npos) << Output();
    Scale_Callbacks::Midi_File_Playing = &Playing;
    Run("show settings");
    // The neighbouring lines are part of the search text, so the position is checked too: last in
    // the Midi group, directly before the synth settings.
    EXPECT_NE(Output().find("  program change messages : on\n" + line + "\nSynth settings:"), std::string::npos)
        << Output();
}

// Leading lines that begin with an exclamation mark are passed over and the next line is replaced
// up to its line end, which stays as it was: "Old" with CR LF and an empty description leaves just
// CR LF. A description of 250 characters is cut to 200.
TEST(WithDescription, ReplacesTheFirstLineThatIsNoComment) {
    struct Case {
        std::string before, description, after;
    };
    for (const Case& c : std::vector<Case>{
             {"! a.orv\n!\nOld\n 1\n 3/2\n", "New", "! a.orv\n!\nNew\n 1\n 3/2\n"},
             // Behind a blank, so that the line is not read as a comment.
             {"! a.orv\nOld\n 1\n 3/2\n", "!note", "! a.orv\n !note\n 1\n 3/2\n"},
             {"Old\r\n 1\r\n", "", "\r\n 1\r\n"},
             // No line end after the description; only comments: the description is added.
             {"Old", "New", "New"},
             {"! only\n", "New", "! only\nNew"},
             {"! a\nOld\n", std::string(250, 'd'), "! a\n" + std::string(200, 'd') + "\n"},
         })
        EXPECT_EQ(Scale_Callbacks::With_Description(c.before, c.description), c.after) << c.before;
}

}  // namespace
