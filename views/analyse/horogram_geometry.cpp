// The horogram's layout, ring walk, rings, arrows, cents labels and classification.
#include "views/analyse/horogram_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "analysis/lintemps.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "model/pitches.hpp"
#include "model/scale_math.hpp"
#include "model/scale_math_fractions.hpp"

namespace Horogram_Geometry {

namespace {

// Halves go away from zero, as std::lround has it: 14.5 gives 15 and -14.5 gives -15.
long Rnd(double v) { return std::lround(v); }

constexpr double Golden_Ratio = 1.618033988749895;
// The bound also keeps the cast of a partial quotient to 32 bits within range in Walk_Sizes.
constexpr int32_t Most_Quotient = 20000000;
// The length of spokes (in pixels, all spokes together) that a band must take away to be drawn:
// below it the spokes are few or short, cheap to stroke as they are.
constexpr double Least_Banded_Length = 1000.0;

// The text without its leading blanks.
std::string Without_Blanks(std::string text) {
    // A text of blanks alone becomes empty: find_first_not_of then gives npos, and erase takes
    // everything.
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

}  // namespace

// With cents shown, an area of 670 x 640 leaves a square of 600; at a distance of 29 and a factor
// of 1 that gives 600 / 58 = 10 rings. An area smaller than its margins still gets a square of 18.
Layout Compute_Layout(int width, int height, bool show_cents, double ring_distance, double scale_factor) {
    Layout layout;
    layout.Top_Margin = show_cents ? 40 : 16;
    layout.Side_Margin = show_cents ? 70 : 16;
    layout.Size = std::max(std::min(height - layout.Top_Margin, width - layout.Side_Margin), 18);
    // A square of at most 259 pixels packs its rings closer: a distance of 29 becomes about 12.3,
    // and 5 is the floor.
    layout.Spacing = layout.Size > 259 ? ring_distance : std::max(5.0, 0.66667 * ring_distance - 7.0);
    const double scaled = scale_factor * scale_factor * layout.Spacing;
    // The cap comes before the rounding, so that neither the integer nor its double below
    // overflows; a value that is not finite counts as 1.
    long q = std::isfinite(scaled) ? Rnd(std::min(scaled, 1e9)) : 1;
    if (q < 1) q = 1;
    layout.Rings = static_cast<int>(std::max(1L, layout.Size / (2 * q)));
    return layout;
}

Frame Frame_Of(const Layout& layout, int width, int height) {
    Frame frame;
    const int cx = std::max(width - layout.Size, layout.Side_Margin) / 2;
    const int cy = std::max(height - layout.Size, layout.Top_Margin) / 2;
    frame.Radius = layout.Size / 2;
    // The rings share the whole radius, so the distance used can differ from the wanted one: a
    // radius of 300 with 10 rings gives 30, not 29. The integer division may leave a few pixels
    // unused at the rim.
    frame.Spacing = frame.Radius / std::max(layout.Rings, 1);
    frame.Centre_X = cx + frame.Radius;
    frame.Centre_Y = cy + frame.Radius;
    frame.Text_Row = static_cast<int>(Rnd(frame.Centre_Y) + Rnd(frame.Spacing / 2.0) - 1);
    return frame;
}

double Fraction_Of(double generator, double period) {
    const double g = std::fabs(generator);
    const double p = std::fabs(period);
    if (!(p > 0.0) || !std::isfinite(g) || !std::isfinite(p)) return 0.0;
    double r = g / p;
    // A ratio of exactly 1 stays 1, while 2 becomes 0; Walk_Sizes gives the single size 1 for
    // either.
    if (r > 1.0) r -= std::floor(r);
    return std::clamp(r, 0.0, 1.0);
}

// Each round makes p = p2 + m x p1 from the last two convergents, and the sizes p2 + j x p1 before
// it are the intermediate ones. For r = 0.585 the quotients begin 1, 1, 2, 2, which gives 1, 2,
// then 3 and 5, then 7 and 12; of these 3 and 7 are intermediate.
void Walk_Sizes(double r, const std::function<bool(int32_t n, bool convergent, int32_t m)>& ring) {
    if (!(r >= 0.0 && r <= 1.0)) return;
    // A generator and its complement in the period build the same sizes, so the larger of r and 1
    // - r is expanded. That puts y in 1 .. 2, which is why the first quotient can be set to 1.
    long double y = r < 0.5 ? 1.0L / (1.0L - r) : 1.0L / r;
    int32_t m = 1;
    int32_t p2 = 0, p1 = 1;
    for (;;) {
        int32_t product = 0, p = 0;
        // The convergent is the largest size of the round, so checking it covers the intermediate
        // sizes computed below.
        if (__builtin_mul_overflow(m, p1, &product) || __builtin_add_overflow(p2, product, &p)) return;
        for (int32_t j = 1; j < m; ++j)
            if (!ring(p2 + j * p1, false, m)) return;
        if (!ring(p, true, m)) return;
        const long double rest = y - m;
        if (rest <= 0.0L) return;
        y = 1.0L / rest;
        // Where r is a simple fraction, rounding can leave a tiny rest instead of 0; its huge
        // reciprocal ends the walk here.
        if (!std::isfinite(y) || y > Most_Quotient + 1.0L) return;
        m = static_cast<int32_t>(std::floor(y));
        if (m <= 0 || m > Most_Quotient) return;
        p2 = p1;
        p1 = p;
    }
}

std::vector<Ring> Drawn_Rings(double r, int skip, bool me_only, std::size_t count) {
    std::vector<Ring> rings;
    // The callback counts after adding a ring, so a count of 0 has to be answered before the walk.
    if (count == 0) return rings;
    Walk_Sizes(r, [&](int32_t n, bool convergent, int32_t) {
        if (n > skip && (convergent || !me_only)) rings.push_back({n, convergent});
        return rings.size() < count;
    });
    return rings;
}

// The index i = 0 is 1/1, and the steps down move the range without changing its length: 7 tones
// with 2 steps down run from -2 to 4.
std::vector<double> Spoke_Angles(int32_t n, double r, int steps) {
    std::vector<double> angles;
    if (n < 1 || n > 1000) return angles;
    const int s = std::min(n - 1, steps);
    angles.reserve(static_cast<std::size_t>(n));
    for (int i = -s; i <= n - 1 - s; ++i) angles.push_back(i * r);
    return angles;
}

Spoke_Plan Plan_Spokes(std::span<const double> angles, double inner, double outer, double width) {
    Spoke_Plan plan;
    // The early returns below hand back this one piece, the whole spoke, with no band.
    plan.Pieces.push_back({inner, outer});
    if (angles.size() < 3 || !(width > 0.0) || !(outer > inner) || inner < 0.0) return plan;
    // The widest gap between neighbouring spokes, in turns.
    std::vector<double> turns;
    turns.reserve(angles.size());
    for (double a : angles) turns.push_back(a - std::floor(a));
    std::sort(turns.begin(), turns.end());
    // The gap that runs through the top, from the last spoke round to the first, is missed by the
    // loop over neighbours.
    double gap = 1.0 + turns.front() - turns.back();
    for (std::size_t i = 1; i < turns.size(); ++i) gap = std::max(gap, turns[i] - turns[i - 1]);
    // Under a quarter turn, half the gap stays below 45 degrees, so the sine and cosine below
    // divide well. The negated comparison also turns away a gap that is not a number.
    if (!(gap < 0.25)) return plan;
    // A point at radius rho between two spokes lies at most rho sin (half the gap) from the
    // nearer one's centre line, and along it at least rho cos (half the gap) from the centre:
    // covered while the first is at most Width / 2 and the second at least Inner.
    const double half = std::numbers::pi * gap;
    const double margin = 0.25;
    const double band_inner = inner > 0.0 ? inner / std::cos(half) + margin : 0.0;
    // For 1,000 even spokes 2 pixels wide, half the gap is about 0.00314 radians and the spokes
    // touch out to about 318 pixels; a ring that ends sooner is limited by its own outer radius.
    const double band_outer = std::min(outer, 0.5 * width / std::sin(half)) - margin;
    if (!(band_outer - band_inner >= 2.0) || angles.size() * (band_outer - band_inner) < Least_Banded_Length) return plan;
    plan.Banded = true;
    plan.Band_Inner = band_inner;
    plan.Band_Outer = band_outer;
    plan.Pieces.clear();
    // A point of a spoke nearer the centre than the band lies less than Band_Inner along it; one
    // beyond the band (drawn within a tenth of a pixel) at least this far.
    if (band_inner > 0.0) plan.Pieces.push_back({inner, band_inner + 0.1});
    const double beyond = band_outer - 0.1;
    // A spoke's edge runs half its width beside the centre line, so the distance along the spoke
    // is the other leg of a right triangle. The max keeps the root real for a spoke wider than the
    // band is far out, and the 0.05 adds overlap.
    plan.Pieces.push_back({std::sqrt(std::max(0.0, beyond * beyond - 0.25 * width * width)) - 0.05, outer});
    return plan;
}

// The tones' places are the fractional parts of i x r. For 5 tones and r = 0.585 they are 0.585,
// 0.17, 0.755 and 0.34, so the steps beside 1/1 are 0.17 and 0.245. A single tone has the whole
// period on both sides.
Steps_Of_Ring Step_Sizes(int32_t n, double r) {
    if (n < 2) return {1.0, 1.0};
    double least = 1.0, greatest = 0.0;
    for (int32_t i = 1; i < n; ++i) {
        const double x = i * r;
        const double f = x - std::floor(x);
        least = std::min(least, f);
        greatest = std::max(greatest, f);
    }
    return {least, 1.0 - greatest};
}

Ring_Colour Colour_Of(int32_t n, double r, bool convergent) {
    if (!convergent) return Ring_Colour::Black;
    const Steps_Of_Ring steps = Step_Sizes(n, r);
    double t = steps.Counter_Clockwise > 0.0 ? steps.Clockwise / steps.Counter_Clockwise
                                             : std::numeric_limits<double>::infinity();
    // The ratio is turned so that it is at least 1: steps of 0.17 and 0.245 give about 1.44, light
    // green. A step of 0 counts as an infinite ratio and gives green.
    if (t < 1.0) t = t > 0.0 ? 1.0 / t : std::numeric_limits<double>::infinity();
    return t < Golden_Ratio ? Ring_Colour::Light_Green : Ring_Colour::Green;
}

namespace {

struct Arrow_Kind {
    int Prime, Degree;
    double Red, Green, Blue;
};
// One table serves both kinds of arrows, so the prime 3 and the second degree share their colour;
// a change here shows in both.
constexpr Arrow_Kind Arrow_Kinds[] = {
    {2, 1, 1, 1, 1},         {3, 2, 0, 0, 1},    {5, 3, 1, 0, 0},       {7, 4, 1, 0.55, 0.24},
    {11, 5, 0, 0.88, 0},     {13, 6, 0.75, 0, 0.8}, {17, 7, 0.93, 0.85, 0},
};

}  // namespace

std::vector<Arrow> Prime_Arrows(double period) {
    std::vector<Arrow> arrows;
    for (const Arrow_Kind& kind : Arrow_Kinds) {
        if (kind.Prime == 2 && period == 1.0) continue;
        const double a = std::log2(static_cast<double>(kind.Prime)) / period;
        arrows.push_back({kind.Prime, kind.Degree, a, kind.Red, kind.Green, kind.Blue});
        // An arrow and its mirror image point the same way at a whole number of turns, so the
        // second is added only off those. Over an octave the prime 3 gets arrows at about 1.585
        // and -1.585 turns.
        if (std::fabs(a - std::round(a)) > 1e-7)
            arrows.push_back({kind.Prime, kind.Degree, -a, kind.Red, kind.Green, kind.Blue});
    }
    return arrows;
}

std::vector<Arrow> Degree_Arrows(std::span<const double> degree_sizes, double period) {
    std::vector<Arrow> arrows;
    for (const Arrow_Kind& kind : Arrow_Kinds) {
        const std::size_t k = static_cast<std::size_t>(kind.Degree);
        // Degrees count from 1 and the sizes from 0. A scale with fewer than seven degrees simply
        // gives fewer arrows.
        if (k > degree_sizes.size() || degree_sizes[k - 1] == 0.0) continue;
        arrows.push_back({kind.Prime, kind.Degree, degree_sizes[k - 1] / period, kind.Red, kind.Green, kind.Blue});
    }
    return arrows;
}

std::vector<Cents_Label> Cents_Labels(int32_t last_size, int steps, double generator, double period, int digits) {
    std::vector<Cents_Label> labels;
    if (last_size < 1 || !(period > 0.0)) return labels;
    const double r = generator / period;
    const int s = std::min(last_size - 1, steps);
    const int decimals = std::clamp(digits, 0, 12);
    for (int i = -s; i <= last_size - 1 - s; ++i) {
        // With a generator of 0.585 over an octave, step 2 gives 1.17 - 1 = 0.17 octaves, or 204
        // cents, and step -1 gives 0.415, or 498 cents. The floor lifts negative steps into the
        // period as well.
        const double v = i == 0 ? period : i * generator - std::floor(i * r) * period;
        labels.push_back({i, i * r, Without_Blanks(Scale_Math::Cents_Image(v, decimals, false))});
    }
    return labels;
}

// The list of temperaments comes first, and a match there leaves the equal division untested. A
// generator of 7/12 octave that the list lacks is reported as size 12 when Max_Et allows it.
Classification Classify(double generator, double period, int32_t max_et) {
    Classification c;
    const Lintemps::Found found = Lintemps::Find(Pitches::From_Octaves(generator), Pitches::From_Octaves(period));
    c.Lt_Found = found.Found;
    c.Lt_Index = found.Index;
    if (c.Lt_Found || !(period > 0.0)) return c;
    const Scale_Math::Ratio_Found et =
        Scale_Math::Ratio_Within(Fraction_Of(generator, period), std::max(max_et, 1), 1e-8, {0, 1});
    c.Et_Found = et.Found;
    if (et.Found) c.Et_Size = et.Ratio.Denominator;
    return c;
}

std::string Title_Of(const Classification& c) {
    if (c.Lt_Found) return Orvel_Intl::Translate("Horogram") + " " + Lintemps::Entry_Name(c.Lt_Index);
    // No blank is added here because the number's image brings its own in front; Name_Of strips
    // that blank, as its text stands alone.
    if (c.Et_Found)
        return Orvel_Intl::Translate("Horogram") + Int_Utilities::Image(c.Et_Size) + Orvel_Intl::Translate("-tone ET");
    return Orvel_Intl::Translate("Horogram");
}

std::string Name_Of(const Classification& c) {
    if (c.Lt_Found) return Lintemps::Entry_Name(c.Lt_Index);
    if (c.Et_Found) return Without_Blanks(Int_Utilities::Image(c.Et_Size)) + Orvel_Intl::Translate("-tone ET");
    return {};
}

}  // namespace Horogram_Geometry
