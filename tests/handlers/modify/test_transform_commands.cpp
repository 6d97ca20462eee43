// The transforming commands as typed, in process: the slot that a command names (and only that
// one) changes, a slot left empty loses its description, the random selections keep what they
// promise, SORT/ATTRIBUTE reports the attribute it sorts by, and UNIQUE/MAPPING sets the keyboard
// mapping without touching a scale.
#include <gtest/gtest.h>

#include <string>

#include "desktop/scale_desktop.hpp"
#include "foundation/random_numbers.hpp"
#include "interpreter/globals.hpp"
#include "model/note_map.hpp"
#include "support/command_session.hpp"
#include "support/scale_text.hpp"

namespace {

using Scale_Text::Make;
using Scale_Text::Show;

// Run gives back the messages of a command, so an empty result stands for success; Output holds
// the text it printed. Slot 0 is the current scale: the tests fill it with Set(0, ...) and read it
// through Slot(0) or Current_Scale alike.
struct TransformCommands : Command_Session {
    static std::string Slot(int32_t k) { return Show(Scale_Desktop::Slot(k)); }
    // The degrees are typed without 1/1, which Show puts in front as degree 0: "5/4 3/2 2/1" has a
    // Count of 3 and is shown as "1/1 5/4 3/2 2/1".
    static void Set(int32_t k, const std::string& degrees) { Scale_Bounded::Copy(Make(degrees), Scale_Desktop::Slot(k)); }
};

const std::string J = "9/8 5/4 4/3 3/2 5/3 15/8 2/1";
const std::string J_Shown = "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1";

}  // namespace

// Every form with a slot parameter works on that slot and leaves the current scale alone.
TEST_F(TransformCommands, SlotParametersNameTheScaleChanged) {
    struct Case {
        const char* line;
        const char* slot_1;  // slot 1 (J before) afterwards
    };
    // The last number of each line is the slot. Three results worked out: SORT/INTERVAL stacks the
    // steps of J from small to large, 16/15, then 16/15 * 16/15 = 256/225, then times 10/9 =
    // 512/405. UNCYCLE 4 climbs by degree 4, so degree 2 is degree 8 = 9/8 an octave up = 9/4.
    // LIMIT 3 turns the ratios with a 5 into cents, 5/4 into 386.314.
    const Case cases[] = {
        {"collapse 1 1", "1/1 9/8 10/9 16/15 9/8 10/9 9/8 16/15"},
        {"egalize 1 1", "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1"},
        {"discard/smallest 1", "1/1 9/8 4/3 3/2 5/3 2/1"},
        {"invert 7 0 1", "1/1 16/15 6/5 4/3 3/2 8/5 16/9 2/1"},
        {"invert/interval 0 1", "1/1 9/8 6/5 27/20 3/2 27/16 9/5 2/1"},
        {"invert/harmonic 1", "1/1 30/29 10/9 6/5 4/3 10/7 18/11 2/1"},
        {"flip 2 3 1", "1/1 4/27 5/9 9/2 2/3 5/2 10/27 3/1"},
        {"extend 3 1", "1/1 9/8 5/4 4/3"},
        {"exchange 1 2 1", "1/1 5/4 9/8 4/3 3/2 5/3 15/8 2/1"},
        {"limit 3 1", "1/1 9/8 386.314 4/3 3/2 884.359 1088.269 2/1"},
        {"sort/interval 1", "1/1 16/15 256/225 512/405 1024/729 128/81 16/9 2/1"},
        {"uncycle 4 0 1", "1/1 3/2 9/4 10/3 5/1 15/2 32/3 2/1"},
    };
    for (const Case& c : cases) {
        // Slot 0 gets a scale other than J, so a command that worked on the current scale by
        // mistake would show in both comparisons. Both slots are filled anew because the previous
        // case changed slot 1.
        Set(0, "5/4 3/2 2/1");
        Set(1, J);
        EXPECT_TRUE(Run(c.line).empty()) << c.line;
        EXPECT_EQ(Slot(1), c.slot_1) << c.line;
        EXPECT_EQ(Slot(0), "1/1 5/4 3/2 2/1") << c.line;
    }
}

TEST_F(TransformCommands, ASlotLeftEmptyLosesItsDescription) {
    // Three ways to lose every degree: no degree of J is within the prime limit 1, a length of 0,
    // and an attribute maximum of 0.
    for (const char* line : {"limit/delete 1 2", "extend 0 2", "limit/max_attrib 0 2"}) {
        Set(2, J);
        Scale_Desktop::Set_Description(2, "just major");
        EXPECT_TRUE(Run(line).empty()) << line;
        EXPECT_EQ(Scale_Desktop::Slot(2).Count(), 0) << line;
        EXPECT_EQ(Scale_Desktop::Description_Of(2), "") << line;
    }
    // A slot that keeps degrees keeps its description.
    Set(2, J);
    Scale_Desktop::Set_Description(2, "just major");
    // Only 5/4, 5/3 and 15/8 contain the prime 5 and go; four degrees are left.
    EXPECT_TRUE(Run("limit/delete 3 2").empty());
    EXPECT_EQ(Slot(2), "1/1 9/8 4/3 3/2 2/1");
    EXPECT_EQ(Scale_Desktop::Description_Of(2), "just major");
}

TEST_F(TransformCommands, RefusedCommandsLowerTheScaleChangedFlag) {
    Set(0, "3/2");
    // Each is refused for its own reason: 4 is not a prime; a generator of 2 shares the factor 2
    // with the four degrees, so its chain would close early; the attribute PRIMES has no single
    // value to compare with 1.
    for (const char* line : {"flip 4 5", "uncycle 2", "limit/attribute 1"}) {
        if (std::string(line) == "limit/attribute 1") Run("set attribute primes");
        Set(0, "9/8 5/4 3/2 2/1");
        Run(line);
        EXPECT_FALSE(Globals::Scale_Changed) << line;
        EXPECT_EQ(Slot(0), "1/1 9/8 5/4 3/2 2/1") << line;
    }
    Set(0, "9/8 5/4 3/2 2/1");
    // A command that succeeds must raise the flag, otherwise the checks above would also pass with
    // a flag that is never set.
    Run("invert");
    EXPECT_TRUE(Globals::Scale_Changed);
}

TEST_F(TransformCommands, SortByAnAttribute) {
    Set(0, "9/8 5/4 3/2 5/3 2/1");
    Run("set attribute denominator");
    EXPECT_TRUE(Run("sort/attribute").empty());
    EXPECT_NE(Output().find("Current attribute is DENOMINATOR"), std::string::npos) << Output();
    // The denominators rise 1, 1, 2, 3, 4, 8. Degree 0 stays in front and takes no part in the
    // sort.
    EXPECT_EQ(Slot(0), "1/1 2/1 3/2 5/3 5/4 9/8");
    // The prime factors give no order: the scale stays.
    Set(0, "9/8 5/4 3/2 5/3 2/1");
    Run("set attribute primes");
    EXPECT_EQ(Run("sort/attribute"), Lines{"Invalid attribute for operation"});
    EXPECT_EQ(Slot(0), "1/1 9/8 5/4 3/2 5/3 2/1");
    // SORT puts the degrees in rising order again.
    Set(0, "3/2 9/8 2/1");
    EXPECT_TRUE(Run("sort").empty());
    EXPECT_EQ(Slot(0), "1/1 9/8 3/2 2/1");
}

TEST_F(TransformCommands, UniqueMappingPlaysTheDistinctPitches) {
    Set(3, "5/4 5/4 3/2 2/1");
    Set(0, J);
    EXPECT_TRUE(Run("unique/mapping 3").empty());
    // This reference is read again after the second UNIQUE/MAPPING, so it has to follow the
    // current mapping; a copy would still show the first one.
    const Note_Map::Key_Map& map = Scale_Desktop::Current_Map();
    EXPECT_EQ(Note_Map::Size(map), 4);
    EXPECT_EQ(Note_Map::Get_Entry(map, 1), 1);
    EXPECT_EQ(Note_Map::Get_Entry(map, 2), 1) << "the repeated 5/4 plays the first one";
    EXPECT_EQ(Note_Map::Get_Entry(map, 3), 2);
    // The period of the three distinct pitches is their degree 3.
    EXPECT_EQ(Note_Map::Octave_Degree(map), 3);
    EXPECT_EQ(Slot(3), "1/1 5/4 5/4 3/2 2/1");
    EXPECT_EQ(Slot(0), J_Shown);
    // Without repeated pitches every degree plays itself.
    Set(3, "5/4 3/2 2/1");
    EXPECT_TRUE(Run("unique/mapping 3").empty());
    EXPECT_EQ(Note_Map::Size(map), 3);
    EXPECT_EQ(Note_Map::Octave_Degree(map), 3);
    EXPECT_EQ(Note_Map::Get_Entry(map, 2), 2);
    // An argument that is not a slot number is taken as the name of a scale file.
    EXPECT_EQ(Run("unique/mapping missing"), Lines{"Scale file not found: missing"});
}

TEST_F(TransformCommands, RandomSelectionsKeepWhatTheyPromise) {
    // A fixed seed makes the twenty draws the same in each run, so a failure can be repeated.
    Random_Numbers::Reset_With_Seed(66);
    for (int round = 0; round < 20; ++round) {
        Scale_Bounded::Copy(Scale_Text::Equal_Division(12), Scale_Desktop::Current_Scale());
        EXPECT_TRUE(Run("sample/random 5").empty());
        const Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
        // ASSERT ends the test here, since the loop below relies on the count. Strictly rising
        // neighbours show that no degree was drawn twice and that the order was kept.
        ASSERT_EQ(s.Count(), 5);
        const std::string steps = Scale_Text::Division_Steps(s, 12);
        for (int32_t d = 1; d < s.Count(); ++d)
            EXPECT_LT(Scale_Bounded::Octaves_Of(s, d), Scale_Bounded::Octaves_Of(s, d + 1)) << steps;
    }
    Scale_Bounded::Copy(Scale_Text::Equal_Division(12), Scale_Desktop::Current_Scale());
    EXPECT_TRUE(Run("sample/random 0").empty());
    EXPECT_EQ(Scale_Desktop::Current_Length(), 0);
    // The scale is filled again because the previous command emptied it; otherwise the length 0
    // would prove nothing about SIEVE/RANDOM.
    Scale_Bounded::Copy(Scale_Text::Equal_Division(12), Scale_Desktop::Current_Scale());
    EXPECT_TRUE(Run("sieve/random 0").empty());
    EXPECT_EQ(Scale_Desktop::Current_Length(), 0);
}

TEST_F(TransformCommands, FurtherForms) {
    struct Case {
        const char* before;
        const char* line;
        const char* after;
    };
    // No line names a slot to change, so slot 0 changes. MOVE/MINIMAX 0 matches the scale with
    // itself and finds nothing to shift. MOVE/LENGTH/ABSOLUTE 3/2 works on string lengths: 2/1
    // shortens the string by 1/2 and 3/2 by 1/3, so every shortening is multiplied by 2/3, and 5/4
    // (1/5) becomes 2/15, length 13/15, pitch 15/13. DISCARD/EQUAL 10/9 drops 5/4, which lies 10/9
    // above 9/8.
    const Case cases[] = {
        // 7.5 notes round to 8.
        {"9/8 5/4 3/2 5/3 2/1", "extend/relative 3/2", "1/1 9/8 5/4 3/2 5/3 2/1 9/4 5/2 3/1"},
        // The cents pitch reaching 3/1 becomes the exact 3/1.
        {"1200.0 1901.955", "extend/absolute 3/1", "1/1 1200.000 3/1"},
        {"1200.0 1901.955", "extend/absolute 4/1", "1/1 1200.000 1901.955 3101.955"},
        {"9/8 5/4 3/2 2/1", "move/minimax 0", "1/1 9/8 5/4 3/2 2/1"},
        {"5/4 3/2 2/1", "move/length/absolute 3/2", "1/1 15/13 9/7 3/2"},
        {"5/4 3/2 2/1", "move 9/8 0", "1/1 9/8 45/32 27/16 9/4"},
        {"9/8 5/4 3/2 2/1", "discard/equal 10/9", "1/1 9/8 3/2 2/1"},
        {"9/8 5/4 3/2 2/1", "discard/nonsuper", "1/1 9/8 5/4 3/2 2/1"},
        // The step 6/5 .. 2/1 is no superparticular ratio: its upper degree goes.
        {"9/8 6/5 2/1", "discard/nonsuper", "1/1 9/8 6/5"},
        {"5/4 3/2 2/1", "egalize/schroter", "1/1 19/15 8/5 2/1"},
        {"5/4 3/2 2/1", "unique", "1/1 5/4 3/2 2/1"},
        {"9/8 5/4 3/2 5/3 2/1", "uncycle/nearest 3/2", "1/1 3/2 9/4 10/3 5/1 2/1"},
        {"5/4 3/2 2/1", "exchange/equal 5/4 6/5", "1/1 6/5 3/2 2/1"},
    };
    for (const Case& c : cases) {
        Set(0, c.before);
        EXPECT_TRUE(Run(c.line).empty()) << c.line;
        EXPECT_EQ(Slot(0), c.after) << c.line;
    }
}

TEST_F(TransformCommands, UncycleCountingDown) {
    Scale_Bounded::Copy(Scale_Text::Equal_Division(12), Scale_Desktop::Current_Scale());
    EXPECT_TRUE(Run("uncycle 7 2").empty());
    const Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
    ASSERT_EQ(s.Count(), 12);
    // Degree 0 is the lowest chain tone; the former 1/1 lies two fifths above it.
    EXPECT_NEAR(Scale_Bounded::Octaves_Of(s, 2), 14.0 / 12.0, 1e-9);
    // Degree d is d fifths of 7 steps above degree 0, up to 77/12 octaves at degree 11. Degree 12
    // is left out because it holds the scale's own period, not a chain tone.
    for (int32_t d = 1; d < 12; ++d) EXPECT_NEAR(Scale_Bounded::Octaves_Of(s, d), 7.0 * d / 12.0, 1e-9) << d;
}

TEST_F(TransformCommands, LogarithmsBecomeRealRatios) {
    Set(0, "5/4 3/2 2/1");
    EXPECT_TRUE(Run("exponentiate/logarithmic 1").empty());
    const Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
    ASSERT_EQ(s.Count(), 3);
    EXPECT_NEAR(Scale_Bounded::Linear_Of(s, 3), 1.584963, 1e-6) << "2/1 + 1 = 3, log2 3";
    // 1/1 + 1 = 2 and log2 2 = 1, so the base needs no correction here.
    EXPECT_NEAR(Scale_Bounded::Linear_Of(s, 0), 1.0, 1e-12);
    // With the first degree 2, degree 1 keeps its ratio and no new base is set.
    Set(0, "5/4 3/2 2/1");
    EXPECT_TRUE(Run("exponentiate/logarithmic 0 2/1 2").empty());
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Pitch_Of(s, 1)), "5/4");
    // With nothing added, 2/1 becomes log2 2 = 1, a unison at the top of the scale.
    EXPECT_NEAR(Scale_Bounded::Linear_Of(s, 3), 1.0, 1e-12);
}

TEST_F(TransformCommands, KeyByDegreeOrNoteName) {
    Scale_Bounded::Copy(Scale_Text::Equal_Division(12), Scale_Desktop::Current_Scale());
    EXPECT_TRUE(Run("move/key 4").empty());
    // The result is kept as text because the second command overwrites the same slot.
    const std::string by_degree = Slot(0);
    Scale_Bounded::Copy(Scale_Text::Equal_Division(12), Scale_Desktop::Current_Scale());
    EXPECT_TRUE(Run("move/key E").empty());
    EXPECT_EQ(Slot(0), by_degree);
    // Without this check, two commands that both left the scale alone would agree as well.
    EXPECT_NE(by_degree, Show(Scale_Text::Equal_Division(12)));
    // The scale has twelve degrees, so 13 lies beyond the last one.
    EXPECT_EQ(Run("move/key 13"), Lines{"Illegal position"});
}
