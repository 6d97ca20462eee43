// The relay's rule file "relay.par": its two rule forms, what makes it invalid, its bound, the
// button label, and the order in which rules fired by one message run.
#include <gtest/gtest.h>

#include "orvel_build_paths.h"
#include "sound/relay_fixture.hpp"

namespace {

using relay_test::Relay_Test;
using Lines = std::vector<std::string>;
namespace Actions = Relay_Dialog_Pkg::Callbacks::Actions;
namespace Relay = Relay_Dialog_Pkg::Callbacks;

// Rules collected before a throw are lost to the caller here, because the exception leaves before
// the return; a test that looks at them calls Parse_Command_List itself.
std::vector<Actions::Command_Entry> Parse(const std::string& text, std::size_t capacity = 64) {
    std::vector<Actions::Command_Entry> entries;
    Actions::Parse_Command_List(text, capacity, entries);
    return entries;
}

// Four numbers before the command mean status, data 1 and the inclusive range of data 2; three
// mean status and the range of data 1, with data 2 ignored. A status alone parses but does not
// fire, even on its own status byte. Numbers may be based, underscored or have an exponent: 16#B0#
// is 176, 1_0 is 10, 1E2 is 100 and 2#1111111# is 127, so {176, 10, 100} fires exactly at the
// lower bound.
TEST(Relay_Rules, WhichMessagesFire) {
    struct Case {
        const char* rule;
        std::vector<uint8_t> message;
        bool fires;
    };
    const std::vector<Case> cases{
        {"176 64 64 127 pedal", {176, 64, 127}, true},
        {"176 64 64 127 pedal", {176, 64, 0}, false},
        {"176 64 64 127 pedal", {177, 64, 127}, false},
        {"176 64 64 127 pedal", {176, 65, 127}, false},
        {"192 0 127 program", {192, 0, 0}, true},
        {"192 0 127 program", {192, 127, 0}, true},
        {"192 0 127 program", {193, 5, 0}, false},
        {"248 clock", {248, 0, 0}, false},
        {"16#B0# 1_0 1E2 2#1111111# wheel", {176, 10, 100}, true},
        {"\t144\t60 1 127\tnote", {144, 60, 1}, true},
    };
    for (const Case& c : cases) {
        const auto entries = Parse(c.rule);
        ASSERT_EQ(entries.size(), 1u) << c.rule;
        // Three bytes are read whatever the message kind, so each case pads shorter messages with
        // 0.
        EXPECT_EQ(Actions::Entry_Matches(entries[0], c.message[0], c.message[1], c.message[2]), c.fires) << c.rule;
    }
}

// The comment and the empty line add no entry. Blanks between the last number and the command are
// dropped, while those inside and after it are kept and the carriage return is removed. E12 stays
// command text although it looks like part of a number.
TEST(Relay_Rules, CommandIsTheRestOfTheLine) {
    const auto entries = Parse("! comment\n\n176 64 64 127   set  notation E12  \r\n248\n192 1 2 x\n");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Command, "set  notation E12  ");
    EXPECT_EQ(entries[1].Status, 248);
    EXPECT_EQ(entries[1].Command, "");
    EXPECT_EQ(entries[2].Low, 1);
    EXPECT_EQ(entries[2].High, 2);
}

// The first two texts mark the border with what is skipped: "!" counts as a comment mark only in
// the first column, and a line of blanks is invalid where an empty one is not. In the last text a
// good first rule does not save the file from the bad digit G in the second.
TEST(Relay_Rules, InvalidFiles) {
    for (const char* text : {"  ! not a comment\n", "   \n", "256 x\n", "176 64 64\n", "176 64 x 127 y\n",
                             "-1 x\n", "192 0 300 x\n", "176 64 64 127 ok\n16#FG# x\n"}) {
        EXPECT_THROW(Parse(text), Persist_Exceptions::INVALID_FILE_DATA) << text;
    }
    std::vector<Actions::Command_Entry> kept;
    EXPECT_THROW(Actions::Parse_Command_List("176 64 64 127 ok\n256\n", 64, kept), Persist_Exceptions::INVALID_FILE_DATA);
    // Parsing appends as it goes, so a caller that catches the exception still holds the rules
    // before the bad line.
    EXPECT_EQ(kept.size(), 1u);
}

TEST(Relay_Rules, LongLinesAreReadInPieces) {
    // 1024 characters of the first piece, then the rest read as a line of its own.
    const std::string line = "248 " + std::string(1020, 'a') + "192 0 1 tail";
    // The prefix is 4 + 1020 = 1024 characters, so the cut falls right before "192" and the second
    // piece parses as status 192, range 0 to 1. One more 'a' would put a letter in front of the
    // number.
    const auto entries = Parse(line);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].Command, "tail");
}

TEST(Relay_Rules, ShippedFileHasOnlyCommentedExamples) {
    const std::string text = settings_test::Read_File(std::string(ORVEL_SOURCE_DIR) + "/data/relay.par");
    EXPECT_TRUE(Parse(text).empty());
    // An empty result alone would also pass for an empty file, so the format description and a
    // disabled example are looked for too.
    EXPECT_NE(text.find("<status> <data 1>"), std::string::npos);
    EXPECT_NE(text.find("!176 64 64 127"), std::string::npos);
}

TEST_F(Relay_Test, SixtyFiveRulesKeepSixtyFour) {
    std::string text;
    for (int i = 0; i < 65; ++i) text += "176 64 64 127 rule " + std::to_string(i) + "\n";
    settings_test::Write_File(home_.File("relay.par"), text);
    // The 65th rule is dropped without an exception, and the label counts what was kept.
    Actions::Load_Command_List();
    EXPECT_EQ(Actions::Entries().size(), 64u);
    EXPECT_EQ(view_.label, "Edit relay.par: 64 rules");
    settings_test::Write_File(home_.File("relay.par"), "192 0 127 one\n");
    Actions::Load_Command_List();
    // Loading replaces the list instead of adding to it, and the blank after "rule" belongs to the
    // expected label.
    EXPECT_EQ(view_.label, "Edit relay.par: 1 rule ");
    std::filesystem::remove(home_.File("relay.par"));
    // A missing file is no error: it empties the list and changes the label.
    Actions::Load_Command_List();
    EXPECT_EQ(view_.label, "(no file relay.par found)");
    EXPECT_TRUE(Actions::Entries().empty());
}

TEST_F(Relay_Test, CommandLengthBelowOneIsSixtyFour) {
    Start_Sound_With(settings_test::Header + "MIDI_Command_Length=0\n");
    Actions::Start_Up();
    EXPECT_EQ(Actions::Capacity(), 64u);
    Start_Sound_With(settings_test::Header + "MIDI_Command_Length=2\n");
    // The setting is taken over by Start_Up, so it has to follow the change of settings; 0 falls
    // back to 64 while 2 is used as it is.
    Actions::Start_Up();
    EXPECT_EQ(Actions::Capacity(), 2u);
}

TEST_F(Relay_Test, MatchedRulesRunMostRecentFirstAndStopRunsTheRest) {
    settings_test::Write_File(home_.File("relay.par"),
                              "176 1 0 127 one\n176 64 64 127 two\n192 0 127 three\n176 2 0 127 four\n"
                              "176 64 0 127 five\n");
    Play({0xB0, 64, 127});  // not relaying: nothing matched
    Start();
    EXPECT_TRUE(Actions::Idle_Handler_Installed());
    Play({0xB0, 64, 127});
    // Pending holds rule numbers counted from 1, in file order. Status 0xB0 is 176, so rule 3
    // fails on status, and rules 1 and 4 on data 1, which is 64.
    EXPECT_EQ(Actions::Pending(), (std::vector<std::size_t>{2, 5}));
    // A single timeout call empties the whole queue, from its end backwards.
    EXPECT_EQ(Main_Loop_Post::Run_Timeouts(), 1u);
    EXPECT_EQ(ran_, (Lines{"five", "two"}));
    // Released pedal: only rule 5; it runs during the stop.
    Play({0xB0, 64, 0});
    // No timeout is run before the stop, so the third "five" can come only from the stop itself.
    // Rule 2 needs data 2 of 127 and stays out.
    Relay::Start_Stop_Relay();
    EXPECT_EQ(ran_, (Lines{"five", "two", "five"}));
    EXPECT_FALSE(Actions::Idle_Handler_Installed());
    EXPECT_EQ(Main_Loop_Post::Timeout_Count(), 0u);
}

TEST_F(Relay_Test, ThruMessagesTriggerNothingButDroppedOnesDo) {
    settings_test::Write_File(home_.File("relay.par"), "177 64 0 127 other channel\n");
    Start();
    Play({0xB1, 64, 127});  // another channel, dropped by the filter, yet matched
    EXPECT_EQ(Actions::Pending().size(), 1u);
    // Empties the queue, so that the check at the end speaks for the second message alone.
    Main_Loop_Post::Run_Timeouts();
    Set([](Relay::Relay_State_Record& s) { s.Thru_All = true; });
    Play({0xB1, 64, 127});
    EXPECT_TRUE(Actions::Pending().empty());
}

TEST_F(Relay_Test, InvalidRulesAtStartShowTheFormatBoxAndDoNotStart) {
    settings_test::Write_File(home_.File("relay.par"), "176 64 64 127 ok\n256 bad\n");
    Relay::Start_Stop_Relay();
    EXPECT_FALSE(Relay::Running());
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].message, "Error in format of relay command list " + home_.File("relay.par"));
    EXPECT_NE(shown_[0].help_text.find("<status> <par 1 lower bound> <par 1 upper bound> <command>"), std::string::npos);
    // A start that is refused leaves no user on the output, and the valid first rule does not let
    // relaying begin.
    EXPECT_EQ(Scale_Sound::Output_Users(), 0);
}

}  // namespace
