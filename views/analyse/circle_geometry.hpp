// The tone circle's geometry without a window: where the points of the current scale stand on
// the circle in the order of a generator, their ticks, the transposition ticks, the chords of one
// or two intervals and the ranges between them, the temperament radar's radii and generator, and
// the hit list that the mouse selection searches (Nearest_Hit). The drawing
// (circle_dialog_callbacks.cpp) strokes what these routines compute.
//
// Angles are in turns (1.0 = the whole circle), 0 at the top growing clockwise, or 0 at the
// bottom still growing clockwise when the frame's Bottom is set. A cycle of M = N / gcd (N, g)
// points is walked from degree 0 by g steps; its span S (the size in octaves of M generator
// steps) makes the angle of degree k Octaves (k) / S. Degrees are running degree numbers (any
// integer, whole periods included) unless a field says "within the period" (0 .. N - 1).
//
// The routines read the scale given (the current scale, for the window) and raise what the pitch
// arithmetic raises (COMPUTE_ERROR, ARGUMENT_ERROR of Math_Exceptions, CONSTRAINT_ERROR); the
// drawing reports those. Pure functions, any thread.
#pragma once

#include <cstdint>
#include <vector>

#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"

namespace Circle_Dialog_Pkg::Callbacks {

struct Pixel {
    int X = 0;
    int Y = 0;
    bool operator==(const Pixel&) const = default;
};

// The circle of the last drawing: its centre and integer radius, and where 1/1 stands.
struct Frame {
    int Centre_X = 0;
    int Centre_Y = 0;
    int Radius = 0;
    bool Bottom = false;  // "1/1 Be_low": angle 0 at the bottom
};

// The pixel at Angle (turns) and the radii Radius_X, Radius_Y from the centre, each coordinate
// rounded to the nearest integer (halves away from zero).
Pixel Polar_To_Point(const Frame& f, double angle, double radius_x, double radius_y);

// A point of the cycle, with its tick.
struct Point_Record {
    double Angle = 0.0;
    int32_t Degree = 0;         // running degree number
    int32_t Points = 0;         // M, the points of the cycle
    int32_t Notes = 0;          // N, the scale's size
    Pixel Inner, Outer;         // the tick's ends
    int32_t Period_Degree = 0;  // Degree mod N
};
// Sets the tick's ends and the degree within the period: in radar mode a spoke from the centre to
// the circle; else a short tick across the circle (longer where the points stand far apart), or
// one from near the centre with Long_Ticks.
void Tick_Endpoints(const Frame& f, bool radar, bool long_ticks, Point_Record& point);

struct Steps_Found {
    int32_t Steps = 0;
    bool Found = false;
};
// The first i in 1 .. N - 1 for which degree Degree + (i * Generator) mod N of the scale equals
// Target (the pitches' tolerant equality); (0, false) when none does or N < 2.
Steps_Found Find_Generator_Steps(const Scale_Bounded::Scale& s, const Pitches::Pitch& target, int32_t degree,
                                 int32_t notes, int32_t generator);

// The cycle that a drawing walks.
struct Cycle {
    int32_t Notes = 0;       // N
    int32_t Generator = 1;   // g, at least 1
    int32_t Divisor = 1;     // d = gcd (max (1, N), g)
    int32_t Points = 0;      // M = N div d
    int32_t Transpose = 0;   // t, within 0 .. N - 1 (N > 0)
    double Period = 0.0;     // P, the period's size in octaves
    double Span = 0.0;       // S = (g div d) * P; 0 for an empty scale or a period of size 0
};
// The cycle of the scale for the generator and transposition fields' values (rounded to the
// nearest integers; the generator at least 1, the transposition taken mod N).
Cycle Cycle_Of(const Scale_Bounded::Scale& s, double generator, double transpose);
// The angle of degree K: Octaves (K) / S.
double Angle_Of(const Scale_Bounded::Scale& s, const Cycle& c, int32_t k);

// The margin around the circle: 69 with names or cents, else 12 without a transposition and 45
// with one.
int Margin(bool names, bool cents, int32_t transpose);

// ---- Transposition ticks ----

struct Transposition_Tick {
    Pixel Inner, Outer;
    bool Unison = false;  // the transposed 1/1 (point 0), drawn purple
};
// The ticks outside the circle that show every point transposed by T steps: none when T = 0, in
// radar mode (the caller's), or when no number e of generator steps in 1 .. M reaches T (T is no
// multiple of the cycle's divisor).
std::vector<Transposition_Tick> Transposition_Ticks(const Scale_Bounded::Scale& s, const Frame& f, const Cycle& c,
                                                    bool long_ticks);

// ---- The hit list ----

enum class Hit_Kind { Tick, Interval_1_Line, Interval_2_Line, Range_Line, Triad };

struct Hit_Entry {
    Hit_Kind Kind = Hit_Kind::Tick;
    int32_t First_Degree = 0;   // within the period
    int32_t Second_Degree = 0;  // the other end (the interval-2 end of an Interval_2_Line)
    int32_t Third_Degree = 0;   // Triad: the interval-2 end, raised by N when below First_Degree
    Pixel P1, P2, P3;
};

// The entries of the last drawing, with room for Capacity of them; the selected entry (1-based,
// 0 = none) and whether its highlight shows.
struct Hit_List {
    std::vector<Hit_Entry> Entries;
    std::size_t Capacity = 0;
    int Selected = 0;
    bool Highlight = false;
    bool Full() const { return Entries.size() >= Capacity; }
};

// The entry nearest to (X, Y), 1-based; 0 for an empty list. The distance is to a tick's nearer
// end, in radar mode to P2, to three points along an interval-1 or range line (and an interval-2
// line while Show_Either), and to the straight line through P1 and P2 otherwise; the first of
// equal distances wins.
int Nearest_Hit(const Hit_List& list, int x, int y, bool radar, bool show_either);

// ---- Interval lines ----

// What the lines show: the two intervals (1/1 = none) and the mode ("If _either present", "If in
// _range"; neither: "If _both present").
struct Line_Choice {
    Pitches::Pitch Interval_1 = Pitches::Unison;
    Pitches::Pitch Interval_2 = Pitches::Unison;
    bool Show_Either = false;
    bool Show_Range = false;
};

// A line to stroke, in the colour of its kind (Interval_1_Line and Triad: interval 1).
struct Stroke {
    Hit_Kind Kind = Hit_Kind::Interval_1_Line;
    Pixel From, To;
};

// The line pass of a drawing: for each point of the cycle a Tick entry, and in the tone circle
// the interval and range lines from it, each recorded in the list (emptied first) and its stroke
// appended; the pass ends when the list is full. Points holds the cycle's points with their
// ticks (Tick_Endpoints).
void Line_Pass(const Scale_Bounded::Scale& s, const Frame& f, const Cycle& c, const std::vector<Point_Record>& points,
               bool radar, const Line_Choice& choice, Hit_List& list, std::vector<Stroke>& strokes);

// ---- The temperament radar ----

// Octaves of deviation to pixels per pixel of the scaled diameter: thirds, and the fifth.
inline constexpr double Third_Scale = 20.458562;
inline constexpr double Fifth_Scale = 76.726303;
// The radius of a deviation (octaves) of a third or of the fifth for the scaled diameter.
double Third_Radius(double deviation, double scaled_diameter);
double Fifth_Radius(double deviation, double scaled_diameter);
// The largest deviation of a harmonic seventh (octaves) that the radar marks.
inline constexpr double Seventh_Limit = 0.022721;

// The radar's points of one point of the cycle.
struct Radar_Record {
    Pixel Minor, Major, Fifth;    // the radar points of the best 6/5, 5/4 and 3/2
    bool Fifth_Differs = false;   // the minor third above the best major third is not the best fifth
    double Wolf_Fifth = 0.0;      // radii of the three further symbols when it is not
    double Minor_Of_Major = 0.0;
    double Major_Of_Minor = 0.0;
    bool Seventh = false;         // the best 7/4 lies within Seventh_Limit
    Pixel Seventh_Point;
};
// The radar of each point of the cycle for the scaled diameter D'.
std::vector<Radar_Record> Radar_Points(const Scale_Bounded::Scale& s, const Frame& f, const Cycle& c,
                                       double scaled_diameter);

// The radar's generator: the number of average steps (period / N) nearest to a fifth (3/2) when
// it is prime to N, else the second-nearest when that is, else the nearest; at least 1; 0 when
// it cannot be computed (the field's lower bound then applies).
int32_t Radar_Generator(int32_t notes, double period);

}  // namespace Circle_Dialog_Pkg::Callbacks
