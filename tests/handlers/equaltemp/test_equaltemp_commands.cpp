// EQUALTEMP and its division forms as typed: the scales they make, where they put them, and
// their errors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "support/command_session.hpp"
#include "support/console_process.hpp"
#include "support/scale_text.hpp"

namespace {

using Scale_Text::Show;

// Types EQUALTEMP commands and checks the scales, messages and printed lines that result. The
// fixture tests pass a line to Run, which returns the status lines (none on success), then read
// the result from Scale_Desktop, where slot 0 holds the current scale. Commands in one test act on
// the same desktop in sequence, so a later check can depend on an earlier command. The two
// EqualtempConsole tests instead feed a whole script to a separate console process and search its
// output text.
struct EqualtempCommands : Command_Session {
    static double Cents(int32_t slot, int32_t degree) {
        return 1200.0 * Scale_Bounded::Octaves_Of(Scale_Desktop::Slot(slot), degree);
    }
};

}  // namespace

TEST_F(EqualtempCommands, DivisionsOfAnInterval) {
    EXPECT_TRUE(Run("equaltemp 12").empty());
    EXPECT_EQ(Scale_Desktop::Current_Length(), 12);
    EXPECT_NEAR(Cents(0, 1), 100.0, 1e-9);
    EXPECT_TRUE(Pitches::Identical(Scale_Desktop::Slot(0).Stored(12), Pitches::Octave));

    // The third parameter sets the number of notes apart from the division: 24 steps of 100 cents
    // run to 2400 cents, two octaves.
    Run("equaltemp 12 2/1 24");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 24);
    EXPECT_NEAR(Cents(0, 24), 2400.0, 1e-9);

    Run("equaltemp 13 3/1");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 13);
    EXPECT_TRUE(Pitches::Identical(Scale_Bounded::Period(Scale_Desktop::Current_Scale()), Pitches::From_Integer(3)));

    // Depends on the 13-note scale made just above: n is 13, so n+1 asks for 14 divisions.
    Run("equaltemp n+1");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 14) << "N is the note count of the current scale";
}

TEST_F(EqualtempCommands, ARealNumberOfDivisions) {
    Run("equaltemp 25/2");
    // The length is 12.5 rounded up. A step is 1200 / 12.5 = 96 cents, so degree 13 lies at 13 *
    // 96 = 1248 cents, past the octave instead of on it.
    EXPECT_EQ(Scale_Desktop::Current_Length(), 13);
    EXPECT_NEAR(Cents(0, 1), 96.0, 1e-9);
    EXPECT_NEAR(Cents(0, 13), 1248.0, 1e-9);
    Run("equaltemp 12.5 2/1 3");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 3);
}

TEST_F(EqualtempCommands, BadDivisionsLeaveTheScaleAsItWas) {
    Run("equaltemp 5");
    const std::string before = Show(Scale_Desktop::Current_Scale());
    for (const char* line : {"equaltemp 0", "equaltemp x", "equaltemp 12 2/1 -1", "equaltemp 12 what"})
        EXPECT_EQ(Run(line), Lines{"Illegal parameter"}) << line;
    // A count that is too large has its own message, unlike the malformed parameters above.
    EXPECT_EQ(Run("equaltemp 2000"), Lines{"Overflow in scale size"});
    // Compared once after all the failing commands, so a change made by any of them shows here
    // unless a later one reverses it.
    EXPECT_EQ(Show(Scale_Desktop::Current_Scale()), before);
}

TEST_F(EqualtempCommands, TheOldScaleIsKeptForUndoAndTheDescriptionCleared) {
    Run("equaltemp 5");
    Scale_Desktop::Set_Description(0, "five");
    Run("equaltemp 7");
    EXPECT_EQ(Scale_Desktop::Description_Of(0), "");
    Run("undo");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 5);
    // Undo brings back the description together with the notes, though the second EQUALTEMP had
    // cleared it.
    EXPECT_EQ(Scale_Desktop::Description_Of(0), "five");
}

TEST_F(EqualtempCommands, ScaleFormWritesAMemory) {
    Run("equaltemp 5");
    // Without a number the result goes to memory 1; the third parameter names another, such as 7
    // below.
    Run("equaltemp/scale 12");
    EXPECT_EQ(Scale_Desktop::Length_Of(1), 12);
    EXPECT_EQ(Scale_Desktop::Current_Length(), 5);
    Run("equaltemp/scale 19 2/1 7");
    EXPECT_EQ(Scale_Desktop::Length_Of(7), 19);
    EXPECT_EQ(Run("equaltemp/scale 19 2/1 99"), Lines{"Scale does not exist"});
}

TEST_F(EqualtempCommands, FrequencyLengthAndLogarithmicSteps) {
    Run("equaltemp/frequency 4");
    // Equal frequency steps are 4:5:6:7:8 over 4. Equal length steps, checked next, are 8 divided
    // by 8, 7, 6, 5 and 4, which reduces to 8/7, 4/3, 8/5 and 2/1.
    EXPECT_EQ(Show(Scale_Desktop::Current_Scale()), "1/1 5/4 3/2 7/4 2/1");
    Run("equaltemp/length 4");
    EXPECT_EQ(Show(Scale_Desktop::Current_Scale()), "1/1 8/7 4/3 8/5 2/1");
    Run("equaltemp/frequency 3 2/1 3/2");
    // With 3/2 as third parameter the first step is 1/2 in frequency, and the remaining 1/2 up to
    // 2/1 is split into two steps of 1/4.
    EXPECT_EQ(Show(Scale_Desktop::Current_Scale()), "1/1 3/2 7/4 2/1");
    Run("equaltemp/logarithmic 3 8/1");
    EXPECT_EQ(Show(Scale_Desktop::Current_Scale()), "1/1 2/1 4/1 8/1");
    EXPECT_EQ(Run("equaltemp/frequency 0"), Lines{"Illegal parameter"});
    EXPECT_EQ(Run("equaltemp/frequency 5000"), Lines{"Overflow in scale size"});
}

TEST_F(EqualtempCommands, FractionalDivision) {
    Run("equaltemp/fractional 12");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 12);
    // 211/199 is about 101.4 cents, so the degrees differ from those of plain EQUALTEMP 12, while
    // the period stays an exact octave.
    EXPECT_TRUE(Pitches::Identical(Scale_Bounded::Pitch_Of(Scale_Desktop::Current_Scale(), 1), Pitches::From_Fraction(211, 199)));
    EXPECT_TRUE(Pitches::Identical(Scale_Bounded::Period(Scale_Desktop::Current_Scale()), Pitches::Octave));
    EXPECT_EQ(Run("equaltemp/fractional 12 700.0"), Lines{"Invalid argument for operation"});
}

TEST_F(EqualtempCommands, DifferentialDivisionAsksThreeQuestions) {
    // Answers are queued before the command runs. An empty one accepts the default shown in
    // brackets in the question.
    for (const char* answer : {"", "", ""}) capture.Answer(answer);
    Run("equaltemp/differential 12");
    EXPECT_EQ(capture.Questions(), (Lines{"Enter difference interval class [1]: ", "Enter target interval class [-49]: ",
                                          "Enter target position to exclude [0]: "}));
    EXPECT_EQ(Scale_Desktop::Current_Length(), 12);
    EXPECT_EQ(Output().rfind("One interval's deviation is", 0), 0u) << Output();
    EXPECT_EQ(Run("equaltemp/differential 1"), Lines{"Illegal parameter"});
    for (const char* answer : {"1", "1", "0"}) capture.Answer(answer);
    EXPECT_EQ(Run("equaltemp/differential 12").back(), "Invalid argument for operation") << "a singular system";
}

// The deviation line as orvel-console prints it: one blank between "is" and the value whatever its
// sign. With difference class 7 and target class -12 in 12 steps, excluding position 0 leaves the
// difference of the fifth sharp of its nearest degree, while the changed equation of target 30
// leaves it flat.
TEST(EqualtempConsole, DifferentialDeviationOfEitherSign) {
    const Temporary_Directory home, work;
    // Each command is followed by its three answers; the empty line accepts the default target
    // class.
    const Console_Process::Result r = Console_Process::Run(
        {}, "equaltemp/differential 12 2/1\n7\n\n0\nequaltemp/differential 12 2/1\n7\n\n30\n",
        home.Path().string(), work.Path().string());
    ASSERT_EQ(r.status, 0) << r.errors;
    std::vector<std::string> deviations;
    for (const std::string& line : Console_Process::Lines_Of(r.output))
        if (line.rfind("One interval's deviation is", 0) == 0) deviations.push_back(line);
    // Must stop the test on failure, because both elements are indexed below.
    ASSERT_EQ(deviations.size(), 2u) << r.output;
    const std::string head = "One interval's deviation is ";
    for (const std::string& line : deviations) {
        ASSERT_EQ(line.rfind(head, 0), 0u) << line;
        // The 6 is the length of " cents". Without this check a short line would make the unsigned
        // subtraction below wrap around.
        ASSERT_GT(line.size(), head.size() + 6) << line;
        EXPECT_EQ(line.substr(line.size() - 6), " cents") << line;
        const std::string value = line.substr(head.size(), line.size() - head.size() - 6);
        // The head already ends in one blank, so a second blank before the number would be left in
        // the value and found here.
        EXPECT_EQ(value.find(' '), std::string::npos) << line;
        EXPECT_NE(std::stod(value), 0.0) << line;
    }
    // std::stod stops at the blank before "cents", so the unit need not be cut off.
    EXPECT_GT(std::stod(deviations[0].substr(head.size())), 0.0) << deviations[0];
    EXPECT_EQ(deviations[1][head.size()], '-') << deviations[1];
}

// EQUALTEMP/VAL without a limit takes the limit prime in use: after SET LIMIT 3 the vals of 12
// divisions have the two elements round(12 log2 p) for p = 2, 3 and their second-best choices.
TEST(EqualtempConsole, ValWithoutALimitTakesThePrimeOfSetLimit) {
    const Temporary_Directory home, work;
    const Console_Process::Result r =
        Console_Process::Run({}, "set limit 3\nequaltemp/val 12\n", home.Path().string(), work.Path().string());
    ASSERT_EQ(r.status, 0) << r.errors;
    // 12 * log2(3) is about 19.02, so the expected patent val is <12 19|.
    const long two = std::lround(12 * std::log2(2.0)), three = std::lround(12 * std::log2(3.0));
    const std::string patent = "<" + std::to_string(two) + " " + std::to_string(three) + "|";
    EXPECT_NE(r.output.find("3-limit"), std::string::npos) << r.output;
    // 29 is the limit at program start, so its absence shows that SET LIMIT took effect.
    EXPECT_EQ(r.output.find("29-limit"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Patent val:           " + patent), std::string::npos) << r.output;
}
