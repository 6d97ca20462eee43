/*
 * Pins the numbering and the spelling of the command codes, so that a code added, removed, moved
 * or renamed shows up as a failure. One test walks every position through the conversions between
 * number, code and name, and the others hold chosen codes to their exact positions and to the
 * command and iterate groups.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundation/errors.hpp"
#include "interpreter/command_codes.hpp"

using Command_Codes::Command_Code;

TEST(CommandCodes, ExactlyTheFixedListWithoutGapsOrRepeats) {
    std::set<std::string> seen;
    for (int p = 0; p < Command_Codes::Count; ++p) {
        Command_Code code = Command_Codes::Val(p);
        EXPECT_EQ(Command_Codes::Position(code), p);
        std::string name(Command_Codes::Image(code));
        ASSERT_FALSE(name.empty()) << p;
        EXPECT_TRUE(seen.insert(name).second) << "repeated " << name;
        // The name leads back to the same position.
        auto back = Command_Codes::Value(name);
        // Fatal, because the next line dereferences the optional.
        ASSERT_TRUE(back.has_value()) << name;
        EXPECT_EQ(Command_Codes::Position(*back), p);
    }
    // Names are collected for positions 0 to Count - 1, so with no repeats this also fixes Count
    // at 879, which makes 878 the last valid position.
    EXPECT_EQ(seen.size(), 879u);
    EXPECT_THROW(Command_Codes::Val(879), CONSTRAINT_ERROR);
    EXPECT_THROW(Command_Codes::Val(-1), CONSTRAINT_ERROR);
    EXPECT_FALSE(Command_Codes::Value("NO_SUCH_CODE").has_value());
    // Lookup by name is case-sensitive: SHOW_SCALE exists, its lower-case form is not found.
    EXPECT_FALSE(Command_Codes::Value("show_scale").has_value());
}

// A code inserted ahead of others shifts all that follow: one put before ADD would move it from 15
// to 16.
TEST(CommandCodes, FixedPositions) {
    struct Case { int position; const char* name; };
    const Case cases[] = {
        {0, "AMBIGUOUS_COMMAND"}, {6, "ILLEGAL_OPTION"}, {9, "INCOMPLETE_COMMAND"},
        {10, "MISSING_PARAMETER"}, {13, "WRONG_COMMAND_SYNTAX"}, {14, "CANCELLED"},
        {15, "ADD"}, {18, "ADD_MEDIANT"}, {19, "ADD_MEANSQUARE"}, {55, "ASSIGN"},
        {84, "CHANGE_DIR"}, {85, "CHORDS_0"}, {97, "CLEAR_SCREEN"}, {172, "DIR"},
        {240, "EMPTY_COMMAND"}, {270, "EXCHANGE_POS"}, {271, "EXCHANGE_EQUAL"},
        {282, "EXTERNAL"}, {350, "ITERATE"}, {368, "ITERATE_WHILE"}, {390, "LEAVE"},
        {550, "QUANTIZE_ROUND"}, {615, "SELECTION"}, {616, "SELECT_CONVERGENTS"},
        {626, "SET_ADJUSTMENT"}, {665, "SET_WEIGHTING"}, {666, "SHIFT"}, {675, "SHOW_ANGLE"},
        {763, "SHOW_SCALE"}, {780, "SHOW_SCALE_MIDI_LINE"}, {815, "SHOW_VERSION"},
        {860, "TYPE_FILE"}, {878, "VARY_LINEAR_GAUSSIAN"},
    };
    for (const auto& c : cases) EXPECT_EQ(Command_Codes::Image(Command_Codes::Val(c.position)), c.name) << c.position;
}

// CANCELLED at 14 and ADD at 15 are neighbours, so these checks fix the exact place where the
// commands begin.
TEST(CommandCodes, Bands) {
    EXPECT_FALSE(Command_Codes::Is_Command(Command_Code::CANCELLED));
    EXPECT_FALSE(Command_Codes::Is_Command(Command_Code::WRONG_COMMAND_SYNTAX));
    EXPECT_TRUE(Command_Codes::Is_Command(Command_Code::ADD));
    EXPECT_TRUE(Command_Codes::Is_Iterate(Command_Code::ITERATE_ALL_MODE));
    EXPECT_FALSE(Command_Codes::Is_Iterate(Command_Code::KEY));
}
