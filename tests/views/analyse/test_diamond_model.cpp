// The tonality diamond without its window: identities and cells of small scales, the cut at the
// most identities, real degrees, a period whose transpositions overflow, mirroring, the layout,
// the tilt mapping and its inverse, and the message and tooltip texts.
#include <gtest/gtest.h>

#include <vector>

#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "views/analyse/diamond_model.hpp"

namespace {

namespace Diamond_Pkg = Diamond_Dialog_Pkg::Callbacks;
using Diamond_Pkg::Ratio;

// Builds small scales in memory, passes them to Compute_Diamond and compares the result with
// values worked out by hand, so no window or display is needed. A scale goes in with a limit on
// the identities and a mirror flag; the diamond that comes back is read cell by cell or as its
// message line. The geometry is tested apart from the scales: Layout_Of turns a window size and a
// cell count into a Layout, which Tilt_Map and Pointer_Cell then take. Rows and columns count from
// 1, and Cell_Ratio takes the column first while Exact_Cell and In_Scale_Cell take the row first.
Scale_Bounded::Scale Scale_Of(std::initializer_list<Pitches::Pitch> degrees) {
    Scale_Bounded::Scale s(1200);
    for (const Pitches::Pitch& p : degrees) Scale_Bounded::Append(s, p);
    return s;
}

Pitches::Pitch F(int n, int d) { return Pitches::From_Fraction(n, d); }

// The cell of ratio n/d (column n, row d by identity), found by the identities.
struct Found {
    // The flags start false, so present has to be looked at first: it tells a ratio without a cell
    // from a cell that is neither exact nor in the scale.
    bool present = false, exact = false, in_scale = false;
};
Found Cell_Of(const Diamond_Pkg::Diamond& g, int n, int d) {
    Found f;
    // The search does not stop at a match; if several cells hold the ratio, the last one in row
    // order sets the flags.
    for (int row = 1; row <= g.K(); ++row)
        for (int column = 1; column <= g.K(); ++column)
            if (g.Cell_Ratio(column, row) == Ratio{n, d}) {
                f.present = true;
                f.exact = g.Exact_Cell(row, column);
                f.in_scale = g.In_Scale_Cell(row, column);
            }
    return f;
}

TEST(Diamond_Model, TheMajorTriadHasIdentitiesOneToFive) {
    // The terms of 5/4, 3/2 and 2/1 are 1, 2, 3, 4 and 5, far below the limit of 32, so nothing is
    // cut off.
    const Diamond_Pkg::Diamond g = Diamond_Pkg::Compute_Diamond(Scale_Of({F(5, 4), F(3, 2), F(2, 1)}), 32, false);
    EXPECT_EQ(g.Identities, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(g.Highest_Term, 5);
    EXPECT_TRUE(g.All_Mapped);
    EXPECT_EQ(Diamond_Pkg::Message_Line(g), "");
    // Exact means the ratio itself is a degree; in_scale also accepts it moved by periods. 5/2 is
    // 5/4 an octave up, so it is in the scale but not exact, while 2/3 comes to 4/3 and 4/5 to
    // 8/5, which are not degrees. 1/1 counts as exact although it is never appended.
    const struct {
        int n, d;
        bool exact, in_scale;
    } cases[] = {{5, 4, true, true}, {3, 2, true, true}, {1, 1, true, true}, {2, 1, true, true},
                 {5, 2, false, true}, {3, 1, false, true}, {5, 1, false, true}, {2, 3, false, false}, {4, 5, false, false}};
    for (const auto& c : cases) {
        const Found f = Cell_Of(g, c.n, c.d);
        // A missing cell must end the test here, because its default flags would satisfy the rows
        // that expect false, false.
        ASSERT_TRUE(f.present) << c.n << "/" << c.d;
        EXPECT_EQ(f.exact, c.exact) << c.n << "/" << c.d;
        EXPECT_EQ(f.in_scale, c.in_scale) << c.n << "/" << c.d;
    }
}

TEST(Diamond_Model, TheEmptyScaleIsOneCellOneOne) {
    // With no degrees appended, the implied 1/1 still supplies identity 1, so the grid has one
    // cell rather than none.
    const Diamond_Pkg::Diamond g = Diamond_Pkg::Compute_Diamond(Scale_Bounded::Scale(1200), 32, false);
    EXPECT_EQ(g.Identities, (std::vector<int32_t>{1}));
    EXPECT_TRUE(g.In_Scale_Cell(1, 1));
    EXPECT_TRUE(g.Exact_Cell(1, 1));
    EXPECT_TRUE(g.All_Mapped);
}

TEST(Diamond_Model, MoreIdentitiesThanTheMostAreCutOffAndTheLineSaysBoth) {
    // The harmonics 65 .. 127 over 64: terms up to 127, more than 32 numbers below.
    Scale_Bounded::Scale s(1200);
    // The 32 odd numerators cannot be reduced over 64, so together with 64 itself they already
    // exceed the limit of 32 identities.
    for (int n = 65; n <= 127; ++n) Scale_Bounded::Append(s, F(n, 64));
    Scale_Bounded::Append(s, F(2, 1));
    const Diamond_Pkg::Diamond g = Diamond_Pkg::Compute_Diamond(s, 32, false);
    EXPECT_EQ(g.K(), 32);
    EXPECT_FALSE(g.All_Mapped);
    // Highest_Term is taken from the whole scale, before the cut, so it can be larger than any
    // identity kept.
    EXPECT_EQ(g.Highest_Term, 127);
    EXPECT_LT(g.Last_Identity, 127);
    // The identities ascend in an upright diamond, so the last one is the largest that was kept.
    EXPECT_EQ(g.Last_Identity, g.Identities.back());
    EXPECT_EQ(Diamond_Pkg::Message_Line(g), "Not all pitches mapped, 127 > " + std::to_string(g.Last_Identity));
}

TEST(Diamond_Model, RealDegreesAndARealPeriodAreNotMapped) {
    // Half an octave is the square root of 2 and has no terms to give; 5/4 and 2/1 supply 1, 2, 4
    // and 5, and 3 stays absent.
    const Diamond_Pkg::Diamond cents = Diamond_Pkg::Compute_Diamond(Scale_Of({F(5, 4), Pitches::From_Octaves(0.5), F(2, 1)}), 32, false);
    EXPECT_FALSE(cents.All_Mapped);
    EXPECT_EQ(Diamond_Pkg::Message_Line(cents), "Floating point pitches not mapped");
    EXPECT_EQ(cents.Identities, (std::vector<int32_t>{1, 2, 4, 5}));
    // The last degree acts as the period. When it is real, the message about the octave takes the
    // place of the one about floating point pitches.
    const Diamond_Pkg::Diamond real_period = Diamond_Pkg::Compute_Diamond(Scale_Of({F(5, 4), Pitches::From_Octaves(1.01)}), 32, false);
    EXPECT_EQ(Diamond_Pkg::Message_Line(real_period), "Octave is not a rational value");
}

TEST(Diamond_Model, APeriodWhoseTranspositionsOverflowEndsThemAndKeepsTheRest) {
    // 3/2 transposed by a period of a large denominator leaves the 32-bit range at once.
    const Diamond_Pkg::Diamond g =
        Diamond_Pkg::Compute_Diamond(Scale_Of({F(3, 2), F(2147483647, 1073741824)}), 32, false);
    // This term comes from the period itself, which just fits.
    EXPECT_EQ(g.Highest_Term, 2147483647);
    EXPECT_FALSE(g.All_Mapped);
    EXPECT_EQ(g.Identities.front(), 1);
    EXPECT_TRUE(Cell_Of(g, 3, 2).exact);
}

TEST(Diamond_Model, MirroringReversesTheIdentitiesAndTurnsTheRatios) {
    const Scale_Bounded::Scale s = Scale_Of({F(5, 4), F(3, 2), F(2, 1)});
    const Diamond_Pkg::Diamond upright = Diamond_Pkg::Compute_Diamond(s, 32, false);
    const Diamond_Pkg::Diamond mirrored = Diamond_Pkg::Compute_Diamond(s, 32, true);
    // The order is reversed and the roles of row and column are exchanged as well, which is why
    // the loop below finds equal ratios.
    EXPECT_EQ(mirrored.Identities, (std::vector<int32_t>{5, 4, 3, 2, 1}));
    const int k = upright.K();
    for (int row = 1; row <= k; ++row)
        for (int column = 1; column <= k; ++column) {
            // The mirrored place of (column, row) holds the same ratio.
            EXPECT_EQ(mirrored.Cell_Ratio(k - row + 1, k - column + 1), upright.Cell_Ratio(column, row));
            // For k = 5, upright column 5, row 4 is 5/4; its mirrored place is column 2, row 1,
            // where the identities are 4 and 5. The arguments here are row first, so this is the
            // same cell as in the line before.
            EXPECT_EQ(mirrored.In_Scale_Cell(k - column + 1, k - row + 1), upright.In_Scale_Cell(row, column));
        }
}

TEST(Diamond_Model, TheLayoutOfTheCells) {
    // In each row the drawn size is k cells plus the inset: 5 * 169 + 1 = 846 upright, 5 * 169 + 0
    // = 845 tilted. Tilted cells get the thin outline even when they are large. In the last row a
    // cell keeps at least one pixel, so the drawing of 40 is larger than the window of 10.
    const struct {
        int w0, h0, k;
        bool tilted;
        int cell_w, cell_h, line, inset, draw_w, draw_h;
    } cases[] = {
        {850, 700, 5, false, 169, 136, 2, 1, 846, 681},
        {850, 700, 32, false, 26, 21, 1, 0, 832, 672},     // small cells: 1-pixel outlines, no inset
        {850, 700, 5, true, 169, 136, 1, 0, 845, 680},
        {202, 219, 5, false, 40, 40, 2, 1, 201, 201},      // 40 and 40: equal
        {207, 223, 5, false, 41, 41, 2, 1, 206, 206},
        {208, 218, 5, false, 40, 40, 2, 1, 201, 201},      // 41 and 40 differ by 1: both 40
        {10, 10, 40, false, 1, 1, 1, 0, 40, 40},
    };
    for (const auto& c : cases) {
        const Diamond_Pkg::Layout l = Diamond_Pkg::Layout_Of(c.w0, c.h0, c.k, c.tilted);
        EXPECT_EQ(l.Cell_Width, c.cell_w) << c.w0 << "x" << c.h0;
        EXPECT_EQ(l.Cell_Height, c.cell_h) << c.w0 << "x" << c.h0;
        EXPECT_EQ(l.Line_Width, c.line) << c.w0 << "x" << c.h0;
        EXPECT_EQ(l.Inset, c.inset) << c.w0 << "x" << c.h0;
        EXPECT_EQ(l.Draw_Width, c.draw_w) << c.w0 << "x" << c.h0;
        EXPECT_EQ(l.Draw_Height, c.draw_h) << c.w0 << "x" << c.h0;
    }
}

TEST(Diamond_Model, TheTiltStandsTheGridOnACornerAndThePointerFindsTheCellBack) {
    const Diamond_Pkg::Layout l = Diamond_Pkg::Layout_Of(850, 700, 5, true);
    // The grid's origin becomes the top corner of the rhombus, in the middle of the upper edge.
    const Diamond_Pkg::Point top = Diamond_Pkg::Tilt_Map(l, 0, 0);
    EXPECT_DOUBLE_EQ(top.X, l.Draw_Width / 2);
    EXPECT_DOUBLE_EQ(top.Y, 0);
    const Diamond_Pkg::Point bottom = Diamond_Pkg::Tilt_Map(l, l.Draw_Width, l.Draw_Height);
    // The opposite corner may be off by up to a pixel through rounding.
    EXPECT_NEAR(bottom.Y, l.Draw_Height, 1.0);
    EXPECT_NEAR(bottom.X, l.Draw_Width / 2, 1.0);
    for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= 5; ++column) {
            // The middle of a cell is the point farthest from its edges, so cutting the mapped
            // point to whole pixels below cannot push it into a neighbour.
            const int x = column * l.Cell_Width - l.Cell_Width / 2;
            const int y = row * l.Cell_Height - l.Cell_Height / 2;
            const Diamond_Pkg::Point p = Diamond_Pkg::Tilt_Map(l, x, y);
            const Diamond_Pkg::Cell c = Diamond_Pkg::Pointer_Cell(l, static_cast<int>(p.X), static_cast<int>(p.Y));
            EXPECT_TRUE(c.Inside);
            EXPECT_EQ(c.Column, column);
            EXPECT_EQ(c.Row, row);
        }
    // The corners of the bounding box lie outside the rhombus.
    EXPECT_FALSE(Diamond_Pkg::Pointer_Cell(l, 2, 2).Inside);
    const Diamond_Pkg::Layout upright = Diamond_Pkg::Layout_Of(850, 700, 5, false);
    // Without the tilt the mapping gives the x coordinate back unchanged.
    EXPECT_DOUBLE_EQ(Diamond_Pkg::Tilt_Map(upright, 17, 23).X, 17);
    // x = 175 is past the inset of 1 and one cell of 169, so column 2; y = 278 is past the inset
    // and two cells of 136, so row 3.
    const Diamond_Pkg::Cell c = Diamond_Pkg::Pointer_Cell(upright, 1 + 169 + 5, 1 + 136 * 2 + 5);
    EXPECT_EQ(c.Column, 2);
    EXPECT_EQ(c.Row, 3);
    // x = 0 lies in the inset, left of the first cell.
    EXPECT_FALSE(Diamond_Pkg::Pointer_Cell(upright, 0, 10).Inside);
    // Pixels count from 0, so y = Draw_Height is the first one below the drawing.
    EXPECT_FALSE(Diamond_Pkg::Pointer_Cell(upright, 10, upright.Draw_Height).Inside);
}

TEST(Diamond_Model, TextsOfTheRatiosAndTheTiltButton) {
    EXPECT_EQ(Diamond_Pkg::Ratio_Text(3, 2), "3/2");
    // The denominator is written even when it is 1.
    EXPECT_EQ(Diamond_Pkg::Ratio_Text(16, 1), "16/1");
    EXPECT_EQ(Diamond_Pkg::Tilt_Tooltip(false), "Rotate graph by 45\u00B0");
    // The tooltip tells what the next click will do, so a tilted graph offers the turn back.
    EXPECT_EQ(Diamond_Pkg::Tilt_Tooltip(true), "Rotate graph by -45\u00B0");
}

}  // namespace
