// The SHOW STATISTICS report.
#include "handlers/show_data/scale_functions_show_statistics.hpp"

#include <cmath>
#include <string>

#include "analysis/scale_intervals.hpp"
#include "analysis/scale_intervals_measures.hpp"
#include "foundation/errors.hpp"
#include "foundation/int_utilities.hpp"
#include "model/pitch_functions_images.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Functions {

namespace {

using Pitches::Pitch;

struct Not_Continue {};

// Text padded with blanks to 39 characters, then ":".
std::string Label(std::string_view text) {
    std::string label(text);
    if (label.size() < 39) label.resize(39, ' ');
    return label + ":";
}

// A distance D (octaves) in cents and in equal steps of E octaves.
std::string Equal_Division_Value(double d, double e) {
    return Scale_Math::Cents_Image(d, 5, true) + "," + Scale_Math::Width_Image(d / e, 9) + " steps";
}

std::string Pitch_Text(const Pitch& p) { return Pitch_Functions::Pitch_Image(p, 5); }

}  // namespace

Statistics_Averages Statistics_Averages_Of(const Scale_Bounded::Scale& s, int32_t first, int32_t last) {
    if (first < 0 || last < first) throw CONSTRAINT_ERROR();
    const int32_t c = last - first + 1;
    const Pitch period = Scale_Bounded::Period(s);
    Statistics_Averages r;
    try {
        Pitch g = Pitches::Unison;
        Pitch sum = Pitches::From_Fraction(0, 1);
        for (int32_t i = first; i <= last; ++i) {
            const Pitch p = Scale_Bounded::Pitch_Of(s, i);
            g = g * p;
            sum = sum + p;
        }
        r.A = sum / Pitches::From_Integer(c);
        r.G = Pitches::Power_Pitch(g, Pitches::From_Fraction(1, c));
        Pitch h = r.G * r.G;
        if (Pitches::Equal(h, period)) h = period;
        r.H = h / r.A;
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        // The exact products ran out of range: the averages again in floating point.
        Pitch sum = Pitches::From_Fraction(0, 1);
        double l = 0.0;
        for (int32_t i = first; i <= last; ++i) {
            const Pitch p = Scale_Bounded::Pitch_Of(s, i);
            sum = sum + p;
            l += Pitches::Log2_Of(p);
        }
        r.A = sum / Pitches::From_Integer(c);
        r.G = Pitches::From_Octaves(l / c);
        r.H = Pitches::From_Octaves(2.0 * l / c) / r.A;
    }
    return r;
}

void Show_Statistics(const Output_Procedure& output, const Scale_Bounded::Scale& s) {
    const auto put = [&](const std::string& label, const std::string& value) {
        if (!output(Label(label) + value)) throw Not_Continue();
    };
    const auto put_averages = [&](const char* range, int32_t first, int32_t last) {
        const Statistics_Averages a = Statistics_Averages_Of(s, first, last);
        const std::string r(range);
        put("Geometric average of pitches  " + r, Pitch_Text(a.G));
        put("Arithmetic average of pitches " + r, Pitch_Text(a.A));
        put("Harmonic average of pitches   " + r, Pitch_Text(a.H));
    };
    try {
        const int32_t n = Scale_Bounded::Length(s);
        put("Number of notes", Int_Utilities::Image(n));
        if (n == 0) return;

        const Scale_Intervals::Statistics st = Scale_Intervals::Step_Statistics(s);
        put("Standard deviation of one step", Scale_Math::Cents_Image(st.Deviation, 5, true));
        put("Skew of one step intervals", Scale_Math::Float_Image(st.Skewness, 6));
        put("Excess kurtosis of one step intervals", Scale_Math::Float_Image(st.Kurtosis, 6));

        const Pitch period = Scale_Bounded::Period(s);
        // A period of 1/1 has no equal division and no circle to place the notes on.
        const bool flat = Pitches::Is_Unison(period);
        if (!flat) {
            const double e = Pitches::Log2_Of(period) / n;
            try {
                put("Average distance from equal tempered", Equal_Division_Value(Scale_Utilities::Equal_Division_Mean(s), e));
                put("Standard deviation from equal tempered", Equal_Division_Value(Scale_Utilities::Equal_Division_Rms(s), e));
                put("Maximum distance from equal tempered", Equal_Division_Value(Scale_Utilities::Equal_Division_Max(s), e));
            } catch (const CONSTRAINT_ERROR&) {
                // The rest of these lines is left out.
            } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
            } catch (const Scale_Functions::ARGUMENT_ERROR&) {
            }
        }

        put_averages("0..n    ", 0, n);
        if (n == 1) return;
        put_averages("1..n-1  ", 1, n - 1);
        put_averages("1..n    ", 1, n);

        if (flat) return;
        const double b = Scale_Intervals::Gravity_Centre_Offset(s);
        if (!std::isfinite(b)) return;
        if (b < 1.0e-9)
            put("Balance off-centre", " 0 % (perfectly balanced)");
        else
            put("Balance off-centre", Scale_Math::Float_Image(100.0 * b, 5) + " %");
    } catch (const Not_Continue&) {
        // The output procedure has already told the user; nothing more is written.
    }
}

}  // namespace Scale_Functions
