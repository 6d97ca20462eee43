#include "desktop/pitch_functions.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/long_float_utilities.hpp"
#include "foundation/string_utilities.hpp"
#include "model/scale_format.hpp"
#include "model/scale_math.hpp"
#include "model/scale_math_fractions.hpp"

namespace Pitch_Functions {

namespace {

using Scale_Attribute::Attribute;

// The frequency of MIDI key 0 (C-1) in Hz.
constexpr double Midi_Key_0 = 8.175798915643707;

struct Computation {
    Attribute_Result result;
    Text& text;

    void Put(const std::string& image) { result.Last = String_Utilities::Copy(Text_View(image), text); }
    void Put_Integer(int32_t value) { result.Last = String_Utilities::Put_Integer(value, text); }
    // Value and its nine-character text.
    void Put_T9(double value) {
        result.Value = value;
        Put(Scale_Math::Width_Image(value, 9));
    }
    void Put_Int(int32_t value) {
        result.Int_Value = value;
        result.Value = value;
        Put_Integer(value);
    }
    void Set_Undefined() {
        result.Value = Undefined;
        Put(Long_Float_Utilities::Image_In_Base(Undefined, 10));
    }
    // A value whose computation or image may fail: the failure gives the undefined value.
    template <class Step>
    void Or_Undefined(Step step) {
        try {
            step();
        } catch (const Math_Exceptions::COMPUTE_ERROR&) {
            Set_Undefined();
        } catch (const CONSTRAINT_ERROR&) {
            Set_Undefined();
        }
    }
};

// The size in formal octaves of CONVERGENTS and LOG_FRACT.
double In_Formal_Octaves(double octaves, double log_unit) {
    return log_unit == 0.0 || log_unit == 1.0 ? octaves : octaves / Scale_Math::Log2(log_unit);
}

std::string Split_Image(const Scale_Math::Semitone_Split& split) {
    return Int_Utilities::Image(split.Semitones) + "." + Int_Utilities::Image(split.Remainder);
}

bool Exact_Only(Attribute kind) {
    switch (kind) {
        case Attribute::BP: case Attribute::COPFR: case Attribute::DENOMINATOR: case Attribute::DEPTH:
        case Attribute::DOREMI: case Attribute::EPIMERICITY: case Attribute::EXPONENTS: case Attribute::FUSC:
        case Attribute::GRADUS: case Attribute::HARMON: case Attribute::HEIGHT: case Attribute::HMEAN:
        case Attribute::INV_HARMON: case Attribute::LENGTH: case Attribute::LIMIT: case Attribute::LIM_ODD:
        case Attribute::MANN: case Attribute::MAX: case Attribute::MEAN: case Attribute::MIN: case Attribute::ODD:
        case Attribute::PERRY: case Attribute::PRIMES: case Attribute::PROOIJEN: case Attribute::RECTANGULAR:
        case Attribute::RHSM: case Attribute::SEP_PRIMES: case Attribute::SULLIVAN: case Attribute::TENNEY:
        case Attribute::TE_NORM: case Attribute::T3_NORM: case Attribute::TRIANGLE: case Attribute::TR_LOG:
        case Attribute::VECTOR: case Attribute::VOGEL: case Attribute::WEIL: case Attribute::WILSON:
            return true;
        default: return false;
    }
}

void Stage_1(Computation& c, const Pitches::Pitch& p, Attribute kind, double log_unit, double linear_factor,
             double step_unit) {
    const double l = Pitches::Log2_Of(p);
    const double r = p.Ratio();
    Attribute_Result& res = c.result;
    if (Exact_Only(kind)) {
        res.Value = Undefined;
        return;
    }
    switch (kind) {
        case Attribute::CENTS:
            res.Value = 1200.0 * l;
            res.Last = Scale_Format::Put_Cents(l, 10, c.text, c.text.First() - 1, false, 6);
            break;
        case Attribute::CONVERGENTS: {
            res.Last = Scale_Math::Convergent_Denominators_Image(In_Formal_Octaves(l, log_unit), 1, c.text);
            const Text_View written = c.text.View().Up_To(res.Last);
            const int first = String_Utilities::Skip_Blanks(written) + 1;
            int end = first;
            while (end <= written.Last() && written.At(end) != ' ') ++end;
            res.Int_Value = Int_Utilities::Value(written.Slice(first, end - 1));
            res.Value = res.Int_Value;
            break;
        }
        case Attribute::DUODECIMAL:
            res.Value = l * log_unit;
            c.Put(Scale_Math::Duodecimal_Image(res.Value, 6));
            break;
        case Attribute::EPIDEN: c.Or_Undefined([&] { c.Put_T9(1.0 / (r - 1.0)); }); break;
        case Attribute::ET_STEP:
            c.Or_Undefined([&] {
                c.Put_Int(p.Is_Rational()
                              ? Scale_Math::Equal_Steps_Of_Ratio(p.Exact().Numerator, p.Exact().Denominator, step_unit)
                              : Scale_Math::Rounded_Quotient(l, step_unit));
            });
            break;
        case Attribute::FACTOR: c.Put_T9(linear_factor * r); break;
        case Attribute::FM_CAR: c.Or_Undefined([&] { c.Put_T9((r + 1.0) * linear_factor / (r - 1.0)); }); break;
        case Attribute::FM_MOD: c.Or_Undefined([&] { c.Put_T9((r - 1.0) * linear_factor / (r + 1.0)); }); break;
        case Attribute::FRACTION:
            res.Value = r;
            c.Put(p.Is_Rational() ? Scale_Math::Continued_Fraction_Image(p.Exact())
                                  : Scale_Math::Real_Continued_Fraction_Image(r));
            break;
        case Attribute::FREQUENCY: c.Put_T9(r * Scale_Desktop::Base_Frequency); break;
        case Attribute::LOG_FRACT: {
            const double x = In_Formal_Octaves(l, log_unit);
            res.Value = x;
            const Scale_Math::Ratio_Found found = Scale_Math::Ratio_Within(x, 999, 1.0e-6, Rational_Math_Lib::Rational{0, 1});
            if (found.Found) c.Put(Scale_Math::Rational_Image(found.Ratio));
            break;
        }
        case Attribute::MIDI_NOTE:
            c.Put_T9(12.0 * (Scale_Math::Log2(Scale_Desktop::Base_Frequency / Midi_Key_0) + l));
            break;
        case Attribute::OCTAVE: c.Put_T9(l * log_unit); break;
        case Attribute::PITCH_BEND: {
            const Scale_Math::Semitone_Split split = Scale_Math::Split_Semitones(l, Scale_Desktop::Pb_Resolution_Work);
            res.Int_Value = split.Remainder;
            res.Value = split.Remainder;
            c.Put(Split_Image(split));
            break;
        }
        case Attribute::RECIPROCAL:
            c.Or_Undefined([&] { c.Put_T9(linear_factor * Pitches::Reciprocal(p).Ratio()); });
            break;
        case Attribute::REDUCED: {
            const Pitches::Pitch reduced = Pitches::Reduce_Either_Side(p, Pitches::Octave);
            res.Value = reduced.Ratio();
            c.Put(Pitches::Image(reduced, false, 3));
            break;
        }
        case Attribute::SEMITONE:
            res.Value = 12.0 * l;
            c.Put(Split_Image(Scale_Math::Split_Semitones(l, 100.0)));
            break;
        case Attribute::STEP_DIFF:
            c.Or_Undefined([&] { c.Put_T9(1200.0 * (l - Scale_Math::Nearest_Multiple(l, step_unit))); });
            break;
        default:
            // NONE; the keywords whose computations belong to the analysis modules still to come
            // (ENTROPY, EXPRESSION, STERN, TWELVE) give no value yet.
            break;
    }
}

void Stage_2(Computation& c, Rational_Math_Lib::Rational q, Attribute kind) {
    const int32_t n = q.Numerator, d = q.Denominator;
    switch (kind) {
        case Attribute::DENOMINATOR: c.Put_Int(d); break;
        case Attribute::DEPTH: c.Put_Int(Scale_Math::Continued_Fraction_Length(q)); break;
        case Attribute::MAX: c.Put_Int(std::max(n, d)); break;
        case Attribute::MIN:
            if (std::min(n, d) == 0)
                c.Set_Undefined();
            else
                c.Put_T9(1.0 / std::min(n, d));
            break;
        default:
            // The harmonicity and complexity measures of exact ratios belong to the analysis
            // modules still to come: their value stays undefined.
            break;
    }
}

}  // namespace

Attribute_Result Attribute_Of(const Pitches::Pitch& p, Scale_Attribute::Attribute kind, double log_unit,
                              double linear_factor, double step_unit, Text& text) {
    if (static_cast<int>(kind) > static_cast<int>(Attribute::WILSON)) throw CONSTRAINT_ERROR();
    std::fill(text.chars.begin(), text.chars.end(), ' ');
    Computation c{{}, text};
    try {
        Stage_1(c, p, kind, log_unit, linear_factor, step_unit);
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
    }
    if (p.Is_Rational()) {
        try {
            Stage_2(c, p.Exact(), kind);
        } catch (const CONSTRAINT_ERROR&) {
        }
    }
    return c.result;
}

}  // namespace Pitch_Functions
