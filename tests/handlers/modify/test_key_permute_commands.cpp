// KEY and PERMUTE in-process: what a console script cannot reach or see (the stop key during the
// exhaustive searches, scale memories as targets, random results, the offset pitch, the change
// flags and descriptions).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "interpreter/globals.hpp"
#include "model/scale_utilities.hpp"
#include "support/command_session.hpp"
#include "support/scale_text.hpp"

namespace {

using Scale_Text::Make;
using Scale_Text::Show;

// Its steps are 9/8 10/9 16/15 9/8 10/9 9/8 16/15. No two rotations of this sequence are alike,
// which the random test relies on.
const char* const Just_Major = "9/8 5/4 4/3 3/2 5/3 15/8 2/1";
// The steps 11/10 .. 20/19 in ascending order: ten distinct steps, 10! orders.
const char* const Ten_Steps = "11/10 6/5 13/10 7/5 3/2 8/5 17/10 9/5 19/10 2/1";

// The image of a pitch without its leading blank.
std::string Image(const Pitches::Pitch& p) {
    const std::string image = Pitches::Image(p, false, 4);
    // An image made only of blanks would make substr throw, as find_first_not_of then returns
    // npos.
    return image.substr(image.find_first_not_of(' '));
}

struct KeyPermuteCommands : Command_Session {
    // The pump and the offset are global and outlast the fixture, so they are put back here even
    // when a test stops early.
    void TearDown() override {
        Control_C::Set_Event_Pump(nullptr);
        Scale_Desktop::Offset_Pitch = Scale_Desktop::Saved_Offset = Pitches::Unison;
        Command_Session::TearDown();
    }
    // The text leaves out 1/1, but Slot_Text shows it: "3/2 2/1" is read back as "1/1 3/2 2/1".
    static void Set_Slot(int32_t k, const std::string& degrees) { Scale_Bounded::Copy(Make(degrees), Scale_Desktop::Slot(k)); }
    static std::string Slot_Text(int32_t k) { return Show(Scale_Desktop::Slot(k)); }
    // The steps of a slot, sorted: what every reordering keeps.
    static std::multiset<std::string> Steps_Of(int32_t k) {
        const Scale_Bounded::Pitch_Array steps = Scale_Utilities::Step_Sizes(Scale_Desktop::Slot(k));
        // A multiset, because steps repeat: a set would hold the three 9/8 of Just_Major once and
        // miss a lost step.
        std::multiset<std::string> images;
        for (int32_t i = steps.First(); i <= steps.Last(); ++i) images.insert(Image(steps(i)));
        return images;
    }
    // The rotations of a scale's text as KEY n gives them for n = 0 .. count - 1.
    std::set<std::string> Modes_Of(const std::string& degrees) {
        std::set<std::string> modes;
        const int32_t n = Make(degrees).Count();
        for (int32_t r = 0; r < n; ++r) {
            // KEY changes the slot in place, so each rotation must start from the original scale.
            // What slot 0 held before the call is lost.
            Set_Slot(0, degrees);
            Run(("key " + std::to_string(r)).c_str());
            modes.insert(Slot_Text(0));
        }
        return modes;
    }
};

TEST_F(KeyPermuteCommands, TheStopKeyEndsASearchAndLeavesTheSlot) {
    for (const char* line : {"permute/match 1", "permute/min_abs 1", "permute/attribute", "permute/intervals 1 5.0"}) {
        Set_Slot(0, Ten_Steps);
        // A reference that no order meets exactly, so that the search would see every order.
        Set_Slot(1, "105.0 320.0 480.0 590.0 690.0 810.0 930.0 1010.0 1110.0 2/1");
        // The break is requested at every call of the pump, so a search ends the first time it
        // polls. The pump is set after the slots are filled and removed before the result is read.
        Control_C::Set_Event_Pump([] { Control_C::Request_Break(); });
        EXPECT_EQ(Run(line).back(), "Cancelled") << line;
        Control_C::Set_Event_Pump(nullptr);
        EXPECT_EQ(Slot_Text(0), std::string("1/1 ") + Ten_Steps) << line;
    }
}

TEST_F(KeyPermuteCommands, AMemoryIsChangedInPlace) {
    Set_Slot(0, "3/2 2/1");
    Set_Slot(2, Just_Major);
    // The first step moves to the end, giving 10/9 16/15 9/8 10/9 9/8 16/15 9/8, whose running
    // products are the degrees expected below.
    Run("key 1 2");
    EXPECT_EQ(Slot_Text(2), "1/1 10/9 32/27 4/3 40/27 5/3 16/9 2/1");
    // Only the last two steps trade places, 16/15 9/8 becoming 9/8 16/15, so just the seventh
    // degree moves: 5/3 times 9/8 is 15/8.
    Run("permute 1 2");
    EXPECT_EQ(Slot_Text(2), "1/1 10/9 32/27 4/3 40/27 5/3 15/8 2/1");
    Run("permute/generator 3 1 2");
    Run("key/egalize 2");
    Run("permute/egalize 2");
    EXPECT_EQ(Steps_Of(2), (std::multiset<std::string>{"16/15", "16/15", "10/9", "10/9", "9/8", "9/8", "9/8"}));
    EXPECT_EQ(Slot_Text(0), "1/1 3/2 2/1");
}

TEST_F(KeyPermuteCommands, RandomKeysAndOrdersKeepTheScale) {
    // Must come before the loop, since it overwrites slot 0.
    const std::set<std::string> modes = Modes_Of(Just_Major);
    ASSERT_EQ(modes.size(), 7u);
    std::set<std::string> keys, orders;
    Set_Slot(3, Ten_Steps);
    const std::multiset<std::string> steps = Steps_Of(3);
    for (int k = 0; k < 40; ++k) {
        Set_Slot(0, Just_Major);
        Run("key/random");
        keys.insert(Slot_Text(0));
        EXPECT_EQ(modes.count(Slot_Text(0)), 1u) << Slot_Text(0);
        // Slot 3 is not refilled, so each shuffle starts from the order the previous one left.
        Run("permute/random 3");
        EXPECT_EQ(Steps_Of(3), steps);
        EXPECT_EQ(Image(Scale_Bounded::Period(Scale_Desktop::Slot(3))), "2/1");
        orders.insert(Slot_Text(3));
    }
    // Draws may repeat, so the bounds are loose: more than 3 of the 7 modes and more than 30
    // different orders in 40 runs.
    EXPECT_GT(keys.size(), 3u);
    EXPECT_GT(orders.size(), 30u);
}

TEST_F(KeyPermuteCommands, OffsetAndFrequencyKeepTheSoundingPitches) {
    Set_Slot(0, Just_Major);
    Run("key/offset 2");
    EXPECT_EQ(Image(Scale_Desktop::Offset_Pitch), "5/4");
    EXPECT_EQ(Image(Scale_Desktop::Saved_Offset), "1/1");
    // Each degree times the offset is an old pitch: 16/15 times 5/4 is 4/3, and 9/5 times 5/4 is
    // 9/4, the old 9/8 an octave up.
    EXPECT_EQ(Slot_Text(0), "1/1 16/15 6/5 4/3 3/2 8/5 9/5 2/1");
    // KEY -1 lowers the base frequency by the step below the base.
    Scale_Desktop::Base_Frequency = 264.0;
    Set_Slot(0, Just_Major);
    Run("key/frequency -1");
    // The last step of Just_Major is 2/1 over 15/8, or 16/15, so 264 Hz falls to 247.5 Hz.
    EXPECT_DOUBLE_EQ(Scale_Desktop::Base_Frequency, 264.0 * 15.0 / 16.0);
    EXPECT_DOUBLE_EQ(Scale_Desktop::Saved_Frequency, 264.0);
    // A failed name moves nothing.
    Run("key/frequency X");
    EXPECT_DOUBLE_EQ(Scale_Desktop::Base_Frequency, 264.0 * 15.0 / 16.0);
}

TEST_F(KeyPermuteCommands, KeyAllGivesEachModeTheDescription) {
    Set_Slot(0, "9/8 5/4 2/1");
    Scale_Desktop::Set_Description(0, "three notes");
    EXPECT_TRUE(Run("key/all 4").empty());
    // The steps are 9/8 10/9 8/5. Starting from the second gives 10/9 16/9 2/1, from the third 8/5
    // 9/5 2/1.
    EXPECT_EQ(Slot_Text(4), "1/1 10/9 16/9 2/1");
    EXPECT_EQ(Slot_Text(5), "1/1 8/5 9/5 2/1");
    EXPECT_EQ(Scale_Desktop::Description_Of(4), "three notes");
    EXPECT_EQ(Scale_Desktop::Description_Of(5), "three notes");
    // Three degrees have two modes besides the scale itself, so the third slot stays empty.
    EXPECT_EQ(Slot_Text(6), "1/1");
    EXPECT_EQ(Slot_Text(0), "1/1 9/8 5/4 2/1");
}

TEST_F(KeyPermuteCommands, FailuresLowerTheirChangeFlags) {
    // The steps are 16/15 9/8 9/8. With two alike there are only three distinct orders, too few
    // for PERMUTE 5.
    Set_Slot(0, "16/15 6/5 27/20");
    EXPECT_EQ(Run("permute 5"), Lines{"No more permutations"});
    EXPECT_FALSE(Globals::Scale_Changed);
    EXPECT_EQ(Run("permute/generator 3"), Lines{"Illegal generator value"});
    EXPECT_FALSE(Globals::Scale_Changed);
    EXPECT_EQ(Run("key/mapping 0 qqq"), Lines{"Notation system does not exist"});
    EXPECT_FALSE(Globals::Mapping_Changed);
    EXPECT_TRUE(Run("permute").empty());
    // The one success shows that the flag does rise, which gives the false results above their
    // meaning.
    EXPECT_TRUE(Globals::Scale_Changed);
}

TEST_F(KeyPermuteCommands, TheAttributeLineComesFirstEvenWithoutAChange) {
    Set_Slot(0, "16/15 6/5 27/20");
    EXPECT_TRUE(Run("permute/attribute").empty());
    EXPECT_NE(Output().find("Current attribute is CENTS"), std::string::npos) << Output();
    EXPECT_EQ(Slot_Text(0), "1/1 16/15 6/5 27/20");
    EXPECT_TRUE(Run("key/attribute").empty());
    EXPECT_NE(Output().find("Current attribute is CENTS"), std::string::npos) << Output();
    // KEY/ROOT rates by MANN and says nothing.
    EXPECT_TRUE(Run("key/root").empty());
    // This can hold only if Output leaves out earlier runs, as both commands above wrote that
    // line.
    EXPECT_EQ(Output().find("Current attribute is"), std::string::npos) << Output();
}

}  // namespace
