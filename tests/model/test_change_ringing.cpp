/*
 * Steps a State through its bell rows: Initialize sets the number of bells, Next makes the next
 * row, and Element reads the bell at a place counted from 1. The first Next after Initialize
 * yields rounds itself, so the changes begin with the second call.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/change_ringing.hpp"

using namespace Change_Ringing;

namespace {

std::string Row(const State& s) {
    std::string row;
    // Bell 10 takes two digits, yet different rows still give different strings, since 0 occurs
    // only in "10".
    for (int32_t p = 1; p <= s.Count; ++p) row += std::to_string(Element(s, p));
    return row;
}

std::string Rounds(int32_t n) {
    State s(n);
    Initialize(s, n);
    return Row(s);
}

}  // namespace

TEST(ChangeRinging, PlainBobMinimusRows) {
    State s(8);
    Initialize(s, 4);
    // Changes alternately swap both outer pairs and the middle pair. After 1324 another middle
    // swap would give 1234 and end the course after 8 rows; swapping the last pair instead gives
    // 1342 and leads on.
    const char* rows[] = {"1234", "2143", "2413", "4231", "4321", "3412", "3142", "1324", "1342", "3124"};
    for (const char* expected : rows) {
        Next(s);
        EXPECT_EQ(Row(s), expected);
    }
}

// A plain course returns to rounds after 24 rows on 4 bells, 60 on 6, 112 on 8 and 180 on 10,
// every row of the course being different; an odd number of bells rings the course of one bell
// fewer with the last bell standing behind.
TEST(ChangeRinging, PlainCoursesOnFourToTenBells) {
    const struct {
        int32_t bells;
        int rows;
    } courses[] = {{4, 24}, {5, 24}, {6, 60}, {7, 60}, {8, 112}, {9, 112}, {10, 180}};
    for (const auto& course : courses) {
        State s(10);
        Initialize(s, course.bells);
        std::set<std::string> seen;
        Next(s);  // rounds
        for (int i = 0; i < course.rows; ++i) {
            EXPECT_TRUE(seen.insert(Row(s)).second) << course.bells << " bells, row " << i + 1 << " repeats";
            if (course.bells % 2 == 1) {
                EXPECT_EQ(Element(s, course.bells), course.bells);
            }
            Next(s);
        }
        EXPECT_EQ(Row(s), Rounds(course.bells)) << course.bells << " bells";
        EXPECT_EQ(static_cast<int>(seen.size()), course.rows);
    }
}

TEST(ChangeRinging, FewBells) {
    State one(4);
    Initialize(one, 1);
    for (int i = 0; i < 5; ++i) {
        Next(one);
        EXPECT_EQ(Row(one), "1");
    }
    State three(4);
    Initialize(three, 3);
    // The first two bells swap, stand for a row and swap back, so the rows repeat every four calls
    // while 3 stays behind.
    const char* rows[] = {"123", "213", "213", "123", "123", "213"};
    for (const char* expected : rows) {
        Next(three);
        EXPECT_EQ(Row(three), expected);
    }
}

TEST(ChangeRinging, RangeErrors) {
    State s(6);
    EXPECT_THROW(Initialize(s, 7), CONSTRAINT_ERROR);
    EXPECT_THROW(Initialize(s, 0), CONSTRAINT_ERROR);
    Initialize(s, 6);
    EXPECT_EQ(Element(s, 6), 6);
    EXPECT_THROW(Element(s, 7), CONSTRAINT_ERROR);
    EXPECT_THROW(Element(s, 0), CONSTRAINT_ERROR);
}
