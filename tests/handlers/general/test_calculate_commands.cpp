// The pitch display in views of different widths, and ECHO's tokens and placeholders taken one
// by one, in-process with the capture console.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "handlers/general/scale_callbacks_calculate.hpp"
#include "support/command_session.hpp"

namespace {

// The characters of a UTF-8 line of the output view.
size_t Characters(const std::string& line) {
    size_t n = 0;
    for (const unsigned char c : line) n += (c & 0xC0) != 0x80;
    return n;
}

class Calculate_Commands : public Command_Session {
protected:
    // The lines that Line wrote in the output view, in a view Columns wide.
    Lines Output_Lines(const std::string& line, int columns) {
        capture.Set_Metrics({columns * 10, 0, 10, 0});
        Run(line.c_str());
        Lines lines;
        std::istringstream in(Output());
        for (std::string l; std::getline(in, l);)
            if (!l.empty()) lines.push_back(l);
        return lines;
    }
};

}  // namespace

TEST_F(Calculate_Commands, NoteNamesAreCutToNarrowViews) {
    const Lines wide = Output_Lines("show/notation pitch 3/2", 120);
    // In a wide view the title stands from column 23.
    const auto e12 = std::find_if(wide.begin(), wide.end(), [](const std::string& l) { return l.starts_with("E12:   G "); });
    ASSERT_NE(e12, wide.end()) << ::testing::PrintToString(wide);
    EXPECT_EQ(e12->substr(22), Pitch_Notations::Title_Of(Pitch_Notations::Notation_Code::E12));
    for (const int columns : {1, 5, 8, 22, 23, 30}) {
        const Lines narrow = Output_Lines("show/notation pitch 3/2", columns);
        ASSERT_EQ(narrow.size(), wide.size()) << columns;
        for (size_t i = 0; i < narrow.size(); ++i) {
            EXPECT_LE(Characters(narrow[i]), static_cast<size_t>(columns)) << columns << " " << narrow[i];
            EXPECT_EQ(narrow[i], wide[i].substr(0, narrow[i].size())) << columns;
        }
    }
}

TEST_F(Calculate_Commands, CalculateNamesModeListsNoteNames) {
    Scale_Desktop::Calc_Output = Scale_Desktop::Calc_Output_Kind::Names;
    const Lines names = Output_Lines("calculate 3/2", 120);
    Scale_Desktop::Calc_Output = Scale_Desktop::Calc_Output_Kind::Long;
    EXPECT_EQ(names, Output_Lines("show/notation pitch 3/2", 120));
    EXPECT_EQ(Scale_Desktop::Pitch_Memory(0).Exact(), (Rational_Math_Lib::Rational{3, 2}));
}

TEST_F(Calculate_Commands, SizeLineIsCutToTheView) {
    const Lines lines = Output_Lines("calculate 3/2", 30);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], std::string("size is  701.95500086539 cents").substr(0, 30));
}

TEST_F(Calculate_Commands, EchoTokens) {
    Run("equaltemp 12");
    Scale_Desktop::Set_Description(3, Text_View("a third"));
    Scale_Desktop::Iteration_Counter = 7;
    struct Case {
        std::string text, result;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"   ", "   "},
        {"plain words  stay\t\n as they are", "plain words  stay\t\n as they are"},
        {"[%n(0)]", "[ 12]"},
        // The name runs from the "%" to the first "(": none here, so the pitch codes get it.
        {"(%n(0))", "(%n(0))"},
        {"%desc(3)!", "a third!"},
        {"%desc(-1)", ""},
        {"%i()", "7"},
        {"%I(ignored)", "7"},
        {"x%n+10(0)y", "x 22y"},
        {"%n+z(0)", " 12"},
        {"%n(41)", "%n(41)"},
        {"%n(40)", " 0"},
        {"%listfactor(0)",
         " 1.05946309 1.12246205 1.18920712 1.25992105 1.33483985 1.41421356 1.49830708 1.58740105 1.68179283 "
         "1.78179744 1.88774863 2.00000000"},
        {"%listfactor(2)", ""},
        {"%sys()", "E12 " + Pitch_Notations::Title_Of(Pitch_Notations::Notation_Code::E12)},
        {"%cents(3/2 + 3/2)", " 1403.910002"},
        {"%cents(3/2 + (3/2))", "%cents(3/2 + (3/2))"},
        {"%cents(3/2)", " 701.955001"},
    };
    for (const Case& c : cases) EXPECT_EQ(Scale_Callbacks::Do_Echo(c.text, 440.0), c.result) << c.text;
}
