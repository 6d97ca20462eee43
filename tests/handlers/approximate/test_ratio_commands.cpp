// The RATIO family as typed, in-process: RATIO/LIMITED within exponent limits set through the
// prime tables, what pitch memory 0 keeps after each form (and after a refused command), and
// the stop key in the searches.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "support/command_session.hpp"

namespace {

// Types RATIO and CONVERGENTS lines into an in-process session and checks what comes back by up to
// three routes: the status lines from Run, the text in Output, and pitch memory 0. An accepted
// command returns no status line; a refused or stopped one returns one. Exponent limits and the
// event pump live outside the fixture, so they would carry over from test to test. The prime
// tables are therefore initialized before and after each test, and the pump is removed at the end.
struct RatioCommands : Command_Session {
    void SetUp() override {
        Command_Session::SetUp();
        Harmonicity::Initialize();
    }
    void TearDown() override {
        Control_C::Set_Event_Pump(nullptr);
        Harmonicity::Initialize();
        Command_Session::TearDown();
    }
    Lines Output_Lines() const {
        Lines lines;
        std::istringstream in(Output());
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(line);
        return lines;
    }
    std::string Memory_0() const { return Pitches::Image(Scale_Desktop::Pitch_Memory(0), true, 4); }
};

TEST_F(RatioCommands, LimitedWithoutOddPrimesGivesPowersOfTwo) {
    for (int32_t i = 2; i <= Harmonicity::Prime_Count(); ++i) Harmonicity::Set_Exponent_Limits(i, 0, 0);
    for (const char* line : {"ratio/limited 700.0", "ratio/limited 3/2", "ratio/limited 1900.0"}) {
        EXPECT_EQ(Run(line), Lines{}) << line;
        const Lines lines = Output_Lines();
        // Each prime limit prints three lines: heading, ratio and distance. A failed count must
        // stop the test, because the lines are indexed next.
        ASSERT_EQ(lines.size(), 3u) << line << Output();
        EXPECT_EQ(lines[0], "Limit 2:") << line;
        // The two spaces after the ratio end it; its leading space stays. With powers of two only,
        // 1900 cents is nearest 4/1 (500 away, against 700 for 2/1).
        const std::string ratio = lines[1].substr(0, lines[1].find("  "));
        EXPECT_TRUE(ratio == " 1/1" || ratio == " 2/1" || ratio == " 4/1") << line << ": " << lines[1];
    }
    // The plain form ignores the limits.
    Run("ratio 700.0");
    EXPECT_EQ(Memory_0(), " 16823807/11228544");
}

TEST_F(RatioCommands, LimitedExponentsNarrowTheSearch) {
    // Only 3^-1 .. 3^1 and 5^0 .. 5^1: near 700 cents the best is 3/2.
    Harmonicity::Set_Exponent_Limits(2, -1, 1);
    Harmonicity::Set_Exponent_Limits(3, 0, 1);
    for (int32_t i = 4; i <= Harmonicity::Prime_Count(); ++i) Harmonicity::Set_Exponent_Limits(i, 0, 0);
    Run("ratio/limited 700.0");
    const Lines lines = Output_Lines();
    // Two blocks of three lines. No block for 5 follows, since 5/4, 5/3 and 15/8 all lie further
    // from 700 cents than 3/2.
    ASSERT_EQ(lines.size(), 6u) << Output();
    EXPECT_EQ(lines[3], "Limit 3:");
    EXPECT_EQ(Memory_0(), " 3/2");
    Run("ratio/limited/nooutput 5/4");
    EXPECT_EQ(Output(), "");
    EXPECT_EQ(Memory_0(), " 5/4");
}

TEST_F(RatioCommands, EveryFormLeavesItsResultInMemoryZero) {
    struct Case {
        const char* line;
        const char* memory;
    };
    // In the last row the 2 ends the descent after two nodes, 1/1 and 2/1, before 5/3 is reached.
    const Case cases[] = {
        {"ratio/nooutput 700.0", " 16823807/11228544"},
        {"ratio/super/nooutput 3/2", " 3/2"},
        {"ratio/super F1.7 2", " 5/3"},
        {"ratio/super/limited F1.0135 5", " 81/80"},
        {"ratio/farey F1.5 10", " 3/2"},
        {"ratio/farey/nooutput 7/5 20", " 7/5"},
        {"ratio/stern 5/3", " 5/3"},
        {"ratio/stern 5/3 2", " 2/1"},
    };
    for (const Case& c : cases) {
        // No case expects 1/1, so a command that stored nothing cannot pass on the previous case's
        // result.
        Scale_Desktop::Pitch_Memory(0) = Pitches::Unison;
        EXPECT_EQ(Run(c.line), Lines{}) << c.line;
        EXPECT_EQ(Memory_0(), c.memory) << c.line;
    }
    // A refused command keeps what memory 0 held.
    Run("ratio/nooutput 700.0");
    for (const char* line : {"ratio 700.0 1", "ratio/farey 3/2 0", "ratio/super 3/2 x", "ratio/parents 700.0"}) {
        EXPECT_EQ(Run(line).size(), 1u) << line;
        EXPECT_EQ(Memory_0(), " 16823807/11228544") << line;
    }
}

TEST_F(RatioCommands, StopEndsTheLongSearches) {
    for (const char* line : {"ratio 700.0", "ratio/farey/nooutput 3/2 100000000", "ratio/stern 2147483647/2147483646",
                             "convergents/semi 3.14159"}) {
        int pumps = 0;
        Control_C::Set_Event_Pump([&pumps] {
            // Testing for exactly 5 requests the break once per command, after the search has
            // already started pumping.
            if (++pumps == 5) Control_C::Request_Break();
        });
        const Lines statuses = Run(line);
        // The pump refers to the local counter, so it has to go before this iteration ends.
        Control_C::Set_Event_Pump(nullptr);
        EXPECT_EQ(statuses, Lines{"Cancelled"}) << line;
        EXPECT_TRUE(Scale_Callbacks::Command_Cancelled) << line;
    }
}

}  // namespace
