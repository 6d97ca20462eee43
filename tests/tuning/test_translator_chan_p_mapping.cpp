/*
 * Exercises a bounded map, kept in key order, from a voice and pitch to one integer that packs a
 * channel and a key. Most tests bind a few entries and read them back by position or by key. The
 * failure cases then check that a throwing call leaves the entries as they were.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "support/error_matchers.hpp"
#include "tuning/translator_chan_p_mapping.hpp"

using namespace Translator;
using Chan_P_Mapping::Map;

namespace {

// Positions run from 1 to Extent(), so the result shows the map's own order, not the order of
// binding.
std::vector<std::pair<int, double>> Keys(const Map& map) {
    std::vector<std::pair<int, double>> keys;
    for (int i = 1; i <= map.Extent(); ++i) keys.emplace_back(map.Entry_At(i).key.Voice, map.Entry_At(i).key.Pitch);
    return keys;
}

}  // namespace

TEST(ChanPMapping, KeysLieByVoiceThenPitch) {
    Map map(Chan_P_Mapping::Compiler_Capacity);
    map.Bind({3, 0.5}, Make_Chan_P_Value(1, 61));
    map.Bind({3, 0.25}, Make_Chan_P_Value(2, 60));
    map.Bind({2, 0.9}, Make_Chan_P_Value(3, 70));
    EXPECT_EQ(Keys(map), (std::vector<std::pair<int, double>>{{2, 0.9}, {3, 0.25}, {3, 0.5}}));
    // The compiler's road: found again by position when the note ends, then unbound.
    const int at = map.Index_Of({3, 0.5});
    EXPECT_EQ(at, 3);
    EXPECT_EQ(Channel_Of(map.Entry_At(at).value), 1);
    EXPECT_EQ(Key_Of(map.Entry_At(at).value), 61);
    map.Unbind({3, 0.5});
    EXPECT_FALSE(map.Is_Bound({3, 0.5}));
    EXPECT_EQ(map.Extent(), 2);
}

TEST(ChanPMapping, FailuresLeaveTheMapUnchanged) {
    Map map(2);
    map.Bind({0, 0.1}, 7);
    // A key already bound is refused, not overwritten: the value stays 7.
    EXPECT_ORVEL_ERROR(map.Bind({0, 0.1}, 8), Chan_P_Mapping::MULTIPLE_BINDING,
                       "map_ordered_sequential_bounded_managed:41 instantiated at translator:60");
    EXPECT_EQ(map.Value_Of({0, 0.1}), 7);
    // The second entry fills the capacity of 2, so the new keys below overflow whether they would
    // sort last or first.
    map.Bind({1, 0.0}, 9);
    ASSERT_TRUE(map.Is_Full());
    EXPECT_THROW(map.Bind({15, 5.0}, 1), Chan_P_Mapping::OVERFLOW);  // above every key
    EXPECT_THROW(map.Bind({0, -1.0}, 1), Chan_P_Mapping::OVERFLOW);
    EXPECT_THROW(map.Index_Of({0, 0.2}), Chan_P_Mapping::DOMAIN_IS_NOT_BOUND);
    EXPECT_THROW(map.Entry_At(3), Chan_P_Mapping::DOMAIN_IS_NOT_BOUND);
    EXPECT_THROW(map.Unbind({4, 0.1}), Chan_P_Mapping::DOMAIN_IS_NOT_BOUND);
    EXPECT_EQ(Keys(map), (std::vector<std::pair<int, double>>{{0, 0.1}, {1, 0.0}}));
}

TEST(ChanPMapping, PitchesOneBitApartAreTwoKeys) {
    Map map(4);
    map.Bind({5, 0.75}, 1);
    // Keys compare exactly, with no tolerance. The neighbour below 0.75 sorts first, which puts
    // 0.75 itself at position 2.
    map.Bind({5, std::nextafter(0.75, 1.0)}, 2);
    map.Bind({5, std::nextafter(0.75, 0.0)}, 3);
    EXPECT_EQ(map.Extent(), 3);
    EXPECT_EQ(map.Index_Of({5, 0.75}), 2);
    EXPECT_FALSE(map.Is_Bound({4, 0.75}));
}

TEST(ChanPMapping, CopyAndEquality) {
    Map five(5), four(4), other(5);
    for (int voice = 0; voice < 5; ++voice) five.Bind({static_cast<uint8_t>(voice), 0.5}, Make_Chan_P_Value(voice, 60));
    // Five entries cannot fit a capacity of 4, and the target must stay empty rather than half
    // filled.
    EXPECT_THROW(Copy(five, four), Chan_P_Mapping::OVERFLOW);
    EXPECT_TRUE(four.Is_Empty());
    Copy(five, other);
    EXPECT_TRUE(Is_Equal(five, other));
    other.Clear();
    EXPECT_FALSE(Is_Equal(five, other));
}

TEST(ChanPMapping, ValueHoldsChannelAndKey) {
    // The key is the high byte and the channel the low one: 127 * 256 + 15 = 0x7F0F.
    EXPECT_EQ(Make_Chan_P_Value(15, 127), 0x7F0F);
    EXPECT_EQ(Make_Chan_P_Value(0, 60), 60 * 256);
    EXPECT_EQ(Channel_Of(0x7F0F), 15);
    EXPECT_EQ(Key_Of(0x7F0F), 127);
}
