// SHOW CYCLE, SHOW BEST_CYCLE and SHOW GENERATORS with their listings.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/scale_intervals_circles.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/rational_math_lib.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/general/scale_callbacks_attributes.hpp"
#include "handlers/show/scale_callbacks_cycles.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/general/scale_callbacks_iterate.hpp"
#include "handlers/common/scale_callbacks_listing.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/intervals.hpp"
#include "model/scale_format.hpp"
#include "model/scale_math.hpp"
#include "model/scale_math_fractions.hpp"
#include "notation/pitch_notations_ji.hpp"

namespace Scale_Functions {

namespace {

using Scale_Callbacks::Line_Buffer;

// Writes Image from Column; the buffer's end moves only forward, since later fields may be
// written before earlier ones.
int Put_Field(Line_Buffer& b, int column, std::string_view image) {
    const int last = Scale_Callbacks::Put_At(b.Line, column, image);
    b.End = std::max(b.End, last);
    return last;
}

// Writes Image as an item from Column, or further right when what stands before reaches that
// far: an item begins after a blank, its own leading blank or one left before it, so that a
// negative value or a wide number never runs into the field before it.
int Put_Item(Line_Buffer& b, int column, std::string_view image) {
    if (image.empty()) return column - 1;
    const int after = b.End + (image.front() == ' ' ? 1 : 2);
    return Put_Field(b, std::max(column, after), image);
}

// The Pythagorean comma and the schisma in octaves; the comma unit is 1/720 Pythagorean comma,
// so that a syntonic comma counts about 660 units and a schisma about 60.
const double Pythagorean_Comma = std::log2(531441.0 / 524288.0);
const double Schisma = std::log2(32805.0) - 15.0;
const double Comma_Unit = Pythagorean_Comma / 720.0;
const double Units_Per_Octave = 720.0 / Pythagorean_Comma;

int32_t Comma_Units(double size) { return static_cast<int32_t>(std::lround(size * Units_Per_Octave)); }

// " 0" and a signed image such as "-1" from an integer.
std::string Integer_Image(int32_t n) { return Int_Utilities::Image(n); }

// A line of the cycle listing for degree N: value V, deviation Q.
std::string Cycle_Line(Line_Buffer& b, const Cycle_Listing& l, const Scale& s, int32_t n, const Pitch& v, const Pitch& q) {
    b.Clear();
    int col = 0;
    if (l.Index) {
        col = Scale_Format::Put_Degree(n, b.Line);
        b.End = std::max(b.End, col);
    }
    int last;
    if (l.Centered && l.Cents)
        last = Scale_Format::Put_Cents(Pitches::Log2_Of(v), 20, b.Line, col, l.Unit, 6);
    else if (l.Centered)
        last = Scale_Format::Put_Aligned(Text_View(Pitches::Image(v, l.Unit, 6)), b.Line, col);
    else if (l.Cents)
        last = Put_Field(b, col + 1, Scale_Math::Cents_Image(Pitches::Log2_Of(v), 3, l.Unit));
    else
        last = Put_Field(b, col + 1, Pitches::Image(v, l.Unit, 3));
    b.End = std::max(b.End, last);
    const double dev = Pitches::Log2_Of(q);
    Put_Item(b, 30, Scale_Math::Cents_Image(dev, 3, false));
    Put_Item(b, 39, Integer_Image(Comma_Units(dev)));
    if (std::fabs(dev) < Comma_Unit) {
        Put_Item(b, 45, " 0 commas");
    } else {
        bool named = false;
        if (q.Is_Rational()) {
            const std::string name = Intervals::Name_Of_Pitch(q);
            if (!name.empty()) {
                // The name from column 46, a "-" before it for a downward deviation.
                Put_Item(b, 45, (dev < 0.0 ? "-" : " ") + name);
                named = true;
            }
        }
        if (!named) {
            std::string c = Pitch_Notations::Comma_Count_Image(dev, false);
            if (!c.empty()) {
                if (c.back() == 'p') {
                    c.pop_back();
                    c += " Pyth. commas";
                } else {
                    c += " synt. commas";
                }
                Put_Item(b, 45, c);
            }
        }
    }
    if (l.Note_Names)
        Put_Item(b, 75, Pitch_Notations::Note_Name_Image(Scale_Bounded::Pitch_Of(s, n), l.Notation, l.Offset, l.Tolerance));
    return std::string(b.Written());
}

// A line of the comma-parts listing: the note of degree From, the step deviation T, the note of
// degree To.
std::string Comma_Parts_Line(Line_Buffer& b, const Cycle_Listing& l, const Scale& s, int32_t from, int32_t to,
                             const Pitch& t) {
    b.Clear();
    const int name_end =
        Put_Field(b, 1, Pitch_Notations::Note_Name_Image(Scale_Bounded::Pitch_Of(s, from), l.Notation, l.Offset, 1.0));
    const double dev = Pitches::Log2_Of(t);
    if (std::fabs(dev) < Comma_Unit) {
        Put_Item(b, 9, " 0");
    } else if (name_end <= 9) {
        std::string c = Pitch_Notations::Comma_Count_Image(dev, false);
        if (c.empty()) {
            const Scale_Math::Ratio_Found r = Scale_Math::Ratio_Within(dev / Schisma, 36, Comma_Unit, Rational_Math_Lib::Rational{0, 1});
            c = r.Found ? Rational_Math_Lib::Image(r.Ratio) + "s" : Scale_Math::Cents_Image(dev, 5, false);
        }
        Put_Item(b, 9, c);
    }
    Put_Item(b, 20, Pitch_Notations::Note_Name_Image(Scale_Bounded::Pitch_Of(s, to), l.Notation, l.Offset, 1.0));
    return std::string(b.Written());
}

// A value after a label, with a blank before it also when the value is negative (a
// non-negative image begins with its own).
std::string After_Label(std::string_view label, std::string image) {
    if (!image.empty() && image.front() != ' ') image.insert(0, 1, ' ');
    return std::string(label) + image;
}

std::string Summary_Line(std::string_view label, double value, bool unit) {
    return After_Label(label, Scale_Math::Cents_Image(value, 4, unit));
}

}  // namespace

void Show_Cycle(const Output_Procedure& output, const Scale& s, const Cycle_Listing& l) {
    const int32_t k = l.Degree;
    if (k < 1) throw ARGUMENT_ERROR("a generator of no degrees");
    const int32_t n = Scale_Bounded::Length(s);
    Line_Buffer b(Line_Length());
    if (!l.Comma_Parts && !output(Cycle_Line(b, l, s, 0, Pitches::Unison, Pitches::Unison))) return;
    if (n == 0) return;

    Pitch acc = Pitches::Unison;
    Pitch prev = Pitches::Unison;
    int32_t i = 0;
    int32_t count = 1;
    int32_t start = 0;
    double sum = 0.0, sum_sq = 0.0, max_dev = 0.0, max_step = 0.0;
    for (;;) {
        int32_t pos = i + k;
        acc = acc * l.Generator;
        if (count != n && pos == n + start) {
            // The chain has come back to where it started before meeting every degree: move on
            // to the neighbouring degree nearer to the pure chain.
            const double a = Pitches::Log2_Of(acc);
            const double up = Scale_Bounded::Octaves_Of(s, pos + 1) - a;
            const double down = a - Scale_Bounded::Octaves_Of(s, pos - 1);
            if (up > down) {
                --start;
                if (!output("Incomplete cycle, going one back")) return;
                --pos;
            } else {
                ++start;
                if (!output("Incomplete cycle, going one forward")) return;
                ++pos;
            }
        }
        if (pos > n) {
            pos -= n;
            acc = acc / Scale_Bounded::Period(s);
        }
        const Pitch p = Scale_Bounded::Pitch_Of(s, pos);
        const Pitch d = p / acc;
        const double dd = std::fabs(Pitches::Log2_Of(d));
        sum_sq += dd * dd;
        max_dev = std::max(max_dev, dd);
        sum += dd;
        const Pitch step = Scale_Bounded::Interval(s, pos - k, pos);
        const Pitch t = d / prev;
        max_step = std::max(max_step, std::fabs(Pitches::Log2_Of(t)));
        const std::string line = l.Comma_Parts ? Comma_Parts_Line(b, l, s, i, pos, t)
                                 : l.Interval  ? Cycle_Line(b, l, s, pos, d, t)
                                               : Cycle_Line(b, l, s, pos, step, d);
        const bool go_on = output(line);
        if (pos == n && count != n) {
            if (go_on) static_cast<void>(output("Incomplete cycle"));
            return;
        }
        if (!go_on) return;
        prev = d;
        if (count == n) break;
        ++count;
        i = pos;
    }
    if (l.Comma_Parts) return;
    if (!output(Summary_Line("Average absolute difference:    ", sum / n, l.Unit))) return;
    if (n == 1) return;
    if (!output(Summary_Line("Root mean square difference:    ", std::sqrt(sum_sq / (n - 1)), l.Unit))) return;
    if (!output(Summary_Line("Maximum absolute difference:    ", max_dev, l.Unit))) return;
    static_cast<void>(output(Summary_Line("Maximum formal fifth difference:", max_step, l.Unit)));
}

namespace {

struct Generator_Result {
    int32_t Chain_Size = 0;
    int32_t G = 0;
    double Generator = 0.0;
    double RMS = 0.0;
    double Max = 0.0;
};

int32_t Checked_Product(int32_t a, int32_t b) {
    int32_t p;
    if (__builtin_mul_overflow(a, b, &p)) throw CONSTRAINT_ERROR("complexity out of range");
    return p;
}

struct Generator_Fit {
    double Generator = 0.0;
    double RMS = 0.0;
    double Max = 0.0;
};

// The generator x that minimises the largest deviation |T (j) - C (j) x| of the rows of weight
// 1, each target first moved by whole periods to follow its coefficient times the seed T (0) (a
// coefficient of 0 takes the target's nearest period). The deviation is convex in x and has no
// flat part (every coefficient of a counted row is non-zero), so a golden-section search within
// the bracket that the row of the largest coefficient allows finds its one minimum. Chains of an
// equal division meet the chain exactly, and then the deviation is 0: a search that needs no
// pivoting stays exact there where a linear program meets only degenerate vertices. At least
// one row must have weight 1.
Generator_Fit Minimax_Generator(double period, const std::vector<double>& targets, const std::vector<int32_t>& steps,
                                const std::vector<double>& weights) {
    std::vector<double> t;
    std::vector<double> c;
    for (size_t j = 0; j < targets.size(); ++j) {
        if (weights[j] == 0.0) continue;
        const double moved = steps[j] != 0 ? targets[j] + period * std::floor(steps[j] * targets[0] / period)
                                           : targets[j] - period * std::round(targets[j] / period);
        t.push_back(moved);
        c.push_back(steps[j]);
    }
    auto largest = [&](double x) {
        double e = 0.0;
        for (size_t j = 0; j < t.size(); ++j) e = std::max(e, std::fabs(t[j] - c[j] * x));
        return e;
    };
    size_t widest = 0;
    for (size_t j = 1; j < c.size(); ++j)
        if (std::fabs(c[j]) > std::fabs(c[widest])) widest = j;
    const double seed = targets[0];
    const double bound = largest(seed);
    double lo = std::min((t[widest] - bound) / c[widest], (t[widest] + bound) / c[widest]);
    double hi = std::max((t[widest] - bound) / c[widest], (t[widest] + bound) / c[widest]);
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    double x1 = hi - ratio * (hi - lo), x2 = lo + ratio * (hi - lo);
    double f1 = largest(x1), f2 = largest(x2);
    for (int k = 0; k < 200 && hi - lo > 0.0; ++k) {
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - ratio * (hi - lo);
            f1 = largest(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + ratio * (hi - lo);
            f2 = largest(x2);
        }
    }
    Generator_Fit fit;
    fit.Generator = f1 <= f2 ? x1 : x2;
    if (largest(seed) <= std::min(f1, f2)) fit.Generator = seed;  // the step generator fits best
    double squares = 0.0;
    for (size_t j = 0; j < t.size(); ++j) {
        const double e = t[j] - c[j] * fit.Generator;
        squares += e * e;
    }
    fit.RMS = std::sqrt(squares / static_cast<double>(t.size()));
    fit.Max = largest(fit.Generator);
    return fit;
}

int32_t Mod(int64_t a, int32_t m) {
    const int64_t r = a % m;
    return static_cast<int32_t>(r < 0 ? r + m : r);
}

}  // namespace

void Show_Generators(const Output_Procedure& output, const Scale& s, int32_t m, const Pitch& q, bool best,
                     bool consistent) {
    const int32_t n = Scale_Bounded::Length(s);
    if (n == 0 || m < 2) throw ARGUMENT_ERROR("no scale or a division below 2");
    const double po = Pitches::Log2_Of(q);
    const double step = po / m;
    const int32_t k_factor = Scale_Math::Rounded_Reciprocal(po);

    // The step of each degree in the division; the period is step 0.
    std::vector<int32_t> deg(static_cast<size_t>(n) + 1, 0);
    for (int32_t j = 1; j < n; ++j) {
        const Pitch p = Scale_Bounded::Pitch_Of(s, j);
        const int32_t steps = consistent && p.Is_Rational()
                                  ? Scale_Math::Equal_Steps_Of_Ratio(p.Exact().Numerator, p.Exact().Denominator, step)
                                  : Scale_Math::Rounded_Quotient(Pitches::Log2_Of(p), step);
        deg[static_cast<size_t>(j)] = Mod(steps, m);
    }
    // The targets of the fit: each degree brought into the period.
    std::vector<double> target(static_cast<size_t>(n) + 1, 0.0);
    for (int32_t j = 1; j <= n; ++j)
        target[static_cast<size_t>(j)] = Pitches::Log2_Of(Pitches::Reduce_Either_Side(Scale_Bounded::Pitch_Of(s, j), q));

    if (!output("Gen. steps, chain size, complexity, step generators, minimax generators, max. and RMS differences:"))
        return;

    std::vector<Generator_Result> results;
    std::vector<int32_t> pos(static_cast<size_t>(n));
    std::vector<int32_t> coefficient(static_cast<size_t>(n) + 1);
    std::vector<double> weight(static_cast<size_t>(n) + 1);
    for (int32_t g = 1; g <= m / 2; ++g) {
        if (Scale_Math::Gcd(m, g) != 1) continue;
        Control_C::Check_Break_Sometimes();
        // The inverse of g modulo m turns a step into its place on the chain; places run from
        // one generator below the tonic (-1) to m - 2.
        int32_t inverse = 1;
        while (Mod(static_cast<int64_t>(inverse) * g, m) != 1) ++inverse;
        for (int32_t j = 1; j <= n; ++j) {
            int32_t t = Mod(static_cast<int64_t>(deg[static_cast<size_t>(j)]) * inverse, m);
            if (t == m - 1) t = -1;
            pos[static_cast<size_t>(j - 1)] = t;
        }
        std::sort(pos.begin(), pos.end());
        // The tonic (the period) always stands at place 0, so the places begin at -1 or 0; the
        // gap across the ends runs from the highest place round to the lowest one.
        int32_t max_gap = m + pos.front() - pos.back();
        for (size_t j = 1; j < pos.size(); ++j) max_gap = std::max(max_gap, pos[j] - pos[j - 1]);
        Generator_Result r;
        r.G = g;
        r.Chain_Size = m - max_gap + 1;

        // Row 0 only seeds the period reduction of the fit with one step generator.
        target[0] = g * step;
        coefficient[0] = 1;
        weight[0] = 0.0;
        bool fitted = false;
        for (int32_t j = 1; j <= n; ++j) {
            const int32_t d = deg[static_cast<size_t>(j)];
            const int32_t up = Scale_Math::Generator_Steps_To(m, g, d, false);
            const int32_t down = Scale_Math::Generator_Steps_To(m, g, d, true);
            const int32_t c = std::abs(down) < std::abs(up) ? down : up;
            coefficient[static_cast<size_t>(j)] = c;
            weight[static_cast<size_t>(j)] = Mod(c, m) == 0 ? 0.0 : 1.0;
            if (weight[static_cast<size_t>(j)] != 0.0) fitted = true;
        }
        if (fitted) {
            const Generator_Fit fit = Minimax_Generator(po, target, coefficient, weight);
            r.Generator = fit.Generator;
            r.RMS = fit.RMS;
            r.Max = fit.Max;
        } else {
            // Every degree lies on the tonic's step: nothing to fit, the step generator stands.
            r.Generator = g * step;
        }
        results.push_back(r);
    }
    std::sort(results.begin(), results.end(), [](const Generator_Result& a, const Generator_Result& b) {
        return a.Chain_Size != b.Chain_Size ? a.Chain_Size < b.Chain_Size : a.G < b.G;
    });
    size_t kept = results.size();
    if (best && !results.empty()) {
        kept = 1;
        while (kept < results.size() && results[kept].Chain_Size == results[0].Chain_Size) ++kept;
    }

    const int width = m == 2 ? 4
                             : Scale_Math::Ceiling(Scale_Math::Log10(static_cast<double>((m + 1) / 2))) +
                                   Scale_Math::Ceiling(Scale_Math::Log10((m - 1) * 0.9091)) + 5;
    for (size_t j = 0; j < kept; ++j) {
        const Generator_Result& r = results[j];
        std::string line = Integer_Image(r.G) + " &" + Integer_Image(m - r.G);
        if (static_cast<int>(line.size()) < width - 1) line.append(static_cast<size_t>(width - 1) - line.size(), ' ');
        line += ':';
        line += Integer_Image(r.Chain_Size) + "," + Integer_Image(Checked_Product(r.Chain_Size - 1, k_factor));
        line += "  " + Scale_Math::Cents_Image(r.G * step, 4, false) + " &" +
                Scale_Math::Cents_Image((m - r.G) * step, 4, false);
        line += "," + Scale_Math::Cents_Image(r.Generator, 4, false) + " &" +
                Scale_Math::Cents_Image(po - r.Generator, 4, true);
        line += ", " + Scale_Math::Cents_Image(r.Max, 4, false) + "," + Scale_Math::Cents_Image(r.RMS, 4, true);
        if (!output(line)) return;
        Control_C::Check_Break_Sometimes();
    }
}

}  // namespace Scale_Functions

namespace Scale_Callbacks {

namespace {

Scale_Functions::Cycle_Listing Listing_Of_Settings(bool cents, bool interval, bool comma_parts) {
    Scale_Functions::Cycle_Listing l;
    l.Centered = Scale_Desktop::Show_Centered;
    l.Cents = cents;
    l.Interval = interval;
    l.Comma_Parts = comma_parts;
    l.Index = Show_Index;
    l.Unit = Show_Unit;
    l.Note_Names = Scale_Desktop::Current_Attribute == Scale_Attribute::Attribute::NOTATION;
    l.Offset = Scale_Desktop::Offset_Pitch;
    l.Tolerance = Scale_Desktop::Tolerance;
    l.Notation = Pitch_Notations::Current_Notation;
    return l;
}

// The fifth degree asked for: the answer, or the suggestion K0 for an empty answer when there
// is one. A degree below 1 (an empty answer without suggestion too) is ARGUMENT_ERROR.
int32_t Ask_Fifth_Degree(const Scale_Bounded::Scale& work, const Pitches::Pitch& g) {
    int32_t k0 = 0;
    try {
        k0 = Scale_Math::Rounded_Quotient(Pitches::Log2_Of(g),
                                          Scale_Bounded::Period_Octaves(work) / Scale_Bounded::Length(work));
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        k0 = 0;
    }
    const std::string answer =
        k0 >= 1 ? Ask("Enter fifth degree [" + Plain_Image(k0) + "]: ") : Ask("Enter fifth degree: ");
    if (String_Utilities::Is_Blank(Text_View(answer))) {
        if (k0 < 1) throw Scale_Functions::ARGUMENT_ERROR("no fifth degree");
        return k0;
    }
    const int32_t k = Scale_Desktop::Integer_Parameter(Text_View(answer));
    if (k < 1) throw Scale_Functions::ARGUMENT_ERROR("a fifth degree below 1");
    return k;
}

}  // namespace

void Do_Show_Cycle(std::string_view P1, bool Cents, bool Interval, bool Comma_Parts) {
    if (Iterated_Over_Files(P1, Comma_Parts ? "show/commaparts cycle"
                     : Cents     ? (Interval ? "show/cents/interval cycle" : "show/cents cycle")
                     : Interval  ? "show/interval cycle"
                                 : "show cycle"))
        return;
    Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(P1, work, true);
    if (work.Count() == 0) throw Scale_Empty_Error(Raise_Point("scale_callbacks", 7150));
    const std::string fifth = Ask("Enter formal fifth [3/2]: ");
    const Pitches::Pitch g = Scale_Desktop::Pitch_Parameter(Text_View(String_Utilities::Is_Blank(Text_View(fifth)) ? std::string("3/2") : fifth));
    try {
        Scale_Functions::Cycle_Listing l = Listing_Of_Settings(Cents, Interval, Comma_Parts);
        l.Degree = Ask_Fifth_Degree(work, g);
        l.Generator = g;
        Scale_Functions::Show_Cycle(Put_Output_Line, work, l);
    } catch (const CONSTRAINT_ERROR&) {
        Report_Error("Illegal generator value");
        return;
    } catch (const Scale_Functions::ARGUMENT_ERROR&) {
        Report_Error("Illegal generator value");
        return;
    }
    Scale_Win_Interface::End_Output();
}

void Do_Show_Best_Cycle(std::string_view P1, std::string_view P2, bool Interval) {
    if (Iterated_Over_Files(P2, std::string(Interval ? "show/interval bestcycle " : "show bestcycle ") + std::string(P1))) return;
    const int32_t k = Scale_Desktop::Degree_Number(Text_View(P1));
    try {
        if (k < 1) throw Scale_Intervals::ARGUMENT_ERROR("a step count below 1");
        Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
        Load_Scale_Argument(P2, work, true);
        const Scale_Intervals::Cycle_Result found = Scale_Intervals::Best_Cycle(work, k);
        Scale_Functions::Cycle_Listing l = Listing_Of_Settings(true, Interval, false);
        l.Degree = k;
        l.Generator = found.Generator;
        Scale_Functions::Show_Cycle(Put_Output_Line, work, l);
        const bool unit = Show_Unit;
        const double size = Pitches::Log2_Of(found.Generator);
        if (!Put_Output_Line(Scale_Functions::After_Label("Fifth is", Scale_Math::Cents_Image(size, 4, unit)) +
                             ", difference " +
                             Scale_Math::Cents_Image(size - Scale_Bounded::Octaves_Of(work, k), 4, unit)))
            return;
        if (!Put_Output_Line(Scale_Functions::After_Label("Start of cycle is degree", Int_Utilities::Image(found.Offset))))
            return;
        if (!Put_Output_Line("Pythagorean comma: " + Pitches::Image(found.Closing, unit, 5))) return;
        if (!Put_Output_Line("Standard dev. without wolf: " + Scale_Math::Cents_Image(found.Error, 4, unit))) return;
    } catch (const CONSTRAINT_ERROR&) {
        Report_Error("Illegal generator value");
        return;
    } catch (const Scale_Intervals::ARGUMENT_ERROR&) {
        Report_Error("Illegal generator value");
        return;
    }
    Scale_Win_Interface::End_Output();
}

void Do_Show_Generators(std::string_view P1, std::string_view P2, bool Best, bool Consistent) {
    try {
        const Scale_Bounded::Scale& current = Scale_Desktop::Current_Scale();
        const Pitches::Pitch q =
            String_Utilities::Is_Blank(Text_View(P2)) ? Scale_Bounded::Period(current) : Scale_Desktop::Pitch_Parameter(Text_View(P2));
        if (current.Count() == 0) throw Scale_Empty_Error(Raise_Point("scale_callbacks", 7210));
        if (Pitches::Is_Unison(q)) {
            Report_Error("Step cannot be unison");
            return;
        }
        Scale_Win_Interface::Begin_Output(true);
        const int32_t m = Scale_Desktop::Degree_Number(Text_View(P1));
        if (m < 1) throw CONSTRAINT_ERROR("a division below 1");
        Scale_Functions::Show_Generators(Put_Output_Line, current, m, q, Best, Consistent);
    } catch (const CONSTRAINT_ERROR&) {
        Illegal_Parameter(7230);
    }
    Scale_Win_Interface::End_Output();
}

void Register_Cycle_Show_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Show_Cycle", &Do_Show_Cycle);
    Register_Routine("Scale_Callbacks.Do_Show_Best_Cycle", &Do_Show_Best_Cycle);
    Register_Routine("Scale_Callbacks.Do_Show_Generators", &Do_Show_Generators);
}

}  // namespace Scale_Callbacks
