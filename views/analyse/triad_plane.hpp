// The geometry of the triad player's pitch plane, apart from any window: a size X in octaves is
// the pixel column X / X_Scale, a size Y the row Height - Y / Y_Scale, so that 1/1, 1/1 is the
// bottom left corner and the period lies at the right and the top edge. From the plane's size and
// the scale's degree sizes (o(0) .. o(n), o(n) the period) come the grid lines, the checkerboard
// cells of snapping, the consonance diagonals of an odd limit and the places of the note names.
// The drawing (Triad_Dialog_Pkg::Callbacks::Draw_Plane) only strokes and fills what these give.
// Pure computation: no toolkit, no failures except where noted.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Triad_Plane {

struct Plane {
    int Width = 0;
    int Height = 0;
    double Period = 0.0;   // in octaves
    double X_Scale = 0.0;  // octaves per pixel
    double Y_Scale = 0.0;
};

// The plane of Width x Height pixels over Period octaves: X_Scale = Period / (Width - 1),
// Y_Scale = Period / (Height - 1).
Plane Map(int width, int height, double period);
// Why the plane cannot be drawn (translated), or the empty text when it can: a width or height
// under 2 pixels, a period of 0.
std::string Skip_Reason(int width, int height, double period);

// The line width of the grid: from the rows per degree d = Height / n, d / 2 up to 2, 1 up to
// 3.5, else 2.
double Line_Width(int height, int degrees);
// "2.0033 cents/pixel": the cents image of Scale with 4 decimals, " cents" and "/pixel".
std::string Scale_Text(double scale);

struct Line {
    double X0, Y0, X1, Y1;
    bool operator==(const Line&) const = default;
};
struct Cell {
    double X, Y, Width, Height;
};

// The checkerboard drawn while snapping: only with Snap on and 4 x n <= Height (n the number of
// degrees, Sizes holding o(0) .. o(n)); else none. Column j and row i hold the points nearest to
// degree j horizontally and degree i vertically; the cells with i + j odd are filled.
bool Checkerboard_Shown(bool snap, int degrees, int height);
std::vector<Cell> Checker_Cells(std::span<const double> sizes, const Plane& plane);

// The degree grid: for k = 1 .. n with 0 < o(k) / X_Scale < Width, the vertical and then the
// horizontal line of degree k.
std::vector<Line> Grid_Lines(std::span<const double> sizes, const Plane& plane);

// The odd limit used for a spin value: below 1, none (-1); else rnd (Limit), one less when even.
int Used_Limit(double limit);
struct Pair {
    int A, B;
    bool operator==(const Pair&) const = default;
};
// The odd pairs a/b up to the limit in the order drawn (a outer, b inner), coprime, one of the
// two at most 5.
std::vector<Pair> Diagonal_Pairs(int limit);
struct Diagonals {
    std::vector<Line> Lines;  // the main diagonal first (none below limit 1)
    bool Skipped = false;     // some octave positions left out: a x 2^k beyond 32 bits
};
// The consonance diagonals of the limit (the spin value, Used_Limit): the main one Y = X, and for
// every pair and octave position 2^k x a/b above 1/1 up to the period, Y = X - t and Y = X + t.
Diagonals Diagonal_Lines(double limit, const Plane& plane);

struct Label {
    int Degree;
    int Left, Top;
};
// The note names along the bottom edge, degrees 0 .. n - 1 inside the plane: left at rnd (x) - 5,
// top at Height - 15, or 15 above the previous label's top when rnd (x) falls before the end of
// the previous label (the column that Draw answered for it). Draw (degree, left, top) draws a
// label and answers the column just after it.
std::vector<Label> Bottom_Labels(std::span<const double> sizes, const Plane& plane,
                                 const std::function<int(int degree, int left, int top)>& draw);
// Along the left edge, degrees 1 .. n - 1 inside the plane: left -5, top Height - rnd (y) - 15.
std::vector<Label> Left_Labels(std::span<const double> sizes, const Plane& plane);

}  // namespace Triad_Plane
