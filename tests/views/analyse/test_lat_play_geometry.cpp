// The lattice player's lattice apart from its window: where the degrees of a scale sit for two
// generators (the primes of neither generator dropped and named, degrees without an integer
// solution or a ratio left out), the extents with extra rows and columns, a generator of minus
// one period, the sizes of any degree number, and Locate as the inverse of Cell_Origin in both
// geometries, the hexagon's cut corners going to the neighbouring cells.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "views/analyse/lat_play_geometry.hpp"

namespace {

namespace C = Lat_Play_Dialog_Pkg::Callbacks;
using Pos_Set::Position;

// The expected tables use this for a degree that has no place, so such a degree keeps its slot and
// the index into the positions stays the degree number.
constexpr Position None{C::No_Place, C::No_Place};

// The degrees exclude 1/1, which is degree 0 without being appended. The last pitch given acts as
// the period, so the order of the list matters: Just_Five has five degrees and six positions.
Scale_Bounded::Scale Scale_Of(const std::vector<Pitches::Pitch>& degrees) {
    Scale_Bounded::Scale s(1200);
    for (const Pitches::Pitch& p : degrees) Scale_Bounded::Append(s, p);
    return s;
}

Pitches::Pitch R(int n, int d) { return Pitches::From_Fraction(n, d); }

// 1/1 9/8 5/4 3/2 15/8 2/1
Scale_Bounded::Scale Just_Five() { return Scale_Of({R(9, 8), R(5, 4), R(3, 2), R(15, 8), R(2, 1)}); }

class Lattice_Geometry : public ::testing::Test {
protected:
    // Lattice_State is shared by all the tests, which change Add_Extra, By_Degree and Triangular
    // without putting them back. Without the reset, the extents and nearest degrees expected later
    // would depend on the order of the tests.
    void SetUp() override { C::Reset_State(1200); }
    void TearDown() override { C::Reset_State(1200); }
    // Compute_Positions reads the generators from the state, so they are set first. No layout is
    // made here: a test that uses Cell_Origin or Locate calls Compute_Layout afterwards.
    static void Place(const Scale_Bounded::Scale& s, Pitches::Pitch h, Pitches::Pitch v) {
        C::Lattice_State.Horizontal_Generator = h;
        C::Lattice_State.Vertical_Generator = v;
        C::Compute_Positions(s);
    }
    static std::vector<Position> Positions() { return C::Lattice_State.Positions; }
};

TEST_F(Lattice_Geometry, PlacementTablesForTwoPairsOfGeneratorsAndAScaleWithSeven) {
    struct Case {
        const char* name;
        Scale_Bounded::Scale scale;
        Pitches::Pitch h, v;
        std::vector<Position> positions;
        bool all_mapped;
        std::string unmapped;
    };
    // With 3 and 5 the prime 2 is in neither generator, so 9/8 counts as 3 * 3 and sits at (2, 0).
    // With 3/2 and 5/4 the prime 2 has to fit as well: 9/8 needs two steps of 3/2 and none of 5/4,
    // but that is 9/4, so it has no place.
    const std::vector<Case> cases = {
        {"3 and 5: the factor 2 is dropped", Just_Five(), R(3, 1), R(5, 1),
         {{0, 0}, {2, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 0}}, true, " 2"},
        {"3/2 and 5/4: 9/8 and 2/1 have no integer solution", Just_Five(), R(3, 2), R(5, 4),
         {{0, 0}, None, {0, 1}, {1, 0}, {1, 1}, None}, false, ""},
        {"3 and 5 over a scale with 7", Scale_Of({R(7, 6), R(5, 4), R(3, 2), R(7, 4), R(2, 1)}), R(3, 1), R(5, 1),
         {{0, 0}, {-1, 0}, {0, 1}, {1, 0}, {0, 0}, {0, 0}}, true, " 2 7"},
        {"a real degree sits nowhere", Scale_Of({R(5, 4), Pitches::From_Octaves(0.4), R(3, 2), R(2, 1)}), R(3, 1), R(5, 1),
         {{0, 0}, {0, 1}, None, {1, 0}, {0, 0}}, false, " 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place(c.scale, c.h, c.v);
        EXPECT_EQ(Positions(), c.positions);
        EXPECT_EQ(C::Lattice_State.All_Mapped, c.all_mapped);
        EXPECT_EQ(C::Lattice_State.Unmapped_Primes, c.unmapped);
        // Count leaves out degree 0, hence one less than the number of positions.
        EXPECT_EQ(C::Lattice_State.Count, static_cast<int>(c.positions.size()) - 1);
    }
}

TEST_F(Lattice_Geometry, ManyUnmappedPrimesEndInStarsAtEightyCharacters) {
    std::vector<Pitches::Pitch> degrees;
    for (int p : {7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109, 113})
        degrees.push_back(R(p, 1));
    Place(Scale_Of(degrees), R(3, 1), R(5, 1));
    const std::string& text = C::Lattice_State.Unmapped_Primes;
    // Uncut, the list would take 85 characters: 2 for " 7", 21 * 3 for the primes from 11 to 97
    // and 5 * 4 for those from 101 to 113.
    ASSERT_EQ(text.size(), 80u);
    EXPECT_EQ(text.substr(0, 9), " 7 11 13 ");
    EXPECT_EQ(text.back(), '*');
}

TEST_F(Lattice_Geometry, ARealDegreeIsOutsideTheExtentsAndExtraThreeAddsOneLeftAndTwoRight) {
    Place(Scale_Of({R(5, 4), Pitches::From_Octaves(0.4), R(3, 2), R(2, 1)}), R(3, 1), R(5, 1));
    C::Compute_Layout(600, 400);
    // A copy, not a reference: the second Compute_Layout overwrites the record in the state, and
    // the extents from before are still needed for comparison.
    const C::Layout_Record plain = C::Lattice_State.Lattice_Layout;
    EXPECT_EQ(plain.Col_Min, 0);
    EXPECT_EQ(plain.Col_Max, 1);
    EXPECT_EQ(plain.Row_Min, 0);
    EXPECT_EQ(plain.Row_Max, 1);
    C::Lattice_State.Add_Extra = 3;
    C::Compute_Layout(600, 400);
    const C::Layout_Record extra = C::Lattice_State.Lattice_Layout;
    EXPECT_EQ(extra.Col_Min, plain.Col_Min - 1);
    EXPECT_EQ(extra.Col_Max, plain.Col_Max + 2);
    EXPECT_EQ(extra.Row_Min, plain.Row_Min - 1);
    EXPECT_EQ(extra.Row_Max, plain.Row_Max + 2);
    // Rectangular: a top margin of 14, 15 pixels of the width and 34 of the height for numbers.
    EXPECT_EQ(extra.Top_Margin, 14);
    // Columns -1 to 3 make five. Dividing by twice that number and doubling the result keeps the
    // width even: 585 / 10 gives 58, so 116 pixels.
    EXPECT_EQ(extra.Cell_Width, 2 * ((600 - 15) / 10));
    EXPECT_EQ(extra.Cell_Height, (400 - 34) / 5);
    // 40 pixels or less: no margins at all.
    C::Compute_Layout(600, 40);
    EXPECT_EQ(C::Lattice_State.Lattice_Layout.Top_Margin, 0);
    EXPECT_EQ(C::Lattice_State.Lattice_Layout.Area_Height, 40);
}

TEST_F(Lattice_Geometry, AGeneratorOfMinusOnePeriodReducesToThePeriodAndFindsDegreeCount) {
    int32_t e = 0;
    // The result lies above 0 and goes up to the period itself, so a whole number of periods gives
    // 1.0 and not 0.0. The third argument receives the periods taken out: -1.0 = 1.0 + (-2) * 1.0.
    EXPECT_DOUBLE_EQ(C::Reduce_Into_Period(-1.0, 1.0, e), 1.0);
    EXPECT_EQ(e, -2);
    EXPECT_DOUBLE_EQ(C::Reduce_Into_Period(-0.25, 1.0, e), 0.75);
    EXPECT_DOUBLE_EQ(C::Reduce_Into_Period(2.5, 1.0, e), 0.5);
    Place(Just_Five(), R(1, 2), R(5, 4));
    EXPECT_DOUBLE_EQ(C::Lattice_State.Horizontal_Size, 1.0);
    // As 1/2 reduces to a full period, its nearest degree is the last one, 5, and not degree 0. A
    // generator of degree 0 would leave every column on the same degree.
    EXPECT_EQ(C::Lattice_State.Horizontal_Degree, 5);
    EXPECT_EQ(C::Lattice_State.Vertical_Degree, 2);
    // By degree, one column right is degree 5: degree 0 of the next period.
    C::Lattice_State.By_Degree = true;
    const C::Nearest n = C::Nearest_Degree(1, 0);
    EXPECT_EQ(n.Reduced, 0);
    EXPECT_EQ(n.Unwrapped, 5);
}

TEST_F(Lattice_Geometry, DegreeSizesAddWholePeriodsAndAnEmptyScaleIsZero) {
    Place(Just_Five(), R(3, 1), R(5, 1));
    const double fifth = std::log2(1.5);
    struct Case {
        int degree;
        double size;
    } cases[] = {{0, 0.0}, {3, fifth}, {5, 1.0}, {8, 1.0 + fifth}, {-2, fifth - 1.0}, {-5, -1.0}, {-67, fifth - 14.0}};
    // The division by the five degrees has to round down for negative numbers: -67 = -14 * 5 + 3,
    // so the size is that of degree 3 less 14 periods. Rounding towards zero would leave a
    // remainder of -2.
    for (const Case& c : cases) EXPECT_NEAR(C::Degree_Size(c.degree), c.size, 1e-12) << c.degree;
    // With no degrees there is no period to divide by, so sizes and nearest degrees have to come
    // out as 0, and the extents shrink to the single cell (0, 0).
    Place(Scale_Bounded::Scale(1200), R(3, 1), R(5, 1));
    EXPECT_EQ(C::Lattice_State.Count, 0);
    EXPECT_EQ(C::Degree_Size(7), 0.0);
    C::Compute_Layout(300, 300);
    EXPECT_EQ(C::Lattice_State.Lattice_Layout.Col_Min, 0);
    EXPECT_EQ(C::Lattice_State.Lattice_Layout.Row_Max, 0);
    EXPECT_EQ(C::Nearest_Degree(2, 1).Reduced, 0);
}

TEST_F(Lattice_Geometry, NearestDegreeByPitchAndByDegree) {
    Place(Just_Five(), R(3, 1), R(5, 1));
    // The generators count in the period: (1, 0) is 3/2, (2, 0) is 9/4, 9/8 one period up.
    C::Nearest n = C::Nearest_Degree(1, 0);
    EXPECT_EQ(n.Reduced, 3);
    EXPECT_EQ(n.Unwrapped, 3);
    EXPECT_NEAR(n.Deviation, 0.0, 1e-12);
    n = C::Nearest_Degree(2, 0);
    EXPECT_EQ(n.Reduced, 1);
    EXPECT_EQ(n.Unwrapped, 6);
    // (0, -1) is 1/5: 8/5, nearest to 3/2 by pitch.
    n = C::Nearest_Degree(0, -1);
    EXPECT_EQ(n.Reduced, 3);
    // The deviation is the degree's size minus the cell's pitch, so it is negative here: 3/2 lies
    // about 112 cents below 8/5.
    EXPECT_NEAR(n.Deviation, std::log2(1.5) - std::log2(1.6), 1e-12);
    C::Lattice_State.By_Degree = true;
    // The vertical generator's nearest degree is 5/4 (degree 2): one row down is degree -2.
    n = C::Nearest_Degree(0, -1);
    // -2 = -1 * 5 + 3, so the reduced degree is 3 again, as by pitch; the unwrapped number shows
    // that the degrees were counted.
    EXPECT_EQ(n.Reduced, 3);
    EXPECT_EQ(n.Unwrapped, -2);
}

// The view of the five-degree scale with room around it, cells of 60 x 48 pixels.
void Lay_Out_View(bool triangular) {
    C::Lattice_State.Triangular = triangular;
    // Four extra cells widen columns 0 to 2 and rows 0 to 1 by two on each side, giving the 7
    // columns and 6 rows in the sizes below. The added 15, 34, 5 and 20 pixels are the margins of
    // each geometry.
    C::Lattice_State.Add_Extra = 4;
    C::Compute_Layout(triangular ? 60 * 7 + 5 : 60 * 7 + 15, triangular ? 48 * 6 + 20 : 48 * 6 + 34);
}

TEST_F(Lattice_Geometry, LocateOfEveryPointOfARectangularCellGivesTheCell) {
    Place(Just_Five(), R(3, 1), R(5, 1));
    Lay_Out_View(false);
    const C::Layout_Record& l = C::Lattice_State.Lattice_Layout;
    ASSERT_EQ(l.Cell_Width, 60);
    ASSERT_EQ(l.Cell_Height, 48);
    for (int row = l.Row_Min; row <= l.Row_Max; ++row)
        for (int col = l.Col_Min; col <= l.Col_Max; ++col) {
            const C::Point o = C::Cell_Origin(col, row);
            for (int dy = 0; dy < l.Cell_Height; ++dy)
                for (int dx = 0; dx < l.Cell_Width; ++dx) {
                    // Offsets run from 0 to one less than the cell's size, so the left and top
                    // edges belong to the cell and the next pixel beyond the far edges to its
                    // neighbour.
                    const C::Located at = C::Locate(o.X + dx, o.Y + dy);
                    ASSERT_TRUE(at.Inside && at.Col == col && at.Row == row)
                        << "cell (" << col << ", " << row << ") + (" << dx << ", " << dy << ") gives (" << at.Col << ", "
                        << at.Row << ")";
                }
        }
    // The last row of pixels above the cells, then the first column of pixels to their right: both
    // limits lie just outside.
    EXPECT_FALSE(C::Locate(5, l.Top_Margin - 1).Inside);
    EXPECT_FALSE(C::Locate(l.Area_Width, 30).Inside);
}

// Signed distance of P to the left of the directed edge A -> B (positive inside a polygon drawn
// clockwise on the screen).
double Side(C::Point a, C::Point b, double px, double py) {
    // The cross product divided by the edge's length gives pixels, so the two ends must differ.
    // For the edge (0, 0) to (10, 0) and the point (5, 3), below it on the screen, the result is
    // (0 - 30) / 10 = -3.
    const double ex = b.X - a.X, ey = b.Y - a.Y;
    return ((px - a.X) * ey - (py - a.Y) * ex) / std::hypot(ex, ey);
}

TEST_F(Lattice_Geometry, LocateInTheTriangularGeometryGivesTheHexagonAndItsCutCornersToTheNeighbours) {
    Place(Just_Five(), R(3, 1), R(5, 1));
    Lay_Out_View(true);
    const C::Layout_Record& l = C::Lattice_State.Lattice_Layout;
    const int w = l.Cell_Width, h = l.Cell_Height;
    int inside = 0, corners = 0;
    // Only inner cells are tried, so that the neighbour which receives a cut corner is itself in
    // the lattice.
    for (int row = l.Row_Min + 1; row < l.Row_Max; ++row)
        for (int col = l.Col_Min + 1; col < l.Col_Max; ++col) {
            const C::Point o = C::Cell_Origin(col, row);
            // Rows are shifted sideways against each other, so even an inner column can reach past
            // the area. This keeps a full cell's width free on both sides.
            if (o.X < w || o.X + 2 * w > l.Area_Width) continue;
            const std::vector<C::Point> hexagon = C::Cell_Outline(col, row);
            ASSERT_EQ(hexagon.size(), 6u);
            for (int dy = 0; dy < h; ++dy)
                for (int dx = 0; dx < w; ++dx) {
                    const double px = o.X + dx, py = o.Y + dy;
                    double nearest = 1e9;
                    // The negated distances grow inwards, and the smallest of the six decides: it
                    // is negative as soon as the point is beyond one edge, which suffices because
                    // the hexagon is convex.
                    for (size_t i = 0; i < 6; ++i)
                        nearest = std::min(nearest, -Side(hexagon[i], hexagon[(i + 1) % 6], px, py));
                    if (std::abs(nearest) < 1.5) continue;  // on an edge
                    int want_col = col, want_row = row;
                    if (nearest < 0) {
                        // A cut corner of the box: the neighbour that the Part names.
                        ++corners;
                        // Each row up is shifted right by half a cell. Above the cell therefore
                        // lie (col - 1, row + 1) on the left and (col, row + 1) on the right;
                        // below it lie (col, row - 1) and (col + 1, row - 1).
                        const bool left = dx < w / 2, top = dy < h / 2;
                        want_col += left ? (top ? -1 : 0) : (top ? 0 : 1);
                        want_row += top ? 1 : -1;
                    } else {
                        ++inside;
                    }
                    const C::Located at = C::Locate(o.X + dx, o.Y + dy);
                    ASSERT_TRUE(at.Col == want_col && at.Row == want_row)
                        << "cell (" << col << ", " << row << ") + (" << dx << ", " << dy << ") gives (" << at.Col << ", "
                        << at.Row << "), not (" << want_col << ", " << want_row << ")";
                }
        }
    // The skips above could pass over every point and let the test succeed without checking
    // anything; these counts rule that out.
    EXPECT_GT(inside, 1000);
    EXPECT_GT(corners, 100);
}

}  // namespace
