/*
 * Computes one attribute of a pitch, giving a number and a text written into the caller's buffer.
 * Attribute_Of blanks the buffer and runs two stages on one Computation: the first works from the
 * pitch's size and ratio as real numbers, the second, for rational pitches alone, from numerator
 * and denominator. Attributes that need an exact ratio are set to the undefined value in the first
 * stage and overwritten in the second, so the order of the stages matters. A final test turns
 * results that are not finite into the undefined value. Base frequency, pitch bend resolution and
 * a pitch memory are shared with Scale_Desktop, and the EXPRESSION attribute changes that memory.
 */
#include "desktop/pitch_functions.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/calc_evaluate.hpp"
#include "analysis/harmonicity.hpp"
#include "analysis/pitch_functions_entropy.hpp"
#include "analysis/pitch_functions_texts.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/checked.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/long_float_utilities.hpp"
#include "foundation/string_utilities.hpp"
#include "model/pitch_functions_images.hpp"
#include "model/scale_format.hpp"
#include "model/scale_math.hpp"
#include "model/scale_math_fractions.hpp"

namespace Pitch_Functions {

namespace {

using Scale_Attribute::Attribute;

// The frequency of MIDI key 0 (C-1) in Hz.
constexpr double Midi_Key_0 = 8.175798915643707;

// The result being built, together with a reference to the caller's buffer, which must outlive it.
// The Put methods keep number and text in step; Last comes from the latest write, so a second
// write replaces the first one's end.
struct Computation {
    Attribute_Result result;
    Text& text;

    void Put(const std::string& image) { result.Last = String_Utilities::Copy(Text_View(image), text); }
    void Put_Integer(int32_t value) { result.Last = String_Utilities::Put_Integer(value, text); }
    // Value and its nine-character text.
    void Put_T9(double value) {
        // The value is set before the image is made, so if the image fails the number is already
        // there. Or_Undefined exists to replace it in such a case.
        result.Value = value;
        Put(Scale_Math::Width_Image(value, 9));
    }
    // Value and its text with Aft decimals (F0, F1).
    void Put_Fixed(double value, int aft) {
        result.Value = value;
        Put(Scale_Math::Float_Image(value, aft));
    }
    void Put_Int(int32_t value) {
        // The number goes into both fields; a double holds each 32-bit integer exactly, so nothing
        // is lost.
        result.Int_Value = value;
        result.Value = value;
        Put_Integer(value);
    }
    void Set_Undefined() {
        result.Value = Undefined;
        // An earlier step may have written a longer text, so the buffer is blanked before the
        // undefined image goes in. Int_Value is left as it was.
        std::fill(text.chars.begin(), text.chars.end(), ' ');
        Put(Long_Float_Utilities::Image_In_Base(Undefined, 10));
    }
    // A value whose computation or image may fail: the failure gives the undefined value.
    template <class Step>
    void Or_Undefined(Step step) {
        // Set_Undefined replaces whatever the step had stored before it failed. Unwrapped, a
        // COMPUTE_ERROR in stage 1 would be absorbed by Attribute_Of with a half-made result kept.
        // Errors of other types pass through.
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
    // The units 0 and 1 mean no conversion; the logarithm of 1 is 0 and would be a zero divisor,
    // that of 0 is not finite. With a unit of 3 the size of 3/1, 1.585 octaves, becomes 1.
    return log_unit == 0.0 || log_unit == 1.0 ? octaves : octaves / Scale_Math::Log2(log_unit);
}

std::string Split_Image(const Scale_Math::Semitone_Split& split) {
    return Int_Utilities::Image(split.Semitones) + "." + Int_Utilities::Image(split.Remainder);
}

// CENTS from the size in octaves: the value, and the cents with six decimals centred on ten columns.
void Put_Cents_Attribute(Computation& c, double octaves) {
    // The value keeps full precision while the text is rounded to six decimals: 0.5849625 octaves
    // give about 701.955.
    c.result.Value = 1200.0 * octaves;
    c.result.Last = Scale_Format::Put_Cents(octaves, 10, c.text, c.text.First() - 1, false, 6);
}

// Lists the attributes that Stage_2 computes from numerator and denominator, and the two must
// match. An attribute handled there but absent here would fall to the default of Stage_1, and an
// irrational pitch would not get the undefined value.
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
    // l is the size in octaves and r the frequency ratio; the cases below use whichever suits the
    // attribute, l for sums and steps, r for products and frequencies.
    const double l = Pitches::Log2_Of(p);
    const double r = p.Ratio();
    Attribute_Result& res = c.result;
    if (Exact_Only(kind)) {
        // For an irrational pitch this value stands, as Stage_2 is not run. For a rational one it
        // is the fallback if the exact measure fails before storing its own.
        res.Value = Undefined;
        return;
    }
    switch (kind) {
        case Attribute::CENTS: Put_Cents_Attribute(c, l); break;
        case Attribute::CONVERGENTS: {
            // The list of denominators is written straight into the buffer, and the number is then
            // read back from it: a text of " 5 12 41" gives the value 5.
            res.Last = Scale_Math::Convergent_Denominators_Image(In_Formal_Octaves(l, log_unit), 1, c.text);
            const Text_View written = c.text.View().Up_To(res.Last);
            const int first = String_Utilities::Skip_Blanks(written) + 1;
            // end stops one past the first word, so the slice goes to end - 1. The bound is tested
            // before the character is read, which matters when the word reaches the end of the
            // text.
            int end = first;
            while (end <= written.Last() && written.At(end) != ' ') ++end;
            res.Int_Value = Int_Utilities::Value(written.Slice(first, end - 1));
            res.Value = res.Int_Value;
            break;
        }
        case Attribute::ENTROPY: c.Put_T9(Harmonic_Entropy(p, Entropy_Sigma())); break;
        case Attribute::EXPRESSION: {
            // The pitch is stored in memory 1 before evaluation so that the expression can refer
            // to it. It stays there after the call, and is stored even when there is no
            // expression.
            Scale_Desktop::Pitch_Memory(1) = p;
            const std::string expression = Scale_Attribute::Current();
            if (expression.empty()) {
                c.Put("<no expr.>");
                break;
            }
            Pitches::Pitch value;
            Calc_Evaluate::Evaluate(Text_View(expression), false, value);
            c.Put_T9(value.Ratio());
            break;
        }
        case Attribute::DUODECIMAL:
            res.Value = l * log_unit;
            c.Put(Scale_Math::Duodecimal_Image(res.Value, 6));
            break;
        // For 5/4 this is 1 / 0.25 = 4. At 1/1 the divisor is 0, which in floating point gives
        // infinity rather than an exception.
        case Attribute::EPIDEN: c.Or_Undefined([&] { c.Put_T9(1.0 / (r - 1.0)); }); break;
        case Attribute::ET_STEP:
            // step_unit is the size of one step in octaves. An exact ratio is passed on as its two
            // integers, another pitch by its logarithm; with 1/12, 3/2 gives 7.
            c.Or_Undefined([&] {
                c.Put_Int(p.Is_Rational()
                              ? Scale_Math::Equal_Steps_Of_Ratio(p.Exact().Numerator, p.Exact().Denominator, step_unit)
                              : Scale_Math::Rounded_Quotient(l, step_unit));
            });
            break;
        case Attribute::FACTOR: c.Put_T9(linear_factor * r); break;
        // This and the next case are reciprocal when linear_factor is 1: for 3/2 they give 2.5 /
        // 0.5 = 5 and 0.5 / 2.5 = 0.2. Only this one divides by zero at 1/1.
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
            c.Put(Log_Fraction_Image(x));
            break;
        }
        case Attribute::MIDI_NOTE:
            // Counts semitones from key 0, first to the base frequency and then to the pitch. With
            // a base of 261.6256 Hz, 1/1 gives 5 octaves or 60, and 3/2 gives 67.02.
            c.Put_T9(12.0 * (Scale_Math::Log2(Scale_Desktop::Base_Frequency / Midi_Key_0) + l));
            break;
        case Attribute::OCTAVE: c.Put_T9(l * log_unit); break;
        case Attribute::PITCH_BEND: {
            // Both numbers hold the remainder alone, so the semitone appears in the text but plays
            // no part in the value.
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
            // Reduction is by the fixed Pitches::Octave, whatever period a scale may have.
            const Pitches::Pitch reduced = Pitches::Reduce_Either_Side(p, Pitches::Octave);
            res.Value = reduced.Ratio();
            c.Put(Pitches::Image(reduced, false, 3));
            break;
        }
        case Attribute::SEMITONE:
            // The value keeps the fraction that the text rounds away: 3/2 has the value 7.01955,
            // while its text is made from 7 semitones and 2 cents.
            res.Value = 12.0 * l;
            c.Put(Split_Image(Scale_Math::Split_Semitones(l, 100.0)));
            break;
        case Attribute::STEP_DIFF:
            // The signed distance in cents from the nearest step, positive when the pitch lies
            // above it. For 3/2 with steps of 1/12 octave it is 701.955 - 700 = 1.955.
            c.Or_Undefined([&] { c.Put_T9(1200.0 * (l - Scale_Math::Nearest_Multiple(l, step_unit))); });
            break;
        // A negative depth is raised to 0, so it never reaches the value or the text.
        case Attribute::STERN: c.Put_Int(std::max(Stern_Brocot_Depth(p), 0)); break;
        case Attribute::TWELVE: {
            res.Int_Value = Scale_Math::Split_Semitones(l, 100.0).Remainder;
            const double x = 12.0 * l;
            // The deviation from the nearest semitone in cents, between -50 and 50. For 5/4, x is
            // 3.8631 and rounds to 4, which gives -13.69. Int_Value holds the whole-number
            // remainder from the split instead.
            res.Value = 100.0 * (x - Checked::Round(x));
            c.Put(Twelve_Tone_Image(p));
            break;
        }
        default:  // NONE
            break;
    }
}

// Needs a rational pitch, since it starts from the exact ratio, and must follow Stage_1, whose
// value it replaces. Attributes without a case here pass through unchanged.
void Stage_2(Computation& c, const Pitches::Pitch& p, Attribute kind) {
    const Rational_Math_Lib::Rational q = p.Exact();
    const int32_t n = q.Numerator, d = q.Denominator;
    // The measures that can refuse a ratio give it the undefined value.
    const auto t9_or_undefined = [&c](auto measure) {
        // The measure is called inside the try block, so a refusal is caught before anything is
        // stored. Other errors, such as PRIME_ERROR, go on to Attribute_Of.
        try {
            c.Put_T9(measure());
        } catch (const Harmonicity::ARGUMENT_ERROR&) {
            c.Set_Undefined();
        }
    };
    // EXPONENTS and PRIMES sort by the number of prime factors, then by the prime limit.
    const auto count_and_limit = [&] {
        const int32_t count = Harmonicity::Factor_Count(n, d);
        c.result.Int_Value = count;
        // The prime limit is at least 2 for a ratio with prime factors, so the added part stays
        // from 0.5 to below 1 and cannot outweigh the count. For 3/2 the value is 3 - 1/3 = 2.667,
        // for 5/3 it is 3 - 1/5 = 2.8.
        c.result.Value = (count + 1.0) - 1.0 / Harmonicity::Ratio_Prime_Limit(n, d);
    };
    switch (kind) {
        case Attribute::BP: c.Put_Fixed(Harmonicity::Bp_Complexity(n, d), 0); break;
        case Attribute::COPFR: c.Put_Int(Harmonicity::Factor_Count(n, d)); break;
        case Attribute::DOREMI: t9_or_undefined([&] { return Harmonicity::Doremi(n, d); }); break;
        case Attribute::EPIMERICITY: c.Put_T9(Harmonicity::Epimericity(n, d)); break;
        case Attribute::EXPONENTS:
            count_and_limit();
            c.Put("[" + Exponents_Image(p, true) + "]");
            break;
        case Attribute::FUSC: c.Put_Int(Harmonicity::Fusc_Sum(n, d)); break;
        case Attribute::GRADUS: c.Put_Int(Harmonicity::Gradus(n, d)); break;
        case Attribute::HARMON: t9_or_undefined([&] { return Harmonicity::Weighted_Harmonicity(n, d); }); break;
        case Attribute::HEIGHT: c.Put_T9(Harmonicity::Tenney_Norm(n, d, 1)); break;
        case Attribute::HMEAN: c.Put_T9(Harmonicity::Harmonic_Mean(n, d)); break;
        case Attribute::INV_HARMON:
            // The sign is dropped before inverting, so two harmonicities that differ only in sign
            // get the same value.
            t9_or_undefined([&] { return 1.0 / std::fabs(Harmonicity::Weighted_Harmonicity(n, d)); });
            break;
        case Attribute::LENGTH: c.Put_T9(Harmonicity::Vector_Length(n, d)); break;
        case Attribute::LIMIT: c.Put_Int(Harmonicity::Ratio_Prime_Limit(n, d)); break;
        case Attribute::LIM_ODD: c.Put_Int(Harmonicity::Ratio_Odd_Limit(n, d)); break;
        case Attribute::MANN: c.Put_Fixed(Harmonicity::Mann_Distance(n, d), 1); break;
        case Attribute::MEAN: c.Put_T9(Harmonicity::Geometric_Mean(n, d)); break;
        case Attribute::ODD: c.Put_Fixed(Harmonicity::Odd_Product(n, d), 0); break;
        case Attribute::PERRY: c.Put_Int(Harmonicity::Perry(n, d)); break;
        case Attribute::PRIMES:
            count_and_limit();
            c.Put(Primes_Image(p));
            break;
        case Attribute::PROOIJEN: c.Put_T9(Harmonicity::Expressibility(n, d)); break;
        case Attribute::RECTANGULAR: c.Put_Int(Harmonicity::Rectangular(n, d)); break;
        case Attribute::RHSM: c.Put_T9(Harmonicity::Rhsm(n, d)); break;
        // Only a text is put, so the value remains the undefined one from Stage_1.
        case Attribute::SEP_PRIMES: c.Put(Separate_Primes_Image(p)); break;
        case Attribute::SULLIVAN: t9_or_undefined([&] { return Harmonicity::Sullivan(n, d); }); break;
        case Attribute::TENNEY: t9_or_undefined([&] { return Harmonicity::Tenney_Distance(n, d); }); break;
        case Attribute::TE_NORM: c.Put_T9(Harmonicity::Tenney_Norm(n, d, 2)); break;
        case Attribute::T3_NORM: c.Put_T9(Harmonicity::Tenney_Norm(n, d, 3)); break;
        case Attribute::TRIANGLE: c.Put_Int(Harmonicity::Triangular(n, d)); break;
        case Attribute::TR_LOG: c.Put_T9(Harmonicity::Triangular_Log(n, d)); break;
        case Attribute::VECTOR: {
            // Vector_Image writes into the buffer itself and reports where it ended, so Last is
            // copied by hand instead of coming from Put.
            const Vector_Result v = Vector_Image(p, c.text);
            c.result.Last = v.Last;
            c.result.Value = v.Value;
            break;
        }
        case Attribute::VOGEL: c.Put_Int(Harmonicity::Vogel(n, d)); break;
        case Attribute::WEIL: c.Put_T9(Harmonicity::Weil_Height(n, d)); break;
        case Attribute::WILSON: c.Put_Int(Harmonicity::Wilson(n, d)); break;
        case Attribute::DENOMINATOR: c.Put_Int(d); break;
        case Attribute::DEPTH: c.Put_Int(Scale_Math::Continued_Fraction_Length(q)); break;
        case Attribute::MAX: c.Put_Int(std::max(n, d)); break;
        case Attribute::MIN:
            // The value is the reciprocal of the smaller number, 0.5 for 3/2, so it falls as that
            // number grows. A zero in the ratio is caught before the division.
            if (std::min(n, d) == 0)
                c.Set_Undefined();
            else
                c.Put_T9(1.0 / std::min(n, d));
            break;
        default:  // the keywords without an exact definition keep what stage 1 gave
            break;
    }
}

}  // namespace

Attribute_Result Attribute_Of(const Pitches::Pitch& p, Scale_Attribute::Attribute kind, double log_unit,
                              double linear_factor, double step_unit, Text& text) {
    // Relies on the declaration order of the enumeration: whatever is declared after WILSON is
    // refused, and refused before the buffer is touched. A new attribute must stand before it to
    // be accepted.
    if (static_cast<int>(kind) > static_cast<int>(Attribute::WILSON)) throw CONSTRAINT_ERROR();
    std::fill(text.chars.begin(), text.chars.end(), ' ');
    Computation c{{}, text};
    try {
        // An error caught here ends the stage but not the call: what was stored so far remains,
        // and a rational pitch still goes to Stage_2. An EXPRESSION that cannot be parsed ends
        // this way.
        Stage_1(c, p, kind, log_unit, linear_factor, step_unit);
    } catch (const Pitch_Calculator::SYNTAX_ERROR&) {
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
    }
    if (p.Is_Rational()) {
        try {
            // When an exact measure fails with one of these two errors before storing anything,
            // the undefined value from Stage_1 stands as the answer.
            Stage_2(c, p, kind);
        } catch (const CONSTRAINT_ERROR&) {
        } catch (const Harmonicity::PRIME_ERROR&) {
        }
    }
    // A division by zero (EPIDEN and FM_CAR of 1/1) or an overflow gives no exception of its own:
    // a value that is not finite is the undefined one.
    if (!std::isfinite(c.result.Value)) c.Set_Undefined();
    return c.result;
}

// Gives the CENTS attribute to a caller that has a size in octaves rather than a Pitch. It follows
// the same steps as Attribute_Of but needs no second stage, because cents have no exact form
// there.
Attribute_Result Cents_Attribute_Of(double octaves, Text& text) {
    std::fill(text.chars.begin(), text.chars.end(), ' ');
    Computation c{{}, text};
    try {
        Put_Cents_Attribute(c, octaves);
    } catch (const Pitch_Calculator::SYNTAX_ERROR&) {
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
    }
    // An infinite or NaN size carries through the multiplication by 1200, so testing the value is
    // enough to detect it.
    if (!std::isfinite(c.result.Value)) c.Set_Undefined();
    return c.result;
}

}  // namespace Pitch_Functions
