#include "handlers/common/scale_functions.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "analysis/harmonicity.hpp"
#include "analysis/pitch_functions_entropy.hpp"
#include "desktop/pitch_functions.hpp"
#include "foundation/decimal_image.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/rational_math_lib.hpp"
#include "foundation/string_utilities.hpp"
#include "model/scale_format.hpp"
#include "model/scale_math.hpp"
#include "settings/scale_parameters.hpp"

namespace Scale_Functions {

namespace {

int line_length = 0;

Attribute_Value Zero_Value(Text& text) {
    std::fill(text.chars.begin(), text.chars.end(), ' ');
    return {};
}

// Attributes that need the common multiple of the scale's ratios, and those without a pitch value.
void Check_Pitch_Value(Attribute a) {
    if (a == Attribute::MULTIPLE || a == Attribute::SUBMULTIPLE) return;
    if (!Scale_Attribute::Has_Pitch_Value(a)) throw ARGUMENT_ERROR(Raise_Point("scale_functions", 118));
}

Attribute_Value Compute(const Scale& s, const Pitch& p, int32_t degree, Attribute a, Text& text,
                        const Attribute_Context& context) {
    Attribute_Value v;
    switch (a) {
        case Attribute::DIFF_ET: {
            const int32_t n = Scale_Bounded::Length(s);
            if (n > 0) {
                const int32_t b = context.Base_Degree;
                v.Real_Value = 1200.0 * (Scale_Bounded::Period_Octaves(s) * (b - degree) / n + Pitches::Log2_Of(p) -
                                         Scale_Bounded::Octaves_Of(s, b));
                if (std::fabs(v.Real_Value) < 1.0e-9) v.Real_Value = 0.0;
            }
            v.Last = String_Utilities::Copy(Text_View(Scale_Math::Width_Image(v.Real_Value, 9)), text);
            return v;
        }
        case Attribute::DISSONANCE: {
            // The timbre: the partials' frequencies from the ratios of one scale, their
            // amplitudes from the sizes in cents of the other.
            const auto length = [](const Scale* t) { return t == nullptr ? 0 : Scale_Bounded::Length(*t); };
            Indexed_Vector<double> frequencies(1, length(context.Partials)), amplitudes(1, length(context.Amplitudes));
            for (int32_t i = 1; i <= frequencies.Last(); ++i)
                frequencies(i) = Scale_Bounded::Linear_Of(*context.Partials, i) * context.Base_Frequency;
            for (int32_t j = 1; j <= amplitudes.Last(); ++j)
                amplitudes(j) = 1200.0 * Scale_Bounded::Octaves_Of(*context.Amplitudes, j);
            v.Real_Value = Pitch_Functions::Sensory_Dissonance(p, frequencies, amplitudes);
            v.Last = String_Utilities::Copy(Text_View(Scale_Math::Width_Image(v.Real_Value, 9)), text);
            return v;
        }
        case Attribute::MULTIPLE:
        case Attribute::SUBMULTIPLE: {
            if (context.Common_Multiple == 0 || !p.Is_Rational()) return v;
            const Rational_Math_Lib::Rational m = Rational_Math_Lib::To_Rational(context.Common_Multiple);
            const Rational_Math_Lib::Rational r =
                a == Attribute::MULTIPLE ? Rational_Math_Lib::Multiply(m, p.Exact()) : Rational_Math_Lib::Divide(m, p.Exact());
            v.Int_Value = r.Numerator;
            v.Real_Value = static_cast<double>(r.Numerator) / r.Denominator;
            v.Last = String_Utilities::Put_Integer(v.Int_Value, text);
            return v;
        }
        default: {
            const Pitch_Functions::Attribute_Result result =
                Pitch_Functions::Attribute_Of(p, a, context.Log_Unit, context.Linear_Factor, context.Step_Unit, text);
            return {result.Int_Value, result.Value, result.Last};
        }
    }
}

}  // namespace

void Initialize() { line_length = Scale_Parameters::Max_Line_Length(); }

int Line_Length() {
    if (line_length == 0) Initialize();
    return line_length;
}

std::string Count_Percent_Image(int32_t count, int32_t total) {
    if (count < -21474836 || count > 21474836) throw CONSTRAINT_ERROR();
    return Int_Utilities::Image(count) + " =" +
           Scale_Math::Float_Image(static_cast<double>(count * 100) / static_cast<double>(total), 2) + " %";
}

int Scale_Pitches_Text(const Scale& s, Text& text, bool as_cents, int decimals) {
    int last = text.First() - 1;
    const int32_t n = Scale_Bounded::Length(s);
    for (int32_t i = 1; i <= n && last < text.Last(); ++i) {
        const Pitch p = Scale_Bounded::Pitch_Of(s, i);
        std::string piece;
        if (as_cents)
            piece = " " + String_Utilities::Trim(' ', Text_View(Scale_Math::Cents_Image(Pitches::Log2_Of(p), decimals, false))).Str();
        else
            piece = Pitches::Image(p, false, decimals);
        for (char c : piece) {
            if (last == text.Last()) break;
            text(++last) = c;
        }
    }
    return last;
}

Attribute_Value Attribute_Of(const Scale& s, const Pitch& p, int32_t degree, Attribute a, Text& text,
                             const Attribute_Context& context) {
    if (a == Attribute::INTERVAL || a == Attribute::NOTATION || a == Attribute::OTHER_SCALE)
        throw ARGUMENT_ERROR(Raise_Point("scale_functions", 96));
    std::fill(text.chars.begin(), text.chars.end(), ' ');
    try {
        return Compute(s, p, degree, a, text, context);
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
    } catch (const CONSTRAINT_ERROR&) {
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
    }
    return Zero_Value(text);
}

Attribute_Value Cents_Attribute_Of(double octaves, Text& text) {
    try {
        const Pitch_Functions::Attribute_Result result = Pitch_Functions::Cents_Attribute_Of(octaves, text);
        return {result.Int_Value, result.Value, result.Last};
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
    } catch (const CONSTRAINT_ERROR&) {
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
    }
    return Zero_Value(text);
}

bool Put_Long_Cents_Attribute(double cents, Text& line, int column, Attribute_Value& value) {
    // Below 10**15 the text has at most 24 characters, moved at most 5 columns to its centre: it
    // fits the 29 columns, where neither route cuts nor fails, and the value is finite.
    if (!(std::fabs(cents) < 1.0e15)) return false;
    char image[Decimal_Image::Fixed_Capacity(6) + 1];
    image[0] = ' ';
    const char* const end = Decimal_Image::Write_Fixed(cents, 6, image + 1);
    const char* const first = image[1] == '-' ? image + 1 : image;
    const int length = static_cast<int>(end - first);
    const int moved = std::max(5 - (length - 7), 0);
    char* const at = line.chars.data() + (column - line.First());
    // At most 5 blanks, and the text of at least 9 characters covers the rest of these 8.
    std::memcpy(at, "        ", 8);
    Scale_Format::Copy_Short(at + moved, first, static_cast<size_t>(length));
    value = {0, cents, column + moved + length - 1};
    return true;
}

int32_t Common_Multiple(const Scale& s, Attribute a) {
    if (a != Attribute::MULTIPLE && a != Attribute::SUBMULTIPLE) return 0;
    try {
        const Scale_Bounded::Pitch_Array pitches = Scale_Bounded::To_Array(s);
        return a == Attribute::MULTIPLE ? Harmonicity::Denominators_Lcm(pitches) : Harmonicity::Numerators_Lcm(pitches);
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
    }
    return 0;
}

void Delete_By_Attribute(Scale& s, Attribute a, double value, Relation relation, const Attribute_Context& context) {
    Check_Pitch_Value(a);
    Attribute_Context c = context;
    c.Common_Multiple = Common_Multiple(s, a);
    const double t = value * 1.0e-6;
    Text unused(std::string(20, ' '));
    int32_t i = 1;
    while (i <= Scale_Bounded::Length(s)) {
        const double v = Attribute_Of(s, Scale_Bounded::Pitch_Of(s, i), i, a, unused, c).Real_Value;
        const bool near = std::fabs(v - value) < std::fabs(t);
        bool fails = false;
        switch (relation) {
            case Relation::Keep_Equal: fails = !near; break;
            case Relation::Keep_Unequal: fails = near; break;
            case Relation::Keep_At_Most: fails = v > value && !near; break;
            case Relation::Keep_At_Least: fails = v < value && !near; break;
        }
        if (fails)
            Scale_Bounded::Delete(s, i);
        else
            ++i;
    }
}

double Attribute_Statistic(const Scale& s, Attribute a, Statistic statistic, const Attribute_Context& context) {
    Check_Pitch_Value(a);
    Attribute_Context c = context;
    c.Common_Multiple = Common_Multiple(s, a);
    constexpr double Largest = 3.4028234663852886e38;
    // Multiples without a common multiple have no values.
    if ((a == Attribute::MULTIPLE || a == Attribute::SUBMULTIPLE) && c.Common_Multiple == 0) return Largest;
    double result = statistic == Statistic::Maximum ? -Largest : statistic == Statistic::Minimum ? Largest : 0.0;
    bool any = false;
    Text unused(std::string(20, ' '));
    for (int32_t i = 1; i <= Scale_Bounded::Length(s); ++i) {
        const double v = Attribute_Of(s, Scale_Bounded::Pitch_Of(s, i), i, a, unused, c).Real_Value;
        if (v == Largest) continue;
        any = true;
        const double magnitude = std::fabs(v);
        switch (statistic) {
            case Statistic::Maximum: result = std::max(result, magnitude); break;
            case Statistic::Minimum: result = std::min(result, magnitude); break;
            case Statistic::Sum: result += magnitude; break;
        }
    }
    return any ? result : Largest;
}

}  // namespace Scale_Functions
