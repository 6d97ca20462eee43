// The calculations of the New Temperament window.
#include "construct/temperament_parts.hpp"

#include <cmath>

#include "foundation/int_utilities.hpp"
#include "foundation/rational_math_lib.hpp"
#include "foundation/text.hpp"
#include "model/scale_math.hpp"
#include "model/scale_math_fractions.hpp"

namespace Temperament_Parts {

namespace {

using Pitches::Pitch;

// Pitch sizes are held as base-2 logarithms, in octaves, so this factor turns a size into cents:
// 3/2 is 0.5849625 octaves, or 701.955 cents.
constexpr double Cents_Per_Octave = 1200.0;
// The generator that Et_Fifth_Text takes when none is given.
constexpr double Fallback_Generator = 1.5;

// Cuts blanks at both ends and keeps those inside. Tabs are not blanks here, and a text of nothing
// but blanks becomes empty.
std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string Without_Leading_Blanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

// A cents or beat value as a row writes it: "0" near zero, else 8 decimals.
std::string Value_Text(double value) {
    // Logarithms of two nearly equal pitches leave rounding noise: a difference of 3e-13 cents is
    // written "0" rather than as a row of zero decimals that might carry a sign.
    if (std::fabs(value) < Zero_Threshold) return "0";
    return Scale_Math::Float_Image(value, 8);
}

// A comma part as a row writes it: the ratio found within the tolerance, without its brackets
// and blanks, else 8 decimals.
std::string Part_Text(double part, int32_t farey_order) {
    std::string ratio;
    // Filtering the image character by character also covers the case of no ratio within the
    // tolerance: the result is then empty, and that is what selects the decimals below.
    for (char c : Scale_Math::Ratio_Image_Within(part, farey_order, Scale_Ratio_Tolerance))
        if (c != '(' && c != ' ' && c != ')') ratio += c;
    return ratio.empty() ? Scale_Math::Float_Image(part, 8) : ratio;
}

}  // namespace

int32_t Generator_Steps(const Pitch& generator, const Pitch& period, int32_t notes) {
    // Both sizes are in octaves, so the unit cancels. For 3/2 in 12 notes of 2/1 this is 0.58496 /
    // 0.08333 = 7.02, rounded to 7 steps.
    return Scale_Math::Rounded_Quotient(Pitches::Log2_Of(generator), Pitches::Log2_Of(period) / notes);
}

void Parts_From_Scale(const Scale_Bounded::Scale& scale, const Pitch& generator, const Pitch& comma, int32_t rows,
                      Tempering_Kind kind, int32_t farey_order, double base_frequency,
                      const std::function<void(int32_t row, const std::string& text)>& write) {
    const Pitch period = Scale_Bounded::Period(scale);
    const int32_t notes = Scale_Bounded::Length(scale);
    // A generator smaller than half a scale step rounds to 0, and a chain that never moved would
    // compare the same degree in every row. With 20 cents in 12 notes of 2/1 the quotient is 0.2,
    // and the chain still advances by 1.
    const int32_t step = std::max(Generator_Steps(generator, period, notes), 1);
    double comma_size = 0.0;
    Rational_Math_Lib::Rational ratio{1, 1};
    // What a kind needs is checked before the loop, so that a refusal comes before the first call
    // of write.
    switch (kind) {
        case Tempering_Kind::COMMA_PART:
            if (Pitches::Is_Unison(comma)) throw ZERO_COMMA("temperament_parts:comma");
            // The sign is turned so that a step narrower than the generator gives a positive part.
            // A 700 cents fifth is 1.955 cents narrower than 3/2; with the comma 531441/524288
            // (23.46 cents) the part is -1.955 / -23.46 = 1/12.
            comma_size = -Pitches::Log2_Of(comma);
            break;
        case Tempering_Kind::BEAT_FREQUENCY:
        case Tempering_Kind::RELATIVE_BEATS:
            if (!Pitches::Is_Rational(generator)) throw IRRATIONAL_GENERATOR("temperament_parts:generator");
            ratio = Pitches::Rational_Value(generator);
            break;
        case Tempering_Kind::CENTS:
            break;
    }
    Pitch previous = Pitches::Unison;
    int32_t degree = 0;
    for (int32_t row = 1; row <= rows; ++row) {
        // The pure step starts from the scale's own pitch, not from a pure chain, so a row shows
        // the tempering of its step alone and earlier deviations do not add up.
        const Pitch ideal = Pitches::Multiply(previous, generator);
        // The degree is not wrapped at the scale's size; it runs on through higher periods, and
        // the period count below depends on that.
        degree += step;
        const Pitch actual = Scale_Bounded::Pitch_Of(scale, degree);
        std::string text;
        switch (kind) {
            case Tempering_Kind::COMMA_PART:
                text = Part_Text(Pitches::Log2_Of(Pitches::Divide(actual, ideal)) / comma_size, farey_order);
                break;
            case Tempering_Kind::CENTS:
                text = Value_Text(Pitches::Log2_Of(Pitches::Divide(actual, ideal)) * Cents_Per_Octave);
                break;
            case Tempering_Kind::BEAT_FREQUENCY:
            case Tempering_Kind::RELATIVE_BEATS: {
                // Dividing the generator out again gives the pitch the step started from, the
                // lower note of the interval.
                const Pitch lower = Pitches::Divide(ideal, generator);
                // The lower note's whole periods divided out: the beat as in the first period.
                const int32_t periods = (degree - step) / notes;
                // This is the difference between the partials that coincide in a pure interval.
                // For 3/2 tempered to 700 cents from 1/1 it is 2 * 1.498307 - 3 * 1 = -0.003386,
                // negative for a narrow step; the relative rate is then -1.693.
                double beats = (static_cast<double>(ratio.Denominator) * actual.Ratio() -
                                static_cast<double>(ratio.Numerator) * lower.Ratio()) /
                               std::pow(period.Ratio(), periods);
                beats *= kind == Tempering_Kind::BEAT_FREQUENCY ? base_frequency : Relative_Beat_Scale;
                text = Value_Text(beats);
                break;
            }
        }
        write(row, text);
        // The next row continues from the pitch found in the scale, which keeps previous and
        // degree at the same place in the chain.
        previous = actual;
    }
}

std::string Remainder_Text(const Pitch& generator, const Pitch& octave, int32_t rows) {
    // Five generators of 3/2 make 243/32, reduced by 2/1 to 243/128. That is further from 1/1 than
    // 243/256, so the comparison below picks the latter; twelve make 531441/524288, which stays.
    Pitch remainder = Pitches::Reduce_Either_Side(Pitches::Power(generator, rows), octave);
    const Pitch below = Pitches::Divide(remainder, octave);
    if (Pitches::Less(Pitches::Ascending(below), remainder)) remainder = below;
    return Trimmed(Pitches::Image(remainder, false, 7));
}

std::string Et_Fifth_Text(const Pitch& octave, int32_t rows, const std::optional<Pitch>& generator) {
    // The step is in octaves. For 19 rows of 2/1 it is 1/19, and 3/2 measures 11.11 of them, so
    // the result is 11 steps, 694.7368421 cents.
    const double step = Pitches::Log2_Of(octave) / rows;
    const double size = generator ? Pitches::Log2_Of(*generator) : std::log2(Fallback_Generator);
    return Trimmed(Scale_Math::Cents_Image(Scale_Math::Nearest_Multiple(size, step), 7, false));
}

std::optional<std::string> Approximated_Part(std::string_view text, int32_t farey_order) {
    // The decimal point tells a value to convert from a text that must stay as typed, such as
    // "1/4" or "x".
    if (text.empty() || text.find('.') == std::string_view::npos) return std::nullopt;
    double value = 0.0;
    try {
        // A row is free text, so a failure to read it as a number means no ratio. Errors of other
        // types still pass to the caller.
        value = Scale_Math::Float_Value(Text_View(text));
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        return std::nullopt;
    } catch (const Math_Exceptions::LEXICAL_ERROR&) {
        return std::nullopt;
    }
    // The tolerance shrinks as larger denominators are allowed. With an order of 10 it is 0.05, so
    // "0.26" becomes "1/4", which lies 0.01 away.
    const Scale_Math::Ratio_Found found =
        Scale_Math::Ratio_Within(value, farey_order, 0.5 / farey_order, Rational_Math_Lib::Rational{0, 1});
    if (!found.Found) return std::nullopt;
    return Trimmed(Rational_Math_Lib::Image(found.Ratio));
}

// Blanks are dropped anywhere in the row before the comparison, and the rest must be the single
// letter. Counting rows from 1 leaves 0 free to mean that none is marked.
int32_t Remainder_Row(const std::vector<std::string>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string letters;
        for (char c : rows[i])
            if (c != ' ') letters += c;
        if (letters == "x" || letters == "X") return static_cast<int32_t>(i) + 1;
    }
    return 0;
}

Temperament_Command Compose_Apply(Tempering_Kind kind, std::vector<std::string>& rows, std::string_view octave,
                                  std::string_view generator, std::string_view comma) {
    const int32_t count = static_cast<int32_t>(rows.size());
    // Taken before the empty rows are filled, because it decides whether an empty last row gets
    // the "x". It stays 0 even when the loop puts that "x" in.
    const int32_t marked = Remainder_Row(rows);
    for (int32_t j = 1; j <= count; ++j) {
        std::string& text = rows[static_cast<std::size_t>(j - 1)];
        if (!text.empty()) continue;
        text = (j == count && marked == 0) ? "x" : " 0";
    }
    Temperament_Command command;
    command.answers = {Int_Utilities::Image(count), std::string(octave), std::string(generator)};
    switch (kind) {
        case Tempering_Kind::BEAT_FREQUENCY: {
            int32_t first = marked;
            if (marked == 0) {
                // Without a marked row the last one is taken as the remainder, and a value typed
                // there is replaced. The count is tested because back() on an empty vector is
                // undefined.
                if (count > 0) rows.back() = "x";
                first = count;
            }
            // The remainder row itself is not sent. With 12 rows and row 9 marked the answers are
            // 3, then rows 10 to 12, then rows 1 to 8. Count and order must agree, since the
            // answers are taken in sequence.
            command.answers.push_back(Int_Utilities::Image(count - first));
            for (int32_t j = first + 1; j <= count; ++j) command.answers.push_back(rows[static_cast<std::size_t>(j - 1)]);
            for (int32_t j = 1; j < first; ++j) command.answers.push_back(rows[static_cast<std::size_t>(j - 1)]);
            command.line = "lineartemp/givenbeats";
            break;
        }
        case Tempering_Kind::RELATIVE_BEATS:
            command.answers.push_back("1/1");
            for (const std::string& text : rows) command.answers.push_back(text);
            command.line = "lineartemp/relbeats";
            break;
        case Tempering_Kind::COMMA_PART:
        case Tempering_Kind::CENTS:
            command.answers.push_back(std::string(comma));
            // Only the answers lose their leading blanks: a row filled with " 0" is sent as "0"
            // and stays " 0" in rows.
            for (const std::string& text : rows) command.answers.push_back(Without_Leading_Blanks(text));
            command.line = "lineartemp/temperament";
            break;
    }
    return command;
}

std::string Lt_Pars_Line(int32_t steps, const std::vector<std::string>& rows, std::string_view octave) {
    const int32_t count = static_cast<int32_t>(rows.size());
    int32_t down = 0;
    // Searches upwards and accepts a letter anywhere in the text, so "2x" counts here though
    // Remainder_Row passes over it. With 12 rows and the letter in row 9 the place is 9 - 12 = -3.
    for (int32_t r = count; r >= 1; --r) {
        if (rows[static_cast<std::size_t>(r - 1)].find_first_of("xX") != std::string::npos) {
            down = r - count;
            break;
        }
    }
    // The image of a number that is not negative brings its own leading blank, so steps and count
    // need none between them. The place can be negative and has no such blank, hence the explicit
    // one.
    return "set lt_pars " + Int_Utilities::Image(steps) + Int_Utilities::Image(count) + " " + Int_Utilities::Image(down) +
           " " + std::string(octave);
}

std::string Show_Beats_Line(std::string_view generator, const std::optional<Pitch>& inverse) {
    std::string line = "show beats " + std::string(generator);
    // No separator is added, because the image comes with its leading blank.
    if (inverse && Pitches::Is_Rational(*inverse)) line += Pitches::Image(*inverse, true, 3);
    return line;
}

std::string Show_Temperings_Line(std::string_view generator, const Pitch& inverse) {
    return "show/units temperings " + std::string(generator) + Pitches::Image(inverse, true, 3);
}

std::vector<Chain_Step> Chain_Pitches(const Pitch& generator, const Pitch& octave, int32_t rows) {
    std::vector<Chain_Step> steps;
    Pitch pitch = Pitches::Unison;
    for (int32_t i = 1; i <= rows; ++i) {
        // Both pitches start as the current one; before must be taken ahead of the multiplication,
        // so that it equals the previous step's after. With 3/2 in 2/1 the steps are 1/1 to 3/2,
        // 3/2 to 9/8, 9/8 to 27/16.
        Chain_Step step{pitch, pitch};
        pitch = Pitches::Multiply(pitch, generator);
        // A period of 1/1 has no range to reduce into, so the chain is then left to grow.
        if (!Pitches::Is_Unison(octave)) pitch = Pitches::Reduce(pitch, octave);
        step.after = pitch;
        steps.push_back(step);
    }
    return steps;
}

}  // namespace Temperament_Parts
