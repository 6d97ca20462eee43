// The triad player's pitch plane: mapping, grid, checkerboard, diagonals and label places.
#include "views/analyse/triad_plane.hpp"

#include <cmath>
#include <limits>
#include <numeric>

#include "foundation/orvel_intl.hpp"
#include "model/scale_math.hpp"

namespace Triad_Plane {

namespace {

// The integer nearest to V, halves away from zero.
long Rnd(double v) { return std::lround(v); }

// A x 2^K against B exactly, in 32-bit integers: the answer, or nothing when a product leaves
// the range.
enum class Compare { Above, Not_Above, Out_Of_Range };
// A negative k shifts b instead of dividing a, so no fraction is lost: 5/3 an octave down compares
// 5 with 6 and is Not_Above, while 1/3 two octaves up compares 4 with 3 and is Above. 1/1 with k =
// 31 gives 2^31, just over the limit, hence Out_Of_Range.
Compare Octave_Above(int a, int b, int k) {
    constexpr int64_t limit = std::numeric_limits<int32_t>::max();
    if (k >= 62 || k <= -62) return Compare::Out_Of_Range;
    if (k >= 0) {
        const int64_t left = int64_t{a} << k;
        if (left > limit) return Compare::Out_Of_Range;
        return left > b ? Compare::Above : Compare::Not_Above;
    }
    const int64_t right = int64_t{b} << -k;
    if (right > limit) return Compare::Out_Of_Range;
    return a > right ? Compare::Above : Compare::Not_Above;
}

}  // namespace

Plane Map(int width, int height, double period) {
    Plane plane;
    plane.Width = width;
    plane.Height = height;
    plane.Period = period;
    // Dividing by width - 1 puts the period on the last column: period 1 and width 601 give 1/600,
    // so the period falls on column 600. The test avoids a division by zero at width 1.
    plane.X_Scale = width > 1 ? period / (width - 1) : period;
    plane.Y_Scale = height > 1 ? period / (height - 1) : period;
    return plane;
}

std::string Skip_Reason(int width, int height, double period) {
    // The size is tested first, so a tiny area is reported as such even when the scale is empty
    // too.
    if (width < 2 || height < 2) return Orvel_Intl::Translate("The pitch plane is too small to be drawn");
    if (period == 0.0 || !std::isfinite(period))
        return Orvel_Intl::Translate("A period of 1/1 gives no pitch plane");
    return {};
}

double Line_Width(int height, int degrees) {
    // A height of 600 gives 1.5 rows per degree and width 0.75 for 400 degrees, 3 rows and width 1
    // for 200, 50 rows and width 2 for 12. Without degrees the whole height counts as one.
    const double d = degrees > 0 ? static_cast<double>(height) / degrees : static_cast<double>(height);
    if (d <= 2.0) return d / 2.0;
    if (d <= 3.5) return 1.0;
    return 2.0;
}

std::string Scale_Text(double scale) {
    return Scale_Math::Cents_Image(scale, 4, true) + Orvel_Intl::Translate("/pixel");
}

// Twelve degrees need at least 48 rows. The product is taken in 64 bits so that a large count
// cannot overflow.
bool Checkerboard_Shown(bool snap, int degrees, int height) { return snap && 4 * int64_t{degrees} <= height; }

std::vector<Cell> Checker_Cells(std::span<const double> sizes, const Plane& plane) {
    std::vector<Cell> cells;
    if (sizes.size() < 2) return cells;
    const std::size_t n = sizes.size() - 1;
    std::vector<double> col(n + 2), row(n + 2);
    col[0] = 0.0;
    row[0] = plane.Height;
    for (std::size_t j = 1; j <= n; ++j) {
        // Borders lie midway between neighbouring degrees. Sizes 0, 0.5 and 1 over 600 column
        // steps give borders 0, 150, 450 and 600, so each of the three degrees has the cell of its
        // nearest points.
        const double m = (sizes[j - 1] + sizes[j]) / 2.0;
        col[j] = m / plane.X_Scale;
        row[j] = plane.Height - m / plane.Y_Scale;
    }
    col[n + 1] = plane.Period / plane.X_Scale;
    row[n + 1] = plane.Height - plane.Period / plane.Y_Scale;
    // Rows count upwards while pixels count downwards, so row[i + 1] is a cell's top edge. The
    // cell of degrees 0, 0 is even and keeps the ground's colour.
    for (std::size_t j = 0; j <= n; ++j)
        for (std::size_t i = 0; i <= n; ++i)
            if ((i + j) % 2 == 1) cells.push_back({col[j], row[i + 1], col[j + 1] - col[j], row[i] - row[i + 1]});
    return cells;
}

std::vector<Line> Grid_Lines(std::span<const double> sizes, const Plane& plane) {
    std::vector<Line> lines;
    // Degree 0 is left out, as its lines are the left and bottom edges. The column test decides
    // for both lines of a degree, and in its negated form also drops a NaN.
    for (std::size_t k = 1; k < sizes.size(); ++k) {
        const double x = sizes[k] / plane.X_Scale;
        if (!(x > 0.0 && x < plane.Width)) continue;
        const double y = plane.Height - sizes[k] / plane.Y_Scale;
        lines.push_back({x, 0.0, x, static_cast<double>(plane.Height)});
        lines.push_back({0.0, y, static_cast<double>(plane.Width), y});
    }
    return lines;
}

int Used_Limit(double limit) {
    // Negated so that a NaN counts as no limit. Otherwise 6.6 and 8 both give 7, and 9 stays 9.
    if (!(limit >= 1.0)) return -1;
    const long l = Rnd(limit);
    return static_cast<int>(l % 2 == 0 ? l - 1 : l);
}

std::vector<Pair> Diagonal_Pairs(int limit) {
    std::vector<Pair> pairs;
    for (int a = 1; a <= limit; a += 2)
        for (int b = 1; b <= limit; b += 2)
            if (std::gcd(a, b) == 1 && (a <= 5 || b <= 5)) pairs.push_back({a, b});
    return pairs;
}

Diagonals Diagonal_Lines(double limit, const Plane& plane) {
    Diagonals result;
    const int used = Used_Limit(limit);
    if (used < 1) return result;
    const double w = plane.Width;
    const double h = plane.Height;
    result.Lines.push_back({0.0, h, w, 0.0});
    const double floor_p = std::floor(plane.Period);
    // At least one octave is searched, even for a shorter period; the test of d against the width
    // then drops what lies outside the plane.
    const double pm = std::max(floor_p, 1.0);
    for (const Pair& pair : Diagonal_Pairs(used)) {
        const double t0 = std::log2(static_cast<double>(pair.A) / pair.B);
        const double c = std::ceil(t0);
        if (pm - c > 1e6 || pm - c < -1e6) {
            result.Skipped = true;
            continue;
        }
        // For 3/1 and a period of 1, t0 is 1.585 and c is 2, so k runs from -2 to -1. 3/4 is not
        // above 1/1 and is dropped; 3/2 stays with t = 0.585.
        for (long k = static_cast<long>(-c); k <= static_cast<long>(pm - c); ++k) {
            const Compare above = Octave_Above(pair.A, pair.B, static_cast<int>(k));
            if (above == Compare::Out_Of_Range) {
                result.Skipped = true;
                continue;
            }
            if (above == Compare::Not_Above) continue;
            const double t = k + t0;
            const double d = std::fabs(t / plane.X_Scale);
            const double e = std::fabs(t / plane.Y_Scale);
            if (!(d > 0.0 && d < w)) continue;
            // The pair of lines mirrors about the main diagonal: one runs from the bottom edge at
            // d to the right edge, the other from the left edge to the top, each t away from Y =
            // X.
            result.Lines.push_back({d, h, w, e});
            result.Lines.push_back({0.0, h - e, w - d, 0.0});
        }
    }
    return result;
}

std::vector<Label> Bottom_Labels(std::span<const double> sizes, const Plane& plane,
                                 const std::function<int(int degree, int left, int top)>& draw) {
    std::vector<Label> labels;
    if (sizes.empty()) return labels;
    // Lies left of any column inside the plane, so the first name stays on the bottom line.
    long previous_end = -20;
    int previous_top = plane.Height - 15;
    for (std::size_t k = 0; k + 1 < sizes.size(); ++k) {
        const double x = sizes[k] / plane.X_Scale;
        if (!(x >= 0.0 && x <= plane.Width)) continue;
        const long column = Rnd(x);
        // If a name ends at column 125, one at 110 moves up 15 pixels and the next at 200 drops
        // back to the bottom line.
        const int top = column < previous_end ? previous_top - 15 : plane.Height - 15;
        const int degree = static_cast<int>(k);
        const int left = static_cast<int>(column - 5);
        labels.push_back({degree, left, top});
        // Must be called once per name and in degree order, as its answer places the next one.
        previous_end = draw(degree, left, top);
        previous_top = top;
    }
    return labels;
}

std::vector<Label> Left_Labels(std::span<const double> sizes, const Plane& plane) {
    std::vector<Label> labels;
    // Degree 0 is already named in the corner by Bottom_Labels, and degree n is the period.
    // Writing k + 1 < size, not k < size - 1, keeps an empty list from wrapping round.
    for (std::size_t k = 1; k + 1 < sizes.size(); ++k) {
        const double y = sizes[k] / plane.Y_Scale;
        if (!(y >= 0.0 && y <= plane.Height)) continue;
        labels.push_back({static_cast<int>(k), -5, static_cast<int>(plane.Height - Rnd(y) - 15)});
    }
    return labels;
}

}  // namespace Triad_Plane
