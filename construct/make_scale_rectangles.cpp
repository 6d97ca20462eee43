// Five generators of one pass each: the ratios of two integer ranges (rectangles), the values of
// a polynomial, of a linear recurrence and of a sum of real powers, a chord stacked on its own
// span (polychords), a scale drawn as a text picture of a two-dimensional lattice, and the
// sinusoidal modulation of the intervals along a chain of degrees.
#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/os_command.hpp"
#include "construct/make_scale.hpp"
#include "construct/scale_manipulations.hpp"
#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "foundation/integer_math.hpp"
#include "foundation/line_reader.hpp"
#include "model/factor_pitch.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Make_Scale {

namespace {

using Factors::Factor;

constexpr const char* Unit = "make_scale-rectangles";

// The tolerance within which generated ratios count as duplicates.
constexpr double Duplicate_Tolerance = 1.0e-10;

[[noreturn]] void Argument_Error(int point) { throw ARGUMENT_ERROR(Raise_Point(Unit, point)); }

// Floor (X), which must stay a positive 32-bit integer.
int32_t Positive_Floor(double x, int point) {
    const int32_t value = Scale_Math::Floor(x);
    if (value < 1) throw CONSTRAINT_ERROR(Raise_Point(Unit, point));
    return value;
}

// X ** K for an integer K (K < 0: the reciprocal power), by repeated multiplication.
Factor Factor_Power(Factor x, int32_t k) {
    Factor result = Factors::One;
    for (int32_t i = 0; i < (k < 0 ? -int64_t{k} : int64_t{k}); ++i) result = result * x;
    return k < 0 ? Factors::One / result : result;
}

// The pitch of a generated value: its size in octaves (Logarithmic), 1/1 for a negative value
// (Clamp), else the ratio itself.
Pitch Value_Pitch(Factor v, bool logarithmic, bool clamp) {
    if (logarithmic) return Pitches::From_Octaves(Factors::To_Long_Float(v));
    if (clamp && Factors::Is_Negative(v)) return Pitches::Unison;
    return Factor_Pitch::To_Pitch(v);
}

// The sine of an angle in degrees, exactly 0 at the whole multiples of 180.
double Sine_Of_Degrees(double angle) {
    const double reduced = std::fmod(angle, 360.0);
    if (reduced == 0.0 || std::fabs(reduced) == 180.0) return 0.0;
    return std::sin(reduced * (M_PI / 180.0));
}

// Position P moved by Delta within 1 .. N.
int32_t Wrapped(int32_t p, int64_t delta, int32_t n) {
    int64_t q = (int64_t{p} - 1 + delta) % n;
    if (q < 0) q += n;
    return static_cast<int32_t>(q + 1);
}

}  // namespace

void Rectangle(Scale& s, int32_t first_num, int32_t last_num, double num_step, int32_t first_den, int32_t last_den,
               double den_step, bool add, bool subtract, bool triangle) {
    // A step that is not positive would never advance the range.
    if (!(num_step > 0.0) || !(den_step > 0.0)) Argument_Error(79);
    if (first_num < 1 || first_den < 1) throw CONSTRAINT_ERROR(Raise_Point(Unit, 80));
    Scale result(s.Max());
    double nr = first_num;
    int32_t n = first_num;
    // The lower triangle takes only N < D: the denominators up to N are skipped instead of walked
    // (numerators 500,000 and up over denominators up to 400,000 are 2 * 10**11 pairs of which
    // none counts). From a numerator at the last denominator on, a row holds none at all.
    const bool lower_triangle = triangle && !add && !subtract;
    const bool whole_den_step = den_step == std::floor(den_step) && den_step < 4294967296.0;
    while (n <= last_num) {
        double dr = first_den;
        int32_t d = first_den;
        const bool empty_row = lower_triangle && n >= last_den;
        if (lower_triangle && !empty_row && whole_den_step && d <= n) {
            // The running value first_den + j * step is a whole number, exact in a double: the
            // first j with a value above N gives the denominator the walk would reach there.
            dr = first_den + std::ceil((static_cast<double>(n) + 1.0 - first_den) / den_step) * den_step;
            d = Positive_Floor(dr, 99);
        }
        while (!empty_row && d <= last_den) {
            Control_C::Check_Break_Sometimes();
            if (add) {
                Scale_Bounded::Append(result, Pitches::From_Rational(Rational_Math_Lib::Make(Checked::Add(n, d), d)));
            } else if (n != d) {
                if (subtract) {
                    Scale_Bounded::Append(result, Pitches::From_Fraction(n > d ? n - d : d - n, d));
                } else if (!triangle || n < d) {
                    Scale_Bounded::Append(result, Pitches::From_Fraction(n, d));
                }
            }
            dr += den_step;
            d = Positive_Floor(dr, 99);
        }
        nr += num_step;
        n = Positive_Floor(nr, 102);
    }
    Scale_Utilities::Remove_Duplicates(result, Duplicate_Tolerance);
    Scale_Bounded::Copy(result, s);
}

void Polynomial(Scale& s, int32_t size, int32_t offset, const Indexed_Vector<Factor>& coefficients,
                bool logarithmic) {
    if (!coefficients.Contains(0)) throw CONSTRAINT_ERROR(Raise_Point(Unit, 110));
    if (size > s.Max()) throw Scale_Bounded::OVERFLOW(Raise_Point(Unit, 111));
    Scale result(s.Max());
    Factor x = Factors::From_Integer(Checked::Add(offset, 1));
    for (int32_t k = 1; k <= size; ++k) {
        Factor v = Factors::Zero;
        for (int32_t i = coefficients.First(); i <= coefficients.Last(); ++i)
            v = v + coefficients(i) * Factor_Power(x, i);
        Scale_Bounded::Append(result, Value_Pitch(v, logarithmic, false));
        x = x + Factors::One;
    }
    Scale_Bounded::Copy(result, s);
}

void Polynomial_Series(Scale& s, int32_t limit, const Indexed_Vector<Factor>& coefficients,
                       const Indexed_Vector<Factor>& initial, bool logarithmic) {
    if (coefficients.Length() != initial.Length()) Argument_Error(126);
    Scale result(s.Max());
    const int32_t m = initial.Length();
    std::vector<Factor> window;
    for (int32_t i = initial.First(); i <= initial.Last(); ++i) {
        window.push_back(initial(i));
        if (!Factors::Is_Zero(initial(i))) Scale_Bounded::Append(result, Value_Pitch(initial(i), logarithmic, true));
    }
    if (Scale_Bounded::Length(result) == 0) Argument_Error(134);
    int32_t zeros = 0;
    while (Scale_Bounded::Length(result) <= limit) {
        Control_C::Check_Break_Sometimes();
        Factor v = Factors::Zero;
        for (int32_t j = 0; j < m; ++j) v = v + coefficients(coefficients.First() + j) * window[static_cast<size_t>(j)];
        if (Factors::Is_Zero(v)) {
            // A series that keeps giving zeros would never grow.
            if (++zeros > m) Argument_Error(142);
        } else {
            Scale_Bounded::Append(result, Value_Pitch(v, logarithmic, true));
        }
        window.erase(window.begin());
        window.push_back(v);
    }
    Scale_Bounded::Copy(result, s);
}

void Polynomial_Power(Scale& s, int32_t size, int32_t offset, const Indexed_Vector<double>& coefficients,
                      const Indexed_Vector<double>& exponents, bool logarithmic) {
    if (coefficients.Last() != exponents.Last()) Argument_Error(154);
    if (size > s.Max()) throw Scale_Bounded::OVERFLOW(Raise_Point(Unit, 155));
    Scale result(s.Max());
    for (int32_t k = 1; k <= size; ++k) {
        const double base = static_cast<double>(offset) + k;
        double v = coefficients.Contains(0) ? coefficients(0) : 0.0;
        for (int32_t i = std::max(coefficients.First(), 1); i <= coefficients.Last(); ++i) {
            const double e = exponents(i);
            // A negative base has no real power of a fractional exponent.
            if (base < 0.0 && e != std::floor(e)) Argument_Error(163);
            v += coefficients(i) * std::pow(base, e);
        }
        if (!std::isfinite(v)) throw Math_Exceptions::COMPUTE_ERROR(Raise_Point(Unit, 166));
        Pitch p = Pitches::Unison;
        if (logarithmic) {
            p = Pitches::From_Octaves(v);
        } else if (v > 0.0) {
            p = Pitches::From_Float(v);
        }
        Scale_Bounded::Append(result, p);
    }
    Scale_Bounded::Copy(result, s);
}

void Polychord(Scale& s, const Scale& chord, const Pitch& formal_octave, int32_t multiplicity, int32_t down,
               bool has_octave, bool disjunct) {
    const Pitch span = Scale_Bounded::Period(chord);
    if (Scale_Bounded::Length(chord) == 0) {
        Scale_Bounded::Clear(s);
        return;
    }
    if (multiplicity < down || down < 0) Argument_Error(185);
    Scale transpositions(s.Max());
    Pitch t = Pitches::Unison;
    for (int32_t k = 0; k < std::min(down, multiplicity - 1); ++k) {
        t = t / span;
        Scale_Bounded::Append(transpositions, t);
    }
    t = Pitches::Unison;
    for (int32_t k = 0; k < multiplicity - down - 1; ++k) {
        t = t * span;
        Scale_Bounded::Append(transpositions, t);
    }
    Scale result(s.Max());
    Scale_Manipulations::Product_Scales(chord, transpositions, result, Scale_Manipulations::Add_Kind::Multiply);
    if (disjunct && Scale_Bounded::Length(chord) > 1 && Scale_Bounded::Length(result) > 0)
        Scale_Bounded::Delete(result, Scale_Bounded::Length(result));
    const auto rotate_to_span = [&] {
        const int32_t degree = Scale_Utilities::Degree_Of(span, result);
        if (degree > 0 && Scale_Bounded::Length(result) > 0) Scale_Bounded::Rotate(result, degree);
    };
    if (has_octave) {
        Scale_Utilities::Set_Period(result, formal_octave);
        if (multiplicity == down) {
            rotate_to_span();
        } else {
            Scale octave_only(2);
            Scale_Bounded::Append(octave_only, formal_octave);
            Scale_Manipulations::Assume_Ratios(result, octave_only, false);
        }
    } else {
        Scale_Bounded::Sort(result);
        if (multiplicity == down) rotate_to_span();
    }
    Scale_Bounded::Copy(result, s);
}

void Lattice_Picture(Scale& s, const std::string& file_name, const Pitch& horizontal, const Pitch& vertical) {
    std::ifstream file(Os_Command::Host_Path(file_name), std::ios::binary);
    if (file_name.empty() || !file.is_open()) throw Persist_Exceptions::OPEN_ERROR(Raise_Point(Unit, 223));
    struct Tone {
        int64_t Row;
        int64_t Column;
    };
    std::vector<Tone> tones;
    int64_t origin_row = 1;
    int64_t origin_column = 1;
    int64_t row = 0;
    for (std::string line; Line_Reader::Get_Line(file, line, file_name);) {
        ++row;
        // A control character other than a tab is no text picture: a binary file.
        for (const char c : line)
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F)
                throw Persist_Exceptions::INVALID_FILE_DATA(Raise_Point(Unit, 224));
        for (size_t j = 1; j <= line.size(); ++j) {
            const int64_t column = static_cast<int64_t>(j + 1) / 2;
            if (line[j - 1] == '0') {
                origin_row = row;
                origin_column = column;
            } else if (line[j - 1] == '*') {
                if (static_cast<int64_t>(tones.size()) >= s.Max())
                    throw Scale_Bounded::OVERFLOW(Raise_Point(Unit, 242));
                tones.push_back({row, column});
            }
        }
    }
    if (file.bad()) throw DEVICE_ERROR(Raise_Point(Unit, 247));
    // A text without a tone is no picture of a lattice: the scale stays as it was.
    if (tones.empty()) throw Persist_Exceptions::INVALID_FILE_DATA(Raise_Point(Unit, 248));
    Scale result(s.Max());
    for (const Tone& tone : tones) {
        const int64_t up = origin_row - tone.Row;
        const int64_t right = tone.Column - origin_column;
        if (up < INT32_MIN || up > INT32_MAX) throw CONSTRAINT_ERROR(Raise_Point(Unit, 252));
        Scale_Bounded::Append(result, Pitches::Power(vertical, static_cast<int32_t>(up)) *
                                          Pitches::Power(horizontal, static_cast<int32_t>(right)));
    }
    Scale_Bounded::Sort(result);
    Scale_Bounded::Copy(result, s);
}

void Modulate_Intervals(Scale& s, int32_t step, int32_t span, int32_t down, const Pitch& amplitude,
                        double relative_frequency, double phase) {
    const int32_t n = Scale_Bounded::Length(s);
    if (n == 0) Argument_Error(263);
    if (step < 1 || Integer_Math::Gcd(step, n) != 1 || down < 0 || down >= n || span < 1 || span > n ||
        Integer_Math::Gcd(span, n) != 1)
        Argument_Error(266);
    Pitch_Array intervals(1, n);
    Scale_Utilities::Fill_Step_Intervals(s, span, intervals);
    const double a = Pitches::Log2_Of(amplitude);
    const double delta = 360.0 * relative_frequency / n;

    double angle = phase;
    int32_t p = n;
    for (int32_t k = 0; k <= down; ++k) {
        const double sine = Sine_Of_Degrees(angle);
        if (sine != 0.0) intervals(p) = intervals(p) * Pitches::From_Octaves(sine * a);
        p = Wrapped(p, -int64_t{step}, n);
        angle -= delta;
    }
    angle = phase;
    p = n;  // degree 0 is degree n of the cycle
    for (int32_t k = 0; k < n - down - 1; ++k) {
        p = Wrapped(p, step, n);
        angle += delta;
        const double sine = Sine_Of_Degrees(angle);
        if (sine != 0.0) intervals(p) = intervals(p) * Pitches::From_Octaves(sine * a);
    }

    Scale result(s.Max());
    Scale_Bounded::Copy(s, result);
    int32_t h = n;
    for (int32_t k = 0; k < n; ++k) {
        Pitch x = Scale_Bounded::Pitch_Of(result, h) * intervals(h);
        int32_t l = h + span;
        if (l > n) {
            x = x / Scale_Bounded::Period(result);
            l -= n;
        }
        if (!Pitches::Equal(Scale_Bounded::Pitch_Of(result, l), x)) Scale_Bounded::Set_Pitch(result, l, x);
        h = l;
    }
    Scale_Bounded::Copy(result, s);
}

}  // namespace Make_Scale
