// The tetrachord of the "Play Tetrachord" window: labels, reordering, copies, plot geometry.
#include "views/analyse/tetrachord_model.hpp"

#include <algorithm>
#include <cmath>

#include "model/scale_math.hpp"

namespace Tetrachord_Dialog_Pkg::Callbacks {

namespace {

// Derives the label texts, command lines and triangle plot of a tetrachord from its shares, and
// reorders those shares in place. Only the top and middle shares are stored; the lowest is what
// they leave of 1, so Permute and Invert write one or two fields and the third step follows. The
// genus, the pyknon and the quotients rely on one ordering helper. For the plot, Compute_Geometry
// comes first: Point_Of, Fractions_At and Plot_Lines read its result, and Fractions_At undoes
// Point_Of for points inside the triangle.
const double Half_Root_3 = std::sqrt(3.0) / 2.0;

std::string Cents(double octaves, int aft) { return Scale_Math::Cents_Image(octaves, aft, false); }

// The largest, middle and smallest of the three shares (the lowest taken as at least 0).
struct Ordered_Shares {
    double m, middle, n;
};
Ordered_Shares Order(const Tetrachord& t) {
    const double a = t.Top_Fraction;
    const double b = t.Middle_Fraction;
    const double c = std::max(0.0, t.Low_Fraction());
    const double m = std::max({a, b, c});
    const double n = std::min({a, b, c});
    // The middle share is what the other two leave, so no sort is needed: 0.5, 0.2 and 0.3 give m
    // = 0.5, n = 0.2 and 0.3 between.
    return {m, 1.0 - m - n, n};
}

// In cents the bounds are 498.0 and 500.1, so both the pure 4/3 (about 498.04) and the tempered
// 500 pass.
bool Fourth_Has_Parts(const Tetrachord& t) { return t.Fourth_Size >= 0.415 && t.Fourth_Size <= 0.41675; }

long Nearest(double x) { return std::lround(x); }  // halves away from zero

}  // namespace

std::array<double, 4> Tetrachord::Tones() const {
    const double p = Fourth_Size;
    // The last tone is P itself and not a sum of steps, so rounding cannot move it off the fourth.
    return {0.0, (1.0 - Middle_Fraction - Top_Fraction) * p, (1.0 - Top_Fraction) * p, p};
}

std::string Cents_Text(const Tetrachord& t) {
    const double p = t.Fourth_Size;
    const double c = std::max(0.0, t.Low_Fraction());
    std::string line = Cents(c * p, 1) + " +" + Cents(t.Middle_Fraction * p, 1) + " +" + Cents(t.Top_Fraction * p, 1);
    // Shorter sums are padded so that the parenthesis starts in a fixed column; longer ones are
    // kept whole.
    if (line.size() < 24) line.resize(24, ' ');
    line += "(0.0" + Cents(c * p, 1) + Cents((1.0 - t.Top_Fraction) * p, 1) + Cents(p, 1) + ")";
    line += "  pyknon" + Cents((1.0 - Order(t).m) * p, 1);
    return line;
}

std::string Parts_Text(const Tetrachord& t) {
    if (!Fourth_Has_Parts(t)) return "";
    const double c = std::max(0.0, t.Low_Fraction());
    return Scale_Math::Float_Image(30.0 * c, 1) + " +" + Scale_Math::Float_Image(30.0 * t.Middle_Fraction, 1) + " +" +
           Scale_Math::Float_Image(30.0 * t.Top_Fraction, 1);
}

std::string Genus_Of(double m) {
    // The order of the tests settles the borders: exactly 0.85 is still enharmonic, exactly 0.75
    // too, and exactly 0.5 is chromatic.
    if (m > 0.908) return "";
    if (m > 0.85) return "hyperenharmonic";
    if (m >= 0.75) return "enharmonic";
    if (m >= 0.5) return "chromatic";
    return "diatonic";
}

std::string Genus_Text(const Tetrachord& t) { return Fourth_Has_Parts(t) ? Genus_Of(Order(t).m) : ""; }

std::string Quotients_Text(const Tetrachord& t) {
    const auto [m, middle, n] = Order(t);
    std::string text;
    if (n > 0.00001) text += " CI/min:" + Scale_Math::Float_Image(m / n, 3);
    if (middle > 0.00001) {
        text += "  CI/mid:" + Scale_Math::Float_Image(m / middle, 3);
        if (n > 0.00001) text += "  mid/min:" + Scale_Math::Float_Image(middle / n, 3);
    }
    return text;
}

std::string Resolution_Text(double fourth_size, int plot_side, std::string_view per_pixel) {
    const double height = plot_side * Half_Root_3;
    // Also keeps the division below away from 0: a side of 1 is 0.87 high and gives no text, a
    // side of 2 is 1.73 high and does.
    if (height <= 1.0) return "";
    return Scale_Math::Cents_Image(fourth_size / height, 4, true) + std::string(per_pixel);
}

// Writing a or b also changes the derived lowest share, so a = c exchanges the top and lowest
// steps and b = c the middle and lowest. From the bottom, steps 1 2 3 become 1 3 2, 2 3 1, 3 2 1,
// 3 1 2, 2 1 3 and then 1 2 3 again.
void Permute(Tetrachord& t) {
    double& a = t.Top_Fraction;
    double& b = t.Middle_Fraction;
    const double c = t.Low_Fraction();
    // Steps that are equal but for the rounding of 1 - a - b count as equal.
    const auto at_least = [](double x, double y) { return x >= y - 1e-12; };
    const auto ordered = [&](double x, double y, double z) { return at_least(x, y) && at_least(y, z); };
    if (ordered(c, b, a) || ordered(a, b, c))
        std::swap(a, b);
    else if (ordered(c, a, b) || ordered(b, a, c))
        a = c;
    else
        b = c;
}

// The old top share becomes the lowest by subtraction: a = 0.5, b = 0.3, c = 0.2 turns into a =
// 0.2, c = 0.5.
void Invert(Tetrachord& t) { t.Top_Fraction = t.Low_Fraction(); }

std::string Tetrachord_Text(const Tetrachord& t, std::string_view fourth_text) {
    const std::array<double, 4> tone = t.Tones();
    std::string low = Cents(tone[1], 4);
    low.erase(0, low.find_first_not_of(' '));
    return low + Cents(tone[2], 4) + " " + std::string(fourth_text);
}

std::vector<std::string> Append_Lines(const Tetrachord& t, std::string_view fourth_text) {
    const std::array<double, 4> tone = t.Tones();
    // The second insert carries the middle step alone, not the middle tone's distance from the
    // bottom.
    return {"append/interval " + std::string(fourth_text), "insert/interval n-1" + Cents(tone[1], 3),
            "insert/interval n-1" + Cents(tone[2] - tone[1], 3)};
}

Plot_Geometry Compute_Geometry(int width, int height) {
    Plot_Geometry g;
    g.W = width;
    g.H = height;
    // For 400 x 300 the height allows 346, less 10 is 336; the triangle is then 291 high, with 32
    // pixels to its left and a margin of 4.
    g.Plot_Side = static_cast<int>(std::min<long>(Nearest(height / Half_Root_3), width));
    if (g.Plot_Side > 10) g.Plot_Side -= 10;
    g.Side = g.Plot_Side;
    g.Plot_Height = static_cast<int>(Nearest(g.Plot_Side * Half_Root_3));
    g.Plot_Left = (width - g.Plot_Side) / 2;
    g.Plot_Margin = (height - g.Plot_Height) / 2;
    return g;
}

std::pair<double, double> Point_Of(const Plot_Geometry& g, double a, double b) {
    // Pixel rows grow downwards, so y is taken off the base line; a full top share also moves the
    // point half a side to the right.
    return {g.Plot_Left + (b + a / 2.0) * g.Side, (g.H - g.Plot_Margin) - a * Half_Root_3 * g.Side};
}

std::pair<double, double> Fractions_At(const Plot_Geometry& g, double x, double y) {
    if (g.Side <= 0.0) return {0.0, 0.0};
    const double dx = x - g.Plot_Left;
    const double dy = (g.H - y) - g.Plot_Margin;
    const double root_3_s = std::sqrt(3.0) * g.Side;
    double a = std::clamp(2.0 * dy / root_3_s, 0.0, 1.0);
    double b = std::clamp(dx / g.Side - dy / root_3_s, 0.0, 1.0);
    // Beyond the right side the top share is kept and only b gives way: (0.6, 0.7) becomes (0.6,
    // 0.4), a purely horizontal move.
    if (a + b > 1.0) b = 1.0 - a;
    return {a, b};
}

std::vector<Segment> Plot_Lines(const Plot_Geometry& g) {
    std::vector<Segment> lines;
    // A chord between two points given by their shares (a, b).
    const auto chord = [&](double a1, double b1, double a2, double b2) {
        const auto [x1, y1] = Point_Of(g, a1, b1);
        const auto [x2, y2] = Point_Of(g, a2, b2);
        lines.push_back({x1, y1, x2, y2});
    };
    // Corners: low (0, 0), middle (0, 1), top (1, 0).
    chord(0, 0, 0, 1);
    chord(0, 1, 1, 0);
    chord(1, 0, 0, 0);
    // Medians: each corner to the middle of the opposite side.
    chord(0, 0, 0.5, 0.5);
    // Along a median two shares are equal, here a = c; all three medians meet at the equal
    // division (1/3, 1/3).
    chord(0, 1, 0.5, 0);
    chord(1, 0, 0, 0.5);
    // One share 1/2 (joining the middles of the sides) and 3/4 (cutting off the corners).
    for (double s : {0.5, 0.75}) {
        const double u = 1.0 - s;
        chord(s, 0, s, u);          // a = s
        chord(0, s, u, s);          // b = s
        chord(u, 0, 0, u);          // c = s
    }
    // T and U below are t and u = 1 - t. For 0.2, three chords hold one share at 0.2 and three
    // hold one at 0.8, the latter cutting off the corners.
    for (double t : {0.2, 0.15, 0.1, 0.05}) {
        const double u = 1.0 - t;
        chord(t, 0, t, u);  // a = T
        chord(0, t, u, t);  // b = T
        chord(u, 0, 0, u);  // lowest share T
        chord(t, 0, 0, t);  // lowest share U
        chord(u, 0, u, t);  // a = U
        chord(t, u, 0, u);  // b = U
    }
    return lines;
}

Duration Scaled(Duration d, int multiply, int divide) {
    // The step never exceeds a minute, so the product stays far inside 64 bits.
    const Duration kept = std::clamp(d, Shortest_Step, Longest_Step);
    // Multiplying first keeps the fraction: 300 ms x 2 / 3 is 200 ms, while 2 / 3 alone would be 0
    // in integers. Divide must not be 0.
    return std::clamp(Duration(kept.count() * multiply / divide), Shortest_Step, Longest_Step);
}

}  // namespace Tetrachord_Dialog_Pkg::Callbacks
