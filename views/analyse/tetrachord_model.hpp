// The tetrachord of the "Play Tetrachord" window without any widget: four tones spanning an
// interval called the fourth (P octaves), whose three steps from the bottom take the shares
// c = 1 - a - b, b and a of it; the texts of the window's value labels; the reordering of the
// steps; the lines that copy it into a scale; the geometry of the triangle plot in which every
// point is one division of the fourth; and the note durations of the player's speed controls.
//
// Sizes are reals in octaves. Pointer input, permutation and inversion keep 0 <= a, 0 <= b and
// a + b <= 1; a tetrachord taken from a chord is used as it is. Nothing here raises except the
// number images' CONSTRAINT_ERROR for values no image can hold.
#pragma once

#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tetrachord_Dialog_Pkg::Callbacks {

struct Tetrachord {
    double Fourth_Size = 5.0 / 12.0;     // P, in octaves
    double Top_Fraction = 1.0 / 3.0;     // a, the share of the highest step
    double Middle_Fraction = 1.0 / 3.0;  // b, the share of the middle step
    // c, the share of the lowest step.
    double Low_Fraction() const { return 1.0 - Top_Fraction - Middle_Fraction; }
    // 0, c x P, (1 - a) x P and P.
    std::array<double, 4> Tones() const;
};

// ---- The value labels ----

// The steps and the tones in cents, then the pyknon (all but the largest step), e.g.
// " 166.7 + 166.7 + 166.7  (0.0 166.7 333.3 500.0)  pyknon 333.3".
std::string Cents_Text(const Tetrachord& t);
// The steps in parts of a fourth of 30 (" 10.0 + 10.0 + 10.0"), only for a fourth of 498.0 to
// 500.1 cents; empty otherwise.
std::string Parts_Text(const Tetrachord& t);
// The genus of the largest share m: "hyperenharmonic", "enharmonic", "chromatic" or "diatonic"
// (not translated), empty above 0.908 or for a fourth outside 498.0 to 500.1 cents.
std::string Genus_Text(const Tetrachord& t);
std::string Genus_Of(double largest_share);
// The quotients of the largest, middle and smallest steps, each only where its divisor is above
// 0.00001: " CI/min: 1.000  CI/mid: 1.000  mid/min: 1.000".
std::string Quotients_Text(const Tetrachord& t);
// The cents per pixel of a plot whose triangle has that side: " 0.7792 cents/pixel" (Per_Pixel
// the translated "/pixel"); empty when the triangle is at most 1 pixel high.
std::string Resolution_Text(double fourth_size, int plot_side, std::string_view per_pixel);

// ---- Reordering ----

// The next of the orders of the three steps: six calls run through all orders of three
// different steps.
void Permute(Tetrachord& t);
// The highest and lowest steps change places.
void Invert(Tetrachord& t);

// ---- Copying ----

// The lowest and middle tones in cents and the fourth as the entry shows it:
// "166.6667 333.3333 4/3".
std::string Tetrachord_Text(const Tetrachord& t, std::string_view fourth_text);
// The three command lines that append the tetrachord above the last degree of the current scale.
std::vector<std::string> Append_Lines(const Tetrachord& t, std::string_view fourth_text);

// ---- The triangle plot ----

struct Plot_Geometry {
    int W = 0;
    int H = 0;
    int Plot_Side = 0;
    double Side = 0.0;  // the real copy of Plot_Side
    int Plot_Height = 0;
    int Plot_Left = 0;
    int Plot_Margin = 0;
};
// The triangle in an area of Width x Height pixels: the side that its height allows, at most the
// width, 10 pixels less when above 10; centred across, its base Plot_Margin above the bottom.
Plot_Geometry Compute_Geometry(int width, int height);
// Where the point of top share A and middle share B lies (x, y).
std::pair<double, double> Point_Of(const Plot_Geometry& g, double a, double b);
// The shares (a, b) of the point at (x, y), moved onto the triangle's border when outside it.
std::pair<double, double> Fractions_At(const Plot_Geometry& g, double x, double y);
// The segments of the plot's lines, each from (x1, y1) to (x2, y2): sides, medians, the chords of
// the shares 1/2 and 3/4, and the genus lines of the thresholds 0.2, 0.15, 0.1 and 0.05.
struct Segment {
    double x1, y1, x2, y2;
};
std::vector<Segment> Plot_Lines(const Plot_Geometry& g);

// ---- Speed ----

using Duration = std::chrono::nanoseconds;
inline constexpr Duration Initial_Step = std::chrono::milliseconds(300);
inline constexpr Duration Shortest_Step = std::chrono::milliseconds(10);
inline constexpr Duration Longest_Step = std::chrono::seconds(60);
// D x Multiply / Divide in whole nanoseconds (truncated), kept between Shortest_Step and
// Longest_Step so that repeated scaling can neither reach 0 nor overflow.
Duration Scaled(Duration d, int multiply, int divide);

}  // namespace Tetrachord_Dialog_Pkg::Callbacks
