// The 2D lattice player's lattice, apart from its window: the two generators that span it (a step
// of one column to the right multiplies by the horizontal generator, a row up by the vertical
// one), the place (column, row) of every exact degree of the current scale found by an integer
// solve over the primes of the generators (Compute_Positions), the layout of the view (extents,
// extra rows and columns, shifts, cell sizes) in the rectangular and the triangular (hexagonal)
// geometry, the mapping between cells and pixels (Cell_Origin, Cell_Outline, Locate), and the
// pitch and nearest degree of any cell (Degree_Size, Nearest_Degree).
//
// The state lives for the run in Lattice_State; the window and the player read it. A degree
// without a place (not rational, or its exponents no integer combination of the generators)
// sits at (No_Place, No_Place), clears All_Mapped and stays out of the extents. Compute_Layout
// raises COMPUTE_ERROR of Math_Exceptions when the generators could not be reduced into the
// period (a period too small for their sizes); the full redraw shows "No such lattice" then.
// GUI-free; GUI thread only.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "foundation/pos_set.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"

namespace Lat_Play_Dialog_Pkg::Callbacks {

// The position of a degree that has none.
inline constexpr int32_t No_Place = -1000;
// The longest text of the unmapped primes.
inline constexpr int Unmapped_Capacity = 80;

struct Layout_Record {
    int Col_Min = 0, Col_Max = 0, Row_Min = 0, Row_Max = 0, Tri_Min = 0;
    int Area_Width = 0, Area_Height = 0, Cell_Width = 100, Cell_Height = 100, Top_Margin = 0;
};

struct Lattice_State_Record {
    Pitches::Pitch Horizontal_Generator = Pitches::From_Float(0.0);
    Pitches::Pitch Vertical_Generator = Pitches::From_Float(0.0);
    bool Triangular = false;
    bool Show_Nearest = true;
    bool By_Degree = false;
    int Add_Extra = 0;
    int Shift_Horizontal = 0, Shift_Vertical = 0;
    std::vector<double> Octaves;               // degree 0 .. Count, in octaves
    std::vector<Pos_Set::Position> Positions;  // degree 0 .. Count
    int Count = 0;
    double Period = 1.0;
    double Horizontal_Size = 0.0, Vertical_Size = 0.0;
    int Horizontal_Degree = 0, Vertical_Degree = 0;
    // False when a generator's size could not be reduced into the period.
    bool Generators_Usable = true;
    bool All_Mapped = true;
    std::string Unmapped_Primes;  // at most Unmapped_Capacity characters
    Layout_Record Lattice_Layout;
};
inline Lattice_State_Record Lattice_State;

// The start of a run: both generators cleared, the options at their start values, the arrays of
// the capacity of the scale model.
void Reset_State(int32_t capacity);

// The size S in octaves reduced into [0, Period]: a negative exact multiple of the period gives
// Period. E receives the period index. COMPUTE_ERROR when the index leaves the integers.
double Reduce_Into_Period(double s, double period, int32_t& e);

// Places the degrees of S (normally the current scale) for the two generators.
void Compute_Positions(const Scale_Bounded::Scale& s);
void Compute_Positions();

// The layout of a drawing area of Width x Height pixels (the first step of every full redraw).
void Compute_Layout(int width, int height);

struct Point {
    int X = 0;
    int Y = 0;
    bool operator==(const Point&) const = default;
};
// The pixel origin of a cell (the top left corner of its box).
Point Cell_Origin(int col, int row);
// The corners of the cell: the rectangle's four or the hexagon's six, in drawing order.
std::vector<Point> Cell_Outline(int col, int row);

struct Located {
    int Col = 0;
    int Row = 0;
    bool Inside = false;
};
// The cell under a pixel point; Inside when the point lies in the drawn area.
Located Locate(int x, int y);

// The size in octaves of any degree number (whole periods added or removed); 0.0 for an empty
// scale.
double Degree_Size(int degree);

struct Nearest {
    int Reduced = 0;
    int Unwrapped = 0;
    double Deviation = 0.0;  // octaves: the degree's size minus the cell's
};
// The degree nearest to the cell's pitch, by degree arithmetic (By_Degree) or by pitch.
Nearest Nearest_Degree(int col, int row);

// How many of the degrees 0 .. Count sit on the cell; counting stops at 2.
int Matches(int col, int row);

}  // namespace Lat_Play_Dialog_Pkg::Callbacks
