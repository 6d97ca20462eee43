/*
 * Drives the bounded position set, ring, help-topic history and ordered map to their limits, and
 * checks Shell_Sort against known results. A test builds a small container, changes it, then reads
 * it back in order through a helper such as Items, Walk, Current or Keys, so the order of the
 * contents is checked along with the contents. Refusals are checked by exception type or, through
 * Message_Of, by the exact message text, whose number tells one failing check from another. The
 * containers are local to their tests, except the program-wide help history, which is shared by
 * whatever runs in the same process.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "foundation/map_ordered_sequential_bounded_managed.hpp"
#include "foundation/pos_set.hpp"
#include "foundation/shell_sort.hpp"
#include "foundation/string_help_buffer.hpp"

namespace {

// Error is named by the caller and F is deduced. Only an Error is caught: an exception of an
// unrelated type passes through and fails the test, while a normal return gives "no error", which
// matches none of the expected messages.
template <class Error, class F>
std::string Message_Of(F f) {
    try {
        f();
    } catch (const Error& e) {
        return e.Message();
    }
    return "no error";
}

using Pos_Set::Position;
using Pos_Set::Position_Set;

std::vector<Position> Items(const Position_Set& s) { return {s.begin(), s.end()}; }

// Items go in through Add, so a repeated position, or more than max of them, throws here instead
// of giving a shorter set.
Position_Set Set_Of(int max, std::initializer_list<Position> items) {
    Position_Set s(max);
    for (const Position& p : items) s.Add(p);
    return s;
}

// The number picks out the failing check; the text around it is the same for every position set
// error tested here.
std::string Set_Message(int n) {
    return "set_simple_sequential_bounded_managed_iterator:" + std::to_string(n) + " instantiated at pos_set:4";
}

}  // namespace

// ---- Position sets -----------------------------------------------------------------------------

TEST(PosSet, AddRemoveKeepInsertionOrder) {
    const Position a{1, 2}, b{3, 4}, c{-5, 0};
    Position_Set s(3);
    EXPECT_TRUE(s.Is_Empty());
    s.Add(a);
    s.Add(b);
    s.Add(c);
    EXPECT_EQ(s.Extent(), 3);
    // Removing the middle item keeps the others in order: a, b, c becomes a, c.
    s.Remove(b);
    EXPECT_EQ(Items(s), (std::vector<Position>{a, c}));
    EXPECT_TRUE(s.Is_Member(c));
    EXPECT_FALSE(s.Is_Member(b));
    // The coordinates of a swapped round: membership depends on which coordinate holds which
    // number.
    EXPECT_FALSE(s.Is_Member({2, 1}));
    s.Clear();
    EXPECT_EQ(s.Extent(), 0);
}

TEST(PosSet, ErrorsLeaveTheSetUnchanged) {
    Position_Set full = Set_Of(2, {{1, 2}, {5, 6}});
    // The set is full and already holds {1, 2}, so both refusals could apply. Error 25 shows that
    // the duplicate is looked for before the capacity.
    EXPECT_EQ(Message_Of<Pos_Set::ITEM_IS_IN_SET>([&] { full.Add({1, 2}); }), Set_Message(25));
    EXPECT_EQ(Message_Of<Pos_Set::OVERFLOW>([&] { full.Add({7, 8}); }), Set_Message(29));
    EXPECT_EQ(Message_Of<Pos_Set::ITEM_IS_NOT_IN_SET>([&] { full.Remove({3, 4}); }), Set_Message(48));
    EXPECT_EQ(Items(full), (std::vector<Position>{{1, 2}, {5, 6}}));
    EXPECT_EQ(Pos_Set::OVERFLOW().Full_Name(), "POS_SET.OVERFLOW");
    EXPECT_EQ(Pos_Set::ITEM_IS_IN_SET().Full_Name(), "POS_SET.ITEM_IS_IN_SET");
    EXPECT_EQ(Pos_Set::ITEM_IS_NOT_IN_SET().Full_Name(), "POS_SET.ITEM_IS_NOT_IN_SET");
}

TEST(PosSet, CopyUnionIntersectionDifferenceSubset) {
    const Position a{1, 1}, b{2, 2}, c{3, 3}, d{4, 4};
    const Position_Set left = Set_Of(4, {a, b, c});
    const Position_Set right = Set_Of(4, {d, c, a});
    const Position_Set empty(4);

    Position_Set t(4);
    Union(left, right, t);
    // Left comes first in its own order, then the items of right not yet present: a, b, c, then d,
    // with c and a skipped.
    EXPECT_EQ(Items(t), (std::vector<Position>{a, b, c, d}));
    Intersection(left, right, t);
    // The order is that of left, so a, c although right holds c before a. No Clear is needed
    // between the calls, because each operation replaces what t held.
    EXPECT_EQ(Items(t), (std::vector<Position>{a, c}));
    Difference(left, right, t);
    EXPECT_EQ(Items(t), (std::vector<Position>{b}));
    Copy(right, t);
    EXPECT_EQ(Items(t), (std::vector<Position>{d, c, a}));

    EXPECT_TRUE(Is_Subset(empty, left));
    EXPECT_TRUE(Is_Subset(empty, empty));
    EXPECT_FALSE(Is_Subset(Set_Of(1, {a}), empty));
    EXPECT_TRUE(Is_Subset(Set_Of(2, {c, a}), left));
    EXPECT_FALSE(Is_Subset(left, right));

    // The target may be one of the operands.
    Position_Set self = Set_Of(4, {a, b, c});
    Intersection(self, right, self);
    EXPECT_EQ(Items(self), (std::vector<Position>{a, c}));

    // Copy, Union and Difference each yield at least three items for a capacity of two, and
    // Intersection yields a and c for a capacity of one. Each operation reports its own number.
    Position_Set small(2);
    EXPECT_EQ(Message_Of<Pos_Set::OVERFLOW>([&] { Copy(left, small); }), Set_Message(7));
    EXPECT_EQ(Message_Of<Pos_Set::OVERFLOW>([&] { Union(left, right, small); }), Set_Message(76));
    Position_Set tiny(1);
    EXPECT_EQ(Message_Of<Pos_Set::OVERFLOW>([&] { Intersection(left, right, tiny); }), Set_Message(101));
    EXPECT_EQ(Message_Of<Pos_Set::OVERFLOW>([&] { Difference(left, empty, small); }), Set_Message(125));
}

// ---- Ring --------------------------------------------------------------------------------------

namespace {

ORVEL_ERROR(TEST_OVERFLOW, "TEST_RING.OVERFLOW");
ORVEL_ERROR(TEST_UNDERFLOW, "TEST_RING.UNDERFLOW");
ORVEL_ERROR(TEST_ROTATE_ERROR, "TEST_RING.ROTATE_ERROR");
// Supplies the ring template with its exception types and with the unit and line that end its
// messages. Unit and Line must agree with the tail written in Ring_Message.
struct Test_Instance {
    using OVERFLOW = TEST_OVERFLOW;
    using UNDERFLOW = TEST_UNDERFLOW;
    using ROTATE_ERROR = TEST_ROTATE_ERROR;
    static constexpr const char* Unit = "test_ring";
    static constexpr int Line = 9;
};
using Int_Ring = Ring_Nonsimple_Sequential_Bounded_Managed_Noniterator<int, Test_Instance>;
constexpr auto Fwd = Int_Ring::Direction::Forward;
constexpr auto Bwd = Int_Ring::Direction::Backward;

// The items walking forward from Top, Extent of them.
std::vector<int> Walk(Int_Ring g) {
    // The ring is a by-value parameter, so the rotations act on it and not on the caller's object.
    // An empty ring gives an empty list without reaching Top_Of or Rotate, which both throw when
    // there are no items.
    std::vector<int> items;
    for (int i = 0; i < g.Extent(); ++i, g.Rotate(Fwd)) items.push_back(g.Top_Of());
    return items;
}

std::string Ring_Message(int n) {
    return "ring_nonsimple_sequential_bounded_managed_noniterator:" + std::to_string(n) + " instantiated at test_ring:9";
}

}  // namespace

TEST(Ring, InsertPutsTheNewItemAtTopBeforeTheOldTop) {
    Int_Ring g(4);
    g.Insert(1);
    EXPECT_TRUE(g.At_Anchor());
    g.Insert(2);
    g.Insert(3);
    EXPECT_EQ(Walk(g), (std::vector<int>{3, 2, 1}));
    g.Rotate(Fwd);
    EXPECT_EQ(g.Top_Of(), 2);
    // Top is at 2 in 3 2 1, so 9 takes that place and the positions become 3 9 2 1. Walking from 9
    // wraps past 1 to 3.
    g.Insert(9);
    EXPECT_EQ(Walk(g), (std::vector<int>{9, 2, 1, 3}));
    EXPECT_TRUE(g.Is_Full());
    EXPECT_EQ(Message_Of<TEST_OVERFLOW>([&] { g.Insert(5); }), Ring_Message(42));
    EXPECT_EQ(Walk(g), (std::vector<int>{9, 2, 1, 3}));
}

TEST(Ring, RotateWrapsBothWays) {
    Int_Ring g(3);
    for (int i : {1, 2, 3}) g.Insert(i);  // positions: 3 2 1 with Top at 1
    // From the first position a step back wraps to the last one, which holds 1; the step forward
    // then wraps to 3 again.
    g.Rotate(Bwd);
    EXPECT_EQ(g.Top_Of(), 1);
    g.Rotate(Fwd);
    EXPECT_EQ(g.Top_Of(), 3);
    g.Rotate(Fwd);
    g.Rotate(Fwd);
    g.Rotate(Fwd);
    EXPECT_EQ(g.Top_Of(), 3);
}

TEST(Ring, PopAndAnchor) {
    Int_Ring g(5);
    for (int i : {1, 2, 3}) g.Insert(i);  // 3 2 1, Top = Anchor = 1
    // Moves the anchor from item 1, where the first Insert left it, to item 3.
    g.Set_Anchor();
    g.Rotate(Fwd);
    EXPECT_FALSE(g.At_Anchor());
    // Top keeps its position when an item is removed, so the item after it moves under Top: 3 2 1
    // becomes 3 1 with Top at 1.
    g.Pop();  // removes 2
    EXPECT_EQ(g.Top_Of(), 1);
    g.Rotate_To_Anchor();
    EXPECT_EQ(g.Top_Of(), 3);
    // Popping the last item leaves Top one past the end: the next Insert appends.
    g.Rotate(Bwd);
    EXPECT_EQ(g.Top_Of(), 1);
    g.Pop();
    EXPECT_EQ(g.Extent(), 1);
    // The ring still holds 3 but Top is past it, which gives CONSTRAINT_ERROR. The UNDERFLOW
    // checked at the end of this test is for a ring with no items.
    EXPECT_THROW(g.Top_Of(), CONSTRAINT_ERROR);
    g.Insert(7);
    EXPECT_EQ(g.Top_Of(), 7);
    g.Rotate(Fwd);
    EXPECT_EQ(g.Top_Of(), 3);
    g.Pop();
    g.Pop();
    EXPECT_TRUE(g.Is_Empty());
    EXPECT_EQ(Message_Of<TEST_UNDERFLOW>([&] { g.Pop(); }), Ring_Message(64));
    EXPECT_EQ(Message_Of<TEST_ROTATE_ERROR>([&] { g.Rotate(Fwd); }), Ring_Message(85));
    EXPECT_EQ(Message_Of<TEST_UNDERFLOW>([&] { g.Top_Of(); }), Ring_Message(177));
}

TEST(Ring, CopyAndEquality) {
    Int_Ring a(4), b(8), small(1);
    for (int i : {1, 2, 3}) a.Insert(i);
    Copy(a, b);
    // The capacities are 4 and 8, so equality does not depend on capacity.
    EXPECT_TRUE(a == b);
    EXPECT_EQ(Message_Of<TEST_OVERFLOW>([&] { Copy(a, small); }), Ring_Message(15));

    // The same cyclic order seen from the top, with the anchors in step, is equal even when the
    // items sit at other positions. a holds 3 2 1 with Top at 3 and Anchor at 1.
    Int_Ring e(4);
    for (int i : {3, 1, 2}) e.Insert(i);  // positions 2 1 3, Top at 2, Anchor at 3
    e.Rotate(Bwd);                        // Top at 3
    EXPECT_EQ(Walk(e), Walk(a));
    // Both walks give 3 2 1, but the anchor of e is at Top while that of a is two steps forward,
    // at 1. Equality compares that distance as well as the items.
    EXPECT_FALSE(a == e) << "anchors out of step";
    e.Rotate(Bwd);
    e.Set_Anchor();  // Anchor at 1
    e.Rotate(Fwd);
    EXPECT_TRUE(a == e);
    b.Rotate(Fwd);
    EXPECT_FALSE(a == b);
    b.Rotate(Bwd);
    EXPECT_TRUE(a == b);
    // Leaves b with Top at 3 again but the anchor at 2, one step forward where a has two.
    b.Rotate(Fwd);
    b.Set_Anchor();
    b.Rotate(Bwd);
    EXPECT_FALSE(a == b) << "anchors out of step";
    EXPECT_TRUE(Int_Ring(2) == Int_Ring(5));
}

// ---- Help-topic history ------------------------------------------------------------------------

namespace {

std::string Current(const String_Help_Buffer::History& h) {
    // Current_Topic fills the buffer and returns the index of the last character written. Here the
    // buffer's indices start at 1, so that index is also the length.
    Text buffer(std::string(48, ' '));
    const int last = h.Current_Topic(buffer);
    return buffer.chars.substr(0, static_cast<size_t>(last));
}

}  // namespace

TEST(HelpHistory, ForwardGoesToOlderTopicsBackToNewer) {
    String_Help_Buffer::History h;
    for (const char* t : {"a", "b", "c"}) h.Add_Topic(t);
    EXPECT_EQ(h.Count(), 3);
    EXPECT_EQ(Current(h), "c");
    std::vector<std::string> seen;
    // As many steps as there are topics: the third goes past the oldest, "a", and wraps to the
    // newest, "c".
    for (int i = 0; i < 3; ++i) {
        h.Forward();
        seen.push_back(Current(h));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"b", "a", "c"}));
    h.Back();
    EXPECT_EQ(Current(h), "a");
    h.Back();
    EXPECT_EQ(Current(h), "b");
    // Recording returns to the newest topic first.
    h.Add_Topic("C");
    EXPECT_EQ(Current(h), "c");
    EXPECT_EQ(h.Count(), 3);
    h.Forward();
    // The new topic goes in front of "c", the newest, and not beside "b", the current one.
    h.Add_Topic("d");
    EXPECT_EQ(Current(h), "d");
    seen.clear();
    for (int i = 0; i < 4; ++i, h.Forward()) seen.push_back(Current(h));
    EXPECT_EQ(seen, (std::vector<std::string>{"d", "c", "b", "a"}));
}

TEST(HelpHistory, RepeatsAndOverflow) {
    String_Help_Buffer::History h;
    h.Add_Topic("tuning");
    h.Add_Topic("Tuning");
    EXPECT_EQ(h.Count(), 1);
    h.Add_Topic("scales");
    h.Add_Topic("tuning");  // opened earlier, not last: held again
    EXPECT_EQ(h.Count(), 3);

    String_Help_Buffer::History full;
    for (int i = 1; i <= 17; ++i) full.Add_Topic("topic " + std::to_string(i));
    EXPECT_EQ(full.Count(), 16);
    EXPECT_EQ(Current(full), "topic 17");
    std::vector<std::string> seen;
    for (int i = 0; i < 16; ++i, full.Forward()) seen.push_back(Current(full));
    EXPECT_EQ(seen.front(), "topic 17");
    EXPECT_EQ(seen.back(), "topic 2");  // topic 1, the oldest, was dropped
    EXPECT_EQ(Current(full), "topic 17");
    // Drops keep working from any current position.
    full.Forward();
    full.Forward();
    // Current is topic 15 when the adding starts. After 23 more topics the sixteen newest remain,
    // 25 to 40.
    for (int i = 18; i <= 40; ++i) full.Add_Topic("topic " + std::to_string(i));
    seen.clear();
    for (int i = 0; i < 16; ++i, full.Forward()) seen.push_back(Current(full));
    EXPECT_EQ(seen.front(), "topic 40");
    EXPECT_EQ(seen.back(), "topic 25");
}

TEST(HelpHistory, LongTopicsAndEmptyHistory) {
    String_Help_Buffer::History h;
    // Moving through an empty history does nothing, whereas reading the current topic throws.
    h.Forward();
    h.Back();
    EXPECT_EQ(h.Count(), 0);
    Text buffer(std::string(48, ' '));
    EXPECT_EQ(Message_Of<String_Help_Buffer::UNDERFLOW>([&] { h.Current_Topic(buffer); }), "string_help_buffer:78");

    const std::string sixty(60, 'x');
    h.Add_Topic(sixty);
    EXPECT_EQ(Current(h), sixty.substr(0, 48));
    // Ten characters indexed from 3 end at 3 + 10 - 1 = 12. The topic is longer than the buffer,
    // so it is cut to fit and the last index is returned.
    Text narrow(std::string(10, ' '), 3);
    EXPECT_EQ(h.Current_Topic(narrow), 12);
}

TEST(HelpHistory, ProgramWideHistory) {
    // Other code in the process may have added topics already, so the count is measured against
    // its earlier value. In a full history the oldest topic is dropped and the count stays 16.
    const int before = String_Help_Buffer::Count();
    String_Help_Buffer::Add_Topic("program-wide history check");
    EXPECT_EQ(String_Help_Buffer::Count(), std::min(before + 1, 16));
    Text buffer(std::string(48, ' '));
    const int last = String_Help_Buffer::Current_Topic(buffer);
    EXPECT_EQ(buffer.chars.substr(0, static_cast<size_t>(last)), "program-wide history check");
    EXPECT_EQ(String_Help_Buffer::Commands::OVERFLOW().Full_Name(), "STRING_HELP_BUFFER.COMMANDS.OVERFLOW");
}

// ---- Shell sort --------------------------------------------------------------------------------

TEST(ShellSort, SortsAscendingInPlace) {
    struct Case { std::vector<int> in; std::vector<int> out; };
    // The last case holds the least and greatest int, on which a comparison by subtraction would
    // overflow. The least is written as -2147483647 - 1 because 2147483648 does not fit in a
    // 32-bit int.
    const Case cases[] = {
        {{5, 3, 5, 1}, {1, 3, 5, 5}},
        {{}, {}},
        {{7}, {7}},
        {{2, 1}, {1, 2}},
        {{-2147483647 - 1, 2147483647, 0, -1}, {-2147483647 - 1, -1, 0, 2147483647}},
    };
    for (Case c : cases) {
        Shell_Sort(c.in);
        EXPECT_EQ(c.in, c.out);
    }
    std::mt19937 random(12345);
    // The fixed seed repeats the same data in every run, and only 50 distinct values force many
    // ties. The lengths 13 and 14, 40 and 41, 121 and 122 lie on either side of a change of first
    // gap.
    for (int n : {13, 14, 40, 41, 121, 122, 1000}) {
        std::vector<int> v(static_cast<size_t>(n));
        for (int& x : v) x = static_cast<int>(random() % 50);
        std::vector<int> expected = v;
        std::sort(expected.begin(), expected.end());
        Shell_Sort(v);
        EXPECT_EQ(v, expected) << n;
    }
}

TEST(ShellSort, FirstGapFollowsTheLengthOfTheRange) {
    // Elements carry their starting offset; the first comparison of the first pass compares the
    // element one gap in with the first element.
    struct Tagged {
        int value;
        int offset;
    };
    struct Case { int length; int first_gap; };
    // Gaps run 1, 4, 13, 40, each three times the last plus one. The first is the largest whose
    // successor is below the length: at 14, gap 4 is used since 13 < 14, but at 13 it is not,
    // leaving 1.
    const Case cases[] = {{13, 1}, {14, 4}, {21, 4}, {40, 4}, {41, 13}, {121, 13}, {122, 40}};
    for (const Case& c : cases) {
        std::vector<Tagged> v;
        for (int i = 0; i < c.length; ++i) v.push_back({c.length - i, i});
        // No offset is negative, so -1 means that nothing has been compared yet and only the first
        // call to the comparison is recorded.
        std::pair<int, int> first_compared{-1, -1};
        Shell_Sort(v, [&](const Tagged& a, const Tagged& b) {
            if (first_compared.first < 0) first_compared = {a.offset, b.offset};
            return a.value < b.value;
        });
        // The later element is the first argument: the sort asks whether it is less than the one a
        // gap before it.
        EXPECT_EQ(first_compared, std::make_pair(c.first_gap, 0)) << c.length;
        EXPECT_TRUE(std::is_sorted(v.begin(), v.end(), [](auto& a, auto& b) { return a.value < b.value; }));
    }
}

TEST(ShellSort, StringsInUnsignedByteOrderAndSubranges) {
    // Byte 0xE9 is negative where char is signed and would then sort first; as an unsigned byte it
    // comes last. "a_b" precedes "ab" because the underscore is below 'b' in ASCII.
    std::vector<std::string> keys = {"b", "\xe9t\xe9", "B", "ab", "a", "Zeta", "a_b"};
    Shell_Sort(keys);
    EXPECT_EQ(keys, (std::vector<std::string>{"B", "Zeta", "a", "a_b", "ab", "b", "\xe9t\xe9"}));

    int values[] = {9, 8, 7, 6, 5};
    // The end is exclusive: only 8 7 6 are sorted, and the 9 and 5 around them stay put.
    Shell_Sort(values + 1, values + 4);
    EXPECT_EQ(std::vector<int>(values, values + 5), (std::vector<int>{9, 6, 7, 8, 5}));
    std::vector<int> descending = {1, 3, 2};
    Shell_Sort(descending, std::ranges::greater{});
    EXPECT_EQ(descending, (std::vector<int>{3, 2, 1}));
}

// ---- Ordered map -------------------------------------------------------------------------------

namespace {

ORVEL_ERROR(MAP_OVERFLOW, "TEST_MAP.OVERFLOW");
ORVEL_ERROR(MAP_MULTIPLE_BINDING, "TEST_MAP.MULTIPLE_BINDING");
ORVEL_ERROR(MAP_DOMAIN_IS_NOT_BOUND, "TEST_MAP.DOMAIN_IS_NOT_BOUND");
struct Map_Instance {
    using OVERFLOW = MAP_OVERFLOW;
    using MULTIPLE_BINDING = MAP_MULTIPLE_BINDING;
    using DOMAIN_IS_NOT_BOUND = MAP_DOMAIN_IS_NOT_BOUND;
    static constexpr const char* Unit = "test_map";
    static constexpr int Line = 3;
};

// Key ordered by voice, then by pitch. Equality is exact and agrees with the order as long as no
// pitch is NaN, which is neither less than nor equal to any number.
struct Voice_Pitch {
    int voice;
    double pitch;
    bool operator==(const Voice_Pitch&) const = default;
    bool operator<(const Voice_Pitch& o) const { return voice != o.voice ? voice < o.voice : pitch < o.pitch; }
};
using Map = Map_Ordered_Sequential_Bounded_Managed<Voice_Pitch, int, Map_Instance>;

std::vector<std::pair<int, double>> Keys(const Map& m) {
    std::vector<std::pair<int, double>> keys;
    // Entries are numbered from 1 to Extent.
    for (int i = 1; i <= m.Extent(); ++i) keys.emplace_back(m.Entry_At(i).key.voice, m.Entry_At(i).key.pitch);
    return keys;
}

}  // namespace

TEST(OrderedMap, BindKeepsKeysAscending) {
    Map m(8);
    m.Bind({3, 0.5}, 1);
    m.Bind({3, 0.25}, 2);
    m.Bind({2, 0.9}, 3);
    m.Bind({4, 0.0}, 4);
    EXPECT_EQ(Keys(m), (std::vector<std::pair<int, double>>{{2, 0.9}, {3, 0.25}, {3, 0.5}, {4, 0.0}}));
    EXPECT_EQ(m.Index_Of({3, 0.5}), 3);
    EXPECT_EQ(m.Value_Of({3, 0.25}), 2);
    EXPECT_TRUE(m.Is_Bound({2, 0.9}));
    EXPECT_FALSE(m.Is_Bound({2, 0.91}));
    m.Unbind({3, 0.25});
    EXPECT_EQ(Keys(m), (std::vector<std::pair<int, double>>{{2, 0.9}, {3, 0.5}, {4, 0.0}}));
    m.Clear();
    EXPECT_TRUE(m.Is_Empty());
}

TEST(OrderedMap, FailuresLeaveTheMapUnchanged) {
    Map m(2);
    m.Bind({1, 1.0}, 10);
    // Bind refuses a bound key instead of replacing its value, so 10 stays.
    EXPECT_THROW(m.Bind({1, 1.0}, 99), MAP_MULTIPLE_BINDING);
    EXPECT_EQ(m.Value_Of({1, 1.0}), 10);
    m.Bind({0, 1.0}, 20);
    EXPECT_TRUE(m.Is_Full());
    // In a full map a new key overflows whether it belongs at the end, as {9, 9.0}, or at the
    // front, as {0, 0.5}. A key already bound is reported as such first, full or not.
    EXPECT_THROW(m.Bind({9, 9.0}, 30), MAP_OVERFLOW);
    EXPECT_THROW(m.Bind({0, 0.5}, 30), MAP_OVERFLOW);
    EXPECT_THROW(m.Bind({0, 1.0}, 30), MAP_MULTIPLE_BINDING);
    EXPECT_THROW(m.Index_Of({5, 5.0}), MAP_DOMAIN_IS_NOT_BOUND);
    EXPECT_THROW(m.Value_Of({5, 5.0}), MAP_DOMAIN_IS_NOT_BOUND);
    EXPECT_THROW(m.Unbind({5, 5.0}), MAP_DOMAIN_IS_NOT_BOUND);
    EXPECT_THROW(m.Entry_At(3), MAP_DOMAIN_IS_NOT_BOUND);
    EXPECT_THROW(m.Entry_At(0), MAP_DOMAIN_IS_NOT_BOUND);
    EXPECT_EQ(m.Extent(), 2);
    EXPECT_EQ(Message_Of<MAP_OVERFLOW>([&] { m.Bind({9, 9.0}, 30); }),
              "map_ordered_sequential_bounded_managed:45 instantiated at test_map:3");

    // Keys differing only in the last bit of the pitch are different keys.
    Map n(2);
    n.Bind({1, 0.5}, 1);
    // The next double above 0.5: keys are compared without any tolerance.
    n.Bind({1, std::nextafter(0.5, 1.0)}, 2);
    EXPECT_EQ(n.Extent(), 2);
}

TEST(OrderedMap, CopyAndEquality) {
    Map five(5);
    for (int i = 0; i < 5; ++i) five.Bind({i, 0.0}, i * 10);
    Map four(4), other(5);
    EXPECT_THROW(Copy(five, four), MAP_OVERFLOW);
    EXPECT_TRUE(four.Is_Empty());
    Copy(five, other);
    EXPECT_TRUE(Is_Equal(five, other));
    // Changing a value takes an Unbind and a Bind. The keys then match again and only 21 against
    // 20 differs, so Is_Equal looks at values too.
    other.Unbind({2, 0.0});
    other.Bind({2, 0.0}, 21);
    EXPECT_FALSE(Is_Equal(five, other));
    EXPECT_FALSE(Is_Equal(five, four));
}
