// SHOW DATA in-process: a stop while a block computes ends that block alone with its
// interruption line, and "q" at the pager ends the whole report with "Cancelled".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/control_c.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/show_data/scale_functions_show_data.hpp"
#include "support/command_session.hpp"
#include "support/show_data_breaks.hpp"

namespace {

struct ShowData : Command_Session {
    void Current(const std::string& pitches) { Scale_Callbacks::Parse_Pitch_List(Scale_Desktop::Current_Scale(), pitches); }
};

using Show_Data_Breaks::Index_Of;

// The report on S with one break requested after the line Trigger was written.
std::vector<std::string> Run_With_Break_After(const Scale_Bounded::Scale& s, const std::string& trigger) {
    return Show_Data_Breaks::Report_With_Break_After(s, trigger);
}

}  // namespace

TEST_F(ShowData, AStopInsideThePropertyBlockEndsThatBlockAndTheReportGoesOn) {
    Current("200.0 400.0 500.0 700.0 900.0 1100.0 2/1");
    const std::vector<std::string> lines = Run_With_Break_After(Scale_Desktop::Current_Scale(), "Gravity centre off balance");
    const size_t interrupted = Index_Of(lines, "* Propriety and other structural properties interrupted *");
    ASSERT_LT(interrupted, lines.size());
    // Nothing of the block was written before the stop; the report goes on to its second section.
    EXPECT_TRUE(lines[interrupted - 1].rfind("Gravity centre off balance", 0) == 0) << lines[interrupted - 1];
    EXPECT_EQ(Index_Of(lines, "Scale is proper"), lines.size());
    EXPECT_LT(Index_Of(lines, "-- Rational properties --"), lines.size());
    EXPECT_GT(Index_Of(lines, "-- Rational properties --"), interrupted);
}

TEST_F(ShowData, AStopInsideTheClassCountLeavesNoValueOfTheHalfCountedTable) {
    // An unequal scale: its varieties are not all 1, and the symmetry tests are not "all".
    Current("100.0 300.0 350.0 700.0 800.0 1000.0 2/1");
    const std::vector<std::string> whole = Run_With_Break_After(Scale_Desktop::Current_Scale(), "no such line");
    const std::vector<std::string> lines = Run_With_Break_After(Scale_Desktop::Current_Scale(), "Gravity centre off balance");
    ASSERT_LT(Index_Of(lines, "* Propriety and other structural properties interrupted *"), lines.size());
    EXPECT_LT(Index_Of(lines, "* Interval functions interrupted *"), lines.size());
    for (const std::string& line : lines) {
        EXPECT_EQ(line.rfind("Mean interval variety", 0), std::string::npos) << line;
        EXPECT_FALSE(line.size() >= 5 && line.compare(line.size() - 5, 5, ": all") == 0) << line;
    }
    // What the later blocks do write is what the whole report writes.
    const size_t from = Index_Of(lines, "-- Rational properties --");
    ASSERT_LT(from, lines.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(from), lines.end()),
              std::vector<std::string>(whole.begin() + static_cast<long>(Index_Of(whole, "-- Rational properties --")), whole.end()));
}

// The temperament tests are a block of their own: the triadic connection looks three pitches up
// among all degrees for each degree (seconds for thousands of notes) and sees a stop between
// degrees, which ends that block, and the report goes on.
TEST_F(ShowData, AStopInTheTemperamentTestsEndsThatBlockAndTheReportGoesOn) {
    Current("100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 900.0 1000.0 1100.0 2/1");
    const std::vector<std::string> lines =
        Run_With_Break_After(Scale_Desktop::Current_Scale(), "Best fifths form a closed circle");
    const size_t interrupted = Index_Of(lines, "* Temperament tests interrupted *");
    ASSERT_LT(interrupted, lines.size());
    EXPECT_TRUE(lines[interrupted - 1].rfind("Best fifths form a closed circle", 0) == 0) << lines[interrupted - 1];
    EXPECT_GT(Index_Of(lines, "-- Rational properties --"), interrupted);
    EXPECT_LT(Index_Of(lines, "-- Rational properties --"), lines.size());
}

TEST_F(ShowData, WithoutAStopTheBlockIsWhole) {
    Current("200.0 400.0 500.0 700.0 900.0 1100.0 2/1");
    const std::vector<std::string> lines = Run_With_Break_After(Scale_Desktop::Current_Scale(), "no such line");
    EXPECT_EQ(Index_Of(lines, "* Propriety and other structural properties interrupted *"), lines.size());
    EXPECT_LT(Index_Of(lines, "Scale is proper"), lines.size());
    // A scale of cents values ends the report with the prime limit of its one ratio.
    EXPECT_EQ(lines.back(), "Prime limit                         : 2 (not all pitches rational)");
}

TEST_F(ShowData, QuittingThePagerEndsTheReportWithCancelled) {
    capture.Set_Page(80, 6);
    Run({"set pause on", "equaltemp 12"});
    capture.Answer("q");
    EXPECT_EQ(Run("show data").back(), "Cancelled");
    const std::string out = Output();
    EXPECT_NE(out.find("Number of notes                     : 12"), std::string::npos) << out;
    EXPECT_EQ(out.find("-- Rational properties --"), std::string::npos) << out;
    EXPECT_EQ(out.find("interrupted"), std::string::npos) << out;
    EXPECT_TRUE(Scale_Callbacks::Command_Cancelled);
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
}

TEST_F(ShowData, TheCurrentScaleIsLeftAsItWas) {
    Current("9/8 5/4 5/4 2/1");
    Run("show data");
    EXPECT_EQ(Scale_Bounded::Length(Scale_Desktop::Current_Scale()), 4);
    EXPECT_NE(Output().find("Number of notes                     : 4 (only 3 unique)"), std::string::npos) << Output();
}

TEST_F(ShowData, TheNumberOfNotesLineIsCutAtTheLineWidth) {
    capture.Set_Page(45, 1000);
    Current("9/8 5/4 5/4 2/1");
    Run("show data");
    const std::string out = Output();
    EXPECT_NE(out.find("Number of notes                     : 4 (only\n"), std::string::npos) << out;
    // Other labelled lines are written whole.
    EXPECT_NE(out.find("Average step (divided formal octave): 300.0000 cents\n"), std::string::npos) << out;
}
