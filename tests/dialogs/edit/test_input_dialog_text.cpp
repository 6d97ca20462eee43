// The scale input window's text side: the tokens, the six representations read into a scale and
// written back, the errors with their tokens, and the three cleaning tools.
#include <gtest/gtest.h>

#include <cmath>

#include "desktop/scale_desktop.hpp"
#include "dialogs/edit/input_dialog_text.hpp"
#include "model/scale_bounded.hpp"

namespace {

using namespace Input_Dialog_Pkg;

// Runs the text functions with no window built: text goes in through Read or Failure, and results
// come back as plain strings that can be compared with literals.
class Input_Text : public ::testing::Test {
protected:
    void SetUp() override { Scale_Desktop::Initialize(); }

    // Degrees 1 .. Count as the window would show them: ratios "n/d", other pitches in cents
    // with one decimal.
    static std::vector<std::string> Degrees(const Scale_Bounded::Scale& s) {
        // The unison at degree 0 is left out, so an expected list starts with the first pitch
        // above it. Images are padded on the left, hence the cut at the first character that is
        // not a blank.
        std::vector<std::string> degrees;
        for (int32_t k = 1; k <= Scale_Bounded::Length(s); ++k) {
            const Pitches::Pitch p = Scale_Bounded::Pitch_Of(s, k);
            std::string image = Pitches::Image(p, false, 1);
            degrees.push_back(image.substr(image.find_first_not_of(' ')));
        }
        return degrees;
    }
    static Representation Linear() { return {.Linear_Values = true}; }
    // Inverse factors are a variant of linear ones, so both flags are set together.
    static Representation Inverse() { return {.Linear_Values = true, .Inverse_Values = true}; }
    static Representation Intervals() { return {.Interval_Values = true}; }
    static Representation Offsets() { return {.Et_Offset_Values = true}; }
    static Representation Single() { return {.Single_Value_Per_Line = true}; }
    // The capacity and the base frequency stand in the opposite order in Read_Scale. Both are
    // numbers that convert silently, so a swap here would still compile.
    static Read_Result Read(std::string_view text, Representation how, double base = 261.6255653005986, int32_t capacity = 1200) {
        return Read_Scale(text, how, capacity, base);
    }
    // Gives the kind of the Input_Error that reading must throw. An exception of another type is
    // not caught and fails the test by itself.
    static Input_Error::Kind Failure(std::string_view text, Representation how, std::string* token = nullptr, int32_t capacity = 1200) {
        try {
            Read(text, how, 261.6255653005986, capacity);
        } catch (const Input_Error& error) {
            // The token is written on an error alone; if the text is read after all, the caller's
            // string keeps its earlier value.
            if (token != nullptr) *token = error.Token();
            return error.Which();
        }
        // The kind returned below is a filler, so a case that expects Computation still fails here
        // when nothing was thrown.
        ADD_FAILURE() << "\"" << text << "\" was read";
        return Input_Error::Kind::Computation;
    }
    static std::vector<std::string> Trimmed(std::vector<std::string> lines) {
        // On a line of blanks the search gives npos, and erase then empties the line.
        for (std::string& line : lines) line.erase(0, line.find_first_not_of(' '));
        return lines;
    }
};

TEST_F(Input_Text, TheRepresentationsReadTheirValues) {
    struct Case {
        const char* text;
        Representation how;
        std::vector<std::string> degrees;
    };
    // Linear values are divided by the first, which is dropped: 495/440 = 9/8. Inverse ones divide
    // the first instead: 1 / (8/9) = 9/8. Intervals multiply up: 9/8 * 10/9 = 5/4, then * 16/15 =
    // 4/3. Three offsets split 1200 cents into steps of 400: 400 - 3.5 = 396.5, 800 + 2 = 802, and
    // 2/1 closes the scale. A first offset of 10 is subtracted from the later degrees: 390 and
    // 790. The vector |-1 1> is 3/2, as 2^-1 * 3.
    const std::vector<Case> cases = {
        {"440 495 550 660", Linear(), {"9/8", "5/4", "3/2"}},
        {"440 495 550 660", {}, {"440/1", "495/1", "550/1", "660/1"}},
        {"1.25 1.5", Linear(), {"6/5"}},
        {"9/8 10/9 16/15", Intervals(), {"9/8", "5/4", "4/3"}},
        {"1 8/9 4/5 3/4 2/3 3/5 8/15 1/2", Inverse(), {"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"}},
        {"0.0 -3.5 2.0", Offsets(), {"396.5", "802.0", "2/1"}},
        {"10.0 0.0 0.0", Offsets(), {"390.0", "790.0", "2/1"}},
        {"9/8, 5/4:3/2\t2/1\n", {}, {"9/8", "5/4", "3/2", "2/1"}},
        {"|-1 1> 2/1", {}, {"3/2", "2/1"}},
        {"9/8 then words\n\n  5/4 more\n\t\n", Single(), {"9/8", "5/4"}},
        {" \t \n\v", {}, {}},
        {"", Intervals(), {}},
        {"3/2 5/4", {}, {"3/2", "5/4"}},  // descending: stored as it is
    };
    for (const Case& c : cases) {
        const Read_Result result = Read(c.text, c.how);
        EXPECT_EQ(Degrees(result.scale), c.degrees) << c.text;
    }
}

TEST_F(Input_Text, LinearFactorsAndOffsetsOfferTheirBaseFrequency) {
    // The first factor is offered when it differs from the current base; value_or turns a missing
    // offer into a plain mismatch with 440. The next line has 440 as its base already, so nothing
    // is offered.
    EXPECT_DOUBLE_EQ(Read("440 495 550 660", Linear()).new_base_frequency.value_or(0.0), 440.0);
    EXPECT_FALSE(Read("440 495 550 660", Linear(), 440.0).new_base_frequency);
    EXPECT_FALSE(Read("440 495 550 660", {}).new_base_frequency);
    EXPECT_FALSE(Read("1 8/9 4/5 3/4 2/3 3/5 8/15 1/2", Inverse()).new_base_frequency);
    EXPECT_FALSE(Read("0.0 -3.5 2.0", Offsets()).new_base_frequency);
    // The first offset raises the base by 10 cents: 440 * 2^(10/1200) is about 442.549. With a
    // first offset of 0.0, as above, the base stays and no offer is made.
    const double raised = Read("10.0 0.0 0.0", Offsets(), 440.0).new_base_frequency.value_or(0.0);
    EXPECT_NEAR(raised, 440.0 * std::pow(2.0, 10.0 / 1200.0), 1e-9);
}

TEST_F(Input_Text, ErrorsNameTheirKindAndToken) {
    std::string token;
    EXPECT_EQ(Failure("9/8 abc 5/4", {}, &token), Input_Error::Kind::Illegal_Pitch);
    EXPECT_EQ(token, "abc");
    EXPECT_EQ(Failure("words 9/8\n5/4", Single(), &token), Input_Error::Kind::Illegal_Pitch);
    EXPECT_EQ(token, "words");
    // Zero is well formed as a number but is refused as a pitch.
    EXPECT_EQ(Failure("0", {}, &token), Input_Error::Kind::Illegal_Pitch);
    EXPECT_EQ(Failure("$99", {}), Input_Error::Kind::Pitch_Memory);
    // With room for three degrees, the fourth value is the one that overflows.
    EXPECT_EQ(Failure("1 2 3 4", {}, nullptr, 3), Input_Error::Kind::Overflow);
    // Offsets need a value to take the division from.
    EXPECT_EQ(Failure("", Offsets()), Input_Error::Kind::Computation);
    // Blanks yield no token, so this text counts as empty. In the other representations an empty
    // text is no error but an empty scale.
    EXPECT_EQ(Failure(" \n ", Offsets()), Input_Error::Kind::Computation);
}

TEST_F(Input_Text, TokensFollowTheSeparatorsAndTheVectorRule) {
    EXPECT_EQ(Split_Values("1,2:3 4\t5\n6", false), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    // A token that starts with a bar runs to the closing ">", blanks included; without one it
    // takes the rest of the text.
    EXPECT_EQ(Split_Values("|1 -1 0> 3/2 |2 0", false), (std::vector<std::string>{"|1 -1 0>", "3/2", "|2 0"}));
    // With single values the first token of a line is kept, and a whole vector counts as that one
    // token.
    EXPECT_EQ(Split_Values(" 1 a\n\n  |1 -1> b\nc", true), (std::vector<std::string>{"1", "|1 -1>", "c"}));
    struct Case {
        const char* text;
        bool single;
        std::vector<std::string> tokens;
    };
    // A bar inside a token opens no vector: "3/2|1 0>|2" splits at its blank. In "\v x" the lone
    // "\v" is dropped as white space, which makes "x" the first value of its line.
    const std::vector<Case> cases = {
        // White space that separates nothing is no token; "\r" and "\v" belong to the tokens.
        {"1\r\n2\v 3", false, {"1\r", "2\v", "3"}},
        {"\v\f\r :,", false, {}},
        // A vector runs across separators and lines, unless the lines are cut first.
        {"|1\n0> 5", false, {"|1\n0>", "5"}},
        {"|1\n0> 5", true, {"|1", "0>"}},
        {"3/2|1 0>|2", false, {"3/2|1", "0>|2"}},
        {"|1 0", false, {"|1 0"}},
        {"\v x\n\t\n:y z\n", true, {"x", "y"}},
        {"a\n", true, {"a"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Split_Values(c.text, c.single), c.tokens) << c.text;
}

TEST_F(Input_Text, TheFirstTokenThatFailsNamesTheError) {
    // The tokens are read in their order: the first failure is the one reported, whatever
    // follows it.
    struct Case {
        const char* text;
        Representation how;
        int32_t capacity;
        Input_Error::Kind kind;
        const char* token;
    };
    // With a capacity of 3, "4" overflows before "abc" is reached, while an "abc" in third place
    // fails before the scale is full. In the single-value cases "x" and "y" are not the first on
    // their lines, so they cause no error and "z" is the first to fail.
    const std::vector<Case> cases = {
        {"1 2 3 4 abc", {}, 3, Input_Error::Kind::Overflow, "4"},
        {"1 2 abc 4 5", {}, 3, Input_Error::Kind::Illegal_Pitch, "abc"},
        {"1 $99 x", {}, 10, Input_Error::Kind::Pitch_Memory, "$99"},
        {"1 x\n2 y\nz 3", Single(), 10, Input_Error::Kind::Illegal_Pitch, "z"},
        {"1\n2\n3\n4 x\n5", Single(), 3, Input_Error::Kind::Overflow, "4"},
    };
    for (const Case& c : cases) {
        std::string token;
        EXPECT_EQ(Failure(c.text, c.how, &token, c.capacity), c.kind) << c.text;
        EXPECT_EQ(token, c.token) << c.text;
    }
}

TEST_F(Input_Text, GetScaleWritesTheRepresentation) {
    Scale_Bounded::Scale s(1200);
    Scale_Bounded::Append(s, Pitches::From_Fraction(9, 8));
    Scale_Bounded::Append(s, Pitches::From_Octaves(0.5));
    Scale_Bounded::Append(s, Pitches::From_Fraction(2, 1));
    const auto code = Pitch_Notations::Notation_Code::E12;
    EXPECT_EQ(Trimmed(Scale_Lines(s, {}, code, 1.0)), (std::vector<std::string>{"9/8", "600.000000", "2/1"}));
    // Linear output begins with a line for the base itself, so three degrees give four lines; 600
    // cents is 2^0.5 = 1.414214.
    EXPECT_EQ(Trimmed(Scale_Lines(s, Linear(), code, 1.0)), (std::vector<std::string>{"1/1", "9/8", "1.414214", "2/1"}));
    // Each line is the step from the degree before: 600 - 203.910 = 396.090 cents, then 1200 - 600
    // = 600.
    EXPECT_EQ(Trimmed(Scale_Lines(s, Intervals(), code, 1.0)), (std::vector<std::string>{"9/8", "396.089998", "600.000000"}));
    // The last argument is the value the degrees divide: 2 / (9/8) = 1.777778 and 2 / 2 = 1.
    EXPECT_EQ(Trimmed(Scale_Lines(s, Inverse(), code, 2.0)),
              (std::vector<std::string>{"2.000000", "1.777778", "1.414214", "1.000000"}));
    EXPECT_EQ(Trimmed(Scale_Lines(s, {.Note_Name_Values = true}, code, 1.0)).front(), "C.0");
    // Offsets from the division of the period, and back again.
    const Read_Result read = Read("0.0 -3.5 2.0", Offsets());
    // The scale read is 396.5, 802.0, 2/1. Taking off 400 and 800 gives back -3.5 and 2.0; the
    // base appears as "1/1" and the closing 2/1 gets no line.
    const std::vector<std::string> offsets = Trimmed(Scale_Lines(read.scale, Offsets(), code, 1.0));
    ASSERT_EQ(offsets.size(), 3u);
    EXPECT_EQ(offsets[0], "1/1");
    EXPECT_EQ(offsets[1], "-3.500000");
    EXPECT_EQ(offsets[2], "2.000000");
    // An empty scale has no degree count to divide the period by, and gives no lines, not even
    // "1/1".
    EXPECT_TRUE(Scale_Lines(Scale_Bounded::Scale(1200), Offsets(), code, 1.0).empty());
}

TEST_F(Input_Text, TheCleaningTools) {
    struct Case {
        const char* text;
        const char* filtered;
    };
    // Words go but the blanks around them stay, hence the two blanks in "9/8  5/4". The comma of
    // "700,0" becomes a point, while the commas stay in "100, 200,300", where one is followed by a
    // blank, and in "1,5 2.5", where a point already occurs.
    for (const Case& c : std::vector<Case>{{"3:2", "3/2"},
                                           {"700,0", "700.0"},
                                           {"9/8 abc 5/4", "9/8  5/4"},
                                           {"100, 200,300", "100, 200,300"},
                                           {"1,5 2.5", "1,5 2.5"},
                                           {"C 261.6 Hz\nD 294.3 Hz", " 261.6 \n 294.3 "},
                                           {"-3.5 x-2", "-3.5 -2"}})
        EXPECT_EQ(Filter_Text(c.text), c.filtered) << c.text;
    EXPECT_EQ(Delete_First_Column("1 100.0\n2 200.0"), "100.0\n200.0");
    // A line with a single column is left whole; on the other the leading blanks and the gap go
    // with the "3".
    EXPECT_EQ(Delete_First_Column("100.0\n  3   300.0 x\n"), "100.0\n300.0 x\n");
    // Every hyphen becomes one blank, so "--" leaves two.
    EXPECT_EQ(Remove_Hyphens("1-2--3"), "1 2  3");
}

}  // namespace
