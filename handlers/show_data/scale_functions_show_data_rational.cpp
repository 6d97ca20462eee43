// The first lines of the rational section of SHOW DATA: the prime limit (which also decides
// whether the section goes on: a scale with a real pitch ends there), the odd limits, the
// harmonicity values, the fundamental and guide tone, Euler's exponens consonantiae and gradus,
// and the harmonic distance and complexity measures. Every value comes from Harmonicity; a
// value that cannot be formed leaves its line out or puts the line's "too high/low" form, and
// the report goes on.
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "analysis/harmonicity.hpp"
#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/rational_math_lib.hpp"
#include "handlers/show_data/scale_functions_show_data.hpp"
#include "model/scale_bounded.hpp"
#include "model/scale_math.hpp"

namespace Scale_Functions {

namespace {

using Int_Utilities::Image;

std::string Real(double x, int decimals) { return Scale_Math::Float_Image(x, decimals); }

// X in scientific notation with one digit before the point, six decimals and an exponent of at
// least two digits with its sign ("4.320000E+03"), rounded half away from zero. X is finite.
std::string Scientific_Image(double x) {
    // Forty decimals of the exact binary value decide the rounding at the sixth (the digits of
    // printf's "%.40e", with a "." under any locale).
    char digits[80];
    *std::to_chars(digits, digits + sizeof digits - 1, std::fabs(x), std::chars_format::scientific, 40).ptr = '\0';
    std::string mantissa;
    mantissa += digits[0];
    mantissa.append(digits + 2, 6);
    int exponent = std::atoi(std::strchr(digits, 'e') + 1);
    if (digits[8] >= '5') {
        int i = 6;
        while (i >= 0 && mantissa[static_cast<size_t>(i)] == '9') mantissa[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++mantissa[static_cast<size_t>(i)];
        } else {
            mantissa.insert(mantissa.begin(), '1');
            mantissa.pop_back();
            ++exponent;
        }
    }
    std::string power = std::to_string(exponent < 0 ? -exponent : exponent);
    if (power.size() < 2) power.insert(power.begin(), '0');
    return std::string(x < 0.0 ? "-" : "") + mantissa.substr(0, 1) + "." + mantissa.substr(1) + "E" +
           (exponent < 0 ? "-" : "+") + power;
}

// The field of 24 characters that the exponens consonantiae is formed in.
constexpr size_t Scientific_Field = 24;

// A labelled sum with D decimals and, for a scale with notes, its average over the notes.
void Put_Sum_Line(Show_Data_Report& r, std::string_view label, double v, int decimals) {
    std::string line = Show_Data_Label(label) + Real(v, decimals);
    if (r.N != 0) line += ", average" + Real(v / r.N, 5);
    r.Put(line);
}

void Put_Odd_Limits(Show_Data_Report& r) {
    const Harmonicity::Odd_Limit_Record o = Harmonicity::Scale_Odd_Limits(r.A);
    if (o.Not_Exact)
        r.Put(Show_Data_Label("Odd number limit") + " too high to compute");
    else
        r.Put(Show_Data_Label("Odd number limit") + Image(o.Odd_Limit) + " (O:" + Image(o.Odd_Numerator) +
              " U:" + Image(o.Odd_Denominator) + ")");
    r.Put(Show_Data_Label("Highest odd numerator or denominator") + Image(o.Highest_Odd_Part));
}

}  // namespace

void Show_Data_Prime_Limit(Show_Data_Report& r) {
    if (r.N == 0) return;
    // Decided before anything can be interrupted: the section ends after this block when false.
    r.Rat = Scale_Bounded::Is_Rational(r.S);
    Control_C::Check_Break();
    int32_t limit = 1;
    try {
        limit = Harmonicity::Pitches_Prime_Limit(r.A);
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
        return;
    }
    if (limit < 2) return;
    r.Put(Show_Data_Label("Prime limit") + Image(limit) + (r.Rat ? "" : " (not all pitches rational)"));
}

void Show_Data_Harmonicity(Show_Data_Report& r) {
    if (r.N > 0) Put_Odd_Limits(r);

    try {
        const double h = Harmonicity::Scale_Harmonicity(r.A);
        if (std::isfinite(h)) r.Put(Show_Data_Label("Scale harmonicity") + Real(h, 6));
    } catch (const Harmonicity::PRIME_ERROR&) {
        r.Put(Show_Data_Label("Harmonicity values") + " limit above prime count");
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
    } catch (const CONSTRAINT_ERROR&) {
    }

    // A mean over no pitch (only unisons) or a weight sum of 0 gives no line, never an image of
    // an infinity or a NaN.
    auto put_value = [&r](std::string_view label, double (*measure)(const Scale_Bounded::Pitch_Array&)) {
        double v = 0.0;
        try {
            v = measure(r.A);
        } catch (const Harmonicity::PRIME_ERROR&) {
            return;
        } catch (const Harmonicity::ARGUMENT_ERROR&) {
            return;
        } catch (const CONSTRAINT_ERROR&) {
            return;
        }
        if (std::isfinite(v)) r.Put(Show_Data_Label(label) + Scale_Math::Width_Image(v, 9));
    };
    put_value("Average absolute harmonicity", Harmonicity::Average_Harmonicity);
    put_value("Specific harmonicity", Harmonicity::Specific_Harmonicity);
}

void Show_Data_Fundamental(Show_Data_Report& r) {
    try {
        const int32_t d = Harmonicity::Denominators_Lcm(r.A);
        r.Put(Show_Data_Label("Fundamental") + Rational_Math_Lib::Image(Rational_Math_Lib::Reciprocal_Of_Integer(d)) +
              ", " + Real(Scale_Math::Log2(1.0 / d), 4) + " octaves," + Real(r.F / d, 4) + " Hz.");
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        r.Put(Show_Data_Label("Fundamental") + " too low to compute");
    }

    try {
        const int32_t g = Harmonicity::Numerators_Lcm(r.A);
        r.Put(Show_Data_Label("Guide tone") + Image(g) + ", " + Real(Scale_Math::Log2(g), 4) + " octaves," +
              Real(r.F * g, 3) + " Hz.");
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
    } catch (const CONSTRAINT_ERROR&) {
        r.Put(Show_Data_Label("Guide tone") + " too high to compute");
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        r.Put(Show_Data_Label("Guide tone") + " too high to compute");
    }
}

void Show_Data_EC(Show_Data_Report& r) {
    Control_C::Check_Break();
    double x = 0.0;
    try {
        x = Harmonicity::Exponens_Consonantiae(r.A);
    } catch (const Harmonicity::PRIME_ERROR&) {
        return;
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
        return;
    } catch (const CONSTRAINT_ERROR&) {
        return;
    }
    // A product beyond the double range (very many primes) has no image: the line is left out.
    if (!std::isfinite(x) || x <= 0.0) return;
    const std::string image = Scientific_Image(x);
    if (image.size() > Scientific_Field) return;
    r.Put(Show_Data_Label("Exponens Consonantiae") + " " + image + "," + Real(Scale_Math::Log2(x), 5) + " octaves");
}

void Show_Data_Complexity(Show_Data_Report& r) {
    const Scale_Bounded::Pitch_Array& a = r.A;
    // Runs one measure; the errors named are caught and leave the line out (or, for those in
    // Too_High, put the label with " too high to compute").
    auto guarded = [&r](std::string_view label, bool prime_error_too, bool too_high, auto&& put) {
        try {
            put();
        } catch (const Harmonicity::ARGUMENT_ERROR&) {
        } catch (const Harmonicity::PRIME_ERROR&) {
            if (!prime_error_too) throw;
        } catch (const Math_Exceptions::COMPUTE_ERROR&) {
            if (!too_high) throw;
            r.Put(Show_Data_Label(label) + " too high to compute");
        } catch (const CONSTRAINT_ERROR&) {
            // An integer product out of range: for the integer measures the same as too high.
            if (!too_high) throw;
            r.Put(Show_Data_Label(label) + " too high to compute");
        }
    };

    guarded("Euler's gradus suavitatis", true, false,
            [&] { r.Put(Show_Data_Label("Euler's gradus suavitatis") + Image(Harmonicity::Genus_Gradus(a))); });
    guarded("Sum of Mann's harmonic distance", false, false,
            [&] { Put_Sum_Line(r, "Sum of Mann's harmonic distance", Harmonicity::Mann_Sum(a), 1); });
    guarded("Mersenne's string divisions", false, true,
            [&] { r.Put(Show_Data_Label("Mersenne's string divisions") + Image(Harmonicity::Mersenne_Lcm(a))); });
    guarded("Sum of van Prooijen's expressibility", false, false, [&] {
        Put_Sum_Line(r, "Sum of van Prooijen's expressibility", Harmonicity::Expressibility_Sum(a), 5);
    });
    guarded("Sum of Tenney's harmonic distance", false, false,
            [&] { Put_Sum_Line(r, "Sum of Tenney's harmonic distance", Harmonicity::Tenney_Sum(a), 5); });
    guarded("Vogel's harmonic complexity", true, true, [&] {
        const double v = r.N == 0 ? 0.0 : Harmonicity::Vogel_Average(a);
        r.Put(Show_Data_Label("Vogel's harmonic complexity") + Real(v, 5));
    });
    guarded("Wille's k value", true, true,
            [&] { r.Put(Show_Data_Label("Wille's k value") + Image(Harmonicity::Wille_K(a))); });
    // Wilson's sum leaves its line out when it overflows.
    try {
        r.Put(Show_Data_Label("Wilson's harmonic complexity") + Image(Harmonicity::Wilson_Sum(a)));
    } catch (const CONSTRAINT_ERROR&) {
    } catch (const Harmonicity::PRIME_ERROR&) {
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
    }
    guarded("Rectangular lattice diameter", true, false, [&] {
        r.Put(Show_Data_Label("Rectangular lattice diameter") + Image(Harmonicity::Rectangular_Diameter(a)));
    });
    guarded("Triangular lattice diameter", true, false, [&] {
        r.Put(Show_Data_Label("Triangular lattice diameter") + Image(Harmonicity::Triangular_Diameter(a)));
    });
}

}  // namespace Scale_Functions
