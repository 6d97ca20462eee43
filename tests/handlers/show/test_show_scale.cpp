// SHOW SCALE and SHOW/LINE SCALE as typed: the columns of the degree lines, the attribute
// column and its averages, the wrapped one-line forms, scale arguments and their errors.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_functions.hpp"
#include "model/intervals.hpp"
#include "support/command_session.hpp"
#include "orvel_build_paths.h"

namespace {

// A line with each text starting in its column (columns from 1), trailing blanks cut.
std::string At(std::vector<std::pair<int, std::string>> pieces) {
    std::string line;
    for (const auto& [column, text] : pieces) {
        // replace throws when its position lies past the end, so a short line is filled first:
        // after "  0:" a text for column 15 needs 14 characters before it.
        if (line.size() < static_cast<size_t>(column - 1)) line.resize(static_cast<size_t>(column - 1), ' ');
        line.replace(static_cast<size_t>(column - 1), text.size(), text);
    }
    return line;
}

std::string Joined(const Lines& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

struct ShowScale : Command_Session {
    // Degree 0 is not in the list: the pitches are degrees 1 to n, and an empty text leaves a
    // scale of length 0 that still lists degree 0.
    void Current(const std::string& pitches) { Scale_Callbacks::Parse_Pitch_List(Scale_Desktop::Current_Scale(), pitches); }
    // Leaves only degree and pitch in the listing, which tests that compare whole lines rely on;
    // it must run before the SHOW command.
    void Plain() {
        Scale_Desktop::Current_Attribute = Scale_Attribute::Attribute::NONE;
        Scale_Callbacks::Show_Interval_Names = false;
    }
};

}  // namespace

TEST_F(ShowScale, RatiosStandWithTheirSlashInColumnSixteen) {
    Current("9/8 5/4 4/3 3/2 2/1");
    Plain();
    EXPECT_TRUE(Run("show scale").empty());
    EXPECT_EQ(Output(), Joined({At({{1, "  0:"}, {15, "1/1"}}), At({{1, "  1:"}, {15, "9/8"}}), At({{1, "  2:"}, {15, "5/4"}}),
                                At({{1, "  3:"}, {15, "4/3"}}), At({{1, "  4:"}, {15, "3/2"}}), At({{1, "  5:"}, {15, "2/1"}})}));
}

TEST_F(ShowScale, TheDefaultListingHasCentsValuesAndIntervalNames) {
    Intervals::Load(ORVEL_SOURCE_DIR "/data/intnam.par");
    Run("equaltemp 12");
    Run("show scale");
    const std::string out = Output();
    // A real pitch in cents centred on column 16, the CENTS attribute with its point in column
    // 34 (the field starts in column 29), the names of ratios from column 40 on.
    EXPECT_NE(out.find(At({{1, "  0:"}, {15, "1/1"}, {33, "0.000000"}, {42, Intervals::Name_Of_Ratio({1, 1})}}) + "\n"),
              std::string::npos)
        << out;
    // The line break right after the value shows that a tempered pitch, being no ratio, gets no
    // name.
    EXPECT_NE(out.find(At({{1, "  7:"}, {13, "700.000 cents"}, {31, "700.000000"}}) + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find(At({{1, " 12:"}, {15, "2/1"}, {30, "1200.000000"}, {42, Intervals::Name_Of_Ratio({2, 1})}}) + "\n"),
              std::string::npos)
        << out;
}

TEST_F(ShowScale, LabelsKeepTheColumnsForLargeScales) {
    Plain();
    Run("equaltemp 120 2/1 120");
    Run("show/cents scale");
    const std::string out = Output();
    // The step is 1200 / 120 = 10 cents. The point stays in column 16: 90.000 starts in 14,
    // 100.000 in 13 and 1000.000 in 12, though the label of degree 100 is one character longer.
    EXPECT_NE(out.find(At({{1, "  9:"}, {14, "90.000 cents"}}) + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find(At({{1, " 10:"}, {13, "100.000 cents"}}) + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find(At({{1, " 100:"}, {12, "1000.000 cents"}}) + "\n"), std::string::npos) << out;
}

TEST_F(ShowScale, SwitchesAndTheFirstDegree) {
    Current("3/2 2/1");
    Plain();
    // Without labels and unit the numbers still line up on their point, in column 11; first degree
    // 1 drops the line for 1/1.
    Run({"set index off", "set unit off", "set first 1", "show/cents scale"});
    EXPECT_EQ(Output(), Joined({At({{8, "701.955"}}), At({{7, "1200.000"}})}));
    Scale_Desktop::Show_Centered = false;
    Run("show scale");
    EXPECT_EQ(Output(), Joined({" 3/2", " 2/1"}));
}

TEST_F(ShowScale, AttributeListingWithItsAverages) {
    Current("3/2 2/1");
    Scale_Callbacks::Show_Interval_Names = false;
    Run("show/attribute scale");
    // With n = 2 the values are 0, 701.955 and 1200. Each range divides by its number of degrees:
    // 701.955 / 2 = 350.9775, 1901.955 / 3 = 633.985, 701.955 / 1 and 1901.955 / 2 = 950.9775.
    EXPECT_EQ(Output(), Joined({"Current attribute is CENTS", At({{1, "  0:"}, {6, "    0.000000"}}),
                                At({{1, "  1:"}, {6, "  701.955001"}}), At({{1, "  2:"}, {6, " 1200.000000"}}),
                                "Average of attributes 0..n-1 : 350.9775  Sum : 701.9550",
                                "Average of attributes 0..n   : 633.9850  Sum : 1901.955",
                                "Average of attributes 1..n-1 : 701.9550  Sum : 701.9550",
                                "Average of attributes 1..n   : 950.9775  Sum : 1901.955"}));
}

TEST_F(ShowScale, AttributeAveragesOfSmallScales) {
    Current("2/1");
    Scale_Callbacks::Show_Interval_Names = false;
    Run("show/attribute scale");
    const std::string out = Output();
    EXPECT_NE(out.find("0..n-1"), std::string::npos);
    // With n = 1 the range 1..n-1 would run from 1 to 0 and have nothing to divide by.
    EXPECT_EQ(out.find("1..n-1"), std::string::npos) << "no inner range for one note";
    Current("");
    Run("show/attribute scale");
    EXPECT_EQ(Output(), Joined({"Current attribute is CENTS", At({{1, "  0:"}, {6, "    0.000000"}})}));
}

TEST_F(ShowScale, FirstDegreeBeyondTheAveragesDivisors) {
    // The sums hold the degrees listed; the divisors count from degree 0 or 1.
    Current("3/2 2/1");
    Scale_Callbacks::Show_Interval_Names = false;
    Run({"set first 2", "show/attribute scale"});
    // Only degree 2 is listed, so the sum is 1200, but 0..n still divides by n + 1 = 3, giving
    // 400.
    EXPECT_NE(Output().find("Average of attributes 0..n   : 400.0000  Sum : 1200.000"), std::string::npos) << Output();
}

TEST_F(ShowScale, EqualTemperamentDeviation) {
    Plain();
    Run({"equaltemp 12", "show/et_diff scale"});
    const std::string out = Output();
    EXPECT_NE(out.find(At({{1, "  5:"}, {13, "500.000 cents"}, {29, " 0.000000"}})), std::string::npos) << out;
    Current("9/8 5/4 2/1");
    Run("show/et_diff scale");
    // Three notes to the octave make equal steps of 400 cents; 9/8 is 203.910 cents, so it lies
    // 196.09 below. No line break is added, so the text also matches the first digits of a longer
    // number.
    EXPECT_NE(Output().find(At({{1, "  1:"}, {15, "9/8"}, {29, "-196.0899"}})), std::string::npos) << Output();
}

TEST_F(ShowScale, EmptyScaleListsDegreeZero) {
    Plain();
    Run("show scale");
    EXPECT_EQ(Output(), Joined({At({{1, "  0:"}, {15, "1/1"}})}));
    Run("show/line scale");
    EXPECT_EQ(Output(), Joined({" 1/1"}));
    Run("show/line/interval scale");
    EXPECT_EQ(Output(), "");
}

TEST_F(ShowScale, LineFormsWrapBetweenItems) {
    // The page is 20 columns wide; four ratios with their blanks fill 17, and a fifth with its
    // blank would make 21, so the line breaks before it.
    capture.Set_Page(20, 100);
    Current("9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    Run("show/line scale");
    EXPECT_EQ(Output(), Joined({" 1/1 9/8 5/4 4/3 ", " 3/2 5/3 15/8 2/1"}));
    Run("show/line/cents scale");
    const std::string cents = Output();
    EXPECT_EQ(cents.substr(0, 19), " 0.0000 203.9100 \n ") << cents;
    Run("show/line/interval scale");
    // Steps between neighbours: 9/8, then 5/4 over 9/8 = 10/9, then 4/3 over 5/4 = 16/15, whose
    // beginning closes the 13 characters.
    EXPECT_EQ(Output().substr(0, 13), " 9/8 10/9 16/") << Output();
}

TEST_F(ShowScale, NotationLineNamesTheDegrees) {
    Run({"equaltemp 24", "show/notation scale"});
    const std::string out = Output();
    EXPECT_NE(out.find(" __"), std::string::npos) << "quarter tones have no 12-tone name: " << out;
}

TEST_F(ShowScale, AScaleMemoryOrAFileAsArgument) {
    Plain();
    Current("3/2 2/1");
    // The copy goes to memory 3 before the current scale is emptied, so 3/2 can only come from the
    // memory.
    Run({"copy 0 3", "clear", "show scale 3"});
    EXPECT_NE(Output().find("3/2"), std::string::npos);
    work.Write("fifth.orv", "! fifth.orv\n!\nA fifth and its octave\n 2\n!\n 3/2\n 2/1\n");
    Run("show scale fifth");
    EXPECT_EQ(Output().rfind("A fifth and its octave\n", 0), 0u) << Output();
    EXPECT_EQ(Scale_Desktop::Description_Of(-1), "A fifth and its octave");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 0) << "a SHOW command changes no scale";
}

TEST_F(ShowScale, MissingFilesAndMemories) {
    EXPECT_EQ(Run("show scale nothere"), Lines{"Scale file not found: nothere"});
    EXPECT_EQ(Output(), "");
    EXPECT_EQ(Run("show scale 99"), Lines{"Scale does not exist"});
}

TEST_F(ShowScale, AFileMaskShowsEachFileAfterItsName) {
    Plain();
    work.Write("a.orv", "! a.orv\n!\nFirst\n 1\n!\n 2/1\n");
    work.Write("b.orv", "! b.orv\n!\nSecond\n 1\n!\n 3/1\n");
    Run("show scale *.orv");
    const std::string out = Output();
    const size_t first = out.find("First"), second = out.find("Second");
    // Both positions must be valid before they are compared or used as a start: npos is the
    // largest size_t and would spoil the order checks below.
    ASSERT_NE(first, std::string::npos) << out;
    ASSERT_NE(second, std::string::npos) << out;
    EXPECT_LT(first, out.find("2/1"));
    EXPECT_LT(out.find("2/1"), second);
    EXPECT_NE(out.find("3/1", second), std::string::npos);
    EXPECT_EQ(Scale_Desktop::Description_Of(Scale_Desktop::Scale_Count()), "Second");
}

TEST_F(ShowScale, QuittingThePagerKeepsTheLinesWritten) {
    Plain();
    // Six lines are too few for the 13 degrees, so the pager has to ask; the answer is supplied
    // before the listing starts, as Run returns only when it is over.
    capture.Set_Page(80, 6);
    Run({"set pause on", "equaltemp 12"});
    capture.Answer("q");
    EXPECT_EQ(Run("show scale").back(), "Cancelled");
    const std::string out = Output();
    EXPECT_NE(out.find("  0:"), std::string::npos);
    EXPECT_EQ(out.find(" 12:"), std::string::npos) << out;
    // Cancelling is kept apart from failing: one flag is set, the other stays clear.
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    EXPECT_TRUE(Scale_Callbacks::Command_Cancelled);
}

TEST_F(ShowScale, UnitsBeginWithTheSeparatorLine) {
    Plain();
    Scale_Win_Interface::Set_Separator("----");
    Run("show scale");
    // The line break and the first label are part of the prefix, so nothing may stand between
    // separator and listing.
    EXPECT_EQ(Output().rfind("----\n  0:", 0), 0u) << Output();
}
