#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/string_command_buffer.hpp"

using String_Command_Buffer::History;

namespace {

// The texts shown by n steps of Step from where the cursor stands.
template <class Step>
std::vector<std::string> Walk(History& h, int n, Step step) {
    std::vector<std::string> shown;
    for (int i = 0; i < n; ++i) {
        (h.*step)();
        shown.push_back(h.Current_Text());
    }
    return shown;
}

}  // namespace

TEST(CommandHistory, FiftyOneLinesDropTheFirst) {
    History h;
    for (int i = 1; i <= 51; ++i) h.Add("line " + std::to_string(i));
    EXPECT_EQ(h.Count(), 50);
    const auto shown = Walk(h, 51, &History::Older);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(shown[static_cast<size_t>(i)], "line " + std::to_string(51 - i));
    EXPECT_EQ(shown[50], "");  // back on the new line
    // Newer from the new line shows the oldest kept line.
    h.Newer();
    EXPECT_EQ(h.Current_Text(), "line 2");
}

TEST(CommandHistory, OnlyAnImmediateRepeatIsDropped) {
    History h;
    h.Add("a");
    h.Add("a");
    EXPECT_EQ(h.Count(), 1);
    h.Add("b");
    h.Add("a");
    EXPECT_EQ(h.Count(), 3);
    EXPECT_EQ(Walk(h, 4, &History::Older), (std::vector<std::string>{"a", "b", "a", ""}));
    EXPECT_EQ(Walk(h, 4, &History::Newer), (std::vector<std::string>{"a", "b", "a", ""}));
}

TEST(CommandHistory, CursorAfterAddAndEmptyLines) {
    History h;
    h.Add("one");
    h.Add("two");
    h.Add("three");
    h.Older();
    h.Older();
    EXPECT_EQ(h.Current_Text(), "two");
    h.Add("");  // changes nothing, not even the cursor
    EXPECT_EQ(h.Current_Text(), "two");
    h.Add("four");
    EXPECT_EQ(h.Current_Text(), "");
    h.Older();
    EXPECT_EQ(h.Current_Text(), "four");
    h.Newer();
    EXPECT_EQ(h.Current_Text(), "");
    // Browsing back to an old line and entering the newest again puts the cursor on the new line.
    h.Older();
    h.Older();
    h.Add("four");
    EXPECT_EQ(h.Current_Text(), "");
    EXPECT_EQ(h.Count(), 4);
}

TEST(CommandHistory, LongLinesAreCutAndCompareCut) {
    History h;
    const std::string long_line(1500, 'x');
    h.Add(long_line);
    h.Add(long_line);
    EXPECT_EQ(h.Count(), 1);
    h.Older();
    EXPECT_EQ(h.Current_Text(), std::string(1024, 'x'));
}

TEST(CommandHistory, EmptyHistoryShowsTheEmptyText) {
    History h;
    h.Older();
    EXPECT_EQ(h.Current_Text(), "");
    h.Newer();
    EXPECT_EQ(h.Current_Text(), "");
    EXPECT_TRUE(h.Is_Empty());
    h.Add("x");
    h.Clear();
    EXPECT_TRUE(h.Is_Empty());
    h.Older();
    EXPECT_EQ(h.Current_Text(), "");
}

TEST(CommandHistory, FullRingKeepsWrappingInOrder) {
    History h;
    for (int i = 1; i <= 120; ++i) h.Add(std::to_string(i));
    const auto older = Walk(h, 3, &History::Older);
    EXPECT_EQ(older, (std::vector<std::string>{"120", "119", "118"}));
    h.Add("x");
    h.Newer();
    EXPECT_EQ(h.Current_Text(), "72");  // the oldest of the 50 kept: 72 .. 120 and x
}
