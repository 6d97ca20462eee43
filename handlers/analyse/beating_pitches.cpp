// The pitches that beat at a given rate with one degree of a scale.
#include "handlers/analyse/beating_pitches.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "foundation/string_utilities.hpp"
#include "model/pitches.hpp"
#include "model/scale_math.hpp"

namespace Beating_Pitches {

namespace {

// With no values the line ends at the colon, "0.0:", without a trailing blank.
std::string Joined(const std::string& degree, const std::vector<std::string>& values) {
    std::string line = degree + ":";
    for (const std::string& value : values) line += " " + value;
    return line;
}

// The cents of a ratio with the decimals, without the blank that leads a value not negative.
std::string Cents_Of(double ratio, int decimals, bool unit) {
    // The logarithm to base 2 hands the pitch over in octaves: 3/2 gives about 0.585, which reads
    // as 701.955 cents.
    const std::string image = Scale_Math::Cents_Image(std::log2(ratio), decimals, unit);
    // For an image of blanks alone the search gives npos; capping it at the size makes substr
    // return an empty text instead of throwing out_of_range.
    return image.substr(std::min(image.find_first_not_of(' '), image.size()));
}

// A pitch of a line: positive and finite, else the typed values cannot give one.
double Checked(double ratio) {
    // The negated comparison also refuses NaN, which a plain test for ratio <= 0 would let
    // through. An infinite ratio, such as a base frequency of 0 produces, fails the second test.
    if (!(ratio > 0.0) || !std::isfinite(ratio)) throw Math_Exceptions::ARGUMENT_ERROR();
    return ratio;
}

}  // namespace

std::string Result::Upper_Line() const { return Joined(degree, upper); }
std::string Result::Lower_Line() const { return Joined(degree, lower); }

std::string Result::Upper_Values() const {
    std::string values;
    for (const std::string& value : upper) {
        const std::string_view unit = " cents";
        // The unit is cut only where it is present: "701.95500087 cents" gives "701.95500087", and
        // a value without it passes whole.
        const std::string_view number =
            value.ends_with(unit) ? std::string_view(value).substr(0, value.size() - unit.size()) : std::string_view(value);
        values += (values.empty() ? "" : " ") + std::string(number);
    }
    return values;
}

std::string_view Result::Message() const {
    switch (outcome) {
        case Outcome::Lines:
            return {};
        case Outcome::No_Intervals:
            return "Please enter just interval(s) in Parameter";
        case Outcome::No_Rate:
            return "Enter a beat frequency";
        case Outcome::Illegal:
            return "Illegal beat frequency or intervals";
        case Outcome::Computation_Error:
            return "Computation error";
    }
    return {};
}

int32_t Nearest_Degree(double value) {
    // 2.5 becomes 3 and -2.5 becomes -3. The range tests must stay ahead of the cast, since
    // converting a double outside the 32-bit range is undefined.
    const double rounded = std::round(value);  // halves away from zero
    // Negated so that NaN, for which every ordered comparison is false, also ends at the lower
    // bound.
    if (!(rounded >= std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (rounded > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rounded);
}

Result Compute(const Scale_Bounded::Scale& s, int32_t degree, std::string_view intervals, std::string_view rate,
               Rate_Unit unit, double base_frequency) {
    Result result;
    // The default outcome is No_Intervals, so the fresh result is already the answer here. This
    // test precedes that of the rate, so two blank texts ask for the intervals first.
    if (String_Utilities::Is_Blank(Text_View(intervals))) return result;
    if (String_Utilities::Is_Blank(Text_View(rate))) {
        result.outcome = Outcome::No_Rate;
        return result;
    }
    try {
        const double f = Scale_Desktop::Whole_Ratio_Parameter(Text_View(rate));
        const double p = Checked(Scale_Bounded::Linear_Of(s, degree));
        double b = 0.0;
        // Brings the rate into the unit of p, a ratio to the base frequency. With p = 1.5 a rate
        // of 2 percent gives b = 0.03 and a relative rate of 0.02 gives the same; Hertz do not
        // depend on p.
        switch (unit) {
            case Rate_Unit::Relative:
                b = f * p;
                break;
            case Rate_Unit::Percent:
                b = f * 0.01 * p;
                break;
            case Rate_Unit::Hertz:
                b = f / base_frequency;
                break;
        }
        Scale_Bounded::Scale list(Scale_Desktop::Max_Scale_Size());
        Scale_Desktop::Scale_From_Text(list, Text_View(intervals), false);
        // A text that is not blank may still yield no pitch; that counts as Illegal, not as
        // No_Intervals.
        if (Scale_Bounded::Length(list) == 0) throw Math_Exceptions::ARGUMENT_ERROR();
        result.degree = Cents_Of(p, 1, false);
        for (int32_t k = 1; k <= Scale_Bounded::Length(list); ++k) {
            const Rational_Math_Lib::Rational r = Pitches::Rational_Value(Scale_Bounded::Pitch_Of(list, k));
            // Taken as doubles, so the products below cannot overflow an integer.
            const double n = r.Numerator, d = r.Denominator;
            // With p = 1, the interval 3/2 and b = 0.01 the upper pitch is 3.01 / 2 = 1.505 and
            // the lower 1.99 / 3, about 0.6633. A fast rate can push a pitch to zero or below: b =
            // 2 makes the lower one (2 - 2) / 3 = 0, and the whole result becomes Illegal.
            result.upper.push_back(Cents_Of(Checked((p * n + b) / d), 8, true));
            result.lower.push_back(Cents_Of(Checked((p * d - b) / n), 8, true));
        }
        result.outcome = Outcome::Lines;
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        // Earlier intervals may already have filled the degree and some values; starting afresh
        // keeps a partial list from reaching the caller.
        result = Result();
        result.outcome = Outcome::Computation_Error;
    } catch (const Orvel_Error&) {
        // A text that does not read (LEXICAL_ERROR, PARAMETER_ERROR), an interval that is no
        // ratio or a pitch that is not positive (ARGUMENT_ERROR), too many intervals (OVERFLOW).
        result = Result();
        result.outcome = Outcome::Illegal;
    }
    return result;
}

}  // namespace Beating_Pitches
