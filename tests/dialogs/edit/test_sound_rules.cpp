// The sound windows' rules that need no widgets: the program history ring, the controller
// sliders' numbers, names and snapping, and the relay window's method rules.
#include <gtest/gtest.h>

#include <vector>

#include "dialogs/edit/controller_dialog_sliders.hpp"
#include "dialogs/tools/relay_dialog_settings.hpp"
#include "dialogs/edit/sound_dialog_history.hpp"

namespace {

namespace Ring = Sound_Dialog_Pkg::Callbacks::Program_Ring;
using Ring::Direction;

// Positions and the anchor count from 1, and 0 means an empty ring. The ring holds three items
// here, so the fourth Insert is the first that cannot fit.
TEST(Program_Ring, InsertMovesTheAnchorWithItsItemAndFullOrEmptyRingsRaise) {
    Ring::Ring ring(3);
    EXPECT_THROW(ring.Rotate(Direction::Forward), Ring::ROTATE_ERROR);
    // The cast drops the value, since only the exception matters: an empty ring has no current
    // item to return.
    EXPECT_THROW((void)ring.Current(), Ring::ROTATE_ERROR);
    ring.Insert(4);
    EXPECT_EQ(ring.Position(), 1);
    EXPECT_EQ(ring.Anchor(), 1);
    // The new item takes position 1 and becomes current, pushing 4 to position 2. The anchor stays
    // with its item 4, so it goes from 1 to 2.
    ring.Insert(6);  // at the position, before the anchor's item
    EXPECT_EQ(ring.Items(), (std::vector<int>{6, 4}));
    EXPECT_EQ(ring.Anchor(), 2);
    EXPECT_EQ(ring.Current(), 6);
    ring.Rotate(Direction::Backward);  // before the first comes the last
    EXPECT_EQ(ring.Current(), 4);
    ring.Rotate(Direction::Forward);  // after the last comes the first
    EXPECT_EQ(ring.Current(), 6);
    ring.Insert(8);
    EXPECT_THROW(ring.Insert(9), Ring::OVERFLOW);
    ring.Clear();
    EXPECT_EQ(ring.Length(), 0);
    EXPECT_EQ(ring.Position(), 0);
    // A capacity of zero or less falls back to 128 instead of making a ring that can hold nothing.
    EXPECT_EQ(Ring::Ring(0).Capacity(), 128);
    EXPECT_EQ(Ring::Ring(-5).Capacity(), 128);
}

// Program 5 at the first building, then 9 and 5 chosen: the walks of the two arrow buttons.
TEST(Program_Ring, WalksSkipTheShownProgramAndWrapAround) {
    // The ring ends up as 5, 9, 5, so its first and last items are equal and become neighbours
    // where the walk wraps. A step that lands on the program already shown goes on to the next
    // item. Forward from the last 5 therefore passes the first 5 and gives 9.
    struct Case {
        Direction direction;
        std::vector<int> expected;
    };
    for (const Case& c : {Case{Direction::Forward, {9, 5, 9, 5}}, Case{Direction::Backward, {9, 5, 9}}}) {
        Ring::Ring ring(128);
        ring.Insert(5);
        ring.Record(9);
        ring.Record(5);
        EXPECT_EQ(ring.Items(), (std::vector<int>{5, 9, 5}));
        int shown = 5;
        std::vector<int> walked;
        // Each result is fed back as the shown program, because Step compares against it to decide
        // what to skip.
        for (std::size_t i = 0; i < c.expected.size(); ++i) walked.push_back(shown = ring.Step(c.direction, shown));
        EXPECT_EQ(walked, c.expected);
        EXPECT_EQ(ring.Items(), (std::vector<int>{5, 9, 5})) << "walking changes no item";
    }
}

TEST(Program_Ring, OneItemWalksNowhereAndAFullRingRecordsNothing) {
    Ring::Ring one(128);
    one.Insert(3);
    // No other program exists to stop at, so the step must still end and return the shown one.
    EXPECT_EQ(one.Step(Direction::Forward, 3), 3);
    EXPECT_EQ(one.Step(Direction::Backward, 3), 3);
    Ring::Ring small(2);
    small.Insert(1);
    small.Record(2);
    // Unlike Insert, Record on a full ring throws nothing and drops the new program, so the length
    // stays 2.
    small.Record(3);
    EXPECT_EQ(small.Length(), 2);
    Ring::Ring same(8);
    same.Insert(4);
    same.Record(4);  // never twice in a row
    EXPECT_EQ(same.Length(), 1);
}

TEST(Controller_Sliders, CountNumbersAndSnapping) {
    namespace C = Controller_Dialog_Pkg;
    // Counts above 96 are cut to 96, while zero and negative settings give the default of 5, not
    // the nearest valid count.
    for (auto [stored, expected] : std::vector<std::pair<int, int>>{{100, 96}, {96, 96}, {0, 5}, {-3, 5}, {12, 12}})
        EXPECT_EQ(C::Count_From_Setting(stored), expected) << stored;
    struct Case {
        int slider, stored, expected;
    };
    // A stored -1 means unset and yields the slider's default. For sliders 5 to 7 a stored 0 is
    // also taken as unset and yields the slider number less 5, so slider 7 gives 2. Slider 1 keeps
    // a stored 0 as controller 0.
    for (const Case& c : {Case{1, -1, 1}, Case{2, -1, 7}, Case{3, -1, 10}, Case{4, -1, 93}, Case{5, -1, 0}, Case{5, 0, 0},
                          Case{7, 0, 2}, Case{7, -1, 2}, Case{6, 0, 1}, Case{7, 11, 11}, Case{1, 0, 0}})
        EXPECT_EQ(C::Slider_Controller(c.slider, c.stored), c.expected) << c.slider << " " << c.stored;
    EXPECT_EQ(C::Slider_Key(7), "Controller_7");
    // Controllers 64, 69 and 83 act as switches: values up to 63 become 0 and values from 64
    // become 127. Controllers 7, 70 and 79 pass their value unchanged.
    for (auto [controller, value, sent] : std::vector<std::tuple<int, int, int>>{
             {64, 40, 0}, {64, 70, 127}, {64, 63, 0}, {64, 64, 127}, {83, 100, 127}, {69, 1, 0}, {70, 40, 40}, {79, 64, 64}, {7, 3, 3}})
        EXPECT_EQ(C::Snap_Value(controller, value), sent) << controller << " " << value;
    const C::Name_List& names = C::Controller_Names();
    // The index maps a controller number to its place in the name list, with -1 for a controller
    // that has no name. Because 85, 86 and 87 take no place, controller 88 sits at 88 - 3 = 85.
    for (int unnamed : {85, 86, 87, 89, 90}) EXPECT_EQ(names.index[static_cast<std::size_t>(unnamed)], -1) << unnamed;
    EXPECT_EQ(names.names.size(), 91u);
    EXPECT_EQ(names.index[88], 85);
    EXPECT_EQ(C::Controller_Of_Name(names.names[static_cast<std::size_t>(names.index[7])]), 7);
    EXPECT_EQ(C::Controller_Of_Name("no such controller"), -1);
}

TEST(Relay_Method_Widgets, MultichannelMtsAndSwappingRules) {
    namespace R = Relay_Dialog_Pkg::Callbacks;
    const R::Method_Widgets multi = R::Method_Widgets_For(true, false, false, "Synth");
    // Multichannel turns omni on and also locks it, along with both mapping choices, while the
    // mapping file and multi-octave controls open up.
    EXPECT_TRUE(multi.Set_Omni_Active);
    EXPECT_TRUE(multi.Clear_Follow_Checks);
    EXPECT_FALSE(multi.Omni_Sensitive || multi.Mapping_Sensitive || multi.Auto_Mapping_Sensitive);
    EXPECT_TRUE(multi.Mapping_File_Sensitive && multi.Multi_Octave_Sensitive);
    const R::Method_Widgets plain = R::Method_Widgets_For(false, false, false, "Synth");
    EXPECT_FALSE(plain.Set_Omni_Active || plain.Clear_Follow_Checks || plain.Mapping_File_Sensitive || plain.No_Overlap_Sensitive);
    EXPECT_TRUE(plain.Swapping_Sensitive);
    EXPECT_FALSE(plain.Mts_Warning);
    // The second flag alone unlocks the no-overlap control; with the third, MTS, set as well,
    // no-overlap is cleared and swapping is locked.
    EXPECT_TRUE(R::Method_Widgets_For(false, true, false, "Synth").No_Overlap_Sensitive);
    const R::Method_Widgets mts = R::Method_Widgets_For(false, true, true, "Synth");
    EXPECT_FALSE(mts.Swapping_Sensitive);
    EXPECT_TRUE(mts.Clear_No_Overlap);
    EXPECT_FALSE(mts.Mts_Warning);
    const R::Method_Widgets gs = R::Method_Widgets_For(false, false, true, "Microsoft GS Wavetable Synth");
    // An assertion that ends the test, since the next line dereferences the warning.
    ASSERT_TRUE(gs.Mts_Warning);
    EXPECT_EQ(*gs.Mts_Warning, "Microsoft GS Wavetable Synth cannot be used with MTS tuning");
    EXPECT_FALSE(R::Method_Widgets_For(false, false, true, "microsoft gs wavetable").Mts_Warning) << "case-sensitive";
}

}  // namespace
