// SHOW DATA and SHOW STATISTICS in-process: a computation failure inside the interval functions
// ends that block with its error line and the report goes on; a stop while the block computes
// ends it with its interruption line; "q" at the pager ends SHOW STATISTICS with "Cancelled".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/show_data/scale_functions_show_data.hpp"
#include "support/command_session.hpp"
#include "support/show_data_breaks.hpp"

namespace {

struct ShowDataIntervals : Command_Session {
    void Current(const std::string& pitches) { Scale_Callbacks::Parse_Pitch_List(Scale_Desktop::Current_Scale(), pitches); }
};

using Show_Data_Breaks::Index_Of;

bool Has_Line_Starting(const std::vector<std::string>& lines, const std::string& start) {
    for (const std::string& line : lines)
        if (line.rfind(start, 0) == 0) return true;
    return false;
}

const std::string Major_12 = "200.0 400.0 500.0 700.0 900.0 1100.0 2/1";

}  // namespace

TEST_F(ShowDataIntervals, AnOverflowInsideTheIntervalFunctionsEndsThatBlockOnly) {
    // The failure is raised where the block writes a line that lies within it.
    const std::vector<std::string> raising = {"Scale diversity", "Number of different interval sizes", "Most common intervals"};
    for (const std::string& at : raising) {
        Current(Major_12);
        std::vector<std::string> lines;
        bool raised = false;
        Scale_Functions::Show_Data(
            [&](std::string_view line) {
                if (!raised && line.rfind(at, 0) == 0) {
                    raised = true;
                    throw CONSTRAINT_ERROR();
                }
                lines.emplace_back(line);
                return true;
            },
            Scale_Desktop::Current_Scale(), 400, 261.6255653005986);
        ASSERT_TRUE(raised) << at;
        const size_t error = Index_Of(lines, "** Computation error in interval functions **");
        ASSERT_LT(error, lines.size()) << at;
        EXPECT_EQ(Index_Of(lines, "Number of recognisable fifths       : 6, average 700.0000 cents"), lines.size()) << at;
        // The octave species and the later blocks follow the error line.
        EXPECT_LT(error, Index_Of(lines, "Scale is Lydian octave species of abstract tetrachord")) << at;
        EXPECT_LT(Index_Of(lines, "Scale is Lydian octave species of abstract tetrachord"), lines.size()) << at;
        EXPECT_LT(Index_Of(lines, "Scale contains two identical disjunct tetrachords"), lines.size()) << at;
        // The report runs to its end: a scale of cents ends after its prime limit.
        EXPECT_LT(Index_Of(lines, "-- Rational properties --"), lines.size()) << at;
        EXPECT_EQ(lines.back().rfind("Prime limit", 0), 0u) << at;
    }
}

TEST_F(ShowDataIntervals, AStopWhileTheIntervalFunctionsComputeEndsThatBlockOnly) {
    Current(Major_12);
    const std::vector<std::string> lines =
        Show_Data_Breaks::Report_With_Break_After(Scale_Desktop::Current_Scale(), "Step pattern size order");
    const size_t interrupted = Index_Of(lines, "* Interval functions interrupted *");
    ASSERT_LT(interrupted, lines.size());
    EXPECT_TRUE(lines[interrupted - 1].rfind("Step pattern size order", 0) == 0) << lines[interrupted - 1];
    EXPECT_FALSE(Has_Line_Starting(lines, "Rothenberg stability"));
    EXPECT_GT(Index_Of(lines, "Scale contains two identical disjunct tetrachords"), interrupted);
    EXPECT_LT(Index_Of(lines, "Formal octave complements present   : 3 = 42.8571%"), lines.size());
    EXPECT_LT(Index_Of(lines, "-- Rational properties --"), lines.size());
    EXPECT_EQ(lines.back().rfind("Prime limit", 0), 0u) << lines.back();
}

TEST_F(ShowDataIntervals, QuittingThePagerEndsShowStatisticsWithCancelled) {
    capture.Set_Page(80, 4);
    Run({"set pause on", "equaltemp 12"});
    capture.Answer("q");
    EXPECT_EQ(Run("show statistics").back(), "Cancelled");
    const std::string out = Output();
    EXPECT_NE(out.find("Number of notes                        : 12"), std::string::npos) << out;
    EXPECT_EQ(out.find("Balance off-centre"), std::string::npos) << out;
    EXPECT_TRUE(Scale_Callbacks::Command_Cancelled);
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
}

TEST_F(ShowDataIntervals, ShowStatisticsLeavesTheCurrentScaleAlone) {
    Current("9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    Run("show statistics");
    EXPECT_EQ(Scale_Bounded::Length(Scale_Desktop::Current_Scale()), 7);
    EXPECT_EQ(Scale_Bounded::Pitch_Of(Scale_Desktop::Current_Scale(), 3).Exact().Numerator, 4);
    EXPECT_NE(Output().find("Balance off-centre                     : 3.41558 %"), std::string::npos) << Output();
}

TEST_F(ShowDataIntervals, TheIntervalVectorAndPositionListsFollowTheLineWidth) {
    struct Width_Case {
        int width;
        std::vector<std::string> expected;  // consecutive lines of the report
    };
    // The just major scale: its interval vector, then (after the other blocks) its one limited
    // inverse transposition.
    const std::vector<Width_Case> cases = {
        {400, {"Interval vector                     : 2 2 3 1 3 3 5 1 1"}},
        {50, {"Interval vector                     :", " 2 2 3 1 3 3 5 1 1"}},
        // Lines are put once they reach the width less 4.
        {14, {"Interval vector                     :", " 2 2 3 1 3", " 3 5 1 1"}},
        {400, {"Limited inverse transpositions with margin 28.5714 cents:", " 2"}},
    };
    for (const Width_Case& c : cases) {
        Current("9/8 5/4 4/3 3/2 5/3 15/8 2/1");
        std::vector<std::string> lines;
        Scale_Functions::Show_Data(
            [&](std::string_view line) {
                lines.emplace_back(line);
                return true;
            },
            Scale_Desktop::Current_Scale(), c.width, 261.6255653005986);
        const size_t first = Index_Of(lines, c.expected.front());
        ASSERT_LT(first + c.expected.size(), lines.size() + 1) << c.width << " " << c.expected.front();
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(lines[first + i], c.expected[i]) << c.width;
    }
}
