// The horogram's geometry, apart from any window: the layout of the rings in the drawing area,
// the walk of the scale sizes that a generator builds with two step sizes in a period (along
// the continued fraction of r = generator / period: convergents and the intermediate sizes
// between them), each ring's spokes, step sizes and colour, the seven arrows, the cents labels
// and the classification of the generator against "lintemp.par" and the equal temperaments.
// Angles are in turns, clockwise from the top. The drawing
// (Hora_Dialog_Pkg::Callbacks::Draw_Horogram) strokes and writes what these give.
//
// The walk ends quietly on an overflow of its 32-bit sizes, a partial quotient that is not
// positive or above 20000000, or a value that cannot be taken to an integer. Nothing here
// raises except Classify (the catalogue's reading errors).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Horogram_Geometry {

struct Layout {
    int Top_Margin = 16;
    int Side_Margin = 16;
    int Size = 18;         // the side of the square available
    double Spacing = 0.0;  // the wanted ring distance
    int Rings = 1;         // the number of rings that fit, at least 1
};
// The layout of an area of Width x Height pixels. A ring distance so small that its rounded
// scaled value is 0 counts as 1 pixel.
Layout Compute_Layout(int width, int height, bool show_cents, double ring_distance, double scale_factor);

struct Frame {
    double Centre_X = 0.0, Centre_Y = 0.0;
    int Radius = 9;   // the outer radius (Size / 2)
    int Spacing = 9;  // the distance between rings used
    int Text_Row = 0;
};
// The centre and ring distance of the drawing for a layout.
Frame Frame_Of(const Layout& layout, int width, int height);

// R = Generator / Period taken into 0 .. 1: the absolute values, a generator above the period
// reduced by whole periods (a period of 0 gives 0).
double Fraction_Of(double generator, double period);

// Walks the sizes in increasing order: Ring (n, convergent, m) for each, intermediate sizes
// before their convergent; the walk ends when Ring answers false.
void Walk_Sizes(double r, const std::function<bool(int32_t n, bool convergent, int32_t m)>& ring);

struct Ring {
    int32_t Size;
    bool Convergent;
    bool operator==(const Ring&) const = default;
};
// The first Count rings drawn: sizes above Skip, the intermediate ones only without Me_Only.
std::vector<Ring> Drawn_Rings(double r, int skip, bool me_only, std::size_t count);

// The angles of a ring's spokes (none above 1000 tones): i x r for i = -s .. n - 1 - s,
// s = min (n - 1, Steps).
std::vector<double> Spoke_Angles(int32_t n, double r, int steps);

// How a ring's spokes of Width pixels, from radius Inner to Outer, are filled. Where the spokes
// lie so close that together they cover the ring's band whole (a ring of 1,000 spokes is solid
// over most of its radius), that band is filled as one annulus, and the spokes are drawn only
// beside it: the rasterizer then meets a few short edges instead of thousands of long ones that
// all cross near the centre. Filled together as one path, the band and the pieces cover exactly
// the points that the whole spokes cover (butt ends), so the picture is the same.
struct Spoke_Plan {
    // The annulus filled whole when Banded; a band starting at the centre is a disc.
    bool Banded = false;
    double Band_Inner = 0.0, Band_Outer = 0.0;
    // The pieces of every spoke still drawn, as distances from the centre along the spoke: the
    // whole spoke without a band; with one, the piece from Inner into the band (unless the band
    // starts at the centre) and the piece from within the band to Outer.
    struct Piece {
        double From, To;
    };
    std::vector<Piece> Pieces;
};
// The band keeps a margin of a quarter pixel inside what the spokes cover, for the arcs' being
// drawn as polygons within a tenth of a pixel. A band under 2 pixels wide, or one that takes
// away less than 1,000 pixels of spokes, is not worth it: the spokes are then stroked whole.
Spoke_Plan Plan_Spokes(std::span<const double> angles, double inner, double outer, double width);

struct Steps_Of_Ring {
    double Clockwise;         // the step from 1/1 to its clockwise neighbour, in periods
    double Counter_Clockwise;
};
Steps_Of_Ring Step_Sizes(int32_t n, double r);

enum class Ring_Colour { Black, Light_Green, Green };
// Black for an intermediate ring; a convergent one light green when its step ratio (at least
// 1) is below the golden ratio, else green.
Ring_Colour Colour_Of(int32_t n, double r, bool convergent);

struct Arrow {
    int Prime;   // 2 .. 17
    int Degree;  // 1 .. 7
    double Angle;
    double Red, Green, Blue;
};
// The arrows of the primes over the period: at log2 (p) / Period, and at its negative when it
// is not a whole number of turns; the arrow of 2 left out for a period of one octave.
std::vector<Arrow> Prime_Arrows(double period);
// The arrows of the first seven degrees (sizes in octaves of degrees 1 .. n; unisons given as
// exactly 0 are left out).
std::vector<Arrow> Degree_Arrows(std::span<const double> degree_sizes, double period);

struct Cents_Label {
    int Step;       // i: the generators from 1/1
    double Angle;   // i x r
    std::string Text;
};
// The cents labels of the last ring of Last_Size tones: the size i x Generator reduced into the
// period (the period itself at 1/1), as cents with Digits decimals (a negative count taken as 0).
std::vector<Cents_Label> Cents_Labels(int32_t last_size, int steps, double generator, double period, int digits);

struct Classification {
    bool Lt_Found = false;
    int32_t Lt_Index = 0;
    bool Et_Found = false;
    int32_t Et_Size = 0;
};
// The generator (in octaves) over the period: the first entry of the list of temperaments, else
// a whole number of steps of an equal division of at most Max_Et steps (tolerance 1e-8).
Classification Classify(double generator, double period, int32_t max_et);
// The title: "Horogram " and the temperament's name, "Horogram 12-tone ET", or "Horogram".
std::string Title_Of(const Classification& c);
// The name written at the top left: the temperament's name, "12-tone ET", or empty.
std::string Name_Of(const Classification& c);

}  // namespace Horogram_Geometry
