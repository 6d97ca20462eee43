#include "handlers/common/scale_callbacks_frame.hpp"

#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Scale_Callbacks {

namespace {

// Runs one write of the output procedure and turns the ways a report ends into False.
template <class Write>
bool Write_And_Check(Write write) {
    try {
        write();
        Control_C::Check_Break();
        return true;
    } catch (const Control_C::Control_C&) {
        Report_Cancelled();
    } catch (const Scale_Win_Interface::Cancelled&) {
        Report_Cancelled();
    } catch (const Scale_Win_Interface::Stopped&) {
        Do_Leave();
    }
    return false;
}

// The separators of a pitch list, and the double quotes that hold a part of it with its blanks
// on the command line ("3 1900.0" "5 2800.0"): a quote is no part of a pitch.
bool Is_Separator(char c) {
    return c == ' ' || c == ':' || c == ',' || c == '(' || c == ')' || c == '\t' || c == '\n' || c == '\r' || c == '"';
}

// The tokens of a pitch list: separated by runs of separators; a token that begins with "|"
// runs up to and including the next ">" (or to the end).
std::vector<std::string> Pitch_Tokens(std::string_view text) {
    std::vector<std::string> tokens;
    size_t i = 0;
    while (i < text.size()) {
        if (Is_Separator(text[i])) {
            ++i;
            continue;
        }
        size_t end;
        if (text[i] == '|') {
            end = text.find('>', i);
            end = end == std::string_view::npos ? text.size() : end + 1;
        } else {
            end = i;
            while (end < text.size() && !Is_Separator(text[end])) ++end;
        }
        tokens.emplace_back(text.substr(i, end - i));
        i = end;
    }
    return tokens;
}

}  // namespace

void Put_Text_Line(std::string_view text) { Scale_Win_Interface::Put_Line(text.empty() ? std::string_view("\n") : text); }

bool Put_Output_Line(std::string_view line) {
    // The common line is written straight into the front end's buffer; then only the check runs.
    if (Scale_Win_Interface::Put_Line_Directly(line)) return Write_And_Check([] {});
    return Write_And_Check([&] { Put_Text_Line(line); });
}

bool Put_Output_Text(std::string_view text) {
    return Write_And_Check([&] { Scale_Win_Interface::Put(text); });
}

void Parse_Pitch_List(Scale_Bounded::Scale& s, std::string_view text) {
    const bool has_base = text.find(':') != std::string_view::npos;
    const size_t open = text.find('(');
    const size_t close = text.rfind(')');
    std::string_view inner = text;
    const bool inverted = open != std::string_view::npos;
    if (inverted) {
        if (close == std::string_view::npos || close < open) throw Math_Exceptions::LEXICAL_ERROR(Raise_Point("scale_callbacks", 311));
        inner = text.substr(open + 1, close - open - 1);
    } else if (close != std::string_view::npos) {
        throw Math_Exceptions::LEXICAL_ERROR(Raise_Point("scale_callbacks", 314));
    }
    const std::vector<std::string> counted = Pitch_Tokens(text);
    const std::vector<std::string> tokens = Pitch_Tokens(inner);
    const int32_t k = static_cast<int32_t>(counted.size()) - (has_base && !counted.empty() ? 1 : 0);
    if (k > s.Max()) throw Scale_Bounded::OVERFLOW(Raise_Point("scale_callbacks", 320));

    // Token i of the list read as a pitch; a token that is not there is no pitch either.
    auto token = [&](size_t i) -> Pitches::Pitch {
        return Scale_Desktop::Pitch_Parameter(i < tokens.size() ? Text_View(tokens[i]) : Text_View());
    };
    Scale_Bounded::Scale result(s.Max());
    Scale_Bounded::Set_Length(result, k);
    size_t next = 0;
    Pitches::Pitch base = Pitches::Unison;
    if (has_base && !counted.empty()) base = token(next++);
    for (int32_t d = 1; d <= k; ++d) Scale_Bounded::Set_Pitch(result, d, token(next++));
    if (has_base && !counted.empty()) Scale_Bounded::Set_Pitch(result, 0, base);
    if (inverted) {
        Scale_Bounded::Reverse_Order(result);
        Scale_Bounded::Invert_Pitches(result);
    }
    Scale_Bounded::Normalize(result);
    Scale_Bounded::Copy(result, s);
}

}  // namespace Scale_Callbacks
