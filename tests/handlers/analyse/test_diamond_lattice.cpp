// The tonality diamond chart in-process: the line buffer every row is cut to, the header's stop
// at the view's width, and the end of the listing when the output procedure answers False.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handlers/analyse/scale_functions_diamond.hpp"
#include "support/scale_text.hpp"

namespace {

using Lines = std::vector<std::string>;

Lines Chart(const Scale_Bounded::Scale& s, const Scale_Functions::Diamond_Request& request, size_t stop_after = 0) {
    Lines lines;
    Scale_Functions::Show_Diamond_Lattice(
        [&](std::string_view line) {
            lines.emplace_back(line);
            return stop_after == 0 || lines.size() < stop_after;
        },
        s, request);
    return lines;
}

}  // namespace

TEST(DiamondLattice, RowsStayWithinTheLineBuffer) {
    // Odd parts up to 99: 50 columns of two characters need 105 characters a row.
    const Scale_Bounded::Scale s = Scale_Text::Make("99/64 64/33 2/1");
    struct Case {
        int line_length;
        bool notation;
    };
    for (const Case c : {Case{20, false}, Case{20, true}, Case{1, true}, Case{400, true}}) {
        Scale_Functions::Diamond_Request request;
        request.Line_Width = 100000;  // only the buffer cuts
        request.Line_Length = c.line_length;
        request.Notation = c.notation;
        const Lines lines = Chart(s, request);
        ASSERT_GE(lines.size(), 2u);
        const size_t buffer = static_cast<size_t>(c.line_length) + 8;
        // Every degree found its cell, cut off or not: no closing message.
        for (const std::string& line : lines) EXPECT_LE(line.size(), buffer) << c.line_length << " " << line;
        EXPECT_EQ(lines.back().find("mapped"), std::string::npos) << c.line_length;
        if (c.line_length == 400) {
            EXPECT_EQ(lines[1].size(), 5u + 50 * 2) << lines[1];  // rows 1 .. 33: the full chart
            EXPECT_EQ(lines.size(), 1u + 17);
        } else {
            EXPECT_EQ(lines[1].size(), buffer) << lines[1];
        }
    }
}

TEST(DiamondLattice, HeaderStopsAtTheViewAndCancellingEndsTheChart) {
    const Scale_Bounded::Scale s = Scale_Text::Make("99/64 64/33 2/1");
    Scale_Functions::Diamond_Request request;
    request.Line_Width = 20;
    const Lines lines = Chart(s, request);
    // Labels 1 .. 9 end at column 16; 13 ends at 20, beyond 20 - 2: the last label written.
    EXPECT_EQ(lines[0], "      1 3 5 7 9   13");
    EXPECT_EQ(Chart(s, request, 2).size(), 2u);
    EXPECT_EQ(Chart(s, request, 1), Lines{lines[0]});
}
