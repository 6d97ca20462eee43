#include "dialogs/edit/input_dialog_text.hpp"

#include <algorithm>

#include "construct/make_scale.hpp"
#include "desktop/scale_desktop.hpp"
#include "model/scale_math.hpp"

namespace Input_Dialog_Pkg {

namespace {

using Pitches::Pitch;
using Scale_Bounded::Scale;

bool Is_White(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool Only_White(std::string_view token) {
    for (char c : token)
        if (!Is_White(c)) return false;
    return true;
}

// One token or separator run of the text: [start, end) with whether it is a token.
struct Piece {
    std::size_t start = 0;
    std::size_t end = 0;
    bool token = false;
};

// The text cut into tokens and the separators between them; a token that begins with "|" runs
// to the next ">" inclusive (to the end without one).
std::vector<Piece> Pieces(std::string_view text, std::string_view separators) {
    std::vector<Piece> pieces;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        if (separators.find(text[i]) != std::string_view::npos) {
            while (i < text.size() && separators.find(text[i]) != std::string_view::npos) ++i;
            pieces.push_back({start, i, false});
            continue;
        }
        if (text[i] == '|') {
            const std::size_t close = text.find('>', i);
            i = close == std::string_view::npos ? text.size() : close + 1;
        } else {
            while (i < text.size() && separators.find(text[i]) == std::string_view::npos) ++i;
        }
        pieces.push_back({start, i, true});
    }
    return pieces;
}

constexpr std::string_view Value_Separators = " :,\n\t";

void Add_Tokens(std::string_view text, bool first_only, std::vector<std::string>& tokens) {
    for (const Piece& piece : Pieces(text, Value_Separators)) {
        if (!piece.token) continue;
        const std::string_view token = text.substr(piece.start, piece.end - piece.start);
        if (Only_White(token)) continue;
        tokens.emplace_back(token);
        if (first_only) return;
    }
}

Pitch Parse_Value(const std::string& token, bool linear) {
    // A word is refused as the readers would refuse it, without their errors.
    if (!Scale_Desktop::May_Be_Pitch(Text_View(token), linear)) throw Input_Error(Input_Error::Kind::Illegal_Pitch, token);
    try {
        return linear ? Scale_Desktop::Pitch_Parameter_Alt_Syntax(Text_View(token)) : Scale_Desktop::Pitch_Parameter(Text_View(token));
    } catch (const Scale_Desktop::PITCH_NO_ERROR&) {
        throw Input_Error(Input_Error::Kind::Pitch_Memory, token);
    } catch (const Orvel_Error&) {
        throw Input_Error(Input_Error::Kind::Illegal_Pitch, token);
    }
}

// Every step of the ET-offset and interval forms: a failure that is no overflow is a computation
// error.
template <class F>
void Computing(F step) {
    try {
        step();
    } catch (const Input_Error&) {
        throw;
    } catch (const Scale_Bounded::OVERFLOW&) {
        throw Input_Error(Input_Error::Kind::Overflow, {});
    } catch (const Orvel_Error&) {
        throw Input_Error(Input_Error::Kind::Computation, {});
    }
}

// Degree k of the scale becomes Multiplier degree k times its own, for k = 1 .. Last.
void Multiply_Degrees(Scale& s, const Scale& multiplier, int32_t last) {
    for (int32_t k = 1; k <= last; ++k)
        Scale_Bounded::Set_Pitch(s, k, Pitches::Multiply(Scale_Bounded::Pitch_Of(multiplier, k), Scale_Bounded::Pitch_Of(s, k)));
}

std::string Trimmed(std::string text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

std::vector<std::string> Split_Values(std::string_view text, bool single_value_per_line) {
    std::vector<std::string> tokens;
    if (!single_value_per_line) {
        Add_Tokens(text, false, tokens);
        return tokens;
    }
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        Add_Tokens(text.substr(start, end - start), true, tokens);
        start = end + 1;
    }
    return tokens;
}

Read_Result Read_Scale(std::string_view text, const Representation& how, int32_t capacity, double base_frequency) {
    Read_Result result{Scale(capacity), std::nullopt};
    Scale& s = result.scale;
    for (const std::string& token : Split_Values(text, how.Single_Value_Per_Line)) {
        const Pitch pitch = Parse_Value(token, how.Linear_Values);
        if (Scale_Bounded::Length(s) >= capacity) throw Input_Error(Input_Error::Kind::Overflow, token);
        Computing([&] { Scale_Bounded::Append(s, pitch); });
    }
    double first_factor = 1.0;
    Computing([&] {
        if (how.Linear_Values) {
            if (Scale_Bounded::Length(s) >= 1) {
                first_factor = Pitches::Ratio_Of(Scale_Bounded::Pitch_Of(s, 1));
                Scale_Bounded::Delete(s, 0);
            }
        }
        const int32_t l = Scale_Bounded::Length(s);
        if (how.Interval_Values && l > 1)
            for (int32_t k = 1; k <= l - 1; ++k)
                Scale_Bounded::Set_Pitch(s, k + 1, Pitches::Multiply(Scale_Bounded::Pitch_Of(s, k + 1), Scale_Bounded::Pitch_Of(s, k)));
        if (how.Inverse_Values) {
            Scale_Bounded::Invert_Pitches(s);
        } else if (how.Et_Offset_Values) {
            // Without a value there is no division to take the offsets from.
            if (l < 1) throw Input_Error(Input_Error::Kind::Computation, {});
            Scale equal(capacity);
            Make_Scale::Equal_Division(equal, l, l, Pitches::Octave);
            const Pitch first_offset = Scale_Bounded::Pitch_Of(s, 1);
            Scale_Bounded::Delete(s, 1);
            Scale_Bounded::Append(s, Pitches::Unison);
            Multiply_Degrees(s, equal, l);
            Scale_Bounded::Set_Pitch(s, 0, first_offset);
            Scale_Bounded::Set_Pitch(s, l, Pitches::Octave);
            if (!Pitches::Is_Unison(first_offset)) result.new_base_frequency = base_frequency * Pitches::Ratio_Of(first_offset);
        } else if (how.Linear_Values && !how.Interval_Values) {
            if (first_factor != base_frequency) result.new_base_frequency = first_factor;
        }
    });
    return result;
}

std::vector<std::string> Scale_Lines(const Scale& scale, const Representation& how, Pitch_Notations::Notation_Code code,
                                     double reciprocal_factor) {
    std::vector<std::string> lines;
    const int32_t l = Scale_Bounded::Length(scale);
    Scale s(std::max(scale.Max(), l + 1));
    try {
        Scale_Bounded::Copy(scale, s);
        const int32_t first = how.Note_Name_Values || how.Linear_Values ? 0 : 1;
        if (how.Inverse_Values) {
            Scale_Bounded::Invert_Pitches(s);
        } else if (how.Et_Offset_Values) {
            // An empty scale has no division to measure offsets from.
            if (l < 1) return lines;
            Scale equal(s.Max());
            Make_Scale::Equal_Division(equal, l, l, Scale_Bounded::Pitch_Of(s, -l));
            Multiply_Degrees(s, equal, l);
            Scale_Bounded::Insert(s, 1, Pitches::Unison);
        }
        for (int32_t k = first; k <= l; ++k) {
            Pitch p = Scale_Bounded::Pitch_Of(s, k);
            if (how.Interval_Values) p = Pitches::Divide(p, Scale_Bounded::Pitch_Of(s, k - 1));
            if (how.Note_Name_Values)
                lines.push_back(Trimmed(Pitch_Notations::Pitch_Name(p, code, Pitches::Unison, 0.5)));
            else if (how.Linear_Values && (!Pitches::Is_Rational(p) || how.Inverse_Values))
                lines.push_back(Scale_Math::Float_Image(Pitches::Ratio_Of(p) * (how.Inverse_Values ? reciprocal_factor : 1.0), 6));
            else
                lines.push_back(Pitches::Image(p, false, 6));
        }
    } catch (const Orvel_Error&) {
        // The lines written so far stay.
    }
    return lines;
}

std::string Filter_Text(std::string_view text) {
    std::string filtered;
    for (const Piece& piece : Pieces(text, " :,\n\t-")) {
        const std::string part(text.substr(piece.start, piece.end - piece.start));
        if (piece.token) {
            if (!Scale_Desktop::May_Be_Pitch(Text_View(part), false)) continue;
            try {
                // A 0 is a word of a number ("700,0"), not noise.
                static_cast<void>(Scale_Desktop::Pitch_Or_Zero_Parameter(Text_View(part), false));
            } catch (const Orvel_Error&) {
                continue;
            }
        }
        filtered += part;
    }
    if (filtered.find('.') == std::string::npos && filtered.find(", ") == std::string::npos &&
        filtered.find(",\n") == std::string::npos)
        for (char& c : filtered)
            if (c == ',') c = '.';
    for (char& c : filtered)
        if (c == ':') c = '/';
    return filtered;
}

std::string Delete_First_Column(std::string_view text) {
    std::string result;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t newline = text.find('\n', start);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
        std::string_view line = text.substr(start, end - start);
        std::size_t i = 0;
        while (i < line.size() && Is_White(line[i])) ++i;
        while (i < line.size() && !Is_White(line[i])) ++i;
        if (i < line.size()) {
            while (i < line.size() && Is_White(line[i])) ++i;
            line.remove_prefix(i);
        }
        result += line;
        if (newline == std::string_view::npos) break;
        result += '\n';
        start = newline + 1;
    }
    return result;
}

std::string Remove_Hyphens(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c == '-') c = ' ';
    return result;
}

}  // namespace Input_Dialog_Pkg
