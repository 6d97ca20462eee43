/*
 * Carries pitches through their note names and writes the result back into the scale. Renotate and
 * Replace_Lt_Generators walk the degrees from 1, skip those without a name, and write a degree
 * only once its new pitch is complete, so an error caught inside the loop costs that degree alone.
 * From_Note_Names works the other way round: it reads the whole text first and touches the scale
 * only at the end.
 */
#include "notation/scale_changes.hpp"

#include <optional>
#include <string>
#include <vector>

#include "foundation/checked.hpp"
#include "foundation/string_utilities_token_scanner.hpp"
#include "model/integer_literal.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations_reading.hpp"

namespace Scale_Changes {

namespace {

// A note name as the callers' fixed buffers hold it: CONSTRAINT_ERROR when it is longer.
std::string Name_Of(const Pitch& p, Pitch_Notations::Notation_Code system, double tolerance, size_t capacity) {
    std::string name = Pitch_Notations::Note_Name_Image(p, system, Pitches::Unison, tolerance);
    // This error is not among those that the two callers catch by name, so an overlong name ends
    // the whole operation instead of skipping one degree.
    if (name.size() > capacity) throw CONSTRAINT_ERROR();
    return name;
}

}  // namespace

int32_t Renotate(Scale& s, Pitch_Notations::Notation_Code from, Pitch_Notations::Notation_Code to, double tolerance) {
    // The period of the source system serves throughout, also for placing the pitch read in the
    // target system.
    const Pitch period = Pitch_Notations::Period_Of(from);
    const double period_octaves = Pitches::Log2_Of(period);
    const Pitch_Notations::Notation_Code f = Pitch_Notations::Equal_Base_System(from);
    const Pitch_Notations::Notation_Code t = Pitch_Notations::Equal_Base_System(to);
    int32_t changed = 0;
    const int32_t count = s.Count();
    for (int32_t d = 1; d <= count; ++d) {
        try {
            const Pitch p = Scale_Bounded::Pitch_Of(s, d);
            if (!Pitch_Notations::Has_Note_Name(p, f, Pitches::Unison, tolerance)) continue;
            // Floor, not truncation, keeps pitches below the base in the right period: -0.25
            // periods gives -1, not 0.
            const int32_t k = Scale_Math::Floor(Pitches::Log2_Of(p) / period_octaves);
            // Character 0 of the name is dropped before it is read back, so the letter is at index
            // 1.
            std::string name = Name_Of(p, f, tolerance, 80);
            // T55 writes H where the systems it is read into write B.
            if (f == Pitch_Notations::Notation_Code::T55 && name.size() > 1 && name[1] == 'H') name[1] = 'B';
            Pitch r = Pitches::Multiply(Pitch_Notations::Value_Of_Note(std::string_view(name).substr(1), t),
                                        Pitches::Power(period, k));
            // Near a period boundary the new pitch can land a whole period away. If p is at 1.02
            // periods, k is 1; a name that reads as 0.98 puts r at 1.98. The difference of -0.96
            // rounds to -1 and brings r back to 0.98, next to p.
            const int32_t x = Checked::Round(Pitches::Log2_Of(Pitches::Divide(p, r)) / period_octaves);
            r = Pitches::Multiply(r, Pitches::Power(period, x));
            Scale_Bounded::Set_Pitch(s, d, r);
            ++changed;
        } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        } catch (const Math_Exceptions::LEXICAL_ERROR&) {
        }
    }
    return changed;
}

int32_t Replace_Lt_Generators(Scale& s, const Pitch& g1, const Pitch& g2, double tolerance) {
    using Pitch_Notations::Notation_Code;
    int32_t changed = 0;
    for (int32_t d = 1; d <= s.Count(); ++d) {
        const Pitch p = Scale_Bounded::Pitch_Of(s, d);
        if (!Pitch_Notations::Has_Note_Name(p, Notation_Code::LT, Pitches::Unison, tolerance)) continue;
        const std::string name = Name_Of(p, Notation_Code::LT, tolerance, 40);
        // Without a dot, find gives npos, so the substr below takes the whole name as a, and b
        // stays empty.
        const size_t dot = name.find('.');
        const int32_t a = Integer_Literal::Value(std::string_view(name).substr(0, dot));
        const std::optional<int32_t> b =
            dot == std::string::npos ? std::nullopt
                                     : std::optional<int32_t>(Integer_Literal::Value(std::string_view(name).substr(dot + 1)));
        // Only the arithmetic and the write are covered; the numbers are parsed before, so a bad
        // one is not skipped here. With g1 = 3/2, g2 = 2/1, a = 3 and b = -1, the pitch is 27/8 ×
        // 1/2 = 27/16.
        try {
            Pitch q = Pitches::Power(g1, a);
            if (b) q = Pitches::Multiply(q, Pitches::Power(g2, *b));
            Scale_Bounded::Set_Pitch(s, d, q);
            ++changed;
        } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        } catch (const Math_Exceptions::LEXICAL_ERROR&) {
        }
    }
    return changed;
}

void From_Note_Names(Scale& s, Pitch_Notations::Notation_Code system, Text_View text) {
    auto value = [system](const Text& token) {
        try {
            return Pitch_Notations::Value_Of_Note(token.chars, system);
        } catch (const Math_Exceptions::LEXICAL_ERROR&) {
            throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("scale_changes", 121));
        }
    };
    String_Utilities::Token_Scanner scanner(text.Length());
    String_Utilities::Start(scanner, text);
    String_Utilities::Next_Token(scanner, " ,\t");
    const Pitch base = value(String_Utilities::Token(scanner));
    // Notes are collected here first, so a bad name or one note too many raises before the scale
    // is touched.
    std::vector<Pitch> notes;
    for (;;) {
        String_Utilities::Next_Token(scanner, " ,\t");
        if (String_Utilities::Token_Length(scanner) == 0) break;
        // Checked before the note is read: with room for 3 degrees, a fourth token raises OVERFLOW
        // even if it is no note name. The base does not count.
        if (static_cast<int32_t>(notes.size()) == s.Max())
            throw Scale_Bounded::OVERFLOW(Raise_Point("scale_changes", 112));
        notes.push_back(value(String_Utilities::Token(scanner)));
    }
    Scale_Bounded::Pitch_Array list(1, static_cast<int32_t>(notes.size()));
    for (size_t k = 0; k < notes.size(); ++k) list(static_cast<int32_t>(k + 1)) = notes[k];
    Scale_Bounded::Set_From_Array(list, s);
    // The base goes in last, so it stands whatever Set_From_Array leaves at degree 0.
    Scale_Bounded::Set_Pitch(s, 0, base);
}

}  // namespace Scale_Changes
