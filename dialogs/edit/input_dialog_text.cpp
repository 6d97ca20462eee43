#include "dialogs/edit/input_dialog_text.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "construct/make_scale.hpp"
#include "desktop/scale_desktop.hpp"
#include "desktop/scale_desktop_try_pitch.hpp"
#include "foundation/message_box_hooks.hpp"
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

// A set of separator characters, looked up by the character's code: the cutting below asks it
// of every character of the text.
class Separator_Set {
public:
    constexpr explicit Separator_Set(std::string_view separators) {
        for (const char c : separators) member_[static_cast<unsigned char>(c)] = true;
    }
    constexpr bool Has(char c) const { return member_[static_cast<unsigned char>(c)]; }

private:
    std::array<bool, 256> member_{};
};

constexpr Separator_Set Value_Separators(" :,\n\t");
constexpr Separator_Set Filter_Separators(" :,\n\t-");

// The text cut into tokens and the separator runs between them, given to Visit (the piece and
// whether it is a token) in their order until it answers false; a token that begins with "|"
// runs to the next ">" inclusive (to the end without one). False when Visit stopped the cutting.
template <class Visit>
bool For_Each_Piece(std::string_view text, const Separator_Set& separators, Visit visit) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        if (separators.Has(text[i])) {
            while (i < text.size() && separators.Has(text[i])) ++i;
            if (!visit(text.substr(start, i - start), false)) return false;
            continue;
        }
        if (text[i] == '|') {
            const std::size_t close = text.find('>', i);
            i = close == std::string_view::npos ? text.size() : close + 1;
        } else {
            while (i < text.size() && !separators.Has(text[i])) ++i;
        }
        if (!visit(text.substr(start, i - start), true)) return false;
    }
    return true;
}

// The value tokens of the text (see the header comment) given to Visit in their order until it
// answers false; they are cut as they are asked for, so that a reader that stops at a token
// cuts no further.
template <class Visit>
void For_Each_Value(std::string_view text, bool single_value_per_line, Visit visit) {
    bool more = true;
    // The tokens of Part, or only its first one.
    const auto tokens_of = [&](std::string_view part, bool first_only) {
        For_Each_Piece(part, Value_Separators, [&](std::string_view piece, bool is_token) {
            if (!is_token || Only_White(piece)) return true;
            more = visit(piece);
            return more && !first_only;
        });
    };
    if (!single_value_per_line) {
        tokens_of(text, false);
        return;
    }
    std::size_t start = 0;
    while (more && start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        tokens_of(text.substr(start, end - start), true);
        start = end + 1;
    }
}

Pitch Parse_Value(std::string_view token, bool linear) {
    // A word is refused as the readers would refuse it, without their errors.
    if (!Scale_Desktop::May_Be_Pitch(Text_View(token), linear))
        throw Input_Error(Input_Error::Kind::Illegal_Pitch, std::string(token));
    std::optional<Pitch> pitch;
    try {
        // A value that does not read gives nothing rather than the reader's error.
        pitch = Scale_Desktop::Try_Pitch_Parameter_Alt(Text_View(token), linear);
    } catch (const Scale_Desktop::PITCH_NO_ERROR&) {
        throw Input_Error(Input_Error::Kind::Pitch_Memory, std::string(token));
    } catch (const Orvel_Error&) {
        throw Input_Error(Input_Error::Kind::Illegal_Pitch, std::string(token));
    }
    if (!pitch) throw Input_Error(Input_Error::Kind::Illegal_Pitch, std::string(token));
    return *pitch;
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
    For_Each_Value(text, single_value_per_line, [&tokens](std::string_view token) {
        tokens.emplace_back(token);
        return true;
    });
    return tokens;
}

std::string Quoted_Value(std::string_view value) { return Message_Box_Hooks::Quoted_Value(value); }

std::string Refused_Value(std::string_view text, bool single_value_per_line) {
    std::optional<std::string_view> refused;
    For_Each_Value(text, single_value_per_line, [&refused](std::string_view token) {
        try {
            Parse_Value(token, false);
            return true;
        } catch (const Orvel_Error&) {
            refused = token;
            return false;
        }
    });
    return Quoted_Value(refused ? *refused : text);
}

Read_Result Read_Scale(std::string_view text, const Representation& how, int32_t capacity, double base_frequency) {
    Read_Result result{Scale(capacity), std::nullopt};
    Scale& s = result.scale;
    // The tokens are read as they are cut: the first that fails ends the reading.
    For_Each_Value(text, how.Single_Value_Per_Line, [&](std::string_view token) {
        const Pitch pitch = Parse_Value(token, how.Linear_Values);
        if (Scale_Bounded::Length(s) >= capacity) throw Input_Error(Input_Error::Kind::Overflow, std::string(token));
        Computing([&] { Scale_Bounded::Append(s, pitch); });
        return true;
    });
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
    filtered.reserve(text.size());
    For_Each_Piece(text, Filter_Separators, [&filtered](std::string_view part, bool is_token) {
        if (is_token) {
            if (!Scale_Desktop::May_Be_Pitch(Text_View(part), false)) return true;
            try {
                // A 0 is a word of a number ("700,0"), not noise.
                if (!Scale_Desktop::Try_Pitch_Or_Zero_Parameter(Text_View(part), false)) return true;
            } catch (const Orvel_Error&) {
                return true;
            }
        }
        filtered += part;
        return true;
    });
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
