// The tonality diamond's computation, layout and texts.
#include "views/analyse/diamond_model.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/errors.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/rational_math_lib.hpp"
#include "desktop/scale_bounded_presentations.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Diamond_Dialog_Pkg::Callbacks {

namespace {

using Rational_Math_Lib::Rational;

// Integer division as the grid's arithmetic takes it: truncating towards zero.
int Nearest(double v) { return static_cast<int>(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5)); }

// The numbers seen so far: 1 .. Max_Value.
class Used_Numbers {
public:
    // Number x sits at index x, and place 0 stays unused. 1 is entered from the start, so the list
    // of identities is never empty. max_value must be at least 1.
    explicit Used_Numbers(int32_t max_value) : used_(static_cast<size_t>(max_value) + 1, 0) { used_[1] = 1; }
    void Enter(int32_t x) {
        // Numbers out of range are dropped without notice; Used has no such test and takes only 0
        // .. Max().
        if (x >= 1 && x <= Max()) used_[static_cast<size_t>(x)] = 1;
    }
    bool Used(int32_t x) const { return used_[static_cast<size_t>(x)] != 0; }
    int32_t Max() const { return static_cast<int32_t>(used_.size()) - 1; }

private:
    std::vector<char> used_;
};

// Up to 8 transpositions of R by the period, upward (Up) or downward: each enters the term that
// does not grow with the direction, then the one that does unless it is beyond the largest number,
// which ends the run. An exact product that overflows ends the run as well.
void Enter_Transpositions(Used_Numbers& used, Rational r, Rational period, bool up) {
    // For example, 3/2 taken downward by 2 with a largest number of 256 gives 3/4, 3/8 and so on
    // to 3/256; the eighth step, 3/512, enters only its 3 and ends the run.
    for (int i = 0; i < 8; ++i) {
        try {
            r = up ? Rational_Math_Lib::Multiply(r, period) : Rational_Math_Lib::Divide(r, period);
        } catch (const Math_Exceptions::COMPUTE_ERROR&) {
            return;
        }
        const int32_t kept = up ? r.Denominator : r.Numerator;
        const int32_t grown = up ? r.Numerator : r.Denominator;
        used.Enter(kept);
        if (grown > used.Max()) return;
        used.Enter(grown);
    }
}

// 1/1 counts as a degree whether or not the scale lists it.
bool Is_Degree(const Pitches::Pitch& q, const Scale_Bounded::Scale& s) {
    return Pitches::Is_Unison(q) || Scale_Bounded::Contains(q, s);
}

}  // namespace

// Column and row count from 1 and are not checked. With identities 1, 3, 5, column 3, row 2 is
// 5/3. The terms are not reduced, so 6/4 can come out. When mirrored, the list runs backwards and
// the terms are swapped, which leaves the same ratios at reflected places.
Ratio Diamond::Cell_Ratio(int column, int row) const {
    const int32_t a = Identities[static_cast<size_t>(column - 1)];
    const int32_t b = Identities[static_cast<size_t>(row - 1)];
    return Mirrored ? Ratio{b, a} : Ratio{a, b};
}

// Collects the terms of the rational degrees and of their transpositions, keeps the smallest as
// identities, then marks for each pair whether its ratio belongs to the scale.
Diamond Compute_Diamond(const Scale_Bounded::Scale& s, int max_identities, bool mirrored) {
    Diamond result;
    result.Mirrored = mirrored;
    // The highest setting, 268435455, gives 2147483640, which still fits 32 bits.
    const int32_t max_value = 8 * max_identities;
    Used_Numbers used(max_value);
    const int32_t count = s.Count();
    const Scale_Bounded::Pitch_Array degrees = Scale_Bounded::To_Array(s);
    const Pitches::Pitch period = Scale_Bounded::Period(s);
    result.Period_Rational = period.Is_Rational();
    for (int32_t k = 1; k <= count; ++k) {
        const Pitches::Pitch& p = degrees(k);
        if (!p.Is_Rational()) {
            result.All_Mapped = false;
            continue;
        }
        const Rational r = p.Exact();
        result.Highest_Term = std::max({result.Highest_Term, r.Numerator, r.Denominator});
        used.Enter(r.Numerator);
        used.Enter(r.Denominator);
        // The last degree, and every degree under an irrational period, enters just its own terms:
        // a transposition needs an exact period.
        if (k == count || !result.Period_Rational) continue;
        Enter_Transpositions(used, r, period.Exact(), true);
        Enter_Transpositions(used, r, period.Exact(), false);
    }
    result.Identities.clear();
    for (int32_t x = 1; x <= max_value; ++x) {
        if (!used.Used(x)) continue;
        result.Identities.push_back(x);
        // Numbers come in rising order, so the smallest win. Ending at the highest term leaves out
        // larger numbers that only transpositions brought in. With a maximum of 4 and 1, 2, 3, 4,
        // 5, 9 entered, 1 to 4 remain and the 9 is unmapped.
        if (x == result.Highest_Term || static_cast<int>(result.Identities.size()) == max_identities) break;
    }
    // Read before the reversal, while the last entry is still the greatest.
    result.Last_Identity = result.Identities.back();
    if (result.Last_Identity < result.Highest_Term) result.All_Mapped = false;
    if (mirrored) std::reverse(result.Identities.begin(), result.Identities.end());

    const int k = result.K();
    result.Exact.assign(static_cast<size_t>(k) * k, 0);
    result.In_Scale.assign(static_cast<size_t>(k) * k, 0);
    const bool unison_period = Pitches::Is_Unison(period);
    for (int row = 1; row <= k; ++row) {
        for (int column = 1; column <= k; ++column) {
            const Ratio c = result.Cell_Ratio(column, row);
            const Pitches::Pitch q = Pitches::From_Fraction(c.N, c.D);
            // Row by row from 0: with k = 5, row 2, column 3 is place 7.
            const size_t at = static_cast<size_t>((row - 1) * k + (column - 1));
            if (Is_Degree(q, s)) {
                result.Exact[at] = result.In_Scale[at] = 1;
            } else if (!unison_period) {
                // With 3/2 in the scale and a period of 2, a cell 3/1 that is no degree itself is
                // reduced to 3/2 and counts as in the scale, though not exact.
                result.In_Scale[at] = Is_Degree(Pitches::Reduce_Either_Side(q, period), s) ? 1 : 0;
            }
        }
    }
    return result;
}

std::string Ratio_Text(int32_t n, int32_t d) { return std::to_string(n) + "/" + std::to_string(d); }

std::string Message_Line(const Diamond& diamond) {
    if (diamond.All_Mapped) return {};
    // The first cause that holds is named; when neither test holds, what remains is a degree that
    // is not rational.
    if (!diamond.Period_Rational) return Orvel_Intl::Translate("Octave is not a rational value");
    if (diamond.Highest_Term > diamond.Last_Identity)
        return Orvel_Intl::Translate("Not all pitches mapped") + "," + Int_Utilities::Image(diamond.Highest_Term) + " >" +
               Int_Utilities::Image(diamond.Last_Identity);
    return Orvel_Intl::Translate("Floating point pitches not mapped");
}

std::string Tilt_Tooltip(bool tilted) {
    return Orvel_Intl::Translate("Rotate graph by") + (tilted ? " -45" : " 45") + "\u00B0";
}

Layout Layout_Of(int w0, int h0, int k, bool tilted) {
    Layout l;
    l.Tilted = tilted;
    const int h1 = h0 - 18;
    l.Line_Width = tilted ? 1 : 2;
    l.Inset = tilted ? 0 : 1;
    // k must not be 0. At least one pixel per cell keeps the divisions in Pointer_Cell valid, even
    // if the graph then outgrows the area.
    l.Cell_Width = std::max(1, (w0 - l.Line_Width) / k);
    l.Cell_Height = std::max(1, h1 / k);
    // Nearly square cells are made square: 41 by 40 becomes 40 by 40.
    if (std::abs(l.Cell_Width - l.Cell_Height) == 1) l.Cell_Width = l.Cell_Height = std::min(l.Cell_Width, l.Cell_Height);
    if (l.Cell_Height <= 18 || l.Cell_Width <= 31) {
        l.Line_Width = 1;
        l.Inset = 0;
    }
    // An area of 850 by 700 with k = 8, untilted, gives cells of 106 by 85 and a graph of 849 by
    // 681. The added Line_Width - 1 leaves room for the last stroke.
    l.Draw_Width = k * l.Cell_Width + l.Line_Width - 1;
    l.Draw_Height = k * l.Cell_Height + l.Line_Width - 1;
    return l;
}

Point Tilt_Map(const Layout& l, int x, int y) {
    if (!l.Tilted) return {static_cast<double>(x), static_cast<double>(y)};
    const double w = l.Draw_Width;
    const double h = l.Draw_Height;
    // The top left corner goes to the middle of the top edge, the top right one to the middle of
    // the right edge: in a graph of 400 by 200, (0, 0) becomes (200, 0) and (400, 0) becomes (400,
    // 100).
    return {x / 2 + l.Draw_Width / 2 - y * w / (2 * h), y / 2 + x * h / (2 * w)};
}

Cell Pointer_Cell(const Layout& l, int px, int py) {
    int u = px - l.Inset;
    int v = py - l.Inset;
    if (l.Tilted) {
        const double w = l.Draw_Width;
        const double h = l.Draw_Height;
        // Undoes Tilt_Map. In a graph of 400 by 200 with cells of 40 by 20, the point (300, 100)
        // has dx = 100, u = 100 + 200 = 300 and v = 100 - 50 = 50, hence column 8, row 3.
        const int dx = px - l.Draw_Width / 2;
        u = dx + Nearest(py * w / h);
        v = py - Nearest(dx * h / w);
    }
    Cell c;
    // The limits come to k cells exactly, so a column or row beyond k cannot result.
    c.Inside = u >= 0 && u < l.Draw_Width - l.Inset && v >= 0 && v < l.Draw_Height - l.Inset;
    if (c.Inside) {
        c.Column = u / l.Cell_Width + 1;
        c.Row = v / l.Cell_Height + 1;
    }
    return c;
}

std::string Info_Line(Ratio r, Pitch_Notations::Notation_Code system, const Pitches::Pitch& offset, double tolerance,
                      double base_frequency) {
    const double ratio = static_cast<double>(r.N) / r.D;
    return Ratio_Text(r.N, r.D) + " " + Scale_Math::Cents_Image(std::log2(ratio), 4, true) + " " +
           Pitch_Notations::Note_Name_Image(Pitches::From_Fraction(r.N, r.D), system, offset, tolerance) + " " +
           Scale_Math::Float_Image(ratio * base_frequency, 2) + " Hertz";
}

Chord_Lines Selected_Chord(const std::vector<Ratio>& sounding, Pitch_Notations::Notation_Code system,
                           const Pitches::Pitch& offset, double tolerance) {
    Chord_Lines lines;
    if (sounding.empty()) return lines;
    Scale_Bounded::Scale s(16);
    for (const Ratio& r : sounding) Scale_Bounded::Append(s, Pitches::From_Fraction(r.N, r.D));
    Scale_Bounded::Sort(s);
    // Taken after the sort and before the deletion below, while place 1 still holds the lowest
    // cell.
    const Pitches::Pitch lowest = Scale_Bounded::Pitch_Of(s, 1);
    const int32_t m = s.Count();
    Scale_Bounded::Scale t = s;
    Scale_Bounded::Delete(s, 0);
    lines.Chord = Scale_Bounded::Presentations::Chord_Image(s);
    if (m > 1) {
        // The undertone form: the steps above the lowest turned upside down and read downward.
        Scale_Utilities::Invert_Between(t, 1, m);
        Scale_Bounded::Reverse_Order(t);
        Scale_Bounded::Delete(t, m);
        lines.Chord += " =" + Scale_Bounded::Presentations::Chord_Image(t);
    }
    // The names are read against the lowest sounding cell, itself shifted by the offset.
    const Pitches::Pitch reference = Pitches::Multiply(lowest, offset);
    for (int32_t k = 0; k <= s.Count(); ++k) {
        const Pitches::Pitch p = Scale_Bounded::Pitch_Of(s, k);
        if (Pitch_Notations::Has_Note_Name(p, system, reference, tolerance)) {
            std::string name = Pitch_Notations::Pitch_Name(p, system, reference, tolerance);
            // A closing ".0" is cut, so "5.0" becomes "5".
            if (name.size() >= 2 && name.compare(name.size() - 2, 2, ".0") == 0) name.resize(name.size() - 2);
            lines.Scale_Line += name;
        } else {
            lines.Scale_Line += " __";
        }
        // A line that reaches 159 characters is cut at its last blank, and the remaining pitches
        // are left out.
        if (lines.Scale_Line.size() >= 159) {
            const size_t blank = lines.Scale_Line.rfind(' ');
            lines.Scale_Line.resize(blank == std::string::npos ? 0 : blank);
            break;
        }
    }
    return lines;
}

}  // namespace Diamond_Dialog_Pkg::Callbacks
