// The rational section of SHOW DATA in-process: a stop while one of its blocks computes ends that
// block with its interruption line and the report goes on with the next step; the harmonicity
// weights in force are the ones the values use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "foundation/control_c.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/show_data/scale_functions_show_data.hpp"
#include "support/command_session.hpp"
#include "support/show_data_breaks.hpp"

namespace {

struct ShowDataRational : Command_Session {
    void Current(const std::string& pitches) { Scale_Callbacks::Parse_Pitch_List(Scale_Desktop::Current_Scale(), pitches); }
    void TearDown() override {
        Harmonicity::Initialize();  // the weights as the settings give them
        Command_Session::TearDown();
    }
};

using Show_Data_Breaks::Index_Of;

// The report on the current scale; one break is requested at the first full check after a line
// that begins with Trigger was written.
std::vector<std::string> Report_With_Break_After(const std::string& trigger) {
    return Show_Data_Breaks::Report_With_Break_After(Scale_Desktop::Current_Scale(), trigger, 80);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

const std::string Just_Major = "9/8 5/4 4/3 3/2 5/3 15/8 2/1";

}  // namespace

TEST_F(ShowDataRational, AStopInsideABlockEndsThatBlockAndTheReportGoesOn) {
    struct Case {
        std::string scale;
        std::string trigger;      // the line before the block
        std::string interrupted;  // the block's interruption line, right after the trigger
        std::string next;         // the line after it ("" when it is the report's last)
    };
    const std::vector<Case> cases = {
        {Just_Major, "-- Rational properties --", "* Prime limit interrupted *",
         "Odd number limit                    : 45 (O: 45 U: 45)"},
        // A real pitch still ends the section after the interrupted block.
        {"9/8 700.0 2/1", "-- Rational properties --", "* Prime limit interrupted *", ""},
        {Just_Major, "Guide tone", "* EC interrupted *", "Euler's gradus suavitatis           : 16"},
        {Just_Major, "Triangular lattice diameter", "* Lattice compactness interrupted *",
         "Number of different primes          : 3"},
        {Just_Major, "Lattice compactness (without 2's)", "* Prime exponents interrupted *",
         "Scale is JI-epimorphic with val: < 7 11 16| = patent"},
        {Just_Major, "Average absolute exponent except 2's", "* JI-epimorphisms interrupted *", ""},
    };
    for (const Case& c : cases) {
        Current(c.scale);
        const std::vector<std::string> lines = Report_With_Break_After(c.trigger);
        const size_t at = Index_Of(lines, c.interrupted);
        ASSERT_LT(at, lines.size()) << c.interrupted << "\n" << Joined(lines);
        ASSERT_GT(at, 0u);
        EXPECT_EQ(lines[at - 1].rfind(c.trigger, 0), 0u) << Joined(lines);
        if (c.next.empty())
            EXPECT_EQ(at + 1, lines.size()) << Joined(lines);
        else
            EXPECT_EQ(at + 1 < lines.size() ? lines[at + 1] : "", c.next) << Joined(lines);
    }
}

TEST_F(ShowDataRational, WithoutAStopNoBlockIsInterrupted) {
    Current(Just_Major);
    const std::vector<std::string> lines = Report_With_Break_After("");
    EXPECT_EQ(Joined(lines).find("interrupted"), std::string::npos) << Joined(lines);
    EXPECT_EQ(lines.back(), "Scale is JI-epimorphic with val: < 7 11 16| = patent");
}

TEST_F(ShowDataRational, TheValuesUseTheHarmonicityWeightsInForce) {
    // With a constant term the weight sum of 1/1 alone is no longer 0.
    Current("1/1");
    Harmonicity::Set_Harmonicity_Coefficient(0, 2.0);
    const std::vector<std::string> lines = Report_With_Break_After("");
    EXPECT_LT(Index_Of(lines, "Scale harmonicity                   : 0.500000"), lines.size()) << Joined(lines);
    // The mean over no pitch other than 1/1 still gives no line.
    EXPECT_EQ(Joined(lines).find("Average absolute harmonicity"), std::string::npos) << Joined(lines);
}
