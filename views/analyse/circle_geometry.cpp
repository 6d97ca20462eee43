// The tone circle's geometry: points, ticks, lines, the hit list and the radar.
#include "views/analyse/circle_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <optional>

#include "analysis/scale_intervals_searches.hpp"
#include "foundation/errors.hpp"
#include "foundation/indexed_array.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Circle_Dialog_Pkg::Callbacks {

namespace {

// The finite test is needed because a NaN passes the size comparison. The 2.0e9 bound keeps the
// result inside int, so a bad angle or radius raises here instead of becoming a wild pixel.
int Rounded(double v) {
    if (!std::isfinite(v) || std::fabs(v) > 2.0e9) throw CONSTRAINT_ERROR();
    return static_cast<int>(std::lround(v));
}

// K mod N, never negative (N > 0).
int32_t Mod(int64_t k, int32_t n) {
    // The remainder takes the sign of K, so a negative one is raised by N: -5 mod 12 gives -5,
    // then 7.
    const int64_t r = k % n;
    return static_cast<int32_t>(r < 0 ? r + n : r);
}

// The running degree K + I * G, refused when it leaves the 32-bit range.
int32_t Degree_Plus(int32_t k, int64_t i, int32_t g) {
    const int64_t d = k + i * g;
    if (d > INT32_MAX || d < INT32_MIN) throw CONSTRAINT_ERROR();
    return static_cast<int32_t>(d);
}

double Fraction(double x) { return x - std::floor(x); }

int64_t Squared(int64_t x) { return x * x; }

double Squared_Distance(const Pixel& a, int x, int y) {
    return static_cast<double>(Squared(int64_t(x) - a.X) + Squared(int64_t(y) - a.Y));
}

// The squared distance from (X, Y) to the straight line through P1 and P2 (to P1 when both are
// one pixel).
double Line_Distance(const Pixel& p1, const Pixel& p2, int x, int y) {
    // Pythagoras: the squared length of P1-to-point less the squared length of its projection on
    // the line. For P1 (0, 0), P2 (10, 0) and the point (3, 4) this is 25 - 30 * 30 / 100 = 16.
    // The line has no ends here.
    const double ax = double(x) - p1.X, ay = double(y) - p1.Y;
    const double bx = double(p2.X) - p1.X, by = double(p2.Y) - p1.Y;
    const double bb = bx * bx + by * by;
    const double aa = ax * ax + ay * ay;
    if (bb == 0.0) return aa;
    const double ab = ax * bx + ay * by;
    return aa - ab * ab / bb;
}

// The squared distance to the nearest of three points along P1 - P2.
double Along_Distance(const Pixel& p1, const Pixel& p2, int x, int y) {
    // The ends are left out because chords that start at one tick share that end; the inner points
    // tell them apart.
    const Pixel quarter{(3 * p1.X + p2.X) / 4, (3 * p1.Y + p2.Y) / 4};
    const Pixel three_quarters{(p1.X + 3 * p2.X) / 4, (p1.Y + 3 * p2.Y) / 4};
    const Pixel middle{(p1.X + p2.X) / 2, (p1.Y + p2.Y) / 2};
    return std::min({Squared_Distance(quarter, x, y), Squared_Distance(three_quarters, x, y),
                     Squared_Distance(middle, x, y)});
}

}  // namespace

Pixel Polar_To_Point(const Frame& f, double angle, double radius_x, double radius_y) {
    const double s = std::sin(2 * std::numbers::pi * angle);
    const double c = std::cos(2 * std::numbers::pi * angle);
    // Both offsets change sign, which is a half turn and not a mirror image, so angles still grow
    // clockwise.
    if (f.Bottom) return {f.Centre_X - Rounded(radius_x * s), f.Centre_Y + Rounded(radius_y * c)};
    return {f.Centre_X + Rounded(radius_x * s), f.Centre_Y - Rounded(radius_y * c)};
}

void Tick_Endpoints(const Frame& f, bool radar, bool long_ticks, Point_Record& point) {
    if (radar) {
        point.Inner = {f.Centre_X, f.Centre_Y};
        point.Outer = Polar_To_Point(f, point.Angle, f.Radius, f.Radius);
    } else {
        // The pixels of radius per point choose the tick size; the + 1 avoids a division by zero
        // for an empty cycle. With radius 200, 12 points give 15 and the larger ticks, 49 points
        // give 4 and the smaller ones.
        const int q = f.Radius / (point.Points + 1);
        const double outer = q > 4 ? f.Radius + 8.5 : f.Radius + 5.5;
        const double inner = q > 4 ? (long_ticks ? 4.0 : f.Radius - 5.5) : (long_ticks ? 2.0 : f.Radius - 3.5);
        point.Inner = Polar_To_Point(f, point.Angle, inner, inner);
        point.Outer = Polar_To_Point(f, point.Angle, outer, outer);
    }
    point.Period_Degree = point.Notes > 0 ? Mod(point.Degree, point.Notes) : 0;
}

Steps_Found Find_Generator_Steps(const Scale_Bounded::Scale& s, const Pitches::Pitch& target, int32_t degree,
                                 int32_t notes, int32_t generator) {
    for (int32_t i = 1; i <= notes - 1; ++i) {
        // The candidates stay less than one period above Degree, but the result counts generator
        // steps. With N = 12 and g = 7, the degree 4 above is found at i = 4, since 28 mod 12 = 4.
        // Callers then walk 4 * 7 = 28 degrees, because only the running degree gives the right
        // angle on the circle.
        const int32_t d = Mod(int64_t(i) * generator, notes);
        if (Pitches::Equal(Scale_Bounded::Pitch_Of(s, Degree_Plus(degree, d, 1)), target)) return {i, true};
    }
    return {};
}

Cycle Cycle_Of(const Scale_Bounded::Scale& s, double generator, double transpose) {
    Cycle c;
    c.Notes = Scale_Bounded::Length(s);
    c.Period = Scale_Bounded::Octaves_Of(s, c.Notes);
    c.Generator = std::max(1, Rounded(generator));
    // The inner max keeps the divisor at 1 for an empty scale, where gcd (0, g) would be g. For N
    // = 12 and g = 8: d = 4, M = 3 and S = 2 * P, as three steps of 8 make 24 degrees, two whole
    // periods.
    c.Divisor = std::gcd(std::max(1, c.Notes), c.Generator);
    c.Points = c.Notes / c.Divisor;
    c.Transpose = Rounded(transpose);
    if (c.Notes > 0) c.Transpose = Mod(c.Transpose, c.Notes);
    c.Span = (c.Generator / c.Divisor) * c.Period;
    return c;
}

// One span is one turn, so degrees past the end of the cycle land on the same points again. With a
// span of 0 the quotient is not finite, and Rounded raises when a pixel is made from it.
double Angle_Of(const Scale_Bounded::Scale& s, const Cycle& c, int32_t k) { return Scale_Bounded::Octaves_Of(s, k) / c.Span; }

// The room follows the tick lengths: ordinary ticks reach up to 8.5 pixels beyond the circle,
// transposition ticks up to 22.5.
int Margin(bool names, bool cents, int32_t transpose) {
    if (names || cents) return 69;
    return transpose == 0 ? 12 : 45;
}

std::vector<Transposition_Tick> Transposition_Ticks(const Scale_Bounded::Scale& s, const Frame& f, const Cycle& c,
                                                    bool long_ticks) {
    std::vector<Transposition_Tick> ticks;
    // This also guards the Mod by Notes and the division by Span below.
    if (c.Transpose == 0 || c.Notes <= 0 || c.Span == 0.0) return ticks;
    int32_t e = 0;
    // Finds how many generator steps make the transposition. With N = 12 and g = 8 the walk meets
    // 8, 4, 0, so T = 4 gives e = 2 and T = 3 gives no ticks.
    for (int32_t i = 1; i <= c.Points; ++i)
        if (Mod(int64_t(i) * c.Generator, c.Notes) == c.Transpose) {
            e = i;
            break;
        }
    if (e == 0) return ticks;
    // Adding angles adds octaves, so each point moves by the exact size of the transposing
    // interval. In an unequal scale the new ticks can therefore fall between the ordinary ones.
    const double shift = Angle_Of(s, c, Degree_Plus(0, e, c.Generator));
    const int q = f.Radius / (c.Points + 1);
    // The short ticks start where the ordinary ones end or just beyond, 9.5 against 8.5 and 5.5
    // against 5.5, so this size test must match that of Tick_Endpoints.
    const double inner = q > 4 ? (long_ticks ? 4.0 : f.Radius + 9.5) : (long_ticks ? 2.0 : f.Radius + 5.5);
    const double outer = q > 4 ? f.Radius + 22.5 : f.Radius + 13.5;
    for (int32_t j = 0; j < c.Points; ++j) {
        const double a = Fraction(Angle_Of(s, c, Degree_Plus(0, j, c.Generator)) + shift);
        ticks.push_back({Polar_To_Point(f, a, inner, inner), Polar_To_Point(f, a, outer, outer), j == 0});
    }
    return ticks;
}

int Nearest_Hit(const Hit_List& list, int x, int y, bool radar, bool show_either) {
    double best = 1.0e15;
    int found = 0;
    for (std::size_t i = 0; i < list.Entries.size(); ++i) {
        const Hit_Entry& e = list.Entries[i];
        double d;
        if (radar) {
            // Radar spokes all start at the centre, so only the outer end tells them apart.
            d = Squared_Distance(e.P2, x, y);
        } else if (e.Kind == Hit_Kind::Tick) {
            d = std::min(Squared_Distance(e.P1, x, y), Squared_Distance(e.P2, x, y));
        } else if (e.Kind == Hit_Kind::Interval_1_Line || e.Kind == Hit_Kind::Range_Line ||
                   (e.Kind == Hit_Kind::Interval_2_Line && show_either)) {
            d = Along_Distance(e.P1, e.P2, x, y);
        } else {
            // A triad is measured to its interval-1 line alone; P3 takes no part.
            d = Line_Distance(e.P1, e.P2, x, y);
        }
        // The strict comparison keeps the earlier entry on a tie, so the order in which Line_Pass
        // adds entries matters.
        if (d < best) {
            best = d;
            found = static_cast<int>(i) + 1;
        }
    }
    return found;
}

void Line_Pass(const Scale_Bounded::Scale& s, const Frame& f, const Cycle& c, const std::vector<Point_Record>& points,
               bool radar, const Line_Choice& choice, Hit_List& list, std::vector<Stroke>& strokes) {
    // Only the entries are emptied: Capacity, Selected and Highlight keep their values, and
    // strokes are added to what the caller passes.
    list.Entries.clear();
    const int32_t n = c.Notes;
    const int32_t g = c.Generator;
    const double i1 = Pitches::Log2_Of(choice.Interval_1);
    const double i2 = Pitches::Log2_Of(choice.Interval_2);
    // Interval 1 governs the lines: while it is 1/1 only ticks are recorded, even if interval 2 is
    // set.
    const bool interval_1 = !Pitches::Is_Unison(choice.Interval_1);
    const bool interval_2 = !Pitches::Is_Unison(choice.Interval_2);
    // The range is searched as the geometric mean plus or minus half the distance in octaves. For
    // 6/5 and 5/4 that is about 0.2925 plus or minus 0.0294; the small addition keeps pitches
    // exactly at the ends inside.
    const double half = std::fabs(i1 - i2) / 2;
    const double tolerance = half + 2e-10;
    const auto on_circle = [&](int32_t k) { return Polar_To_Point(f, Angle_Of(s, c, k), f.Radius, f.Radius); };
    std::optional<Pitches::Pitch> mean;
    Indexed_Vector<int32_t> steps;
    Indexed_Vector<double> deviations;
    for (const Point_Record& point : points) {
        if (list.Full()) return;
        const int32_t k = point.Degree;
        const int32_t kn = Mod(k, n);
        list.Entries.push_back({Hit_Kind::Tick, kn, kn, 0, point.Inner, point.Outer, {}});
        if (radar) continue;
        // Two equal intervals leave no range and take the branch below. Interval 2 is not tested,
        // so at 1/1 it is simply one end of the range.
        if (interval_1 && choice.Show_Range && half > 2e-10) {
            // The mean and the work arrays are the same for every point, so they are made once, at
            // the first need.
            if (!mean) {
                mean = Pitches::Geometric_Mean(choice.Interval_1, choice.Interval_2);
                steps = Indexed_Vector<int32_t>(1, 2 * n + 2);
                deviations = Indexed_Vector<double>(1, 2 * n + 2);
            }
            const int32_t found = Scale_Intervals::Interval_Locations(s, *mean, kn, tolerance, steps, deviations);
            const Pixel p1 = on_circle(k);
            for (int32_t i = 1; i <= found; ++i) {
                const int32_t o = steps(i);
                if (o == 0) continue;
                // Turns a distance in scale degrees into generator steps; a degree that the cycle
                // does not reach within the period gets no line.
                const Steps_Found at = Find_Generator_Steps(s, Scale_Bounded::Pitch_Of(s, Degree_Plus(k, o, 1)), k, n, g);
                if (!at.Found) continue;
                if (list.Full()) return;
                const int32_t end = Degree_Plus(k, at.Steps, g);
                const Pixel p2 = on_circle(end);
                strokes.push_back({Hit_Kind::Range_Line, p1, p2});
                list.Entries.push_back({Hit_Kind::Range_Line, kn, Mod(end, n), 0, p1, p2, {}});
            }
        } else if (interval_1) {
            const Pitches::Pitch p0 = Scale_Bounded::Pitch_Of(s, k);
            const Steps_Found s1 = Find_Generator_Steps(s, p0 * choice.Interval_1, k, n, g);
            const Pixel p1 = on_circle(k);
            // Without "either", a missing interval 1 ends the work here, before an interval-2
            // stroke could be added.
            if (!choice.Show_Either && !s1.Found) continue;
            Steps_Found s2;
            int32_t e2 = 0;
            Pixel p3;
            if (interval_2) {
                s2 = Find_Generator_Steps(s, p0 * choice.Interval_2, k, n, g);
                if (s2.Found) {
                    e2 = Degree_Plus(k, s2.Steps, g);
                    p3 = on_circle(e2);
                    strokes.push_back({Hit_Kind::Interval_2_Line, p1, p3});
                }
            }
            // In "both" mode a set interval 2 must be found too. If 3/2 is found and 5/4 is not,
            // nothing is drawn here, while "either" mode still draws the 3/2 line.
            if (!choice.Show_Either && !((s1.Found && s2.Found) || (!interval_2 && s1.Found))) continue;
            if (!s1.Found && !s2.Found) continue;
            if (list.Full()) return;
            if (s1.Found) {
                const int32_t e1 = Degree_Plus(k, s1.Steps, g);
                const Pixel p2 = on_circle(e1);
                strokes.push_back({Hit_Kind::Interval_1_Line, p1, p2});
                if (s2.Found) {
                    // Keeps the third note from falling below the first: with N = 12, a start at 9
                    // and an end at 4, it becomes 16.
                    int32_t third = Mod(e2, n);
                    if (third < kn) third += n;
                    list.Entries.push_back({Hit_Kind::Triad, kn, Mod(e1, n), third, p1, p2, p3});
                } else {
                    list.Entries.push_back({Hit_Kind::Interval_1_Line, kn, Mod(e1, n), 0, p1, p2, {}});
                }
            } else {
                // The interval-2 end goes into P2, so that Nearest_Hit can treat this entry like
                // any line with two ends.
                list.Entries.push_back({Hit_Kind::Interval_2_Line, kn, Mod(e2, n), 0, p1, p3, {}});
            }
        }
    }
}

// The sign is dropped, so sharp and flat deviations look alike. For a diameter of 400, a deviation
// of 0.01 octaves gives about 82 pixels for a third and 307 for a fifth.
double Third_Radius(double deviation, double scaled_diameter) { return std::fabs(deviation) * Third_Scale * scaled_diameter; }
double Fifth_Radius(double deviation, double scaled_diameter) { return std::fabs(deviation) * Fifth_Scale * scaled_diameter; }

std::vector<Radar_Record> Radar_Points(const Scale_Bounded::Scale& s, const Frame& f, const Cycle& c,
                                       double scaled_diameter) {
    const Pitches::Pitch minor = Pitches::From_Float(1.2), major = Pitches::From_Float(1.25);
    const Pitches::Pitch fifth = Pitches::From_Float(1.5), seventh = Pitches::From_Float(1.75);
    const double dd = scaled_diameter;
    std::vector<Radar_Record> radar;
    for (int32_t j = 0; j < c.Points; ++j) {
        const int32_t k = Degree_Plus(0, j, c.Generator);
        const double a = Angle_Of(s, c, k);
        // The pitch is taken within the period, while the angle above needs the running degree.
        const Pitches::Pitch p = Scale_Bounded::Pitch_Of(s, Mod(k, c.Notes));
        const Scale_Utilities::Nearest_Result r6 = Scale_Utilities::Nearest_Degree_Any_Period(s, p * minor);
        const Scale_Utilities::Nearest_Result r5 = Scale_Utilities::Nearest_Degree_Any_Period(s, p * major);
        const Scale_Utilities::Nearest_Result r3 = Scale_Utilities::Nearest_Degree_Any_Period(s, p * fifth);
        Radar_Record r;
        const double rho6 = Third_Radius(r6.Deviation, dd), rho5 = Third_Radius(r5.Deviation, dd);
        const double rho3 = Fifth_Radius(r3.Deviation, dd);
        // The radius grows with the error, so a pure interval lies at the centre.
        r.Minor = Polar_To_Point(f, a, rho6, rho6);
        r.Major = Polar_To_Point(f, a, rho5, rho5);
        r.Fifth = Polar_To_Point(f, a, rho3, rho3);
        // Checks whether the best thirds stack to the best fifth. In 14 equal steps to the octave
        // they give 5 + 4 = 9 but the best fifth is 8, so the three further radii are set; in 12
        // equal steps both give 7.
        const Pitches::Pitch above_major = Scale_Bounded::Pitch_Of(s, r5.Degree) * minor;
        const int32_t k_prime = Scale_Utilities::Nearest_Degree_Any_Period(s, above_major).Degree;
        if (k_prime != r3.Degree) {
            r.Fifth_Differs = true;
            const double fifth_octaves = Scale_Bounded::Octaves_Of(s, r3.Degree);
            r.Wolf_Fifth = Fifth_Radius(Scale_Bounded::Octaves_Of(s, k_prime) - Pitches::Log2_Of(p * fifth), dd);
            // Here the best fifth is held fixed, and the radius shows the error left for the minor
            // third above the best major third; the next value does the same with the thirds
            // exchanged.
            r.Minor_Of_Major = Third_Radius(fifth_octaves - Pitches::Log2_Of(above_major), dd);
            r.Major_Of_Minor =
                Third_Radius(fifth_octaves - Pitches::Log2_Of(Scale_Bounded::Pitch_Of(s, r6.Degree) * major), dd);
        }
        const double e7 = Scale_Utilities::Nearest_Degree_Any_Period(s, p * seventh).Deviation;
        // The seventh uses the scale of the thirds, so at the limit its radius is about 0.465 of
        // the scaled diameter.
        if (std::fabs(e7) <= Seventh_Limit) {
            r.Seventh = true;
            const double rho7 = Third_Radius(e7, dd);
            r.Seventh_Point = Polar_To_Point(f, a, rho7, rho7);
        }
        radar.push_back(r);
    }
    return radar;
}

int32_t Radar_Generator(int32_t notes, double period) {
    try {
        if (notes <= 0) return 0;
        const double step = period / notes;
        constexpr double fifth = 0.5849625007211562;
        // For a period of one octave, 12 notes give 7.02, so 7. For 14 notes the nearest is 8,
        // which shares the factor 2, and the second-nearest, 9, is taken.
        const int32_t k = Scale_Math::Rounded_Quotient(fifth, step);
        if (k < 1) return 1;
        if (std::gcd(notes, k) == 1) return k;
        const int32_t l = Scale_Math::Second_Nearest_Quotient(fifth, step);
        // When neither is prime to N the nearest stays, and the cycle then skips degrees: 10 notes
        // offer 6 and 5, so 6 is returned and only 5 points are walked.
        return std::gcd(notes, l) == 1 ? l : k;
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        return 0;
    } catch (const CONSTRAINT_ERROR&) {
        return 0;
    }
}

}  // namespace Circle_Dialog_Pkg::Callbacks
