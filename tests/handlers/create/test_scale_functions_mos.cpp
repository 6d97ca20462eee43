// The listing of the moment-of-symmetry sets on one generator's chain: the counts of large and
// small steps, the filters, the header, and the end of the listing when the output stops it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handlers/common/scale_functions.hpp"
#include "support/catalogue_home.hpp"
#include "support/error_matchers.hpp"

namespace {

using Lines = std::vector<std::string>;

// The listing's lines; Stop_After lines are taken before the output answers False (0: never).
struct Listing {
    Lines lines;
    bool went_on = true;
};
Listing List(int32_t n, int32_t g, int32_t tones, bool full, bool header, size_t stop_after = 0) {
    Listing l;
    l.went_on = Scale_Functions::Show_Moment_Of_Sym(
        [&](std::string_view line) {
            l.lines.emplace_back(line);
            return stop_after == 0 || l.lines.size() < stop_after;
        },
        n, g, tones, full, header);
    return l;
}

// The first lines of the shown sets (every other line).
Lines Set_Lines(const Listing& l) {
    Lines sets;
    for (const std::string& line : l.lines)
        if (line.find(" = ") != std::string::npos) sets.push_back(line);
    return sets;
}

}  // namespace

TEST(MomentOfSymmetryListing, ChainsOfSeveralDivisions) {
    // No catalogue: the second lines end after the steps.
    Catalogue_Home home({});
    struct Case {
        int32_t n, g, tones;
        bool full;
        Lines sets;
    };
    const Case cases[] = {
        {12, 5, 0, false, {"  1:  0 5 12 = 1L 1s", "  2:  0 5 10 12 = 2L 1s", "  3:  0 3 5 8 10 12 = 2L 3s",
                           "  4:  0 1 3 5 6 8 10 12 = 5L 2s"}},
        // The chain of 3 over 7: its third set has steps 1 and 2 and ends it.
        {7, 3, 0, false, {"  1:  0 3 7 = 1L 1s", "  2:  0 3 6 7 = 2L 1s", "  3:  0 2 3 5 6 7 = 2L 3s"}},
        {7, 3, 3, false, {"  2:  0 3 6 7 = 2L 1s"}},
        {7, 3, 4, false, {}},
        // Only the sets whose classes have sizes a step apart: the steps 3 3 1 are not.
        {7, 3, 0, true, {"  1:  0 3 7 = 1L 1s", "  3:  0 2 3 5 6 7 = 2L 3s"}},
        // The steps 1 2 of the first set end the chain at once.
        {3, 1, 0, false, {"  1:  0 1 3 = 1L 1s"}},
        {2, 1, 0, false, {"  1:  0 1 2 = 2L 0s"}},
    };
    for (const Case& c : cases) {
        const Listing l = List(c.n, c.g, c.tones, c.full, false);
        EXPECT_TRUE(l.went_on);
        EXPECT_EQ(Set_Lines(l), c.sets) << c.n << " " << c.g << " " << c.tones;
        EXPECT_EQ(l.lines.size(), 2 * c.sets.size());
    }
    EXPECT_EQ(List(7, 3, 0, false, false).lines[5], "(5)   2 1 2 1 1 ");
}

TEST(MomentOfSymmetryListing, HeaderOnceBeforeTheFirstShownSet) {
    Catalogue_Home home({});
    EXPECT_EQ(List(12, 7, 5, false, true).lines, (Lines{"Generator 7:", "  3:  0 2 4 7 9 12 = 2L 3s", "(5)   2 2 3 2 3 "}));
    EXPECT_EQ(List(12, 7, 2, false, true).lines.front(), "Generator 7:");
    EXPECT_EQ(List(12, 7, 2, false, true).lines.size(), 3u);
    EXPECT_TRUE(List(12, 7, 4, false, true).lines.empty());  // no four-tone set: no header either
}

TEST(MomentOfSymmetryListing, StopsWhenTheOutputSaysSo) {
    Catalogue_Home home({});
    const Listing l = List(12, 7, 0, false, true, 2);
    EXPECT_FALSE(l.went_on);
    EXPECT_EQ(l.lines, (Lines{"Generator 7:", "  1:  0 7 12 = 1L 1s"}));
}

TEST(MomentOfSymmetryListing, RefusedArguments) {
    Catalogue_Home home({});
    EXPECT_THROW(List(0, 1, 0, false, false), CONSTRAINT_ERROR);
    EXPECT_THROW(List(12, 8, 0, false, false), Scale_Functions::ARGUMENT_ERROR);
    EXPECT_THROW(List(12, 12, 0, false, false), Scale_Functions::ARGUMENT_ERROR);
    EXPECT_THROW(List(12, 0, 0, false, false), Scale_Functions::ARGUMENT_ERROR);
    EXPECT_THROW(List(1, 1, 0, false, false), Scale_Functions::ARGUMENT_ERROR);
}
