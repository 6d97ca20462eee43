// The EQUALTEMP searches as typed: the endless lists of /CONSISTENT and /UNIQUE (stopped after
// the lines checked), and the ratios that /VANISH and /SUPERVANISH put in the current scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "support/command_session.hpp"
#include "support/equaltemp_lists.hpp"
#include "support/scale_text.hpp"

namespace {

using Scale_Text::Show;

struct EqualtempSearches : Command_Session {
    void TearDown() override {
        Control_C::Set_Event_Pump(nullptr);
        Scale_Desktop::Max_Diff = 0.0;
        Command_Session::TearDown();
    }
    // Runs an endless list and presses Stop once it has written Count lines; gives its lines.
    std::string List(const char* line, size_t count) {
        Control_C::Set_Event_Pump([this, count] {
            if (capture.Lines().size() - lines_before_ >= count) Control_C::Request_Break();
        });
        lines_before_ = capture.Lines().size();
        statuses_ = Run(line);
        Control_C::Set_Event_Pump(nullptr);
        return Output();
    }
    std::vector<std::string> statuses_;
    size_t lines_before_ = 0;

    static std::string Current() { return Show(Scale_Desktop::Current_Scale()); }
};

}  // namespace

TEST_F(EqualtempSearches, ConsistentDivisionsOfTheOctave) {
    EXPECT_EQ(List("equaltemp/consistent 9", 13), Equaltemp_Lists::Consistent_9);
    EXPECT_EQ(statuses_, Lines{"Cancelled"});
    EXPECT_TRUE(Scale_Callbacks::Command_Cancelled);
}

TEST_F(EqualtempSearches, TheLevelIsLeftOutOnlyForEvenLimitsOfTheOctave) {
    EXPECT_EQ(List("equaltemp/consistent 10", 2),
              " 5: limit = 10, step = 240.00000000 cents\n"
              " 12: limit = 10, step = 100.00000000 cents\n");
    EXPECT_EQ(List("equaltemp/consistent 10 3/1", 2),
              " 8: limit = 10, level of 10 = 1, step = 237.74437511 cents\n"
              " 19: limit = 10, level of 10 = 1, step = 100.10289478 cents\n");
    // A division whose worst error is 0 has an infinite level.
    EXPECT_EQ(List("equaltemp/consistent 1", 1), " 2: limit = 4, level of 1 = inf., step = 600.00000000 cents\n");
}

TEST_F(EqualtempSearches, UniqueDivisions) {
    EXPECT_EQ(List("equaltemp/unique 6", 11), Equaltemp_Lists::Unique_6);
    // The list may start later.
    EXPECT_EQ(List("equaltemp/unique 6 2/1 14", 1), " 14: unique limit = 7, step = 85.71428571 cents\n");
    EXPECT_EQ(statuses_, Lines{"Cancelled"});
}

TEST_F(EqualtempSearches, QuittingThePagerEndsAList) {
    capture.Set_Page(80, 4);
    Run("set pause on");
    capture.Answer("q");
    EXPECT_EQ(Run("equaltemp/unique 6").back(), "Cancelled");
    EXPECT_EQ(capture.Questions().size(), 1u);
    EXPECT_EQ(capture.Unanswered_Questions(), 0);
    EXPECT_NE(Output().find(" 9: unique limit = 6"), std::string::npos);
}

TEST_F(EqualtempSearches, ListsRefuseBadParameters) {
    for (const char* line : {"equaltemp/consistent 0", "equaltemp/consistent x", "equaltemp/consistent 9 1/1",
                             "equaltemp/unique 6 2/1 0", "equaltemp/unique 6 what"})
        EXPECT_EQ(Run(line), Lines{"Illegal parameter"}) << line;
    EXPECT_EQ(Output(), "");
}

TEST_F(EqualtempSearches, SuperparticularCommas) {
    Run("equaltemp 5");
    EXPECT_TRUE(Run("equaltemp/supervanish 12 7").empty());
    EXPECT_EQ(Current(), "1/1 81/80 36/35 50/49 64/63 126/125 225/224");
    Run("equaltemp/supervanish 12 5");
    EXPECT_EQ(Current(), "1/1 81/80");
    // A limit between primes stops at the first prime above it; 2 is always searched.
    Run("equaltemp/supervanish 12 6");
    EXPECT_EQ(Current(), "1/1 81/80");
    Run("equaltemp/supervanish 12 1 2/1 12");
    EXPECT_EQ(Current(), "1/1 2/1");
    // Superparticular ratios of one step: the third parameter holds the interval and the steps.
    Run("equaltemp/supervanish 12 5 2/1 1");
    EXPECT_EQ(Current(), "1/1 16/15 25/24");
    EXPECT_EQ(Run("equaltemp/supervanish 12 42"), Lines{});
    const std::string up_to_41 = Current();
    EXPECT_EQ(Run("equaltemp/supervanish 12 43"), Lines{"Not a prime or too high a prime number"});
    EXPECT_EQ(Current(), up_to_41) << "the ratios found stay";
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
}

TEST_F(EqualtempSearches, SuperparticularRatiosAreAppendedOnce) {
    // With steps of a thousand octaves every ratio maps to 0 steps: the whole table, once each
    // (the table of 37 lists 13147876/13147875 twice).
    Run("equaltemp/supervanish 0.001 41");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 1 + 3 + 6 + 13 + 17 + 28 + 40 + 59 + 74 + 104 + 137 + 170 + 214);
    const std::vector<std::string> words = Scale_Text::Words(Current());
    EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), words.size());
    EXPECT_EQ(words[1], "2/1");
    EXPECT_EQ(words.back(), "1075774401/1075774400");
}

TEST_F(EqualtempSearches, CommasOfTwelveSteps) {
    Run("equaltemp 5");
    EXPECT_EQ(Run("equaltemp/vanish 12 5"), Lines{std::string(Scale_Win_Interface::Please_Wait_Text)})
        << "nothing is written but the busy notice";
    EXPECT_EQ(Current(),
              "1/1 1358954496/1220703125 53747712/48828125 10616832/9765625 2125764/1953125 33554432/31640625 "
              "536870912/512578125 82944/78125 43046721/40000000 531441/500000 262144/253125 6561/6250 648/625 "
              "67108864/66430125 128/125 2048/2025 81/80 43046721/41943040 531441/524288 32805/32768");
    Run("equaltemp/vanish 12 7");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 256);
    // The smallest prime >= 6 is 7.
    Run("equaltemp/vanish 12 6");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 256);
    // Two alone: only 2/1 can be a whole number of steps.
    Run("equaltemp/vanish 12 2 2/1 12");
    EXPECT_EQ(Current(), "1/1 2/1");
}

TEST_F(EqualtempSearches, MoreRatiosThanTheScaleHoldsOverflowAndKeepTheFirst) {
    Run("equaltemp/vanish 12 7");
    const std::string seven_limit_first = Scale_Text::Words(Current())[1];
    EXPECT_EQ(Run("equaltemp/vanish 12 11").back(), "Overflow in scale size");
    EXPECT_EQ(Scale_Desktop::Current_Length(), Scale_Desktop::Max_Scale_Size());
    EXPECT_EQ(Scale_Text::Words(Current())[1], "478515625/428717762");
    EXPECT_NE(Scale_Text::Words(Current())[1], seven_limit_first);
    // The scale before the command comes back with UNDO.
    Run("equaltemp 5");
    Run("equaltemp/vanish 12 5");
    Run("undo");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 5);
}

TEST_F(EqualtempSearches, TheWindowAndTheTarget) {
    // One step: every ratio maps to 1 step and lies between 0 and 2 steps.
    Run("equaltemp/vanish 12 5 2/1 1");
    const std::vector<std::string> one_step = Scale_Text::Words(Current());
    EXPECT_NE(std::find(one_step.begin(), one_step.end(), "16/15"), one_step.end());
    EXPECT_NE(std::find(one_step.begin(), one_step.end(), "25/24"), one_step.end());
    for (int32_t d = 1; d <= Scale_Desktop::Current_Length(); ++d) {
        const double cents = 1200.0 * Scale_Bounded::Octaves_Of(Scale_Desktop::Current_Scale(), d);
        EXPECT_GE(cents, 0.0);
        EXPECT_LE(cents, 200.0 + 1e-9);
    }
    // MAXDIFF narrows the window: 0 .. 20 cents.
    Scale_Desktop::Max_Diff = 10.0 / 1200.0;
    Run("equaltemp/vanish 12 5");
    EXPECT_EQ(Current(), "1/1 67108864/66430125 2048/2025 32805/32768");
}

TEST_F(EqualtempSearches, VanishRefusesBadParametersAndKeepsTheScale) {
    Run("equaltemp 5");
    const std::string before = Current();
    for (const char* line : {"equaltemp/vanish 12 1", "equaltemp/vanish 12 0", "equaltemp/vanish x 5",
                             "equaltemp/vanish 0 5", "equaltemp/vanish 12 5 1/1", "equaltemp/vanish 12 5 2/1 x",
                             "equaltemp/supervanish 12 0", "equaltemp/supervanish 12 5 1/1"})
        EXPECT_EQ(Run(line), Lines{"Illegal parameter"}) << line;
    EXPECT_EQ(Current(), before);
}

TEST_F(EqualtempSearches, AStopEndsTheSearch) {
    Run("equaltemp 5");
    Control_C::Set_Event_Pump([] { Control_C::Request_Break(); });
    EXPECT_EQ(Run("equaltemp/vanish 12 29").back(), "Cancelled");
    EXPECT_TRUE(Scale_Callbacks::Command_Cancelled);
    Control_C::Set_Event_Pump(nullptr);
    Run("undo");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 5);
}
