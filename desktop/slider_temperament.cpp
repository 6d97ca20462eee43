/*
 * Converts between degree sizes in octaves and slider positions in cents, builds the one-generator
 * chain those sliders describe, and words its properties. Slider_Value and Slider_Size undo each
 * other within the bounds of Slider_Range, so the three have to change together. Read_Scale works
 * backwards from a stored scale to size, period and generator, and compares the scale with a chain
 * from Build_Chain to count the downward generators.
 */
#include "desktop/slider_temperament.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/scale_intervals.hpp"
#include "analysis/scale_intervals_structure.hpp"
#include "construct/make_scale.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/integer_math.hpp"
#include "foundation/orvel_intl.hpp"
#include "model/scale_math_fractions.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/scale_parameters.hpp"

namespace Slider_Temperament {

namespace {

std::string T(const char* text) { return Orvel_Intl::Translate(text); }

}  // namespace

// Strips the space character only. A blank text returns early, before npos could enter the length
// arithmetic.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

double Slider_Value(double x, int32_t i, double period, int32_t size, bool deviation) {
    if (deviation) {
        const double d = x - i * period / size;
        // The absolute value keeps the bound positive for a falling period, so the clamp works in
        // both directions.
        const double bound = std::fabs(period / size);
        if (std::fabs(d) > bound) return d > 0.0 ? 1200.0 * bound : -1200.0 * bound;
        return 1200.0 * d;
    }
    if (period >= 0.0) {
        if (x > 0.0 && x <= period) return 1200.0 * x;
        if (x > period) return 1200.0 * period;
        return 0.0;
    }
    if (x >= period && x < 0.0) return 1200.0 * x;
    if (x < period) return 1200.0 * period;
    return 0.0;
}

double Slider_Size(double v, int32_t i, double period, int32_t size, bool deviation) {
    // Puts back the equal-step place that Slider_Value took off: 2 cents on degree 7 of 12 in one
    // octave gives 2 + 700 = 702, or 0.585 octaves.
    if (deviation) v += i * 1200.0 * period / size;
    return v / 1200.0;
}

Range Slider_Range(double period, int32_t size, bool deviation) {
    if (deviation) {
        const double step = std::fabs(1200.0 * period) / size;
        return {-step, step};
    }
    if (period < 0.0) return {1200.0 * period, 0.0};
    return {0.0, 1200.0 * period};
}

void Build_Chain(Scale& s, int32_t size, const Pitch& period, int32_t degree, const Pitch& generator, int32_t down) {
    Make_Scale::Linear_Temperament(s, size, period, degree, generator, down, Pitches::Unison);
}

bool Degrees_In_Order(const Scale& s, double period) {
    double previous = 0.0;
    for (int32_t i = 1; i < Scale_Bounded::Length(s); ++i) {
        const double x = Scale_Bounded::Octaves_Of(s, i);
        // Equal neighbours pass for a rising period but fail for a falling one.
        if (period >= 0.0 ? previous > x : !(previous > x)) return false;
        previous = x;
    }
    return true;
}

std::string Et_Pair_Text(double period, double generator) {
    try {
        const Scale_Intervals::Equal_Temperament_Pair pair = Scale_Intervals::ET_Pair(period, generator);
        // The first image brings its own leading blank as the separator after the colon; the
        // second is trimmed to stand directly after "&".
        return T("ET pair:") + Int_Utilities::Image(pair.First) + "&" + Trimmed(Int_Utilities::Image(pair.Second));
    } catch (const Scale_Intervals::ARGUMENT_ERROR&) {
        return {};
    }
}

std::string Steps_Text(const Scale& s) {
    // At least two entries, so that table[0] and table[1] exist even for a scale of one tone.
    std::vector<Scale_Intervals::Interval_Class> table(static_cast<std::size_t>(std::max(2, Scale_Bounded::Length(s))));
    const int32_t classes = Scale_Intervals::Make_Interval_Classes(s, 1, table);
    if (classes == 2) {
        const Pitch& s1 = table[0].Size;
        const Pitch& s2 = table[1].Size;
        int32_t small = table[0].Count, large = table[1].Count;
        if (Pitches::Greater(Pitches::Ascending(s1), Pitches::Ascending(s2))) std::swap(small, large);
        return T("Steps:") + " " + Pitches::Image(s1, false, 3) + " &" + Pitches::Image(s2, false, 3) + " " +
               Int_Utilities::Image(small) + "s+" + Trimmed(Int_Utilities::Image(large)) + "L";
    }
    const Pitch first = classes > 0 ? table[0].Size : Scale_Bounded::Pitch_Of(s, 1);
    return T("Step:") + " " + Pitches::Image(first, false, 3);
}

std::string Tones_Text(double ratio, int32_t size) {
    // With a ratio near 0.585, size 12 meets 7/12 and is well formed, while size 13 goes on to
    // 10/17 and reports 17 as the next.
    const Scale_Math::Convergent found = Scale_Math::Convergent_At_Limit(ratio, size, true);
    if (found.Denominator == size) return T("tones (well-formed)");
    const char* kind = found.Denominator > size ? "tones (next WF:" : "tones (last WF:";
    return T(kind) + Int_Utilities::Image(found.Denominator) + T(", gen =") + Int_Utilities::Image(found.Numerator) + ")";
}

std::string Degree_Text(int32_t degree, const Pitch& generator) {
    std::string name = Pitch_Notations::Note_Name(generator, Pitch_Notations::Current_Notation, Scale_Desktop::Offset_Pitch,
                                                  Scale_Desktop::Tolerance);
    // For a name of blanks only, npos + 1 wraps to 0 and the whole text is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    return T("degree") + Int_Utilities::Image(degree) + ":  " + name;
}

std::string Number_Up_Text(int32_t up) { return T("Number up:") + Int_Utilities::Image(up); }

bool Leaves_Equal_Steps(const Scale& chain, int32_t size, double period) {
    const double e = 1200.0 * period / size;
    for (int32_t i = 1; i < size; ++i)
        if (std::fabs(1200.0 * Scale_Bounded::Octaves_Of(chain, i) - i * e) >= e) return true;
    return false;
}

Scale_Reading Read_Scale(int32_t k) {
    const Scale& s = Scale_Desktop::Slot(k);
    Scale_Reading reading;
    reading.Size = Scale_Bounded::Length(s);
    reading.Period = Scale_Bounded::Period(s);
    reading.Period_Text = Trimmed(Pitches::Image(reading.Period, false, 6));
    reading.Degree = Scale_Desktop::Generator_Class(k);
    // Degree 2 of 12 tones has the common factor 2, so its multiples would reach only the even
    // degrees.
    if (reading.Degree != 0 && Integer_Math::Gcd(reading.Degree, reading.Size) != 1) reading.Degree = 0;
    if (reading.Degree == 0) return reading;
    reading.Deviation = reading.Degree == 1 && Scale_Intervals::Is_Equal_Stepped(s);
    reading.Generator = Scale_Desktop::Generator_Pitch(k);
    reading.Generator_Text = Trimmed(Pitches::Image(reading.Generator, false, 5));
    if (reading.Deviation) return reading;
    try {
        Scale chain(Scale_Parameters::Max_Scale_Size());
        Build_Chain(chain, reading.Size, reading.Period, reading.Degree, reading.Generator, 0);
        // Each downward generator replaces one degree of the all-upward chain. With 3/2 on degree
        // 7 of 12, a scale holding 4/3 on degree 5 differs there alone, so Down becomes 1.
        for (int32_t i = 1; i < reading.Size; ++i)
            if (!Pitches::Equal(Scale_Bounded::Pitch_Of(chain, i), Scale_Bounded::Pitch_Of(s, i))) ++reading.Down;
    } catch (const Orvel_Error&) {
        // Also drops a partial count if the error came during the comparison.
        reading.Down = 0;
    }
    return reading;
}

}  // namespace Slider_Temperament
