// The search commands as typed, in-process: the tolerances, sizes and note names of CHORDS, the
// deviations of CHORDS/ODD_LIMIT, the ranges and stops of FIT/MODE, FIT/ALL_MODE and FIT/HARMONIC,
// and the parameters of DIVIDE/FIND. None of them changes the scale it searches.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "support/command_session.hpp"
#include "support/scale_text.hpp"

namespace {

using Scale_Text::Make;
using Scale_Text::Show;

const char* const Just_Major = "9/8 5/4 4/3 3/2 5/3 15/8 2/1";

struct SearchCommands : Command_Session {
    void SetUp() override {
        Command_Session::SetUp();
        Scale_Desktop::Max_Diff = 0.0;
    }
    void TearDown() override {
        Scale_Desktop::Max_Diff = 0.0;
        Scale_Desktop::Current_Attribute = Scale_Attribute::Attribute::CENTS;
        Command_Session::TearDown();
    }
    static void Set_Slot(int32_t k, const std::string& degrees) { Scale_Bounded::Copy(Make(degrees), Scale_Desktop::Slot(k)); }

    // The lines the last Run wrote, separators left out.
    Lines Output_Lines() const {
        Lines lines;
        std::istringstream in(Output());
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(line);
        return lines;
    }
    // The divisions that label the lines of a mode listing (" 12:  2 2 1 ...").
    std::vector<int> Divisions() const {
        std::vector<int> d;
        for (const std::string& line : Output_Lines()) d.push_back(std::stoi(line.substr(0, line.find(':'))));
        return d;
    }
    // The steps of one line of a mode listing.
    static std::vector<int> Steps_Of(const std::string& line) {
        std::istringstream in(line.substr(line.find(':') + 1, line.find("  ", line.find(':') + 3) - line.find(':') - 1));
        std::vector<int> steps;
        for (int v; in >> v;) steps.push_back(v);
        return steps;
    }
};

bool Starts(const std::string& line, const std::string& start) { return line.rfind(start, 0) == 0; }

}  // namespace

// ---- CHORDS ---------------------------------------------------------------------------------------

TEST_F(SearchCommands, ChordsConstrainedByTheMaximumDifference) {
    Set_Slot(0, "386.5 702.0 1200.0");  // a major triad a fifth of a cent and less off
    const std::string before = Show(Scale_Desktop::Current_Scale());
    EXPECT_TRUE(Run("chords 4 6").empty());
    EXPECT_EQ(Output_Lines().size(), 1u) << Output();
    EXPECT_TRUE(Starts(Output_Lines()[0], " 4:5:6    0-1-2       SD: 0.136 15:12:10 Major triad")) << Output();
    Run("chords/constrained 4 6");  // MAXDIFF 0: 1e-6 octave
    EXPECT_TRUE(Output_Lines().empty()) << Output();
    Scale_Desktop::Max_Diff = 0.2 / 1200.0;
    Run("chords/constrained 4 6");
    EXPECT_EQ(Output_Lines().size(), 1u) << Output();
    EXPECT_EQ(Show(Scale_Desktop::Current_Scale()), before);
}

TEST_F(SearchCommands, ChordsOfEverySizeAndWithNoteNames) {
    Set_Slot(0, "5/4 3/2 2/1");
    Run("chords 4 8 0");
    const Lines lines = Output_Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return Starts(l, " 4:5 "); }));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return Starts(l, " 4:5:6 "); }));
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return Starts(l, " 4:5:6:8"); }));
    Scale_Desktop::Current_Attribute = Scale_Attribute::Attribute::NOTATION;
    Run("chords 4 6");
    ASSERT_EQ(Output_Lines().size(), 2u) << Output();
    EXPECT_TRUE(Starts(Output_Lines()[1], "   C")) << Output();
    EXPECT_EQ(Run("chords 4 6 1"), Lines{"Invalid argument for operation"});
    EXPECT_EQ(Run("chords 0 6"), Lines{"Illegal parameter"});
}

TEST_F(SearchCommands, OddLimitChordsWithTheirDeviations) {
    Scale_Bounded::Copy(Scale_Text::Equal_Division(12), Scale_Desktop::Current_Scale());
    Scale_Desktop::Max_Diff = 15.0 / 1200.0;
    Run("chords/odd_limit 5");
    const Lines lines = Output_Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "Scale is equal tempered, only showing first degree.");
    // 4:5:6 in 12 equal steps, the third 13.686 cents sharp and the fifth 1.955 flat: "diff." at
    // column 26.
    const auto triad = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return Starts(l, " 0-4-7 "); });
    ASSERT_NE(triad, lines.end()) << Output();
    EXPECT_EQ(*triad, " 0-4-7        4:5:6      diff.  13.686,-1.955");
    EXPECT_TRUE(Starts(lines.back(), "Total of")) << Output();
    EXPECT_EQ(Run("chords/odd_limit 3001"), Lines{"Not enough memory to do operation"});
}

// ---- FIT/MODE, FIT/ALL_MODE -------------------------------------------------------------------------

TEST_F(SearchCommands, ModeFitOfAMemoryUpToItsEnd) {
    Set_Slot(1, Just_Major);
    Set_Slot(0, "3/2");
    Run("fit/mode 0 1");
    const std::vector<int> d = Divisions();
    ASSERT_GE(d.size(), 3u) << Output();
    EXPECT_EQ(d.front(), 7);
    EXPECT_TRUE(std::is_sorted(d.begin(), d.end()));
    EXPECT_LE(d.back(), 2400);  // no exact mode: the scan ends at the larger of 2400 and 90 * 7
    for (const std::string& line : Output_Lines()) {
        const std::vector<int> steps = Steps_Of(line);
        ASSERT_EQ(steps.size(), 7u) << line;
        EXPECT_EQ(std::accumulate(steps.begin(), steps.end(), 0, [](int g, int s) { return std::gcd(g, s); }), 1)
            << line;  // a doubled pattern belongs to the smaller division
    }
    EXPECT_EQ(Show(Scale_Desktop::Current_Scale()), "1/1 3/2");
}

TEST_F(SearchCommands, ModeFitRanges) {
    Set_Slot(0, "200.0 400.0 500.0 700.0 900.0 1100.0 1200.0");
    Run("fit/mode");
    EXPECT_EQ(Divisions().back(), 12);  // the exact mode ends the scan
    Set_Slot(0, Just_Major);
    Run("fit/mode -31");
    const std::vector<int> d = Divisions();
    ASSERT_FALSE(d.empty());
    EXPECT_GE(d.front(), 7);
    EXPECT_LE(d.back(), 31);
    Scale_Bounded::Copy(Scale_Text::Equal_Division(12), Scale_Desktop::Current_Scale());
    Run("fit/all_mode 10 20");
    EXPECT_EQ(Divisions(), (std::vector<int>{12, 13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(Run("fit/all_mode -1 20"), Lines{"Illegal parameter"});
    Set_Slot(0, "3/2");  // one note: no deviation
    Run("fit/mode 5");
    EXPECT_EQ(Output_Lines(), Lines{"  5:  5  SP   ME I SD: 0.0000 c. M: 0.0000 c. "});
}

// ---- FIT/HARMONIC -----------------------------------------------------------------------------------

TEST_F(SearchCommands, HarmonicFits) {
    Set_Slot(0, Just_Major);
    Run("fit/harmonic/minimax 8");  // the largest deviation: 4/3 against 11/8
    ASSERT_EQ(Output_Lines().size(), 1u) << Output();
    EXPECT_TRUE(Starts(Output_Lines()[0], " 8:9:10:11:12:13:15:16    MD: 53.2729 cents")) << Output();
    // A scan from harmonic 1 ends at the exact series on 8.
    Set_Slot(0, "9/8 10/8 11/8 12/8 13/8 14/8 15/8 2/1");
    Run("fit/harmonic");
    ASSERT_FALSE(Output_Lines().empty());
    EXPECT_EQ(Output_Lines().back(), " 8:9:10:11:12:13:14:15:16  H SD: 0.0000 cents");
    Set_Slot(0, "1/1");
    EXPECT_EQ(Run("fit/harmonic 3"), Lines{"Invalid argument for operation"});
    EXPECT_EQ(Run("fit/harmonic 3 99"), Lines{"Scale does not exist"});
}

// ---- DIVIDE/FIND ------------------------------------------------------------------------------------

TEST_F(SearchCommands, DivisionSearchParameters) {
    Run("divide/find \"3/2\" 2/1 2.0");  // every division within 2 cents
    const Lines within = Output_Lines();
    ASSERT_GE(within.size(), 5u);
    EXPECT_TRUE(Starts(within[2], " 12 : 7,"));
    EXPECT_TRUE(Starts(within[3], " 24 : 14,"));
    // The consistent form of the same routine: a step count of 7 keeps only 12.
    EXPECT_TRUE(Run("divide/consistent \"3/2\" 2/1 7").empty());
    ASSERT_EQ(Output_Lines().size(), 3u) << Output();
    EXPECT_TRUE(Starts(Output_Lines()[0], "p 12 : 7, 700.0000 cents,"));
    EXPECT_EQ(Run("divide/find 3/2 1/1"), Lines{"Invalid argument for operation"});
}
