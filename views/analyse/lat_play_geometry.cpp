/*
 * Places each degree of the scale on a lattice of two generators, fits that lattice to a view in
 * pixels, and answers which cell lies under a point and which degree lies nearest to a cell. The
 * functions share one state, Lattice_State, and build on each other in order: Compute_Positions
 * fills the sizes, period and positions, and Compute_Layout turns their extent into cell sizes and
 * ranges. Cell_Origin, Cell_Outline and Locate read that layout, while Nearest_Degree and Matches
 * read the positions and sizes. After a change of scale or generators the positions must therefore
 * be computed again before the layout.
 */
#include "views/analyse/lat_play_geometry.hpp"

#include <algorithm>
#include <cmath>

#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "foundation/int_utilities.hpp"
#include "model/scale_math.hpp"
#include "model/scale_matrix.hpp"
#include "model/scale_utilities.hpp"

namespace Lat_Play_Dialog_Pkg::Callbacks {

namespace {

Lattice_State_Record& S = Lattice_State;
using Scale_Utilities::Lattice_Capacity;

[[noreturn]] void Compute_Error(const char* point) {
    throw Math_Exceptions::COMPUTE_ERROR(std::string("lat_play_geometry:") + point);
}

// A whole number of the integers' range from a real, or COMPUTE_ERROR.
int32_t Whole(double x, const char* point) {
    // The test is negated so that a NaN, which fails every comparison, ends here too instead of
    // reaching the cast. The cast cuts toward zero, so callers floor first.
    if (!(std::fabs(x) < 2.0e9)) Compute_Error(point);
    return static_cast<int32_t>(x);
}

int32_t Narrow(int64_t x, const char* point) {
    if (x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max()) Compute_Error(point);
    return static_cast<int32_t>(x);
}

// Floor division and its non-negative remainder, for a positive divisor.
int64_t Floor_Div(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The exponents of the generator over the table's primes (index 0 .. K - 1); a prime of the
// generator that the table lacks is left out. A real generator counts as 1/1.
std::array<int32_t, Lattice_Capacity> Generator_Vector(const Pitches::Pitch& g, const Scale_Utilities::Prime_List& primes,
                                                       int32_t k) {
    std::array<int32_t, Lattice_Capacity> v{};
    if (!g.Is_Rational()) return v;
    std::array<int32_t, Lattice_Capacity> p{}, e{};
    const int32_t found = Scale_Math::Factorize_Ratio(g.Exact().Numerator, g.Exact().Denominator, p, e);
    for (int32_t j = 0; j < found; ++j)
        for (int32_t c = 0; c < k; ++c)
            if (primes[static_cast<size_t>(c)] == p[static_cast<size_t>(j)]) v[static_cast<size_t>(c)] = e[static_cast<size_t>(j)];
    return v;
}

// The prime's image written after the text, as long as it fits; the rest filled with "*" when
// it does not.
void Put_Prime(std::string& text, int32_t prime) {
    // Once the text has been filled with "*" it is at its capacity, so later primes leave it
    // unchanged.
    const std::string image = Int_Utilities::Image(prime);
    if (text.size() + image.size() <= static_cast<size_t>(Unmapped_Capacity))
        text += image;
    else
        text.resize(static_cast<size_t>(Unmapped_Capacity), '*');
}

// Reads S.Period, which must already be set and not zero. The period index is discarded.
double Reduce_Generator(const Pitches::Pitch& g) {
    int32_t e = 0;
    return Reduce_Into_Period(Pitches::Log2_Of(g), S.Period, e);
}

int Nearest_Any_Period_Degree(const Scale_Bounded::Scale& s, double size) {
    return Scale_Utilities::Nearest_Degree_Any_Period(s, Pitches::From_Octaves(size)).Degree;
}

}  // namespace

// Leaves degree 0 alone, at size 0 and on the origin cell. The reserved room has one place more
// than the capacity because degrees are indexed from 0 to Count inclusive; a negative capacity
// counts as 0.
void Reset_State(int32_t capacity) {
    Lattice_State_Record fresh;
    fresh.Octaves.reserve(static_cast<size_t>(std::max(capacity, 0)) + 1);
    fresh.Positions.reserve(static_cast<size_t>(std::max(capacity, 0)) + 1);
    fresh.Octaves.assign(1, 0.0);
    fresh.Positions.assign(1, Pos_Set::Position{0, 0});
    S = std::move(fresh);
}

// Splits S into E whole periods and a rest, so that the rest plus E * Period is S again. With
// period 1, 1.5 gives E = 1 and 0.5, and -0.25 gives E = -1 and 0.75. An exact negative multiple
// gives the full period rather than 0: -1 gives E = -2 and 1.0, so callers must accept a rest
// equal to the period.
double Reduce_Into_Period(double s, double period, int32_t& e) {
    const double q = s / period;
    e = s >= 0 ? Whole(std::floor(q), "period index") : -Whole(std::floor(1.0e-10 - q), "period index") - 1;
    return s - e * period;
}

void Compute_Positions(const Scale_Bounded::Scale& s) {
    const int32_t count = s.Count();
    S.Count = count;
    S.Octaves.resize(static_cast<size_t>(count) + 1);
    S.Positions.assign(static_cast<size_t>(count) + 1, Pos_Set::Position{0, 0});
    for (int32_t i = 0; i <= count; ++i) S.Octaves[static_cast<size_t>(i)] = Scale_Bounded::Octaves_Of(s, i);
    S.Period = S.Octaves[static_cast<size_t>(count)];
    // An empty scale, or one whose last degree has size 0, gets a period of one octave, because
    // the reductions divide by it.
    if (S.Period == 0.0) S.Period = 1.0;

    // The generators in the period, and the degrees nearest to them. A size that does not
    // reduce (a period too small for it) leaves no lattice to draw.
    S.Generators_Usable = true;
    try {
        S.Horizontal_Size = Reduce_Generator(S.Horizontal_Generator);
        S.Vertical_Size = Reduce_Generator(S.Vertical_Generator);
        S.Horizontal_Degree = Nearest_Any_Period_Degree(s, S.Horizontal_Size);
        S.Vertical_Degree = Nearest_Any_Period_Degree(s, S.Vertical_Size);
    } catch (const Orvel_Error&) {
        // Only the flag stops the drawing: the degrees are still placed below, and Compute_Layout
        // later raises COMPUTE_ERROR on it.
        S.Generators_Usable = false;
        S.Horizontal_Size = S.Vertical_Size = 0.0;
        S.Horizontal_Degree = S.Vertical_Degree = 0;
    }

    const Scale_Bounded::Pitch_Array degrees = Scale_Bounded::To_Array(s);
    std::vector<Scale_Utilities::Lattice_Row> table(static_cast<size_t>(count));
    Scale_Utilities::Prime_List primes{};
    const Scale_Utilities::Lattice_Result listed = Scale_Utilities::Lattice_Table(degrees, table, primes);
    const int32_t k = listed.Prime_Count;
    S.All_Mapped = listed.All_Rational;
    const auto h = Generator_Vector(S.Horizontal_Generator, primes, k);
    const auto v = Generator_Vector(S.Vertical_Generator, primes, k);

    // The primes of neither generator are named and dropped from every degree.
    S.Unmapped_Primes.clear();
    // With generators 3/2 and 5/4, a degree 7/4 loses its 7 and is placed by its other primes
    // alone. A prime that no degree uses is not named.
    for (int32_t c = 0; c < k; ++c) {
        if (h[static_cast<size_t>(c)] != 0 || v[static_cast<size_t>(c)] != 0) continue;
        bool used = false;
        for (Scale_Utilities::Lattice_Row& row : table) {
            // Must come before the exponent is cleared on the next line.
            used = used || row[static_cast<size_t>(c)] != 0;
            row[static_cast<size_t>(c)] = 0;
        }
        if (used) Put_Prime(S.Unmapped_Primes, primes[static_cast<size_t>(c)]);
    }

    // X columns of the horizontal generator plus Y rows of the vertical one give each degree.
    const int32_t rows = std::max(k, 1);
    // One equation per prime: the exponents of the generators, times X and Y, must add up to the
    // degree's exponent. For 15/8 over 3/2 and 5/4, prime 3 gives X = 1 and prime 5 gives Y = 1,
    // so the degree sits at column 1, row 1.
    Scale_Matrix::Integer_Matrix m(1, rows, 1, 2);
    for (int32_t c = 1; c <= rows; ++c) {
        m(c, 1) = h[static_cast<size_t>(c - 1)];
        m(c, 2) = v[static_cast<size_t>(c - 1)];
    }
    Scale_Matrix::Integer_Vector b(1, rows);
    for (int32_t i = 1; i <= count; ++i) {
        Pos_Set::Position& place = S.Positions[static_cast<size_t>(i)];
        if (!degrees(i).Is_Rational()) {
            place = {No_Place, No_Place};
            S.All_Mapped = false;
            continue;
        }
        for (int32_t c = 1; c <= rows; ++c) b(c) = table[static_cast<size_t>(i - 1)][static_cast<size_t>(c - 1)];
        try {
            const Scale_Matrix::Integer_Pair x = Scale_Matrix::Solve_Integer_Pair(m, b);
            place = {x.X1, x.X2};
        } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
            // This error puts the degree on the origin cell and leaves it counted as mapped; a
            // COMPUTE_ERROR leaves it without a place and clears All_Mapped.
            place = {0, 0};
        } catch (const Math_Exceptions::COMPUTE_ERROR&) {
            place = {No_Place, No_Place};
            S.All_Mapped = false;
        }
    }
    S.Positions[0] = {0, 0};
}

void Compute_Positions() { Compute_Positions(Scale_Desktop::Current_Scale()); }

// Fits the range of occupied cells to the view. A rectangular view of 500 x 400 with columns 0 to
// 3 and rows 0 to 2 has 485 x 366 pixels for cells: the divisor 8 gives half cells of 60, so cells
// are 120 wide and 122 high.
void Compute_Layout(int width, int height) {
    if (!S.Generators_Usable) Compute_Error("generators");
    Layout_Record& l = S.Lattice_Layout;
    l.Top_Margin = 0;
    l.Area_Height = height;
    l.Area_Width = width - 5;
    if (height > 40) {
        if (S.Triangular) {
            l.Area_Height = height - 20;
        } else {
            l.Top_Margin = 14;
            l.Area_Width = width - 15;
            l.Area_Height = height - 34;
        }
    }
    // Starting all bounds at 0 keeps the origin, where degree 0 sits, in the range before any
    // shift.
    int col_min = 0, col_max = 0, row_min = 0, row_max = 0, t_min = 0, t_max = 0;
    for (int32_t i = 1; i <= S.Count; ++i) {
        const Pos_Set::Position p = S.Positions[static_cast<size_t>(i)];
        if (p.X == No_Place) continue;
        col_min = std::min(col_min, p.X);
        col_max = std::max(col_max, p.X);
        row_min = std::min(row_min, p.Y);
        row_max = std::max(row_max, p.Y);
        if (S.Triangular) {
            // Each row up moves half a cell to the right, so 2 * X + Y is a cell's horizontal
            // place counted in half cells.
            t_min = std::min(t_min, 2 * p.X + p.Y);
            t_max = std::max(t_max, 2 * p.X + p.Y);
        }
    }
    const int e = S.Add_Extra;
    // The extra cells are split over both sides, the odd one going to the right and top: 3 extra
    // add one column at the left and two at the right. A shift moves both bounds alike, so the
    // cell size does not change with it.
    col_min -= e / 2 + S.Shift_Horizontal;
    row_min -= e / 2 + S.Shift_Vertical;
    t_min -= (3 * e) / 2;
    if (e % 2 != 0) {
        t_min += 1;
        t_max += 2;
    }
    col_max += (e + 1) / 2 - S.Shift_Horizontal;
    row_max += (e + 1) / 2 - S.Shift_Vertical;
    int divisor = 0;
    if (S.Triangular) {
        l.Tri_Min = t_min - 2 * S.Shift_Horizontal - S.Shift_Vertical;
        t_max -= 2 * S.Shift_Horizontal + S.Shift_Vertical;
        // The 2 is the width of the last cell in half cells; the right side's share of the extra
        // is added here because t_max receives only the odd correction.
        divisor = (t_max - l.Tri_Min) + 2 + (3 * e) / 2;
    } else {
        l.Tri_Min = 0;
        divisor = 2 * (col_max - col_min + 1);
    }
    // A view of more columns than pixels keeps cells of two pixels, so that locating a point
    // never divides by a zero width.
    const int half = std::max(1, l.Area_Width / std::max(divisor, 1));
    // The width becomes a whole number of half cells, and Locate takes it as the right limit of
    // the lattice.
    l.Area_Width = divisor * half;
    l.Cell_Width = 2 * half;
    const int rows = row_max - row_min + 1;
    // Hexagons reach h / 6 beyond their row at the top and the bottom, so the rows need a third of
    // a cell more: 380 pixels and 4 rows give 87, which takes 4 * 87 + 29 = 377.
    l.Cell_Height = S.Triangular ? (3 * l.Area_Height) / (3 * rows + 1) : l.Area_Height / rows;
    if (l.Cell_Height <= 0) l.Cell_Height = 1;
    l.Col_Min = col_min;
    l.Col_Max = col_max;
    l.Row_Min = row_min;
    l.Row_Max = row_max;
}

// Rows count upward while Y grows downward. In the triangular view the result is the corner of the
// cell's box, not of its outline, whose points reach h / 6 above and below that box.
Point Cell_Origin(int col, int row) {
    const Layout_Record& l = S.Lattice_Layout;
    const int w = l.Cell_Width, h = l.Cell_Height;
    if (S.Triangular) return {col * w + ((row - l.Tri_Min) * w) / 2, l.Area_Height - (row - l.Row_Min + 1) * h - h / 6};
    return {(col - l.Col_Min) * w, l.Area_Height - (row - l.Row_Min + 1) * h + l.Top_Margin};
}

std::vector<Point> Cell_Outline(int col, int row) {
    const Point o = Cell_Origin(col, row);
    const int w = S.Lattice_Layout.Cell_Width, h = S.Lattice_Layout.Cell_Height;
    if (!S.Triangular) return {{o.X, o.Y}, {o.X + w, o.Y}, {o.X + w, o.Y + h}, {o.X, o.Y + h}};
    return {{o.X, o.Y + h / 6},          {o.X + w / 2, o.Y - h / 6},     {o.X + w, o.Y + h / 6},
            {o.X + w, o.Y + h - h / 6}, {o.X + w / 2, o.Y + h + h / 6}, {o.X, o.Y + h - h / 6}};
}

Located Locate(int x, int y) {
    const Layout_Record& l = S.Lattice_Layout;
    const int w = l.Cell_Width, h = l.Cell_Height;
    Located at;
    // The rows of the rectangular view begin below its top margin: the point is measured from
    // there, so that Locate answers the cell that Cell_Origin put under it.
    const int top = S.Triangular ? 0 : l.Top_Margin;
    at.Inside = x >= 0 && x < l.Area_Width && y >= top && y < l.Area_Height + top;
    if (!S.Triangular) {
        at.Col = l.Col_Min + static_cast<int>(Floor_Div(x, w));
        // The 1 makes the lowest pixel belong to Row_Min. Flooring sends points beyond the edges
        // to cells outside the range instead of to the edge cells.
        at.Row = l.Row_Min + static_cast<int>(Floor_Div(l.Area_Height + top - y - 1, h));
        return at;
    }
    at.Row = l.Row_Min + (l.Area_Height - y + h / 6) / h;
    // Adding 200 before halving and taking 100 off afterwards makes the division floor for sums
    // down to -200: -3 gives 197 / 2 - 100 = -2.
    at.Col = (l.Tri_Min + (2 * x) / w - at.Row + 200) / 2 - 100;
    const Point o = Cell_Origin(at.Col, at.Row);
    const int dx = x - o.X, dy = y - o.Y;
    // The cell found so far is a box. In each quarter of it, the test below compares the point
    // with the hexagon's slanted edge, and a point beyond that edge belongs to the neighbour in
    // the row above or below.
    const int a = (w * h) / 2;
    if (dx < w / 2 && dy < h / 2) {
        if (2 * dx * h + 3 * dy * w < a) return {at.Col - 1, at.Row + 1, at.Inside};
    } else if (dx < w / 2) {
        if (3 * (h - dy) * w + 2 * dx * h < a) return {at.Col, at.Row - 1, at.Inside};
    } else if (dy < h / 2) {
        if (3 * dy * w + 2 * (w - dx) * h < a) return {at.Col, at.Row + 1, at.Inside};
    } else {
        if (3 * (h - dy) * w + 2 * (w - dx) * h < a) return {at.Col + 1, at.Row - 1, at.Inside};
    }
    return at;
}

// Takes a degree in any period, negative ones included: with 12 degrees, -1 becomes degree 11 one
// period down.
double Degree_Size(int degree) {
    if (S.Count == 0) return 0.0;
    const int64_t q = Floor_Div(degree, S.Count);
    return S.Octaves[static_cast<size_t>(degree - q * S.Count)] + static_cast<double>(q) * S.Period;
}

// With 12 degrees in an octave, By_Degree on, a horizontal size of 0.585 and degree 7, column 2 of
// row 0 has size 1.17: E is 1, Reduced is 14 - 12 = 2 and Unwrapped is 14. Reduced may fall
// outside 0 to Count, which Degree_Size accepts.
Nearest Nearest_Degree(int col, int row) {
    const double size = col * S.Horizontal_Size + row * S.Vertical_Size;
    int32_t e = 0;
    const double reduced_size = Reduce_Into_Period(size, S.Period, e);
    const int64_t shift = int64_t{e} * S.Count;
    Nearest n;
    if (S.By_Degree) {
        n.Reduced = Narrow(int64_t{col} * S.Horizontal_Degree + int64_t{row} * S.Vertical_Degree - shift, "degree");
        n.Deviation = Degree_Size(n.Reduced) - reduced_size;
    } else {
        // Upward from the period that holds the size, through four more periods, until the
        // distance grows again (a second equal distance ends it once it has grown).
        const int64_t first = int64_t{Whole(std::floor(reduced_size / S.Period), "nearest")} * S.Count;
        const int64_t limit = first + 4 * int64_t{S.Count};
        // In an empty scale every degree has size 0, so the distance never grows; starting as
        // risen lets the loop end.
        bool risen = S.Count == 0;
        double best = 1.0e9;
        n.Reduced = Narrow(first, "nearest");
        for (int64_t d = first;; ++d) {
            const double deviation = Degree_Size(Narrow(d, "nearest")) - reduced_size;
            const double distance = std::fabs(deviation);
            // The strict comparison keeps the lowest of equally near degrees.
            if (distance < best) {
                n.Reduced = static_cast<int>(d);
                n.Deviation = deviation;
                best = distance;
            } else if (distance == best) {
                if (risen && d > limit) break;
            } else {
                if (d > limit) break;
                risen = true;
            }
        }
    }
    n.Unwrapped = Narrow(n.Reduced + shift, "unwrapped");
    return n;
}

// Stops at 2, so the result means none, one, or at least two. Degree 0 and the degree that closes
// the period are counted separately.
int Matches(int col, int row) {
    int found = 0;
    const Pos_Set::Position cell{col, row};
    for (int32_t i = 0; i <= S.Count && found < 2; ++i)
        if (S.Positions[static_cast<size_t>(i)] == cell) ++found;
    return found;
}

}  // namespace Lat_Play_Dialog_Pkg::Callbacks
